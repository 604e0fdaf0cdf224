/*
 * Collects a workbook path and thirteen column letters, checks them and runs the import with a
 * closing summary. One static table, kRows, ties each letter box to its labels, preset letters and
 * ImportLetters member; building, translating, clearing and reading the boxes all loop over it.
 * Those loops reach the controls through pointers to members, so BuildControls has to come first.
 * Import reads the path and letters as they stand at the click, opens the first sheet and hands it
 * to ImportSheetRows. A row that cannot be stored ends the run, but the rows above it stay stored
 * and are summed up too.
 */
#include "inventory/inventory_import.h"

#include <QLineEdit>

#include "dialogs/file_pickers.h"
#include "inventory/example_workbook.h"
#include "inventory/import_summary.h"
#include "inventory/inventory_boxes.h"
#include "inventory/inventory_import_rows.h"
#include "mainscreen/main_screen.h"
#include "platform/data_folder.h"
#include "platform/text.h"
#include "platform/workbook_reader.h"
#include "ui/button_designs.h"
#include "ui/caption_fitting.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/wait_cursor.h"

namespace qv {

// One of the thirteen rows: its box, its two labels, the description's
// caption and phrase, the letter at load and the one "Clear All" writes
// (the two differ from Stock on), and where the import takes it.
struct Form46::Row {
    // These point to members of the class, not to controls, so one constant table can exist before
    // any screen does. Each use binds them with this->*, and calling a method on the result needs
    // parentheses around it.
    Ctl<QLineEdit> Form46::*box;
    Ctl<ClickLabel> Form46::*column;
    Ctl<ClickLabel> Form46::*description;
    const char* caption;
    const char* phrase;
    const char* atLoad;
    const char* clearAll;
    // The field Letters() fills from this box. A wrong member here would read one value from
    // another value's column, with nothing to show it at compile time.
    QString ImportLetters::*letters;
};

// The order is the order on screen, as BuildControls derives each row's height from the index. The
// letters at load run from A to M without a gap, while those of "Clear All" follow the box
// numbers: Text7 gets F, the sixth letter, and Text17 gets P, the sixteenth. E, G and K are left
// out there because no Text6, Text8 or Text12 exists.
const Form46::Row Form46::kRows[13] = {
    {&Form46::Text2, &Form46::Label2, &Form46::Label20, "Item ID (code that you scan or type in)", "I.ItemID", "A", "A",
     &ImportLetters::item},
    {&Form46::Text3, &Form46::Label3, &Form46::Label21, "Item Description (the way the item shows up on the receipt)",
     "I.itemdescription", "B", "B", &ImportLetters::description},
    {&Form46::Text4, &Form46::Label4, &Form46::Label22, "Supply Price (your cost for this item)", "S.supplyprice", "C",
     "C", &ImportLetters::supplyPrice},
    {&Form46::Text5, &Form46::Label5, &Form46::Label23, "Supply Date (the date this product was supplied)", "O.OPSD",
     "D", "D", &ImportLetters::supplyDate},
    {&Form46::Text7, &Form46::Label7, &Form46::Label25, "Stock (number of items in stock)", "S.stock", "E", "F",
     &ImportLetters::stock},
    {&Form46::Text9, &Form46::Label9, &Form46::Label27, "Product Class (name of the class this product belongs to)",
     "PmtoR.Productclass", "F", "H", &ImportLetters::itemClass},
    {&Form46::Text10, &Form46::Label10, &Form46::Label28, "Markup (a % value to add to the suplied price for profit)",
     "KtoN.markup", "G", "I", &ImportLetters::markup},
    {&Form46::Text11, &Form46::Label11, &Form46::Label29, "Tax (sales tax charged for this item in %)", "TtoTh.tax", "H",
     "J", &ImportLetters::tax},
    {&Form46::Text13, &Form46::Label13, &Form46::Label31, "Commission (Commision earned for sales people in %) ",
     "C.Commission", "I", "L", &ImportLetters::commission},
    {&Form46::Text14, &Form46::Label14, &Form46::Label32, "Supplier's Web (web address for the supplier)",
     "S.supplierweb", "J", "M", &ImportLetters::web},
    {&Form46::Text15, &Form46::Label15, &Form46::Label33, "Supplier Phone Number (contact phone number)",
     "S.supplierphone", "K", "N", &ImportLetters::phone},
    {&Form46::Text16, &Form46::Label16, &Form46::Label34, "Supplier Comments (comments about this supplier)",
     "C.CommentsSupplier", "L", "O", &ImportLetters::comments},
    {&Form46::Text17, &Form46::Label17, &Form46::Label35, "Supplier ID (supplier's name / name of company)",
     "S.supplierName", "M", "P", &ImportLetters::supplier},
};

namespace {

const QString kTahoma = QStringLiteral("Tahoma");

// The notes the closing message lists; its box scrolls through them.
constexpr int kNotesShown = 500;

}  // namespace

void Form46::BuildControls() {
    QWidget* w = Window();
    Resize(7890, 6375);
    SetBackColor(w, VbColor(0x00F4ECE5));
    w->setWindowTitle(QStringLiteral("Restaurant Quorvel"));
    const QFont bold = ScreenFont(kTahoma, 8.25, true);

    Label1 = MakeLabel(w, QStringLiteral("Excel file's path: "), 120, 180, 1455, 255, bold);
    Text1 = MakeInventoryBox(w, 1560, 120, 4920);
    // "none" has none of the endings WorkbookName accepts, so an import started before a file is
    // chosen ends in the message asking for one.
    Text1->setText(QStringLiteral("none"));
    Label18 = MakeLabel(w,
                        QStringLiteral("Type/Fill the letter of the colum next to the information that you have and "
                                       "want to merge!"),
                        120, 480, 6360, 420, bold);
    Label18->setWordWrap(true);  // two lines, as it always took
    Label19 = MakeLabel(w,
                        QStringLiteral("Blank Fields in your Excel table will be filled with default values. Place an "
                                       "\"END\" in the end of the table in each column. The 1st Row must be reserved "
                                       "for the headers of the columns, no data here. To see an example of the proper "
                                       "Excel file for this feature, click on the top button on the right. "),
                        120, 915, 6360, 735, ScreenFont(kTahoma, 8.25));
    Label19->setWordWrap(true);
    Label19->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Rows are 360 twips apart: the first box is at 1680 and the last at 1680 + 360 * 12 = 6000,
    // so with its height of 315 it ends at 6315, just inside the 6375 of the form. Another row
    // would need a taller form.
    for (int i = 0; i < 13; ++i) {
        const Row& r = kRows[i];
        const int top = 1680 + 360 * i;
        this->*r.column = MakeLabel(w, QStringLiteral("Column"), 120, top + 30, 675, 255, bold);
        this->*r.box = MakeInventoryBox(w, 840, top, 495);
        (this->*r.box)->setText(QLatin1String(r.atLoad));
        this->*r.description = MakeLabel(w, QLatin1String(r.caption), 1440, top + 30, 5040, 255, bold);
    }

    MakeButtons(w, {
                       {&ImgCom4, &ClkImgCom4, &Label38, " Example Table", 6660, 120, 6780, 360, 855, 375},
                       {&ImgCom7, &ClkImgCom7, &Label39, "Select File", 6660, 1320, 6780, 1560, 855, 375},
                       {&ImgCom2, &ClkImgCom2, &Label40, " Import Data", 6660, 2520, 6780, 2760, 855, 375},
                       {&ImgCom3, &ClkImgCom3, &Label37, "Clear All", 6660, 3720, 6780, 4080, 855, 255},
                       {&ImgCom1, &ClkImgCom1, &Label36, " Main Menu", 6660, 4920, 6780, 5160, 855, 375},
                   });
    // The image controls exist only once MakeButtons has run, so the clicks are connected after
    // it.
    OnClick(ImgCom2, [this] { ImgCom2_Click(); });
    OnClick(ImgCom4, [this] { ImgCom4_Click(); });
    OnClick(ImgCom7, [this] { ImgCom7_Click(); });
    OnClick(ImgCom3, [this] { ImgCom3_Click(); });
    OnClick(ImgCom1, [this] { ImgCom1_Click(); });
}

void Form46::Form_Load() {
    CenterForm(*this);
    // BuildControls has already written the English captions, so only another language needs this
    // pass.
    if (!LanguageIsEnglish()) TranslateCaptions();
}

void Form46::TranslateCaptions() {
    Label1->setText(Phrase(QStringLiteral("DtoE.Excel")));
    Label18->setText(Phrase(QStringLiteral("TitoT.TFTL")));
    Label19->setText(Phrase(QStringLiteral("PtoPl_G.Place")));
    // Only the captions change; the letters in the boxes are left alone, since they name columns
    // and not words.
    for (const Row& r : kRows) {
        (this->*r.column)->setText(Phrase(QStringLiteral("C.Column")));
        (this->*r.description)->setText(Phrase(QLatin1String(r.phrase)));
    }
    Label38->setText(Phrase(QStringLiteral("DtoE.Example")));
    Label39->setText(Phrase(QStringLiteral("S.SelectFile")));
    Label40->setText(Phrase(QStringLiteral("I.Data")));
    Label37->setText(Phrase(QStringLiteral("C.ClearAll")));
    Label36->setText(Phrase(QStringLiteral("KtoN.MainMenu")));
    // The fitting follows all the setText calls, so that it works on the translated texts and not
    // on the English ones.
    FitCaption(Label1);
    FitCaption(Label18);
    FitCaption(Label19);
    for (const Row& r : kRows) FitCaption(this->*r.column);
    for (const Row& r : kRows) FitCaption(this->*r.description);
    for (QLabel* l : {Label38.get(), Label39.get(), Label40.get(), Label37.get(), Label36.get()}) FitCaption(l);
}

// The texts are copied as typed, without trimming or checking. Whether one names a column is
// decided later by ColumnOfLetters, where 0 stands for no column.
ImportLetters Form46::Letters() const {
    ImportLetters letters;
    for (const Row& r : kRows) letters.*r.letters = (this->*r.box)->text();
    return letters;
}

void Form46::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    // The hourglass from the click to the end, whichever way it ends.
    const WaitCursor wait;
    Import();
}

namespace {

// The names of the workbooks the import takes, letter case counting as it
// always has for ".xls"; what such a file holds is judged by its content.
bool WorkbookName(const QString& path) {
    // Each ending needs its own entry, as ".xls" does not match "list.xlsx". The comparison is
    // case-sensitive, so "list.XLS" is refused.
    for (const char* ending : {".xls", ".xlsx", ".ods", ".csv"})
        if (path.endsWith(QLatin1String(ending))) return true;
    return false;
}

// The closing message's lines: the summary, with no more notes than a
// message shows at ease (the file has them all), and where the file is.
QString SummaryLines(const QString& workbook, const ImportSummary& done) {
    // Saved before the message is put together, because the result picks its last line: the path
    // written, or an empty text after a failure, in which case the intended path is named. A
    // failed save does not undo the import.
    const QString saved = SaveImportSummary(workbook, done);
    return ImportSummaryText(done, kNotesShown) + QStringLiteral("\r\n") +
           (saved.isEmpty()
                ? QStringLiteral("The summary could not be saved as \"%1\".").arg(ImportSummaryPath(workbook))
                : QStringLiteral("The summary is saved as \"%1\".").arg(saved));
}

}  // namespace

void Form46::Import() {
    // The name test uses the path as typed, less its outer blanks, while the file is looked up,
    // opened and summarised under the mapped path.
    const QString path = TrimSpaces(Text1->text());
    const QString file = MapFixedPath(path);
    std::unique_ptr<WorkbookSheet> sheet;
    // The name is tested first, so a path with another ending is never looked up on disk. The
    // sheet stays null when any of the three steps fails.
    if (WorkbookName(path) && FileExists(file)) sheet = WorkbookSheet::OpenFirst(file);
    // The null test has to stand first, as the second one uses the sheet. HasImportColumns refuses
    // a sheet in which a row is known to have fewer fields than the widest column named: with M as
    // the widest, a row of 12 fields is enough. This happens before anything is stored.
    if (!sheet || !HasImportColumns(*sheet, Letters())) {
        MsgBox(Tr(QStringLiteral("Please choose a proper and existing Excel file first!"), QStringLiteral("PtoPl_G.PCAP"),
                  QStringLiteral("!")),
               vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
        return;
    }
    // Declared outside the try because the closing message needs it. When ImportSheetRows throws,
    // it is still empty, so the handler uses the summary the exception carries.
    ImportSummary done;
    try {
        done = ImportSheetRows(*sheet, Letters());
    } catch (const ImportRowError& e) {
        // The error text goes in with the last arg call and the summary is appended after it, so a
        // percent sign in either is not taken for a placeholder.
        MsgBox(QStringLiteral("Row %1 of the workbook could not be stored, so the import stopped there; the rows above "
                              "it are stored.\n%2\r\n")
                       .arg(e.sheetRow())
                       .arg(e.error().text()) +
                   SummaryLines(file, e.done()),
               vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
        return;
    }
    MsgBox(Tr(QStringLiteral("Operation completed!"), QStringLiteral("O.OCompleted"), QStringLiteral("!")) +
               QStringLiteral("\r\n") + SummaryLines(file, done),
           vbInformation, Tr(QStringLiteral("Information"), QStringLiteral("I.Information")));
}

void Form46::ImgCom4_Click() {
    PressButtonPause(ImgCom4, ClkImgCom4);
    ShowExampleWorkbook();
}

void Form46::ImgCom7_Click() {
    PressButtonPause(ImgCom7, ClkImgCom7);
    // The picker is given the path box itself; Import later reads whatever Text1 holds, picked or
    // typed.
    screen<Form47>().OpenFor(Text1, *this);
}

// The letter boxes are not emptied but get their second set of presets, and the path goes back to
// "none", so a workbook must be chosen again before an import.
void Form46::ImgCom3_Click() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    Text1->setText(QStringLiteral("none"));
    for (const Row& r : kRows) (this->*r.box)->setText(QLatin1String(r.clearAll));
}

void Form46::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    Unload();
    ShowMainScreen();
}

}  // namespace qv
