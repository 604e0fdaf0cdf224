// The four detailed reports: every line of the period that belongs to one
// item, customer, employee or class, by invoice date, with its totals.

#include <QHash>
#include <QList>

#include "db/key_index.h"
#include "db/table_openers.h"
#include "platform/text.h"
#include "reports/customized_report_lines.h"
#include "reports/customized_reports.h"
#include "reports/report_text_table.h"
#include "reports/report_texts.h"
#include "ui/decimal.h"
#include "ui/phrases.h"
#include "ui/regional.h"

namespace qv {
namespace {

using report_lines::AddQuantity;
using report_lines::PeriodParams;
using report_lines::SignedQuantity;

QString Heading(const char* english, const char* key) {
    return Tr(QString::fromLatin1(english), QString::fromLatin1(key));
}

// The lines of the period joined with their invoices, by date; the lines of
// one day as they were sold.
QString PeriodLines(const QString& columns, const QString& condition = QString()) {
    return QStringLiteral("SELECT v.Date, %1 FROM Invoice v JOIN \"Cross\" c ON c.invoiceid = v.invoiceid"
                          " WHERE v.Date BETWEEN ?1 AND ?2%2 ORDER BY v.Date, v.rowid, c.rowid")
        .arg(columns, condition);
}

// A first name, a blank and a last name, as the subject list shows a
// customer or an employee.
QString FullName(const QVariant& first, const QVariant& last) {
    return first.toString() + QLatin1Char(' ') + last.toString();
}

// One line of a detailed report.
struct Entry {
    QString date, second;
    double quantity = 0, price = 0;
    double percent = 0;    // the item's commission percent
    bool earns = false;    // the employee earns commission
};

// Entries read from the rows of one query, each row's stored day in its
// first column.
class Entries {
public:
    // A line of `row` listed with `second`, its quantity and price in the
    // columns from `quantity` on.
    Entry& Add(const RowView& row, const QString& second, int quantity) {
        list_.append({DayText(row.Utf8(0)), second, row.Double(quantity), row.Double(quantity + 1)});
        return list_.last();
    }
    const QList<Entry>& List() const { return list_; }

private:
    // The date text of a stored day: the lines come by day, so it is made
    // once for each.
    const QString& DayText(QByteArrayView day) {
        if (day != lastDay_ || list_.isEmpty()) {
            lastDay_ = day.toByteArray();
            lastText_ = TrimSpaces(DateText(QDate::fromString(QString::fromUtf8(day).left(10), Qt::ISODate)));
        }
        return lastText_;
    }

    QByteArray lastDay_;
    QString lastText_;
    QList<Entry> list_;
};

// The table: the subject as its title, the lines, then the totals of the
// quantity (a refund taking its quantity off), of the amount and, for an
// employee, of the commission. Every column is at least its heading's
// length plus `headingExtra`.
QString WriteDetailed(const QString& subject, const QStringList& headings, int headingExtra, const QList<Entry>& entries,
                      const ReportProgress& progress) {
    if (entries.isEmpty()) return NoDataText();
    const bool commission = headings.size() == 5;
    ReportTextTable table(SoldLineColumns(headings, headingExtra));
    table.AddTitle(subject);
    table.ReserveRows(entries.size());
    double quantity = 0;
    MoneySum amount, earnedTotal;
    // A year of lines holds few distinct quantities and prices: each text
    // is made once.
    QHash<double, QString> quantities, prices;
    const auto textOf = [](QHash<double, QString>& made, double value, QString (*make)(double)) {
        auto it = made.constFind(value);
        if (it == made.constEnd()) it = made.insert(value, make(value));
        return *it;
    };
    for (const Entry& e : entries) {
        progress.Row();
        QStringList cells{e.date, e.second, textOf(quantities, e.quantity, &NumberText),
                          textOf(prices, e.price, &CurrencyText)};
        if (commission) {
            // The cells without the currency and in two decimals, the column
            // as wide as the currency's form of what the line earns at the
            // item's percent, whether the employee earns it or not.
            const Decimal earned = Decimal(e.price).Percent(e.percent);
            const Decimal commissionOf = e.earns ? earned : Decimal();
            cells << FormatMoneyGrouped(commissionOf.Money(2), 2);
            table.Widen(4, int(CurrencyText(earned.Money()).size()));
            earnedTotal += commissionOf;
        }
        table.AddRow(std::move(cells));
        quantity = AddQuantity(quantity, SignedQuantity(e.quantity, e.price));
        amount += e.price;
    }
    const QString separator = QStringLiteral(": ");
    table.AddTotal(headings.at(2) + separator + NumberText(quantity));
    table.AddTotal(headings.at(3) + separator + CurrencyText(amount.Money()));
    if (commission) table.AddTotal(headings.at(4) + separator + CurrencyText(earnedTotal.Money()));
    return table.Text();
}

QString ProductReport(Database& db, const QString& item, const QVariantList& period, const ReportProgress& progress) {
    Entries entries;
    db.ForEachRow(PeriodLines(QStringLiteral("v.invoiceid, c.qty, c.price"),
                              QStringLiteral(" AND c.ItemID = ?3 COLLATE BINARY")),
                  QVariantList(period) << item,
                  [&](const RowView& row) {
                      progress.Row();
                      entries.Add(row, TrimSpaces(row.Value(1).toString()), 2);
                  });
    return WriteDetailed(item,
                         {Heading("Date", "DtoE.Date"), Heading("Invoice", "I.invoice"), Heading("Quantity", "PmtoR.qty"),
                          Heading("Total", "TitoT.total")},
                         1, entries.List(), progress);
}

QString CustomerReport(Database& db, const QString& name, const QVariantList& period, const ReportProgress& progress) {
    // The customers of that name: a line is listed once for every one of
    // them its customer number names.
    QHash<qint64, int> named;
    db.ForEachRow(QStringLiteral("SELECT customerid, FName, Lname FROM Customer WHERE customerid IS NOT NULL"), {},
                  [&](const QVariantList& row) {
                      progress.Row();
                      if (FullName(row.at(1), row.at(2)) == name) ++named[row.at(0).toLongLong()];
                  });
    Entries entries;
    if (!named.isEmpty())
        db.ForEachRow(PeriodLines(QStringLiteral("c.customerid, c.ItemID, c.qty, c.price"),
                                  QStringLiteral(" AND c.customerid IS NOT NULL")),
                      period, [&](const RowView& row) {
                          progress.Row();
                          const int n = named.value(row.Value(1).toLongLong());
                          if (n == 0) return;
                          const QString item = TrimSpaces(row.Value(2).toString());
                          for (int i = 0; i < n; ++i) entries.Add(row, item, 3);
                      });
    return WriteDetailed(name,
                         {Heading("Date", "DtoE.Date"), Heading("Product/Service", "PmtoR.ProductService"),
                          Heading("Quantity", "PmtoR.qty"), Heading("Total", "TitoT.total")},
                         1, entries.List(), progress);
}

// The items by their number as the lines find them, with a value of each.
QMultiHash<QString, QVariant> ItemsByNumber(Database& db, const QString& column, const QString& condition,
                                            const QVariantList& params, const ReportProgress& progress) {
    QMultiHash<QString, QVariant> items;
    db.ForEachRow(QStringLiteral("SELECT ItemID, %1 FROM Inventory WHERE ItemID IS NOT NULL%2 ORDER BY rowid")
                      .arg(column, condition),
                  params, [&](const QVariantList& row) {
                      progress.Row();
                      items.insert(ColumnCompareKey(row.at(0).toString()), row.at(1));
                  });
    return items;
}

QString EmployeeReport(Database& db, const QString& name, const QVariantList& period, const ReportProgress& progress) {
    // The employees of that name by their number as the invoices find them,
    // each with whether it earns commission.
    QMultiHash<QString, bool> named;
    db.ForEachRow(QStringLiteral("SELECT empnumber, empfn, empln, commision FROM Employee WHERE empnumber IS NOT NULL"),
                  {}, [&](const QVariantList& row) {
                      progress.Row();
                      if (FullName(row.at(1), row.at(2)) == name)
                          named.insert(ColumnCompareKey(row.at(0).toString()), YesNoValue(row.at(3)));
                  });
    Entries entries;
    if (!named.isEmpty()) {
        const QMultiHash<QString, QVariant> percent = ItemsByNumber(db, QStringLiteral("comm"), QString(), {}, progress);
        // Only the invoices of employees of that name are read.
        db.ForEachRow(
            PeriodLines(QStringLiteral("v.salesperson, c.ItemID, c.qty, c.price"),
                        QStringLiteral(" AND v.salesperson IN (SELECT empnumber FROM Employee WHERE"
                                       " coalesce(empfn, '') || ' ' || coalesce(empln, '') = ?3 COLLATE BINARY)")),
            QVariantList(period) << name, [&](const RowView& row) {
                progress.Row();
                if (row.IsNull(2)) return;
                const QList<bool> earns = named.values(ColumnCompareKey(row.Value(1).toString()));
                const QString itemId = row.Value(2).toString();
                const QList<QVariant> percents = percent.values(ColumnCompareKey(itemId));
                const QString item = TrimSpaces(itemId);
                for (bool earning : earns)
                    for (const QVariant& p : percents) {
                        Entry& e = entries.Add(row, item, 3);
                        e.percent = p.toDouble();
                        e.earns = earning;
                    }
            });
    }
    return WriteDetailed(name,
                         {Heading("Date", "DtoE.Date"), Heading("ItemID", "I.ItemID"), Heading("Quantity", "PmtoR.qty"),
                          Heading("Price", "PmtoR.price"), Heading("Commission", "C.Commission")},
                         1, entries.List(), progress);
}

QString ClassReport(Database& db, const QString& name, const QVariantList& period, const ReportProgress& progress) {
    // The items of the class as they stand now: a line of an item in it is
    // listed once for each of its rows.
    const QMultiHash<QString, QVariant> inClass =
        ItemsByNumber(db, QStringLiteral("Class"), QStringLiteral(" AND Class = ?1 COLLATE BINARY"), {name}, progress);
    Entries entries;
    if (!inClass.isEmpty()) {
        // Every line of the period is read and matched here, each item
        // number as the lines write it looked up once: a class holds a
        // quarter of the inventory, and matching a year of lines against it
        // in the query took longer than the rest of the report.
        struct Item {
            qsizetype rows;
            QString shown;
        };
        QHash<QByteArray, Item> items;
        db.ForEachRow(PeriodLines(QStringLiteral("c.ItemID, c.qty, c.price")), period, [&](const RowView& row) {
            progress.Row();
            if (row.IsNull(1)) return;
            const QByteArrayView id = row.Utf8(1);
            auto it = items.constFind(QByteArray::fromRawData(id.data(), id.size()));
            if (it == items.constEnd()) {
                const QString text = QString::fromUtf8(id);
                it = items.insert(id.toByteArray(), {inClass.count(ColumnCompareKey(text)), TrimSpaces(text)});
            }
            for (qsizetype n = it->rows; n > 0; --n) entries.Add(row, it->shown, 2);
        });
    }
    return WriteDetailed(name,
                         {Heading("Date", "DtoE.Date"), Heading("ItemID", "I.ItemID"), Heading("Quantity", "PmtoR.qty"),
                          Heading("Total", "TitoT.total")},
                         0, entries.List(), progress);
}

}  // namespace

QString DetailedReport(ReportSubject subject, const QString& subjectText, const ReportDays& period,
                       const ReportProgress& progress) {
    DbHandle file = OpenDatabase(DatabasePath);
    Database& db = file.db();
    const QVariantList params = PeriodParams(period);
    switch (subject) {
        case ReportSubject::Product: return ProductReport(db, subjectText, params, progress);
        case ReportSubject::Customer: return CustomerReport(db, subjectText, params, progress);
        case ReportSubject::Employee: return EmployeeReport(db, subjectText, params, progress);
        case ReportSubject::Class: break;
    }
    return ClassReport(db, subjectText, params, progress);
}

}  // namespace qv
