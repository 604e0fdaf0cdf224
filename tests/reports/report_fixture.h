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
#include "ui/globals.h"
#include "ui/msgbox.h"
#include "ui/regional.h"

namespace qv::test {

struct SaleLine {
    double price;
    const char* tax;
    const char* tax2;
};

struct Sale {
    int id;
    const char* date;  // ISO
    const char* time;
    const char* payment;
    const char* multiPay;  // nullptr: Null
    QList<SaleLine> lines;
};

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
    static void AddSale(const Sale& s) {
        Sql("INSERT INTO Invoice (invoiceid, Date, Time, payment, MultiPayAmnts) VALUES (?1, ?2, ?3, ?4, ?5)",
            {s.id, s.date, s.time, s.payment, s.multiPay ? QVariant(s.multiPay) : Null()});
        int line = 0;
        for (const SaleLine& l : s.lines)
            Sql("INSERT INTO \"Cross\" (invoiceid, lineid, price, tax, tax2) VALUES (?1, ?2, ?3, ?4, ?5)",
                {s.id, ++line, l.price, l.tax, l.tax2});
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
