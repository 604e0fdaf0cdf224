#pragma once
// The two menu editors under test, each case run on both: the real screens
// opened from the real main screen, their tab and page tables written
// straight into the files, the questions and input boxes answered as a
// manager would, and the messages read back.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>

#include "db/table_openers.h"
#include "menueditor/menu_editors.h"
#include "support/modal_answers.h"
#include "support/screen_fixture.h"
#include "support/query_rows.h"
#include "ui/controls.h"
#include "ui/msgbox_recorder.h"

namespace qv::test {

// What the tests need to know of one editor.
struct EditorKind {
    const char* name;
    MenuEditor& (*editor)();
    const char* tabTable;
    DbHandle (*openTabs)();
    QStringList pageTables;  // in the order pages are written
    int slotCount;
};

inline const EditorKind kQuickEditor{"Form37",
                                     []() -> MenuEditor& { return screen<Form37>(); },
                                     "MainSubMenuButtons",
                                     OpenLocalMainSubMenuButtons,
                                     {"Setup2"},
                                     17};
inline const EditorKind kOrderEditor{"Form38",
                                     []() -> MenuEditor& { return screen<Form38>(); },
                                     "SubMenuButtons",
                                     OpenSubMenuButtons,
                                     {"Setup3", "Setup4", "Setup5"},
                                     24};

// The messages as "title: text", and how a Yes/No question is answered.
inline const QString kCancelled = QStringLiteral("Operation Canceled!: Operation Canceled!");
inline const QString kNameUsed = QStringLiteral("Error: There is a button with the same name already!");
inline const QString kDeleted = QStringLiteral("Information: Data Deleted Succesfully!");
enum Reply { NoQuestion, Yes, No };

inline std::string EditorName(const testing::TestParamInfo<const EditorKind*>& info) { return info.param->name; }

class MenuEditorTest : public ScreenTest, public testing::WithParamInterface<const EditorKind*> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        StartMainScreenWithoutPasswords();
    }

    static const EditorKind& Kind() { return *GetParam(); }
    static MenuEditor& E() { return Kind().editor(); }

    static void Shared(const QString& sql, const QVariantList& params = {}) {
        auto t = OpenSetup2();
        t.db().Execute(sql, params);
    }
    static void Tabs(const QString& sql, const QVariantList& params = {}) {
        auto t = Kind().openTabs();
        t.db().Execute(sql, params);
    }

    // The editor's tab rows, each filled up with its placeholders.
    static void SetTabRows(const QList<QStringList>& rows) {
        Tabs(QStringLiteral("DELETE FROM %1").arg(QLatin1String(Kind().tabTable)));
        for (const QStringList& names : rows) {
            QVariantList values;
            for (int s = 1; s <= 8; ++s) values << names.value(s - 1, QStringLiteral("Sub Menu %1").arg(s));
            Tabs(QStringLiteral("INSERT INTO %1 (button1, button2, button3, button4, button5, button6, button7, "
                                "button8) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")
                     .arg(QLatin1String(Kind().tabTable)),
                 values);
        }
    }
    // The stored tab rows, each as its eight names joined by "|".
    static QStringList StoredTabRows() {
        auto t = Kind().openTabs();
        return RowTexts(t.db(), QStringLiteral("SELECT button1, button2, button3, button4, button5, button6, button7, "
                                               "button8 FROM %1 ORDER BY rowid")
                                    .arg(QLatin1String(Kind().tabTable)));
    }

    static void ClearPages() {
        for (const QString& table : Kind().pageTables) Shared("DELETE FROM " + table);
    }
    // One page of a sub-menu, a row in each page table; slots not given
    // keep their placeholders.
    static void AddPage(const QVariant& menu, int page, const QMap<int, QString>& captions = {},
                        const QMap<int, QString>& pictures = {}) {
        for (const QString& table : Kind().pageTables)
            Shared("INSERT INTO " + table + " (Menu, Page) VALUES (?1, ?2)", {menu, page});
        for (auto it = captions.cbegin(); it != captions.cend(); ++it)
            Shared(QStringLiteral("UPDATE %1 SET button%2 = ?1 WHERE rowid = (SELECT max(rowid) FROM %1)")
                       .arg(CaptionTable())
                       .arg(it.key()),
                   {it.value()});
        for (auto it = pictures.cbegin(); it != pictures.cend(); ++it)
            Shared(QStringLiteral("UPDATE %1 SET bp%2 = ?1 WHERE rowid = (SELECT max(rowid) FROM %1)")
                       .arg(PictureTable(it.key()))
                       .arg(it.key()),
                   {it.value()});
    }
    // Only the pages given, each as "Menu/Page", in every page table.
    static void SetPages(const QStringList& pages) {
        ClearPages();
        for (const QString& page : pages) AddPage(page.section('/', 0, 0), page.section('/', 1).toInt());
    }
    static QString CaptionTable() { return Kind().slotCount == 17 ? "Setup2" : "Setup4"; }
    static QString PictureTable(int slot) {
        return Kind().slotCount == 17 ? "Setup2" : slot <= 16 ? "Setup3" : "Setup5";
    }
    // Every page table's rows as "Menu/Page", each table as "Table: rows".
    static QStringList StoredPages() {
        QStringList tables;
        for (const QString& table : Kind().pageTables) {
            auto t = OpenSetup2();
            QStringList rows;
            for (const QVariantList& row : t.db().SelectRows("SELECT Menu, Page FROM " + table + " ORDER BY rowid"))
                rows << (row[0].isNull() ? QStringLiteral("<null>") : row[0].toString()) + "/" + row[1].toString();
            tables << table + ": " + rows.join(", ");
        }
        return tables;
    }
    // The same rows expected in every page table.
    static QStringList PagesEverywhere(const QStringList& rows) {
        QStringList tables;
        for (const QString& table : Kind().pageTables) tables << table + ": " + rows.join(", ");
        return tables;
    }

    static void Open() {
        if (E().IsLoaded()) E().Unload();
        E().OpenEditor();
    }

    static QLabel* Label(const QString& name) { return E().ControlAs<QLabel>(name); }
    static bool Visible(const QString& name) { return !E().Control(name)->isHidden(); }
    static void Click(const QString& name) { emit E().ControlAs<ClickLabel>(name)->clicked(); }
    static int TabNumber(int slot) { return MenuEditor::TabControl(slot); }
    static void ClickTab(int slot) { Click(QStringLiteral("LblCom%1").arg(TabNumber(slot))); }

    // The shown tabs left to right, the pressed one in brackets.
    static QStringList ShownTabs() {
        QStringList shown;
        for (int slot = 1; slot <= 8; ++slot) {
            const int n = TabNumber(slot);
            const QString caption = Label(QStringLiteral("LblCom%1").arg(n))->text();
            const bool pressed = Visible(QStringLiteral("ClkImgCom%1").arg(n));
            const bool normal = Visible(QStringLiteral("ImgCom%1").arg(n));
            if (pressed) shown << "[" + caption + "]";
            if (normal) shown << caption;
            EXPECT_FALSE(pressed && normal) << slot;
            EXPECT_EQ(pressed || normal, Visible(QStringLiteral("LblCom%1").arg(n))) << slot;
        }
        return shown;
    }
    static bool TabArrows() {
        EXPECT_EQ(Visible("ImgCom87"), Visible("ImgCom88"));
        return Visible("ImgCom87");
    }
    static QStringList SlotCaptions() {
        QStringList captions;
        for (int n = 1; n <= Kind().slotCount; ++n) captions << Label(QStringLiteral("LblCom%1").arg(n))->text();
        return captions;
    }
    // The captions of a page: the placeholders but for those given.
    static QStringList PageOf(const QMap<int, QString>& captions) {
        QStringList page;
        for (int n = 1; n <= Kind().slotCount; ++n) page << captions.value(n, QStringLiteral("Button%1").arg(n));
        return page;
    }
    static bool HasPicture(int slot) { return !Label(QStringLiteral("PicCom%1").arg(slot))->pixmap().isNull(); }

    QString WritePicture(const QString& name) {
        QDir().mkpath(Folder() + "/pics");
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = Folder() + "/pics/" + name;
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    // Answers the next Yes/No box; its question is kept.
    QStringList questions;
    void AnswerYesNo(bool yes) { test::AnswerYesNo(yes, &questions); }
    QStringList prompts;
    void Answer(const QStringList& answers) { AnswerInputBoxes(answers, &prompts); }

    static QStringList Messages() {
        const QStringList texts = MessageTexts();
        ClearRecordedMsgBoxes();
        return texts;
    }
};

}  // namespace qv::test
