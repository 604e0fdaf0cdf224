// The customer records editor on a real display: a customer is looked up
// when the focus leaves a name, phone or e-mail box for another box of the
// editor, and never when the e-mail list drops down, the picture browser
// opens, or a picture button is clicked (they take no focus).

#include <QComboBox>
#include <QLineEdit>

#include "customers/checkout_customer.h"
#include "customers/customer_editor.h"
#include "customers/customer_file.h"
#include "dialogs/file_pickers.h"
#include "display/display_fixture.h"
#include "customers/customer_openers.h"
#include "support/main_screen_access.h"

namespace qv {
namespace {

class CustomerFocusTest : public test::DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        CustomerRecord ann;
        ann.firstName = QStringLiteral("Ann");
        ann.lastName = QStringLiteral("Lee");
        ann.home = QStringLiteral("555-0101");
        ann.email = QStringLiteral("ann@x.org;");
        number_ = QString::number(AddCustomer(ann));
        OpenCustomerEditor();  // "Customer Search, Add, Update"
        ASSERT_TRUE(E().Visible());
        ASSERT_TRUE(Activated(E().Window()));
    }

    static Form21& E() { return screen<Form21>(); }
    static bool Found() { return !E().ImgCom2->isHidden(); }

    // Clicked into a box and typed there.
    static void TypeInto(QWidget* box, const QString& text) {
        ASSERT_TRUE(ClickInto(box));
        Type(text);
    }

    QString number_;
};

// A customer screen opens with the cursor in its first box: the keys a
// cashier types at once are not lost.
TEST_F(CustomerFocusTest, TheEditorOpensWithTheCursorInTheFirstName) {
    ASSERT_TRUE(WaitFor([] { return E().Text1->hasFocus(); }));
    Type("Ann");
    EXPECT_EQ(E().Text1->text(), "Ann");
    // Opened again after " Main Menu": the first box again.
    E().ImgCom4_Click();
    ASSERT_TRUE(Activated(MainScreenWindow()));
    OpenCustomerEditor();
    ASSERT_TRUE(Activated(E().Window()));
    ASSERT_TRUE(WaitFor([] { return E().Text1->hasFocus(); }));
    Type("Bo");
    EXPECT_EQ(E().Text1->text(), "Bo");
}

TEST_F(CustomerFocusTest, TheCheckoutScreenOpensWithTheCursorInTheFirstName) {
    bool focused = false;
    QString typed;
    WhenModal("Form5", [&](Screen& s) {
        auto& checkout = static_cast<Form5&>(s);
        if (Activated(checkout.Window())) focused = WaitFor([&] { return checkout.Text1->hasFocus(); });
        Type("Ann");
        typed = checkout.Text1->text();
        checkout.Unload();
    });
    screen<Form5>().ShowModal();
    EXPECT_TRUE(focused);
    EXPECT_EQ(typed, "Ann");
}

TEST_F(CustomerFocusTest, LeavingABoxForAnotherLooksTheCustomerUp) {
    const struct {
        const char* what;
        std::function<void()> fill;
        QWidget* next;
    } cases[] = {
        {"names",
         [] {
             TypeInto(E().Text1, "ann");
             TypeInto(E().Text2, "LEE");  // leaving the first name alone looks nothing up
             EXPECT_FALSE(Found());
         },
         E().Text9},
        {"home phone", [] { TypeInto(E().Text3, "555-0101"); }, E().Text16},
        {"e-mail", [] { TypeInto(E().Combo1, "ANN@X.ORG"); }, E().Text5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        E().ImgCom6_Click();  // Clear All: adding again, the focus in the first name
        ASSERT_TRUE(WaitFor([] { return E().Text1->hasFocus(); }));
        c.fill();
        ASSERT_TRUE(ClickInto(c.next));
        EXPECT_TRUE(Found());
        EXPECT_EQ(E().Text4->text(), number_);
        EXPECT_EQ(E().Text1->text(), "Ann");
    }
}

TEST_F(CustomerFocusTest, TheTabKeyLeavesTheBoxToo) {
    TypeInto(E().Text1, "Ann");
    TypeInto(E().Text2, "Lee");
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Tab);
    ASSERT_TRUE(WaitFor([] { return E().Text9->hasFocus(); }));
    EXPECT_TRUE(Found());
}

TEST_F(CustomerFocusTest, PictureButtonsTakeNoFocus) {
    // "Add" clicked with an address of a stored customer in the box: the
    // address joins the list, and the box is never left.
    TypeInto(E().Combo1, "ann@x.org");
    Click(E().Label26);
    ASSERT_TRUE(WaitFor([] { return E().Combo1->count() == 1; }));
    EXPECT_FALSE(Found());
    EXPECT_TRUE(E().Combo1->hasFocus());
}

TEST_F(CustomerFocusTest, NoLookupWhileTheEmailListIsOpen) {
    TypeInto(E().Combo1, "other@x.org");
    Click(E().Label26);  // "Add": a list to drop down
    ASSERT_TRUE(WaitFor([] { return E().Combo1->count() == 1; }));
    Type("ann@x.org");
    E().Combo1->showPopup();
    ASSERT_TRUE(WaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    QTest::qWait(100);
    EXPECT_FALSE(Found()) << "the list took the focus for a moment";
    E().Combo1->hidePopup();
    ASSERT_TRUE(WaitFor([] { return QApplication::activePopupWidget() == nullptr && E().Combo1->hasFocus(); }));
    EXPECT_FALSE(Found());
    ASSERT_TRUE(ClickInto(E().Text16));
    EXPECT_TRUE(Found());
}

TEST_F(CustomerFocusTest, NoLookupWhenThePictureBrowserOpens) {
    TypeInto(E().Text1, "Ann");
    TypeInto(E().Text2, "Lee");
    Click(E().Label23);  // "Browse"
    Form66& picker = screen<Form66>();
    ASSERT_TRUE(WaitFor([&] { return picker.Visible(); }));
    ASSERT_TRUE(Activated(picker.Window()));
    EXPECT_FALSE(Found()) << "another window took the focus";
    picker.ImgCom2_Click();  // Cancel
    ASSERT_TRUE(Activated(E().Window()));
    QTest::qWait(100);
    EXPECT_FALSE(Found());
    ASSERT_TRUE(ClickInto(E().Text9));
    EXPECT_TRUE(Found());
}


// The main menu's entry with a customer left on the editor: it opens empty,
// and the next customer looked up is the one Update writes, whole.
TEST_F(CustomerFocusTest, TheMenuEntryOpensTheEditorEmptyAndUpdateWritesOnlyTheCustomerLookedUpThen) {
    CustomerRecord bo;
    bo.firstName = QStringLiteral("Bo");
    bo.lastName = QStringLiteral("Kim");
    bo.home = QStringLiteral("555-0202");
    const QString boNumber = QString::number(AddCustomer(bo));
    TypeInto(E().Text1, "Ann");
    TypeInto(E().Text2, "Lee");
    ASSERT_TRUE(ClickInto(E().Text8));
    ASSERT_TRUE(Found());
    Type("Springfield");
    OpenCustomerEditor();
    ASSERT_TRUE(Activated(E().Window()));
    EXPECT_FALSE(Found());
    EXPECT_EQ(E().Text4->text(), "");
    EXPECT_EQ(E().Text8->text(), "");
    ASSERT_TRUE(WaitFor([] { return E().Text1->hasFocus(); }));
    Type("Bo");
    TypeInto(E().Text2, "Kim");
    ASSERT_TRUE(ClickInto(E().Text8));
    ASSERT_TRUE(Found());
    EXPECT_EQ(E().Text4->text(), boNumber);
    EXPECT_EQ(E().Text3->text(), "555-0202");
    Type("Shelbyville");
    E().Window()->grab().save(QStringLiteral("/tmp/wtb_customer_editor.png"));
    Click(E().Label36);  // "Update"
    ASSERT_TRUE(WaitFor([] { return !Found(); }));
    const auto ann = FindCustomerByName(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const auto kim = FindCustomerByName(QStringLiteral("Bo"), QStringLiteral("Kim"));
    ASSERT_TRUE(ann && kim);
    EXPECT_EQ(ann->customerId, number_);
    EXPECT_EQ(ann->city, "none") << "nothing typed for Ann stored";
    EXPECT_EQ(kim->customerId, boNumber);
    EXPECT_EQ(kim->city, "Shelbyville");
}
}  // namespace
}  // namespace qv
