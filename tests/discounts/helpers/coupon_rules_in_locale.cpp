// Tests the coupon rules under whatever locale the environment gives this
// process (LC_ALL), printing the register's short date format and then 1 or
// 0 for each check, one line each.

#include <QCoreApplication>
#include <QLocale>
#include <cstdio>

#include "ui/regional.h"
#include "discounts/coupon_rules.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    using namespace qv;
    const QDate saturday(2024, 6, 15);
    const auto range = [](int m1, int d1, int m2, int d2) {
        return ShortDate(QDate(2024, m1, d1)) + QStringLiteral(" - ") + ShortDate(QDate(2024, m2, d2));
    };
    std::printf("%s\n", qPrintable(Regional().dateFormat(QLocale::ShortFormat)));
    std::printf("%s\n", qPrintable(Regional().dayName(6, QLocale::ShortFormat)));
    const bool checks[] = {
        DateRuleHolds(range(6, 1, 6, 30), saturday),
        DateRuleHolds(range(6, 1, 6, 14), saturday),
        DateRuleHolds(range(6, 15, 6, 15), saturday),
        DayRuleHolds(QStringLiteral("Saturday"), saturday),
        DayRuleHolds(QStringLiteral("Friday"), saturday),
        TimeRuleHolds(QStringLiteral("11:00 AM - 2:00 PM"), QTime(12, 0)),
        TimeRuleHolds(QStringLiteral("11:00 AM - 2:00 PM"), QTime(15, 0)),
    };
    for (bool holds : checks) std::printf("%d\n", holds ? 1 : 0);
    return 0;
}
