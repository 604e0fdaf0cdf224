#pragma once
// The floor designer: which of the 54 table positions are tables, what
// each is called, and whether the floor view shows the bar. It always opens
// empty, and " Submit Changes" stores the whole layout it shows.

#include <QPointer>
#include <array>

#include "ui/screen.h"

class QCheckBox;

namespace qv {

class ClickLabel;
struct FloorLayout;

class Form52 : public Screen {
public:
    Form52() : Screen("Form52") {}

    static constexpr int kDesignWidth = 13200;
    static constexpr int kDesignHeight = 4590;
    static constexpr int kBarBox = 55;

    // Check1..Check54, the table positions, and Check55, the bar.
    QCheckBox* Check(int n);
    // A box's caption as the user gave it (shown with any "&" kept as typed).
    QString Caption(int n);
    void SetCaption(int n, const QString& caption);

    Ctl<ClickLabel> ImgCom3{this}, ClkImgCom3{this}, Label35{this};  // "Clear All"
    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this}, Label4{this};   // " Submit Changes"
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label3{this};   // " Main Menu"

    // Set by the load, in the chosen language.
    QString DesignationPrompt;
    QString TableBoxText;  // an unticked table box
    QString BarBoxText;    // the unticked bar box

    void Check_Click(int n);  // table boxes 1..54: ticked asks for a designation
    void Check55_Click();
    void ImgCom3_Click();  // Clear All
    void ImgCom4_Click();  // Submit Changes: the layout stored
    void ImgCom1_Click();  // Main Menu: nothing stored

    // What the boxes say: a ticked table box's caption, else "none".
    FloorLayout Layout();

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void MakeButton(Ctl<ClickLabel>& normal, Ctl<ClickLabel>& pressed, Ctl<ClickLabel>& caption, const QString& text,
                    int left, int labelTop, int labelHeight, void (Form52::*onClick)());
    void TranslateCaptions();

    std::array<QPointer<QCheckBox>, kBarBox> checks_;
};

// "Re-Design Floor View" of the Setup menu (the menu checks pass12).
void OpenFloorDesigner();

}  // namespace qv
