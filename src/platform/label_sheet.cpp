#include "platform/label_sheet.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/code39.h"
#include "platform/cp1252.h"
#include "platform/printed_text.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "platform/whole_files.h"

namespace qv {

const QList<LabelProduct>& LabelProducts() {
    // number, page, columns, rows, label width and height, top and side
    // margins, column and row pitch (inches)
    static const QList<LabelProduct> products = {
        {QStringLiteral("5160"), QPageSize::Letter, 3, 10, 2.625, 1, 0.5, 0.1875, 2.75, 1},
        {QStringLiteral("5163"), QPageSize::Letter, 2, 5, 4, 2, 0.5, 0.15625, 4.1875, 2},
    };
    return products;
}

std::optional<LabelProduct> FindLabelProduct(const QString& number) {
    for (const LabelProduct& p : LabelProducts())
        if (p.number == number.trimmed()) return p;
    return std::nullopt;
}

QString KnownLabelProducts() {
    QStringList numbers;
    for (const LabelProduct& p : LabelProducts()) numbers << p.number;
    return numbers.join(QStringLiteral(", "));
}

QString UnknownLabelProductMessage(const QString& number) {
    return QStringLiteral("There is no label format \"%1\". The label formats known are %2.")
        .arg(number.trimmed(), KnownLabelProducts());
}

LabelPlace PlaceOfLabel(const LabelProduct& product, int index) {
    const int perSheet = product.PerSheet();
    const int onSheet = index % perSheet;
    const int column = onSheet % product.columns, row = onSheet / product.columns;
    return {index / perSheet,
            QRectF(product.sideMargin + column * product.columnPitch, product.topMargin + row * product.rowPitch,
                   product.labelWidth, product.labelHeight)};
}

QString MergeFile::Field(int record, const QString& name) const {
    if (record < 0 || record >= records.size()) return QString();
    for (int column = 0; column < fields.size(); ++column)
        if (fields[column].compare(name, Qt::CaseInsensitive) == 0) return records[record].value(column);
    return QString();
}

namespace {

// The merge file's text, every letter as held: the header, then the records,
// each line ending in CR LF, fields parted by one TAB, each on one line.
QString MergeFileText(const MergeFile& merge) {
    QString text;
    auto line = [&text](const QStringList& fields) {
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (i > 0) text += QLatin1Char('\t');
            text += SingleLine(fields.at(i));
        }
    };
    line(merge.fields);
    text += QStringLiteral("\r\n");
    for (qsizetype r = 0; r < merge.records.size(); ++r) {
        line(merge.records.at(r));
        if (r + 1 < merge.records.size() || merge.lastLineEnded) text += QStringLiteral("\r\n");
    }
    return text;
}

// A merge file's lines read back: the header's names, then the records, a
// record short of fields filled with empty ones. None for no line at all.
std::optional<MergeFile> ParseMergeText(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    const bool lastLineEnded = lines.size() > 1 && lines.last().isEmpty();
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // the last line's end
    if (lines.isEmpty()) return std::nullopt;
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    MergeFile merge;
    merge.fields = lines.takeFirst().split(QLatin1Char('\t'));
    merge.lastLineEnded = lastLineEnded;
    for (const QString& l : lines) {
        QStringList record = l.split(QLatin1Char('\t'));
        while (record.size() < merge.fields.size()) record << QString();
        merge.records << record;
    }
    return merge;
}

// Beside each merge file the program writes, the same text in UTF-8, made in
// the same step: the merge file keeps the code page word processors read,
// and the program's own labels take every letter as stored from here, in
// this run or any later one. It is hidden: nobody else needs it.
QString CompanionPath(const QString& path) {
    const QFileInfo file(path);
    return file.absolutePath() + QStringLiteral("/.") + file.fileName() + QStringLiteral(".utf-8");
}

QByteArray ReadAll(const QString& path, bool& read) {
    QFile file(path);
    read = file.open(QIODevice::ReadOnly);
    return read ? file.readAll() : QByteArray();
}

}  // namespace

QByteArray MergeFileBytes(const MergeFile& merge) { return ToCp1252(MergeFileText(merge)); }

bool WriteMergeFile(const QString& path, const MergeFile& merge) {
    const QString text = MergeFileText(merge);
    // The companion first: killed between the two, the merge file left from
    // before no longer matches it and is read as it stands.
    return WriteWholeFile(CompanionPath(path), text.toUtf8()) && WriteWholeFile(path, ToCp1252(text));
}

QList<int> RecordsNarrowedByCodePage(const MergeFile& merge) {
    QList<int> narrowed;
    for (int r = 0; r < merge.records.size(); ++r)
        for (const QString& f : merge.records.at(r))
            if (!HeldByCp1252(f)) {
                narrowed << r;
                break;
            }
    return narrowed;
}

std::optional<MergeFile> ReadMergeFile(const QString& path) {
    bool read = false;
    const QByteArray bytes = ReadAll(path, read);
    if (!read) return std::nullopt;
    // The companion counts only while the merge file holds what was written
    // with it: another program may have written the merge file since.
    bool companionRead = false;
    const QString companion = QString::fromUtf8(ReadAll(CompanionPath(path), companionRead));
    if (companionRead && ToCp1252(companion) == bytes) return ParseMergeText(companion);
    return ParseMergeText(FromCp1252(bytes));
}

namespace {

bool IsBarcodeFont(const QString& name) {
    return name.trimmed().compare(QLatin1String(BarcodeFontName), Qt::CaseInsensitive) == 0;
}

// The smallest size a label's text is drawn at.
constexpr double kSmallestPoints = 6;

// One line of a label as drawn: a Code 39 symbol, or text laid out in rows
// across the label (also the text of a barcode line that Code 39 cannot
// hold: a label never goes without its number).
struct DrawnLine {
    std::optional<Code39> code;
    bool bars = false;  // a line of bars, or the room of one on a used label
    Qt::Alignment alignment = Qt::AlignHCenter;
    QColor colour = Qt::black;
    double points = 0;  // the symbol's em, or the text's size
    std::unique_ptr<QTextLayout> rows;
    double height = 0;  // device units
};

// The text in rows across `width` at `points`, in the line's style: broken
// between words where they fit, within a word wider than the label (which
// then ends in a hyphen, as a printed line breaks it); on the line's side.
// An empty text keeps one row's height.
std::unique_ptr<QTextLayout> LayOut(const QString& text, const QString& fontName, const LabelLine& line, double points,
                                    double width, QPaintDevice& device, double& height) {
    QFont font(fontName);
    font.setPointSizeF(points);
    font.setBold(line.bold);
    font.setItalic(line.italic);
    font.setUnderline(line.underline);
    font.setStrikeOut(line.strikeOut);
    const QFontMetricsF metrics(font, &device);
    const QString rows =
        WrapToWidth(text, width, [&metrics](const QString& t) { return metrics.horizontalAdvance(t); })
            .join(QChar(QChar::LineSeparator));
    auto layout = std::make_unique<QTextLayout>(rows, font, &device);
    const Qt::Alignment across = line.alignment & Qt::AlignHorizontal_Mask;
    QTextOption option(across ? across : Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->beginLayout();
    height = 0;
    for (QTextLine row = layout->createLine(); row.isValid(); row = layout->createLine()) {
        row.setLineWidth(width);
        row.setPosition(QPointF(0, height));
        height += row.height();
    }
    layout->endLayout();
    return layout;
}

// The lines of one label, text at `scale` of its size (never below the
// smallest); the total height in `height`.
std::vector<DrawnLine> LayOutLabel(const LabelLayout& layout, const QStringList& texts, double scale, double width,
                             QPaintDevice& device, double& height) {
    std::vector<DrawnLine> lines;
    height = 0;
    for (int i = 0; i < layout.size(); ++i) {
        const LabelLine& line = layout.at(i);
        const QString& text = texts.at(i);
        DrawnLine drawn;
        drawn.alignment = line.alignment;
        drawn.colour = line.colour;
        if (IsBarcodeFont(line.fontName)) {
            drawn.points = line.points;
            // A blank record (a used position) holds a blank: no symbol for it.
            const bool blank = text.trimmed().isEmpty();
            if (!blank) drawn.code = EncodeCode39(text.trimmed());
            // Bars the label cannot take readable show the number as text:
            // the print refuses them before it begins (BarcodeFitsWidth).
            const double emX = line.points / 72 * device.logicalDpiX();
            if (drawn.code && !drawn.code->WidthWithin(emX, width, device.logicalDpiX())) drawn.code.reset();
            if (blank || drawn.code) {
                drawn.bars = true;
                drawn.height = line.points / 72 * device.logicalDpiY() * Code39LineEms;
                height += drawn.height;
                lines.push_back(std::move(drawn));
                continue;
            }
        }
        drawn.points = std::max(kSmallestPoints, line.points * scale);
        const QString font = IsBarcodeFont(line.fontName) ? QLatin1String(BarcodeTextFontName) : line.fontName;
        const QString shown = IsBarcodeFont(line.fontName) ? BarcodeText(text) : text;
        drawn.rows = LayOut(shown, font, line, drawn.points, width, device, drawn.height);
        // A blank field (a used position) keeps its line's room and draws
        // nothing: no underline or strike-through of blanks.
        if (text.trimmed().isEmpty()) drawn.rows.reset();
        height += drawn.height;
        lines.push_back(std::move(drawn));
    }
    return lines;
}

// Where a symbol `width` wide starts in `box`, by its line's alignment.
double LineLeft(const QRectF& box, Qt::Alignment alignment, double width) {
    if (alignment & Qt::AlignLeft) return box.left();
    if (alignment & Qt::AlignRight) return box.right() - width;
    return box.center().x() - width / 2;
}

// Bars taller than what the text leaves of `room` are made shorter, down
// to a quarter inch (a scanner reads bars of any height its beam crosses
// whole); `height`, the lines' total, follows.
void ShortenBars(std::vector<DrawnLine>& lines, double& height, double room, const QPaintDevice& device) {
    double bars = 0;
    for (const DrawnLine& line : lines)
        if (line.bars) bars += line.height;
    if (height <= room || bars <= 0) return;
    const double shortest = 0.25 * device.logicalDpiY() * Code39LineEms;
    const double left = std::max(room - (height - bars), 0.0);
    for (DrawnLine& line : lines) {
        if (!line.bars) continue;
        const double shorter = std::max(line.height * left / bars, std::min(line.height, shortest));
        height -= line.height - shorter;
        line.height = shorter;
    }
}

// Draws one record on its label: each line in its rows, on its side and in
// its colour, one under the other. A text too long for its line wraps onto
// further rows at its size; where the label cannot hold the rows, its bars
// are made shorter first, then the text smaller (every text line alike,
// down to the smallest size), so that no line loses its ends to the label's
// edges.
void PaintLabel(QPainter& painter, QPaintDevice& device, const LabelLayout& layout, const QStringList& texts,
                const QRectF& box) {
    double scale = 1, height = 0;
    std::vector<DrawnLine> lines = LayOutLabel(layout, texts, scale, box.width(), device, height);
    ShortenBars(lines, height, box.height(), device);
    double largest = kSmallestPoints;
    for (const LabelLine& line : layout) largest = std::max(largest, line.points);
    while (height > box.height() && largest * scale > kSmallestPoints) {
        scale = std::max(kSmallestPoints / largest, scale - 0.05);
        lines = LayOutLabel(layout, texts, scale, box.width(), device, height);
        ShortenBars(lines, height, box.height(), device);
    }
    double top = box.top();
    for (const DrawnLine& line : lines) {
        painter.setPen(line.colour);
        if (line.code) {
            const double emX = line.points / 72 * device.logicalDpiX();
            const double bars = line.height / Code39LineEms;
            const double width = line.code->WidthWithin(emX, box.width(), device.logicalDpiX()).value_or(box.width());
            PaintCode39(painter, *line.code, QRectF(LineLeft(box, line.alignment, width), top, width, bars));
        } else if (line.rows) {
            line.rows->draw(&painter, QPointF(box.left(), top));
        }
        top += line.height;
    }
}

}  // namespace

bool PaintLabelSheets(QPagedPaintDevice& device, const LabelProduct& product, const LabelLayout& layout,
                      const MergeFile& merge) {
    if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->setFullPage(true);
    device.setPageLayout(QPageLayout(QPageSize(product.page), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const double dpiX = device.logicalDpiX(), dpiY = device.logicalDpiY();
    int sheet = 0;
    for (int i = 0; i < merge.records.size(); ++i) {
        const LabelPlace place = PlaceOfLabel(product, i);
        while (sheet < place.sheet) {
            device.newPage();
            ++sheet;
        }
        const QRectF box(place.box.left() * dpiX, place.box.top() * dpiY, place.box.width() * dpiX,
                         place.box.height() * dpiY);
        QStringList texts;
        for (const LabelLine& line : layout) {
            QString text = merge.Field(i, line.field);
            for (const LabelPiece& piece : line.more) text += piece.field ? merge.Field(i, piece.text) : piece.text;
            texts << text;
        }
        painter.save();
        painter.setClipRect(box);
        PaintLabel(painter, device, layout, texts, box);
        painter.restore();
    }
    return painter.end();
}

namespace {

// Where Qt's print engine keeps the queue's options its print dialog set.
const auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The options Qt's own print engine would give the job: the paper, the
// copies, both sides, and what the print dialog set.
JobOptions OptionsOf(QPrinter& printer, const LabelProduct& product) {
    JobOptions options{{"media", QPageSize(product.page).key().toUtf8()}};
    if (printer.copyCount() > 1) {
        options.emplaceBack("copies", QByteArray::number(printer.copyCount()));
        if (printer.collateCopies()) options.emplaceBack("Collate", "True");
    }
    if (printer.duplex() == QPrinter::DuplexLongSide) options.emplaceBack("sides", "two-sided-long-edge");
    if (printer.duplex() == QPrinter::DuplexShortSide) options.emplaceBack("sides", "two-sided-short-edge");
    // What the dialog chose for the queue (pages per sheet, banners ...),
    // kept by Qt's print engine as names and values in turn.
    const QStringList chosen = printer.printEngine()->property(kCupsOptions).toStringList();
    for (qsizetype i = 0; i + 1 < chosen.size(); i += 2) options.emplaceBack(chosen[i].toUtf8(), chosen[i + 1].toUtf8());
    return options;
}

// What a PDF file of labels is named for: "labels-<date>-<time>".
QString LabelsFileStem() {
    return QStringLiteral("labels-") + Now().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
}

// A system printer's sheets, drawn into a hidden PDF file and handed to its
// queue only when whole: an error on the way sends nothing. A queue taken
// off the machine meanwhile does not lose them: they are kept as a PDF file
// of the print folder.
bool SendLabelSheets(QPrinter& printer, const LabelProduct& product, const LabelLayout& layout,
                     const MergeFile& merge, QString* failure) {
    PendingFile file(PrintFolder());
    bool drawn = false;
    if (file.Ready()) {
        QPdfWriter writer(&file.Device());
        writer.setCreator(QStringLiteral("Restaurant Quorvel"));
        drawn = PaintLabelSheets(writer, product, layout, merge);
    }
    const QString title = printer.docName().isEmpty() ? QStringLiteral("Labels %1").arg(product.number) : printer.docName();
    bool gone = false;
    const QString refused =
        SendPendingPdf(file, drawn, printer.printerName(), title, OptionsOf(printer, product), &gone);
    if (refused.isEmpty()) return true;
    const QString kept = gone ? file.Publish(NumberedNames(LabelsFileStem(), QStringLiteral(".pdf"))) : QString();
    if (failure) *failure = kept.isEmpty() ? refused : NotThere(printer.printerName(), kept);
    return false;
}

}  // namespace

bool PrintLabelSheets(QPrinter& printer, const LabelProduct& product, const LabelLayout& layout,
                      const MergeFile& merge, QString* failure, QString* written) {
    // A preview draws its pages on a picture of its own, whatever the printer.
    if (printer.paintEngine()->type() == QPaintEngine::Picture) return PaintLabelSheets(printer, product, layout, merge);
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty())
        return SendLabelSheets(printer, product, layout, merge, failure);
    // A PDF printer not yet given a file (Qt's printer when the system has
    // none and no file was chosen).
    if (printer.outputFileName().isEmpty()) return PaintLabelSheets(printer, product, layout, merge);
    // The document goes into a hidden file beside the name asked for, and
    // takes that name (or the next free one) only when it is whole.
    const QFileInfo target(printer.outputFileName());
    const auto notWritten = [&] {
        if (failure)
            *failure =
                QStringLiteral("the file %1 could not be written").arg(QDir::toNativeSeparators(target.absoluteFilePath()));
        return false;
    };
    PendingFile file(target.absolutePath());
    if (!file.Ready()) return notWritten();
    printer.setOutputFileName(file.TemporaryPath());
    const bool drawn = PaintLabelSheets(printer, product, layout, merge);
    printer.setOutputFileName(target.absoluteFilePath());
    const QString path =
        drawn ? file.Publish(NumberedNames(target.completeBaseName(), QLatin1Char('.') + target.suffix())) : QString();
    if (path.isEmpty()) return notWritten();
    if (written) *written = path;
    return true;
}

namespace {

// The preview's Print opens Qt's print dialog, which chooses a system queue
// of its own for a printer that writes a PDF file (the first one, with the
// file name greyed out): printed as shown, the labels would go to another
// printer. Our Print opens the dialog on the preview's printer, the PDF file
// included.
void OpenPrintDialogOnThePrinter(QPrintPreviewDialog& preview, QPrinter& printer) {
    const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : preview.findChildren<QAction*>()) {
        if (action->text() != print) continue;
        action->disconnect(&preview);
        QObject::connect(action, &QAction::triggered, &preview, [&preview, &printer] {
            const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
            const QString file = printer.outputFileName();
            QPrintDialog dialog(&printer, &preview);
            dialog.setObjectName(QStringLiteral("LabelSheetPrintDialog"));
            if (toFile) {
                // Made, the dialog has put the printer on a queue: back to
                // the file, which the dialog then shows chosen.
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(file);
                if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) name->setText(file);
            }
            if (dialog.exec() != QDialog::Accepted) return;
            if (auto* pages = preview.findChild<QPrintPreviewWidget*>()) pages->print();
            preview.accept();
        });
        return;
    }
}

}  // namespace

void PreviewLabelSheets(QWidget* parent, const LabelProduct& product, const LabelLayout& layout,
                        const MergeFile& merge, const QString& printerName,
                        std::function<void(const QString&)> notPrinted, const QString& standsInFor) {
    auto* printer = new QPrinter(QPrinter::HighResolution);
    if (IsPdfPrinter(printerName)) {
        // There before the print dialog looks at the file's folder.
        MakePrivateFolder(PrintFolder());
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(PrintFolder() + QLatin1Char('/') + LabelsFileStem() + QStringLiteral(".pdf"));
    } else if (InstalledPrinters().contains(printerName)) {
        printer->setPrinterName(printerName);
    }
    const QString title = QStringLiteral("Labels %1").arg(product.number);
    printer->setDocName(title);
    auto* preview = new QPrintPreviewDialog(printer, parent);
    QObject::connect(preview, &QObject::destroyed, [printer] { delete printer; });
    preview->setObjectName(QStringLiteral("LabelSheetPreview"));
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(title);
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview,
                     [product, layout, merge, notPrinted, standsInFor](QPrinter* p) {
                         QString failure, written;
                         const bool printed = PrintLabelSheets(*p, product, layout, merge, &failure, &written);
                         // In a PDF file, for a task printer that is not there.
                         if (printed && !written.isEmpty() && !standsInFor.isEmpty())
                             failure = NotThere(standsInFor, written);
                         if ((printed && written.isEmpty()) || failure.isEmpty() || !notPrinted) return;
                         notPrinted(QStringLiteral("The labels could not be printed: %1.").arg(failure));
                     });
    OpenPrintDialogOnThePrinter(*preview, *printer);
    preview->show();
}

void PreviewLabelSheets(QWidget* parent, const LabelProduct& product, const LabelLayout& layout,
                        const MergeFile& merge, const Printer& printer, std::function<void(const QString&)> notPrinted) {
    PreviewLabelSheets(parent, product, layout, merge, printer.DeviceName(), std::move(notPrinted),
                       printer.StandsInFor());
}

}  // namespace qv
