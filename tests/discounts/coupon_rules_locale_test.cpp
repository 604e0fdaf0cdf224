// The coupon rules under other locales: week-day rules are stored as English
// day names and hold whatever the register's language, and date ranges are
// read also where the date format itself holds dashes.

#include <gtest/gtest.h>

#include <QProcess>

namespace qv {
namespace {

TEST(CouponRulesLocaleTest, DayNamesAreEnglishAndDashedDatesAreRead) {
    const struct {
        const char* locale;
        const char* dateFormat;  // the register's own, to show the locale took
        const char* saturday;
    } cases[] = {
        {"sv_SE.UTF-8", "yyyy-MM-dd", "lör"},
        {"nl_NL.UTF-8", "dd-MM-yyyy", "za"},
        {"de_DE.UTF-8", "dd.MM.yy", "Sa."},
        {"en_US.UTF-8", "M/d/yy", "Sat"},
    };
    // In range, ended the day before, a range of that one day; Saturday,
    // Friday; in lunch time, after it.
    const QStringList checks = {"1", "0", "1", "1", "0", "1", "0"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        QProcess helper;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LC_ALL", c.locale);
        env.insert("LANG", c.locale);
        helper.setProcessEnvironment(env);
        helper.start(HELPER_coupon_rules_in_locale, {});
        ASSERT_TRUE(helper.waitForFinished(30000));
        ASSERT_EQ(helper.exitCode(), 0) << helper.readAllStandardError().toStdString();
        const QStringList lines = QString::fromUtf8(helper.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2 + checks.size());
        EXPECT_EQ(lines[0], c.dateFormat);
        EXPECT_EQ(lines[1], QString::fromUtf8(c.saturday));
        EXPECT_EQ(lines.mid(2).join(" "), checks.join(" "));
    }
}

}  // namespace
}  // namespace qv
