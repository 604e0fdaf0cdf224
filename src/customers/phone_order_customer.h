#pragma once
// The phone-order customer screen: a pickup or delivery order is filed under
// the guest's phone number. The pickup and delivery screen opens it with the
// number in the home-phone box, looked up; the cashier finds, adds or
// updates the guest, and the screen opens the order screen for the number
// with the banner DELIVERY or PICKUP.
//
//   screen<Form56>().OpenForPhone(TrimSpaces(phone), form55.DeliveryChosen());

#include "customers/capture_screen.h"

namespace qv {

class Form56 : public CaptureScreen {
public:
    Form56();

    static constexpr int kDesignWidth = 14835;
    static constexpr int kDesignHeight = 5760;

    // Writes the phone into the home-phone box, looks it up and shows the
    // screen modeless; an open screen is reused. `delivery` is the kind
    // chosen on the pickup and delivery screen, kept for the ending.
    void OpenForPhone(const QString& phone, bool delivery);

protected:
    void Form_Load() override;
    bool MayEnd() override;
    void EndWithCustomer() override { OpenPhoneOrder(); }
    void NamePromptCancelled(bool update) override;
    void CustomerNotFound() override;

private:
    // The order screen opened for the home phone, with the customer of
    // Text4 (the walk-in customer when no customer has that number).
    void OpenPhoneOrder();

    bool delivery_ = true;
};

}  // namespace qv
