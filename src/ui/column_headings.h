#pragma once
// A grid's column heading stays within its column. A heading that fits is
// drawn as the grid draws it; one wider than its column is drawn in a
// smaller font, down to the smallest (7 pixels), and only past that cut
// with an ellipsis, never clipped unseen at the column's sides. The
// columns keep their widths: only the drawing of the headings changes.

class QHeaderView;
class QWidget;

namespace qv {

// The header draws its headings so from now on.
void KeepHeadingsInColumns(QHeaderView* header);
// Every grid header of the window.
void KeepHeadingsInColumns(QWidget* window);

}  // namespace qv
