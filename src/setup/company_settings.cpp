// The company and register information screen: eight boxes of the
// register's own Setup row, checked for emptiness in the order the receipt
// needs them most (its end lines first).

#include "setup/company_settings.h"

#include <QLineEdit>

#include "db/table_openers.h"
#include "language/caption_phrases.h"
#include "mainscreen/main_screen.h"
#include "platform/text.h"
#include "setup/settings_rows.h"
#include "setup/setup_controls.h"
#include "ui/caption_fitting.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/keyboard_target.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

// One row of the screen: its caption, its box, the field it edits and what
// an empty box is told, in English and as the phrase after "PtoPl_G.PET"
// with what follows it (an end line names its number, as its caption does:
// a new register has line 1 only, and the owner must see which is missing).
struct CompanyRow {
    Ctl<ClickLabel> Form9::*label;
    const char* caption;
    Ctl<QLineEdit> Form9::*box;
    const char* field;
    int top;
    const char* refusal;
    const char* refusalKey;
    const char* refusalEnding = "";
};

// In the order of the checks (and of the stores): the three end lines, then
// the company and the register.
constexpr CompanyRow kRows[] = {
    {&Form9::Label1, "End of receipt message Line 1:", &Form9::Text1, "endmsg", 1920,
     "Please enter a message for the end of your receipt in Line 1 (like \"THANK YOU\")", "DtoE.End", " 1"},
    {&Form9::Label7, "End of receipt message Line 2:", &Form9::Text7, "endmsg2", 2280,
     "Please enter a message for the end of your receipt in Line 2 (like \"THANK YOU\")", "DtoE.End", " 2"},
    {&Form9::Label8, "End of receipt message Line 3:", &Form9::Text8, "endmsg3", 2640,
     "Please enter a message for the end of your receipt in Line 3 (like \"THANK YOU\")", "DtoE.End", " 3"},
    {&Form9::Label2, "Company Name:", &Form9::Text2, "CompanyName", 120, "Please enter the name of your company",
     "C.CompanyName"},
    {&Form9::Label3, "Company Phone:", &Form9::Text3, "companyphone", 480,
     "Please enter your company's telephone number", "C.companyphone"},
    {&Form9::Label4, "Company Address:", &Form9::Text4, "companyaddress", 840, "Please enter your company's address",
     "C.companyaddress"},
    {&Form9::Label5, "Register:", &Form9::Text5, "register", 1200, "Please enter the register ID", "PmtoR.registerid"},
    {&Form9::Label6, "Location:", &Form9::Text6, "location", 1560, "Please enter the location ID", "KtoN.location"},
};

// The boxes from top to bottom: the order of the tab key.
constexpr int kTopToBottom[] = {3, 4, 5, 6, 7, 0, 1, 2};

QString RefusalText(const CompanyRow& row) {
    if (LanguageIsEnglish()) return QLatin1String(row.refusal);
    return Phrase(QStringLiteral("PtoPl_G.PET")) + QLatin1Char(' ') + Phrase(QLatin1String(row.refusalKey)) +
           QLatin1String(row.refusalEnding);
}

}  // namespace

void Form9::BuildControls() {
    DesignSettingsScreen(*this, kDesignWidth, kDesignHeight);
    QWidget* w = Window();
    for (int index : kTopToBottom) {
        const CompanyRow& row = kRows[index];
        ClickLabel* label = MakeSettingsLabel(w, QLatin1String(row.caption), 120, row.top + 30, 2655, 255);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        this->*(row.label) = label;
        QLineEdit* box = MakeSettingsBox(w, QString(), 2880, row.top, 3495);
        this->*(row.box) = box;
        MakeKeyboardTargets({box});
    }
    static constexpr SettingsButton<Form9> kButtons[] = {
        {&Form9::ImgCom2, &Form9::ClkImgCom2, &Form9::Label9, " Submit Changes", 120, &Form9::ImgCom2_Click},
        {&Form9::ImgCom3, &Form9::ClkImgCom3, &Form9::Label35, "Clear All", 2400, &Form9::ImgCom3_Click},
        {&Form9::ImgCom1, &Form9::ClkImgCom1, &Form9::Label10, " Main Menu", 5400, &Form9::ImgCom1_Click},
    };
    MakeSettingsButtons(*this, kButtons, 3120);
}

void Form9::Form_Load() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
    settingsLoad_.Begin();
    settingsLoad_.Read(SettingsFile::Local, [this] {
        auto t = OpenLocalSetup();
        const Recordset& row = SettingsRow(t.rs());
        for (const CompanyRow& r : kRows) (this->*(r.box))->setText(row.Text(QLatin1String(r.field)));
    });
    OfferButton(ImgCom2, ClkImgCom2, Label9, settingsLoad_.Complete());
    Text2->setFocus();
}

void Form9::TranslateCaptions() {
    SetCaptionPhrases({
        {Label2, "C.CompanyName", ":"},
        {Label3, "C.companyphone", ":"},
        {Label4, "C.companyaddress", ":"},
        {Label5, "PmtoR.register", ":"},
        {Label6, "KtoN.location", ":"},
        {Label1, "DtoE.End", " 1:"},
        {Label7, "DtoE.End", " 2:"},
        {Label8, "DtoE.End", " 3:"},
        {Label9, "S.SubmitChanges"},
        {Label35, "C.ClearAll"},
        {Label10, "KtoN.MainMenu"},
    });
    for (QLabel* l : {Label2.get(), Label3.get(), Label4.get(), Label5.get(), Label6.get(), Label1.get(),
                      Label7.get(), Label8.get(), Label9.get(), Label35.get(), Label10.get()})
        FitCaption(l);
}

// ---- buttons ------------------------------------------------------------------

void Form9::ImgCom2_Click() {
    if (!settingsLoad_.AllowsSaving()) return;
    PressButtonPause(ImgCom2, ClkImgCom2);
    if (RefuseEmptyBox() || !StoreSettings()) return;
    if (LanguageIsEnglish())
        MsgBox(QStringLiteral("Data updated successfully!"), vbInformation, QStringLiteral("Information"));
    else
        MsgBox(Phrase(QStringLiteral("DtoE.DataUpdated")), vbInformation, Phrase(QStringLiteral("I.Information")));
    RestartMainScreen();
}

// Only the empty text is empty: a box of blanks passes and stores "".
bool Form9::RefuseEmptyBox() {
    for (const CompanyRow& row : kRows) {
        QLineEdit* box = this->*(row.box);
        if (!box->text().isEmpty()) continue;
        MsgBox(RefusalText(row), vbInformation, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
        box->setFocus();
        // The keyboard types into it at once, whether or not the window
        // has the focus to give it.
        KeyboardTarget = box;
        return true;
    }
    return false;
}

bool Form9::StoreSettings() {
    QString company, registerName, location;
    const bool saved = SaveSettings(SettingsFile::Local, [&] {
        auto t = OpenLocalSetup();
        Recordset& row = SettingsRow(t.rs());
        row.Edit();
        for (const CompanyRow& r : kRows) row.SetValue(QLatin1String(r.field), TrimSpaces((this->*(r.box))->text()));
        row.Update();
        company = row.Text(QStringLiteral("CompanyName"));
        registerName = row.Text(QStringLiteral("register"));
        location = row.Text(QStringLiteral("location"));
    });
    if (!saved) return false;
    RegisterName = registerName;
    LocationName = location;
    // The main screen is loaded again right after; it is not loaded here
    // only to be told.
    ShowNewCompanyName(company);
    return true;
}

void Form9::ImgCom3_Click() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    for (const CompanyRow& row : kRows) (this->*(row.box))->clear();
}

void Form9::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    Unload();
    ShowMainScreen();
}

}  // namespace qv
