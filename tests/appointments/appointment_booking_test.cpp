// Booking through the real screen: the first test of the times, the twelve
// checks in their order, the times as stored (leading zeros, a later start
// exchanged with the end, an end at midnight), the customer added through
// the customer records screen when the name is new, the reset, and Clear All.

#include <QApplication>
#include <functional>

#include "appointment_fixture.h"
#include "customers/customer_editor.h"
#include "ui/msgbox.h"
#include "ui/msgbox_recorder.h"
#include "ui/type_ahead_state.h"

namespace qv {
namespace {

using test::kToday;

// The tests book through the screen for employee 7 and follow the booking to its stored row, which
// ends in that number. A test fills the form with a complete booking, changes the part it is
// about, calls ImgCom2_Click and then reads the recorded message boxes and the tables.
class AppointmentBookingTest : public test::AppointmentTest {
protected:
    void SetUp() override {
        AppointmentTest::SetUp();
        AddEmployee("7", "Ada", "Moss");
    }
    static int Customers() { return Rows("SELECT count(*) FROM Customer").first().first().toInt(); }
    // Every customer as "first|mi|last|home", in stored order.
    static QStringList CustomerNames() {
        QStringList names;
        for (const QVariantList& r : Rows("SELECT FName, mi, Lname, home FROM Customer ORDER BY rowid"))
            names << QStringList{r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString()}.join('|');
        return names;
    }
    // The number is the count plus one, which stays unique as long as no customer is deleted. The
    // default "none" for mi is what the program itself stores for a name without a middle part, as
    // in "John|none|Smith".
    static void StoreCustomer(const QString& first, const QString& last, const QString& mi = "none") {
        Sql("INSERT INTO Customer (customerid, FName, mi, Lname) VALUES ((SELECT count(*) + 1 FROM Customer), ?1, ?2, ?3)",
            {first, mi, last});
    }
};

TEST_F(AppointmentBookingTest, TimesFailingTheFirstTestAreToldWithoutAnyOtherCheckOrRedraw) {
    // Both texts start with the closing quote, so a case writes just the part in front: "'13 : 00"
    // and startWords make "'13 : 00' is not a valid time!" and the request for a from time.
    const QString startWords = "' is not a valid time!\nPlease input a valid \"from time\"!";
    const QString endWords = "' is not a valid time!\nPlease input a valid \"to time\"!";
    // The start and the end are judged separately: with 00 : 00 in both, two messages come, the
    // start's first. Hours 00 and 13 and minutes 60 are out of range, and a sign, a point, an
    // empty box or a third digit is refused as well. Blanks around a number are accepted, so " 9 "
    // has no message of its own.
    const struct {
        const char *hour, *minutes, *endHour, *endMinutes;
        QStringList messages;
    } cases[] = {
        {"00", "00", "00", "00", {"'00 : 00" + startWords, "'00 : 00" + endWords}},
        {"13", "00", "11", "00", {"'13 : 00" + startWords}},
        {"10", "60", "11", "00", {"'10 : 60" + startWords}},
        {"10", "00", "11", "-5", {"'11 : -5" + endWords}},
        {"+5", "00", "11", "00", {"'+5 : 00" + startWords}},
        {"10", "5.", "11", "00", {"'10 : 5." + startWords}},
        {"10", "", "11", "00", {"'10 : " + startWords}},
        {"100", "00", "11", "000", {"'100 : 00" + startWords, "'11 : 000" + endWords}},
        {"x", "00", "11", "00", {"'x : 00" + startWords}},
        {" 9 ", "00", "11", "00", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.hour + QString(" ") + c.minutes));
        ClearRecordedMsgBoxes();
        Form22& f = Book();
        test::AppointmentTest::FillBooking(f);
        f.Text2->setText(c.hour);
        f.Text7->setText(c.minutes);
        f.Text9->setText(c.endHour);
        f.Text8->setText(c.endMinutes);
        f.Text1->clear();  // a check would refuse it: only the first test may speak
        f.Text4->setText("still here");
        f.ImgCom2_Click();
        QStringList expected;
        for (const QString& m : c.messages) expected << "Error: " + m;
        // With good times the cleared date is the next thing refused, which shows that the first
        // test was passed and the later checks were reached.
        if (c.messages.isEmpty()) expected << "Error: Please enter a date here";
        EXPECT_EQ(test::MessageTexts(), expected);
        for (const MsgBoxRecord& m : RecordedMsgBoxes()) EXPECT_EQ(m.icon, vbCritical);
        if (!c.messages.isEmpty()) {
            EXPECT_EQ(f.Text4->text(), "still here");
        }
        EXPECT_TRUE(Stored().isEmpty());
    }
}

TEST_F(AppointmentBookingTest, TheChecksInTheirOrderEachWithItsMessageAndItsBox) {
    // Makes a change that sets one AM/PM pair: pictures 1 and 2 for the start, 3 and 4 for the
    // end. The inner lambda captures by value because it runs later, in the loop, when these
    // parameters no longer exist.
    const auto am = [](bool start, bool amTicked, bool pmTicked) {
        return [=](Form22& f) {
            PictureToggle{start ? f.ImgChk1 : f.ImgChk3, start ? f.ImgUnChk1 : f.ImgUnChk3}.SetValue(amTicked);
            PictureToggle{start ? f.ImgChk2 : f.ImgChk4, start ? f.ImgUnChk2 : f.ImgUnChk4}.SetValue(pmTicked);
        };
    };
    // The customer name is compared with the employee's without regard to outer blanks or letter
    // case, so " ada MOSS " counts as Ada Moss. The employee box is stricter: "ada moss" is not
    // accepted there.
    const struct {
        const char* what;
        std::function<void(Form22&)> change;
        QString message;
        std::function<QString(Form22&)> emptied;  // the box the check empties, or null
    } cases[] = {
        {"no date", [](Form22& f) { f.Text1->setText("31/31/2024"); }, "Please enter a date here",
         [](Form22& f) { return f.Text1->text(); }},
        {"start 5:30 AM", [](Form22& f) { test::AppointmentTest::SetTime(f, "5", "30", true, true); },
         "The earliest time needs to be 6am.", [](Form22& f) { return f.Text2->text(); }},
        {"start AM and PM", am(true, true, true), "Please select AM or PM for the appointment starting time", nullptr},
        {"start neither", am(true, false, false), "Please select AM or PM for the appointment starting time", nullptr},
        {"end 5:00 AM", [](Form22& f) { test::AppointmentTest::SetTime(f, "05", "00", true, false); },
         "The latest time needs to be 12am.", [](Form22& f) { return f.Text9->text(); }},
        {"end AM and PM", am(false, true, true), "Please select AM or PM for the appointment starting time", nullptr},
        {"no name", [](Form22& f) { f.Text4->clear(); }, "Please put a name here",
         [](Form22& f) { return f.Text4->text(); }},
        {"no phone", [](Form22& f) { f.Text6->clear(); }, "Please put a phone number here",
         [](Form22& f) { return f.Text6->text(); }},
        {"no comment", [](Form22& f) { f.Text5->clear(); }, "Please put a comment here",
         [](Form22& f) { return f.Text5->toPlainText(); }},
        {"the employee as customer", [](Form22& f) { f.Text4->setText(" ada MOSS "); },
         "The employee name and customer name need to be different!", [](Form22& f) { return f.Text4->text(); }},
        {"an employee in another letter case", [](Form22& f) { f.Combo1->setEditText("ada moss"); },
         "Please input a valid employee name here.", nullptr},
        {"no employee chosen", [](Form22& f) { f.Combo1->setEditText("Select Employee"); },
         "Please input a valid employee name here.", nullptr},
        {"the first of two failing checks", [](Form22& f) {
             // Both boxes are empty, yet one message is expected: the booking stops at the first
             // check that fails, and the name comes before the phone.
             f.Text4->clear();
             f.Text6->clear();
         },
         "Please put a name here", [](Form22& f) { return f.Text4->text(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearRecordedMsgBoxes();
        Form22& f = Book();
        test::AppointmentTest::FillBooking(f);
        f.Text1->setText(DateText(kToday.addDays(1)));
        c.change(f);
        f.ImgCom2_Click();
        EXPECT_EQ(test::MessageTexts(), QStringList{"Error: " + c.message});
        if (c.emptied) {
            EXPECT_EQ(c.emptied(f), "");
        }
        // An employee name that is not accepted is replaced by the placeholder instead of being
        // emptied, so these cases have a null emptied and are recognised by their message.
        if (c.message.startsWith("Please input a valid employee")) {
            EXPECT_EQ(f.Combo1->currentText(), "Select Employee");
        }
        EXPECT_TRUE(Stored().isEmpty());
        // " Display All" ran: the day of the date box, when it holds one.
        EXPECT_EQ(f.MSFlexGrid1->Rows(), c.emptied && f.Text1->text().isEmpty() ? 1 : 74);
    }
}

TEST_F(AppointmentBookingTest, HoursThatPassTheChecksAtTheirEdges) {
    // Three PM to one PM is stored as 01:00 PM to 03:00 PM, with FromTime1 taken from the
    // exchanged start, 13:00:00. Nine PM to twelve AM is not exchanged, because midnight as an end
    // closes the day. Equal times are accepted. Twelve AM is hour 0 in the 24-hour form, so 12:30
    // AM gives 00:30:00, while twelve PM gives 12:00:00.
    const struct {
        const char *hour, *minutes;
        bool am;
        const char *endHour, *endMinutes;
        bool endAm;
        QStringList stored;  // from, FromTime1, to
    } cases[] = {
        {"12", "30", true, "6", "0", true, {"12:30 AM", "00:30:00", "06:00 AM"}},
        {"3", "00", false, "1", "00", false, {"01:00 PM", "13:00:00", "03:00 PM"}},
        {"2", "00", false, "11", "00", true, {"11:00 AM", "11:00:00", "02:00 PM"}},
        {"9", "00", true, "9", "00", true, {"09:00 AM", "09:00:00", "09:00 AM"}},
        {"9", "5", true, "10", "0", true, {"09:05 AM", "09:05:00", "10:00 AM"}},
        {"9", "00", false, "12", "00", true, {"09:00 PM", "21:00:00", "12:00 AM"}},
        {"12", "00", true, "12", "00", true, {"12:00 AM", "00:00:00", "12:00 AM"}},
        {"12", "00", false, "1", "00", false, {"12:00 PM", "12:00:00", "01:00 PM"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(QString("%1:%2").arg(c.hour, c.minutes)));
        Sql("DELETE FROM Appointments");
        Form22& f = Book();
        test::AppointmentTest::FillBooking(f);
        SetTime(f, c.hour, c.minutes, c.am, true);
        SetTime(f, c.endHour, c.endMinutes, c.endAm, false);
        f.ImgCom2_Click();
        EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
        ASSERT_EQ(Stored().size(), 1);
        const QStringList row = Stored().first();
        // A stored row holds the date, the start, FromTime1, the end, the name, the phone, the
        // comment and the employee number, in that order.
        EXPECT_EQ((QStringList{row[1], row[2], row[3]}), c.stored);
        EXPECT_EQ(row[0], kToday.toString(Qt::ISODate));
        EXPECT_EQ((QStringList{row[4], row[5], row[6], row[7]}),
                  (QStringList{"John Smith", "555-0101", "cut and colour", "7"}));
    }
}

TEST_F(AppointmentBookingTest, AnAppointmentEndingAtMidnightIsDrawnDownToTheLastRow) {
    Form22& f = Book();
    test::AppointmentTest::FillBooking(f);
    SetTime(f, "09", "00", false, true);
    SetTime(f, "12", "00", true, false);
    f.ImgCom2_Click();
    const QStringList column = Column(*f.MSFlexGrid1, 1);
    // Three hours in steps of 15 minutes are 12 rows, and the row of the end time makes 13. The
    // range therefore stands at index 2, 30 minutes after the start, and the midnight row carries
    // its time with no text.
    ASSERT_EQ(column.size(), 13);
    EXPECT_EQ(column.first(), "9:00 PM*John Smith");
    EXPECT_EQ(column.at(2), "9:30 PM*09:00 PM-12:00 AM");
    EXPECT_EQ(column.last(), "12:00 AM*");
}

TEST_F(AppointmentBookingTest, ABookingStoresTrimmedFieldsResetsTheScreenAndShowsTheBookedDay) {
    Form22& f = Book();
    f.ImgUnOpt5_Click();
    test::AppointmentTest::FillBooking(f);
    f.Text1->setText(" " + DateText(kToday.addDays(3)) + " ");
    // Blanks pass the name check, which refuses an empty box, and are trimmed on storing: the row
    // holds an empty name.
    f.Text4->setText("  ");
    f.Text6->setText(" 555-0199 ");
    f.Text5->setPlainText(" two\nlines ");
    f.ImgCom2_Click();
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    ASSERT_EQ(Stored().size(), 1);
    EXPECT_EQ(Stored().first(), (QStringList{kToday.addDays(3).toString(Qt::ISODate), "10:00 AM", "10:00:00", "11:00 AM",
                                             "", "555-0199", "two\nlines", "7"}));
    EXPECT_EQ(Customers(), 0) << "a name of blanks starts no customer step";
    // The reset value "00" is itself refused as an hour, so pressing the button again on a reset
    // screen books nothing.
    for (QLineEdit* box : {f.Text2.get(), f.Text7.get(), f.Text9.get(), f.Text8.get()}) EXPECT_EQ(box->text(), "00");
    for (ClickLabel* box : {f.ImgChk1.get(), f.ImgChk2.get(), f.ImgChk3.get(), f.ImgChk4.get()})
        EXPECT_TRUE(box->isHidden());
    EXPECT_EQ(f.Combo1->currentText(), "Select Employee");
    EXPECT_EQ(f.Text4->text(), "");
    EXPECT_EQ(f.Text6->text(), "");
    EXPECT_EQ(f.Text5->toPlainText(), "");
    EXPECT_FALSE(f.ImgOpt1->isHidden());
    EXPECT_FALSE(f.ImgOpt4->isHidden());
    EXPECT_TRUE(f.ImgOpt5->isHidden());
    // The booking is three days ahead, so finding it in the grid shows that the booked day is
    // drawn and not today. Nothing follows the star because the stored name is empty.
    EXPECT_EQ(Column(*f.MSFlexGrid1, 1).first(), "10:00 AM*");
}

TEST_F(AppointmentBookingTest, TheCustomerStepAddsANameNotOnFile) {
    StoreCustomer("Mary Ann", "Smith");
    StoreCustomer("Jonathan", "Doe");
    StoreCustomer("Ida", "Held", "K");
    const int onFile = 3;
    // The cases run in order against one table, so "john smith" finds the John Smith added just
    // before. A middle word is cut to its initial: Quincy is stored as Q. With two blanks in "John
    // Doe" the middle part is empty and becomes "none". Names of one word or four are booked
    // without adding a customer. "Ida Held" finds Ida K Held, and letter case is ignored beyond
    // ASCII too, as ZOË ÅNGSTRÖM shows.
    const struct {
        const char* name;
        QStringList added;  // first|mi|last|home
    } cases[] = {
        {"John Smith", {"John|none|Smith|555-0101"}},
        {"john smith", {}},
        {"JOHN SMITH", {}},
        {"John Q Public", {"John|Q|Public|555-0101"}},
        {"John Quincy Adams", {"John|Q|Adams|555-0101"}},
        {"Mary Ann Smith", {}},
        {"mary ann smith", {}},
        {"Ida Held", {}},
        {"Ida K Held", {}},
        {"John  Doe", {"John|none|Doe|555-0101"}},
        {"Smith", {}},
        {"Anna Maria del Sol", {}},
        {"Jon Smith", {"Jon|none|Smith|555-0101"}},
        {"Zoë Ångström", {"Zoë|none|Ångström|555-0101"}},
        {"ZOË ÅNGSTRÖM", {}},
    };
    QStringList expected = CustomerNames();
    ASSERT_EQ(expected.size(), onFile);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form22& f = Book();
        test::AppointmentTest::FillBooking(f, c.name);
        f.ImgCom2_Click();
        EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
        expected << c.added;
        EXPECT_EQ(CustomerNames(), expected);
        EXPECT_FALSE(screen<Form21>().IsLoaded());
        EXPECT_TRUE(AutoCompleteArmed);
    }
    // Whether or not a customer was added, the appointment itself is stored: 15 cases, 15 rows.
    EXPECT_EQ(Stored().size(), int(std::size(cases)));
}

TEST_F(AppointmentBookingTest, WithTheCustomerScreenOpenItsBoxesAreLeftAsTheyAre) {
    Form21& editor = screen<Form21>();
    editor.Show();
    // An entry begun by hand and not yet saved. The booking below adds its customer all the same,
    // and these three boxes must come through unchanged.
    editor.Text1->setText("Half");
    editor.Text2->setText("Typed");
    editor.Text3->setText("555-0000");
    Form22& f = Book();
    test::AppointmentTest::FillBooking(f, "John Q Public");
    f.ImgCom2_Click();
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    EXPECT_EQ(CustomerNames(), QStringList{"John|Q|Public|555-0101"});
    ASSERT_TRUE(editor.Visible());
    EXPECT_EQ(editor.Text1->text(), "Half");
    EXPECT_EQ(editor.Text2->text(), "Typed");
    EXPECT_EQ(editor.Text3->text(), "555-0000");
    // The first booking emptied the boxes, so they need filling again. This time John Q Public is
    // on file and the count stays at 1.
    test::AppointmentTest::FillBooking(f, "John Q Public");
    f.ImgCom2_Click();
    EXPECT_EQ(Customers(), 1);
}

TEST_F(AppointmentBookingTest, WithTypeAheadOffTheFlagStaysClear) {
    // With type-ahead off, the customer step may not arm the flag when it ends: the flag has to
    // stay as it was.
    AutoCompleteEnabled = false;
    AutoCompleteArmed = false;
    Form22& f = Book();
    test::AppointmentTest::FillBooking(f, "Jon Smith");
    f.ImgCom2_Click();
    EXPECT_EQ(CustomerNames(), QStringList{"Jon|none|Smith|555-0101"});
    EXPECT_FALSE(AutoCompleteArmed);
}

TEST_F(AppointmentBookingTest, ClearAllEmptiesTheFieldsTheDatesAndTheGrid) {
    Form22& f = Book();
    test::AppointmentTest::FillBooking(f);
    f.ImgCom2_Click();
    ASSERT_EQ(Stored().size(), 1);
    // Chooses options 2 and 5, so that options 1 and 4 showing at the end is the work of Clear
    // All.
    f.ImgUnOpt2_Click();
    f.ImgUnOpt5_Click();
    test::AppointmentTest::FillBooking(f);
    ClearRecordedMsgBoxes();  // the week from today to today was refused
    f.ImgCom3_Click();
    EXPECT_EQ(f.MSFlexGrid1->Rows(), 1);
    EXPECT_EQ(f.MSFlexGrid1->Cols(), 1);
    EXPECT_EQ(f.Text1->text(), "");
    EXPECT_EQ(f.Text10->text(), "");
    EXPECT_EQ(f.Text3->text(), "");
    // isVisibleTo asks whether the box would show if its window did, so the result does not depend
    // on the window being on the screen.
    EXPECT_FALSE(f.Text3->isVisibleTo(f.Window()));
    for (QLineEdit* box : {f.Text2.get(), f.Text7.get(), f.Text9.get(), f.Text8.get()}) EXPECT_EQ(box->text(), "00");
    EXPECT_EQ(f.Text4->text(), "");
    EXPECT_EQ(f.Text5->toPlainText(), "");
    EXPECT_EQ(f.Combo1->currentText(), "Select Employee");
    EXPECT_FALSE(f.ImgOpt1->isHidden());
    EXPECT_FALSE(f.ImgOpt4->isHidden());
    EXPECT_TRUE(AutoCompleteArmed);
    EXPECT_TRUE(RecordedMsgBoxes().isEmpty());
    EXPECT_EQ(Stored().size(), 1) << "nothing is written";
}

}  // namespace
}  // namespace qv
