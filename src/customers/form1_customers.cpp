// The main screen's Customer menu entries of the customer records.

#include "customers/customer_editor.h"
#include "mainscreen/form1.h"

namespace qv {

// "Customer Search, Add, Update": no access right; the editor opens beside
// the main screen.
void Form1::ci_Click() {
    Form21& editor = screen<Form21>();
    editor.Load();
    editor.Show();
}

}  // namespace qv
