#include "reports/report_screen_parts.h"

#include <QLineEdit>

#include "ui/controls.h"

namespace qv {

QFont ReportBoxFont() { return ScreenFont(QStringLiteral("Tahoma"), 9.75, true); }

QLineEdit* MakeReportBox(QWidget* parent, int left, int top, int width, int height, bool locked) {
    auto* box = new QLineEdit(parent);
    Place(box, left, top, width, height);
    box->setFont(ReportBoxFont());
    SetBackColor(box, VbColor(0x00C0C0C0));
    box->setReadOnly(locked);
    if (locked) box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

ClickLabel* MakeReportCaption(QWidget* parent, const QString& text, int left, int top, int width, int height,
                              Qt::Alignment align) {
    ClickLabel* l = MakeLabel(parent, text, left, top, width, height, ScreenFont(QStringLiteral("Tahoma"), 8.25, true));
    l->setAlignment(align | Qt::AlignVCenter);
    l->setWordWrap(height > 300);
    return l;
}

}  // namespace qv
