/*
 * Writes made-up employees, customers, invoices and refunds into the shared database within one
 * transaction. The order of the steps matters: invoices need the first customer number that
 * AddCustomers works out, and refunds read back the invoices and lines already written. Invoice
 * numbers go on from Setup.invnum, which is raised once everything else is in. The random choices
 * come from a generator with a fixed seed, so changing the number or order of draws changes all
 * the sales after that point.
 */
#include "reports/sample_sales.h"

#include <QHash>
#include <QPair>
#include <QTime>
#include <algorithm>

#include "db/table_openers.h"
#include "inventory/price_rules.h"
#include "platform/clock.h"
#include "sale/ticket_taxes.h"
#include "ui/decimal.h"
#include "ui/regional.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

// An item of the inventory as the register rings it up: its supply price
// and markup, and the rates of its class.
struct SampleDish {
    QString item;
    double supply, markup;
    double rate1, rate2;
};

// The items sold: every item of the inventory, in its stored order, with
// its class's rates (a class without a Markup row is untaxed, as at the
// register).
QList<SampleDish> ItemsToSell(Database& db) {
    QHash<QString, QPair<double, double>> rates;
    for (const QVariantList& row : db.SelectRows(QStringLiteral("SELECT Class, tax, tax2 FROM Markup ORDER BY rowid"))) {
        const QString key = KeyOf(row.value(0).toString());
        // The first Markup row of a class wins, and the order by rowid settles which one that is.
        if (!rates.contains(key)) rates.insert(key, {row.value(1).toDouble(), row.value(2).toDouble()});
    }
    QList<SampleDish> items;
    db.ForEachRow(QStringLiteral("SELECT ItemID, supplyprice, markup, Class FROM Inventory ORDER BY rowid"), {},
                  [&](const QVariantList& row) {
                      // An item with a blank ItemID is left out, as its sold lines would name
                      // nothing.
                      if (row.value(0).toString().trimmed().isEmpty()) return;
                      const QPair<double, double> r = rates.value(KeyOf(row.value(3).toString()), {0, 0});
                      items.append({row.value(0).toString(), row.value(1).toDouble(), row.value(2).toDouble(),
                                    r.first, r.second});
                  });
    // The Filler builds this list before it writes anything, so the refusal comes ahead of the
    // first insert. NextItem relies on it too: with no items, Below would divide by zero.
    if (items.isEmpty())
        throw DbError(ErrGeneral, QStringLiteral("The inventory has no items to sell: fill it with items first."));
    return items;
}

// Most lines sell one of the menu's favourites, the first items of the
// inventory; the rest any item at all.
constexpr int kFavourites = 60;

// A small fixed generator: the same year every time.
class Draw {
public:
    // Gives a number from 0 to n - 1; n must be above 0. The state wraps round at 64 bits, which
    // unsigned arithmetic allows. The shift drops the low bits, because in a generator of this
    // kind they repeat after short cycles.
    int Below(int n) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return int((state_ >> 33) % quint64(n));
    }

private:
    quint64 state_ = 20240101;
};

struct SaleLine {
    const SampleDish* dish;
    int qty;
    double price;
};

class Filler {
public:
    Filler(Database& db, const SampleSalesSize& size) : db_(db), size_(size), items_(ItemsToSell(db)) {}

    SampleSales Run() {
        SampleSales made;
        made.lastDay = size_.lastDay.isValid() ? size_.lastDay : Now().date();
        // Both ends count, hence the 1: 365 days ending on 2023-12-31 begin on 2023-01-01. Fewer
        // than one day is taken as one.
        made.firstDay = made.lastDay.addDays(1 - std::max(1, size_.days));
        made.firstInvoice = db_.SelectValue(QStringLiteral("SELECT invnum FROM Setup")).toLongLong() + 1;
        AddEmployees();
        AddCustomers();
        AddInvoices(made);
        AddRefunds(made);
        // With no invoices this comes to the number Setup already held, so the update below
        // changes nothing.
        made.lastInvoice = made.firstInvoice + size_.invoices - 1;
        db_.Execute(QStringLiteral("UPDATE Setup SET invnum = ?1"), {made.lastInvoice});
        return made;
    }

private:
    void AddEmployees() {
        // The codes have at least two digits (E01, E40), the same form AddInvoice builds for its
        // salesperson; the two must stay alike for sales to match employees.
        for (int e = 1; e <= size_.employees; ++e)
            db_.Execute(QStringLiteral("INSERT INTO Employee (empnumber, empfn, empln) VALUES (?1, ?2, ?3)"),
                        {QStringLiteral("E%1").arg(e, 2, 10, QLatin1Char('0')), QStringLiteral("Staff"),
                         QStringLiteral("Member %1").arg(e)});
    }

    void AddCustomers() {
        // New customers are numbered after the highest one there, so existing customers keep their
        // numbers.
        firstCustomer_ = db_.SelectValue(QStringLiteral("SELECT coalesce(max(customerid), 0) FROM Customer")).toLongLong() + 1;
        for (int c = 0; c < size_.customers; ++c)
            db_.Execute(QStringLiteral("INSERT INTO Customer (customerid, FName, Lname) VALUES (?1, ?2, ?3)"),
                        {firstCustomer_ + c, QStringLiteral("Guest"), QStringLiteral("Number %1").arg(c + 1)});
    }

    // Lines per invoice average lines / invoices; the last invoice takes
    // what is left over, so that the count is exact.
    int LinesOf(qint64 index) {
        // With 1,000,000 lines on 250,000 invoices the average is 4 and the spread 3, so the
        // counts go round from 1 to 7. The spread stays below the average, which keeps at least
        // one line on each invoice.
        const int average = std::max(1, size_.lines / std::max(1, size_.invoices));
        // By now linesMade_ holds the lines of all the earlier invoices, since AddInvoice adds its
        // count before the next call.
        if (index == size_.invoices - 1) return std::max(1, size_.lines - linesMade_);
        const int spread = std::min(3, average - 1);
        return average + (spread > 0 ? int(index % (2 * spread + 1)) - spread : 0);
    }

    void AddInvoices(const SampleSales& made) {
        const int days = int(made.firstDay.daysTo(made.lastDay)) + 1;
        for (qint64 i = 0; i < size_.invoices; ++i) {
            // Rounding down deals the invoices out evenly: 10 invoices over 4 days fall 3, 2, 3
            // and 2 to a day.
            const int day = int(i * days / size_.invoices);
            // The day's first invoice is the same division turned round and rounded up: for day 1
            // of that example (10 + 3) / 4 = 3, and the next day starts at 5, which leaves a count
            // of 2.
            const qint64 dayFirst = (qint64(day) * size_.invoices + days - 1) / days;
            const qint64 dayCount = (qint64(day + 1) * size_.invoices + days - 1) / days - dayFirst;
            // Open from 11:00 to 23:00, the day's sales spread over it.
            const QTime time = QTime(11, 0).addSecs(int((i - dayFirst) * 43199 / std::max<qint64>(1, dayCount)));
            // The second of two invoices in a day comes 21599 seconds after opening, at 16:59:59.
            // As 43199 is one second short of twelve hours, no sale reaches 23:00.
            AddInvoice(made.firstInvoice + i, made.firstDay.addDays(day), time, LinesOf(i));
        }
    }

    void AddInvoice(qint64 number, const QDate& date, const QTime& time, int lineCount) {
        // About one invoice in three goes to one of the new customers, the rest to customer 1. The
        // choice is made once, so all lines of an invoice carry the same customer.
        const qint64 customer = size_.customers > 0 && draw_.Below(3) == 0 ? firstCustomer_ + draw_.Below(size_.customers) : 1;
        QList<SaleLine> lines;
        QList<TicketLineAmount> amounts;
        for (int l = 1; l <= lineCount; ++l) {
            const SampleDish& dish = NextItem();
            // About one line in five sells two of its item, the others one.
            const int qty = 1 + (draw_.Below(5) == 0 ? 1 : 0);
            // Quantity times supply price, plus markup, as the register rings it up.
            const double price = FinalPrice(qty * dish.supply, dish.markup);
            db_.Execute(QStringLiteral("INSERT INTO \"Cross\" (invoiceid, lineid, ItemID, qty, price, tax, tax2, customerid)"
                                       " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"),
                        {number, l, dish.item, qty, price, NumberText(dish.rate1), NumberText(dish.rate2), customer});
            amounts.append({NumberText(dish.rate1), NumberText(dish.rate2), dish.rate1, dish.rate2, price});
        }
        linesMade_ += lineCount;
        const double total = TotalsOfTicket(amounts, PostTaxMode, TaxCodependent).grandTotal;
        QString payment, split;
        // The payment follows from the invoice number, not from a draw. Of every 20 numbers in a
        // row, 9 are paid in cash, 8 by card, 1 by check and 2 are split.
        switch (number % 20) {
            case 9: case 10: case 11: case 12: case 13: case 14: case 15: case 16:
                payment = QStringLiteral("CC: VISA");
                break;
            case 17:
                payment = QStringLiteral("CHK: %1").arg(1000 + number % 9000);
                break;
            case 18: case 19: {
                // Cash takes half the total rounded down to a whole amount and the card takes the
                // rest, so the two add up: 25.50 gives 12.00 and 13.50.
                const double cash = RoundMoney(std::floor(total / 2));
                payment = QStringLiteral("Multiple: Cash ");
                split = QStringLiteral("Cash=%1;CC=%2")
                            .arg(FormatMoney(cash), FormatMoney((Decimal(total) - Decimal(cash)).Money()));
                break;
            }
            default:
                payment = QStringLiteral("Cash");
        }
        // Salespeople and registers take turns by invoice number: with 40 employees, invoice 81
        // belongs to E02 at R1. MultiPayAmnts stays null unless the payment was split.
        db_.Execute(QStringLiteral("INSERT INTO Invoice (invoiceid, Date, Time, salesperson, register, locationorsource,"
                                   " payment, MultiPayAmnts) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"),
                    {number, date.toString(Qt::ISODate), time.toString(Qt::ISODate),
                     QStringLiteral("E%1").arg(1 + number % std::max(1, size_.employees), 2, 10, QLatin1Char('0')),
                     QStringLiteral("R%1").arg(1 + number % 3), QStringLiteral("Dining room"), payment,
                     split.isEmpty() ? Null() : QVariant(split)});
    }

    // Each refund returns the first line of an earlier sale, a few days
    // after it (never after today): its line negated, as a refund stores it.
    void AddRefunds(const SampleSales& made) {
        if (size_.refunds <= 0 || size_.invoices <= 0) return;
        // The refunds are spaced evenly over the sales: 5,000 refunds on 250,000 invoices take
        // every 50th. With more refunds than invoices the step is 1 and the loop ends at the last
        // invoice, so fewer refunds are made.
        const qint64 step = std::max<qint64>(1, size_.invoices / size_.refunds);
        for (int r = 0; r < size_.refunds && r * step < size_.invoices; ++r) {
            const qint64 number = made.firstInvoice + r * step;
            const QVariantList line = db_.SelectRows(QStringLiteral("SELECT ItemID, qty, price, tax, tax2, customerid FROM"
                                                                    " \"Cross\" WHERE invoiceid = ?1 ORDER BY lineid LIMIT 1"),
                                                     {number})
                                          .value(0);
            const QDate sold = QDate::fromString(
                db_.SelectValue(QStringLiteral("SELECT Date FROM Invoice WHERE invoiceid = ?1"), {number}).toString(),
                Qt::ISODate);
            // A sale whose first line or date cannot be read back gets no refund, and the loop
            // goes on.
            if (line.isEmpty() || !sold.isValid()) continue;
            const double price = line.at(2).toDouble(), rate1 = line.at(3).toDouble(), rate2 = line.at(4).toDouble();
            // The refund joins the invoice it returns, under the next free line number. Price and
            // rates change sign, but the quantity stays positive.
            db_.Execute(QStringLiteral("INSERT INTO \"Cross\" (invoiceid, lineid, ItemID, qty, price, tax, tax2, customerid)"
                                       " VALUES (?1, (SELECT max(lineid) + 1 FROM \"Cross\" WHERE invoiceid = ?1),"
                                       " ?2, ?3, ?4, ?5, ?6, ?7)"),
                        {number, line.at(0), line.at(1), -price, NumberText(-rate1), NumberText(-rate2), line.at(5)});
            // What the register gives back for the first line refunded on its own.
            const double amount = TotalsOfTicket({{NumberText(rate1), NumberText(rate2), rate1, rate2, price}},
                                                 PostTaxMode, TaxCodependent)
                                      .grandTotal;
            // The delay goes round from 0 to 7 days: refund 3 comes three days after its sale,
            // refund 8 on the same day again. The amount is stored positive, unlike the line's
            // price.
            db_.Execute(QStringLiteral("INSERT INTO Refunds (Date, Amount, invoiceid) VALUES (?1, ?2, ?3)"),
                        {std::min(sold.addDays(r % 8), made.lastDay).toString(Qt::ISODate), amount, number});
        }
    }

    const SampleDish& NextItem() {
        // With fewer than 60 items all of them are favourites, which keeps the index inside the
        // list. The draw over the whole inventory, made about one time in four, can hit a
        // favourite too.
        const int favourites = std::min(kFavourites, int(items_.size()));
        return items_.at(draw_.Below(4) != 0 ? draw_.Below(favourites) : draw_.Below(int(items_.size())));
    }

    Database& db_;
    const SampleSalesSize size_;
    // Never changed after construction, so the references NextItem hands out stay valid as long as
    // the Filler.
    const QList<SampleDish> items_;
    Draw draw_;
    qint64 firstCustomer_ = 1;
    int linesMade_ = 0;
};

}  // namespace

SampleSales FillSampleSales(const SampleSalesSize& size) {
    // Kept until the function returns, because `db` refers to the database this handle holds open.
    auto handle = OpenInvoice();
    Database& db = handle.db();
    SampleSales made;
    InOneTransaction(db, [&] { made = Filler(db, size).Run(); });
    return made;
}

}  // namespace qv
