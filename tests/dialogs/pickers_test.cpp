// The file and folder pickers, on a folder of files made for the test: what
// each lists, what Select and Cancel leave in the box of the screen that
// opened them, the drive list, and the captions in another language.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <algorithm>

#include "dialogs/file_pickers.h"
#include "support/screen_fixture.h"
#include "ui/controls.h"
#include "ui/language.h"

namespace qv {
namespace {

// Stands in for the settings, import and customer screens that open pickers.
class CallerForm : public Screen {
public:
    CallerForm() : Screen("CallerForm") {}
    Ctl<QLineEdit> Text1{this};

protected:
    void BuildControls() override {
        Resize(6000, 2000);
        Text1 = new QLineEdit(Window());
        Place(Text1, 120, 120, 5000, 285);
    }
};

using PickerOf = FilePicker& (*)();
template <typename T>
FilePicker& Picker() {
    return screen<T>();
}

// The pickers open on the program's current folder: the test's own, with
// files of every kind the pickers tell apart.
class PickerTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        pick_ = FilePath("pick");
        QDir().mkpath(pick_ + "/Sub");
        QDir().mkpath(pick_ + "/photos.jpg");  // a folder, whatever its name says
        for (const char* name :
             {"a.JPG", "b.gif", "c.Bmp", "d.ico", "e.tif", "f.PIF", "g.png", "h.xls", "I.XLS", "h.xlsx", "j.ODS",
              "k.csv", "l.txt", "qv229.mdb", "QV229.MDB", "other.mdb", "qv229.mdb.bak", "Sub/inner.jpg"})
            Touch(pick_ + "/" + name);
        saved_ = QDir::currentPath();
        QDir::setCurrent(pick_);
    }
    void TearDown() override {
        QDir::setCurrent(saved_);
        ScreenTest::TearDown();
    }

    static void Touch(const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    }

    static QStringList Names(QListWidget* list) {
        QStringList names;
        for (int i = 0; i < list->count(); ++i) names << list->item(i)->text().trimmed();
        return names;
    }

    static QListWidgetItem* Item(QListWidget* list, const QString& name) {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().trimmed() == name) return list->item(i);
        ADD_FAILURE() << "no " << name.toStdString() << " in the list";
        return nullptr;
    }

    static void Tap(QListWidget* list, const QString& name, bool twice = false) {
        QListWidgetItem* item = Item(list, name);
        if (!item) return;
        list->scrollToItem(item);
        const QPoint at = list->visualItemRect(item).center();
        // A double tap arrives as a tap followed by a double click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        if (twice) QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    QString pick_, saved_;
};

TEST_F(PickerTest, EachPickerListsItsOwnFilesWhateverTheirLetterCase) {
    struct Case {
        const char* name;
        PickerOf picker;
        QStringList files;
    };
    const Case cases[] = {
        {"Form34", Picker<Form34>, {"a.JPG", "b.gif", "c.Bmp", "d.ico", "e.tif", "f.PIF"}},
        {"Form35", Picker<Form35>, {"QV229.MDB", "qv229.mdb"}},
        {"Form47", Picker<Form47>, {"h.xls", "I.XLS", "h.xlsx", "j.ODS", "k.csv"}},
        {"Form66", Picker<Form66>, {"a.JPG", "b.gif", "c.Bmp", "d.ico", "e.tif", "f.PIF"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FilePicker& p = c.picker();
        p.Show();
        EXPECT_EQ(p.DirPath(), pick_);
        QStringList files = Names(p.File1), expected = c.files;
        files.sort();
        expected.sort();
        EXPECT_EQ(files, expected);
        // The folders above the open one, the open one, then its sub-folders.
        EXPECT_EQ(Names(p.Dir1).mid(Names(p.Dir1).indexOf("pick")), (QStringList{"pick", "photos.jpg", "Sub"}));
        p.Unload();
    }
    EXPECT_EQ(screen<Form62>().File1.get(), nullptr) << "the folder picker has no file list";
}

TEST_F(PickerTest, SelectWritesTheAnswerAndCancelLeavesTheBoxAsItWas) {
    struct Case {
        const char* name;
        PickerOf picker;
        const char* open;       // a sub-folder opened by a double tap first
        const char* highlight;  // a folder only tapped once
        const char* file;       // the file tapped
        bool select;            // Select, else Cancel
        bool viaCaption;        // the tap lands on the button's caption
        bool callerClosed;      // the caller was closed behind the picker
        const char* expected;   // under the test folder; null: the box as it was
    };
    const Case cases[] = {
        {"picture", Picker<Form34>, nullptr, nullptr, "a.JPG", true, false, false, "/a.JPG"},
        {"no file chosen", Picker<Form47>, nullptr, nullptr, nullptr, true, true, false, "/"},
        {"file in an opened sub-folder", Picker<Form66>, "Sub", nullptr, "inner.jpg", true, false, false,
         "/Sub/inner.jpg"},
        {"folder only highlighted", Picker<Form62>, nullptr, "Sub", nullptr, true, false, false, ""},
        {"folder opened", Picker<Form62>, "Sub", nullptr, nullptr, true, true, false, "/Sub"},
        {"caller closed meanwhile", Picker<Form35>, nullptr, nullptr, "qv229.mdb", true, false, true, "/qv229.mdb"},
        {"database Cancel", Picker<Form35>, nullptr, nullptr, "qv229.mdb", false, false, false, nullptr},
        {"picture Cancel", Picker<Form66>, nullptr, nullptr, "b.gif", false, true, false, nullptr},
        {"folder Cancel", Picker<Form62>, "Sub", nullptr, nullptr, false, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CallerForm& caller = screen<CallerForm>();
        caller.Show();
        caller.Text1->setText("/old/qv229.mdb");
        FilePicker& p = c.picker();
        p.OpenFor(caller.Text1, caller);
        ASSERT_TRUE(p.Visible());
        if (c.open) Tap(p.Dir1, c.open, true);
        if (c.highlight) Tap(p.Dir1, c.highlight);
        if (c.file) Tap(p.File1, c.file);
        if (c.callerClosed) caller.Unload();
        ClickLabel* tap = c.select ? (c.viaCaption ? p.Label39.get() : p.ImgCom1.get())
                                   : (c.viaCaption ? p.Label19.get() : p.ImgCom2.get());
        QTest::mouseClick(tap, Qt::LeftButton);

        EXPECT_EQ(caller.Text1->text(), c.expected ? pick_ + c.expected : QString("/old/qv229.mdb"));
        EXPECT_FALSE(p.IsLoaded());
        EXPECT_TRUE(caller.Visible());
        caller.Unload();
    }
}

TEST_F(PickerTest, AnUnreadableDriveLeavesTheListsWhereTheyWere) {
    FilePicker& p = screen<Form34>();
    p.Show();
    EXPECT_NE(p.Drive1->findText(QDir::rootPath()), -1);
    p.Drive1->addItem(FilePath("no-such-volume"));
    p.Drive1->setCurrentIndex(p.Drive1->count() - 1);
    EXPECT_EQ(p.DirPath(), pick_);
    EXPECT_EQ(p.File1->count(), 6);

    p.Drive1->addItem(pick_ + "/Sub");  // a volume mounted there
    p.Drive1->setCurrentIndex(p.Drive1->count() - 1);
    EXPECT_EQ(p.DirPath(), pick_ + "/Sub");
    EXPECT_EQ(Names(p.File1), QStringList{"inner.jpg"});
}

TEST_F(PickerTest, CaptionsComeFromTheChosenLanguage) {
    LanguageName = "Deutsch";
    PhraseTable.insert("S.SelectFile", "Datei");
    PhraseTable.insert("S.SelectFolder", "Ordner");
    PhraseTable.insert("C.Cancel", "Abbrechen");
    struct Case {
        PickerOf picker;
        const char* select;
    };
    for (const Case& c : {Case{Picker<Form47>, "Datei"}, Case{Picker<Form62>, "Ordner"}}) {
        FilePicker& p = c.picker();
        p.Show();
        EXPECT_EQ(p.Label39->text(), c.select);
        EXPECT_EQ(p.Label19->text(), "Abbrechen");
    }
}

}  // namespace
}  // namespace qv
