#include "completion/receipt_settings.h"
#include "completion/sale_completion.h"

#include <QDateTime>
#include <algorithm>
#include <QFileInfo>
#include <QLineEdit>

#include "cards/card_steps.h"
#include "completion/cash_drawer.h"
#include "completion/kept_card_payment.h"
#include "completion/page_invoice.h"
#include "completion/roll_receipt.h"
#include "customers/checkout_customer.h"
#include "customers/customer_file.h"
#include "ui/events.h"
#include "ui/log_in.h"
#include "ui/msgbox.h"
#include "ui/regional.h"
#include "db/setup_counters.h"
#include "db/table_openers.h"
#include "db/table_rebuild.h"
#include "history/card_copy.h"
#include "mainscreen/main_screen.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/printer.h"
#include "tables/open_order_lines.h"
#include "ui/phrases.h"
#include "ui/printout_outcome.h"
#include "ui/sale_in_progress.h"
#include "ui/settings_copies.h"

namespace qv {

namespace {

void Step(const char* name) {
    if (CompletionStepHook) CompletionStepHook(name);
}

// The register's file records the sale it is storing into another file, and
// which file that is, so that a completion cut short can be finished or
// undone at the next start by looking into that same file.
const QString kMarkerTable = QStringLiteral("CompletingInvoice");

void AddMissingColumn(Database& local, const QString& column, const QString& type) {
    if (!local.SelectValue(QStringLiteral("SELECT 1 FROM pragma_table_info('CompletingInvoice') WHERE name = ?1"),
                           {column})
             .isValid())
        local.Execute(QStringLiteral("ALTER TABLE CompletingInvoice ADD COLUMN %1 %2").arg(column, type));
}

// The note also keeps which ticket lines (SalesGrid rowids) the sale takes
// off once stored, and `lastline` (the highest of them) says that it does: a
// note of an earlier version has none, and its sale took the whole ticket.
// A line taken off the ticket while the sale waits leaves the list at once:
// SQLite may give its rowid to a line rung up later, which must stay.
void EnsureMarkerTable(Database& local) {
    local.Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS CompletingInvoice "
                                 "(invoiceid INTEGER NOT NULL, databasepath TEXT, lastline INTEGER)"));
    // A note table of an earlier version lacks the later columns.
    AddMissingColumn(local, QStringLiteral("databasepath"), QStringLiteral("TEXT"));
    AddMissingColumn(local, QStringLiteral("lastline"), QStringLiteral("INTEGER"));
    local.Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS CompletingLines (line INTEGER PRIMARY KEY)"));
    local.Execute(QStringLiteral("CREATE TRIGGER IF NOT EXISTS CompletingLineGone AFTER DELETE ON SalesGrid "
                                 "BEGIN DELETE FROM CompletingLines WHERE line = old.rowid; END"));
}

// Notes the sale `invoiceNumber` being stored into `file` with the lines on
// the ticket now, in the caller's transaction (the one that reads them).
void WriteMarker(Database& local, long invoiceNumber, const QString& file) {
    EnsureMarkerTable(local);
    local.Execute(QStringLiteral("DELETE FROM CompletingLines"));
    local.Execute(QStringLiteral("INSERT INTO CompletingLines (line) SELECT rowid FROM SalesGrid"));
    local.Execute(QStringLiteral("INSERT INTO CompletingInvoice (invoiceid, databasepath, lastline) "
                                 "VALUES (?1, ?2, (SELECT coalesce(max(rowid), 0) FROM SalesGrid))"),
                  {qlonglong(invoiceNumber), file});
}

void ClearMarker(Database& local) {
    local.Execute(QStringLiteral("DELETE FROM CompletingInvoice"));
    local.Execute(QStringLiteral("DELETE FROM CompletingLines"));
}

// A stored sale leaves the ticket, in the caller's transaction: the lines
// noted with it, so that lines rung up while it waited for its file stay and
// are numbered from 1 again; with a note of an earlier version, the whole
// ticket, as then.
void TakeSaleOffTicket(Database& local) {
    if (local.SelectValue(QStringLiteral("SELECT 1 FROM CompletingInvoice WHERE lastline IS NOT NULL")).isValid()) {
        local.Execute(QStringLiteral("DELETE FROM SalesGrid WHERE rowid IN (SELECT line FROM CompletingLines) "
                                     "AND rowid <= (SELECT max(lastline) FROM CompletingInvoice)"));
        local.Execute(QStringLiteral("UPDATE SalesGrid SET itemno = "
                                     "(SELECT count(*) FROM SalesGrid AS s WHERE s.rowid <= SalesGrid.rowid)"));
    } else {
        local.Execute(QStringLiteral("DELETE FROM SalesGrid"));
    }
    // The card payment kept with the ticket, if any, paid that sale.
    DeleteKeptCardPayment(local);
    ClearMarker(local);
}

// The note of a sale being stored, as a sale that waits to be settled; none
// when the register's file holds no note.
InterruptedSale ReadMarker(Database& local) {
    InterruptedSale sale;
    if (!TableExists(local, kMarkerTable)) return sale;
    const QList<QVariantList> rows = local.SelectRows(QStringLiteral("SELECT * FROM CompletingInvoice LIMIT 1"));
    if (rows.isEmpty()) return sale;
    const QVariantList& row = rows.first();
    sale.outcome = InterruptedSale::kWaiting;
    sale.invoiceNumber = long(row.value(0).toLongLong());
    sale.file = row.value(1).toString();
    // A note of an earlier version names no file: it was the shared file
    // of that time, which only a register still set to a file of its own
    // can stand for.
    if (row.value(1).isNull() && !SameFile(DatabasePath, QString::fromLatin1(LocalDatabaseFile)))
        sale.file = DatabasePath;
    return sale;
}

// Storing a sale never goes past a sale that is not settled yet: that one
// may be stored already, and its ticket would be paid twice.
void RefuseWhileUnsettled(Database& local) {
    const InterruptedSale waiting = ReadMarker(local);
    if (waiting.outcome != InterruptedSale::kNone) throw SaleNotStored(ErrGeneral, WaitingSaleMessage(waiting));
}

// Runs `work` on the database file `file`; its database errors become the
// cashier's message naming that file.
template <typename Work>
void InFile(const QString& file, Work&& work) {
    try {
        work();
    } catch (const SaleNotStored&) {
        throw;
    } catch (const DbError& e) {
        throw SaleNotStoredError(e, file);
    }
}

QList<SoldLine> ReadTicket(Database& local) {
    QList<SoldLine> lines;
    for (const QVariantList& row : local.SelectRows(QStringLiteral(
             "SELECT itemno, ItemID, Description, qty, price, tax, tax2, OrderTable, OrderLineId FROM SalesGrid "
             "ORDER BY rowid")))
        lines.append({row.value(0).toInt(), row.value(1).toString(), row.value(2).toString(), row.value(3).toDouble(),
                      row.value(4).toDouble(), row.value(5).toDouble(), row.value(6).toDouble(),
                      row.value(7).toString(), row.value(8).toLongLong()});
    return lines;
}

// The customer that stands for a sale without customer data: the first
// Customer row whose last name is "None", added (with the next customer
// number from the shared Setup row) when there is none. Runs inside the
// caller's transaction of the shared file, so that a sale that is not stored
// adds no customer either.
long WalkInCustomerNumber(Database& db) {
    if (const QVariant found = db.SelectValue(
            QStringLiteral("SELECT customerid FROM Customer WHERE trim(Lname) = 'None' COLLATE BINARY "
                           "ORDER BY rowid LIMIT 1"));
        found.isValid())
        return long(found.toLongLong());
    CustomerRecord walkIn;
    walkIn.firstName = walkIn.lastName = walkIn.email = QStringLiteral("None");
    walkIn.comments = QStringLiteral("This is a blank record - management didn't want to collect customer info");
    return AddCustomer(db, walkIn);
}

// The walk-in customer (when asked for), the Invoice row, one Cross row per
// line and the paid table lines, written into the shared file inside the
// caller's transaction. Returns the sale's customer.
long WriteInvoice(Database& db, long invoiceNumber, const QList<SoldLine>& lines, bool walkInCustomer) {
    const long customerNumber = walkInCustomer ? WalkInCustomerNumber(db) : SaleCustomerNumber;
    // One reading of the clock: a sale at midnight keeps a date and a time
    // that belong together.
    const QDateTime now = Now();
    Recordset invoice = db.OpenRecordset(QStringLiteral("Invoice"));
    invoice.AddNew();
    invoice.SetValue(QStringLiteral("invoiceid"), qlonglong(invoiceNumber));
    invoice.SetValue(QStringLiteral("Date"), now.date());
    invoice.SetValue(QStringLiteral("Time"), now.time());
    invoice.SetValue(QStringLiteral("salesperson"), CurrentEmployeeNumber);
    invoice.SetValue(QStringLiteral("register"), RegisterName);
    invoice.SetValue(QStringLiteral("locationorsource"), LocationName);
    invoice.SetValue(QStringLiteral("payment"), PaymentText);
    if (!PaymentSplit.trimmed().isEmpty())
        invoice.SetValue(QStringLiteral("MultiPayAmnts"), PaymentSplit.trimmed());
    invoice.Update();
    Step("invoice-written");

    RemovePaidTableLines(db, lines);

    // A file of an earlier version gets the column the lines' descriptions
    // are kept in, under this sale's lock.
    UpdateTableLayout(db, QStringLiteral("Cross"));
    Recordset cross = db.OpenRecordset(QStringLiteral("Cross"));
    for (const SoldLine& line : lines) {
        cross.AddNew();
        cross.SetValue(QStringLiteral("invoiceid"), qlonglong(invoiceNumber));
        cross.SetValue(QStringLiteral("lineid"), line.number);
        cross.SetValue(QStringLiteral("ItemID"), line.itemId);
        cross.SetValue(QStringLiteral("qty"), line.quantity);
        cross.SetValue(QStringLiteral("price"), line.price);
        cross.SetValue(QStringLiteral("tax"), NumberText(RoundSingle(line.rate1)));
        cross.SetValue(QStringLiteral("tax2"), NumberText(RoundSingle(line.rate2)));
        cross.SetValue(QStringLiteral("customerid"), qlonglong(customerNumber));
        cross.SetValue(QStringLiteral("Description"), line.description);
        cross.Update();
        Step("line-written");
    }
    return customerNumber;
}

// Storing into a shared file apart from the register's: the register notes
// the sale it is storing, stores it into the shared file, then takes the
// sale's lines off its ticket and clears the note. FinishInterruptedSale
// settles a note left behind.
QList<SoldLine> StoreSaleInTwoFiles(Database& local, Database& shared, const QString& sharedPath, long invoiceNumber,
                                    bool walkInCustomer) {
    const QString localPath = QString::fromLatin1(LocalDatabaseFile);
    QList<SoldLine> lines;
    InFile(localPath, [&] {
        InOneTransaction(local, [&] {
            RefuseWhileUnsettled(local);
            WriteMarker(local, invoiceNumber, sharedPath);
            lines = ReadTicket(local);
        });
    });
    Step("marker-written");
    bool began = false;
    long customerNumber = SaleCustomerNumber;
    try {
        InOneTransaction(shared, [&] {
            began = true;
            customerNumber = WriteInvoice(shared, invoiceNumber, lines, walkInCustomer);
        });
    } catch (const DbError& e) {
        const auto* told = dynamic_cast<const SaleNotStored*>(&e);
        const SaleNotStored error = told ? *told : SaleNotStoredError(e, sharedPath);
        if (!began) {
            // The shared file took nothing: the note goes, the ticket stays.
            try {
                InOneTransaction(local, [&] { ClearMarker(local); });
            } catch (const DbError&) {
                // The note stays and is settled like one of a stopped run.
            }
            throw error;
        }
        // Only the shared file can tell whether a failed commit took the
        // sale after all; while it cannot be reached the note stays.
        if (FinishInterruptedSale().outcome != InterruptedSale::kFinished) throw error;
        SaleCustomerNumber = customerNumber;
        Step("stored");
        return lines;
    }
    SaleCustomerNumber = customerNumber;
    Step("invoice-committed");
    try {
        InOneTransaction(local, [&] { TakeSaleOffTicket(local); });
    } catch (const DbError& e) {
        // Stored, but the ticket is still there with its note: the next
        // TENDER or start takes it off.
        throw TicketNotEmptied(e.number(),
                               QStringLiteral("The sale is stored as invoice %1, but the ticket could not be "
                                              "emptied: the database file \"%2\" %3.\r\nDo not tender the "
                                              "ticket again: it is taken off once the file can be written.")
                                   .arg(invoiceNumber)
                                   .arg(FileOnThisMachine(localPath), WordsForFailure(e.number()).state));
    }
    KeptCardPaymentTaken();
    Step("stored");
    return lines;
}

}  // namespace

void (*CompletionStepHook)(const char* step) = nullptr;

QString FileOnThisMachine(const QString& path) { return QFileInfo(MapFixedPath(path)).absoluteFilePath(); }

SaleNotStored SaleNotStoredError(const DbError& error, const QString& file) {
    const FailureWords words = WordsForFailure(error.number());
    QString text = QStringLiteral("The sale could not be stored: the database file \"%1\" %2.\r\n")
                       .arg(FileOnThisMachine(file), words.state);
    if (!words.remedy.isEmpty()) text += words.remedy + QStringLiteral("\r\n");
    return SaleNotStored(error.number(), text + QStringLiteral("The sale is still on the ticket."));
}

void TellSaleNotStored(const SaleNotStored& error) {
    MsgBox(error.text(), vbCritical, QStringLiteral("Sale not stored"));
}

QString WaitingSaleMessage(const InterruptedSale& sale) {
    return QStringLiteral("The sale of invoice %1 was being stored in the database file \"%2\" when the program "
                          "stopped, and that file cannot be reached now to tell whether it was stored.\r\n"
                          "That sale stays on the ticket, and no sale can be tendered until the file is back.")
        .arg(sale.invoiceNumber)
        .arg(sale.file.isEmpty() ? QStringLiteral("(unknown)") : FileOnThisMachine(sale.file));
}

void TellSaleStoredBeforeStop(const InterruptedSale& sale, bool linesLeft) {
    QString text = QStringLiteral("The sale of invoice %1 was stored before the program stopped; it is taken off the "
                                  "ticket.")
                       .arg(sale.invoiceNumber);
    if (linesLeft) text += QStringLiteral(" The lines rung up after it stay on the ticket.");
    text += QStringLiteral("\r\nIts receipt was not printed: print it with Print Last Invoice, or with Reprint Past "
                           "Invoices (invoice %1) when another sale has been stored since.")
                .arg(sale.invoiceNumber);
    MsgBox(text, vbInformation, QStringLiteral("Sale stored"));
}

TableOrderChanged::TableOrderChanged(const QString& designation)
    : SaleNotStored(ErrGeneral,
                    QStringLiteral("The order of \"%1\" was paid or changed at another register: it no longer holds "
                                   "every line of this ticket.\r\nThe sale is not stored and the ticket stays as it "
                                   "is. Clear it (the order's lines keep their stock) and check the order out again "
                                   "if it is still open.")
                        .arg(designation)) {}

TableLinesOfEarlierVersion::TableLinesOfEarlierVersion(const QString& designation)
    : SaleNotStored(ErrGeneral,
                    QStringLiteral("This ticket holds lines of \"%1\" that an earlier version of the program "
                                   "checked out. That version did not keep which order lines they were, so they "
                                   "cannot be paid safely: lines that look the same may be another party's.\r\n"
                                   "The sale is not stored and the ticket stays as it is. Clear it (the order's "
                                   "lines keep their stock), then check out again what is still open on \"%1\".")
                        .arg(designation)) {}

void RemovePaidTableLines(Database& shared, const QList<SoldLine>& lines) {
    // One order line per ticket line: the one it was checked out from.
    for (const SoldLine& line : lines) {
        if (line.orderTable.isEmpty()) continue;
        if (line.orderLineId <= 0) throw TableLinesOfEarlierVersion(line.orderTable);
        if (!RemoveOrderLine(shared, line.orderLineId, line.orderTable, NumberText(line.quantity), line.itemId))
            throw TableOrderChanged(line.orderTable);
    }
}

void CheckTableLinesStillPlaced() {
    QList<SoldLine> lines;
    {
        auto local = OpenLocalSalesGrid();
        lines = ReadTicket(local.db());
    }
    if (std::none_of(lines.cbegin(), lines.cend(), [](const SoldLine& l) { return !l.orderTable.isEmpty(); })) return;
    auto grid = OpenTableGrid();
    Database& shared = grid.db();
    // The sale's own removal, given up again.
    shared.BeginTrans();
    try {
        RemovePaidTableLines(shared, lines);
    } catch (...) {
        shared.Rollback();
        throw;
    }
    shared.Rollback();
}

QList<SoldLine> StoreSale(long invoiceNumber, bool walkInCustomer) {
    const QString localPath = QString::fromLatin1(LocalDatabaseFile), sharedPath = DatabasePath;
    DbHandle localHandle, sharedHandle;
    InFile(localPath, [&] { localHandle = OpenLocalSalesGrid(); });
    InFile(sharedPath, [&] { sharedHandle = OpenInvoice(); });
    Database& local = localHandle.db();
    Database& shared = sharedHandle.db();
    if (!SameFile(shared.Path(), local.Path()))
        return StoreSaleInTwoFiles(local, shared, sharedPath, invoiceNumber, walkInCustomer);

    // One file: the customer, the invoice and the emptied ticket in one
    // transaction.
    QList<SoldLine> lines;
    long customerNumber = SaleCustomerNumber;
    InFile(localPath, [&] {
        InOneTransaction(shared, [&] {
            RefuseWhileUnsettled(shared);
            lines = ReadTicket(shared);
            customerNumber = WriteInvoice(shared, invoiceNumber, lines, walkInCustomer);
            shared.Execute(QStringLiteral("DELETE FROM SalesGrid"));
            DeleteKeptCardPayment(shared);
        });
    });
    KeptCardPaymentTaken();
    SaleCustomerNumber = customerNumber;
    Step("stored");
    return lines;
}

InterruptedSale UnsettledSale(Database& local) { return ReadMarker(local); }

InterruptedSale FinishInterruptedSale() {
    auto localHandle = OpenLocalSalesGrid();
    Database& local = localHandle.db();
    InterruptedSale sale = ReadMarker(local);
    if (sale.outcome == InterruptedSale::kNone || sale.file.isEmpty()) return sale;
    bool stored = false;
    try {
        // Only the file the sale went into can tell; the file the register
        // uses now (its own, when the shared one is away) cannot.
        DbHandle shared = OpenDatabase(sale.file);
        stored = shared.db()
                     .SelectValue(QStringLiteral("SELECT 1 FROM Invoice WHERE invoiceid = ?1"),
                                  {qlonglong(sale.invoiceNumber)})
                     .isValid();
    } catch (const DbError&) {
        return sale;  // waits, with its ticket, until the file is back
    }
    InOneTransaction(local, [&] {
        EnsureMarkerTable(local);  // a note of an earlier version
        if (stored)
            TakeSaleOffTicket(local);
        else
            ClearMarker(local);
    });
    if (stored) KeptCardPaymentTaken();
    sale.outcome = stored ? InterruptedSale::kFinished : InterruptedSale::kUndone;
    return sale;
}

namespace {

// Each line as the ticket showed it when it was rung up.
void PrintRollReceiptOfSale(const QList<SoldLine>& lines) {
    PrintSaleReceiptHeader();
    for (const SoldLine& line : lines) PrintReceiptTicketLine(line.number, line.description, line.quantity, line.price);
    PrintReceiptFooter();
    CurrentPrinter().EndDoc();
}

}  // namespace

long TakeNextInvoiceNumber() {
    auto handle = OpenSetup();
    return IncreaseSetupCounter(handle.db(), QStringLiteral("invnum"));
}

namespace {

// Stores the sale, then tells the cashier it is done and hands the receipt
// and the drawer on. A sale that is not stored is told, and nothing else
// happens: no receipt, no drawer, the ticket as it was.
bool CompleteSale(bool walkInCustomer, const QString& doneMessage) {
    TakeTicketTotals();

    const long invoiceNumber = long(SaleInvoiceNumber.trimmed().toLongLong());
    QList<SoldLine> lines;
    try {
        lines = StoreSale(invoiceNumber, walkInCustomer);
    } catch (const TicketNotEmptied& e) {
        // Stored: whatever paid it paid it.
        TellSaleNotStored(e);
        return false;
    } catch (const SaleNotStored& e) {
        // A card is charged before its sale is stored: its approval stays
        // with the ticket for the next TENDER.
        TellSaleNotStored(SaleNotStored(
            e.number(),
            e.text() + KeepPaymentOfUnstoredSale(ApprovedCardsOfThisSale(), ShownTicketTotals().grandTotal)));
        return false;
    }
    if (!doneMessage.isEmpty())
        MsgBox(doneMessage, vbInformation, Tr(QStringLiteral("Thank you!"), QStringLiteral("TtoTh.TY"), QStringLiteral("!")));

    const bool printingOff = ReadReceiptSettings();
    // The sale is stored: a printer failure is shown, the screen is cleared
    // all the same.
    if (!printingOff) {
        const PrintoutOutcome receipt;
        RunHandler([&] {
            SelectReceiptPrinter();
            if (PrinterTakesPageInvoice())
                PrintPageInvoice(int(invoiceNumber));
            else
                PrintRollReceiptOfSale(lines);
        });
        receipt.Tell(QStringLiteral("The receipt of invoice %1").arg(invoiceNumber),
                     QStringLiteral("The sale is stored; its receipt can be printed again with Print Last Invoice."));
    }

    // Clear All forgets a tip check of the ticket and the table it came
    // from; the card copy still needs both: it names the table as the
    // receipt did.
    const bool tipCheckPrinted = TipReceiptPrinted;
    const QString table = GuestCheckTableName;
    ClearAllOnMainScreen();
    TipReceiptPrinted = tipCheckPrinted;
    // A card sale gets a second copy for the card holder to sign.
    const QString payment = PaymentText.trimmed();
    if (payment.startsWith(QLatin1String("CC")) || payment.mid(10, 2) == QLatin1String("CC")) {
        GuestCheckTableName = table;
        RunHandler([] { PrintCardCopy(); });
        GuestCheckTableName.clear();
    }
    FocusItemNumber();
    TipReceiptPrinting = false;
    TipReceiptPrinted = false;
    SaleFromTable = false;
    SaleTableName.clear();
    return true;
}

}  // namespace

bool ResolveSaleCustomer(const QString& doneMessage) {
    bool customerData = false;
    try {
        auto setup = OpenLocalSetup();
        customerData = setup->YesNo(QStringLiteral("custinfo"));
    } catch (const DbError& e) {
        TellSaleNotStored(SaleNotStoredError(e, QString::fromLatin1(LocalDatabaseFile)));
        return false;
    }
    if (customerData) return screen<Form5>().TakeSaleCustomer(doneMessage);
    return FinishSaleWithWalkInCustomer(doneMessage);
}

bool FinishSaleWithWalkInCustomer(const QString& doneMessage) { return CompleteSale(true, doneMessage); }

long WalkInCustomerNumber() {
    auto file = OpenDatabase(DatabasePath);
    long number = 0;
    InOneTransaction(file.db(), [&] { number = WalkInCustomerNumber(file.db()); });
    return number;
}

bool FinishSale(const QString& doneMessage) { return CompleteSale(false, doneMessage); }

}  // namespace qv
