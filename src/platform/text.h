#pragma once
// Text rules the program applies everywhere.

#include <QString>

namespace qv {

// Leading and trailing blanks dropped (blanks only: a tab or a line break
// stays, as the program has always trimmed).
inline QString TrimSpaces(const QString& text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' ')) ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' ')) --end;
    return text.mid(begin, end - begin);
}

// `text` without the control characters a paste may bring (NUL, BEL, ESC,
// DEL, the C1 controls, ...): no box shows them and no printer prints them
// as letters. TAB and the line breaks stay (SingleLine makes them blanks).
QString WithoutControlCharacters(const QString& text);

// The text of a one-line field: every TAB and line break (CR LF counted as
// one, CR, LF, and the other breaks a paste may bring) becomes one blank, so
// that a field never splits a line or shifts the columns of a file.
QString SingleLine(const QString& text);

// The beginning of `text` at most `length` UTF-16 units long (the length a
// field and the files count), cut between whole characters: a character
// outside the Basic Multilingual Plane (an emoji) is never split in two, and
// a letter keeps its combining accents. A text that fits is given back whole.
QString CutToLength(const QString& text, qsizetype length);
// The characters of `text` as a person counts them, each letter with its
// accents one, an emoji one: the whole characters CutToLength keeps or drops.
qsizetype CharacterCount(const QString& text);
// The first whole character of `text` (an initial), however many UTF-16
// units it takes; empty for an empty text.
QString FirstCharacter(const QString& text);

}  // namespace qv
