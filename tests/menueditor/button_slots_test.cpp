// Both menu editors' button half: stamping a slot, the picture chooser, the
// page arrows with a new page, Delete Last Page, the Setup menu's entries and
// a stamped button rung up at the register.

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <QListWidget>

#include "mainscreen/passwords.h"
#include "menu_editor_fixture.h"
#include "support/query_rows.h"
#include "support/drink_items.h"
#include "support/photographs.h"
#include "support/main_screen_access.h"
#include "ui/caption_box.h"
#include "ui/keyboard_target.h"
#include "ui/language.h"

namespace qv::test {
namespace {

// The program's current folder for the time of a test.
class InFolder {
public:
    // The initializer reads the current folder before the body changes it, so the destructor can
    // put it back however the test is left, a failed ASSERT included. A folder left switched would
    // change how later tests resolve relative picture names.
    explicit InFolder(const QString& folder) : old_(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~InFolder() { QDir::setCurrent(old_); }

private:
    QString old_;
};

// Row order is kept, so a comparison with an expected list checks the sorting of the entries as
// well as their names.
QStringList Entries(QListWidget* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
    return entries;
}

class ButtonSlots : public MenuEditorTest {
protected:
    // Reads one column of the menu's first row by rowid, straight from the database, so a test
    // sees what was stored and not what the editor displays. COLLATE BINARY keeps "drinks" apart
    // from "Drinks". Table and field names cannot be bound as parameters and are joined into the
    // text; the menu name is bound. Where no row matches, the tests count on an empty string.
    static QString Stored(const QString& table, const QString& field, const QString& menu = "Drinks") {
        auto t = OpenSetup2();
        return t.db()
            .SelectValue("SELECT " + field + " FROM " + table + " WHERE Menu = ?1 COLLATE BINARY ORDER BY rowid",
                         {menu})
            .toString();
    }
    // The slot number is part of the column name: slot 5 is read from button5.
    static QString StoredCaption(int slot, const QString& menu = "Drinks") {
        return Stored(CaptionTable(), QStringLiteral("button%1").arg(slot), menu);
    }
    // The table is asked for by slot, because the order menu spreads a page over several tables
    // and the caption's table need not hold the picture.
    static QString StoredPicture(int slot, const QString& menu = "Drinks") {
        return Stored(PictureTable(slot), QStringLiteral("bp%1").arg(slot), menu);
    }
    // An ASSERT in a helper ends only the helper, so the calling test goes on after a failure
    // here. The file is closed, and its text flushed, when the QFile goes out of scope.
    void WriteText(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
};

TEST_P(ButtonSlots, AStampStoresTheCaptionTrimmedAndOnlyAPictureThatShows) {
    const QString folder = Folder() + "/pics";
    const QString cola = WritePicture("cola.png");
    WritePicture("a.png");
    QFile::copy(cola, folder + "/abcd");  // a picture by its content
    // The typed names "a.png" and "abcd" are relative, so this object has to live until the last
    // stamp that uses them.
    const InFolder here(folder);
    // The two short paths mark the limit on length: both name real pictures, but "a.png" with 5
    // characters is stored while "abcd" with 4 is stored as "none". A caption that is blank after
    // trimming becomes the slot's placeholder, so slot 12 gets "Button12".
    const struct {
        const char* name;
        QString text1, text18;
        QString part;  // the control touched
        int slot;
        QString caption, picture;
        bool shown;
    } cases[] = {
        {"nothing typed", "", "none", "ImgCom", 5, "Button5", "none", false},
        {"blanks", "   ", "", "LblCom", 12, "Button12", "none", false},
        {"padded", "  7001 ", "  " + cola + " ", "PicCom", 16, "7001", cola, true},
        {"the opening text, a 5-character path", "Order Button", "a.png", "ImgCom", 17, "Order Button", "a.png", true},
        {"a 4-character path", "7001", "abcd", "PicCom", 12, "7001", "none", false},
        {"a folder", "7001", folder, "LblCom", 1, "7001", "none", false},
        {"a missing file", "7001", folder + "/gone.png", "ImgCom", 2, "7001", "none", false},
    };
    SetTabRows({{"Drinks"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPages();
        // The slot starts with a picture in each case, so that a stamp without a usable picture
        // has something to take away.
        AddPage("Drinks", 1, {}, {{c.slot, cola}});
        Open();
        // Without this check the later expectation of no picture could pass on a slot that never
        // showed one.
        ASSERT_TRUE(HasPicture(c.slot));
        E().Text1->setText(c.text1);
        E().Text18->setText(c.text18);
        // The cases spread their clicks over the ImgCom, LblCom and PicCom controls of a slot,
        // which must all stamp alike.
        Click(c.part + QString::number(c.slot));
        EXPECT_EQ(StoredCaption(c.slot), c.caption);
        EXPECT_EQ(StoredPicture(c.slot), c.picture);
        EXPECT_EQ(Label(QStringLiteral("LblCom%1").arg(c.slot))->text(), c.caption);
        EXPECT_EQ(HasPicture(c.slot), c.shown);
        // The two value boxes behave differently after a stamp: the picture box falls back to
        // "none", while the caption box keeps its text untrimmed, ready for the next slot.
        EXPECT_EQ(E().Text18->text(), "none");
        EXPECT_EQ(E().Text1->text(), c.text1);
        EXPECT_TRUE(Visible(QStringLiteral("ImgCom%1").arg(c.slot)));
        EXPECT_TRUE(Messages().isEmpty());
    }
    // The same slot again: the picture went with the first stamp.
    Click("ImgCom3");
    // Nothing was typed before this click: Text1 still holds "7001" from the last case and Text18
    // was reset to "none" by that stamp.
    EXPECT_EQ(StoredCaption(3), "7001");
    EXPECT_EQ(StoredPicture(3), "none");
}

// A shop's caption longer than its slot is wrapped inside the slot in the
// slot's own font, and past what the slot holds cut with an ellipsis; the
// caption stays as stamped.
TEST_P(ButtonSlots, ACaptionLongerThanItsSlotStaysInsideIt) {
    // An empty list of lines marks the caption that has to be cut; it takes the checks at the end
    // of the loop, while the others are compared line by line. "Corkage Fee" breaks at its space
    // into two lines and loses nothing.
    const struct {
        const char* caption;
        QStringList shown;
    } cases[] = {
        {"Cola", {"Cola"}},
        {"Corkage Fee", {"Corkage", "Fee"}},
        {"Hamburger deluxe with fries and a salad", {}},
    };
    SetTabRows({{"Drinks"}});
    AddPage("Drinks", 1, {}, {});
    Open();
    QLabel* slot = Label("LblCom1");
    // Copied before the first stamp, so that a caption made to fit by a smaller font would be
    // noticed.
    const QFont font = slot->font();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        E().Text1->setText(c.caption);
        Click("ImgCom1");
        // The label's text stays the full caption; wrapping and cutting concern only what is
        // painted, which CaptionAsShown reports.
        EXPECT_EQ(slot->text(), c.caption);
        EXPECT_EQ(slot->font(), font);
        const ShownCaption shown = CaptionAsShown(slot);
        EXPECT_TRUE(slot->rect().contains(shown.rect));
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(shown.lines, c.shown);
            continue;
        }
        EXPECT_TRUE(shown.cut);
        EXPECT_TRUE(shown.lines.last().endsWith(QChar(0x2026)));
        // "Hamburger" is wider than the slot: broken, with a hyphen at the break.
        EXPECT_TRUE(shown.lines.first().endsWith(QLatin1Char('-'))) << shown.lines.first().toStdString();
        // With the hyphen chopped off, the first line must be a plain beginning of the caption. A
        // line "Hambur-" would be compared as "Hambur", so the test does not depend on where
        // exactly the word breaks.
        EXPECT_TRUE(QString(c.caption).startsWith(shown.lines.first().chopped(1)));
    }
}

TEST_P(ButtonSlots, AStampFindsTheFirstRowOfTheTrimmedNameExactly) {
    const QString cola = WritePicture("cola.png");
    // The tab's name has blanks on both sides and is trimmed to "Drinks" before the search. The
    // stored names are not trimmed, so the row "Drinks " with its trailing blank does not match.
    SetTabRows({{" Drinks "}});
    ClearPages();
    AddPage("Drinks ", 1);
    AddPage("drinks", 1);
    AddPage("Drinks", 1);
    AddPage("Drinks", 1);
    Open();
    E().Text1->setText("7001");
    E().Text18->setText(cola);
    Click("ImgCom4");
    auto t = OpenSetup2();
    // The rows in the order the pages were added: the third is the first exact match.
    const QString captions = "SELECT Menu || '=' || button4 FROM " + CaptionTable() + " ORDER BY rowid";
    // The fourth row matches as well but must stay untouched: a stamp changes one row, not every
    // row of that name.
    EXPECT_EQ(test::RowTexts(t.db(), captions),
              (QStringList{"Drinks =Button4", "drinks=Button4", "Drinks=7001", "Drinks=Button4"}));
    const QString pictures = "SELECT bp4 FROM " + PictureTable(4) + " ORDER BY rowid";
    // The picture has to land in the same row as the caption, here the third.
    EXPECT_EQ(test::RowTexts(t.db(), pictures), (QStringList{"none", "none", cola, "none"}));
}

// A picture the chooser offers that cannot be shown at the slot's size (too
// large, a header of 30000 x 30000 that no reader takes, no picture at all):
// the stamp names it and stores nothing, so that the slot keeps its picture
// and the manager can choose another file.
TEST_P(ButtonSlots, APictureThatCannotBeShownIsRefusedByItsName) {
    const QString cola = WritePicture("cola.png");
    const QString poster = Folder() + "/pics/poster.bmp", huge = Folder() + "/pics/huge.bmp",
                  notes = Folder() + "/pics/t.png";
    ASSERT_TRUE(WriteOversizedBitmap(poster, 10000, 8000));
    ASSERT_TRUE(WriteOversizedBitmap(huge, 30000, 30000));
    // The name ends in .png but the content is plain text, so the refusal must come from reading
    // the file and not from its extension.
    WriteText(notes);
    const auto cannot = [](const QString& path) {
        return "Error: The picture \"" + path +
               "\" cannot be shown: it is not a picture of a kind this program reads, or it is damaged or too "
               "large. Please choose another file.";
    };
    // The expected message differs by how far the file can be judged: for the poster it gives the
    // size in pixels, for the other two it says only that the picture cannot be shown.
    const struct {
        QString path, told;
    } cases[] = {
        {poster, "Error: The picture \"" + poster +
                     "\" is too large to be shown (10000 x 8000 pixels). Please choose a smaller copy of it."},
        {huge, cannot(huge)},
        {notes, cannot(notes)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        SetTabRows({{"Drinks"}});
        ClearPages();
        // Slot 7 starts with its own caption and picture, so that a stamp storing only half, such
        // as "7002" without the new picture, would show up.
        AddPage("Drinks", 1, {{7, "7001"}}, {{7, cola}});
        Open();
        E().Text1->setText("7002");
        E().Text18->setText(c.path);
        Click("ImgCom7");
        EXPECT_EQ(Messages(), QStringList{c.told});
        EXPECT_EQ(StoredCaption(7), "7001");
        EXPECT_EQ(StoredPicture(7), cola);
        EXPECT_TRUE(HasPicture(7)) << "the slot's picture stays";
        EXPECT_EQ(Label("LblCom7")->text(), "7001");
        // After a refusal the path stays in the box, whereas an accepted stamp resets it to
        // "none".
        EXPECT_EQ(E().Text18->text(), c.path);
    }
}

// Another register stamped a slot of the page shown: this stamp stores
// nothing, says so, and the page is shown as stored; stamped again, it is
// stored, and so is a third stamp on the page it left.
TEST_P(ButtonSlots, AStampOnAPageAnotherRegisterChangedStoresNothingAndShowsTheStoredPage) {
    SetTabRows({{"Drinks"}});
    ClearPages();
    AddPage("Drinks", 1);
    Open();
    // The other register changes slot 3 while this test stamps slot 5: the conflict is judged for
    // the page as a whole, not for the slot.
    Shared("UPDATE " + CaptionTable() + " SET button3 = 'Tea' WHERE Menu = 'Drinks'");
    E().Text1->setText("7001");
    Click("ImgCom5");
    EXPECT_EQ(Messages(), QStringList{"Error: Page 1 of \"Drinks\" was changed at another register after it was shown "
                                      "here: nothing was saved.\r\nIt is shown again as it is stored now; please make "
                                      "your changes again."});
    EXPECT_EQ(StoredCaption(5), "Button5");
    EXPECT_EQ(Label("LblCom5")->text(), "Button5");
    EXPECT_EQ(Label("LblCom3")->text(), "Tea") << "the page as stored";
    // The first message is dropped here so that the check for no messages covers only the two
    // stamps that follow.
    ClearRecordedMsgBoxes();
    // Text1 still holds "7001" from the refused stamp. The third stamp, on slot 6, shows that the
    // editor's own last stamp does not count as a change made elsewhere.
    Click("ImgCom5");
    E().Text1->setText("7002");
    Click("ImgCom6");
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(StoredCaption(5), "7001");
    EXPECT_EQ(StoredCaption(6), "7002");
    // The other register's caption must survive both later stamps.
    EXPECT_EQ(StoredCaption(3), "Tea");
}

// A page that is not stored whole (another register deleted the sub-menu, or
// one of the order menu's three tables lost its row): the stamp stores
// nothing, says so, and leaves the slot and the value boxes as they were.
TEST_P(ButtonSlots, AStampOnAPageThatIsNotStoredWholeStoresNothingAndSaysSo) {
    const QString cola = WritePicture("cola.png");
    // The tables whose row goes: the picture's or the caption's alone, or all.
    QList<QStringList> cases;
    // Only a page spread over several tables can lose a part of itself; with a single table the
    // one case is the loss of the whole row.
    if (Kind().pageTables.size() > 1) cases << QStringList{"Setup3"} << QStringList{"Setup4"};
    cases << Kind().pageTables;
    for (const QStringList& tables : cases) {
        SCOPED_TRACE(tables.join(",").toStdString());
        SetTabRows({{"Drinks"}});
        ClearPages();
        AddPage("Drinks", 1);
        Open();
        // The rows go after Open, so the editor still shows a page that is no longer stored whole.
        for (const QString& table : tables) Shared("DELETE FROM " + table);
        E().Text1->setText("7001");
        E().Text18->setText(cola);
        Click("ImgCom5");
        const QStringList shown = Messages();
        ASSERT_EQ(shown.size(), 1);
        // Only the start and the end of the sentence are compared; the words between them are left
        // open, because the cases remove different parts of the page.
        EXPECT_TRUE(shown.first().startsWith("Error: Page 1 of \"Drinks\" was ")) << shown.first().toStdString();
        EXPECT_TRUE(shown.first().contains(" at another register after it was shown here: nothing was saved."));
        // A table that lost its row gives an empty string, and one that kept it must still hold
        // the placeholder. Were the caption written before the missing picture row was noticed,
        // "7001" would appear here.
        EXPECT_EQ(StoredCaption(5), tables.contains(CaptionTable()) ? "" : "Button5");
        EXPECT_EQ(StoredPicture(5), tables.contains(PictureTable(5)) ? "" : "none");
        EXPECT_EQ(Label("LblCom5")->text(), "Button5");
        EXPECT_FALSE(HasPicture(5));
        EXPECT_EQ(E().Text18->text(), cola);
    }
}

TEST_P(ButtonSlots, ThePickerListsEveryFileUntilTheFirstChangeOrTap) {
    const QString folder = Folder() + "/chooser";
    QDir().mkpath(folder + "/sub");
    // The mix covers names with and without a picture extension, in upper and lower case, and a
    // subfolder with one file of each sort.
    for (const char* name : {"BURGER.JPG", "fries.gif", "menu.txt", "abcd", "sub/tea.bmp", "sub/list.doc"}) {
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const InFolder here(folder);
    Open();
    // The order ignores case, with "abcd" before "BURGER.JPG"; the row numbers used below depend
    // on it.
    EXPECT_EQ(Entries(E().File1), QStringList({"abcd", "BURGER.JPG", "fries.gif", "menu.txt"}));
    EXPECT_EQ(E().ChooserFolder(), folder);

    Click("Label39");  // nothing selected
    EXPECT_EQ(E().Text18->text(), "none");
    // Row 0 is "abcd". The length that counts is that of the file name alone, since the full path
    // with its folder is far longer than 4 characters.
    E().File1->setCurrentRow(0);  // a 4-character name
    Click("ImgCom66");
    EXPECT_EQ(E().Text18->text(), "none");
    // Row 3 is "menu.txt": choosing does not look at the content, which is judged only when a slot
    // is stamped.
    E().File1->setCurrentRow(3);  // any listed file is taken
    Click("Label39");
    EXPECT_EQ(E().Text18->text(), folder + "/menu.txt");
    Click("Label19");
    EXPECT_EQ(E().Text18->text(), "none");

    // The first tap sets the pattern; the tapped picture stays chosen.
    QListWidgetItem* burger = E().File1->item(1);
    E().File1->setCurrentItem(burger);
    // Setting the current item in code does not emit itemClicked, so the tap is sent by hand after
    // the selection.
    emit E().File1->itemClicked(burger);
    EXPECT_EQ(Entries(E().File1), QStringList({"BURGER.JPG", "fries.gif"}));
    Click("Label39");
    EXPECT_EQ(E().Text18->text(), folder + "/BURGER.JPG");

    // The pattern set by the first tap also holds in the next folder: "list.doc" is left out and
    // "tea.bmp" stays.
    E().OpenChooserFolder(folder + "/sub");
    EXPECT_EQ(Entries(E().File1), QStringList{"tea.bmp"});
    // Opened again: the current folder and every file.
    Open();
    EXPECT_EQ(Entries(E().File1).size(), 4);
    EXPECT_EQ(E().Text18->text(), "none");
}

TEST_P(ButtonSlots, TheValueBoxesBecomeTheKeyboardsTargetOnlyByTheFocus) {
    QLineEdit elsewhere;
    // A target outside the editor is set first, so that an editor claiming the keyboard merely by
    // opening would be caught.
    KeyboardTarget = &elsewhere;
    Open();
    EXPECT_EQ(KeyboardTarget, &elsewhere);
    for (QLineEdit* box : {E().Text18.get(), E().Text1.get()}) {
        // The event is delivered directly and handled before sendEvent returns, so the test does
        // not depend on the window being active.
        QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(box, &focus);
        EXPECT_EQ(KeyboardTarget, box);
    }
}

class PageArrows : public MenuEditorTest {};

TEST_P(PageArrows, TheNextPageArrowShowsTheNextPageOrOffersANewOneAfterAUsedPage) {
    const QString cola = WritePicture("cola.png");
    // The highest slot of the editor under test, 17 or 24; checking it shows that the far end of a
    // page is handled too.
    const int last = Kind().slotCount;
    // A page has to count as used before a new one is offered. A caption in slot 12 alone is not
    // enough, one in slot 3 is, and "button1" in slot 1 counts because it differs in case from the
    // placeholder "Button1".
    const struct {
        const char* name;
        QMap<int, QString> lastPage;  // page 1, the last
        Reply reply;
        QStringList pages;  // after, in every page table
        QStringList shown;
        const char* page;
    } cases[] = {
        {"only slot 12 used", {{12, "X"}}, NoQuestion, {"Drinks/1"}, PageOf({{12, "X"}}), "1"},
        {"No", {{3, "A"}}, No, {"Drinks/1"}, PageOf({{3, "A"}}), "1"},
        {"Yes", {{3, "A"}}, Yes, {"Drinks/1", "Drinks/2"}, PageOf({}), "2"},
        {"a lower-case placeholder counts", {{1, "button1"}}, Yes, {"Drinks/1", "Drinks/2"}, PageOf({}), "2"},
    };
    SetTabRows({{"Drinks"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPages();
        AddPage("Drinks", 1, c.lastPage, {{1, cola}});
        Open();
        questions.clear();
        // The reply must be in place before the click, since the question is asked and answered
        // while the click is handled.
        if (c.reply != NoQuestion) AnswerYesNo(c.reply == Yes);
        Click("ImgCom73");
        EXPECT_EQ(questions.size(), c.reply == NoQuestion ? 0 : 1);
        EXPECT_EQ(StoredPages(), PagesEverywhere(c.pages));
        EXPECT_EQ(SlotCaptions(), c.shown);
        // The picture in slot 1 belongs to page 1, so it disappears only when the new page 2 is
        // shown.
        EXPECT_EQ(HasPicture(1), c.reply != Yes);
        EXPECT_EQ(E().Text5->text(), c.page);
        // The page box and mainMenuNum hold the same page number and have to move together.
        EXPECT_EQ(E().mainMenuNum, QString(c.page).toInt());
    }
    // The new page holds only its name and number: every slot free.
    {
        // Page 2 here is the one made by the last Yes case. The block ends the life of t before
        // the arrow is used again.
        auto t = OpenSetup2();
        EXPECT_EQ(
            t.db().SelectValue(QStringLiteral("SELECT button%1 FROM %2 WHERE Page = 2").arg(last).arg(CaptionTable())),
            QStringLiteral("Button%1").arg(last));
        EXPECT_EQ(
            t.db().SelectValue(QStringLiteral("SELECT bp%1 FROM %2 WHERE Page = 2").arg(last).arg(PictureTable(last))),
            "none");
    }
    // On the new, empty page the arrow does nothing.
    Click("ImgCom73");
    EXPECT_EQ(E().Text5->text(), "2");
    // An existing page is shown without a question, from the trimmed name.
    SetTabRows({{" Drinks"}});
    AddPage("Drinks", 3, {{2, "TEA"}}, {{last, cola}});
    // Page 2 is still stored and empty, yet the arrow goes on from it to page 3: whether the shown
    // page is used matters only when no next page exists.
    Open();
    Click("ImgCom73");
    EXPECT_EQ(E().Text5->text(), "2");
    Click("ImgCom73");
    EXPECT_EQ(E().Text5->text(), "3");
    EXPECT_EQ(SlotCaptions(), PageOf({{2, "TEA"}}));
    EXPECT_TRUE(HasPicture(last));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_P(PageArrows, TheQuestionForANewPageInAnotherLanguage) {
    LanguageName = "Deutsch";
    // The translation names 17 buttons and has a blank at each end; the two editors make different
    // questions of it.
    PhraseTable.insert("UtoZ.WYL2", " Noch eine Seite mit 17 Knöpfen? ");
    SetTabRows({{"Drinks"}});
    AddPage("Drinks", 1, {{1, "A"}});
    Open();
    AnswerYesNo(false);
    Click("ImgCom73");
    // The quick editor takes the phrase as it is and adds " ?", which leaves two blanks before the
    // last question mark. The order editor trims the phrase, puts 24 for 17 and then adds " ?".
    EXPECT_EQ(questions, QStringList{Kind().slotCount == 17 ? " Noch eine Seite mit 17 Knöpfen?  ?"
                                                            : "Noch eine Seite mit 24 Knöpfen? ?"});
}

TEST_P(PageArrows, ThePreviousPageArrowStepsBackFromThePageBox) {
    const QString cola = WritePicture("cola.png");
    const int last = Kind().slotCount;
    SetTabRows({{"Drinks"}});
    AddPage("Drinks", 1, {{1, "ONE"}});
    AddPage("Drinks", 2, {{1, "TWO"}}, {{last, cola}});
    AddPage("Drinks", 3, {{1, "THREE"}});
    // Boxes "1" and "0" stay as they are and nothing is drawn again, so the planted text "Label"
    // survives; from "3" the step goes to page 2, whose first slot says "TWO".
    const struct {
        const char* box;
        const char* after;
        int page;
        QString first;
    } cases[] = {{"1", "1", 1, "Label"}, {"0", "0", 0, "Label"}, {"3", "2", 2, "TWO"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        Open();
        Label("LblCom1")->setText("Label");
        // Only the box is changed, and page 3 is never shown: the step is counted from the box's
        // number.
        E().Text5->setText(c.box);
        Click("ImgCom72");
        EXPECT_EQ(E().Text5->text(), c.after);
        EXPECT_EQ(E().mainMenuNum, c.page);
        EXPECT_EQ(Label("LblCom1")->text(), c.first);
    }
    EXPECT_TRUE(HasPicture(last));
    // A table without the page's row keeps its slots as they were.
    if (Kind().slotCount == 24) {
        // Setup5 loses its row of page 1 before the step from page 2 to page 1. The first caption
        // comes from another table and changes to "ONE", while the last slot keeps page 2's
        // picture.
        Shared("DELETE FROM Setup5 WHERE Page = 1");
        Click("ImgCom72");
        EXPECT_EQ(Label("LblCom1")->text(), "ONE");
        EXPECT_TRUE(HasPicture(last));
    }
}

class DeleteLastPage : public MenuEditorTest {};

TEST_P(DeleteLastPage, TheHighestPageOfTheSubMenuGoesWhateverPageIsShown) {
    // The highest page is sought under the exact name: "drinks/4" and "Tea/3" do not count, so
    // page 3 of Drinks goes. All rows with that highest number go together. The only page is
    // refused even after a Yes.
    const struct {
        const char* name;
        QStringList pages;
        Reply reply;
        QStringList after;
        QStringList messages;
        const char* shownPage;
    } cases[] = {
        {"a middle page shown",
         {"Drinks/1", "Drinks/2", "Tea/3", "Drinks/3", "drinks/4"},
         Yes,
         {"Drinks/1", "Drinks/2", "Tea/3", "drinks/4"},
         {kDeleted},
         "1"},
        {"two rows of the highest page", {"Drinks/1", "Drinks/2", "Drinks/2"}, Yes, {"Drinks/1"}, {kDeleted}, "1"},
        {"the only page",
         {"Drinks/1", "Tea/2"},
         Yes,
         {"Drinks/1", "Tea/2"},
         {"Error: You can not delete the only page of the sub-menu, you can only edit it!"},
         "2"},
        {"No", {"Drinks/1", "Drinks/2"}, No, {"Drinks/1", "Drinks/2"}, {}, "2"},
    };
    SetTabRows({{"Tea", "Drinks"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetPages(c.pages);
        Open();
        ClickTab(2);
        // Both holders of the page number are set by hand to 2, so the first case shows that page
        // 3 is deleted and not the page whose number is in the box.
        E().mainMenuNum = 2;
        E().Text5->setText("2");
        AnswerYesNo(c.reply == Yes);
        Click("Label1");
        EXPECT_EQ(StoredPages(), PagesEverywhere(c.after));
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(E().Text5->text(), c.shownPage);
        // After a deletion the editor starts over on its first tab.
        EXPECT_EQ(ShownTabs(), c.messages == QStringList{kDeleted} ? QStringList({"[Tea]", "Drinks"})
                                                                   : QStringList({"Tea", "[Drinks]"}));
    }
}

// The last page, shown here, was stamped at another register: it is not
// deleted unseen. The editor shows it as stored; deleted again, it goes.
TEST_P(DeleteLastPage, TheLastPageShownAndChangedAtAnotherRegisterStays) {
    SetTabRows({{"Drinks"}});
    ClearPages();
    AddPage("Drinks", 1);
    AddPage("Drinks", 2);
    Open();
    // The arrow makes the editor read page 2 itself, which gives it a shown state to compare with
    // the stored one.
    Click("ImgCom73");
    ASSERT_EQ(E().Text5->text(), "2");
    Shared("UPDATE " + CaptionTable() + " SET button3 = 'Tea' WHERE Menu = 'Drinks' AND Page = 2");
    // The question is answered with Yes and the deletion is still refused: the manager's consent
    // does not replace the comparison with the stored page.
    AnswerYesNo(true);
    Click("Label1");
    EXPECT_EQ(Messages(), QStringList{"Error: Page 2 of \"Drinks\" was changed at another register after it was shown "
                                      "here: nothing was deleted.\r\nIt is shown again as it is stored now; delete it "
                                      "again if it is still to go."});
    EXPECT_EQ(StoredPages(), PagesEverywhere({"Drinks/1", "Drinks/2"}));
    EXPECT_EQ(Label("LblCom3")->text(), "Tea") << "the page as stored";
    ClearRecordedMsgBoxes();
    AnswerYesNo(true);
    Click("Label1");
    EXPECT_EQ(Messages(), QStringList{kDeleted});
    EXPECT_EQ(StoredPages(), PagesEverywhere({"Drinks/1"}));
}

class SetupMenu : public MenuEditorTest {};

TEST_P(SetupMenu, TheEntryOpensTheEditorForThoseWithTheRight) {
    const char* entry = Kind().slotCount == 17 ? "qmb" : "omb";
    ASSERT_TRUE(MainMenuEntry(entry)->isEnabled());
    // The two employees differ in the right pass12, 0 against 1. The passwords are stored hashed,
    // while the session is given the typed form.
    Shared("INSERT INTO Employee (empnumber, EmpPass, pass12) VALUES ('2', ?1, 0), ('3', ?2, 1)",
           {HashPassword("2222"), HashPassword("3333")});
    SetSessionPassword(TypedPassword("2222"));
    MainMenuEntry(entry)->trigger();
    EXPECT_EQ(Messages(), QStringList{"Error: Access Denied!"});
    // The refusal must come before the editor is loaded, not merely before it is shown.
    EXPECT_FALSE(E().IsLoaded());
    SetSessionPassword(TypedPassword("3333"));
    MainMenuEntry(entry)->trigger();
    EXPECT_TRUE(E().IsLoaded());
    EXPECT_TRUE(E().Visible());
}

class QuickButtonRoad : public MenuEditorTest {};

TEST_P(QuickButtonRoad, AButtonStampedInTheEditorRingsItsItemUpAtTheRegister) {
    AddDrinkItems({{"7001", "cola"}});
    const QString cola = WritePicture("cola.png");
    SetTabRows({{"Drinks"}});
    ClearPages();
    AddPage("Drinks", 1);
    // The editor is opened through its menu entry, as a user would open it, and not by the
    // fixture's Open.
    MainMenuEntry("qmb")->trigger();
    E().Text1->setText("7001");
    E().Text18->setText(cola);
    Click("PicCom1");
    Click("Label2");
    // The editor's slot 1 appears on the main screen under number 5, so the label, the picture and
    // the click area are all looked up with that number.
    EXPECT_EQ(MainScreenControlAs<QLabel>("LblCom5")->text(), "7001");
    EXPECT_FALSE(MainScreenControlAs<QLabel>("PicCom5")->pixmap().isNull());
    emit MainScreenControlAs<ClickLabel>("ImgCom5")->clicked();
    auto lines = OpenLocalSalesGrid();
    // An ASSERT, because reading the item below needs a sales line to read from.
    ASSERT_EQ(lines->RecordCount(), 1);
    EXPECT_EQ(lines->Text("ItemID"), "7001");
}

// Each test of these suites runs once per editor, with the address of its description as
// parameter, so an expectation has to hold for both or branch on Kind().
INSTANTIATE_TEST_SUITE_P(MenuEditors, ButtonSlots, testing::Values(&kQuickEditor, &kOrderEditor), EditorName);
INSTANTIATE_TEST_SUITE_P(MenuEditors, PageArrows, testing::Values(&kQuickEditor, &kOrderEditor), EditorName);
INSTANTIATE_TEST_SUITE_P(MenuEditors, DeleteLastPage, testing::Values(&kQuickEditor, &kOrderEditor), EditorName);
INSTANTIATE_TEST_SUITE_P(MenuEditors, SetupMenu, testing::Values(&kQuickEditor, &kOrderEditor), EditorName);
// Only the quick editor is listed, because this test goes through the "qmb" entry and the main
// screen's buttons.
INSTANTIATE_TEST_SUITE_P(MenuEditors, QuickButtonRoad, testing::Values(&kQuickEditor), EditorName);

}  // namespace
}  // namespace qv::test
