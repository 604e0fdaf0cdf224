// The processor choice and the own processor's manual card entry, and the
// way TENDER's Charge reaches each processor.

#include "cards/processor_choice.h"

#include "card_fixture.h"
#include "cards/merchantware.h"
#include "dialogs/input_boxes.h"
#include "support/modal_answers.h"
#include "support/main_screen_access.h"
#include "mainscreen/form1.h"
#include "ui/click_label.h"
#include "ui/dialog_results.h"
#include "ui/language.h"
#include "ui/sale_in_progress.h"

namespace qv {
namespace {

// Works through Form67, where the processor is chosen, and through TENDER, which opens the screen
// of the stored processor. Input boxes and modal screens block, so their answers have to be set up
// before the call that opens them.
class ProcessorChoiceTest : public test::CardTest {
protected:
    // Answers the next input box (a null text presses Cancel); keeps its prompt.
    QStringList prompts;
    void Answer(const QString& answer) { test::AnswerInputBoxes({answer}, &prompts); }
    // Opens the table anew each time, so it tells what is really stored and not what a screen or
    // CardProcessor holds.
    static QString StoredProcessor() {
        auto t = OpenLocalSetup();
        return t->Text("CCProcessing");
    }
    // In the order X-Charge, MerchantWARE, own processor; a choice is ticked when its check image
    // is not hidden.
    static QList<bool> Ticks(Form67& f) {
        return {!f.ImgChk1->isHidden(), !f.ImgChk2->isHidden(), !f.ImgChk3->isHidden()};
    }
};

TEST_F(ProcessorChoiceTest, TheLoadTicksTheStoredChoice) {
    // Anything that is not exactly one of the two integrated names, an empty setting included,
    // ticks the own processor.
    const struct {
        const char* stored;
        QList<bool> ticks;
    } cases[] = {
        {"X-Charge", {true, false, false}}, {"MerchantWARE", {false, true, false}},
        {"none", {false, false, true}},     {"merchantware", {false, false, true}},  // exact values only
        {"", {false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        UseProcessor(c.stored);
        Form67& f = screen<Form67>();
        f.Load();
        EXPECT_EQ(Ticks(f), c.ticks);
        EXPECT_TRUE(f.ImgCom4->isHidden() && f.Label19->isHidden()) << "Update hidden";
        f.Unload();
    }
    // Ticking an integrated processor offers Update; ticking the own one does not.
    Form67& f = screen<Form67>();
    // The last case left the setting empty, so each load starts from the own processor ticked.
    // Loading again also drops the MerchantWARE tick, which was not stored.
    f.Load();
    f.ImgUnChk2_Click();
    EXPECT_EQ(Ticks(f), (QList<bool>{false, true, false}));
    EXPECT_FALSE(f.ImgCom4->isHidden() || f.Label19->isHidden());
    f.Unload();
    f.Load();
    f.ImgUnChk3_Click();
    EXPECT_TRUE(f.ImgCom4->isHidden());
    EXPECT_EQ(StoredProcessor(), "") << "ticking alone stores nothing";
}

TEST_F(ProcessorChoiceTest, TheOwnProcessorTakesTheLastFourDigitsAsTyped) {
    // Neither length nor digits are checked: "ab 9" becomes "CC:****ab 9". The empty text is an
    // accepted entry and gives "CC:****", unlike a null one, which stands for Cancel.
    const struct { const char* typed; } cases[] = {{"7590"}, {"12"}, {"ab 9"}, {""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        RingTicket();
        Answer(c.typed);
        WhenModal("Form67", [](Screen& s) { static_cast<Form67&>(s).ImgCom7_Click(); });
        TenderByCard();
        // Taking the prompt out leaves the list empty for the next case.
        EXPECT_EQ(prompts.takeLast(), "Enter the last 4 digits of the charge card: ");
        EXPECT_EQ(PaymentText, "CC:****" + QString(c.typed).trimmed());
        ASSERT_FALSE(Invoices().isEmpty());
        // Each case adds an invoice, so the newest is the one to compare.
        EXPECT_EQ(Invoices().last().payment, PaymentText);
        EXPECT_TRUE(Lines().isEmpty());
        EXPECT_FALSE(screen<Form67>().IsLoaded());
    }
    // The own processor ticked with an empty setting stores "none".
    EXPECT_EQ(StoredProcessor(), "none");
    EXPECT_EQ(CardProcessor, "none");
}

TEST_F(ProcessorChoiceTest, ACancelledEntryKeepsTheScreenAndTheTicket) {
    RingTicket();
    Answer(QString());
    bool stayed = false;
    WhenModal("Form67", [&](Screen& s) {
        auto& f = static_cast<Form67&>(s);
        f.ImgCom7_Click();
        // Noted before the Cancel below, which closes the screen and lets TENDER return.
        stayed = f.IsLoaded();
        f.ImgCom1_Click();  // Cancel
    });
    TenderByCard();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(Messages(), QStringList{"Operation Canceled!: Operation Canceled!"});
    // The flag must be down again, or a later entry could be taken for a cancelled one.
    EXPECT_FALSE(InputBoxCancelled);
    EXPECT_EQ(PaymentText, "CC:");
    EXPECT_TRUE(Invoices().isEmpty());
    EXPECT_EQ(Lines().size(), 2);
    EXPECT_TRUE(MainScreenVisible());
    EXPECT_FALSE(screen<Form67>().IsLoaded());
}

TEST_F(ProcessorChoiceTest, ProcessCardStoresAChangedChoiceAndOpensItsScreen) {
    UseProcessor("none");
    RingTicket();
    // X-Charge ticked: stored, then its screen in sale mode.
    bool refundButtonsHidden = false;
    // Both answers are set before TENDER, because the second screen opens out of the first one's
    // click.
    WhenModal("Form67", [](Screen& s) {
        auto& f = static_cast<Form67&>(s);
        f.ImgUnChk1_Click();
        f.ImgCom4_Click();  // Update does what Process Card does
    });
    WhenModal("XCHARGE", [&](Screen& s) {
        auto& x = static_cast<XCHARGE&>(s);
        // Read while the screen is open and checked after TENDER returns. Of these controls only
        // ImgCom7 may show in a sale.
        refundButtonsHidden = x.ImgCom2->isHidden() && x.Label4->isHidden() && x.ImgCom5->isHidden() &&
                              x.Label38->isHidden() && !x.ImgCom7->isHidden();
        x.ImgCom1_Click();
    });
    TenderByCard();
    EXPECT_TRUE(refundButtonsHidden);
    EXPECT_EQ(StoredProcessor(), "X-Charge");
    EXPECT_EQ(CardProcessor, "X-Charge");

    // The stored choice is not written again when it stands: the row is
    // left untouched (seen by a value changed behind the register's back).
    {
        // The table now differs from CardProcessor, which still says "X-Charge". Ticking X-Charge
        // again is then no change; if the choice were written anyway, "X-Charge" would replace
        // this text.
        auto t = OpenLocalSetup();
        t->Edit();
        t->SetValue("CCProcessing", "changed elsewhere");
        t->Update();
    }
    WhenModal("XCHARGE", [](Screen& s) { static_cast<XCHARGE&>(s).ImgCom1_Click(); });
    Form67& f = screen<Form67>();
    f.Load();
    f.ImgUnChk1_Click();
    f.ImgCom7_Click();
    EXPECT_EQ(StoredProcessor(), "changed elsewhere");
}

TEST_F(ProcessorChoiceTest, ChargeOpensTheRegistersProcessor) {
    // Names count only when exact, so "x-charge" leads to the own processor's screen. With the
    // language set to DEUTSCH that screen is skipped and the four digits are asked for at once.
    const struct {
        const char* processor;
        const char* language;
        const char* screen;  // null: no screen, only the prompt
    } cases[] = {
        {"X-Charge", "ENGLISH", "XCHARGE"}, {"MerchantWARE", "ENGLISH", "MerchantWare"},
        {"x-charge", "ENGLISH", "Form67"},  {"none", "ENGLISH", "Form67"},
        {"none", "DEUTSCH", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.processor) + " " + c.language);
        UseProcessor(c.processor);
        LanguageName = c.language;
        RingTicket();
        // Any other screen opening modally fails the test (nothing answers it).
        QString opened;
        if (c.screen)
            WhenModal(c.screen, [&opened](Screen& s) {
                // The name is kept first, then the screen is closed without paying so that TENDER
                // can return.
                opened = s.Name();
                s.Unload();
            });
        else
            Answer("4321");
        TenderByCard();
        EXPECT_EQ(opened, c.screen ? c.screen : "");
        if (!c.screen) {
            EXPECT_EQ(PaymentText, "CC:****4321");
            EXPECT_FALSE(Invoices().isEmpty());
        }
        // The language is global and would otherwise carry over into later tests.
        LanguageName = "ENGLISH";
        F().ImgCom3_Click();
    }
}

TEST_F(ProcessorChoiceTest, CancelAfterChangeProcessorEndsTheSplitPayment) {
    // Stands for a payment already split into 10.00 cash and 15.00 by card. The screen is opened
    // with Show and not through TENDER, and its Cancel must drop the split and bring the main
    // screen back.
    PaymentText = "Multiple: ";
    PaymentSplit = "Cash=10.00;CC=15.00";
    Form67& f = screen<Form67>();
    f.Show();
    f.ImgCom1_Click();
    EXPECT_EQ(PaymentSplit, "");
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_TRUE(MainScreenVisible());
}

}  // namespace
}  // namespace qv
