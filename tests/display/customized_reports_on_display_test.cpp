// The customized reports screen on a real display: the boxes the on-screen
// keyboards type into, and a long report scrolled in its box.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include "display/display_fixture.h"
#include "display/x_server.h"
#include "reports/customized_reports_form.h"
#include "platform/clock.h"
#include "reports/report_texts.h"
#include "support/main_screen_access.h"
#include "ui/click_label.h"
#include "ui/keyboard_target.h"

namespace qv {
namespace {

class CustomizedReportsOnDisplayTest : public test::DisplayTest {};

TEST_F(CustomizedReportsOnDisplayTest, TheBoxesTakeTheKeyboardAndALongReportScrolls) {
    {
        // The handle lives only in this inner block, so it is gone before the menu entry opens the
        // screen.
        auto t = OpenInventory();
        for (int i = 1; i <= 300; ++i)
            t.db().Execute(QStringLiteral("INSERT INTO Inventory (ItemID, itemdescription) VALUES (?1, ?2)"),
                           {QStringLiteral("N%1").arg(i), QStringLiteral("Dish %1").arg(i)});
        t.db().Execute(QStringLiteral("INSERT INTO Invoice (invoiceid, Date) VALUES (1, ?1)"),
                       {Now().date().toString(Qt::ISODate)});
    }
    MainMenuEntry("cstrep")->trigger();
    Form25& s = screen<Form25>();
    ASSERT_TRUE(s.Visible());
    ASSERT_TRUE(Activated(s.Window()));
    s.ImgUnOpt_Click(6);
    // The casts give the braced list one element type; pointers to different widget classes would
    // not deduce.
    for (QWidget* box : {static_cast<QWidget*>(s.Text3.get()), static_cast<QWidget*>(s.Text2.get()),
                         static_cast<QWidget*>(s.Combo1.get())}) {
        ASSERT_TRUE(ClickInto(box));
        EXPECT_EQ(KeyboardTarget.data(), box);
    }
    s.ImgUnOpt_Click(5);
    Click(s.Label22.peek());
    // More than 300 line breaks means at least 302 pieces once the text is split, enough to
    // overflow the box.
    ASSERT_TRUE(WaitFor([&s] { return s.ReportText().count(QStringLiteral("\r\n")) > 300; }));
    QScrollBar* bar = s.Text4->verticalScrollBar();
    // With a maximum of 0 the wheel could move nothing, and the wait below would only time out.
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), 0);
    test::XScrollAt(s.Text4->mapToGlobal(s.Text4->rect().center()), 5);
    EXPECT_TRUE(WaitFor([bar] { return bar->value() > 0; }));
    // Wherever it is scrolled, the line at the top is the report's line of
    // the scroll bar's value, to the last.
    const QStringList lines = s.ReportText().split(QStringLiteral("\r\n"));
    // Takes the text line just inside the top left corner: the cursor goes to its start, then
    // KeepAnchor selects through to its end.
    const auto topLine = [&s] {
        QTextCursor cursor = s.Text4->cursorForPosition(QPoint(4, 4));
        cursor.movePosition(QTextCursor::StartOfLine);
        cursor.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
        return cursor.selectedText();
    };
    // A plain text edit scrolls by lines, not pixels, so the bar's value serves as an index into
    // the split report.
    EXPECT_EQ(topLine(), lines.at(bar->value()));
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    EXPECT_EQ(topLine(), lines.at(bar->value()));
    // At least 261: of 302 lines, at most 41 would remain from the top line down.
    EXPECT_GT(bar->value(), 300 - 40);
}

}  // namespace
}  // namespace qv
