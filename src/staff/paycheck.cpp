#include "staff/paycheck.h"

#include <cmath>

#include "db/table_openers.h"
#include "platform/text.h"
#include "reports/report_texts.h"
#include "ui/globals.h"
#include "ui/phrases.h"
#include "ui/regional.h"

namespace qv {
namespace {

constexpr int kLineWidth = 52;

QString IsoDate(const QDate& date) { return date.toString(Qt::ISODate); }

// A range of days as bound values: a stored day with a time of day after it
// still belongs to its day.
QVariantList DayRange(const QDate& from, const QDate& to) { return {IsoDate(from), IsoDate(to.addDays(1))}; }

bool IsAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The minutes a pair adds; none when one of its times cannot be read. A
// pair missing a time adds nothing.
std::optional<long long> PairMinutes(const QString& in, const QString& out) {
    if (in.size() <= 1 || out.size() <= 1) return 0;
    const std::optional<int> start = PunchMinutes(in), end = PunchMinutes(out);
    if (!start || !end) return std::nullopt;
    return *end - *start;
}

// ---- the listing ----------------------------------------------------------------

struct ListingRow {
    QString date, item, qtyText, priceText, commText;  // as measured
    long long qty = 0;                                 // whole
    double price = 0, commission = 0;                  // the row's commission
};

struct Column {
    QString caption;
    int width = 0;
};

QString Money(double amount) { return CurrencySymbol + FormatMoneyGrouped(amount); }

ListingRow ReadListingRow(const QVariantList& v) {
    // empfn, empln, commision, ItemID, price, qty, Date, comm
    ListingRow row;
    const double price = v.at(4).toDouble(), qty = v.at(5).toDouble(), comm = v.at(7).toDouble();
    row.date = TrimSpaces(DateText(QDate::fromString(v.at(6).toString().left(10), Qt::ISODate)));
    row.item = TrimSpaces(v.at(3).toString());
    row.qtyText = NumberText(qty);
    // Quantities are whole in the listing, halves to the even neighbour; a
    // stored quantity that is no finite number (edited outside) counts 0.
    constexpr qint64 kExact = qint64(1) << 53;
    row.qty = WholeNumberOf(qty, -kExact, kExact).value_or(0);
    row.price = price;
    row.priceText = Money(price);
    row.commText = Money(price * comm / 100);
    row.commission = YesNoValue(v.at(2)) ? price * comm / 100 : 0;
    return row;
}

QString Dashes(const QList<Column>& columns) {
    int width = 6;
    for (const Column& c : columns) width += c.width;
    return QString(width, QLatin1Char('-'));
}

// "|a|b|c|d|e|": the first three padded on the right, the amounts on the
// left; the commission's caption, as the header has always stood, on the right.
QString TableLine(const QList<Column>& columns, const QStringList& cells, bool header = false) {
    QString line = QStringLiteral("|");
    for (int i = 0; i < columns.size(); ++i) {
        const bool padLeft = i == 3 || (i == 4 && !header);
        const int width = columns.at(i).width;
        line += padLeft ? cells.at(i).rightJustified(width) : cells.at(i).leftJustified(width);
        line += QLatin1Char('|');
    }
    return line;
}

}  // namespace

std::optional<int> PunchMinutes(const QString& text) {
    qsizetype digits = 0;
    while (digits < text.size() && IsAsciiDigit(text.at(digits))) ++digits;
    // The minutes stand right after the one character that ends the hour.
    const qsizetype minute = digits + 1;
    if (digits == 0 || digits > 4 || text.size() < minute + 2) return std::nullopt;
    if (!IsAsciiDigit(text.at(minute)) || !IsAsciiDigit(text.at(minute + 1))) return std::nullopt;
    const QString hourText = text.left(digits);
    int hour = hourText.toInt();
    const int minutes = text.mid(minute, 2).toInt();
    if (text.endsWith(QLatin1String("PM")) && hourText != QLatin1String("12")) hour += 12;
    if (text.endsWith(QLatin1String("AM")) && hour == 12) hour = 0;
    if (hour > 23 || minutes > 59) return std::nullopt;
    return hour * 60 + minutes;
}

WorkedTime SumWorkedTime(const QString& empnumber, const QDate& from, const QDate& to) {
    WorkedTime worked;
    DbHandle file = OpenDatabase(DatabasePath);
    file.db().ForEachRow(
        QStringLiteral(R"(SELECT "Date", "in1", "out1", "in2", "out2", "in3", "out3" FROM "TimeClock" )"
                       R"(WHERE "Date" >= ?1 AND "Date" < ?2 AND trim("empnumber") = ?3 COLLATE BINARY ORDER BY rowid)"),
        DayRange(from, to) << TrimSpaces(empnumber), [&worked](const QVariantList& row) {
            bool unread = false;
            for (int pair = 0; pair < 3; ++pair) {
                const std::optional<long long> minutes =
                    PairMinutes(row.at(1 + 2 * pair).toString(), row.at(2 + 2 * pair).toString());
                if (minutes) worked.minutes += *minutes;
                unread = unread || !minutes;
            }
            const QDate day = QDate::fromString(row.at(0).toString().left(10), Qt::ISODate);
            if (unread && !worked.unreadDays.contains(day)) worked.unreadDays << day;
        });
    return worked;
}

CommissionEarned SumCommission(const QString& empnumber, const QDate& from, const QDate& to) {
    CommissionEarned earned;
    const QVariantList params = DayRange(from, to) << TrimSpaces(empnumber);
    const QString employeesInvoices = QStringLiteral(
        R"(v."Date" >= ?1 AND v."Date" < ?2 AND trim(v."salesperson") = ?3 COLLATE BINARY)");
    DbHandle file = OpenDatabase(DatabasePath);
    Database& db = file.db();
    earned.invoices =
        db.SelectValue(QStringLiteral(R"(SELECT count(*) FROM "Invoice" v WHERE )") + employeesInvoices, params)
            .toLongLong();
    // Every line of every such invoice row, with every inventory row of its
    // item (matched exactly: the item's own index finds it, the binary
    // comparison confirms it).
    db.ForEachRow(QStringLiteral(R"(SELECT c."price", i."comm" FROM "Invoice" v )"
                                 R"(JOIN "Cross" c ON c."invoiceid" = v."invoiceid" )"
                                 R"(JOIN "Inventory" i ON i."ItemID" = c."ItemID" AND i."ItemID" = c."ItemID" COLLATE BINARY )"
                                 R"(WHERE )") +
                      employeesInvoices + QStringLiteral(R"( ORDER BY v.rowid, c.rowid)"),
                  params, [&earned](const QVariantList& row) {
                      earned.total += row.at(0).toDouble() * row.at(1).toDouble() / 100;
                  });
    return earned;
}

QStringList ListingLines(const QString& name, const QDate& from, const QDate& to) {
    QList<ListingRow> rows;
    DbHandle file = OpenDatabase(DatabasePath);
    file.db().ForEachRow(
        QStringLiteral(R"(SELECT e."empfn", e."empln", e."commision", c."ItemID", c."price", c."qty", v."Date", i."comm" )"
                       R"(FROM "Invoice" v JOIN "Cross" c ON c."invoiceid" = v."invoiceid" )"
                       R"(JOIN "Inventory" i ON c."ItemID" = i."ItemID" )"
                       R"(JOIN "Employee" e ON v."salesperson" = e."empnumber" )"
                       R"(WHERE v."Date" >= ?1 AND v."Date" < ?2 )"
                       R"(AND coalesce(e."empfn", '') || ' ' || coalesce(e."empln", '') = ?3 COLLATE BINARY )"
                       R"(ORDER BY v."Date", v.rowid, c.rowid)"),
        DayRange(from, to) << name, [&rows](const QVariantList& v) { rows << ReadListingRow(v); });
    if (rows.isEmpty()) return {};

    QList<Column> columns = {{Tr(QStringLiteral("Date"), QStringLiteral("DtoE.Date"))},
                             {Tr(QStringLiteral("ItemID"), QStringLiteral("I.ItemID"))},
                             {Tr(QStringLiteral("Quantity"), QStringLiteral("PmtoR.qty"))},
                             {Tr(QStringLiteral("Price"), QStringLiteral("PmtoR.price"))},
                             {Tr(QStringLiteral("Commission"), QStringLiteral("C.Commission"))}};
    long long qtyTotal = 0;
    double priceTotal = 0, commTotal = 0;
    for (const ListingRow& r : rows) {
        const QStringList measured = {r.date, r.item, r.qtyText, r.priceText, r.commText};
        for (int i = 0; i < columns.size(); ++i) columns[i].width = std::max<int>(columns[i].width, measured.at(i).size());
        qtyTotal += r.qty;
        priceTotal += r.price;
        commTotal += r.commission;
    }
    for (Column& c : columns) c.width = std::max<int>(c.width, c.caption.size() + 1);

    QStringList captions;
    for (const Column& c : columns) captions << c.caption;
    QStringList lines = {Dashes(columns), TableLine(columns, captions, true), Dashes(columns)};
    for (const ListingRow& r : rows)
        lines << TableLine(columns, {r.date, r.item, QString::number(r.qty), r.priceText, Money(r.commission)});
    lines << Dashes(columns) << columns.at(2).caption + QStringLiteral(": ") + QString::number(qtyTotal)
          << columns.at(3).caption + QStringLiteral(": ") + Money(priceTotal)
          << columns.at(4).caption + QStringLiteral(": ") + Money(commTotal);
    return lines;
}

QString CenteredTitle(const QString& title) {
    const double half = (kLineWidth - TrimSpaces(title).size()) / 2.0;
    const int blanks = std::max(0, static_cast<int>(std::nearbyint(half)));
    return QString(blanks, QLatin1Char(' ')) + title + QString(blanks, QLatin1Char(' '));
}

}  // namespace qv
