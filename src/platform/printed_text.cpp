#include "platform/printed_text.h"

#include <QList>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "platform/text.h"

namespace qv {
namespace {

constexpr char16_t kLeftToRightIsolate = 0x2066;
constexpr char16_t kRightToLeftIsolate = 0x2067;
constexpr char16_t kPopDirectionalIsolate = 0x2069;

// The embeddings, overrides and isolates a text may carry (U+202A..U+202E,
// U+2066..U+2069).
bool DirectionControl(char16_t c) { return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069); }

// The code point at `i` and how many UTF-16 units it takes.
char32_t CodePointAt(const QString& text, qsizetype i, qsizetype& length) {
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        length = 2;
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    }
    length = 1;
    return c.unicode();
}

// The marks that end a word or a sentence and go with the word before them:
// in a text laid out right to left, a full stop or a comma after its last
// word (or the hyphen of a word broken over lines) stands at its left end,
// not beside its first word. Quotes and brackets come in pairs and are left
// out: one of a pair inside the text and one outside would face each other.
bool EndsAWord(char32_t c) {
    switch (c) {
        case '.':
        case ',':
        case ':':
        case ';':
        case '!':
        case '?':
        case 0x2026:  // the ellipsis
        case 0x05C3:  // Hebrew sof pasuq
        case 0x060C:  // Arabic comma
        case 0x061B:  // Arabic semicolon
        case 0x061F:  // Arabic question mark
        case 0x06D4:  // Arabic full stop
            return true;
        default:
            return QChar::category(c) == QChar::Punctuation_Dash;
    }
}

bool ColumnGapAt(const QString& text, qsizetype i) {
    return text.at(i) == QLatin1Char(' ') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char(' ');
}

// The positions inside `text` where a line may end, in order.
QList<qsizetype> LineBreaks(const QString& text) {
    QList<qsizetype> breaks;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype p = finder.toNextBoundary(); p > 0 && p < text.size(); p = finder.toNextBoundary())
        breaks << p;
    return breaks;
}

// `length` taken back to the start of the character it ends in (a letter
// and its marks, a surrogate pair stay whole); one whole character at least.
qsizetype WholeCharacters(const QString& text, qsizetype length) {
    const qsizetype whole = CutToLength(text, length).size();
    return whole > 0 ? whole : FirstCharacter(text).size();
}

void ChopBlanks(QString& line) {
    qsizetype end = line.size();
    while (end > 0 && line.at(end - 1) == QLatin1Char(' ')) --end;
    line.truncate(end);
}

}  // namespace

QString IsolateRightToLeft(const QString& text) {
    const auto beyondLatin = [](QChar c) { return c.unicode() >= 0x0590; };
    if (std::none_of(text.cbegin(), text.cend(), beyondLatin)) return text;
    QString plain;
    plain.reserve(text.size());
    for (const QChar c : text)
        if (!DirectionControl(c.unicode())) plain += c;

    QString laidOut;
    laidOut.reserve(plain.size() + 8);
    qsizetype i = 0;
    while (i < plain.size()) {
        // A column: up to the next gap of two blanks or the end. Its text
        // runs from its first letter to its last; the numbers and signs
        // before and after it stand beside it.
        qsizetype end = i;
        while (end < plain.size() && !ColumnGapAt(plain, end)) ++end;
        qsizetype first = -1, last = -1;
        bool rightToLeft = false, firstRightToLeft = false;
        for (qsizetype k = i, length = 0; k < end; k += length) {
            const QChar::Direction d = QChar::direction(CodePointAt(plain, k, length));
            if (d != QChar::DirL && d != QChar::DirR && d != QChar::DirAL) continue;
            const bool letterRightToLeft = d != QChar::DirL;
            if (first < 0) {
                first = k;
                firstRightToLeft = letterRightToLeft;
            }
            last = k + length;
            rightToLeft = rightToLeft || letterRightToLeft;
        }
        // What ends the text's last word goes with it.
        for (qsizetype length = 0; last >= 0 && last < end && EndsAWord(CodePointAt(plain, last, length));)
            last += length;
        if (!rightToLeft) {
            laidOut += QStringView(plain).mid(i, end - i);
        } else {
            laidOut += QStringView(plain).mid(i, first - i);
            laidOut += QChar(firstRightToLeft ? kRightToLeftIsolate : kLeftToRightIsolate);
            laidOut += QStringView(plain).mid(first, last - first);
            laidOut += QChar(kPopDirectionalIsolate);
            laidOut += QStringView(plain).mid(last, end - last);
        }
        // The gap itself.
        i = end;
        while (i < plain.size() && plain.at(i) == QLatin1Char(' ')) laidOut += plain.at(i++);
    }
    return laidOut;
}

QString IsolateForPicture(const QString& text) {
    const QString laidOut = IsolateRightToLeft(text);
    if (!laidOut.contains(QChar(kRightToLeftIsolate))) return laidOut;
    const auto rightToLeftLetter = [](QChar c) {
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    };
    const auto neutral = [](QChar c) {
        switch (c.direction()) {
            case QChar::DirWS:
            case QChar::DirCS:
            case QChar::DirES:
            case QChar::DirET:
            case QChar::DirON:
                return true;
            default:
                return false;
        }
    };
    QString kept;
    kept.reserve(laidOut.size() + 8);
    bool inside = false;  // within a right-to-left isolate
    for (qsizetype i = 0; i < laidOut.size();) {
        const QChar c = laidOut.at(i);
        if (c == QChar(kRightToLeftIsolate) || c == QChar(kPopDirectionalIsolate)) {
            inside = c == QChar(kRightToLeftIsolate);
            kept += c;
            ++i;
            continue;
        }
        if (!inside || !neutral(c)) {
            kept += c;
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < laidOut.size() && neutral(laidOut.at(end))) ++end;
        const bool amidLetters = i > 0 && rightToLeftLetter(laidOut.at(i - 1)) && end < laidOut.size() &&
                                 rightToLeftLetter(laidOut.at(end));
        if (amidLetters) {
            kept += QStringView(laidOut).mid(i, end - i);
        } else {
            kept += QChar(kRightToLeftIsolate);
            kept += QStringView(laidOut).mid(i, end - i);
            kept += QChar(kPopDirectionalIsolate);
        }
        i = end;
    }
    return kept;
}

qsizetype FittingLength(const QString& text, double width, const TextMeasure& measure) {
    if (measure(text) <= width) return text.size();
    // A beginning is never wider than a longer one: the search halves what
    // is left each time.
    qsizetype fits = 0, wider = text.size();
    while (wider - fits > 1) {
        const qsizetype middle = (fits + wider) / 2;
        if (measure(text.left(middle)) <= width)
            fits = middle;
        else
            wider = middle;
    }
    return fits;
}

QStringList WrapToWidth(const QString& text, double width, const TextMeasure& measure) {
    const auto withHyphen = [&measure](const QString& piece) { return measure(piece + QLatin1Char('-')); };
    // An empty text is one empty line, however narrow the room.
    if (text.isEmpty() || measure(text) <= width) return {text};
    const QList<qsizetype> breaks = LineBreaks(text);
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const QString rest = text.mid(start);
        if (!lines.isEmpty() && measure(rest) <= width) {
            lines << rest;
            break;
        }
        // What fits, and the blanks after it: blanks at a break take no room.
        qsizetype end = start + FittingLength(rest, width, measure);
        while (end < text.size() && text.at(end) == QLatin1Char(' ')) ++end;
        qsizetype cut = 0;
        for (qsizetype b : breaks)
            if (b > start && b <= end) cut = b;
        if (end == text.size()) cut = end;
        // A word longer than a line is broken inside it, the break marked
        // with a hyphen as on the screens; where not a letter and a hyphen
        // fit, the letter goes alone.
        bool hyphen = false;
        if (cut == 0) {
            const qsizetype beforeHyphen = CutToLength(rest, FittingLength(rest, width, withHyphen)).size();
            hyphen = beforeHyphen > 0;
            cut = start + (hyphen ? beforeHyphen : WholeCharacters(rest, end - start));
        }
        QString line = text.mid(start, cut - start);
        ChopBlanks(line);
        if (hyphen) line += QLatin1Char('-');
        lines << line;
        start = cut;
        while (start < text.size() && text.at(start) == QLatin1Char(' ')) ++start;
    }
    return lines;
}

}  // namespace qv
