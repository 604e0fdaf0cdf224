#pragma once
// Sheets of adhesive labels: the label products (page, grid, label size,
// margins, pitch), the merge file that feeds them (a header line of field
// names, then one record per label; Windows-1252, CR LF, TAB between fields)
// and the drawing of one record per label, position 1 top left, across then
// down, onto as many sheets as the records need. What a label shows is a
// layout of centred lines, each a merge field in a font and size; a line in
// the barcode font shows the field as a Code 39 symbol.
//
//   auto merge = ReadMergeFile(path);
//   if (auto product = FindLabelProduct("5160"); product && merge)
//       PaintLabelSheets(printer, *product, layout, *merge);

#include <QColor>
#include <QList>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace qv {

class Printer;

// Sizes in inches.
struct LabelProduct {
    QString number;  // "5160"
    QPageSize::PageSizeId page = QPageSize::Letter;
    int columns = 1, rows = 1;
    double labelWidth = 0, labelHeight = 0;
    double topMargin = 0, sideMargin = 0;
    double columnPitch = 0, rowPitch = 0;  // from one label's edge to the next's
    int PerSheet() const { return columns * rows; }
};

const QList<LabelProduct>& LabelProducts();
// The product of that number (blanks around it ignored); none when unknown.
std::optional<LabelProduct> FindLabelProduct(const QString& number);
// "5160, 5163": the known numbers, for a message.
QString KnownLabelProducts();
// The message for a label product that is not known, naming the known ones.
QString UnknownLabelProductMessage(const QString& number);

// Where label `index` (0 = position 1) lies: its sheet (0 = first) and its
// box on that sheet, in inches from the paper's top left corner.
struct LabelPlace {
    int sheet = 0;
    QRectF box;
};
LabelPlace PlaceOfLabel(const LabelProduct& product, int index);

struct MergeFile {
    QStringList fields;          // the header's names
    QList<QStringList> records;  // one per label, as many fields as the header
    // Whether the last record's line ends with CR LF (the header's always does).
    bool lastLineEnded = true;
    // The record's field of that name (letter case ignored); "" when the
    // header has no such field.
    QString Field(int record, const QString& name) const;
};

// The bytes of a merge file: the header, then the records, each line ending
// in CR LF, fields parted by one TAB. A field is written on one line
// (SingleLine): a TAB or line break in a stored value would shift the
// columns of its record or start a record of its own.
QByteArray MergeFileBytes(const MergeFile& merge);
// Writes the file whole or not at all (a temporary file renamed over it),
// owner-only, with a hidden UTF-8 copy of it beside it.
bool WriteMergeFile(const QString& path, const MergeFile& merge);
// Reads a merge file; none when it cannot be read. A file WriteMergeFile
// wrote (in this run or an earlier one) and nobody changed since gives back
// what was written, every letter as stored, also those its code page could
// not hold; any other file is read as it stands.
std::optional<MergeFile> ReadMergeFile(const QString& path);
// The records whose line in the file differs from what they hold, because
// the file's code page lacks some of their letters.
QList<int> RecordsNarrowedByCodePage(const MergeFile& merge);

// What follows the first field on a line: a text as it stands, or a field.
struct LabelPiece {
    QString text;
    bool field = false;
};

// One line of a label: a merge field in a font and size (points), and what
// follows it on the line ("City", then ", ", "State", ...). Centred, black
// and plain unless told otherwise.
struct LabelLine {
    QString field;
    QString fontName;
    double points = 10;
    QList<LabelPiece> more = {};
    Qt::Alignment alignment = Qt::AlignHCenter;  // left, centred or right
    QColor colour = Qt::black;
    bool bold = false, italic = false, underline = false, strikeOut = false;
};
using LabelLayout = QList<LabelLine>;

// Draws the records on `device`, one per label from position 1, with a new
// page for each further sheet. A line too long for its label wraps onto
// further rows; the label's text gets smaller only when the rows do not fit
// its height. A barcode whose text Code 39 cannot hold shows the text. The device takes the product's page size,
// and its coordinates start at the paper's corner. False when the device
// refused the drawing.
bool PaintLabelSheets(QPagedPaintDevice& device, const LabelProduct& product, const LabelLayout& layout,
                      const MergeFile& merge);
// Prints the sheets on `printer`, as a preview's Print does (a preview's
// drawing goes through here too, and writes nothing). Into a PDF file the
// document is written whole, owner-only, under the printer's output file
// name, or the next free one ("labels-2.pdf") when another file has it. For
// a system printer the sheets are drawn into a hidden PDF file of the print
// folder and handed whole to its queue, titled with the printer's document
// name. False when the file could not be written or the queue did not take
// it; why, as the end of a sentence, in `failure`. The PDF file written, in
// `written`.
bool PrintLabelSheets(QPrinter& printer, const LabelProduct& product, const LabelLayout& layout,
                      const MergeFile& merge, QString* failure = nullptr, QString* written = nullptr);
// The sheets in a print preview over `parent` ("LabelSheetPreview"), shown
// without waiting; printing them, on any printer, is the user's step. The
// preview, and its print dialog, start on `printerName` when it is one of
// InstalledPrinters() (one of the PDF printers writes a file under the print
// folder), else on the system's default printer. Labels that could not be
// written or sent are told through `notPrinted`; so are labels printed to a
// PDF file while `standsInFor`, the task's printer, is not there (the PDF
// printer `printerName` stands in for it), naming the printer and the file.
void PreviewLabelSheets(QWidget* parent, const LabelProduct& product, const LabelLayout& layout,
                        const MergeFile& merge, const QString& printerName = QString(),
                        std::function<void(const QString&)> notPrinted = {}, const QString& standsInFor = QString());
// On the current printer as its task's selector left it: the preview
// starts on it, or on its stand-in for a task printer that is not there.
void PreviewLabelSheets(QWidget* parent, const LabelProduct& product, const LabelLayout& layout,
                        const MergeFile& merge, const Printer& printer, std::function<void(const QString&)> notPrinted);

}  // namespace qv
