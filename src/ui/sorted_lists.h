#pragma once
// Combo box lists kept in alphabetical order the way people read it: letter
// case and accents do not count ("Côte d'Ivoire" stands between "Costa Rica"
// and "Croatia"). The order does not follow the system's language, so every
// register lists the same way.

#include <QString>
#include <QStringList>

class QComboBox;

namespace qv {

// True when `a` comes before `b` in that order.
bool SortsBefore(const QString& a, const QString& b);

// Replaces the box's list by `items` in that order; the box's text stays.
void SetSortedItems(QComboBox* box, QStringList items);

// Puts `text` into the box's list at its place in that order and returns its
// index; the box's text stays.
int AddSortedItem(QComboBox* box, const QString& text);

// True when the box's list has an entry equal to `text`, both trimmed and
// upper-cased.
bool ListHolds(QComboBox* box, const QString& text);

// The rule of a box that takes only what its list holds: its text becomes
// the entry it names, as listed (the last entry equal to it once both are
// trimmed and upper-cased), or `otherwise` when it names none.
void MatchListedEntry(QComboBox* box, const QString& otherwise);

// An editable box whose text stays as it was typed: it completes nothing of
// its own, and neither leaving it nor Enter turns its text into the list
// entry that differs from it in letter case, or counts as a choice from the
// list (its Click: only an entry chosen from the opened list, or with the
// arrow keys, is one).
void KeepTypedText(QComboBox* box);

}  // namespace qv
