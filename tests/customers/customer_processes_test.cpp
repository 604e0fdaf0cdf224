// Two registers adding customers to one shared file at the same moment.

#include <gtest/gtest.h>

#include <QProcess>

#include "db/table_openers.h"
#include "support/data_folder_fixture.h"

namespace qv {
namespace {

using test::DataFolderTest;

TEST_F(DataFolderTest, TwoRegistersAddingCustomersGiveOutEveryNumberOnce) {
    constexpr int kEach = 200;
    QProcess a, b;
    for (auto [p, tag] : {std::pair{&a, "A"}, std::pair{&b, "B"}}) {
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->start(HELPER_customer_adder, {Folder(), QString::number(kEach), tag});
        ASSERT_TRUE(p->waitForStarted(5000));
    }
    for (QProcess* p : {&a, &b}) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().constData();
    }
    auto t = OpenCustomer();
    Database& db = t.db();
    EXPECT_EQ(db.SelectValue("SELECT count(*) FROM Customer").toInt(), 2 * kEach);
    EXPECT_EQ(db.SelectValue("SELECT count(DISTINCT customerid) FROM Customer").toInt(), 2 * kEach);
    EXPECT_EQ(db.SelectValue("SELECT min(customerid) FROM Customer").toInt(), 1);
    EXPECT_EQ(db.SelectValue("SELECT max(customerid) FROM Customer").toInt(), 2 * kEach) << "no number skipped";
    for (const char* tag : {"A", "B"})
        EXPECT_EQ(db.SelectValue("SELECT count(DISTINCT Lname) FROM Customer WHERE FName = ?1", {tag}).toInt(), kEach);
    t.Close();
    auto setup = OpenSetup();
    EXPECT_EQ(setup->Number("CustNum"), 2 * kEach);
}

}  // namespace
}  // namespace qv
