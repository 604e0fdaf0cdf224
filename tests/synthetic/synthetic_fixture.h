#pragma once
// The sale screen with the program's questions answered in order: the input
// box and the Yes/No box, their prompts kept; printing recorded.

#include <QDate>

#include "completion/roll_receipt.h"
#include "dialogs/input_boxes.h"
#include "ui/regional.h"
#include "platform/printer.h"
#include "sale/sale_fixture.h"
#include "support/modal_answers.h"
#include "support/stored_fields.h"
#include "ui/settings_copies.h"

namespace qv::test {

struct InventoryRow {
    QString itemId, description, cls, supplier, invoicePath;
    double supply = 0, markup = 0, stock = 0, lsan = 0, comm = 0;
    bool dtq = false, lsa = false, weighed = false;
    QDate supplied;
};

class SyntheticTest : public SaleScreenTest {
protected:
    void SetUp() override {
        SaleScreenTest::SetUp();
        RecordPrinting(true);
        PolePort = "none";
        DrawerDevice = "none";
        CurrencySymbol = "$";
        // Receipt state that lives beside the globals.
        TipReceiptPrinting = false;
        GuestCheckTableName.clear();
    }
    void TearDown() override {
        SetInstalledPrintersForTest(std::nullopt);
        RecordPrinting(false);
        SaleScreenTest::TearDown();
    }

    // Answers the next input boxes in order; the prompts and the texts the
    // boxes offered are kept.
    QStringList prompts, defaults;
    void Answer(const QStringList& answers) { AnswerInputBoxes(answers, &prompts, &defaults); }
    QStringList questions;
    void AnswerYesNo(bool yes) { test::AnswerYesNo(yes, &questions); }

    static void SetLocalSetup(const char* field, const QVariant& value) { SetLocalSetupField(field, value); }
    // The register the checks are printed at: Quay Diner's register R2 at
    // Front, one tax (GST) already in the prices, FOOD taxed 10%, "THANK YOU"
    // at the end.
    static void SetUpQuayDiner() {
        PostTaxMode = false;  // the tax is in the prices
        TaxCodependent = false;
        for (const auto& [field, value] : {std::pair{"CompanyName", "Quay Diner"},
                                           {"companyphone", "555-0000"},
                                           {"companyaddress", "2 Quay St"},
                                           {"register", "R2"},
                                           {"location", "Front"},
                                           {"tax1", "GST"},
                                           {"tax2", "none"},
                                           {"endmsg", "THANK YOU"}})
            SetLocalSetup(field, value);
        AddClass("FOOD", 10, 0);
    }
    // The receipt printer a Letter page, with a cash drawer on LPT1.
    static void UsePagePrinterWithDrawer() {
        SetInstalledPrintersForTest(QStringList{"Counter"});  // a Letter page
        SetLocalSetup("ReceiptPrinter", "0");
        DrawerDevice = "LPT1";
        DrawerCodeMode = "con";
        DrawerCodes[0] = "A";
    }

    // The Inventory rows stored under exactly this number.
    static QList<InventoryRow> Rows(const QString& id) {
        QList<InventoryRow> rows;
        auto t = OpenInventory();
        for (bool found = t->FindFirst(R"("ItemID" = ?1 COLLATE BINARY)", {id}); found && !t->Eof(); t->MoveNext()) {
            if (t->Text("ItemID") != id) continue;
            rows.append({t->Text("ItemID"), t->Text("itemdescription"), t->Text("Class"), t->Text("supplierid"),
                         t->Text("invoicepath"), t->Number("supplyprice"), t->Number("markup"), t->Number("stock"),
                         t->Number("lsan"), t->Number("comm"), t->YesNo("dtq"), t->YesNo("lsa"), t->YesNo("weighed"),
                         t->Value("datesupplied").toDate()});
        }
        return rows;
    }
    static int RowCount(const char* table) {
        auto t = OpenInventory();
        return t.db().SelectValue(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table)).toInt();
    }
    // The rates of a class as "tax tax2", and the number of its rows.
    static QString ClassRates(const QString& cls) {
        auto t = OpenMarkup();
        QStringList found;
        for (; !t->Eof(); t->MoveNext())
            if (t->Text("Class") == cls) found << NumberText(t->Number("tax")) + " " + NumberText(t->Number("tax2"));
        return found.join(" | ");
    }

    static QStringList Printed() { return PrintedTexts(); }
    // The texts of one printed document, 0 the first.
    static QStringList PrintedIn(int document) {
        QStringList texts;
        for (const PrintedText& t : PrintRecording().texts)
            if (t.document == document) texts << t.text;
        return texts;
    }
};

}  // namespace qv::test
