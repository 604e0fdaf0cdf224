// The walk-in waiting list through its screen: Add with its prompts and its
// cancels, Delete of the guest shown selected, and the captions.

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include "appointment_fixture.h"
#include "appointments/waiting_list.h"
#include "ui/dialog_results.h"
#include "ui/language.h"
#include "ui/msgbox_recorder.h"
#include "ui/phrases.h"
#include "ui/regional.h"
#include "support/main_screen_access.h"

namespace qv {
namespace {

using test::kCancel;

// Works the waiting list screen through its click handlers, with the input boxes answered
// beforehand, and compares the WaitList table, the grid and the recorded messages.
// SelectedWaitListRow links the steps: choosing a row sets it, counted from 1, Delete depends on
// it, and 0 means that nothing is chosen. Rows written by SQL go past the screen, either to fill
// the list before it opens or to play another register while it is open.
class WaitingListTest : public test::AppointmentTest {
protected:
    static Form63& List() {
        Form63& f = screen<Form63>();
        f.Show();
        return f;
    }
    static void AddGuest(const QString& name, const QString& comments, const QTime& at = QTime(10, 0)) {
        // Date and time go in as ISO text, the form in which the screen's own Add stores them.
        Sql("INSERT INTO WaitList (date1, time1, Name, Comments) VALUES (?1, ?2, ?3, ?4)",
            {test::kToday.toString(Qt::ISODate), at.toString(Qt::ISODate), name, comments});
    }
    // The grid as shown: each row's four cells joined by "|".
    static QStringList Shown(Form63& f) {
        QStringList rows;
        QAbstractItemModel* m = f.DataGrid1->model();
        // Reads the first four columns whether hidden or not, while Captions leaves out hidden
        // ones.
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 4; ++c) cells << m->data(m->index(r, c)).toString();
            rows << cells.join('|');
        }
        return rows;
    }
    static QStringList Captions(Form63& f) {
        QStringList captions;
        for (int c = 0; c < f.DataGrid1->model()->columnCount(); ++c)
            if (!f.DataGrid1->isColumnHidden(c)) captions << f.DataGrid1->model()->headerData(c, Qt::Horizontal).toString();
        return captions;
    }
    static void Select(Form63& f, int row) {
        // Goes through the selection model, which sends its signals only on a real change:
        // choosing a row that is already current and selected would tell the screen nothing.
        f.DataGrid1->selectionModel()->setCurrentIndex(f.DataGrid1->model()->index(row, 0),
                                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    static QStringList Names() {
        QStringList names;
        for (const QVariantList& r : Rows("SELECT Name, Comments FROM WaitList ORDER BY rowid"))
            names << r[0].toString() + "|" + r[1].toString();
        return names;
    }
};

TEST_F(WaitingListTest, AddStoresTheGuestWithTheTimeOfArrival) {
    // The clock is fixed at a time with odd seconds, so the table can be checked for the full
    // 18:05:42 and the grid for the short form.
    SetNow(QDateTime(test::kToday, QTime(18, 5, 42)));
    const QString today = ShortDate(test::kToday), now = ShortTime(QTime(18, 5, 42));
    const struct {
        QStringList answers;
        QStringList stored;
        QStringList messages;
    } cases[] = {
        {{"Ann Lee", "window seat"}, {"Ann Lee|window seat"}, {}},
        {{"Bo", ""}, {"Bo|none"}, {}},
        {{"Cy", "   "}, {"Cy|none"}, {}},
        {{"   ", "x"}, {}, {}},
        {{kCancel}, {}, {"Operation Canceled!: Operation Canceled!"}},
        {{"Dee", kCancel}, {}, {"Operation Canceled!: Operation Canceled!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.answers.join(',')));
        Sql("DELETE FROM WaitList");
        ClearRecordedMsgBoxes();
        Form63& f = List();
        QStringList prompts;
        test::AnswerInputBoxes(c.answers, &prompts);
        f.ImgCom2_Click();
        // A cancel at the name ends the Add with one prompt. A blank name is still followed by the
        // prompt for comments, and then stores nothing and gives no message.
        EXPECT_EQ(prompts, (c.answers.size() == 1 ? QStringList{"Name"} : QStringList{"Name", "Comments"}));
        // Blank comments, empty or only spaces, are stored as "none"; a cancel at the comments
        // drops the name already given.
        EXPECT_EQ(Names(), c.stored);
        EXPECT_EQ(test::MessageTexts(), c.messages);
        // The flag outlives the click, so it must be down again even after a cancelled prompt.
        EXPECT_FALSE(InputBoxCancelled);
        if (!c.stored.isEmpty()) {
            EXPECT_EQ(Shown(f), QStringList{today + "|" + now + "|" + c.stored.first()});
            const QList<QVariantList> when = Rows("SELECT date1, time1 FROM WaitList");
            // value(0) gives an empty list when no row was stored, so the check fails without
            // reading past the end.
            EXPECT_EQ(when.value(0), (QVariantList{test::kToday.toString(Qt::ISODate), "18:05:42"}));
        }
        EXPECT_EQ(f.SelectedWaitListRow, 0);
    }
}

TEST_F(WaitingListTest, DeleteRemovesTheGuestShownSelectedAndNeedsAFreshSelection) {
    AddGuest("Ann", "a");
    AddGuest("Bo", "b");
    AddGuest("Cy", "c");
    Form63& f = List();
    EXPECT_EQ(Captions(f), (QStringList{"Date", "Time", "Name", "Comments"}));
    EXPECT_TRUE(f.DataGrid1->verticalHeader()->isHidden()) << "no row numbers";
    f.ImgCom5_Click();
    EXPECT_EQ(test::MessageTexts(), QStringList{"Restaurant Quorvel: Select an item from the table to delete!"});
    EXPECT_EQ(Names().size(), 3);

    ClearRecordedMsgBoxes();
    // Model row 2 is the third guest, Cy, hence 3 in the next check and Ann and Bo left after the
    // Delete.
    Select(f, 2);
    EXPECT_EQ(f.SelectedWaitListRow, 3);
    f.ImgCom5_Click();
    EXPECT_EQ(Names(), (QStringList{"Ann|a", "Bo|b"}));
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    // Two guests remain, yet the Delete before has used up the selection, so this one only gives
    // the message.
    f.ImgCom5_Click();
    EXPECT_EQ(RecordedMsgBoxes().size(), 1) << "a fresh selection is needed";

    // An Add clears the selection.
    ClearRecordedMsgBoxes();
    Select(f, 0);
    test::AnswerInputBoxes({"Dee", ""}, nullptr);
    f.ImgCom2_Click();
    f.ImgCom5_Click();
    EXPECT_EQ(RecordedMsgBoxes().size(), 1);
    // Ann and Bo plus the new Dee; a Delete that still used the old selection would leave two.
    EXPECT_EQ(Names().size(), 3);

    // An Add of a blank name stores nothing and shows no row selected
    // either, so that choosing the same row again selects it.
    Select(f, 0);
    test::AnswerInputBoxes({"  ", ""}, nullptr);
    f.ImgCom2_Click();
    EXPECT_EQ(f.SelectedWaitListRow, 0);
    // The grid's own selection must go along with the number. With the row still marked, choosing
    // it again would be no change, and the number would stay 0.
    EXPECT_FALSE(f.DataGrid1->selectionModel()->hasSelection());
    Select(f, 0);
    EXPECT_EQ(f.SelectedWaitListRow, 1);
}

TEST_F(WaitingListTest, OfTwoEqualGuestsOneGoesAndAGuestGoneMeanwhileDeletesNoOther) {
    AddGuest("Ann", "a");
    AddGuest("Ann", "a");
    AddGuest("Bo", "b");
    Form63& f = List();
    // The two rows read the same, so a Delete that went by name and comments alone would remove
    // both.
    Select(f, 1);
    f.ImgCom5_Click();
    EXPECT_EQ(Names(), (QStringList{"Ann|a", "Bo|b"}));

    // Another register deletes the guest shown and adds one, which may take
    // the rowid the grid holds.
    Select(f, 1);
    // Bo is chosen first and removed behind the screen's back, so the Delete below acts on a guest
    // who is no longer there. It must spare Eve and show the list again, without a message.
    Sql("DELETE FROM WaitList WHERE Name = 'Bo'");
    AddGuest("Eve", "e");
    f.ImgCom5_Click();
    EXPECT_EQ(Names(), (QStringList{"Ann|a", "Eve|e"}));
    EXPECT_EQ(Shown(f).size(), 2) << "the list shown afresh";
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

TEST_F(WaitingListTest, CaptionsInAnotherLanguageStayAfterAnAdd) {
    LanguageName = "Deutsch";
    // Each phrase becomes "de " and the part of its key after the dot, so "DtoE.Date" gives "de
    // Date" and a caption shows which key it came from.
    for (const char* key : {"AtoB.Add", "DtoE.Delete", "KtoN.MainMenu", "DtoE.Date", "TitoT.Time", "C.customer",
                            "C.Comments", "O.OCanceled", "S.SAIF"})
        PhraseTable.insert(key, "de " + QString(key).section('.', 1));
    Form63& f = List();
    const QStringList translated = {"de Date", "de Time", "de customer", "de Comments"};
    EXPECT_EQ(Captions(f), translated);
    EXPECT_EQ(f.Label37->text(), "de Add");
    QStringList prompts;
    test::AnswerInputBoxes({"Ann", ""}, &prompts);
    f.ImgCom2_Click();
    // The prompts stay English although a phrase for the comments is in the table.
    EXPECT_EQ(prompts, (QStringList{"Name", "Comments"}));
    // The Add shows the list anew, and the captions must come through that still translated.
    EXPECT_EQ(Captions(f), translated);
    f.ImgCom5_Click();
    // Only the phrase is looked up; the title and the exclamation mark are the same in both
    // languages.
    EXPECT_EQ(test::MessageTexts(), QStringList{"Restaurant Quorvel: de SAIF!"});
    // The language is shared by the whole program, so it is put back for the tests that follow.
    LanguageName = "English";
}

TEST_F(WaitingListTest, MenuEntryOpensTheListAndMainMenuLeavesIt) {
    test::StartMainScreenWithoutPasswords();
    AddGuest("Ann", "a");
    QAction* entry = MainMenuEntry("wwl");
    ASSERT_TRUE(entry->isEnabled());
    // The second round shows that the list opens again after it was left, with its guest and with
    // no row chosen.
    for (int round = 0; round < 2; ++round) {
        entry->trigger();
        Form63& f = screen<Form63>();
        ASSERT_TRUE(f.Visible());
        EXPECT_EQ(Shown(f).size(), 1);
        EXPECT_EQ(f.SelectedWaitListRow, 0);
        f.ImgCom1_Click();
        EXPECT_FALSE(f.IsLoaded());
        EXPECT_TRUE(MainScreenVisible());
        // Objects given to deleteLater wait for an event loop, which does not run between the
        // rounds, so their deletion is carried out here by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(WaitingListTest, AListThatCannotBeReadOpensEmptyWithTheError) {
    // Without its table the list cannot be read, yet the screen must still open, with a grid model
    // that can be asked for its rows and with a single error message.
    Sql("DROP TABLE WaitList");
    Form63& f = List();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(Shown(f).size(), 0);
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_EQ(RecordedMsgBoxes().first().title, "Error");
}

}  // namespace
}  // namespace qv
