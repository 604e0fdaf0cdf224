#pragma once
// The completion of a customer box: a change while type-ahead is armed
// (ui/type_ahead.h) completes the typed text from the customer file.

#include <QString>
#include <functional>
#include <optional>

class QLineEdit;

namespace qv {

// Completes the box's text with the stored value `lookup` finds for it (one
// that begins with it): the typed characters keep their letter case, the
// rest is added and selected, so that the next key replaces it. A box empty
// once trimmed, no value, or a file out of reach completes nothing.
void CompleteTypedText(QLineEdit* box, const std::function<std::optional<QString>(const QString& typed)>& lookup);

}  // namespace qv
