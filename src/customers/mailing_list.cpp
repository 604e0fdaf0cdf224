// The mailing-list screen: its design, load and captions, the options and
// check boxes, "Calculate Report", "Clear All" and " Main Menu". Printing
// the labels is in address_labels.cpp.

#include "customers/mailing_list.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "db/db_error.h"
#include "mainscreen/main_screen.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/label_sheet.h"
#include "setup/picture_options.h"
#include "ui/caption_fitting.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/wait_cursor.h"

namespace qv {
namespace {

// Builds the screen on which a user picks one criterion, ticks exclusions and chooses what each
// entry includes, then turns those choices into a list of customers, shown in the results box and
// written to the merge file. An option or check box is a pair of pictures, and which of the two is
// shown is its whole state: the click handlers swap them and Choice reads them back. The tables
// below number these pairs, so the builders, the handlers, Choice and Clear All all depend on the
// same numbering. BuildControls makes the controls that the captioning and the handlers use.
const QString kTahoma = QStringLiteral("Tahoma");
const QColor kGround = VbColor(0x00F4ECE5);
constexpr int kPicture = 255;  // the side of an option's or check box's picture

// The last number tells the two groups apart: 0 for the criteria, options 1 to 7, and 1 for the
// printing formats, options 8 and 9. One option of each group is selected at a time, which is why
// the builders and Clear All each select one for either group.
constexpr PictureOptionDesign<Form64> kOptions[] = {
    {1, &Form64::ImgOpt1, &Form64::ImgUnOpt1, 0}, {2, &Form64::ImgOpt2, &Form64::ImgUnOpt2, 0},
    {3, &Form64::ImgOpt3, &Form64::ImgUnOpt3, 0}, {4, &Form64::ImgOpt4, &Form64::ImgUnOpt4, 0},
    {5, &Form64::ImgOpt5, &Form64::ImgUnOpt5, 0}, {6, &Form64::ImgOpt6, &Form64::ImgUnOpt6, 0},
    {7, &Form64::ImgOpt7, &Form64::ImgUnOpt7, 0}, {8, &Form64::ImgOpt8, &Form64::ImgUnOpt8, 1},
    {9, &Form64::ImgOpt9, &Form64::ImgUnOpt9, 1},
};

// The check boxes 1 to 7: ticked and unticked pictures.
constexpr struct {
    // Box n is entry n - 1. Entries 0 to 3 belong to the exclusions and 4 to 6 to the includes;
    // BuildExclusions, BuildIncludes, Choice and Clear All count on that order.
    Ctl<ClickLabel> Form64::*on;
    Ctl<ClickLabel> Form64::*off;
} kChecks[] = {
    {&Form64::ImgChk1, &Form64::ImgUnChk1}, {&Form64::ImgChk2, &Form64::ImgUnChk2},
    {&Form64::ImgChk3, &Form64::ImgUnChk3}, {&Form64::ImgChk4, &Form64::ImgUnChk4},
    {&Form64::ImgChk5, &Form64::ImgUnChk5}, {&Form64::ImgChk6, &Form64::ImgUnChk6},
    {&Form64::ImgChk7, &Form64::ImgUnChk7},
};

// The criteria in the order the run tries them, each with its option.
constexpr struct {
    // Option 7, the comments, has no row: Choice starts from that criterion and keeps it when no
    // option listed here is selected. A new criterion needs a row, or choosing it would be taken
    // for a search in the comments.
    int option;
    MailingCriterion criterion;
} kCriteria[] = {
    {2, MailingCriterion::All}, {1, MailingCriterion::Birthday}, {3, MailingCriterion::Purchase},
    {4, MailingCriterion::Zip}, {5, MailingCriterion::State},    {6, MailingCriterion::Country},
};

QLineEdit* MakeBox(QWidget* parent, int left, int top, int width) {
    auto* box = new QLineEdit(parent);
    Place(box, left, top, width, 315);
    box->setFont(ScreenFont(kTahoma, 9.75, true));
    SetBackColor(box, VbColor(0x00C0C0C0));
    SetForeColor(box, Qt::black);
    return box;
}

// The text wraps at the given width, so a longer translation can run onto a second line where the
// height allows one, as with the 495 high notes under the printing formats.
ClickLabel* MakeText(QWidget* parent, const QString& text, int left, int top, int width, int height = 315,
                     double points = 8.25) {
    ClickLabel* l = MakeLabel(parent, text, left, top, width, height, ScreenFont(kTahoma, points, true));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setWordWrap(true);
    return l;
}

}  // namespace

// ---- design -------------------------------------------------------------------

void Form64::BuildControls() {
    // The builders come before ConnectHandlers, which reaches through the members they fill.
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(w, kGround);
    w->setWindowTitle(QStringLiteral("Restaurant Quorvel"));
    BuildCriteria();
    BuildExclusions();
    BuildFormat();
    BuildIncludes();
    BuildResults();
    ConnectHandlers();
}

void Form64::BuildCriteria() {
    QGroupBox* frame =
        MakeFrame(Window(), QStringLiteral("Make a mailing list of customers who:"), 120, 120, 5775, 3015);
    Frame1 = frame;
    // The rows stand in the order they are shown, which is not the order of the option numbers:
    // "All Customers" is option 2 but comes first. The numbers must match kOptions and kCriteria.
    const struct {
        int option;
        Ctl<ClickLabel> Form64::*label;
        const char* caption;
        Ctl<QLineEdit> Form64::*box;
    } rows[] = {
        {2, &Form64::Label13, "All Customers", nullptr},
        {1, &Form64::Label14, "Have a Birthday within the next:", &Form64::Text1},
        {3, &Form64::Label15, "Have purchased this certain product/service:", &Form64::Text2},
        {4, &Form64::Label16, "Live in the following zip code:", &Form64::Text3},
        {5, &Form64::Label17, "Live in the following state:", &Form64::Text4},
        {6, &Form64::Label18, "Live in the following country:", &Form64::Text5},
        {7, &Form64::Label19, "Have the following in comments:", &Form64::Text6},
    };
    // Rows are 360 apart, so the birthday row, the second, lies at 240 + 360 = 600. "Days." below
    // is placed at that same 600 by hand and has to move with it if the rows are reordered or
    // respaced.
    int top = 240;
    for (const auto& r : rows) {
        // The 30 centres a 255 high picture on a 315 high row: (315 - 255) / 2. "All Customers"
        // starts selected, and Clear All returns to it.
        MakeOptionPictures(*this, kOptions, r.option, frame, 120, top + 30, kPicture, r.option == 2);
        // The birthday row needs room for a word after its box: the caption ends at 600 + 2700 =
        // 3300, the box runs from 3360 to 3735, and "Days." starts at 3780. In the other rows the
        // box runs from 4440 to 5655, just inside the 5775 wide frame.
        const bool birthday = r.option == 1;
        this->*r.label = MakeText(frame, QLatin1String(r.caption), 600, top, birthday ? 2700 : 3780);
        // "All Customers" has a null member pointer here, as it takes no value; going through it
        // without this test would be undefined.
        if (r.box) this->*r.box = MakeBox(frame, birthday ? 3360 : 4440, top, birthday ? 375 : 1215);
        top += 360;
    }
    Label1 = MakeText(frame, QStringLiteral("Days."), 3780, 600, 600);
}

void Form64::BuildExclusions() {
    QGroupBox* frame = MakeFrame(Window(), QStringLiteral("Exclude customers who:"), 6000, 120, 6015, 1815);
    Frame2 = frame;
    // The boxes run downwards from Text10 to Text7, against their numbers. Choice pairs them with
    // the check boxes in this same order, zip, state, country and comments.
    const struct {
        Ctl<ClickLabel> Form64::*label;
        const char* caption;
        Ctl<QLineEdit> Form64::*box;
    } rows[] = {
        {&Form64::Label6, "Live in the following zip code:", &Form64::Text10},
        {&Form64::Label7, "Live in the following state:", &Form64::Text9},
        {&Form64::Label8, "Live in the following country:", &Form64::Text8},
        {&Form64::Label9, "Have the following in comments:", &Form64::Text7},
    };
    int top = 240;
    for (int i = 0; i < 4; ++i) {
        PictureToggle t = MakePictureCheckBox(frame, 720, top + 30, kPicture, kPicture);
        this->*kChecks[i].on = t.on;
        this->*kChecks[i].off = t.off;
        // No exclusion is ticked at the start; each can be ticked without affecting the others.
        t.SetValue(false);
        this->*rows[i].label = MakeText(frame, QLatin1String(rows[i].caption), 1200, top, 2820);
        this->*rows[i].box = MakeBox(frame, 4080, top, 1215);
        top += 360;
    }
}

void Form64::BuildFormat() {
    QGroupBox* frame = MakeFrame(Window(), QStringLiteral("Printing Format:"), 6000, 1920, 6015, 1815);
    Frame4 = frame;
    MakeOptionPictures(*this, kOptions, 8, frame, 120, 300, kPicture, true);
    Label20 = MakeText(frame, QStringLiteral("One column of labels"), 480, 270, 2100);
    Label3 = MakeText(frame, QStringLiteral("Prints directly to your label printer."), 480, 585, 2100, 495, 7.5);
    MakeOptionPictures(*this, kOptions, 9, frame, 2640, 300, kPicture, false);
    Label21 = MakeText(frame, QStringLiteral("Full Sheet"), 3000, 270, 2900);
    Label4 = MakeText(frame, QStringLiteral("Opens the sheet in a print preview, for different label formats."), 3000,
                      585, 2900, 495, 7.5);
    Label5 = MakeText(frame, QStringLiteral("Label format:"), 1200, 1320, 1800);
    // Replaces the left alignment MakeText gives, so that the caption ends next to its box.
    Label5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text11 = MakeBox(frame, 3120, 1320, 1215);
    // Clear All writes this same starting value again; the two have to be changed together.
    Text11->setText(QStringLiteral("5160"));
}

void Form64::BuildIncludes() {
    QGroupBox* frame = MakeFrame(Window(), QStringLiteral("Include the following in the list:"), 6000, 3720, 6015, 735);
    Frame3 = frame;
    const struct {
        int left;
        Ctl<ClickLabel> Form64::*label;
        const char* caption;
        int width;
    } rows[] = {
        {120, &Form64::Label10, "Mailing Address", 1680},
        {2280, &Form64::Label11, "E-mail(s)", 1440},
        {3840, &Form64::Label12, "Phone Number(s)", 1695},  // to the frame's edge
    };
    for (int i = 0; i < 3; ++i) {
        PictureToggle t = MakePictureCheckBox(frame, rows[i].left, 300, kPicture, kPicture);
        // The includes follow the four exclusions in kChecks, so the first of them is entry 4,
        // which is box 5.
        this->*kChecks[4 + i].on = t.on;
        this->*kChecks[4 + i].off = t.off;
        // Only the mailing address starts ticked. Clear All repeats this as box 5.
        t.SetValue(i == 0);
        this->*rows[i].label = MakeText(frame, QLatin1String(rows[i].caption), rows[i].left + 360, 270, rows[i].width);
    }
}

void Form64::BuildResults() {
    QWidget* w = Window();
    Label2 = MakeText(w, QStringLiteral("The List of results:"), 120, 4200, 3000, 315, 9.75);
    auto* results = new QPlainTextEdit(w);
    Place(results, 120, 4560, 11895, 5055);
    results->setFont(ScreenFont(kTahoma, 8.25, true));
    // A long line is scrolled to, not broken, so the lines in the box are those of the list
    // itself.
    results->setLineWrapMode(QPlainTextEdit::NoWrap);
    results->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    results->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text12 = results;
    // Never shown to the user: TranslateCaptions hands this hidden label to FitFrameCaption with
    // each frame.
    ASF = MakeText(w, QStringLiteral("ASF"), 0, 0, 1000, 195);
    ASF->hide();
    MakeCaptionedButton(
        w, {5280, 9720}, QStringLiteral("Calculate Report"), ImgCom12, ClkImgCom12, Label24,
        [this] { ImgCom12_Click(); }, 375);
    MakeCaptionedButton(
        w, {6600, 9720}, QStringLiteral(" Print Label(s)"), ImgCom13, ClkImgCom13, Label34,
        [this] { ImgCom13_Click(); }, 375);
    MakeCaptionedButton(w, {7920, 9720}, QStringLiteral("Clear All"), ImgCom14, ClkImgCom14, Label22,
                        [this] { ImgCom14_Click(); });
    MakeCaptionedButton(w, {10920, 9720}, QStringLiteral(" Main Menu"), ImgCom15, ClkImgCom15, Label23,
                        [this] { ImgCom15_Click(); });
}

void Form64::ConnectHandlers() {
    // Only an unselected option takes a click.
    ConnectOptionClicks(*this, kOptions, &Form64::ImgUnOpt_Click);
    for (int i = 0; i < 7; ++i) {
        // A copy made in each round, so that every handler keeps its own box number and not the
        // loop's counter.
        const int box = i + 1;
        OnClick(this->*kChecks[i].on, [this, box] { ImgChk_Click(box); });
        OnClick(this->*kChecks[i].off, [this, box] { ImgUnChk_Click(box); });
    }
    // The results box, Text12, is left out: only the boxes that hold a choice are listed.
    MakeKeyboardTargets({Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11});
}

// ---- load ---------------------------------------------------------------------

void Form64::Form_Load() {
    // The builders have already written the captions in English, so an English screen needs
    // nothing more than its place.
    CenterForm(*this);
    if (LanguageIsEnglish()) return;
    // A caption that fails stops the captioning; the screen opens all the same.
    try {
        TranslateCaptions();
    } catch (...) {
    }
}

// Several keys serve twice: the zip, state, country and comments phrases caption both a criterion
// and its exclusion. A phrase that throws ends the method, and the captions not yet reached stay
// in English.
void Form64::TranslateCaptions() {
    auto p = [](const char* key) { return Phrase(QLatin1String(key)); };
    Frame1->setTitle(p("KtoN.MakeA"));
    Frame2->setTitle(p("DtoE.Exclude"));
    Frame4->setTitle(p("PmtoR.printingFormat"));
    Frame3->setTitle(p("I.ITFI"));
    const struct {
        QLabel* label;
        const char* key;
    } labels[] = {
        {Label13, "AtoB.AllCustomers"},
        {Label14, "FtoH.HAB"},
        {Label1, "DtoE.Days"},
        {Label15, "FtoH.HP"},
        {Label16, "KtoN.LITFZ"},
        {Label17, "KtoN.LITFS"},
        {Label18, "KtoN.LITFC"},
        {Label19, "FtoH.HT"},
        {Label6, "KtoN.LITFZ"},
        {Label7, "KtoN.LITFS"},
        {Label8, "KtoN.LITFC"},
        {Label9, "FtoH.HT"},
        {Label20, "O.OCO"},
        {Label21, "FtoH.FullSheet"},
        {Label3, "PmtoR.Printsdirectly"},
        {Label4, "DtoE.Does"},
        {Label5, "KtoN.Label"},
        {Label10, "KtoN.mailingAddress"},
        {Label11, "DtoE.Email"},
        {Label12, "PtoPl_G.phoneNumber"},
        {Label2, "TtoTh.TLOR"},
        {Label24, "C.CalculateReport"},
        {Label34, "PmtoR.PrintLabel"},
        {Label22, "C.ClearAll"},
        {Label23, "KtoN.MainMenu"},
    };
    // All texts are set before the first is fitted, so a phrase that fails here leaves no caption
    // fitted at all.
    for (const auto& l : labels) l.label->setText(p(l.key));
    for (const auto& l : labels) FitCaption(l.label);
    for (QGroupBox* frame : {Frame1.get(), Frame2.get(), Frame3.get(), Frame4.get()}) FitFrameCaption(frame, ASF);
}

// ---- options and check boxes ----------------------------------------------------

void Form64::ImgUnOpt_Click(int option) { ShowOptionSelected(*this, kOptions, option); }

// Called from the ticked picture, so it unticks: box 3, for example, swaps the pair in entry 2.
// ImgUnChk_Click is the reverse.
void Form64::ImgChk_Click(int box) {
    (this->*kChecks[box - 1].on)->hide();
    (this->*kChecks[box - 1].off)->show();
}

void Form64::ImgUnChk_Click(int box) {
    (this->*kChecks[box - 1].off)->hide();
    (this->*kChecks[box - 1].on)->show();
}

// Takes every box as typed, whichever criterion is selected and whether or not its exclusion is
// ticked; the criterion and the exclude flags travel beside the texts to tell which of them count.
MailingListChoice Form64::Choice() {
    MailingListChoice c;
    c.criterion = MailingCriterion::Comments;  // when none of the others is chosen
    // The first selected option in the table's order wins.
    for (const auto& k : kCriteria)
        if (OptionShownSelected(*this, kOptions, k.option)) {
            c.criterion = k.criterion;
            break;
        }
    c.days = Text1->text();
    c.item = Text2->text();
    c.zip = Text3->text();
    c.state = Text4->text();
    c.country = Text5->text();
    c.comments = Text6->text();
    // A box is ticked when its ticked picture is not hidden. isHidden tells only whether the
    // picture itself was hidden, while isVisible would also be false whenever the window is not on
    // screen.
    c.excludeZip = !ImgChk1->isHidden();
    c.excludeState = !ImgChk2->isHidden();
    c.excludeCountry = !ImgChk3->isHidden();
    c.excludeComments = !ImgChk4->isHidden();
    c.notZip = Text10->text();
    c.notState = Text9->text();
    c.notCountry = Text8->text();
    c.notComments = Text7->text();
    c.address = !ImgChk5->isHidden();
    c.emails = !ImgChk6->isHidden();
    c.phones = !ImgChk7->isHidden();
    return c;
}

// ---- the buttons ------------------------------------------------------------------

// CalculateMailingList: the results box and the merge file made anew. The
// file is replaced whole or not at all.
void Form64::ImgCom12_Click() {
    PressButtonPause(ImgCom12, ClkImgCom12);
    const WaitCursor wait;
    // Emptied before the customer file is read, so after a failure the box does not show the
    // previous list as if it answered the new choices.
    Text12->clear();
    Text12->setFont(ScreenFont(QStringLiteral("courier"), 12));
    MailingList list;
    try {
        // Each entry one paragraph of the box: read back, its line
        // separators are line ends.
        list = MakeMailingList(Choice(), Now().date(), QChar(QChar::LineSeparator));
    } catch (const DbError& e) {
        // Returning here leaves the merge file as the last successful run wrote it.
        MsgBox(e.text(), vbCritical, QStringLiteral("Error"));
        return;
    }
    // Shown before the merge file is written: if the writing fails, the user still has the list on
    // the screen.
    Text12->setPlainText(list.text);
    const QString path = MapFixedPath(QString::fromLatin1(kMergeFile));
    if (!WriteMergeFile(path, list.merge)) {
        MsgBox(QStringLiteral("The mailing list file %1 cannot be written; the labels of a full sheet still come from "
                              "the file as it was.")
                   .arg(path),
               vbCritical, QStringLiteral("Error"));
        // Without this the next step would warn about letters in a file that was not written.
        return;
    }
    TellNamesNarrowed(path, list.merge);
}

// The merge file keeps the code page word processors read; a letter it
// lacks reaches them as "?". The program's own labels print every letter
// as stored, but a merge in a word processor would not: the customers it
// concerns are named.
void Form64::TellNamesNarrowed(const QString& path, const MergeFile& merge) {
    // These are positions in merge.records, not customer numbers.
    const QList<int> narrowed = RecordsNarrowedByCodePage(merge);
    if (narrowed.isEmpty()) return;
    // Keeps the message to a readable length. With 23 customers concerned, 20 are named and the
    // last line reads "and 3 more"; with exactly 20 there is no such line.
    constexpr int kNamed = 20;
    QStringList names;
    for (int i = 0; i < narrowed.size() && i < kNamed; ++i) names << merge.records.at(narrowed.at(i)).value(0);
    if (narrowed.size() > kNamed) names << QStringLiteral("and %1 more").arg(narrowed.size() - kNamed);
    // Both values go into one arg call, which fills the places in a single pass; with two calls, a
    // "%2" within the path would be taken for the place of the names.
    MsgBox(QStringLiteral("The mailing list file %1 is written in the Windows-1252 code page, which lacks some letters "
                          "of these customers' entries; a word processor reading it shows \"?\" in their place. The "
                          "labels printed from this screen show them as stored.\r\n\r\n%2")
               .arg(path, names.join(QStringLiteral("\r\n"))),
           vbExclamation, QStringLiteral("Mailing List"));
}

// Clear All: every choice and box back to how the screen opens; the merge
// file stays.
void Form64::ImgCom14_Click() {
    PressButtonPause(ImgCom14, ClkImgCom14);
    // One call for each group: selecting a criterion leaves the printing format alone, so both
    // have to be reset.
    ImgUnOpt_Click(2);
    ImgUnOpt_Click(8);
    for (int box = 1; box <= 7; ++box) {
        // Box 5 is the mailing address, the one check box that BuildIncludes ticks.
        const bool ticked = box == 5;
        (this->*kChecks[box - 1].on)->setVisible(ticked);
        (this->*kChecks[box - 1].off)->setVisible(!ticked);
    }
    // Text11 is missing on purpose of its value: it goes back to its starting label format below
    // instead of being emptied.
    for (QLineEdit* box : {Text1.get(), Text2.get(), Text3.get(), Text4.get(), Text5.get(), Text6.get(), Text7.get(),
                           Text8.get(), Text9.get(), Text10.get()})
        box->clear();
    Text11->setText(QStringLiteral("5160"));
    Text12->clear();
}

void Form64::ImgCom15_Click() {
    PressButtonPause(ImgCom15, ClkImgCom15);
    // Unloading comes after the button's own pictures have been used, and nothing below it touches
    // this screen's controls.
    Unload();
    ShowMainScreen();
}

}  // namespace qv
