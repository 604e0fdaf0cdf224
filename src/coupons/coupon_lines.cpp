// A coupon's lines made one at a time: Add Line with its field tests, Remove
// Line(s), the order of the lines by their numbers, the sample of the line
// being made and the colour chooser.

#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "coupons/coupon_designer.h"
#include "coupons/coupon_look.h"
#include "coupons/coupon_ranges.h"
#include "db/database.h"
#include "dialogs/color_chooser.h"
#include "platform/text.h"
#include "ui/controls.h"
#include "ui/helpers.h"
#include "ui/list_rows.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/regional.h"
#include "ui/sorted_lists.h"

namespace qv {
namespace {

QString ErrorTitle() { return Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")); }

// "Please select a valid <what>!", in the chosen language.
QString SelectValid(const char* english, const char* phrase) {
    if (LanguageIsEnglish()) return QStringLiteral("Please select a valid %1!").arg(QLatin1String(english));
    return Phrase(QStringLiteral("P2.PSAV")) + QLatin1Char(' ') + Phrase(QLatin1String(phrase)) + QLatin1Char('!');
}

QString EnterNumber() {
    return Tr(QStringLiteral("Please enter a number in the following field!"), QStringLiteral("Pl_ItoPl.PEAN"),
              QStringLiteral("!"));
}

// A box that must hold a number: it reads as one.
bool HoldsNumber(const QString& text) { return ParseNumber(text).has_value(); }

// A box that takes what its list holds: its trimmed text names an entry,
// letter case ignored.
bool NamesListedEntry(QComboBox* box) {
    return !KeyOf(box->currentText()).isEmpty() && ListHolds(box, box->currentText());
}

// A number of a line written back after the sort: seven significant digits,
// the regional decimal point ("01" is 1, "10.50" is 10.5). A text that is no
// number stays as it is.
QString SortedNumberText(const QString& text) {
    const auto n = ParseNumber(text);
    if (!n) return text;
    const double single = RoundSingle(*n);
    return NumberText(single == 0 ? 0.0 : single);
}

}  // namespace

// ---- Add Line -------------------------------------------------------------------

void Form59::ImgCom7_Click() {
    PressButtonPause(ImgCom7, ClkImgCom7);
    const QString number = KeyOf(Text17->text());
    bool duplicate = false;
    for (int i = 0; i < List5->count() && !duplicate; ++i) duplicate = KeyOf(List5->item(i)->text()) == number;
    if (duplicate) {
        MsgBox(Tr(QStringLiteral("This line number already exists!"), QStringLiteral("T2.TLN"), QStringLiteral("!")),
               vbCritical, ErrorTitle());
    } else if (!LineFieldRefused()) {
        AppendLine({TrimSpaces(Text17->text()), TrimSpaces(Text14->text()), TrimSpaces(Combo6->currentText()),
                    TrimSpaces(Text15->text()), TrimSpaces(Combo3->currentText()), TrimSpaces(Combo4->currentText()),
                    TrimSpaces(Combo5->currentText()), TrimSpaces(Combo7->currentText()), TrimSpaces(Text13->text())});
    }
    if (List5->count() > 0) {
        SortCouponLines();
        PreviewCoupon();
    }
}

bool Form59::LineFieldRefused() {
    struct FieldTest {
        QWidget* field;
        bool passes;
        QString message;
    };
    const FieldTest tests[] = {
        {Text17, HoldsNumber(Text17->text()), EnterNumber()},
        {Text14, !TrimSpaces(Text14->text()).isEmpty(),
         Tr(QStringLiteral("Please input text here!"), QStringLiteral("P2.PITH"), QStringLiteral("!"))},
        {Combo6, NamesListedEntry(Combo6), SelectValid("Font Name", "FtoH2.FN")},
        {Text15, HoldsNumber(Text15->text()), EnterNumber()},
        {Combo3, HoldsNumber(Combo3->currentText()), SelectValid("Color", "FtoH2.FC")},
        {Combo4, NamesListedEntry(Combo4), SelectValid("Font Style", "FtoH2.fs")},
        {Combo5, NamesListedEntry(Combo5), SelectValid("Font Effect", "FtoH2.FE")},
        {Combo7, NamesListedEntry(Combo7), SelectValid("Alignment", "AtoB2.Alignment")},
        {Text13, HoldsNumber(Text13->text()), EnterNumber()},
        // A spacing below 0 prints the next line over this one; a larger one
        // leaves a page to a line. In English in every language.
        {Text13, LineSpacingInRange(ParseNumber(Text13->text()).value_or(0)),
         RangeMessage(QStringLiteral("Line Spacing"), 0, kLargestLineSpacing)},
    };
    for (const FieldTest& t : tests) {
        if (t.passes) continue;
        MsgBox(t.message, vbCritical, ErrorTitle());
        t.field->setFocus();
        return true;
    }
    return false;
}

void Form59::AppendLine(const std::array<QString, kLineColumns>& values) {
    const auto lists = LineLists();
    for (int c = 0; c < kLineColumns; ++c) lists[c]->addItem(values[c]);
}

// ---- Remove Line(s) ---------------------------------------------------------------

void Form59::ImgCom8_Click() {
    PressButtonPause(ImgCom8, ClkImgCom8);
    RemoveSelectedOrAll(List5, {List5, List6, List7, List8, List9, List10, List11, List12, List13});
    if (List5->count() > 0) {
        SortCouponLines();
        PreviewCoupon();
    } else {
        RTB1->clear();
    }
}

// ---- the order of the lines ---------------------------------------------------------

void Form59::SortCouponLines() {
    const auto lists = LineLists();
    const int n = List5->count();
    std::vector<std::array<QString, kLineColumns>> lines(n);
    std::vector<double> numbers(n);
    for (int i = 0; i < n; ++i) {
        for (int c = 0; c < kLineColumns; ++c) lines[i][c] = lists[c]->item(i)->text();
        // A number that is none (only a line stored by another program can
        // hold one) goes after the others.
        const auto number = ParseNumber(lines[i][0]);
        numbers[i] = number ? RoundSingle(*number) : HUGE_VAL;
    }
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    // Lines with equal numbers keep their order.
    std::stable_sort(order.begin(), order.end(), [&numbers](int a, int b) { return numbers[a] < numbers[b]; });
    for (QListWidget* list : lists) list->clear();
    for (int i : order) {
        std::array<QString, kLineColumns> line = lines[i];
        for (int c : {0, 3, 8}) line[c] = SortedNumberText(line[c]);  // number, size, spacing
        AppendLine(line);
    }
}

// ---- the sample of the line being made ------------------------------------------------

void Form59::ShowLineLook() {
    QTextEdit* sample = Text16;
    sample->setPlainText(Text14->text());
    QTextCursor all(sample->document());
    all.select(QTextCursor::Document);
    QTextCharFormat look;
    // Each part of the look on its own: one that cannot be had leaves that
    // part as it was.
    if (const auto family = InstalledFontFamily(Combo6->currentText())) look.setFontFamilies({*family});
    if (const auto size = LookFontSize(Text15->text())) look.setFontPointSize(*size);
    look.setForeground(Combo3->palette().color(QPalette::Text));
    SetStyleAndEffect(look, StyleOfWord(Combo4->currentText()), EffectOfWord(Combo5->currentText()));
    all.mergeCharFormat(look);
    QTextBlockFormat block;
    block.setAlignment(AlignmentOfWord(Combo7->currentText(), LeftWord, RightWord));
    all.mergeBlockFormat(block);
    // What is typed next takes the same look.
    sample->setCurrentCharFormat(all.charFormat());
}

// ---- the colour chooser ------------------------------------------------------------

void Form59::Combo3_DropDown() {
    if (const std::optional<QColor> colour = ChooseColor(CustomColors)) {
        const int decimal = colour->red() + 256 * colour->green() + 65536 * colour->blue();
        Combo3->setEditText(QLatin1Char(' ') + QString::number(decimal));
        SetForeColor(Combo3, *colour);
    } else {
        const QString canceled =
            Tr(QStringLiteral("Operation Canceled!"), QStringLiteral("O.OCanceled"), QStringLiteral("!"));
        MsgBox(canceled, vbCritical, canceled);
    }
    Text16->setFocus();
    ShowLineLook();
}

}  // namespace qv
