// The employee grid: every row and field of the table, the headers in
// English and translated, the passwords masked, and the way on to the editor;
// the main screen's two staff entries behind their rights.

#include "staff/employee_grid.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableView>

#include "staff/employee_editor.h"
#include "staff/security_form.h"
#include "staff_fixture.h"
#include "ui/data_control.h"
#include "ui/language.h"
#include "ui/query_grid.h"
#include "support/main_screen_access.h"

namespace qv {
namespace {

using test::AddEmployee;

// Checks the employee grid by what a user would read in it: the tests put their rows and phrases
// in place, open the screen through Grid(), and compare the text that the grid's own model
// returns. FieldNames() holds the expected column order, and the column numbers passed to Cell()
// count along that same list, so a field added or moved there shifts them. The later tests leave
// the grid again, to the main screen or to the editor, and the last one comes in from the main
// screen's menu with different passwords.
class EmployeeGridTest : public test::StaffTest {
protected:
    static Form16& Grid() {
        Form16& f = screen<Form16>();
        f.Show();
        return f;
    }
    static QString Cell(Form16& f, int row, int column) {
        return f.DataGrid1->model()->index(row, column).data().toString();
    }
    static QStringList Headers(Form16& f) {
        QStringList out;
        QAbstractItemModel* m = f.DataGrid1->model();
        for (int c = 0; c < m->columnCount(); ++c) out << m->headerData(c, Qt::Horizontal).toString();
        return out;
    }
    static QStringList FieldNames() {
        // Eleven names come before the rights, so payrate is column 9, EmpPass column 10, pass1
        // column 11 and pass12 column 22; the ten address and personal fields follow from 23.
        QStringList names = {"empnumber", "empfn",      "empln",      "hourly",  "commision", "dednotes",
                             "deduction1", "deduction2", "deduction3", "payrate", "EmpPass"};
        for (int right = 1; right <= 12; ++right) names << QStringLiteral("pass%1").arg(right);
        names << QStringList{"Street", "city", "State", "Zip", "home", "Cell", "hire", "birth", "Email", "Comments"};
        return names;
    }
};

TEST_F(EmployeeGridTest, ShowsEveryRowAndFieldWithThePasswordsMasked) {
    // E2 is added before E1 on purpose: a grid sorted by number would put E1 in row 0 and fail the
    // order check below.
    AddEmployee({"E2", Hashed("s3cret"), {1, 12}, "Bo", "Vale"});
    AddEmployee({"E1", QStringLiteral("none"), {}, "Ada", "Moss"});
    AddEmployee({"E3", QVariant(), {}, "Cy", "Rho"});  // no password at all
    DbHandle(OpenEmployee()).db().Execute("UPDATE Employee SET payrate = 12.5, hourly = -1 WHERE empnumber = 'E2'");
    Form16& f = Grid();
    EXPECT_EQ(Headers(f), FieldNames());
    EXPECT_TRUE(f.DataGrid1->verticalHeader()->isHidden()) << "no row numbers";
    ASSERT_EQ(f.DataGrid1->model()->rowCount(), 3);
    EXPECT_EQ(Cell(f, 0, 0), "E2") << "stored order";
    EXPECT_EQ(Cell(f, 1, 0), "E1");
    // The three rows hold a hashed password, the word "none" and a null, and all show the same
    // mask, so the grid does not tell who has no password.
    for (int row = 0; row < 3; ++row) EXPECT_EQ(Cell(f, row, 10), QueryGridModel::kMask) << row;
    EXPECT_EQ(Cell(f, 0, 9), "12.5");
    EXPECT_EQ(Cell(f, 0, 3), "True") << "imported True as -1";
    EXPECT_EQ(Cell(f, 1, 3), "False");
    EXPECT_EQ(Cell(f, 0, 11), "True");   // pass1
    EXPECT_EQ(Cell(f, 0, 12), "False");  // pass2
    EXPECT_EQ(f.Adodc1->Caption(), "Scroll Table");

    f.Adodc1->MoveLast();
    EXPECT_EQ(f.DataGrid1->currentIndex().row(), 2);
    f.Adodc1->MoveFirst();
    EXPECT_EQ(f.DataGrid1->currentIndex().row(), 0);
}

TEST_F(EmployeeGridTest, AnEmptyTableShowsAnEmptyGrid) {
    Form16& f = Grid();
    EXPECT_EQ(f.DataGrid1->model()->rowCount(), 0);
    EXPECT_EQ(Headers(f), FieldNames());
    // With no rows there is no record to move to; the call must simply return and leave the screen
    // able to close.
    f.Adodc1->MoveNext();  // the arrows do nothing
    f.ImgCom1_Click();
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_TRUE(MainScreenVisible());
}

TEST_F(EmployeeGridTest, TheHeadersAreTranslatedByPositionButTheRightsKeepTheirNames) {
    LanguageName = "Deutsch";
    // One key, DtoE.deduction, serves three columns, which get the digits 1 to 3 appended; so
    // these 19 keys and the 12 untranslated rights make up the 33 headers.
    const QStringList keys = {"DtoE.EN", "DtoE.EFN", "DtoE.ELN", "FtoH.hourly", "C.Commission", "DtoE.DeductionNotes",
                              "DtoE.deduction", "PtoPl_G.payrate", "C.Current", "S.Street", "C.city", "S.State",
                              "UtoZ.ZPC", "FtoH.home", "C.Cell", "FtoH.hire", "AtoB.birth", "DtoE.Email",
                              "C.Comments"};
    // Each phrase is its own key in angle brackets, so a header that took the wrong key shows
    // which one it took.
    for (const QString& key : keys) PhraseTable.insert(key, "<" + key + ">");
    PhraseTable.insert("AtoB.AddDelete", "Bearbeiten");
    PhraseTable.insert("KtoN.MainMenu", "Hauptmenü");
    PhraseTable.insert("S.Scrolltable", "Blättern");
    Form16& f = Grid();
    QStringList expected = {"<DtoE.EN>",          "<DtoE.EFN>",        "<DtoE.ELN>",         "<FtoH.hourly>",
                            "<C.Commission>",     "<DtoE.DeductionNotes>", "<DtoE.deduction>1", "<DtoE.deduction>2",
                            "<DtoE.deduction>3",  "<PtoPl_G.payrate>", "<C.Current>"};
    for (int right = 1; right <= 12; ++right) expected << QStringLiteral("pass%1").arg(right);
    expected << QStringList{"<S.Street>", "<C.city>",    "<S.State>",    "<UtoZ.ZPC>",   "<FtoH.home>",
                            "<C.Cell>",   "<FtoH.hire>", "<AtoB.birth>", "<DtoE.Email>", "<C.Comments>"};
    EXPECT_EQ(Headers(f), expected);
    EXPECT_EQ(f.Label30->text(), "Bearbeiten");
    EXPECT_EQ(f.Label18->text(), "Hauptmenü");
    EXPECT_EQ(f.Adodc1->Caption(), "Blättern");
}

TEST_F(EmployeeGridTest, AddDeleteOrUpdateLeavesTheGridForAnEmptyEditor) {
    AddEmployee({"E1"});
    Form16& f = Grid();
    // A cell of E1's row is made current first, so an editor that picked up the selection would
    // show "E1" in Text1 instead of nothing.
    f.DataGrid1->setCurrentIndex(f.DataGrid1->model()->index(0, 2));  // nothing is handed on
    f.ImgCom2_Click();
    EXPECT_FALSE(f.IsLoaded());
    Form17& editor = screen<Form17>();
    EXPECT_TRUE(editor.Visible());
    EXPECT_EQ(editor.Text1->text(), "");
    EXPECT_EQ(editor.Text4->text(), "0");
    EXPECT_EQ(editor.Window()->focusWidget(), editor.Text1.get());
    EXPECT_FALSE(editor.ExistingRecordMode());
}

TEST_F(EmployeeGridTest, TheStaffMenuEntriesOpenTheirScreensOnlyWithTheirRights) {
    AddEmployee({"E5", Hashed("p5"), {5}});
    AddEmployee({"E7", Hashed("p7"), {7}});
    SetManagerPass(Hashed("m9"));
    struct Case {
        const char* password;
        bool grid, security;
    };
    // Each employee holds one of the two rights; the manager's password belongs to neither and
    // opens both screens.
    const Case cases[] = {{"p5", true, false}, {"p7", false, true}, {"m9", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password);
        AnswerLogIn(c.password);
        LogOutAtMainScreen();
        // The entries stay enabled even for someone who lacks the right: the refusal comes when
        // the entry is chosen, not by greying it out.
        for (const char* entry : {"et", "scrt"}) EXPECT_TRUE(MainMenuEntry(entry)->isEnabled()) << entry;
        ChooseMenu("et");
        EXPECT_EQ(screen<Form16>().Visible(), c.grid);
        ChooseMenu("scrt");
        EXPECT_EQ(screen<Form10>().Visible(), c.security);
        // One refusal is expected for each screen that stayed closed: p5 gives 0 + 1, p7 gives 1 +
        // 0 and m9 gives none.
        EXPECT_EQ(RecordedMsgBoxes().size(), (c.grid ? 0 : 1) + (c.security ? 0 : 1));
        for (const MsgBoxRecord& r : RecordedMsgBoxes()) EXPECT_EQ(r.prompt, "Access Denied!");
        ClearRecordedMsgBoxes();
    }
}

}  // namespace
}  // namespace qv
