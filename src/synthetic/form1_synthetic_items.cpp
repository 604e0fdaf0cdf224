// The Custom Item and Service Charge buttons of the sale screen: a custom
// item is made up at the register with a typed name, description, price and
// tax rates; a service charge is a typed percentage of the ticket's items.
// Both are rung up as synthetic items through item entry.

#include <QLineEdit>
#include <optional>

#include "ui/events.h"
#include "ui/globals.h"
#include "ui/helpers.h"
#include "dialogs/input_boxes.h"
#include "ui/msgbox.h"
#include "ui/regional.h"
#include "db/table_openers.h"
#include "dialogs/yes_no_box.h"
#include "ui/phrases.h"
#include "mainscreen/form1.h"
#include "synthetic/synthetic_items.h"

namespace qv {
namespace {

// The longest description an inventory row takes.
constexpr int kDescriptionLength = 50;

struct CustomItemTexts {
    QString question, name, description, price, rate1, rate2;
};

CustomItemTexts CustomItemPrompts(const QString& tax1, const QString& tax2) {
    if (LanguageIsEnglish())
        return {QStringLiteral("Are you sure you want to create a \"Custom Item\"?"),
                QStringLiteral("Please Input the Name of the custom item:"),
                QStringLiteral("Please input the Description for the custom item:"),
                QStringLiteral("Please input the \"Sale Price\":"),
                QStringLiteral("Please input the amount of the ") + tax1 + QStringLiteral(" in percent:"),
                QStringLiteral("Please input the amount of the ") + tax2 + QStringLiteral(" in percent:")};
    const auto p = [](const char* key) { return Phrase(QLatin1String(key)); };
    const auto rate = [&](const QString& tax) {
        return p("Pl_ItoPl.PITA") + QLatin1Char(' ') + tax + QLatin1Char(' ') + p("I.inpercent") + QLatin1Char(':');
    };
    return {p("AtoB.AYSCreate") + QStringLiteral(" \"") + p("C.Custom") + QStringLiteral("\"?"),
            p("Pl_ItoPl.PITNO") + QLatin1Char(':'),
            p("Pl_ItoPl.VOF2") + QLatin1Char(':'),
            p("Pl_ItoPl.PIT") + QStringLiteral(" \"") + p("S.SP") + QStringLiteral("\":"),
            rate(tax1),
            rate(tax2)};
}

// Asks until the answer is not empty; none after Cancel.
std::optional<QString> AskText(const QString& prompt) {
    for (;;) {
        const QString answer = TextInputBox(prompt, QString());
        if (InputBoxCancelled) return std::nullopt;
        if (!answer.isEmpty()) return answer;
    }
}

// Asks until the answer is a number; none after Cancel.
std::optional<double> AskNumber(const QString& prompt) {
    for (;;) {
        const QString answer = TextInputBox(prompt, QString());
        if (InputBoxCancelled) return std::nullopt;
        if (const std::optional<double> value = ParseNumber(answer)) return value;
    }
}

const QString kCustomClass = QStringLiteral("CUSTOM");

// The name of the custom item, asked until it is not the number of an item
// of the shop's own: a custom item never takes over a real item's row.
std::optional<QString> AskCustomItemName(const QString& prompt) {
    for (;;) {
        const std::optional<QString> name = AskText(prompt);
        if (!name) return std::nullopt;
        QString takenClass;
        if (!ItemNumberTakenByAnotherClass(*name, kCustomClass, &takenClass)) return name;
        MsgBox(QStringLiteral("\"") + name->toUpper() +
                   QStringLiteral("\" is the item number of an inventory item of the class \"") + takenClass +
                   QStringLiteral("\".\nPlease choose another name for the custom item!"),
               vbCritical, QStringLiteral("Error"));
    }
}

void TellCanceled() {
    const QString canceled =
        Tr(QStringLiteral("Operation Canceled!"), QStringLiteral("O.OCanceled"), QStringLiteral("!"));
    MsgBox(canceled, vbCritical, canceled);
    InputBoxCancelled = false;
}

}  // namespace

void Form1::ConnectSyntheticItems() {
    OnClick(Control(QStringLiteral("ImgCom26")), [this] { ImgCom26_Click(); });
    OnClick(Control(QStringLiteral("ImgCom28")), [this] { ImgCom28_Click(); });
    OnClick(Control(QStringLiteral("ImgCom30")), [this] { ImgCom30_Click(); });
}

void Form1::ImgCom26_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom26")), Control(QStringLiteral("ClkImgCom26")));
    QString tax1, tax2;
    {
        auto setup = OpenLocalSetup();
        tax1 = setup->Text(QStringLiteral("tax1"));
        tax2 = setup->Text(QStringLiteral("tax2"));
    }
    const bool secondTax = tax2 != QLatin1String("none");
    const CustomItemTexts texts = CustomItemPrompts(tax1, tax2);
    if (YesNoBox(texts.question) != QLatin1String("vbYes")) return;

    const std::optional<QString> name = AskCustomItemName(texts.name);
    if (!name) return TellCanceled();
    const std::optional<QString> description = AskText(texts.description);
    if (!description) return TellCanceled();
    const std::optional<double> price = AskNumber(texts.price);
    if (!price) return TellCanceled();
    const std::optional<double> rate1 = AskNumber(texts.rate1);
    if (!rate1) return TellCanceled();
    std::optional<double> rate2 = 0.0;
    if (secondTax) rate2 = AskNumber(texts.rate2);
    if (!rate2) return TellCanceled();

    SyntheticItem item;
    item.number = *name;
    item.typed = *name;
    item.description = description->left(kDescriptionLength);
    item.amount = *price;
    item.itemClass = kCustomClass;
    item.rate1 = *rate1;
    item.rate2 = *rate2;
    item.match = SyntheticMatch::Exact;
    item.rewrite = kSyntheticAll;
    RingUpSyntheticItem(item);
}

void Form1::ImgCom28_Click() {
    PressButtonPause(Control(QStringLiteral("ImgCom28")), Control(QStringLiteral("ClkImgCom28")));
    const QString prompt = Tr(QStringLiteral("Please input the Service Charge % :"), QStringLiteral("Pl_ItoPl.PITSC"),
                              QStringLiteral(" % :"));
    const QString word = Tr(QStringLiteral("Service Charge %"), QStringLiteral("S.sc"), QStringLiteral(" %"));
    const std::optional<double> typed = AskNumber(prompt);
    if (!typed) {
        InputBoxCancelled = false;
        return;
    }
    // Of the totals as the boxes show them; zero and negative percentages
    // are taken as typed. Item entry rounds the line to money.
    const double percent = *typed;
    const double base = MoneyAmount(Text3->text()) + MoneyAmount(Text4->text());

    SyntheticItem item;
    item.number = word;
    item.typed = word;
    item.description = word + NumberText(percent);
    item.amount = base * percent / 100;
    item.itemClass = word.toUpper();
    RingUpSyntheticItem(item);
}

}  // namespace qv
