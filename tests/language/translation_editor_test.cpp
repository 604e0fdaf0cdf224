// The translation editor through the real screen offscreen, its name prompt
// answered through the modal hook, on the language file a first start makes:
// the phrase slots, the opening, stepping through the phrases and saving.

#include "language/translation_editor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QSet>

#include "db/schema.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "support/modal_answers.h"
#include "support/screen_fixture.h"
#include "ui/dialog_results.h"
#include "ui/msgbox_recorder.h"

namespace qv {
namespace {

using test::ScreenTest;

const QString kPrompt = "Please enter the Name of the Language";
const QString kBlankMessage = "Error: Please type the translation here!";

// Fixture for the editor's tests. The helpers split into those that drive the screen (Open, Type,
// CloseUnsaved) and those that look at or change the language file behind it (Content, Rows,
// Stored, RowCount, Execute), so a test can compare what the editor shows with what is stored.
class TranslationEditorTest : public ScreenTest {
protected:
    // The editor opened as the regional settings screen opens it, the name
    // prompt answered in turn with `answers`.
    Form48& Open(const QStringList& answers) {
        // Cleared first, so that a test counts only the prompts of its latest opening.
        prompts.clear();
        // The answers must be in place before the editor is opened: the name prompt is modal, and
        // the opening does not return until it has been answered or cancelled.
        test::AnswerInputBoxes(answers, &prompts);
        OpenTranslationEditor();
        return screen<Form48>();
    }
    Form48& Open(const QString& name) { return Open(QStringList{name}); }
    // Closed without saving, as when the main screen restarts under it.
    static void CloseUnsaved(Form48& e) {
        // No event loop runs in a test, so a deletion that Qt has deferred happens only when its
        // event is sent by hand. Without that the old screen could linger into the next opening.
        e.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void Type(Form48& e, const QString& text) { e.Text8->setText(text); }

    static DbHandle File() { return OpenDatabase(LanguageDatabaseFile); }
    // Every row of every phrase table, as text: the whole file's content.
    static QStringList Content() {
        // A snapshot for comparing the file before and after an action. Text is quoted and Null is
        // not, so an empty phrase ('') differs from a Null one (NULL). Only rows are listed: an
        // empty table or a renamed column leaves no trace here.
        QStringList rows;
        auto f = File();
        for (const QVariantList& name : f.db().SelectRows("SELECT name FROM sqlite_master WHERE type = 'table'")) {
            const QString table = name.first().toString();
            for (const QVariantList& row : f.db().SelectRows("SELECT * FROM " + schema::Quoted(table))) {
                QStringList fields{table};
                for (const QVariant& v : row) fields << (v.isValid() ? "'" + v.toString() + "'" : "NULL");
                rows << fields.join('|');
            }
        }
        return rows;
    }
    // The rows of `table` whose Language is `language` exactly, each phrase by column.
    static QList<QVariantMap> Rows(const QString& table, const QString& language) {
        QList<QVariantMap> rows;
        auto t = OpenTable(LanguageDatabaseFile, table);
        for (; !t->Eof(); t->MoveNext()) {
            // The comparison is made here and not in SQL, and it is exact: "FRANÇAIS" and
            // "français" are two languages to this helper, though the editor takes them for one.
            // The tests of renamed rows depend on that.
            if (t->Text("Language") != language) continue;
            QVariantMap row;
            for (int i = 0; i < t->FieldCount(); ++i) row.insert(t->FieldName(i), t->Value(t->FieldName(i)));
            rows << row;
        }
        return rows;
    }
    static QString Stored(const QString& table, const QString& language, const QString& column) {
        // Takes the first matching row. The marker text keeps a missing row apart from a phrase
        // that is stored empty or Null, both of which read as "".
        const auto rows = Rows(table, language);
        return rows.isEmpty() ? QString("<no row>") : rows.first().value(column).toString();
    }
    static int RowCount(const QString& table) {
        return File().db().SelectValue("SELECT count(*) FROM " + schema::Quoted(table)).toInt();
    }
    static void Execute(const QString& sql, const QVariantList& params = {}) {
        // The temporary handle is gone at the end of this statement, before all connections are
        // closed, so whoever opens the file next starts from the changed content and schema.
        File().db().Execute(sql, params);
        CloseAllConnections();
    }

    // The texts of the prompts shown during the latest Open, in order; AnswerInputBoxes fills it
    // through the pointer it is given.
    QStringList prompts;
};

// ---- the slots --------------------------------------------------------------------

TEST_F(TranslationEditorTest, EveryPhraseHasASlotOfItsOwnAndTheFileTheSameColumns) {
    const auto& keys = schema::PhraseKeys();
    // As many keys as slots, each slot in range and none used twice: together these checks prove
    // that every slot belongs to exactly one phrase.
    ASSERT_EQ(keys.size(), schema::kPhraseSlots);
    QSet<int> used;
    for (const schema::PhraseKey& key : keys) {
        EXPECT_TRUE(key.slot >= 0 && key.slot < schema::kPhraseSlots) << key.table << "." << key.column;
        EXPECT_FALSE(used.contains(key.slot)) << "slot " << key.slot << " twice";
        used.insert(key.slot);
    }
    // The plain number pins the count itself. The checks above would still pass if the map and
    // kPhraseSlots grew together.
    EXPECT_EQ(used.size(), 851);
    // The samples show two traps. A column name alone does not identify a phrase: EC is slot 195
    // in DtoE and 776 in DtoE2. And a table's slots need not be one unbroken run: AtoB holds slots
    // 0 and 704, with slots of other tables between them.
    EXPECT_EQ(test::PhraseSlotOf("AtoB", "a"), 0);
    EXPECT_EQ(test::PhraseSlotOf("DtoE", "EC"), 195);
    EXPECT_EQ(test::PhraseSlotOf("DtoE2", "EC"), 776);
    EXPECT_EQ(test::PhraseSlotOf("AtoB", "APSTP"), 704);
    EXPECT_EQ(test::PhraseSlotOf("UtoZ2", "YMHS"), 849);
    EXPECT_EQ(test::PhraseSlotOf("UtoZ2", "Wednesday"), 848);

    // The file's columns are the map's, in the map's order, which is the
    // order a table's phrases are read and written in.
    for (const QString& table : schema::PhraseTableNames()) {
        QStringList mapped, inFile;
        for (const schema::PhraseKey& key : schema::PhraseKeysOf(table)) mapped << key.column;
        auto t = OpenTable(LanguageDatabaseFile, table);
        // Column 0 is the language's name, so the phrases of a row start at column 1.
        EXPECT_EQ(t->FieldName(0), "Language");
        for (int i = 1; i < t->FieldCount(); ++i) inFile << t->FieldName(i);
        EXPECT_EQ(inFile, mapped) << table.toStdString();
    }
    const auto c2 = schema::PhraseKeysOf("C2");
    EXPECT_EQ(QString(c2.first().column), "Center");
    EXPECT_EQ(QString(c2.last().column), "CTR");
}

// ---- opening ----------------------------------------------------------------------------

TEST_F(TranslationEditorTest, ACancelledNameReadsAndWritesNothingAndTheEditorCloses) {
    const QStringList before = Content();
    Form48& e = Open(QStringList{"", "   ", test::kCancel});
    EXPECT_EQ(prompts, QStringList({kPrompt, kPrompt, kPrompt})) << "blank answers are asked again";
    EXPECT_FALSE(e.IsLoaded());
    // An opening that got as far as reading would have put "a" here, the English text of slot 0.
    EXPECT_EQ(e.EnglishPhrases.at(0), "") << "nothing was read";
    EXPECT_EQ(e.Translations.at(0), "");
    EXPECT_EQ(Content(), before);
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

TEST_F(TranslationEditorTest, EnglishInAnyLetterCaseIsRefusedAndItsRowsNeverChange) {
    const QStringList before = Content();
    for (const char* english : {"english", " ENGLISH ", "English"}) {
        SCOPED_TRACE(english);
        ClearRecordedMsgBoxes();
        Form48& e = Open(QStringList{english, test::kCancel});
        EXPECT_EQ(prompts, QStringList({kPrompt, kPrompt})) << "asked again";
        // The message quotes the name without its outer spaces but in the letters typed: " ENGLISH
        // " is reported as "ENGLISH".
        EXPECT_EQ(test::MessageTexts(), QStringList({"Error: \"" + QString(english).trimmed() +
                                               "\" is English, the language the program is written in: its texts "
                                               "cannot be changed here.\r\nPlease enter the name of the language "
                                               "you translate into."}));
        EXPECT_FALSE(e.IsLoaded());
        EXPECT_EQ(Content(), before);
    }
    // Another name after the refusal opens as usual; its save leaves the
    // English rows as they were.
    Form48& e = Open(QStringList{"english", "Deutsch"});
    ASSERT_TRUE(e.Visible());
    EXPECT_EQ(e.Text2->text(), "Deutsch");
    // This button saves under the name in Text2 and, when the save succeeds, closes the editor.
    e.ImgCom1_Click();
    EXPECT_EQ(Rows("AtoB", "English").size(), 1);
    EXPECT_EQ(Stored("AtoB", "English", "a"), "a");
    EXPECT_EQ(Rows("AtoB", "Deutsch").size(), 1);
    // A save under an English name, however it came about, writes nothing.
    const QStringList saved = Content();
    Form48& again = Open("Deutsch");
    // The save goes by the name in Text2 at that moment, not by the one accepted at the prompt.
    // Changing the box gets past the check made on opening, so the save has to refuse English by
    // itself.
    again.Text2->setText("english");
    ClearRecordedMsgBoxes();
    again.ImgCom1_Click();
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_TRUE(RecordedMsgBoxes().at(0).prompt.contains("The English texts are never changed"));
    EXPECT_EQ(Content(), saved);
    CloseUnsaved(again);
}

TEST_F(TranslationEditorTest, ANewLanguageOpensOnSlotZeroWithNothingTranslated) {
    Form48& e = Open(QStringList{"  ", "Deutsch"});
    EXPECT_EQ(prompts.size(), 2);
    ASSERT_TRUE(e.Visible());
    EXPECT_FALSE(e.LanguageExists);
    EXPECT_EQ(e.EditedLanguageName, "Deutsch");
    EXPECT_EQ(e.Text2->text(), "Deutsch");
    EXPECT_EQ(e.CurrentSlot, 0);
    EXPECT_EQ(e.Text1->text(), "a");
    // The slot holds "none", the mark of an untranslated phrase, and the box shows that as empty.
    EXPECT_EQ(e.Text8->text(), "");
    EXPECT_EQ(e.Translations, QStringList(851, "none")) << "every slot, 850 too";
    EXPECT_EQ(e.EnglishPhrases.at(test::PhraseSlotOf("O", "OK")), "OK");
    EXPECT_FALSE(e.SkipMode());
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
}

TEST_F(TranslationEditorTest, AStoredLanguageIsFoundWhateverTheCaseOfItsLetters) {
    // The phrases checked below read as the prefix and the column's name, such as "fr APSTP" in
    // slot 704, so a text taken from the wrong language or column would be noticed.
    test::AddMarkedLanguage("Français", "fr ");
    test::AddMarkedLanguage("Ελληνικά", "el ");
    const struct {
        const char* typed;
        const char* prefix;
    } cases[] = {{"FRANÇAIS", "fr "}, {"français", "fr "}, {"ελληνικά", "el "}, {"ΕΛΛΗΝΙΚΆ", "el "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Form48& e = Open(QString(c.typed));
        EXPECT_TRUE(e.LanguageExists);
        EXPECT_EQ(e.Text8->text(), QString(c.prefix) + "a");
        EXPECT_EQ(e.Translations.at(test::PhraseSlotOf("O", "OK")), QString(c.prefix) + "OK");
        EXPECT_EQ(e.Translations.at(704), QString(c.prefix) + "APSTP");
        EXPECT_EQ(e.Translations.at(849), QString(c.prefix) + "YMHS");
        // Each case needs an editor that has been closed: opening one that is still open only
        // brings it to the front and asks for no name.
        CloseUnsaved(e);
    }
    // Spaces inside the name count.
    Form48& e = Open("Fran çais");
    EXPECT_FALSE(e.LanguageExists);
}

TEST_F(TranslationEditorTest, TheFirstRowNamedEnglishExactlyGivesTheEnglishTexts) {
    {
        // A second row named English, added after the first. Its text must not replace the "OK" of
        // the first row.
        auto t = OpenTable(LanguageDatabaseFile, "O");
        t->AddNew();
        t->SetValue("Language", "English");
        t->SetValue("OK", "second English row");
        t->Update();
    }
    // Here and in the next statement the only English row of a table is respelled, once in lower
    // case and once with outer spaces. Neither counts as English when the texts are read, unlike a
    // translated language's name, which is found in any letter case.
    Execute(R"(UPDATE "C" SET "Language" = 'english')");
    Execute(R"(UPDATE "DtoE" SET "Language" = ' English ')");
    Form48& e = Open("Deutsch");
    EXPECT_EQ(e.EnglishPhrases.at(test::PhraseSlotOf("O", "OK")), "OK");
    EXPECT_EQ(e.EnglishPhrases.at(test::PhraseSlotOf("C", "Cancel")), "") << "no English row in C";
    EXPECT_EQ(e.EnglishPhrases.at(test::PhraseSlotOf("DtoE", "EC")), "");
    // DtoE2 kept its English row, so its EC is still read although the EC of DtoE came out empty.
    EXPECT_EQ(e.EnglishPhrases.at(test::PhraseSlotOf("DtoE2", "EC")), "Example Coupon");
}

TEST_F(TranslationEditorTest, ATableWithoutTheLanguagesRowReadsNone) {
    test::AddMarkedLanguage("Deutsch", "de ");
    test::AddMarkedLanguage("Français", "fr ");
    // Two different gaps: H2 has no row for the language at all, while N2 has the row but a Null
    // phrase in it. The first must read as "none", the second as the empty text.
    Execute(R"(DELETE FROM "H2" WHERE "Language" = 'Français')");
    Execute(R"(UPDATE "N2" SET "NAN" = NULL WHERE "Language" = 'Français')");
    // Opened first to fill the slots with "de " texts. Had the next opening not reset the slots of
    // the missing H2 row, "de hw" would show up in the French translation.
    CloseUnsaved(Open("Deutsch"));
    Form48& e = Open("Français");
    EXPECT_EQ(e.Translations.at(test::PhraseSlotOf("H2", "hw")), "none") << "not what the Deutsch opening left";
    EXPECT_EQ(e.Translations.at(test::PhraseSlotOf("H2", "HardwareSetup")), "none");
    EXPECT_EQ(e.Translations.at(test::PhraseSlotOf("N2", "NAN")), "") << "a Null phrase reads as the empty text";
    EXPECT_EQ(e.Translations.at(test::PhraseSlotOf("N2", "np")), "fr np");

    // The save levels the two gaps: the missing row is added, and both phrases end up stored as
    // "none".
    e.ImgCom1_Click();
    EXPECT_FALSE(e.IsLoaded());
    EXPECT_EQ(Rows("H2", "Français").size(), 1) << "the table got the language's row";
    EXPECT_EQ(Stored("H2", "Français", "hw"), "none");
    EXPECT_EQ(Stored("N2", "Français", "NAN"), "none") << "a blank phrase is saved as none";
    EXPECT_EQ(Stored("H2", "Deutsch", "hw"), "de hw");
}

TEST_F(TranslationEditorTest, ALanguageFileThatCannotBeReadIsToldAndNothingWritten) {
    // Each case breaks the file a bit more; `said` is the name of the missing table or column that
    // the message must contain.
    const struct {
        const char* name;
        const char* sql;
        const char* said;
    } cases[] = {
        // The later table first: the file stays broken for the next case.
        {"a missing table", R"(DROP TABLE "TitoT")", "TitoT"},
        {"a missing column", R"(ALTER TABLE "S2" DROP COLUMN "Sunday")", "Sunday"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Execute(c.sql);
        const QStringList before = Content();
        ClearRecordedMsgBoxes();
        Form48& e = Open("Deutsch");
        EXPECT_FALSE(e.IsLoaded()) << "closed again";
        ASSERT_EQ(RecordedMsgBoxes().size(), 1);
        EXPECT_EQ(RecordedMsgBoxes().first().title, "Error");
        // In the second case TitoT is still missing too, yet the message has to name Sunday: S2 is
        // reached first.
        EXPECT_TRUE(RecordedMsgBoxes().first().prompt.contains(c.said)) << RecordedMsgBoxes().first().prompt.toStdString();
        EXPECT_EQ(Content(), before);
    }
    // An open connection would keep the file from being removed on Windows, and elsewhere would go
    // on reading the removed file.
    CloseAllConnections();
    ASSERT_TRUE(QFile::remove(MapFixedPath(LanguageDatabaseFile)));
    ClearRecordedMsgBoxes();
    Form48& e = Open("Deutsch");
    EXPECT_FALSE(e.IsLoaded());
    ASSERT_EQ(RecordedMsgBoxes().size(), 1);
    EXPECT_TRUE(RecordedMsgBoxes().first().prompt.contains("tz229.mdb"));
    // SQLite by default creates a file that is not there when it is opened, so this checks that a
    // failed opening leaves no empty language file behind.
    EXPECT_FALSE(QFile::exists(MapFixedPath(LanguageDatabaseFile))) << "no file is made";
}

TEST_F(TranslationEditorTest, OpenedAgainWhileOpenTheEditorComesToTheFront) {
    Form48& e = Open("Deutsch");
    Type(e, "eins");
    e.ImgCom4_Click();
    // The second opening asks for no name, so this flag says nothing about it. Taking it for a
    // fresh cancel would close the editor and lose the unsaved "eins".
    InputBoxCancelled = true;  // left over from some earlier box
    OpenTranslationEditor();
    EXPECT_TRUE(e.Visible());
    // Still on slot 1, where the submit led: the second opening did not start over at slot 0.
    EXPECT_EQ(e.CurrentSlot, 1);
    EXPECT_EQ(Rows("AtoB", "Deutsch").size(), 0) << "nothing saved yet";
}

// ---- stepping ------------------------------------------------------------------------------

TEST_F(TranslationEditorTest, SkipAndSubmitStepToTheNextSlotOrTheNextOneToDo) {
    // Slots 1 to 5 as a translator may find them; slot 0 untranslated.
    const QStringList later = {"eins", "None", "", "  ", "none", "sechs"};
    enum Button { Skip, Submit };
    // Traced from slot 0 in skip mode: Skip passes "eins" and "None" and stops at slot 3, whose
    // text is empty. Submit also passes the empty slot 3 and the blank slot 4 and stops at slot 5,
    // the first that holds exactly "none". The two buttons thus differ in what they count as still
    // to do.
    const struct {
        const char* name;
        bool skipMode;
        Button button;
        const char* typed;
        int slot;             // the slot shown after
        const char* atZero;   // slot 0's translation after
        const char* shown;    // the translation box after
        const char* message;  // the message shown, if any
    } cases[] = {
        {"Skip> goes on", false, Skip, "typed", 1, "none", "eins", nullptr},
        {"Skip> drops the typed text", false, Skip, "", 1, "none", "eins", nullptr},
        {"Skip> in skip mode stops at an empty translation", true, Skip, "x", 3, "none", "", nullptr},
        {"Submit keeps the trimmed text", false, Submit, "  null  ", 1, "null", "eins", nullptr},
        {"Submit in skip mode stops only at none", true, Submit, "null", 5, "null", "", nullptr},
        {"Submit of blanks keeps the slot", false, Submit, "   ", 0, "none", "   ", "Error: Please type the translation here!"},
        {"Submit of nothing in skip mode", true, Submit, "", 0, "none", "", "Error: Please type the translation here!"},
    };
    Form48& e = Open("Deutsch");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One editor serves all the cases, so the slots, the position and the skip mode are set
        // again before each.
        for (int i = 0; i < later.size(); ++i) e.Translations[i + 1] = later.at(i);
        e.Translations[0] = "none";
        e.CurrentSlot = 0;
        // ImgUnChk2 turns skip mode on and ImgChk2 turns it off, so a click is made only when the
        // mode differs from the one wanted.
        if (e.SkipMode() != c.skipMode) c.skipMode ? e.ImgUnChk2_Click() : e.ImgChk2_Click();
        ASSERT_EQ(e.SkipMode(), c.skipMode);
        Type(e, c.typed);
        ClearRecordedMsgBoxes();
        c.button == Skip ? e.ImgCom2_Click() : e.ImgCom4_Click();
        EXPECT_EQ(e.CurrentSlot, c.slot);
        EXPECT_EQ(e.Translations.at(0), c.atZero);
        EXPECT_EQ(e.Text8->text(), c.shown);
        EXPECT_EQ(test::MessageTexts(), c.message ? QStringList{c.message} : QStringList{});
        EXPECT_EQ(e.Translations.mid(1, later.size()), later) << "later slots untouched";
    }
    EXPECT_TRUE(e.Visible());
}

TEST_F(TranslationEditorTest, TheTranslationShownIsAsStoredButNoneShowsEmpty) {
    test::AddMarkedLanguage("Deutsch", "de ");
    Execute(R"(UPDATE "AtoB" SET "a" = ' none ', "About" = 'None', "access" = ' Zugang ', "account" = 'NONE'
               WHERE "Language" = 'Deutsch')");
    Form48& e = Open("Deutsch");
    // Outer spaces do not matter when "none" is recognised, but letter case does: ' none ' shows
    // empty, while "None" and "NONE" show as ordinary texts. " Zugang " keeps its spaces.
    const QStringList shown = {"", "None", " Zugang ", "NONE", "de accounting"};
    for (int slot = 0; slot < shown.size(); ++slot) {
        EXPECT_EQ(e.CurrentSlot, slot);
        EXPECT_EQ(e.Text8->text(), shown.at(slot)) << slot;
        e.ImgCom2_Click();
    }
    // Skip mode passes "None" and "NONE": they are translations.
    e.ImgUnChk2_Click();
    e.CurrentSlot = 0;
    // The only slot left to do. From slot 0 the skip passes the texts in slots 1 to 3 and has to
    // stop here.
    e.Translations[4] = "none";
    e.ImgCom2_Click();
    EXPECT_EQ(e.CurrentSlot, 4);
}

TEST_F(TranslationEditorTest, InSkipModeAllTranslatedLandsOnTheLastSlot) {
    Form48& e = Open("Deutsch");
    // With nothing left to do the search finds no slot to stop at. It must end on the last slot,
    // 850, and not run past it or stay at 0.
    e.Translations.fill("done");
    e.Translations[Form48::kLastSlot] = "zuletzt";
    e.ImgUnChk2_Click();
    e.ImgCom2_Click();
    EXPECT_EQ(e.CurrentSlot, 850);
    EXPECT_EQ(e.Text1->text(), "New Administrator Pass");
    EXPECT_EQ(e.Text8->text(), "zuletzt");
}

TEST_F(TranslationEditorTest, TheLastSlotCannotBeSkippedAndEndsWithTheSave) {
    Form48& e = Open("Deutsch");
    // One skip for each slot before the last: 850 clicks lead from slot 0 to slot 850.
    for (int n = 0; n < Form48::kLastSlot; ++n) e.ImgCom2_Click();
    ASSERT_EQ(e.CurrentSlot, 850);
    Type(e, "  ");
    // There is no slot to go on to, so here Skip acts like Submit and demands a text. A blank one
    // gives the message, and nothing is saved.
    e.ImgCom2_Click();
    EXPECT_EQ(test::MessageTexts(), QStringList{kBlankMessage});
    EXPECT_EQ(e.CurrentSlot, 850);
    EXPECT_TRUE(e.Visible());
    EXPECT_EQ(Rows("UtoZ2", "Deutsch").size(), 0);
    EXPECT_EQ(Rows("N2", "Deutsch").size(), 0);

    ClearRecordedMsgBoxes();
    Type(e, " Meldung ");
    // With a text in the box the same button keeps it trimmed, saves the whole language and closes
    // the editor. Slot 850 is the column NAP of N2; the slots skipped on the way are stored as
    // "none".
    e.ImgCom2_Click();
    EXPECT_EQ(test::MessageTexts(), QStringList{"Information: Operation completed!"});
    EXPECT_FALSE(e.IsLoaded());
    EXPECT_EQ(Stored("N2", "Deutsch", "NAP"), "Meldung");
    EXPECT_EQ(Stored("AtoB", "Deutsch", "APSTP"), "none");
}

TEST_F(TranslationEditorTest, WithoutANameTheButtonsDoNothingAndBackSavesNothing) {
    const QStringList before = Content();
    Form48& e = screen<Form48>();
    // Loading the screen directly leaves out the opener, which would close the editor after the
    // cancelled prompt. It stays loaded without a language name, and its buttons have to cope with
    // that.
    test::AnswerInputBoxes({test::kCancel}, nullptr);
    e.Load();  // the screen as the opener finds it after a cancel
    Type(e, "text");
    e.ImgCom4_Click();
    e.ImgCom2_Click();
    EXPECT_EQ(e.CurrentSlot, 0);
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    // The button that saves elsewhere only closes the editor here, as there is no name to save
    // under.
    e.ImgCom1_Click();
    EXPECT_FALSE(e.IsLoaded());
    EXPECT_EQ(Content(), before);
}

// ---- saving ------------------------------------------------------------------------------

TEST_F(TranslationEditorTest, ANewLanguageGetsOneRowInEveryTableUnderItsTypedName) {
    Form48& e = Open("  français ");
    Type(e, " un ");
    e.ImgCom4_Click();
    // A blank box is no obstacle to Skip before the last slot; only Submit would complain.
    Type(e, "   ");
    e.ImgCom2_Click();  // slot 1 skipped
    // Set directly, past the trimming that Submit does. The save turns the blank text into "none"
    // but stores " avec espaces " with its spaces: it does not trim the texts it keeps.
    e.Translations[2] = "  ";
    e.Translations[3] = " avec espaces ";
    e.ImgCom1_Click();
    EXPECT_FALSE(e.IsLoaded());
    for (const QString& table : schema::PhraseTableNames()) {
        ASSERT_EQ(Rows(table, "français").size(), 1) << table.toStdString();
        // The English row and the new one.
        EXPECT_EQ(RowCount(table), 2) << table.toStdString();
    }
    EXPECT_EQ(Stored("AtoB", "français", "a"), "un");
    EXPECT_EQ(Stored("AtoB", "français", "About"), "none");
    EXPECT_EQ(Stored("AtoB", "français", "access"), "none") << "a blank translation is saved as none";
    EXPECT_EQ(Stored("AtoB", "français", "account"), " avec espaces ");
    EXPECT_EQ(Stored("O", "français", "OK"), "none");
    EXPECT_EQ(Stored("AtoB", "English", "a"), "a") << "the English row is untouched";
}

TEST_F(TranslationEditorTest, AStoredLanguageIsRewrittenUnderTheNameAsTyped) {
    // Stored in capitals and opened below in small letters, so the save has to rename the rows as
    // well as rewrite their phrases.
    test::AddMarkedLanguage("FRANÇAIS", "fr ");
    test::AddMarkedLanguage("Deutsch", "de ");
    // A second row of the language in O: only the first is the language's.
    {
        auto t = OpenTable(LanguageDatabaseFile, "O");
        t->AddNew();
        t->SetValue("Language", "français");
        t->SetValue("OK", "second row");
        t->Update();
    }
    Form48& e = Open("français");
    ASSERT_TRUE(e.LanguageExists);
    Type(e, "un");
    e.ImgCom4_Click();
    e.ImgCom1_Click();
    for (const QString& table : schema::PhraseTableNames()) {
        EXPECT_EQ(Rows(table, "FRANÇAIS").size(), 0) << table.toStdString();
        // O has two: its first row, renamed by the save, and the second, which bore this spelling
        // from the start.
        EXPECT_EQ(Rows(table, "français").size(), table == "O" ? 2 : 1) << table.toStdString();
    }
    EXPECT_EQ(Stored("AtoB", "français", "a"), "un");
    EXPECT_EQ(Stored("AtoB", "français", "About"), "fr About") << "what was not changed is written back as it was";
    EXPECT_EQ(Rows("O", "français").last().value("OK"), "second row");
    EXPECT_EQ(Stored("AtoB", "Deutsch", "a"), "de a");

    // The second opening finds what the first saved and updates it.
    Form48& again = Open("Français");
    EXPECT_TRUE(again.LanguageExists);
    EXPECT_EQ(again.Text8->text(), "un");
    again.ImgCom1_Click();
    // One row in O too: only the first row of the language takes the new spelling, and the second
    // stays "français", which Rows does not match.
    for (const QString& table : schema::PhraseTableNames())
        EXPECT_EQ(Rows(table, "Français").size(), 1) << table.toStdString();
    // English, Deutsch and the one French row: saving twice under changing spellings added none.
    EXPECT_EQ(RowCount("AtoB"), 3);
}

TEST_F(TranslationEditorTest, TwoPhrasesOfTheSameNameOrOfTheLastSlotsKeepTheirOwnTexts) {
    Form48& e = Open("Deutsch");
    e.Translations[704] = "Anzahl APSTP";
    e.Translations[849] = "Meldung YMHS";
    // Had the slots been looked up by column name alone, one of the two EC texts would overwrite
    // the other on saving or on reading.
    e.Translations[test::PhraseSlotOf("DtoE", "EC")] = "EC eins";
    e.Translations[test::PhraseSlotOf("DtoE2", "EC")] = "EC zwei";
    e.ImgCom1_Click();
    EXPECT_EQ(Stored("AtoB", "Deutsch", "APSTP"), "Anzahl APSTP");
    EXPECT_EQ(Stored("UtoZ2", "Deutsch", "YMHS"), "Meldung YMHS");
    EXPECT_EQ(Stored("DtoE", "Deutsch", "EC"), "EC eins");
    EXPECT_EQ(Stored("DtoE2", "Deutsch", "EC"), "EC zwei");

    Form48& again = Open("Deutsch");
    EXPECT_EQ(again.Translations.at(704), "Anzahl APSTP");
    EXPECT_EQ(again.Translations.at(849), "Meldung YMHS");
    EXPECT_EQ(again.Translations.at(195), "EC eins");
    EXPECT_EQ(again.Translations.at(776), "EC zwei");
}

TEST_F(TranslationEditorTest, ASaveFailingAtTheTenthTableLeavesTheFileAsItWasAndTheEditorOpen) {
    test::AddMarkedLanguage("Français", "fr ");
    // Français is stored already and Deutsch is not, so the failure is tried both when rows are
    // updated and when they are added.
    for (const char* name : {"Français", "Deutsch"}) {
        SCOPED_TRACE(name);
        Form48& e = Open(QString(name));
        Type(e, "changé");
        e.ImgCom4_Click();
        // The file changed under the editor: the tenth table lost a column.
        ASSERT_EQ(schema::PhraseTableNames().at(9), "H2");
        Execute(R"(ALTER TABLE "H2" DROP COLUMN "HardwareSetup")");
        // Taken after the column was dropped, so that the comparison shows only what the save did.
        const QStringList before = Content();
        ClearRecordedMsgBoxes();
        e.ImgCom1_Click();
        // The tables before the tenth had been written when the save failed, so equal content
        // means that their changes were undone as well.
        EXPECT_EQ(Content(), before);
        ASSERT_EQ(RecordedMsgBoxes().size(), 1);
        EXPECT_EQ(RecordedMsgBoxes().first().title, "Error");
        EXPECT_TRUE(RecordedMsgBoxes().first().prompt.contains("HardwareSetup"));
        EXPECT_TRUE(e.Visible()) << "the editor stays open";
        // The typed texts and the position outlive the failure, which is what lets the same editor
        // save again below.
        EXPECT_EQ(e.Translations.at(0), "changé");
        EXPECT_EQ(e.CurrentSlot, 1);
        // With the column back the same editor saves.
        Execute(R"(ALTER TABLE "H2" ADD COLUMN "HardwareSetup" TEXT DEFAULT 'none')");
        e.ImgCom1_Click();
        EXPECT_FALSE(e.IsLoaded());
        EXPECT_EQ(Stored("AtoB", name, "a"), "changé");
        // A phrase nobody touched: the stored language keeps its own text, the new one gets
        // "none".
        EXPECT_EQ(Stored("UtoZ2", name, "YMHS"), QString(name) == "Français" ? "fr YMHS" : "none");
    }
}

}  // namespace
}  // namespace qv
