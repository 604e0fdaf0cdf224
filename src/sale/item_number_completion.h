#pragma once
// Type-ahead completion of an item number, as the sale screen and the item
// editor offer it: the first item number of the inventory that begins with
// what was typed.

#include <QString>
#include <optional>

class QLineEdit;

namespace qv {

// The characters that complete `text` (blanks before it do not count;
// letters compared as item entry compares them, trimmed and upper-cased),
// as the item number is stored; empty when `text` is a whole item number
// already; none when no item begins with it, the text is blank, or the
// inventory cannot be read (nothing depends on a completion).
std::optional<QString> ItemNumberCompletion(const QString& text);

// The Change handler of an item box with type-ahead: while AutoCompleteArmed,
// completes the box's text by ItemNumberCompletion. The typed characters
// keep their case, the added ones are as stored and selected, so that the
// next character typed replaces them and Enter takes the whole. The flag is
// cleared while the box is written, so that its own change is not completed
// again, and set again afterwards only when AutoCompleteEnabled.
void CompleteItemNumber(QLineEdit* box);

}  // namespace qv
