// Print: the report as the screen shows it, line under line on the reports
// printer in the receipt's font; amount lines of empty boxes left out.

#include <QApplication>

#include "completion/cash_drawer.h"
#include "reports/report_fixture.h"
#include "ui/language.h"

namespace qv::test {
namespace {

// Prints the report from the screen and checks the recorded texts: their lines, font, position,
// page and document. Most tests store sales, calculate and then print; those about gaps and length
// put rows straight into the lists, since printing takes what the screen holds. The recording
// keeps growing across prints, so a test that prints twice either clears it or asks for a document
// by its index. The font comes from the setup table, which is filled before each test.
const QDate kFrom(2026, 3, 10), kTo(2026, 3, 12);

class CloseRegisterPrint : public ReportTest {
protected:
    // The base set-up runs first, and the values are then set between Edit and Update, which
    // stores them. The size is stored as text and must come back as the number 9 on the printed
    // lines.
    void SetUp() override {
        ReportTest::SetUp();
        auto t = OpenSetup6();
        t->Edit();
        t->SetValue("ReceiptFontName", "Courier New");
        t->SetValue("ReceiptFontSize", "9");
        t->Update();
    }
    static QString Period() { return DateText(kFrom) + " - " + DateText(kTo); }
};

TEST_F(CloseRegisterPrint, BeforeAnyCalculation) {
    // The title repeats whatever the two date boxes hold, so they are filled by hand here without
    // calculating.
    R().Text6->setText(DateText(kFrom));
    R().Text1->setText(DateText(kTo));
    R().ImgCom4_Click();
    // Lines 1 to 4, the blank line 6 and of the amounts only the one that
    // is counted again.
    EXPECT_EQ(PrintedLines(), QStringList({"Close Register report for period: " + Period(), "",
                                           "/ Invoice # / Amount / Date - Time /", "", "",
                                           "Grand total without taxes for this register: 0.00"}));
    EXPECT_TRUE(Messages().isEmpty());
}

// The charges are 44.00 + 34.50 + 46.90 = 125.40 in three payments, the last being the card part
// of a split whose other 5.00 is cash. Taxed 70.00 and untaxed 51.90 make 121.90 without taxes;
// the taxes of 7.00 and 1.50 bring it to 130.40.
TEST_F(CloseRegisterPrint, ThreeChargePaymentsWithAndWithoutASecondTax) {
    AddSale({21, "2026-03-10", "11:00:00", "CC: VISA", nullptr, {{40, "10", "0"}}});
    AddSale({22, "2026-03-11", "12:00:00", "CC: AMEX", nullptr, {{30, "10", "5"}}});
    AddSale({20, "2026-03-12", "13:00:00", "Multiple: Cash ", "Cash=5.00;CC=46.90", {{51.9, "0", "0"}}});
    // Invoice 5 is not among the listed ones, so this counts as a refund from a past sale. It gets
    // its own line and leaves the grand totals unchanged.
    AddRefund({"2026-03-11", 3.25, 5});
    // Rows follow the invoice number: 20 is stored last and has the latest date, yet it is printed
    // first.
    const auto rows = [] {
        return QStringList{ListRow("20", "51.90", QDate(2026, 3, 12), QTime(13, 0)),
                           ListRow("21", "44.00", QDate(2026, 3, 10), QTime(11, 0)),
                           ListRow("22", "34.50", QDate(2026, 3, 11), QTime(12, 0))};
    };
    const QStringList head{"Close Register report for period: " + Period(), "", "/ Invoice # / Amount / Date - Time /",
                           ""};
    // The totals are split in two so that the line of the second tax can be put between them or
    // left out.
    const QStringList totals1{"", "Refunds from past sales: -3.25", "CASH: 5.00", "3 CHARGES: 125.40",
                              "0 CHECKS: 0.00", "GST collected 7.00"};
    const QStringList totals2{"Taxed total for this register: 70.00", "Untaxed total for this register: 51.90",
                              "Grand total without taxes for this register: 121.90",
                              "Grand total for this register: 130.40"};

    Calculate(kFrom, kTo);
    R().ImgCom4_Click();
    EXPECT_EQ(PrintedLines(), head + rows() + totals1 + QStringList{"PST collected 1.50"} + totals2);
    for (const PrintedText& t : PrintRecording().texts) {
        EXPECT_EQ(t.fontName, "Courier New");
        EXPECT_EQ(t.fontSize, 9);
        EXPECT_EQ(t.pos.x(), 0);
    }

    // No second tax: its line is left out, the rest stays.
    ResetScreens();
    // Without this the first print's lines would still be in the recording and be compared again.
    PrintRecording().Clear();
    SetRegister("R1", "GST", "none");
    Calculate(kFrom, kTo);
    R().ImgCom4_Click();
    // Only the line goes: the 1.50 of second tax stays in the grand total of 130.40.
    EXPECT_EQ(PrintedLines(), head + rows() + totals1 + totals2);
}

TEST_F(CloseRegisterPrint, InAnotherLanguage) {
    LanguageName = "Deutsch";
    // Some phrases bring their own colon, such as "BAR:", while others, such as "Besteuert", get
    // it from the print. The tax names GST and PST come from the register and are not translated.
    const QList<std::pair<const char*, const char*>> phrases = {
        {"C.CRRFP", "Kassenbericht"},  {"I.invoice", "Rechnung"},     {"AtoB.Amount", "Betrag"},
        {"DtoE.DateTime", "Datum"},    {"PmtoR.RFPS", "Erstattungen"}, {"C.Cash", "BAR:"},
        {"C.Charges", "KARTE:"},       {"C.Checks", "SCHECK:"},       {"TtoTh.TTFTR", "Besteuert"},
        {"UtoZ.UTF", "Steuerfrei"},    {"FtoH.GTW", "Ohne Steuern"},  {"FtoH.GTF", "Gesamt"},
        {"C.Collected", "eingenommen"}};
    for (const auto& [key, phrase] : phrases) PhraseTable.insert(key, QString::fromUtf8(phrase));
    AddSale({21, "2026-03-10", "11:00:00", "CHK: 4", nullptr, {{40, "10", "0"}}});
    Calculate(kFrom, kTo);
    R().ImgCom4_Click();
    EXPECT_EQ(PrintedLines(), QStringList({"Kassenbericht: " + Period(), "", "/ Rechnung # / Betrag / Datum /", "",
                                      ListRow("21", "44.00", QDate(2026, 3, 10), QTime(11, 0)), "",
                                      "Erstattungen: 0.00", "BAR: 0.00", "0 KARTE: 0.00", "1 SCHECK: 44.00",
                                      "GST eingenommen 4.00", "PST eingenommen 0.00", "Besteuert: 40.00",
                                      "Steuerfrei: 0.00", "Ohne Steuern: 40.00", "Gesamt: 44.00"}));
}

TEST_F(CloseRegisterPrint, EachPrintIsADocumentOfItsOwnAndEmptyEntriesKeepTheirGaps) {
    AddSale({21, "2026-03-10", "11:00:00", "Cash", nullptr, {{40, "10", "0"}}});
    Calculate(kFrom, kTo);
    // Fills the lists directly with columns of unequal length. Entries are joined by three spaces,
    // and an empty or absent one keeps its place: "21", "" and "x" print as "21", six spaces and
    // "x".
    R().Rows().SetColumns({{"21", ""}, {"", "1.00"}, {"x"}});
    R().ImgCom4_Click();
    R().ImgCom4_Click();
    const QStringList first = PrintedLines(0);
    // Skips the four lines of the head: title, blank, heading, blank.
    EXPECT_EQ(first.mid(4, 2), QStringList({"21      x", "   1.00   "}));
    EXPECT_EQ(PrintedLines(1), first);
    EXPECT_EQ(PrintRecording().documentNumber, 2);
}

TEST_F(CloseRegisterPrint, AYearOfInvoicesRunsOntoNewPages) {
    QStringList ids, totals, times;
    for (int i = 0; i < 300; ++i) {
        ids << QString::number(i + 1);
        totals << "1.00";
        times << "t";
    }
    R().Rows().SetColumns({ids, totals, times});
    R().ImgCom4_Click();
    const QList<PrintedText>& texts = PrintRecording().texts;
    // Blank lines leave no text in the recording. Nothing was calculated, so the other amount
    // boxes are empty and their lines are left out.
    ASSERT_EQ(texts.size(), 300 + 3);  // the title, the heading, the rows, the total without taxes
    EXPECT_GT(texts.last().page, 1);
    // No line may start at or below the lower edge of its page, where it would be lost.
    for (const PrintedText& t : texts) EXPECT_LT(t.pos.y(), PrintRecording().PageSize().height());
}

// No reports printer is set: after a sale whose receipt came out on the
// roll, the day's report still comes out on the page printer.
TEST_F(CloseRegisterPrint, WithNoReportsPrinterAReportAfterASaleStillComesOutOnThePage) {
    SelectReceiptPrinter();
    // The test means something only if the receipt printer really is the current one before the
    // report is printed.
    ASSERT_EQ(CurrentPrinter().DeviceName(), "Receipt (PDF)");
    CurrentPrinter().Print("Thank you!");
    // Ends the receipt's document, so the report becomes the second one, which is read below with
    // index 1.
    CurrentPrinter().EndDoc();
    AddSale({21, "2026-03-10", "11:00:00", "Cash", nullptr, {{40, "10", "0"}}});
    Calculate(kFrom, kTo);
    R().ImgCom4_Click();
    EXPECT_EQ(CurrentPrinter().DeviceName(), "Page (PDF)");
    EXPECT_GT(PrintRecording().PageSize().width(), 10000) << "a page, not an 80 mm roll";
    EXPECT_EQ(PrintedLines(1).value(0), "Close Register report for period: " + Period());
}

// A long print keeps the screen alive: timers and repaints run while the
// pages are made, under the busy pointer, which is gone once it is done.
TEST_F(CloseRegisterPrint, ALongPrintShowsTheBusyPointerAndLetsTheScreenRepaint) {
    QStringList ids, totals, times;
    // Enough rows to keep the print busy long enough for timers to fire during it.
    for (int i = 0; i < 60000; ++i) {
        ids << QString::number(i + 1);
        totals << "1.00";
        times << "t";
    }
    R().Rows().SetColumns({ids, totals, times});
    EXPECT_GT(BusyTicksDuring([&] { R().ImgCom4_Click(); }), 0) << "events ran while printing, under the busy pointer";
    // Qt returns null here only when no override pointer is left, so each one set during the print
    // has been taken back.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(PrintRecording().texts.size(), 60000 + 3);
}

}  // namespace
}  // namespace qv::test
