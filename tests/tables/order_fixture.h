/*
 * Lets a test write menu rows, modifiers and items into the database, drive the order screen over
 * them and read the result back as plain text. The data helpers run SQL directly, while Enter and
 * Click go through the screen's own key handler and signals, so its real rules apply. Menu rows
 * are written first and OpenForSeat called after them, which loads the screen anew. The helpers
 * reach the screen through O(), and OrderLines joins its four lists into one string per line for
 * comparison.
 */
#pragma once
// The order screen under test: the real screen, loaded for a seat, over a
// menu, modifiers and items written straight into the shared file.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "tables/order_screen.h"
#include "ui/controls.h"
#include "tables_fixture.h"
#include "support/modal_answers.h"
#include "ui/table_service.h"
#include "ui/type_ahead_state.h"

namespace qv::test {

// The defaults describe an item that can be ordered without a message: 100 in stock and no alert.
// A test names only the fields it is about.
struct OrderItem {
    QString id;
    QString description = QStringLiteral("Item");
    double stock = 100;
    // True means the stock is not tracked, so the item can be ordered even at a stock of -4.
    bool dtq = false;
    // Switches the low stock warning on. lsan is its level, and a stock equal to the level already
    // warns: 0 at level 0 does.
    bool lsa = false;
    double lsan = 0;
};

class OrderScreenTest : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        // Both are globals, so a value left by an earlier test would still hold. With completion
        // off, the text a test puts into the item box stays as it is.
        AutoCompleteEnabled = AutoCompleteArmed = false;
    }

    // Asked for on each call rather than kept, since tests unload and load the screen in between.
    static Form53& O() { return screen<Form53>(); }

    // The screen loaded anew for this seat.
    static void OpenForSeat(const QString& seat = QStringLiteral("12")) {
        // A loaded screen is unloaded first so that it starts empty. SelectedSeat must be set
        // before Load, which takes the designation from it.
        if (O().IsLoaded()) O().Unload();
        SelectedSeat = seat;
        O().Load();
        O().Show();
    }

    static void AddItem(const OrderItem& item) {
        Sql("INSERT INTO Inventory (ItemID, itemdescription, supplyprice, markup, Class, stock, dtq, lsa, lsan) "
            "VALUES (?1, ?2, 1, 0, 'FOOD', ?3, ?4, ?5, ?6)",
            {item.id, item.description, item.stock, item.dtq, item.lsa, item.lsan});
    }

    // The tab rows of the order menu, each filled up with its placeholders.
    static void SetTabRows(const QList<QStringList>& rows) {
        // Replaces all rows, so the list given is the whole menu. {{"DRINKS"}} gives one row:
        // DRINKS, then "Sub Menu 2" to "Sub Menu 8".
        Sql("DELETE FROM SubMenuButtons");
        for (const QStringList& names : rows) {
            QVariantList values;
            for (int s = 1; s <= 8; ++s) values << names.value(s - 1, QStringLiteral("Sub Menu %1").arg(s));
            Sql("INSERT INTO SubMenuButtons (button1, button2, button3, button4, button5, button6, button7, button8) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                values);
        }
    }

    // One page of a sub-menu, as the menu editor makes it: a row in each of
    // the three page tables; slots not given keep their placeholders.
    static void AddPage(const QString& menu, int page, const QMap<int, QString>& captions,
                        const QMap<int, QString>& pictures = {}) {
        for (const char* table : {"Setup3", "Setup4", "Setup5"})
            Sql(QStringLiteral("INSERT INTO %1 (Menu, Page) VALUES (?1, ?2)").arg(QLatin1String(table)), {menu, page});
        // The new page is the row with the highest rowid, so the updates have to follow the
        // inserts directly. The slot number is part of a column name and cannot be bound, unlike
        // the caption.
        for (auto it = captions.cbegin(); it != captions.cend(); ++it)
            Sql(QStringLiteral("UPDATE Setup4 SET button%1 = ?1 WHERE rowid = (SELECT max(rowid) FROM Setup4)")
                    .arg(it.key()),
                {it.value()});
        for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
            // The picture columns are split between two tables: slots up to 16 are in Setup3,
            // higher ones in Setup5. Captions are all in Setup4.
            const char* table = it.key() <= 16 ? "Setup3" : "Setup5";
            Sql(QStringLiteral("UPDATE %1 SET bp%2 = ?1 WHERE rowid = (SELECT max(rowid) FROM %1)")
                    .arg(QLatin1String(table))
                    .arg(it.key()),
                {it.value()});
        }
    }

    static void AddModifier(const QString& menu, const QString& modifier) {
        Sql("INSERT INTO Modifiers (modifier, Menu) VALUES (?1, ?2)", {modifier, menu});
    }

    static void SetPrinters(const QVariant& receipt, const QVariant& kitchen, const QVariant& bar) {
        auto t = OpenLocalSetup();
        t.db().Execute("UPDATE Setup SET ReceiptPrinter = ?1, KitchenPrinter = ?2, BarPrinter = ?3",
                       {receipt, kitchen, bar});
    }

    // Enter in "Item #" with these two boxes.
    static void Enter(const QString& item, const QString& qty = QStringLiteral("1")) {
        // Both boxes are overwritten, so nothing left from a refused entry gets into this one. 13
        // is the key code of Enter.
        O().Text1->setText(item);
        O().Text7->setText(qty);
        int enter = 13;
        O().Text1_KeyPress(enter);
    }

    // The next question answered; what it asked is kept in `questions`.
    QStringList questions;
    // Call it before the action that asks. Hides the free function of the same name, so a test
    // that wants its own string for the question has to write test::AnswerYesNo.
    void AnswerYesNo(bool yes) { test::AnswerYesNo(yes, &questions); }

    // Reads the stored value anew on each call, so it shows what placing an order has taken. The
    // item must have been added before.
    static double Stock(const QString& item) {
        auto t = OpenInventory();
        t->FindFirstKey("ItemID", item);
        return t->Number("stock");
    }

    static QLabel* Label(const QString& name) { return O().ControlAs<QLabel>(name); }
    static ClickLabel* Clickable(const QString& name) { return O().ControlAs<ClickLabel>(name); }
    // Emits the signal itself, so no mouse position or visible window is needed. The name must
    // belong to a ClickLabel.
    static void Click(const QString& name) { emit Clickable(name)->clicked(); }
    // Asks whether the control itself was hidden. isVisible() would also be false whenever a
    // parent is not shown.
    static bool Visible(const QString& name) { return !O().Control(name)->isHidden(); }

    static QStringList Entries(QListWidget* list) {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
        return entries;
    }
    // The lines as "number|qty|description|item".
    static QStringList OrderLines() {
        QStringList lines;
        const QStringList numbers = Entries(O().List1), quantities = Entries(O().List2),
                          descriptions = Entries(O().List3), items = Entries(O().List4);
        // The lists are parallel: entry i of each belongs to line i. The loop below runs by the
        // first list's length, so all four must be equally long.
        EXPECT_TRUE(numbers.size() == quantities.size() && numbers.size() == descriptions.size() &&
                    numbers.size() == items.size());
        for (qsizetype i = 0; i < numbers.size(); ++i)
            lines << numbers[i] + "|" + quantities[i] + "|" + descriptions[i] + "|" + items[i];
        return lines;
    }
};

}  // namespace qv::test
