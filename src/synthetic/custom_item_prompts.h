#pragma once
// The questions of a custom item, shared by the register's "Custom Item" and
// the order screen's: the texts in the register's language, and the input
// boxes asked again until the answer will do.
//
//   const CustomItemTexts texts = CustomItemPrompts(tax1, tax2);
//   const std::optional<double> price = AskNumber(texts.price);
//   if (!price) return TellCanceled();

#include <QString>
#include <optional>

namespace qv {

// The longest description an inventory row takes.
inline constexpr int kCustomDescriptionLength = 50;

struct CustomItemTexts {
    QString question, name, description, price, rate1, rate2;
};
// The question and prompts, the rate prompts naming the register's taxes.
CustomItemTexts CustomItemPrompts(const QString& tax1, const QString& tax2);

// Asks until the answer is not empty; none after Cancel.
std::optional<QString> AskText(const QString& prompt);
// Asks until the answer is a number; none after Cancel.
std::optional<double> AskNumber(const QString& prompt);

// Asks until the answer is a sale price an order line takes: a number above
// 0 and no larger than the largest quantity of a line (the same rule); a
// number outside it is told. None after Cancel.
std::optional<double> AskSalePrice(const QString& prompt);

// Asks until the item number that `numberOf` makes of the answer is not the
// number of an item of another class than `itemClass`: a custom item or
// modifier never takes over a real item's row. Each refusal says so, `what`
// naming what to choose anew ("name for the custom item"). None after Cancel.
std::optional<QString> AskUnusedItemNumber(const QString& prompt, const QString& itemClass, const QString& what,
                                           QString (*numberOf)(const QString& answer) = nullptr);

// "Operation Canceled!" (critical), and the input box's Cancel forgotten.
void TellCanceled();

}  // namespace qv
