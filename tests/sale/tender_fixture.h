#pragma once
// TENDER under test: a ticket of 25.00, input boxes answered in order, the
// stored invoices and what was printed read back.

#include <QLineEdit>

#include "dialogs/input_boxes.h"
#include "ui/regional.h"
#include "platform/printer.h"
#include "mainscreen/form1.h"
#include "sale_fixture.h"
#include "support/modal_answers.h"
#include "ui/settings_copies.h"

namespace qv::test {

inline const QString kCashPrompt = QStringLiteral("Please collect: %1, and enter the amount collected below :");

class TenderTest : public SaleScreenTest {
protected:
    void SetUp() override {
        SaleScreenTest::SetUp();
        RecordPrinting(true);
        DrawerDevice = "none";
        PolePort = "none";
        AddItem({.id = "A1", .supply = 10, .description = "Soup"});
        AddItem({.id = "B2", .supply = 7.5, .description = "Bread"});
    }
    void TearDown() override {
        RecordPrinting(false);
        SaleScreenTest::TearDown();
    }

    // Answers the next input boxes in order; the prompts and the texts the
    // boxes offered are kept.
    QStringList prompts, defaults;
    void Answer(const QStringList& answers) { AnswerInputBoxes(answers, &prompts, &defaults); }
    // Rings up a ticket of 25.00: Soup 10.00 and 2 Bread 15.00.
    static void RingTicket() {
        Ring("A1");
        Ring("B2", "2");
        ASSERT_EQ(F().Text5->text(), "25.00");
    }
    static void Select(int option) { F().ImgUnOpt_Click(option); }

    static qlonglong SetupCounter(const char* column) {
        auto t = OpenSetup();
        return t->Value(column).toLongLong();
    }
    static void SetSetupCounter(const char* column, qlonglong value) {
        auto t = OpenSetup();
        t->Edit();
        t->SetValue(column, value);
        t->Update();
    }
    struct Invoice {
        qlonglong id;
        QString payment, salesperson;
        bool multiNull;
    };
    static QList<Invoice> Invoices() {
        QList<Invoice> rows;
        for (auto t = OpenInvoice(); !t->Eof(); t->MoveNext())
            rows.append({t->Value("invoiceid").toLongLong(), t->Text("payment"), t->Text("salesperson"),
                         t->IsNull("MultiPayAmnts")});
        return rows;
    }
    // Each Cross row as "invoice line item qty price customer".
    static QStringList CrossRows() {
        QStringList rows;
        for (auto t = OpenCross(); !t->Eof(); t->MoveNext())
            rows << QStringList{t->Text("invoiceid"),
                                t->Text("lineid"),
                                t->Text("ItemID"),
                                NumberText(t->Number("qty")),
                                NumberText(t->Number("price")),
                                t->Text("customerid")}
                        .join(' ');
        return rows;
    }
    static int WalkInCustomers() {
        auto t = OpenCustomer();
        return t.db().SelectValue("SELECT count(*) FROM Customer WHERE Lname = 'None'").toInt();
    }
    static QStringList Printed() { return PrintedTexts(); }
    static bool Selected(int option) { return Shown(QStringLiteral("ImgOpt%1").arg(option).toLatin1()); }
};

}  // namespace qv::test
