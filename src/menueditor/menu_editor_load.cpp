// The editors' load, their captions in another language, the way back to the
// main screen, and the one way every operation writes: all of it or none.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "db/table_openers.h"
#include "mainscreen/main_screen.h"
#include "menueditor/menu_editors.h"
#include "ui/caption_fitting.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"

namespace qv {

void MenuEditor::OpenEditor() {
    loadFailed_ = false;
    Load();
    if (loadFailed_) {
        Unload();
        return;
    }
    Show();
}

void MenuEditor::Form_Load() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
    try {
        // A menu not set up yet starts with one row of free tabs.
        {
            auto t = design_.openTabs();
            if (t->Eof()) {
                t->AddNew();
                t->Update();
            }
        }
        ReloadFirstTabRow();
        ShowMenuPage();
    } catch (const DbError& e) {
        loadFailed_ = true;
        MsgBox(e.text(), vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
    }
}

void MenuEditor::TranslateCaptions() {
    const struct {
        const char* control;
        const char* phrase;
    } texts[] = {
        {"Frame4", "S.SUBMENUS"}, {"Label38", "DtoE.edit"},      {"Label5", "AtoB.Add"},  {"Frame1", "C.Click"},
        {"Label3", "S.SFP"},      {"Label4", "AtoB.ButtonText"}, {"Text1", "O.OB"},       {"Label30", "DtoE.DLS"},
        {"Label1", "DtoE.DLP"},   {"Label39", "S.SelectFile"},   {"Label19", "C.Cancel"}, {"Label2", "KtoN.MainMenu"},
    };
    for (const auto& t : texts) {
        const QString phrase = Phrase(QLatin1String(t.phrase));
        QWidget* control = Control(QLatin1String(t.control));
        if (auto* frame = qobject_cast<QGroupBox*>(control))
            frame->setTitle(phrase);
        else if (auto* box = qobject_cast<QLineEdit*>(control))
            box->setText(phrase);
        else
            static_cast<QLabel*>(control)->setText(phrase);
    }
    for (const char* label :
         {"Label38", "Label5", "Label3", "Label4", "Label30", "Label1", "Label39", "Label19", "Label2"})
        FitCaption(ControlAs<QLabel>(QLatin1String(label)));
    QGroupBox* first = design_.frame1FittedFirst ? Frame1 : Frame4;
    QGroupBox* second = design_.frame1FittedFirst ? Frame4 : Frame1;
    FitFrameCaption(first, ASF);
    FitFrameCaption(second, ASF);
}

void MenuEditor::ImgCom100_Click() {
    Press(100);
    Unload();
    ReturnToMainScreen();
}

void Form37::ReturnToMainScreen() {
    // The main screen takes its tabs and quick buttons afresh from the first
    // tab row, whatever row the editor showed last.
    RunHandler([] { RefreshQuickMenu(); });
    ShowMainScreen();
}

// The order screen reads its menu itself whenever it shows it.
void Form38::ReturnToMainScreen() { ShowMainScreen(); }

bool MenuEditor::WriteAtOnce(const std::function<void()>& writes, bool startOverOnFailure) {
    try {
        DbHandle pages = OpenDatabase(DatabasePath);
        DbHandle tabs = OpenDatabase(*design_.tabFile ? QString::fromLatin1(design_.tabFile) : DatabasePath);
        // The same file twice is one transaction with a nested part.
        InOneTransaction(pages.db(), [&] { InOneTransaction(tabs.db(), writes); });
        return true;
    } catch (const DbError& e) {
        MsgBox(e.text(), vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
        if (startOverOnFailure) StartOver();
        return false;
    }
}

void MenuEditor::StartOver() {
    RunHandler([this] {
        ReloadFirstTabRow();
        ShowMenuPage();
    });
}

void MenuEditor::Press(int number) {
    PressButtonPause(Control(QStringLiteral("ImgCom%1").arg(number)),
                     Control(QStringLiteral("ClkImgCom%1").arg(number)));
}

}  // namespace qv
