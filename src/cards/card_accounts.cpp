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
    return {&OpenMerchantWARE,
            QStringLiteral("AccountName"),
            QStringLiteral("Key"),
            {QStringLiteral("SiteID"), QStringLiteral("Key")},
            QStringLiteral("MerchantWare")};
}

// Every field a screen's load reads holds a value.
bool AccountsReadable(const TableShape& shape, Recordset& rs) {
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

QString Sealed(CardAccountTable table, const QString& plain) {
    return StaysPlain(table, plain) ? plain : SealCardSecret(plain);
}

bool SameText(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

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
    for (auto& [field, value] : stored)
        if (field == shape.secretField) value = Sealed(table, value.toString());

    auto t = shape.open();
    t->AddNew();
    for (const auto& [field, value] : stored) t->SetValue(field, value);
    t->Update();

    for (t->MoveFirst(); !t->Eof(); t->MoveNext()) {
        const QString secret = t->Text(shape.secretField);
        if (IsSealedCardSecret(secret) || StaysPlain(table, secret)) continue;
        const QString sealed = SealCardSecret(secret);
        t->Edit();
        t->SetValue(shape.secretField, sealed);
        t->Update();
    }
}

void RemoveAccounts(CardAccountTable table, const QList<QPair<QString, QString>>& match) {
    const TableShape shape = Shape(table);
    auto t = shape.open();
    while (!t->Eof()) {
        bool same = true;
        for (const auto& [field, wanted] : match) {
            QString value = t->Text(field);
            if (field == shape.secretField) {
                try {
                    value = OpenCardSecret(value);
                } catch (const CardSecretError&) {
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
    // A key that cannot be opened is gone for good: it is emptied, to be
    // typed again.
    for (t->MoveFirst(); !t->Eof(); t->MoveNext()) {
        try {
            OpenCardSecret(t->Text(QStringLiteral("Key")));
        } catch (const CardSecretError&) {
            t->Edit();
            t->SetValue(QStringLiteral("Key"), QString());
            t->Update();
        }
    }
}

void LoadSavedAccounts(CardAccountTable table, QComboBox* list, const std::function<void(Recordset&)>& show) {
    const TableShape shape = Shape(table);
    for (;;) {
        try {
            auto t = shape.open();
            if (!AccountsReadable(shape, t.rs())) throw CardSecretError("unreadable");
            t->MoveFirst();
            list->clear();
            show(t.rs());
            return;
        } catch (const CardSecretError&) {
            ResetUnreadableAccounts(table);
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
    SaveAccount(table, fields);
    MsgBox(QStringLiteral("Operation Completed!"), vbInformation, QStringLiteral("Done"));
    list->addItem(name);
    list->setEditText(name);
}

void RemoveShownAccount(CardAccountTable table, QComboBox* list, const QList<QPair<QString, QLineEdit*>>& boxes) {
    QList<QPair<QString, QString>> match{{Shape(table).nameField, list->currentText()}};
    for (const auto& [field, box] : boxes) match.append({field, box->text()});
    RemoveAccounts(table, match);
    RemoveListEntry(list);
    for (const auto& [field, box] : boxes) box->clear();
}

}  // namespace qv
