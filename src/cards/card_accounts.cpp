/*
 * Keeps the saved card-processor accounts of two tables, choosing table and field names through
 * one shape record so that the rest of the code is shared. Saving runs from the name check through
 * sealing to the new row, and then seals whatever else in that table is still in the clear.
 * Loading checks the rows before it touches the screen, and repairs the table and asks the cashier
 * when a value is missing. Removing compares opened secrets with the boxes, so sealed text never
 * has to match. Secrets are sealed before the table is opened for writing, and a table is closed
 * again before the next step opens it.
 */
#include "cards/card_accounts.h"

#include <QComboBox>
#include <QLineEdit>

#include "cards/card_secrets.h"
#include "ui/msgbox.h"
#include "ui/screen.h"
#include "db/table_openers.h"
#include "dialogs/yes_no_box.h"

namespace qv {
namespace {

// What differs between the two account tables. The opener is kept as a function pointer, so a
// caller can close the table and open it afresh from the same shape.
struct TableShape {
    DbHandle (*open)();
    QString nameField;
    QString secretField;
    // What a screen's load reads of the first row besides the name.
    QStringList firstRowFields;
    // The processor as the load's error message names it.
    QString processor;
};

TableShape Shape(CardAccountTable table) {
    if (table == CardAccountTable::XCharge)
        return {&OpenXCharge,
                QStringLiteral("UserID"),
                QStringLiteral("Password"),
                {QStringLiteral("MerchantID"), QStringLiteral("xcpath")},
                QStringLiteral("X-Charge")};
    // Key is both the secret and a first-row field here, so a NULL Key in the first row makes the
    // table unreadable. X-Charge's Password is not among its checked fields.
    return {&OpenMerchantWARE,
            QStringLiteral("AccountName"),
            QStringLiteral("Key"),
            {QStringLiteral("SiteID"), QStringLiteral("Key")},
            QStringLiteral("MerchantWare")};
}

// Every field a screen's load reads holds a value.
bool AccountsReadable(const TableShape& shape, Recordset& rs) {
    // The name is checked in every row, the other fields in the first row only. An empty table
    // counts as readable, and the recordset is left at its end, so a caller that wants the first
    // row must move back.
    for (bool first = true; !rs.Eof(); rs.MoveNext(), first = false) {
        if (rs.IsNull(shape.nameField)) return false;
        if (first)
            for (const QString& field : shape.firstRowFields)
                if (rs.IsNull(field)) return false;
    }
    return true;
}

// "none" marks an X-Charge account saved without a password: it stays as it is.
bool StaysPlain(CardAccountTable table, const QString& value) {
    return value.isEmpty() ||
           (table == CardAccountTable::XCharge && value.trimmed().toLower() == QLatin1String("none"));
}

// Expects plain text: it makes no check of its own for a value that is sealed already, as
// SealPlainSecrets does.
QString Sealed(CardAccountTable table, const QString& plain) {
    return StaysPlain(table, plain) ? plain : SealCardSecret(plain);
}

QString TableName(CardAccountTable table) {
    return table == CardAccountTable::XCharge ? QStringLiteral("XCharge") : QStringLiteral("MerchantWARE");
}

// " Ada " and "ADA" are the same text here; blanks inside the text still count.
bool SameText(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

// The beginning of a sealed value (card_secrets.cpp).
const QString kSealedMark = QStringLiteral("sealed$");

// Seals the table's secrets that are still in the clear. Sealed with the
// table closed (sealing may look at the tables), then written to the rows
// that still hold the same value.
void SealPlainSecrets(CardAccountTable table) {
    const TableShape shape = Shape(table);
    QStringList stored;
    // The position in this list is the row's number in the second pass, so both passes must read
    // the rows in the same order.
    for (auto t = shape.open(); !t->Eof(); t->MoveNext()) stored << t->Text(shape.secretField);
    QStringList sealed = stored;
    bool any = false;
    for (QString& value : sealed) {
        if (IsSealedCardSecret(value) || StaysPlain(table, value)) continue;
        value = SealCardSecret(value);
        any = true;
    }
    // With nothing to seal, the table is not opened a second time.
    if (!any) return;
    auto t = shape.open();
    for (qsizetype row = 0; !t->Eof() && row < stored.size(); t->MoveNext(), ++row) {
        // With X-Charge secrets "none" and "abc", only the second differs after sealing, so row 0
        // is passed over. Row 1 is written only if it still holds "abc"; a secret changed between
        // the two passes is kept, not overwritten with the older one.
        if (sealed.at(row) == stored.at(row) || t->Text(shape.secretField) != stored.at(row)) continue;
        t->Edit();
        t->SetValue(shape.secretField, sealed.at(row));
        t->Update();
    }
}

// The saved secrets cannot be used on this register: the cashier is told
// why (the card key file named), and that nothing was changed.
void TellSecretsUnusable(CardAccountTable table, const CardSecretError& e) {
    const TableShape shape = Shape(table);
    // The secret's field name in lower case fills both places of %2, so the text reads "passwords"
    // for X-Charge and "keys" for MerchantWare.
    MsgBox(QString::fromStdString(e.what()) +
               QStringLiteral("\r\nThe saved %1 accounts are left as they are, but their %2s cannot be used "
                              "until the card key file is back beside the shared database. Type the %2 to use an "
                              "account meanwhile.")
                   .arg(shape.processor, shape.secretField.toLower()),
           vbCritical, shape.processor);
}

}  // namespace

bool AccountSaved(CardAccountTable table, const QString& name) {
    const TableShape shape = Shape(table);
    auto t = shape.open();
    for (; !t->Eof(); t->MoveNext())
        if (SameText(t->Text(shape.nameField), name)) return true;
    return false;
}

void SaveAccount(CardAccountTable table, const AccountFields& fields) {
    const TableShape shape = Shape(table);
    // Sealed first: when the card key cannot be had, nothing is written.
    AccountFields stored = fields;
    // Works on a copy, so the caller's fields keep the plain secret. An empty secret, or "none"
    // for X-Charge, goes into the row unsealed.
    for (auto& [field, value] : stored)
        if (field == shape.secretField) value = Sealed(table, value.toString());

    {
        // The block closes the table before SealPlainSecrets opens it again.
        auto t = shape.open();
        t->AddNew();
        for (const auto& [field, value] : stored) t->SetValue(field, value);
        t->Update();
    }
    SealPlainSecrets(table);
}

QString StoredSealedCardSecretIn(const QString& databaseFile) {
    DbHandle file = OpenDatabase(databaseFile);
    for (CardAccountTable table : {CardAccountTable::XCharge, CardAccountTable::MerchantWARE}) {
        const TableShape shape = Shape(table);
        // The 7 is the length of kSealedMark, and the two must change together. The binary
        // comparison keeps a secret that begins with "Sealed$" from passing for a sealed one.
        const QString sql = QStringLiteral(R"(SELECT "%2" FROM "%1" WHERE substr("%2", 1, 7) = ?1 COLLATE BINARY LIMIT 1)")
                                .arg(TableName(table), shape.secretField);
        // X-Charge is asked first; MerchantWARE is read only when no sealed secret turned up
        // there.
        const QString sealed = file.db().SelectValue(sql, {kSealedMark}).toString();
        if (!sealed.isEmpty()) return sealed;
    }
    return {};
}

QString ResealCardSecret(CardAccountTable table, const QString& stored, const QString& from, const QString& to) {
    if (StaysPlain(table, stored)) return stored;
    QString plain = OpenCardSecretIn(from, stored);
    const QString sealed = SealCardSecretIn(to, plain);
    plain.fill(QLatin1Char(' '));
    return sealed;
}

void SealPlainCardSecrets() {
    for (CardAccountTable table : {CardAccountTable::XCharge, CardAccountTable::MerchantWARE}) {
        // Caught for each table, so a failure in X-Charge still lets MerchantWARE be tried.
        // Database errors are not caught here and reach the caller.
        try {
            SealPlainSecrets(table);
        } catch (const CardSecretError&) {
            // Left in the clear until the card key is back; the screens say so.
        }
    }
}

QString OpenSecretForBox(CardAccountTable table, const QString& stored) {
    try {
        return OpenCardSecret(stored);
    } catch (const CardSecretError& e) {
        TellSecretsUnusable(table, e);
        return {};
    }
}

void RemoveAccounts(CardAccountTable table, const QList<QPair<QString, QString>>& match) {
    const TableShape shape = Shape(table);
    auto t = shape.open();
    while (!t->Eof()) {
        // A row counts as matching until one field differs, so an empty match list would delete
        // every row. Callers must pass at least the name.
        bool same = true;
        for (const auto& [field, wanted] : match) {
            QString value = t->Text(field);
            if (field == shape.secretField) {
                try {
                    value = OpenCardSecret(value);
                } catch (const CardSecretError&) {
                    // Leaves only the loop over the fields; the row is kept and the next one is
                    // still looked at.
                    same = false;
                    break;
                }
            }
            if (!SameText(value, wanted)) {
                same = false;
                break;
            }
        }
        if (same) t->Delete();
        t->MoveNext();
    }
}

void RemoveListEntry(QComboBox* box) {
    // Read before the removal, because taking out the current entry can change the text the box
    // shows. For the same reason the box is emptied last.
    const QString text = box->currentText();
    if (text.trimmed().isEmpty()) return;
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i) == text) {
            box->removeItem(i);
            break;
        }
    }
    box->setEditText(QString());
}

void ResetUnreadableAccounts(CardAccountTable table) {
    const TableShape shape = Shape(table);
    auto t = shape.open();
    // The updates run on the connection of the opened table. They replace NULL in the fields that
    // AccountsReadable checks, which is what lets the retry in LoadSavedAccounts get through
    // instead of coming back here.
    Database& db = t.db();
    if (table == CardAccountTable::XCharge) {
        db.Execute(QStringLiteral(R"(UPDATE "XCharge" SET "UserID" = 'none', "Password" = 'none')"));
        db.Execute(QStringLiteral(R"(UPDATE "XCharge" SET "MerchantID" = '' WHERE "MerchantID" IS NULL)"));
        db.Execute(QStringLiteral(R"(UPDATE "XCharge" SET "xcpath" = '' WHERE "xcpath" IS NULL)"));
        return;
    }
    db.Execute(QStringLiteral(R"(UPDATE "MerchantWARE" SET "AccountName" = 'none', "ForcedDuplicates" = 0)"));
    db.Execute(QStringLiteral(R"(UPDATE "MerchantWARE" SET "SiteID" = '' WHERE "SiteID" IS NULL)"));
    db.Execute(QStringLiteral(R"(UPDATE "MerchantWARE" SET "Key" = '' WHERE "Key" IS NULL)"));
}

void LoadSavedAccounts(CardAccountTable table, QComboBox* list, const std::function<void(Recordset&)>& show) {
    const TableShape shape = Shape(table);
    for (;;) {
        try {
            {
                // The inner block closes the table before ResetUnreadableAccounts opens it. While
                // show runs the table is still open, and a DbError thrown by show ends the program
                // just as one from the opening does.
                auto t = shape.open();
                if (AccountsReadable(shape, t.rs())) {
                    // The check has read to the end, so the recordset goes back to the first row
                    // for show.
                    t->MoveFirst();
                    list->clear();
                    show(t.rs());
                    return;
                }
            }
            ResetUnreadableAccounts(table);
            // The reset is already written when this is asked: answering no ends the program but
            // does not bring the former values back.
            if (YesNoBox(QStringLiteral("There was an error in the ") + shape.processor +
                         QStringLiteral(" database.\r\n"
                                        "This error is fixed now and will not reoccur.\r\n"
                                        "Would you like to retry loading the ") +
                         shape.processor + QStringLiteral(" interface?")) != QLatin1String("vbYes")) {
                EndProgram();
                return;
            }
        } catch (const DbError& e) {
            MsgBox(QStringLiteral("Run-time error ") + QString::number(e.number()) + QStringLiteral("\r\n") + e.text(),
                   vbCritical, QStringLiteral("Error"));
            EndProgram();
            return;
        }
    }
}

void SaveNewAccount(CardAccountTable table, QComboBox* list, const QString& name, const AccountFields& fields,
                    const QString& alreadySaved) {
    if (AccountSaved(table, name)) {
        MsgBox(alreadySaved, vbInformation, QStringLiteral("Already Exists"));
        return;
    }
    // The list and the box change only after the row is stored, so a failed sealing leaves the
    // screen as it was. Only card key errors are handled here; a DbError goes on to the caller.
    try {
        SaveAccount(table, fields);
    } catch (const CardSecretError& e) {
        TellSecretsUnusable(table, e);
        return;
    }
    MsgBox(QStringLiteral("Operation Completed!"), vbInformation, QStringLiteral("Done"));
    list->addItem(name);
    list->setEditText(name);
}

void RemoveShownAccount(CardAccountTable table, QComboBox* list, const QList<QPair<QString, QLineEdit*>>& boxes) {
    // The name and the box texts are copied before anything is removed, since RemoveListEntry
    // empties the list's text and the loop below clears the boxes.
    QList<QPair<QString, QString>> match{{Shape(table).nameField, list->currentText()}};
    for (const auto& [field, box] : boxes) match.append({field, box->text()});
    RemoveAccounts(table, match);
    RemoveListEntry(list);
    for (const auto& [field, box] : boxes) box->clear();
}

}  // namespace qv
