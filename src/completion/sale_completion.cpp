#include "completion/receipt_settings.h"
#include "completion/sale_completion.h"

#include <QDate>
#include <QFileInfo>
#include <QLineEdit>
#include <QTime>

#include "completion/cash_drawer.h"
#include "completion/page_invoice.h"
#include "completion/roll_receipt.h"
#include "ui/events.h"
#include "ui/globals.h"
#include "ui/regional.h"
#include "db/setup_counters.h"
#include "db/table_openers.h"
#include "history/card_copy.h"
#include "mainscreen/form1.h"
#include "platform/printer.h"

namespace qv {

namespace {

void Step(const char* name) {
    if (CompletionStepHook) CompletionStepHook(name);
}

// The register's file records the sale it is storing into another file, so
// that a completion cut short can be finished or undone at the next start.
const QString kMarkerTable = QStringLiteral("CompletingInvoice");

void EnsureMarkerTable(Database& local) {
    local.Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS CompletingInvoice (invoiceid INTEGER NOT NULL)"));
}

QList<SoldLine> ReadTicket(Database& local) {
    QList<SoldLine> lines;
    for (const QVariantList& row : local.SelectRows(
             QStringLiteral("SELECT itemno, ItemID, qty, price, tax, tax2 FROM SalesGrid ORDER BY rowid")))
        lines.append({row.value(0).toInt(), row.value(1).toString(), row.value(2).toDouble(), row.value(3).toDouble(),
                      row.value(4).toDouble(), row.value(5).toDouble()});
    return lines;
}

// The Invoice row, one Cross row per line and the paid table lines, written
// into the shared file inside the caller's transaction.
void WriteInvoice(Database& db, long invoiceNumber, const QList<SoldLine>& lines) {
    Recordset invoice = db.OpenRecordset(QStringLiteral("Invoice"));
    invoice.AddNew();
    invoice.SetValue(QStringLiteral("invoiceid"), qlonglong(invoiceNumber));
    invoice.SetValue(QStringLiteral("Date"), QDate::currentDate());
    invoice.SetValue(QStringLiteral("Time"), QTime::currentTime());
    invoice.SetValue(QStringLiteral("salesperson"), CurrentEmployeeNumber);
    invoice.SetValue(QStringLiteral("register"), RegisterName);
    invoice.SetValue(QStringLiteral("locationorsource"), LocationName);
    invoice.SetValue(QStringLiteral("payment"), PaymentText);
    if (!PaymentSplit.trimmed().isEmpty())
        invoice.SetValue(QStringLiteral("MultiPayAmnts"), PaymentSplit.trimmed());
    invoice.Update();
    Step("invoice-written");

    if (SaleFromTable) RemovePaidTableLines(db, lines);

    Recordset cross = db.OpenRecordset(QStringLiteral("Cross"));
    for (const SoldLine& line : lines) {
        cross.AddNew();
        cross.SetValue(QStringLiteral("invoiceid"), qlonglong(invoiceNumber));
        cross.SetValue(QStringLiteral("lineid"), line.number);
        cross.SetValue(QStringLiteral("ItemID"), line.itemId);
        cross.SetValue(QStringLiteral("qty"), float(line.quantity));
        cross.SetValue(QStringLiteral("price"), float(line.price));
        cross.SetValue(QStringLiteral("tax"), NumberText(RoundSingle(line.rate1)));
        cross.SetValue(QStringLiteral("tax2"), NumberText(RoundSingle(line.rate2)));
        cross.SetValue(QStringLiteral("customerid"), qlonglong(SaleCustomerNumber));
        cross.Update();
        Step("line-written");
    }
}

bool SameFile(const QString& a, const QString& b) {
    return QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
}

}  // namespace

void (*CompletionStepHook)(const char* step) = nullptr;

void RemovePaidTableLines(Database& shared, const QList<SoldLine>& lines) {
    for (const SoldLine& line : lines) {
        // The first order line of the table with this quantity and item; at
        // most one per ticket line.
        shared.Execute(QStringLiteral("DELETE FROM TableGrid WHERE rowid = (SELECT rowid FROM TableGrid "
                                      "WHERE \"table\" = ?1 AND qty = ?2 AND ItemID = ?3 ORDER BY rowid LIMIT 1)"),
                       {SaleTableName, NumberText(line.quantity), line.itemId});
    }
}

QList<SoldLine> StoreSale(long invoiceNumber) {
    auto localHandle = OpenLocalSalesGrid();
    Database& local = localHandle.db();
    auto sharedHandle = OpenInvoice();
    Database& shared = sharedHandle.db();

    QList<SoldLine> lines;
    if (SameFile(shared.Path(), local.Path())) {
        // One file: the invoice and the emptied ticket in one transaction.
        InOneTransaction(shared, [&] {
            lines = ReadTicket(shared);
            WriteInvoice(shared, invoiceNumber, lines);
            shared.Execute(QStringLiteral("DELETE FROM SalesGrid"));
        });
        Step("stored");
        return lines;
    }

    // Two files cannot share one transaction: the register notes the sale it
    // is storing, stores it into the shared file, then empties its ticket and
    // clears the note. FinishInterruptedSale settles a note left behind.
    InOneTransaction(local, [&] {
        EnsureMarkerTable(local);
        local.Execute(QStringLiteral("DELETE FROM CompletingInvoice"));
        local.Execute(QStringLiteral("INSERT INTO CompletingInvoice (invoiceid) VALUES (?1)"),
                      {qlonglong(invoiceNumber)});
        lines = ReadTicket(local);
    });
    Step("marker-written");
    try {
        InOneTransaction(shared, [&] { WriteInvoice(shared, invoiceNumber, lines); });
    } catch (...) {
        // Nothing was stored: the ticket stays, the note goes.
        local.Execute(QStringLiteral("DELETE FROM CompletingInvoice"));
        throw;
    }
    Step("invoice-committed");
    InOneTransaction(local, [&] {
        local.Execute(QStringLiteral("DELETE FROM SalesGrid"));
        local.Execute(QStringLiteral("DELETE FROM CompletingInvoice"));
    });
    Step("stored");
    return lines;
}

long FinishInterruptedSale() {
    auto localHandle = OpenLocalSalesGrid();
    Database& local = localHandle.db();
    if (!local.SelectValue(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1"),
                           {kMarkerTable})
             .isValid())
        return 0;
    const QVariant marked = local.SelectValue(QStringLiteral("SELECT invoiceid FROM CompletingInvoice LIMIT 1"));
    if (!marked.isValid()) return 0;
    const long invoiceNumber = long(marked.toLongLong());
    bool stored = false;
    {
        auto shared = OpenInvoice();
        stored = shared.db()
                     .SelectValue(QStringLiteral("SELECT 1 FROM Invoice WHERE invoiceid = ?1"), {qlonglong(invoiceNumber)})
                     .isValid();
    }
    InOneTransaction(local, [&] {
        if (stored) local.Execute(QStringLiteral("DELETE FROM SalesGrid"));
        local.Execute(QStringLiteral("DELETE FROM CompletingInvoice"));
    });
    return stored ? invoiceNumber : -invoiceNumber;
}

namespace {

// The inventory's description of each line's item; empty when not found.
QStringList Descriptions(const QList<SoldLine>& lines) {
    QStringList descriptions;
    auto t = OpenInventory();
    for (const SoldLine& line : lines)
        descriptions << (t->FindFirstKey(QStringLiteral("ItemID"), line.itemId)
                             ? t->Text(QStringLiteral("itemdescription"))
                             : QString());
    return descriptions;
}

void PrintRollReceiptOfSale(const QList<SoldLine>& lines) {
    PrintSaleReceiptHeader();
    const QStringList descriptions = Descriptions(lines);
    for (qsizetype i = 0; i < lines.size(); ++i)
        PrintReceiptTicketLine(lines.at(i).number, descriptions.at(i), lines.at(i).quantity, lines.at(i).price);
    PrintReceiptFooter();
    CurrentPrinter().EndDoc();
}

}  // namespace

long TakeNextInvoiceNumber() {
    auto handle = OpenSetup();
    return IncreaseSetupCounter(handle.db(), QStringLiteral("invnum"));
}

long WalkInCustomerNumber() {
    auto handle = OpenCustomer();
    Database& db = handle.db();
    const auto find = [&db] {
        return db.SelectValue(
            QStringLiteral("SELECT customerid FROM Customer WHERE trim(Lname) = 'None' COLLATE BINARY "
                           "ORDER BY rowid LIMIT 1"));
    };
    if (const QVariant found = find(); found.isValid()) return long(found.toLongLong());
    long number = 0;
    // Looked for again under the lock: another register may have added it.
    InOneTransaction(db, [&] {
        if (const QVariant found = find(); found.isValid()) {
            number = long(found.toLongLong());
            return;
        }
        number = IncreaseSetupCounter(db, QStringLiteral("CustNum"));
        Recordset customer = db.OpenRecordset(QStringLiteral("Customer"));
        customer.AddNew();
        customer.SetValue(QStringLiteral("customerid"), qlonglong(number));
        customer.SetValue(QStringLiteral("FName"), QStringLiteral("None"));
        customer.SetValue(QStringLiteral("Lname"), QStringLiteral("None"));
        customer.SetValue(QStringLiteral("Email"), QStringLiteral("None"));
        customer.SetValue(QStringLiteral("specialssent"), false);
        customer.SetValue(QStringLiteral("Comments"),
                          QStringLiteral("This is a blank record - management didn't want to collect customer info"));
        customer.Update();
    });
    return number;
}

void ResolveSaleCustomer() {
    // The register may ask for customer data at checkout; until the
    // checkout customer screen is there, every sale goes to the walk-in
    // customer.
    {
        auto setup = OpenLocalSetup();
        (void)setup->YesNo(QStringLiteral("custinfo"));
    }
    SaleCustomerNumber = WalkInCustomerNumber();
    FinishSale();
}

void FinishSale() {
    Form1& main = screen<Form1>();
    TakeTicketTotals();

    const long invoiceNumber = long(SaleInvoiceNumber.trimmed().toLongLong());
    const QList<SoldLine> lines = StoreSale(invoiceNumber);

    const bool printingOff = ReadReceiptSettings();
    // The sale is stored: a printer failure is shown, the screen is cleared
    // all the same.
    if (!printingOff) {
        RunHandler([&] {
            SelectReceiptPrinter();
            if (PrinterTakesPageInvoice())
                PrintPageInvoice(int(invoiceNumber));
            else
                PrintRollReceiptOfSale(lines);
        });
    }

    // Clear All forgets a tip check of the ticket; the card copy still needs it.
    const bool tipCheckPrinted = TipReceiptPrinted;
    main.ImgCom3_Click();
    TipReceiptPrinted = tipCheckPrinted;
    // A card sale gets a second copy for the card holder to sign.
    const QString payment = PaymentText.trimmed();
    if (payment.startsWith(QLatin1String("CC")) || payment.mid(10, 2) == QLatin1String("CC"))
        RunHandler([] { PrintCardCopy(); });
    main.Text1->setFocus();
    TipReceiptPrinting = false;
    TipReceiptPrinted = false;
    SaleFromTable = false;
    SaleTableName.clear();
}

}  // namespace qv
