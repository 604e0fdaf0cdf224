#pragma once
// The printed customer list: the page Form29 (never shown) filled 49
// customers at a time (number, "Lname, FName", home phone, e-mail) and
// printed whole on the reports printer, one document a run.
//
//   PrintCustomerList();

#include "reports/list_page.h"

namespace qv {

class ClickLabel;

// Frame1 "Customer Database"; the columns number, name, phone, e-mail.
class Form29 : public ListPageScreen {
public:
    Form29() : ListPageScreen("Form29") {}

    Ctl<ClickLabel> ASF{this};  // scratch label of the frame caption's fitting

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void TranslateCaptions();
};

// Prints every customer in stored order, fields as stored ("none" prints as
// "none"); every run starts at page 1, and an empty file still prints its
// headed page. A step that fails is passed over without a message.
void PrintCustomerList();

}  // namespace qv
