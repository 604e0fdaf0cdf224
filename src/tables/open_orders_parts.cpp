/*
 * Builds and fills the controls that the open-order screens share, and looks up item descriptions
 * for placed lines. The makers give each control its parent, place and look but connect no events;
 * the calling screen does that. Filling reads the designations from the order lines at the moment
 * of the call, so the list is a snapshot until it is filled again.
 */
#include "tables/open_orders_parts.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPolygonF>

#include "db/table_openers.h"
#include "tables/open_order_lines.h"
#include "ui/button_designs.h"
#include "ui/events.h"

namespace qv {
QStringList LineDescriptions(const QList<OrderLine>& lines) {
    QStringList descriptions;
    // One inventory handle serves the whole loop, and each line adds exactly one entry, so entry i
    // describes lines[i].
    auto item = OpenInventory();
    for (const OrderLine& line : lines)
        descriptions << (item->FindFirstKey(QStringLiteral("ItemID"), line.itemId)
                             ? item->Text(QStringLiteral("itemdescription"))
                             : QString());
    return descriptions;
}

QListWidget* MakeOpenOrdersList(QWidget* parent, int left, int top) {
    auto* list = new QListWidget(parent);
    Place(list, left, top, 2775, 4140);
    SetBackColor(list, VbColor(0x00C0C0C0));
    SetForeColor(list, Qt::black);
    list->setFont(ScreenFont(QStringLiteral("Tahoma"), 9.75, true));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

void FillOpenOrders(QListWidget* list) {
    list->clear();
    RunHandler([list] {
        QStringList designations;
        {
            // The inner block limits the table handle to the read; the names are copied out before
            // the list is touched.
            auto lines = OpenTableGrid();
            designations = DesignationsInUse(lines.db());
        }
        list->addItems(designations);
    });
}

void CopyChosenEntry(QListWidget* list, QLineEdit* box) {
    // With single selection there is at most one chosen item, so last() is that one. With none
    // chosen the box keeps its text.
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    if (!chosen.isEmpty()) box->setText(chosen.last()->text());
}

QLineEdit* MakeDesignationBox(QWidget* parent, const QRect& place, double points) {
    auto* box = new QLineEdit(parent);
    Place(box, place.left(), place.top(), place.width(), place.height());
    SetBackColor(box, VbColor(0x00C0C0C0));
    SetForeColor(box, Qt::black);
    box->setFont(ScreenFont(QStringLiteral("Tahoma"), points, true));
    return box;
}

OpenOrdersButtons MakeOpenOrdersButtons(QWidget* parent, int backLeft, int backTop) {
    // The initializers follow the field order addNew, view, back; swapping two would swap the
    // buttons. The first two have fixed places, while the last moves with its caption: for
    // backLeft 3360 and backTop 4920 the caption starts at 3480, 5280.
    return {MakeCaptionedButtonAt(parent, {3240, 1080, 1140, 1365}, QStringLiteral(" Add New Order"),
                                  {3390, 1560, 855, 495}),
            MakeCaptionedButtonAt(parent, {3240, 2880, 1140, 1365}, QStringLiteral(" View Existing Order"),
                                  {3390, 3240, 855, 615}),
            MakeCaptionedButtonAt(parent, {backLeft, backTop, 1095, 915}, QStringLiteral("< Back"),
                                  {backLeft + 120, backTop + 360, 855, 255})};
}

}  // namespace qv
