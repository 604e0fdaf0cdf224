#pragma once
// A report on paper: the reports printer made current with the receipt's
// font, then the report's lines one under the other in the printer's text
// flow (a line that passes the page's end starts a new page), then the end
// of the document. Nothing is told when a step fails: the report goes on
// with the next one, and with no printer that can print nothing comes out.

#include <QStringList>

namespace qv {

void PrintReport(const QStringList& lines);

}  // namespace qv
