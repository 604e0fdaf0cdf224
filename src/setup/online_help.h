#pragma once
// "Online-Help": the support web page in an embedded browser, with Back,
// Forward and " Main Menu" sized for a touch screen. Every opening starts
// again at the help page's address; the page's own dialog boxes are
// answered silently.

#include <QRect>

#include "ui/screen.h"

class QWebEngineView;

namespace qv {

class ClickLabel;

class Form65 : public Screen {
public:
    Form65() : Screen("Form65") {}

    // The size of the main screen.
    static constexpr int kDesignWidth = 15360;
    static constexpr int kDesignHeight = 11075;

    // None where web pages cannot be shown to the user running the program.
    Ctl<QWebEngineView> WebBrowser1{this};
    Ctl<ClickLabel> ImgCom72{this}, ClkImgCom72{this};  // Back
    Ctl<ClickLabel> ImgCom73{this}, ClkImgCom73{this};  // Forward
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label2{this};  // Main Menu

    void ImgCom1_Click();   // Main Menu: the page stops loading, the screen goes
    void ImgCom72_Click();  // Back, when there is an earlier page
    void ImgCom73_Click();  // Forward, when there is a later page

    // Centred on a display larger than 1024 x 768 pixels, else at its top
    // left corner.
    void PlaceOnDisplay(const QRect& display);

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void OpenHelpPage();
};

// The notice before the online help, naming the page's address.
void ShowHelpNotice();

}  // namespace qv
