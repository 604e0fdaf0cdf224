#pragma once
// The appointment book offscreen over a small shared file: employees and
// appointments stored as the book (or another program) stores them, the
// clock fixed, the grid read back cell by cell.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "appointments/appointment_book.h"
#include "appointments/appointment_records.h"
#include "appointments/flex_grid.h"
#include "db/table_openers.h"
#include "platform/clock.h"
#include "reports/report_texts.h"
#include "support/modal_answers.h"
#include "support/screen_fixture.h"
#include "ui/controls.h"
#include "ui/multi_line_box.h"
#include "ui/type_ahead_state.h"

namespace qv::test {

inline const QDate kToday(2024, 3, 14);

struct Booked {
    QDate date;
    const char *from, *to, *name, *comments, *employee;
    const char* phone = "555-0101";
};

class AppointmentTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SetNow(QDateTime(kToday, QTime(10, 0)));
        AutoCompleteEnabled = true;
        AutoCompleteArmed = true;
    }
    void TearDown() override {
        AutoCompleteEnabled = false;
        AutoCompleteArmed = false;
        ScreenTest::TearDown();
    }

    static void Sql(const QString& sql, const QVariantList& params = {}) {
        DbHandle file = OpenDatabase(DatabasePath);
        file.db().Execute(sql, params);
    }
    static QList<QVariantList> Rows(const QString& sql, const QVariantList& params = {}) {
        DbHandle file = OpenDatabase(DatabasePath);
        return file.db().SelectRows(sql, params);
    }
    static void AddEmployee(const QString& number, const QString& first, const QString& last) {
        Sql("INSERT INTO Employee (empnumber, empfn, empln, Comments) VALUES (?1, ?2, ?3, 'employee note')",
            {number, first, last});
    }
    // An appointment as Submit stores one.
    static void Store(const Booked& b) {
        DbHandle file = OpenDatabase(DatabasePath);
        AddAppointment(file.db(), {b.date, QString::fromUtf8(b.from), QString::fromUtf8(b.to),
                                   QString::fromUtf8(b.name), QString::fromUtf8(b.phone),
                                   QString::fromUtf8(b.comments), QString::fromUtf8(b.employee)});
    }
    // Every stored appointment: date, from, FromTime1, to, name, phone,
    // comments, employee, in stored order.
    static QList<QStringList> Stored() {
        QList<QStringList> rows;
        for (const QVariantList& r : Rows("SELECT Date, FromTime, FromTime1, ToTime, Name, phone, Comments, employee "
                                          "FROM Appointments ORDER BY rowid")) {
            QStringList row;
            for (const QVariant& v : r) row << v.toString();
            rows << row;
        }
        return rows;
    }

    static Form22& Book() {
        Form22& f = screen<Form22>();
        f.Show();
        return f;
    }

    // The cells of one column that hold text or colour, from row 1 down:
    // "10:00 AM*Ann" (the row's label, "*" for the booked colour, the text
    // with the separator of two appointments shown as "§").
    static QStringList Column(const FlexGrid& g, int col) {
        QStringList cells;
        for (int r = 1; r < g.Rows(); ++r) {
            const bool coloured = g.CellBackColor(r, col) != FlexGrid::DefaultBackColor();
            QString text = g.TextMatrix(r, col);
            text.replace(DayCellSeparator(), QStringLiteral("§"));
            text.replace(QChar(13), QStringLiteral("/"));
            if (coloured || !text.isEmpty())
                cells << g.TextMatrix(r, 0) + (coloured ? QStringLiteral("*") : QStringLiteral(" ")) + text;
        }
        return cells;
    }
    static QStringList Headers(const FlexGrid& g) {
        QStringList h;
        for (int c = 0; c < g.Cols(); ++c) h << g.TextMatrix(0, c);
        return h;
    }

    static void SetTime(Form22& f, const QString& hour, const QString& minutes, bool am, bool start) {
        (start ? f.Text2 : f.Text9)->setText(hour);
        (start ? f.Text7 : f.Text8)->setText(minutes);
        const PictureToggle amBox = start ? PictureToggle{f.ImgChk1, f.ImgUnChk1} : PictureToggle{f.ImgChk3, f.ImgUnChk3};
        const PictureToggle pmBox = start ? PictureToggle{f.ImgChk2, f.ImgUnChk2} : PictureToggle{f.ImgChk4, f.ImgUnChk4};
        PictureToggle(amBox).SetValue(am);
        PictureToggle(pmBox).SetValue(!am);
    }
    // A booking that passes every check: Ada Moss, 10:00 to 11:00 AM.
    static void FillBooking(Form22& f, const QString& customer = QStringLiteral("John Smith")) {
        f.Text1->setText(DateText(kToday));
        SetTime(f, "10", "00", true, true);
        SetTime(f, "11", "00", true, false);
        f.Combo1->setEditText("Ada Moss");
        f.Text4->setText(customer);
        f.Text6->setText("555-0101");
        f.Text5->setPlainText("cut and colour");
    }
};

}  // namespace qv::test
