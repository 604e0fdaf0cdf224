// The coupon designer's design, its load and captions, and its buttons but
// the storage and line ones: Clear All, the example coupon, external mode,
// Delete and the way out.

#include "coupons/coupon_designer.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTextEdit>

#include "coupons/coupon_printing.h"
#include "coupons/coupon_rules_screen.h"
#include "db/table_openers.h"
#include "language/caption_phrases.h"
#include "mainscreen/main_screen.h"
#include "platform/text.h"
#include "setup/setup_controls.h"
#include "ui/caption_box.h"
#include "ui/caption_fitting.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/keyboard_target.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/sorted_lists.h"

namespace qv {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");
constexpr quint32 kScreenColour = 0x00F4ECE5;

// The colour box has no list of its own: opening it opens the colour chooser.
class ColorBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> dropDown;

    // The base class's showPopup is not called, so no empty list drops down. Without a handler in
    // dropDown, opening the box does nothing.
    void showPopup() override {
        if (dropDown) RunHandler(dropDown);
    }
};

// The columns of a line: the field's caption, where the field and its list
// stand across the frames, in twips.
struct LineColumn {
    const char* caption;
    int left, width;
};
// The index in this table is the column number that BuildLineFrames uses. Each column starts 60
// twips after the one before ends: the first ends at 120 + 615 = 735 and the second starts at 795.
// The last ends at 13545 + 1335 = 14880, which leaves 120 in the 15000 wide frames, so a wider
// column means moving those to its right.
constexpr LineColumn kColumns[Form59::kLineColumns] = {
    {"Line #", 120, 615},         {"Text", 795, 3600},        {"Font Name", 4455, 2295},
    {"Font Size", 6810, 855},     {"Font Color", 7725, 1455}, {"Font Style", 9240, 1455},
    {"Font Effect", 10755, 1335}, {"Alignment", 12150, 1335}, {"Line Spacing", 13545, 1335},
};

// The caption ends close to the field at its right: the coupon code's label ends at 5640 + 2415 =
// 8055, and its box starts at 8160.
ClickLabel* RightLabel(QWidget* parent, const QString& text, int left, int top, int width) {
    ClickLabel* l = MakeSettingsLabel(parent, text, left, top, width, 255);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QTextEdit* MakeLookBox(QWidget* parent, int left, int top, int width, int height) {
    auto* box = new QTextEdit(parent);
    // Read-only stops the user's typing, while the program can still fill and clear the box.
    box->setReadOnly(true);
    box->setAcceptRichText(false);
    Place(box, left, top, width, height);
    return box;
}

}  // namespace

// ---- design -------------------------------------------------------------------

void Form59::BuildControls() {
    // The controls are made first and ConnectHandlers runs last, because it takes their pointers.
    // The starting texts set on the way therefore do not run the change handlers connected there.
    DesignSettingsScreen(*this, kDesignWidth, kDesignHeight);
    Window()->setWindowTitle(QStringLiteral("Restaurant Quorvel"));
    BuildCouponFields();
    BuildLineFrames();
    BuildLooks();
    BuildButtons();
    // Stays hidden: TranslateCaptions passes it to FitFrameCaption when it fits the captions of
    // the two frames.
    ASF = MakeLabel(Window(), QStringLiteral("ASF"), 14400, 9000, 375, 255, ScreenFont(kTahoma, 8.25));
    ASF->hide();
    ConnectHandlers();
}

void Form59::BuildCouponFields() {
    QWidget* w = Window();
    Combo2 = MakeSettingsCombo(w, QStringLiteral("Name a New or Select an Existing Coupon"), 120, 120, 5415);
    Label7 = RightLabel(w, QStringLiteral("Coupon code (i.e. ItemID):"), 5640, 150, 2415);
    Text12 = MakeSettingsBox(w, kDefaultCode, 8160, 135, 2535);
    Label21 = RightLabel(w, QStringLiteral("Price Discount :"), 120, 645, 1455);
    Text4 = MakeSettingsBox(w, QStringLiteral("0"), 1680, 615, 1215);
    Label22 = RightLabel(w, QStringLiteral("Percentage Discount :"), 3000, 645, 1935);
    Text6 = MakeSettingsBox(w, QStringLiteral("0"), 5040, 615, 975);
    Label9 = MakeSettingsLabel(w, QStringLiteral("%"), 6075, 645, 255, 255);

    Label8 = MakeSettingsLabel(w,
                               QStringLiteral("Type in the name of your choice for the new External Coupon, in the "
                                              "field  above; Fill in the Coupon code (i.e. ItemID); Fill in the Price "
                                              "or Percentage Discount; And finally click \"Save Coupon\" to save this "
                                              "new External Coupon. "),
                               120, 1200, 10575, 975, true);
    // This label's hidden flag is also the record of the mode: ExternalMode reads it, so hiding or
    // showing the label for another purpose would switch the mode. It takes the same space as
    // Frame1 (both end at 2175), and ShowLineGroup shows the one or the other.
    Label8->hide();
}

void Form59::BuildLineFrames() {
    QWidget* w = Window();
    Frame1 = MakeSettingsFrame(w, QStringLiteral("Create the Coupon Line by Line"), 120, 1080, 15000, 1095);
    Frame2 = MakeSettingsFrame(w, QStringLiteral("All of your Coupon's Lines"), 120, 2280, 15000, 3375);

    // The captions above the line's fields and above the lists, and the
    // fields, column by column.
    Ctl<ClickLabel> Form59::*const fieldCaptions[] = {&Form59::Label32, &Form59::Label16, &Form59::Label20,
                                                      &Form59::Label10, &Form59::Label11, &Form59::Label17,
                                                      &Form59::Label18, &Form59::Label40, &Form59::Label39};
    Ctl<ClickLabel> Form59::*const listCaptions[] = {&Form59::Label28, &Form59::Label36, &Form59::Label27,
                                                     &Form59::Label33, &Form59::Label31, &Form59::Label30,
                                                     &Form59::Label29, &Form59::Label42, &Form59::Label41};
    Ctl<QListWidget> Form59::*const lists[] = {&Form59::List5,  &Form59::List6,  &Form59::List7,
                                               &Form59::List8,  &Form59::List9,  &Form59::List10,
                                               &Form59::List11, &Form59::List12, &Form59::List13};
    // Entry c of the three arrays and of kColumns describes the same column, so all four must keep
    // one order, which is also that of LineLists.
    for (int c = 0; c < kLineColumns; ++c) {
        const LineColumn& col = kColumns[c];
        const QString caption = QLatin1String(col.caption);
        this->*(fieldCaptions[c]) = MakeSettingsLabel(Frame1, caption, col.left, 270, col.width, 255);
        this->*(listCaptions[c]) = MakeSettingsLabel(Frame2, caption, col.left, 270, col.width, 255);
        auto* list = new QListWidget(Frame2);
        list->setFont(ScreenFont(kTahoma, 8.25));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        // A scroll bar under just one list, for its long texts, would take height from that list
        // alone. It would then show fewer rows than its neighbours and no longer line up with them
        // when scrolled to the end.
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setUniformItemSizes(true);
        Place(list, col.left, 570, col.width, 2685);
        this->*(lists[c]) = list;
    }

    const auto column = [](int c) { return kColumns[c]; };
    Text17 = MakeSettingsBox(Frame1, QStringLiteral("1"), column(0).left, 600, column(0).width);
    Text14 = MakeSettingsBox(Frame1, QStringLiteral("none"), column(1).left, 600, column(1).width);
    Combo6 = MakeSettingsCombo(Frame1, kTahoma, column(2).left, 585, column(2).width);
    Text15 = MakeSettingsBox(Frame1, QStringLiteral("10"), column(3).left, 600, column(3).width);
    // Made by hand, not with MakeSettingsCombo, because it must be a ColorBox for its own
    // showPopup.
    auto* colour = new ColorBox(Frame1);
    colour->dropDown = [this] { Combo3_DropDown(); };
    {
        // The look of the other combo boxes, taken from one made so.
        QComboBox* model = MakeSettingsCombo(Frame1, QString(), 0, 0, 15);
        // Must come first: it creates the line edit together with a default completer, which the
        // next call removes. NoInsert keeps a text confirmed with Enter from becoming an entry of
        // the list.
        colour->setEditable(true);
        colour->setCompleter(nullptr);
        colour->setInsertPolicy(QComboBox::NoInsert);
        colour->setFont(model->font());
        colour->setPalette(model->palette());
        colour->setAutoFillBackground(model->autoFillBackground());
        // The model is a child of Frame1 and would otherwise stay in its corner for as long as the
        // frame lives.
        delete model;
    }
    Place(colour, column(4).left, 585, column(4).width, 345);
    colour->setEditText(QStringLiteral("Select"));
    Combo3 = colour;
    Combo4 = MakeSettingsCombo(Frame1, QStringLiteral("Regular"), column(5).left, 585, column(5).width);
    Combo5 = MakeSettingsCombo(Frame1, QStringLiteral("none"), column(6).left, 585, column(6).width);
    Combo7 = MakeSettingsCombo(Frame1, QStringLiteral("Left"), column(7).left, 585, column(7).width);
    Text13 = MakeSettingsBox(Frame1, QStringLiteral("1"), column(8).left, 600, column(8).width);
}

void Form59::BuildLooks() {
    QWidget* w = Window();
    Label26 = MakeSettingsLabel(w, QStringLiteral("Line look:"), 120, 5760, 4455, 255);
    Text16 = MakeLookBox(w, 120, 6060, 4455, 1455);
    Text16->setFrameShape(QFrame::NoFrame);
    // The box takes the focus by a click but is passed over by the Tab key.
    Text16->setFocusPolicy(Qt::ClickFocus);
    // A QTextEdit draws its text on the viewport, a child widget with a background of its own, so
    // both the viewport and the box get the colour.
    SetBackColor(Text16->viewport(), VbColor(kScreenColour));
    SetBackColor(Text16, VbColor(kScreenColour));
    Label2 = RightLabel(w, QStringLiteral("Size of barcode :"), 120, 7725, 1935);
    Text5 = MakeSettingsBox(w, QStringLiteral("10"), 2160, 7695, 855);
    Label1 = RightLabel(w, QStringLiteral("Alignment"), 120, 8205, 1935);
    Combo1 = MakeSettingsCombo(w, QStringLiteral("Left"), 2160, 8160, 1455);

    Label24 = MakeSettingsLabel(w, QStringLiteral("Coupon look:"), 4800, 5760, 3015, 255);
    RTB1 = MakeLookBox(w, 4800, 6060, 10320, 3015);
    SetBackColor(RTB1->viewport(), Qt::white);
}

void Form59::BuildButtons() {
    static constexpr SettingsButton<Form59> kLineButtons[] = {
        {&Form59::ImgCom7, &Form59::ClkImgCom7, &Form59::Label19, "Add Line", 11220, &Form59::ImgCom7_Click},
        {&Form59::ImgCom8, &Form59::ClkImgCom8, &Form59::Label37, " Remove Line(s)", 12420, &Form59::ImgCom8_Click},
        {&Form59::ImgCom4, &Form59::ClkImgCom4, &Form59::Label38, " Example Coupon", 13620, &Form59::ImgCom4_Click},
    };
    // These three stand in the top row and belong to the line group, which ShowLineGroup hides in
    // external mode. The buttons of the next table stay in both modes.
    MakeSettingsButtons(*this, kLineButtons, 90);
    static constexpr SettingsButton<Form59> kButtons[] = {
        {&Form59::ImgCom5, &Form59::ClkImgCom5, &Form59::Label23, " Save Coupon", 120, &Form59::ImgCom5_Click},
        {&Form59::ImgCom2, &Form59::ClkImgCom2, &Form59::Label25, " Delete Coupon", 1620, &Form59::ImgCom2_Click},
        {&Form59::ImgCom3, &Form59::ClkImgCom3, &Form59::Label3, "Clear All", 3120, &Form59::ImgCom3_Click},
        {&Form59::ImgCom6, &Form59::ClkImgCom6, &Form59::Label34, " External Coupons", 4620, &Form59::ImgCom6_Click},
        {&Form59::ImgCom9, &Form59::ClkImgCom9, &Form59::Label4, " Coupon Rules", 6120, &Form59::ImgCom9_Click},
        {&Form59::ImgCom11, &Form59::ClkImgCom11, &Form59::Label5, "Print Coupons", 7620, &Form59::ImgCom11_Click},
        {&Form59::ImgCom1, &Form59::ClkImgCom1, &Form59::Label35, "< Back", 14025, &Form59::ImgCom1_Click},
    };
    MakeSettingsButtons(*this, kButtons, 9420);
}

void Form59::ConnectHandlers() {
    OnClick(Combo2, [this] { Combo2_Click(); });
    OnFocusLeft(Combo2, [this] { Combo2_LostFocus(); });
    // Combo2 is not in the MakeKeyboardTargets list below because this handler does that work
    // itself, and also notes the name that Combo2_LostFocus compares with.
    OnGotFocus(Combo2, [this] {
        KeyboardTarget = Combo2.get();
        nameOnFocus_ = Combo2->currentText();
    });
    // The code, the barcode's size and the alignment below it concern the whole coupon and run
    // PreviewCoupon. The fields of the line being written run ShowLineLook instead.
    OnChange(Text12, [this] { PreviewCoupon(); });
    OnChange(Text5, [this] { PreviewCoupon(); });
    OnClick(Combo1, [this] { PreviewCoupon(); });
    for (QComboBox* box : {Combo4.get(), Combo5.get(), Combo6.get(), Combo7.get()})
        OnClick(box, [this] { ShowLineLook(); });
    OnChange(Text14, [this] { ShowLineLook(); });
    OnChange(Text15, [this] { ShowLineLook(); });
    // The colour box has no entries to click, so here the line look is refreshed when the focus
    // leaves the box.
    OnFocusLeft(Combo3, [this] { ShowLineLook(); });

    MakeKeyboardTargets(
        {Combo1, Combo3, Combo4, Combo5, Combo6, Combo7, Text4, Text5, Text6, Text12, Text13, Text14, Text15, Text17});

    // The rows of one line stay side by side: a list scrolled takes the
    // others with it. Selections stay each list's own.
    const auto lists = LineLists();
    // The handler copies the array of pointers, because the local one is gone by the time a list
    // is scrolled.
    for (QListWidget* list : lists)
        QObject::connect(list->verticalScrollBar(), &QScrollBar::valueChanged, list, [lists](int top) {
            // Each list moved here runs the same handler in turn. That ends by itself, since a
            // scroll bar set to the value it already has sends no signal.
            for (QListWidget* other : lists) other->verticalScrollBar()->setValue(top);
        });
}

// The order is that of kColumns, from the line number to the line spacing. The array is made from
// the members at each call, so the lists must have been built before.
std::array<QListWidget*, Form59::kLineColumns> Form59::LineLists() {
    return {List5, List6, List7, List8, List9, List10, List11, List12, List13};
}

// ---- load ---------------------------------------------------------------------

void Form59::Form_Load() {
    // Both empty means that no stored coupon is on the screen, so what is entered next is a new
    // one.
    loaded_.Clear();
    loadedName_.clear();
    CenterForm(*this);
    SetSortedItems(Combo6, QFontDatabase::families());
    if (LanguageIsEnglish()) {
        // The alignment boxes are filled with these three words, so a text read from them is in
        // the register's language and has to be compared with the words, not with the English
        // ones. They must be set before the lists are filled below.
        LeftWord = QStringLiteral("Left");
        RightWord = QStringLiteral("Right");
        CenterWord = QStringLiteral("Center");
    } else {
        LeftWord = Phrase(QStringLiteral("L2.Left"));
        RightWord = Phrase(QStringLiteral("R2.Right"));
        CenterWord = Phrase(QStringLiteral("C2.Center"));
        TranslateCaptions();
    }
    // The prompt shows from its beginning, and whole or cut with an
    // ellipsis while the box does not have the focus.
    ShowFromStart(Combo2->lineEdit(), NamePrompt());
    KeepPromptInBox(Combo2, NamePrompt());
    QStringList names;
    {
        // The inner block ends the life of the table's handle as soon as the names are read.
        auto coupons = OpenCoupons();
        for (const QVariantList& row :
             coupons.db().SelectRows(QStringLiteral(R"(SELECT "cpnname" FROM "Coupons" ORDER BY rowid)")))
            names << row.value(0).toString();
    }
    SetSortedItems(Combo2, names);
    // Styles and effects keep their English words in every language, unlike the alignments below.
    SetSortedItems(Combo4, {QStringLiteral("Regular"), QStringLiteral("Italic"), QStringLiteral("Bold"),
                            QStringLiteral("BoldItalic")});
    SetSortedItems(Combo5, {QStringLiteral("none"), QStringLiteral("Strikethru"), QStringLiteral("Underline")});
    SetSortedItems(Combo7, {LeftWord, CenterWord, RightWord});
    SetSortedItems(Combo1, {LeftWord, CenterWord, RightWord});
    // Custom colours held from an earlier load are dropped: each entry starts black again.
    CustomColors.fill(qRgb(0, 0, 0));
}

void Form59::TranslateCaptions() {
    // Where two labels share a key, one stands above a field of Frame1 and the other above the
    // matching list in Frame2. Both need the same phrase, so change them together.
    SetCaptionPhrases({
        {Combo2, "N2.NAN"},
        {Label25, "DtoE2.DC"},
        {Label23, "S2.sc"},
        {Label16, "T2.Text"},
        {Label36, "T2.Text"},
        {Label20, "FtoH2.FN"},
        {Label27, "FtoH2.FN"},
        {Label10, "FtoH.Font"},
        {Label33, "FtoH.Font"},
        {Label11, "FtoH2.FC"},
        {Label31, "FtoH2.FC"},
        {Label17, "FtoH2.fs"},
        {Label30, "FtoH2.fs"},
        {Label18, "FtoH2.FE"},
        {Label29, "FtoH2.FE"},
        {Label40, "AtoB2.Alignment"},
        {Label42, "AtoB2.Alignment"},
        {Label1, "AtoB2.Alignment"},
        {Label39, "L2.LS"},
        {Label41, "L2.LS"},
        {Label26, "L2.LL"},
        {Label19, "AtoB2.AL"},
        {Label37, "R2.RL"},
        {Label38, "DtoE2.EC"},
        {Label4, "C2.CR"},
        {Label5, "P2.PC"},
        {Label7, "C2.cc", ":"},
        {Label2, "S.SOBF", ":"},
        {Label21, "P2.PriceD", ":"},
        {Label22, "P2.PD", ":"},
        {Label24, "C2.CL", ":"},
        {Label3, "C.ClearAll"},
        {Frame1, "C2.CTC"},
        {Frame2, "AtoB2.AOY"},
    });
    // The number columns get a plain "#", which needs no phrase.
    Label32->setText(QStringLiteral("#"));
    Label28->setText(QStringLiteral("#"));
    Label34->setText(Phrase(QStringLiteral("O.Out")) + QLatin1Char(' ') + Phrase(QStringLiteral("C2.COUPONS")));
    Label35->setText(QLatin1Char('<') + Phrase(QStringLiteral("AtoB.Back")));
    // The external coupon's instructions are put together from four phrases, in the order of the
    // four steps in the English text, and closed with one full stop.
    const QString joint = QStringLiteral("; ");
    Label8->setText(Phrase(QStringLiteral("T2.TIT")) + joint + Phrase(QStringLiteral("FtoH2.FITC")) + joint +
                    Phrase(QStringLiteral("FtoH2.FITP")) + joint + Phrase(QStringLiteral("AtoB2.AFC")) +
                    QLatin1Char('.'));

    // Fitting comes after the last text is set, since it works on the caption a label holds at
    // that moment. A label given a phrase above belongs in this list too. Label28 and Label32 hold
    // only "#" and are left out.
    for (QLabel* l :
         {Label25.get(), Label23.get(), Label16.get(), Label36.get(), Label20.get(), Label27.get(), Label10.get(),
          Label33.get(), Label11.get(), Label31.get(), Label17.get(), Label30.get(), Label18.get(), Label29.get(),
          Label40.get(), Label42.get(), Label39.get(), Label41.get(), Label26.get(), Label19.get(), Label37.get(),
          Label38.get(), Label4.get(),  Label5.get(),  Label7.get(),  Label1.get(),  Label2.get(),  Label21.get(),
          Label22.get(), Label24.get(), Label3.get(),  Label35.get(), Label8.get(),  Label34.get()})
        FitCaption(l);
    FitFrameCaption(Frame1, ASF);
    FitFrameCaption(Frame2, ASF);
}

// ---- the designer's state -------------------------------------------------------

QString Form59::NamePrompt() const {
    // The prompt stands in the name box as ordinary text, so code that reads the box must compare
    // with this to tell "no name yet" from a name, as ImgCom2_Click does.
    return LanguageIsEnglish() ? QStringLiteral("Name a New or Select an Existing Coupon")
                               : Phrase(QStringLiteral("N2.NAN"));
}

QString Form59::ColorPrompt() const {
    return LanguageIsEnglish() ? QStringLiteral("Select") : Phrase(QStringLiteral("S.Select"));
}

// isHidden reads the label's own flag and so gives the right mode while the window itself is not
// on the screen. With isVisible, a window not yet shown would look like line mode in either case.
bool Form59::ExternalMode() { return !Label8->isHidden(); }

// Switches between the two modes: true shows what designs a coupon line by line, false shows the
// instructions in its place. The name, code and discount fields are not touched, as both modes use
// them.
void Form59::ShowLineGroup(bool shown) {
    Label8->setHidden(shown);
    for (QWidget* c :
         {static_cast<QWidget*>(Frame1.get()), static_cast<QWidget*>(Frame2.get()),
          static_cast<QWidget*>(ImgCom7.get()), static_cast<QWidget*>(ImgCom8.get()),
          static_cast<QWidget*>(ImgCom4.get()), static_cast<QWidget*>(Label19.get()),
          static_cast<QWidget*>(Label37.get()), static_cast<QWidget*>(Label38.get()),
          static_cast<QWidget*>(Label26.get()), static_cast<QWidget*>(Text16.get()),
          static_cast<QWidget*>(Label1.get()), static_cast<QWidget*>(Combo1.get()), static_cast<QWidget*>(Label2.get()),
          static_cast<QWidget*>(Text5.get()), static_cast<QWidget*>(Label24.get()), static_cast<QWidget*>(RTB1.get())})
        c->setVisible(shown);
    // The pressed pictures are hidden in both modes. They must not come back with the group, or
    // the three buttons would look held down.
    for (QWidget* pressed : {ClkImgCom7.get(), ClkImgCom8.get(), ClkImgCom4.get()}) pressed->hide();
}

// Puts the fields of one line, and the barcode's alignment, back to their starting values. The
// lines already in the lists are left alone, as is the barcode's size, which ImgCom3_Click resets
// itself.
void Form59::ResetLineFields() {
    Text17->setText(QStringLiteral("1"));
    Text14->setText(QStringLiteral("none"));
    Combo6->setEditText(kTahoma);
    Text15->setText(QStringLiteral("10"));
    Combo3->setEditText(ColorPrompt());
    SetForeColor(Combo3, Qt::black);
    Combo4->setEditText(QStringLiteral("Regular"));
    Combo5->setEditText(QStringLiteral("none"));
    Combo7->setEditText(LeftWord);
    Text13->setText(QStringLiteral("1"));
    Combo1->setEditText(LeftWord);
    // Stays last, because changing Text14 and Text15 above runs ShowLineLook, and the look has to
    // end up empty.
    Text16->clear();
}

// ---- buttons ------------------------------------------------------------------

void Form59::Combo2_Click() { LoadCoupon(); }

// Handles a name typed by hand, where nothing was picked from the list. An unchanged name returns
// at once, so merely passing through the box does not reload the coupon over unsaved edits. A
// changed name that is not listed is taken as a new coupon's, and the fields stay as they are.
void Form59::Combo2_LostFocus() {
    const QString name = Combo2->currentText();
    if (name == nameOnFocus_) return;
    // Noted before the load, so that a second loss of focus with the same name does nothing.
    nameOnFocus_ = name;
    if (NameListed(name)) LoadCoupon();
}

// Loads a coupon by the same steps a user would take: clear, name, pick. The clearing has to come
// first, because it puts the prompt back into Combo2 and would wipe out the name. The result is
// couponFound_ as it stands after the load.
bool Form59::LoadForPrinting(const QString& name) {
    ImgCom3_Click();
    ListNameIfStored(name);  // printed too
    Combo2->setEditText(name);
    Combo2_Click();
    return couponFound_;
}

void Form59::ListNameIfStored(const QString& name) {
    // A coupon another register saved since the designer was loaded: its
    // name joins the list the load looks in.
    if (NameListed(name)) return;
    auto coupons = OpenCoupons();
    // Both sides go through qv_key, so the names are compared by their keys and not letter by
    // letter. The stored name is fetched because its spelling may differ from the one asked for,
    // and the stored spelling is what joins the list.
    const QVariant stored = coupons.db().SelectValue(
        QStringLiteral(R"(SELECT "cpnname" FROM "Coupons" WHERE qv_key("cpnname") = qv_key(?1) LIMIT 1)"), {name});
    coupons.Close();
    if (stored.isValid()) AddSortedItem(Combo2, stored.toString());
}

// Looks only in the box's list, not in the database, so a coupon saved elsewhere after Form_Load
// is unknown here until ListNameIfStored adds it.
bool Form59::NameListed(const QString& name) { return ListHolds(Combo2, name); }

// Besides serving its own button, this is the common reset for LoadForPrinting, ImgCom6_Click and
// ImgCom2_Click. It ends in line mode, so a caller that wants external mode must switch after the
// call.
void Form59::ImgCom3_Click() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    loaded_.Clear();  // a new coupon from here on
    loadedName_.clear();
    ShowFromStart(Combo2->lineEdit(), NamePrompt());
    ResetLineFields();
    // Emptied before Text12 and Text5 change below, since those changes run PreviewCoupon, which
    // should no longer meet the old lines.
    for (QListWidget* list : LineLists()) list->clear();
    Text12->setText(kDefaultCode);
    Text5->setText(QStringLiteral("10"));
    Text4->setText(QStringLiteral("0"));
    Text6->setText(QStringLiteral("0"));
    // Comes after the fields above, because a preview they set off could have written into the
    // coupon look again.
    RTB1->clear();
    ShowLineGroup(true);
}

void Form59::ImgCom4_Click() {
    PressButtonPause(ImgCom4, ClkImgCom4);
    // Setting the text loads nothing by itself. The example goes through LoadCoupon under its
    // name, like a coupon picked from the list.
    Combo2->setEditText(kExampleCoupon);
    LoadCoupon();
}

void Form59::ImgCom6_Click() {
    PressButtonPause(ImgCom6, ClkImgCom6);
    // The order matters: the reset shows the line group again, so hiding it first would have no
    // effect.
    ImgCom3_Click();
    ShowLineGroup(false);
}

void Form59::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    // Read before anything is deleted, since the text is needed again afterwards to find the entry
    // in the list.
    const QString name = Combo2->currentText();
    // A box with only blanks, or one still showing the prompt, holds no name: the user is told and
    // the focus goes to the box.
    if (TrimSpaces(name).isEmpty() || TrimSpaces(name) == NamePrompt()) {
        MsgBox(Tr(QStringLiteral("Please input the name of the coupon here!"), QStringLiteral("P2.PITN"),
                  QStringLiteral("!")),
               vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
        Combo2->setFocus();
        return;
    }
    // A coupon changed at another register stays, shown as stored.
    if (!DeleteCoupon()) return;
    // The match is exact and case-sensitive, so with "Lunch" deleted an entry "LUNCH" stays.
    // findText gives -1 when the name is not listed, and then there is nothing to remove.
    const int listed = Combo2->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (listed >= 0) {
        Combo2->removeItem(listed);
        // Removing the selected entry can change the text in the box, so the name is put back. It
        // stands there until ImgCom3_Click below replaces it with the prompt.
        Combo2->setEditText(name);
    }
    ImgCom3_Click();
}

void Form59::ImgCom9_Click() {
    PressButtonPause(ImgCom9, ClkImgCom9);
    // The designer is not unloaded here, unlike in ImgCom1_Click, so the coupon being designed is
    // kept while the other screen is used.
    screen<CouponRules>().Show();
}

void Form59::ImgCom11_Click() {
    PressButtonPause(ImgCom11, ClkImgCom11);
    screen<PrintCoupons>().Show();
}

void Form59::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    Unload();
    // The main screen below is the one left in front.
    ShowMainScreenIfLoaded();
}

}  // namespace qv
