/*
 * Lays out a fixed-size screen with the licence terms in a read-only box beside a picture and the
 * program's name. OpenAbout takes the Form11 that screen<Form11>() gives and shows it.
 * BuildControls makes the controls and must run before Form_Load, which completes the name caption
 * it finds in Label3. OK unloads the screen and then brings Form1 forward.
 */
#include "dialogs/about_form.h"

#include <QPlainTextEdit>

#include "ui/controls.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/product_pictures.h"
#include "ui/program_version.h"

namespace qv {
namespace {

// The same words in every language: the terms are given as written.
const char* const kAgreement =
    "Please read these terms before you use Restaurant Quorvel. By using the program you agree to them.\n"
    "\n"
    "1. Use. You may install Restaurant Quorvel on the registers and office computers of your business and use it "
    "to run that business.\n"
    "\n"
    "2. Copies. You may make copies of the program and of its data for backup. You may not sell, rent or lend the "
    "program to others.\n"
    "\n"
    "3. Your data. The sales, stock, customer and staff records the program keeps are yours. Keep regular backup "
    "copies of them, and keep customers' and employees' details as the law of your country requires.\n"
    "\n"
    "4. Money and taxes. The program adds up sales, taxes, tips and wages as it is set up to do. Check its settings "
    "and its reports; you remain responsible for your accounts, tax returns and payroll.\n"
    "\n"
    "5. No warranty. The program is provided as it is, without warranty of any kind. We do not promise that it is "
    "free of faults or fit for a particular purpose.\n"
    "\n"
    "6. Limit of liability. To the extent the law allows, we are not liable for lost sales, lost profits, lost data "
    "or any other loss that comes from using the program or from being unable to use it.\n"
    "\n"
    "7. End. These terms end if you break them; you must then stop using the program and remove it.\n";

}  // namespace

void Form11::BuildControls() {
    QWidget* w = Window();
    // The text box ends at 2520 + 8055 = 10575, which leaves the same margin of 120 on the right
    // that the picture has on the left.
    Resize(10695, 5385);
    SetBackColor(w, VbColor(0x00F4ECE5));

    Label2 = MakeLabel(w, QStringLiteral("End User License Agreement :"), 4680, 480, 3735, 375,
                       ScreenFont(QStringLiteral("Tahoma"), 12, true));
    Label2->setAlignment(Qt::AlignCenter);

    Text1 = new QPlainTextEdit(w);
    Place(Text1, 2520, 840, 8055, 3495);
    Text1->setFont(ScreenFont(QStringLiteral("Tahoma"), 8.25));
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetBackColor(Text1, VbColor(0x00C0C0C0));
    SetForeColor(Text1, Qt::black);
    // Set as plain text, so the line breaks in kAgreement stand as written and nothing in it is
    // read as markup.
    Text1->setPlainText(QString::fromUtf8(kAgreement));

    Image1 = MakeLabel(w, QString(), 120, 1800, 2295, 1335, w->font());
    Image1->setScaledContents(true);
    // The picture is asked for at the label's own size, so the label has to be placed first.
    Image1->setPixmap(ProductPicture(Image1->size()));

    Label3 = MakeLabel(w, QStringLiteral("RESTAURANT QUORVEL"), 120, 3240, 2295, 375,
                       ScreenFont(QStringLiteral("Tahoma"), 8.25, true));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setWordWrap(true);  // the version goes under the name when both do not fit on one line

    MakeCaptionedButton(w, {480, 4560, 1575, 630}, QStringLiteral("OK"), ImgCom1, ClkImgCom1, Label24,
                        [this] { ImgCom1_Click(); });
}

void Form11::Form_Load() {
    CenterForm(*this);
    // The version is appended to what the label already says, so this relies on BuildControls
    // having just set the bare name.
    Label3->setText(Label3->text() + QLatin1Char(' ') + ProgramVersion);
}

void Form11::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    Unload();
    // FindScreen can give null, and then no screen is brought forward.
    if (Screen* main = FindScreen(QStringLiteral("Form1"))) main->Show();
}

void OpenAbout() { screen<Form11>().Show(); }

}  // namespace qv
