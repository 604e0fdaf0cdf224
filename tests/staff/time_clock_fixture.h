#pragma once
// The time-clock screens under test: two employees, a clock set by the test,
// the TimeClock table written and read straight.

#include <QDateTime>
#include <QLineEdit>

#include "platform/clock.h"
#include "ui/regional.h"
#include "staff_fixture.h"
#include "support/qt_printers.h"

namespace qv::test {

class TimeClockTest : public StaffTest {
protected:
    static inline const QDate kDay{2026, 3, 14};

    void SetUp() override {
        StaffTest::SetUp();
        AddEmployee({"E1", QStringLiteral("none"), {}, "Ada", "Moss"});
        AddEmployee({"E2", QStringLiteral("none"), {}, "Bo", "Vale"});
        At(8, 0, 0);
    }

    static void At(int hour, int minute, int second, const QDate& day = kDay) {
        SetNow(QDateTime(day, QTime(hour, minute, second)));
    }

    // A row as the time clock writes it: the number, the day, the six times.
    static void AddDay(const QString& number, const QDate& day, const QStringList& times) {
        auto t = OpenTimeClock();
        t->AddNew();
        t->SetValue("empnumber", number);
        t->SetValue("Date", day);
        const QStringList fields = {"in1", "out1", "in2", "out2", "in3", "out3"};
        for (int i = 0; i < fields.size(); ++i) t->SetValue(fields.at(i), times.value(i));
        t->Update();
    }

    // Every row in stored order: number, ISO day, six times.
    static QList<QStringList> ClockRows() {
        QList<QStringList> out;
        for (const QVariantList& row :
             Rows(R"(SELECT "empnumber", "Date", "in1", "out1", "in2", "out2", "in3", "out3" FROM "TimeClock" ORDER BY rowid)")) {
            QStringList texts;
            for (const QVariant& v : row) texts << v.toString();
            out << texts;
        }
        return out;
    }
    static QStringList Day(const QString& number, const QDate& day, const QStringList& times) {
        return QStringList{number, day.toString(Qt::ISODate)} + times;
    }
};

}  // namespace qv::test
