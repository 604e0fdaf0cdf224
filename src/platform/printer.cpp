#include "platform/printer.h"

#include <cups/cups.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStorageInfo>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/printed_text.h"
#include "platform/text.h"
#include "platform/whole_files.h"

namespace qv {
namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPoint = 20;
constexpr double kTwipsPerPixel = 15;  // a screen pixel
// Our PDF printers keep the margins of a common office printer, so that a
// PDF shows the ink where the paper copy will have it.
constexpr double kPdfMarginPoints = 18;  // a quarter inch

std::optional<QStringList> g_testPrinters;
bool g_recording = false;

RecordingPaintDevice& Recorder() {
    static RecordingPaintDevice recorder;
    return recorder;
}

QPageSize PageSizeOf(const QString& name) {
    if (name == QLatin1String(ReceiptPdfPrinterName))
        return QPageSize(QSizeF(80, 1000), QPageSize::Millimeter, QStringLiteral("Receipt roll"),
                         QPageSize::ExactMatch);
    if (name == QLatin1String(PagePdfPrinterName))
        return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                            : QPageSize::A4);
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    return info.isNull() || !info.defaultPageSize().isValid() ? QPageSize(QPageSize::Letter) : info.defaultPageSize();
}

// A system printer's paper and the margins it cannot print on (points), as
// its queue reports them.
QPageLayout SystemPageLayout(const QString& name) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    // Qt's printer starts on a paper of its own choosing, not the queue's
    // (a receipt roll came out as A4).
    QPrinter printer(info, QPrinter::HighResolution);
    if (info.defaultPageSize().isValid()) printer.setPageSize(info.defaultPageSize());
    const QPageLayout layout = printer.pageLayout();
    const QPageSize size = layout.pageSize().isValid() ? layout.pageSize() : QPageSize(QPageSize::Letter);
    const QPageLayout minimum(size, QPageLayout::Portrait, layout.minimumMargins(), layout.units());
    return QPageLayout(size, QPageLayout::Portrait, minimum.margins(QPageLayout::Point), QPageLayout::Point);
}

QSizeF Twips(const QPageSize& size) { return size.size(QPageSize::Point) * kTwipsPerPoint; }

QMarginsF PdfMargins() { return QMarginsF(kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints); }

// The part of the paper inside its margins (points), in twips.
QSizeF PrintableTwips(const QPageSize& size, const QMarginsF& margins) {
    return Twips(size) - QSizeF(margins.left() + margins.right(), margins.top() + margins.bottom()) * kTwipsPerPoint;
}

// The barcode font's geometry at a size: the bars are one em high in a line
// of 1.25 em.
double BarcodeEm(double points) { return points * kTwipsPerPoint; }
double BarcodeLineHeight(double points) { return BarcodeEm(points) * Code39LineEms; }

// The rectangle a polygon of four corners (the first maybe repeated at the
// end) outlines, when its sides are upright.
std::optional<QRectF> AsRectangle(const QPointF* points, int count) {
    if (count == 5 && points[4] == points[0]) count = 4;
    if (count != 4) return std::nullopt;
    const QRectF rect = QPolygonF(QList<QPointF>(points, points + 4)).boundingRect();
    for (int i = 0; i < 4; ++i) {
        const bool side = points[i].x() == rect.left() || points[i].x() == rect.right();
        const bool edge = points[i].y() == rect.top() || points[i].y() == rect.bottom();
        if (!side || !edge) return std::nullopt;
    }
    return rect;
}

// Keeps what is painted on a RecordingPaintDevice, mapped through the
// painter's transformation into the device's twips.
class RecordingPaintEngine : public QPaintEngine {
public:
    explicit RecordingPaintEngine(RecordingPaintDevice* device) : QPaintEngine(AllFeatures), device_(device) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyTransform) transform_ = state.transform();
        if (state.state() & DirtyBrush) brush_ = state.brush();
        if (state.state() & DirtyPen) pen_ = state.pen();
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        // The ascent is in the painter's units (a screen's pixels when a
        // screen is printed), as is the base line.
        const QFont font = item.font();
        const double ascent = QFontMetricsF(font, device_).ascent();
        device_->texts.append({device_->documentNumber, device_->pageNumber, transform_.map(p - QPointF(0, ascent)),
                               item.text(), font.family(), font.pointSizeF(), font.bold(), font.italic(),
                               font.underline(), font.strikeOut(), pen_.color()});
    }
    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; ++i)
            device_->lines.append({device_->documentNumber, device_->pageNumber, transform_.map(lines[i])});
    }
    void drawLines(const QLine* lines, int count) override {
        for (int i = 0; i < count; ++i) {
            const QLineF line(lines[i]);
            drawLines(&line, 1);
        }
    }
    void drawRects(const QRectF* rects, int count) override {
        if (brush_.style() == Qt::NoBrush) return;
        for (int i = 0; i < count; ++i)
            device_->rects.append({device_->documentNumber, device_->pageNumber, transform_.mapRect(rects[i])});
    }
    void drawRects(const QRect* rects, int count) override {
        for (int i = 0; i < count; ++i) {
            const QRectF rect(rects[i]);
            drawRects(&rect, 1);
        }
    }
    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override {
        drawImage(r, pixmap.toImage(), source, Qt::AutoColor);
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF& source, Qt::ImageConversionFlags) override {
        device_->pictures.append(
            {device_->documentNumber, device_->pageNumber, transform_.mapRect(r), image.copy(source.toRect())});
    }
    // A printed screen comes through a picture, which hands its lines over as
    // polylines and its rectangles as paths: they are kept as what they are.
    // Other outlines (wave bands, check marks) are not kept.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        if (mode == PolylineMode) {
            for (int i = 1; i < count; ++i) {
                const QLineF line(points[i - 1], points[i]);
                drawLines(&line, 1);
            }
        } else if (const auto rect = AsRectangle(points, count)) {
            drawRects(&*rect, 1);
        }
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
        QList<QPointF> pointsF;
        for (int i = 0; i < count; ++i) pointsF.append(points[i]);
        drawPolygon(pointsF.constData(), count, mode);
    }
    void drawPath(const QPainterPath& path) override {
        const QPolygonF outline = path.toFillPolygon();
        drawPolygon(outline.constData(), int(outline.size()), OddEvenMode);
    }

private:
    RecordingPaintDevice* device_;
    QTransform transform_;
    QBrush brush_;
    QPen pen_;
};

}  // namespace

// ---- the list of printers ---------------------------------------------------

QStringList InstalledPrinters() {
    QStringList names = g_testPrinters ? *g_testPrinters : QPrinterInfo::availablePrinterNames();
    names.removeAll(QLatin1String(ReceiptPdfPrinterName));
    names.removeAll(QLatin1String(PagePdfPrinterName));
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    names << QLatin1String(ReceiptPdfPrinterName) << QLatin1String(PagePdfPrinterName);
    return names;
}

bool IsPdfPrinter(const QString& name) {
    return name == QLatin1String(ReceiptPdfPrinterName) || name == QLatin1String(PagePdfPrinterName);
}

QString PrintFolder() { return DataFolder() + QStringLiteral("/print"); }

// ---- the printer ------------------------------------------------------------

struct Printer::Device {
    bool recording = false;
    bool roll = false;                     // the receipt PDF printer: pages as long as their content
    QString queue;                         // a system printer's: where the whole document goes
    QPageSize pageSize;
    QMarginsF margins;                     // points of the paper the printer leaves blank
    std::unique_ptr<PendingFile> pdfFile;  // a PDF document until it is whole
    QString pdfName;                       // the name it then takes (our PDF printers)
    std::unique_ptr<QPdfWriter> writer;
    RecordingPaintDevice pdfMetrics;  // a PDF file is measured as it is written: at 1440 dpi
    std::unique_ptr<QPainter> painter;
    bool failed = false;  // the document could not be begun or written
    // The receipt PDF printer's document, page by page, kept until it ends:
    // what is drawn, and how far down it reaches.
    struct RollPage {
        QList<std::function<void(QPainter&)>> drawing;
        double bottom = 0;
    };
    QList<RollPage> rollPages;
    // The current font's, on the device the printout is measured on; made
    // again after a change of font (and with the device, by a new printer).
    std::optional<QFontMetricsF> metrics;
    const QFontMetricsF& Metrics(const Printer& printer);
};

Printer::Printer() { Reset(); }
Printer::~Printer() = default;

void Printer::Reset() {
    EndDoc();
    fontName_ = QStringLiteral("Arial");
    fontSize_ = 10;
    bold_ = italic_ = underline_ = strikeOut_ = false;
    foreColor_ = Qt::black;
    name_.clear();
    Select(QLatin1String(PagePdfPrinterName));
    chosen_ = false;
}

void Printer::SelectOrStandIn(const QString& name, const QString& standIn) {
    if (Select(name) || !Select(standIn)) return;
    missing_ = name;
}

bool Printer::Select(const QString& name) {
    if (!InstalledPrinters().contains(name)) return false;
    EndDoc();
    missing_.clear();
    auto device = std::make_unique<Device>();
    device->recording = g_recording;
    device->roll = !g_recording && name == QLatin1String(ReceiptPdfPrinterName);
    if (g_recording || IsPdfPrinter(name)) {
        device->pageSize = PageSizeOf(name);
        if (IsPdfPrinter(name)) device->margins = PdfMargins();
    } else {
        // The margins the printer cannot print on, as it reports them: the
        // printout's origin is the top left of what it can print.
        const QPageLayout layout = SystemPageLayout(name);
        device->queue = name;
        device->pageSize = layout.pageSize();
        device->margins = layout.margins();
    }
    device->pdfMetrics.SetPageSize(PrintableTwips(device->pageSize, device->margins));
    name_ = name;
    chosen_ = true;
    device_ = std::move(device);
    return true;
}

QPaintDevice* Printer::MetricsDevice() const {
    if (device_->recording) return &Recorder();
    return &device_->pdfMetrics;
}

const QFontMetricsF& Printer::Device::Metrics(const Printer& printer) {
    if (!metrics) metrics.emplace(printer.CurrentFont(), printer.MetricsDevice());
    return *metrics;
}

double Printer::ToDeviceX(double twips) const { return twips * MetricsDevice()->logicalDpiX() / kTwipsPerInch; }
double Printer::ToDeviceY(double twips) const { return twips * MetricsDevice()->logicalDpiY() / kTwipsPerInch; }

QSizeF Printer::PageTwips() const { return PrintableTwips(device_->pageSize, device_->margins); }

QSizeF Printer::PaperTwips() const { return Twips(device_->pageSize); }

double Printer::ScaleWidth() const { return PageTwips().width(); }
double Printer::ScaleHeight() const { return PageTwips().height(); }

void Printer::SetFontName(const QString& name) {
    if (name.trimmed().isEmpty() || name == fontName_) return;
    fontName_ = name;
    device_->metrics.reset();
}
void Printer::SetFontSize(double points) {
    if (!(points > 0 && points <= kLargestFontSize) || points == fontSize_) return;
    fontSize_ = points;
    device_->metrics.reset();
}
void Printer::SetFontBold(bool bold) {
    if (std::exchange(bold_, bold) != bold) device_->metrics.reset();
}
void Printer::SetFontItalic(bool italic) {
    if (std::exchange(italic_, italic) != italic) device_->metrics.reset();
}
void Printer::SetFontUnderline(bool underline) {
    if (std::exchange(underline_, underline) != underline) device_->metrics.reset();
}
void Printer::SetFontStrikethru(bool strikeOut) {
    if (std::exchange(strikeOut_, strikeOut) != strikeOut) device_->metrics.reset();
}
void Printer::SetForeColor(const QColor& colour) {
    if (colour.isValid()) foreColor_ = colour;
}

QFont Printer::CurrentFont() const {
    // Text in the barcode font that Code 39 cannot hold is shown as text.
    QFont font(BarcodeFont() ? QLatin1String(BarcodeTextFontName) : fontName_);
    font.setPointSizeF(fontSize_);
    font.setBold(bold_);
    font.setItalic(italic_);
    font.setUnderline(underline_);
    font.setStrikeOut(strikeOut_);
    return font;
}

bool Printer::BarcodeFont() const {
    return fontName_.trimmed().compare(QLatin1String(BarcodeFontName), Qt::CaseInsensitive) == 0;
}

std::optional<Code39> Printer::DrawnCode(const QString& text) const {
    if (!BarcodeFont()) return std::nullopt;
    auto code = EncodeCode39(text);
    if (code && !code->WidthWithin(BarcodeEm(fontSize_), ScaleWidth(), kTwipsPerInch)) code.reset();
    return code;
}

double Printer::TextWidth(const QString& text) const {
    if (const auto code = DrawnCode(text)) return *code->WidthWithin(BarcodeEm(fontSize_), ScaleWidth(), kTwipsPerInch);
    const QString shown = BarcodeFont() ? BarcodeText(text) : text;
    const double advance = device_->Metrics(*this).horizontalAdvance(shown);
    return advance * kTwipsPerInch / MetricsDevice()->logicalDpiX();
}

QString Printer::FitText(const QString& text, double width) const {
    return CutToLength(text, FittingLength(text, width, [this](const QString& t) { return TextWidth(t); }));
}

QStringList Printer::WrapText(const QString& text, double width) const {
    return WrapToWidth(text, width, [this](const QString& t) { return TextWidth(t); });
}

double Printer::TextHeight() const {
    if (BarcodeFont()) return std::min(BarcodeLineHeight(fontSize_), ScaleHeight());
    return device_->Metrics(*this).height() * kTwipsPerInch / MetricsDevice()->logicalDpiY();
}

namespace {

// A document's name as the start of a file name: its letters and digits in
// lower case, anything else between them one dash ("PayCheck Report" is
// "paycheck-report"); the printer's own word for a document without a name.
QString FileStem(const QString& docName, const QString& printerName) {
    QString stem;
    for (const QChar c : docName) {
        if (c.isLetterOrNumber())
            stem += c.toLower();
        else if (!stem.isEmpty() && !stem.endsWith(QLatin1Char('-')))
            stem += QLatin1Char('-');
    }
    if (stem.endsWith(QLatin1Char('-'))) stem.chop(1);
    if (!stem.isEmpty()) return stem;
    return printerName == QLatin1String(ReceiptPdfPrinterName) ? QStringLiteral("receipt") : QStringLiteral("page");
}

// A PDF document's name, by the time it begins: the document's name as a
// file name, the date and the time to the millisecond.
QString PdfName(const QString& printerName, const QString& docName) {
    return FileStem(docName, printerName) + QLatin1Char('-') + Now().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
}

// A PDF writer into a file of the print folder that is not yet named.
std::unique_ptr<QPdfWriter> NewPdfWriter(PendingFile& file, const QString& docName, const QPageSize& pageSize,
                                         const QMarginsF& margins) {
    auto writer = std::make_unique<QPdfWriter>(&file.Device());
    writer->setResolution(int(kTwipsPerInch));
    writer->setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, margins, QPageLayout::Point));
    writer->setCreator(QStringLiteral("Restaurant Quorvel"));
    if (!docName.isEmpty()) writer->setTitle(docName);
    return writer;
}

// Why a document file could not be written: the print folder, and what the
// system said when it said something (a disk with no room left, when it did
// not).
QString FileFailure(QString error) {
    const QString folder = PrintFolder();
    if (error.isEmpty()) {
        const QStorageInfo disk(QFileInfo(folder).exists() ? folder : DataFolder());
        if (disk.isValid() && disk.bytesAvailable() < 64 * 1024) error = QStringLiteral("the disk is full");
    }
    QString why = QStringLiteral("the file could not be written in %1").arg(QDir::toNativeSeparators(folder));
    if (!error.isEmpty()) why += QStringLiteral(" (%1)").arg(error);
    return why;
}

// What the system said of a file that failed; Qt's word for no word is none.
QString ErrorOf(const QFileDevice& file) {
    if (file.error() == QFileDevice::NoError || file.errorString() == QLatin1String("Unknown error")) return QString();
    return file.errorString();
}

QString PrinterWords(const QString& queue) { return QStringLiteral("the printer \"%1\"").arg(queue); }
QString CupsSays() { return QString::fromUtf8(cupsLastErrorString()); }

// A connection of its own to the print server: one cut in the middle of a
// document takes the unfinished document with it.
using PrintServer = std::unique_ptr<http_t, void (*)(http_t*)>;
PrintServer ConnectToPrintServer() {
    return PrintServer(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr),
                       httpClose);
}

// Why `queue` would not be given a job now; empty when it would. A stopped
// queue is not given one: it would come out whenever someone starts the
// printer again, long after the sale or the report it belongs to. `gone`
// says whether the queue is not there.
QString QueueRefusal(http_t* http, const QString& queue, bool& gone) {
    gone = false;
    if (!http) return PrinterWords(queue) + QStringLiteral(" cannot be reached: ") + CupsSays();
    cups_dest_t* dest = cupsGetNamedDest(http, queue.toUtf8().constData(), nullptr);
    if (!dest) {
        gone = true;
        return PrinterWords(queue) + QStringLiteral(" is not there: ") + CupsSays();
    }
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    const bool stopped = state && qstrcmp(state, "5") == 0;  // IPP_PSTATE_STOPPED
    // A queue set to reject jobs (cupsreject) would refuse the document at
    // its end, after a long report has been drawn for nothing.
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool rejecting = accepting && qstrcmp(accepting, "false") == 0;
    cupsFreeDests(1, dest);
    if (stopped) return PrinterWords(queue) + QStringLiteral(" is stopped");
    if (rejecting) return PrinterWords(queue) + QStringLiteral(" rejects jobs");
    return QString();
}

// Hands a whole document to a system printer's queue as one job. An empty
// text when the queue took it; else why not (`gone` when it is not there).
QString SendJob(const QString& queue, const QString& title, const char* format, QIODevice& source,
                const JobOptions& options = {}, bool* gone = nullptr) {
    const QByteArray name = queue.toUtf8(), jobTitle = title.toUtf8();
    const QString printer = PrinterWords(queue);
    PrintServer http = ConnectToPrintServer();
    bool notThere = false;
    const QString refusal = QueueRefusal(http.get(), queue, notThere);
    if (gone) *gone = notThere;
    if (!refusal.isEmpty()) return refusal;

    const auto refused = [&] { return printer + QStringLiteral(" did not take it: ") + CupsSays(); };
    cups_option_t* cupsOptions = nullptr;
    int optionCount = 0;
    for (const auto& [option, value] : options)
        optionCount = cupsAddOption(option.constData(), value.constData(), optionCount, &cupsOptions);
    const int job = cupsCreateJob(http.get(), name.constData(), jobTitle.constData(), optionCount, cupsOptions);
    cupsFreeOptions(optionCount, cupsOptions);
    if (job <= 0) return refused();
    if (cupsStartDocument(http.get(), name.constData(), job, jobTitle.constData(), format, 1) !=
        HTTP_STATUS_CONTINUE) {
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
        return refused();
    }
    char buffer[64 * 1024];
    for (;;) {
        const qint64 read = source.read(buffer, sizeof buffer);
        if (read == 0) break;
        if (read < 0 || cupsWriteRequestData(http.get(), buffer, size_t(read)) != HTTP_STATUS_CONTINUE) {
            // Never finished: the queue gets nothing of it.
            http.reset();
            cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
            return read < 0 ? QStringLiteral("its file could not be read") : refused();
        }
    }
    if (cupsFinishDocument(http.get(), name.constData()) != IPP_STATUS_OK) {
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
        return refused();
    }
    return QString();
}

// The finished document takes its name; a second one within the same
// millisecond gets a number. Its path; empty when it could not be written
// whole.
QString PublishPdf(PendingFile& file, const QString& name) {
    return file.Publish(NumberedNames(name, QStringLiteral(".pdf")));
}

// Every printed line is laid out left to right, as the program places its
// texts, whatever the language of the desktop.
void LayLinesLeftToRight(QPainter& painter) { painter.setLayoutDirection(Qt::LeftToRight); }

}  // namespace

QString NotThere(const QString& printer, const QString& kept) {
    return KeptIn(PrinterWords(printer) + QStringLiteral(" is not there"), kept);
}

QString KeptIn(const QString& why, const QString& kept) {
    if (kept.isEmpty()) return why;
    QString reason = why;
    while (reason.endsWith(QLatin1Char('.'))) reason.chop(1);  // the print server's own sentence
    return reason + QStringLiteral("; the printout is in the PDF file %1, to be printed from there")
                        .arg(QDir::toNativeSeparators(kept));
}

QPainter& Printer::Painter() {
    Device& d = *device_;
    if (d.painter) return *d.painter;
    d.painter = std::make_unique<QPainter>();
    if (d.recording) {
        Recorder().SetPageSize(PrintableTwips(d.pageSize, d.margins));
        d.painter->begin(&Recorder());
    } else {
        // A system printer's document too: nothing goes to its queue before
        // the document is whole.
        d.pdfFile = std::make_unique<PendingFile>(PrintFolder());
        d.pdfName = PdfName(name_, docName_);
        d.writer = NewPdfWriter(*d.pdfFile, docName_, d.pageSize, d.margins);
        if (!d.pdfFile->Ready() || !d.painter->begin(d.writer.get())) d.failed = true;
    }
    LayLinesLeftToRight(*d.painter);
    return *d.painter;
}

void Printer::Begin() {
    if (!device_->roll)
        Painter();
    else if (device_->rollPages.isEmpty())
        device_->rollPages.append(Device::RollPage());
}

void Printer::Paint(std::function<void(QPainter&)> draw, double bottom) {
    pageBottom_ = std::max(pageBottom_, bottom);
    pageUsed_ = true;
    Begin();
    if (!device_->roll)
        draw(Painter());
    else
        device_->rollPages.last().drawing.append(std::move(draw));
}

// The roll's pages, each cut where its printing ends, into one file: its
// path; empty when the file cannot be written (what the system said in
// `error`).
QString Printer::WriteRollPdf(QString& error) {
    Device& d = *device_;
    const double width = Twips(d.pageSize).width();
    auto layout = [&](const Device::RollPage& page) {
        // Whole points, never an empty page, and the margins above and below.
        const double height =
            std::max(1.0, std::ceil(page.bottom / kTwipsPerPoint)) + d.margins.top() + d.margins.bottom();
        return QPageLayout(QPageSize(QSizeF(width / kTwipsPerPoint, height), QPageSize::Point,
                                     QStringLiteral("Receipt roll"), QPageSize::ExactMatch),
                           QPageLayout::Portrait, d.margins, QPageLayout::Point);
    };
    PendingFile file(PrintFolder());
    std::unique_ptr<QPdfWriter> writer = NewPdfWriter(file, docName_, d.pageSize, d.margins);
    writer->setPageLayout(layout(d.rollPages.first()));
    QPainter painter;
    if (!file.Ready() || !painter.begin(writer.get())) {
        d.rollPages.clear();
        error = ErrorOf(file.Device());
        return QString();
    }
    LayLinesLeftToRight(painter);
    for (qsizetype i = 0; i < d.rollPages.size(); ++i) {
        if (i > 0) {
            writer->setPageLayout(layout(d.rollPages[i]));
            writer->newPage();
        }
        for (const auto& draw : d.rollPages[i].drawing) draw(painter);
    }
    const bool written = painter.end();
    writer.reset();
    d.rollPages.clear();
    const QString path = written ? PublishPdf(file, PdfName(name_, docName_)) : QString();
    if (path.isEmpty()) error = ErrorOf(file.Device());
    return path;
}

bool Printer::Failed(const QString& why) {
    failure_ = why;
    ++failures_;
    return false;
}

bool Printer::SendToQueue(bool drawn) {
    Device& d = *device_;
    const QString title = docName_.isEmpty() ? QStringLiteral("Restaurant Quorvel") : docName_;
    bool gone = false;
    const QString refused = SendPendingPdf(*d.pdfFile, drawn, d.queue, title, {}, &gone);
    if (refused.isEmpty()) return true;
    // A queue taken off the machine since it was chosen, or one that did not
    // take a document nothing else can print again: the document is not lost
    // with it, but kept where our PDF printers keep theirs. One whose file
    // could not be written whole is not worth keeping.
    const bool whole = drawn && d.pdfFile->Ready() && d.pdfFile->Device().error() == QFileDevice::NoError;
    if ((gone || keepIfNotPrinted_) && whole) {
        const QString kept = PublishPdf(*d.pdfFile, d.pdfName);
        if (kept.isEmpty()) return Failed(refused);
        return Failed(gone ? NotThere(d.queue, kept) : KeptIn(refused, kept));
    }
    return Failed(refused);
}

QString Printer::Refusal() const {
    if (!device_ || device_->queue.isEmpty()) return QString();
    bool gone = false;
    const QString refusal = QueueRefusal(ConnectToPrintServer().get(), device_->queue, gone);
    // A queue gone meanwhile takes the document as a PDF file at its end.
    return gone ? QString() : refusal;
}

// The printer layer keeps every text on the paper, so that no printout can
// forget to: a text wider than the room from x to the printable width's end
// goes on over more lines, each starting at that x, broken where a line may
// end and inside a word longer than a line. A text placed left of the paper
// (a centred one wider than it) starts at its edge; one placed where not a
// character of it fits starts on the next line at the edge. A barcode is
// drawn whole: bars cannot be broken.
void Printer::Print(const QString& text) {
    const auto printLine = [this](const QString& line) {
        const double lineHeight = TextHeight();
        if (y_ > 0 && y_ + lineHeight > ScaleHeight()) {
            const double x = x_;
            NewPage();
            x_ = x;
        }
        // A line is paper even when empty: a report of one empty line is an
        // empty page, not no document.
        Begin();
        if (!line.isEmpty()) {
            if (const auto code = DrawnCode(line)) {
                DrawBarcode(*code);
            } else {
                const QFont font = CurrentFont();
                const QString shown = IsolateRightToLeft(BarcodeFont() ? BarcodeText(line) : line);
                const double ascent = device_->Metrics(*this).ascent();
                const QPointF baseLine(ToDeviceX(x_), ToDeviceY(y_) + ascent);
                Paint(
                    [font, baseLine, shown, colour = foreColor_](QPainter& painter) {
                        painter.setFont(font);
                        painter.setPen(colour);
                        painter.drawText(baseLine, shown);
                    },
                    y_ + lineHeight);
            }
        }
        x_ = 0;
        y_ += lineHeight;
        // Blank lines are paper too: a roll is fed past them.
        pageBottom_ = std::max(pageBottom_, y_);
    };

    x_ = std::max(x_, 0.0);
    const double room = ScaleWidth() - x_;
    // A short Latin text fits without being laid out to measure it: none of
    // its letters is wider than the font's widest.
    const auto surelyFits = [&] {
        if (BarcodeFont() || std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x0250; }))
            return false;
        const double widest = device_->Metrics(*this).maxWidth() * kTwipsPerInch / MetricsDevice()->logicalDpiX();
        return text.size() * widest <= room;
    };
    if (text.isEmpty() || DrawnCode(text) || surelyFits() || TextWidth(text) <= room) {
        printLine(text);
        return;
    }
    double x = x_;
    if (x > 0 && FitText(text, ScaleWidth() - x).isEmpty()) {
        printLine(QString());
        x = 0;
    }
    for (const QString& line : WrapText(text, ScaleWidth() - x)) {
        x_ = x;
        printLine(line);
    }
}

// Bars narrowed to the printable width when wider, no higher than the
// printable height, and moved left as far as the paper's edge when they
// would pass its other edge: whole on the paper.
void Printer::DrawBarcode(const Code39& code) {
    const double em = BarcodeEm(fontSize_);
    const double width = code.WidthWithin(em, ScaleWidth(), kTwipsPerInch).value_or(ScaleWidth());
    const double height = std::min(em, ScaleHeight());
    if (x_ + width > ScaleWidth()) x_ = std::max(0.0, ScaleWidth() - width);
    const QRectF box(ToDeviceX(x_), ToDeviceY(y_), ToDeviceX(width), ToDeviceY(height));
    Paint([code, box](QPainter& painter) { PaintCode39(painter, code, box); }, y_ + height);
}

void Printer::Line(double x1, double y1, double x2, double y2) {
    const QPen pen(Qt::black, ToDeviceX(kTwipsPerPixel));
    const QLineF line(ToDeviceX(x1), ToDeviceY(y1), ToDeviceX(x2), ToDeviceY(y2));
    Paint(
        [pen, line](QPainter& painter) {
            painter.setPen(pen);
            painter.drawLine(line);
        },
        std::max(y1, y2) + kTwipsPerPixel);
}

void Printer::PaintPicture(const QImage& picture, double x, double y, double width, double height) {
    if (picture.isNull()) return;
    if (width < 0) width = picture.width() * kTwipsPerPixel;
    if (height < 0) height = picture.height() * kTwipsPerPixel;
    const QRectF box(ToDeviceX(x), ToDeviceY(y), ToDeviceX(width), ToDeviceY(height));
    Paint([picture, box](QPainter& painter) { painter.drawImage(box, picture); }, y + height);
}

void Printer::NewPage() {
    Device& d = *device_;
    if (d.roll && !d.rollPages.isEmpty()) {
        d.rollPages.last().bottom = pageBottom_;
        d.rollPages.append(Device::RollPage());
    } else if (d.painter) {
        if (d.recording)
            Recorder().NewPage();
        else if (d.writer)
            d.writer->newPage();
    }
    pageUsed_ = false;
    pageBottom_ = 0;
    x_ = y_ = 0;
}

bool Printer::EndDoc() {
    bool sent = true;
    bool ended = false;  // a document was begun
    QString kept;        // the PDF file it went to, on our PDF printers
    if (device_ && device_->roll && !device_->rollPages.isEmpty()) {
        ended = true;
        device_->rollPages.last().bottom = pageBottom_;
        QString error;
        kept = WriteRollPdf(error);
        sent = !kept.isEmpty() || Failed(FileFailure(error));
    }
    if (device_ && device_->painter) {
        ended = true;
        Device& d = *device_;
        const bool drawn = !d.failed && d.painter->isActive() && d.painter->end();
        d.painter.reset();
        d.writer.reset();
        if (d.pdfFile) {
            if (!d.queue.isEmpty()) {
                sent = SendToQueue(drawn);
            } else {
                if (drawn) kept = PublishPdf(*d.pdfFile, d.pdfName);
                if (kept.isEmpty()) sent = Failed(FileFailure(ErrorOf(d.pdfFile->Device())));
            }
        } else if (!drawn) {
            sent = false;
        }
        d.pdfFile.reset();  // a system printer's file goes once its queue has it
        if (d.recording) Recorder().EndDocument();
    }
    if (ended && !missing_.isEmpty()) {
        if (sent)
            sent = Failed(NotThere(missing_, kept));
        else  // counted once: its stand-in could not write it either
            failure_ = NotThere(missing_, QString()) + QStringLiteral(", and ") + failure_;
    }
    if (device_) device_->failed = false;
    docName_.clear();
    keepIfNotPrinted_ = false;
    pageUsed_ = false;
    pageBottom_ = 0;
    x_ = y_ = 0;
    return sent;
}

void Printer::AbortDoc() {
    Device& d = *device_;
    d.rollPages.clear();
    if (d.painter) {
        if (d.painter->isActive()) d.painter->end();
        d.painter.reset();
        d.writer.reset();
        d.pdfFile.reset();  // never published: the temporary file goes
        if (d.recording) Recorder().AbandonDocument();
    }
    d.failed = false;
    docName_.clear();
    keepIfNotPrinted_ = false;
    pageUsed_ = false;
    pageBottom_ = 0;
    x_ = y_ = 0;
}

bool Printer::InDocument() const { return device_->painter || !device_->rollPages.isEmpty(); }

void Printer::PrintForm(QWidget& screen) {
    if (pageUsed_) NewPage();
    // The screen draws itself into a picture, which keeps every text, line
    // and image as it was drawn, and the picture is drawn on the page. (A
    // screen rendered straight onto a printer would come out as one bitmap.)
    QPicture picture;
    {
        QPainter painter(&picture);
        screen.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    // A picture is drawn at the page's resolution, one of its pixels to one
    // of its own dots per inch; a screen pixel is 15 twips. A screen larger
    // than what the printer can print on is drawn smaller, keeping its shape,
    // so that all of it comes out.
    const QSizeF printable = PageTwips();
    const double fit = std::min({1.0, printable.width() / (screen.width() * kTwipsPerPixel),
                                 printable.height() / (screen.height() * kTwipsPerPixel)});
    const double scale = fit * kTwipsPerPixel * picture.logicalDpiX() / kTwipsPerInch;
    Paint(
        [picture, scale](QPainter& painter) {
            painter.save();
            painter.scale(scale, scale);
            painter.drawPicture(0, 0, picture);
            painter.restore();
        },
        fit * screen.height() * kTwipsPerPixel);
    x_ = y_ = 0;
}

Printer& CurrentPrinter() {
    static Printer printer;
    return printer;
}

QString SendPdfToQueue(const QString& queue, const QString& title, QIODevice& pdf, const JobOptions& options,
                       bool* gone) {
    return SendJob(queue, title, CUPS_FORMAT_PDF, pdf, options, gone);
}

QString SendPendingPdf(PendingFile& pdf, bool drawn, const QString& queue, const QString& title,
                       const JobOptions& options, bool* gone) {
    QFileDevice& file = pdf.Device();
    // A write that failed on the way leaves a file with a hole in it, even
    // where the last bytes went out: the error stays on the file.
    if (!drawn || !pdf.Ready() || file.error() != QFileDevice::NoError || !file.flush() || !file.seek(0))
        return FileFailure(ErrorOf(file));
    return SendPdfToQueue(queue, title, file, options, gone);
}

bool PrintRaw(const QString& printerName, const QByteArray& data) {
    if (g_recording) {
        Recorder().rawJobs.append({printerName, data});
        return true;
    }
    QBuffer bytes;
    bytes.setData(data);
    bytes.open(QIODevice::ReadOnly);
    return SendJob(printerName, QStringLiteral("Restaurant Quorvel"), CUPS_FORMAT_RAW, bytes).isEmpty();
}

// ---- the recording device -------------------------------------------------------

RecordingPaintDevice::RecordingPaintDevice(QSizeF pageTwips)
    : page_(pageTwips), engine_(std::make_unique<RecordingPaintEngine>(this)) {}

RecordingPaintDevice::~RecordingPaintDevice() = default;

QPaintEngine* RecordingPaintDevice::paintEngine() const { return engine_.get(); }

void RecordingPaintDevice::EndDocument() {
    ++documentNumber;
    pageNumber = 0;
}

void RecordingPaintDevice::AbandonDocument() {
    const auto inThisDocument = [this](const auto& printed) { return printed.document == documentNumber; };
    texts.removeIf(inThisDocument);
    lines.removeIf(inThisDocument);
    rects.removeIf(inThisDocument);
    pictures.removeIf(inThisDocument);
    pageNumber = 0;
}

void RecordingPaintDevice::Clear() {
    texts.clear();
    lines.clear();
    rects.clear();
    pictures.clear();
    rawJobs.clear();
    documentNumber = pageNumber = 0;
}

int RecordingPaintDevice::metric(PaintDeviceMetric m) const {
    switch (m) {
        case PdmWidth:
            return int(page_.width());
        case PdmHeight:
            return int(page_.height());
        case PdmWidthMM:
            return int(page_.width() * 25.4 / kTwipsPerInch);
        case PdmHeightMM:
            return int(page_.height() * 25.4 / kTwipsPerInch);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return int(kTwipsPerInch);
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
    }
}

// ---- test seams ---------------------------------------------------------------

void SetInstalledPrintersForTest(std::optional<QStringList> names) { g_testPrinters = std::move(names); }

void RecordPrinting(bool on) {
    CurrentPrinter().EndDoc();
    g_recording = on;
    Recorder().Clear();
    CurrentPrinter().Reset();
}

RecordingPaintDevice& PrintRecording() { return Recorder(); }

}  // namespace qv
