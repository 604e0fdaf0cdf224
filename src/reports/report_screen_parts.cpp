/*
 * Builds the boxes, captions and columns of a report screen at the places its caller gives. The
 * column maker pairs a heading with a one-column list for each entry, all over the same rows, and
 * then ties the lists' scrolling together so that they read as one table.
 */
#include "reports/report_screen_parts.h"

#include <QLineEdit>
#include <QListView>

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
    // A caption of exactly 300 still keeps to one line; only a taller one wraps.
    l->setWordWrap(height > 300);
    return l;
}

void MakeReportColumns(QWidget* parent, ReportRows* rows, std::initializer_list<ReportColumn> columns,
                       const QFont& listFont, const QColor& back,
                       const std::function<ClickLabel*(const QString& text, ListPlace place)>& makeHeading) {
    QList<QListView*> lists;
    int i = 0;
    for (const ReportColumn& c : columns) {
        *c.heading = makeHeading(QString::fromLatin1(c.text), c.headingPlace);
        // The counter is the column's index in the rows: the first entry shows column 0, the next
        // column 1.
        QListView* list = MakeReportList(parent, rows, i++, c.listPlace);
        list->setFont(listFont);
        SetBackColor(list, back);
        *c.list = list;
        lists.append(list);
    }
    // Linked after the loop, since each list must exist before they can follow one another.
    LinkScrolling(lists);
}

}  // namespace qv
