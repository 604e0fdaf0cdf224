/*
 * Seeds a database with a small shop, opens the real main screen on it and drives the history
 * screen by setting its fields and calling its handlers directly, with no simulated mouse or
 * keyboard. A test adds rows with the Add helpers, acts through Find, PickLine and the refund
 * helpers, then compares what was stored, printed or told. Settings are process-wide globals and
 * message boxes collect in one shared recorder, so SetUp assigns the globals afresh and the
 * recorder is cleared before the step under test.
 */
#pragma once
// The invoice history under test: the real main screen started with
// passwords switched off, a shop of three customers and four stored
// invoices, printing into the recorder, and the stored lines, stock and
// refunds read back.

#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <optional>

#include "completion/roll_receipt.h"
#include "platform/clock.h"
#include "db/table_openers.h"
#include "history/invoice_history.h"
#include "platform/printer.h"
#include "support/screen_fixture.h"
#include "support/modal_answers.h"
#include "support/receipt_printer.h"
#include "ui/msgbox_recorder.h"
#include "ui/reprint_flags.h"
#include "ui/sale_in_progress.h"
#include "ui/settings_copies.h"

namespace qv::test {

// The messages of a refund, as the recorder notes them ("title: text").
namespace refund_messages {
// Ends where the amount begins: a test appends the formatted money, as in kChange + "0.99".
inline const QString kChange = QStringLiteral("Thank you!: Transaction done! CHANGE: ");
inline const QString kCompleted = QStringLiteral("Information: Transaction completed!");
inline const QString kAlreadyRefunded = QStringLiteral("Information: This item was already refunded!");
inline const QString kRefundedIndividually =
    QStringLiteral("Error: This invoice already has some items refunded individually!");
}  // namespace refund_messages

// One line of an invoice to store. The price is the amount of the whole line, not of one piece:
// two burgers at 6 are written as qty 2, price 12. Rates are percentages kept as text, so "8.875"
// reaches the table digit for digit. Discounts and refunds carry a negative price.
struct FixtureLine {
    int line;
    const char* item;
    double qty, price;
    const char* tax;
    const char* tax2;
};

// A stored line as read back from Cross.
struct CrossRow {
    // The line's number within its invoice, from 1 in the sales stored here; it is not the
    // zero-based row that PickLine takes.
    int line;
    QString item;
    double qty, price;
    QString tax, tax2;
    qlonglong customer;
    // Compares the doubles exactly, without a tolerance.
    bool operator==(const CrossRow&) const = default;
};

class HistoryTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Fixes today at a date after every invoice stored below, so that their refunds count as
        // refunds of an earlier day's sale.
        SetNow(QDateTime(QDate(2026, 3, 14), QTime(18, 5, 9)));
        {
            // The settings are stored, and the table handle is gone at the end of this block,
            // before the main screen starts.
            auto t = OpenLocalSetup();
            t->Edit();
            t->SetValue("CompanyName", "Quay Diner");
            t->SetValue("register", "R1");
            t->SetValue("location", "Bar");
            t->SetValue("tax1", "GST");
            t->SetValue("tax2", "none");
            t->SetValue("endmsg", "THANK YOU");
            t->SetValue("printeroff", false);
            t->Update();
        }
        StartMainScreenWithoutPasswords();
        SetInstalledPrintersForTest(QStringList{});
        RecordPrinting(true);
        UseReceiptPrinter(kRoll);
        // The settings the screens read, as a register of this shop has them.
        DrawerDevice = "none";
        // Assigned after the main screen has started, so these values hold whatever the start or
        // an earlier test left in the globals.
        CurrencySymbol = "$";
        DecimalPlaces = 2;
        PostTaxMode = false;
        TaxCodependent = false;
        CardProcessor = "none";
        LogoPath = "none";
        PaymentText = "Cash";
        TenderedAmount = 0;
        CardCopyReprint = ForceRollReprint = TipReceiptPrinted = false;

        AddEmployee("E1", "Ada", "Moss");
        // Two addresses in one field, each ended by a semicolon, let the e-mail search be tried on
        // the second one. Customer 9 shares the last name in lower case, so a search for "vale"
        // must find the invoices of both: 11, 13 and 14.
        AddCustomer(7, "Rui", "Vale", "555-1", "rui@quay.pt;R.Vale@Mail.com;");
        AddCustomer(8, "Ann", "O'Neil", "555-2", "ann@x.org;");
        AddCustomer(9, "Bo", "vale", "555-3", "bo@vale.net;");
        AddItem("BURGER", "burger", 10);
        AddItem("SODA", "soda", 20);
        AddItem("FRIES", "fries", 5, /*dtq=*/true);
        // Three lines with two different tax rates; the stock figures above are not reduced by
        // these sales.
        AddInvoice(11, "2026-02-01", "12:30:00", "E1", "R9", "Patio", "Cash", 7,
                   {{1, "BURGER", 2, 12, "10", "0"}, {2, "SODA", 1, 1.5, "10", "0"}, {3, "FRIES", 1, 3, "0", "0"}});
        AddInvoice(12, "2026-02-02", "09:00:00", "E1", "R9", "Patio", "CC:VISA", 8, {{1, "SODA", 2, 3, "10", "0"}});
        AddInvoice(13, "2026-02-03", "10:15:00", "E1", "R9", "Patio", "Cash", 9, {{1, "BURGER", 1, 6, "10", "0"}});
        AddInvoice(14, "2026-02-04", "11:45:00", "E1", "R9", "Patio", "CHK: 100", 7, {{1, "SODA", 1, 1.5, "10", "0"}});
        // Matches the highest invoice stored above.
        SetLastInvoiceNumber(14);
        // Drops whatever was told during the start, so that a test sees just its own messages.
        ClearRecordedMsgBoxes();
    }
    // Undoes the process-wide switches before the base class takes the screens down, so that they
    // do not leak into the next test.
    void TearDown() override {
        RecordPrinting(false);
        SetInstalledPrintersForTest(std::nullopt);
        RefundReceiptMode = false;
        ScreenTest::TearDown();
    }

    // ---- the shop ----
    static void Sql(const QString& sql, const QVariantList& params = {}) {
        // Opened just for its database connection; the statement may concern another table.
        auto t = OpenInvoice();
        t.db().Execute(sql, params);
    }
    static void AddEmployee(const char* number, const char* first, const char* last) {
        Sql("INSERT INTO Employee (empnumber, empfn, empln) VALUES (?1, ?2, ?3)", {number, first, last});
    }
    static void AddCustomer(int id, const char* first, const char* last, const char* home, const char* email) {
        Sql("INSERT INTO Customer (customerid, FName, Lname, home, Email) VALUES (?1, ?2, ?3, ?4, ?5)",
            {id, first, last, home, email});
    }
    static void AddItem(const char* id, const char* description, double stock, bool dtq = false) {
        Sql("INSERT INTO Inventory (ItemID, itemdescription, stock, dtq) VALUES (?1, ?2, ?3, ?4)",
            {id, description, stock, dtq ? 1 : 0});
    }
    static void AddLines(int invoice, int customer, const QList<FixtureLine>& lines) {
        // Inserted one by one in list order, which Lines relies on when it reads back by rowid.
        for (const FixtureLine& l : lines)
            Sql("INSERT INTO \"Cross\" (invoiceid, lineid, ItemID, qty, price, tax, tax2, customerid)"
                " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                {invoice, l.line, l.item, l.qty, l.price, l.tax, l.tax2, customer});
    }
    static void AddInvoice(int id, const char* date, const char* time, const char* clerk, const char* reg,
                           const char* location, const char* payment, int customer, const QList<FixtureLine>& lines) {
        Sql("INSERT INTO Invoice (invoiceid, Date, Time, salesperson, register, locationorsource, payment, refunded)"
            " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 0)",
            {id, date, time, clerk, reg, location, payment});
        // The customer is stored with each line, not in the invoice row, so an invoice with an
        // empty list has no customer.
        AddLines(id, customer, lines);
    }
    static void SetLastInvoiceNumber(int number) {
        auto t = OpenSetup();
        t->Edit();
        t->SetValue("invnum", number);
        t->Update();
    }
    static void SetPrintingOff(bool off) {
        auto t = OpenLocalSetup();
        t->Edit();
        t->SetValue("printeroff", off);
        t->Update();
    }
    // The receipt printer: our roll PDF printer, or our page one.
    static constexpr int kRoll = 0, kPage = 1;
    // The qualified name reaches the free function; unqualified, this method would call itself.
    static void UseReceiptPrinter(int index) { test::UseReceiptPrinter(index); }

    // ---- read back ----
    static QList<CrossRow> Lines(int invoice) {
        // In the order of writing: refund lines follow the sold ones, so after a full refund of
        // three lines, rows 3 to 5 are the refund's.
        QList<CrossRow> rows;
        auto t = OpenCross();
        for (const QVariantList& r : t.db().SelectRows("SELECT lineid, ItemID, qty, price, tax, tax2, customerid"
                                                       " FROM \"Cross\" WHERE invoiceid = ?1 ORDER BY rowid",
                                                       {invoice}))
            rows.append({r.value(0).toInt(), r.value(1).toString(), r.value(2).toDouble(), r.value(3).toDouble(),
                         r.value(4).toString(), r.value(5).toString(), r.value(6).toLongLong()});
        return rows;
    }
    static double Stock(const char* item) {
        auto t = OpenInventory();
        // A missing item fails the test but does not stop it, so the value returned after that
        // means nothing.
        EXPECT_TRUE(t->FindFirst("ItemID = ?1", {item})) << item;
        return t->Number("stock");
    }
    static bool Refunded(int invoice) {
        auto t = OpenInvoice();
        EXPECT_TRUE(t->FindFirst("invoiceid = ?1", {invoice}));
        return t->YesNo("refunded");
    }
    // The Refunds rows: "date amount invoice".
    static QStringList RefundRows() {
        QStringList rows;
        // QString::number keeps six significant digits here: 1088.75 comes out whole, but 12345.67
        // would read 12345.7.
        for (auto t = OpenRefunds(); !t->Eof(); t->MoveNext())
            rows << t->Value("Date").toDate().toString(Qt::ISODate) + " " + QString::number(t->Number("Amount")) + " " +
                        t->Text("invoiceid");
        return rows;
    }
    static QStringList Messages() { return MessageTexts(); }
    static QStringList Printed() { return PrintedTexts(); }

    // ---- the screen ----
    static Form15& H() { return screen<Form15>(); }
    static void Find(const QString& typed) {
        H().Text1->setText(typed);
        H().ImgCom3_Click();
    }
    // The grid's column of this title, top to bottom.
    static QStringList Column(const QString& title) {
        // An unknown title, a grid without rows and a grid without a model all give an empty list,
        // so an empty result alone does not tell them apart.
        QAbstractItemModel* m = H().DataGrid1->model();
        QStringList values;
        if (!m) return values;
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == title)
                for (int r = 0; r < m->rowCount(); ++r) values << m->index(r, c).data().toString();
        return values;
    }
    static QStringList Titles() {
        QStringList titles;
        QAbstractItemModel* m = H().DataGrid1->model();
        for (int c = 0; m && c < m->columnCount(); ++c) titles << m->headerData(c, Qt::Horizontal).toString();
        return titles;
    }
    // Picks a line of the grid as a touch would: the grid takes the focus.
    static void PickLine(int row) {
        // The focus handler runs before the row is made current. Rows count from 0.
        H().DataGrid1_GotFocus();
        if (QAbstractItemModel* m = H().DataGrid1->model()) H().DataGrid1->setCurrentIndex(m->index(row, 0));
    }
    // Asks whether the widget itself was hidden; isVisible would also be false when just a parent
    // is not shown.
    static bool Shown(QWidget* w) { return !w->isHidden(); }
    // ---- refunds ----
    static void OpenAndFind(int invoice) {
        H().OpenRefund();
        Find(QString::number(invoice));
        // What the search told is dropped, so that Messages afterwards holds the refund's own
        // messages alone.
        ClearRecordedMsgBoxes();
    }
    static void RefundLine(int invoice, int row) {
        // Reopens the screen and searches again each time, so the row is counted in the grid as
        // earlier refunds left it: row 1 of a fresh sale is its second line.
        OpenAndFind(invoice);
        PickLine(row);
        H().ImgCom2_Click();
    }
    static void RefundAll(int invoice) {
        OpenAndFind(invoice);
        H().ImgCom4_Click();
    }
    // What the invoice's refunds gave back, to the cent (the thousandth).
    static double Returned(int invoice) {
        // Rounding the sum removes binary residue, so tests can compare exactly: 1.16, 0.82 and
        // 0.99 give 2.97. Without any refund the sum is NULL, which reads as 0.
        auto t = OpenRefunds();
        return t.db()
            .SelectValue("SELECT round(sum(Amount), ?2) FROM Refunds WHERE invoiceid = ?1", {invoice, DecimalPlaces})
            .toDouble();
    }
    // Answers the next Yes/No question.
    static void AnswerYesNo(bool yes, QString* question = nullptr) { test::AnswerYesNo(yes, question); }
};

}  // namespace qv::test
