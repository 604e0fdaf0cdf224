// The checkbook's reports: the chosen entries gathered in the register's
// scratch table, and the three fixed-column layouts.

#include "accounting/checkbook_reports.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "db/schema.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "platform/text.h"
#include "reports/report_texts.h"
#include "ui/phrases.h"
#include "ui/regional.h"

namespace qv {
namespace {

const QString kEnd = QStringLiteral("\r\n");

QString Blanks(qsizetype n) { return QString(std::max<qsizetype>(0, n), QLatin1Char(' ')); }
QString Dashes(qsizetype n) { return QString(std::max<qsizetype>(0, n), QLatin1Char('-')); }

// The amount text of the reports: DecimalPlaces decimals, grouped.
QString Amount(double value) { return FormatMoneyGrouped(value); }
bool IsZeroText(const QString& amount) { return amount == Amount(0); }

QSet<QString> Keys(const QStringList& names) {
    QSet<QString> keys;
    for (const QString& n : names) keys.insert(KeyOf(n));
    return keys;
}

// An entry with what every layout asks of it worked out once.
struct Counted {
    const ReportEntry* entry;
    bool inRange;
    QString payeeKey, categoryKey;
};

// The entries that count, in stored order: account, category and payee
// among the chosen names.
QList<Counted> CountingEntries(const ReportChoices& c, const QList<ReportEntry>& entries) {
    const QSet<QString> accounts = Keys(c.accounts), categories = Keys(c.categories), payees = Keys(c.payees);
    QList<Counted> counted;
    for (const ReportEntry& e : entries) {
        Counted k{&e, e.date >= c.from && e.date <= c.to, KeyOf(e.payee), KeyOf(e.category)};
        if (accounts.contains(KeyOf(e.account)) && categories.contains(k.categoryKey) && payees.contains(k.payeeKey))
            counted << k;
    }
    return counted;
}

QString IncomeAndSpending(const ReportChoices& c, const QList<Counted>& counted) {
    QList<Counted> taken = counted;
    qsizetype wc = 0, wp = 0, wa = 0, wk = 0;
    for (const Counted& k : taken) {
        const ReportEntry& e = *k.entry;
        wc = std::max(wc, TrimSpaces(e.checkId).size());
        wp = std::max(wp, TrimSpaces(e.payee).size());
        wa = std::max({wa, Amount(e.deposit).size(), Amount(e.withdrawal).size()});
        wk = std::max(wk, TrimSpaces(e.category).size());
    }
    wc += 2, wp += 2, wa += 2, wk += 2;
    std::stable_sort(taken.begin(), taken.end(),
                     [](const Counted& a, const Counted& b) { return a.entry->date < b.entry->date; });

    const QString title = LanguageIsEnglish() ? QStringLiteral("INCOME & SPENDING - REPORT")
                                              : Phrase(QStringLiteral("I.IAS")) + QStringLiteral(" - ") +
                                                    Phrase(QStringLiteral("PmtoR.Report"));
    const QString heads = QStringLiteral("Date") + Blanks(8) + QStringLiteral("Check#") + Blanks(wc - 5) +
                          QStringLiteral("Payee") + Blanks(wp - 4) + Blanks(wa - 6) + QStringLiteral("Amount") +
                          Blanks(wa - 4) + QStringLiteral("Category");
    QString text = title + kEnd + Dashes(27) + kEnd + kEnd + heads + kEnd + Dashes(heads.size()) + kEnd + kEnd;
    for (const Counted& k : taken) {
        if (!k.inRange) continue;
        const ReportEntry& e = *k.entry;
        QString line = DateText(e.date) + Blanks(2);
        // The empty marker, as the register stores it, shows as no number.
        line += e.checkId == QLatin1String("none") ? Blanks(wc)
                                                   : e.checkId + Blanks(wc - TrimSpaces(e.checkId).size());
        line += Blanks(1) + e.payee + Blanks(wp - TrimSpaces(e.payee).size());
        const QString deposit = Amount(e.deposit), withdrawal = Amount(e.withdrawal);
        if (!IsZeroText(deposit)) line += Blanks(wa - deposit.size()) + QLatin1Char('+') + deposit + Blanks(2);
        if (!IsZeroText(withdrawal))
            line += Blanks(wa - withdrawal.size()) + QLatin1Char('-') + withdrawal + Blanks(2);
        line += Blanks(1) + e.category + Blanks(wk - TrimSpaces(e.category).size());
        text += line + kEnd;
    }
    return text;
}

// One section of the totals: each name's total of one amount (money in
// double, so that cents hold above 100,000), in one pass over the entries.
QString TotalsSection(const ReportChoices& c, const QList<Counted>& counted, bool byPayee, bool deposits) {
    const QStringList& names = byPayee ? c.payees : c.categories;
    struct Row {
        QString name;  // as the last of its entries stores it
        double total = 0;
    };
    QList<Row> rows(names.size());
    QHash<QString, qsizetype> place;
    for (qsizetype i = 0; i < names.size(); ++i) place.insert(KeyOf(names.at(i)), i);
    qsizetype wn = 0, wa = 0;
    for (const Counted& k : counted) {
        if (!k.inRange) continue;
        const qsizetype i = place.value(byPayee ? k.payeeKey : k.categoryKey, -1);
        if (i < 0) continue;
        Row& row = rows[i];
        row.total += deposits ? k.entry->deposit : k.entry->withdrawal;
        row.name = byPayee ? k.entry->payee : k.entry->category;
        wa = std::max(wa, Amount(row.total).size());
    }
    for (const Row& r : rows) wn = std::max(wn, TrimSpaces(r.name).size());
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
        const QString amount = Amount(r.total);
        if (IsZeroText(amount)) continue;
        text += r.name + Blanks(wn + 2 - TrimSpaces(r.name).size()) + Blanks(wa + 2 - amount.size()) + sign + amount +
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

QVariantList Bound(const QStringList& names) {
    QVariantList values;
    for (const QString& n : names) values << n;
    return values;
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
    // A list of 100 names or more is taken whole: every layout matches the
    // names again.
    constexpr int kWholeList = 100;
    InOneTransaction(db, [&] {
        db.Execute(QStringLiteral("DELETE FROM AccountingTemp"));
        schema::Table layout = *schema::FindMainTable(QStringLiteral("Accounting"));
        layout.name = QStringLiteral("AccountingTemp2");
        layout.seedRows.clear();
        db.Execute(schema::CreateTableSql(layout));
        const bool someAccounts = c.accounts.size() < kWholeList;
        shared.db().ForEachRow(
            QStringLiteral("SELECT AccountID, Date, CheckID, Payee, Description, Deposit, Withdrawal, Category, Cleared"
                           " FROM Accounting%1 ORDER BY Date, rowid")
                .arg(someAccounts ? QStringLiteral(" WHERE AccountID IN (%1)").arg(Placeholders(1, c.accounts.size()))
                                  : QString()),
            someAccounts ? Bound(c.accounts) : QVariantList(), [&db](const QVariantList& r) {
                db.ExecuteKept(QStringLiteral("INSERT INTO AccountingTemp2 (AccountID, Date, CheckID, Payee, Description,"
                                          " Deposit, Withdrawal, Category, Cleared)"
                                          " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"),
                           r);
            });
        const struct {
            const QStringList& names;
            const char* column;
        } filters[] = {{c.categories, "Category"}, {c.payees, "Payee"}};
        for (const auto& f : filters)
            if (f.names.size() < kWholeList)
                db.Execute(QStringLiteral("DELETE FROM AccountingTemp2 WHERE %1 IS NULL OR %1 NOT IN (%2)")
                               .arg(QLatin1String(f.column), Placeholders(1, f.names.size())),
                           Bound(f.names));
        db.Execute(QStringLiteral("DELETE FROM AccountingTemp2 WHERE Date < ?1 OR Date > ?2"),
                   {c.from.toString(Qt::ISODate), c.to.toString(Qt::ISODate)});
    });
    QList<ReportEntry> entries;
    db.ForEachRow(QStringLiteral("SELECT AccountID, Date, CheckID, Payee, Deposit, Withdrawal, Category"
                                 " FROM AccountingTemp2 ORDER BY rowid"),
                  {}, [&entries](const QVariantList& r) {
                      entries.append({r.at(0).toString(), QDate::fromString(r.at(1).toString(), Qt::ISODate),
                                      r.at(2).toString(), r.at(3).toString(), r.at(4).toDouble(), r.at(5).toDouble(),
                                      r.at(6).toString()});
                  });
    return ReportText(c, entries);
}

}  // namespace qv
