#pragma once
// The column lists of a printed page: a list box that holds a fixed number
// of rows in its height, each row's text drawn whole in its height (also
// where a line of the font is taller than the row) and cut at the list's
// edges in its width, with no scroll bars, selection or focus, on white.

class QFont;
class QListWidget;
class QWidget;

namespace qv {

QListWidget* MakePageList(QWidget* parent, int left, int top, int width, int height, int rows, const QFont& font);

}  // namespace qv
