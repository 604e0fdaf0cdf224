// The preview: one paragraph per line in the line's look, then the code as a
// Code 39 barcode; the words compared exactly, anything that cannot be had
// leaving the paragraph as it was.

#include "coupons/coupon_preview.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

#include "coupon_fixture.h"
#include "ui/controls.h"

namespace qv {
namespace {

using test::LineFields;

// The tests drive the designer form D() through its controls and read the result from the document
// behind RTB1, where lines and barcode each take one paragraph. Block numbers start at 0: with n
// lines listed the barcode stands at block n, but with none it stands at 1, since an empty first
// paragraph remains. Preview state lives in the form, so what one step of a test typed is still
// there for the next.
class CouponPreviewTest : public test::CouponTest {
protected:
    // The base SetUp has to run first, because the form is used right after it. The click empties
    // the line list; the tests repeat it between cases, so that the next line added is again the
    // one shown in block 0.
    void SetUp() override {
        CouponTest::SetUp();
        D().ImgCom3_Click();
    }
    static QTextBlock Block(int i) { return D().RTB1->document()->findBlockByNumber(i); }
    // Reads the first fragment of the paragraph, so the look at its start stands for the whole.
    // That is enough here because a line has a single font, style and colour.
    static QTextCharFormat Look(int i) { return Block(i).begin().fragment().charFormat(); }
    static int Blocks() { return D().RTB1->document()->blockCount(); }
    // The barcode paragraph's object, or a format without one.
    static QTextCharFormat Barcode(int i) {
        // A paragraph without a barcode yields an empty format, whose tooltip is empty. A test
        // that expects "*A*" then fails on the comparison instead of reading the format of an
        // ordinary text.
        const QTextCharFormat f = Look(i);
        return f.objectType() == BarcodeTextObject::kType ? f : QTextCharFormat();
    }
};

TEST_F(CouponPreviewTest, EachLineInItsOwnLook) {
    // Each case departs from the default line in one field and lists the complete look, so a field
    // that leaks into another property fails as well. Style and effect words count in their exact
    // spelling, and an alignment word that is not known centres. Spacing goes in steps of a
    // twentieth of a line: 1.125 is 22.5 twentieths, which rounds half to even to 22, and 22 times
    // 5 gives 110 percent.
    const struct {
        const char* name;
        LineFields line;
        bool bold, italic, strikeOut, underline;
        Qt::Alignment alignment;
        int lineHeight;  // percent of a line; 0 for none set
    } cases[] = {
        {"regular", {}, false, false, false, false, Qt::AlignLeft, 100},
        {"bold", {.style = "Bold"}, true, false, false, false, Qt::AlignLeft, 100},
        {"italic", {.style = "Italic"}, false, true, false, false, Qt::AlignLeft, 100},
        {"bold italic", {.style = "BoldItalic"}, true, true, false, false, Qt::AlignLeft, 100},
        {"bold in small letters is regular", {.style = "bold"}, false, false, false, false, Qt::AlignLeft, 100},
        {"strike-out", {.effect = "Strikethru"}, false, false, true, false, Qt::AlignLeft, 100},
        {"underline", {.effect = "Underline"}, false, false, false, true, Qt::AlignLeft, 100},
        {"underline in capitals is none", {.effect = "UNDERLINE"}, false, false, false, false, Qt::AlignLeft, 100},
        {"right", {.alignment = "Right"}, false, false, false, false, Qt::AlignRight, 100},
        {"center", {.alignment = "Center"}, false, false, false, false, Qt::AlignHCenter, 100},
        {"left in small letters is centred", {.alignment = "left"}, false, false, false, false, Qt::AlignHCenter, 100},
        {"one and a half lines", {.spacing = "1.5"}, false, false, false, false, Qt::AlignLeft, 150},
        {"double", {.spacing = "2"}, false, false, false, false, Qt::AlignLeft, 200},
        {"twentieths rounded half to even", {.spacing = "1.125"}, false, false, false, false, Qt::AlignLeft, 110},
        {"no line spacing", {.spacing = "0"}, false, false, false, false, Qt::AlignLeft, 0},
        {"the largest spacing Add Line takes", {.spacing = "72"}, false, false, false, false, Qt::AlignLeft, 7200},
    };
    Form59& d = D();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the lines of earlier cases would still be listed, and block 0 would show
        // the first case every time.
        d.ImgCom3_Click();
        // A copy, since the table is const; the text is the same for all cases because only the
        // look is under test.
        LineFields first = c.line;
        first.text = "the line";
        AddLine(first);
        // If the form refused the line there is nothing to inspect, so the test stops here and
        // shows the message boxes the form raised.
        ASSERT_EQ(ListedLines().size(), 1) << Messages().join('\n').toStdString();
        const QTextCharFormat f = Look(0);
        EXPECT_EQ(Block(0).text(), "the line");
        EXPECT_EQ(f.fontWeight() == QFont::Bold, c.bold);
        EXPECT_EQ(f.fontItalic(), c.italic);
        EXPECT_EQ(f.fontStrikeOut(), c.strikeOut);
        EXPECT_EQ(f.fontUnderline(), c.underline);
        EXPECT_EQ(Block(0).blockFormat().alignment(), c.alignment);
        EXPECT_EQ(Block(0).blockFormat().lineHeight(), c.lineHeight);
        // The number alone does not settle the spacing: 150 is a percentage under
        // ProportionalHeight but would be a distance under a fixed height type.
        if (c.lineHeight) {
            EXPECT_EQ(Block(0).blockFormat().lineHeightType(), QTextBlockFormat::ProportionalHeight);
        }
    }
}

// A coupon of an older file may hold a spacing Add Line refuses: the line
// is shown without one.
TEST_F(CouponPreviewTest, AStoredHugeSpacingSetsNone) {
    Form59& d = D();
    AddLine({.text = "the line"});
    ASSERT_EQ(ListedLines().size(), 1);
    // Writing straight into the list item gets around the range check of Add Line, which leaves
    // the form as loading such a coupon would. The preview is then rebuilt by hand from the list.
    d.List13->item(0)->setText("1e300");
    d.PreviewCoupon();
    EXPECT_EQ(Block(0).text(), "the line");
    EXPECT_EQ(Block(0).blockFormat().lineHeight(), 0);
}

TEST_F(CouponPreviewTest, FontSizeAndColourOrTheBoxsOwn) {
    // Colours are decimal numbers with red in the lowest byte: 255 is pure red, and 16711680,
    // which is 255 times 65536, is pure blue. 16777216 is the first number past 24 bits and, like
    // a negative one, sets no colour.
    const struct {
        const char* name;
        QString font, size, colour;
        QString family;
        double points;  // 0: the box's own
        // An invalid QColor stands for "no colour set". Black is a valid colour, so the cases with
        // "0" require that black is really written into the format.
        QColor foreground;
    } cases[] = {
        {"as given", "Liberation Serif", "24", "255", "Liberation Serif", 24, QColor(255, 0, 0)},
        {"blue", "Tahoma", "10.5", "16711680", "Tahoma", 10.5, QColor(0, 0, 255)},
        {"a colour beyond 24 bits", "Tahoma", "10", "16777216", "Tahoma", 10, QColor()},
        {"a negative colour", "Tahoma", "10", "-1", "Tahoma", 10, QColor()},
        {"size 0", "Tahoma", "0", "0", "Tahoma", 0, QColor(0, 0, 0)},
        {"a size no font has", "Tahoma", "1e300", "0", "Tahoma", 0, QColor(0, 0, 0)},
    };
    Form59& d = D();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d.ImgCom3_Click();
        AddLine({.text = "x", .font = c.font, .size = c.size, .colour = c.colour});
        const QTextCharFormat f = Look(0);
        EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{c.family});
        // The property is looked up rather than the value, because fontPointSize() gives 0 both
        // for a missing size and for a size stored as 0. Only a missing one lets the box's own
        // font show through.
        if (c.points == 0)
            EXPECT_FALSE(f.hasProperty(QTextFormat::FontPointSize));
        else
            EXPECT_EQ(f.fontPointSize(), c.points);
        if (c.foreground.isValid())
            EXPECT_EQ(f.foreground().color(), c.foreground);
        else
            EXPECT_FALSE(f.hasProperty(QTextFormat::ForegroundBrush));
    }
}

TEST_F(CouponPreviewTest, TheBarcodeParagraphFollowsTheCodeBox) {
    Form59& d = D();
    // No lines: an empty first paragraph, the barcode after it.
    d.Text12->setText(" abc-1 ");
    ASSERT_EQ(Blocks(), 2);
    EXPECT_TRUE(Block(0).text().isEmpty());
    // The tooltip carries the encoded text: the code without its outer blanks, between the two
    // asterisks that Code 39 uses as start and stop characters.
    EXPECT_EQ(Barcode(1).toolTip(), "*abc-1*");
    EXPECT_EQ(Block(1).position(), 1);                             // one paragraph break after the empty first
    EXPECT_EQ(Block(1).blockFormat().alignment(), Qt::AlignLeft);  // the designer's left word

    // Typing rebuilds it at every change.
    for (const QString typed : {"A", "AB", "AB1"}) {
        // There is no call of PreviewCoupon() here; the change of the text box alone must bring
        // the paragraph up to date.
        d.Text12->setText(typed);
        EXPECT_EQ(Barcode(1).toolTip(), "*" + typed + "*");
    }
    // Size and alignment: the size box's number, the alignment ignoring case.
    const struct {
        // The size is read from the number the text starts with, so " 24pt" gives 24. Text without
        // a number, 0 and a size no font can have leave the property unset. An alignment word that
        // is not known, such as "Middle", centres.
        QString size, alignment;
        double points;  // 0: the box's own
        Qt::Alignment shown;
    } looks[] = {
        {"24", "right", 24, Qt::AlignRight},   {" 24pt", " LEFT ", 24, Qt::AlignLeft},
        {"0", "Center", 0, Qt::AlignHCenter},  {"big", "Middle", 0, Qt::AlignHCenter},
        {"1e300", "Right", 0, Qt::AlignRight},
    };
    for (const auto& l : looks) {
        SCOPED_TRACE(l.size.toStdString());
        d.Combo1->setEditText(l.alignment);
        d.Text5->setText(l.size);
        const QTextCharFormat f = Barcode(1);
        // The code is still the one typed last in the loop above; changing size or alignment must
        // not lose it.
        EXPECT_EQ(f.toolTip(), "*AB1*");
        if (l.points)
            EXPECT_EQ(f.fontPointSize(), l.points);
        else
            EXPECT_FALSE(f.hasProperty(QTextFormat::FontPointSize));
        EXPECT_EQ(Block(1).blockFormat().alignment(), l.shown);
    }

    // Lines before it keep their own sizes; a blank code has no barcode and
    // the lines are still formatted.
    d.Text5->setText("24");
    AddLine({.text = "first", .size = "12"});
    AddLine({.number = "2", .text = "second", .style = "Bold"});
    // Two lines take blocks 0 and 1, so the barcode has moved on from block 1 to block 2.
    ASSERT_EQ(Blocks(), 3);
    EXPECT_EQ(Look(0).fontPointSize(), 12);
    EXPECT_EQ(Barcode(2).fontPointSize(), 24);
    d.Text12->setText("   ");
    // With a blank code the barcode paragraph goes away altogether, leaving no empty one behind,
    // and the second line becomes the last block.
    ASSERT_EQ(Blocks(), 2);
    EXPECT_EQ(Block(1).text(), "second");
    EXPECT_EQ(Look(1).fontWeight(), QFont::Bold);
    EXPECT_NE(Look(1).objectType(), BarcodeTextObject::kType);
}

TEST_F(CouponPreviewTest, TheBarcodeIsDrawnAsBars) {
    Form59& d = D();
    // The box gets a fixed size, so that the symbol has room at 24 points and the count of columns
    // does not depend on the form's layout.
    d.RTB1->resize(600, 200);
    d.Text5->setText("24");
    d.Combo1->setEditText("Left");
    // Paints the visible part of the box into a white image and counts the pixel columns that hold
    // at least one dark pixel. A column counts once however tall the bar in it is, so the result
    // measures the width covered by ink.
    const auto darkColumns = [&d] {
        QImage image(d.RTB1->viewport()->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        d.RTB1->viewport()->render(&image);
        int dark = 0;
        for (int x = 0; x < image.width(); ++x)
            for (int row = 0; row < image.height(); ++row)
                if (qGray(image.pixel(x, row)) < 64) {
                    ++dark;
                    break;
                }
        return dark;
    };
    d.Text12->setText("");
    const int without = darkColumns();
    d.Text12->setText("CODE39");
    const int with = darkColumns();
    // Bars take a good part of a symbol of about 100 modules at 32 pixels an em.
    EXPECT_EQ(without, 0);
    // With its two asterisks the code makes a symbol of eight characters, "*CODE39*". The count
    // without a code is 0, so these columns come from the barcode paragraph alone.
    EXPECT_GT(with, 60);
    // A code Code 39 cannot hold shows as its text.
    d.Text12->setText("caf\u00e9 \u00e0 1");
    EXPECT_EQ(Barcode(1).toolTip(), "*caf\u00e9 \u00e0 1*");
    EXPECT_GT(darkColumns(), 0);
}

TEST_F(CouponPreviewTest, ALineStoredWithALineBreakStaysOneParagraph) {
    // The rows are written by SQL because the point is text that already sits in the database with
    // a line break inside it.
    Sql(R"(INSERT INTO "Coupons" ("cpnname", "cpncode", "pricedscnt") VALUES ('Two Rows', 'TR1', 1))");
    for (const auto& [number, text, style] : {std::tuple{"1", "top\r\nrow", "Regular"}, {"2", "tab\there", "Bold"}})
        Sql(R"(INSERT INTO "CouponLines" ("cpnname", "lineNo", "lntext", "fntsize", "fntcolor", "fntstyle",
               "fnteffect", "fntname", "txtalignment", "LineSpacing")
               VALUES ('Two Rows', ?1, ?2, '10', '0', ?3, 'none', 'Tahoma', 'Right', '1'))",
            {number, text, style});
    Form59& d = D();
    // The coupon was stored after the form had been set up, so its name is added to the box by
    // hand before it is chosen and loaded.
    d.Combo2->addItem("Two Rows");
    d.Combo2->setEditText("Two Rows");
    d.Combo2_Click();
    // Two lines and the barcode. If the break inside the first text opened a paragraph there would
    // be four, and every look after it would fall on the wrong line.
    ASSERT_EQ(Blocks(), 3);
    // The pair "\r\n" becomes a single line separator, which breaks the row within its paragraph;
    // a tab passes through as it is.
    EXPECT_EQ(Block(0).text(), QString("top") + QChar::LineSeparator + "row");
    EXPECT_EQ(Block(1).text(), "tab\there");
    EXPECT_EQ(Look(1).fontWeight(), QFont::Bold);
    EXPECT_EQ(Barcode(2).toolTip(), "*TR1*");
}

}  // namespace
}  // namespace qv
