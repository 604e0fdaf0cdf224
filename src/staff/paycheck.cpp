#include "staff/paycheck.h"

#include <algorithm>
#include <array>
#include <vector>
#include <cmath>
#include <compare>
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

// The longest shift: a night shift (22:00 to 00:40, 18:00 to 05:30) closed by
// the next day's first punch is never longer, nor is a shift of a day read
// from its second punch.
constexpr qint64 kLongestShift = 12 * 3600;

// The punches of one employee's day: the six fields of each of its rows,
// in stored order.
struct ClockDay {
    QDate date;
    QStringList times;
};

// A day's punches paired one way: from its first field (in1 with out1, ...),
// or from its second, the first being the out of a shift the day before left
// open. Moments are placed in the shop's time zone, so that a pair across a
// clock change counts the minutes really worked.
struct DayReading {
    // Every pair readable, its out after its in, and none longer than the
    // longest shift.
    bool whole = true;
    // Pairs longer than the longest shift: no one works them, so a reading
    // that makes one is the wrong reading wherever another is left.
    int tooLong = 0;
    // Punches left without their partner, the day's last in aside.
    int unpaired = 0;
    long long minutes = 0;
    bool unread = false, backward = false;
    // The day's last punch when it is an in whose out is not on this day.
    std::optional<qint64> openIn;
    // Read from the second field: the moment of the first, the out of the night before.
    qint64 nightOut = 0;
};

// What a way of pairing the days from one of them on leaves wrong: first the
// pairs longer than any shift, then the punches without their partner.
struct Misread {
    int tooLong = 0, unpaired = 0;
    auto operator<=>(const Misread&) const = default;
    Misread operator+(const Misread& other) const { return {tooLong + other.tooLong, unpaired + other.unpaired}; }
};

// An employee's days, walked in time order. A shift left open at the end of
// a day is closed by the next day's first punch only when reading that punch
// as its out leaves every shift at most `kLongestShift` and, over the days
// that reading changes, fewer pairs longer than that or else fewer punches
// without their partner than reading it as the next day's first in; when
// both readings leave as many, the earlier in is the forgotten one. The
// night worker's 22:00 to 06:00 are so one shift, while an evening in whose
// out was forgotten does not take the next morning's in as its out and
// shift the pairs of the days after it; and a night worker who forgot one
// morning's out is not paid the day between as a shift of 06:00 to 22:00.
class WorkedTimeWalk {
public:
    WorkedTimeWalk(const QDate& from, const QDate& to) : from_(from), to_(to) {}

    // The days in order of their dates. Past the range a day matters only
    // while it may change how a day of the range is paired: the walk is
    // settled at a day after the range that no reading leaves open, or
    // before a day that does not follow the one before.
    void Day(ClockDay day) {
        if (settled_) return;
        if (!days_.empty() && days_.back().date > to_ &&
            (days_.back().date.addDays(1) != day.date || !MayLeaveOpen(days_.size() - 1))) {
            settled_ = true;
            return;
        }
        days_.push_back(std::move(day));
        readings_.emplace_back();
    }

    WorkedTime Result() && {
        const std::vector<std::array<bool, 2>> closes = Decide();
        int first = 0;
        for (size_t i = 0; i < days_.size(); ++i) {
            const QDate& date = days_[i].date;
            const DayReading& r = *Reading(i, first);
            if (InRange(date)) worked_.minutes += r.minutes;
            if (r.unread) Name(worked_.unreadDays, date);
            if (r.backward) Name(worked_.backwardDays, date);
            const bool closed = r.openIn && closes[i][first];
            if (closed && InRange(date)) worked_.minutes += (Reading(i + 1, 1)->nightOut - *r.openIn) / 60;
            if (r.openIn && !closed && !MayStillRun(i, *r.openIn)) Name(worked_.openDays, date);
            first = closed ? 1 : 0;
        }
        return std::move(worked_);
    }

private:
    static constexpr Misread kImpossible = {std::numeric_limits<int>::max() / 4, 0};

    // For every day and reading, whether the day's open in takes the next
    // day's first punch as its out: the choice that leaves the fewest pairs
    // too long, then the fewest punches without their partner, from there
    // on, computed from the last day back.
    std::vector<std::array<bool, 2>> Decide() {
        const size_t n = days_.size();
        std::vector<std::array<bool, 2>> closes(n, {false, false});
        std::array<Misread, 2> after = {Misread{}, kImpossible};  // what the days after leave wrong
        for (size_t i = n; i-- > 0;) {
            std::array<Misread, 2> here = {kImpossible, kImpossible};
            for (int first = 0; first < 2; ++first) {
                if (first == 1 && !MayBeReadFromSecond(i)) continue;
                const std::optional<DayReading>& r = Reading(i, first);
                if (!r) continue;
                const Misread own = {r->tooLong, r->unpaired};
                here[first] = own + after[0];
                if (!r->openIn) continue;
                const Misread leftOpen = MayStillRun(i, *r->openIn) ? here[first] : here[first] + Misread{0, 1};
                const bool close = Closes(i, *r->openIn) && own + after[1] < leftOpen;
                closes[i][first] = close;
                here[first] = close ? own + after[1] : leftOpen;
            }
            after = here;
        }
        return closes;
    }

    // Whether the next day's first punch may be the out of the in open at
    // `openIn` on day i: the next day follows it, is read whole from its
    // second punch, and the night shift is no longer than the longest.
    bool Closes(size_t i, qint64 openIn) {
        if (i + 1 >= days_.size() || days_[i].date.addDays(1) != days_[i + 1].date) return false;
        const std::optional<DayReading>& next = Reading(i + 1, 1);
        return next && next->whole && next->nightOut >= openIn && next->nightOut - openIn <= kLongestShift;
    }

    bool MayLeaveOpen(size_t i) {
        for (int first = 0; first < 2; ++first)
            if (const std::optional<DayReading>& r = Reading(i, first); r && r->openIn) return true;
        return false;
    }

    // The last in of all is not forgotten while its shift may still be running.
    bool MayStillRun(size_t i, qint64 openIn) const {
        return i + 1 == days_.size() && !settled_ && Now().toSecsSinceEpoch() - openIn <= kLongestShift;
    }

    // Day i read from its first field or from its second; none from the
    // second when its first is no punch that can be read.
    const std::optional<DayReading>& Reading(size_t i, int first) {
        Memo& memo = readings_[i][first];
        if (!memo.done) {
            memo.reading = Read(i, first);
            memo.done = true;
        }
        return memo.reading;
    }

    // Whether day i may be read from its second punch: the day before it
    // follows and some reading that may be chosen leaves it open. Worked
    // out for the days in order, so that a long run of nights is never
    // followed back day by day.
    bool MayBeReadFromSecond(size_t i) {
        for (; second_.size() <= i;) {
            const size_t k = second_.size();
            bool second = false;
            if (k > 0 && days_[k - 1].date.addDays(1) == days_[k].date) {
                second = Reading(k - 1, 0)->openIn.has_value();
                if (!second && second_[k - 1]) {
                    const std::optional<DayReading>& before = Reading(k - 1, 1);
                    second = before && before->openIn;
                }
            }
            second_.push_back(second);
        }
        return second_[i];
    }

    std::optional<DayReading> Read(size_t index, int first) {
        const ClockDay& day = days_[index];
        const QStringList& t = day.times;
        DayReading r;
        qint64 last = std::numeric_limits<qint64>::min();  // the latest moment placed
        if (first == 1) {
            if (t.isEmpty() || !Punched(t.first())) return std::nullopt;
            const std::optional<int> out = PunchMinutes(t.first());
            if (!out) return std::nullopt;
            r.nightOut = last = Moments(day.date, *out).first();
        }
        // Pairs matter in full where they are paid or where they may move;
        // otherwise only the day's open in does.
        const bool pairs = first == 1 || InRange(day.date) || MayBeReadFromSecond(index);
        for (qsizetype i = first; i < t.size(); i += 2) {
            const QString& inText = t.at(i);
            const QString outText = t.value(i + 1);
            if (!Punched(inText)) {
                if (Punched(outText)) ++r.unpaired;
                continue;
            }
            const std::optional<int> in = PunchMinutes(inText);
            if (!Punched(outText)) {
                const bool lastPunch = std::none_of(t.begin() + i + 1, t.end(), Punched);
                if (lastPunch && in)
                    r.openIn = InMoment(day.date, *in, last);
                else
                    ++r.unpaired;
                continue;
            }
            const std::optional<int> out = PunchMinutes(outText);
            if (!in || !out) {
                r.unread = true;
                r.whole = false;
                continue;
            }
            if (!pairs) continue;
            const qint64 start = InMoment(day.date, *in, last);
            const std::optional<qint64> end = MomentFrom(day.date, *out, start);
            if (!end) {
                r.backward = true;
                r.whole = false;
                continue;
            }
            if (*end - start > kLongestShift) {
                r.whole = false;
                ++r.tooLong;
            }
            r.minutes += (*end - start) / 60;
            last = std::max(last, *end);
        }
        return r;
    }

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
    qint64 InMoment(const QDate& day, int minutes, qint64& last) const {
        const qint64 moment = MomentFrom(day, minutes, last).value_or(Moments(day, minutes).last());
        last = std::max(last, moment);
        return moment;
    }

    void Name(QList<QDate>& days, const QDate& day) {
        if (InRange(day) && !days.contains(day)) days << day;
    }

    bool InRange(const QDate& day) const { return day >= from_ && day <= to_; }

    struct Memo {
        bool done = false;
        std::optional<DayReading> reading;
    };

    QDate from_, to_;
    const QTimeZone zone_ = ShopTimeZone();  // one for the whole report
    std::vector<ClockDay> days_;
    std::vector<std::array<Memo, 2>> readings_;
    std::vector<bool> second_;  // MayBeReadFromSecond of the days so far
    bool settled_ = false;  // days after the last one kept were left out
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
    // the days after it, for as long as they may change how its last days
    // pair (the walk keeps those).
    DbHandle file = OpenDatabase(DatabasePath);
    file.db().ForEachRow(
        QStringLiteral(R"(SELECT "Date", "in1", "out1", "in2", "out2", "in3", "out3" FROM "TimeClock" )"
                       R"(WHERE trim("empnumber") = ?1 COLLATE BINARY ORDER BY "Date", rowid)"),
        {TrimSpaces(empnumber)}, [&](const QVariantList& row) {
            const QDate date = QDate::fromString(row.at(0).toString().left(10), Qt::ISODate);
            if (!date.isValid()) return;
            if (day && day->date != date) {
                walk.Day(std::move(*day));
                day.reset();
            }
            if (!day) day = ClockDay{date, {}};
            for (qsizetype i = 1; i < row.size(); ++i) day->times << row.at(i).toString();
        });
    if (day) walk.Day(std::move(*day));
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
