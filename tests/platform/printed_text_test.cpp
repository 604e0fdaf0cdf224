// How a printed line lays out its text: each text laid out as the screen
// shows it, isolated from the numbers beside it, and long texts wrapped
// within a width.

#include "platform/printed_text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qv {
namespace {

// The isolate marks as the cases write them: <...> for a left-to-right
// isolate, [...] for a right-to-left one.
QString Marked(const QString& text) {
    QString marked, closers;
    for (const QChar c : text) {
        if (c == QChar(0x2066) || c == QChar(0x2067)) {
            marked += c == QChar(0x2066) ? '<' : '[';
            closers += c == QChar(0x2066) ? '>' : ']';
        } else if (c == QChar(0x2069) && !closers.isEmpty()) {
            marked += closers.back();
            closers.chop(1);
        } else {
            marked += c;
        }
    }
    return marked;
}

TEST(PrintedTextTest, EachTextIsLaidOutByItsFirstLetterApartFromTheNumbersBesideIt) {
    const struct {
        const char* name;
        QString text, laidOut;
    } cases[] = {
        {"no right-to-left letter", "1  Sweet Potato Fries (2)", "1  Sweet Potato Fries (2)"},
        {"a receipt line", "1  مرحبا (1)", "1  [مرحبا] (1)"},
        {"Hebrew words with a blank between", "2  שלום עולם (3)", "2  [שלום עולם] (3)"},
        {"a number between two words is the text's own", "طاولة 12 الكبيرة (2)", "[طاولة 12 الكبيرة] (2)"},
        // Laid out right to left, the two Hebrew words traded places.
        {"begun in Latin: left to right, the typed order", "Pizza פיצה Margherita מרגריטה large",
         "<Pizza פיצה Margherita מרגריטה large>"},
        {"begun in Latin, an amount beside it", "Sweet مرحبا Fries عالم end (1)", "<Sweet مرحبا Fries عالم end> (1)"},
        {"begun in Hebrew: right to left, Latin words inside", "1 פיצה Margherita גדולה 2",
         "1 [פיצה Margherita גדולה] 2"},
        {"a label before a name", "Customer: ישראל כהן", "<Customer: ישראל כהן>"},
        {"columns of a report: each its own text", "12/1/2026  مرحبا     -12.34   طعام",
         "12/1/2026  [مرحبا]     -12.34   [طعام]"},
        {"a column begun in Latin beside one begun in Hebrew", "Table 5 שולחן  שולחן Bar",
         "<Table 5 שולחן>  [שולחן Bar]"},
        {"direction marks brought along are dropped", QString::fromUtf8("\u202Eabc \u2067x"), "abc x"},
        {"a letter beyond the basic plane", QString::fromUtf8("\U00010900 5"), QString::fromUtf8("[\U00010900] 5")},
        // A full stop, a comma or a hyphen ends the text on its left, as
        // the line is read; quotes and brackets come in pairs and stay out.
        {"a full stop after the last word", "שלום עולם.", "[שלום עולם.]"},
        {"a comma at the end of a wrapped line", "1  مرحبا بكم،  2", "1  [مرحبا بكم،]  2"},
        {"a word broken with a hyphen", "שלו-", "[שלו-]"},
        {"a number after a blank keeps its place", "עולם, 12", "[עולם,] 12"},
        {"a closing bracket stays out", "(שלום)", "([שלום])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Marked(IsolateRightToLeft(c.text)), c.laidOut);
    }
}

TEST(PrintedTextTest, ALongTextIsWrappedWithinTheWidth) {
    // One unit a character.
    const TextMeasure measure = [](const QString& text) { return double(text.size()); };
    const struct {
        const char* name;
        QString text;
        double width;
        QStringList lines;
    } cases[] = {
        {"it fits", "Soup", 10, {"Soup"}},
        {"nothing", "", 0, {""}},
        {"broken after the blanks", "Sweet Potato Fries", 10, {"Sweet", "Potato", "Fries"}},
        {"the blanks at a break take no room", "ab    cd", 3, {"ab", "cd"}},
        {"after a dash or a bar", "Salt-and-pepper|Lime", 10, {"Salt-and-", "pepper|", "Lime"}},
        {"a word longer than a line is broken with a hyphen", "Supercalifragilistic", 8,
         {"Superca-", "lifragi-", "listic"}},
        {"after a word that fits, a longer one is broken", "A Supercalifragilistic", 8,
         {"A", "Superca-", "lifragi-", "listic"}},
        {"a letter and a hyphen do not fit: the letter alone", "abc", 1, {"a", "b", "c"}},
        {"not one character fits: one a line", "abc", 0, {"a", "b", "c"}},
        // A right-aligned amount wider than the paper leaves less than no room.
        {"less than no room: one a line", "abc", -5, {"a", "b", "c"}},
        {"nothing in less than no room is still a line", "", -5, {""}},
        {"a letter keeps its mark", QString::fromUtf8("e\u0301e\u0301"), 1,
         {QString::fromUtf8("e\u0301"), QString::fromUtf8("e\u0301")}},
        {"the last line keeps its blanks", "ab cd ", 3, {"ab", "cd "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WrapToWidth(c.text, c.width, measure), c.lines);
        EXPECT_EQ(FittingLength(c.text, c.width, measure), std::clamp<qsizetype>(qsizetype(c.width), 0, c.text.size()));
    }
}

}  // namespace
}  // namespace qv
