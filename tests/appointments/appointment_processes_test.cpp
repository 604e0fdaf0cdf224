// Bookings of several registers at once, and of a register killed while it
// books: an appointment and the customer it adds are stored together or not
// at all, and one new customer is added once.

#include <QProcess>

#include "appointment_fixture.h"
#include "support/killed_runs.h"
#include "ui/msgbox_recorder.h"

namespace qv {
namespace {

// Starts the booking helper as real processes on this test's data folder, then judges the outcome
// by counting rows in Appointments and Customer from the test process. Killed runs are followed by
// a check that the two tables still match, and runs side by side by exact totals. The last test
// holds a form open in this process while a helper changes the same data, so the form acts on a
// pick that is out of date.
class AppointmentProcessesTest : public test::AppointmentTest {
protected:
    // The helper enters "Ada Moss" by name and its move looks for her column in the grid, so she
    // must be on file before a process starts.
    void SetUp() override {
        AppointmentTest::SetUp();
        AddEmployee("7", "Ada", "Moss");
    }
    static int Count(const QString& sql) { return Rows(sql).first().first().toInt(); }
    // Every appointment's customer is on file, and every customer has an
    // appointment.
    static void ExpectEachBookingWhole() {
        // First and last name joined by a blank must give the appointment's name: "Kay 3" needs a
        // customer with FName Kay and Lname 3. A null in either part makes the joined name null,
        // which matches nothing.
        EXPECT_EQ(Count("SELECT count(*) FROM Appointments a WHERE NOT EXISTS "
                        "(SELECT 1 FROM Customer c WHERE c.FName || ' ' || c.Lname = a.Name)"),
                  0);
        EXPECT_EQ(Count("SELECT count(*) FROM Customer c WHERE NOT EXISTS "
                        "(SELECT 1 FROM Appointments a WHERE c.FName || ' ' || c.Lname = a.Name)"),
                  0);
    }
};

TEST_F(AppointmentProcessesTest, ARegisterKilledBetweenTheAppointmentAndItsCustomerStoresNeither) {
    QProcess p;
    // Five bookings are asked for and the kill comes at the third pass of the step, so two whole
    // bookings remain and the third must leave no row in either table.
    p.start(HELPER_appointment_booker, {Folder(), "5", "Kay", "appointment stored", "3"});
    ASSERT_TRUE(p.waitForFinished(60000));
    // A helper that ended by itself, even with an error code, would not be a crash exit, and the
    // counts below would then prove nothing about a kill.
    EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(Count("SELECT count(*) FROM Appointments"), 2);
    EXPECT_EQ(Count("SELECT count(*) FROM Customer"), 2);
    ExpectEachBookingWhole();
    // The register started again books as before.
    Form22& f = Book();
    // The same customer whose booking was lost: exactly one row shows that the killed run left
    // nothing behind to double it.
    test::AppointmentTest::FillBooking(f, "Kay 3");
    f.ImgCom2_Click();
    EXPECT_EQ(Count("SELECT count(*) FROM Customer WHERE FName = 'Kay' AND Lname = '3'"), 1);
}

TEST_F(AppointmentProcessesTest, ARegisterKilledAtARandomMomentLeavesWholeBookings) {
    for (int run = 0; run < 3; ++run) {
        // Each run has its own name, so "Run0 1" and "Run1 1" are different customers and no run
        // can fill a gap left by another.
        ASSERT_TRUE(test::RunKilledAtARandomMoment(HELPER_appointment_booker, {Folder(), "40", QString("Run%1").arg(run)}));
        ExpectEachBookingWhole();
    }
    // The check by name would let two appointments share one customer. Here each booking is for a
    // new customer, so the totals must be equal too.
    EXPECT_EQ(Count("SELECT count(*) FROM Appointments"), Count("SELECT count(*) FROM Customer"));
}

TEST_F(AppointmentProcessesTest, TwoRegistersBookingTheSameNewCustomersAddEachOnce) {
    constexpr int kEach = 60;
    QProcess a, b;
    // Both are started before either is waited for; waiting inside this loop would run them one
    // after the other.
    for (QProcess* p : {&a, &b}) {
        p->start(HELPER_appointment_booker, {Folder(), QString::number(kEach), "Pat"});
        ASSERT_TRUE(p->waitForStarted(5000));
    }
    for (QProcess* p : {&a, &b}) {
        ASSERT_TRUE(p->waitForFinished(120000));
        // The helper stops with 1 at the first message it gets, so 0 means that all its bookings
        // went through.
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().constData();
    }
    EXPECT_EQ(Count("SELECT count(*) FROM Appointments"), 2 * kEach);
    EXPECT_EQ(Count("SELECT count(*) FROM Customer"), kEach);
    // Two different customers given the same id would pass the count above but not this one.
    EXPECT_EQ(Count("SELECT count(DISTINCT customerid) FROM Customer"), kEach);
    ExpectEachBookingWhole();
}


// Another register moves an appointment (picked, deleted, booked an hour
// later) between this register's pick and Delete: this Delete removes
// nothing, says so, and the other register's booking stays.
TEST_F(AppointmentProcessesTest, ADeleteOfAnAppointmentAnotherRegisterMovedRemovesNothingAndSaysSo) {
    // The model leaves out the grid's header row and time column, so grid row r is model row r -
    // 1, and model column 0 is the first employee, here the only one.
    const auto pick = [](Form22& f, const char* label) {
        FlexGrid* g = f.MSFlexGrid1;
        for (int row = 1; row < g->Rows(); ++row)
            if (g->TextMatrix(row, 0) == label) emit g->clicked(g->model()->index(row - 1, 0));
    };
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "moved by another register" : "left alone");
        Sql("DELETE FROM Appointments");
        Store({test::kToday, "10:00 AM", "11:00 AM", "Kim Lee", "cut", "7"});
        // A second appointment of the same customer, which must stay in both cases: a delete by
        // name alone would take it as well.
        Store({test::kToday, "02:00 PM", "03:00 PM", "Kim Lee", "colour", "7"});
        Form22& f = Book();
        f.ImgCom4_Click();
        pick(f, "10:00 AM");
        ASSERT_EQ(f.Text4->text(), "Kim Lee");
        ASSERT_EQ(f.Text5->toPlainText(), "cut");
        // The other process runs to its end here, after the pick, so the boxes of this form still
        // show the appointment at its old time.
        if (moved) {
            QProcess other;
            other.start(HELPER_appointment_booker, {Folder(), "move", "Kim Lee"});
            ASSERT_TRUE(other.waitForFinished(60000));
            ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().constData();
        }
        ClearRecordedMsgBoxes();
        test::AnswerYesNo(true);
        f.ImgCom5_Click();
        QStringList left;
        for (const QStringList& row : Stored()) left << row.at(1) + " " + row.at(6);
        if (moved) {
            EXPECT_EQ(test::MessagePrompts(), QStringList{"This appointment was deleted or changed at another "
                                                          "register: nothing was deleted."});
            EXPECT_EQ(left, QStringList({"02:00 PM colour", "11:00 AM moved"})) << "the other register's move kept";
        } else {
            EXPECT_TRUE(test::MessagePrompts().isEmpty());
            EXPECT_EQ(left, QStringList{"02:00 PM colour"});
        }
    }
}
}  // namespace
}  // namespace qv
