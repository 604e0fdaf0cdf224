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
#include "ui/globals.h"
#include "ui/phrases.h"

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
    double earned = 0;      // price x the item's commission percent
    double commission = 0;  // what the employee earns of it
};

// Entries read from the rows of one query: the date text of each stored day
// made once.
class Entries {
public:
    Entry& Add(const QVariant& day, const QString& second, const QVariant& quantity, const QVariant& price) {
        auto it = dates_.constFind(day.toString());
        if (it == dates_.constEnd())
            it = dates_.insert(day.toString(),
                               TrimSpaces(DateText(QDate::fromString(day.toString().left(10), Qt::ISODate))));
        list_.append({*it, TrimSpaces(second), quantity.toDouble(), price.toDouble()});
        return list_.last();
    }
    const QList<Entry>& List() const { return list_; }

private:
    QHash<QString, QString> dates_;
    QList<Entry> list_;
};

// The table: the subject as its title, the lines, then the totals of the
// quantity (a refund taking its quantity off), of the amount and, for an
// employee, of the commission. Every column is at least its heading's
// length plus `headingExtra`.
QString WriteDetailed(const QString& subject, const QStringList& headings, int headingExtra, const QList<Entry>& entries) {
    if (entries.isEmpty()) return NoDataText();
    const bool commission = headings.size() == 5;
    ReportTextTable table(SoldLineColumns(headings, headingExtra));
    table.AddTitle(subject);
    table.ReserveRows(entries.size());
    double quantity = 0, amount = 0, earned = 0;
    // A year of lines holds few distinct quantities and prices: each text
    // is made once.
    QHash<double, QString> quantities, prices;
    const auto textOf = [](QHash<double, QString>& made, double value, QString (*make)(double)) {
        auto it = made.constFind(value);
        if (it == made.constEnd()) it = made.insert(value, make(value));
        return *it;
    };
    for (const Entry& e : entries) {
        QStringList cells{e.date, e.second, textOf(quantities, e.quantity, &NumberText),
                          textOf(prices, e.price, &CurrencyText)};
        if (commission) {
            // The cells without the currency and in two decimals, the column
            // as wide as the currency's form.
            cells << FormatMoneyGrouped(e.commission, 2);
            table.Widen(4, int(CurrencyText(e.earned).size()));
            earned = RoundMoney(earned + e.commission);
        }
        table.AddRow(std::move(cells));
        quantity = AddQuantity(quantity, SignedQuantity(e.quantity, e.price));
        amount = RoundMoney(amount + e.price);
    }
    const QString separator = QStringLiteral(": ");
    table.AddTotal(headings.at(2) + separator + NumberText(quantity));
    table.AddTotal(headings.at(3) + separator + CurrencyText(amount));
    if (commission) table.AddTotal(headings.at(4) + separator + CurrencyText(earned));
    return table.Text();
}

QString ProductReport(Database& db, const QString& item, const QVariantList& period) {
    Entries entries;
    db.ForEachRow(PeriodLines(QStringLiteral("v.invoiceid, c.qty, c.price"),
                              QStringLiteral(" AND c.ItemID = ?3 COLLATE BINARY")),
                  QVariantList(period) << item,
                  [&](const QVariantList& row) { entries.Add(row.at(0), row.at(1).toString(), row.at(2), row.at(3)); });
    return WriteDetailed(item,
                         {Heading("Date", "DtoE.Date"), Heading("Invoice", "I.invoice"), Heading("Quantity", "PmtoR.qty"),
                          Heading("Total", "TitoT.total")},
                         1, entries.List());
}

QString CustomerReport(Database& db, const QString& name, const QVariantList& period) {
    // The customers of that name: a line is listed once for every one of
    // them its customer number names.
    QHash<qint64, int> named;
    db.ForEachRow(QStringLiteral("SELECT customerid, FName, Lname FROM Customer WHERE customerid IS NOT NULL"), {},
                  [&](const QVariantList& row) {
                      if (FullName(row.at(1), row.at(2)) == name) ++named[row.at(0).toLongLong()];
                  });
    Entries entries;
    if (!named.isEmpty())
        db.ForEachRow(PeriodLines(QStringLiteral("c.customerid, c.ItemID, c.qty, c.price"),
                                  QStringLiteral(" AND c.customerid IS NOT NULL")),
                      period, [&](const QVariantList& row) {
                          for (int n = named.value(row.at(1).toLongLong()); n > 0; --n)
                              entries.Add(row.at(0), row.at(2).toString(), row.at(3), row.at(4));
                      });
    return WriteDetailed(name,
                         {Heading("Date", "DtoE.Date"), Heading("Product/Service", "PmtoR.ProductService"),
                          Heading("Quantity", "PmtoR.qty"), Heading("Total", "TitoT.total")},
                         1, entries.List());
}

// The items by their number as the lines find them, with a value of each.
QMultiHash<QString, QVariant> ItemsByNumber(Database& db, const QString& column, const QString& condition,
                                            const QVariantList& params) {
    QMultiHash<QString, QVariant> items;
    db.ForEachRow(QStringLiteral("SELECT ItemID, %1 FROM Inventory WHERE ItemID IS NOT NULL%2 ORDER BY rowid")
                      .arg(column, condition),
                  params, [&](const QVariantList& row) { items.insert(ColumnCompareKey(row.at(0).toString()), row.at(1)); });
    return items;
}

QString EmployeeReport(Database& db, const QString& name, const QVariantList& period) {
    // The employees of that name by their number as the invoices find them,
    // each with whether it earns commission.
    QMultiHash<QString, bool> named;
    db.ForEachRow(QStringLiteral("SELECT empnumber, empfn, empln, commision FROM Employee WHERE empnumber IS NOT NULL"),
                  {}, [&](const QVariantList& row) {
                      if (FullName(row.at(1), row.at(2)) == name)
                          named.insert(ColumnCompareKey(row.at(0).toString()), YesNoValue(row.at(3)));
                  });
    Entries entries;
    if (!named.isEmpty()) {
        const QMultiHash<QString, QVariant> percent = ItemsByNumber(db, QStringLiteral("comm"), QString(), {});
        // Only the invoices of employees of that name are read.
        db.ForEachRow(
            PeriodLines(QStringLiteral("v.salesperson, c.ItemID, c.qty, c.price"),
                        QStringLiteral(" AND v.salesperson IN (SELECT empnumber FROM Employee WHERE"
                                       " coalesce(empfn, '') || ' ' || coalesce(empln, '') = ?3 COLLATE BINARY)")),
            QVariantList(period) << name, [&](const QVariantList& row) {
                if (row.at(2).isNull()) return;
                const QList<bool> earns = named.values(ColumnCompareKey(row.at(1).toString()));
                const QList<QVariant> percents = percent.values(ColumnCompareKey(row.at(2).toString()));
                for (bool earning : earns)
                    for (const QVariant& p : percents) {
                        Entry& e = entries.Add(row.at(0), row.at(2).toString(), row.at(3), row.at(4));
                        e.earned = e.price * p.toDouble() / 100;
                        e.commission = earning ? e.earned : 0;
                    }
            });
    }
    return WriteDetailed(name,
                         {Heading("Date", "DtoE.Date"), Heading("ItemID", "I.ItemID"), Heading("Quantity", "PmtoR.qty"),
                          Heading("Price", "PmtoR.price"), Heading("Commission", "C.Commission")},
                         1, entries.List());
}

QString ClassReport(Database& db, const QString& name, const QVariantList& period) {
    // The items of the class as they stand now: a line of an item in it is
    // listed once for each of its rows.
    const QMultiHash<QString, QVariant> inClass =
        ItemsByNumber(db, QStringLiteral("Class"), QStringLiteral(" AND Class = ?1 COLLATE BINARY"), {name});
    Entries entries;
    if (!inClass.isEmpty())
        db.ForEachRow(PeriodLines(QStringLiteral("c.ItemID, c.qty, c.price"),
                                  QStringLiteral(" AND c.ItemID IN (SELECT ItemID FROM Inventory WHERE"
                                                 " Class = ?3 COLLATE BINARY)")),
                      QVariantList(period) << name, [&](const QVariantList& row) {
                          if (row.at(1).isNull()) return;
                          for (qsizetype n = inClass.count(ColumnCompareKey(row.at(1).toString())); n > 0; --n)
                              entries.Add(row.at(0), row.at(1).toString(), row.at(2), row.at(3));
                      });
    return WriteDetailed(name,
                         {Heading("Date", "DtoE.Date"), Heading("ItemID", "I.ItemID"), Heading("Quantity", "PmtoR.qty"),
                          Heading("Total", "TitoT.total")},
                         0, entries.List());
}

}  // namespace

QString DetailedReport(ReportSubject subject, const QString& subjectText, const ReportDays& period) {
    DbHandle file = OpenDatabase(DatabasePath);
    Database& db = file.db();
    const QVariantList params = PeriodParams(period);
    switch (subject) {
        case ReportSubject::Product: return ProductReport(db, subjectText, params);
        case ReportSubject::Customer: return CustomerReport(db, subjectText, params);
        case ReportSubject::Employee: return EmployeeReport(db, subjectText, params);
        case ReportSubject::Class: break;
    }
    return ClassReport(db, subjectText, params);
}

}  // namespace qv
