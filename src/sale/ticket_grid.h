#pragma once
// The ticket grid of the main screen, bound to the register's SalesGrid.

namespace qv {

class Form1;

// Gives the grid its model of the ticket's lines and connects its line
// selection to "Line Number:". Run at each load of the main screen.
void BindTicketGrid(Form1& f);

}  // namespace qv
