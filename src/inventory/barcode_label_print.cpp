// Printing barcode labels: the label printer's column of labels, and the
// sheet format's merge file and label sheets in a print preview.

#include <QLineEdit>
#include <QListWidget>

#include "completion/cash_drawer.h"
#include "db/db_error.h"
#include "db/table_openers.h"
#include "inventory/barcode_labels.h"
#include "inventory/price_rules.h"
#include "platform/code39.h"
#include "platform/data_folder.h"
#include "platform/label_sheet.h"
#include "platform/printer.h"
#include "ui/decimal.h"
#include "ui/helpers.h"
#include "ui/long_job.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/printout_outcome.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

// These names serve twice: PrintSheet writes them as the merge file's fields, and MailMergeLabels
// names the same fields in its layout, so the two must stay alike.
const QString kBarcode = QStringLiteral("Barcode");
const QString kDescription = QStringLiteral("Description");
const QString kPrice = QStringLiteral("Price");

QString ErrorTitle() { return Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")); }

// No value when the table lacks the field; ListLabelPrice then counts that tax as 0.
std::optional<double> StoredPercent(Recordset& row, const QString& field) {
    if (!row.HasField(field)) return std::nullopt;
    return StoredNumber(row.Value(field));
}

}  // namespace

// Unless PostTaxMode is on, the label shows the price with both taxes in it. Each tax is worked
// out on the untaxed price p, never on top of the other: a final price of 10 with rates 8 and 2
// gives 10 + 0.80 + 0.20 = 11.00.
QString ListLabelPrice(double supply, double markup, std::optional<double> tax, std::optional<double> tax2) {
    const Decimal p(FinalPrice(supply, markup));
    Decimal price = p;
    if (!PostTaxMode) price += p.Percent(tax.value_or(0)) + p.Percent(tax2.value_or(0));
    return CurrencySymbol + QLatin1Char(' ') + PriceText(price.Money());
}

// Must pass before anything is measured or printed: BarcodesFit and PrintOnLabelPrinter
// dereference the number in Text5 without a test of their own.
bool Form24::SettingsAreNumbers() {
    // A font size beyond what a printer takes is refused like a non-number:
    // it would leave the labels unprintable.
    for (QLineEdit* box : {Text4.get(), Text5.get(), Text6.get()}) {
        const std::optional<double> size = BoxNumber(box->text());
        if (!size || *size > kLargestFontSize) return false;
    }
    // Text7 has to hold a count even in list mode, where CopyListLine later overwrites it with
    // each line's own.
    return BoxNumber(Text8->text()) && BoxCount(Text7->text()).has_value();
}

// The order matters. The printer is selected first because BarcodesFit measures its paper, and the
// settings are tested before the size is used. The list is looked up before the barcode tests, so
// that lines taken off are not tested and CopyListLine finds descriptions and prices for those
// that stay.
void Form24::ImgCom6_Click() {
    PressButtonPause(ImgCom6, ClkImgCom6);
    SelectBarcodePrinter();
    if (!SettingsAreNumbers()) {
        MsgBox(Tr(QStringLiteral("Please enter a number in the fields for font size and column(s) number."),
                  QStringLiteral("PtoPl_G.PEAN"), QStringLiteral(".")),
               vbCritical, ErrorTitle());
        return;
    }
    // List mode with an empty list falls back to the single label in the text boxes.
    const bool list = ListMode() && List1->count() > 0;
    if (list && !LookUpListLines()) return;
    TellNumbersWithoutBarcode(list);
    if (!BarcodesFit(list)) return;
    if (SheetFormat())
        PrintSheet(list);
    else
        PrintOnLabelPrinter(list);
}

// Each line's description and price, looked up by its item number. A line
// whose item is gone since it was listed (deleted or renumbered at another
// register) prints no label: it is taken off the list, and the user is told.
bool Form24::LookUpListLines() {
    // List3 and List4 are rebuilt from nothing so that row i of all four lists speaks of the same
    // item, which CopyListLine relies on.
    List3->clear();
    List4->clear();
    QStringList gone;
    {
        auto t = OpenInventory();
        // The index moves on only past a line that is kept. With lines A, B, C and B gone,
        // removing row 1 moves C into row 1, which is looked up next.
        for (int i = 0; i < List1->count();) {
            if (!t->FindFirstKey(QStringLiteral("ItemID"), List1->item(i)->text())) {
                gone << List1->item(i)->text();
                // takeItem hands the item over to the caller, hence the delete. The same row
                // leaves List2 too, or the counts would slip to the wrong items.
                delete List1->takeItem(i);
                delete List2->takeItem(i);
                continue;
            }
            List3->addItem(t->Text(QStringLiteral("itemdescription")));
            List4->addItem(ListLabelPrice(t->Number(QStringLiteral("supplyprice")),
                                          t->Number(QStringLiteral("markup")),
                                          StoredPercent(t.rs(), QStringLiteral("tax")),
                                          StoredPercent(t.rs(), QStringLiteral("tax2"))));
            ++i;
        }
    }
    if (!gone.isEmpty())
        MsgBox(QStringLiteral("No item has these item numbers any more; they were taken off the list and get no "
                              "labels:\r\n%1")
                   .arg(gone.join(QStringLiteral("\r\n"))),
               vbCritical, QStringLiteral("Barcode Labels"));
    // When no line is left the caller stops here, rather than going on to print the single label.
    return List1->count() > 0;
}

// Code 39 holds digits, capital letters, the blank and "-.$/+%": a label
// of another item number shows the number as text, and the user is told
// which, before the labels are printed.
QStringList Form24::BarcodeTexts(bool list) {
    if (!list) return {Text1->text()};
    QStringList texts;
    for (int i = 0; i < List1->count(); ++i) texts << List1->item(i)->text();
    return texts;
}

// This only informs: the printing goes on whatever is listed here.
void Form24::TellNumbersWithoutBarcode(bool list) {
    const QStringList refused = TextsWithoutSymbol(BarcodeTexts(list));
    if (refused.isEmpty()) return;
    MsgBox(QStringLiteral("A Code 39 barcode cannot hold these item numbers; their labels show the number as text "
                          "instead:\r\n%1")
               .arg(refused.join(QStringLiteral("\r\n"))),
           vbExclamation, QStringLiteral("Barcode Labels"));
}

// Compares each barcode's width at the size in Text5 with the room in inches: the label's width
// for a sheet, otherwise the printer's. 5760 twips, for instance, are 4 inches. One barcode that
// is too long stops the whole job, before any label is printed.
bool Form24::BarcodesFit(bool list) {
    double roomInches = CurrentPrinter().ScaleWidth() / 1440;  // twips
    QString room = QStringLiteral("the paper of the printer \"%1\"").arg(CurrentPrinter().DeviceName());
    if (SheetFormat()) {
        const auto product = FindLabelProduct(Text11->text());
        if (!product) return true;  // told when the sheet is made
        roomInches = product->labelWidth;
        room = QStringLiteral("a label of the sheet %1").arg(product->number);
    }
    const double size = *BoxNumber(Text5->text());
    QStringList tooLong;
    for (const QString& text : BarcodeTexts(list))
        if (!BarcodeFitsWidth(text, size, roomInches)) tooLong << text;
    if (tooLong.isEmpty()) return true;
    MsgBox(BarcodesTooLongMessage(tooLong, room), vbCritical, QStringLiteral("Barcode Labels"));
    return false;
}

// Puts a list line into the boxes the single label uses, so the printing code reads from one place
// in both modes. The boxes keep the last line's values afterwards. The asterisks are Code 39's
// start and stop characters: item 123 becomes *123*.
void Form24::CopyListLine(int line) {
    Text1->setText(QStringLiteral("*") + List1->item(line)->text() + QStringLiteral("*"));
    Text7->setText(List2->item(line)->text());
    Text2->setText(List3->item(line)->text());
    Text3->setText(List4->item(line)->text());
}

// ---- the label printer ------------------------------------------------------------

void Form24::PrintOnLabelPrinter(bool list) {
    LongJob job(QStringLiteral("Printing the labels..."));
    if (!PrinterTakes(QStringLiteral("The labels"))) return;
    Printer& printer = CurrentPrinter();
    const int lines = list ? List1->count() : 1;
    for (int i = 0; i < lines; ++i) {
        if (list) CopyListLine(i);
        // Set once for each line, since PrintLabels changes only the font's name.
        printer.SetFontSize(*BoxNumber(Text5->text()));
        PrintLabels(printer, job);
    }
    printer.SetFontSize(10);
    printer.SetFontName(QStringLiteral("Helv"));
    EndPrintout(QStringLiteral("The labels"));
}

// Prints the label in the boxes as many times as Text7 says; a count of 0 prints none. The gap,
// ten times the number in Text8, goes before each label, the first included: 12 moves the position
// down by 120.
void Form24::PrintLabels(Printer& printer, LongJob& job) {
    const int count = BoxCount(Text7->text()).value_or(0);
    const double spacing = BoxNumber(Text8->text()).value_or(0) * 10;
    for (int n = 0; n < count; ++n) {
        job.Progress();
        // Chosen anew for each label, because the text lines below leave Arial set.
        printer.SetFontName(QString::fromLatin1(BarcodeFontName));
        printer.SetCurrentY(spacing + printer.CurrentY());
        PrintCentred(printer, Text1->text());
        // The description and price at the barcode's size: the label
        // printer's labels are one size throughout.
        printer.SetFontName(QStringLiteral("Arial"));
        PrintCentred(printer, Text2->text());
        PrintCentred(printer, Text3->text());
    }
}

// Halves the width left over after the margin, a fixed 86 and the text. With a width of 5000, a
// margin of 10 percent and a text of 414, that is (5000 - 500 - 86 - 414) / 2 = 2000. A text wider
// than the room gives a negative position.
double LabelLineX(double scaleWidth, double textWidth) {
    return (scaleWidth - scaleWidth * ReceiptMarginPercent / 100 - 86 - textWidth) / 2;
}

// The width is measured in the printer's current font, so the font has to be set before this is
// called.
void Form24::PrintCentred(Printer& printer, const QString& text) {
    printer.SetCurrentX(LabelLineX(printer.ScaleWidth(), printer.TextWidth(text)));
    printer.Print(text);
}

// ---- the sheet ----------------------------------------------------------------------

void Form24::PrintSheet(bool list) {
    const auto start = BoxCount(Text9->text());
    if (!start) {
        MsgBox(Tr(QStringLiteral("Please enter a number in the following field!"), QStringLiteral("Pl_ItoPl.PEAN"),
                  QStringLiteral(".")),
               vbCritical, ErrorTitle());
        return;
    }
    MergeFile merge;
    merge.fields = QStringList{kBarcode, kDescription, kPrice};
    const QString blank = QStringLiteral(" ");
    // Blank records skip the labels before the starting position: a start of 4 adds three, a start
    // of 1 none.
    for (int i = 1; i < *start; ++i) merge.records << QStringList{blank, blank, blank};
    const int lines = list ? List1->count() : 1;
    for (int i = 0; i < lines; ++i) {
        if (list) CopyListLine(i);
        const int count = BoxCount(Text7->text()).value_or(0);
        for (int n = 0; n < count; ++n) merge.records << QStringList{Text1->text(), Text2->text(), Text3->text()};
    }
    const QString path = MapFixedPath(QString::fromLatin1(kMergeFile));
    // Going on after a failed write could preview the labels of an earlier merge file.
    if (!WriteMergeFile(path, merge)) {
        MsgBox(QStringLiteral("The label file %1 cannot be written; no labels were made.").arg(path), vbCritical,
               ErrorTitle());
        return;
    }
    MailMergeLabels();
}

// The labels of the merge file on sheets of the chosen label product, in a
// print preview from which the user prints them.
void Form24::MailMergeLabels() {
    // An unknown product, which BarcodesFit lets through, is reported here. The records come from
    // the file PrintSheet wrote, not from the boxes.
    const auto product = FindLabelProduct(Text11->text());
    if (!product) {
        MsgBox(UnknownLabelProductMessage(Text11->text()), vbCritical, ErrorTitle());
        return;
    }
    const QString path = MapFixedPath(QString::fromLatin1(kMergeFile));
    const auto merge = ReadMergeFile(path);
    if (!merge) {
        MsgBox(QStringLiteral("The label file %1 cannot be read.").arg(path), vbCritical, ErrorTitle());
        return;
    }
    const LabelLayout layout = {
        {kBarcode, QString::fromLatin1(BarcodeFontName), BoxNumber(Text5->text()).value_or(10)},
        {kDescription, QStringLiteral("Arial"), BoxNumber(Text4->text()).value_or(10)},
        {kPrice, QStringLiteral("Arial"), BoxNumber(Text6->text()).value_or(10)},
    };
    PreviewLabelSheets(Window(), *product, layout, *merge, CurrentPrinter(),
                       [](const QString& told) { MsgBox(told, vbCritical, ErrorTitle()); });
}

}  // namespace qv
