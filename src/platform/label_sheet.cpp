#include "platform/label_sheet.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>

#include "platform/code39.h"
#include "platform/cp1252.h"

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

QByteArray MergeFileBytes(const MergeFile& merge) {
    QByteArray bytes;
    auto line = [&bytes](const QStringList& fields) { bytes += ToCp1252(fields.join(QLatin1Char('\t'))) + "\r\n"; };
    line(merge.fields);
    for (const QStringList& record : merge.records) line(record);
    return bytes;
}

bool WriteMergeFile(const QString& path, const MergeFile& merge) {
    return WriteMergeFileBytes(path, MergeFileBytes(merge));
}

bool WriteMergeFileBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<MergeFile> ReadMergeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QStringList lines = FromCp1252(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // the last line's end
    if (lines.isEmpty()) return std::nullopt;
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    MergeFile merge;
    merge.fields = lines.takeFirst().split(QLatin1Char('\t'));
    for (const QString& l : lines) {
        QStringList record = l.split(QLatin1Char('\t'));
        while (record.size() < merge.fields.size()) record << QString();
        merge.records << record;
    }
    return merge;
}

namespace {

bool IsBarcodeFont(const QString& name) {
    return name.trimmed().compare(QLatin1String(BarcodeFontName), Qt::CaseInsensitive) == 0;
}

// Draws one line centred across `box` from `top` (device units); returns
// the line's height.
double PaintLine(QPainter& painter, QPaintDevice& device, const LabelLine& line, const QString& text, const QRectF& box,
                 double top) {
    if (IsBarcodeFont(line.fontName)) {
        const double emY = line.points / 72 * device.logicalDpiY();
        const double emX = line.points / 72 * device.logicalDpiX();
        // A blank record (a used position) holds a blank: no symbol for it.
        if (!text.trimmed().isEmpty())
            if (const auto code = EncodeCode39(text.trimmed())) {
                const double width = code->Width(emX);
                PaintCode39(painter, *code, QRectF(box.center().x() - width / 2, top, width, emY));
            }
        return emY * Code39LineEms;
    }
    QFont font(line.fontName);
    font.setPointSizeF(line.points);
    const double height = QFontMetricsF(font, &device).height();
    // A line wider than the label is drawn smaller until it fits (to a
    // smallest size), so that a long street keeps its house number instead
    // of losing both ends to the label's edges; it keeps its line's height.
    constexpr double kSmallestPoints = 5;
    while (font.pointSizeF() > kSmallestPoints && QFontMetricsF(font, &device).horizontalAdvance(text) > box.width())
        font.setPointSizeF(std::max(kSmallestPoints, font.pointSizeF() - 0.5));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(box.left(), top, box.width(), height), Qt::AlignHCenter | Qt::AlignTop, text);
    return height;
}

}  // namespace

void PaintLabelSheets(QPagedPaintDevice& device, const LabelProduct& product, const LabelLayout& layout,
                      const MergeFile& merge) {
    if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->setFullPage(true);
    device.setPageLayout(QPageLayout(QPageSize(product.page), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&device)) return;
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
        painter.save();
        painter.setClipRect(box);
        double top = box.top();
        for (const LabelLine& line : layout) {
            QString text = merge.Field(i, line.field);
            for (const LabelPiece& piece : line.more) text += piece.field ? merge.Field(i, piece.text) : piece.text;
            top += PaintLine(painter, device, line, text, box, top);
        }
        painter.restore();
    }
    painter.end();
}

void PreviewLabelSheets(QWidget* parent, const LabelProduct& product, const LabelLayout& layout,
                        const MergeFile& merge) {
    auto* printer = new QPrinter(QPrinter::HighResolution);
    auto* preview = new QPrintPreviewDialog(printer, parent);
    QObject::connect(preview, &QObject::destroyed, [printer] { delete printer; });
    preview->setObjectName(QStringLiteral("LabelSheetPreview"));
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(QStringLiteral("Labels %1").arg(product.number));
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview,
                     [product, layout, merge](QPrinter* p) { PaintLabelSheets(*p, product, layout, merge); });
    preview->show();
}

}  // namespace qv
