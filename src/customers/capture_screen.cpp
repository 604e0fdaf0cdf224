// The customer capture screens' shared design, captions in other
// languages, two states and lookups on leaving a box. Submit, Update and No
// Changes are in capture_screen_endings.cpp.

#include "customers/capture_screen.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ui/caption_fitting.h"
#include "ui/helpers.h"
#include "ui/phrases.h"

namespace qv {
namespace {

// Builds the controls that the customer capture screens share, puts their captions into the chosen
// language and switches the buttons between two states. BuildControls sets up the window, then
// makes the boxes, the buttons and the handlers in that order, and lastly the derived screen's own
// controls. The screen opens in the adding state, with Submit on offer; the found state offers
// Update and No Changes instead. TranslateCaptions replaces the English texts given at building,
// so it needs the labels to exist already.
const QColor kGround = VbColor(0x00F4ECE5);
const QColor kBoxGrey = VbColor(0x00C0C0C0);

}  // namespace

// ---- design -------------------------------------------------------------------------------

void CaptureScreen::BuildControls() {
    QWidget* w = Window();
    Resize(designWidth_, designHeight_);
    SetBackColor(w, kGround);
    w->setWindowTitle(QStringLiteral("Restaurant Quorvel"));
    BuildBoxes();
    BuildButtons();
    // Follows both builders because only controls that exist can be connected. Controls made in
    // BuildOwnControls come later and are not covered by this call.
    ConnectHandlers();
    // Runs last so that an override can count on the shared controls being there, whether to place
    // its own around them or to change them. The base version adds nothing.
    BuildOwnControls();
}

void CaptureScreen::BuildBoxes() {
    QWidget* w = Window();
    Label4 = MakeFieldLabel(w, QStringLiteral("Customer ID"), 120, 120, 1095);
    // The endings go by the number in this box: Submit writes the number the new record was stored
    // under here before the screen ends with that customer.
    Text4 = MakeBox<QLineEdit>(w, 1320, 120, 1815);
    MakeNumberBox(Text4);
    SetBackColor(Text4, kGround);
    // Without a frame and in the window's own colour, the number looks like plain text rather than
    // a box to fill in.
    Text4->setFrame(false);

    const PictureToggle specials = MakePictureCheckBox(w, 3360, 0, 420, 345);
    ImgChk1 = specials.on;
    ImgUnChk1 = specials.off;
    Label10 = MakeToggleLabel(w, QStringLiteral("Specials sent by e-mail"), 3840, 120, 2055);
    // Each option is a pair of pictures, and the visible one tells its state, so exactly one of
    // the two must be showing at a time.
    const PictureToggle individual = MakePictureOption(w, 6120, 0, 435, 435);
    ImgOpt1 = individual.on;
    ImgUnOpt1 = individual.off;
    ImgOpt1->show();  // Individual is selected when the screen opens
    ImgUnOpt1->hide();
    Label20 = MakeToggleLabel(w, QStringLiteral("Individual"), 6600, 120, 1335);
    const PictureToggle business = MakePictureOption(w, 6120, 360, 435, 435);
    ImgOpt2 = business.on;
    ImgUnOpt2 = business.off;
    Label21 = MakeToggleLabel(w, QStringLiteral("Business"), 6600, 480, 1335);

    Label1 = MakeFieldLabel(w, QStringLiteral("First Name:"), 120, 840, 975);
    Text1 = MakeBox<QLineEdit>(w, 1200, 840, 1935);
    Label14 = MakeFieldLabel(w, QStringLiteral("Middle:"), 3360, 840, 615);
    Text12 = MakeBox<QLineEdit>(w, 4080, 840, 375);
    Label2 = MakeFieldLabel(w, QStringLiteral("Last Name:"), 4440, 840, 1335);
    Text2 = MakeBox<QLineEdit>(w, 5880, 840, 2295);

    Label11 = MakeFieldLabel(w, QStringLiteral("Street:"), 0, 1200, 1095);
    Text9 = MakeBox<QLineEdit>(w, 1200, 1200, 4095);
    Label9 = MakeFieldLabel(w, QStringLiteral("City :"), 0, 1560, 1095);
    Text8 = MakeBox<QLineEdit>(w, 1200, 1560, 1575);
    Label17 = MakeFieldLabel(w, QStringLiteral("State/Province:"), 2880, 1560, 1455);
    Text13 = MakeBox<QLineEdit>(w, 4440, 1560, 975);
    Label16 = MakeFieldLabel(w, QStringLiteral("Zip/Postal Code :"), 5640, 1560, 1455);
    Text14 = MakeBox<QLineEdit>(w, 7200, 1560, 1095);
    Label15 = MakeFieldLabel(w, QStringLiteral("Country:"), 0, 1920, 1095);
    Text15 = MakeBox<QLineEdit>(w, 1200, 1920, 1575);

    Label3 = MakeFieldLabel(w, QStringLiteral("Home Phone#:"), 120, 2400, 1335);
    Text3 = MakeBox<QLineEdit>(w, 1560, 2400, 1935);
    Label7 = MakeFieldLabel(w, QStringLiteral("Cell Phone#:"), 120, 2760, 1335);
    Text5 = MakeBox<QLineEdit>(w, 1560, 2760, 1935);
    Label8 = MakeFieldLabel(w, QStringLiteral("Work Phone#:"), 120, 3120, 1335);
    Text7 = MakeBox<QLineEdit>(w, 1560, 3120, 1935);
    Label5 = MakeFieldLabel(w, QStringLiteral("E-mail :"), 480, 3600, 615);
    // A combo box because a customer can have several addresses. Submit and Update call
    // ImgCom3_Click themselves, so an address typed here without pressing Add is still taken.
    Combo1 = MakeBox<QComboBox>(w, 1200, 3600, 3255, 360);
    MakeEmailBox(Combo1);
    Label18 = MakeFieldLabel(w, QStringLiteral("Birth date:"), 120, 4080, 975);
    Text16 = MakeBox<QLineEdit>(w, 1200, 4080, 1935);
    Label19 = MakeFieldLabel(w, QStringLiteral("Customer's Picture:"), 2760, 5400, 1815);
    Text17 = MakeBox<QLineEdit>(w, 4680, 5280, 4455);
    // The window is the parent, so Qt deletes the label along with it.
    Image1 = new QLabel(w);
    Place(Image1, 6240, 2400, 2295, 2415);
    Image1->setScaledContents(true);  // the picture stretched to the frame

    // The rows hold pointers to the members, so the loop fills the members themselves. The boxes
    // are 1485 high and 1560 apart: the first ends at 120 + 1485 = 1605, leaving 75 before the
    // next at 1680, and the last ends at 4725, just above the buttons at 4800.
    const struct {
        Ctl<ClickLabel>* label;
        Ctl<QPlainTextEdit>* box;
        int labelLeft, labelWidth, top;
    } comments[] = {{&Label6, &Text6, 8400, 1095, 120},
                    {&Label12, &Text10, 8400, 1095, 1680},
                    {&Label13, &Text11, 8520, 975, 3240}};
    for (const auto& c : comments) {
        *c.label = MakeFieldLabel(w, QStringLiteral("Comments:"), c.labelLeft, c.top, c.labelWidth);
        *c.box = MakeBox<QPlainTextEdit>(w, 9600, c.top, 5175, 1485);
        MakeCommentBox(*c.box);
    }

    // Every box must have been made by now. Focus starts at the first name and reaches the
    // customer number last, although it stands at the top of the screen.
    const QList<QWidget*> order = {Text1, Text12, Text2,  Text9,  Text8, Text13, Text14, Text15, Text3,
                                   Text5, Text7,  Combo1, Text16, Text17, Text6, Text10, Text11, Text4};
    SetTabOrder(order);
    // The same list serves for the colouring, so a box left out of it misses both its tab position
    // and the grey. Text4 keeps the window's colour.
    for (QWidget* box : order)
        if (box != Text4.get()) SetBackColor(box, kBoxGrey);
}

void CaptureScreen::BuildButtons() {
    QWidget* w = Window();
    MakeCaptionedButton(w, {4560, 3120, 1575, 630}, QStringLiteral("Add"), ImgCom3, ClkImgCom3, Label26,
                        [this] { ImgCom3_Click(); });
    MakeCaptionedButton(w, {4560, 3720, 1575, 630}, QStringLiteral("Delete"), ImgCom5, ClkImgCom5, Label22,
                        [this] { ImgCom5_Click(); });
    // The three ending buttons are 1095 wide with gaps of 225: 11040 + 1095 + 225 = 12360, then
    // 13680. The last ends at 14775, level with the right edge of the comment boxes (9600 + 5175).
    MakeCaptionedButton(w, {11040, 4800, 1095, 915}, QStringLiteral(" No Changes"), ImgCom4, ClkImgCom4, Label39,
                        [this] { ImgCom4_Click(); });
    MakeCaptionedButton(w, {12360, 4800, 1095, 915}, QStringLiteral("Update"), ImgCom2, ClkImgCom2, Label23,
                        [this] { ImgCom2_Click(); });
    MakeCaptionedButton(w, {13680, 4800, 1095, 915}, QStringLiteral("Submit"), ImgCom1, ClkImgCom1, Label37,
                        [this] { ImgCom1_Click(); });
    // Must follow the buttons, since it shows and hides them. No customer has been looked up yet,
    // so Update and No Changes start hidden.
    EnterAddingState();

}

void CaptureScreen::ConnectHandlers() {
    WireCustomerControls();
    WireLookupsOnLeaving();
}

// ---- captions ---------------------------------------------------------------------------

void CaptureScreen::TranslateCaptions() {
    // A shared caption to be translated needs a row here; a label without one keeps its English
    // text. The three comment labels use the same key.
    const struct {
        Ctl<ClickLabel>* label;
        const char* key;
    } captions[] = {
        {&Label15, "C.Country"},       {&Label4, "C.customerid"},     {&Label10, "S.SSBE"},
        {&Label20, "I.Individual"},    {&Label21, "AtoB.Business"},   {&Label1, "FtoH.FirstName"},
        {&Label14, "KtoN.Middle"},     {&Label2, "KtoN.Ln"},          {&Label11, "S.Street"},
        {&Label9, "C.city"},           {&Label17, "S.State"},         {&Label16, "UtoZ.ZPC"},
        {&Label3, "FtoH.home"},        {&Label7, "C.Cell"},           {&Label8, "UtoZ.work"},
        {&Label5, "DtoE.Email"},       {&Label18, "AtoB.birth"},      {&Label19, "C.customersPicture"},
        {&Label6, "C.Comments"},       {&Label12, "C.Comments"},      {&Label13, "C.Comments"},
        {&Label26, "AtoB.Add"},        {&Label22, "DtoE.Delete"},     {&Label23, "UtoZ.Update"},
        {&Label37, "S.Submit"},        {&Label39, "KtoN.NoChanges"},
    };
    for (const auto& c : captions) {
        ClickLabel* label = *c.label;
        label->setText(Phrase(QString::fromLatin1(c.key)));
        // Fitted only after the text is set, because the translated words may be longer than the
        // English ones.
        FitCaption(label);
    }
    TranslateOwnCaptions();
}

// ---- states -------------------------------------------------------------------------------

void CaptureScreen::EnterFoundState() {
    // Both pictures of Submit go, the pressed one included, so nothing of it stays on screen
    // whichever was up. Submit is meant for adding a customer, and the one shown is already on
    // file.
    for (QWidget* c : {ImgCom1.get(), ClkImgCom1.get(), Label37.get()}) c->hide();
    // Only the unpressed pictures are shown; the pressed ones are left alone.
    for (QWidget* c : {ImgCom2.get(), Label23.get(), ImgCom4.get(), Label39.get()}) c->show();
}

// The reverse of EnterFoundState. Update and No Changes both act on a customer already on file, so
// they are hidden with their pressed pictures until one is found.
void CaptureScreen::EnterAddingState() {
    for (QWidget* c : {ImgCom1.get(), Label37.get()}) c->show();
    for (QWidget* c : {ImgCom2.get(), ClkImgCom2.get(), Label23.get(), ImgCom4.get(), ClkImgCom4.get(), Label39.get()})
        c->hide();
}

}  // namespace qv
