// The checkbook's reports: the chosen entries gathered in the register's
// scratch table, and the three fixed-column layouts.

#include "accounting/checkbook_reports.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>

#include "db/schema.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "platform/text.h"
#include "reports/report_texts.h"
#include "ui/decimal.h"
#include "ui/phrases.h"
#include "ui/regional.h"

namespace qv {
namespace {

const QString kEnd = QStringLiteral("\r\n");

QString Blanks(qsizetype n) { return QString(std::max<qsizetype>(0, n), QLatin1Char(' ')); }
QString Dashes(qsizetype n) { return QString(std::max<qsizetype>(0, n), QLatin1Char('-')); }

// The length of the text without its leading and trailing blanks.
qsizetype TrimmedLength(const QString& text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' ')) ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' ')) --end;
    return end - begin;
}

// The amount text of the reports: DecimalPlaces decimals, grouped.
QString Amount(double value) { return FormatMoneyGrouped(value); }
bool IsZeroText(const QString& amount) { return amount == Amount(0); }
// The amount after its sign; a total too large to show says so without one,
// a blank keeping the column.
QString Signed(QChar sign, const QString& amount) {
    return (amount == MoneyTooLargeText() ? QChar(QLatin1Char(' ')) : sign) + amount;
}

// Whether an entry's name is among the chosen ones (trimmed, letter case
// ignored), each spelling worked out once: a long history repeats its names.
class Among {
public:
    explicit Among(const QStringList& names) {
        for (const QString& n : names) keys_.insert(KeyOf(n));
    }
    // The name's key, empty when it is not among them.
    const QString& Key(const QString& name) {
        auto it = seen_.constFind(name);
        if (it == seen_.constEnd()) {
            QString key = KeyOf(name);
            it = seen_.insert(name, keys_.contains(key) ? key : QString());
        }
        return *it;
    }

private:
    QSet<QString> keys_;
    QHash<QString, QString> seen_;
};

// An entry with what every layout asks of it worked out once.
struct Counted {
    const ReportEntry* entry;
    bool inRange;
    QString payeeKey, categoryKey;
};

// The entries that count, in stored order: account, category and payee
// among the chosen names.
QList<Counted> CountingEntries(const ReportChoices& c, const QList<ReportEntry>& entries) {
    Among accounts(c.accounts), categories(c.categories), payees(c.payees);
    QList<Counted> counted;
    counted.reserve(entries.size());
    for (const ReportEntry& e : entries) {
        if (accounts.Key(e.account).isEmpty()) continue;
        const QString& category = categories.Key(e.category);
        const QString& payee = payees.Key(e.payee);
        if (category.isEmpty() || payee.isEmpty()) continue;
        counted.append({&e, e.date >= c.from && e.date <= c.to, payee, category});
    }
    return counted;
}

QString IncomeAndSpending(const ReportChoices& c, const QList<Counted>& counted) {
    // Each entry's amount texts, worked out once for the widths and the line.
    struct Taken {
        const ReportEntry* entry;
        bool inRange;
        QString deposit, withdrawal;
    };
    QList<Taken> taken;
    taken.reserve(counted.size());
    QHash<double, QString> amounts;  // a shop pays the same amounts again
    const auto amount = [&amounts](double value) {
        auto it = amounts.constFind(value);
        if (it == amounts.constEnd()) it = amounts.insert(value, Amount(value));
        return *it;
    };
    qsizetype wc = 0, wp = 0, wa = 0, wk = 0;
    for (const Counted& k : counted) {
        const ReportEntry& e = *k.entry;
        Taken t{&e, k.inRange, amount(e.deposit), amount(e.withdrawal)};
        wc = std::max(wc, TrimmedLength(e.checkId));
        wp = std::max(wp, TrimmedLength(e.payee));
        wa = std::max({wa, t.deposit.size(), t.withdrawal.size()});
        wk = std::max(wk, TrimmedLength(e.category));
        taken.append(std::move(t));
    }
    wc += 2, wp += 2, wa += 2, wk += 2;
    const auto byDate = [](const Taken& a, const Taken& b) { return a.entry->date < b.entry->date; };
    if (!std::is_sorted(taken.begin(), taken.end(), byDate)) std::stable_sort(taken.begin(), taken.end(), byDate);

    const QString title = LanguageIsEnglish() ? QStringLiteral("INCOME & SPENDING - REPORT")
                                              : Phrase(QStringLiteral("I.IAS")) + QStringLiteral(" - ") +
                                                    Phrase(QStringLiteral("PmtoR.Report"));
    const QString heads = QStringLiteral("Date") + Blanks(8) + QStringLiteral("Check#") + Blanks(wc - 5) +
                          QStringLiteral("Payee") + Blanks(wp - 4) + Blanks(wa - 6) + QStringLiteral("Amount") +
                          Blanks(wa - 4) + QStringLiteral("Category");
    QString text = title + kEnd + Dashes(27) + kEnd + kEnd + heads + kEnd + Dashes(heads.size()) + kEnd + kEnd;
    text.reserve(text.size() + taken.size() * (14 + wc + wp + 2 * wa + wk + 10));
    // A long report is written straight into its text.
    const auto blanks = [&text](qsizetype n) {
        if (n > 0) text.resize(text.size() + n, QLatin1Char(' '));
    };
    const QString zero = Amount(0);
    // Each date's text once (a long history has many entries a day); the
    // dates take the width of the longest, so that "12/1/2026" and
    // "12/17/2026" start the next column in one place.
    QHash<QDate, QString> dates;
    qsizetype wd = 0;
    for (const Taken& t : taken) {
        if (!t.inRange || dates.contains(t.entry->date)) continue;
        const QString date = DateText(t.entry->date);
        wd = std::max(wd, date.size());
        dates.insert(t.entry->date, date);
    }
    for (const Taken& t : taken) {
        if (!t.inRange) continue;
        const ReportEntry& e = *t.entry;
        const QString& date = *dates.constFind(e.date);
        text += date;
        blanks(wd - date.size() + 2);
        // The empty marker, as the register stores it, shows as no number.
        if (e.checkId == QLatin1String("none")) {
            blanks(wc);
        } else {
            text += e.checkId;
            blanks(wc - TrimmedLength(e.checkId));
        }
        blanks(1);
        text += e.payee;
        blanks(wp - TrimmedLength(e.payee));
        const struct {
            const QString& amount;
            QLatin1Char sign;
        } amounts[] = {{t.deposit, QLatin1Char('+')}, {t.withdrawal, QLatin1Char('-')}};
        for (const auto& a : amounts) {
            if (a.amount == zero) continue;
            blanks(wa - a.amount.size());
            text += Signed(a.sign, a.amount);
            blanks(2);
        }
        blanks(1);
        text += e.category;
        blanks(wk - TrimmedLength(e.category));
        text += kEnd;
    }
    return text;
}

// One section of the totals: each name's total of one amount (money in
// double, so that cents hold above 100,000), in one pass over the entries.
QString TotalsSection(const ReportChoices& c, const QList<Counted>& counted, bool byPayee, bool deposits) {
    const QStringList& names = byPayee ? c.payees : c.categories;
    struct Row {
        QString name;  // as the last of its entries stores it
        MoneySum total;
    };
    QList<Row> rows(names.size());
    QHash<QString, qsizetype> place;
    for (qsizetype i = 0; i < names.size(); ++i) place.insert(KeyOf(names.at(i)), i);
    // The amount width is the longest text any total reaches on its way. A
    // text grows with the size of the amount on either side of zero, so the
    // largest and the most negative totals reached give it.
    std::optional<double> highest, lowest;
    for (const Counted& k : counted) {
        if (!k.inRange) continue;
        const qsizetype i = place.value(byPayee ? k.payeeKey : k.categoryKey, -1);
        if (i < 0) continue;
        Row& row = rows[i];
        row.total += deposits ? k.entry->deposit : k.entry->withdrawal;
        row.name = byPayee ? k.entry->payee : k.entry->category;
        const double reached = row.total.Money();
        if (reached >= 0)
            highest = std::max(highest.value_or(reached), reached);
        else
            lowest = std::min(lowest.value_or(reached), reached);
    }
    qsizetype wn = 0, wa = 0;
    for (const std::optional<double>& reached : {highest, lowest})
        if (reached) wa = std::max(wa, Amount(*reached).size());
    for (const Row& r : rows) wn = std::max(wn, TrimmedLength(r.name));
    const bool english = LanguageIsEnglish();
    const QString head = byPayee ? (english ? QStringLiteral("Payee") : Phrase(QStringLiteral("PtoPl_G.payee")))
                                 : (english ? QStringLiteral("Category") : Phrase(QStringLiteral("C.Category")));
    const QString total = english ? QStringLiteral(" Total") : QLatin1Char(' ') + Phrase(QStringLiteral("TitoT.total"));
    QString text = head + Blanks(byPayee ? wn - 3 : wn - 6) + Blanks(wa - 3) + total + kEnd;
    QString underline;
    if (wn > 2 && wa > 2) underline = byPayee ? Dashes(wn + wa + 5) : Dashes(wa + 11 + (wn > 6 ? wn - 6 : 0));
    text += underline + kEnd;
    const QChar sign = deposits ? QLatin1Char('+') : QLatin1Char('-');
    for (const Row& r : rows) {
        const QString amount = Amount(r.total.Money());
        if (IsZeroText(amount)) continue;
        text += r.name + Blanks(wn + 2 - TrimmedLength(r.name)) + Blanks(wa + 2 - amount.size()) + Signed(sign, amount) +
                kEnd;
    }
    return text;
}

QString Totals(const ReportChoices& c, const QList<Counted>& counted, bool byPayee) {
    const bool english = LanguageIsEnglish();
    QString title;
    if (byPayee)
        title = english ? QStringLiteral("SPENDING & EARNING BY PAYEE - REPORT") : Phrase(QStringLiteral("S.sebp"));
    else
        title = english ? QStringLiteral("SPENDING & EARNING BY CATEGORY - REPORT") : Phrase(QStringLiteral("S.sebc"));
    const QString spending = english ? QStringLiteral("SPENDING - REPORT") : Phrase(QStringLiteral("S.SR"));
    const QString earning = english ? QStringLiteral("EARNING - REPORT") : Phrase(QStringLiteral("DtoE.er"));
    return title + kEnd + Dashes(byPayee ? 36 : 39) + kEnd + kEnd + spending + kEnd + Dashes(18) + kEnd + kEnd +
           TotalsSection(c, counted, byPayee, false) + kEnd + kEnd + earning + kEnd + Dashes(17) + kEnd + kEnd +
           TotalsSection(c, counted, byPayee, true);
}

// "?1, ?2, ..." for `count` names from `first` on.
QString Placeholders(int first, qsizetype count) {
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i) marks << QStringLiteral("?%1").arg(first + i);
    return marks.join(QStringLiteral(", "));
}

// The scratch table goes on every way out of the calculation.
struct RecallTableGuard {
    Database& db;
    ~RecallTableGuard() {
        try {
            db.Execute(QStringLiteral("DROP TABLE IF EXISTS AccountingTemp2"));
        } catch (const DbError&) {
        }
    }
};

}  // namespace

QString ReportText(const ReportChoices& choices, const QList<ReportEntry>& entries) {
    const QList<Counted> counted = CountingEntries(choices, entries);
    switch (choices.kind) {
        case ReportKind::IncomeAndSpending:
            return IncomeAndSpending(choices, counted);
        case ReportKind::SpendingByPayee:
            return Totals(choices, counted, true);
        case ReportKind::SpendingByCategory:
            return Totals(choices, counted, false);
    }
    return QString();
}

QString CalculateReport(const ReportChoices& c) {
    auto shared = OpenAccounting();
    auto local = OpenDatabase(QString::fromLatin1(LocalDatabaseFile));
    Database& db = local.db();
    const RecallTableGuard dropped{db};
    // The entries chosen by every list of fewer than 100 names and by the
    // dates; a longer list is taken whole, as every layout matches the names
    // again. The names are bound: a name as written (a to z in either case),
    // or by its key (trimmed, any letter in either case), as the layouts
    // match it.
    constexpr int kWholeList = 100;
    QString where = QStringLiteral(" WHERE Date >= ?1 AND Date <= ?2");
    QVariantList bound{c.from.toString(Qt::ISODate), c.to.toString(Qt::ISODate)};
    const struct {
        const QStringList& names;
        const char* column;
    } filters[] = {{c.accounts, "AccountID"}, {c.categories, "Category"}, {c.payees, "Payee"}};
    for (const auto& f : filters) {
        if (f.names.size() >= kWholeList) continue;
        const int first = int(bound.size()) + 1;
        where += QStringLiteral(" AND (%1 IN (%2) OR qv_key(%1) IN (%3))")
                     .arg(QLatin1String(f.column), Placeholders(first, f.names.size()),
                          Placeholders(first + int(f.names.size()), f.names.size()));
        for (const QString& n : f.names) bound << n;
        for (const QString& n : f.names) bound << KeyOf(n);
    }
    const QString columns =
        QStringLiteral("AccountID, Date, CheckID, Payee, Description, Deposit, Withdrawal, Category, Cleared");
    const QString chosen =
        QStringLiteral("SELECT %1 FROM Accounting%2 ORDER BY rowid").arg(columns, where);
    InOneTransaction(db, [&] {
        db.Execute(QStringLiteral("DELETE FROM AccountingTemp"));
        schema::Table layout = *schema::FindMainTable(QStringLiteral("Accounting"));
        layout.name = QStringLiteral("AccountingTemp2");
        layout.seedRows.clear();
        db.Execute(schema::CreateTableSql(layout));
        const QString insert = QStringLiteral("INSERT INTO AccountingTemp2 (%1) ").arg(columns);
        if (shared.db().Path() == db.Path()) {
            // One file for the register and the shop: copied by the engine.
            db.Execute(insert + chosen, bound);
            return;
        }
        CopyRows(shared.db(), chosen, db, insert + QStringLiteral("VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"), {},
                 bound);
    });
    QList<ReportEntry> entries;
    entries.reserve(db.SelectValue(QStringLiteral("SELECT count(*) FROM AccountingTemp2")).toInt());
    QHash<QString, QDate> dates;  // a long history has many entries a day
    db.ForEachRow(QStringLiteral("SELECT AccountID, Date, CheckID, Payee, Deposit, Withdrawal, Category"
                                 " FROM AccountingTemp2 ORDER BY rowid"),
                  {}, [&](const QVariantList& r) {
                      const QString stored = r.at(1).toString();
                      auto date = dates.constFind(stored);
                      if (date == dates.constEnd())
                          date = dates.insert(stored, QDate::fromString(stored, Qt::ISODate));
                      entries.append({r.at(0).toString(), *date, r.at(2).toString(), r.at(3).toString(),
                                      r.at(4).toDouble(), r.at(5).toDouble(), r.at(6).toString()});
                  });
    // By date, and within a date in the order they were written (a
    // checkbook is mostly written in date order already).
    const auto byDate = [](const ReportEntry& a, const ReportEntry& b) { return a.date < b.date; };
    if (!std::is_sorted(entries.begin(), entries.end(), byDate))
        std::stable_sort(entries.begin(), entries.end(), byDate);
    return ReportText(c, entries);
}

}  // namespace qv
