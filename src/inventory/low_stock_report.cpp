/*
 * Lists the inventory items whose stock is down to their alert number and prints that list.
 * BuildControls lays out three parallel columns and wires the buttons; Form_Load then replaces the
 * English captions if another language is chosen. A calculation reads Inventory, passes the rows
 * through BelongsToLowStockReport and fills the columns, which from then on are the report's only
 * data: printing reads them back and clearing empties them. Entry k of the three columns must
 * therefore describe the same item.
 */
#include "inventory/low_stock_report.h"

#include <QScrollBar>

#include "db/table_openers.h"
#include "inventory/price_rules.h"
#include "mainscreen/main_screen.h"
#include "ui/button_designs.h"
#include "reports/report_printing.h"
#include "ui/caption_fitting.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/phrases.h"
#include "ui/wait_cursor.h"

namespace qv {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");

ClickLabel* Heading(QWidget* parent, const QString& text, int left, int width) {
    ClickLabel* label = MakeLabel(parent, text, left, 120, width, 255, parent->font());
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The columns share top, height and font so that their rows line up. Neighbours overlap by 15
// units: the first ends at 120 + 2535 = 2655 and the second starts at 2640.
QListWidget* Column(QWidget* parent, int left, int width) {
    auto* list = new QListWidget(parent);
    Place(list, left, 360, width, 3960);
    list->setFont(ScreenFont(kTahoma, 8.25, true));
    list->setUniformItemSizes(true);
    SetBackColor(list, VbColor(0x00C0C0C0));
    SetForeColor(list, Qt::black);
    list->setAutoFillBackground(true);
    return list;
}

}  // namespace

// Equality counts: with an alert number of 5, a stock of 5 is listed and 5.5 is not. StoredNumber
// also reads numbers held as text, so "3" compares as 3 and not letter by letter.
bool BelongsToLowStockReport(bool alert, const QVariant& stock, const QVariant& alertNumber) {
    if (!alert) return false;
    const std::optional<double> s = StoredNumber(stock), n = StoredNumber(alertNumber);
    return s && n && *n >= *s;
}

void Form45::BuildControls() {
    QWidget* w = Window();
    Resize(7065, 4410);
    SetBackColor(w, VbColor(0x00F4ECE5));
    w->setWindowTitle(QStringLiteral("Restaurant Quorvel"));
    Label4 = Heading(w, QStringLiteral("Item ID"), 120, 2535);
    Label5 = Heading(w, QStringLiteral("Item Description"), 2640, 2655);
    Label1 = Heading(w, QStringLiteral("Stock"), 5280, 495);
    List1 = Column(w, 120, 2535);
    List2 = Column(w, 2640, 2655);
    List3 = Column(w, 5280, 495);
    // The three columns show the same entries: scrolling or clicking one
    // brings the others to its top entry.
    QListWidget* lists[] = {List1, List2, List3};
    // Three lists give six connections, one for each ordered pair. They do not call each other
    // forever, because a scroll bar emits valueChanged only when its value really changes.
    for (QListWidget* from : lists)
        for (QListWidget* to : lists)
            if (from != to)
                QObject::connect(from->verticalScrollBar(), &QScrollBar::valueChanged, to->verticalScrollBar(),
                                 &QScrollBar::setValue);

    MakeButtons(w, {
                       {&ImgCom2, &ClkImgCom2, &Label22, "Calculate Report", 5880, 120, 6000, 360, 855, 375},
                       {&ImgCom5, &ClkImgCom5, &Label12, "Clear All", 5880, 1440, 6000, 1800, 855, 255},
                       {&ImgCom4, &ClkImgCom4, &Label21, "Print", 5880, 2400, 6000, 2760, 855, 255},
                       {&ImgCom1, &ClkImgCom1, &Label13, " Main Menu", 5880, 3360, 6000, 3600, 855, 375},
                   });
    // The click handlers attach to the controls MakeButtons has just stored in these members, so
    // this must come after it.
    OnClick(ImgCom2, [this] { ImgCom2_Click(); });
    OnClick(ImgCom4, [this] { ImgCom4_Click(); });
    OnClick(ImgCom5, [this] { ImgCom5_Click(); });
    OnClick(ImgCom1, [this] { ImgCom1_Click(); });
}

void Form45::Form_Load() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
}

void Form45::TranslateCaptions() {
    Label4->setText(Phrase(QStringLiteral("I.ItemID")));
    Label5->setText(Phrase(QStringLiteral("I.itemdescription")));
    Label1->setText(Phrase(QStringLiteral("S.stock")));
    Label22->setText(Phrase(QStringLiteral("C.CalculateReport")));
    Label12->setText(Phrase(QStringLiteral("C.ClearAll")));
    Label21->setText(Phrase(QStringLiteral("PmtoR.Print")));
    Label13->setText(Phrase(QStringLiteral("KtoN.MainMenu")));
    // Fitting comes after the new texts are set, since the labels were sized for the English
    // words.
    for (QLabel* l : {Label4.get(), Label5.get(), Label1.get(), Label22.get(), Label12.get(), Label21.get(),
                      Label13.get()})
        FitCaption(l);
}

// Rebuilds the report from the database. The old entries go first, so a second run replaces the
// list and does not append to it.
void Form45::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    const WaitCursor wait;
    for (QListWidget* list : {List1.get(), List2.get(), List3.get()}) list->clear();
    QStringList items, descriptions, stock;
    {
        // The inner block ends the table handle's life before the lists are filled; only the
        // copied texts are needed after it.
        auto t = OpenInventory();
        // The query already drops rows whose alert is off or Null (Null <> 0 is not true), which
        // is why the rule below gets a plain true. The stock comparison is left to C++ because
        // either number may be stored as text.
        const auto rows = t.db().SelectRows(
            QStringLiteral("SELECT ItemID, itemdescription, stock, lsan FROM Inventory WHERE lsa <> 0 ORDER BY rowid"));
        for (const QVariantList& r : rows) {
            if (!BelongsToLowStockReport(true, r.value(2), r.value(3))) continue;
            items.append(r.value(0).toString());
            descriptions.append(r.value(1).toString());
            stock.append(StoredText(r.value(2)));
        }
    }
    for (int k = 0; k < items.size(); ++k) {
        List1->addItem(items[k]);
        List2->addItem(descriptions[k]);
        List3->addItem(stock[k]);
    }
}

// Prints what the lists hold now, without calculating.
void Form45::ImgCom4_Click() {
    PressButtonPause(ImgCom4, ClkImgCom4);
    const QString gap = QStringLiteral("   ");
    QStringList lines;
    if (LanguageIsEnglish()) {
        lines << QStringLiteral("Low Stock Report") << QString() << QStringLiteral("Item Number / Item Description / Qty");
    } else {
        lines << Phrase(QStringLiteral("KtoN.lsr")) << QString()
              << Phrase(QStringLiteral("I.Item")) + QStringLiteral(" / ") + Phrase(QStringLiteral("I.itemdescription")) +
                     QStringLiteral(" / ") + Phrase(QStringLiteral("PmtoR.qty"));
    }
    for (int k = 0; k < List1->count(); ++k) {
        // List1 sets the number of lines; a shorter neighbour yields an empty text here instead of
        // a null item.
        const auto entry = [k](QListWidget* list) { return k < list->count() ? list->item(k)->text() : QString(); };
        lines << entry(List1) + gap + entry(List2) + gap + entry(List3);
    }
    // The closing blank line is added even when the lists are empty, so an empty report has four
    // lines: title, blank, column names, blank.
    lines << QString();
    PrintReport(lines, {QStringLiteral("Low Stock Report")});
}

void Form45::ImgCom5_Click() {
    PressButtonPause(ImgCom5, ClkImgCom5);
    for (QListWidget* list : {List1.get(), List2.get(), List3.get()}) list->clear();
}

void Form45::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    Unload();
    ShowMainScreen();
}

}  // namespace qv
