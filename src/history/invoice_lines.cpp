/*
 * Reads stored invoices from the database, either as plain values or as rows for the history grid.
 * The two grid functions compose a query and pass it to Bind, which runs it in a model that stays
 * with the grid from one search to the next. Both of them and the line list take the description
 * from the same SQL expression, so the screen and the callers of the list see the same text. Money
 * formatting is a separate switch on the model: each new result turns it off, so
 * FormatMoneyColumns must be called after the rows are shown.
 */
#include "history/invoice_lines.h"

#include <QDate>
#include <QHeaderView>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QTime>

#include "customers/customer_file.h"
#include "db/database.h"
#include "db/key_index.h"
#include "db/table_rebuild.h"
#include "ui/regional.h"
#include "db/table_openers.h"
#include "platform/text.h"
#include "reports/report_texts.h"
#include "ui/query_grid.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

// A result set shown in the grid: every field a column titled by its name;
// dates, times and money in the program's forms.
class ResultModel : public QueryGridModel {
public:
    using QueryGridModel::QueryGridModel;

    // Looked up each time a cell is drawn, so the format can change without running the query
    // again.
    bool moneyColumns = false;

    QVariant data(const QModelIndex& index, int role) const override {
        // Asks QSqlQueryModel directly, passing over QueryGridModel, to get the stored value
        // before any formatting.
        const QVariant v = QSqlQueryModel::data(index, role);
        if (role != Qt::DisplayRole || v.isNull()) return v;
        // Cells are recognised by column title, so one model serves both result sets. The
        // comparison is case-sensitive: changing an alias such as Date1 or time1 in the queries
        // below would silently drop its format.
        const QString name = record().fieldName(index.column());
        if (name == QLatin1String("Date1")) return StoredDateText(v);
        if (name == QLatin1String("time1")) return StoredTimeText(v);
        const bool money =
            name == QLatin1String("Price") || name == QLatin1String("Tax") || name == QLatin1String("Tax2");
        if (money && moneyColumns) {
            // A stored number as it is; money kept as text the regional way.
            if (v.typeId() == QMetaType::Double) return FormatMoney(v.toDouble());
            // Text that can't be read as a number is shown unchanged rather than as zero.
            if (const auto n = ParseNumber(v.toString())) return FormatMoney(*n);
            return v;
        }
        // Everything else goes the base model's way, including the money columns while the switch
        // is off.
        return QueryGridModel::data(index, role);
    }
};

ResultModel* ModelOf(QTableView* grid) {
    auto* model = dynamic_cast<ResultModel*>(grid->model());
    if (!model) {
        // The grid is made the parent because setModel doesn't take ownership; the model is then
        // deleted together with the grid.
        model = new ResultModel(grid);
        grid->setModel(model);
    }
    return model;
}

void Bind(QTableView* grid, const QString& sql, const QVariantList& params) {
    ResultModel* model = ModelOf(grid);
    // Switched off before the query runs, so a format set for the previous result doesn't carry
    // over.
    model->moneyColumns = false;
    model->Run(sql, params);
    grid->resizeColumnsToContents();
    // An empty result has no row to make current.
    if (model->rowCount() > 0) grid->setCurrentIndex(model->index(0, 0));
}

}  // namespace

QString ItemDescriptionSql(const QString& itemColumn) {
    // A subquery limited to one row, not a join: several Inventory rows with the same number can't
    // double a line, and a deleted item gives Null instead of losing the line.
    return QStringLiteral("(SELECT i.itemdescription FROM Inventory i WHERE %1 ORDER BY i.rowid LIMIT 1)")
        .arg(KeyMatchSql(QStringLiteral("Inventory"), QStringLiteral("ItemID"), itemColumn, QStringLiteral("i")));
}

QString LineDescriptionSql(Database& db) {
    const QString item = ItemDescriptionSql(QStringLiteral("c.ItemID"));
    // The column has to be looked for first, since a query naming a missing column would fail as a
    // whole.
    if (!TableColumns(db, QStringLiteral("Cross")).contains(QStringLiteral("Description"), Qt::CaseInsensitive))
        return item;
    // Only Null falls through to the item's description. A description stored as empty text stays
    // empty.
    return QStringLiteral("coalesce(c.Description, %1)").arg(item);
}

std::optional<InvoiceHeader> ReadInvoiceHeader(long number) {
    auto handle = OpenDatabase(DatabasePath);
    // The plain join to Cross drops an invoice without lines, while the left join keeps one whose
    // customer is gone. Taking the lowest rowid settles on one Customer row if several share the
    // number, and the ordering with LIMIT 1 picks the first line.
    const auto rows = handle.db().SelectRows(
        QStringLiteral("SELECT v.invoiceid, v.Date, v.Time, v.salesperson, v.register, v.locationorsource, v.payment,"
                       " c.customerid, u.rowid, u.Lname, u.FName, u.home, u.Email"
                       " FROM Invoice v JOIN \"Cross\" c ON c.invoiceid = v.invoiceid"
                       " LEFT JOIN Customer u ON u.rowid ="
                       "   (SELECT min(k.rowid) FROM Customer k WHERE k.customerid = c.customerid)"
                       " WHERE v.invoiceid = ?1 ORDER BY c.lineid, c.rowid, v.rowid LIMIT 1"),
        {qlonglong(number)});
    if (rows.isEmpty()) return std::nullopt;
    // The values are read by position, so the indexes 0 to 12 must follow the order of the SELECT.
    const QVariantList& r = rows.first();
    InvoiceHeader h;
    h.number = long(r.value(0).toLongLong());
    h.date = StoredDateText(r.value(1));
    h.time = StoredTimeText(r.value(2));
    h.salesperson = r.value(3).toString();
    h.registerName = r.value(4).toString();
    h.location = r.value(5).toString();
    h.payment = r.value(6).toString();
    h.customerNumber = long(r.value(7).toLongLong());
    // Tests the rowid, which an existing row always has. A name could be Null even though the
    // customer is there.
    h.customerFound = !r.value(8).isNull();
    h.lastName = r.value(9).toString();
    h.firstName = r.value(10).toString();
    h.home = r.value(11).toString();
    h.email = r.value(12).toString();
    return h;
}

QList<InvoiceLine> ListInvoiceLines(Database& db, long number) {
    QList<InvoiceLine> lines;
    // A file of an earlier version has no refund line that names its line.
    const bool named =
        TableColumns(db, QStringLiteral("Cross")).contains(QStringLiteral("RefundedLine"), Qt::CaseInsensitive);
    // Where the column is missing a literal NULL takes its place, so position 7 exists in every
    // file and simply leaves refundedLine empty.
    const auto rows = db.SelectRows(QStringLiteral("SELECT c.lineid, c.ItemID, c.qty, c.price, c.tax, c.tax2, %1, %2"
                                                   " FROM \"Cross\" c WHERE c.invoiceid = ?1"
                                                   " ORDER BY c.lineid, c.rowid")
                                        .arg(LineDescriptionSql(db), named ? QStringLiteral("c.RefundedLine")
                                                                           : QStringLiteral("NULL")),
                                    {qlonglong(number)});
    for (const QVariantList& r : rows) {
        InvoiceLine line{r.value(0).toInt(), r.value(1).toString(), r.value(2).toDouble(), r.value(3).toDouble(),
                         r.value(4).toString(), r.value(5).toString(),
                         r.value(6).isNull() ? QString() : r.value(6).toString(), std::nullopt};
        if (!r.value(7).isNull()) line.refundedLine = r.value(7).toInt();
        lines.append(std::move(line));
    }
    return lines;
}

namespace {

// The description column of the grids, for the shared file.
QString SharedLineDescriptionSql() {
    // Opened only to learn which columns the file has. The returned text doesn't depend on the
    // handle, which is released on return.
    auto handle = OpenDatabase(DatabasePath);
    return LineDescriptionSql(handle.db());
}

}  // namespace

void ShowInvoiceLines(QTableView* grid, long number) {
    // EXISTS hides lines that have no Invoice row, matching ReadInvoiceHeader, and unlike a join
    // it can't repeat a line if an invoice number occurs twice.
    Bind(grid,
         QStringLiteral("SELECT c.lineid AS \"LineID\", c.ItemID AS \"ItemID\", ") + SharedLineDescriptionSql() +
             QStringLiteral(" AS \"Description\", c.qty AS \"Qty\", c.price AS \"Price\", c.tax AS \"Tax\","
                            " c.tax2 AS \"Tax2\""
                            " FROM \"Cross\" c WHERE c.invoiceid = ?"
                            " AND EXISTS (SELECT 1 FROM Invoice v WHERE v.invoiceid = c.invoiceid)"
                            " ORDER BY c.lineid, c.rowid"),
         {qlonglong(number)});
}

void ShowCustomerLines(QTableView* grid, CustomerMatch match, const QVariant& value) {
    QString condition;
    // Holds one value for each question mark in the condition, in order.
    QVariantList params{value};
    switch (match) {
        case CustomerMatch::LastName:
            condition = QStringLiteral("u.Lname = ?");
            break;
        case CustomerMatch::HomePhone:
            condition = QStringLiteral("u.home = ?");
            break;
        case CustomerMatch::CustomerNumber:
            // The join already makes both numbers equal, so the second test doesn't change the
            // rows. It does need the value a second time, hence the append below.
            condition = QStringLiteral("u.customerid = ? AND c.customerid = ?");
            params << value;
            break;
    }
    // The joins need a Customer row, so lines whose customer was deleted can't be reached this
    // way, only by invoice number.
    Bind(grid,
         QStringLiteral("SELECT v.invoiceid AS \"Invoice#\", u.Email AS \"email\", u.home AS \"home\","
                        " u.FName AS \"fname\", u.Lname AS \"lname\", u.customerid AS \"customerid\","
                        " v.locationorsource AS \"location\", v.payment AS \"Payment\", v.register AS \"register\","
                        " v.salesperson AS \"salesperson\", v.Time AS \"time1\", v.invoiceid AS \"invoiceid\","
                        " v.Date AS \"Date1\", c.lineid AS \"LineID\", c.ItemID AS \"ItemID\", ") +
             SharedLineDescriptionSql() +
             QStringLiteral(" AS \"Description\", c.qty AS \"Qty\", c.price AS \"Price\", c.tax AS \"Tax\","
                            " c.tax2 AS \"Tax2\""
                            " FROM Invoice v JOIN \"Cross\" c ON c.invoiceid = v.invoiceid"
                            " JOIN Customer u ON u.customerid = c.customerid"
                            " WHERE ") +
             condition + QStringLiteral(" ORDER BY v.invoiceid, c.lineid, c.rowid"),
         params);
}

void FormatMoneyColumns(QTableView* grid) {
    auto* model = dynamic_cast<ResultModel*>(grid->model());
    // Before the first search the grid has no such model and there is nothing to format.
    if (!model) return;
    // With any other number of decimals the amounts appear as the base model gives them.
    model->moneyColumns = DecimalPlaces == 2 || DecimalPlaces == 3;
    // The rows haven't changed, only their text, so the view has to be told to repaint, and the
    // columns are sized again for the new widths.
    grid->viewport()->update();
    grid->resizeColumnsToContents();
}

long CustomerByEmail(const QString& typed) {
    const std::optional<CustomerRecord> customer = FindCustomerByEmail(typed);
    // An id that isn't a whole number also converts to 0, which callers read as no customer.
    return customer ? customer->customerId.toLong() : 0;
}

}  // namespace qv
