#pragma once
// What the two browse grids of the staff tables share: the read-only grid
// at the top with its "Scroll Table" data control below it, and the query
// run into it.

class QTableView;
class QWidget;

namespace qv {

class DataControl;
class QueryGridModel;

struct BrowseGridPlace {
    int left, top, width, height;              // the grid, in twips
    int dataLeft, dataTop, dataWidth;          // its data control
};

struct BrowseGrid {
    QTableView* grid;
    DataControl* data;
};
BrowseGrid MakeBrowseGrid(QWidget* parent, const BrowseGridPlace& at);

// Shows the model's result in the grid, every column as wide as its
// contents, the first row current.
void ShowBrowseResult(QTableView* grid, QueryGridModel* model);

}  // namespace qv
