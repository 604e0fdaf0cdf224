#pragma once
// The address labels of a mailing list on a sheet of labels: one label a
// record of the merge file, its lines the fields that the include boxes
// name, in a size at which every line fits the label's height.

#include "platform/label_sheet.h"

namespace qv {

// The lines of an address label: "Contact_Name"; with the address
// "Address", "City, State Postal_Code" and "Country"; with the e-mails
// "email"; with the phones "Phone1" to "Phone3". Each in Arial at `points`.
LabelLayout AddressLabelLayout(bool address, bool emails, bool phones, double points);
// The size (points) at which `lines` lines fill no more than the label's
// height, 10 at the most.
double AddressLabelPoints(const LabelProduct& product, int lines);

}  // namespace qv
