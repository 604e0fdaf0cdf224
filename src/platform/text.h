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

}  // namespace qv
