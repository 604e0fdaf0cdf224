// The coupon printing screen: its design and load, the print list, the
// printing format, and Back. The print jobs are in coupon_print_jobs.cpp.

#include "coupons/coupon_printing.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <tuple>

#include "coupons/coupon_ranges.h"
#include "db/database.h"
#include "db/table_openers.h"
#include "inventory/price_rules.h"
#include "language/caption_phrases.h"
#include "setup/setup_controls.h"
#include "ui/caption_fitting.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/list_rows.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/sorted_lists.h"

namespace qv {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");

// The last argument becomes true only for a label higher than the default 255, as for Label15 at
// 480.
ClickLabel* RightLabel(QWidget* parent, const QString& text, int left, int top, int width, int height = 255) {
    ClickLabel* l = MakeSettingsLabel(parent, text, left, top, width, height, height > 255);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

ClickLabel* Heading(QWidget* parent, const QString& text, int left, int top, int width) {
    ClickLabel* l = MakeLabel(parent, text, left, top, width, 255, ScreenFont(kTahoma, 8.25));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    return l;
}

QPushButton* MakeCommand(QWidget* parent, const QString& caption, int left, int top) {
    auto* b = new QPushButton(caption, parent);
    Place(b, left, top, 615, 255);
    b->setFont(ScreenFont(kTahoma, 8.25, true));
    return b;
}

// The pictures beside the two formats: coupons one under the other on a
// roll, and a sheet of labels.
ClickLabel* FormatPicture(QWidget* parent, int left, int top, int width, int height, bool sheet) {
    // The pixmap takes its size from the placed label, so Place has to come before it; otherwise
    // the drawing would not match the room the label fills.
    auto* picture = new ClickLabel(parent);
    Place(picture, left, top, width, height);
    QPixmap pm(picture->size());
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QColor(96, 96, 96));
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    // A margin of 2 pixels is kept on each side and the rest divided evenly. With 3 columns on a
    // picture 49 pixels wide, w is (49 - 4) / 3 = 15: the cells start at 3, 18 and 33 and are 13
    // wide, which leaves 2 pixels between neighbours.
    const int columns = sheet ? 3 : 1, rows = sheet ? 5 : 3;
    const double w = (pm.width() - 4.0) / columns, h = (pm.height() - 4.0) / rows;
    p.setBrush(QColor(200, 200, 200));
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) p.drawRect(QRectF(2 + c * w + 1, 2 + r * h + 1, w - 2, h - 2));
    // Painting has to end before the pixmap is handed to the label, because a pixmap must not be
    // copied while a painter is still active on it.
    p.end();
    picture->setPixmap(pm);
    return picture;
}

// Compares the keys KeyOf makes rather than the texts, so a name typed in other letter case still
// counts as already listed.
bool Listed(QListWidget* list, const QString& text) {
    const QString key = KeyOf(text);
    for (int i = 0; i < list->count(); ++i)
        if (KeyOf(list->item(i)->text()) == key) return true;
    return false;
}

}  // namespace

// ---- design -------------------------------------------------------------------

void PrintCoupons::BuildControls() {
    DesignSettingsScreen(*this, kDesignWidth, kDesignHeight);
    QWidget* w = Window();
    w->setWindowTitle(QStringLiteral("Restaurant Quorvel"));
    Label6 = RightLabel(w, QStringLiteral("Vertical spacing between coupons:"), 120, 300, 3615);
    // PrintColumn multiplies this by 10 and moves down that many twips before each copy: 1 gives
    // 10 twips, 2.5 gives 25. The number is checked only when Print is pressed.
    Text8 = MakeSettingsBox(w, QStringLiteral("1"), 3840, 240, 735, 360);
    BuildFormat();
    BuildList();
    MakeCaptionedButton(w, {3480, 5340}, QStringLiteral("Print Coupons"), ImgCom6, ClkImgCom6, Label34,
                        [this] { ImgCom6_Click(); });
    MakeCaptionedButton(w, {4680, 5340}, QStringLiteral("< Back"), ImgCom1, ClkImgCom1, Label35,
                        [this] { ImgCom1_Click(); });
    // Stays hidden; TranslateCaptions passes it to FitFrameCaption for both frames, so it must
    // exist before Form_Load runs.
    ASF = MakeLabel(w, QStringLiteral("ASF"), 600, 5820, 375, 255, ScreenFont(kTahoma, 8.25, true));
    ASF->hide();
    ConnectHandlers();
}

void PrintCoupons::BuildFormat() {
    Frame4 = MakeSettingsFrame(Window(), QStringLiteral("Printing Format:"), 120, 600, 5655, 2295);
    QWidget* f = Frame4;
    PictureToggle column = MakePictureOption(f, 120, 240, 435, 435);
    // One column is the format at the start. The choice is stored nowhere but in which pictures
    // are hidden: OneColumn() looks at ImgOpt8 alone.
    column.SetValue(true);
    ImgOpt8 = column.on;
    ImgUnOpt8 = column.off;
    Label8 = MakeSettingsLabel(f, QStringLiteral("One column of coupons"), 600, 240, 1815, 375, true);
    const PictureToggle sheet = MakePictureOption(f, 2640, 240, 435, 435);
    ImgOpt9 = sheet.on;
    ImgUnOpt9 = sheet.off;
    Label9 = MakeSettingsLabel(f, QStringLiteral("Full Sheet"), 3120, 360, 975, 255);
    Image1 = FormatPicture(f, 1440, 660, 315, 810, false);
    Image2 = FormatPicture(f, 4800, 600, 675, 735, true);
    Label4 = MakeSettingsLabel(f, QStringLiteral("Opens the sheet in a print preview, for different sheet formats."),
                               2640, 720, 2055, 615, true);
    Label4->setAlignment(Qt::AlignCenter);
    Label5 = RightLabel(f, QStringLiteral("Sheet format:"), 2880, 1440, 1575);
    Text11 = MakeSettingsBox(f, QStringLiteral("5160"), 4560, 1380, 975, 360);
    Label12 = RightLabel(f, QStringLiteral("(Already used sheet?) Start at position:"), 120, 1920, 4575);
    // PrintSheet puts one blank record in the merge file for each position before this one: 1 adds
    // none, 4 adds three, so that the first coupon lands on the fourth label.
    Text9 = MakeSettingsBox(f, QStringLiteral("1"), 4800, 1860, 735, 360);
}

void PrintCoupons::BuildList() {
    Frame1 = MakeSettingsFrame(Window(), QStringLiteral("List of coupons to be printed:"), 120, 3000, 5655, 2295);
    QWidget* f = Frame1;
    Combo1 = MakeSettingsCombo(f, QStringLiteral("Select a Coupon"), 120, 720, 2775, 315);
    Combo1->setFont(ScreenFont(kTahoma, 8.25, true));
    // Down to the number's box, not over it.
    Label15 = RightLabel(f, QStringLiteral("Number of coupons needed for printing:"), 2880, 240, 1815, 480);
    Text10 = MakeSettingsBox(f, QStringLiteral("1"), 3480, 720, 735, 360);
    Command2 = MakeCommand(f, QStringLiteral("Add"), 4920, 240);
    Command9 = MakeCommand(f, QStringLiteral("Clear"), 4920, 840);
    Label14 = Heading(f, QStringLiteral("Coupon"), 120, 1200, 4215);
    Label13 = Heading(f, QStringLiteral("Qty."), 4320, 1200, 1215);
    // The tuples hold pointers to the members, so that one loop can create both lists alike and
    // still assign each to its own control.
    for (auto [list, left, width] : {std::tuple{&List1, 120, 4215}, std::tuple{&List2, 4320, 1215}}) {
        auto* l = new QListWidget(f);
        l->setFont(ScreenFont(kTahoma, 9.75, true));
        SetBackColor(l, VbColor(0x00C0C0C0));
        Place(l, left, 1440, width, 780);
        *list = l;
    }
    // Row i here is the number of copies for row i of List1. Rows are selected in List1 only,
    // which is the list Clear goes by.
    List2->setSelectionMode(QAbstractItemView::NoSelection);
}

// Only the "off" pictures are wired, since a format already chosen needs no click. Print and Back
// got their handlers in BuildControls.
void PrintCoupons::ConnectHandlers() {
    OnClick(Command2, [this] { Command2_Click(); });
    OnClick(Command9, [this] { Command9_Click(); });
    OnClick(ImgUnOpt8, [this] { ImgUnOpt8_Click(); });
    OnClick(ImgUnOpt9, [this] { ImgUnOpt9_Click(); });
}

// ---- load ---------------------------------------------------------------------

void PrintCoupons::Form_Load() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
    QStringList names;
    {
        auto coupons = OpenCoupons();
        for (const QVariantList& row :
             coupons.db().SelectRows(QStringLiteral(R"(SELECT "cpnname" FROM "Coupons" ORDER BY rowid)")))
            names << row.value(0).toString();
    }
    // The designer's example is never printed (exactly so named).
    names.removeAll(QStringLiteral("Example Coupon"));
    SetSortedItems(Combo1, names);
}

void PrintCoupons::TranslateCaptions() {
    SetCaptionPhrases({
        {Label4, "DtoE.Does"},
        {Label5, "KtoN.Label", ":"},
        {Label6, "UtoZ2.VSB1"},
        {Label8, "O.OCO1"},
        {Label9, "FtoH.FullSheet"},
        {Label13, "PmtoR.qty"},
        {Label14, "C2.COUPONS"},
        {Label15, "N2.NOC"},
        {Command2, "AtoB.Add"},
        {Command9, "C.Clear"},
        {Frame1, "L2.LOCTB"},
        {Frame4, "PmtoR.printingFormat"},
    });
    const QString blank = QStringLiteral(" ");
    // Joined by hand because the caption puts two phrases around its own punctuation, which a
    // single entry of the table above does not cover.
    Label12->setText(QLatin1Char('(') + Phrase(QStringLiteral("AtoB.AUS")) + QStringLiteral("?) ") +
                     Phrase(QStringLiteral("S.SAP")) + QLatin1Char(':'));
    Label34->setText(Phrase(QStringLiteral("PmtoR.Print")) + blank + Phrase(QStringLiteral("C2.COUPONS")));
    Label35->setText(QLatin1Char('<') + Phrase(QStringLiteral("AtoB.Back")));
    // This prompt is edit text and not an entry of the list, so pressing Add with it unchanged
    // does nothing: ListHolds does not find it.
    Combo1->setEditText(Phrase(QStringLiteral("S.Select")) + blank + Phrase(QStringLiteral("C2.COUPONS")));
    FitFrameCaption(Frame1, ASF);
    FitFrameCaption(Frame4, ASF);
    // Fitting comes after all the texts are set, because it has to work on the translated captions
    // and not on the English ones they replace.
    for (QLabel* l : {Label4.get(), Label5.get(), Label6.get(), Label8.get(), Label9.get(), Label12.get(),
                      Label13.get(), Label14.get(), Label15.get(), Label34.get(), Label35.get()})
        FitCaption(l);
}

// ---- the print list ---------------------------------------------------------------

void PrintCoupons::Command2_Click() {
    const QString name = Combo1->currentText().trimmed();
    // An empty name or one already listed is passed over without a message, so a coupon has one
    // row at most and its count is changed by clearing and adding again.
    if (name.isEmpty() || Listed(List1, name)) return;
    // A count the print can take: a whole number of 16 bits.
    const std::optional<int> copies = BoxCount(Text10->text());
    // Text that is no number ends here silently, while a number BoxCount cannot hold goes on to
    // the message: "abc" does nothing, 70000 is told the range. Zero is accepted and prints no
    // copies.
    if (!ListHolds(Combo1, name) || !BoxNumber(Text10->text())) return;
    if (!copies || *copies < 0 || *copies > kMostCopies) {
        // In English in every language, like the other messages no phrase was made for.
        MsgBox(RangeMessage(QStringLiteral("Number of coupons needed for printing"), 0, kMostCopies), vbCritical,
               Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
        Text10->setFocus();
        return;
    }
    List1->addItem(name);
    // The count is kept as typed, and the print jobs turn it into a whole number again with the
    // same BoxCount. Both lists must grow together, as rows are paired by index.
    List2->addItem(Text10->text().trimmed());
}

// Both lists are passed so that they lose the same rows; removing from one alone would give
// coupons the copies of others.
void PrintCoupons::Command9_Click() { RemoveSelectedOrAll(List1, {List1, List2}); }

// Swaps both pairs of pictures, so that exactly one format shows as chosen. Showing ImgOpt8 is
// what sends the next print to PrintColumn.
void PrintCoupons::ImgUnOpt8_Click() {
    ImgOpt8->show();
    ImgUnOpt9->show();
    ImgUnOpt8->hide();
    ImgOpt9->hide();
}

// The reverse swap: with ImgOpt8 hidden, OneColumn() is false and the next print goes to
// PrintSheet.
void PrintCoupons::ImgUnOpt9_Click() {
    ImgOpt9->show();
    ImgUnOpt8->show();
    ImgUnOpt9->hide();
    ImgOpt8->hide();
}

void PrintCoupons::ImgCom1_Click() {
    // A running print still reads this screen's lists, so Back must not unload it before the print
    // is done.
    if (printing_) return;
    PressButtonPause(ImgCom1, ClkImgCom1);
    Unload();
}

}  // namespace qv
