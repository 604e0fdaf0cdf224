#pragma once
// The pieces the report screens are drawn with: their result boxes (Tahoma
// 9.75 bold on silver; a locked box reads from the right) and their caption
// labels (Tahoma 8.25 bold; one taller than a line wraps).

#include <QFont>
#include <QString>

#include "ui/controls.h"

class QLineEdit;

namespace qv {

QFont ReportBoxFont();
QLineEdit* MakeReportBox(QWidget* parent, int left, int top, int width, int height, bool locked);
ClickLabel* MakeReportCaption(QWidget* parent, const QString& text, int left, int top, int width, int height,
                              Qt::Alignment align = Qt::AlignLeft);

}  // namespace qv
