/*
 * Drives item entry by key events sent to the boxes and by the floating keyboard, whose aim is the
 * global KeyboardTarget, and adds a clerk lacking one right.
 */
#include "support/item_entry_keys.h"

#include <QLineEdit>
#include <QTest>

#include "db/table_openers.h"
#include "dialogs/floating_keyboard.h"
#include "mainscreen/passwords.h"
#include "ui/keyboard_target.h"

namespace qv::test {

void EnterItemFourWays(QLineEdit* itemBox, QLineEdit* qtyBox, QLineEdit* notItemBox, const QString& item) {
    QTest::keyClicks(itemBox, item);
    QTest::keyClick(itemBox, Qt::Key_Return);
    itemBox->setText(item);
    // Emptied first, or the typed "2" would join what is there: "1" would become "12".
    qtyBox->setText("");
    QTest::keyClicks(qtyBox, "2");
    QTest::keyClick(qtyBox, Qt::Key_Return);
    itemBox->setText(item);
    KeyboardTarget = itemBox;
    screen<Form42>().Enter();
    itemBox->setText(item);
    // The target stays on this box after the return.
    KeyboardTarget = notItemBox;
    screen<Form42>().Enter();
}

void AddClerkWithoutInventoryRight() {
    auto t = OpenEmployee();
    t->AddNew();
    t->SetValue("empnumber", "7");
    t->SetValue("EmpPass", HashPassword("c7"));
    t->SetValue("pass10", false);
    t->Update();
}

}  // namespace qv::test
