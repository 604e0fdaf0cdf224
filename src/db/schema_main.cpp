// The tables of the main database files (local and shared alike), their
// column defaults and the rows a fresh file starts with.

#include <functional>

#include "db/schema.h"

namespace qv::schema {
namespace {

using enum ColType;

// A column as written below: name, kind, default, and the value the table's
// seed row holds in it (invalid: the seed row leaves it to its default).
struct Field {
    Field(const QString& name, ColType type = Text, const QVariant& deflt = {}, const QVariant& seed = {})
        : name(name), type(type), deflt(deflt), seed(seed) {}
    QString name;
    ColType type;
    QVariant deflt;
    QVariant seed;
};
using Fields = QList<Field>;

// The value of numbered column n (a default or a seed value).
using PerNumber = std::function<QVariant(int)>;

PerNumber Always(const QString& value) {
    return [value](int) { return QVariant(value); };
}

PerNumber Numbered(const QString& pattern)  // "Button%1" -> "Button7" for slot 7
{
    return [pattern](int n) { return QVariant(pattern.arg(n)); };
}

PerNumber Listed(const QStringList& values)  // slot 1 takes the first value
{
    return [values](int n) { return QVariant(values.at(n - 1)); };
}

// The run of columns prefix<first> .. prefix<last> that screens address by slot.
Fields Run(const QString& prefix, int first, int last, ColType type, const PerNumber& deflt = {},
           const PerNumber& seed = {}) {
    Fields fields;
    for (int n = first; n <= last; ++n)
        fields.append({prefix + QString::number(n), type, deflt ? deflt(n) : QVariant(), seed ? seed(n) : QVariant()});
    return fields;
}

// A table from its fields. The fields' seed values, if any field has one, make
// its first seed row; `rows` follow, each giving its leading columns in order.
Table Make(const QString& name, const Fields& fields, const QList<QVariantList>& rows = {}) {
    Table table{name, {}, {}};
    QVariantMap seedRow;
    for (const Field& f : fields) {
        table.columns.append({f.name, f.type, f.deflt});
        if (f.seed.isValid()) seedRow.insert(f.name, f.seed);
    }
    if (!seedRow.isEmpty()) table.seedRows.append(seedRow);
    for (const QVariantList& values : rows) {
        QVariantMap row;
        for (qsizetype i = 0; i < values.size(); ++i) row.insert(fields.at(i).name, values.at(i));
        table.seedRows.append(row);
    }
    return table;
}

QList<Table> BuildMainTables() {
    // The menu starts "not yet set up": one tab row of placeholders and page 1
    // of "Sub Menu 1" in every page table. New tab rows are written with
    // button1 only and new pages with Menu and Page only, so the rest of a row
    // comes from these defaults; a page row written without a menu then belongs
    // to the first menu instead of being an orphan the clean-up deletes.
    const PerNumber tab = Numbered("Sub Menu %1");
    const Fields tabRow = Run("button", 1, 8, Text, tab, tab);
    const Fields page = {{"Menu", Text, "Sub Menu 1", "Sub Menu 1"}, {"Page", Integer, 1, 1}};
    const PerNumber none = Always("none");
    const PerNumber caption = Numbered("Button%1");

    const auto couponRule = [](const QString& table, const QString& column) {
        return Make(table, {{"cpncode"}, {column}});  // cpncode holds the coupon's name
    };

    return {
        Make("Setup",
             {
                 {"CompanyName", Text, {}, "Company Name"},
                 {"companyphone", Text, {}, "000-000-0000"},
                 {"companyaddress", Text, {}, "Address"},
                 // A fresh register has no employees: the manager password lets the
                 // first log-in through.
                 {"Managerpass", Text, {}, "468"},
                 {"register", Text, {}, "1"},
                 {"location", Text, {}, "1"},
                 {"Printer", Bool, {}, 0},
                 {"custinfo", Bool, {}, 0},
                 {"barcode", Text, {}, "13"},
                 {"endmsg", Text, {}, "THANK YOU"},
                 {"endmsg2", Text, {}, ""},
                 {"endmsg3", Text, {}, ""},
                 {"Curency", Text, {}, "United States of America - Dollars - $"},
                 {"printeroff", Bool, {}, 0},
                 {"logo", Text, {}, "none"},
                 {"drawer", Text, {}, "none"},
                 {"cashdrawerstring", Text, {}, "none"},
                 {"CustNum", Integer, {}, 0},
                 {"invnum", Integer, {}, 0},  // the first invoice is number 1
                 // No label layout yet: the label screen falls back to its own sizes.
                 {"barcodefont", Text, {}, ""},
                 {"tax1", Text, {}, "Tax"},
                 {"tax2", Text, {}, "none"},
                 {"Language", Text, {}, "English"},
                 {"Ver", Text, {}, "2.29991"},
                 {"ReceiptPrinter", Text, {}, "none"},
                 {"ReportsPrinter", Text, {}, "none"},
                 {"BarcodePrinter", Text, {}, "none"},
                 {"backup", Text, {}, "none"},
                 {"bDayNote", Integer, {}, 0},
                 {"bDayNoteDays", Integer, {}, 0},
                 {"CCProcessing", Text, {}, "none"},
                 {"horizontalreceiptmargin", Integer, {}, 0},
                 {"decimals", Text, {}, "2"},
                 {"PolePORT", Text, {}, "none"},
                 {"PoleChars", Text, {}, "20"},
                 {"KitchenPrinter", Text, {}, "none"},
                 {"BarPrinter", Text, {}, "none"},
                 // The row an upgrade writes names only the columns above, so these
                 // five need defaults. A dbver of 2.2997 owes no start-up migration;
                 // databasepath keeps the Windows form and is mapped when opened.
                 {"dbver", Real, 2.2997, 2.2997},
                 {"databasepath", Text, "C:\\pos\\qv229.mdb", "C:\\pos\\qv229.mdb"},
                 {"ScalePORT", Text, "none", "none"},
                 {"TaxCodependent", Bool, 0, 0},
                 {"AutoComplete", Bool, 1, 1},
                 // Each task's printer by name beside its position, so that a
                 // printer added to the machine moves no task to another.
                 {"ReceiptPrinterName", Text, "", ""},
                 {"ReportsPrinterName", Text, "", ""},
                 {"BarcodePrinterName", Text, "", ""},
                 {"KitchenPrinterName", Text, "", ""},
                 {"BarPrinterName", Text, "", ""},
             }),
        Make("Setup6",
             {
                 {"PostTaxInsertion", Bool, {}, 1},
                 {"ReceiptFontName", Text, {}, "Arial"},
                 {"ReceiptFontSize", Text, {}, "8"},
                 {"ReceiptLogo", Bool, {}, 0},
                 {"ReceiptBarcode", Bool, {}, 0},
                 {"ReceiptCustomerName", Bool, {}, 0},
                 {"ReceiptCustomerAddress", Bool, {}, 0},
                 {"ReceiptCustomerPhone", Bool, {}, 0},
             }),
        Make("SalesGrid",
             {
                 {"itemno", Integer},
                 {"ItemID"},
                 {"Description"},
                 {"qty", Real},
                 {"price", Real},
                 {"tax", Real},
                 {"tax2", Real},
                 // The designation of the open order a line was checked out
                 // from (it stays placed until the sale is stored); Null for
                 // a line rung up at the register. Files made before it get
                 // it at start-up.
                 {"OrderTable"},
                 // The open order line (TableGrid's placedid) a table's line
                 // was checked out from; Null for a line rung up at the
                 // register, and for a table's line an earlier version checked
                 // out (it is paid by its quantity and item).
                 {"OrderLineId", Integer},
             }),
        Make("MainSubMenuButtons", tabRow),
        Make("SubMenuButtons", tabRow),
        Make("Setup2", page + Run("button", 1, 17, Text, caption) + Run("bp", 1, 17, Text, none)),
        Make("Setup3", page + Run("bp", 1, 16, Text, none)),
        Make("Setup4", page + Run("button", 1, 24, Text, caption)),
        Make("Setup5", page + Run("bp", 17, 24, Text, none)),
        Make("Inventory",
             {
                 {"ItemID"},
                 {"itemdescription"},
                 {"supplyprice", Real},
                 {"markup", Real, 0.0},
                 {"datesupplied", Date},
                 {"Class"},
                 {"dtq", Bool, 0},
                 {"stock", Real},
                 {"lsa", Bool, 0},
                 {"lsan", Real, 0.0},
                 {"weighed", Bool, 0},
                 {"invoicepath"},
                 {"supplierid"},
                 {"comm", Real},
                 {"ItemPicture"},
                 {"GenLocShippingInf"},
                 {"ExactLoc"},
                 // Read only for the list-label price; a Null adds nothing.
                 {"tax", Real},
                 {"tax2", Real},
             }),
        Make("Markup", {{"Class"}, {"tax", Real}, {"tax2", Real}}),
        Make("Supplier", {{"supplierid"}, {"supplierweb"}, {"supplierservice"}, {"Comments"}}),
        Make("Modifiers", {{"modifier"}, {"Menu"}}),
        Make("Invoice",
             {
                 {"invoiceid", Integer},
                 {"Date", Date},
                 {"Time", Time},
                 {"salesperson"},
                 {"register"},
                 {"locationorsource"},
                 {"payment"},
                 {"MultiPayAmnts"},  // stays Null unless the sale was split
                 {"refunded", Bool, 0},
             }),
        Make("Cross",
             {
                 {"invoiceid", Integer},
                 {"lineid", Integer},
                 {"ItemID"},
                 {"qty", Real},
                 {"price", Real},
                 // Rates are kept as text: an upgraded file appends line digits to them.
                 {"tax"},
                 {"tax2"},
                 {"customerid", Integer},
                 // What the ticket showed for the line when it was rung up
                 // (a discount's or a coupon's own text): the printouts of
                 // the sale show it, whatever its item's row holds later.
                 // Null on lines stored before it was kept; files made
                 // before it get it at start-up and at their first sale.
                 {"Description"},
                 // On a refund line, the line number of the sold line it
                 // gives back (or, for a discount or coupon of the sale, the
                 // share of it a refunded line takes along). Null on the
                 // sale's own lines and on refund lines of earlier versions,
                 // which are known by the sold line they negate. Files made
                 // before it get it at start-up and at their first refund.
                 {"RefundedLine", Integer},
             }),
        Make("Refunds", {{"Date", Date}, {"Amount", Real}, {"invoiceid", Integer}}),
        // The customer grid names its columns by position: keep this order.
        // The walk-in row leaves the "none" columns to their defaults.
        Make("Customer",
             {
                 {"FName"},
                 {"Lname"},
                 {"home", Text, "none"},
                 {"specialssent", Bool, 0},
                 {"customerid", Integer},
                 {"Address", Text, "none"},
                 {"mi", Text, "none"},
                 {"city", Text, "none"},
                 {"State", Text, "none"},
                 {"Zip", Text, "none"},
                 {"Country", Text, "none"},
                 {"Cell", Text, "none"},
                 {"work", Text, "none"},
                 {"birthdate", Text, "none"},
                 {"Picture", Text, "none"},
                 {"Email"},
                 {"Comments"},
                 {"Comment2", Text, "none"},
                 {"comment3", Text, "none"},
             }),
        // The employee grid names its columns by position: keep this order.
        Make("Employee",
             Fields{
                 {"empnumber"},
                 {"empfn"},
                 {"empln"},
                 {"hourly", Bool},
                 {"commision", Bool},
                 {"dednotes"},
                 {"deduction1", Real},
                 {"deduction2", Real},
                 {"deduction3", Real},
                 {"payrate", Real},
                 {"EmpPass"},
             } + Run("pass", 1, 12, Bool) +
                 Fields{
                     {"Street"},
                     {"city"},
                     {"State"},
                     {"Zip"},
                     {"home"},
                     {"Cell"},
                     {"hire"},
                     {"birth"},
                     {"Email"},
                     {"Comments"},
                 }),
        // An unpunched slot is "", not "none": the paycheck report counts on it.
        Make("TimeClock",
             {
                 {"empnumber"},
                 {"Date", Date},
                 {"in1", Text, ""},
                 {"out1", Text, ""},
                 {"in2", Text, ""},
                 {"out2", Text, ""},
                 {"in3", Text, ""},
                 {"out3", Text, ""},
             }),
        // An open order's lines. `placedid` is each line's own number: a
        // ticket that checks a line out keeps it, and the sale pays that
        // very line, never one placed later that merely looks the same.
        Make("TableGrid", {{"itemno"}, {"table"}, {"qty"}, {"ItemID"}, {"waiter"}, {"placedid", Key}}),
        // An empty floor: no seat and no bar placed. '' is a valid designation,
        // so "none" marks a free slot.
        Make("Floor", Run("t", 1, 54, Text, {}, none) + Run("b", 1, 13, Text, {}, none)),
        // The till's coins and bills; a value of 0 or less leaves the slot unused.
        Make(
            "CashBalance",
            Run("coin", 1, 10, Text, {},
                Listed({"0.01", "0.05", "0.10", "0.25", "0.50", "1.00", "0.00", "0.00", "0.00", "0.00"})) +
                Run("bill", 1, 10, Text, {}, Listed({"1", "2", "5", "10", "20", "50", "100", "0.00", "0.00", "0.00"}))),
        // A sample coupon for the designer to open and copy.
        Make("Coupons",
             {
                 {"cpnname", Text, {}, "Example Coupon"},
                 {"cpncode", Text, {}, "000000000001"},
                 {"brcdfntsize", Real, {}, 10.0},
                 {"pricedscnt", Real, {}, 1.0},
                 {"percentagedscnt", Real, {}, 0.0},
                 {"barcodeAlignment", Text, {}, "Center"},
             }),
        Make("CouponLines",
             {{"cpnname"},
              {"lineNo"},
              {"lntext"},
              {"fntsize"},
              {"fntcolor"},
              {"fntstyle"},
              {"fnteffect"},
              {"fntname"},
              {"txtalignment"},
              {"LineSpacing"}},
             {{"Example Coupon", "1", "EXAMPLE COUPON", "14", "0", "Bold", "none", "Tahoma", "Center", "1"},
              {"Example Coupon", "2", "1.00 off your next order", "10", "0", "Regular", "none", "Tahoma", "Center",
               "1"}}),
        couponRule("CouponClass", "Class"),
        couponRule("CouponDate", "CpnDate"),
        couponRule("CouponDay", "CpnDay"),
        couponRule("CouponItem", "Item"),
        couponRule("CouponTime", "cpntime"),
        // Accounts saved by an older version get the new columns' defaults.
        Make("XCharge", {{"UserID", Text, "none"}, {"Password", Text, "none"}, {"MerchantID"}, {"xcpath"}}),
        Make("MerchantWARE", {{"AccountName", Text, "none"}, {"SiteID"}, {"Key"}, {"ForcedDuplicates", Bool, 0}}),
        // Card approvals that no stored sale accounts for: one that came after
        // the cashier stopped waiting, the charged parts of a cancelled split
        // payment, an approval that did not prove the payment. The shop checks
        // each and voids it with the card processor where it was not meant.
        // Files made before it get it at the first approval recorded.
        Make("CardApprovals",
             {
                 {"Date", Date},
                 {"Time", Time},
                 {"register"},
                 {"invoiceid", Integer},
                 {"Processor"},
                 {"Card"},
                 {"Approval"},
                 {"Reference"},
                 {"Amount", Real},
                 {"Note"},
             }),
        // A register's card payment approved for a sale that could not be
        // stored: kept with the ticket (one row per approval) until a sale
        // takes the ticket or the approval is set aside for voiding. Only the
        // register's own file holds rows; files made before it get it at the
        // first payment kept.
        Make("KeptCardPayment",
             {
                 {"invoiceid", Integer},
                 {"Total", Real},
                 {"Tendered", Real},
                 {"payment"},
                 {"MultiPayAmnts"},
                 {"Processor"},
                 {"Card"},
                 {"Approval"},
                 {"Reference"},
                 {"Amount", Real},
                 {"TicketCleared", Bool, 0},
             }),
        // Stock changes of the register's ticket not yet known to be in the
        // shared file's inventory, when that file is not the register's own:
        // the ticket's change is stored with its note, and the note goes once
        // StockMoves of that file shows the move. Only the register's own
        // file holds rows; files made before it get it at the first note.
        Make("PendingStock",
             {
                 {"move"},
                 {"databasepath"},
                 {"ItemID"},
                 {"change", Real},
             }),
        // The moves of PendingStock that this shared file's inventory holds,
        // written in the same transaction as the stock; each goes once its
        // register has dropped its note.
        Make("StockMoves", {{"move"}}),
        Make("Appointments",
             {
                 {"Date", Date},
                 {"FromTime"},
                 {"FromTime1", Time},
                 {"ToTime"},
                 {"Name"},
                 {"phone"},
                 {"Comments"},
                 {"employee"},
             }),
        // The waiting-list grid names its columns by position: keep this order.
        Make("WaitList", {{"date1", Date}, {"time1", Time}, {"Name"}, {"Comments"}}),
        Make("Accounting",
             {
                 {"AccountID"},
                 {"Date", Date},
                 {"CheckID"},
                 {"Payee"},
                 {"Description"},
                 {"Deposit", Real},
                 {"Withdrawal", Real},
                 {"Category"},
                 {"Cleared"},
             }),
        // The check register's scratch copy. It must exist, empty, in a fresh
        // file: the register drops and re-makes it with this layout on every load.
        Make("AccountingTemp",
             {
                 {"AccountID"},
                 {"Date", Date},
                 {"Checkid"},
                 {"Payee"},
                 {"Description"},
                 {"Deposit", Real},
                 {"withdrawal", Real},
                 {"balance", Real},
                 {"Category"},
                 {"cleared"},
                 // The Accounting row each register row shows: Edit and
                 // Delete write that row.
                 {"EntryRow", Integer},
             }),
    };
}

}  // namespace

const QList<Table>& MainTables() {
    static const QList<Table> tables = [] {
        QList<Table> built = BuildMainTables();
        // The stored keys come after the table's own columns.
        for (Table& table : built)
            for (const FoldedColumn& folded : FoldedKeyColumns())
                if (folded.table == table.name) table.columns.append({FoldedKeyName(folded.column), Text, QVariant()});
        return built;
    }();
    return tables;
}

const QList<KeyColumn>& KeyIndexedColumns() {
    // Item numbers are looked up on every line rung up and every receipt line.
    static const QList<KeyColumn> columns = {{QStringLiteral("Inventory"), QStringLiteral("ItemID")}};
    return columns;
}

const QList<FoldedColumn>& FoldedKeyColumns() {
    // Customers are looked up by their names as the customer screens' boxes
    // are left, and nine of those boxes complete what is typed from the
    // stored values; customers' names are often in letters beyond ASCII.
    // The e-mail lookup finds a typed address within the stored list.
    static const QList<FoldedColumn> columns = [] {
        QList<FoldedColumn> list;
        for (const char* column : {"FName", "Lname", "home", "Cell", "work", "city", "State", "Zip", "Country"})
            list.append({QStringLiteral("Customer"), QLatin1String(column)});
        list.append({QStringLiteral("Customer"), QStringLiteral("Email"), true});
        // The checkbook's register selects an account's entries by its name
        // folded as the reports fold it, at every key typed into the
        // account box.
        list.append({QStringLiteral("Accounting"), QStringLiteral("AccountID")});
        return list;
    }();
    return columns;
}

const QList<Index>& MainIndexList() {
    static const QList<Index> indexes = [] {
        QList<Index> list;
        for (const KeyColumn& key : KeyIndexedColumns()) list << KeyIndexes(key);
        for (const FoldedColumn& folded : FoldedKeyColumns()) list << FoldedKeyIndexes(folded);
        // A receipt, a page invoice and the history read one invoice's rows:
        // their cost must not grow with the shop's history.
        list << Index{QStringLiteral("Invoice_invoiceid"),
                      QStringLiteral(R"(CREATE INDEX IF NOT EXISTS "Invoice_invoiceid" ON "Invoice"("invoiceid"))")}
             << Index{QStringLiteral("Cross_invoiceid"),
                      QStringLiteral(
                          R"(CREATE INDEX IF NOT EXISTS "Cross_invoiceid" ON "Cross"("invoiceid", "lineid"))")};
        const auto customerIndex = [&list](const QString& name, const QString& on) {
            list << Index{name, QStringLiteral(R"(CREATE INDEX IF NOT EXISTS %1 ON "Customer"(%2))").arg(Quoted(name), on)};
        };
        // The customer screens look customers up by a phone (trimmed, exact)
        // and rewrite a customer by its number (trimmed); a new customer's
        // number follows the highest one stored; every sale without customer
        // data finds the walk-in customer by its last name (trimmed, exact).
        for (const char* column : {"home", "Cell", "work", "customerid", "Lname"})
            customerIndex(QStringLiteral("Customer_%1_trimmed").arg(QLatin1String(column)),
                          QStringLiteral("trim(%1)").arg(Quoted(QLatin1String(column))));
        customerIndex(QStringLiteral("Customer_customerid"), QStringLiteral(R"("customerid")"));
        // The appointment book completes a customer's full name as it is
        // typed: the first and the last name keyed as the lookups key them;
        // the few names stored with a blank before them in an index of their own.
        customerIndex(QStringLiteral("Customer_FullName_key"), FullNameKeySql());
        list << Index{QStringLiteral("Customer_FullName_blank"),
                      QStringLiteral(R"(CREATE INDEX IF NOT EXISTS "Customer_FullName_blank" ON "Customer"(%1) WHERE %2)")
                          .arg(FullNameKeySql(), BlankLedSql({QStringLiteral("FName"), QStringLiteral("Lname")}))};
        // The reports read a range of days: its invoices, their lines in
        // stored order (the index keeps each invoice's rows by rowid), and
        // the refunds of those days.
        list << Index{QStringLiteral("Invoice_Date"),
                      QStringLiteral(R"(CREATE INDEX IF NOT EXISTS "Invoice_Date" ON "Invoice"("Date"))")}
             << Index{QStringLiteral("Cross_invoiceid_rowid"),
                      QStringLiteral(R"(CREATE INDEX IF NOT EXISTS "Cross_invoiceid_rowid" ON "Cross"("invoiceid"))")}
             << Index{QStringLiteral("Refunds_Date"),
                      QStringLiteral(R"(CREATE INDEX IF NOT EXISTS "Refunds_Date" ON "Refunds"("Date"))")};
        // The checkbook's register lists one account's entries by date and
        // withdrawal, and sums each account's amounts for its balance; its
        // lists group the entries by account, payee and category.
        list << Index{QStringLiteral("Accounting_AccountID"),
                      QStringLiteral(R"(CREATE INDEX IF NOT EXISTS "Accounting_AccountID")"
                                     R"( ON "Accounting"("AccountID", "Date", "Withdrawal", "Deposit"))")};
        for (const char* column : {"Payee", "Category"})
            list << Index{QStringLiteral("Accounting_%1").arg(QLatin1String(column)),
                          QStringLiteral(R"(CREATE INDEX IF NOT EXISTS "Accounting_%1" ON "Accounting"("%1"))")
                              .arg(QLatin1String(column))};
        // A punch and the entry editor find one day's rows; the time-clock
        // grid lists the table by day and first punch (as text).
        list << Index{QStringLiteral("TimeClock_Date_in1"),
                      QStringLiteral(R"(CREATE INDEX IF NOT EXISTS "TimeClock_Date_in1" ON "TimeClock"("Date", "in1"))")};
        // The paycheck walks one employee's days in order, from the first.
        list << Index{QStringLiteral("TimeClock_employee_Date"),
                      QStringLiteral(
                          R"(CREATE INDEX IF NOT EXISTS "TimeClock_employee_Date" ON "TimeClock"(trim("empnumber"), "Date"))")};
        // The appointment book reads the appointments of one day or period
        // in the order of their starts.
        list << Index{QStringLiteral("Appointments_Date_FromTime1"),
                      QStringLiteral(
                          R"(CREATE INDEX IF NOT EXISTS "Appointments_Date_FromTime1" ON "Appointments"("Date", "FromTime1"))")};
        return list;
    }();
    return indexes;
}

const QStringList& RetiredIndexNames() {
    // The customer columns' indexes before their keys were stored: the
    // columns themselves (letter case of ASCII letters only), the last name's
    // upper(trim()) with its wide rows, the e-mail lists with their wide rows.
    static const QStringList names = [] {
        QStringList list;
        for (const char* column : {"FName", "Lname", "home", "Cell", "work", "city", "State", "Zip", "Country", "Email"})
            list << QStringLiteral("Customer_%1").arg(QLatin1String(column));
        list << QStringLiteral("Customer_Lname_upper") << QStringLiteral("Customer_Lname_wide")
             << QStringLiteral("Customer_Email_wide");
        // The e-mail lists and their keys, once led by the key.
        list << QStringLiteral("Customer_Email_key");
        return list;
    }();
    return names;
}

const QList<Trigger>& MainTriggerList() {
    // A value changed by any writer loses its stored key, unless it reads
    // the same to the column's comparison (which differs from the key only
    // in ASCII letters' case); the program keys it again.
    static const QList<Trigger> triggers = [] {
        QList<Trigger> list;
        for (const FoldedColumn& f : FoldedKeyColumns()) {
            const QString name = f.table + QLatin1Char('_') + FoldedKeyName(f.column);
            const QString column = Quoted(f.column), key = Quoted(FoldedKeyName(f.column));
            list.append({name, QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER UPDATE OF %2 ON %3"
                                              " WHEN new.%2 IS NOT old.%2 AND new.%4 IS NOT NULL"
                                              " BEGIN UPDATE %3 SET %4 = NULL WHERE rowid = new.rowid; END")
                                   .arg(Quoted(name), column, Quoted(f.table), key)});
        }
        return list;
    }();
    return triggers;
}

const QList<QString>& MainIndexes() {
    static const QList<QString> sql = [] {
        QList<QString> list;
        for (const Index& index : MainIndexList()) list << index.sql;
        return list;
    }();
    return sql;
}

}  // namespace qv::schema
