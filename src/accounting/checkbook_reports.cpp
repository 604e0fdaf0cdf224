// The checkbook's reports: the chosen entries gathered in the register's
// scratch table, and the three fixed-column layouts.

#include "accounting/checkbook_reports.h"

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

bool Listed(const QStringList& names, const QString& value) {
    const QString key = KeyOf(value);
    for (const QString& n : names)
        if (KeyOf(n) == key) return true;
    return false;
}

bool Counts(const ReportChoices& c, const ReportEntry& e) {
    return Listed(c.accounts, e.account) && Listed(c.categories, e.category) && Listed(c.payees, e.payee);
}

bool InRange(const ReportChoices& c, const ReportEntry& e) { return e.date >= c.from && e.date <= c.to; }

QString IncomeAndSpending(const ReportChoices& c, const QList<ReportEntry>& entries) {
    QList<ReportEntry> taken;
    qsizetype wc = 0, wp = 0, wa = 0, wk = 0;
    for (const ReportEntry& e : entries) {
        if (!Counts(c, e)) continue;
        taken << e;
        wc = std::max(wc, TrimSpaces(e.checkId).size());
        wp = std::max(wp, TrimSpaces(e.payee).size());
        wa = std::max({wa, Amount(e.deposit).size(), Amount(e.withdrawal).size()});
        wk = std::max(wk, TrimSpaces(e.category).size());
    }
    wc += 2, wp += 2, wa += 2, wk += 2;
    std::stable_sort(taken.begin(), taken.end(),
                     [](const ReportEntry& a, const ReportEntry& b) { return a.date < b.date; });

    const QString title = LanguageIsEnglish() ? QStringLiteral("INCOME & SPENDING - REPORT")
                                              : Phrase(QStringLiteral("I.IAS")) + QStringLiteral(" - ") +
                                                    Phrase(QStringLiteral("PmtoR.Report"));
    const QString heads = QStringLiteral("Date") + Blanks(8) + QStringLiteral("Check#") + Blanks(wc - 5) +
                          QStringLiteral("Payee") + Blanks(wp - 4) + Blanks(wa - 6) + QStringLiteral("Amount") +
                          Blanks(wa - 4) + QStringLiteral("Category");
    QString text = title + kEnd + Dashes(27) + kEnd + kEnd + heads + kEnd + Dashes(heads.size()) + kEnd + kEnd;
    for (const ReportEntry& e : taken) {
        if (!InRange(c, e)) continue;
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

// One section of the totals: each name's total of one amount, money in
// double so that cents hold above 100,000.
QString TotalsSection(const ReportChoices& c, const QList<ReportEntry>& entries, bool byPayee, bool deposits) {
    const QStringList& names = byPayee ? c.payees : c.categories;
    struct Row {
        QString name;
        double total = 0;
    };
    QList<Row> rows;
    qsizetype wn = 0, wa = 0;
    for (const QString& wanted : names) {
        Row row;
        const QString key = KeyOf(wanted);
        for (const ReportEntry& e : entries) {
            const QString& name = byPayee ? e.payee : e.category;
            if (KeyOf(name) != key || !Counts(c, e) || !InRange(c, e)) continue;
            row.total += deposits ? e.deposit : e.withdrawal;
            row.name = name;
            wa = std::max(wa, Amount(row.total).size());
        }
        wn = std::max(wn, TrimSpaces(row.name).size());
        rows << row;
    }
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

QString Totals(const ReportChoices& c, const QList<ReportEntry>& entries, bool byPayee) {
    const bool english = LanguageIsEnglish();
    QString title;
    if (byPayee)
        title = english ? QStringLiteral("SPENDING & EARNING BY PAYEE - REPORT") : Phrase(QStringLiteral("S.sebp"));
    else
        title = english ? QStringLiteral("SPENDING & EARNING BY CATEGORY - REPORT") : Phrase(QStringLiteral("S.sebc"));
    const QString spending = english ? QStringLiteral("SPENDING - REPORT") : Phrase(QStringLiteral("S.SR"));
    const QString earning = english ? QStringLiteral("EARNING - REPORT") : Phrase(QStringLiteral("DtoE.er"));
    return title + kEnd + Dashes(byPayee ? 36 : 39) + kEnd + kEnd + spending + kEnd + Dashes(18) + kEnd + kEnd +
           TotalsSection(c, entries, byPayee, false) + kEnd + kEnd + earning + kEnd + Dashes(17) + kEnd + kEnd +
           TotalsSection(c, entries, byPayee, true);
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
    switch (choices.kind) {
        case ReportKind::IncomeAndSpending:
            return IncomeAndSpending(choices, entries);
        case ReportKind::SpendingByPayee:
            return Totals(choices, entries, true);
        case ReportKind::SpendingByCategory:
            return Totals(choices, entries, false);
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
                db.Execute(QStringLiteral("INSERT INTO AccountingTemp2 (AccountID, Date, CheckID, Payee, Description,"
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
