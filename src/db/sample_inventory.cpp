#include "db/sample_inventory.h"

#include <QDate>

#include "db/table_openers.h"
#include "platform/clock.h"

namespace qv {
namespace {

struct SampleClass {
    const char* name;
    double tax;
};
constexpr SampleClass kClasses[] = {{"FOOD", 7.0}, {"DRINKS", 7.0}, {"BAR", 9.5}, {"DESSERTS", 7.0}};

}  // namespace

int FillSampleInventory(int count) {
    {
        auto markup = OpenMarkup();
        for (const auto& c : kClasses) {
            if (markup->FindFirstKey(QStringLiteral("Class"), QLatin1String(c.name))) continue;
            markup->AddNew();
            markup->SetValue(QStringLiteral("Class"), QLatin1String(c.name));
            markup->SetValue(QStringLiteral("tax"), c.tax);
            markup->SetValue(QStringLiteral("tax2"), 0);
            markup->Update();
        }
    }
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
        inv->SetValue(QStringLiteral("Class"), QLatin1String(kClasses[n % 4].name));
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
