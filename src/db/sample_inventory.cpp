#include "db/sample_inventory.h"

#include <QDate>

#include "db/table_openers.h"
#include "platform/clock.h"

namespace qv {
namespace {

struct SampleClass {
    const char* name;
    double tax, tax2;
};
// Food at one rate, drinks at two, gift cards untaxed: every kind of line a
// till's reports add up.
constexpr SampleClass kClasses[] = {
    {"FOOD", 7.0, 0}, {"DRINKS", 7.0, 2.5}, {"BAR", 9.5, 2.5}, {"DESSERTS", 7.0, 0}, {"GIFT CARDS", 0, 0}};

// The second tax the drinks are charged: a register charges and shows a
// class's second rate only under a name of its own.
const char* const kSecondTax = "Drink Tax";

// Every 25th item is a gift card, the others go round the four menu classes.
const char* ClassOf(int n) { return kClasses[n % 25 == 0 ? 4 : n % 4].name; }

// The register names its second tax, as an owner does before giving a
// class a second rate; a name it has already stays.
void NameSecondTax() {
    auto setup = OpenLocalSetup();
    if (setup->Eof() || setup->Text(QStringLiteral("tax2")) != QLatin1String("none")) return;
    setup->Edit();
    setup->SetValue(QStringLiteral("tax2"), QLatin1String(kSecondTax));
    setup->Update();
}

}  // namespace

int FillSampleInventory(int count) {
    {
        auto markup = OpenMarkup();
        for (const auto& c : kClasses) {
            if (markup->FindFirstKey(QStringLiteral("Class"), QLatin1String(c.name))) continue;
            markup->AddNew();
            markup->SetValue(QStringLiteral("Class"), QLatin1String(c.name));
            markup->SetValue(QStringLiteral("tax"), c.tax);
            markup->SetValue(QStringLiteral("tax2"), c.tax2);
            markup->Update();
        }
    }
    NameSecondTax();
    auto inv = OpenInventory();
    const int first = int(inv->RecordCount()) + 1;
    const QDate today = Now().date();
    inv.db().BeginTrans();
    for (int n = first; n < first + count; ++n) {
        inv->AddNew();
        inv->SetValue(QStringLiteral("ItemID"), QStringLiteral("ITEM%1").arg(n, 6, 10, QLatin1Char('0')));
        inv->SetValue(QStringLiteral("itemdescription"), QStringLiteral("Sample item %1").arg(n));
        inv->SetValue(QStringLiteral("supplyprice"), 1.0 + (n % 400) / 20.0);
        inv->SetValue(QStringLiteral("markup"), 100);
        inv->SetValue(QStringLiteral("datesupplied"), today);
        inv->SetValue(QStringLiteral("Class"), QLatin1String(ClassOf(n)));
        inv->SetValue(QStringLiteral("stock"), 50);
        inv->SetValue(QStringLiteral("dtq"), n % 10 == 0);
        inv->SetValue(QStringLiteral("invoicepath"), QStringLiteral("none"));
        inv->SetValue(QStringLiteral("supplierid"), QStringLiteral("NONE"));
        inv->SetValue(QStringLiteral("comm"), 0);
        inv->Update();
    }
    inv.db().CommitTrans();
    return first + count - 1;
}

}  // namespace qv
