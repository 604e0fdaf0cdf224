#pragma once
// The close-register report under test: a register "R1" with the taxes GST
// and PST, a small shop's invoices and refunds written straight into the
// tables, the report screen opened on 14 March 2026, printing into the
// recorder and workbooks kept in the data folder's export folder.

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

#include "completion/roll_receipt.h"
#include "db/table_openers.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/spreadsheet.h"
#include "reports/close_register_form.h"
#include "reports/report_lists.h"
#include "reports/report_texts.h"
#include "support/qt_printers.h"
#include "support/screen_fixture.h"
#include "support/modal_answers.h"
#include "ui/click_label.h"
#include "ui/regional.h"
#include "ui/settings_copies.h"

namespace qv::test {

struct SaleLine {
    double price;
    const char* tax;
    const char* tax2;
    const char* item = nullptr;  // nullptr: Null
    double qty = 1;
    int customer = 1;
};

// A line of an item: its quantity and amount, the customer of the sale.
inline SaleLine Sold(const char* item, double qty, double price, int customer = 1) {
    return {price, "0", "0", item, qty, customer};
}

struct Sale {
    int id;
    const char* date;  // ISO; nullptr: Null
    const char* time;
    const char* payment;
    const char* multiPay;  // nullptr: Null
    QList<SaleLine> lines;
    const char* salesperson = "";
};

// A sale of a day by an employee.
inline Sale SaleOf(int id, const char* date, const char* salesperson, QList<SaleLine> lines) {
    return {id, date, "12:00:00", "Cash", nullptr, std::move(lines), salesperson};
}

struct Refund {
    const char* date;
    double amount;
    int invoice;
};

class ReportTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SetNow(QDateTime(QDate(2026, 3, 14), QTime(21, 30, 0)));
        SetRegister("R1", "GST", "PST");
        DecimalPlaces = 2;
        PostTaxMode = true;
        TaxCodependent = false;
        SetInstalledPrintersForTest(QStringList{});
        RecordPrinting(true);
        SetDesktopOpenerForTest([this](const QString& path) { opened.append(path); });
    }
    void TearDown() override {
        SetDesktopOpenerForTest({});
        RecordPrinting(false);
        SetInstalledPrintersForTest(std::nullopt);
        ScreenTest::TearDown();
    }

    // ---- the shop ----
    static void Sql(const QString& sql, const QVariantList& params = {}) {
        auto t = OpenInvoice();
        t.db().Execute(sql, params);
    }
    static void SetRegister(const char* name, const char* tax1, const char* tax2) {
        auto t = OpenLocalSetup();
        t->Edit();
        t->SetValue("register", name);
        t->SetValue("tax1", tax1);
        t->SetValue("tax2", tax2);
        t->Update();
    }
    static QVariant OrNull(const char* text) { return text ? QVariant(QString::fromUtf8(text)) : Null(); }
    static void AddSale(const Sale& s) {
        Sql("INSERT INTO Invoice (invoiceid, Date, Time, payment, MultiPayAmnts, salesperson)"
            " VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
            {s.id, OrNull(s.date), s.time, s.payment, OrNull(s.multiPay), QString::fromUtf8(s.salesperson)});
        int line = 0;
        for (const SaleLine& l : s.lines)
            Sql("INSERT INTO \"Cross\" (invoiceid, lineid, price, tax, tax2, ItemID, qty, customerid)"
                " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                {s.id, ++line, l.price, l.tax, l.tax2, OrNull(l.item), l.qty, l.customer});
    }
    // ---- the subjects: items, customers, employees and classes ----
    static void AddItem(const QString& id, const QString& description, const QString& itemClass = "FOOD",
                        double comm = 0) {
        Sql("INSERT INTO Inventory (ItemID, itemdescription, Class, comm) VALUES (?1, ?2, ?3, ?4)",
            {id, description, itemClass, comm});
    }
    static void AddCustomer(int id, const QString& first, const QString& last) {
        Sql("INSERT INTO Customer (customerid, FName, Lname) VALUES (?1, ?2, ?3)", {id, first, last});
    }
    static void AddEmployee(const QString& number, const QString& first, const QString& last, bool commission) {
        Sql("INSERT INTO Employee (empnumber, empfn, empln, commision) VALUES (?1, ?2, ?3, ?4)",
            {number, first, last, commission ? 1 : 0});
    }
    static void AddClass(const QString& name) { Sql("INSERT INTO Markup (Class) VALUES (?1)", {name}); }
    // No item, customer, employee or class but those a test adds; amounts
    // in dollars.
    static void StartWithoutSubjects() {
        CurrencySymbol = "$";
        for (const char* table : {"Inventory", "Customer", "Employee", "Markup"})
            Sql(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    }
    static void AddRefund(const Refund& r) {
        Sql("INSERT INTO Refunds (Date, Amount, invoiceid) VALUES (?1, ?2, ?3)", {r.date, r.amount, r.invoice});
    }

    // ---- the screen ----
    static Form13& R() { return screen<Form13>(); }
    static void Calculate(const QDate& from, const QDate& to) {
        R().Text6->setText(DateText(from));
        R().Text1->setText(DateText(to));
        R().ImgCom3_Click();
    }
    static QStringList Entries(QListView* list) { return ListEntries(list); }
    // The result boxes and kind captions, in the order the screen shows them.
    static QStringList Results() {
        Form13& r = R();
        return {r.Text2->text(),  r.Text3->text(),  r.Text7->text(), r.Text4->text(), r.Text5->text(),
                r.Text9->text(),  r.Text10->text(), r.Text11->text(), r.Text8->text(), r.Label15->text(),
                r.Label16->text()};
    }
    static QStringList Messages() { return MessageTexts(); }
    // The lines of a printed document's first page, blank ones included,
    // told apart by how far down the page each text stands.
    static QStringList PrintedLines(int document = 0) {
        const double line = CurrentPrinter().TextHeight();
        QStringList lines;
        for (const PrintedText& t : PrintRecording().texts) {
            if (t.document != document || t.page != 0) continue;
            const int at = int(std::lround(t.pos.y() / line));
            while (lines.size() <= at) lines << QString();
            lines[at] += t.text;
        }
        return lines;
    }
    static QString ListRow(const QString& id, const QString& total, const QDate& date, const QTime& time) {
        return id + "   " + total + "   " + DateText(date) + " - " + LongTime(time);
    }

    QStringList opened;  // the workbooks handed to the desktop
};

}  // namespace qv::test
