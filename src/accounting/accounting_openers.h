#pragma once
// The main screen's way into the checkbook.

namespace qv {

// "Accounting", and "Customer Credit", which opens the same register.
void OpenCheckbook();

}  // namespace qv
