// The two lists of open orders: the list by designation over the floor view
// and the pickup and delivery screen. Each lists the open designations once
// in the order of their first line, copies a chosen one into its box, refuses
// a blank box silently, and goes back where it came from.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "customers/phone_order_customer.h"
#include "tables/floor_view.h"
#include "tables/open_orders_list.h"
#include "tables/phone_orders.h"
#include "tables_fixture.h"
#include "ui/controls.h"
#include "support/main_screen_access.h"
#include "ui/keyboard_target.h"

namespace qv {
namespace {

// Drives the two lists of open orders, Form39 and Form55, through their widgets and click handlers
// and holds both to the same expectations. Tests put order lines in with AddOrderLine, read a list
// back with Entries and pick from it with Choose. L() and P() fetch the screen anew at each use,
// so a test keeps no screen pointer of its own.
class OpenOrdersTest : public test::TablesTest {
protected:
    static Form39& L() { return screen<Form39>(); }
    static Form55& P() { return screen<Form55>(); }
    // Gives the texts from top to bottom, so that comparing them checks order and duplicates as
    // well as content.
    static QStringList Entries(QListWidget* list) {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
        return entries;
    }
    // Setting the current row does not make Qt send itemClicked, so the signal is sent by hand
    // after it.
    static void Choose(QListWidget* list, int row) {
        list->setCurrentRow(row);
        emit list->itemClicked(list->item(row));
    }
    static const inline QString kNotYet = "Restaurant Quorvel: The order screen is not available yet.";
};

TEST_F(OpenOrdersTest, BothListsShowEachOpenDesignationOnceInTheOrderOfItsFirstLine) {
    // "12" comes three times and "AB" twice but each is listed once, at its first place; "ab"
    // stays apart from "AB". The empty designation has an entry of its own, and the null one below
    // adds no sixth.
    for (const char* d : {"12", "AB", "12", "ab", "555-0101", "12", "", "AB"}) AddOrderLine(d);
    AddOrderLine(QVariant());
    const QStringList expected{"12", "AB", "ab", "555-0101", ""};
    L().Show();
    P().Show();
    EXPECT_EQ(Entries(L().List1), expected);
    EXPECT_EQ(Entries(P().List1), expected);

    // Opened again, each reads the lines anew.
    Sql("DELETE FROM TableGrid");
    L().ImgCom65_Click();
    P().ImgCom65_Click();
    L().Show();
    P().Show();
    EXPECT_TRUE(Entries(L().List1).isEmpty());
    EXPECT_TRUE(Entries(P().List1).isEmpty());
}

TEST_F(OpenOrdersTest, AChosenEntryReplacesWhatWasTyped) {
    AddOrderLine("T 4");
    AddOrderLine("");
    // The box is Text1 on one screen and Text3 on the other; pairing it with its list lets the
    // same steps run on both.
    const std::pair<QListWidget*, QLineEdit*> lists[] = {{L().List1, L().Text1}, {P().List1, P().Text3}};
    for (const auto& [list, box] : lists) {
        // Text already in the box tells replacing from appending. The second choice is the empty
        // entry, which must clear the "T 4" left by the first.
        box->setText("typed");
        Choose(list, 0);
        EXPECT_EQ(box->text(), "T 4");
        Choose(list, 1);
        EXPECT_EQ(box->text(), "");
    }
}

TEST_F(OpenOrdersTest, ABlankDesignationOpensNothingAndSaysNothing) {
    L().Show();
    P().Show();
    // A null string and three spaces both count as blank. Return is pressed only in Text1 here.
    for (const QString& typed : {QString(), QStringLiteral("   ")}) {
        L().Text1->setText(typed);
        L().Label30->clicked();
        L().Label3->clicked();
        QTest::keyClick(L().Text1.get(), Qt::Key_Return);
        P().Text3->setText(typed);
        P().Label30->clicked();
        P().Label4->clicked();
    }
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(L().Visible());
    EXPECT_TRUE(P().IsLoaded());
}

TEST_F(OpenOrdersTest, ANewPhoneOrderOpensTheCustomerScreenAndEnterInThePhoneBoxDoesNothing) {
    // The blanks around the number must be gone when it reaches the customer screen.
    P().Text3->setText(" 555-0101 ");
    QTest::keyClick(P().Text3.get(), Qt::Key_Return);
    EXPECT_TRUE(Messages().isEmpty());
    // Checked before the click below, which opens the same screen.
    EXPECT_FALSE(screen<Form56>().IsLoaded());
    P().ImgCom4_Click();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(screen<Form56>().Visible());
    EXPECT_EQ(screen<Form56>().Text3->text(), "555-0101");
    EXPECT_TRUE(P().IsLoaded());
}

TEST_F(OpenOrdersTest, DeliveryIsChosenAtFirstAndOneOptionAtATime) {
    // Gives chosen and unchosen picture of option 1, then of option 2. It asks isHidden because
    // isVisible is also false for a widget whose window is not shown, and this test shows none.
    auto chosen = [] {
        return QList<bool>{!P().ImgOpt1->isHidden(), !P().ImgUnOpt1->isHidden(), !P().ImgOpt2->isHidden(),
                           !P().ImgUnOpt2->isHidden()};
    };
    EXPECT_TRUE(P().DeliveryChosen());
    EXPECT_EQ(chosen(), (QList<bool>{true, false, false, true}));
    P().ImgUnOpt2->clicked();
    EXPECT_FALSE(P().DeliveryChosen());
    EXPECT_EQ(chosen(), (QList<bool>{false, true, true, false}));
    P().ImgUnOpt1->clicked();
    EXPECT_EQ(chosen(), (QList<bool>{true, false, false, true}));
    // The captions do nothing.
    P().ImgUnOpt2->clicked();
    // Label16 is the delivery caption, clicked while the other option is chosen, so a caption that
    // did choose would turn DeliveryChosen true.
    static_cast<ClickLabel*>(P().Label16.get())->clicked();
    EXPECT_FALSE(P().DeliveryChosen());
}

TEST_F(OpenOrdersTest, TheTypedBoxesAreWhereTheKeyboardTypes) {
    // The focus event is sent directly, so the result does not hang on the window system giving
    // the focus.
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(L().Text1.get(), &in);
    EXPECT_EQ(KeyboardTarget.data(), L().Text1.get());
    QCoreApplication::sendEvent(P().Text3.get(), &in);
    EXPECT_EQ(KeyboardTarget.data(), P().Text3.get());
}

TEST_F(OpenOrdersTest, BackLeadsToTheFloorViewAndToTheMainScreen) {
    L().Show();
    L().Label19->clicked();
    EXPECT_FALSE(L().IsLoaded());
    EXPECT_TRUE(screen<Form51>().Visible());
    P().Show();
    P().Label19->clicked();
    EXPECT_FALSE(P().IsLoaded());
    EXPECT_TRUE(MainScreenVisible());
}

TEST_F(OpenOrdersTest, InAnotherLanguageTheCaptionsTakeItsPhrases) {
    UseAnotherLanguage();
    // The same label name can mean different things: Label3 views an order on one screen and
    // captions the phone number on the other.
    const QList<std::pair<QLabel*, QString>> cases{
        {L().Label1, "OFFENE BESTELLUNGEN :"},
        {L().Label30, "Neue Bestellung"},
        {L().Label3, "Bestellung ansehen"},
        {L().Label2, "Tisch oder Name eingeben:"},
        {L().Label19, "< Zurück"},
        {P().Label1, "OFFENE BESTELLUNGEN :"},
        {P().Label30, "Neue Bestellung"},
        {P().Label4, "Bestellung ansehen"},
        {P().Label16, "Lieferung"},
        {P().Label17, "Abholung"},
        {P().Label2, "Telefonnummer des Gastes:"},
        {P().Label3, "Telefon #"},
        {P().Label19, "< Zurück"},
    };
    for (const auto& [label, caption] : cases) EXPECT_EQ(label->text(), caption);
}

}  // namespace
}  // namespace qv
