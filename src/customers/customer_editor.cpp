// The customer records editor's screen: its design and load, its captions in
// other languages, its two states, Clear All, Browse, Main Menu and the
// lookups on leaving a box. Submit, Update and Delete are in
// customer_editor_saving.cpp; what the customer screens share in
// customer_screen.cpp.

#include "customers/customer_editor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "dialogs/file_pickers.h"
#include "mainscreen/main_screen.h"
#include "ui/caption_fitting.h"
#include "ui/helpers.h"
#include "ui/phrases.h"
#include "ui/type_ahead_state.h"

namespace qv {
namespace {

// Used for the window and for the customer number box, so the box blends into the screen around
// it.
const QColor kGround = VbColor(0x00F4ECE5);

// The last-name caption and box move with the layout; the cancel message
// and the prompts are this screen's.
const CustomerScreen::Design kDesign{4560, 0, 6000, 2295, 1440, 4000, "Operation Canceled!", "O.OCanceled", ""};

}  // namespace

Form21::Form21() : CustomerScreen("Form21", kDesign) {}

// ---- design -------------------------------------------------------------------------------

void Form21::BuildControls() {
    // The boxes and buttons are created before ConnectHandlers runs, because the wiring needs
    // controls that exist. Positions throughout are design units inside the 9000 by 10620 set
    // here: the last comment box, for example, ends at 9000 + 1485 = 10485, just above the lower
    // edge.
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(w, kGround);
    w->setWindowTitle(QStringLiteral("Restaurant Quorvel"));
    BuildBoxes();
    BuildButtons();
    ConnectHandlers();
}

// Lays the fields out row by row. Each text box starts 45 units after its caption ends: 0 + 1275 +
// 45 = 1320 for the customer number, 4560 + 1395 + 45 = 6000 for the last name. A wider caption
// therefore means moving its box as well.
void Form21::BuildBoxes() {
    QWidget* w = Window();
    Label4 = MakeFieldLabel(w, QStringLiteral("Customer ID"), 0, 120, 1275);
    Text4 = MakeBox<QLineEdit>(w, 1320, 120, 1935);
    MakeNumberBox(Text4);
    SetBackColor(Text4, kGround);

    // A toggle is two pictures, one for on and one for off, and the one that is visible tells the
    // state. Both are kept in members, so that a change of state can show one and hide the other.
    const PictureToggle specials = MakePictureCheckBox(w, 3480, 120, 420, 345);
    ImgChk1 = specials.on;
    ImgUnChk1 = specials.off;
    Label10 = MakeToggleLabel(w, QStringLiteral("Specials sent by e-mail"), 3960, 240, 3120);
    const PictureToggle individual = MakePictureOption(w, 7200, 0, 435, 435);
    ImgOpt1 = individual.on;
    ImgUnOpt1 = individual.off;
    ImgOpt1->show();  // Individual is selected when the screen opens
    ImgUnOpt1->hide();
    Label20 = MakeToggleLabel(w, QStringLiteral("Individual"), 7800, 120, 1200);
    // Only the Individual pair is switched by hand above; this pair keeps the state it is made in.
    const PictureToggle business = MakePictureOption(w, 7200, 360, 435, 435);
    ImgOpt2 = business.on;
    ImgUnOpt2 = business.off;
    Label21 = MakeToggleLabel(w, QStringLiteral("Business"), 7800, 480, 1200);

    Label1 = MakeFieldLabel(w, QStringLiteral("First Name:"), 0, 840, 1275);
    Text1 = MakeBox<QLineEdit>(w, 1320, 840, 1935);
    Label14 = MakeFieldLabel(w, QStringLiteral("Middle:"), 3300, 840, 735);
    Text12 = MakeBox<QLineEdit>(w, 4080, 840, 375);
    // The left edges 4560 and 6000 and the width 2295 also stand in kDesign, which serves the
    // moving last-name caption and box. Change them in both places.
    Label2 = MakeFieldLabel(w, QStringLiteral("Last Name:"), 4560, 840, 1395);
    Text2 = MakeBox<QLineEdit>(w, 6000, 840, 2295);

    Label11 = MakeFieldLabel(w, QStringLiteral("Street:"), 0, 1440, 1275);
    Text9 = MakeBox<QLineEdit>(w, 1320, 1440, 4095);
    Label9 = MakeFieldLabel(w, QStringLiteral("City :"), 0, 1800, 1275);
    Text8 = MakeBox<QLineEdit>(w, 1320, 1800, 1575);
    Label17 = MakeFieldLabel(w, QStringLiteral("State/Province:"), 2940, 1800, 1455);
    Text13 = MakeBox<QLineEdit>(w, 4440, 1800, 975);
    Label16 = MakeFieldLabel(w, QStringLiteral("Zip/Postal Code :"), 5460, 1800, 1575);
    Text14 = MakeBox<QLineEdit>(w, 7080, 1800, 1095);
    Label15 = MakeFieldLabel(w, QStringLiteral("Country:"), 0, 2160, 1275);
    Text15 = MakeBox<QLineEdit>(w, 1320, 2160, 1575);

    Label3 = MakeFieldLabel(w, QStringLiteral("Home Phone#:"), 0, 2760, 1515);
    Text3 = MakeBox<QLineEdit>(w, 1560, 2760, 1935);
    Label7 = MakeFieldLabel(w, QStringLiteral("Cell Phone#:"), 0, 3120, 1515);
    Text5 = MakeBox<QLineEdit>(w, 1560, 3120, 1935);
    Label8 = MakeFieldLabel(w, QStringLiteral("Work Phone#:"), 0, 3480, 1515);
    Text7 = MakeBox<QLineEdit>(w, 1560, 3480, 1935);

    Label5 = MakeFieldLabel(w, QStringLiteral("E-mail :"), 0, 4080, 1275);
    Combo1 = MakeBox<QComboBox>(w, 1320, 4080, 3255, 360);
    MakeEmailBox(Combo1);
    Label18 = MakeFieldLabel(w, QStringLiteral("Birth date:"), 0, 4680, 1275);
    Text16 = MakeBox<QLineEdit>(w, 1320, 4680, 1935);
    Label19 = MakeFieldLabel(w, QStringLiteral("Customer's Picture:"), 2940, 5160, 1815);
    Text17 = MakeBox<QLineEdit>(w, 4800, 5160, 4095);
    // The window is the label's parent and deletes it, so nothing here has to free it.
    Image1 = new QLabel(w);
    // The frame's right edge, 6360 + 2535 = 8895, lines up with that of the picture box Text17,
    // 4800 + 4095. Its bottom, 2640 + 2415 = 5055, stays clear of that box at 5160.
    Place(Image1, 6360, 2640, 2535, 2415);
    Image1->setScaledContents(true);  // the picture stretched to the frame
    Image1->setFrameShape(QFrame::Box);

    // The table holds the addresses of the members, so the loop assigns the new controls to the
    // members themselves. The tops are 1560 apart: a box 1485 high and a gap of 75.
    const struct {
        Ctl<ClickLabel>* label;
        Ctl<QPlainTextEdit>* box;
        int top;
    } comments[] = {{&Label6, &Text6, 5880}, {&Label12, &Text10, 7440}, {&Label13, &Text11, 9000}};
    for (const auto& c : comments) {
        *c.label = MakeFieldLabel(w, QStringLiteral("Comments:"), 0, c.top, 1275);
        *c.box = MakeBox<QPlainTextEdit>(w, 1320, c.top, 5175, 1485);
        MakeCommentBox(*c.box);
    }

    // The order of the Tab key; the customer number comes last.
    SetTabOrder({Text1,  Text12, Text2,  Text9,  Text8, Text13, Text14, Text15, Text3,
                 Text5,  Text7,  Combo1, Text16, Text17, Text6, Text10, Text11, Text4});
}

// Each call fills three members, two pictures and a caption, and ties them to one click handler.
// There are two Delete buttons: ImgCom5, next to Add, has its handler in the shared customer
// screen, while ImgCom7 blanks the shown customer.
void Form21::BuildButtons() {
    QWidget* w = Window();
    MakeCaptionedButton(w, {4680, 3600, 1575, 630}, QStringLiteral("Add"), ImgCom3, ClkImgCom3, Label26,
                        [this] { ImgCom3_Click(); });
    MakeCaptionedButton(w, {4680, 4200, 1575, 630}, QStringLiteral("Delete"), ImgCom5, ClkImgCom5, Label22,
                        [this] { ImgCom5_Click(); });
    MakeCaptionedButton(w, {1320, 5040, 1575, 630}, QStringLiteral("Browse"), ImgCom9, ClkImgCom9, Label23,
                        [this] { ImgCom9_Click(); });
    // From here the buttons form a column at 7800, each 960 below the last, with no size given.
    // Update and Submit have places of their own, so hiding one moves nothing.
    MakeCaptionedButton(w, {7800, 5760}, QStringLiteral("Delete"), ImgCom7, ClkImgCom7, Label38,
                        [this] { ImgCom7_Click(); });
    MakeCaptionedButton(w, {7800, 6720}, QStringLiteral("Clear All"), ImgCom6, ClkImgCom6, Label35,
                        [this] { ImgCom6_Click(); });
    MakeCaptionedButton(w, {7800, 7680}, QStringLiteral("Update"), ImgCom2, ClkImgCom2, Label36,
                        [this] { ImgCom2_Click(); });
    MakeCaptionedButton(w, {7800, 8640}, QStringLiteral("Submit"), ImgCom1, ClkImgCom1, Label24,
                        [this] { ImgCom1_Click(); });
    MakeCaptionedButton(w, {7800, 9600}, QStringLiteral(" Main Menu"), ImgCom4, ClkImgCom4, Label39,
                        [this] { ImgCom4_Click(); });
    // Has to stay last: it shows and hides the Submit, Update and Delete controls, which the calls
    // above create.
    EnterAddingState();
}

void Form21::ConnectHandlers() {
    WireCustomerControls();
    WireLookupsOnLeaving();
}

// ---- load ---------------------------------------------------------------------------------

void Form21::Form_Load() {
    // FindDuplicateName can only raise this mark and never lowers it, so a fresh load starts with
    // it down.
    DuplicateNameFound = false;
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
}

// Replaces each English caption set while building with the phrase stored under its key. A caption
// added to the screen needs a row here, or it stays English in the other languages.
void Form21::TranslateCaptions() {
    const struct {
        Ctl<ClickLabel>* label;
        const char* key;
    } captions[] = {
        {&Label4, "C.customerid"},
        {&Label10, "S.SSBE"},
        {&Label20, "I.Individual"},
        {&Label21, "AtoB.Business"},
        {&Label1, "FtoH.FirstName"},
        {&Label14, "KtoN.Middle"},
        {&Label2, "KtoN.Ln"},
        {&Label11, "S.Street"},
        {&Label9, "C.city"},
        {&Label17, "S.State"},
        {&Label16, "UtoZ.ZPC"},
        {&Label15, "C.Country"},
        {&Label3, "FtoH.home"},
        {&Label7, "C.Cell"},
        {&Label8, "UtoZ.work"},
        {&Label5, "DtoE.Email"},
        {&Label18, "AtoB.birth"},
        {&Label19, "C.customersPicture"},
        {&Label6, "C.Comments"},
        {&Label12, "C.Comments"},
        {&Label13, "C.Comments"},
        {&Label26, "AtoB.Add"},
        {&Label22, "DtoE.Delete"},
        {&Label38, "DtoE.Delete"},
        {&Label23, "AtoB.Browse"},
        {&Label35, "C.ClearAll"},
        {&Label36, "UtoZ.Update"},
        {&Label39, "KtoN.MainMenu"},
        {&Label24, "S.Submit"},
    };
    for (const auto& c : captions) {
        ClickLabel* label = *c.label;
        label->setText(Phrase(QString::fromLatin1(c.key)));
        // Comes after setText, because the fitting has to work on the translated text.
        FitCaption(label);
    }
}

// ---- states -------------------------------------------------------------------------------

void Form21::EnterFoundState() {
    // With a customer shown, Submit gives way to Update and Delete, so the same customer is not
    // simply added again.
    for (QWidget* c : {ImgCom1.get(), ClkImgCom1.get(), Label24.get()}) c->hide();
    for (QWidget* c : {ImgCom2.get(), Label36.get(), ImgCom7.get(), Label38.get(), ImgCom4.get(), Label39.get()})
        c->show();
}

void Form21::EnterAddingState() {
    for (QWidget* c : {ImgCom1.get(), Label24.get()}) c->show();
    // Both pictures and the caption of each button go, so that no part of Update or Delete stays
    // visible while there is no customer to act on.
    for (QWidget* c : {ClkImgCom2.get(), ImgCom2.get(), Label36.get(), ImgCom7.get(), ClkImgCom7.get(), Label38.get()})
        c->hide();
}

// ---- opening ------------------------------------------------------------------------------

void Form21::OpenEmpty() {
    LoadEmpty();
    Show();
    Text1->setFocus();  // also when the editor was open already
}

// The order matters: emptying after the names were written would wipe them, and the lookup needs
// both. The lost-focus handler is called directly because no box is actually left here.
void Form21::OpenForNames(const QString& first, const QString& last) {
    LoadEmpty();
    AutoCompleteArmed = false;  // the names are written, not typed; the lookup arms it again
    Text1->setText(first);
    Text2->setText(last);
    Text2_LostFocus();
    Show();
}

// Returning the call's void result ends the method, so Load runs only when the screen is not
// loaded yet.
void Form21::LoadEmpty() {
    // A screen loaded afresh is empty already (and keeps its translated
    // captions); one left open is cleared as Clear All clears it.
    if (IsLoaded()) return ClearCustomer();
    Load();
}

// ---- buttons ------------------------------------------------------------------------------

void Form21::ImgCom6_Click() {
    // NamesGiven also calls this handler after a cancelled name prompt, so a change here affects
    // Submit and Update too.
    PressButtonPause(ImgCom6, ClkImgCom6);
    EmptyEditor();
    // Used unseen (the appointment book), the editor takes no focus.
    if (Visible()) Text1->setFocus();
    // Emptying the boxes and switching the buttons are separate steps. Without this one, Update
    // and Delete would stay on offer after a found customer was cleared.
    EnterAddingState();
}

void Form21::ImgCom4_Click() {
    PressButtonPause(ImgCom4, ClkImgCom4);
    // Nothing is stored on this way out, so typed changes are dropped. As the screen is unloaded
    // and not just hidden, the next opening loads it afresh.
    Unload();
    ShowMainScreen();
}

void Form21::ImgCom9_Click() {
    PressButtonPause(ImgCom9, ClkImgCom9);
    // The picker is handed the picture box and this screen, and nothing is read back after the
    // call.
    screen<Form66>().OpenFor(Text17, *this);
}

}  // namespace qv
