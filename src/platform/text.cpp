#include "platform/text.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace qv {
namespace {

// TAB, the line feed, vertical tab, form feed, carriage return, the next-line
// control and the Unicode line and paragraph separators.
bool BreaksLine(QChar c) {
    switch (c.unicode()) {
        case 0x09:
        case 0x0A:
        case 0x0B:
        case 0x0C:
        case 0x0D:
        case 0x85:
        case 0x2028:
        case 0x2029:
            return true;
        default:
            return false;
    }
}

// A control character that is neither a TAB nor a line break.
bool StrayControl(QChar c) { return c.category() == QChar::Other_Control && !BreaksLine(c); }

}  // namespace

QString WithoutControlCharacters(const QString& text) {
    if (std::none_of(text.cbegin(), text.cend(), StrayControl)) return text;  // the usual case: nothing copied
    QString kept = text;
    kept.removeIf(StrayControl);
    return kept;
}

QString SingleLine(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && !BreaksLine(text.at(i))) ++i;
    if (i == text.size()) return text;  // the usual case: nothing to change, nothing copied
    QString line = text.left(i);
    line.reserve(text.size());
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!BreaksLine(c)) {
            line += c;
            continue;
        }
        line += QLatin1Char(' ');
        // CR LF is one line break.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
    }
    return line;
}

QString CutToLength(const QString& text, qsizetype length) {
    if (text.size() <= length) return text;  // the usual case: nothing cut
    if (length <= 0) return QString();
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(length);
    const qsizetype end = characters.isAtBoundary() ? length : std::max<qsizetype>(characters.toPreviousBoundary(), 0);
    return text.left(end);
}

qsizetype CharacterCount(const QString& text) {
    // Below the combining marks no unit joins another but CR to its LF: one
    // unit, one character.
    const auto alone = [](QChar c) { return c.unicode() < 0x300 && c != QLatin1Char('\r'); };
    if (std::all_of(text.cbegin(), text.cend(), alone)) return text.size();
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (characters.toNextBoundary() > 0) ++count;
    return count;
}

QString FirstCharacter(const QString& text) {
    if (text.isEmpty()) return QString();
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    return text.left(characters.toNextBoundary());
}

}  // namespace qv
