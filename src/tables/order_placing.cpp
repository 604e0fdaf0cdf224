// Placing an order: the new lines' stock and open order lines stored
// together, then a ticket for each print option ticked. The lines are in
// the file before any ticket prints, so a printer that fails loses nothing;
// a file that fails stores nothing and leaves the lines on the screen.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "completion/cash_drawer.h"
#include "completion/receipt_settings.h"
#include "db/key_index.h"
#include "db/table_openers.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "tables/open_order_lines.h"
#include "tables/order_placing.h"
#include "tables/order_screen.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/printout_outcome.h"
#include "ui/regional.h"

namespace qv {
namespace {

void Step(const char* name) {
    if (PlacementStepHook) PlacementStepHook(name);
}

// The quantity as the sale ticket stores it ("2" for " 2" or "2.0"), so that
// paying the line finds it; a text that is no number is kept as typed.
QString StoredQuantity(const QString& typed) {
    const std::optional<double> value = ParseNumber(typed);
    return value ? NumberText(*value) : typed;
}

// The guest's lines between the two banner lines: for a delivery the name,
// address and the comments that are not "none"; for a pickup the name and
// phone number. The first customer with the order's phone number counts.
QStringList CustomerLines(const QString& designation, bool delivery) {
    DbHandle t = OpenCustomer();
    if (!t->FindFirst(QStringLiteral("trim(home) = ?1 COLLATE BINARY"), {designation.trimmed()})) return {};
    QStringList lines{t->Text(QStringLiteral("FName")) + QLatin1Char(' ') + t->Text(QStringLiteral("Lname"))};
    if (!delivery) return lines << t->Text(QStringLiteral("home"));
    lines << t->Text(QStringLiteral("Address"));
    for (const char* field : {"Comments", "Comment2", "comment3"}) {
        const QString comment = t->Text(QLatin1String(field));
        if (comment != QLatin1String("none")) lines << comment;
    }
    return lines;
}

struct Ticket {
    QString title, designation, waiter;
    QStringList banner;  // empty: none
    QList<PlacedLine> lines;
};

void PrintTicket(Printer& p, const Ticket& ticket) {
    {
        DbHandle t = OpenSetup6();
        p.SetFontName(t->Text(QStringLiteral("ReceiptFontName")));
        p.SetFontSize(ReceiptFontSizeOf(t->Text(QStringLiteral("ReceiptFontSize"))));
    }
    p.Print(ticket.title);
    p.Print(TicketTime());
    p.Print(Tr(QStringLiteral("For"), QStringLiteral("FtoH.For")) + QStringLiteral(":  ") + ticket.designation);
    p.Print(Tr(QStringLiteral("Employee"), QStringLiteral("DtoE.employee")) + QStringLiteral(":  ") + ticket.waiter);
    for (const QString& line : ticket.banner) p.Print(line);
    for (const PlacedLine& line : ticket.lines) p.Print(line.quantity + QLatin1Char(' ') + line.description);
}

// Each designation in double quotes, as messages name them.
QStringList Quoted(const QStringList& designations) {
    QStringList quoted;
    for (const QString& d : designations) quoted << QLatin1Char('"') + d + QLatin1Char('"');
    return quoted;
}

QString BannerWord(bool delivery) {
    if (delivery) return Tr(QStringLiteral("DELIVERY"), QStringLiteral("DtoE.Delivery"));
    return Tr(QStringLiteral("PICKUP"), QStringLiteral("PtoPl_G.PickUp"));
}

}  // namespace

void (*PlacementStepHook)(const char* step) = nullptr;

QString OrderLeftText(const QString& designation, const QStringList& movedTo) {
    if (movedTo.isEmpty())
        return QStringLiteral("The order of \"%1\" was paid or moved at another register after this screen showed it")
            .arg(designation);
    return QStringLiteral("The order of \"%1\" was moved to %2 at another register after this screen showed it")
        .arg(designation, Quoted(movedTo).join(QStringLiteral(", ")));
}

void ChangeTrackedStock(Recordset& inventory, const QString& item, double change) {
    const QString condition = KeyMatchSql(QStringLiteral("Inventory"), QStringLiteral("ItemID"), QStringLiteral("?1")) +
                              QStringLiteral(" AND NOT coalesce(dtq, 0)");
    if (!inventory.FindFirst(condition, {KeyOf(item)})) return;
    inventory.Edit();
    inventory.SetValue(QStringLiteral("stock"), RoundQuantity(inventory.Number(QStringLiteral("stock")) + change));
    inventory.Update();
}

QList<qint64> StoreOrderLines(const QList<PlacedLine>& lines, const QString& designation, const QString& waiter) {
    DbHandle t = OpenInventory();
    Database& shared = t.db();
    QList<qint64> orderLines;
    InOneTransaction(shared, [&] {
        Recordset& inventory = t.rs();
        for (const PlacedLine& line : lines) {
            if (const std::optional<double> quantity = ParseNumber(line.quantity))
                ChangeTrackedStock(inventory, line.item, -*quantity);
            Step("stock-taken");
            AppendOrderLine(shared, {line.number, designation, StoredQuantity(line.quantity), line.item, waiter});
            Step("line-appended");
        }
        for (const OrderLine& line : OrderLines(shared, designation)) orderLines << line.id;
    });
    return orderLines;
}

// The lines on the screen were for guests whose order has left the
// designation: they are named, with where to place them.
QString Form53::NotPlacedText(const QStringList& movedTo) {
    QString text = QStringLiteral(", so these lines were not placed:\n");
    for (int i = 0; i < List2->count(); ++i)
        text += List2->item(i)->text() + QLatin1Char(' ') + List3->item(i)->text() + QLatin1Char('\n');
    text += movedTo.isEmpty() ? QStringLiteral("Enter them again where the guests are seated.")
                              : QStringLiteral("To place them for these guests, open %1 and enter them there.")
                                    .arg(Quoted(movedTo).join(QStringLiteral(" or ")));
    return text;
}

QString TicketTime() {
    const QDateTime now = Now();
    return ShortDate(now.date()) + QLatin1Char(' ') + LongTime(now.time());
}

// Receipt printer, kitchen, bar: each copy ticked is printed on its own
// printer under its own title. A printer that refused its copy, or is not
// there, is named with the copy. Nothing else prints a ticket again: one its
// printer did not take is kept as a PDF file, named in the message.
Form53::UnprintedCopies Form53::PrintTickedCopies(const std::function<void(Printer&, const QString& title)>& print) {
    const struct {
        void (*select)();
        const char* english;
        const char* key;
        const char* reader;  // who goes without it
    } copies[] = {{SelectReceiptPrinter, "Waiter's copy", "UtoZ.WC", nullptr},
                  {SelectKitchenPrinter, "Kitchen copy", "KtoN.KC", "the kitchen"},
                  {SelectBarPrinter, "Bar copy", "AtoB.BarCopy", "the bar"}};
    UnprintedCopies unprinted;
    for (int option = 1; option <= 3; ++option) {
        if (!PrintOptionTicked(option)) continue;
        const auto& copy = copies[option - 1];
        const PrintoutOutcome outcome;
        copy.select();
        Printer& p = CurrentPrinter();
        const QString title = Tr(QLatin1String(copy.english), QLatin1String(copy.key));
        p.SetDocName(title);
        p.KeepIfNotPrinted();
        print(p, title);
        p.EndDoc();
        const QString message = outcome.Message(QStringLiteral("The \"%1\"").arg(title));
        if (message.isEmpty()) continue;
        unprinted.told << message;
        if (copy.reader) unprinted.missedBy << QLatin1String(copy.reader);
    }
    return unprinted;
}

QStringList Form53::TakeBanner() {
    const QString word = Label10->text();
    const bool delivery = word == BannerWord(true);
    if (word.isEmpty() || (!delivery && word != BannerWord(false))) return {};
    const QString bar = QStringLiteral("*** ") + word + QStringLiteral(" ***");
    QStringList block{QString(), bar};
    block << CustomerLines(Text3->text(), delivery) << bar << QString();
    Label10->clear();
    return block;
}

void Form53::ImgCom71_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom71")), Control(QStringLiteral("ClkImgCom71")));
    if (List2->count() == 0) return;
    QList<PlacedLine> lines;
    for (int i = 0; i < List1->count(); ++i)
        lines.append({List1->item(i)->text(), List2->item(i)->text(), List3->item(i)->text(), List4->item(i)->text()});
    const QString waiter = Text4->text().trimmed();
    QString designation;
    QList<qint64> orderLines;
    // A failure is shown; nothing stored, nothing printed, the lines kept.
    if (!OnOrderShown(
            [&](Database&, const QString& at, const QList<OrderLine>&) {
                designation = at;
                orderLines = StoreOrderLines(lines, designation, waiter);
            },
            QStringLiteral("Order not placed"), [this](const QStringList& movedTo) { return NotPlacedText(movedTo); }))
        return;
    shownOrderLines_ = orderLines;

    const UnprintedCopies unprinted = PrintTickedCopies([&](Printer& p, const QString& title) {
        PrintTicket(p, {title, designation, waiter, TakeBanner(), lines});
    });
    // The lines are stored: a ticket that did not come out must be told, or
    // the kitchen never hears of them.
    if (!unprinted.told.isEmpty()) {
        QString placed = QStringLiteral("The order is placed all the same: its lines are stored and show with "
                                        "\" View Existing Order\"");
        const QString missedBy = unprinted.missedBy.join(QStringLiteral(" and "));
        if (missedBy.isEmpty())
            placed += QStringLiteral(". Please check the printer.");
        else
            placed += QStringLiteral(", but %1 did not get %2. Please check the printer and tell %1.")
                          .arg(missedBy, unprinted.missedBy.size() > 1 ? QStringLiteral("their tickets")
                                                                       : QStringLiteral("its ticket"));
        MsgBox(unprinted.told.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + placed, vbExclamation,
               QStringLiteral("Printing failed"));
    }
    // A delivery whose banner went on no ticket (none ticked) gets its bill
    // at once; that closes the order screen, which then stays closed.
    if (Label10->text() == BannerWord(true)) ImgCom74_Click();
    if (IsLoaded()) ImgCom69_Click();
    SelectReceiptPrinter();
}

}  // namespace qv
