// A coupon's lines made one at a time: Add Line's tests in their order, the
// lines kept in the order of their numbers, Remove Line(s), the line sample
// and the colour chooser.

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QTextBlock>

#include "coupon_fixture.h"
#include "dialogs/color_chooser.h"
#include "ui/controls.h"

namespace qv {
namespace {

using test::LineFields;

const QString kNumber = "Error: Please enter a number in the following field!";

class CouponLinesTest : public test::CouponTest {
protected:
    void SetUp() override {
        CouponTest::SetUp();
        D().ImgCom3_Click();
    }
};

const QString kSpacing = "Error: The Line Spacing must be a number from 0 to 72!";

TEST_F(CouponLinesTest, AddLineRefusesTheFirstFieldThatFails) {
    Form59& d = D();
    AddLine({.number = "1", .text = "kept"});
    const struct {
        const char* name;
        LineFields fields;
        QString message;
    } cases[] = {
        {"a line number there is", {.number = " 1 "}, "Error: This line number already exists!"},
        {"a line number that is no number", {.number = "one", .text = ""}, kNumber},
        {"a blank line number", {.number = "  "}, kNumber},
        {"inf", {.number = "inf"}, kNumber},
        {"no text", {.number = "2", .text = "   "}, "Error: Please input text here!"},
        {"a font the machine has not",
         {.number = "2", .font = "Comic Sands"},
         "Error: Please select a valid Font Name!"},
        {"a size that is no number", {.number = "2", .size = "big"}, kNumber},
        {"the colour prompt", {.number = "2", .colour = "Select"}, "Error: Please select a valid Color!"},
        {"a style not listed", {.number = "2", .style = "Heavy"}, "Error: Please select a valid Font Style!"},
        {"an effect not listed", {.number = "2", .effect = "Blink"}, "Error: Please select a valid Font Effect!"},
        {"an alignment not listed", {.number = "2", .alignment = "Middle"}, "Error: Please select a valid Alignment!"},
        {"a spacing that is no number", {.number = "2", .spacing = ""}, kNumber},
        {"a spacing below 0 prints over the line above", {.number = "2", .spacing = "-30"}, kSpacing},
        {"a spacing of more than an inch", {.number = "2", .spacing = "72.5"}, kSpacing},
        {"a spacing of 1e308", {.number = "2", .spacing = "1e308"}, kSpacing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(c.fields);
        ClearRecordedMsgBoxes();
        d.ImgCom7_Click();
        EXPECT_EQ(Messages(), QStringList{c.message});
        EXPECT_EQ(Column(1), QStringList{"kept"});
    }
    // The focus goes to the field refused; a duplicate leaves it where it was.
    const struct {
        LineFields fields;
        QWidget* field;
    } focus[] = {
        {{.number = "x"}, d.Text17},
        {{.number = "2", .text = ""}, d.Text14},
        {{.number = "2", .font = "?"}, d.Combo6},
        {{.number = "2", .size = "?"}, d.Text15},
        {{.number = "2", .colour = "?"}, d.Combo3},
        {{.number = "2", .style = "?"}, d.Combo4},
        {{.number = "2", .effect = "?"}, d.Combo5},
        {{.number = "2", .alignment = "?"}, d.Combo7},
        {{.number = "2", .spacing = "?"}, d.Text13},
        {{.number = "2", .spacing = "-1"}, d.Text13},
        {{.number = "1", .text = ""}, d.Text13},
    };
    for (const auto& f : focus) {
        Fill(f.fields);
        d.ImgCom7_Click();
        EXPECT_EQ(d.Window()->focusWidget(), f.field) << f.fields.number.toStdString();
    }
}

TEST_F(CouponLinesTest, WhatPassesIsStoredTrimmedAsTyped) {
    // A style, effect and alignment in other letter case pass the list test
    // and are kept as typed; so are a font and numbers with blanks.
    AddLine({.number = " 2 ",
             .text = "  Hello  ",
             .font = " tahoma ",
             .size = " 12 ",
             .colour = " 255 ",
             .style = " bold ",
             .effect = "UNDERLINE",
             .alignment = "right",
             .spacing = " 2 "});
    const QList<QStringList> stored = {{"2", "Hello", "tahoma", "12", "255", "bold", "UNDERLINE", "right", "2"}};
    EXPECT_EQ(ListedLines(), stored);
    // The fields keep their texts for the next line.
    EXPECT_EQ(D().Text14->text(), "  Hello  ");
}

TEST_F(CouponLinesTest, LinesStandInTheOrderOfTheirNumbers) {
    const struct {
        const char* name;
        QStringList added, listed;
    } cases[] = {
        {"1, 3 and 2.5", {"1", "3", "2.5"}, {"1", "2.5", "3"}},
        {"0 and below come before 1", {"1", "0", "-1"}, {"-1", "0", "1"}},
        {"01 beside 1: equal numbers in the order added", {"1", "01"}, {"1", "1"}},
        {"trailing zeros and 7 significant digits", {"10.50", "1.23456789"}, {"1.234568", "10.5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        D().ImgCom3_Click();
        for (const QString& number : c.added) AddLine({.number = number, .text = "line " + number});
        EXPECT_EQ(Column(0), c.listed);
        EXPECT_TRUE(Messages().isEmpty());
    }
    // The texts move with their numbers; equal numbers keep the order in
    // which they were added.
    EXPECT_EQ(Column(1), QStringList({"line 1.23456789", "line 10.50"}));
    D().ImgCom3_Click();
    AddLine({.number = "1", .text = "first"});
    AddLine({.number = "01", .text = "second"});
    EXPECT_EQ(Column(1), QStringList({"first", "second"}));
    // Sizes and spacings are written back the same way; the texts stay.
    AddLine({.number = "0.5", .text = "third", .size = "10.50", .colour = "0255", .spacing = "1.50"});
    EXPECT_EQ(ListedLines().first(),
              QStringList({"0.5", "third", "Tahoma", "10.5", "0255", "Regular", "none", "Left", "1.5"}));
}

TEST_F(CouponLinesTest, RemoveLinesTakesTheSelectedLineElseAll) {
    Form59& d = D();
    for (const char* n : {"1", "2", "3"}) AddLine({.number = n, .text = QString("line %1").arg(n)});
    d.List5->setCurrentRow(1);
    d.ImgCom8_Click();
    EXPECT_EQ(Column(0), QStringList({"1", "3"}));
    EXPECT_EQ(Column(8).size(), 2);
    EXPECT_TRUE(d.RTB1->toPlainText().startsWith("line 1\nline 3"));

    // A row selected in another list only: every line goes, nothing asked.
    d.List5->clearSelection();
    d.List6->setCurrentRow(0);
    d.ImgCom8_Click();
    for (int c = 0; c < Form59::kLineColumns; ++c) EXPECT_TRUE(Column(c).isEmpty()) << c;
    EXPECT_TRUE(d.RTB1->toPlainText().isEmpty());

    // The only line, selected.
    AddLine({.number = "1", .text = "alone"});
    d.List5->setCurrentRow(0);
    d.ImgCom8_Click();
    EXPECT_TRUE(ListedLines().isEmpty());
    EXPECT_TRUE(d.RTB1->toPlainText().isEmpty());
    EXPECT_TRUE(Messages().isEmpty());
}

// ---- the colour chooser ----------------------------------------------------------

void AnswerColour(std::optional<QColor> colour, QRgb customColour = 0) {
    WhenModal("ColorChooser", [colour, customColour](Screen& s) {
        QColorDialog* dialog = static_cast<ColorChooser&>(s).Dialog;
        if (!colour) {
            dialog->reject();
            return;
        }
        QColorDialog::setCustomColor(3, QColor::fromRgb(customColour));
        dialog->setCurrentColor(*colour);
        dialog->accept();
    });
}

TEST_F(CouponLinesTest, TheColourChooserSetsTheLinesColour) {
    Form59& d = D();
    EXPECT_EQ(d.Combo3->currentText(), "Select");
    AnswerColour(QColor(10, 20, 30), qRgb(1, 2, 3));
    d.Combo3_DropDown();
    EXPECT_EQ(d.Combo3->currentText(), " 1971210");  // 10 + 256 x 20 + 65536 x 30
    EXPECT_EQ(d.Combo3->palette().color(QPalette::Text), QColor(10, 20, 30));
    EXPECT_EQ(d.CustomColors[3], qRgb(1, 2, 3));
    // The sample takes it.
    const QTextCharFormat sample = d.Text16->document()->begin().begin().fragment().charFormat();
    EXPECT_EQ(sample.foreground().color(), QColor(10, 20, 30));
    // The chosen number passes Add Line's test as it stands.
    d.ImgCom7_Click();
    EXPECT_EQ(Column(4), QStringList{"1971210"});
    EXPECT_TRUE(Messages().isEmpty());

    // Cancelled: the colour chosen before stays, and so do the custom colours.
    AnswerColour(std::nullopt);
    d.Combo3_DropDown();
    EXPECT_EQ(Messages(), QStringList{"Operation Canceled!: Operation Canceled!"});
    EXPECT_EQ(d.Combo3->currentText(), " 1971210");
    EXPECT_EQ(d.Combo3->palette().color(QPalette::Text), QColor(10, 20, 30));
    EXPECT_EQ(d.CustomColors[3], qRgb(1, 2, 3));

    // The custom colours go into the chooser at its next opening, and are
    // black again on a designer loaded afresh.
    QRgb seen = 0;
    WhenModal("ColorChooser", [&seen](Screen& s) {
        seen = QColorDialog::customColor(3).rgb();
        static_cast<ColorChooser&>(s).Dialog->reject();
    });
    d.Combo3_DropDown();
    EXPECT_EQ(seen, qRgb(1, 2, 3));
    d.ImgCom1_Click();
    d.Load();
    EXPECT_EQ(d.CustomColors[3], qRgb(0, 0, 0));
}

TEST_F(CouponLinesTest, TheSampleShowsTheLineBeingMade) {
    Form59& d = D();
    const auto look = [&d] {
        const QTextBlock block = d.Text16->document()->begin();
        return std::make_pair(block.begin().fragment().charFormat(), block.blockFormat().alignment());
    };
    Fill({.text = " Hello ",
          .font = "Liberation Serif",
          .size = "20",
          .style = "BoldItalic",
          .effect = "Strikethru",
          .alignment = "Right"});
    d.ShowLineLook();
    auto [format, alignment] = look();
    EXPECT_EQ(d.Text16->toPlainText(), " Hello ");
    EXPECT_EQ(format.fontFamilies().toStringList(), QStringList{"Liberation Serif"});
    EXPECT_EQ(format.fontPointSize(), 20);
    EXPECT_TRUE(format.fontItalic());
    EXPECT_EQ(format.fontWeight(), QFont::Bold);
    EXPECT_TRUE(format.fontStrikeOut());
    EXPECT_FALSE(format.fontUnderline());
    EXPECT_EQ(alignment, Qt::AlignRight);

    // Each part that cannot be had stays as it was; the words compare exactly.
    Fill({.text = "Again",
          .font = "No Such Font",
          .size = "1e300",
          .style = "bold",
          .effect = "Underline",
          .alignment = "left"});
    d.ShowLineLook();
    std::tie(format, alignment) = look();
    EXPECT_EQ(format.fontFamilies().toStringList(), QStringList{"Liberation Serif"});
    EXPECT_EQ(format.fontPointSize(), 20);
    EXPECT_FALSE(format.fontItalic());
    EXPECT_EQ(format.fontWeight(), QFont::Normal);
    EXPECT_FALSE(format.fontStrikeOut());
    EXPECT_TRUE(format.fontUnderline());
    EXPECT_EQ(alignment, Qt::AlignHCenter);
}

}  // namespace
}  // namespace qv
