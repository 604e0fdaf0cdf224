#include "staff/browse_grid.h"

#include <QHeaderView>
#include <QTableView>

#include "ui/controls.h"
#include "ui/data_control.h"
#include "ui/query_grid.h"

namespace qv {

BrowseGrid MakeBrowseGrid(QWidget* parent, const BrowseGridPlace& at) {
    auto* grid = new QTableView(parent);
    Place(grid, at.left, at.top, at.width, at.height);
    grid->setFont(ScreenFont(QStringLiteral("Tahoma"), 8.25));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->setDefaultSectionSize(TwipsToPixels(285));
    grid->verticalHeader()->hide();  // the rows, not their numbers
    // The widths come from the first rows: measuring the whole of a long
    // table would keep the grid from coming up.
    grid->horizontalHeader()->setResizeContentsPrecision(100);

    auto* data = new DataControl(parent);
    Place(data, at.dataLeft, at.dataTop, at.dataWidth, 450);
    data->SetCaption(QStringLiteral("Scroll Table"));
    data->SetGrid(grid);
    return {grid, data};
}

void ShowBrowseResult(QTableView* grid, QueryGridModel* model) {
    grid->setModel(model);
    grid->resizeColumnsToContents();
    if (model->rowCount() > 0) grid->setCurrentIndex(model->index(0, 0));
}

}  // namespace qv
