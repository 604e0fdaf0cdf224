#pragma once
// A report on paper: the reports printer made current with the receipt's
// font, then the report's lines one under the other in the printer's text
// flow (a line that passes the page's end starts a new page), then the end
// of the document. A step that fails is passed over: the report goes on with
// the next one. A document that did not come out (its file not written, its
// printer's queue refusing it, its printer not there) is told, naming the
// report; a queue that is stopped is named before anything is drawn.

#include <QString>
#include <QStringList>

namespace qv {

struct ReportPrintout {
    // The document's name: the print job's title, and what the PDF file is
    // named for ("PayCheck Report": paycheck-report-<time>.pdf).
    QString name;
    // A listing in columns: printed in the fixed-pitch face of the reports
    // at the receipt's size, or smaller where its widest line would pass the
    // page's edge, so that its columns line up and its rules stay on paper.
    bool fixedPitch = false;
};

void PrintReport(const QStringList& lines, const ReportPrintout& printout);

}  // namespace qv
