#include "staff/paycheck.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "db/table_openers.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "reports/report_text_table.h"
#include "reports/report_texts.h"
#include "ui/decimal.h"
#include "ui/phrases.h"
#include "ui/regional.h"

namespace qv {
namespace {

constexpr int kLineWidth = 52;

QString IsoDate(const QDate& date) { return date.toString(Qt::ISODate); }

// A bound just above every stored form of `day` ("2024-03-10",
// "2024-03-10 12:00:00", "2024-03-10T12:00:00"): its ISO text and a
// character above those a time of day is written with. Stored days compare
// with it as days, up to the last one a date column holds (9999-12-31).
QString AfterDay(const QDate& day) {
    const QString end(QChar(0x7F));
    return day.year() > 9999 ? end : IsoDate(day) + end;
}

// A range of days as bound values: a stored day with a time of day after it
// still belongs to its day.
QVariantList DayRange(const QDate& from, const QDate& to) { return {IsoDate(from), AfterDay(to)}; }

bool IsAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// ---- hours --------------------------------------------------------------------------

// A text of one character or none is no time: its pair is not punched yet.
bool Punched(const QString& text) { return text.size() > 1; }

// The longest shift that runs past midnight, a night shift (22:00 to 00:40,
// 18:00 to 05:30). An in left open at the end of its day takes the next
// day's first punch as its out only when that comes within this time; a
// later punch is the next morning's in: the out was forgotten, and the open
// in is named, not paid.
constexpr qint64 kLongestShiftPastMidnight = 12 * 3600;

// The punches of one employee's day: the six fields of each of its rows,
// in stored order.
struct ClockDay {
    QDate date;
    QStringList times;
};

// The employee's days walked in time order, each time placed at the moment
// it stands for in the shop's time zone, so that a pair across a clock
// change counts the minutes really worked. Pairs are the day's fields in
// twos (in1 with out1, ...); when the day before ended on an open in and
// this day's first punch is its out, the day's pairs begin one field later.
class WorkedTimeWalk {
public:
    WorkedTimeWalk(const QDate& from, const QDate& to) : from_(from), to_(to) {}

    void Day(const ClockDay& day) {
        const QStringList& t = day.times;
        qsizetype first = 0;
        if (CloseOpenShift(day))
            first = 1;
        else if (open_)
            Name(worked_.openDays, open_->day);
        open_.reset();
        for (qsizetype i = first; i < t.size(); i += 2) {
            const QString& inText = t.at(i);
            const QString outText = t.value(i + 1);
            if (!Punched(inText)) continue;
            const std::optional<int> in = PunchMinutes(inText);
            if (!Punched(outText)) {
                // The day's last punch, an in: its out may be the next day's first.
                const bool last = std::none_of(t.begin() + i + 1, t.end(), Punched);
                if (last && in) open_ = OpenIn{day.date, InMoment(day.date, *in)};
                continue;
            }
            // Of a day outside the range only a shift left open matters.
            if (!InRange(day.date)) continue;
            const std::optional<int> out = PunchMinutes(outText);
            if (!in || !out) {
                Name(worked_.unreadDays, day.date);
                continue;
            }
            const qint64 start = InMoment(day.date, *in);
            const std::optional<qint64> end = MomentFrom(day.date, *out, start);
            if (!end) {
                Name(worked_.backwardDays, day.date);
                continue;
            }
            Count(day.date, start, *end);
        }
    }

    // An in still open after the last punch is forgotten unless its shift
    // may still be running now.
    WorkedTime Result() && {
        if (open_ && Now().toSecsSinceEpoch() - open_->moment > kLongestShiftPastMidnight)
            Name(worked_.openDays, open_->day);
        return std::move(worked_);
    }

private:
    struct OpenIn {
        QDate day;
        qint64 moment;
    };

    // The first moment at or after `notBefore` at which the clock showed
    // `minutes` on `day`.
    std::optional<qint64> MomentFrom(const QDate& day, int minutes, qint64 notBefore) const {
        for (const qint64 moment : Moments(day, minutes))
            if (moment >= notBefore) return moment;
        return std::nullopt;
    }

    QList<qint64> Moments(const QDate& day, int minutes) const {
        return WallClockMoments(day, QTime(minutes / 60, minutes % 60), zone_);
    }

    // An in comes after the punches before it: of the two moments of an
    // hour the clocks went back, the one after them.
    qint64 InMoment(const QDate& day, int minutes) {
        const qint64 moment = MomentFrom(day, minutes, last_).value_or(Moments(day, minutes).last());
        last_ = std::max(last_, moment);
        return moment;
    }

    // True when the day's first punch is the out of the shift the day
    // before left open.
    bool CloseOpenShift(const ClockDay& day) {
        if (!open_ || open_->day.addDays(1) != day.date || day.times.isEmpty()) return false;
        const std::optional<int> out = PunchMinutes(day.times.first());
        if (!Punched(day.times.first()) || !out) return false;
        const std::optional<qint64> end = MomentFrom(day.date, *out, open_->moment);
        if (!end || *end - open_->moment > kLongestShiftPastMidnight) return false;
        Count(open_->day, open_->moment, *end);
        return true;
    }

    // A pair belongs to the day it began on.
    void Count(const QDate& day, qint64 start, qint64 end) {
        last_ = std::max(last_, end);
        if (InRange(day)) worked_.minutes += (end - start) / 60;
    }

    void Name(QList<QDate>& days, const QDate& day) {
        if (InRange(day) && !days.contains(day)) days << day;
    }

    bool InRange(const QDate& day) const { return day >= from_ && day <= to_; }

    QDate from_, to_;
    const QTimeZone zone_ = ShopTimeZone();  // one for the whole report
    std::optional<OpenIn> open_;
    qint64 last_ = std::numeric_limits<qint64>::min();  // the latest moment placed
    WorkedTime worked_;
};

// ---- the listing ----------------------------------------------------------------

struct ListingRow {
    QString date, item, qtyText, priceText, commText;  // as measured
    long long qty = 0;                                 // whole
    double price = 0;
    Decimal commission;  // the row's commission, exactly
};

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
    row.priceText = CurrencyText(price);
    const Decimal earned = Decimal(price).Percent(comm);
    row.commText = CurrencyText(earned.Money());
    if (YesNoValue(v.at(2))) row.commission = earned;
    return row;
}

}  // namespace

std::optional<int> PunchMinutes(const QString& typed) {
    const QString text = typed.trimmed();
    qsizetype digits = 0;
    while (digits < text.size() && IsAsciiDigit(text.at(digits))) ++digits;
    // The minutes stand right after the one character that ends the hour.
    const qsizetype minute = digits + 1;
    if (digits == 0 || digits > 4 || text.size() < minute + 2) return std::nullopt;
    if (!IsAsciiDigit(text.at(minute)) || !IsAsciiDigit(text.at(minute + 1))) return std::nullopt;
    int hour = text.left(digits).toInt();
    const int minutes = text.mid(minute, 2).toInt();
    const bool pm = text.endsWith(QLatin1String("PM"), Qt::CaseInsensitive);
    if (pm || text.endsWith(QLatin1String("AM"), Qt::CaseInsensitive)) {
        // A 12-hour time: 12 AM is the hour after midnight, 12 PM noon.
        if (hour < 1 || hour > 12) return std::nullopt;
        hour = hour % 12 + (pm ? 12 : 0);
    }
    if (hour > 23 || minutes > 59) return std::nullopt;
    return hour * 60 + minutes;
}

WorkedTime SumWorkedTime(const QString& empnumber, const QDate& from, const QDate& to) {
    WorkedTimeWalk walk(from, to);
    std::optional<ClockDay> day;
    // Every day before the range too: whether its first day begins with the
    // out of a shift of the day before depends on the days before that. And
    // the day after it: the out of its last shift may be there.
    DbHandle file = OpenDatabase(DatabasePath);
    file.db().ForEachRow(
        QStringLiteral(R"(SELECT "Date", "in1", "out1", "in2", "out2", "in3", "out3" FROM "TimeClock" )"
                       R"(WHERE "Date" < ?1 AND trim("empnumber") = ?2 COLLATE BINARY ORDER BY "Date", rowid)"),
        {AfterDay(to.addDays(1)), TrimSpaces(empnumber)}, [&](const QVariantList& row) {
            const QDate date = QDate::fromString(row.at(0).toString().left(10), Qt::ISODate);
            if (!date.isValid()) return;
            if (day && day->date != date) {
                walk.Day(*day);
                day.reset();
            }
            if (!day) day = ClockDay{date, {}};
            for (qsizetype i = 1; i < row.size(); ++i) day->times << row.at(i).toString();
        });
    if (day) walk.Day(*day);
    return std::move(walk).Result();
}

CommissionEarned SumCommission(const QString& empnumber, const QDate& from, const QDate& to) {
    CommissionEarned earned;
    MoneySum total;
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
                  params, [&total](const QVariantList& row) {
                      total += Decimal(row.at(0).toDouble()).Percent(row.at(1).toDouble());
                  });
    earned.total = total.Money();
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

    const QStringList headings = {Tr(QStringLiteral("Date"), QStringLiteral("DtoE.Date")),
                                  Tr(QStringLiteral("ItemID"), QStringLiteral("I.ItemID")),
                                  Tr(QStringLiteral("Quantity"), QStringLiteral("PmtoR.qty")),
                                  Tr(QStringLiteral("Price"), QStringLiteral("PmtoR.price")),
                                  Tr(QStringLiteral("Commission"), QStringLiteral("C.Commission"))};
    ReportTextTable table(SoldLineColumns(headings, 1));
    long long qtyTotal = 0;
    MoneySum priceTotal, commTotal;
    for (const ListingRow& r : rows) {
        // The quantity as stored and the commission in full measure their columns.
        table.Widen(2, int(r.qtyText.size()));
        table.Widen(4, int(r.commText.size()));
        table.AddRow({r.date, r.item, QString::number(r.qty), r.priceText, CurrencyText(r.commission.Money())});
        qtyTotal += r.qty;
        priceTotal += r.price;
        commTotal += r.commission;
    }
    table.AddTotal(headings.at(2) + QStringLiteral(": ") + QString::number(qtyTotal));
    table.AddTotal(headings.at(3) + QStringLiteral(": ") + CurrencyText(priceTotal.Money()));
    table.AddTotal(headings.at(4) + QStringLiteral(": ") + CurrencyText(commTotal.Money()));
    return table.Lines();
}

QString CenteredTitle(const QString& title) {
    const double half = (kLineWidth - TrimSpaces(title).size()) / 2.0;
    const int blanks = std::max(0, static_cast<int>(std::nearbyint(half)));
    return QString(blanks, QLatin1Char(' ')) + title + QString(blanks, QLatin1Char(' '));
}

}  // namespace qv
