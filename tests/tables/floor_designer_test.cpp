// The floor designer: each position ticked with the designation asked for,
// unticked, the bar box, Clear All and Main Menu, in English and in another
// language; and " Submit Changes" storing all 67 fields of the layout in one
// write, or telling why nothing was stored.

#include "tables/floor_designer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>

#include "mainscreen/passwords.h"
#include "support/modal_answers.h"
#include "tables/floor_layout.h"
#include "tables_fixture.h"
#include "ui/controls.h"
#include "support/main_screen_access.h"
#include "ui/dialog_results.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"

namespace qv {
namespace {

// Works the designer through its own controls and compares what its 55 boxes show with what the
// floor's row holds. The helpers reach the form and gather all captions or ticks at once, so a
// test reads as clicks followed by one comparison. An answer has to be waiting before the click
// that asks for it, which Tick takes care of. Layouts are stored through the shared table fixture
// before the form is used. The save failures run on the same fixture as a parameterised suite,
// damaging the table just before the submit.
class FloorDesignerTest : public test::TablesTest {
protected:
    static Form52& D() { return screen<Form52>(); }
    static void Open() { MainMenuEntry("rdfv")->trigger(); }
    // Ticks box n, answering its question with `answer` (kCancel: Cancel).
    static void Tick(int n, const QString& answer, QStringList* prompts = nullptr, QStringList* defaults = nullptr) {
        // A failed ASSERT here leaves only Tick, not the calling test. The check matters because a
        // click on a ticked box would untick it and leave the queued answer unused.
        ASSERT_FALSE(D().Check(n)->isChecked()) << n;
        test::AnswerInputBoxes({answer}, prompts, defaults);
        D().Check(n)->click();
    }
    static void Click(int n) { D().Check(n)->click(); }
    static QStringList Captions() {
        QStringList captions;
        for (int n = 1; n <= 55; ++n) captions << D().Caption(n);
        return captions;
    }
    static int Ticked() {
        int ticked = 0;
        for (int n = 1; n <= 55; ++n) ticked += D().Check(n)->isChecked();
        return ticked;
    }
    static QStringList Repeat(const QString& text, int times) {
        QStringList list;
        for (int i = 0; i < times; ++i) list << text;
        return list;
    }
};

TEST_F(FloorDesignerTest, TheSetupMenuOpensTheDesignerForThoseWithTheRight) {
    ASSERT_TRUE(MainMenuEntry("rdfv")->isEnabled());
    // The two employees differ in pass12 alone: 0 is turned away and 1 gets in.
    test::TablesTest::Sql("INSERT INTO Employee (empnumber, EmpPass, pass12) VALUES ('2', ?1, 0), ('3', ?2, 1)",
                          {HashPassword("2222"), HashPassword("3333")});
    SetSessionPassword(TypedPassword("2222"));
    Open();
    EXPECT_EQ(Messages(), QStringList{"Error: Access Denied!"});
    EXPECT_FALSE(D().IsLoaded());

    // The denial would otherwise still be in the record and fail the check for no messages below.
    ClearRecordedMsgBoxes();
    SetSessionPassword(TypedPassword("3333"));
    Open();
    EXPECT_TRUE(Messages().isEmpty());
    ASSERT_TRUE(D().Visible());
    EXPECT_TRUE(MainScreenVisible());
    // It never shows the stored layout: it opens empty.
    EXPECT_EQ(Ticked(), 0);
    // Repeat gives the 54 table captions and << appends the bar's, making 55 in box order. The
    // fresh bar caption is "SHOW BAR", while an unticked one reads "Show BAR".
    EXPECT_EQ(Captions(), Repeat("Show table", 54) << "SHOW BAR");
}

TEST_F(FloorDesignerTest, ATickAsksForTheDesignationAndAnUntickDropsIt) {
    QStringList prompts, defaults;
    Tick(5, "  Patio 1  ", &prompts, &defaults);
    EXPECT_TRUE(D().Check(5)->isChecked());
    EXPECT_EQ(D().Caption(5), "Patio 1");
    EXPECT_EQ(prompts, QStringList{"Enter the table number or other designation you may need for this table: "});

    // Cancel leaves the box ticked with an empty caption.
    Tick(6, test::kCancel, &prompts, &defaults);
    EXPECT_TRUE(D().Check(6)->isChecked());
    EXPECT_EQ(D().Caption(6), "");
    EXPECT_FALSE(InputBoxCancelled);

    // An untick asks nothing and forgets; a new tick asks afresh, empty.
    Click(5);
    EXPECT_FALSE(D().Check(5)->isChecked());
    EXPECT_EQ(D().Caption(5), "Show table");
    Tick(5, "Rose & Crown", &prompts, &defaults);
    EXPECT_EQ(D().Caption(5), "Rose & Crown");
    // Qt takes a single & in a check box text as a shortcut mark, so the text doubles it while
    // Caption() still returns the designation as typed.
    EXPECT_EQ(D().Check(5)->text(), "Rose && Crown") << "shown as typed, not as a shortcut";
    // The list gathers one entry per question: box 5, box 6, then box 5 again. The third would be
    // "Patio 1" if the untick had kept the old designation.
    EXPECT_EQ(defaults, (QStringList{"", "", ""}));
}

TEST_F(FloorDesignerTest, TheBarBoxAsksNothingAndReadsShowBarOnceUnticked) {
    // No answer is queued, because this box must not ask a question.
    Click(55);
    EXPECT_TRUE(D().Check(55)->isChecked());
    EXPECT_EQ(D().Caption(55), "SHOW BAR");
    Click(55);
    EXPECT_EQ(D().Caption(55), "Show BAR");
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(FloorDesignerTest, ClearAllUnticksEverythingAndStoresNothing) {
    const QStringList stored = FloorRow();
    Tick(1, "A");
    Tick(54, "Z");
    // With the bar ticked first, Clear All has to untick it, which is why "Show BAR" is expected
    // below and not the opening "SHOW BAR".
    Click(55);
    D().ImgCom3_Click();
    EXPECT_EQ(Ticked(), 0);
    EXPECT_EQ(Captions(), Repeat("Show table", 54) << "Show BAR");
    EXPECT_EQ(FloorRow(), stored);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(FloorDesignerTest, MainMenuDropsTheBoxesWithoutAQuestion) {
    Tick(3, "T3");
    const QStringList stored = FloorRow();
    D().Label3->clicked();
    EXPECT_FALSE(D().IsLoaded());
    EXPECT_TRUE(MainScreenVisible());
    EXPECT_EQ(FloorRow(), stored);
    // Showing the form again loads it afresh, so neither the tick nor the caption "T3" may come
    // back.
    D().Show();
    EXPECT_EQ(Ticked(), 0);
    EXPECT_EQ(D().Caption(3), "Show table");
}

TEST_F(FloorDesignerTest, SubmitStoresAll67FieldsAsTheBoxesShowThem) {
    // `stored` names only the positions that must differ from an empty floor; EmptyFloorWith
    // supplies the rest. It holds the answer after trimming, so " none " is expected as "none",
    // and both Cancel and blanks as "".
    struct Case {
        const char* name;
        QMap<int, QString> ticked;  // position and the answer given
        bool bar;
        QMap<int, QString> stored;
    };
    const Case cases[] = {
        {"nothing ticked", {}, false, {}},
        {"an empty caption", {{7, test::kCancel}, {8, "  "}}, false, {{7, ""}, {8, ""}}},
        {"none is the marker, None a name",
         {{1, "none"}, {2, "None"}, {3, " none "}},
         false,
         {{1, "none"}, {2, "None"}, {3, "none"}}},
        {"duplicates", {{10, "12"}, {11, "12"}}, true, {{10, "12"}, {11, "12"}}},
        {"the bar alone", {}, true, {}},
        {"only position 54", {{54, "Window"}}, false, {{54, "Window"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old t9 and b1 show that a submit replaces the whole layout: with nothing ticked,
        // both must be gone, which a write of the ticked positions alone would not achieve.
        SetFloor({{"t9", "old"}, {"b1", "b1"}});
        D().Show();
        for (auto it = c.ticked.cbegin(); it != c.ticked.cend(); ++it) Tick(it.key(), it.value());
        if (c.bar) Click(55);
        ClearRecordedMsgBoxes();
        D().Label4->clicked();
        EXPECT_EQ(FloorRow(), EmptyFloorWith(c.stored, c.bar));
        EXPECT_EQ(Messages(), QStringList{"Restaurant Quorvel: Database Succesfully updated!"});
        EXPECT_EQ(RecordedMsgBoxes().value(0).icon, vbInformation);
        // The designer stays as it was; a second press stores the same.
        EXPECT_TRUE(D().Visible());
        D().ImgCom4_Click();
        EXPECT_EQ(FloorRow(), EmptyFloorWith(c.stored, c.bar));
        // Each case needs a designer that starts empty. "duplicates" and "the bar alone" both
        // click the bar box, so on a form left open the second click would untick it.
        D().ImgCom1_Click();
    }
}

// One way to make the save fail: breakIt is the SQL run beforehand, and says is a piece of text
// the error message must contain.
struct SaveFailure {
    const char* name;  // the case's name among the tests
    const char* breakIt;
    const char* says;
};

class FloorSaveFailureTest : public FloorDesignerTest, public ::testing::WithParamInterface<SaveFailure> {};

TEST_P(FloorSaveFailureTest, IsToldAndNothingIsWritten) {
    SetFloor({{"t1", "kept"}});
    // The damage comes after SetFloor, which needs the table and its row intact.
    Sql(GetParam().breakIt);
    Tick(1, "new");
    Click(55);
    D().ImgCom4_Click();
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    const MsgBoxRecord shown = RecordedMsgBoxes().at(0);
    EXPECT_EQ(shown.title, "Error");
    EXPECT_EQ(shown.icon, vbCritical);
    EXPECT_TRUE(shown.prompt.contains(GetParam().says)) << shown.prompt.toStdString();
    // The tick survives the failure, so the entered layout is not lost.
    EXPECT_TRUE(D().Check(1)->isChecked());
    // Only this case leaves a row to read back, since the others delete the row or the table. Both
    // t1 and b1 were changed on the form, so finding "kept" and "none" shows that no part of the
    // layout was written.
    if (QString(GetParam().name) == "AFieldMissing") {
        auto t = OpenFloor();
        EXPECT_EQ(t->Text("t1"), "kept");
        EXPECT_EQ(t->Text("b1"), "none");
    }
}

// The last argument turns each case's name into part of the test's name, so it may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, FloorSaveFailureTest,
                         ::testing::Values(SaveFailure{"NoRow", "DELETE FROM Floor", "has no row for the floor layout"},
                                           SaveFailure{"AFieldMissing", "ALTER TABLE Floor DROP COLUMN t30", "t30"},
                                           SaveFailure{"NoTable", "DROP TABLE Floor", "Floor"}),
                         [](const ::testing::TestParamInfo<SaveFailure>& info) { return info.param.name; });

TEST_F(FloorDesignerTest, InAnotherLanguageTheBoxesAndTheMessageUseItsPhrases) {
    UseAnotherLanguage();
    QStringList prompts;
    EXPECT_EQ(Captions(), Repeat("Tisch zeigen", 54) << "Theke zeigen");
    EXPECT_EQ(D().Label35->text(), "Alles löschen");
    EXPECT_EQ(D().Label4->text(), "Speichern");
    EXPECT_EQ(D().Label3->text(), "Hauptmenü");
    Tick(2, "Fenster", &prompts);
    EXPECT_EQ(prompts, QStringList{"Tischnummer eingeben: "});
    Click(2);
    EXPECT_EQ(D().Caption(2), "Tisch zeigen");
    // Two clicks tick and untick the bar. Here its caption is the same before and after, unlike
    // the two English spellings.
    Click(55);
    Click(55);
    EXPECT_EQ(D().Caption(55), "Theke zeigen");
    Tick(4, "Ecke");
    D().ImgCom3_Click();
    EXPECT_EQ(Captions(), Repeat("Tisch zeigen", 54) << "Theke zeigen");
    D().ImgCom4_Click();
    EXPECT_EQ(Messages(), QStringList{"Restaurant Quorvel: Datenbank gespeichert!"});
}

}  // namespace
}  // namespace qv
