#include "completion/sale_completion.h"

#include <QDate>
#include <QFileInfo>
#include <QLineEdit>
#include <QTime>

#include "completion/cash_drawer.h"
#include "completion/page_invoice.h"
#include "completion/roll_receipt.h"
#include "core/events.h"
#include "core/globals.h"
#include "core/regional.h"
#include "core/table_openers.h"
#include "mainscreen/form1.h"
#include "platform/printer.h"

namespace qv {

namespace {

// Runs `work` inside one write-locked transaction of `db`: all of it is
// stored, or none of it.
template <typename Work>
void InOneTransaction(Database& db, Work&& work) {
    db.BeginTrans();
    try {
        work();
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
}

// A ticket line as it is stored and printed.
struct SoldLine {
    int number = 0;
    QString itemId;
    double quantity = 0, price = 0, rate1 = 0, rate2 = 0;
};

// The first Setup row of the shared file, addressed by its row number.
const QString kFirstSetupRow = QStringLiteral("(SELECT min(rowid) FROM Setup)");

// Increases a counter of the shared Setup row by one and returns the new
// value; the caller holds the write lock.
long IncreaseSetupCounter(Database& db, const QString& column) {
    const QVariant last =
        db.SelectValue(QStringLiteral("SELECT %1 FROM Setup WHERE rowid = ").arg(column) + kFirstSetupRow);
    if (!last.isValid() && db.SelectValue(QStringLiteral("SELECT count(*) FROM Setup")).toLongLong() == 0)
        throw DbError(ErrGeneral, QStringLiteral("The shared settings have no Setup row."));
    const long next = long(last.toLongLong()) + 1;
    db.Execute(QStringLiteral("UPDATE Setup SET %1 = ?1 WHERE rowid = ").arg(column) + kFirstSetupRow,
               {qlonglong(next)});
    return next;
}

double BoxAmount(const QLineEdit* box) { return RoundMoney(ParseNumber(box->text()).value_or(0)); }

// Writes the Invoice row and one Cross row per ticket line and empties the
// register's SalesGrid, in one transaction of the shared file (the
// register's file attached to it when the two differ). Returns the lines.
QList<SoldLine> StoreSale(long invoiceNumber) {
    QString localPath;
    {
        auto t = OpenLocalSalesGrid();
        localPath = t.db().Path();
    }
    auto handle = OpenInvoice();
    Database& db = handle.db();
    const bool sameFile = QFileInfo(db.Path()).canonicalFilePath() == QFileInfo(localPath).canonicalFilePath();
    const QString grid = sameFile ? QStringLiteral("SalesGrid") : QStringLiteral("till.SalesGrid");
    if (!sameFile) db.Execute(QStringLiteral("ATTACH DATABASE ?1 AS till"), {localPath});

    QList<SoldLine> lines;
    try {
        InOneTransaction(db, [&] {
            for (const QVariantList& row : db.SelectRows(
                     QStringLiteral("SELECT itemno, ItemID, qty, price, tax, tax2 FROM %1 ORDER BY rowid").arg(grid)))
                lines.append({row.value(0).toInt(), row.value(1).toString(), row.value(2).toDouble(),
                              row.value(3).toDouble(), row.value(4).toDouble(), row.value(5).toDouble()});

            Recordset invoice = db.OpenRecordset(QStringLiteral("Invoice"));
            invoice.AddNew();
            invoice.SetValue(QStringLiteral("invoiceid"), qlonglong(invoiceNumber));
            invoice.SetValue(QStringLiteral("Date"), QDate::currentDate());
            invoice.SetValue(QStringLiteral("Time"), QTime::currentTime());
            invoice.SetValue(QStringLiteral("salesperson"), CurrentEmployeeNumber);
            invoice.SetValue(QStringLiteral("register"), RegisterName);
            invoice.SetValue(QStringLiteral("locationorsource"), LocationName);
            invoice.SetValue(QStringLiteral("payment"), PaymentText);
            invoice.Update();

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
            }
            db.Execute(QStringLiteral("DELETE FROM %1").arg(grid));
        });
    } catch (...) {
        if (!sameFile) db.Execute(QStringLiteral("DETACH DATABASE till"));
        throw;
    }
    if (!sameFile) db.Execute(QStringLiteral("DETACH DATABASE till"));
    return lines;
}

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
    Database& db = handle.db();
    long number = 0;
    InOneTransaction(db, [&] { number = IncreaseSetupCounter(db, QStringLiteral("invnum")); });
    return number;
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
    Tax1Amount = BoxAmount(main.Text2);
    Tax2Amount = BoxAmount(main.Text8);
    SaleTotal = BoxAmount(main.Text5);

    const long invoiceNumber = long(SaleInvoiceNumber.trimmed().toLongLong());
    const QList<SoldLine> lines = StoreSale(invoiceNumber);

    bool printingOff = false;
    {
        auto setup = OpenLocalSetup();
        printingOff = setup->YesNo(QStringLiteral("printeroff"));
        Tax1Name = setup->Text(QStringLiteral("tax1"));
        Tax2Name = setup->Text(QStringLiteral("tax2"));
        EndMessage1 = setup->Text(QStringLiteral("endmsg"));
        EndMessage2 = setup->Text(QStringLiteral("endmsg2"));
        EndMessage3 = setup->Text(QStringLiteral("endmsg3"));
    }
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

    main.ImgCom3_Click();
    main.Text1->setFocus();
    TipReceiptPrinting = false;
    TipReceiptPrinted = false;
}

}  // namespace qv
