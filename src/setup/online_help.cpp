/*
 * Shows a support web page inside a screen of the program, with picture buttons for the browser's
 * history and for the way back to the main screen. BuildControls makes the browser only where
 * WebPagesRefusal() has nothing to say, so the later steps ask WebBrowser1.peek() before they
 * touch it. Form_Load translates, sizes and places the screen, then hands over to OpenHelpPage,
 * which either tells why no page comes or loads the address and silences the page. ShowHelpNotice
 * needs no screen: it is a message box that names the same address.
 */
#include "setup/online_help.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "mainscreen/main_screen.h"
#include "platform/installation_settings.h"
#include "platform/web_pages.h"
#include "ui/caption_fitting.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"

namespace qv {
namespace {

// A page that shows no dialog boxes of its own: script alerts, questions and
// prompts are answered at once, as if dismissed, once the page is silent.
class SilentPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    // False until OpenHelpPage has asked for the first load; until then the dialogs go to the base
    // class.
    bool silent = false;

protected:
    void javaScriptAlert(const QUrl& origin, const QString& text) override {
        if (!silent) QWebEnginePage::javaScriptAlert(origin, text);
    }
    bool javaScriptConfirm(const QUrl& origin, const QString& text) override {
        return silent ? false : QWebEnginePage::javaScriptConfirm(origin, text);
    }
    // When silent, false reports a cancelled prompt and *result is left unwritten.
    bool javaScriptPrompt(const QUrl& origin, const QString& text, const QString& value, QString* result) override {
        return silent ? false : QWebEnginePage::javaScriptPrompt(origin, text, value, result);
    }
};

}  // namespace

void Form65::BuildControls() {
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(w, VbColor(0x00F4ECE5));

    // The browser engine starts with the first opening of the help, not
    // with the program; where it cannot start at all, the screen has no
    // browser (the engine would end the program).
    if (WebPagesRefusal().isEmpty()) {
        auto* view = new QWebEngineView(w);
        // The view is the page's parent and deletes it. OpenHelpPage casts the view's page to
        // SilentPage without a check, so no other kind of page may be set here.
        view->setPage(new SilentPage(PrivateWebProfile(), view));
        Place(view, 120, 120, 15015, 9855);
        WebBrowser1 = view;
    }

    const PictureButton back = MakePictureButton(w, 6480, 10200, 690, 585);
    const PictureButton forward = MakePictureButton(w, 8040, 10200, 690, 585);
    for (ClickLabel* picture : {back.normal, back.pressed}) MarkDirection(picture, true);
    for (ClickLabel* picture : {forward.normal, forward.pressed}) MarkDirection(picture, false);
    ImgCom72 = back.normal;
    ClkImgCom72 = back.pressed;
    ImgCom73 = forward.normal;
    ClkImgCom73 = forward.pressed;
    OnClick(ImgCom72, [this] { ImgCom72_Click(); });
    OnClick(ImgCom73, [this] { ImgCom73_Click(); });

    const PictureButton menu = MakePictureButton(w, 14040, 10080, 1095, 915);
    ImgCom1 = menu.normal;
    ClkImgCom1 = menu.pressed;
    Label2 = MakeCaption(w, QStringLiteral(" Main Menu"), 14160, 10320, 855, 375, menu.normal);
    OnClick(ImgCom1, [this] { ImgCom1_Click(); });
}

void Form65::Form_Load() {
    // In English the caption given by BuildControls stays.
    if (!LanguageIsEnglish()) {
        Label2->setText(Phrase(QStringLiteral("KtoN.MainMenu")));
        FitCaption(Label2);
    }
    // The size comes before the placing, because PlaceOnDisplay centres by Width() and Height().
    Resize(kDesignWidth, kDesignHeight);
    PlaceOnDisplay(QGuiApplication::primaryScreen()->geometry());
    OpenHelpPage();
}

void Form65::PlaceOnDisplay(const QRect& display) {
    // Display geometry is in pixels and Move takes twips, so each part is converted first. The
    // display's own x and y are added, which keeps the screen on a display that does not begin at
    // 0, 0.
    if (FitDisplay(display.width(), display.height()).centred)
        Move(PixelsToTwips(display.x()) + CenteredOffset(PixelsToTwips(display.width()), Width()),
             PixelsToTwips(display.y()) + CenteredOffset(PixelsToTwips(display.height()), Height()));
    else
        Move(PixelsToTwips(display.x()), PixelsToTwips(display.y()));
}

void Form65::OpenHelpPage() {
    // Asked before the network: without a browser a connection would not help, so the message
    // gives the address to open elsewhere.
    if (!WebBrowser1.peek()) {
        MsgBox(QStringLiteral("The help page cannot be shown here. ") + WebPagesRefusal() +
                   QStringLiteral("\r\nThe same help is at ") + HelpPageAddress(),
               vbCritical, QStringLiteral("Error"));
        return;
    }
    if (NetworkOffline()) {
        MsgBox(Tr(QStringLiteral("You must have an active internet connection to get online help!"),
                  QStringLiteral("UtoZ.YMH"), QStringLiteral("!")),
               vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
        return;
    }
    WebBrowser1->load(QUrl(HelpPageAddress()));
    // load() only starts the loading and returns. The flag belongs to the page object, so it also
    // holds for pages reached later by links, Back or Forward.
    static_cast<SilentPage*>(WebBrowser1->page())->silent = true;
}

void Form65::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    // Loading is stopped while the view still exists, before Unload().
    if (QWebEngineView* view = WebBrowser1.peek()) view->stop();
    Unload();
    ShowMainScreen();
}

// With no page to go to, the browser does nothing, and nothing is said.
void Form65::ImgCom72_Click() {
    PressButtonPause(ImgCom72, ClkImgCom72);
    if (QWebEngineView* view = WebBrowser1.peek()) view->back();
}

void Form65::ImgCom73_Click() {
    PressButtonPause(ImgCom73, ClkImgCom73);
    if (QWebEngineView* view = WebBrowser1.peek()) view->forward();
}

void ShowHelpNotice() {
    const QString q = QStringLiteral("\"");
    const QString address = q + HelpPageAddress() + q;
    if (LanguageIsEnglish()) {
        MsgBox(QStringLiteral("If you experience any difficulties running this \"Online-Help\" browser, you can "
                              "access the same \"Online-Help\" by going to ") +
                   address,
               vbInformation, QStringLiteral("Information"));
        return;
    }
    // The quoted help title is used twice in the sentence below, which is pieced together from
    // separate phrases; the address comes last, as in English.
    const QString help = q + Phrase(QStringLiteral("O.OH")) + q;
    MsgBox(Phrase(QStringLiteral("I.IYEA")) + QLatin1Char(' ') + help + QLatin1Char(' ') +
               Phrase(QStringLiteral("AtoB.Browser")) + QStringLiteral(", ") + Phrase(QStringLiteral("UtoZ.YCA")) +
               QLatin1Char(' ') + help + QLatin1Char(' ') + Phrase(QStringLiteral("AtoB.byGoing")) + QLatin1Char(' ') +
               address,
           vbInformation, Phrase(QStringLiteral("I.Information")));
}

}  // namespace qv
