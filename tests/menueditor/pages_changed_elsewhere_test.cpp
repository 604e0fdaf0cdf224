// Two registers on one file, each with a menu editor open on the same
// sub-menu: the other register deletes its last page, adds a page after it
// or stamps a button on it, and this one then presses Delete Last Page.
// Nothing is deleted that this register did not show as the last page as it
// is stored: it is told, and shows the sub-menu's last page as stored; the
// delete pressed again from there goes through.
// Likewise a new page: while this register asks whether to add the page
// after its last one, the other adds that page (and stamps it) or deletes
// the page shown. Nothing is added: this register is told and shows the
// page as stored, and nothing the other put there is overwritten.

#include <QProcess>

#include "dialogs/yes_no_box.h"
#include "menu_editor_fixture.h"

namespace qv::test {
namespace {

class PagesChangedElsewhere : public MenuEditorTest {
protected:
    // The other register's work on "Drinks" (see the helper).
    void Elsewhere(const QStringList& work) {
        QProcess other;
        other.start(HELPER_menu_page_editor,
                    QStringList{Folder(), Kind().slotCount == 17 ? "quick" : "order", "Drinks"} + work);
        ASSERT_TRUE(other.waitForFinished(60000));
        ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().constData();
    }
    // The page shown as "page: first slot's caption".
    static QString ShownPage() { return E().Text5->text() + ": " + Label("LblCom1")->text(); }
};

TEST_P(PagesChangedElsewhere, DeleteLastPageDeletesOnlyThePageShownHereAsTheLast) {
    const QString again = "\r\nIts last page is shown as it is stored now; delete it again if it is still to go.";
    const struct {
        const char* name;
        int pages;        // Drinks/1 .. Drinks/pages, each page's first slot "P<page>"
        int shownPage;    // the page this register shows
        QList<QStringList> elsewhere;
        QString message;  // Delete Last Page's, here
        QStringList stored;
        QString shown;       // the page then shown here
        QStringList afterAgain;  // the pages stored after the second Delete
    } cases[] = {
        {"the last page deleted elsewhere after an edit of the page before it",
         3,
         3,
         {{"stamp", "2", "1", "CHANGED-B"}, {"delete-last"}},
         "Error: The last page of \"Drinks\" is page 2 now; it was page 3 when the sub-menu was shown here: another "
         "register added or deleted pages meanwhile. Nothing was deleted." +
             again,
         {"Drinks/1", "Drinks/2"},
         "2: CHANGED-B",
         {"Drinks/1"}},
        {"a page added elsewhere after the last page shown here",
         2,
         2,
         {{"add-page"}},
         "Error: The last page of \"Drinks\" is page 3 now; it was page 2 when the sub-menu was shown here: another "
         "register added or deleted pages meanwhile. Nothing was deleted." +
             again,
         {"Drinks/1", "Drinks/2", "Drinks/3"},
         "3: Button1",
         {"Drinks/1", "Drinks/2"}},
        {"the last page, shown here, edited elsewhere",
         3,
         3,
         {{"stamp", "3", "1", "CHANGED-B"}},
         "Error: Page 3 of \"Drinks\" was changed at another register after it was shown here: nothing was "
         "deleted.\r\nIt is shown again as it is stored now; delete it again if it is still to go.",
         {"Drinks/1", "Drinks/2", "Drinks/3"},
         "3: CHANGED-B",
         {"Drinks/1", "Drinks/2"}},
        {"the last page edited elsewhere while an earlier page is shown here",
         3,
         1,
         {{"stamp", "3", "1", "CHANGED-B"}},
         "Error: Page 3, the last page of \"Drinks\", was changed at another register after the sub-menu was shown "
         "here: nothing was deleted." +
             again,
         {"Drinks/1", "Drinks/2", "Drinks/3"},
         "3: CHANGED-B",
         {"Drinks/1", "Drinks/2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetTabRows({{"Tea", "Drinks"}});
        ClearPages();
        AddPage("Tea", 1);
        for (int page = 1; page <= c.pages; ++page) AddPage("Drinks", page, {{1, QStringLiteral("P%1").arg(page)}});
        Open();
        ClickTab(2);
        for (int page = 1; page < c.shownPage; ++page) Click("ImgCom73");
        ASSERT_EQ(ShownPage(), QStringLiteral("%1: P%1").arg(c.shownPage));
        for (const QStringList& work : c.elsewhere) Elsewhere(work);

        ClearRecordedMsgBoxes();
        AnswerYesNo(true);
        Click("Label1");
        EXPECT_EQ(Messages(), QStringList{c.message});
        QStringList expected = c.stored;
        expected.prepend("Tea/1");
        EXPECT_EQ(StoredPages(), PagesEverywhere(expected)) << "nothing deleted";
        EXPECT_EQ(ShownPage(), c.shown) << "the last page as stored";
        EXPECT_EQ(ShownTabs(), QStringList({"Tea", "[Drinks]"}));

        // Shown now, the last page goes.
        AnswerYesNo(true);
        Click("Label1");
        EXPECT_EQ(Messages(), QStringList{kDeleted});
        expected = c.afterAgain;
        expected.prepend("Tea/1");
        EXPECT_EQ(StoredPages(), PagesEverywhere(expected));
    }
}

TEST_P(PagesChangedElsewhere, ANewPageAddsNothingOverThePagesAnotherRegisterChangedDuringTheQuestion) {
    const struct {
        const char* name;
        QList<QStringList> elsewhere;  // while this register asks
        QString message;
        QStringList stored;
        QString shown;           // the page then shown here
        QStringList afterAgain;  // the pages stored once the arrow is answered Yes again
    } cases[] = {
        {"the same page added and stamped elsewhere",
         {{"add-page"}, {"stamp", "4", "1", "A4"}},
         "Error: Another register has just added page 4 of \"Drinks\": no page was added here, so that nothing it put "
         "there is overwritten.\r\nIt is shown as it is stored now.",
         {"Drinks/1", "Drinks/2", "Drinks/3", "Drinks/4"},
         "4: A4",
         {"Drinks/1", "Drinks/2", "Drinks/3", "Drinks/4", "Drinks/5"}},
        {"the page shown deleted elsewhere",
         {{"delete-last"}},
         "Error: Page 3 of \"Drinks\" was deleted at another register after it was shown here: no page was added "
         "after it.\r\nThe last page of \"Drinks\" is shown as it is stored now.",
         {"Drinks/1", "Drinks/2"},
         "2: P2",
         {"Drinks/1", "Drinks/2", "Drinks/3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetTabRows({{"Tea", "Drinks"}});
        ClearPages();
        AddPage("Tea", 1);
        for (int page = 1; page <= 3; ++page) AddPage("Drinks", page, {{1, QStringLiteral("P%1").arg(page)}});
        Open();
        ClickTab(2);
        Click("ImgCom73");
        Click("ImgCom73");
        ASSERT_EQ(ShownPage(), "3: P3");

        // Both registers are asked; the other answers first.
        ClearRecordedMsgBoxes();
        questions.clear();
        WhenModal("Form44", [&](Screen& box) {
            questions << static_cast<Form44&>(box).Label1->text();
            for (const QStringList& work : c.elsewhere) Elsewhere(work);
            static_cast<Form44&>(box).ImgCom1_Click();
        });
        Click("ImgCom73");
        EXPECT_EQ(questions.size(), 1);
        EXPECT_EQ(Messages(), QStringList{c.message});
        QStringList expected = c.stored;
        expected.prepend("Tea/1");
        EXPECT_EQ(StoredPages(), PagesEverywhere(expected)) << "no page added here";
        EXPECT_EQ(ShownPage(), c.shown) << "the page as stored";
        EXPECT_EQ(E().mainMenuNum, c.shown.section(':', 0, 0).toInt());

        // A button stamped here now joins what the other register put there.
        E().Text1->setText("HERE");
        Click("LblCom2");
        EXPECT_EQ(Messages(), QStringList{});
        {
            auto t = OpenSetup2();
            EXPECT_EQ(t.db().SelectRows("SELECT button1, button2 FROM " + CaptionTable() +
                                            " WHERE Menu = 'Drinks' AND Page = ?1",
                                        {E().mainMenuNum}),
                      QList<QVariantList>({{c.shown.section(": ", 1), "HERE"}}));
        }

        // Asked again from the page as stored, the new page is added.
        AnswerYesNo(true);
        Click("ImgCom73");
        EXPECT_EQ(Messages(), QStringList{});
        expected = c.afterAgain;
        expected.prepend("Tea/1");
        EXPECT_EQ(StoredPages(), PagesEverywhere(expected));
        EXPECT_EQ(ShownPage(), QStringLiteral("%1: Button1").arg(c.afterAgain.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(MenuEditors, PagesChangedElsewhere, testing::Values(&kQuickEditor, &kOrderEditor),
                         EditorName);

}  // namespace
}  // namespace qv::test
