/*
 * Finds inventory items by a piece of their description and lists item numbers and descriptions
 * side by side. Submit or Enter clears both lists and calls SearchInventory, which goes through
 * the inventory table, asks SearchMatches for the hits in each description and adds the item once
 * per hit. Both lists are filled in step, so equal positions belong to the same item, and their
 * scroll bars are tied together. The in-stock option is held only in which of its two pictures is
 * hidden, and it is turned off again after a search.
 */
#include "inventory/inventory_search.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>

#include "db/table_openers.h"
#include "inventory/price_rules.h"
#include "mainscreen/main_screen.h"
#include "platform/text.h"
#include "ui/button_designs.h"
#include "ui/caption_fitting.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/phrases.h"
#include "ui/wait_cursor.h"

namespace qv {
namespace {

const QString kTahoma = QStringLiteral("Tahoma");
const QColor kSilver = VbColor(0x00C0C0C0);

void BlackOnSilver(QWidget* control) {
    SetBackColor(control, kSilver);
    SetForeColor(control, Qt::black);
    // A plain label does not paint its own background in Qt, so without this the parent's colour
    // would show instead of the silver.
    control->setAutoFillBackground(true);
}

ClickLabel* SilverLabel(QWidget* parent, const QString& text, int left, int top, int width, int height) {
    ClickLabel* label = MakeLabel(parent, text, left, top, width, height, ScreenFont(kTahoma, 8.25, true));
    BlackOnSilver(label);
    return label;
}

QListWidget* ResultList(QWidget* parent, int left, int top, int width, int height) {
    auto* list = new QListWidget(parent);
    Place(list, left, top, width, height);
    list->setFont(ScreenFont(kTahoma, 8.25, true));
    // Lets the view measure one item instead of each; this holds while all entries are single
    // lines in the same font.
    list->setUniformItemSizes(true);
    BlackOnSilver(list);
    return list;
}

// Each list's top entry follows the other's when one is scrolled.
void ScrollTogether(QListWidget* a, QListWidget* b) {
    // The two connections do not chase each other forever, because a scroll bar emits valueChanged
    // only when its value really changes. Both lists need the same number of rows: a bar with a
    // shorter range would cut the value down and pull the other one back.
    QObject::connect(a->verticalScrollBar(), &QScrollBar::valueChanged, b->verticalScrollBar(), &QScrollBar::setValue);
    QObject::connect(b->verticalScrollBar(), &QScrollBar::valueChanged, a->verticalScrollBar(), &QScrollBar::setValue);
}

}  // namespace

// Counts the places where the search text stands in the description, ignoring case; overlapping
// places count separately, so "ana" in "Banana" gives 2.
int SearchMatches(const QString& description, const QString& searchText) {
    const QString s = TrimSpaces(searchText);
    const QString trimmed = TrimSpaces(description);
    const qsizetype L = s.size(), n = trimmed.size();
    // Texts of equal length can match only as a whole. Two empty texts count as one match.
    if (n == L) return trimmed.compare(s, Qt::CaseInsensitive) == 0 ? 1 : 0;
    if (L > n) return 0;
    // A search text of blanks stands at every position of the trimmed
    // description and once past its end.
    if (L == 0) return int(n + 1);
    // Every position of the description as stored, so that leading blanks
    // do not hide its last characters.
    int matches = 0;
    // With " Iced tea" and "tea" the last start tried is 9 - 3 = 6, where the match is. The
    // trimmed length of 8 would end the loop at 5 and miss it.
    for (qsizetype i = 0; i + L <= description.size(); ++i)
        if (QStringView(description).mid(i, L).compare(s, Qt::CaseInsensitive) == 0) ++matches;
    return matches;
}

// ---- design -------------------------------------------------------------------

void Form30::BuildControls() {
    QWidget* w = Window();
    Resize(8400, 5295);
    SetBackColor(w, VbColor(0x00F4ECE5));
    w->setWindowTitle(QStringLiteral("Restaurant Quorvel"));
    Label3 = SilverLabel(w, QStringLiteral("Item Description"), 120, 240, 1815, 255);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* box = new QLineEdit(w);
    Place(box, 2040, 240, 3615, 315);
    box->setFont(ScreenFont(kTahoma, 9.75, true));
    BlackOnSilver(box);
    Text2 = box;
    const PictureToggle option = MakePictureCheckBox(w, 6000, 120, 420, 345);
    ImgChk1 = option.on;
    ImgUnChk1 = option.off;
    Label4 = SilverLabel(w, QStringLiteral("Search only items in stock"), 6480, 120, 1575, 375);
    Label4->setWordWrap(true);
    Label2 = SilverLabel(w, QStringLiteral("Item #"), 120, 720, 2895, 255);
    Label1 = SilverLabel(w, QStringLiteral("Item Description"), 3120, 720, 2895, 255);
    List1 = ResultList(w, 120, 960, 2895, 3180);
    List1->setToolTip(
        QStringLiteral("To copy and paste an Item# from the results, just click on the item number and then paste it "
                       "anywhere."));
    List2 = ResultList(w, 3000, 960, 5295, 3180);
    ScrollTogether(List1, List2);

    MakeButtons(w, {
                       {&ImgCom4, &ClkImgCom4, &Label24, "Submit", 120, 4320, 240, 4680, 855, 255},
                       {&ImgCom3, &ClkImgCom3, &Label26, "Clear All", 3480, 4320, 3600, 4680, 855, 255},
                       {&ImgCom1, &ClkImgCom1, &Label39, " Main Menu", 7200, 4320, 7320, 4560, 855, 375},
                   });

    OnClick(ImgCom4, [this] { ImgCom4_Click(); });
    OnClick(ImgCom3, [this] { ImgCom3_Click(); });
    OnClick(ImgCom1, [this] { ImgCom1_Click(); });
    OnClick(ImgUnChk1, [this] { ImgUnChk1_Click(); });
    OnClick(ImgChk1, [this] { ImgChk1_Click(); });
    OnKeyPress(Text2, [this](int& k) { Text2_KeyPress(k); });
    MakeKeyboardTargets({Text2});
    // List1 is also the connection's context object, so the connection goes away with the list.
    QObject::connect(List1.get(), &QListWidget::itemClicked, List1.get(), [this] { RunHandler([this] { List1_Click(); }); });
}

void Form30::Form_Load() {
    SetInStockOnly(false);
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
}

void Form30::TranslateCaptions() {
    const QString description = Phrase(QStringLiteral("I.itemdescription"));
    Label3->setText(description);
    Label1->setText(description);
    Label4->setText(Phrase(QStringLiteral("S.SOI")));
    Label2->setText(Phrase(QStringLiteral("I.Item")) + QStringLiteral(" #"));
    Label24->setText(Phrase(QStringLiteral("S.Submit")));
    Label26->setText(Phrase(QStringLiteral("C.ClearAll")));
    Label39->setText(Phrase(QStringLiteral("KtoN.MainMenu")));
    for (QLabel* l : {Label3.get(), Label4.get(), Label2.get(), Label1.get(), Label24.get(), Label26.get(),
                      Label39.get()})
        FitCaption(l);
}

// ---- the in-stock option ---------------------------------------------------------

bool Form30::InStockOnly() { return !ImgChk1->isHidden(); }

// Exactly one picture is shown at a time. InStockOnly reads the state with isHidden rather than
// isVisible, since a child of a window that is not on screen is never visible, whatever was set
// here.
void Form30::SetInStockOnly(bool on) {
    ImgChk1->setVisible(on);
    ImgUnChk1->setVisible(!on);
}

void Form30::ImgUnChk1_Click() { SetInStockOnly(true); }

void Form30::ImgChk1_Click() { SetInStockOnly(false); }

// ---- the search -------------------------------------------------------------------

void Form30::SearchInventory() {
    const QString typed = Text2->text();
    // Tested untrimmed: an empty box finds nothing, while a single blank goes on and lists "Cola"
    // five times, once for each position and once past the end.
    if (typed.isEmpty()) return;
    const bool inStockOnly = InStockOnly();
    QStringList items, descriptions;
    {
        // The hits are gathered in this block first, so `t` is gone before the lists are filled.
        auto t = OpenInventory();
        for (; !t->Eof(); t->MoveNext()) {
            const QString description = t->Text(QStringLiteral("itemdescription"));
            const int matches = SearchMatches(description, typed);
            if (matches == 0) continue;
            // An empty or unreadable stock counts as 0 here, so such an item is found only with
            // the option off.
            if (inStockOnly && !(StoredNumber(t->Value(QStringLiteral("stock"))).value_or(0) > 0)) continue;
            const QString item = t->Text(QStringLiteral("ItemID"));
            for (int m = 0; m < matches; ++m) {
                items.append(item);
                descriptions.append(description);
            }
        }
    }
    // One at a time: faster than the bulk call for long lists.
    for (const QString& item : items) List1->addItem(item);
    // Same order and number as the item numbers above, which keeps the two lists aligned.
    for (const QString& description : descriptions) List2->addItem(description);
}

void Form30::ImgCom4_Click() {
    PressButtonPause(ImgCom4, ClkImgCom4);
    const WaitCursor wait;
    // Cleared even when the box is empty, so Submit without a text leaves empty lists.
    List1->clear();
    List2->clear();
    SearchInventory();
    // Must follow the search, which reads the option.
    SetInStockOnly(false);
}

// Enter searches; every key, Enter or not, turns the in-stock option off.
void Form30::Text2_KeyPress(int& keyAscii) {
    // 13 is the Enter key. With an empty box Enter keeps the earlier results, unlike Submit.
    if (keyAscii == 13 && !Text2->text().isEmpty()) {
        List1->clear();
        List2->clear();
        SearchInventory();
    }
    // Since typing also gets here, the option applies to a search only when it is ticked after the
    // last typed key.
    SetInStockOnly(false);
}

void Form30::ImgCom3_Click() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    List1->clear();
    List2->clear();
    Text2->clear();
    Text2->setFocus();
    SetInStockOnly(false);
}

void Form30::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    Unload();
    ShowMainScreen();
}

// The clicked item number alone goes on the clipboard.
void Form30::List1_Click() {
    // A click can leave nothing selected, for instance with Ctrl held on the selected entry; the
    // current item then stands in for it. With neither, the method returns before the clipboard is
    // touched.
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    QListWidgetItem* item = selected.isEmpty() ? List1->currentItem() : selected.first();
    if (!item) return;
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(item->text());
}

}  // namespace qv
