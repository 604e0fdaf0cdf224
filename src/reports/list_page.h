#pragma once
// The printed lists of the back office (inventory, customers): a page screen,
// never shown, with the company name, the date line, four column headings
// over four lists of 49 rows and the page number, filled a page at a time
// and printed whole on the reports printer, one document a run.
//
//   PrintListPages(screen<Form29>(), [](const ListPageRowSink& add) {
//       add({"17", "Lee, Ann", "555-0101", "ann@example.com;"});
//   });

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QStringList>
#include <functional>

#include "ui/screen.h"

namespace qv {

// Rows on one printed page.
inline constexpr int kListPageRows = 49;

class ListPageScreen : public Screen {
public:
    Ctl<QGroupBox> Frame1{this};
    Ctl<QLabel> l1{this};                                                // company name
    Ctl<QLabel> l7{this};                                                // "Date and time :" and the date
    Ctl<QLabel> Label1{this}, Label2{this}, Label3{this}, Label4{this};  // column headings
    Ctl<QListWidget> List1{this}, List2{this}, List3{this}, List4{this};
    Ctl<QLabel> Label7{this};  // "Page # " and the number

protected:
    using Screen::Screen;

    // A column: its heading, left edge and width (twips).
    struct Column {
        const char* heading;
        int left, width;
    };
    // The page of `width` x `height` twips, its frame captioned `frame`.
    void BuildPage(int width, int height, const QString& frame, const Column (&columns)[4]);
};

// Hands one row (four column texts) to the page.
using ListPageRowSink = std::function<void(const QStringList& row)>;

// A fresh page (loaded, so translated) gets the company name and today's
// date; the reports printer is chosen; `walk` hands over the rows, and every
// 49 rows the page is printed and the next one numbered "Page # n". The last
// page is printed whatever it holds, the document ended and the page
// unloaded. A step that fails is passed over without a message.
void PrintListPages(ListPageScreen& page, const std::function<void(const ListPageRowSink&)>& walk);

}  // namespace qv
