// The Custom Item and Service Charge buttons of the sale screen: a custom
// item is made up at the register with a typed name, description, price and
// tax rates; a service charge is a typed percentage of the ticket's items.
// Both are rung up as synthetic items through item entry.

#include <QLineEdit>
#include <optional>

#include "ui/decimal.h"
#include "ui/dialog_results.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "dialogs/input_boxes.h"
#include "ui/regional.h"
#include "db/table_openers.h"
#include "dialogs/yes_no_box.h"
#include "ui/phrases.h"
#include "mainscreen/form1.h"
#include "platform/text.h"
#include "synthetic/custom_item_prompts.h"
#include "synthetic/synthetic_items.h"

namespace qv {
namespace {

const QString kCustomClass = QStringLiteral("CUSTOM");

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

    const std::optional<QString> name =
        AskUnusedItemNumber(texts.name, kCustomClass, QStringLiteral("name for the custom item"));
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
    item.description = CutToLength(*description, kCustomDescriptionLength);
    // Stored as it rings up, rounded to money like every price typed in.
    item.amount = RoundMoney(*price);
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
    const Decimal base = Decimal(MoneyAmount(Text3->text())) + Decimal(MoneyAmount(Text4->text()));

    SyntheticItem item;
    item.number = word;
    item.typed = word;
    item.description = word + NumberText(percent);
    item.amount = base.Percent(percent).ToDouble();
    item.itemClass = word.toUpper();
    RingUpSyntheticItem(item);
}

}  // namespace qv
