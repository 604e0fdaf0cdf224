/*
 * Builds one line edit owned by its Qt parent and registers it as a keyboard target, so callers
 * need only fill in the text.
 */
#include "inventory/inventory_boxes.h"

#include <QLineEdit>

#include "ui/controls.h"
#include "ui/events.h"

namespace qv {

QLineEdit* MakeInventoryBox(QWidget* parent, int left, int top, int width) {
    auto* box = new QLineEdit(parent);
    Place(box, left, top, width, 315);
    box->setFont(ScreenFont(QStringLiteral("Tahoma"), 9.75, true));
    SetBackColor(box, VbColor(0x00C0C0C0));
    SetForeColor(box, Qt::black);
    MakeKeyboardTargets({box});
    return box;
}

}  // namespace qv
