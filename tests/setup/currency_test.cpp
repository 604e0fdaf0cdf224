// The currency box of the regional settings screen: its order, the symbol
// a text gives, the stored currency shown at load, the rule when the box is
// left, "Add a Currency", and a text without a symbol at the save.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "mainscreen/register_settings.h"
#include "setup/currency_list.h"
#include "setup/regional_settings.h"
#include "setup_fixture.h"
#include "support/modal_answers.h"
#include "ui/dialog_results.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

class CurrencyTest : public test::SetupScreenTest {
protected:
    static Form41& Open() {
        Form41& s = screen<Form41>();
        s.Show();
        return s;
    }
    static QStringList Listed(const Form41& s) {
        QStringList list;
        QComboBox* box = s.Combo2.peek();
        for (int i = 0; i < box->count(); ++i) list << box->itemText(i);
        return list;
    }
};

TEST_F(CurrencyTest, TheBoxListsTheCurrenciesAlphabetically) {
    Form41& s = Open();
    const QStringList listed = Listed(s);
    ASSERT_EQ(listed.size(), 209);
    // The built-in table is written in the order the box shows: letter case
    // and accents do not count, and "Côte d'Ivoire" follows "Costa Rica".
    EXPECT_EQ(listed, BuiltInCurrencies());
    EXPECT_EQ(listed.indexOf(QString::fromUtf8("Côte d'Ivoire - West African CFA franc - CFA")),
              listed.indexOf("Costa Rica - Colón - ¢") + 1);
}

TEST(CurrencySymbol, IsThePieceAfterTheSecondHyphen) {
    const struct {
        const char* text;
        std::optional<QString> symbol;
    } cases[] = {
        {"Canada -  Dollars - $", "$"},
        {"Uzbekistan - Sums - UZS", "UZS"},
        {"Rwanda  - Rwandan franc - RF", "RF"},
        {"Guinea-Bissau - Franc - XOF", "Franc"},  // a hyphen in the country shifts the pieces
        {"Select your currency", std::nullopt},
        {"Euro - \u20AC", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(CurrencySymbolOf(c.text), c.symbol) << c.text;
}

TEST_F(CurrencyTest, OnlyTheVeryStoredTextIsShownAtLoad) {
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"Canada -  Dollars - $", "Canada -  Dollars - $"},
        {"canada -  dollars - $", "Select your currency"},
        {"Canada - Dollars - $", "Select your currency"},
        {"Atlantis - Shells - S", "Select your currency"},
    };
    for (const auto& c : cases) {
        SetLocal("Curency", c.stored);
        EXPECT_EQ(Open().Combo2->currentText(), c.shown) << c.stored;
        Close<Form41>();
    }
}

TEST_F(CurrencyTest, LeavingTheBoxTakesTheEntryItNames) {
    Form41& s = Open();
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"united states of america - dollars - $", "United States of America - Dollars - $"},
        {"  JAPAN - YEN - \u00A5 ", "Japan - Yen - \u00A5"},
        {"Dollars", "Select your currency"},
    };
    for (const auto& c : cases) {
        s.Combo2->setEditText(c.typed);
        s.Combo2_LostFocus();
        EXPECT_EQ(s.Combo2->currentText(), c.shown) << c.typed;
    }
}

TEST_F(CurrencyTest, AddACurrencyAsksUntilAnsweredAndAddsInPlace) {
    Form41& s = Open();
    QStringList prompts;
    test::AnswerInputBoxes({"", "   ", "Canada", "Dollars", "$"}, &prompts);
    s.ImgCom9_Click();
    EXPECT_EQ(prompts, QStringList({"Please Input the currency's Country:", "Please Input the currency's Country:",
                                    "Please Input the currency's Country:", "Please Input the Name of the Currency:",
                                    "Please input the Symbol or Code of the Currency:"}));
    const QStringList listed = Listed(s);
    ASSERT_EQ(listed.size(), 210);
    EXPECT_EQ(s.Combo2->currentText(), "Canada - Dollars - $");
    EXPECT_EQ(listed.indexOf("Canada - Dollars - $"), listed.indexOf("Canada -  Dollars - $") + 1)
        << "one blank after the hyphen: a new entry beside the built-in one";

    // An entry already listed is shown, not added again.
    test::AnswerInputBoxes({"Japan", "Yen", "\u00A5"}, nullptr);
    s.ImgCom9_Click();
    EXPECT_EQ(Listed(s).size(), 210);
    EXPECT_EQ(s.Combo2->currentText(), "Japan - Yen - \u00A5");

    // Cancel at the third prompt changes nothing.
    test::AnswerInputBoxes({"Peru", "Soles", test::kCancel}, nullptr);
    s.ImgCom9_Click();
    EXPECT_EQ(Listed(s).size(), 210);
    EXPECT_EQ(s.Combo2->currentText(), "Japan - Yen - \u00A5");
    EXPECT_FALSE(InputBoxCancelled);
}

TEST_F(CurrencyTest, AnAddedCurrencyIsSavedWithItsSymbolAndNotListedAgain) {
    Form41& s = Open();
    test::AnswerInputBoxes({"Atlantis", "Shells", "S"}, nullptr);
    s.ImgCom9_Click();
    ExpectRestart();
    s.ImgCom2_Click();
    EXPECT_EQ(Local("Curency"), "Atlantis - Shells - S");
    EXPECT_EQ(CurrencySymbol, "S");
    EXPECT_EQ(CurrencySetting, "Atlantis - Shells - S");

    Form41& again = Open();
    EXPECT_EQ(Listed(again).size(), 209);
    EXPECT_EQ(again.Combo2->currentText(), "Select your currency");
}

// A text without a symbol (the prompt shown for a currency that is not
// listed, or a typed one) keeps the stored currency; the rest is saved.
TEST_F(CurrencyTest, ATextWithoutASymbolKeepsTheStoredCurrency) {
    for (const char* text : {"Select your currency", "Dollars", "Euro - \u20AC"}) {
        SCOPED_TRACE(text);
        SetLocal("Curency", "Atlantis - Shells - S");
        StartAgain();
        ASSERT_EQ(CurrencySymbol, "S");
        Form41& s = Open();
        s.Combo2->setEditText(text);
        s.Text8->setText("VAT");
        ExpectRestart();
        s.ImgCom2_Click();
        EXPECT_TRUE(Restarted());
        EXPECT_EQ(Local("Curency"), "Atlantis - Shells - S");
        EXPECT_EQ(Local("tax1"), "VAT");
        EXPECT_EQ(CurrencySymbol, "S");
        EXPECT_EQ(CurrencySetting, "Atlantis - Shells - S");
        SetLocal("tax1", "Tax");
    }
}

}  // namespace
}  // namespace qv
