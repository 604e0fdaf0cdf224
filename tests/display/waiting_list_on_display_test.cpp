// The waiting list on a real display: the grid takes the focus with a current
// row but none selected, so Delete asks for a selection; a row clicked is the
// one deleted; the screen opens again after " Main Menu".

#include <QTableView>

#include "appointments/waiting_list.h"
#include "db/database.h"
#include "display/display_fixture.h"
#include "appointments/appointment_openers.h"
#include "support/main_screen_access.h"
#include "ui/click_label.h"
#include "ui/msgbox_recorder.h"

namespace qv {
namespace {

class WaitingListOnDisplayTest : public test::DisplayTest {
protected:
    static Form63& List() { return screen<Form63>(); }

    void Open() {
        OpenWaitingList();
        ASSERT_TRUE(List().Visible());
        ASSERT_TRUE(Activated(List().Window()));
    }
    static void ClickRow(int row) {
        QTableView* grid = List().DataGrid1;
        const QRect cell = grid->visualRect(grid->model()->index(row, 2));
        test::XClickAt(grid->viewport()->mapToGlobal(cell.center()));
    }
    static QStringList Names() {
        QStringList names;
        DbHandle file = OpenDatabase(DatabasePath);
        for (const QVariantList& r : file.db().SelectRows("SELECT Name FROM WaitList ORDER BY rowid"))
            names << r.at(0).toString();
        return names;
    }
};

TEST_F(WaitingListOnDisplayTest, TheRowClickedIsTheOneDeleted) {
    {
        DbHandle file = OpenDatabase(DatabasePath);
        file.db().Execute("INSERT INTO WaitList (date1, time1, Name, Comments) VALUES "
                          "('2026-12-17', '18:00:00', 'Ann', 'none'), ('2026-12-17', '18:05:00', 'Bø', 'two'), "
                          "('2026-12-17', '18:10:00', 'Cy', 'none')");
    }
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ClearRecordedMsgBoxes();
        Open();
        // The grid has the focus and a current row, but shows none selected.
        Click(List().Label38);
        EXPECT_TRUE(WaitFor([] { return RecordedMsgBoxes().size() == 1; }));
        EXPECT_EQ(Names().size(), 4 - round);

        ClickRow(1);
        ASSERT_TRUE(WaitFor([] { return List().SelectedWaitListRow == 2; })) << List().SelectedWaitListRow;
        Click(List().Label38);
        EXPECT_TRUE(WaitFor([round] { return Names().size() == 3 - round; }));
        EXPECT_EQ(RecordedMsgBoxes().size(), 1);
        Click(List().Label39);
        ASSERT_TRUE(WaitFor([] { return !List().IsLoaded(); }));
        ASSERT_TRUE(Activated(MainScreenWindow()));
    }
    EXPECT_EQ(Names(), QStringList{"Ann"});
}

}  // namespace
}  // namespace qv
