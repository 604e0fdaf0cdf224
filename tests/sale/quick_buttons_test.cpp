// The quick menu of the sale screen through the real main screen offscreen:
// which quick buttons a page shows and their pictures, the page arrows, the
// sub-menu tabs with their row arrows, and a press ringing its item up.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "ui/msgbox_recorder.h"
#include "ui/screen.h"
#include "db/table_openers.h"
#include "mainscreen/form1.h"
#include "mainscreen/login_form.h"
#include "support/screen_fixture.h"
#include "dialogs/input_boxes.h"
#include "support/drink_items.h"
#include "ui/type_ahead_state.h"

namespace qv {
namespace {

// The controls' numbers: quick-button slots 1 to 17, tabs 1 to 8 left to right.
constexpr int kSlotControls[] = {5, 6, 7, 8, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
constexpr int kTabControls[] = {91, 90, 93, 92, 94, 95, 96, 89};

struct SlotValue {
    int slot;
    QVariant caption;  // Null() for a Null field
    QString picture = QStringLiteral("none");
};

class QuickMenuTest : public test::ScreenTest {
protected:
    static void ClearPages() { OpenSetup2().db().Execute(QStringLiteral("DELETE FROM Setup2")); }
    // A Setup2 row; the slots not named keep the column defaults.
    static void AddPage(const QString& menu, int page, const QList<SlotValue>& values) {
        auto t = OpenSetup2();
        t->AddNew();
        t->SetValue("Menu", menu);
        t->SetValue("Page", page);
        for (const SlotValue& s : values) {
            t->SetValue(QStringLiteral("button%1").arg(s.slot), s.caption);
            t->SetValue(QStringLiteral("bp%1").arg(s.slot), s.picture);
        }
        t->Update();
    }
    // The tab rows in order; each names its first tabs, the rest keep their placeholders.
    static void SetTabRows(const QList<QStringList>& rows) {
        OpenLocalMainSubMenuButtons().db().Execute(QStringLiteral("DELETE FROM MainSubMenuButtons"));
        auto t = OpenLocalMainSubMenuButtons();
        for (const QStringList& names : rows) {
            t->AddNew();
            for (int i = 0; i < names.size(); ++i) t->SetValue(QStringLiteral("button%1").arg(i + 1), names[i]);
            t->Update();
        }
    }
    // The main screen after its start-up, logged in without a password.
    Form1& Start() {
        test::StartMainScreenWithoutPasswords();
        return screen<Form1>();
    }
    static void Click(Form1& f, const QString& control) {
        QWidget* w = f.Control(control);
        ASSERT_TRUE(w) << control.toStdString();
        ASSERT_FALSE(w->isHidden()) << control.toStdString() << " cannot be touched";
        QTest::mouseClick(w, Qt::LeftButton);
    }

    // The shown quick buttons as "slot:caption". A slot shows its button,
    // caption and picture together, and no pressed image is ever left shown.
    static QStringList ShownButtons(Form1& f) {
        QStringList shown;
        for (int slot = 1; slot <= 17; ++slot) {
            const QString n = QString::number(kSlotControls[slot - 1]);
            const bool button = !f.Control("ImgCom" + n)->isHidden();
            EXPECT_TRUE(f.Control("ClkImgCom" + n)->isHidden()) << "slot " << slot;
            EXPECT_EQ(!f.Control("LblCom" + n)->isHidden(), button) << "slot " << slot;
            EXPECT_EQ(!f.Control("PicCom" + n)->isHidden(), button) << "slot " << slot;
            if (button) shown << QStringLiteral("%1:%2").arg(slot).arg(f.ControlAs<QLabel>("LblCom" + n)->text());
        }
        return shown;
    }
    // Whether both arrows of a pair show; they always go together, without a pressed image.
    static bool ArrowsShown(Form1& f, int a, int b) {
        const bool shown = !f.Control(QStringLiteral("ImgCom%1").arg(a))->isHidden();
        EXPECT_EQ(!f.Control(QStringLiteral("ImgCom%1").arg(b))->isHidden(), shown);
        EXPECT_TRUE(f.Control(QStringLiteral("ClkImgCom%1").arg(a))->isHidden());
        EXPECT_TRUE(f.Control(QStringLiteral("ClkImgCom%1").arg(b))->isHidden());
        return shown;
    }
    // The shown tabs as "tab:caption", "tab*caption" for the pressed one.
    static QStringList ShownTabs(Form1& f) {
        QStringList shown;
        for (int tab = 1; tab <= 8; ++tab) {
            const QString n = QString::number(kTabControls[tab - 1]);
            const bool normal = !f.Control("ImgCom" + n)->isHidden(), pressed = !f.Control("ClkImgCom" + n)->isHidden();
            const bool caption = !f.Control("LblCom" + n)->isHidden();
            EXPECT_FALSE(normal && pressed) << "tab " << tab;
            EXPECT_EQ(caption, normal || pressed) << "tab " << tab;
            if (caption)
                shown << QStringLiteral("%1%2%3")
                             .arg(tab)
                             .arg(pressed ? '*' : ':')
                             .arg(f.ControlAs<QLabel>("LblCom" + n)->text());
        }
        return shown;
    }
    static QString Picture(int slot) { return QStringLiteral("PicCom%1").arg(kSlotControls[slot - 1]); }
};

TEST_F(QuickMenuTest, APageShowsTheSlotsThatDoNotHoldTheirOwnPlaceholder) {
    ClearPages();
    AddPage("Drinks", 1,
            {{1, "COLA"}, {2, Null()}, {3, "Button5"}, {4, "Button4"}, {5, "button5"}, {7, ""}, {17, "TEA"}});
    AddPage("Drinks", 1, {{1, "SECOND ROW"}});
    AddPage("drinks", 2, {{1, "OTHER CASE"}});
    AddPage("Drinks", 2, {});
    AddPage("Drinks ", 3, {{1, "TRAILING"}});
    Form1& f = Start();
    const QStringList page1 = {"1:COLA", "3:Button5", "5:button5", "7:", "17:TEA"};
    const struct {
        const char* menu;
        int page;
        QStringList shown;
    } cases[] = {
        {"Drinks", 1, page1},  // only the first of two rows for one page is read
        {"Drinks", 3, {}},     // no row: nothing of the page before stays
        {"Drinks", 1, page1},
        {"Drinks", 2, {}},  // every caption its placeholder
        {"Drinks ", 3, {"1:TRAILING"}},
        {"DRINKS", 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("'%1' page %2").arg(c.menu).arg(c.page).toStdString());
        f.QuickSubMenu = c.menu;
        f.QuickPage = qint16(c.page);
        f.RefreshMainButtons();
        EXPECT_EQ(ShownButtons(f), c.shown);
        EXPECT_EQ(ArrowsShown(f, 72, 73), !c.shown.isEmpty()) << "the arrows come with any used slot";
    }
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

TEST_F(QuickMenuTest, PicturesComeFromTheirFilesAndAnythingElseLeavesTheBoxEmpty) {
    QDir(Folder()).mkpath("pics");
    const QString pics = Folder() + "/pics/";
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (const char* format : {"jpg", "bmp", "ico", "tif"})
        ASSERT_TRUE(image.save(pics + "p." + format, format)) << format;
    {
        QFile text(pics + "notes.jpg");
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
    }
    // A file called "none" where a relative path would find it.
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(Folder());
    image.save(Folder() + "/none", "bmp");

    const struct {
        int slot;
        QString field;
        bool picture;
    } cases[] = {
        {1, pics + "p.jpg", true}, {2, "C:\\pos\\pics\\p.bmp", true},  // the fixed folder lands in the data folder
        {3, pics + "p.ico", true}, {4, pics + "p.tif", true},         {5, pics + "gone.jpg", false},
        {6, "none", false},        {7, pics + "notes.jpg", false},    {8, "", false},
    };
    ClearPages();
    QList<SlotValue> values;
    for (const auto& c : cases) values.append({c.slot, QStringLiteral("ITEM%1").arg(c.slot), c.field});
    AddPage("Sub Menu 1", 1, values);
    AddPage("Sub Menu 1", 2, {{1, "ITEM1"}});
    Form1& f = Start();
    QDir::setCurrent(cwd);

    EXPECT_EQ(ShownButtons(f).size(), 8) << "a slot shows whatever its picture";
    for (const auto& c : cases)
        EXPECT_EQ(!f.ControlAs<QLabel>(Picture(c.slot))->pixmap().isNull(), c.picture) << c.field.toStdString();
    Click(f, "ImgCom73");
    EXPECT_EQ(f.QuickPage, 2);
    EXPECT_TRUE(f.ControlAs<QLabel>(Picture(1))->pixmap().isNull()) << "the picture of the page before is gone";
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

TEST_F(QuickMenuTest, PageArrowsStepOnlyToPagesThatExist) {
    ClearPages();
    AddPage("Food", 3, {{1, "F3"}});  // found wherever it stands
    AddPage("Food", 1, {{1, "F1"}});
    AddPage("Food", 2, {{2, "F2"}});
    AddPage("Soup", 1, {{1, "S1"}});
    AddPage("Soup", 3, {{1, "S3"}});
    AddPage(" Bar ", 1, {{1, "B1"}});
    AddPage(" Bar ", 2, {{1, "B2"}});
    Form1& f = Start();
    const struct {
        const char* menu;  // selected first; null: as the step before left it
        int arrow;
        int page;
        QString shown;
    } steps[] = {
        {"Food", 73, 2, "2:F2"},  {nullptr, 73, 3, "1:F3"}, {nullptr, 73, 3, "1:F3"},  // the last page stays
        {nullptr, 72, 2, "2:F2"}, {nullptr, 72, 1, "1:F1"}, {nullptr, 72, 1, "1:F1"},  // and so does the first
        {"Soup", 73, 1, "1:S1"},                                                       // pages 1 and 3, no 2
        {" Bar ", 73, 2, "1:B2"},  // a name with blanks at its ends pages as it is shown
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(QStringLiteral("ImgCom%1 to page %2 '%3'").arg(s.arrow).arg(s.page).arg(s.shown).toStdString());
        if (s.menu) {
            f.QuickSubMenu = s.menu;
            f.QuickPage = 1;
            f.RefreshMainButtons();
        }
        Click(f, QStringLiteral("ImgCom%1").arg(s.arrow));
        EXPECT_EQ(f.QuickPage, s.page);
        EXPECT_EQ(ShownButtons(f), QStringList{s.shown});
        EXPECT_TRUE(ArrowsShown(f, 72, 73));
    }
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty()) << "no page further is no message";
}

TEST_F(QuickMenuTest, AFreshRegisterShowsNoTabNoButtonAndNoArrow) {
    Form1& f = Start();
    EXPECT_TRUE(ShownTabs(f).isEmpty());
    EXPECT_FALSE(ArrowsShown(f, 87, 88));
    EXPECT_TRUE(ShownButtons(f).isEmpty());
    EXPECT_FALSE(ArrowsShown(f, 72, 73));
    EXPECT_EQ(f.QuickSubMenu, "Sub Menu 1");
    EXPECT_EQ(f.QuickPage, 1);
}

// The very first start logs in with the factory password, and the reminder
// to change it stands over the main screen: the quick buttons there are
// already the shop's, and no message of the start-up stands over the
// design's empty "Label" buttons.
TEST_F(QuickMenuTest, TheFirstMainScreenShowsTheQuickButtonsAsTheyAre) {
    const struct {
        const char* what;
        QList<SlotValue> page;  // of "Sub Menu 1", page 1
        QStringList shown;
    } cases[] = {
        {"a fresh register's empty page", {}, {}},
        {"a page with two items", {{1, "TEA"}, {5, "COFFEE"}}, {"1:TEA", "5:COFFEE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetScreens();
        ClearPages();
        AddPage("Sub Menu 1", 1, c.page);
        Form1& f = screen<Form1>();
        QList<QPair<QString, QStringList>> atMessages;  // each message with the buttons shown under it
        WatchRecordedMsgBoxes([&](const MsgBoxRecord& r) {
            QStringList buttons;
            if (f.IsLoaded())
                for (const int n : kSlotControls)
                    if (!f.Control(QStringLiteral("LblCom%1").arg(n))->isHidden())
                        buttons << f.ControlAs<QLabel>(QStringLiteral("LblCom%1").arg(n))->text();
            atMessages.append({r.title, buttons});
        });
        WhenModal("Form61", [](Screen& s) { static_cast<Form61&>(s).ImgCom1_Click(); });
        WhenModal("PassInputForm", [](Screen& s) { static_cast<InputBoxScreen&>(s).ImgCom72_Click(); });
        f.Show();
        WatchRecordedMsgBoxes({});
        ASSERT_FALSE(atMessages.isEmpty());
        EXPECT_EQ(atMessages.last().first, "Security") << "the factory password's reminder comes last";
        QStringList captions;
        for (const QString& shown : c.shown) captions << shown.section(':', 1);
        for (const auto& [title, buttons] : atMessages) {
            if (title == "Security") {
                EXPECT_EQ(buttons, captions) << "under the reminder";
            } else {
                EXPECT_FALSE(buttons.contains("Label")) << title.toStdString();
            }
        }
        EXPECT_EQ(ShownButtons(f), c.shown);
    }
}

TEST_F(QuickMenuTest, TabsSelectSubMenusAtPage1AndTheArrowsStepBetweenTabRows) {
    // "Sub Menu 1" on tab 3, "Sub Menu 4 " and "sub menu 8" are names, not placeholders.
    SetTabRows({{"Food", "Drinks", "Sub Menu 1", "Sub Menu 4 ", "Sub Menu 5", "Sub Menu 6", "Sub Menu 7", "sub menu 8"},
                {"Beer"},
                {"Wine", "Sake"}});
    ClearPages();
    for (const char* menu : {"Food", "Drinks", "Sub Menu 1", "sub menu 8", "Beer", "Wine", "Sake"})
        AddPage(menu, 1, {{1, QString(menu).toUpper()}});
    AddPage("Food", 2, {{1, "FOOD 2"}});
    Form1& f = Start();

    const QStringList row1 = {"1*Food", "2:Drinks", "3:Sub Menu 1", "4:Sub Menu 4 ", "8:sub menu 8"};
    auto click = [](const QString& control) {
        return std::function<void(Form1&)>([control](Form1& f) { Click(f, control); });
    };
    const struct {
        const char* what;
        std::function<void(Form1&)> act;
        QStringList tabs;
        QString menu;
        int page;
    } steps[] = {
        {"start-up", [](Form1&) {}, row1, "Food", 1},
        {"next page", click("ImgCom73"), row1, "Food", 2},
        {"the pressed tab's caption", click("LblCom91"), row1, "Food", 1},
        {"tab 2's picture",
         click("ImgCom90"),
         {"1:Food", "2*Drinks", "3:Sub Menu 1", "4:Sub Menu 4 ", "8:sub menu 8"},
         "Drinks",
         1},
        {"tab 3's caption",
         click("LblCom93"),
         {"1:Food", "2:Drinks", "3*Sub Menu 1", "4:Sub Menu 4 ", "8:sub menu 8"},
         "Sub Menu 1",
         1},
        {"previous row on the first", click("ImgCom88"), row1, "Food", 1},
        {"next row", click("ImgCom87"), {"1*Beer"}, "Beer", 1},
        {"next row again", click("ImgCom87"), {"1*Wine", "2:Sake"}, "Wine", 1},
        {"tab 2", click("LblCom90"), {"1:Wine", "2*Sake"}, "Sake", 1},
        {"next row on the last", click("ImgCom87"), {"1:Wine", "2*Sake"}, "Sake", 1},
        {"previous row", click("ImgCom88"), {"1*Beer"}, "Beer", 1},
        {"previous row again", click("ImgCom88"), row1, "Food", 1},
        {"next row to leave", click("ImgCom87"), {"1*Beer"}, "Beer", 1},
        {"leaving the menu editor",
         [](Form1& f) {
             f.LoadFirstSubMenuTabCaptions();
             f.RefreshMainSubMenuButtons();
             f.RefreshMainButtons();
         },
         row1, "Food", 1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.act(f);
        EXPECT_EQ(ShownTabs(f), s.tabs);
        EXPECT_TRUE(ArrowsShown(f, 87, 88)) << "with a used tab the row arrows show, further rows or not";
        EXPECT_EQ(f.QuickSubMenu, s.menu);
        EXPECT_EQ(f.QuickPage, s.page);
        const QString caption = s.page == 1 ? s.menu.toUpper() : QStringLiteral("FOOD 2");
        EXPECT_EQ(ShownButtons(f), QStringList{"1:" + caption}) << "the page of the selection shows";
    }
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

TEST_F(QuickMenuTest, APressOnAnyPartOfAButtonRingsItsCaptionUpUncompleted) {
    test::AddDrinkItems({{"COLA LIGHT", "cola light"}, {"COLA", "cola"}});
    ClearPages();
    // Written into "Item #" while its type-ahead could run, "cola " would
    // become "cola LIGHT": the press writes it with the completion disarmed.
    AddPage("Sub Menu 1", 1, {{2, "cola "}});
    Form1& f = Start();
    AutoCompleteEnabled = true;
    const char* parts[] = {"ImgCom6", "LblCom6", "PicCom6"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(parts[i]);
        AutoCompleteArmed = true;
        f.Text1->setText("12");  // a number half typed is replaced
        f.Text7->setText("3");
        Click(f, parts[i]);
        auto lines = OpenLocalSalesGrid();
        ASSERT_EQ(lines->RecordCount(), i + 1) << "one line per touch";
        lines->MoveLast();
        EXPECT_EQ(lines->Text("ItemID"), "COLA");
        EXPECT_EQ(lines->Number("qty"), 3);
        EXPECT_TRUE(AutoCompleteArmed) << "armed again after the press";
    }
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

}  // namespace
}  // namespace qv
