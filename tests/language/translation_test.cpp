// The language file as a fresh register gets it, loading a language's
// phrases, and fitting translated captions into their boxes.

#include "language/translation.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QTextLayout>

#include "ui/controls.h"
#include "dialogs/input_boxes.h"
#include "db/schema.h"
#include "db/table_openers.h"
#include "ui/caption_box.h"
#include "ui/caption_fitting.h"
#include "db/english_phrases.h"
#include "platform/data_folder.h"
#include "support/screen_fixture.h"
#include "ui/language.h"

namespace qv {
namespace {

using test::ScreenTest;

class TranslationTest : public ScreenTest {
protected:
    // Appends a row of `language` to a phrase table, every phrase "<language>:<column>".
    void AddRow(const QString& table, const QVariant& language, const QVariantMap& overrides = {}) {
        auto t = OpenTable(LanguageDatabaseFile, table);
        t->AddNew();
        t->SetValue("Language", language);
        for (int i = 1; i < t->FieldCount(); ++i) {
            const QString column = t->FieldName(i);
            t->SetValue(column, overrides.contains(column) ? overrides.value(column)
                                                           : QVariant(language.toString() + ":" + column));
        }
        t->Update();
    }
    void AddLanguageEverywhere(const QString& language) {
        for (const QString& table : schema::PhraseTableNames()) AddRow(table, language);
    }
};

TEST_F(TranslationTest, EveryPhraseHasItsEnglishRow) {
    int phrases = 0;
    for (const QString& table : schema::PhraseTableNames()) {
        auto t = OpenTable(LanguageDatabaseFile, table);
        ASSERT_FALSE(t->Eof());
        EXPECT_EQ(t->Text("Language"), "English");
        for (int i = 1; i < t->FieldCount(); ++i) {
            const QString key = table + "." + t->FieldName(i);
            EXPECT_FALSE(t->Text(t->FieldName(i)).isEmpty()) << key.toStdString();
            EXPECT_EQ(t->Text(t->FieldName(i)), EnglishPhraseTexts().value(key)) << key.toStdString();
            ++phrases;
        }
    }
    EXPECT_EQ(phrases, 851);
    EXPECT_EQ(EnglishPhraseTexts().size(), 851);
    EXPECT_EQ(EnglishPhraseTexts().value("O.OK"), "OK");
    EXPECT_EQ(EnglishPhraseTexts().value("C.Cancel"), "Cancel");
}

TEST_F(TranslationTest, TheFirstRowOfTheExactLanguageNameIsLoaded) {
    AddLanguageEverywhere("French");
    AddRow("O", "French", {{"OK", "second French row"}});
    AddRow("C", "french", {{"Cancel", "lower-case name"}});
    AddRow("N2", "French ", {{"NAN", "trailing blank"}});
    LanguageName = "French";
    LoadLanguagePhrases();
    EXPECT_EQ(PhraseTable.size(), 851);
    EXPECT_EQ(Phrase("O.OK"), "French:OK");
    EXPECT_EQ(Phrase("C.Cancel"), "French:Cancel");
    EXPECT_EQ(Phrase("N2.NAN"), "French:NAN");
    EXPECT_EQ(Phrase("P2.PC"), "French:PC");
    EXPECT_EQ(Phrase("PmtoR.PC"), "French:PC");
}

TEST_F(TranslationTest, TablesWithoutTheLanguageKeepWhatTheyHeld) {
    AddLanguageEverywhere("French");
    LanguageName = "French";
    LoadLanguagePhrases();
    for (const QString& table : schema::PhraseTableNames())
        if (table != "C") AddRow(table, "Deutsch");
    LanguageName = "Deutsch";
    LoadLanguagePhrases();
    EXPECT_EQ(Phrase("O.OK"), "Deutsch:OK");
    EXPECT_EQ(Phrase("C.Cancel"), "French:Cancel") << "no Deutsch row in C";
}

TEST_F(TranslationTest, ANullPhraseEndsTheLoadButANullNanDoesNot) {
    AddLanguageEverywhere("Español");
    AddRow("N2", "Nulls", {{"NAN", Null()}});
    LanguageName = "Nulls";
    PhraseTable.insert("N2.NAN", "before");
    // Only N2 has the language: its Null NAN is stored as Null and the load goes on.
    LoadLanguagePhrases();
    EXPECT_FALSE(PhraseTable.value("N2.NAN").isValid());

    CloseAllConnections();
    {
        auto t = OpenTable(LanguageDatabaseFile, "AtoB");
        ASSERT_TRUE(t->FindFirst("Language = ?1", {"Español"}));
        t->Edit();
        t->SetValue("About", Null());
        t->Update();
    }
    LanguageName = "Español";
    EXPECT_THROW(LoadLanguagePhrases(), DbError);
    EXPECT_EQ(Phrase("AtoB.a"), "Español:a") << "stored before the failing column";
    EXPECT_EQ(Phrase("O.OK"), "") << "no later table is read";
}

TEST_F(TranslationTest, AMissingLanguageFileChangesNothing) {
    PhraseTable.insert("O.OK", "Bien");
    CloseAllConnections();
    ASSERT_TRUE(QFile::remove(MapFixedPath(LanguageDatabaseFile)));
    LanguageName = "French";
    EXPECT_THROW(LoadLanguagePhrases(), DbError);
    EXPECT_EQ(Phrase("O.OK"), "Bien");
}

TEST_F(TranslationTest, ALoadedLanguageShowsOnTheInputBox) {
    AddLanguageEverywhere("Deutsch");
    AddRow("C", "Deutsch0", {});
    LanguageName = "Deutsch";
    LoadLanguagePhrases();
    QString cancel, ok;
    WhenModal("Form43", [&](Screen& s) {
        auto& b = static_cast<InputBoxScreen&>(s);
        cancel = b.Label26->text();
        ok = b.Label2->text();
        b.ImgCom72_Click();
    });
    TextInputBox("Menge:");
    EXPECT_EQ(cancel, "Deutsch:Cancel");
    EXPECT_EQ(ok, "Deutsch:OK");
}

// ---- caption fitting ---------------------------------------------------------

QLabel* MakeFitLabel(QWidget* parent, const QString& text, int width, int height, double points) {
    auto* label = new QLabel(parent);
    label->setText(text);
    label->setFont(ScreenFont("Tahoma", points, true));
    Place(label, 1200, 600, width, height);
    return label;
}

// A one-line caption shrinks in its own box, so that it keeps its side or
// its middle; one too wide even at the smallest size it takes keeps the box
// too, and is cut there with an ellipsis on the side it is aligned to.
TEST(CaptionFitting, AOneLineCaptionShrinksInItsBoxAndKeepsItsAlignment) {
    const QString longWord = QString("Ausgewählte_Artikel_zurückerstatten").repeated(4);
    const struct {
        const char* what;
        Qt::Alignment alignment;
        QString caption;
        bool fits;
    } cases[] = {
        {"left, shrunk", Qt::AlignLeft | Qt::AlignVCenter, "  Zurückerstatten  ", true},
        {"right, shrunk", Qt::AlignRight | Qt::AlignVCenter, "Zurückerstatten", true},
        {"centred, shrunk", Qt::AlignCenter, "Zurückerstatten", true},
        {"right, fits at once", Qt::AlignRight | Qt::AlignVCenter, "OK", true},
        {"left, too wide", Qt::AlignLeft | Qt::AlignVCenter, longWord, false},
        {"right, too wide", Qt::AlignRight | Qt::AlignVCenter, longWord, false},
        {"centred, too wide", Qt::AlignCenter, longWord, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget parent;
        QLabel* label = MakeFitLabel(&parent, c.caption, 1335, 255, 8.25);
        label->setAlignment(c.alignment);
        const QRect design = label->geometry();
        FitCaption(label);
        EXPECT_EQ(label->text(), c.caption.trimmed()) << "trimmed";
        EXPECT_FALSE(label->wordWrap());
        EXPECT_EQ(label->alignment(), c.alignment);
        EXPECT_EQ(label->geometry(), design) << "its box kept";
        const int textWidth = QFontMetrics(label->font()).horizontalAdvance(label->text());
        const ShownCaption shown = CaptionAsShown(label);
        EXPECT_TRUE(label->rect().contains(shown.rect));
        if (c.fits) {
            EXPECT_LE(textWidth, design.width());
            EXPECT_FALSE(shown.laidOut) << "drawn by the label itself";
            EXPECT_EQ(shown.lines, QStringList{label->text()});
            continue;
        }
        // At the smallest size the box holds two lines: the word is broken
        // over them, and cut at the end of the second.
        EXPECT_TRUE(shown.cut);
        ASSERT_EQ(shown.lines.size(), 2);
        EXPECT_TRUE(shown.lines.first().endsWith(QLatin1Char('-'))) << "the break marked";
        EXPECT_TRUE(longWord.startsWith(shown.lines.first().chopped(1)));
        EXPECT_TRUE(shown.lines.last().endsWith(QChar(0x2026)));
        if (c.alignment & Qt::AlignRight)
            EXPECT_EQ(shown.rect.right(), label->rect().right());
        else if (c.alignment & Qt::AlignHCenter)
            EXPECT_NEAR(shown.rect.center().x(), label->rect().center().x(), 1);
        else
            EXPECT_EQ(shown.rect.left(), 0);
    }
}

// A caption a pixel wider than its box is not left to the label, which
// would push its first letter's stem (right-aligned) or its last (left-
// aligned) off the box: it is wrapped within the box instead.
TEST(CaptionFitting, ACaptionAPixelTooWideIsWrappedNotCutAtItsEdge) {
    const QString caption = "Label format::";
    const struct {
        const char* what;
        Qt::Alignment alignment;
        int over;  // pixels the caption is wider than its box
        bool laidOut;
    } cases[] = {
        {"right, as wide as its box", Qt::AlignRight | Qt::AlignVCenter, 0, false},
        {"right, one pixel over", Qt::AlignRight | Qt::AlignVCenter, 1, true},
        {"left, one pixel over", Qt::AlignLeft | Qt::AlignVCenter, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget parent;
        QLabel label(caption, &parent);
        QFont font("Tahoma");
        font.setPointSizeF(7);
        font.setBold(true);
        label.setFont(font);
        label.setAlignment(c.alignment);
        const QFontMetrics fm(font);
        QTextLayout layout(caption, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1e6);
        layout.endLayout();
        const int width = qRound(line.naturalTextWidth());
        label.setGeometry(0, 0, width - c.over, 2 * fm.lineSpacing() + 2);
        KeepCaptionInBox(&label);
        const ShownCaption shown = CaptionAsShown(&label);
        EXPECT_EQ(shown.laidOut, c.laidOut);
        EXPECT_TRUE(label.rect().contains(shown.rect));
        if (c.laidOut) {
            EXPECT_TRUE(shown.lines.first().startsWith("Label"));
            EXPECT_TRUE(shown.lines.join(' ').startsWith("Label format"));
        }
    }
}

// A word broken over lines carries a hyphen at each break, within the
// width of its line; a caption broken at its blanks, or at a hyphen of its
// own, gets none.
TEST(CaptionFitting, AWordBrokenOverLinesCarriesAHyphen) {
    const struct {
        const char* what;
        QString caption;
        int width;  // twips
        bool hyphened;
        const char* between;  // what joins the lines back into the caption
    } cases[] = {
        {"one long word", "Kalenderkalenderkalender", 600, true, ""},
        {"words at blanks", "Clear All Items", 750, false, " "},
        {"at its own hyphen", "Datum-Uhrzeit", 900, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget parent;
        QLabel* label = MakeFitLabel(&parent, c.caption, c.width, 1500, 8.25);
        KeepCaptionInBox(label);
        const ShownCaption shown = CaptionAsShown(label);
        ASSERT_TRUE(shown.laidOut);
        EXPECT_FALSE(shown.cut);
        ASSERT_GE(shown.lines.size(), 2);
        QStringList back;
        for (qsizetype i = 0; i < shown.lines.size(); ++i) {
            const QString& line = shown.lines.at(i);
            EXPECT_LE(QFontMetrics(shown.font).horizontalAdvance(line), label->width()) << line.toStdString();
            const bool marked = c.hyphened && i + 1 < shown.lines.size();
            if (marked) {
                EXPECT_TRUE(line.endsWith(QLatin1Char('-'))) << line.toStdString();
            }
            back << (marked ? line.chopped(1) : line);
        }
        EXPECT_EQ(back.join(QLatin1String(c.between)), c.caption) << "nothing added but the hyphens";
    }
}

// A caption changed after its fitting is fitted again from the label's
// design: a longer one shrinks from the designed size, a shorter one grows
// back to it; fitting the same caption twice changes nothing.
TEST(CaptionFitting, ACaptionChangedAfterFittingIsFittedAgainFromItsDesign) {
    QWidget parent;
    QLabel* label = MakeFitLabel(&parent, "Date Range", 1335, 255, 8.25);
    label->setAlignment(Qt::AlignCenter);
    const QRect design = label->geometry();
    FitCaption(label);
    EXPECT_DOUBLE_EQ(LabelFontSize(label), 8.25);
    EXPECT_EQ(FittedCaption(label), "Date Range");

    SetFittedCaption(label, "Pfx: Datumsbereiche");
    const double shrunk = LabelFontSize(label);
    EXPECT_LT(shrunk, 8.25);
    EXPECT_EQ(label->geometry(), design);
    FitCaption(label);
    EXPECT_DOUBLE_EQ(LabelFontSize(label), shrunk) << "the same caption fitted again";
    EXPECT_EQ(label->geometry(), design);

    SetFittedCaption(label, "Datum");
    EXPECT_DOUBLE_EQ(LabelFontSize(label), 8.25) << "back to the designed size";
    EXPECT_EQ(label->geometry(), design);
    EXPECT_EQ(FittedCaption(label), "Datum");

    // Placed elsewhere since: that is its box now.
    Place(label, 300, 300, 2000, 255);
    const QRect moved = label->geometry();
    SetFittedCaption(label, "Pfx: Datumsbereich");
    EXPECT_EQ(label->geometry(), moved);

    // A label never fitted just takes the caption.
    QLabel* plain = MakeFitLabel(&parent, "Total", 600, 255, 8.25);
    const QFont font = plain->font();
    SetFittedCaption(plain, "Pfx: Gesamtbetrag aller Rechnungen");
    EXPECT_EQ(plain->font(), font);
    EXPECT_TRUE(FittedCaption(plain).isEmpty());
}

TEST(CaptionFitting, ACaptionThatFitsKeepsItsFont) {
    QWidget parent;
    QLabel* label = MakeFitLabel(&parent, "OK", 1335, 255, 8.25);
    FitCaption(label);
    EXPECT_DOUBLE_EQ(LabelFontSize(label), 8.25);
    QLabel* two = MakeFitLabel(&parent, "On Screen", 1335, 615, 8.25);
    FitCaption(two);
    EXPECT_DOUBLE_EQ(LabelFontSize(two), 8.25);
    EXPECT_TRUE(two->wordWrap());
    EXPECT_EQ(two->size(), QSize(TwipsToPixels(1335), TwipsToPixels(615))) << "its box kept";
}

TEST(CaptionFitting, AMultiLineCaptionShrinksOrIsCutInItsBox) {
    QWidget parent;
    // Two lines: shrinks while the size still changes, down to a fit.
    QLabel* two = MakeFitLabel(&parent, "Bildschirm Tastatur anzeigen", 855, 375, 8.25);
    FitCaption(two);
    EXPECT_LT(LabelFontSize(two), 8.25);
    EXPECT_LE(QFontMetrics(two->font()).horizontalAdvance(two->text()) / 2, two->width());
    EXPECT_TRUE(two->wordWrap());

    // Three lines and more: sizes that round away from the size set count as
    // failed steps; after four the caption keeps its box (a box grown would
    // cover its neighbours), wrapped in it and cut with an ellipsis.
    const QString longer = QString("Une phrase beaucoup trop longue pour tenir dans cette petite étiquette ici même, "
                                   "et qui continue encore bien après. ")
                               .repeated(3)
                               .trimmed();
    QLabel* many = MakeFitLabel(&parent, longer, 855, 975, 8.25);
    const QRect design = many->geometry();
    FitCaption(many);
    EXPECT_EQ(many->geometry(), design);
    EXPECT_EQ(many->text(), longer) << "the label keeps the whole caption";
    const ShownCaption shown = CaptionAsShown(many);
    EXPECT_TRUE(shown.cut);
    EXPECT_GT(shown.lines.size(), 3);
    EXPECT_TRUE(shown.lines.last().endsWith(QChar(0x2026)));
    EXPECT_TRUE(many->rect().contains(shown.rect));
    EXPECT_TRUE(longer.startsWith(shown.lines.first()));
    FitCaption(many);
    EXPECT_EQ(many->geometry(), design) << "fitted again from its design";
}

TEST(CaptionFitting, AFrameTakesTheFontItsCaptionFitsIn) {
    QWidget parent;
    auto* frame = new QGroupBox("Clavier à l'écran avec une légende beaucoup trop longue", &parent);
    frame->setFont(ScreenFont("Tahoma", 8.25, true));
    Place(frame, 120, 1560, 3000, 3255);
    QLabel* asf = MakeFitLabel(&parent, "ASF", 375, 255, 8.25);
    asf->hide();
    FitFrameCaption(frame, asf);
    EXPECT_LT(frame->font().pixelSize(), 11);
    EXPECT_TRUE(frame->font().bold());
    EXPECT_EQ(frame->title(), "Clavier à l'écran avec une légende beaucoup trop longue") << "the caption stays";
}

}  // namespace
}  // namespace qv
