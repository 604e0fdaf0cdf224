// A register writing one document for people, for the tests that kill it
// while it writes:
//   write_document DATADIR page|roll|workbook|stream
// Prints "begun" as it starts writing the file (a page PDF is written as its
// pages come, a receipt roll and a workbook at their end, a streamed sheet
// row by row) and "written" once the document is complete under its name.

#include <QGuiApplication>
#include <cstdio>

#include "platform/data_folder.h"
#include "platform/printer.h"
#include "platform/sheet_stream.h"
#include "platform/spreadsheet.h"

namespace {

constexpr int kLines = 6000;

void Begun() {
    std::printf("begun\n");
    std::fflush(stdout);
}

QString LineText(int i) { return QStringLiteral("Line %1 of a long report: Crème brûlée, Äpfel 12.50").arg(i); }

bool Print(const char* printer) {
    qv::Printer& p = qv::CurrentPrinter();
    p.Select(QLatin1String(printer));
    const bool roll = p.DeviceName() == QLatin1String(qv::ReceiptPdfPrinterName);
    if (!roll) Begun();
    for (int i = 0; i < kLines; ++i) p.Print(LineText(i));
    if (roll) Begun();
    return p.EndDoc();
}

bool Workbook() {
    qv::Workbook book;
    for (int row = 1; row <= kLines; ++row) {
        book.SetText(row, 1, LineText(row));
        book.SetNumber(row, 2, row * 1.25, QStringLiteral("0.00"));
    }
    Begun();
    return !book.SaveNew().isEmpty();
}

bool Stream() {
    Begun();
    qv::SheetStream sheet;
    for (int row = 1; row <= kLines * 4; ++row) {
        sheet.SetText(row, 1, LineText(row));
        sheet.SetNumber(row, 2, row * 1.25);
    }
    return !sheet.Finish().isEmpty();
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) return 2;
    qv::SetDataFolder(args.at(1));
    const QString kind = args.at(2);
    bool written = false;
    if (kind == QLatin1String("page"))
        written = Print(qv::PagePdfPrinterName);
    else if (kind == QLatin1String("roll"))
        written = Print(qv::ReceiptPdfPrinterName);
    else if (kind == QLatin1String("workbook"))
        written = Workbook();
    else if (kind == QLatin1String("stream"))
        written = Stream();
    if (!written) return 1;
    std::printf("written\n");
    std::fflush(stdout);
    return 0;
}
