// Texts cut to a length keep whole characters: an emoji (two UTF-16 units)
// is never split into a "?", a letter keeps its combining accent, and
// Arabic keeps its vowel marks on their letters.

#include "platform/text.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Padding of n one-unit letters, which sets where the character under test falls: after 49 letters
// a two-unit emoji takes units 50 and 51, so a limit of 50 runs through its middle.
QString Letters(int n) { return QString(n, QLatin1Char('a')); }

TEST(TextTest, ACutToALengthKeepsWholeCharacters) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8D\x94");      // one character, two units
    // Must stay two code points: the single precomposed letter is one unit, which no cut could
    // part from its accent.
    const QString eAcute = QStringLiteral("e\u0301");                 // e and a combining acute accent
    const QString beh = QStringLiteral("\u0628\u064E");               // Arabic beh with a fatha
    // Nine units for five letters, as the last letter has no mark. Six copies make 54 units; a
    // limit of 50 is five copies (45) and five units more, the fifth being a letter whose mark is
    // the sixth. That letter is dropped too, leaving 49.
    const QString arabic = QStringLiteral("\u0645\u064E\u0631\u0652\u062D\u064E\u0628\u064B\u0627");  // "marhaban"
    const struct {
        const char* what;
        QString text;
        // A limit in UTF-16 units, not characters: 48 letters and one emoji fill 50 exactly.
        int length;
        QString cut;
    } cases[] = {
        {"49 letters and an emoji: the emoji goes whole", Letters(49) + emoji, 50, Letters(49)},
        {"an emoji that fits stays", Letters(48) + emoji + QStringLiteral("b"), 50, Letters(48) + emoji},
        {"a combining accent stays with its letter", Letters(49) + eAcute + QStringLiteral("xyz"), 50, Letters(49)},
        {"an accented letter that fits stays", Letters(48) + eAcute + QStringLiteral("x"), 50,
         Letters(48) + eAcute},
        {"a vowel mark stays with its Arabic letter", Letters(49) + beh + QStringLiteral("x"), 50, Letters(49)},
        {"Arabic cut between its letters, each with its mark", arabic.repeated(6), 50,
         arabic.repeated(5) + QStringLiteral("\u0645\u064E\u0631\u0652")},
        {"a text that fits is whole", Letters(10) + emoji, 50, Letters(10) + emoji},
        {"exactly the length", Letters(50), 50, Letters(50)},
        {"nothing fits", emoji + emoji, 1, QString()},
        {"no length", Letters(3), 0, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString cut = CutToLength(c.text, c.length);
        // QString compares a null and an empty string as equal, so the rows expecting QString()
        // accept either.
        EXPECT_EQ(cut, c.cut);
        EXPECT_LE(cut.size(), c.length);
        EXPECT_FALSE(cut.toUtf8().contains("\xEF\xBF\xBD")) << "no half character";
    }
}

TEST(TextTest, CharactersAreCountedAsAPersonCountsThem) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8D\x94");
    // Three emoji held together by two zero-width joiners: eight units that count as one
    // character.
    const QString family = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
    const struct {
        const char* what;
        QString text;
        // Differs from the text's size wherever characters span units: "a\r\nb" has four units but
        // counts as 3, since CR LF is one character.
        qsizetype count;
    } cases[] = {
        {"nothing", QString(), 0},
        {"plain letters", QStringLiteral("Rye bread"), 9},
        {"Latin-1 letters", QStringLiteral("Cr\u00e8me br\u00fbl\u00e9e"), 12},
        {"an emoji, two units", QStringLiteral("ab") + emoji, 3},
        {"a family of three joined into one", family + QStringLiteral("x"), 2},
        {"a letter and its combining accent", QStringLiteral("e\u0301te\u0301"), 3},
        {"Arabic letters with their vowel marks", QStringLiteral("\u0645\u064E\u0631\u0652\u062D\u064E\u0628\u064B\u0627"), 5},
        {"a line break of CR LF", QStringLiteral("a\r\nb"), 3},
    };
    for (const auto& c : cases) EXPECT_EQ(CharacterCount(c.text), c.count) << c.what;
}

TEST(TextTest, AnInitialIsTheFirstWholeCharacter) {
    const struct {
        // The initial keeps all its units, so an E with a combining accent gives two, and an empty
        // text gives an empty initial.
        QString text, initial;
    } cases[] = {
        {QStringLiteral("E\u0301mile"), QStringLiteral("E\u0301")},
        {QString::fromUtf8("\xF0\x9F\x8D\x94x"), QString::fromUtf8("\xF0\x9F\x8D\x94")},
        {QStringLiteral("Zoe"), QStringLiteral("Z")},
        {QString(), QString()},
    };
    // The text itself labels a failure, as these rows have no description.
    for (const auto& c : cases) EXPECT_EQ(FirstCharacter(c.text), c.initial) << c.text.toStdString();
}

}  // namespace
}  // namespace qv
