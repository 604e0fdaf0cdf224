// "Custom Item" on the order screen: an item that is not in the inventory,
// with a typed name, description, price and tax rates and any number of
// modifiers (short free texts), made into inventory rows and entered as
// order lines through the screen's item entry, as if their numbers had been
// typed. Every question comes first; a Cancel anywhere writes nothing.

#include <QLineEdit>
#include <cmath>
#include <optional>

#include "db/table_openers.h"
#include "dialogs/yes_no_box.h"
#include "platform/text.h"
#include "synthetic/custom_item_prompts.h"
#include "synthetic/synthetic_items.h"
#include "tables/order_screen.h"
#include "ui/dialog_results.h"
#include "ui/helpers.h"
#include "ui/phrases.h"
#include "ui/type_ahead_state.h"

namespace qv {
namespace {

const QString kCustomClass = QStringLiteral("CUSTOM");
const QString kModifierClass = QStringLiteral("MODIFIER");
// More modifiers than a waiter ever types for one item is a slip of the
// finger; it is asked again rather than followed by that many prompts.
constexpr double kMostModifiers = 100;

QString ModifierText(const QString& answer) { return QStringLiteral(" - ") + answer; }

struct CustomOrder {
    QString name, description;
    double price = 0, rate1 = 0, rate2 = 0;
    QStringList modifiers;  // each " - " and the answer
};

// The count of modifiers: a number from 0 to the most; none after Cancel.
std::optional<int> AskModifierCount() {
    const QString prompt =
        Tr(QStringLiteral("How many modifiers do you need to enter for this item?"), QStringLiteral("FtoH.HMM"),
           QStringLiteral("?"));
    for (;;) {
        const std::optional<double> count = AskNumber(prompt);
        if (!count) return std::nullopt;
        if (*count < 0 || *count > kMostModifiers) continue;
        // One prompt more than count - 1 rounded, halves to the even number.
        return int(std::nearbyint(*count - 1)) + 1;
    }
}

// Each modifier is asked in turn; a Cancel still lets the remaining prompts
// come, and then cancels the whole item.
std::optional<QStringList> AskModifiers(int count) {
    const QString prompt = Tr(QStringLiteral("Please state your modifier:"), QStringLiteral("Pl_ItoPl.PSY"),
                              QStringLiteral(":"));
    QStringList modifiers;
    bool cancelled = false;
    for (int i = 0; i < count; ++i) {
        const std::optional<QString> answer =
            AskUnusedItemNumber(prompt, kModifierClass, QStringLiteral("modifier"), ModifierText);
        if (!answer) {
            cancelled = true;
            InputBoxCancelled = false;  // so that the next prompt is read afresh
            continue;
        }
        modifiers << ModifierText(*answer);
    }
    if (cancelled) return std::nullopt;
    return modifiers;
}

std::optional<CustomOrder> AskCustomOrder(const CustomItemTexts& texts, bool secondTax) {
    CustomOrder order;
    const std::optional<QString> name =
        AskUnusedItemNumber(texts.name, kCustomClass, QStringLiteral("name for the custom item"));
    if (!name) return std::nullopt;
    order.name = *name;
    const std::optional<QString> description = AskText(texts.description);
    if (!description) return std::nullopt;
    order.description = CutToLength(*description, kCustomDescriptionLength);
    const std::optional<double> price = AskSalePrice(texts.price);
    if (!price) return std::nullopt;
    order.price = *price;
    const std::optional<double> rate1 = AskNumber(texts.rate1);
    if (!rate1) return std::nullopt;
    order.rate1 = *rate1;
    if (secondTax) {
        const std::optional<double> rate2 = AskNumber(texts.rate2);
        if (!rate2) return std::nullopt;
        order.rate2 = *rate2;
    }
    const std::optional<int> count = AskModifierCount();
    if (!count) return std::nullopt;
    const std::optional<QStringList> modifiers = AskModifiers(*count);
    if (!modifiers) return std::nullopt;
    order.modifiers = *modifiers;
    return order;
}

SyntheticItem OrderItem(const QString& number, const QString& description, double price, const QString& itemClass,
                        const CustomOrder& order) {
    SyntheticItem item;
    item.number = number;
    item.typed = number;
    item.description = CutToLength(description, kCustomDescriptionLength);
    item.amount = price;
    item.itemClass = itemClass;
    item.rate1 = order.rate1;
    item.rate2 = order.rate2;
    // Found as item entry finds it; a row of its own class is rewritten.
    item.match = SyntheticMatch::Key;
    item.rewrite = kSyntheticAll;
    return item;
}

// A new modifier text joins the modifiers of the sub-menu "CUSTOM".
void AddCustomModifier(const QString& modifier) {
    auto t = OpenModifiers();
    if (t->FindFirstKey(QStringLiteral("modifier"), modifier)) return;
    t->AddNew();
    t->SetValue(QStringLiteral("modifier"), modifier.trimmed());
    t->SetValue(QStringLiteral("Menu"), kCustomClass);
    t->Update();
}

}  // namespace

void Form53::ImgCom98_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom98")), Control(QStringLiteral("ClkImgCom98")));
    QString tax1, tax2;
    {
        auto setup = OpenLocalSetup();
        tax1 = setup->Text(QStringLiteral("tax1"));
        tax2 = setup->Text(QStringLiteral("tax2"));
    }
    const CustomItemTexts texts = CustomItemPrompts(tax1, tax2);
    if (YesNoBox(texts.question) != QLatin1String("vbYes")) return;
    const std::optional<CustomOrder> order = AskCustomOrder(texts, tax2 != QLatin1String("none"));
    if (!order) return TellCanceled();

    if (!WriteSyntheticItem(OrderItem(order->name, order->description, order->price, kCustomClass, *order))) return;
    EnterOrderItem(order->name);
    for (const QString& modifier : order->modifiers) {
        if (!WriteSyntheticItem(OrderItem(modifier, modifier, 0, kModifierClass, *order))) continue;
        AddCustomModifier(modifier);
        EnterOrderItem(modifier);
    }
}

// The number into "Item #" and Enter, as if typed, without a type-ahead.
void Form53::EnterOrderItem(const QString& number) {
    AutoCompleteArmed = false;
    Text1->setText(number);
    int enter = 13;
    Text1_KeyPress(enter);
    AutoCompleteArmed = AutoCompleteEnabled;
}

}  // namespace qv
