// Calculate Report through the real screen: the invoices of the period with
// their totals, the taxes of their rate groups as the receipts worked them
// out, the payment kinds with split payments, refunds of earlier sales, and
// the two refusals of a period.

#include "reports/report_fixture.h"
#include "ui/click_label.h"
#include "ui/language.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"

namespace qv::test {
namespace {

// Checks the report's Calculate step against sales and refunds written to the database beforehand.
// Each test stores its records, sets the period in the two date boxes, runs the calculation and
// then reads back the three lists, the result boxes, the shared SaleTotal and the recorded
// messages. A table of cases covers tax modes, payment kinds and refunds, and further tests cover
// a single day, a hidden second tax and refused periods. The tax mode, the decimals and the
// language are shared settings, so they have to be in place before the calculation whose figures
// depend on them.
const QDate kFrom(2026, 3, 10), kTo(2026, 3, 12);

// One row of the table: the settings to calculate under, the records to store and the texts the
// screen must then show. Expected amounts are texts, so rounding, decimals and thousands grouping
// are compared along with the value.
struct CalculationCase {
    const char* name;
    // With postTax the taxes are added to the line amount; without it the amount already contains
    // them. With codependent, tax 2 is worked out on the price plus tax 1: 11.55 at 10 and 5
    // percent is 11.55 / (1.10 * 1.05) = 10.00, with taxes of 1.00 and 0.55. Without it, 11.50 /
    // 1.15 = 10.00, with taxes of 1.00 and 0.50.
    bool postTax, codependent;
    // Taxes are rounded to this many places too: with three, 5 percent of 10.01 is 0.5005 and
    // shows as 0.501, so the invoice comes to 10.010 + 0.501 + 1.250 = 11.761.
    int decimals;
    QList<Sale> sales;
    // Each refund gives its own date, its amount and the number of the invoice it belongs to; both
    // the date and the invoice decide whether it counts.
    QList<Refund> refunds;
    // The two lists run in step: totals[i] belongs to invoices[i]. The order is by number and not
    // by text, date or insertion, so 7 comes before 55 and 120.
    QStringList invoices, totals;
    // Grand total, tax 1, tax 2, taxed, untaxed, cash, charges, checks,
    // refunds from past sales, and the two kind captions.
    QStringList results;
};

class CloseRegisterCalculation : public ReportTest {};

TEST_F(CloseRegisterCalculation, FiguresOfThePeriod) {
    // In the refund case only 20 and 2.50 count, giving -22.50: the 4 belongs to invoice 101,
    // which is listed itself, and the 7 and the 9 fall a day before and a day after the period.
    // The grand total stays 6.00, as past refunds are shown but not subtracted from it. In the
    // first split case "Cash=10.00; CC=25.50;junk=3;" gives 10.00 cash and 25.50 charges and
    // counts as one charge; the unknown part adds nothing.
    const QList<CalculationCase> cases = {
        {"taxes added on top: 10 and 5 percent of 10.00",
         true, false, 2,
         {{101, "2026-03-10", "12:30:00", "Cash", nullptr, {{6, "10", "5"}, {4, "10", "5"}}}},
         {},
         {"101"}, {"11.50"},
         {"11.50", "1.00", "0.50", "10.00", "0.00", "11.50", "0.00", "0.00", "0.00", "0 CHARGES:", "0 CHECKS:"}},
        {"taxes included, each on the bare price",
         false, false, 2,
         {{101, "2026-03-10", "12:30:00", "CC: VISA", nullptr, {{11.5, "10", "5"}}}},
         {},
         {"101"}, {"11.50"},
         {"11.50", "1.00", "0.50", "10.00", "0.00", "0.00", "11.50", "0.00", "0.00", "1 CHARGES:", "0 CHECKS:"}},
        {"taxes included, tax 2 on the price and tax 1",
         false, true, 2,
         {{101, "2026-03-10", "12:30:00", "CHK: 77", nullptr, {{11.55, "10", "5"}}}},
         {},
         {"101"}, {"11.55"},
         {"11.55", "1.00", "0.55", "10.00", "0.00", "0.00", "0.00", "11.55", "0.00", "0 CHARGES:", "1 CHECKS:"}},
        {"a refunded line forms its own group and takes its taxes back",
         false, true, 2,
         {{101, "2026-03-10", "12:30:00", "CC: VISA", nullptr, {{11.55, "10", "5"}, {-11.55, "-10", "-5"}}}},
         {{"2026-03-11", 11.55, 101}},
         {"101"}, {"0.00"},
         {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "1 CHARGES:", "0 CHECKS:"}},
        {"a group of negative lines at positive rates lowers the taxes, as on its receipt",
         true, false, 2,
         {{101, "2026-03-10", "12:30:00", "Cash", nullptr, {{20, "10", "0"}}},
          {102, "2026-03-10", "12:40:00", "Cash", nullptr, {{-10, "10", "0"}}}},
         {},
         {"101", "102"}, {"22.00", "-11.00"},
         {"11.00", "1.00", "0.00", "10.00", "0.00", "11.00", "0.00", "0.00", "0.00", "0 CHARGES:", "0 CHECKS:"}},
        {"two groups, one untaxed",
         true, false, 2,
         {{101, "2026-03-10", "12:30:00", "CHK: 55", nullptr, {{10, "10", "5"}, {3, "0", "0"}}}},
         {},
         {"101"}, {"14.50"},
         {"14.50", "1.00", "0.50", "10.00", "3.00", "0.00", "0.00", "14.50", "0.00", "0 CHARGES:", "1 CHECKS:"}},
        {"a split payment counts its parts and no whole kind",
         false, false, 2,
         {{101, "2026-03-10", "12:30:00", "Multiple: Cash ", "Cash=10.00; CC=25.50;junk=3;", {{35.5, "0", "0"}}}},
         {},
         {"101"}, {"35.50"},
         {"35.50", "0.00", "0.00", "0.00", "35.50", "10.00", "25.50", "0.00", "0.00", "1 CHARGES:", "0 CHECKS:"}},
        {"refunds of earlier sales count, refunds of listed ones and of other days do not",
         true, false, 2,
         {{90, "2026-02-01", "10:00:00", "Cash", nullptr, {{30, "0", "0"}}},
          {101, "2026-03-10", "12:30:00", "Cash", nullptr, {{10, "0", "0"}, {-4, "0", "0"}}}},
         {{"2026-03-10", 4, 101}, {"2026-03-11", 20, 90}, {"2026-03-12", 2.5, 90}, {"2026-03-09", 7, 90},
          {"2026-03-13", 9, 90}},
         {"101"}, {"6.00"},
         {"6.00", "0.00", "0.00", "0.00", "6.00", "6.00", "0.00", "0.00", "-22.50", "0 CHARGES:", "0 CHECKS:"}},
        {"an invoice without lines totals nothing",
         true, false, 2,
         {{102, "2026-03-11", "09:00:00", "Cash", nullptr, {}},
          {101, "2026-03-11", "10:00:00", "Cash", nullptr, {{5, "10", "0"}}}},
         {},
         {"101", "102"}, {"5.50", "0.00"},
         {"5.50", "0.50", "0.00", "5.00", "0.00", "5.50", "0.00", "0.00", "0.00", "0 CHARGES:", "0 CHECKS:"}},
        {"three decimals",
         true, false, 3,
         {{101, "2026-03-10", "12:30:00", "Cash", nullptr, {{10.01, "5", "0"}, {1.25, "0", "0"}}}},
         {},
         {"101"}, {"11.761"},
         {"11.761", "0.501", "0.000", "10.010", "1.250", "11.761", "0.000", "0.000", "0.000", "0 CHARGES:",
          "0 CHECKS:"}},
        {"amounts from a thousand up carry the grouping, split parts written grouped too",
         true, false, 2,
         {{101, "2026-03-10", "12:30:00", "Multiple: Cash ", "Cash=1,000.00;CC=234.50", {{1234.5, "0", "0"}}},
          {102, "2026-03-11", "12:30:00", "CC: VISA", nullptr, {{1000, "10", "0"}}}},
         {},
         {"101", "102"}, {"1,234.50", "1,100.00"},
         {"2,334.50", "100.00", "0.00", "1,000.00", "1,234.50", "1,000.00", "1,334.50", "0.00", "0.00", "2 CHARGES:",
          "0 CHECKS:"}},
        {"a period without invoices",
         true, false, 2,
         {{90, "2026-02-01", "10:00:00", "CC: VISA", nullptr, {{30, "10", "0"}}}},
         {{"2026-03-12", 12.25, 90}},
         {}, {},
         {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "-12.25", "0 CHARGES:", "0 CHECKS:"}},
        {"invoices listed by number, days outside the period left out",
         true, false, 2,
         {{120, "2026-03-10", "09:00:00", "Cash", nullptr, {{1, "0", "0"}}},
          {7, "2026-03-11", "09:00:00", "Cash", nullptr, {{2, "0", "0"}}},
          {55, "2026-03-12", "23:59:59", "Cash", nullptr, {{3, "0", "0"}}},
          {60, "2026-03-13", "00:00:00", "Cash", nullptr, {{4, "0", "0"}}},
          {61, "2026-03-09", "23:59:59", "Cash", nullptr, {{5, "0", "0"}}}},
         {},
         {"7", "55", "120"}, {"2.00", "3.00", "1.00"},
         {"6.00", "0.00", "0.00", "0.00", "6.00", "6.00", "0.00", "0.00", "0.00", "0 CHARGES:", "0 CHECKS:"}},
    };
    for (const CalculationCase& c : cases) {
        // Adds the case's name to any failure below, since the same lines run for every row of the
        // table.
        SCOPED_TRACE(c.name);
        ResetScreens();
        // The cases reuse invoice numbers such as 101 and 90, so rows left from the previous case
        // would mix into this one's figures. Cross is an SQL keyword and has to be quoted to be
        // read as a table name.
        Sql("DELETE FROM Invoice; DELETE FROM \"Cross\"; DELETE FROM Refunds");
        // These three are globals that outlive a case, so each case sets them all, even where the
        // value is the same as before.
        PostTaxMode = c.postTax;
        TaxCodependent = c.codependent;
        DecimalPlaces = c.decimals;
        for (const Sale& s : c.sales) AddSale(s);
        for (const Refund& r : c.refunds) AddRefund(r);
        Calculate(kFrom, kTo);
        EXPECT_EQ(Entries(R().List1), c.invoices);
        EXPECT_EQ(Entries(R().List2), c.totals);
        // Only the number of date entries is checked here; their text is checked in the single-day
        // test below.
        EXPECT_EQ(Entries(R().List3).size(), c.invoices.size());
        EXPECT_EQ(Results(), c.results);
        // SaleTotal has to agree with the grand total as shown, after rounding. The text may be
        // grouped, such as "2,334.50", so it is turned back into an amount before comparing.
        EXPECT_EQ(SaleTotal, MoneyAmount(c.results.at(0)));
        // Even the period without invoices is a valid report of zeros and brings up no message.
        EXPECT_TRUE(Messages().isEmpty()) << Messages().join("\n").toStdString();
    }
}

// A period may start and end on the same day and then covers that whole day. Invoices 11 and 14
// lie one day to either side and must stay out, which leaves 22.00 by check and 33.00 by card,
// 55.00 together with 5.00 of tax.
TEST_F(CloseRegisterCalculation, OneDayTwiceOverGivesTheSameReport) {
    AddSale({11, "2026-03-11", "08:05:09", "CC: VISA", nullptr, {{10, "10", "0"}}});
    AddSale({12, "2026-03-12", "13:00:00", "CHK: 1", nullptr, {{20, "10", "0"}}});
    AddSale({13, "2026-03-12", "14:00:00", "CC: MC", nullptr, {{30, "10", "0"}}});
    AddSale({14, "2026-03-13", "13:00:00", "Cash", nullptr, {{40, "10", "0"}}});
    const QDate day(2026, 3, 12);
    Calculate(day, day);
    const QStringList first = Results();
    EXPECT_EQ(Entries(R().List1), QStringList({"12", "13"}));
    EXPECT_EQ(Entries(R().List3),
              QStringList({DateText(day) + " - " + LongTime(QTime(13, 0)), DateText(day) + " - " + LongTime(QTime(14, 0))}));
    EXPECT_EQ(first, QStringList({"55.00", "5.00", "0.00", "50.00", "0.00", "0.00", "33.00", "22.00", "0.00",
                                  "1 CHARGES:", "1 CHECKS:"}));
    // Calculates again from the dates still in the boxes. Sums or list entries that were not reset
    // first would come out doubled here.
    R().ImgCom3_Click();
    EXPECT_EQ(Results(), first);
    EXPECT_EQ(Entries(R().List1), QStringList({"12", "13"}));
}

// The hidden box is left alone, yet the sale's second tax still counts: 10.00 + 1.00 + 0.50 gives
// the grand total of 11.50.
TEST_F(CloseRegisterCalculation, WithoutSecondTaxItsBoxIsNeitherClearedNorWritten) {
    // The spaces around the word are deliberate: the name still counts as none.
    SetRegister("R1", "GST", " none ");
    AddSale({11, "2026-03-11", "08:05:09", "Cash", nullptr, {{10, "10", "5"}}});
    // A marker text: a cleared box would lose it, and a written one would show 0.50 instead.
    R().Text7->setText("kept");
    Calculate(kFrom, kTo);
    EXPECT_TRUE(R().Text7->isHidden());
    EXPECT_TRUE(R().Label12->isHidden());
    EXPECT_EQ(R().Text7->text(), "kept");
    EXPECT_EQ(R().Text2->text(), "11.50");
}

TEST_F(CloseRegisterCalculation, PeriodsThatAreRefused) {
    // Gives the period something to report, so that each case below starts with filled lists and
    // boxes and can show that a refusal empties them.
    AddSale({11, "2026-03-11", "08:05:09", "Cash", nullptr, {{10, "10", "0"}}});
    // Either box alone can cause the refusal, and the whole text must be a date: a valid date
    // followed by " xyz" is refused like a word or blanks. The last row puts From just one day
    // after To, the smallest wrong order.
    const struct {
        const char* name;
        QString from, to;
        QString message;
    } cases[] = {
        {"a box holding no date", "soon", DateText(kTo), "Error: Please input proper dates in the date boxes"},
        {"an empty box", DateText(kFrom), "  ", "Error: Please input proper dates in the date boxes"},
        {"a date that does not exist", "2/30/2026", DateText(kTo), "Error: Please input proper dates in the date boxes"},
        {"a date with more after it", DateText(kFrom), kTo.toString(Qt::ISODate) + " xyz",
         "Error: Please input proper dates in the date boxes"},
        {"From after To", DateText(kTo.addDays(1)), DateText(kTo),
         "Error: Please make sure \"from date\" is earlier date than \"to date\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Calculate(kFrom, kTo);  // a report on the screen first
        // Leaves only this case's message in the recording, which the exact count below relies on.
        ClearRecordedMsgBoxes();
        R().Text6->setText(c.from);
        R().Text1->setText(c.to);
        // Moves the focus off the From box, so that finding it there afterwards proves that the
        // refusal put it back.
        R().Text1->setFocus();
        R().ImgCom3_Click();
        EXPECT_EQ(Messages(), QStringList{c.message});
        ASSERT_EQ(RecordedMsgBoxes().size(), 1);
        EXPECT_EQ(RecordedMsgBoxes().at(0).icon, vbCritical);
        // Both boxes are emptied, including the one that held a valid date.
        EXPECT_EQ(R().Text6->text(), "");
        EXPECT_EQ(R().Text1->text(), "");
        EXPECT_EQ(R().Window()->focusWidget(), R().Text6.get());
        EXPECT_EQ(Entries(R().List1), QStringList());
        // A refused report shows blanks, not zeros, and the two kind captions lose their counts.
        EXPECT_EQ(Results(), QStringList({"", "", "", "", "", "", "", "", "", "CHARGES:", "CHECKS:"}));
        EXPECT_EQ(SaleTotal, 0);
    }
}

// The second refusal is put together from four phrases in a fixed order: "Bitte", "Von :", "ist
// vor" and "Bis :" follow the error word. A changed phrase key or order would show in the expected
// text.
TEST_F(CloseRegisterCalculation, RefusalsInAnotherLanguage) {
    LanguageName = "Deutsch";
    for (const auto& [key, phrase] : QList<std::pair<const char*, const char*>>{
             {"DtoE.Error", "Fehler"}, {"Pl_ItoPl.PIAPD", "Bitte richtige Daten eingeben"}, {"Pl_ItoPl.PMS", "Bitte"},
             {"FtoH.fromdate", "Von :"}, {"I.IEDT", "ist vor"}, {"TitoT.TD", "Bis :"}, {"C.Charges", "KARTE:"},
             {"C.Checks", "SCHECK:"}})
        PhraseTable.insert(key, QString::fromUtf8(phrase));
    R().Text6->setText("x");
    R().ImgCom3_Click();
    // Both boxes have to be filled again, because the refusal before emptied them. The dates are
    // swapped to reach the second message.
    R().Text6->setText(DateText(kTo));
    R().Text1->setText(DateText(kFrom));
    R().ImgCom3_Click();
    EXPECT_EQ(Messages(), QStringList({"Fehler: Bitte richtige Daten eingeben", "Fehler: Bitte Von : ist vor Bis :"}));
    // No sale is stored, so this valid period gives counts of 0, placed in front of the translated
    // captions.
    Calculate(kFrom, kTo);
    EXPECT_EQ(R().Label15->text(), "0 KARTE:");
    EXPECT_EQ(R().Label16->text(), "0 SCHECK:");
}

}  // namespace
}  // namespace qv::test
