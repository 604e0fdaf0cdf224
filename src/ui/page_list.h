#pragma once
// The column lists of a printed page: a list box that holds a fixed number
// of rows in its height, each row's text drawn whole in its height (also
// where a line of the font is taller than the row) and cut at the list's
// edges in its width, with no scroll bars, selection or focus, on white.
// A row of the page puts one cell into each of its lists; a cell wider than
// its list goes on over more rows, so that it is printed whole.
//
// Texts on a printed page are laid out left to right with their
// right-to-left stretches isolated, as the printer's own lines are, and so
// that the picture the page is printed through keeps their blanks in place
// (IsolateForPicture): the page's lists do so, and so does a label given
// LayOutLikePrintedLines.

#include <QList>
#include <QStringList>
#include <functional>

class QFont;
class QLabel;
class QListWidget;
class QWidget;

namespace qv {

QListWidget* MakePageList(QWidget* parent, int left, int top, int width, int height, int rows, const QFont& font);

// Adds one row: each of `cells` into the list beside it, wrapped within the
// list's width over as many rows as the longest cell needs (the other lists
// get empty rows below their cell). A row goes onto a fresh sheet when its
// rows do not all fit beside those on the sheet, and the sheet goes on to a
// further one when a row needs more than `rowsPerSheet` itself: `nextSheet`
// is called first, to print the sheet and empty the lists.
void AddPageRow(const QList<QListWidget*>& lists, const QStringList& cells, int rowsPerSheet,
                const std::function<void()>& nextSheet);

// The label draws its text as a printed line is laid out.
void LayOutLikePrintedLines(QLabel* label);

}  // namespace qv
