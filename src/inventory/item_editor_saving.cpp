// The item editor's writes: Add, Update, Delete and Edit Item ID.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <functional>

#include "ui/changed_elsewhere.h"
#include "ui/dialog_results.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "dialogs/input_boxes.h"
#include "db/key_index.h"
#include "db/table_openers.h"
#include "platform/text.h"
#include "dialogs/yes_no_box.h"
#include "inventory/item_editor.h"
#include "inventory/price_rules.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/regional.h"
#include "ui/type_ahead_state.h"

namespace qv {
namespace {

// Stores what the editor's boxes hold, after checks and a yes/no question. Add inserts a row;
// Update and Edit Item ID go through WriteLoadedItem, which writes only while the row still
// matches loaded_, and Delete makes the same comparison in its own transaction when it removes the
// item shown. A mismatch leads to ShowStoredItemAgain, and the steps that would follow are
// skipped. After a good Add or Update the class, supplier and sub-menu rows are stored from the
// same boxes, so clearing the screen has to come last.
const QString kModifier = QStringLiteral("MODIFIER");
// Serves as both the number and the description of the row that takes over the sales of deleted
// items.
const QString kDeletedItem = QStringLiteral("Deleted Item");
const QString kQuote = QStringLiteral("\"");

// Builds the translated text of a refusal: the common opening phrase, a blank, then the phrase
// stored under `key`.
QString Pet(const char* key) {
    return Phrase(QStringLiteral("PtoPl_G.PET")) + QLatin1Char(' ') + Phrase(QString::fromLatin1(key));
}

QString InformationTitle() { return Tr(QStringLiteral("Information"), QStringLiteral("I.Information")); }
QString ErrorTitle() { return Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")); }

// The description as stored: at most 50 characters.
QString StoredDescription(const QString& text) {
    // Three cases: 60 characters after trimming are cut to 50; 52 characters of which 4 are outer
    // blanks are stored as the 48 inside; 49 characters with outer blanks are stored as typed.
    const QString trimmed = TrimSpaces(text);
    if (trimmed.size() > 50) return CutToLength(trimmed, 50);
    // Blanks around a short description are kept, unless they alone make
    // it too long for the field.
    return text.size() > 50 ? trimmed : text;
}

// Text that is no number counts as 0. The checks refuse such text in most boxes beforehand, but a
// hidden second tax is not checked and does rely on this.
double NumberOf(const QString& text) { return BoxNumber(text).value_or(0.0); }

// Sets `field` to `value` on every row of `table` whose key `field` matches `key`.
void RenumberRows(DbHandle table, const QString& field, const QString& key, const QString& value) {
    // Only the table and field names are put into the SQL text. The new value and the old key are
    // bound as ?1 and ?2, so quotes in an item number cannot break the statement.
    table.db().Execute(
        QStringLiteral(R"(UPDATE "%1" SET "%2" = ?1 WHERE %3)")
            .arg(table->TableName(), field, KeyMatchSql(table->TableName(), field, QStringLiteral("?2"))),
        {value, key});
    // The handle is closed here, which lets callers pass a freshly opened table straight in.
    table.Close();
}

// Removes every Modifiers row of the modifier `number`.
void RemoveModifierRows(const QString& number) {
    auto t = OpenModifiers();
    // Walks the whole table and compares both sides through KeyOf, so a row matches even if its
    // number is spelled differently but has the same key. The step forward is taken after a delete
    // too.
    while (!t->Eof()) {
        if (KeyOf(t->Text(QStringLiteral("modifier"))) == KeyOf(number)) t->Delete();
        t->MoveNext();
    }
    t.Close();
}

}  // namespace

// ---- the checks of Add and Update -------------------------------------------------

bool Form2::ChecksPass(Check which) {
    // These helpers return tests that read their box when called, not when the rule table is
    // built.
    const auto number = [](QLineEdit* box) { return [box] { return !BoxNumber(box->text()).has_value(); }; };
    const auto empty = [](QLineEdit* box) { return [box] { return box->text().isEmpty(); }; };
    // A class or supplier box still showing its prompt counts as empty. The prompt is passed as a
    // function and asked for at the time of the test.
    const auto unchosen = [](QComboBox* box, QString (*prompt)()) {
        return [box, prompt] { return box->currentText().isEmpty() || box->currentText() == prompt(); };
    };
    const QString noneHint = kQuote + QStringLiteral("none") + kQuote;
    // One check: `refused` answers true when the box is bad, `addOnly` leaves the rule out of
    // Update, and `emptied` clears the box after the message. An emptied box must be a QLineEdit,
    // because the loop below casts it to one.
    struct Rule {
        bool addOnly;
        QWidget* box;
        std::function<bool()> refused;
        QString english;
        QString translated;
        bool emptied;
    };
    // The order here is the order in which faults are reported, one per press. The second tax is
    // checked only while its box is visible.
    const Rule rules[] = {
        {true, Text1, empty(Text1), QStringLiteral("Please enter an item number"), Pet("I.Item") + QStringLiteral(" #"),
         false},
        {false, Text2, empty(Text2), QStringLiteral("Please enter an item description"), Pet("I.itemdescription"),
         false},
        {false, Text3, number(Text3), QStringLiteral("Please enter a supply price"), Pet("S.supplyprice"), true},
        {false, Text4, [this] { return !BoxDate(Text4->text()).has_value(); },
         QStringLiteral("Please enter a valid date"), Phrase(QStringLiteral("PtoPl_G.PEADH")), true},
        {true, Combo1, unchosen(Combo1, &Form2::ClassPrompt), QStringLiteral("Please enter a product class"),
         Pet("PmtoR.Productclass"), false},
        // A commission beyond an amount a shop could mean would pay "inf".
        {false, Text8,
         [this] {
             // Blank passes and is stored as 0, "5" passes, and text that is no number or lies
             // beyond the amount limit is refused.
             const std::optional<double> commission = BoxNumber(Text8->text());
             return !TrimSpaces(Text8->text()).isEmpty() && !(commission && WithinAmountLimit(*commission));
         },
         QStringLiteral("Please enter the commission as a (%)from the products price, or just enter ") + kQuote +
             QStringLiteral("0") + kQuote + QStringLiteral(" for no commission on this item"),
         Pet("C.Commission"), false},
        {true, Combo2, unchosen(Combo2, &Form2::SupplierPrompt), QStringLiteral("Please enter the supplier name"),
         Pet("S.supplierName"), false},
        {false, Text11, number(Text11), QStringLiteral("Please enter the new quantity added to the inventory"),
         Pet("PmtoR.QTA"), true},
        {false, Text12, empty(Text12), QStringLiteral("Please enter the invoice path or just type in ") + noneHint,
         Pet("I.invoicepath"), false},
        {false, Text14, [this] { return !Markup(); },
         QStringLiteral("Please enter the desired markup percentige for this class of products"), Pet("KtoN.markup"),
         true},
        {false, Text15, number(Text15),
         QStringLiteral("Please enter the desired tax percentige for this class of products"), Pet("TtoTh.tax"), true},
        {false, Text5, [this] { return !Text5->isHidden() && !BoxNumber(Text5->text()); },
         QStringLiteral("Please enter the desired secondary tax percentige for this class of products"),
         Pet("TtoTh.tax"), true},
        {false, Text16, empty(Text16), QStringLiteral("Please enter supplier's web link or just type in ") + noneHint,
         Pet("S.supplierweb"), false},
        {false, Text17, empty(Text17), QStringLiteral("Please enter supplier's phone"), Pet("S.supplierphone"), false},
        {false, Text18, empty(Text18),
         QStringLiteral("Please enter a comment regarding this supplier or just type in ") + noneHint,
         Pet("S.supplier") + QLatin1Char(' ') + Phrase(QStringLiteral("C.Comments")), false},
        {false, Text20, number(Text20),
         QStringLiteral("Please enter the number of items in stock of this kind that should be alarmig for low stock"),
         Pet("KtoN.Lowstock"), true},
    };
    for (const Rule& r : rules) {
        // Update therefore skips the item number, class and supplier rules.
        if (r.addOnly && which != Check::Add) continue;
        if (!r.refused()) continue;
        const QString text = LanguageIsEnglish() ? r.english : r.translated;
        // The item number's refusal is a plain message; the others inform.
        if (r.box == Text1.get()) {
            MsgBox(text);
        } else {
            MsgBox(text, vbInformation, InformationTitle());
        }
        // Cleared through SetBox so that no Change handler recalculates from the emptied box.
        if (r.emptied) SetBox(static_cast<QLineEdit*>(r.box), QString());
        r.box->setFocus();
        return false;
    }
    return true;
}

// Add and Edit Item ID both ask this before writing, so neither gives an item a number that is
// already a coupon code.
bool Form2::IsCouponCode(const QString& number) {
    auto t = OpenCoupons();
    const bool found = t->FindFirstKey(QStringLiteral("cpncode"), number);
    t.Close();
    return found;
}

// Matches by key, not by exact spelling, and closes the table before the caller opens it again to
// write.
bool Form2::ItemExists(const QString& number) {
    auto t = OpenInventory();
    const bool found = t->FindFirstKey(QStringLiteral("ItemID"), number);
    t.Close();
    return found;
}

// ---- the rows every save writes --------------------------------------------------------

void Form2::StoreDescriptionAndFields(Recordset& row, bool newRow) {
    // The caller must already have called AddNew or Edit on `row`, and must call Update
    // afterwards. The item number is not set here: Add sets it itself, and Update leaves the
    // stored one alone.
    row.SetValue(QStringLiteral("itemdescription"), StoredDescription(Text2->text()));
    row.SetValue(QStringLiteral("supplyprice"), NumberOf(Text3->text()));
    // The fallback to an empty date is not reached after ChecksPass, which refuses a date that
    // cannot be read.
    row.SetValue(QStringLiteral("datesupplied"), BoxDate(Text4->text()).value_or(QDate()));
    if (DoNotTrack()) {
        row.SetValue(QStringLiteral("dtq"), true);
        // Switching an item to untracked drops the stock it had; the alert and its threshold are
        // reset with it.
        row.SetValue(QStringLiteral("stock"), 0.0);
        row.SetValue(QStringLiteral("lsa"), false);
        row.SetValue(QStringLiteral("lsan"), 0.0);
    } else {
        // A new item starts with the quantity added; a stored one gets it
        // added to its stock as stored now, so sales made meanwhile count.
        const double stock = newRow ? 0.0 : row.Number(QStringLiteral("stock"));
        row.SetValue(QStringLiteral("dtq"), false);
        // If 10 were in stock at loading, 3 have been sold since and 5 are added, the row now
        // reads 7 and 12 is stored, not 15.
        row.SetValue(QStringLiteral("stock"), stock + NumberOf(Text11->text()));
        row.SetValue(QStringLiteral("lsa"), LowStockAlert());
        row.SetValue(QStringLiteral("lsan"), NumberOf(Text20->text()));
    }
    row.SetValue(QStringLiteral("weighed"), Weighed());
    row.SetValue(QStringLiteral("invoicepath"), Text12->text());
    row.SetValue(QStringLiteral("Class"), Combo1->currentText().toUpper());
    row.SetValue(QStringLiteral("supplierid"), Combo2->currentText().toUpper());
    // Markup() has a value once ChecksPass has run; the 0 only covers the optional.
    row.SetValue(QStringLiteral("markup"), Markup().value_or(0));
    row.SetValue(QStringLiteral("comm"), TrimSpaces(Text8->text()).isEmpty() ? 0.0 : NumberOf(Text8->text()));
}

// The tax rates belong to the class, not to the item: saving one item with new rates changes them
// for every item of that class. A class not found yet gets its own row.
void Form2::StoreClass() {
    const double tax = NumberOf(Text15->text()), tax2 = NumberOf(Text5->text());
    auto t = OpenMarkup();
    if (t->FindFirstKey(QStringLiteral("Class"), Combo1->currentText())) {
        // The row is written only when something differs. The null tests matter for a rate of 0: a
        // null column that reads as 0 would otherwise look equal and stay null.
        if (t->Number(QStringLiteral("tax")) != tax || t->Number(QStringLiteral("tax2")) != tax2 ||
            t->IsNull(QStringLiteral("tax")) || t->IsNull(QStringLiteral("tax2"))) {
            t->Edit();
            t->SetValue(QStringLiteral("tax"), tax);
            t->SetValue(QStringLiteral("tax2"), tax2);
            t->Update();
        }
    } else {
        t->AddNew();
        t->SetValue(QStringLiteral("Class"), Combo1->currentText().toUpper());
        t->SetValue(QStringLiteral("tax"), tax);
        t->SetValue(QStringLiteral("tax2"), tax2);
        t->Update();
    }
    t.Close();
}

// Works as StoreClass does, for the supplier's web link, phone and comments. These are shared by
// all items of the supplier, so an edit made on one item shows on the others. The phone is kept in
// the column supplierservice.
void Form2::StoreSupplier() {
    const QString web = Text16->text(), phone = Text17->text(), comments = Text18->text();
    auto t = OpenSupplier();
    if (t->FindFirstKey(QStringLiteral("supplierid"), Combo2->currentText())) {
        if (t->Text(QStringLiteral("supplierweb")) != web || t->Text(QStringLiteral("supplierservice")) != phone ||
            t->Text(QStringLiteral("Comments")) != comments) {
            t->Edit();
            t->SetValue(QStringLiteral("supplierweb"), web);
            t->SetValue(QStringLiteral("supplierservice"), phone);
            t->SetValue(QStringLiteral("Comments"), comments);
            t->Update();
        }
    } else {
        t->AddNew();
        t->SetValue(QStringLiteral("supplierid"), Combo2->currentText().toUpper());
        t->SetValue(QStringLiteral("supplierweb"), web);
        t->SetValue(QStringLiteral("supplierservice"), phone);
        t->SetValue(QStringLiteral("Comments"), comments);
        t->Update();
    }
    t.Close();
}

// A modifier's sub-menus: Add records the names not recorded yet; Update
// replaces the recorded ones by the list.
void Form2::AddModifierMenus(bool replace) {
    // For any other class nothing is stored and the list is left as it is.
    if (KeyOf(Combo1->currentText()) != kModifier) return;
    const QString number = Text1->text();
    // The old rows go first, so a sub-menu taken off the list disappears from the table and the
    // loop below can add the whole list without making duplicates.
    if (replace) RemoveModifierRows(number);
    QStringList names;
    for (int i = 0; i < List1->count(); ++i) names << List1->item(i)->text();
    auto t = OpenModifiers();
    if (!replace) {
        for (; !t->Eof(); t->MoveNext()) {
            if (KeyOf(t->Text(QStringLiteral("modifier"))) != KeyOf(number)) continue;
            const QString menu = KeyOf(t->Text(QStringLiteral("Menu")));
            // Strikes off each name already recorded for this modifier. With Lunch and Dinner
            // listed and Lunch recorded, only Dinner is added.
            names.removeIf([&menu](const QString& n) { return KeyOf(n) == menu; });
        }
    }
    for (const QString& name : names) {
        t->AddNew();
        t->SetValue(QStringLiteral("modifier"), TrimSpaces(number));
        t->SetValue(QStringLiteral("Menu"), TrimSpaces(name));
        t->Update();
    }
    t.Close();
    List1->clear();
}

// The message appears while the saved item is still on the screen; closing it clears the editor.
// Call this after the Store methods and AddModifierMenus, since they read the boxes it empties.
void Form2::ShowSaved() {
    ShowModifierSection(false);
    MsgBox(Tr(QStringLiteral("Database Succesfully updated!"), QStringLiteral("DtoE.DatabaseSuccesfully"),
              QStringLiteral("!")),
           vbInformation, InformationTitle());
    ImgCom3_Click();
}

// ---- Add -------------------------------------------------------------------------------

void Form2::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    // Add checks the boxes before it asks for confirmation; up to the yes nothing has been
    // written.
    if (!ChecksPass(Check::Add)) return;
    if (IsCouponCode(Text1->text())) {
        MsgBox(Tr(QStringLiteral(
                      "You cannot create an Item in Inventory using an ItemID that matches a Coupon Code in Coupons!"),
                  QStringLiteral("UtoZ2.YCCAI"), QStringLiteral("!")),
               vbCritical, ErrorTitle());
        Text1->setFocus();
        return;
    }
    // The lookup hides Add for a stored number, but only once the box is
    // left: a number typed and added at once must not make a second row.
    if (ItemExists(Text1->text())) {
        MsgBox(QStringLiteral("This item number is already in the inventory: look it up and use Update instead!"),
               vbCritical, ErrorTitle());
        Text1->setFocus();
        return;
    }
    // YesNoBox answers with a string, and anything other than "vbYes" counts as no.
    if (YesNoBox(Tr(QStringLiteral("Are you sure you want to add this data in the database?"),
                    QStringLiteral("AtoB.AYSadd"), QStringLiteral("?"))) != QLatin1String("vbYes"))
        return;
    {
        auto t = OpenInventory();
        t->AddNew();
        // Stored in upper case whatever was typed: ab100 becomes AB100.
        t->SetValue(QStringLiteral("ItemID"), Text1->text().toUpper());
        // With newRow true the stock starts from 0, so it equals the quantity typed.
        StoreDescriptionAndFields(t.rs(), true);
        t->Update();
        t.Close();
    }
    // Reached only after the item's row is stored and its table closed. Each of these calls opens
    // and closes its own table.
    StoreClass();
    StoreSupplier();
    AddModifierMenus(false);
    ShowSaved();
}

// ---- Update ----------------------------------------------------------------------------

void Form2::ImgCom4_Click() {
    PressButtonPause(ImgCom4, ClkImgCom4);
    // Unlike Add, the question comes before the checks, so a refusal can still follow a yes.
    if (YesNoBox(Tr(QStringLiteral("Are you sure you want to update this data in the database?"),
                    QStringLiteral("AtoB.AYSadd"), QStringLiteral("?"))) != QLatin1String("vbYes"))
        return;
    if (!ChecksPass(Check::Update)) return;
    // The row arrives already positioned on the loaded item. The callback does its own Edit and
    // Update, inside the transaction that compared the row.
    const StoredState state = WriteLoadedItem([this](Recordset& row) {
        row.Edit();
        StoreDescriptionAndFields(row, false);
        row.Update();
    });
    // When the item was refused, its class, supplier and sub-menus must not be written either, so
    // this returns before them.
    if (state != StoredState::Unchanged) return ShowStoredItemAgain(state);
    StoreClass();
    StoreSupplier();
    AddModifierMenus(true);
    ShowSaved();
}

// `write` runs at most once, and only for an Unchanged row. The caller must act on the returned
// state, as a refusal shows no message here.
StoredState Form2::WriteLoadedItem(const std::function<void(Recordset& row)>& write) {
    StoredState state = StoredState::Deleted;
    auto t = OpenInventory();
    InOneTransaction(t.db(), [&] {
        // Nothing loaded is an item gone: the boxes name no stored row.
        state = loaded_.IsEmpty() ? StoredState::Deleted : loaded_.Now(t.db());
        if (state != StoredState::Unchanged) return;
        // Found by rowid, not by item number, so the row is the one that was loaded. The result
        // needs no test because Now() has just reported that row as present and unchanged.
        t->FindFirst(QStringLiteral("rowid = ?1"), {loaded_.RowId()});
        write(t.rs());
        // The row as this write left it is what the editor shows now.
        loaded_.Clear();
        // Without this, an Update straight after a rename would compare the row with its old
        // number and be refused as changed elsewhere.
        loaded_.TakeRow(t.rs(), EditedColumns());
    });
    return state;
}

void Form2::ShowStoredItemAgain(StoredState state, ShownRecordUse use) {
    // Read before Clear All, which empties loaded_. The row id is used before it for the same
    // reason.
    const QString shown = loaded_.Value(QStringLiteral("ItemID")).toString();
    QString stored;  // the item's number now: another register may have changed it
    if (state == StoredState::Changed) {
        auto t = OpenInventory();
        if (t->FindFirst(QStringLiteral("rowid = ?1"), {loaded_.RowId()})) stored = t->Text(QStringLiteral("ItemID"));
    }
    // The rejected edits are dropped. For a deleted item `stored` is still empty, so the editor
    // stays cleared.
    ImgCom3_Click();
    if (!stored.isEmpty()) {
        SetBox(Text1, stored);
        LookUpItem(true);
    }
    // Told last, so the message stands over the item as it is stored now, while naming it by the
    // number it had when loaded.
    TellChangedElsewhere(state, QStringLiteral("The item \"%1\"").arg(shown), use);
}

// ---- Delete ----------------------------------------------------------------------------

void Form2::ImgCom5_Click() {
    PressButtonPause(ImgCom5, ClkImgCom5);
    // An empty number box ends the press without a message.
    if (Text1->text().isEmpty()) return;
    const QString refusal = LanguageIsEnglish() ? QStringLiteral(
                                                      "The user chose not to delete the data or the data was not found "
                                                      "in the database; therefore it was not deleted !")
                                                : Phrase(QStringLiteral("O.OCanceled")) + QLatin1Char('!');
    // The one row that every deleted item's past sales point to stays.
    if (KeyOf(Text1->text()) == KeyOf(kDeletedItem)) {
        MsgBox(LanguageIsEnglish()
                   ? QStringLiteral("The \"Deleted Item\" row keeps the sales of every deleted item; it cannot be "
                                    "deleted!")
                   : refusal,
               vbCritical, QStringLiteral("Restaurant Quorvel"));
        return;
    }
    // Asked before the transaction starts, so none is held open while the user decides. A no does
    // not return here: the item is still looked up and shown.
    const bool yes = YesNoBox(Tr(QStringLiteral("Are you sure you want to delete this item ?"),
                                 QStringLiteral("AtoB.AYSdeleteItem"), QStringLiteral("?"))) == QLatin1String("vbYes");
    // The item the editor shows is deleted only as it was loaded: an edit
    // another register made since is never thrown away. A number typed and
    // not looked up names whatever item has it.
    const bool shown =
        !loaded_.IsEmpty() && KeyOf(loaded_.Value(QStringLiteral("ItemID")).toString()) == KeyOf(Text1->text());
    StoredState state = StoredState::Unchanged;
    const QString number = Text1->text();
    ItemRow row;
    bool found = false;
    {
        auto t = OpenInventory();
        // The item, its sub-menus and its past sales' lines change together.
        InOneTransaction(t.db(), [&] {
            // The comparison matters only when something will be deleted; after a no the row is
            // merely read. The return leaves the transaction's body, not the handler, and `state`
            // carries the reason out.
            if (shown && yes) {
                state = loaded_.Now(t.db());
                if (state != StoredState::Unchanged) return;
            }
            // Needs the exact spelling "Deleted Item", unlike the key lookups elsewhere.
            const bool deletedRowExists =
                t->FindFirst(QStringLiteral(R"("ItemID" = ?1 COLLATE BINARY)"), {kDeletedItem});
            // Back to the start, so the search for the item does not depend on where the previous
            // one stopped.
            t->MoveFirst();
            found = shown ? t->FindFirst(QStringLiteral("rowid = ?1"), {loaded_.RowId()})
                          : t->FindFirstKey(QStringLiteral("ItemID"), number);
            if (!found) return;
            // Copied before the row is deleted or renamed: its class decides about the sub-menus
            // below, and the screen shows it afterwards.
            row = ReadItemRow(t.rs());
            if (!yes) return;
            // The first deletion turns the item's own row into the "Deleted Item" row, so the
            // sales have a row to point to. If AB100 is deleted first, its row is renamed; CD200,
            // deleted next, is really removed.
            if (deletedRowExists) {
                t->Delete();
            } else {
                t->Edit();
                t->SetValue(QStringLiteral("ItemID"), kDeletedItem);
                t->SetValue(QStringLiteral("itemdescription"), kDeletedItem);
                t->Update();
            }
            // Goes by the class stored in the row, not by the one in the class box, which may
            // belong to something else when the number was typed and not looked up.
            if (KeyOf(row.className) == kModifier) RemoveModifierRows(number);
            RenumberRows(OpenCross(), QStringLiteral("ItemID"), number, kDeletedItem);
        });
        t.Close();
    }
    // Nothing was changed in this case, and the sales grid below must not be touched.
    if (state != StoredState::Unchanged) return ShowStoredItemAgain(state, ShownRecordUse::Delete);
    // The item found is shown whole, as a lookup shows it: refused, it
    // stays on the screen; deleted, it is there until the message is closed.
    if (found) {
        // False keeps the number as typed in the box; the other boxes take the stored values read
        // before the change.
        ShowItemRow(row, false);
        Text1->setReadOnly(true);
    }
    ShowModifierSection(false);
    // A missing item and a no end with the same message, and the item, if found, stays on the
    // screen.
    if (!found || !yes) {
        MsgBox(refusal, vbCritical, QStringLiteral("Restaurant Quorvel"));
        return;
    }
    // Done once the transaction has ended, and only after a real deletion, so a refusal leaves
    // these lines with their number.
    RenumberRows(OpenLocalSalesGrid(), QStringLiteral("ItemID"), number, kDeletedItem);
    MsgBox(Tr(QStringLiteral("Data Deleted Succesfully!"), QStringLiteral("DtoE.DataDeleted"), QStringLiteral("!")),
           vbInformation, QStringLiteral("Restaurant Quorvel"));
    ShowModifierSection(false);
    // Empties loaded_ as well, which still describes the row just deleted or renamed.
    ImgCom3_Click();
}

// ---- Edit Item ID ----------------------------------------------------------------------

void Form2::ImgCom10_Click() {
    PressButtonPause(ImgCom10, ClkImgCom10);
    const QString old = Text1->text();
    // Type-ahead is off while the new number is asked for and stored.
    AutoCompleteArmed = false;
    const QString prompt = LanguageIsEnglish() ? QStringLiteral("Please enter the new item ID (to replace ") + kQuote +
                                                     old + kQuote + QStringLiteral("):")
                                               : Pet("I.ItemID") + QLatin1Char(':');
    // Wrapped in a function called on the spot: each early return inside ends only the rename, and
    // the last line of the handler still runs to arm type-ahead again.
    [&] {
        const QString renamed = TextInputBox(prompt, QString());
        // A blank answer is treated like a cancelled box; the item keeps its number.
        if (TrimSpaces(renamed).isEmpty() || InputBoxCancelled) return;
        if (IsCouponCode(renamed)) {
            MsgBox(Tr(QStringLiteral("You cannot create an Item in Inventory using an ItemID that matches a Coupon "
                                     "Code in Coupons!"),
                      QStringLiteral("UtoZ2.YCCAI"), QStringLiteral("!")),
                   vbCritical, ErrorTitle());
            Text1->setFocus();
            return;
        }
        // Two rows must never share an item number.
        if (KeyOf(renamed) != KeyOf(old) && ItemExists(renamed)) {
            // Reached only when the new number has a different key. Retyping the same number in
            // another spelling is let through, as otherwise the item's own row would refuse it.
            MsgBox(QStringLiteral("Another item already has the item number ") + kQuote + renamed + kQuote +
                       QStringLiteral(": the item keeps its number!"),
                   vbCritical, ErrorTitle());
            Text1->setFocus();
            return;
        }
        if (YesNoBox(Tr(QStringLiteral("Are you sure you want to do this? This option will change the unique ID of "
                                       "the item, not only for all the future sales, but for the past ones as well!"),
                        QStringLiteral("AtoB.AYSdoThis"), QStringLiteral("?"))) != QLatin1String("vbYes"))
            return;
        // The item shown is renamed only as it was loaded; the number it now
        // has is what the next Update rests on.
        const QString stored = renamed.toUpper();
        // With no item loaded this reports Deleted, so a number that was only typed cannot be
        // renamed.
        const StoredState state = WriteLoadedItem([&stored](Recordset& row) {
            row.Edit();
            row.SetValue(QStringLiteral("ItemID"), stored);
            row.Update();
        });
        if (state != StoredState::Unchanged) return ShowStoredItemAgain(state);
        // The sub-menus stay listed; the next Update stores them under the new number.
        if (KeyOf(Combo1->currentText()) == kModifier) RemoveModifierRows(old);
        // The box shows the number as typed, while the item row and the sales lines get the
        // upper-case one.
        SetBox(Text1, renamed);
        // The sales lines follow only after the item's row has taken the new number; a refused
        // rename has already returned and leaves them on the old one.
        RenumberRows(OpenCross(), QStringLiteral("ItemID"), old, stored);
        RenumberRows(OpenLocalSalesGrid(), QStringLiteral("ItemID"), old, stored);
    }();
    // Armed again only if type-ahead is enabled at all.
    if (AutoCompleteEnabled) AutoCompleteArmed = true;
}

}  // namespace qv
