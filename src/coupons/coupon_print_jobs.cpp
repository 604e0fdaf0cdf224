// Printing coupons: the column of coupons on the barcode printer, each line
// in its own look and the code as a Code 39 barcode under the lines, and the
// sheet of labels with copies of one coupon, fed by the merge file.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "completion/cash_drawer.h"
#include "coupons/coupon_designer.h"
#include "coupons/coupon_look.h"
#include "coupons/coupon_printing.h"
#include "coupons/coupon_ranges.h"
#include "db/database.h"
#include "inventory/price_rules.h"
#include "platform/code39.h"
#include "platform/data_folder.h"
#include "platform/label_sheet.h"
#include "platform/printer.h"
#include "ui/controls.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/printout_outcome.h"
#include "ui/regional.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

QString ErrorTitle() { return Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")); }

// A count of the print list (copies, a start position): the nearest whole
// number, none beyond 16 bits.
int CountOf(const QString& text) { return BoxCount(text).value_or(0); }

// The barcode line's alignment: the designer's left or right word, letter
// case and blanks ignored; anything else centres it.
Qt::Alignment BarcodeAlignment(const Form59& d, const QString& word) {
    if (KeyOf(word) == KeyOf(d.LeftWord)) return Qt::AlignLeft;
    if (KeyOf(word) == KeyOf(d.RightWord)) return Qt::AlignRight;
    return Qt::AlignHCenter;
}

// Where the printer stands for a line of that alignment and width.
void PlaceLine(Printer& printer, Qt::Alignment alignment, double textWidth) {
    if (const auto x = CouponLineX(alignment, printer.ScaleWidth(), textWidth)) printer.SetCurrentX(*x);
}

QString ListText(QListWidget* list, int row) { return row < list->count() ? list->item(row)->text() : QString(); }

// Sets the printer back to plain black text, as the next job expects it.
void PlainText(Printer& printer) {
    printer.SetForeColor(Qt::black);
    printer.SetFontBold(false);
    printer.SetFontItalic(false);
    printer.SetFontStrikethru(false);
    printer.SetFontUnderline(false);
}

// A code Code 39 cannot hold prints as text: the user is told which.
void TellCodesWithoutBarcode(const QStringList& codes) {
    const QStringList without = TextsWithoutSymbol(codes);
    if (without.isEmpty()) return;
    MsgBox(QStringLiteral("A Code 39 barcode cannot hold these Coupon Codes; their coupons show the code as text "
                          "instead:\r\n%1")
               .arg(without.join(QStringLiteral("\r\n"))),
           vbExclamation, QStringLiteral("Print Coupons"));
}

}  // namespace

std::optional<double> CouponLineX(Qt::Alignment alignment, double scaleWidth, double textWidth) {
    if (alignment & Qt::AlignLeft) return std::nullopt;
    const float w = float(scaleWidth);
    const float limit = w - w * float(ReceiptMarginPercent) / 100.0f - 86.0f - float(textWidth);
    return alignment & Qt::AlignRight ? limit : limit / 2.0f;
}

void PrintCoupons::ImgCom6_Click() {
    // A second press while the first print runs (the designer's reset lets
    // the clicks through) does nothing.
    if (printing_) return;
    printing_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{printing_};
    PressButtonPause(ImgCom6, ClkImgCom6);
    SelectBarcodePrinter();
    const std::optional<double> spacing = BoxNumber(Text8->text());
    if (!spacing) {
        MsgBox(Tr(QStringLiteral("Please enter a number in the following field!"), QStringLiteral("Pl_ItoPl.PEAN"),
                  QStringLiteral("!")),
               vbCritical, ErrorTitle());
        Text8->setFocus();
        return;
    }
    // Below 0 a coupon prints over the one above; far above, every coupon
    // takes a page of its own. In English in every language.
    if (!(*spacing >= 0 && *spacing <= kLargestCouponSpacing)) {
        MsgBox(RangeMessage(QStringLiteral("Vertical spacing between coupons"), 0, kLargestCouponSpacing), vbCritical,
               ErrorTitle());
        Text8->setFocus();
        return;
    }
    if (List1->count() == 0) return;
    if (OneColumn())
        PrintColumn();
    else
        PrintSheet();
}

// ---- one column ---------------------------------------------------------------

bool PrintCoupons::BarcodesFit(Form59& d, double roomInches, const QString& room, bool firstOnly) {
    QStringList tooLong;
    for (int i = 0; i < (firstOnly ? std::min(1, List1->count()) : List1->count()); ++i) {
        if (!d.LoadForPrinting(List1->item(i)->text())) continue;
        const QString code = d.Text12->text().trimmed();
        const double size = BarcodeFontSize(d.Text5->text()).value_or(CurrentPrinter().FontSize());
        if (!code.isEmpty() && !BarcodeFitsWidth(code, size, roomInches) && !tooLong.contains(code)) tooLong << code;
    }
    if (tooLong.isEmpty()) return true;
    MsgBox(BarcodesTooLongMessage(tooLong, room), vbCritical, QStringLiteral("Print Coupons"));
    return false;
}

void PrintCoupons::PrintColumn() {
    Form59& d = screen<Form59>();
    d.Load();
    d.Hide();
    Printer& printer = CurrentPrinter();
    if (!BarcodesFit(d, printer.ScaleWidth() / 1440,
                     QStringLiteral("the paper of the printer \"%1\"").arg(printer.DeviceName()), false)) {
        d.Unload();
        return;
    }
    const double spacing = BoxNumber(Text8->text()).value_or(0) * 10;
    QStringList codes;
    for (int i = 0; i < List1->count(); ++i) {
        // A coupon deleted since it was listed is left out: the designer
        // would print its reset fields, the default code among them.
        if (!d.LoadForPrinting(List1->item(i)->text())) continue;
        codes << d.Text12->text();
        const int copies = CountOf(ListText(List2, i));
        for (int copy = 0; copy < copies; ++copy) {
            printer.SetCurrentY(printer.CurrentY() + spacing);
            PrintCouponOnce(printer, d);
        }
    }
    PlainText(printer);
    printer.SetFontSize(10);
    printer.SetFontName(QStringLiteral("Helv"));
    EndPrintout(QStringLiteral("The coupons"));
    d.Unload();
    TellCodesWithoutBarcode(codes);
}

void PrintCoupons::PrintCouponOnce(Printer& printer, Form59& d) {
    const auto lists = d.LineLists();
    // Line 0 is printed also when the coupon has no lines: an empty line in
    // the look the last one left, plain.
    const int lines = std::max(1, int(d.List5->count()));
    for (int k = 0; k < lines; ++k) {
        const auto field = [&lists, k](int column) { return ListText(lists[column], k); };
        const QString text = field(1);
        printer.SetFontName(field(2));
        if (const auto size = LookFontSize(field(3))) printer.SetFontSize(float(*size));
        if (const auto colour = LookColor(field(4))) printer.SetForeColor(*colour);
        const StyleFlags style = StyleOfWord(field(5));
        printer.SetFontItalic(style.italic);
        printer.SetFontBold(style.bold);
        const EffectFlags effect = EffectOfWord(field(6));
        printer.SetFontStrikethru(effect.strikeOut);
        printer.SetFontUnderline(effect.underline);
        PlaceLine(printer, AlignmentOfWord(field(7), d.LeftWord, d.RightWord), printer.TextWidth(text));
        printer.Print(text);
        // The line's spacing is room below it, in points. One outside what
        // the designer takes (a row of another tool or an older file) adds
        // nothing, as one that is no number.
        if (const auto points = ParseNumber(field(8)); points && LineSpacingInRange(*points))
            printer.SetCurrentY(printer.CurrentY() + *points * 20);
    }
    const QString code = d.Text12->text().trimmed();
    if (code.isEmpty()) return;
    printer.SetFontName(QString::fromLatin1(BarcodeFontName));
    if (const auto size = BarcodeFontSize(d.Text5->text())) printer.SetFontSize(*size);
    PlainText(printer);
    const QString barcode = QLatin1Char('*') + code + QLatin1Char('*');
    PlaceLine(printer, BarcodeAlignment(d, d.Combo1->currentText()), printer.TextWidth(barcode));
    printer.Print(barcode);
}

// ---- the sheet ------------------------------------------------------------------

void PrintCoupons::PrintSheet() {
    // A position the sheet has; a sheet of another size is told below.
    const auto product = FindLabelProduct(Text11->text());
    const auto start = BoxCount(Text9->text());
    if (product && BoxNumber(Text9->text()) && !(start && *start >= 1 && *start <= product->PerSheet())) {
        // In English in every language, like the other messages no phrase was made for.
        MsgBox(RangeMessage(QStringLiteral("Start at position"), 1, product->PerSheet()), vbCritical, ErrorTitle());
        Text9->setFocus();
        return;
    }
    if (!start) {
        MsgBox(Tr(QStringLiteral("Please enter a number in the following field!"), QStringLiteral("Pl_ItoPl.PEAN"),
                  QStringLiteral(".")),
               vbCritical, ErrorTitle());
        Text9->setFocus();
        return;
    }
    Form59& d = screen<Form59>();
    d.Load();
    d.Hide();
    if (List1->count() > 1) {
        const QString crlf = QStringLiteral("\r\n");
        MsgBox(LanguageIsEnglish()
                   ? QStringLiteral("Only the first coupon type will be printed!") + crlf +
                         QStringLiteral("Because the \"Full Sheet\" option can only print one coupon type at a "
                                        "time.")
                   : Phrase(QStringLiteral("O.OTF")) + QLatin1Char('!') + crlf + Phrase(QStringLiteral("AtoB2.BTF")) +
                         QLatin1Char('.'),
               vbInformation, Tr(QStringLiteral("Information"), QStringLiteral("I.Information")));
    }
    if (product && !BarcodesFit(d, product->labelWidth,
                                QStringLiteral("a label of the sheet %1").arg(product->number), true))
        return;
    // A coupon deleted since it was listed makes no sheet.
    if (!d.LoadForPrinting(List1->item(0)->text())) return;

    const auto lists = d.LineLists();
    const int lines = d.List5->count();
    const QString code = d.Text12->text().trimmed();
    TellCodesWithoutBarcode({code});
    // A coupon without lines still has its barcode on the labels.
    const bool barcode = !code.isEmpty();
    const int fields = lines + (barcode ? 1 : 0);
    MergeFile merge;
    for (int f = 1; f <= fields; ++f) merge.fields << QStringLiteral("Line%1").arg(f);
    for (int position = 2; position <= *start; ++position) merge.records << QStringList(fields, QStringLiteral(" "));
    QStringList record;
    for (int k = 0; k < lines; ++k) record << lists[1]->item(k)->text();
    if (barcode) record << QLatin1Char('*') + code + QLatin1Char('*');
    for (int copy = CountOf(ListText(List2, 0)); copy > 0; --copy) merge.records << record;
    const QString path = MapFixedPath(QString::fromLatin1(kMergeFile));
    if (!WriteMergeFile(path, merge)) {
        MsgBox(QStringLiteral("The label file %1 cannot be written; no labels were made.").arg(path), vbCritical,
               ErrorTitle());
        return;
    }

    if (!product) {
        // No phrase says this: in another language the format typed and the
        // label formats there are.
        MsgBox(LanguageIsEnglish() ? UnknownLabelProductMessage(Text11->text())
                                   : QStringLiteral("\"%1\"? %2 %3")
                                         .arg(Text11->text().trimmed(), Phrase(QStringLiteral("KtoN.Label")),
                                              KnownLabelProducts()),
               vbCritical, ErrorTitle());
        return;
    }
    LabelLayout layout;
    for (int k = 0; k < lines; ++k) {
        const auto field = [&lists, k](int column) { return lists[column]->item(k)->text(); };
        LabelLine line{merge.fields.at(k), field(2), LookFontSize(field(3)).value_or(10)};
        line.colour = LookColor(field(4)).value_or(QColor(Qt::black));
        const StyleFlags style = StyleOfWord(field(5));
        line.bold = style.bold;
        line.italic = style.italic;
        const EffectFlags effect = EffectOfWord(field(6));
        line.strikeOut = effect.strikeOut;
        line.underline = effect.underline;
        line.alignment = AlignmentOfWord(field(7), d.LeftWord, d.RightWord);
        layout << line;
    }
    if (barcode) {
        LabelLine line{merge.fields.last(), QString::fromLatin1(BarcodeFontName),
                       BarcodeFontSize(d.Text5->text()).value_or(10)};
        line.alignment = BarcodeAlignment(d, d.Combo1->currentText());
        layout << line;
    }
    // The sheet waits in a preview on the barcode printer, where the user
    // prints it; the designer stays loaded and hidden.
    PreviewLabelSheets(Window(), *product, layout, merge, CurrentPrinter(),
                       [](const QString& told) { MsgBox(told, vbCritical, ErrorTitle()); });
}

}  // namespace qv
