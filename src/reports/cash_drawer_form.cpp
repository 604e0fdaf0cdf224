// The Cash Drawer Balance screen: its design, load, the count and its
// total, entering and leaving a box, Clear All, the caption translation and
// " Main Menu".

#include "reports/cash_drawer_form.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <cmath>

#include "language/caption_phrases.h"
#include "mainscreen/main_screen.h"
#include "platform/text.h"
#include "setup/setup_controls.h"
#include "ui/button_designs.h"
#include "ui/caption_fitting.h"
#include "ui/decimal.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/keyboard_target.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/regional.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

const QColor kGround = VbColor(0x00F4ECE5);

// The controls of each slot, coin 1 to 10 then bill 1 to 10.
using LabelOf = Ctl<ClickLabel> Form58::*;
using BoxOf = Ctl<QLineEdit> Form58::*;
constexpr LabelOf kSymbols[Form58::kSlots] = {
    &Form58::Label1,  &Form58::Label3,  &Form58::Label5,  &Form58::Label7,  &Form58::Label9,
    &Form58::Label11, &Form58::Label13, &Form58::Label15, &Form58::Label17, &Form58::Label19,
    &Form58::Label21, &Form58::Label23, &Form58::Label25, &Form58::Label27, &Form58::Label29,
    &Form58::Label31, &Form58::Label33, &Form58::Label35, &Form58::Label37, &Form58::Label39,
};
constexpr LabelOf kDenominations[Form58::kSlots] = {
    &Form58::Label2,  &Form58::Label4,  &Form58::Label6,  &Form58::Label8,  &Form58::Label10,
    &Form58::Label12, &Form58::Label14, &Form58::Label16, &Form58::Label18, &Form58::Label20,
    &Form58::Label22, &Form58::Label24, &Form58::Label26, &Form58::Label28, &Form58::Label30,
    &Form58::Label32, &Form58::Label34, &Form58::Label36, &Form58::Label38, &Form58::Label40,
};
constexpr BoxOf kCounts[Form58::kSlots] = {
    &Form58::Text1,  &Form58::Text2,  &Form58::Text3,  &Form58::Text4,  &Form58::Text5,
    &Form58::Text6,  &Form58::Text7,  &Form58::Text8,  &Form58::Text9,  &Form58::Text10,
    &Form58::Text11, &Form58::Text12, &Form58::Text13, &Form58::Text14, &Form58::Text15,
    &Form58::Text16, &Form58::Text17, &Form58::Text18, &Form58::Text19, &Form58::Text20,
};
// The seed row's values, the labels' design captions.
const char* const kDesignValues[Form58::kSlots] = {
    "0.01", "0.05", "0.10", "0.25", "0.50", "1.00", "0.00", "0.00", "0.00", "0.00",
    "1",    "2",    "5",    "10",   "20",   "50",   "100",  "0.00", "0.00", "0.00",
};

// The amounts in the order they enter the total after the card slips and
// the checks: previous balance, checks, card slips.
struct AmountRow {
    LabelOf caption, symbol;
    BoxOf box;
    const char* text;
    int top;
};
constexpr AmountRow kAmounts[] = {
    {&Form58::Label41, &Form58::Label42, &Form58::Text21, "Previous Drawer Balance", 5280},
    {&Form58::Label43, &Form58::Label44, &Form58::Text22, "Check Amount", 5760},
    {&Form58::Label46, &Form58::Label45, &Form58::Text23, "Credit Card Amount", 6240},
    {&Form58::Label48, &Form58::Label47, &Form58::Text24, "Total Balance", 6960},
};

// A denomination beyond any drawer's is none.
constexpr double kLargest = 1e12;

// The totals the Total Balance box shows whole, in its smallest font, with
// three decimals and a sign: "-99,999,999.999" and no more. A count or an
// amount that would take the total to this or beyond is not taken.
constexpr double kTotalLimit = 1e8;

// What a count box counts: its number brought to the nearest whole one, a
// half to the even neighbour; text that is no number counts 0.
double CountIn(const QString& text) { return std::nearbyint(ParseNumber(text).value_or(0)); }

// What an amount box adds: its money as it is shown once the box is left;
// text that is no number adds 0; none for a number beyond any amount.
std::optional<double> AmountIn(const QString& text) {
    if (!ParseNumber(text)) return 0.0;
    return ParseMoney(text);
}

QFont BoxFont() { return ScreenFont(QStringLiteral("Tahoma"), 9.75, true); }

}  // namespace

ClickLabel* Form58::SymbolLabel(int slot) { return this->*kSymbols[slot]; }
ClickLabel* Form58::DenominationLabel(int slot) { return this->*kDenominations[slot]; }
QLineEdit* Form58::CountBox(int slot) { return this->*kCounts[slot]; }

std::optional<double> DrawerNumber(const QString& text) {
    const std::optional<double> n = ParseNumber(text);
    if (!n || std::abs(*n) > kLargest) return std::nullopt;
    return n;
}

// ---- design -------------------------------------------------------------------

void Form58::BuildControls() {
    accepted_.clear();
    QWidget* w = Window();
    SetBackColor(w, kGround);
    w->setWindowTitle(QStringLiteral("Restaurant Quorvel"));
    QWidget* client = BuildMenuBar();
    BuildSlots(client);
    BuildAmounts(client);
    BuildButtons(client);
    ConnectHandlers();
}

// The menu bar above the count; the designed area lies below it.
QWidget* Form58::BuildMenuBar() {
    QWidget* w = Window();
    auto* bar = new QMenuBar(w);
    bar->setObjectName(QStringLiteral("MenuBar"));
    bar->setFont(ScreenFont(QStringLiteral("Tahoma"), 8.25));
    QAction* entry = bar->addAction(QStringLiteral("Customize Coins/Bills Denomination"));
    entry->setObjectName(QStringLiteral("ccb"));
    MenuBar = bar;
    ccb = entry;
    const int barHeight = bar->sizeHint().height();
    Resize(kDesignWidth, kDesignHeight + PixelsToTwips(barHeight));
    bar->setGeometry(0, 0, TwipsToPixels(kDesignWidth), barHeight);
    auto* client = new QWidget(w);
    client->setObjectName(QStringLiteral("Client"));
    client->setGeometry(0, barHeight, TwipsToPixels(kDesignWidth), TwipsToPixels(kDesignHeight));
    return client;
}

void Form58::BuildSlots(QWidget* client) {
    Label49 = MakeSettingsLabel(client, QStringLiteral("Coins:"), 240, 120, 1335, 255);
    Label50 = MakeSettingsLabel(client, QStringLiteral("Bills:"), 2400, 120, 1335, 255);
    for (int slot = 0; slot < kSlots; ++slot) {
        const int left = slot < 10 ? 120 : 2160;
        const int top = 480 + 480 * (slot % 10);
        ClickLabel* symbol = MakeSettingsLabel(client, QStringLiteral("$"), left, top + 30, 255, 255);
        symbol->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ClickLabel* value =
            MakeSettingsLabel(client, QLatin1String(kDesignValues[slot]), left + 360, top + 30, 375, 255);
        QLineEdit* count = MakeSettingsBox(client, QStringLiteral("0"), left + 840, top, 855);
        count->setFont(BoxFont());
        for (QWidget* c : {static_cast<QWidget*>(symbol), static_cast<QWidget*>(value), static_cast<QWidget*>(count)})
            c->hide();
        this->*kSymbols[slot] = symbol;
        this->*kDenominations[slot] = value;
        this->*kCounts[slot] = count;
    }
}

void Form58::BuildAmounts(QWidget* client) {
    for (const AmountRow& a : kAmounts) {
        ClickLabel* caption = MakeSettingsLabel(client, QLatin1String(a.text), 120, a.top + 30, 2175, 255);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ClickLabel* symbol = MakeSettingsLabel(client, QStringLiteral("$"), 2520, a.top + 30, 315, 255);
        symbol->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QLineEdit* box = MakeSettingsBox(client, QStringLiteral("0.00"), 2880, a.top, 975);
        box->setFont(BoxFont());
        this->*a.caption = caption;
        this->*a.symbol = symbol;
        this->*a.box = box;
    }
    Text24->setReadOnly(true);
    // Tab goes down the coins, then the bills, then the amounts.
    QWidget* previous = Text1;
    for (int slot = 1; slot < kSlots; ++slot) {
        QWidget::setTabOrder(previous, CountBox(slot));
        previous = CountBox(slot);
    }
    for (QLineEdit* box : {Text21.get(), Text22.get(), Text23.get(), Text24.get()}) {
        QWidget::setTabOrder(previous, box);
        previous = box;
    }
}

void Form58::BuildButtons(QWidget* client) {
    MakeButtons(client, {
                            {&ImgCom4, &ClkImgCom4, &Label53, "Update", 4080, 4200, 4200, 4560, 855, 255,
                             [this] { ImgCom4_Click(); }},
                            {&ImgCom3, &ClkImgCom3, &Label51, "Clear All", 4080, 5280, 4200, 5640, 855, 255,
                             [this] { ImgCom3_Click(); }},
                            {&ImgCom1, &ClkImgCom1, &Label52, " Main Menu", 4080, 6600, 4200, 6840, 855, 375,
                             [this] { ImgCom1_Click(); }},
                        });
    for (QWidget* c : {ImgCom4.get(), ClkImgCom4.get(), Label53.get()}) c->hide();
}

void Form58::ConnectHandlers() {
    OnClick(ccb, [this] { ccb_Click(); });
    // Entering a box empties it, its value out of the total at once;
    // leaving it puts what it counts into it.
    const auto wire = [this](QLineEdit* box, bool amount) {
        OnChange(box, [this, box, amount] { Box_Change(box, amount); });
        OnFocusEntered(box, [box] {
            box->clear();
            KeyboardTarget = box;
        });
        OnFocusLeft(box, [this, box, amount] { Box_Left(box, amount); });
    };
    for (int slot = 0; slot < kSlots; ++slot) {
        OnClick(DenominationLabel(slot), [this, slot] { Denomination_Click(slot); });
        wire(CountBox(slot), false);
    }
    for (QLineEdit* box : {Text21.get(), Text22.get(), Text23.get()}) wire(box, true);
}

// ---- load ---------------------------------------------------------------------

void Form58::Form_Load() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
    for (int slot = 0; slot < kSlots; ++slot) SymbolLabel(slot)->setText(CurrencySymbol);
    for (QLabel* l : {Label42.get(), Label44.get(), Label45.get(), Label47.get()}) l->setText(CurrencySymbol);
    ReadDenominations();
    if (DecimalPlaces == 3)
        for (QLineEdit* box : {Text21.get(), Text22.get(), Text23.get(), Text24.get()}) box->setText(QStringLiteral("0.000"));
}

void Form58::TranslateCaptions() {
    ccb->setText(Phrase(QStringLiteral("C.ccb")));
    SetCaptionPhrases({
        {Label49, "C.Coins", ":"},
        {Label50, "AtoB.Bills", ":"},
        {Label41, "PmtoR.Previous"},
        {Label43, "C.CheckAmount"},
        {Label46, "C.Credit"},
        {Label48, "TitoT.tB"},
        {Label53, "UtoZ.Update"},
        {Label51, "C.ClearAll"},
        {Label52, "KtoN.MainMenu"},
    });
    for (QLabel* l : {Label49.get(), Label50.get(), Label41.get(), Label43.get(), Label46.get(), Label48.get(),
                      Label53.get(), Label51.get(), Label52.get()})
        FitCaption(l);
}

// ---- the count ------------------------------------------------------------------

std::optional<double> Form58::CountedTotal() {
    const std::optional<double> cards = AmountIn(Text23->text()), checks = AmountIn(Text22->text()),
                                previous = AmountIn(Text21->text());
    if (!cards || !checks || !previous) return std::nullopt;
    Decimal sum = Decimal(*cards) + Decimal(*checks) + Decimal(*previous);
    for (int slot = 0; slot < kSlots; ++slot)
        sum += Decimal(DrawerNumber(DenominationLabel(slot)->text()).value_or(0)) *
               Decimal(CountIn(CountBox(slot)->text()));
    // Rounded once, as it is shown; written so that a count too large for a
    // double (inf, nan) fails too.
    const double total = sum.Money();
    if (!(std::abs(total) < kTotalLimit)) return std::nullopt;
    return total;
}

void Form58::ComputeDrawerTotal() {
    // A total of many digits is read whole in a smaller font.
    FitBoxText(Text24, FormatMoneyGrouped(CountedTotal().value_or(0)), BoxFont());
}

void Form58::RefuseTotal(const QString& what) {
    // In English in every language, like the other messages no phrase was made for.
    MsgBox(QStringLiteral("The %1 must stay below %2 either way: the %3 just typed is not taken!")
               .arg(TrimSpaces(Label48->text()), FormatMoneyGrouped(kTotalLimit, 0), what),
           vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
}

// A count or amount is taken when the total it gives is shown whole;
// otherwise it is refused, and the box holds again what it held before.
void Form58::Box_Change(QLineEdit* box, bool amount) {
    if (!takingAnyText_ && !CountedTotal()) {
        const QString before = accepted_.value(box, amount ? FormatMoney(0) : QStringLiteral("0"));
        RefuseTotal(amount ? QStringLiteral("amount") : QStringLiteral("count"));
        takingAnyText_ = true;
        box->setText(before);
        takingAnyText_ = false;
    }
    accepted_[box] = box->text();
    ComputeDrawerTotal();
}

// Leaving a box puts into it what it counts: a count as typed, "0" for
// anything else; an amount in its money form, "0.00" for anything else.
void Form58::Box_Left(QLineEdit* box, bool amount) {
    if (!amount) {
        if (!ParseNumber(box->text())) box->setText(QStringLiteral("0"));
        return;
    }
    const std::optional<double> n = ParseMoney(box->text());
    box->setText(n ? FormatMoneyGrouped(*n) : QStringLiteral("0.00"));
}

// ---- buttons ------------------------------------------------------------------

// "0.00" whatever the decimals: the next keystroke shows the total in them.
void Form58::ImgCom3_Click() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    // The count goes to zero a box at a time: no step of the way is refused.
    takingAnyText_ = true;
    for (int slot = 0; slot < kSlots; ++slot) CountBox(slot)->setText(QStringLiteral("0"));
    for (QLineEdit* box : {Text21.get(), Text22.get(), Text23.get()}) box->setText(QStringLiteral("0.00"));
    takingAnyText_ = false;
    FitBoxText(Text24, QStringLiteral("0.00"), BoxFont());
}

void Form58::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    Unload();
    ShowMainScreen();
}

}  // namespace qv
