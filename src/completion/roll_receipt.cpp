#include "completion/roll_receipt.h"

#include <QImage>
#include <QLocale>
#include <QVariantList>

#include "completion/cash_drawer.h"
#include "completion/receipt_settings.h"
#include "completion/sale_state_guard.h"
#include "platform/clock.h"
#include "ui/helpers.h"
#include "ui/log_in.h"
#include "ui/decimal.h"
#include "ui/regional.h"
#include "db/table_openers.h"
#include "history/invoice_lines.h"
#include "platform/text.h"
#include "ui/phrases.h"
#include "platform/data_folder.h"
#include "platform/printer.h"
#include "sale/ticket_taxes.h"
#include "ui/sale_in_progress.h"
#include "ui/settings_copies.h"

namespace qv {

bool ReceiptLogoEnabled = false;
QString ReceiptSeparator;
float ReceiptCurrentY = 0;
long LastInvoiceNumber = 0;
QString SaleDate, SaleTime;
QString GuestCheckTableName;
bool TipReceiptPrinting = false;
bool RefundReceiptMode = false;
double RefundAmount = 0;
QString Tax1Name, Tax2Name;
double Tax1Amount = 0, Tax2Amount = 0, SaleTotal = 0;
QString EndMessage1, EndMessage2, EndMessage3;

namespace {

constexpr float kWidthAllowance = 86;  // twips
constexpr double kTwipsPerPixel = 15;
const QString kSignatureLine = QStringLiteral("X____________________________");
const QString kBlankAmount = QStringLiteral("__________");

// ---- placement ----

float UsableWidth() {
    const float scaleWidth = float(CurrentPrinter().ScaleWidth());
    return scaleWidth - scaleWidth * float(ReceiptMarginPercent) / 100 - kWidthAllowance;
}

void Blank() { CurrentPrinter().Print(); }

// A text wider than W goes on over more lines, each inside W.
void Left(const QString& text) {
    Printer& p = CurrentPrinter();
    for (const QString& line : p.WrapText(text, UsableWidth())) p.Print(line);
}

void CentreOn(const QString& line) {
    Printer& p = CurrentPrinter();
    p.SetCurrentX((UsableWidth() - float(p.TextWidth(line))) / 2);
    p.Print(line);
}

// Each of its lines centred within W.
void Centred(const QString& text) {
    for (const QString& line : CurrentPrinter().WrapText(text, UsableWidth())) CentreOn(line);
}

// The separator, at most as wide as the paper: a font whose dash is wider
// than the room W leaves beside it would otherwise put one dash on a line
// of its own.
void Rule() {
    Printer& p = CurrentPrinter();
    p.Print(p.FitText(ReceiptSeparator, p.ScaleWidth()));
}

void RightAligned(const QString& text, const QString& measured) {
    Printer& p = CurrentPrinter();
    p.SetCurrentX(UsableWidth() - float(p.TextWidth(measured)));
    p.Print(text);
}

// Two texts on one line: `lead` and `body` at x = 0, `right` back on that
// line, ending where `measured` would end at W. A body longer than the room
// the right text leaves goes on over more lines, each starting under the
// body's start, so that it never runs into the right text or off the paper.
// Where the right text leaves too little room (a quarter of W), the body
// takes the whole width and the right text a line of its own below it.
void TwoPart(const QString& lead, const QString& body, const QString& right, const QString& measured) {
    Printer& p = CurrentPrinter();
    const double usable = UsableWidth(), rightX = usable - p.TextWidth(measured), indent = p.TextWidth(lead);
    const bool beside = rightX >= usable / 4 + indent;
    const QStringList lines = p.WrapText(body, (beside ? rightX : usable) - indent);
    p.Print(lead + lines.first());
    if (beside) {
        // The y the line came out at, on a new page when it began one.
        ReceiptCurrentY = float(p.CurrentY() - p.TextHeight());
        p.SetCurrentX(rightX);
        p.SetCurrentY(ReceiptCurrentY);
        p.Print(right);
    }
    for (qsizetype i = 1; i < lines.size(); ++i) {
        p.SetCurrentX(indent);
        p.Print(lines.at(i));
    }
    if (!beside) RightAligned(right, measured);
}

// A label and its value on one line where they fit; else the value starts
// a line of its own under the label, so that it is read whole (a time's
// "AM" is not left alone on a line). A value wider than a line goes on
// over lines as any text does.
void LabelledValue(const QString& label, const QString& value) {
    Printer& p = CurrentPrinter();
    const double usable = UsableWidth();
    if (label.isEmpty() || p.TextWidth(label + value) <= usable || p.TextWidth(value) > usable)
        return Left(label + value);
    Left(label.trimmed());
    Left(value);
}

// The column headings over the lines, the price's at the right. Headings
// too wide to stand beside it go on over lines of the whole width, broken
// between headings, and the price's stands beside the last of them, or
// under it where that leaves no room: never is a heading left alone on a
// line under the others, as breaking them beside the price would leave one.
void ColumnHeadings(const QString& columns, const QString& price) {
    Printer& p = CurrentPrinter();
    const QString measured = price + QLatin1Char(' ');
    const double room = UsableWidth() - p.TextWidth(measured);
    if (p.TextWidth(columns) <= room) return TwoPart(QString(), columns, price, measured);
    const QStringList lines = p.WrapText(columns, UsableWidth());
    const QString last = lines.last().trimmed();
    const bool beside = p.TextWidth(last) <= room;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) p.Print(lines.at(i));
    if (beside) return TwoPart(QString(), last, price, measured);
    p.Print(last);
    RightAligned(price, measured);
}

// An amount line of the totals and the cash lines: symbol, blank, amount.
QString Amount(double value) { return CurrencySymbol + QLatin1Char(' ') + FormatMoneyGrouped(value); }

void AmountLine(const QString& label, double value) {
    TwoPart(QString(), label, Amount(value), CurrencySymbol + QStringLiteral("  ") + FormatMoneyGrouped(value));
}

// ---- labels ----

struct Labels {
    QString invoice, registerId, location, dateTime, payment, employee, forTable, customerId, customer, home, cell,
        work, columns, priceHead, total, tip, collected, change;
};

Labels ChooseLabels() {
    if (LanguageIsEnglish())
        return {QStringLiteral("Invoice #: "),
                QStringLiteral("Register ID: "),
                QStringLiteral("Location: "),
                QStringLiteral("Date and time: "),
                QStringLiteral("Payment Method: "),
                QStringLiteral("Employee: "),
                QStringLiteral("For: "),
                QStringLiteral("Customer ID: "),
                QStringLiteral("Customer: "),
                QStringLiteral("Home: "),
                QStringLiteral("Cell: "),
                QStringLiteral("Work: "),
                QStringLiteral("|Line | Description | Qty.|"),
                QStringLiteral("| Price |"),
                QStringLiteral("TOTAL: "),
                QStringLiteral("TIP: "),
                QStringLiteral("Collected: "),
                QStringLiteral("Change Due: ")};
    const QString colon = QStringLiteral(": ");
    auto p = [&](const char* key) { return Phrase(QLatin1String(key)) + colon; };
    return {Phrase(QStringLiteral("I.invoice")) + QStringLiteral(" #: "),
            p("PmtoR.registerid"),
            p("KtoN.location"),
            p("DtoE.DateTime"),
            p("PtoPl_G.payment"),
            p("DtoE.employee"),
            p("FtoH.For"),
            p("C.customerid"),
            p("C.customer"),
            p("FtoH.home"),
            p("C.Cell"),
            p("UtoZ.work"),
            QStringLiteral("|") + Phrase(QStringLiteral("KtoN.line")) + QStringLiteral(" | ") +
                Phrase(QStringLiteral("DtoE.Description")) + QStringLiteral(" | ") +
                Phrase(QStringLiteral("PmtoR.qty")) + QStringLiteral("|"),
            QStringLiteral("| ") + Phrase(QStringLiteral("PmtoR.price")) + QStringLiteral(" |"),
            p("TitoT.total"),
            p("TitoT.Tip"),
            p("C.Collected"),
            p("C.Change")};
}

// ---- the header ----

enum class HeaderKind { Receipt, Sale };

struct ReceiptSwitches {
    bool barcode = false, customerName = false, customerAddress = false, customerPhone = false;
};

ReceiptSwitches ReadReceiptSettings(bool customerSwitches) {
    ReceiptSwitches s;
    auto t = OpenSetup6();
    ReceiptFontName = t->Text(QStringLiteral("ReceiptFontName"));
    ReceiptFontSize = ReceiptFontSizeOf(t->Text(QStringLiteral("ReceiptFontSize")));
    ReceiptLogoEnabled = t->YesNo(QStringLiteral("ReceiptLogo"));
    s.barcode = t->YesNo(QStringLiteral("ReceiptBarcode"));
    if (customerSwitches) {
        s.customerName = t->YesNo(QStringLiteral("ReceiptCustomerName"));
        s.customerAddress = t->YesNo(QStringLiteral("ReceiptCustomerAddress"));
        s.customerPhone = t->YesNo(QStringLiteral("ReceiptCustomerPhone"));
    }
    return s;
}

void PrintLogo() {
    const QString path = MapFixedPath(LogoPath);
    if (LogoPath == QLatin1String("none") || !FileExists(path) || !ReceiptLogoEnabled) return;
    const QImage logo(path);
    if (logo.isNull()) return;
    Printer& p = CurrentPrinter();
    const float w = float(logo.width() * kTwipsPerPixel), h = float(logo.height() * kTwipsPerPixel);
    const float usable = UsableWidth();
    const float x = usable >= w ? (usable - w) / 2 : 0;
    const float scale = usable >= w ? 1 : usable / w;
    if (x != 0) {
        p.PaintPicture(logo, x, 0, w, h);
        p.SetCurrentY(h);
    } else {
        p.PaintPicture(logo, 0, 0, w * scale, h * scale);
        p.SetCurrentY(h * scale);
    }
    Blank();
}

void PrintBarcode() {
    Printer& p = CurrentPrinter();
    p.SetFontName(QLatin1String(BarcodeFontName));
    p.SetFontSize(ReceiptFontSize);
    CentreOn(QLatin1Char('*') + SaleInvoiceNumber + QLatin1Char('*'));  // bars are never broken
    Blank();
}

// The stored invoice's date and time, when its row is there.
void ReadInvoiceDateAndTime() {
    bool ok = false;
    const qlonglong number = SaleInvoiceNumber.trimmed().toLongLong(&ok);
    if (!ok) return;
    auto t = OpenInvoice();
    if (!t->FindFirst(QStringLiteral("invoiceid = ?1"), {number})) return;
    SaleDate = ShortDate(t->Value(QStringLiteral("Date")).toDate());
    SaleTime = LongTime(t->Value(QStringLiteral("Time")).toTime());
}

void PrintEmployeeLine(const Labels& l) {
    if (CurrentEmployeeNumber == QLatin1String("none")) return;
    auto t = OpenEmployee();
    if (!t->FindFirstKey(QStringLiteral("empnumber"), CurrentEmployeeNumber)) return;
    Left(l.employee + t->Text(QStringLiteral("empfn")) + QLatin1Char(' ') + t->Text(QStringLiteral("empln")));
}

void PrintCustomerBlock(const Labels& l, const ReceiptSwitches& s) {
    if (!s.customerName) return;
    auto t = OpenCustomer();
    if (!t->FindFirst(QStringLiteral("customerid = ?1"), {qlonglong(SaleCustomerNumber)})) return;
    auto text = [&](const char* field) { return t->Text(QLatin1String(field)); };
    const QString none = QStringLiteral("none");
    if (text("Lname") == QLatin1String("None") || text("FName") == QLatin1String("None")) return;
    Left(l.customer + text("FName") + QLatin1Char(' ') + text("Lname"));
    if (s.customerAddress && text("Address") != none) {
        Left(text("Address"));
        Left(text("city") + QStringLiteral(", ") + text("State") + QLatin1Char(' ') + text("Zip"));
        Left(text("Country"));
    }
    if (s.customerPhone && text("home") != none) {
        Left(l.home + text("home"));
        if (text("Cell") != none) Left(l.cell + text("Cell"));
        if (text("work") != none) Left(l.work + text("work"));
    }
}

void PrintHeader(HeaderKind kind) {
    const bool sale = kind == HeaderKind::Sale;
    const bool reducedForm = !sale && (TipReceiptPrinting || TableReceiptMode);
    const bool beforePayment = !sale && TipReceiptPrinted;
    const ReceiptSwitches switches = ReadReceiptSettings(!reducedForm);
    if (sale && DrawerDevice != QLatin1String("none")) OpenCashDrawer();
    const Labels l = ChooseLabels();

    if (beforePayment) {
        auto setup = OpenSetup();
        LastInvoiceNumber = long(setup->Number(QStringLiteral("invnum")));
        SaleInvoiceNumber = QString::number(LastInvoiceNumber + 1);
    }

    Printer& p = CurrentPrinter();
    PrintLogo();
    if (switches.barcode) PrintBarcode();
    p.SetFontName(ReceiptFontName);
    p.SetFontSize(ReceiptFontSize);

    {
        auto setup = OpenLocalSetup();
        Centred(setup->Text(QStringLiteral("CompanyName")));
        Centred(setup->Text(QStringLiteral("companyphone")));
        Centred(setup->Text(QStringLiteral("companyaddress")));
        Blank();
        if (sale || !TableReceiptMode) {
            LabelledValue(l.invoice, SaleInvoiceNumber);
            Blank();
        }
        const QString location = setup->Text(QStringLiteral("location"));
        TwoPart(l.registerId, setup->Text(QStringLiteral("register")), l.location + location,
                l.location + QLatin1Char(' ') + location);
    }

    if (!sale && (TipReceiptPrinted || TableReceiptMode)) {
        const QDateTime now = Now();
        SaleDate = ShortDate(now.date());
        SaleTime = LongTime(now.time());
    } else {
        ReadInvoiceDateAndTime();
    }
    LabelledValue(l.dateTime, SaleDate + QStringLiteral(" / ") + SaleTime);
    if (!reducedForm) LabelledValue(l.payment, PaymentText);
    PrintEmployeeLine(l);
    Blank();
    if (!GuestCheckTableName.isEmpty()) LabelledValue(l.forTable, GuestCheckTableName);
    Blank();
    if (!reducedForm) LabelledValue(l.customerId, QString::number(SaleCustomerNumber));
    PrintCustomerBlock(l, switches);
    Blank();
    ColumnHeadings(l.columns, l.priceHead);

    const float usable = UsableWidth();
    ReceiptSeparator = QStringLiteral("-");
    while (float(p.TextWidth(ReceiptSeparator)) < usable) ReceiptSeparator += QLatin1Char('-');
    Rule();
}

void PrintEndMessages() {
    Centred(EndMessage1);
    Centred(EndMessage2);
    Centred(EndMessage3);
}

struct StoredLine {
    int lineNumber = 0;
    QString itemId, description;
    double quantity = 0, price = 0;
    QString tax, tax2;
};

}  // namespace

void PrintReceiptHeader() { PrintHeader(HeaderKind::Receipt); }

void PrintSaleReceiptHeader() { PrintHeader(HeaderKind::Sale); }

void PrintReceiptTicketLine(int lineNumber, const QString& description, double quantity, double amount) {
    const QString price = FormatMoneyGrouped(amount);
    TwoPart(QString::number(lineNumber) + QStringLiteral("  "),
            description + QStringLiteral(" (") + NumberText(quantity) + QLatin1Char(')'), QLatin1Char(' ') + price,
            QStringLiteral("  ") + price);
}

void PrintReceiptTotals() {
    const Labels l = ChooseLabels();
    Rule();
    AmountLine(Tax1Name + QStringLiteral(": "), Tax1Amount);
    if (TrimSpaces(Tax2Name) != QLatin1String("none")) AmountLine(Tax2Name + QStringLiteral(": "), Tax2Amount);
    AmountLine(l.total, SaleTotal);
    Rule();
}

void PrintReceiptFooter() {
    const Labels l = ChooseLabels();
    PrintReceiptTotals();
    const qsizetype scanEnd = TrimSpaces(PaymentText).size() - 3;
    for (qsizetype i = 0; i < scanEnd; ++i) {
        if (TrimSpaces(PaymentText.mid(i, 2).toUpper()) == QLatin1String("CC")) {
            Blank();
            Centred(kSignatureLine);
            Blank();
            break;
        }
    }
    if (PaymentText == QLatin1String("Cash")) {
        if (RefundReceiptMode) {
            Left(l.change + Amount(RefundAmount));
        } else if (TenderedAmount > 0) {
            Left(l.collected + Amount(TenderedAmount));
            Left(l.change + Amount((Decimal(TenderedAmount) - Decimal(SaleTotal)).Money()));
        }
    }
    Blank();
    PrintEndMessages();
    TenderedAmount = 0;
}

void PrintTipReceiptFooter() {
    const Labels l = ChooseLabels();
    PrintReceiptTotals();
    Blank();
    RightAligned(l.tip + kBlankAmount, l.tip + kBlankAmount + QLatin1Char(' '));
    Blank();
    Blank();
    RightAligned(l.total + kBlankAmount, l.total + kBlankAmount + QLatin1Char(' '));
    Blank();
    Blank();
    Centred(kSignatureLine);
    Blank();
    PrintEndMessages();
}

bool PrintRollReceipt(int invoiceNumber) {
    QString payment, employee;
    {
        auto t = OpenInvoice();
        if (!t->FindFirst(QStringLiteral("invoiceid = ?1"), {invoiceNumber})) return false;
        payment = t->Text(QStringLiteral("payment"));
        employee = t->Text(QStringLiteral("salesperson"));
    }
    QList<StoredLine> lines;
    long customer = 0;
    {
        auto t = OpenCross();
        auto& db = t.db();
        const auto rows = db.SelectRows(
            QStringLiteral("SELECT c.lineid, c.ItemID, %1, c.qty, c.price, c.tax, c.tax2, c.customerid FROM \"Cross\" c "
                           "WHERE c.invoiceid = ?1 ORDER BY c.lineid")
                .arg(LineDescriptionSql(db)),
            {invoiceNumber});
        for (const QVariantList& row : rows) {
            // A line whose item is gone and that kept no description shows
            // its item number.
            const QString itemId = row.value(1).toString();
            lines.append({row.value(0).toInt(), itemId, row.value(2).isNull() ? itemId : row.value(2).toString(),
                          row.value(3).toDouble(), row.value(4).toDouble(), row.value(5).toString(),
                          row.value(6).toString()});
            if (lines.size() == 1) customer = long(row.value(7).toLongLong());
        }
    }
    ReadReceiptSettings();  // the caller has decided to print

    const SaleStateGuard sale;
    SaleInvoiceNumber = QString::number(invoiceNumber);
    SaleCustomerNumber = customer;
    CurrentEmployeeNumber = employee;
    PaymentText = payment;
    TenderedAmount = 0;
    TipReceiptPrinting = TipReceiptPrinted = TableReceiptMode = false;

    SelectReceiptPrinter();
    PrintReceiptHeader();
    QList<TicketLineAmount> amounts;
    for (const StoredLine& line : lines) {
        PrintReceiptTicketLine(line.lineNumber, line.description, line.quantity, line.price);
        amounts.append(StoredLineAmount(line.tax, line.tax2, line.price));
    }
    const TicketTotals totals = TotalsOfTicket(amounts, PostTaxMode, TaxCodependent);
    Tax1Amount = totals.tax1;
    Tax2Amount = totals.tax2;
    SaleTotal = totals.grandTotal;
    PrintReceiptFooter();
    CurrentPrinter().EndDoc();
    return true;
}

}  // namespace qv
