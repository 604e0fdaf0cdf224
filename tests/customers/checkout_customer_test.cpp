// The checkout customer screen at the end of a real sale: the register asks
// for customer data, a ticket of 25.00 is tendered, and the screen that
// opens is driven as a cashier would; the stored sale and customer file are
// read back.

#include <QComboBox>
#include <QGroupBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include "completion/sale_completion.h"
#include "customer_fixture.h"
#include "customers/checkout_customer.h"
#include "sale/tender_fixture.h"
#include "support/query_rows.h"
#include "ui/keyboard_target.h"
#include "ui/language.h"
#include "ui/msgbox_recorder.h"
#include "ui/phrases.h"
#include "support/main_screen_access.h"
#include "ui/sale_in_progress.h"

namespace qv::test {
namespace {

// Joins the tender fixture, which rings and pays a real sale, with the helpers that read and write
// the customer file. SetUp stores three customers, TenderWith runs a sale up to its customer
// screen and plays the cashier inside it, and the checks afterwards read the stored sale lines and
// customer rows back. The tests count on the numbers set here: customers 7, 8 and 9 on file and a
// counter at 20, so the first one added becomes 21.
class CheckoutCustomerTest : public TenderTest, public CustomerFileHelpers {
protected:
    void SetUp() override {
        // This override replaces the base's set-up, so it has to call it; the setup record and the
        // customers are written on top of what it prepares.
        TenderTest::SetUp();
        auto t = OpenLocalSetup();
        t->Edit();
        t->SetValue("custinfo", true);
        t->Update();
        // The counter holds the last number given and stands above 7, 8 and 9, so an added
        // customer gets 21 and cannot collide with a stored one.
        SetCustNum(20);
        // "None" as middle name and address and the doubled ";" in the e-mail are there for the
        // fill test; the home phone is the key most lookups use.
        StoreCustomer(7, "Ann", "Lee",
                      {{"mi", "None"}, {"Address", "None"}, {"home", "555-0101"}, {"Email", "ann@x.com;;"}});
        // A business is kept with BUSINESS as its first name and its own name as the last name;
        // the screen chooses its layout from that.
        StoreCustomer(8, "BUSINESS", "Lee Foods", {{"home", "555-0202"}});
        // A second Ann Lee who differs by the middle initial: she is the one "Nora" would match by
        // its first letter, while a search without a middle name gives 7.
        StoreCustomer(9, "Ann", "Lee", {{"mi", "N"}});
    }

    // Tenders the ticket in cash with `answers` for the cash prompt and any
    // name prompt; `cashier` drives the screen that opens.
    void TenderWith(const QStringList& answers, std::function<void(Form5&)> cashier) {
        RingTicket();
        // The answers have to be waiting before the click below, since the cash prompt and any
        // name prompt come up while that click is still running.
        Answer(answers);
        // Registered before the click because Form5 opens inside it. When ImgCom4_Click returns,
        // the cashier's steps have run, which is why the tests can capture their locals by
        // reference and check the stored data straight after TenderWith.
        WhenModal("Form5", [cashier = std::move(cashier)](Screen& s) { cashier(static_cast<Form5&>(s)); });
        F().ImgCom4_Click();
    }
    // The customer each stored sale line carries.
    static QStringList LineCustomers() {
        // The customer number is the last blank-separated field of a row, hence section(' ', -1).
        // Rows ending in 7, 7, 21, 21 give {7, 21}: first appearances in order, so a sale stored
        // under one customer gives one entry.
        QStringList customers;
        for (const QString& row : CrossRows()) customers << row.section(' ', -1);
        customers.removeDuplicates();
        return customers;
    }
    // Tells from the buttons whether a stored customer is shown: Submit (ImgCom1) and Label37 give
    // way to Update (ImgCom2) and No Changes (ImgCom4). It looks at no text box, so typed text
    // alone does not count as found.
    static bool Found(Form5& f) {
        return f.ImgCom1->isHidden() && f.Label37->isHidden() && !f.ImgCom2->isHidden() && !f.ImgCom4->isHidden();
    }
};

TEST_F(CheckoutCustomerTest, NoChangesAttachesTheStoredCustomerUnchanged) {
    TenderWith({"25"}, [](Form5& f) {
        EXPECT_FALSE(Found(f));
        f.Text3->setText("555-0101");
        // setText does not move the focus, so the handler that looks the customer up is called by
        // hand, here and in the tests below.
        f.Text3_LostFocus();
        ASSERT_TRUE(Found(f));
        f.Text9->setText("1 New Street");  // typed after the lookup: not stored
        f.ImgCom4_Click();
    });
    EXPECT_FALSE(screen<Form5>().IsLoaded());
    EXPECT_EQ(LineCustomers(), QStringList{"7"});
    EXPECT_EQ(Row("7").value("Address").toString(), "None");
    // An empty ticket is the sign that the sale was stored; the three rows counted next show that
    // no customer was added for it.
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_EQ(RowCount(), 3);
    EXPECT_TRUE(MainScreenVisible());
}

// The customer shown is deleted at another register before No Changes: the
// cashier is told and chooses again, and the sale goes to the customer
// chosen then, never to the deleted one (a receipt for "none none").
TEST_F(CheckoutCustomerTest, NoChangesAfterADeleteElsewhereLetsTheCashierChooseAgain) {
    // Kept outside the lambda because the messages are gathered while the screen is open and
    // compared after it has closed.
    QStringList told;
    TenderWith({"25"}, [&](Form5& f) {
        f.Text3->setText("555-0101");
        f.Text3_LostFocus();
        ASSERT_TRUE(Found(f));
        QProcess other;
        // The delete runs in a process of its own, so this register can learn of it only from the
        // shared file. Two stored customers are called Ann Lee; given no middle name, the helper
        // deletes 7, as the check on its row at the end confirms. The row stays on file with
        // "none" as first name, so its number can still be read.
        other.start(HELPER_customer_adder, {Folder(), "delete", "Ann", "Lee"});
        ASSERT_TRUE(other.waitForFinished(60000));
        ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().constData();
        // Emptied here so that told holds just what the next click says, without messages from the
        // tender or the lookup.
        ClearRecordedMsgBoxes();
        f.ImgCom4_Click();
        told = MessagePrompts();
        EXPECT_TRUE(f.IsLoaded()) << "the sale waits for a customer";
        EXPECT_FALSE(Found(f)) << "no customer shown: the lookups run again";
        EXPECT_EQ(f.Text1->text(), "");
        // With the deleted customer gone from the screen, an ordinary phone lookup has to work
        // again; 8 is chosen so that the sale cannot pass by still carrying 7.
        f.Text3->setText("555-0202");
        f.Text3_LostFocus();
        ASSERT_TRUE(Found(f));
        f.ImgCom4_Click();
    });
    EXPECT_EQ(told, QStringList{"The customer 7 (Ann Lee) was deleted at another register after it was shown "
                                "here: please choose again."});
    EXPECT_EQ(LineCustomers(), QStringList{"8"});
    EXPECT_EQ(Row("7").value("FName").toString(), "none") << "deleted by the other register";
    EXPECT_TRUE(Lines().isEmpty());
}

TEST_F(CheckoutCustomerTest, SubmitAddsOrAttachesAndEveryEndingStoresTheSale) {
    // In the second case blanks and letter case are ignored, so " ann " and "LEE" find customer 7,
    // whose middle name "None" counts as empty, and not 9, who has "N". In the third, "25" goes to
    // the cash prompt and "Jo" to the prompt for the empty first name.
    const struct {
        const char* name;
        QString first, middle, last;
        QStringList answers;  // the cash prompt, then the name prompts
        QString customer;     // on every stored line
        int rowsAdded;
    } cases[] = {
        {"a new customer", "Bob", "", "Marsh", {"25"}, "21", 1},
        {"a known name in other letters", " ann ", "", "LEE", {"25"}, "7", 0},
        {"a missing first name asked for", "", "", "Marsh", {"25", "Jo"}, "21", 1},
        // The middle key matches by its first letter, the lookup by the
        // whole middle name: no one is shown, so the customer is new.
        {"a longer middle name", "Ann", "Nora", "Lee", {"25"}, "21", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted anew for each case, so that rowsAdded is compared with this sale alone.
        const int rows = RowCount();
        {
            // Removes the lines of the case before, since LineCustomers reads the whole table and
            // is compared with a single customer. The inner block lets go of the table before the
            // sale writes to it.
            auto t = OpenCross();
            t.db().Execute("DELETE FROM \"Cross\"");
        }
        TenderWith(c.answers, [&](Form5& f) {
            f.Text1->setText(c.first);
            f.Text12->setText(c.middle);
            f.Text2->setText(c.last);
            // LostFocus is not called for the boxes above, so the cashier goes straight to Submit,
            // which has to attach a stored customer or add a new one.
            f.ImgCom1_Click();
        });
        EXPECT_EQ(LineCustomers(), QStringList{c.customer});
        EXPECT_EQ(RowCount(), rows + c.rowsAdded);
        EXPECT_TRUE(Lines().isEmpty());
        if (c.rowsAdded) {
            EXPECT_EQ(Row(c.customer).value("Lname").toString(), c.last);
            // The counter moves with the new row: 20 before the sale, 21 after it.
            EXPECT_EQ(CustNum(), c.customer.toLong());
            // Rows are added under fresh numbers; the case after starts again.
            auto t = OpenCustomer();
            t.db().Execute("DELETE FROM Customer WHERE customerid = 21");
            SetCustNum(20);
        }
    }
}

// "An" is the beginning of the stored first name "Ann". With completion switched on and armed, an
// answer run through it could come back as "Ann"; the row has to hold "An".
TEST_F(CheckoutCustomerTest, APromptAnswerIsStoredAsAnsweredNeverCompleted) {
    AutoCompleteEnabled = true;
    TenderWith({"25", "An"}, [](Form5& f) {
        // Armed by hand, because setText sends no key press.
        AutoCompleteArmed = true;
        f.Text2->setText("Marsh");
        f.ImgCom1_Click();
    });
    EXPECT_EQ(Row("21").value("FName").toString(), "An");
}

// The screen is reached through ResolveSaleCustomer instead of the cash button, so that
// PaymentText can name a card and the returned value can be checked: true when the sale was
// stored, false when the cashier is back at the open ticket.
TEST_F(CheckoutCustomerTest, ACancelledPromptLeavesACashSaleOpenButStoresACardSale) {
    const struct {
        const char* name;
        bool card;
        bool update;  // Update's prompt, else Submit's
    } cases[] = {
        {"cash, Submit", false, false},
        {"cash, Update", false, true},
        {"card, Submit", true, false},
        {"card, Update", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Invoices pile up over the four cases, so each compares with its own count from before.
        const int invoices = int(Invoices().size());
        RingTicket();
        PaymentText = c.card ? "CC:VISA" : "CASH";
        ClearRecordedMsgBoxes();
        // No cash prompt comes on this path, so the single answer goes to the name prompt.
        Answer({kCancel});
        WhenModal("Form5", [&](Screen& s) {
            auto& f = static_cast<Form5&>(s);
            if (c.update) {
                f.Text3->setText("555-0101");
                f.Text3_LostFocus();
                // An emptied first name makes Update ask for it, which brings up the prompt to
                // cancel. For Submit the untouched empty boxes do the same.
                f.Text1->clear();
                f.ImgCom2_Click();
            } else {
                f.ImgCom1_Click();
            }
        });
        const bool stored = ResolveSaleCustomer();
        EXPECT_FALSE(screen<Form5>().IsLoaded());
        EXPECT_EQ(stored, c.card);
        EXPECT_EQ(int(Invoices().size()), invoices + (c.card ? 1 : 0));
        EXPECT_EQ(Lines().isEmpty(), c.card) << "the ticket stays only when the sale is not stored";
        EXPECT_EQ(Messages().contains("Transaction Canceled!: Transaction Canceled!"), !c.card);
        // Update was cancelled after the first name box was emptied; the stored name shows that
        // nothing of the screen reached the file.
        EXPECT_EQ(Row("7").value("FName").toString(), "Ann");
        // Only the walk-in customer is ever added, by the first card sale.
        EXPECT_EQ(CustNum(), c.card ? 21 : 20);
        if (c.card) {
            EXPECT_EQ(CrossRows().last().section(' ', -1).toInt(), SaleCustomerNumber);
            EXPECT_EQ(Row(QString::number(SaleCustomerNumber)).value("Lname").toString(), "None");
        }
        // A cash case leaves its ticket open, and the next case would ring its items on top of it.
        F().ImgCom3_Click();  // Clear All
    }
}

// Update takes the customer from the number box. If the number there fits no customer, the sale is
// still stored, under the walk-in customer, and the cashier gets an error.
TEST_F(CheckoutCustomerTest, UpdateRewritesTheShownCustomerOrLeavesTheSaleWithTheWalkInCustomer) {
    const struct {
        const char* name;
        QString number;  // what the keyboard left in the customer number box
        QString customerOfSale;
        bool notFound;
    } cases[] = {
        {"the customer shown", "", "7", false},
        {"a number no customer has", "999", "walk-in", true},
        {"no whole number", "7x", "walk-in", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRecordedMsgBoxes();
        TenderWith({"25"}, [&](Form5& f) {
            f.Text3->setText("555-0101");
            f.Text3_LostFocus();
            f.Text8->setText("Springfield");
            // Replaces the number the lookup filled in. An empty c.number leaves the 7 in place,
            // so the first case updates the customer shown.
            if (!c.number.isEmpty()) f.Text4->setText(c.number);
            f.ImgCom2_Click();
        });
        // "walk-in" is a marker of this table. The real number is read after the sale, since the
        // walk-in customer may be added while the sale is being stored.
        const QString expected = c.customerOfSale == "walk-in" ? QString::number(SaleCustomerNumber) : c.customerOfSale;
        // Lines of the earlier cases are still in the table, so the list grows from {7} to 7 and
        // the walk-in number, and the last entry is the one compared.
        EXPECT_EQ(LineCustomers().last(), expected);
        if (c.customerOfSale == "walk-in") {
            EXPECT_EQ(Row(expected).value("Lname").toString(), "None");
        }
        EXPECT_EQ(Messages().contains("Error: Customer not Found!"), c.notFound);
        if (!c.notFound) {
            EXPECT_EQ(Row("7").value("city").toString(), "Springfield");
        }
    }
}

TEST_F(CheckoutCustomerTest, TheFillOfAFoundCustomer) {
    const struct {
        const char* name;
        QString phone;
        // before runs ahead of the lookup and check after it; a nullptr makes an empty function,
        // which the loop skips.
        std::function<void(Form5&)> before;
        std::function<void(Form5&)> check;
    } cases[] = {
        {"\"None\" empties the middle box but shows as a street", "555-0101", nullptr,
         [](Form5& f) {
             EXPECT_EQ(f.Text12->text(), "");
             EXPECT_EQ(f.Text9->text(), "None");
         }},
        {"specials ticked by hand stay ticked", "555-0101", [](Form5& f) { f.ImgUnChk1_Click(); },
         [](Form5& f) { EXPECT_TRUE(f.SpecialsTicked()); }},
        {"two \";\" in a row give an empty entry that sorts first", "555-0101", nullptr,
         [](Form5& f) {
             EXPECT_EQ(f.Combo1->count(), 2);
             EXPECT_EQ(f.Combo1->itemText(0), "");
             EXPECT_EQ(f.Combo1->currentText(), "");
         }},
        {"a business shown in its layout", "555-0202", nullptr,
         [](Form5& f) {
             EXPECT_TRUE(f.BusinessSelected());
             EXPECT_TRUE(f.Text1->isHidden());
             EXPECT_EQ(f.Text2->text(), "Lee Foods");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TenderWith({"25"}, [&](Form5& f) {
            if (c.before) c.before(f);
            f.Text3->setText(c.phone);
            f.Text3_LostFocus();
            ASSERT_TRUE(Found(f));
            c.check(f);
            f.ImgCom4_Click();
        });
        // A screen left open would spoil the next case, so the test stops here instead of going
        // on.
        ASSERT_FALSE(screen<Form5>().IsLoaded());
    }
}

// Opened twice on purpose: the first round leaves Business selected and the specials ticked, and
// the second has to start from the designed state all the same.
TEST_F(CheckoutCustomerTest, TheScreenOpensAsDesignedAndIgnoresACloseRequest) {
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        TenderWith({"25"}, [](Form5& f) {
            EXPECT_FALSE(f.BusinessSelected());
            EXPECT_FALSE(f.SpecialsTicked());
            EXPECT_FALSE(Found(f));
            // Sizes are in twips, 15 to a pixel. 15000 is exactly 1000 pixels, but 5725 is 381.67,
            // so the height can be off by part of a pixel and one pixel is allowed.
            EXPECT_NEAR(f.Width(), 15000, 15);
            EXPECT_NEAR(f.Height(), 5725, 15);  // whole pixels
            // The window's own close must not end the screen, or the sale would be left without a
            // decision about its customer.
            f.Window()->close();
            ASSERT_TRUE(f.IsLoaded());
            // Leaves the screen Business with specials ticked for the next opening.
            f.ImgUnOpt2_Click();
            f.ImgUnChk1_Click();
            f.Text2->setText("Opening Co");
            f.ImgCom1_Click();
        });
        EXPECT_FALSE(screen<Form5>().IsLoaded());
    }
    // No first name was typed and no answer was queued for one: Submit in the Business layout
    // stores BUSINESS itself.
    EXPECT_EQ(Row("21").value("FName").toString(), "BUSINESS");
}

TEST_F(CheckoutCustomerTest, TheKeyboardGrowsTheScreenAndTypesWithoutCompleting) {
    AutoCompleteEnabled = true;
    TenderWith({"25"}, [](Form5& f) {
        // Remembered to show that the keyboard makes the screen taller, by 3315 twips, without
        // moving its top left corner.
        const int left = f.Left(), top = f.Top();
        f.ImgCom73_Click();
        EXPECT_NEAR(f.Height(), 9040, 15);
        EXPECT_EQ(f.Left(), left);
        EXPECT_EQ(f.Top(), top);
        f.Text2->setFocus();
        // The on-screen keys type into KeyboardTarget, so it is set together with the focus.
        KeyboardTarget = f.Text2.get();
        AutoCompleteArmed = true;
        QPushButton* l = f.Keyboard()->Key("Command47");
        ASSERT_NE(l, nullptr);
        // A key that took the focus would pull it out of the name box and so set off that box's
        // lookup in the middle of typing.
        EXPECT_EQ(l->focusPolicy(), Qt::NoFocus);
        l->click();  // "l": "Lee" is on file, but a key never completes
        EXPECT_EQ(f.Text2->text(), "l");
        EXPECT_FALSE(Found(f));
        f.ImgCom73_Click();
        EXPECT_NEAR(f.Height(), 5725, 15);  // whole pixels
        f.Text1->setText("Kim");
        f.ImgCom1_Click();
    });
    EXPECT_EQ(Row("21").value("Lname").toString(), "l");
}

TEST_F(CheckoutCustomerTest, TheLastNameCaptionIsEnglishAfterALayoutChange) {
    // Language and phrases are set before the sale, because the screen takes its captions from
    // them as it opens.
    LanguageName = "Deutsch";
    PhraseTable.insert("KtoN.Ln", "Nachname:");
    PhraseTable.insert("O.OSK", "Tastatur");
    TenderWith({"25"}, [](Form5& f) {
        EXPECT_EQ(f.Label2->text(), "Nachname:");
        EXPECT_EQ(f.Frame1->title(), "Tastatur");
        f.ImgUnOpt2_Click();
        EXPECT_EQ(f.Label2->text(), "Business");
        emit f.ImgOpt1->clicked();  // the selected option's own picture on this screen
        // The layout change writes a fixed English caption and does not go back to the phrase
        // table, so "Nachname:" does not return.
        EXPECT_EQ(f.Label2->text(), "Last Name:");
        f.Text1->setText("Kim");
        f.Text2->setText("Park");
        f.ImgCom1_Click();
    });
    EXPECT_EQ(LineCustomers(), QStringList{"21"});
}


// Two sales in a row, each with another customer: the screen shows each
// customer whole, and Update writes only the customer shown.
TEST_F(CheckoutCustomerTest, TwoSalesInARowUpdateOnlyTheCustomerShown) {
    // Reads a customer's row as stored bytes, so a rewrite that merely looks the same is noticed
    // too. trim gives text, which lets the id match whether it is stored as a number or as text
    // with blanks.
    const auto bytes = [](const char* id) {
        auto t = OpenCustomer();
        return StoredBytes(t.db(), "Customer", "trim(customerid) = ?1", {id});
    };
    const struct {
        const char* phone;
        const char* customer;
        const char* city;
        const char* other;
    } sales[] = {{"555-0101", "7", "Springfield", "8"}, {"555-0202", "8", "Shelbyville", "7"}};
    for (const auto& sale : sales) {
        SCOPED_TRACE(sale.customer);
        // Taken right before the sale, so it includes what earlier sales wrote.
        const QStringList other = bytes(sale.other);
        TenderWith({"25"}, [&](Form5& f) {
            EXPECT_EQ(f.Text4->text(), "") << "nothing of the sale before";
            EXPECT_EQ(f.Text8->text(), "");
            f.Text3->setText(sale.phone);
            f.Text3_LostFocus();
            ASSERT_TRUE(Found(f));
            EXPECT_EQ(f.Text4->text(), sale.customer);
            f.Text8->setText(sale.city);
            f.ImgCom2_Click();
        });
        EXPECT_EQ(LineCustomers().last(), sale.customer);
        EXPECT_EQ(Row(sale.customer).value("city").toString(), sale.city);
        EXPECT_EQ(bytes(sale.other), other) << "the other customer's row byte for byte as it was";
    }
}

// The customer shown changed at another register before Update: nothing is
// written, it is said, and the screen stays open on the customer as stored,
// to be taken as it is.
TEST_F(CheckoutCustomerTest, AnUpdateOverAnotherRegistersEditKeepsTheScreenOnTheStoredCustomer) {
    // Both values are taken while the screen is open and checked after No Changes has closed it.
    bool stayed = false;
    QString comment;
    TenderWith({"25"}, [&](Form5& f) {
        f.Text3->setText("555-0101");
        f.Text3_LostFocus();
        ASSERT_TRUE(Found(f));
        {
            auto t = OpenCustomer();
            // Plays the other register, between the lookup and Update. It changes the comments
            // while the cashier changes the city: even without a common field, Update has to
            // refuse the whole record.
            t.db().Execute("UPDATE Customer SET Comments = 'changed elsewhere' WHERE customerid = 7");
        }
        f.Text8->setText("Springfield");
        f.ImgCom2_Click();
        // Read before No Changes, which closes the screen; Found is still true because the
        // customer is shown again and can be taken.
        stayed = f.Visible() && Found(f);
        comment = f.Text6->toPlainText();
        f.ImgCom4_Click();  // " No Changes"
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(comment, "changed elsewhere");
    EXPECT_TRUE(Messages().contains("Error: The customer 7 (Ann Lee) was changed at another register after it was "
                                    "shown here: nothing was saved.\r\nIt is shown again as it is stored now; please "
                                    "make your changes again."))
        << Messages().join("\n").toStdString();
    EXPECT_EQ(Row("7").value("city").toString(), "none") << "nothing of this register's written";
    // The refused update does not cost the sale its customer: No Changes attaches 7 as it is now
    // stored.
    EXPECT_EQ(LineCustomers(), QStringList{"7"});
}
}  // namespace
}  // namespace qv::test
