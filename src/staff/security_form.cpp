#include "staff/security_form.h"

#include <QLineEdit>

#include "db/table_openers.h"
#include "mainscreen/main_screen.h"
#include "mainscreen/passwords.h"
#include "platform/text.h"
#include "ui/caption_fitting.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"

namespace qv {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");
const QString kManagerpass = QStringLiteral("Managerpass");
const QString kDisabled = QString::fromLatin1(kPasswordsDisabled);

// What a new manager password is stored as: its hash. "none" is a password
// like any other here (only an employee's "none" means no log-in); the word
// "disabled" switches passwords off, as it always has.
QString ManagerStoredForm(const QString& plain) {
    return plain == kDisabled ? kDisabled : TypedPassword(plain).StoredForm();
}

// The old password as typed: "disabled" stands for the switched-off state.
TypedPassword OldPassword(const QString& plain) {
    return plain == kDisabled ? TypedPassword::PasswordsDisabled() : TypedPassword(plain);
}

QString InformationTitle() { return Tr(QStringLiteral("Information"), QStringLiteral("I.Information")); }
QString ErrorTitle() { return Tr(QStringLiteral("Error!"), QStringLiteral("DtoE.Error")); }

}  // namespace

// ---- design and load ------------------------------------------------------------

void Form10::BuildControls() {
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(w, VbColor(0x00F4ECE5));
    const struct {
        Ctl<ClickLabel>* caption;
        Ctl<QLineEdit>* box;
        const char* text;
    } rows[] = {
        {&Label1, &Text1, "Old Administrator Pass:"},
        {&Label2, &Text2, "New Administrator Pass:"},
        {&Label3, &Text3, "Retype New Pass:"},
    };
    int top = 180;
    for (const auto& r : rows) {
        *r.caption = MakeLabel(w, QString::fromLatin1(r.text), 120, top, 2280, 345, ScreenFont(kTahoma, 8.25, true));
        (*r.caption)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* box = new QLineEdit(w);
        Place(box, 2460, top, 2505, 345);
        box->setFont(ScreenFont(kTahoma, 9.75, true));
        MaskWithAsterisks(box);
        MakeKeyboardTargets({box});
        *r.box = box;
        top += 480;
    }

    const PictureToggle disable = MakePictureCheckBox(w, 240, 1710, 255, 255);
    ImgChk1 = disable.on;
    ImgUnChk1 = disable.off;
    Label4 = MakeLabel(w, QStringLiteral("Disable all Passwords (no protection needed)"), 600, 1650, 4365, 375,
                       ScreenFont(kTahoma, 8.25, true));
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label4->setWordWrap(true);
    OnClick(ImgChk1, [this] { ImgChk1_Click(); });
    OnClick(ImgUnChk1, [this] { ImgUnChk1_Click(); });

    constexpr int kTop = 2520, kWidth = 1515, kHeight = 1095, kPitch = 1665;
    MakeCaptionedButton(w, {120, kTop, kWidth, kHeight}, QStringLiteral("Submit Changes"), ImgCom2, ClkImgCom2,
                        Label22, [this] { ImgCom2_Click(); }, 495);
    MakeCaptionedButton(w, {120 + kPitch, kTop, kWidth, kHeight}, QStringLiteral("Clear All"), ImgCom3, ClkImgCom3,
                        Label5, [this] { ImgCom3_Click(); });
    MakeCaptionedButton(w, {120 + 2 * kPitch, kTop, kWidth, kHeight}, QStringLiteral(" Main Menu"), ImgCom1,
                        ClkImgCom1, Label6, [this] { ImgCom1_Click(); });
}

void Form10::Form_Load() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
    QString stored;
    {
        auto setup = OpenLocalSetup();
        if (!setup->Eof()) stored = setup->Text(kManagerpass);
    }
    // The two states in which the old password is no secret: passwords off,
    // and the factory password nobody has changed.
    if (stored == kDisabled)
        Text1->setText(kDisabled);
    else if (IsFactoryManagerPassword(stored))
        Text1->setText(QString::fromLatin1(kFactoryManagerPassword));
    Text1->setFocus();
}

void Form10::TranslateCaptions() {
    Label1->setText(Phrase(QStringLiteral("O.OAP")) + QLatin1Char(':'));
    // Its phrase is a key of its own: KtoN.NAP is the barcode-font sentence.
    Label2->setText(Phrase(QStringLiteral("N2.NAP")) + QLatin1Char(':'));
    Label3->setText(Phrase(QStringLiteral("PmtoR.RNP")) + QLatin1Char(':'));
    Label4->setText(Phrase(QStringLiteral("DtoE.Disable")));
    Label22->setText(Phrase(QStringLiteral("S.SubmitChanges")));
    Label5->setText(Phrase(QStringLiteral("C.ClearAll")));
    Label6->setText(Phrase(QStringLiteral("KtoN.MainMenu")));
    for (QLabel* l : {Label1.get(), Label2.get(), Label3.get(), Label4.get(), Label22.get(), Label5.get(), Label6.get()})
        FitCaption(l);
}

// ---- the switch, Clear All, Main Menu ---------------------------------------------

void Form10::ImgUnChk1_Click() {
    ImgUnChk1->hide();
    ImgChk1->show();
}

void Form10::ImgChk1_Click() {
    ImgChk1->hide();
    ImgUnChk1->show();
}

void Form10::ImgCom3_Click() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    for (QLineEdit* box : {Text1.get(), Text2.get(), Text3.get()}) box->clear();
    ImgChk1_Click();
}

void Form10::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    Unload();
    ShowMainScreen();
}

// ---- Submit Changes ------------------------------------------------------------------

void Form10::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    const auto ask = [](QLineEdit* box, const QString& text) {
        MsgBox(text, vbNoIcon, InformationTitle());
        box->setFocus();
    };
    if (Text1->text().isEmpty())
        return ask(Text1, Tr(QStringLiteral("Please enter the old password"), QStringLiteral("PtoPl_G.PETO")));
    const bool disable = DisableChecked();
    // A new password of blanks alone would be stored empty: nobody could
    // log in with it.
    if (!disable && TrimSpaces(Text2->text()).isEmpty())
        return ask(Text2, Tr(QStringLiteral("Please enter the new manager's password"), QStringLiteral("PtoPl_G.PETN")));
    if (!disable && Text3->text().isEmpty())
        return ask(Text3,
                   Tr(QStringLiteral("Please re-enter the new manager's password"), QStringLiteral("Pl_ItoPl.PRTN")));
    if (disable)
        return ReplaceManagerPassword(kDisabled, Tr(QStringLiteral("Manager's Password DISABLED successfully!"),
                                                    QStringLiteral("KtoN.ManagersPassword")));
    // Retyped exactly: a trailing blank in one of them is a different password.
    if (Text2->text() != Text3->text()) {
        MsgBox(Tr(QStringLiteral("The two new passwords are not matching!"), QStringLiteral("TtoTh.TTNP")),
               vbCritical, ErrorTitle());
        return;
    }
    // Hashed before the register's file is opened: the hash reads the
    // shared file's salt.
    ReplaceManagerPassword(ManagerStoredForm(TrimSpaces(Text2->text())),
                           Tr(QStringLiteral("Data updated successfully!"), QStringLiteral("DtoE.DataUpdated")));
}

void Form10::ReplaceManagerPassword(const QString& newStored, const QString& doneMessage) {
    const TypedPassword old = OldPassword(TrimSpaces(Text1->text()));
    bool replaced = false;
    {
        auto setup = OpenLocalSetup();
        if (!setup->Eof() && PasswordMatches(setup->Text(kManagerpass), old)) {
            setup->Edit();
            setup->SetValue(kManagerpass, newStored);
            setup->Update();
            replaced = true;
        }
    }
    if (replaced)
        MsgBox(doneMessage, vbInformation, InformationTitle());
    else
        MsgBox(Tr(QStringLiteral("The old password you've typed is incorrect!"), QStringLiteral("TtoTh.TOPY")),
               vbCritical, ErrorTitle());
    // Also after a wrong old password: every screen closes and the main
    // screen starts again with its splash and a log-in under the register's
    // setting. The open sale stays on the ticket, unlike a settings restart.
    UnloadAllForms();
    ShowMainScreen();
}

}  // namespace qv
