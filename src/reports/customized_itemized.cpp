// The four itemized reports: every subject of its table with what it sold in
// the period, the largest first.

#include <QHash>
#include <algorithm>
#include <vector>

#include "db/key_index.h"
#include "db/table_openers.h"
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

QString Text(const char* english, const char* key, const char* ending = "") {
    return Tr(QString::fromLatin1(english), QString::fromLatin1(key), QString::fromLatin1(ending));
}

struct Subject {
    QString first{}, last{};  // the shown name: a description, a class, or first and last name
    double quantity = 0;      // product/service
    qint64 lines = 0;         // the others
    MoneySum amount{};
    double highest = 0, lowest = 0;  // the amount as it stood after each line, rounded
};

// The subjects of a table in stored order, each findable by its key; every
// subject of a key takes the line, not only the first.
template <typename Key>
class Subjects {
public:
    void Add(const Key& key, Subject subject) {
        const int index = int(list_.size());
        list_.push_back(std::move(subject));
        next_.push_back(-1);
        auto it = last_.find(key);
        if (it == last_.end()) {
            first_.insert(key, index);
            last_.insert(key, index);
        } else {
            next_[size_t(*it)] = index;
            *it = index;
        }
    }
    template <typename Visit>
    void ForEach(const Key& key, Visit&& visit) {
        for (int i = first_.value(key, -1); i >= 0; i = next_[size_t(i)]) visit(list_[size_t(i)]);
    }
    bool Empty() const { return list_.empty(); }
    std::vector<Subject>& List() { return list_; }

private:
    std::vector<Subject> list_;
    std::vector<int> next_;
    QHash<Key, int> first_, last_;
};

// A line's amount added to its subject.
void AddAmount(Subject& s, double price) {
    ++s.lines;
    s.amount += price;
    const double shown = s.amount.Money();
    s.highest = std::max(s.highest, shown);
    s.lowest = std::min(s.lowest, shown);
}

bool AnyInvoice(Database& db, const QVariantList& period) {
    return db.SelectValue(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Invoice WHERE Date BETWEEN ?1 AND ?2)"), period)
        .toBool();
}

// The lines of the period's invoices (each line once, whatever the number
// of invoice rows of its number).
const QString kLinesOfPeriod =
    QStringLiteral(" FROM \"Cross\" WHERE invoiceid IN (SELECT invoiceid FROM Invoice WHERE Date BETWEEN ?1 AND ?2)");
// The lines joined with their invoices.
const QString kInvoiceLines = QStringLiteral(
    " FROM Invoice v JOIN \"Cross\" c ON c.invoiceid = v.invoiceid WHERE v.Date BETWEEN ?1 AND ?2");

void SortByAmount(std::vector<Subject>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const Subject& a, const Subject& b) { return a.amount.Value() > b.amount.Value(); });
}

// ---- product/service ------------------------------------------------------------

QString ProductReport(Database& db, const QString& firstHeading, const QVariantList& period,
                      const ReportProgress& progress) {
    progress.Stage(Text("Gathering Subjects...", "G2.gs", "..."));
    Subjects<QString> items;
    db.ForEachRow(QStringLiteral("SELECT ItemID, itemdescription FROM Inventory ORDER BY rowid"), {},
                  [&](const QVariantList& row) {
                      progress.Row();
                      items.Add(row.at(0).toString(), Subject{row.at(1).toString(), QString()});
                  });
    if (items.Empty()) return NoDataText();
    progress.Stage(Text("Gathering Invoices...", "G2.Gi", "..."));
    if (!AnyInvoice(db, period)) return NoDataText();
    progress.Stage(Text("Calculating Report...", "C.cr2", "..."));
    db.ForEachRow(QStringLiteral("SELECT ItemID, qty, price") + kLinesOfPeriod, period, [&](const QVariantList& row) {
        progress.Row();
        if (row.at(0).isNull()) return;
        const double price = row.at(2).toDouble(), quantity = SignedQuantity(row.at(1).toDouble(), price);
        items.ForEach(row.at(0).toString(), [&](Subject& s) {
            s.quantity = AddQuantity(s.quantity, quantity);
            s.amount += price;
        });
    });
    std::vector<Subject>& list = items.List();
    std::stable_sort(list.begin(), list.end(), [](const Subject& a, const Subject& b) { return a.quantity > b.quantity; });
    ReportTextTable table({{firstHeading},
                           {Text("Quantity", "PmtoR.quantity")},
                           {Text("Sales", "S.Sales"), Align::Right}});
    table.ReserveRows(qsizetype(list.size()));
    for (const Subject& s : list) {
        progress.Row();
        table.AddRow({s.first, NumberText(s.quantity), CurrencyText(s.amount.Money())});
    }
    return table.Text();
}

// ---- customer, employee, class ------------------------------------------------------

// The table of the customer, employee and class reports: the name column,
// the lines and the amount. `nameWidth` and `amountWidth` are the least
// widths the report gives them.
QString SubjectTable(std::vector<Subject>& list, const QString& firstHeading, const QString& amountHeading,
                     int nameWidth, int amountWidth, bool twoNames, const ReportProgress& progress) {
    SortByAmount(list);
    ReportTextTable table({{firstHeading, Align::Left, nameWidth},
                           {Text("Items", "I.items")},
                           {amountHeading, Align::Right, amountWidth}});
    table.ReserveRows(qsizetype(list.size()));
    for (const Subject& s : list) {
        progress.Row();
        table.AddRow({twoNames ? s.first + QLatin1Char(' ') + s.last : s.first, QString::number(s.lines),
                      CurrencyText(s.amount.Money())});
    }
    return table.Text();
}

// The name column: one wider than the longest first name and the longest
// last name with the blank between them, each part at least as wide as the
// heading.
struct NameWidths {
    int first = 0, last = 0;
    void Take(const Subject& s) {
        first = std::max<int>(first, s.first.size() + 1);
        last = std::max<int>(last, s.last.size());
    }
    int Column(const QString& heading) const {
        return std::max<int>(first, heading.size()) + std::max<int>(last, heading.size()) + 1;
    }
};

// The widest amount text a subject's amount had while its lines were added
// (an amount once longer, before a refund lowered it, still counts).
int CountedAmountWidth(const std::vector<Subject>& list) {
    int width = 0;
    for (const Subject& s : list) {
        if (s.lines == 0) continue;
        width = std::max<int>(width, CurrencyText(s.highest).size());
        width = std::max<int>(width, CurrencyText(s.lowest).size());
    }
    return width;
}

// The people of a table (its key, first and last names) in stored order,
// the name column's widths taken from them.
template <typename Key, typename KeyOf>
Subjects<Key> People(Database& db, const QString& sql, NameWidths& widths, KeyOf keyOf, const ReportProgress& progress) {
    Subjects<Key> people;
    db.ForEachRow(sql, {}, [&](const QVariantList& row) {
        progress.Row();
        const Subject s{row.at(1).toString(), row.at(2).toString()};
        widths.Take(s);
        people.Add(keyOf(row.at(0)), s);
    });
    return people;
}

QString CustomerReport(Database& db, const QString& firstHeading, const QVariantList& period,
                       const ReportProgress& progress) {
    progress.Stage(Text("Gathering Subjects...", "G2.gs", "..."));
    NameWidths widths;
    // A customer without a number is listed and takes no line.
    Subjects<qint64> customers =
        People<qint64>(db, QStringLiteral("SELECT customerid, FName, Lname FROM Customer ORDER BY rowid"), widths,
                       [](const QVariant& id) { return id.isNull() ? -1 : id.toLongLong(); }, progress);
    if (customers.Empty()) return NoDataText();
    progress.Stage(Text("Gathering Invoices...", "G2.Gi", "..."));
    if (!AnyInvoice(db, period)) return NoDataText();
    progress.Stage(Text("Calculating Report...", "C.cr2", "..."));
    bool counted = false;
    db.ForEachRow(QStringLiteral("SELECT customerid, price") + kLinesOfPeriod, period, [&](const QVariantList& row) {
        progress.Row();
        if (row.at(0).isNull()) return;
        customers.ForEach(row.at(0).toLongLong(), [&](Subject& s) {
            AddAmount(s, row.at(1).toDouble());
            counted = true;
        });
    });
    const QString amountHeading = Text("Purchases", "PmtoR.purchases");
    const int amountWidth = std::max<int>(amountHeading.size() + 1, counted ? 5 : 0);
    return SubjectTable(customers.List(), firstHeading, amountHeading, widths.Column(firstHeading), amountWidth, true,
                        progress);
}

QString EmployeeReport(Database& db, const QString& firstHeading, const QVariantList& period,
                       const ReportProgress& progress) {
    progress.Stage(Text("Gathering Subjects...", "G2.gs", "..."));
    NameWidths widths;
    Subjects<QString> employees =
        People<QString>(db, QStringLiteral("SELECT empnumber, empfn, empln FROM Employee ORDER BY rowid"), widths,
                        [](const QVariant& number) { return number.toString(); }, progress);
    if (employees.Empty()) return NoDataText();
    progress.Stage(Text("Gathering Invoices...", "G2.Gi", "..."));
    db.ForEachRow(QStringLiteral("SELECT v.salesperson, c.price") + kInvoiceLines, period, [&](const QVariantList& row) {
        progress.Row();
        if (row.at(0).isNull()) return;
        employees.ForEach(row.at(0).toString(), [&](Subject& s) { AddAmount(s, row.at(1).toDouble()); });
    });
    std::vector<Subject>& list = employees.List();
    return SubjectTable(list, firstHeading, Text("Sales", "S.Sales"), widths.Column(firstHeading),
                        CountedAmountWidth(list), true, progress);
}

QString ClassReport(Database& db, const QString& firstHeading, const QVariantList& period,
                    const ReportProgress& progress) {
    progress.Stage(Text("Gathering Subjects...", "G2.gs", "..."));
    Subjects<QString> classes;
    int classWidth = 0;
    db.ForEachRow(QStringLiteral("SELECT Class FROM Markup ORDER BY rowid"), {}, [&](const QVariantList& row) {
        progress.Row();
        const QString name = row.at(0).toString();
        classWidth = std::max<int>(classWidth, name.size() + 1);
        classes.Add(name, Subject{name, QString()});
    });
    if (classes.Empty()) return NoDataText();
    progress.Stage(Text("Gathering Invoices...", "G2.Gi", "..."));
    // Each line takes the present class of every item of its number.
    QMultiHash<QString, QString> classOfItem;
    db.ForEachRow(QStringLiteral("SELECT ItemID, Class FROM Inventory WHERE ItemID IS NOT NULL ORDER BY rowid"), {},
                  [&](const QVariantList& row) {
                      progress.Row();
                      if (!row.at(1).isNull()) classOfItem.insert(ColumnCompareKey(row.at(0).toString()), row.at(1).toString());
                  });
    db.ForEachRow(QStringLiteral("SELECT c.ItemID, c.price") + kInvoiceLines, period, [&](const QVariantList& row) {
        progress.Row();
        if (row.at(0).isNull()) return;
        const double price = row.at(1).toDouble();
        for (auto [it, end] = classOfItem.equal_range(ColumnCompareKey(row.at(0).toString())); it != end; ++it)
            classes.ForEach(*it, [&](Subject& s) { AddAmount(s, price); });
    });
    std::vector<Subject>& list = classes.List();
    return SubjectTable(list, firstHeading, Text("Sales", "S.Sales"), std::max<int>(classWidth, firstHeading.size()),
                        CountedAmountWidth(list), false, progress);
}

}  // namespace

QString NoDataText() { return Text("No data matches your request.", "N2.ndm", "."); }

QString ItemizedReport(ReportSubject subject, const QString& firstHeading, const ReportDays& period,
                       const ReportProgress& progress) {
    DbHandle file = OpenDatabase(DatabasePath);
    Database& db = file.db();
    const QVariantList params = PeriodParams(period);
    switch (subject) {
        case ReportSubject::Product: return ProductReport(db, firstHeading, params, progress);
        case ReportSubject::Customer: return CustomerReport(db, firstHeading, params, progress);
        case ReportSubject::Employee: return EmployeeReport(db, firstHeading, params, progress);
        case ReportSubject::Class: break;
    }
    return ClassReport(db, firstHeading, params, progress);
}

}  // namespace qv
