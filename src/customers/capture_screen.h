#pragma once
// What the two screens that capture a guest share: the checkout customer
// screen at the end of a sale and the phone-order customer screen before a
// pickup or delivery order. One layout, one set of captions, the lookups on
// leaving a box, and Submit, Update and No Changes, which end the screen
// the way the screen says (the sale stored, the order opened).

#include "customers/customer_screen.h"

namespace qv {

class CaptureScreen : public CustomerScreen {
public:
    // ---- captions ----
    Ctl<ClickLabel> Label4{this}, Label10{this}, Label20{this}, Label21{this}, Label11{this}, Label9{this},
        Label17{this}, Label16{this}, Label15{this}, Label3{this}, Label7{this}, Label8{this}, Label5{this},
        Label19{this}, Label6{this}, Label12{this}, Label13{this};
    Ctl<ClickLabel> Label37{this}, Label23{this}, Label39{this}, Label26{this}, Label22{this};

    // " No Changes"
    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this};

    // ---- handlers ----
    void ImgCom1_Click();  // Submit
    void ImgCom2_Click();  // Update
    void ImgCom4_Click();  // No Changes

    // Set by FindDuplicateName when the typed name is on file; Submit clears it.
    bool SameCustomerName = false;
    void FindDuplicateName();

protected:
    CaptureScreen(const char* name, const Design& design, int designWidth, int designHeight)
        : CustomerScreen(name, design), designWidth_(designWidth), designHeight_(designHeight) {}

    void BuildControls() override;
    // The screen's own controls, after the shared ones.
    virtual void BuildOwnControls() {}
    void TranslateCaptions();
    virtual void TranslateOwnCaptions() {}
    void EnterFoundState() override;
    void EnterAddingState() override;
    void Form_CloseRequest() override {}  // only the buttons end the screen

    // ---- the endings, each the screen's own ----
    // Whether the screen may end now; checked before anything is written.
    virtual bool MayEnd() { return true; }
    // The customer of Text4 taken on.
    virtual void EndWithCustomer() = 0;
    // A name prompt of Submit or of Update was cancelled.
    virtual void NamePromptCancelled(bool update) = 0;
    // Update found no customer with the number shown (after its message).
    virtual void CustomerNotFound() = 0;
    // The number of Text4 when a customer has it.
    std::optional<long> CustomerOfNumberBox();

private:
    enum class Ending { StayOpen, WithCustomer, SubmitCancelled, UpdateCancelled, NotFound };
    void BuildBoxes();
    void BuildButtons();
    void ConnectHandlers();
    Ending SubmitCustomer();
    Ending UpdateCustomer();
    void End(Ending ending);

    int designWidth_, designHeight_;
};

}  // namespace qv
