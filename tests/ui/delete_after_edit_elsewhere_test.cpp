// Two registers on one shared file: another register edits a record after
// this one showed it, and this one then presses Delete. Whatever the editor,
// nothing is deleted, the register is told that the record was changed
// elsewhere, and it shows the record as stored, with the other register's
// edit; deleted again from there, it goes.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <functional>

#include "coupons/coupon_designer.h"
#include "customers/customer_editor.h"
#include "db/table_openers.h"
#include "inventory/item_editor.h"
#include "staff/employee_editor.h"
#include "support/modal_answers.h"
#include "support/screen_fixture.h"
#include "ui/msgbox_recorder.h"

namespace qv {
namespace {

class DeleteAfterEditElsewhereTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The item editor takes its tax captions from the running main screen.
        test::StartMainScreenWithoutPasswords();
    }
    void Elsewhere(const QString& helper, const QStringList& args) {
        QProcess other;
        other.start(helper, QStringList{Folder()} + args);
        ASSERT_TRUE(other.waitForFinished(60000));
        ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardError().constData();
    }
    static void Sql(const QString& sql) {
        DbHandle file = OpenDatabase(DatabasePath);
        file.db().Execute(sql);
    }
    static QString Value(const QString& sql) {
        DbHandle file = OpenDatabase(DatabasePath);
        return file.db().SelectValue(sql).toString();
    }
};

// The lines of the coupon the designer shows, as their texts.
QString ShownLines(Form59& d) {
    QStringList texts;
    QListWidget* list = d.LineLists()[1];
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts.join(QLatin1Char('|'));
}

TEST_F(DeleteAfterEditElsewhereTest, ADeleteNeverThrowsAwayAnEditMadeAtAnotherRegister) {
    Sql("INSERT INTO Markup (Class, tax, tax2) VALUES ('FOOD', 8, 2)");
    Sql("INSERT INTO Supplier (supplierid, supplierweb, supplierservice, Comments) "
        "VALUES ('ACME', 'acme.example', '555-0100', 'good')");
    Sql("INSERT INTO Inventory (ItemID, itemdescription, supplyprice, markup, datesupplied, Class, dtq, stock, lsa, "
        "lsan, weighed, invoicepath, supplierid, comm) "
        "VALUES ('AB100', 'Cheeseburger', 2.5, 35, '2024-03-05', 'FOOD', 0, 10, 0, 2, 0, 'none', 'ACME', 0)");
    Sql("INSERT INTO Employee (empnumber, empfn, empln, hourly, commision, dednotes, deduction1, deduction2, "
        "deduction3, payrate, EmpPass, Street, city, State, Zip, home, Cell, hire, birth, Email, Comments) "
        "VALUES ('E1', 'Ada', 'Moss', 0, 0, 'none', 0, 0, 0, 12.5, 'none', 'none', 'none', 'none', 'none', 'none', "
        "'none', 'none', 'none', 'none', 'none')");
    Sql("INSERT INTO Coupons (cpnname, cpncode, brcdfntsize, pricedscnt, percentagedscnt, barcodeAlignment) "
        "VALUES ('Lunch Deal', 'LD-1', 10, 2, 0, 'Left')");
    for (const char* line : {"('Lunch Deal', '1', 'line one', 'Tahoma', '10', '0', 'Regular', 'none', 'Left', '1')",
                             "('Lunch Deal', '2', 'line two', 'Tahoma', '10', '0', 'Regular', 'none', 'Left', '1')"})
        Sql(QStringLiteral("INSERT INTO CouponLines (cpnname, lineNo, lntext, fntname, fntsize, fntcolor, fntstyle, "
                           "fnteffect, txtalignment, LineSpacing) VALUES %1")
                .arg(QLatin1String(line)));
    Sql("INSERT INTO Customer (customerid, FName, Lname, Email, Comments, specialssent) "
        "VALUES (7, 'Ann', 'Lee', 'none', 'none', 0)");

    const struct {
        const char* what;
        QString helper;
        QStringList elsewhere;            // the other register's edit
        std::function<void()> show;       // the record looked up here
        std::function<void()> pressDelete;
        QString record;                   // as the message names it
        QString editedSql, edited;        // the other register's edit, as stored
        std::function<QString()> shown;   // the same field on the screen
        QString countSql;                 // 1 while the record is stored, 0 once it is gone
        QString deleted;                  // the message of the delete that goes through
    } cases[] = {
        {"item editor", HELPER_item_updater, {"AB100", "update", "Cheeseburger XL"},
         [] {
             Form2& f = screen<Form2>();
             f.Load();
             f.Text1->setText("AB100");
             f.Text1_LostFocus();
         },
         [] {
             test::AnswerYesNo(true);
             screen<Form2>().ImgCom5_Click();
         },
         "The item \"AB100\"", "SELECT itemdescription FROM Inventory WHERE ItemID = 'AB100'", "Cheeseburger XL",
         [] { return screen<Form2>().Text2->text(); }, "SELECT count(*) FROM Inventory WHERE ItemID = 'AB100'",
         "Data Deleted Succesfully!"},
        {"employee editor", HELPER_employee_updater, {"E1", "update", "20"},
         [] {
             Form17& f = screen<Form17>();
             f.Show();
             f.Text1->setText("E1");
             f.Text1_LostFocus();
         },
         [] {
             test::AnswerYesNo(true);
             screen<Form17>().ImgCom3_Click();
         },
         "The employee E1", "SELECT payrate FROM Employee WHERE empnumber = 'E1'", "20",
         [] { return screen<Form17>().Text4->text(); }, "SELECT count(*) FROM Employee WHERE empnumber = 'E1'",
         "Data Deleted Succesfully!"},
        {"coupon designer", HELPER_coupon_saver, {"edit", "Lunch Deal"},
         [] {
             Form59& d = screen<Form59>();
             d.Combo2->setEditText("Lunch Deal");
             d.Combo2_Click();
         },
         [] { screen<Form59>().ImgCom2_Click(); }, "The coupon \"Lunch Deal\"",
         "SELECT group_concat(lntext, '|') FROM (SELECT lntext FROM CouponLines WHERE cpnname = 'Lunch Deal' "
         "ORDER BY rowid)",
         "line two|added here", [] { return ShownLines(screen<Form59>()); },
         "SELECT count(*) FROM Coupons WHERE cpnname = 'Lunch Deal'", "Data Deleted Succesfully!"},
        // A customer's Delete blanks the row, which keeps its number.
        {"customer editor", HELPER_customer_adder, {"update", "Ann", "Lee", "from the other register"},
         [] {
             Form21& e = screen<Form21>();
             e.Load();
             e.Text1->setText("Ann");
             e.Text2->setText("Lee");
             e.Text2_LostFocus();
         },
         [] { screen<Form21>().ImgCom7_Click(); }, "The customer 7 (Ann Lee)",
         "SELECT Comments FROM Customer WHERE customerid = 7", "from the other register",
         [] { return screen<Form21>().Text6->toPlainText(); },
         "SELECT count(*) FROM Customer WHERE FName = 'Ann'", "Data updated successfully!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.show();
        Elsewhere(c.helper, c.elsewhere);
        ClearRecordedMsgBoxes();
        c.pressDelete();
        EXPECT_EQ(test::MessagePrompts(),
                  QStringList{c.record + " was changed at another register after it was shown here: nothing was "
                                         "deleted.\r\nIt is shown again as it is stored now; delete it again if it "
                                         "is still to go."});
        EXPECT_EQ(Value(c.countSql), "1") << "nothing deleted";
        EXPECT_EQ(Value(c.editedSql), c.edited) << "the other register's edit kept";
        EXPECT_EQ(c.shown(), c.edited) << "the stored record shown";

        // Deleted again, it rests on what is shown now.
        ClearRecordedMsgBoxes();
        c.pressDelete();
        EXPECT_EQ(test::MessagePrompts(), QStringList{c.deleted});
        EXPECT_EQ(Value(c.countSql), "0");
    }
}

}  // namespace
}  // namespace qv
