/*
 * Prints a stored sale as a full-page invoice. PrintPageInvoice reads the invoice and its lines,
 * puts the number, customer, payment and salesperson into the shared sale variables and then
 * reloads Form6, whose Form_Load builds the heading and customer texts from those same variables;
 * they must therefore be set before the load. The lines go in one at a time, and a full sheet is
 * printed and cleared on the way. Totals, change and the signature line come after the last line,
 * so they stand on the last sheet alone. Before each sheet is printed, boxes with long texts grow
 * and push down what stands below them.
 */
#include "completion/page_invoice.h"

#include <QDate>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <limits>

#include "completion/cash_drawer.h"
#include "completion/receipt_settings.h"
#include "completion/roll_receipt.h"
#include "ui/controls.h"
#include "ui/helpers.h"
#include "ui/log_in.h"
#include "ui/page_list.h"
#include "platform/printed_text.h"
#include "ui/decimal.h"
#include "ui/regional.h"
#include "db/table_openers.h"
#include "history/invoice_lines.h"
#include "ui/caption_box.h"
#include "ui/caption_fitting.h"
#include "ui/phrases.h"
#include "platform/code39.h"
#include "platform/printer.h"
#include "sale/ticket_taxes.h"
#include "ui/sale_in_progress.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");

// The page's background: grey wave bands along the top and bottom edges, a
// rule under the column headings and one in each gap between the columns.
// Drawn rather than held as a picture, so that it prints sharp at any scale.
class PageBackground : public QWidget {
public:
    using QWidget::QWidget;

    // How far (twips) the column headings and lists stand below their
    // designed place: their rules go with them.
    void SetTableShift(int twips) {
        tableShift_ = twips;
        update();
    }

protected:
    // Works in twips measured from the picture's own corner. The bands are drawn before the shift
    // of the table is applied, so they keep to the page's edges while the rules move with the
    // columns.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);  // twips from here on, page origin at 120, 120
        // The bottom band at the page's bottom, however long the page grew.
        const double w = 11700, h = double(height()) * kTwipsPerPixel;
        // Edge 0 grows the band downwards, another edge upwards. The wave makes two full turns
        // over the width (4 pi) and is drawn in 195 straight steps of 60 twips, short enough to
        // look curved.
        auto band = [&](double edge, double depth, double amplitude, double phase, const QColor& colour) {
            // From the edge to a wavy line `depth` twips in.
            QPainterPath path;
            path.moveTo(0, edge);
            const double dir = edge == 0 ? 1 : -1;
            for (double x = 0; x <= w; x += 60)
                path.lineTo(x, edge + dir * (depth + amplitude * std::sin(x / w * 4 * M_PI + phase)));
            path.lineTo(w, edge);
            path.closeSubpath();
            p.fillPath(path, colour);
        };
        // The pale, deeper band goes first and the dark one over it. Their depths differ by 140
        // twips on average and by 75 at the least, so a pale strip stays visible along the whole
        // wave.
        band(0, 760, 90, 0.8, QColor(0xC8, 0xC8, 0xC8));
        band(0, 620, 70, 0, QColor(0x80, 0x80, 0x80));
        band(h, 560, 90, 2.4, QColor(0xC8, 0xC8, 0xC8));
        band(h, 420, 70, 1.6, QColor(0x80, 0x80, 0x80));

        // Page places less the picture's own place.
        auto at = [](double page) { return page - 120; };
        p.translate(0, tableShift_);
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), 15));
        p.drawLine(QLineF(at(600), at(5505), at(11535), at(5505)));
        // Each rule stands midway between two columns: the first list ends at 720 + 855 = 1575 and
        // the second begins at 1800, which gives 1687.5. Moving or widening a column in
        // BuildControls means working these out again.
        for (double gap : {1687.5, 6487.5, 8947.5, 10147.5}) p.drawLine(QLineF(at(gap), at(5100), at(gap), at(10455)));
    }

private:
    int tableShift_ = 0;
};

// The height a label needs to show its whole text: as a printed line wraps
// it (LayOutLikePrintedLines) and, for a label kept in its box (as every
// label is in a language other than English), without its last line cut.
int HeightForText(QLabel* label, bool keptInBox) {
    // Counts the wrapped lines of each part between line breaks. The result is in pixels and is at
    // least the label's present height; the label itself is left at its old size, and
    // MakeRoomForTexts applies the new height.
    const QFontMetricsF metrics(label->font());
    const QRect area = label->contentsRect();
    qsizetype lines = 0;
    for (const QString& part : label->text().split(QLatin1Char('\n')))
        lines += WrapToWidth(part, area.width(), [&metrics](const QString& t) { return metrics.horizontalAdvance(t); })
                     .size();
    // Spacing is counted between lines only, as the last line needs just its own height. The next
    // statement adds the label's margins back (its height less its contents' height).
    const double text = double(lines - 1) * metrics.lineSpacing() + metrics.height();
    int height = std::max(label->height(), int(std::ceil(text)) + label->height() - area.height());
    const QSize design = label->size();
    // CaptionAsShown is given only the label, so the label takes on each height before it is
    // asked. One line is added per try, and the limit of 64 tries ends the loop for a caption that
    // stays cut at every height.
    for (int more = 0; keptInBox && more < 64; ++more) {
        label->resize(design.width(), height);
        if (!CaptionAsShown(label).cut) break;
        height += int(std::ceil(metrics.lineSpacing()));
    }
    label->resize(design);
    return height;
}

// A label that shows its text as a Code 39 barcode while its font is the
// barcode font, right-aligned in its box; otherwise an ordinary label. In
// any language it draws itself: its caption is bars, not words to fit.
class BarcodeLabel : public QLabel {
public:
    explicit BarcodeLabel(QWidget* parent) : QLabel(parent) { LetLabelDrawItself(this); }

protected:
    void paintEvent(QPaintEvent* event) override {
        // Form_Load switches the font to the barcode font when the receipt's barcode is on; until
        // then the text is drawn as plain words.
        if (font().family().compare(QLatin1String(BarcodeFontName), Qt::CaseInsensitive) != 0) {
            QLabel::paintEvent(event);
            return;
        }
        // A text that has no Code 39 form leaves the box empty.
        const auto code = EncodeCode39(text());
        if (!code) return;
        // The bars are one em of the label's font high, narrowed to the
        // label's width when wider (a screen pixel is 15 twips, 96 to the
        // inch on paper); bars too narrow to read show the number instead.
        const double em = font().pixelSize() > 0 ? font().pixelSize() : font().pointSizeF() * 4 / 3;
        const auto width = code->WidthWithin(em, this->width(), 1440.0 / kTwipsPerPixel);
        QPainter p(this);
        if (!width) {
            // As large as the bars would be, smaller where the box needs it.
            QFont number{QString::fromLatin1(BarcodeTextFontName)};
            // Qt refuses a pixel size of 0 or less, hence the lower limit of 1 here and below.
            number.setPixelSize(std::max(1, int(std::min<double>(em, height()))));
            // Shrinks the number in proportion: at size 16 and twice as wide as the box, it is
            // drawn at size 8.
            const double wide = QFontMetricsF(number).horizontalAdvance(BarcodeText(text()));
            if (wide > this->width())
                number.setPixelSize(std::max(1, int(number.pixelSize() * this->width() / wide)));
            p.setFont(number);
            p.setPen(Qt::black);
            p.drawText(rect(), Qt::AlignRight | Qt::AlignTop, BarcodeText(text()));
            return;
        }
        PaintCode39(p, *code, QRectF(this->width() - *width, 0, *width, std::min<double>(em, height())));
    }
};

// The label belongs to its parent widget. An opaque one paints its box white over the page's
// background; the others let the bands and rules show through.
QLabel* PageLabel(QWidget* parent, const QString& text, int left, int top, int width, int height, double points,
                  bool bold, Qt::Alignment align, bool opaque, const QString& family = kTahoma) {
    QLabel* label = MakeLabel(parent, text, left, top, width, height, ScreenFont(family, points, bold));
    label->setWordWrap(true);
    label->setAlignment(align | Qt::AlignTop);
    SetForeColor(label, Qt::black);
    label->setAutoFillBackground(opaque);
    if (opaque) SetBackColor(label, Qt::white);
    LayOutLikePrintedLines(label);
    return label;
}

// The row count is the one AddLine passes to AddPageRow, so the lists and the change of sheet go
// by the same limit.
QListWidget* PageList(QWidget* parent, int left, int top, int width, int height) {
    return MakePageList(parent, left, top, width, height, kPageInvoiceLines, ScreenFont(kTahoma, 12, true));
}

// A receipt switch of Setup6: on when it cannot be read, off when empty.
bool Switch(Recordset& rs, const QString& field) {
    // A missing column counts as on, but a column that is there and holds null or blanks counts as
    // off. Both are settled before YesNo is asked to read the value.
    if (!rs.HasField(field)) return true;
    if (rs.IsNull(field)) return false;
    const QString text = rs.Text(field).trimmed();
    if (text.isEmpty()) return false;
    return rs.YesNo(field);
}

// Runs one step of the load; a step that fails is passed over.
template <typename F>
void Step(F&& step) {
    // What the step did before it failed stays done and the caller is not told, so defaults have
    // to be set before the call.
    try {
        step();
    } catch (...) {
    }
}

QString Prefix(const QString& english, const QString& key) {
    return Tr(english + QStringLiteral(": "), key, QStringLiteral(": "));
}

}  // namespace

// A sheet as large as the invoice's design takes it; the invoice is then
// drawn within the printable area of that sheet.
bool PrinterTakesPageInvoice() {
    // Width is held against width and height against height: a sheet reported sideways is not
    // turned to make it fit.
    const QSizeF paper = CurrentPrinter().PaperTwips();
    return paper.width() >= kPageInvoiceMinWidth && paper.height() >= kPageInvoiceMinHeight;
}

void Form6::BuildControls() {
    QWidget* w = Window();
    Resize(11940, 14715);
    SetBackColor(w, Qt::white);
    page_ = 1;

    // Made first because Qt stacks later siblings above earlier ones; made after the labels, it
    // would cover them.
    auto* background = new PageBackground(w);
    Place(background, 120, 120, 11700, 14625);
    Image2 = background;

    auto* logo = new QLabel(w);
    Place(logo, 4560, 1440, 2895, 1575);
    // The picture is stretched to fill the box whatever its own proportions.
    logo->setScaledContents(true);
    logo->hide();
    Image8 = logo;

    const auto left = Qt::AlignLeft;
    const auto centre = Qt::AlignHCenter;
    Label7 = PageLabel(w, QStringLiteral("Page # 1"), 240, 240, 1335, 375, 9.75, true, centre, false);
    // White, because the designed box ends at 615 and the dark top band reaches at least to 120 +
    // 620 - 70 = 670, so the text stands wholly on dark grey.
    SetForeColor(Label7, Qt::white);
    l1 = PageLabel(w, QStringLiteral("Company name"), 360, 3000, 11295, 375, 12, true, centre, false);
    l2 = PageLabel(w, QStringLiteral("Address and Phone"), 480, 3360, 11055, 375, 12, false, centre, false);
    l4 = PageLabel(w, QStringLiteral("Register ID:"), 360, 3720, 3795, 375, 12, false, left, true);
    l7 = PageLabel(w, QString(), 7680, 3720, 3795, 375, 12, false, left, true);
    l5 = PageLabel(w, QStringLiteral("Location:"), 360, 4080, 3795, 375, 12, false, left, true);
    l8 = PageLabel(w, QStringLiteral("Invoice #:"), 7680, 4080, 3795, 375, 12, false, left, true);
    l9 = PageLabel(w, QStringLiteral("Waiter ID:"), 360, 4440, 3795, 375, 12, false, left, true);
    Label6 = PageLabel(w, QStringLiteral("Payment:"), 7680, 4440, 3795, 615, 12, false, left, true);

    Label1 = PageLabel(w, QStringLiteral("Line#"), 720, 5160, 855, 375, 12, false, centre, false);
    Label2 = PageLabel(w, QStringLiteral("Item Description"), 1800, 5160, 4575, 375, 12, false, centre, false);
    Label3 = PageLabel(w, QStringLiteral("Item ID"), 6600, 5160, 2295, 375, 12, false, centre, false);
    Label8 = PageLabel(w, QStringLiteral("Quantity"), 9000, 5160, 1095, 375, 12, false, centre, false);
    Label9 = PageLabel(w, QStringLiteral("Price"), 10200, 5160, 1215, 375, 12, false, centre, false);

    List1 = PageList(w, 720, 5520, 855, 4875);
    List2 = PageList(w, 1800, 5520, 4575, 4875);
    List3 = PageList(w, 6600, 5520, 2295, 4875);
    List7 = PageList(w, 9000, 5520, 1095, 4875);
    List8 = PageList(w, 10200, 5520, 1215, 4875);

    Label15 = PageLabel(w, QString(), 360, 10680, 3795, 375, 12, false, left, true);
    auto* barcode = new BarcodeLabel(w);
    Place(barcode, 5520, 10920, 2655, 615);
    // An ordinary font to begin with, so the label draws no bars before Form_Load asks for them.
    barcode->setFont(ScreenFont(QStringLiteral("MS Sans Serif"), 12, true));
    barcode->setAlignment(Qt::AlignRight | Qt::AlignTop);
    barcode->setWordWrap(true);
    SetForeColor(barcode, Qt::black);
    Label14 = barcode;
    Label11 = PageLabel(w, QStringLiteral("TAX:"), 8280, 10920, 2175, 375, 12, true, left, false);
    Label13 = PageLabel(w, QStringLiteral("Comments: "), 360, 11160, 4815, 975, 12, false, left, false);
    Label12 = PageLabel(w, QStringLiteral("TAX:"), 8280, 11280, 2175, 375, 12, true, left, false);
    Label10 = PageLabel(w, QStringLiteral("Total:"), 8280, 11640, 3375, 375, 12, true, left, false);
    Label19 = PageLabel(w, QString(), 8280, 12000, 3375, 375, 12, false, left, false);
    Label20 = PageLabel(w, QString(), 8280, 12360, 3375, 375, 12, false, left, false);
    Label16 = PageLabel(w, QString(), 360, 12720, 3795, 375, 12, false, left, false);
    Label17 = PageLabel(w, QString(), 360, 13080, 10575, 375, 12, false, left, false);
    Label18 = PageLabel(w, QString(), 360, 13440, 10575, 375, 12, false, left, false);
    ASF = PageLabel(w, QStringLiteral("ASF"), 11640, 4800, 375, 255, 8.25, false, left, false);
    // These depend on the sale and the settings. Form_Load and PrintPageInvoice show the ones they
    // fill; a label still hidden keeps its designed height in MakeRoomForTexts.
    for (QLabel* hidden : {Label15.get(), Label14.get(), Label11.get(), Label12.get(), Label10.get(), Label19.get(),
                           Label20.get(), Label16.get(), Label17.get(), Label18.get(), ASF.get()})
        hidden->hide();
    // The recorded places belong to the controls of an earlier build; emptied, the list is filled
    // again from the new ones by the first MakeRoomForTexts.
    design_.clear();
}

// Runs before each sheet is printed. It starts again from the recorded places, goes down the page
// from top to bottom, and lets each box take the shift of those above it before adding its own
// growth.
void Form6::MakeRoomForTexts() {
    QWidget* page = Window();
    // The places as the load left them (its captions fitted), before the
    // first sheet made any box higher.
    if (design_.isEmpty()) {
        for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            design_.append({control, control->geometry()});
        // Going from the top down matters: a box's shift is read from the boxes already handled,
        // so one handled too early would miss growth above it. The order among equal tops makes no
        // difference.
        std::sort(design_.begin(), design_.end(),
                  [](const auto& a, const auto& b) { return a.second.top() < b.second.top(); });
    }
    // Puts back the recorded geometry first; otherwise the growth of the sheet before would be
    // added to again.
    for (const auto& [control, place] : design_)
        if (control) control->setGeometry(place);
    // Each box that grew moves what stands below its top down by its growth
    // and what it moved itself by: boxes beside it (the same top) stay.
    struct Grown {
        int top, by;
    };
    QList<Grown> grown;
    // Takes the largest shift, not the sum, because each entry already holds the shift its box
    // received. A box at 200 that grows by 25 records 25; one at 224 then moves by 25, grows by 10
    // and records 35; a box at 300 moves by 35.
    const auto shiftAt = [&grown](int top) {
        int shift = 0;
        for (const Grown& g : grown)
            if (g.top < top) shift = std::max(shift, g.by);
        return shift;
    };
    for (const auto& [control, place] : design_) {
        // The background is not pushed down by the texts; it is lengthened once the total growth
        // is known.
        if (!control || control == Image2.get()) continue;
        const int shift = shiftAt(place.top());
        int height = place.height();
        // A label wraps its text, or is kept in its box (which wraps it
        // where it does not fit on one line).
        auto* label = qobject_cast<QLabel*>(control.data());
        const bool keptInBox = !LanguageIsEnglish();
        // The barcode label is left out because it fits its drawing to its box by itself. Empty
        // and hidden labels have nothing to make room for, though they still move with the rest.
        if (label && label != Label14.get() && !label->text().isEmpty() && (label->wordWrap() || keptInBox) &&
            label->isVisibleTo(page))
            height = HeightForText(label, keptInBox);
        control->setGeometry(place.translated(0, shift).adjusted(0, 0, 0, height - place.height()));
        if (height > place.height()) grown.append({place.top(), shift + height - place.height()});
    }
    // A top beyond all others collects the largest shift of the page, in pixels; that is how much
    // longer the page becomes.
    const int longer = shiftAt(std::numeric_limits<int>::max());
    Resize(11940, 14715 + PixelsToTwips(longer));
    // Lengthened from the designed 14625 twips rather than from its present height, so a second
    // sheet does not add to the first one's growth.
    Image2->resize(Image2->width(), TwipsToPixels(14625) + longer);
    // 5520 is the designed top of the lists in BuildControls; what List1 has moved beyond it is
    // passed on to the rules.
    static_cast<PageBackground*>(Image2.get())->SetTableShift(PixelsToTwips(List1->y()) - 5520);
}

// Fills the page from the shared sale variables, the set-up tables and the stored invoice. Most
// readings run in a Step of their own, so a table that cannot be read costs its own texts and the
// rest of the page still fills.
void Form6::Form_Load() {
    // The lists are drawn without a frame.
    for (QListWidget* list : {List1.get(), List2.get(), List3.get(), List7.get(), List8.get()})
        list->setFrameShape(QFrame::NoFrame);

    const QString employeePrefix = Prefix(QStringLiteral("Employee"), QStringLiteral("DtoE.employee"));
    // The prefixes kept as members are needed again: the one for the invoice is stripped off below
    // to find the number, and PrintPageInvoice puts the one for the register before the invoice's
    // own register.
    customerIdPrefix = Prefix(QStringLiteral("Customer ID"), QStringLiteral("C.customerid"));
    const QString customerPrefix = Prefix(QStringLiteral("Customer"), QStringLiteral("C.customer"));
    const QString homePrefix = Prefix(QStringLiteral("Home"), QStringLiteral("FtoH.home"));
    const QString cellPrefix = Prefix(QStringLiteral("Cell"), QStringLiteral("C.Cell"));
    const QString workPrefix = Prefix(QStringLiteral("Work"), QStringLiteral("UtoZ.work"));
    invoicePrefix = Prefix(QStringLiteral("Invoice #"), QStringLiteral("I.invoice"));
    registerPrefix = Prefix(QStringLiteral("Register ID"), QStringLiteral("PmtoR.register"));
    locationPrefix = Prefix(QStringLiteral("Location"), QStringLiteral("KtoN.location"));
    paymentPrefix = Prefix(QStringLiteral("Payment"), QStringLiteral("PtoPl_G.payment"));

    // The receipt switches.
    // A switch that cannot be read counts as on; the tip receipt has no customer lines.
    bool barcode = true, customerName = !TipReceiptPrinting, customerAddress = customerName,
         customerPhone = customerName;
    Step([&] {
        auto t = OpenSetup6();
        Recordset& rs = t.rs();
        // The font name and size have steps of their own, so a failure in either does not keep the
        // switches below from being read.
        Step([&] { ReceiptFontName = rs.Text(QStringLiteral("ReceiptFontName")); });
        Step([&] { ReceiptFontSize = ReceiptFontSizeOf(rs.Text(QStringLiteral("ReceiptFontSize"))); });
        // If one switch throws, this step ends there and the switches after it keep the values
        // they had.
        ReceiptLogoEnabled = Switch(rs, QStringLiteral("ReceiptLogo"));
        barcode = Switch(rs, QStringLiteral("ReceiptBarcode"));
        if (!TipReceiptPrinting) {
            customerName = Switch(rs, QStringLiteral("ReceiptCustomerName"));
            customerAddress = Switch(rs, QStringLiteral("ReceiptCustomerAddress"));
            customerPhone = Switch(rs, QStringLiteral("ReceiptCustomerPhone"));
        }
    });
    SelectReceiptPrinter();
    Label10->hide();
    Label11->hide();
    Label12->hide();
    if (!TipReceiptPrinting && !TableReceiptMode) l8->setText(invoicePrefix + SaleInvoiceNumber);

    Step([&] {
        auto t = OpenLocalSetup();
        Recordset& rs = t.rs();
        // Without a set-up record the designed captions stay as they are.
        if (rs.Eof()) return;
        l1->setText(rs.Text(QStringLiteral("CompanyName")));
        l2->setText(rs.Text(QStringLiteral("companyaddress")) + QStringLiteral("  ") +
                    rs.Text(QStringLiteral("companyphone")));
        l4->setText(registerPrefix + rs.Text(QStringLiteral("register")));
        l5->setText(locationPrefix + rs.Text(QStringLiteral("location")));
        Label13->clear();
        QString comments;
        for (const char* field : {"endmsg", "endmsg2", "endmsg3"}) {
            const QString message = rs.Text(QLatin1String(field));
            // The first blank message ends the comments: with endmsg2 blank, endmsg3 is not
            // printed even if it has text.
            if (message.trimmed().isEmpty()) break;
            comments += (comments.isEmpty() ? QString() : QStringLiteral("  ")) + message;
        }
        Label13->setText(comments);
    });

    Step([&] {
        // The invoice whose number, after the prefix, is what l8 shows.
        const QString shown = l8->text();
        // In tip and table mode l8 was given no number above. Its plain caption then ends the step
        // here, and the date and time keep the values they already had.
        if (!shown.startsWith(invoicePrefix)) return;
        bool number = false;
        const qlonglong id = shown.mid(invoicePrefix.size()).toLongLong(&number);
        // The number must read back exactly as shown: "007" turns into 7, does not match and is
        // not looked up.
        if (!number || QString::number(id) != shown.mid(invoicePrefix.size())) return;
        auto t = OpenInvoice();
        if (!t->FindFirst(QStringLiteral("invoiceid = ?1"), {id})) return;
        SaleDate = ShortDate(t->Value(QStringLiteral("Date")).toDate());
        SaleTime = LongTime(t->Value(QStringLiteral("Time")).toTime());
    });
    // Stands outside the step, so the label is filled even when no invoice was found.
    l7->setText(SaleDate + QStringLiteral(" / ") + SaleTime);
    Label6->setText(paymentPrefix + PaymentText);
    if (!TipReceiptPrinting) l9->setText(customerIdPrefix + QString::number(SaleCustomerNumber));

    if (barcode) {
        QFont font = Label14->font();
        font.setFamily(QLatin1String(BarcodeFontName));
        // Points to pixels, as the barcode label reckons them: 12 points give 16 pixels. A size of
        // 0 or less leaves the designed size in place.
        if (ReceiptFontSize > 0) font.setPixelSize(int(std::lround(ReceiptFontSize * 4 / 3)));
        Label14->setFont(font);
        // In Code 39 the asterisk is the start and stop sign, so the number is set between two of
        // them.
        Label14->setText(QLatin1Char('*') + SaleInvoiceNumber + QLatin1Char('*'));
        Label14->show();
    }

    if (CurrentEmployeeNumber != QLatin1String("none")) {
        Step([&] {
            auto t = OpenEmployee();
            if (!t->FindFirstKey(QStringLiteral("empnumber"), CurrentEmployeeNumber)) return;
            Label15->setText(employeePrefix + t->Text(QStringLiteral("empfn")) + QLatin1Char(' ') +
                             t->Text(QStringLiteral("empln")));
            Label15->show();
        });
    }

    // The name switch governs the whole customer block: with it off, address and phones are left
    // out too, whatever their own switches say.
    if (customerName) {
        Step([&] {
            auto t = OpenCustomer();
            if (!t->FindFirst(QStringLiteral("customerid = ?1"), {qlonglong(SaleCustomerNumber)})) return;
            const QString first = t->Text(QStringLiteral("FName")), last = t->Text(QStringLiteral("Lname"));
            // A first or last name of exactly "None" ends the block, so no address or phone is
            // printed for that customer either.
            if (last == QLatin1String("None") || first == QLatin1String("None")) return;
            Label16->setText(customerPrefix + first + QLatin1Char(' ') + last);
            Label16->show();
            const QString none = QStringLiteral("none");
            const QString address = t->Text(QStringLiteral("Address"));
            if (customerAddress && address != none) {
                Label17->setText(address + QStringLiteral(", ") + t->Text(QStringLiteral("city")) +
                                 QStringLiteral(", ") + t->Text(QStringLiteral("State")) + QLatin1Char(' ') +
                                 t->Text(QStringLiteral("Zip")) + QStringLiteral(", ") +
                                 t->Text(QStringLiteral("Country")));
                Label17->show();
            }
            const QString home = t->Text(QStringLiteral("home"));
            // The phone line hangs on the home number: when that is "none", cell and work numbers
            // are not printed, even if they are on record.
            if (customerPhone && home != none) {
                QString phones = homePrefix + home;
                const QString cell = t->Text(QStringLiteral("Cell")), work = t->Text(QStringLiteral("work"));
                if (cell != none) phones += QLatin1Char(' ') + cellPrefix + cell;
                if (work != none) phones += QLatin1Char(' ') + workPrefix + work;
                Label18->setText(phones);
                Label18->show();
            }
        });
    }

    // Comes after the texts are filled in, because the captions are fitted with their names and
    // numbers in them.
    if (!LanguageIsEnglish()) Step([&] { TranslateCaptions(); });
}

void Form6::TranslateCaptions() {
    Label1->setText(Phrase(QStringLiteral("KtoN.line")));
    Label2->setText(Phrase(QStringLiteral("I.itemdescription")));
    Label3->setText(Phrase(QStringLiteral("I.ItemID")));
    Label8->setText(Phrase(QStringLiteral("PmtoR.YCA")));
    Label9->setText(Phrase(QStringLiteral("PmtoR.price")));
    Label7->setText(Phrase(QStringLiteral("PtoPl_G.Page")) + QStringLiteral(" #1"));
    Label11->setText(Phrase(QStringLiteral("TtoTh.tax")) + QLatin1Char(':'));
    Label12->setText(Phrase(QStringLiteral("TtoTh.tax")) + QLatin1Char(':'));
    Label10->setText(Phrase(QStringLiteral("TitoT.total")) + QLatin1Char(':'));
    // Fitted here, before the first sheet, so that MakeRoomForTexts records the fitted places as
    // its starting point.
    for (QLabel* label : {Label1.get(), Label2.get(), Label3.get(), Label8.get(), Label9.get(), Label7.get(),
                          Label11.get(), Label12.get(), Label10.get(), Label15.get(), Label16.get(), Label18.get(),
                          l4.get(), l5.get(), l8.get(), l9.get()})
        FitCaption(label);
}

// Has to run after the load, since Form_Load is what reads ReceiptLogoEnabled. A logo path of
// "none" means there is no logo.
void Form6::SettleLogo() {
    if (ReceiptLogoEnabled && LogoPath != QLatin1String("none") && FileExists(LogoPath)) {
        Image8->setPixmap(QPixmap(LogoPath));
        Image8->show();
    } else {
        Image8->hide();
    }
}

// Puts one sale line across the five lists. The function handed to AddPageRow changes the sheet:
// it prints while the lists are still full, then clears them and counts the page on.
void Form6::AddLine(int number, const QString& description, const QString& itemId, double quantity, double amount) {
    const QList<QListWidget*> lists = {List1, List2, List3, List7, List8};
    AddPageRow(lists, {QString::number(number), description, itemId, NumberText(quantity), FormatMoney(amount)},
               kPageInvoiceLines, [&] {
                   PrintPage();
                   for (QListWidget* list : lists) list->clear();
                   ++page_;
                   Label7->setText(QStringLiteral("Page # ") + QString::number(page_));
               });
}

void Form6::PrintPage() {
    MakeRoomForTexts();
    // A list view puts off laying out its items until events are handled, and none are handled
    // between filling and printing; this places the rows at once.
    for (QListWidget* list : {List1.get(), List2.get(), List3.get(), List7.get(), List8.get()}) list->doItemsLayout();
    CurrentPrinter().PrintForm(*Window());
    // Ends the document after each sheet, so an invoice of three sheets goes out as three
    // documents.
    CurrentPrinter().EndDoc();
}

// Returns false, with nothing changed or printed, when the invoice does not exist. Otherwise the
// shared sale variables are overwritten and keep this invoice's values after the return.
bool PrintPageInvoice(int invoiceNumber, PageInvoiceUse use) {
    long customerNumber = 0;
    bool customerFound = false;
    QString registerName, payment, salesperson;
    {
        // The braces let go of the table before the screen loads, as Form_Load opens the invoices
        // again for itself.
        auto t = OpenInvoice();
        if (!t->FindFirst(QStringLiteral("invoiceid = ?1"), {invoiceNumber})) return false;
        registerName = t->Text(QStringLiteral("register"));
        payment = t->Text(QStringLiteral("payment"));
        salesperson = t->Text(QStringLiteral("salesperson"));
    }
    struct Line {
        int number = 0;
        QString itemId, description;
        double quantity = 0;
        TicketLineAmount amount;
    };
    QList<Line> lines;
    {
        auto t = OpenCross();
        const auto rows = t.db().SelectRows(
            QStringLiteral("SELECT c.ItemID, c.qty, c.price, c.tax, c.tax2, c.customerid, %1, c.lineid"
                           " FROM \"Cross\" c WHERE c.invoiceid = ?1 ORDER BY c.lineid")
                .arg(LineDescriptionSql(t.db())),
            {invoiceNumber});
        // The values are read by their place in the SELECT: 0 item, 1 quantity, 2 price, 3 and 4
        // the taxes, 5 customer, 6 description, 7 line number. A column added in the middle shifts
        // those after it.
        for (const QVariantList& row : rows) {
            Line line;
            line.itemId = row.value(0).toString();
            line.quantity = row.value(1).toDouble();
            line.amount = StoredLineAmount(row.value(3).toString(), row.value(4).toString(), row.value(2).toDouble());
            line.description = row.value(6).toString();
            line.number = row.value(7).toInt();
            // The customer is taken from the first line that has one; if none has, the number
            // stays 0.
            if (!customerFound && !row.value(5).isNull()) {
                customerNumber = long(row.value(5).toLongLong());
                customerFound = true;
            }
            lines.append(line);
        }
    }
    // With "none" as its starting value, the second tax is left off the invoice if the set-up
    // cannot be read.
    QString tax1Name, tax2Name = QStringLiteral("none");
    Step([&] {
        auto t = OpenLocalSetup();
        tax1Name = t->Text(QStringLiteral("tax1"));
        tax2Name = t->Text(QStringLiteral("tax2"));
    });

    // Form_Load takes its invoice number, customer, payment and employee from these four, so they
    // come before the load.
    SaleInvoiceNumber = QString::number(invoiceNumber);
    SaleCustomerNumber = customerNumber;
    PaymentText = payment;
    CurrentEmployeeNumber = salesperson;

    Form6& page = screen<Form6>();
    // Unloaded first so that the load starts afresh, with empty lists, page 1 and captions that
    // have no amounts added yet.
    page.Unload();
    page.Load();
    // Form_Load put this register's own name here; the invoice shows the register stored with the
    // sale.
    page.l4->setText(page.registerPrefix + registerName);
    page.SettleLogo();
    QList<TicketLineAmount> amounts;
    for (const Line& line : lines) {
        page.AddLine(line.number, line.description, line.itemId, line.quantity, line.amount.price);
        amounts.append(line.amount);
    }

    // Reckoned from the amounts of all the lines, including those on sheets already printed.
    const TicketTotals totals = TotalsOfTicket(amounts, PostTaxMode, TaxCodependent);
    const double total = totals.grandTotal;
    const QString money = CurrencySymbol + QLatin1Char(' ');
    page.Label11->setText(tax1Name + QStringLiteral(": ") + money + FormatMoney(totals.tax1));
    page.Label11->show();
    if (tax2Name.trimmed() != QLatin1String("none")) {
        page.Label12->setText(tax2Name + QStringLiteral(": ") + money + FormatMoney(totals.tax2));
        page.Label12->show();
    }
    // Adds to the caption already there, translated or not. It relies on the reload above: on a
    // page used twice, the second total would follow the first.
    page.Label10->setText(page.Label10->text() + money + FormatMoney(total));
    page.Label10->show();
    const QString collected = Tr(QStringLiteral("Collected: "), QStringLiteral("C.Collected"), QStringLiteral(": "));
    const QString changeDue = Tr(QStringLiteral("Change Due: "), QStringLiteral("C.Change"), QStringLiteral(": "));
    // A cash refund shows the amount handed back as change due, with no collected line.
    if (PaymentText == QLatin1String("Cash") && RefundReceiptMode) {
        page.Label19->setText(changeDue + money + FormatMoney(RefundAmount));
        page.Label19->show();
    } else if (PaymentText == QLatin1String("Cash") && TenderedAmount > 0) {
        page.Label19->setText(collected + money + FormatMoney(TenderedAmount));
        // For 20.00 tendered on a total of 12.35 the line shows 7.65. The subtraction is done in
        // Decimal, so rounding errors of binary fractions do not creep into the change.
        page.Label20->setText(changeDue + money + FormatMoney((Decimal(TenderedAmount) - Decimal(total)).Money()));
        page.Label19->show();
        page.Label20->show();
    }
    if (use == PageInvoiceUse::Sale) {
        // A card payment, or a split one with a card part, is signed for.
        const qsizetype last = PaymentText.trimmed().size() - 4;
        for (qsizetype i = 0; i <= last; ++i) {
            if (PaymentText.mid(i, 2).toUpper().trimmed() == QLatin1String("CC")) {
                // Takes the place of the shop's closing messages, on the last sheet only, as
                // earlier sheets have been printed by now.
                page.Label13->setText(QStringLiteral("X") + QString(28, QLatin1Char('_')));
                break;
            }
        }
        // On a sale the drawer opens whatever the payment was, and before the last sheet prints;
        // "none" stands for a register without a drawer.
        if (DrawerDevice != QLatin1String("none")) OpenCashDrawer();
    }
    // Prints the sheet still being filled, which is the one that carries the totals.
    page.PrintPage();
    page.Unload();
    return true;
}

}  // namespace qv
