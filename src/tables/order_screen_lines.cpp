// The order lines on the order screen: four lists side by side (line
// number, quantity, description and the hidden item number), one entry per
// line in each. They hold either the lines being entered or, after
// " View Existing Order", the lines already placed. Nothing here writes
// TableGrid or the inventory: a placed line stays until it is paid.

#include <QLineEdit>
#include <QListWidget>
#include <cmath>

#include "db/database.h"
#include "db/table_openers.h"
#include "platform/text.h"
#include "tables/floor_view.h"
#include "tables/open_order_lines.h"
#include "tables/open_orders_parts.h"
#include "tables/order_placing.h"
#include "tables/order_screen.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/regional.h"

namespace qv {

void Form53::OpenOrder(const QString& designation, bool view) {
    if (!IsLoaded()) Load();
    const bool same = Text3->text() == designation;
    ShowFromStart(Text3.get(), designation);
    // Opened again on the same order, the screen reads it anew all the
    // same: another register may have paid or moved it meanwhile.
    if (same) Text3_Change();
    Show();
    if (view) ImgCom68_Click();
}

void Form53::ShowPlaceOrder(bool shown) {
    Control(QStringLiteral("ImgCom71"))->setVisible(shown);
    Control(QStringLiteral("ClkImgCom71"))->hide();
    Control(QStringLiteral("Label11"))->setVisible(shown);
}

void Form53::StartNewOrder() {
    ShowPlaceOrder(true);
    k = 1;
    for (QListWidget* list : {List1.get(), List2.get(), List3.get(), List4.get()}) list->clear();
    Text2->clear();
    Text7->setText(QStringLiteral("1"));
    vieword = false;
}

// The placed lines of the designation, numbered afresh from 1 in the order
// placed; none when it has none. An order that left the designation since
// the screen showed it is told.
void Form53::ImgCom68_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom68")), Control(QStringLiteral("ClkImgCom68")));
    const bool entered = !vieword && List2->count() > 0;
    QList<OrderLine> lines;
    if (!OnOrderShown([&](Database&, const QString&, const QList<OrderLine>& stored) { lines = stored; },
                      QStringLiteral("Order moved or paid"),
                      [&](const QStringList& movedTo) { return entered ? NotPlacedText(movedTo) : QStringLiteral("."); }))
        return;
    ShowStoredOrder(lines);
}

bool Form53::OnOrderShown(const OrderAction& act, const QString& title,
                          const std::function<QString(const QStringList& movedTo)>& notDone) {
    const QString designation = TrimSpaces(Text3->text());
    std::optional<QStringList> left;
    QList<OrderLine> stored;
    bool done = false;
    RunHandler([&] {
        DbHandle grid = OpenTableGrid();
        Database& shared = grid.db();
        // Read under the write lock, so that no register moves or pays the
        // order between the look and the action.
        InOneTransaction(shared, [&] {
            left = OrderLeft(shared, designation, shownOrderLines_);
            stored = OrderLines(shared, designation);
            if (!left) act(shared, designation, stored);
        });
        done = true;
    });
    if (!done) return false;
    if (!left) {
        RememberOrder(stored);
        return true;
    }
    MsgBox(OrderLeftText(designation, *left) + notDone(*left) +
               QStringLiteral("\nThe screen now shows \"%1\" as it is stored.").arg(designation),
           vbExclamation, title);
    // Lines entered for those guests go with them: they are named above.
    StartNewOrder();
    ShowStoredOrder(stored);
    if (!stored.isEmpty()) Text4->setText(stored.first().waiter);  // the waiter of the guests there now
    return false;
}

std::optional<QList<OrderLine>> Form53::ShownOrder(const QString& title, const QString& notDone) {
    QList<OrderLine> lines;
    if (!OnOrderShown([&](Database&, const QString&, const QList<OrderLine>& stored) { lines = stored; }, title,
                      [&](const QStringList&) { return notDone; }))
        return std::nullopt;
    return lines;
}

void Form53::RememberOrder(const QList<OrderLine>& lines) {
    shownOrderLines_.clear();
    for (const OrderLine& line : lines) shownOrderLines_ << line.id;
}

// Lines being entered for a table that had none stay: they are no view of
// the stored order.
void Form53::ShowStoredOrder(const QList<OrderLine>& lines) {
    RememberOrder(lines);
    if (lines.isEmpty()) {
        if (vieword) StartNewOrder();  // a view of lines no longer there
        return;
    }
    QStringList descriptions;
    RunHandler([&] { descriptions = LineDescriptions(lines); });
    ShowPlaceOrder(false);
    for (QListWidget* list : {List1.get(), List2.get(), List3.get(), List4.get()}) list->clear();
    for (qsizetype i = 0; i < lines.size(); ++i)
        AppendLine(QString::number(i + 1), lines[i].quantity, descriptions.value(i), lines[i].itemId);
    vieword = true;
}

void Form53::ImgCom69_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom69")), Control(QStringLiteral("ClkImgCom69")));
    StartNewOrder();
    Text1->clear();
}

// The number in "Line Number:" is a position in the lists, counted from 1;
// the lines after it move up and are numbered again. A number outside the
// lines removes nothing (one below 1 included).
void Form53::ImgCom70_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom70")), Control(QStringLiteral("ClkImgCom70")));
    const std::optional<double> typed = ParseNumber(Text2->text());
    if (!typed) {
        Text1->setFocus();
        return;
    }
    const double a = std::nearbyint(*typed);  // halves to the even number
    const int count = List1->count();
    if (a >= 1 && a <= count) {
        const int index = int(a) - 1;
        for (QListWidget* list : {List1.get(), List2.get(), List3.get(), List4.get()}) delete list->takeItem(index);
        for (int i = index; i < List1->count(); ++i) List1->item(i)->setText(QString::number(i + 1));
        k = List1->count() + 1;
    }
    Text2->clear();
    Text1->setFocus();
}

// Back to the floor view, refreshed, whichever screen opened the order.
void Form53::ImgCom65_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom65")), Control(QStringLiteral("ClkImgCom65")));
    Unload();
    Form51& floor = screen<Form51>();
    floor.Show();
    floor.RefreshTables();
}

// ---- print options ---------------------------------------------------------

bool Form53::PrintOptionTicked(int option) { return !Control(QStringLiteral("ImgChk%1").arg(option))->isHidden(); }

void Form53::ImgChk_Click(int option) {
    Control(QStringLiteral("ImgChk%1").arg(option))->hide();
    Control(QStringLiteral("ImgUnChk%1").arg(option))->show();
}

void Form53::ImgUnChk_Click(int option) {
    Control(QStringLiteral("ImgChk%1").arg(option))->show();
    Control(QStringLiteral("ImgUnChk%1").arg(option))->hide();
}

// An option is ticked when its printer is set up: its field holds a printer
// number ("none", an empty field or any other text leaves it unticked).
void Form53::TickPrintOptions() {
    QStringList printers{QStringLiteral("none"), QStringLiteral("none"), QStringLiteral("none")};
    RunHandler([&printers] {
        auto setup = OpenLocalSetup();
        if (setup->Eof()) return;
        printers = {setup->Text(QStringLiteral("ReceiptPrinter")), setup->Text(QStringLiteral("KitchenPrinter")),
                    setup->Text(QStringLiteral("BarPrinter"))};
    });
    for (int option = 1; option <= 3; ++option) {
        if (ParseNumber(printers[option - 1]))
            ImgUnChk_Click(option);
        else
            ImgChk_Click(option);
    }
}

}  // namespace qv
