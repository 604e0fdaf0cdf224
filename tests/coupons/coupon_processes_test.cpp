// Coupons saved by other registers: a register killed while it saves leaves
// the coupon whole (its row and all its lines, of one save), two registers
// saving one coupon at once leave one coupon, and numbers are read as the
// register's locale writes them.

#include <gtest/gtest.h>

#include <QProcess>

#include "coupon_fixture.h"
#include "db/database.h"
#include "db/table_openers.h"
#include "support/data_folder_fixture.h"
#include "support/killed_runs.h"

namespace qv {
namespace {

class CouponProcessesTest : public test::DataFolderTest {
protected:
    static QVariant Value(const QString& sql) {
        auto t = OpenCoupons();
        return t.db().SelectValue(sql);
    }
    // The coupon "Killed" is absent, or one row whose lines are all those
    // of the save that wrote its code: 3 for KA, 12 for KB.
    static void ExpectWholeCoupon() {
        EXPECT_EQ(Value("PRAGMA integrity_check").toString(), "ok");
        const int rows = Value(R"(SELECT count(*) FROM "Coupons" WHERE "cpnname" = 'Killed')").toInt();
        const int lines = Value(R"(SELECT count(*) FROM "CouponLines" WHERE "cpnname" = 'Killed')").toInt();
        if (rows == 0) {
            EXPECT_EQ(lines, 0);
            return;
        }
        EXPECT_EQ(rows, 1);
        const QString code = Value(R"(SELECT "cpncode" FROM "Coupons" WHERE "cpnname" = 'Killed')").toString();
        EXPECT_EQ(lines, code == "KA" ? 3 : 12) << code.toStdString();
        // Every line of the save that wrote the row: its texts begin with the code.
        const QString other = Value(QString(R"(SELECT count(*) FROM "CouponLines" WHERE "cpnname" = 'Killed' AND
                                               substr("lntext", 1, 2) <> '%1')")
                                        .arg(code))
                                  .toString();
        EXPECT_EQ(other, "0") << "lines of another save";
    }
};

TEST_F(CouponProcessesTest, ARegisterKilledWhileSavingLeavesTheCouponWhole) {
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        ASSERT_TRUE(test::RunKilledAtARandomMoment(HELPER_coupon_saver, {Folder(), "alternate", "400"}));
        ExpectWholeCoupon();
    }
}

TEST_F(CouponProcessesTest, TwoRegistersSavingOneCouponAtOnceLeaveOneCoupon) {
    QProcess a, b;
    for (QProcess* p : {&a, &b}) p->start(HELPER_coupon_saver, {Folder(), "alternate", "40"});
    for (QProcess* p : {&a, &b}) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().constData();
    }
    ExpectWholeCoupon();
    EXPECT_EQ(Value(R"(SELECT count(*) FROM "Coupons" WHERE "cpnname" = 'Killed')").toInt(), 1);
}

TEST_F(CouponProcessesTest, NumbersAreStoredAsTheRegistersLocaleReadsThem) {
    const struct {
        const char* locale;
        const char* price;
        const char* percentage;
        const char* size;
        double storedPrice, storedPercentage, storedSize;
    } cases[] = {
        {"de_DE.UTF-8", "7,5", "0", "12,5", 7.5, 0, 12.5},
        {"de_DE.UTF-8", "1.000", "2,25", "10", 1000, 2.25, 10},
        {"en_US.UTF-8", "1,000.5", "0", "9.5", 1000.5, 0, 9.5},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.locale << " " << c.price);
        const QString name = QString("Locale %1").arg(++n);
        QProcess helper;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LC_ALL", c.locale);
        env.insert("LANG", c.locale);
        helper.setProcessEnvironment(env);
        helper.start(HELPER_coupon_saver, {Folder(), "once", name, c.price, c.percentage, c.size});
        ASSERT_TRUE(helper.waitForFinished(60000));
        ASSERT_EQ(helper.exitCode(), 0) << helper.readAllStandardError().toStdString();
        auto t = OpenCoupons();
        ASSERT_TRUE(t->FindFirst(R"("cpnname" = ?1)", {name}));
        EXPECT_EQ(t->Number("pricedscnt"), c.storedPrice);
        EXPECT_EQ(t->Number("percentagedscnt"), c.storedPercentage);
        EXPECT_EQ(t->Number("brcdfntsize"), c.storedSize);
    }
}


// Two registers on one coupon: the second register's save comes between the
// first one's load and save. The first save writes nothing, says so, and
// the designer shows the coupon as the other register left it.
class CouponOfTwoRegistersTest : public test::CouponTest {
protected:
    void Elsewhere(const QStringList& args) {
        QProcess other;
        other.start(HELPER_coupon_saver, QStringList{Folder()} + args);
        ASSERT_TRUE(other.waitForFinished(60000));
        ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().constData();
    }
    static void Load(const QString& name) {
        D().Combo2->setEditText(name);
        D().Combo2_Click();
    }
};

TEST_F(CouponOfTwoRegistersTest, ASaveOverAnotherRegistersEditWritesNothingAndShowsTheStoredCoupon) {
    const QString changed = "Error: The coupon \"%1\" was changed at another register after it was shown here: "
                            "nothing was saved.\r\nIt is shown again as it is stored now; please make your changes "
                            "again.";
    const QString deleted =
        "Error: The coupon \"%1\" was deleted at another register after it was shown here: nothing was saved.";
    const struct {
        const char* what;
        QString name;
        bool stored;            // saved here first, then loaded
        QStringList elsewhere;  // the other register's work
        QString message;
        QStringList linesAfter;  // stored, and shown here
        double percentageAfter;
    } cases[] = {
        {"a line removed and one added", "Lunch Deal", true, {"edit", "Lunch Deal"}, changed,
         {"line two", "added here"}, 0},
        {"the coupon deleted", "Brunch", true, {"delete", "Brunch"}, deleted, {}, -1},
        {"a new coupon's name taken", "Spring Deal", false, {"once", "Spring Deal", "1", "0", "10"}, changed,
         {"CODE Spring Deal line 1"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.stored) {
            Design(c.name, c.name.left(2) + "-1", "2", {"line one", "line two"});
            Save();
            Load(c.name);
            ASSERT_EQ(Column(1), QStringList({"line one", "line two"}));
        } else {
            Design(c.name, "MINE", "2", {"mine"});
        }
        Elsewhere(c.elsewhere);
        D().Text4->setText("0");
        D().Text6->setText("25");
        Save();
        EXPECT_EQ(Messages(), QStringList{c.message.arg(c.name)});
        const auto stored = Stored(c.name);
        EXPECT_EQ(stored.has_value(), c.percentageAfter >= 0);
        if (stored) {
            EXPECT_EQ(stored->percentage, c.percentageAfter) << "the other register's coupon kept";
            EXPECT_NE(stored->code, "MINE");
        }
        QStringList lines;
        for (const QStringList& line : StoredLines(c.name)) lines << line.at(1);
        EXPECT_EQ(lines, c.linesAfter);
        EXPECT_EQ(Column(1), c.linesAfter) << "the designer shows the coupon as stored";
        EXPECT_EQ(D().Text6->text(), "0");
        // Saved again now, it rests on what is shown.
        if (stored) {
            D().Text6->setText("30");
            Save();
            EXPECT_EQ(Messages(), QStringList{"Information: Info updated succesfully!"});
            EXPECT_EQ(Stored(c.name)->percentage, 30);
        }
    }
}
}  // namespace
}  // namespace qv
