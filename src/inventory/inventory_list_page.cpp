#include "inventory/inventory_list_page.h"

#include "completion/cash_drawer.h"
#include "db/table_openers.h"
#include "inventory/price_rules.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "ui/caption_fitting.h"
#include "ui/controls.h"
#include "ui/helpers.h"
#include "ui/page_list.h"
#include "ui/phrases.h"
#include "ui/regional.h"

namespace qv {
namespace {

const QString kSans = QStringLiteral("MS Sans Serif");

QLabel* BorderedLabel(QWidget* parent, const QString& text, int left, int top, int width, int height, double points,
                      bool bold, bool centred) {
    QLabel* label = MakeLabel(parent, text, left, top, width, height, ScreenFont(kSans, points, bold));
    label->setFrameShape(QFrame::Box);
    label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    SetForeColor(label, Qt::black);
    return label;
}

// One step of a print run: a failure is passed over and the run goes on.
template <typename F>
void GoOn(F&& step) {
    try {
        step();
    } catch (...) {
    }
}

// Whether a row's stock is taken by the selection: the two stock lists want
// a number, so an empty or unreadable stock is printed by "Print All" only.
bool Takes(InventorySelection selection, const QVariant& stock) {
    if (selection == InventorySelection::All) return true;
    const std::optional<double> n = StoredNumber(stock);
    if (!n) return false;
    return selection == InventorySelection::InStock ? *n > 0 : *n == 0;
}

}  // namespace

void Form7::BuildControls() {
    QWidget* w = Window();
    Resize(11355, 14850);
    SetBackColor(w, Qt::white);
    auto* frame = new QGroupBox(QStringLiteral("Inventory"), w);
    Place(frame, 0, 0, 11415, 14895);
    frame->setFont(ScreenFont(kSans, 8.25));
    SetBackColor(frame, Qt::white);
    frame->setAutoFillBackground(true);
    Frame1 = frame;
    l1 = BorderedLabel(frame, QStringLiteral("Company name"), 360, 360, 10575, 615, 18, true, true);
    l7 = BorderedLabel(frame, QStringLiteral("Date and time :"), 5640, 1080, 5295, 375, 12, true, false);
    Label1 = BorderedLabel(frame, QStringLiteral("ITEM ID"), 360, 1560, 2655, 255, 8.25, false, true);
    Label2 = BorderedLabel(frame, QStringLiteral("ITEM DESCRIPTION"), 3240, 1560, 4095, 255, 8.25, false, true);
    Label3 = BorderedLabel(frame, QStringLiteral("CLASS"), 7560, 1560, 2175, 255, 8.25, false, true);
    Label4 = BorderedLabel(frame, QStringLiteral("STOCK"), 9960, 1560, 975, 255, 8.25, false, true);
    const QFont listFont = ScreenFont(kSans, 9.75);
    List1 = MakePageList(frame, 360, 1800, 2655, 11820, kInventoryListRows, listFont);
    List2 = MakePageList(frame, 3240, 1800, 4095, 11820, kInventoryListRows, listFont);
    List3 = MakePageList(frame, 7560, 1800, 2175, 11820, kInventoryListRows, listFont);
    List4 = MakePageList(frame, 9960, 1800, 975, 11820, kInventoryListRows, listFont);
    Label7 = BorderedLabel(frame, QStringLiteral("Page # 1"), 360, 13920, 4455, 375, 12, true, true);
}

void Form7::Form_Load() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
}

// The frame's own caption "Inventory" stays English.
void Form7::TranslateCaptions() {
    l1->setText(Phrase(QStringLiteral("C.CompanyName")));
    l7->setText(Phrase(QStringLiteral("DtoE.DateTime")) + QLatin1Char(':'));
    Label1->setText(Phrase(QStringLiteral("I.ItemID")));
    Label2->setText(Phrase(QStringLiteral("I.itemdescription")));
    Label3->setText(Phrase(QStringLiteral("C.Class")));
    Label4->setText(Phrase(QStringLiteral("S.stock")));
    Label7->setText(Phrase(QStringLiteral("PtoPl_G.Page")) + QStringLiteral(" #"));
    for (QLabel* l : {l1.get(), l7.get(), Label1.get(), Label2.get(), Label3.get(), Label4.get(), Label7.get()})
        FitCaption(l);
}

void PrintInventoryList(InventorySelection selection) {
    Form7& page = screen<Form7>();
    page.Unload();  // every run starts from a fresh page
    page.Load();
    QListWidget* lists[] = {page.List1, page.List2, page.List3, page.List4};
    const QString today = ShortDate(Now().date());
    int pageNumber = 1;
    GoOn([&] {
        auto t = OpenLocalSetup();
        if (t->Eof()) return;
        page.l1->setText(t->Text(QStringLiteral("CompanyName")));
        page.l7->setText(page.l7->text() + QLatin1Char(' ') + today);
    });
    GoOn([] { SelectReportsPrinter(); });
    const auto printPage = [&] {
        for (QListWidget* list : lists) list->doItemsLayout();
        GoOn([&] { CurrentPrinter().PrintForm(*page.Window()); });
    };
    GoOn([&] {
        auto t = OpenInventory();
        for (; !t->Eof(); t->MoveNext()) {
            const QVariant stock = t->Value(QStringLiteral("stock"));
            if (!Takes(selection, stock)) continue;
            if (page.List1->count() == kInventoryListRows) {
                ++pageNumber;
                printPage();
                for (QListWidget* list : lists) list->clear();
                page.Label7->setText(QStringLiteral("Page # ") + QString::number(pageNumber));
            }
            page.List1->addItem(t->Text(QStringLiteral("ItemID")));
            page.List2->addItem(t->Text(QStringLiteral("itemdescription")));
            page.List3->addItem(t->Text(QStringLiteral("Class")));
            page.List4->addItem(StoredText(stock));
        }
    });
    printPage();
    GoOn([] { CurrentPrinter().EndDoc(); });
    for (QListWidget* list : lists) list->clear();
    page.Unload();
}

}  // namespace qv
