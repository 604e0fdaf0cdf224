// The profit report on a real display: opened from the menu with the From
// box taking the keys, the boxes the keyboards type into, a report of many
// invoices whose four lists scroll as one under the wheel, and opened again.

#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>

#include "display/display_fixture.h"
#include "display/x_server.h"
#include "platform/clock.h"
#include "reports/profit_report_form.h"
#include "reports/report_lists.h"
#include "reports/report_texts.h"
#include "support/main_screen_access.h"
#include "ui/click_label.h"
#include "ui/keyboard_target.h"

namespace qv {
namespace {

class ProfitReportOnDisplayTest : public test::DisplayTest {};

TEST_F(ProfitReportOnDisplayTest, TheBoxesTakeTheKeysAndTheListsScrollAsOne) {
    {
        auto t = OpenInventory();
        const QString today = Now().date().toString(Qt::ISODate);
        t.db().Execute(QStringLiteral("INSERT INTO Inventory (ItemID, supplyprice) VALUES ('SOUP', 2)"));
        for (int i = 1; i <= 200; ++i) {
            t.db().Execute(QStringLiteral("INSERT INTO Invoice (invoiceid, Date, Time, payment)"
                                          " VALUES (?1, ?2, '12:00:00', 'Cash')"),
                           {i, today});
            t.db().Execute(QStringLiteral("INSERT INTO \"Cross\" (invoiceid, lineid, ItemID, price, qty)"
                                          " VALUES (?1, 1, 'SOUP', 5, ?2)"),
                           {i, i % 3 + 1});
        }
    }
    MainMenuEntry("pr")->trigger();
    Form28& p = screen<Form28>();
    ASSERT_TRUE(p.Visible());
    ASSERT_TRUE(Activated(p.Window()));
    EXPECT_TRUE(WaitFor([&p] { return p.Text6->hasFocus(); })) << "the From box takes the keys at once";
    for (QLineEdit* box : {p.Text7.get(), p.Text6.get()}) {
        ASSERT_TRUE(ClickInto(box));
        EXPECT_EQ(KeyboardTarget.data(), box);
    }
    test::XTypeKeys(QStringLiteral("x"));
    EXPECT_TRUE(WaitFor([&p] { return p.Text6->text().contains('x'); }));
    p.Text6->setText(DateText(Now().date()));

    Click(p.Label22.peek());
    ASSERT_TRUE(WaitFor([&p] { return p.Rows().Count() == 200; }));
    QListView* lists[] = {p.List1, p.List2, p.List3, p.List5};
    QScrollBar* bar = p.List2->verticalScrollBar();
    ASSERT_TRUE(WaitFor([bar] { return bar->maximum() > 0; }));
    test::XScrollAt(p.List2->viewport()->mapToGlobal(p.List2->viewport()->rect().center()), 3);
    ASSERT_TRUE(WaitFor([bar] { return bar->value() > 0; }));
    const int top = p.List2->indexAt(QPoint(2, 2)).row();
    EXPECT_GT(top, 0);
    for (QListView* list : lists) EXPECT_EQ(list->indexAt(QPoint(2, 2)).row(), top);

    // Left by " Main Menu" and opened again: a fresh screen, today in both
    // boxes and the From box taking the keys again.
    Click(p.Label17.peek());
    ASSERT_TRUE(WaitFor([&p] { return !p.IsLoaded(); }));
    MainMenuEntry("pr")->trigger();
    ASSERT_TRUE(Activated(p.Window()));
    EXPECT_EQ(p.Rows().Count(), 0);
    EXPECT_EQ(p.Text6->text(), DateText(Now().date()));
    EXPECT_TRUE(WaitFor([&p] { return p.Text6->hasFocus(); }));
}

}  // namespace
}  // namespace qv
