// A register writing one document for people, for the tests that kill it
// while it writes:
//   write_document DATADIR page|roll|workbook|stream|labels|merge
//   write_document DATADIR queue NAME     (a report on the system printer NAME)
// Prints "begun" as it starts writing the file (a page PDF is written as its
// pages come, a receipt roll and a workbook at their end, a streamed sheet
// row by row, a label sheet's PDF sheet by sheet, a merge file and its UTF-8
// copy thirty times over, each at its end, its records marked "pass 1" to
// "pass 30") and "written" once the document is complete under its name. The merge file is DATADIR/CMM.txt, the label sheets go to the print
// folder as labels.pdf.

#include <QGuiApplication>
#include <cstdio>

#include <QPrinter>

#include "platform/data_folder.h"
#include "platform/label_sheet.h"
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

bool Print(const QString& printer) {
    qv::Printer& p = qv::CurrentPrinter();
    if (!p.Select(printer)) return false;
    p.SetDocName(QStringLiteral("Long Report"));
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

// Names the merge file's code page lacks.
const QStringList kNames = {QStringLiteral("Łukasz Dvořák"), QStringLiteral("Hà Nội")};

// Each record's last field ends with the number of the pass that wrote it.
qv::MergeFile Merge(int records, int pass = 1) {
    qv::MergeFile merge{{QStringLiteral("Contact_Name"), QStringLiteral("City"), QStringLiteral("Line")}, {}};
    for (int i = 0; i < records; ++i)
        merge.records << (kNames + QStringList{LineText(i) + QStringLiteral(" pass %1").arg(pass)});
    return merge;
}

bool Labels() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(qv::PrintFolder() + QStringLiteral("/labels.pdf"));
    const qv::LabelLayout layout = {{QStringLiteral("Contact_Name"), QStringLiteral("Arial"), 10},
                                    {QStringLiteral("City"), QStringLiteral("Arial"), 10},
                                    {QStringLiteral("Line"), QStringLiteral("Arial"), 8}};
    const qv::MergeFile merge = Merge(kLines / 2);
    Begun();
    return qv::PrintLabelSheets(printer, *qv::FindLabelProduct(QStringLiteral("5160")), layout, merge);
}

// Written again and again, as by one "Calculate" after another: a kill
// lands while a file is made as well as between two.
bool MergeFile() {
    QList<qv::MergeFile> passes;
    for (int pass = 1; pass <= 30; ++pass) passes << Merge(kLines, pass);
    Begun();
    for (const qv::MergeFile& merge : passes)
        if (!qv::WriteMergeFile(qv::DataFolder() + QStringLiteral("/CMM.txt"), merge)) return false;
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 && !(args.size() == 4 && args.at(2) == QLatin1String("queue"))) return 2;
    qv::SetDataFolder(args.at(1));
    const QString kind = args.at(2);
    bool written = false;
    if (kind == QLatin1String("page"))
        written = Print(QLatin1String(qv::PagePdfPrinterName));
    else if (kind == QLatin1String("roll"))
        written = Print(QLatin1String(qv::ReceiptPdfPrinterName));
    else if (kind == QLatin1String("queue"))
        written = Print(args.at(3));
    else if (kind == QLatin1String("workbook"))
        written = Workbook();
    else if (kind == QLatin1String("stream"))
        written = Stream();
    else if (kind == QLatin1String("labels"))
        written = Labels();
    else if (kind == QLatin1String("merge"))
        written = MergeFile();
    if (!written) return 1;
    std::printf("written\n");
    std::fflush(stdout);
    return 0;
}
