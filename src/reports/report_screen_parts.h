#pragma once
// The pieces the report screens are drawn with: their result boxes (Tahoma
// 9.75 bold on silver; a locked box reads from the right) and their caption
// labels (Tahoma 8.25 bold; one taller than a line wraps).

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>
#include <initializer_list>

#include "reports/report_lists.h"
#include "ui/controls.h"
#include "ui/screen.h"

class QLineEdit;
class QListView;

namespace qv {

QFont ReportBoxFont();
QLineEdit* MakeReportBox(QWidget* parent, int left, int top, int width, int height, bool locked);
ClickLabel* MakeReportCaption(QWidget* parent, const QString& text, int left, int top, int width, int height,
                              Qt::Alignment align = Qt::AlignLeft);

// One column of a report screen: a heading over a list of one column of the
// rows. Columns are given in the order of the rows' columns.
struct ReportColumn {
    Ctl<ClickLabel>* heading;
    Ctl<QListView>* list;
    const char* text;
    ListPlace headingPlace, listPlace;
};
// Each column's heading (made by `makeHeading` from its text and place) and
// its list, the lists in `listFont` on `back`, scrolling together.
void MakeReportColumns(QWidget* parent, ReportRows* rows, std::initializer_list<ReportColumn> columns,
                       const QFont& listFont, const QColor& back,
                       const std::function<ClickLabel*(const QString& text, ListPlace place)>& makeHeading);

}  // namespace qv
