// The phone-order customer screen opened from the pickup and delivery screen
// as a cashier does: the guest looked up by the phone typed there, found,
// added or updated, and the order screen opened for the phone number.

#include <QComboBox>
#include <QProcess>

#include "completion/sale_completion.h"
#include "customer_fixture.h"
#include "customers/phone_order_customer.h"
#include "sale/sale_fixture.h"
#include "support/modal_answers.h"
#include "support/query_rows.h"
#include "tables/order_screen.h"
#include "tables/phone_orders.h"
#include "ui/language.h"
#include "ui/msgbox_recorder.h"
#include "ui/phrases.h"
#include "ui/sale_in_progress.h"

namespace qv::test {
namespace {

// Drives three real screens through their own click handlers: Form55 takes the phone, Form56 shows
// or takes the guest, Form53 is the order opened at the end. The checks read the widgets, the
// recorded message boxes and the stored customer rows, so a change to any of the three screens can
// show here.
class PhoneOrderCustomerTest : public SaleScreenTest, public CustomerFileHelpers {
protected:
    // The counter is set to 20 so that the next guest added gets 21, the number the Submit case
    // expects. Customers 7 and 8 are filed under numbers of their own.
    void SetUp() override {
        SaleScreenTest::SetUp();
        SetCustNum(20);
        StoreCustomer(7, "Ann", "Lee", {{"home", "555-0101"}});
        // Cy has the number as a cell phone and the text "none" as home phone, so a lookup that
        // also searched cell phones, or took "none" for a phone, would wrongly find this row.
        StoreCustomer(8, "Cy", "Park", {{"Cell", "555-0303"}, {"home", "none"}});
    }
    // The tests unload these screens and open them again, so they ask for the form at each use and
    // hold no reference across an unload.
    static Form55& P() { return screen<Form55>(); }
    static Form56& C() { return screen<Form56>(); }
    static Form53& O() { return screen<Form53>(); }

    // " Add New Order" for the phone, Pickup chosen first when asked.
    static void AddNewOrder(const QString& phone, bool pickup = false) {
        P().Show();
        // The choice comes before the order button is pressed, because that press opens the
        // customer screen. Without it the order comes out as a delivery, as the banners below
        // show.
        if (pickup) P().ImgUnOpt2_Click();
        P().Text3->setText(phone);
        P().ImgCom4_Click();
    }
    // Tells the mode by the buttons: Submit hidden, Update and No Changes offered. isHidden()
    // reads each button's own state and does not depend on whether its parent window is on show.
    static bool Found() { return C().ImgCom1->isHidden() && !C().ImgCom2->isHidden() && !C().ImgCom4->isHidden(); }
    static QStringList Shown() { return MessagePrompts(); }
};

TEST_F(PhoneOrderCustomerTest, ThePhoneTypedOnThePickupScreenIsLookedUpAsAHomePhone) {
    const struct {
        const char* name;
        QString phone;
        bool found;
    } cases[] = {
        {"a home phone on file", "555-0101", true},
        {"a phone on file only as a cell phone", "555-0303", false},
        {"an unknown phone", "555-9999", false},
        {"none", "none", false},
        {"no phone", "(000)000-0000", false},
    };
    AutoCompleteEnabled = AutoCompleteArmed = true;  // the written phone is still never completed
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AddNewOrder(c.phone);
        ASSERT_TRUE(C().Visible());
        EXPECT_EQ(Found(), c.found);
        // The phone is carried over as typed even when nobody is found, so a new guest can be
        // added under it without typing it twice.
        EXPECT_EQ(C().Text3->text(), c.phone);
        EXPECT_EQ(C().Text1->text(), c.found ? "Ann" : "");
        EXPECT_TRUE(P().Visible());
        // Unloaded so that the next phone starts on a new screen; reuse of an open one has its own
        // tests further down.
        C().Unload();
    }
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(PhoneOrderCustomerTest, EachEndingOpensTheOrderForThePhoneWithItsBanner) {
    // Marks the rows whose order must go to the walk-in customer. The comparison at the end of the
    // loop swaps it for WalkInCustomerNumber(), which is asked for only while the test runs.
    constexpr long kWalkIn = -1;
    const struct {
        const char* name;
        QString phone;
        bool pickup, closePickupScreen, german;
        std::function<void(Form56&)> end;
        QString banner;
        long customer;
    } cases[] = {
        {"No Changes, Delivery", "555-0101", false, false, false, [](Form56& f) { f.ImgCom4_Click(); }, "DELIVERY", 7},
        {"Submit, Pickup", "555-0202", true, false, false,
         [](Form56& f) {
             // Both names are needed: with one empty, the screen would ask for it in an input box,
             // and no answer is prepared in this test.
             f.Text1->setText("Bo");
             f.Text2->setText("Kim");
             f.ImgCom1_Click();
         },
         "PICKUP", 21},
        {"Update, another language", "555-0101", false, false, true, [](Form56& f) { f.ImgCom2_Click(); },
         "LIEFERUNG", 7},
        {"the pickup screen closed first", "555-0101", true, true, false, [](Form56& f) { f.ImgCom4_Click(); },
         "PICKUP", 7},
        // No order is filed under a customer nobody has: the walk-in customer.
        {"No Changes, a number no customer has", "555-9999", false, false, false,
         [](Form56& f) {
             // A well-formed number, but only 7, 8 and the newly added 21 are on file, so the
             // order falls back to the walk-in customer.
             f.Text4->setText("999");
             f.ImgCom4_Click();
         },
         "DELIVERY", kWalkIn},
        {"No Changes, no number", "555-9999", true, false, false,
         [](Form56& f) {
             // Text that does not read as a whole number must take the same way out as an unknown
             // number, without a message.
             f.Text4->setText("12a");
             f.ImgCom4_Click();
         },
         "PICKUP", kWalkIn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in each round, so the German row does not leak into the next. The German phrase is
        // in the table for the English rows too, and they must still show "DELIVERY".
        LanguageName = c.german ? "Deutsch" : "ENGLISH";
        PhraseTable.insert("DtoE.Delivery", "LIEFERUNG");
        AddNewOrder(c.phone, c.pickup);
        // With the pickup screen gone before the guest is settled, the Pickup choice must already
        // have been handed on: the banner still has to say PICKUP.
        if (c.closePickupScreen) P().ImgCom65_Click();  // "< Back"
        // Blanks are put around the phone on purpose. The order screen is compared with the bare
        // phone, and the row of customer 21 must hold "555-0202" without them.
        C().Text3->setText(" " + c.phone + " ");
        c.end(C());
        EXPECT_FALSE(C().IsLoaded());
        EXPECT_FALSE(P().IsLoaded());
        ASSERT_TRUE(O().Visible());
        EXPECT_EQ(O().Text3->text(), c.phone);
        EXPECT_EQ(O().Label10->text(), c.banner);
        EXPECT_EQ(SaleCustomerNumber, c.customer == kWalkIn ? WalkInCustomerNumber() : c.customer);
        O().Unload();
    }
    EXPECT_EQ(Row("21").value("home").toString(), "555-0202");
    EXPECT_TRUE(Shown().isEmpty());
}

// The guest shown is deleted at another register before No Changes: no
// order is opened for the deleted customer; the cashier chooses again.
TEST_F(PhoneOrderCustomerTest, NoChangesAfterADeleteElsewhereOpensNoOrder) {
    AddNewOrder("555-0101");
    ASSERT_TRUE(Found());
    // The delete runs in a process of its own, with its own connection to the data folder, as
    // another register would do it. The open screen gets no notice of it.
    QProcess other;
    other.start(HELPER_customer_adder, {Folder(), "delete", "Ann", "Lee"});
    ASSERT_TRUE(other.waitForFinished(60000));
    ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().constData();
    // No Changes writes nothing to the guest, yet it has to look the customer up again, or the
    // order would be filed under the deleted number 7.
    C().ImgCom4_Click();
    EXPECT_EQ(Shown(), QStringList{"The customer 7 (Ann Lee) was deleted at another register after it was shown "
                                   "here: please choose again."});
    EXPECT_TRUE(C().Visible());
    EXPECT_FALSE(Found());
    EXPECT_FALSE(O().IsLoaded()) << "no order opened";
    EXPECT_TRUE(P().Visible());
}

TEST_F(PhoneOrderCustomerTest, CancelledPromptsAndAnUnknownNumberKeepThePickupScreen) {
    QStringList prompts;
    // Submit's cancel closes only this screen.
    AddNewOrder("555-9999");
    // The unknown phone leaves the names empty, so Submit asks for them; the prepared answer
    // cancels that input box.
    AnswerInputBoxes({kCancel}, &prompts);
    C().ImgCom1_Click();
    EXPECT_FALSE(C().IsLoaded());
    EXPECT_TRUE(P().Visible());
    EXPECT_EQ(Shown(), QStringList{"Transaction Canceled!"});
    // A cancelled add must not use up a number: the counter still stands at 20, so the next guest
    // gets 21.
    EXPECT_EQ(CustNum(), 20);

    // Update's cancel keeps the screen, the names emptied.
    ClearRecordedMsgBoxes();
    AddNewOrder("555-0101");
    // One empty name is enough to make Update ask. After the cancel the first name is expected
    // empty as well, though only the last name was cleared here.
    C().Text2->clear();
    AnswerInputBoxes({kCancel}, &prompts);
    C().ImgCom2_Click();
    ASSERT_TRUE(C().Visible());
    EXPECT_TRUE(Found());
    EXPECT_EQ(C().Text1->text(), "");
    EXPECT_EQ(Shown(), QStringList{"Transaction Canceled!"});

    // Update of a number no customer has: told, and back to adding.
    ClearRecordedMsgBoxes();
    // The cancel emptied the names. They are typed again so that Update gets past the name prompts
    // and fails on the number alone.
    C().Text1->setText("Ann");
    C().Text2->setText("Lee");
    C().Text4->setText("999");
    C().ImgCom2_Click();
    EXPECT_EQ(Shown(), QStringList{"Customer not Found!"});
    ASSERT_TRUE(C().Visible());
    EXPECT_FALSE(C().ImgCom1->isHidden());
    EXPECT_TRUE(C().ImgCom2->isHidden());
    EXPECT_FALSE(C().ImgCom4->isHidden());
    // The number typed stays for correction while the phone is emptied. Customer 7, shown before,
    // must keep the stored phone, since the failed update was aimed at 999.
    EXPECT_EQ(C().Text4->text(), "999");
    EXPECT_EQ(C().Text3->text(), "");
    EXPECT_EQ(Row("7").value("home").toString(), "555-0101");
    EXPECT_FALSE(O().IsLoaded());
}

TEST_F(PhoneOrderCustomerTest, AnEmptyHomePhoneIsRefusedBeforeAnythingIsWritten) {
    AddNewOrder("555-9999");
    C().Text1->setText("Bo");
    C().Text2->setText("Kim");
    C().Text3->clear();
    C().ImgCom1_Click();
    // One message is expected, its wording left open. The row count of 2 is the pair filed by
    // SetUp, so no guest was added.
    EXPECT_EQ(Shown().size(), 1);
    EXPECT_TRUE(C().Visible());
    EXPECT_EQ(RowCount(), 2);
    EXPECT_FALSE(O().IsLoaded());
}

TEST_F(PhoneOrderCustomerTest, TheSelectedOptionPictureHasNoClickAndASecondPressReusesTheScreen) {
    AddNewOrder("555-9999");
    C().Text1->setText("Bo");
    // Emitting the signal goes through whatever is connected to the picture, where calling a
    // handler directly would bypass the connection. The typed name must survive it.
    emit C().ImgOpt1->clicked();
    EXPECT_EQ(C().Text1->text(), "Bo");
    // No Unload in between: the second press has to turn the open screen from adding into showing
    // the guest found.
    AddNewOrder("555-0101");
    EXPECT_TRUE(Found());
    EXPECT_EQ(C().Text1->text(), "Ann");
}


// The screen left open with one guest shown, then opened for another phone:
// it shows the second guest whole, and Update writes that guest only.
TEST_F(PhoneOrderCustomerTest, AScreenLeftOpenShowsTheNextGuestWholeAndUpdateWritesOnlyThatOne) {
    // Bea has a cell phone and Ann has none. Going from Bea to Ann therefore shows whether a
    // filled field is emptied again, which the opposite order cannot.
    StoreCustomer(9, "Bea", "Ruiz", {{"home", "555-0404"}, {"Cell", "555-1111"}});
    // Opens the table anew at each call and reads the row as stored, so the comparison does not
    // rest on what a screen or an earlier handle holds.
    const auto bytes = [](const char* id) {
        auto t = OpenCustomer();
        return StoredBytes(t.db(), "Customer", "trim(customerid) = ?1", {id});
    };
    for (const bool annFirst : {true, false}) {
        SCOPED_TRACE(annFirst ? "Ann, then Bea" : "Bea, then Ann");
        const char* first = annFirst ? "7" : "9";
        const char* second = annFirst ? "9" : "7";
        AddNewOrder(annFirst ? "555-0101" : "555-0404");
        ASSERT_TRUE(Found());
        ASSERT_EQ(C().Text4->text(), first);
        // Typed but not saved. It must neither reach the first guest's row nor stay on the screen
        // for the second.
        C().Text9->setText("typed for the first guest");
        const QStringList before = bytes(first);
        AddNewOrder(annFirst ? "555-0404" : "555-0101");
        ASSERT_TRUE(Found());
        EXPECT_EQ(C().Text4->text(), second);
        EXPECT_EQ(C().Text1->text(), annFirst ? "Bea" : "Ann");
        EXPECT_EQ(C().Text5->text(), annFirst ? "555-1111" : "") << "nothing of the first guest left";
        EXPECT_EQ(C().Text9->text(), "");
        // The city differs from round to round, so a value left from the first round cannot
        // satisfy the check in the second.
        C().Text8->setText(annFirst ? "Springfield" : "Shelbyville");
        C().ImgCom2_Click();
        EXPECT_TRUE(O().IsLoaded()) << "the order opened";
        EXPECT_EQ(bytes(first), before) << "the first guest's row byte for byte as it was";
        EXPECT_EQ(Row(second).value("city").toString(), annFirst ? "Springfield" : "Shelbyville");
        EXPECT_TRUE(Shown().isEmpty());
        O().Unload();
    }
}
}  // namespace
}  // namespace qv::test
