// The counters of the shared Setup row: each step gives the next number and
// stores it, alone or as part of the caller's transaction.

#include "db/setup_counters.h"

#include <gtest/gtest.h>

#include "db/database.h"
#include "db/table_openers.h"
#include "support/data_folder_fixture.h"

namespace qv {
namespace {

// Starts the Setup row at known numbers, 41 for invnum and 7 for CustNum, and checks that each
// step returns the next one and leaves it stored. The tests step through an open handle, close it,
// and read the result back through a fresh one. They also cover a step undone with its caller's
// transaction and a file that has no Setup row.
class SetupCountersTest : public test::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        auto t = OpenSetup();
        t->Edit();
        t->SetValue("invnum", 41);
        t->SetValue("CustNum", 7);
        t->Update();
    }
    static double Counter(const char* column) { return OpenSetup()->Number(column); }
};

TEST_F(SetupCountersTest, EachStepGivesAndStoresTheNextNumberOfItsOwnCounter) {
    auto setup = OpenSetup();
    EXPECT_EQ(IncreaseSetupCounter(setup.db(), "invnum"), 42);
    EXPECT_EQ(IncreaseSetupCounter(setup.db(), "invnum"), 43);
    EXPECT_EQ(IncreaseSetupCounter(setup.db(), "CustNum"), 8);
    setup.Close();
    EXPECT_EQ(Counter("invnum"), 43);
    EXPECT_EQ(Counter("CustNum"), 8);
}

TEST_F(SetupCountersTest, InsideTheCallersTransactionTheNumberIsStoredWithItsRowOrNotAtAll) {
    auto customer = OpenCustomer();
    Database& db = customer.db();
    EXPECT_THROW(InOneTransaction(db,
                                  [&] {
                                      // The step from 7 to 8 succeeds, and the throw after it
                                      // makes the transaction fail. The next transaction gets 8
                                      // again and not 9, which shows that the step was undone too.
                                      EXPECT_EQ(IncreaseSetupCounter(db, "CustNum"), 8);
                                      throw DbError(ErrGeneral, "the customer row could not be stored");
                                  }),
                 DbError);
    InOneTransaction(db, [&] { EXPECT_EQ(IncreaseSetupCounter(db, "CustNum"), 8) << "the number was not used up"; });
    customer.Close();
    EXPECT_EQ(Counter("CustNum"), 8);
}

TEST_F(SetupCountersTest, AFileWithoutASetupRowIsAnErrorAndNothingIsWritten) {
    auto setup = OpenSetup();
    setup.db().Execute("DELETE FROM Setup");
    EXPECT_THROW(IncreaseSetupCounter(setup.db(), "invnum"), DbError);
    // The count stays 0, so the failing step did not create a Setup row of its own.
    EXPECT_EQ(setup.db().SelectValue("SELECT count(*) FROM Setup").toInt(), 0);
}

}  // namespace
}  // namespace qv
