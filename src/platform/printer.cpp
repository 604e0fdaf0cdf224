#include "platform/printer.h"

#include <cups/cups.h>
#include <zint.h>

#include <QDir>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <climits>

#include "platform/clock.h"
#include "platform/data_folder.h"

namespace qv {
namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPoint = 20;
constexpr double kTwipsPerPixel = 15;  // a screen pixel
// A screen printed whole is rendered at this many dots per screen pixel.
constexpr int kScreenPrintScale = 4;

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

QSizeF Twips(const QPageSize& size) { return size.size(QPageSize::Point) * kTwipsPerPoint; }

// A Code 39 symbol as zint lays it out: each bar's left edge and width as
// parts of the whole symbol's width, and the symbol's width in modules.
struct Code39 {
    QList<QPair<double, double>> bars;
    int modules = 0;
};

std::optional<Code39> EncodeCode39(const QString& text) {
    QString data = text;
    if (data.startsWith(QLatin1Char('*'))) data.remove(0, 1);
    if (data.endsWith(QLatin1Char('*'))) data.chop(1);
    const QByteArray bytes = data.toLatin1();
    if (bytes.isEmpty()) return std::nullopt;
    zint_symbol* symbol = ZBarcode_Create();
    if (!symbol) return std::nullopt;
    symbol->symbology = BARCODE_CODE39;
    symbol->show_hrt = 0;
    std::optional<Code39> result;
    const int error = ZBarcode_Encode_and_Buffer_Vector(
        symbol, reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size()), 0);
    if (error < ZINT_ERROR && symbol->vector && symbol->vector->width > 0) {
        Code39 code;
        code.modules = symbol->width;
        const double width = symbol->vector->width;
        for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next)
            if (r->colour == -1) code.bars.append({r->x / width, r->width / width});
        result = code;
    }
    ZBarcode_Delete(symbol);
    return result;
}

// The barcode font's geometry at a size: a character of 13 modules is about
// one em wide, and the bars are one em high in a line of 1.25 em.
double BarcodeModule(double points) { return points * kTwipsPerPoint / 13; }
double BarcodeBarHeight(double points) { return points * kTwipsPerPoint; }
double BarcodeLineHeight(double points) { return points * kTwipsPerPoint * 1.25; }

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
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        // The device's ascent is in twips, whatever the painter's scale.
        const QFont font = item.font();
        const double ascent = QFontMetricsF(font, device_).ascent();
        device_->texts.append({device_->documentNumber, device_->pageNumber, transform_.map(p) - QPointF(0, ascent),
                               item.text(), font.family(), font.pointSizeF(), font.bold()});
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
    // Outlines, polygons and paths (frames, check marks) are not kept.
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}

private:
    RecordingPaintDevice* device_;
    QTransform transform_;
    QBrush brush_;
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
    bool pdf = false;
    QPageSize pageSize;                 // PDF and recording
    std::unique_ptr<QPrinter> printer;  // a system printer
    std::unique_ptr<QPdfWriter> writer;
    RecordingPaintDevice pdfMetrics;  // a PDF file is measured as it is written: at 1440 dpi
    std::unique_ptr<QPainter> painter;
};

Printer::Printer() { Reset(); }
Printer::~Printer() = default;

void Printer::Reset() {
    EndDoc();
    fontName_ = QStringLiteral("Arial");
    fontSize_ = 10;
    bold_ = false;
    name_.clear();
    Select(QLatin1String(PagePdfPrinterName));
    chosen_ = false;
}

bool Printer::Select(const QString& name) {
    if (!InstalledPrinters().contains(name)) return false;
    EndDoc();
    auto device = std::make_unique<Device>();
    device->recording = g_recording;
    device->pdf = IsPdfPrinter(name);
    if (g_recording || device->pdf) {
        device->pageSize = PageSizeOf(name);
        device->pdfMetrics.SetPageSize(Twips(device->pageSize));
    } else {
        device->printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
    }
    name_ = name;
    chosen_ = true;
    device_ = std::move(device);
    return true;
}

QPaintDevice* Printer::MetricsDevice() const {
    if (device_->recording) return &Recorder();
    if (device_->printer) return device_->printer.get();
    return &device_->pdfMetrics;
}

double Printer::ToDeviceX(double twips) const { return twips * MetricsDevice()->logicalDpiX() / kTwipsPerInch; }
double Printer::ToDeviceY(double twips) const { return twips * MetricsDevice()->logicalDpiY() / kTwipsPerInch; }

QSizeF Printer::PageTwips() const {
    if (device_->printer) return device_->printer->pageLayout().paintRect(QPageLayout::Point).size() * kTwipsPerPoint;
    return Twips(device_->pageSize);
}

double Printer::ScaleWidth() const { return PageTwips().width(); }
double Printer::ScaleHeight() const { return PageTwips().height(); }

void Printer::SetFontName(const QString& name) {
    if (!name.trimmed().isEmpty()) fontName_ = name;
}
void Printer::SetFontSize(double points) {
    if (points > 0) fontSize_ = points;
}
void Printer::SetFontBold(bool bold) { bold_ = bold; }

QFont Printer::CurrentFont() const {
    QFont font(fontName_);
    font.setPointSizeF(fontSize_);
    font.setBold(bold_);
    return font;
}

bool Printer::BarcodeFont() const {
    return fontName_.trimmed().compare(QLatin1String(BarcodeFontName), Qt::CaseInsensitive) == 0;
}

double Printer::TextWidth(const QString& text) const {
    if (BarcodeFont()) {
        const auto code = EncodeCode39(text);
        return code ? code->modules * BarcodeModule(fontSize_) : 0;
    }
    QPaintDevice* device = MetricsDevice();
    return QFontMetricsF(CurrentFont(), device).horizontalAdvance(text) * kTwipsPerInch / device->logicalDpiX();
}

double Printer::TextHeight() const {
    if (BarcodeFont()) return BarcodeLineHeight(fontSize_);
    QPaintDevice* device = MetricsDevice();
    return QFontMetricsF(CurrentFont(), device).height() * kTwipsPerInch / device->logicalDpiY();
}

QPainter& Printer::Painter() {
    Device& d = *device_;
    if (d.painter) return *d.painter;
    d.painter = std::make_unique<QPainter>();
    if (d.recording) {
        Recorder().SetPageSize(Twips(d.pageSize));
        d.painter->begin(&Recorder());
    } else if (d.printer) {
        d.printer->setDocName(QStringLiteral("Restaurant Quorvel"));
        d.painter->begin(d.printer.get());
    } else {
        // One file per document, named by its time; a second one within the
        // same millisecond gets a number.
        QDir().mkpath(PrintFolder());
        const QString stem =
            PrintFolder() + QLatin1Char('/') +
            (name_ == QLatin1String(ReceiptPdfPrinterName) ? QStringLiteral("receipt-") : QStringLiteral("page-")) +
            Now().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
        QString path = stem + QStringLiteral(".pdf");
        for (int n = 2; QFileInfo::exists(path); ++n) path = stem + QStringLiteral("-%1.pdf").arg(n);
        d.writer = std::make_unique<QPdfWriter>(path);
        d.writer->setResolution(int(kTwipsPerInch));
        d.writer->setPageLayout(QPageLayout(d.pageSize, QPageLayout::Portrait, QMarginsF()));
        d.writer->setCreator(QStringLiteral("Restaurant Quorvel"));
        d.painter->begin(d.writer.get());
    }
    return *d.painter;
}

void Printer::Print(const QString& text) {
    const double lineHeight = TextHeight();
    if (y_ > 0 && y_ + lineHeight > ScaleHeight()) {
        const double x = x_;
        NewPage();
        x_ = x;
    }
    if (!text.isEmpty()) {
        if (BarcodeFont()) {
            DrawBarcode(text);
        } else {
            QPainter& painter = Painter();
            const QFont font = CurrentFont();
            painter.setFont(font);
            painter.setPen(Qt::black);
            const double ascent = QFontMetricsF(font, MetricsDevice()).ascent();
            painter.drawText(QPointF(ToDeviceX(x_), ToDeviceY(y_) + ascent), text);
        }
        pageUsed_ = true;
    }
    x_ = 0;
    y_ += lineHeight;
}

void Printer::DrawBarcode(const QString& text) {
    const auto code = EncodeCode39(text);
    if (!code) return;
    const double width = code->modules * BarcodeModule(fontSize_);
    QList<QRectF> bars;
    for (const auto& [left, part] : code->bars)
        bars.append(QRectF(ToDeviceX(x_ + left * width), ToDeviceY(y_), ToDeviceX(part * width),
                           ToDeviceY(BarcodeBarHeight(fontSize_))));
    QPainter& painter = Painter();
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRects(bars.constData(), int(bars.size()));
    painter.restore();
}

void Printer::Line(double x1, double y1, double x2, double y2) {
    QPainter& painter = Painter();
    painter.setPen(QPen(Qt::black, ToDeviceX(kTwipsPerPixel)));
    painter.drawLine(QLineF(ToDeviceX(x1), ToDeviceY(y1), ToDeviceX(x2), ToDeviceY(y2)));
    pageUsed_ = true;
}

void Printer::PaintPicture(const QImage& picture, double x, double y, double width, double height) {
    if (picture.isNull()) return;
    if (width < 0) width = picture.width() * kTwipsPerPixel;
    if (height < 0) height = picture.height() * kTwipsPerPixel;
    Painter().drawImage(QRectF(ToDeviceX(x), ToDeviceY(y), ToDeviceX(width), ToDeviceY(height)), picture);
    pageUsed_ = true;
}

void Printer::NewPage() {
    Device& d = *device_;
    if (d.painter) {
        if (d.recording)
            Recorder().NewPage();
        else if (d.printer)
            d.printer->newPage();
        else if (d.writer)
            d.writer->newPage();
    }
    pageUsed_ = false;
    x_ = y_ = 0;
}

void Printer::EndDoc() {
    if (device_ && device_->painter) {
        device_->painter->end();
        device_->painter.reset();
        device_->writer.reset();
        if (device_->recording) Recorder().EndDocument();
    }
    pageUsed_ = false;
    x_ = y_ = 0;
}

void Printer::PrintForm(QWidget& screen) {
    if (device_->painter && pageUsed_) NewPage();
    const QSize size = screen.size();
    if (device_->recording) {
        // Drawn as it is, so that what the screen shows is kept as text.
        QPainter& painter = Painter();
        painter.save();
        painter.scale(ToDeviceX(kTwipsPerPixel), ToDeviceY(kTwipsPerPixel));
        screen.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        painter.restore();
        pageUsed_ = true;
    } else {
        QImage image(size * kScreenPrintScale, QImage::Format_RGB32);
        image.setDevicePixelRatio(kScreenPrintScale);
        image.fill(Qt::white);
        screen.render(&image);
        PaintPicture(image, 0, 0, size.width() * kTwipsPerPixel, size.height() * kTwipsPerPixel);
    }
    x_ = y_ = 0;
}

Printer& CurrentPrinter() {
    static Printer printer;
    return printer;
}

bool PrintRaw(const QString& printerName, const QByteArray& data) {
    if (g_recording) {
        Recorder().rawJobs.append({printerName, data});
        return true;
    }
    const QByteArray queue = printerName.toUtf8();
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), "Restaurant Quorvel", 0, nullptr);
    if (job <= 0) return false;
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, "raw", CUPS_FORMAT_RAW, 1) !=
        HTTP_STATUS_CONTINUE) {
        cupsCancelJob(queue.constData(), job);
        return false;
    }
    const bool written =
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, data.constData(), size_t(data.size())) == HTTP_STATUS_CONTINUE;
    const bool finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData()) == IPP_STATUS_OK;
    return written && finished;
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
