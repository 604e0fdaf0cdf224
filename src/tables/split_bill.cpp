/*
 * Holds an order as two sides of three parallel lists, where one row number across a side's lists
 * is one order line. SplitOrder hands the lines over through lines_, and Form_Load takes them from
 * there to fill the left side. A click keeps a side's lists on the same row, and an arrow carries
 * that row across in all three. Check Out turns the right side's rows back into order lines and
 * passes them on with the table and waiter.
 */
#include "tables/split_bill.h"

#include <QLineEdit>
#include <QListWidget>

#include "platform/text.h"
#include "synthetic/guest_check.h"
#include "tables/floor_view.h"
#include "tables/open_orders_parts.h"
#include "tables/order_checkout.h"
#include "tables/order_screen.h"
#include "ui/caption_fitting.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/phrases.h"
#include "mainscreen/main_screen.h"

namespace qv {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");
const QColor kBoxColor = VbColor(0x00C0C0C0);

// A hidden list still holds rows and moves them with its side; its top of 0 does not matter, as it
// is not seen.
QListWidget* MakeList(QWidget* parent, int left, int width, bool shown) {
    auto* list = new QListWidget(parent);
    Place(list, left, shown ? 1080 : 0, width, 7470);
    list->setFont(ScreenFont(kTahoma, 12, true));
    SetBackColor(list, kBoxColor);
    SetForeColor(list, Qt::black);
    list->setUniformItemSizes(true);
    if (!shown) list->hide();
    return list;
}

QLineEdit* MakeLockedBox(QWidget* parent, int left, int top, int width) {
    auto* box = new QLineEdit(parent);
    Place(box, left, top, width, 360);
    box->setFont(ScreenFont(kTahoma, 9.75, true));
    SetBackColor(box, kBoxColor);
    SetForeColor(box, Qt::black);
    box->setReadOnly(true);
    return box;
}

// The three lists of a side select one line together.
void SelectRow(int row, std::initializer_list<QListWidget*> lists) {
    // setCurrentRow does not emit itemClicked, so the click handlers that call this do not set
    // each other off.
    for (QListWidget* list : lists) list->setCurrentRow(row);
}

// The selected line of one side goes to the end of the other.
// The role of the hidden item lists' entries that holds the order line.
constexpr int kOrderLineRole = Qt::UserRole;

// The description list, index 1, decides the row, and the same number is taken from all three
// lists. With rows A, B, C and B selected, row 1 leaves each list: A, C stay, and B becomes the
// other side's last row.
void MoveSelectedLine(QListWidget* (&from)[3], QListWidget* (&to)[3]) {
    const int row = from[1]->currentRow();
    // A list can have a current row that is not selected, as it can after the clearSelection
    // below; pressing the arrow again then moves nothing until a line is clicked.
    if (row < 0 || !from[1]->item(row)->isSelected()) return;
    // takeItem gives the item up without deleting it and addItem takes it over, so its text and
    // the data under kOrderLineRole travel along.
    for (int i = 0; i < 3; ++i) to[i]->addItem(from[i]->takeItem(row));
    // Taking the current row makes a neighbour current, which could be left selected and go across
    // at the next press.
    for (QListWidget* list : from) list->clearSelection();
}

}  // namespace

void Form36::BuildControls() {
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(w, VbColor(0x00F4ECE5));
    const QFont font = ScreenFont(kTahoma, 9.75, true);
    Label8 = MakeLabel(w, QStringLiteral("ITEMS REMAINING UNPAID FOR NOW"), 240, 360, 4815, 255, font);
    Label3 = MakeLabel(w, QStringLiteral("QTY."), 240, 840, 735, 255, font);
    Label4 = MakeLabel(w, QStringLiteral("ITEM DESCRIPTION"), 960, 840, 4095, 255, font);
    Label7 = MakeLabel(w, QStringLiteral("ITEMS TO PAY FOR NOW"), 7320, 360, 4815, 255, font);
    Label6 = MakeLabel(w, QStringLiteral("QTY."), 7320, 840, 735, 255, font);
    Label2 = MakeLabel(w, QStringLiteral("ITEM DESCRIPTION"), 8040, 840, 4095, 255, font);
    Label5 = MakeLabel(w, QStringLiteral("Waiter"), 5760, 6600, 735, 255, font);
    Label1 = MakeLabel(w, QStringLiteral("Table#"), 5760, 7800, 855, 255, font);
    List2 = MakeList(w, 240, 735, true);
    List3 = MakeList(w, 960, 4095, true);
    List4 = MakeList(w, 2520, 1215, false);
    List6 = MakeList(w, 7320, 735, true);
    List7 = MakeList(w, 8040, 4095, true);
    List8 = MakeList(w, 10920, 1215, false);
    Text4 = MakeLockedBox(w, 5520, 6840, 1215);
    Text3 = MakeLockedBox(w, 5760, 8040, 855);

    const PictureButton right = MakePictureButton(w, 5760, 4320, 690, 585);
    const PictureButton left = MakePictureButton(w, 5760, 5280, 690, 585);
    // The comparison is true for the left button alone, so both of its pictures are marked the
    // other way from the right one's.
    for (const PictureButton& b : {right, left}) {
        MarkDirection(b.normal, b.normal == left.normal);
        MarkDirection(b.pressed, b.normal == left.normal);
    }
    ImgCom1 = right.normal;
    ClkImgCom1 = right.pressed;
    ImgCom2 = left.normal;
    ClkImgCom2 = left.pressed;
    MakeCaptionedButton(w, {9240, 8640}, QStringLiteral(" Check Out"), ImgCom66, ClkImgCom66, Label39,
                        [this] { ImgCom66_Click(); }, 375);
    MakeCaptionedButton(w, {11040, 8640}, QStringLiteral(" Main Menu"), ImgCom65, ClkImgCom65, Label9,
                        [this] { ImgCom65_Click(); }, 375);

    OnClick(ImgCom1, [this] { ImgCom1_Click(); });
    OnClick(ImgCom2, [this] { ImgCom2_Click(); });
    QObject::connect(List2.get(), &QListWidget::itemClicked, w, [this] { List2_Click(); });
    QObject::connect(List3.get(), &QListWidget::itemClicked, w, [this] { List3_Click(); });
    QObject::connect(List6.get(), &QListWidget::itemClicked, w, [this] { List6_Click(); });
    QObject::connect(List7.get(), &QListWidget::itemClicked, w, [this] { List7_Click(); });
    // The on-screen keyboards would type into the table and waiter boxes.
    MakeKeyboardTargets({Text3, Text4});
}

// A split bill still loaded is unloaded first, so that Form_Load fills fresh lists. lines_ has to
// be set before Load, because Form_Load takes the lines from it.
void Form36::SplitOrder(const QList<OrderLine>& lines) {
    if (IsLoaded()) Unload();
    lines_ = lines;
    Load();
    Show();
}

// Every placed line of the order starts unpaid; nothing is to be paid yet.
void Form36::Form_Load() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
    Form53& order = screen<Form53>();
    ShowFromStart(Text3.get(), order.Text3->text());
    Text4->setText(order.Text4->text());
    // Taken once: a load by any other way shows no lines read earlier.
    const QList<OrderLine> lines = std::exchange(lines_, {});
    // Read by the same index as the lines, so it must hold one description per line, in their
    // order.
    const QStringList descriptions = LineDescriptions(lines);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        List2->addItem(lines[i].quantity);
        List3->addItem(descriptions[i]);
        // The item's entry carries the order line's own number, which moves
        // with it between the sides: the sale pays exactly that line.
        auto* item = new QListWidgetItem(lines[i].itemId);
        item->setData(kOrderLineRole, lines[i].id);
        List4->addItem(item);
    }
}

void Form36::TranslateCaptions() {
    const std::pair<QLabel*, const char*> captions[] = {
        {Label8, "I.IRUF"},          {Label7, "I.ITPF"},        {Label3, "PmtoR.qty"},
        {Label4, "I.itemdescription"}, {Label6, "PmtoR.qty"},    {Label2, "I.itemdescription"},
        {Label5, "UtoZ.waiter"},     {Label1, "TtoTh.table"},   {Label39, "C.CheckOut"},
        {Label9, "KtoN.MainMenu"},
    };
    for (const auto& [label, key] : captions) label->setText(Phrase(QLatin1String(key)));
    for (const auto& caption : captions) FitCaption(caption.first);
}

void Form36::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    QListWidget* unpaid[3] = {List2, List3, List4};
    QListWidget* paying[3] = {List6, List7, List8};
    MoveSelectedLine(unpaid, paying);
}

void Form36::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    QListWidget* unpaid[3] = {List2, List3, List4};
    QListWidget* paying[3] = {List6, List7, List8};
    MoveSelectedLine(paying, unpaid);
}

void Form36::List2_Click() { SelectRow(List2->currentRow(), {List3, List4}); }
void Form36::List3_Click() { SelectRow(List3->currentRow(), {List2, List4}); }
void Form36::List6_Click() { SelectRow(List6->currentRow(), {List7, List8}); }
void Form36::List7_Click() { SelectRow(List7->currentRow(), {List6, List8}); }

// The lines on the right are rung up as the designation's sale; those on
// the left stay open.
void Form36::ImgCom66_Click() {
    PressButtonPause(ImgCom66, ClkImgCom66);
    if (List6->count() == 0) return;
    if (!FreeTicketForGuestCheck()) return;
    QList<OrderLine> lines;
    // The count of List6 stands for List8 too, which holds because rows enter and leave a side's
    // lists together; the description in List7 is not passed on.
    for (int i = 0; i < List6->count(); ++i) {
        OrderLine line;
        line.quantity = List6->item(i)->text();
        line.itemId = List8->item(i)->text();
        line.id = List8->item(i)->data(kOrderLineRole).toLongLong();
        lines << line;
    }
    // When the checkout returns false the split bill stays open with both sides as the waiter
    // arranged them.
    if (!CheckOutOrderLines(lines, TrimSpaces(Text3->text()), TrimSpaces(Text4->text()))) return;
    Unload();
    for (Screen* s : std::initializer_list<Screen*>{&screen<Form53>(), &screen<Form51>()})
        if (s->IsLoaded()) s->Unload();
    ShowMainScreen();
}

// Goes back to the order screen, not to the main screen as a finished checkout does; no order
// lines are passed on.
void Form36::ImgCom65_Click() {
    PressButtonPause(ImgCom65, ClkImgCom65);
    Unload();
    screen<Form53>().Show();
}

}  // namespace qv
