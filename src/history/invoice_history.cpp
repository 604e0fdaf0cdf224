// The invoice history screen: its design and load, the four ways it is
// opened, Find with its searches and " Main Menu". RePrint is in
// invoice_reprint.cpp, the refunds in invoice_refunds.cpp.

#include "history/invoice_history.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <cmath>

#include "ui/button_designs.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/regional.h"
#include "db/table_openers.h"
#include "platform/text.h"
#include "ui/data_control.h"
#include "ui/reprint_flags.h"
#include "ui/sale_in_progress.h"
#include "ui/wait_cursor.h"
#include "history/history_messages.h"
#include "history/invoice_lines.h"
#include "ui/caption_fitting.h"
#include "ui/phrases.h"
#include "mainscreen/main_screen.h"

namespace qv {
namespace {

// Every control on this screen, captions, boxes and grid alike, takes its font family from here
// and differs only in size and weight.
const QString kTahoma = QStringLiteral("Tahoma");
const QColor kGround = VbColor(0x00F4ECE5);

// The result boxes: caption and box side by side, one row every 390 twips,
// inside the "Result" frame.
constexpr int kRowTop = 300, kRowPitch = 390, kRowHeight = 330;
// Twips inside the frame. A left caption ends at 120 + 1560 = 1680 and its box starts at 1740, so
// 60 twips separate them, and the box ends at 4740.
constexpr int kLeftCaption = 120, kLeftCaptionWidth = 1560, kLeftBox = 1740, kLeftBoxWidth = 3000;
// The right pair keeps the same gap: 4920 + 1800 = 6720 against 6780. Its box ends at 6780 + 4740
// = 11520, just inside the frame's width of 11640.
constexpr int kRightCaption = 4920, kRightCaptionWidth = 1800, kRightBox = 6780, kRightBoxWidth = 4740;

// The row alone decides the height on the frame. Row 5, the lowest one used, starts at 300 + 5 *
// 390 = 2250 and ends at 2580, above the grid that BuildResult places at 2700. A seventh row would
// run into the grid.
QLineEdit* MakeBox(QWidget* parent, int left, int row, int width, const QString& text) {
    auto* box = new QLineEdit(text, parent);
    Place(box, left, kRowTop + row * kRowPitch, width, kRowHeight);
    box->setFont(ScreenFont(kTahoma, 9.75));
    return box;
}

// Uses the same row arithmetic as MakeBox, so a caption and its box with the same row number line
// up.
ClickLabel* MakeBoxCaption(QWidget* parent, const QString& text, int left, int row, int width) {
    ClickLabel* l =
        MakeLabel(parent, text, left, kRowTop + row * kRowPitch, width, kRowHeight, ScreenFont(kTahoma, 8.25, true));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// The invoice number typed for the number search: a plain whole number,
// blanks around it allowed.
std::optional<long> TypedInvoiceNumber(const QString& typed, bool* numeric) {
    // The two results are separate answers. numeric only tells whether the text is a number at
    // all, while the return value tells whether it can be an invoice number, and Find treats the
    // two failures differently.
    const std::optional<double> n = ParseNumber(TrimSpaces(typed));
    *numeric = n.has_value();
    // The range check comes before the cast because a long may have only 32 bits. 3000000000
    // therefore gives numeric true but no value, and so does a number with a fraction.
    if (!n || *n != std::floor(*n) || std::fabs(*n) > 2147483647.0) return std::nullopt;
    return long(*n);
}

}  // namespace

// ---- opening ------------------------------------------------------------------

// Every opening starts from a fresh screen, so that one use never inherits
// the buttons another use left shown or hidden.
void Form15::ReloadAs(Mode mode) {
    Unload();
    // Find reads the mode later, to decide which search to run and whether to look up the refunded
    // state.
    mode_ = mode;
    Load();
}

// A button is three controls, its two pictures and its caption. All three must go together, or the
// caption would be left standing without its picture.
void Form15::HideButton(ClickLabel* normal, ClickLabel* pressed, ClickLabel* caption) {
    normal->hide();
    pressed->hide();
    caption->hide();
}

// The only opening that leaves the option frame visible, and the only mode in which Find asks
// which option is selected.
void Form15::OpenLookup() {
    ReloadAs(Mode::Lookup);
    HideButton(ImgCom1, ClkImgCom1, Label21);
    HideButton(ImgCom2, ClkImgCom2, Label22);
    HideButton(ImgCom4, ClkImgCom4, Label19);
    // Must come after ReloadAs: TranslateCaptions, run from Form_Load, sets this label to the
    // prompt for an invoice number and would overwrite the text.
    Label1->setText(Tr(QStringLiteral("Input the search word here:"), QStringLiteral("I.ITS")));
    Show();
    Text1->setFocus();
}

// With the option frame hidden the user can't change the kind of search, and Find searches by
// invoice number whatever the option pictures say.
void Form15::OpenReprint() {
    ReloadAs(Mode::Reprint);
    Frame1->hide();
    HideButton(ImgCom2, ClkImgCom2, Label22);
    HideButton(ImgCom4, ClkImgCom4, Label19);
    Show();
    Text1->setFocus();
}

// Both refund buttons are visible from the start. After a number search ShowRefundedState hides or
// shows them to suit the invoice found.
void Form15::OpenRefund() {
    ReloadAs(Mode::Refund);
    Frame1->hide();
    HideButton(ImgCom1, ClkImgCom1, Label21);
    Show();
    Text1->setFocus();
}

// Prepares the screen without Show or setFocus. Its mode is neither Lookup nor Refund, so Find
// searches by number and leaves the refunded notice alone.
void Form15::LoadUnseen() {
    ReloadAs(Mode::Unseen);
    Hide();
    Frame1->hide();
    HideButton(ImgCom2, ClkImgCom2, Label22);
    HideButton(ImgCom4, ClkImgCom4, Label19);
}

// ---- design -------------------------------------------------------------------

void Form15::BuildControls() {
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(w, kGround);
    w->setWindowTitle(QStringLiteral("Restaurant Quorvel"));
    BuildSearch();
    BuildResult();
    BuildButtons();
    // Comes last because it attaches handlers to the controls that the three builders have just
    // stored in the members.
    ConnectHandlers();
}

void Form15::BuildSearch() {
    QWidget* w = Window();
    auto* frame = new QGroupBox(QStringLiteral("Search Invoice Database by :"), w);
    Place(frame, 120, 60, 6240, 1095);
    frame->setFont(ScreenFont(kTahoma, 8.25, true));
    Frame1 = frame;
    // The order of the entries gives the option numbers 1 to 4 that SelectedOption, ImgUnOpt_Click
    // and SearchCustomerLines use. A new order here needs the same change in their arrays and
    // tests.
    MakeCaptionedOptions(
        frame,
        {
            {&ImgOpt1, &ImgUnOpt1, &Label14, "Invoice#", {240, 330, 255, 255}, {570, 300, 2520, 315}},
            {&ImgOpt2, &ImgUnOpt2, &Label15, "Last Name", {3240, 330, 255, 255}, {3570, 300, 2520, 315}},
            {&ImgOpt3, &ImgUnOpt3, &Label16, "Phone number", {240, 690, 255, 255}, {570, 660, 2520, 315}},
            {&ImgOpt4, &ImgUnOpt4, &Label17, "E-mail address", {3240, 690, 255, 255}, {3570, 660, 2520, 315}},
        },
        ScreenFont(kTahoma, 8.25, true));

    // Fills the space to the right of the option frame. Form_Load hides it, and only
    // ShowRefundedState brings it up.
    Label12 = MakeLabel(w, QStringLiteral("This invoice has been refunded already !"), 6480, 120, 5280, 1035,
                        ScreenFont(kTahoma, 18, true));
    Label12->setAlignment(Qt::AlignCenter);
    Label12->setWordWrap(true);
    SetForeColor(Label12, VbColor(0x000000C0));

    Label1 =
        MakeLabel(w, QStringLiteral("Input the Invoice# here:"), 120, 1305, 2880, 315, ScreenFont(kTahoma, 9.75, true));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* box = new QLineEdit(w);
    Place(box, 3060, 1260, 3240, 405);
    box->setFont(ScreenFont(kTahoma, 12, true));
    Text1 = box;
    const PictureButton find = MakePictureButton(w, 6480, 1170, 1335, 585);
    ImgCom3 = find.normal;
    ClkImgCom3 = find.pressed;
    Label25 = MakeCaption(w, QStringLiteral("Find"), 6540, 1245, 1215, 435, find.normal);
}

void Form15::BuildResult() {
    QWidget* w = Window();
    auto* frame = new QGroupBox(QStringLiteral("Result"), w);
    Place(frame, 120, 1875, 11640, 5385);
    frame->setFont(ScreenFont(kTahoma, 8.25, true));
    Frame2 = frame;
    // Each entry ties a caption and a box to a side and a row. The place on the screen comes from
    // these two values, not from the order of the entries: the payment box, on the right in row 4,
    // starts at 300 + 4 * 390 = 1860.
    const struct {
        Ctl<ClickLabel>* caption;
        Ctl<QLineEdit>* box;
        const char* text;
        bool right;
        int row;
    } boxes[] = {
        {&Label2, &Text12, "Invoice ID:", false, 0},     {&Label3, &Text13, "Date :", false, 1},
        {&Label7, &Text8, "Time :", false, 2},           {&Label4, &Text9, "SalesPerson :", false, 3},
        {&Label5, &Text11, "Register :", false, 4},      {&Label6, &Text7, "Location :", false, 5},
        {&Label8, &Text4, "CustomerID", true, 0},        {&Label9, &Text5, "Customer Name:", true, 1},
        {&Label10, &Text2, "Customer Phone :", true, 2}, {&Label11, &Text3, "Customer e-mail :", true, 3},
        {&Label13, &Text6, "Payment:", true, 4},
    };
    for (const auto& b : boxes) {
        *b.caption = MakeBoxCaption(frame, QString::fromLatin1(b.text), b.right ? kRightCaption : kLeftCaption, b.row,
                                    b.right ? kRightCaptionWidth : kLeftCaptionWidth);
        *b.box = MakeBox(frame, b.right ? kRightBox : kLeftBox, b.row, b.right ? kRightBoxWidth : kLeftBoxWidth,
                         QStringLiteral(" "));
    }
    // The boxes are made holding a single blank. The invoice number box is the exception and
    // starts truly empty.
    Text12->clear();

    auto* grid = new QTableView(frame);
    Place(grid, 120, 2700, 11400, 2565);
    grid->setFont(ScreenFont(kTahoma, 8.25));
    // The grid only shows stored lines: one whole row at a time can be selected, and no cell can
    // be edited.
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->setDefaultSectionSize(TwipsToPixels(285));
    grid->verticalHeader()->hide();  // the lines, not row numbers
    grid->horizontalHeader()->setMinimumSectionSize(TwipsToPixels(900));
    DataGrid1 = grid;

    auto* data = new DataControl(w);
    Place(data, 120, 7710, 4320, 450);
    data->SetCaption(QStringLiteral("   Scroll Table"));
    data->SetGrid(grid);
    Adodc1 = data;

    ASF = MakeLabel(w, QStringLiteral("ASF"), 4560, 7800, 375, 255, ScreenFont(kTahoma, 8.25));
    // Never shown to the user. TranslateCaptions lends it to FitFrameCaption for the two frame
    // titles.
    ASF->hide();
}

void Form15::BuildButtons() {
    QWidget* w = Window();
    const struct {
        Ctl<ClickLabel>* normal;
        Ctl<ClickLabel>* pressed;
        Ctl<ClickLabel>* caption;
        const char* text;
    } buttons[] = {
        {&ImgCom2, &ClkImgCom2, &Label22, "Refund Selected"},
        {&ImgCom4, &ClkImgCom4, &Label19, "Refund All"},
        {&ImgCom1, &ClkImgCom1, &Label21, "RePrint"},
        {&ImgCom5, &ClkImgCom5, &Label18, " Main Menu"},
    };
    constexpr int kTop = 7380, kWidth = 1455, kHeight = 1095, kPitch = 1575;
    // Right-aligns the row of four with the Result frame: 11880 - 120 - (3 * 1575 + 1455) = 5580.
    // The last button starts at 5580 + 4725 = 10305 and ends at 11760, the frame's right edge. A
    // fifth button needs the factor 3 raised to 4.
    int left = kDesignWidth - 120 - (3 * kPitch + kWidth);
    for (const auto& b : buttons) {
        const PictureButton p = MakePictureButton(w, left, kTop, kWidth, kHeight);
        *b.normal = p.normal;
        *b.pressed = p.pressed;
        *b.caption =
            MakeCaption(w, QString::fromLatin1(b.text), left + 90, kTop + 180, kWidth - 180, kHeight - 360, p.normal);
        // The places are fixed when the screen is built, so a button that an opening hides leaves
        // a gap and the others don't move.
        left += kPitch;
    }
}

void Form15::ConnectHandlers() {
    OnClick(ImgCom3, [this] { ImgCom3_Click(); });
    OnClick(ImgCom1, [this] { ImgCom1_Click(); });
    OnClick(ImgCom4, [this] { ImgCom4_Click(); });
    OnClick(ImgCom2, [this] { ImgCom2_Click(); });
    OnClick(ImgCom5, [this] { ImgCom5_Click(); });
    // Only the unselected pictures react. Clicking the option that is already selected changes
    // nothing, so there is no way to end up with no option selected.
    ClickLabel* unselected[] = {ImgUnOpt1, ImgUnOpt2, ImgUnOpt3, ImgUnOpt4};
    for (int option = 1; option <= 4; ++option)
        OnClick(unselected[option - 1], [this, option] { ImgUnOpt_Click(option); });
    OnKeyPress(Text1, [this](int& k) { Text1_KeyPress(k); });
    MakeKeyboardTargets({Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text11, Text12, Text13});
    OnGotFocus(DataGrid1, [this] { DataGrid1_GotFocus(); });
}

// ---- load ---------------------------------------------------------------------

void Form15::Form_Load() {
    // The state of the previous use is dropped here. Until a number search succeeds found_.number
    // is 0, which the refund notice and the card copy take as no invoice.
    LineSelected = false;
    found_ = Found{};
    ImgOpt1->show();
    ImgUnOpt1->hide();
    Label12->hide();
    CenterForm(*this);
    // The builders have already set English captions, so English needs no lookup of phrases.
    if (!LanguageIsEnglish()) TranslateCaptions();
}

void Form15::TranslateCaptions() {
    const auto p = [](const char* key) { return Phrase(QString::fromLatin1(key)); };
    Frame1->setTitle(p("S.SIDB"));
    Frame2->setTitle(p("PmtoR.result"));
    Label14->setText(p("I.invoice"));
    Label15->setText(p("KtoN.Ln"));
    Label16->setText(p("PtoPl_G.phone"));
    Label17->setText(p("DtoE.EmailAddress"));
    Label12->setText(p("TtoTh.TIHB"));
    Label2->setText(p("I.II"));
    Label3->setText(p("DtoE.Date"));
    Label7->setText(p("TitoT.Time"));
    Label4->setText(p("S.salesperson"));
    Label5->setText(p("PmtoR.register"));
    Label6->setText(p("KtoN.location"));
    Label8->setText(p("C.customerid"));
    Label9->setText(p("C.CustomerName"));
    Label10->setText(p("C.CustomerPhone"));
    Label11->setText(p("C.CustomerEmail"));
    Label13->setText(p("PtoPl_G.payment"));
    Label22->setText(p("PmtoR.RefundSelected"));
    Label19->setText(p("PmtoR.RefundAll"));
    Label21->setText(p("PmtoR.Reprint"));
    Label18->setText(p("KtoN.MainMenu"));
    Adodc1->SetCaption(p("S.Scrolltable"));
    // The prompt for a number search. OpenLookup replaces it with the one for a search word after
    // the load.
    Label1->setText(p("I.ITIH"));
    Label25->setText(p("FtoH.Find"));
    // Runs once all the texts are in place, since the fitting concerns the translated text and not
    // the English one it replaced. A caption added above has to be added to this list too.
    for (QLabel* l : {Label25.get(), Label1.get(),  Label14.get(), Label15.get(), Label16.get(), Label17.get(),
                      Label12.get(), Label2.get(),  Label3.get(),  Label7.get(),  Label4.get(),  Label5.get(),
                      Label6.get(),  Label8.get(),  Label9.get(),  Label10.get(), Label11.get(), Label13.get(),
                      Label22.get(), Label19.get(), Label21.get(), Label18.get()})
        FitCaption(l);
    FitFrameCaption(Frame1, ASF);
    FitFrameCaption(Frame2, ASF);
}

// ---- small handlers ---------------------------------------------------------------

int Form15::SelectedOption() {
    // Tests isHidden rather than isVisible: a Qt widget counts as not visible while its window is
    // not shown, but isHidden reports only whether the picture itself was hidden.
    ClickLabel* selected[] = {ImgOpt1, ImgOpt2, ImgOpt3, ImgOpt4};
    for (int option = 1; option <= 4; ++option)
        if (!selected[option - 1]->isHidden()) return option;
    // With no selected picture showing, the search falls back to the invoice number.
    return 1;
}

void Form15::ImgUnOpt_Click(int option) {
    ClickLabel* on[] = {ImgOpt1, ImgOpt2, ImgOpt3, ImgOpt4};
    ClickLabel* off[] = {ImgUnOpt1, ImgUnOpt2, ImgUnOpt3, ImgUnOpt4};
    // Sets all four pairs on every click, so exactly one option looks selected. For option 3,
    // ImgOpt3 and the unselected pictures 1, 2 and 4 are shown and the other four hidden.
    for (int i = 1; i <= 4; ++i) {
        on[i - 1]->setVisible(i == option);
        off[i - 1]->setVisible(i != option);
    }
}

void Form15::Text1_KeyPress(int& keyAscii) {
    // 13 is the Enter key. It runs the same Find as the button, press included, but does nothing
    // while the box is empty.
    if (keyAscii == 13 && !Text1->text().isEmpty()) ImgCom3_Click();
}

// The grid gets a current row by itself whenever a search returns lines, so a current row doesn't
// prove a choice by the user. The focus arriving in the grid is taken as that sign.
void Form15::DataGrid1_GotFocus() { LineSelected = true; }

void Form15::ImgCom5_Click() {
    PressButtonPause(ImgCom5, ClkImgCom5);
    Unload();
    ShowMainScreen();
}

// ---- Find ---------------------------------------------------------------------

void Form15::ImgCom3_Click() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    // Lives until the function returns, so it also covers the early return and a reprint at the
    // end.
    const WaitCursor wait;
    // Without the search options only the invoice number is searched.
    const int option = mode_ == Mode::Lookup ? SelectedOption() : 1;
    if (option == 1) {
        bool numeric = false;
        // An empty box or text that is no number leaves the screen as it was, without a message.
        if (!Text1->text().isEmpty()) {
            const std::optional<long> number = TypedInvoiceNumber(Text1->text(), &numeric);
            if (numeric) {
                // A number that can't be an invoice number skips the database and gets the same
                // message as one that isn't stored. Returning there also keeps the card copy from
                // reprinting the invoice of an earlier search.
                const std::optional<InvoiceHeader> header = number ? ReadInvoiceHeader(*number) : std::nullopt;
                // Nothing found: the screen goes on showing what it showed.
                if (!header) return ShowInvoiceNotFound();
                Text12->setText(QString::number(header->number));
                Text13->setText(header->date);
                Text8->setText(header->time);
                Text9->setText(header->salesperson);
                Text11->setText(header->registerName);
                Text7->setText(header->location);
                Text4->setText(QString::number(header->customerNumber));
                // Without a Customer row the box is emptied, as joining two empty names would
                // leave a lone comma. The customer number above is still shown, because it comes
                // from the invoice's line.
                Text5->setText(header->customerFound ? header->lastName + QStringLiteral(", ") + header->firstName
                                                     : QString());
                Text2->setText(header->home);
                Text3->setText(header->email);
                Text6->setText(header->payment);
                PaymentText = header->payment;
                // Set only after a header was read. The customer searches leave it alone, so it
                // can name an invoice other than the ones the grid then lists.
                found_ = {header->number, header->customerNumber, header->payment, header->salesperson};
                ShowInvoiceLines(DataGrid1, header->number);
                // Has to follow each filling of the grid, because binding a new result switches
                // the money format off again.
                FormatMoneyColumns(DataGrid1);
            }
        }
    } else {
        // These searches fill only the grid. The header boxes keep what the last number search put
        // there.
        SearchCustomerLines(option);
    }
    if (mode_ == Mode::Refund) ShowRefundedState();
    // For the card copy one call to Find does the whole job: it searches, and prints if an invoice
    // is found.
    if (CardCopyReprint && found_.number != 0) Reprint();
}

void Form15::SearchCustomerLines(int option) {
    const QString typed = Text1->text();
    if (typed.isEmpty()) return;
    if (option == 4) {
        // A blank address would match any list.
        if (TrimSpaces(typed).isEmpty()) return;
        const long customer = CustomerByEmail(typed);
        // No customer holds the address, so the grid keeps its former rows.
        if (customer == 0) return;
        // The address is first turned into a customer number, since a customer's e-mail field can
        // hold several addresses and a plain comparison with it would miss them.
        ShowCustomerLines(DataGrid1, CustomerMatch::CustomerNumber, qlonglong(customer));
    } else {
        // Name and phone are compared as whole values, exactly as typed: blanks aren't trimmed,
        // and part of a name finds nothing unless it is itself a stored name.
        ShowCustomerLines(DataGrid1, option == 2 ? CustomerMatch::LastName : CustomerMatch::HomePhone, typed);
    }
    FormatMoneyColumns(DataGrid1);
}

// In refund mode a refunded invoice shows the notice instead of the refund
// buttons, and an invoice not refunded brings them back.
void Form15::ShowRefundedState() {
    if (found_.number == 0) return;
    // Three outcomes: refunded, not refunded, or empty when no Invoice row is found, in which case
    // the buttons and the notice stay as they are.
    std::optional<bool> refunded;
    {
        // The inner block releases the table before the controls are changed.
        auto t = OpenInvoice();
        if (t->FindFirst(QStringLiteral("invoiceid = ?1"), {qlonglong(found_.number)}))
            refunded = t->YesNo(QStringLiteral("refunded"));
    }
    if (!refunded) return;
    Label12->setVisible(*refunded);
    // The pressed pictures are left out of this list and hidden below in both cases, as showing
    // them here would put them up together with the normal ones.
    for (QWidget* c : {ImgCom4.get(), Label19.get(), ImgCom2.get(), Label22.get()}) c->setVisible(!*refunded);
    ClkImgCom4->hide();
    ClkImgCom2->hide();
}

}  // namespace qv
