#pragma once
// The Business Traffic Report under test: the close-register report's small
// shop (invoices written straight into the tables, 14 March 2026, printing
// recorded, workbooks kept), with the traffic screen and its rows.

#include <QGroupBox>
#include <QProgressBar>

#include "reports/report_fixture.h"
#include "reports/traffic_report_form.h"

namespace qv::test {

class TrafficTest : public ReportTest {
protected:
    static Form12& T() { return screen<Form12>(); }

    // The range kind chosen by a click on its picture: 1 day, 2 month, 3 year.
    static void ChooseRange(int option) {
        ClickLabel* off[] = {T().ImgUnOpt1, T().ImgUnOpt2, T().ImgUnOpt3};
        off[option - 1]->clicked();
    }
    static void CalculateTraffic(const QDate& from, const QDate& to) {
        T().Text6->setText(DateText(from));
        T().Text1->setText(DateText(to));
        T().ImgCom3_Click();
    }
    // The rows as the three lists show them, a row a line: period, total
    // and number of invoices.
    static QStringList Rows() {
        const QStringList periods = ListEntries(T().List1), totals = ListEntries(T().List2),
                          counts = ListEntries(T().List3);
        QStringList rows;
        for (qsizetype i = 0; i < periods.size(); ++i)
            rows << periods.at(i) + " | " + totals.value(i) + " | " + counts.value(i);
        return rows;
    }
    static QString Row(const QString& period, const char* total, const char* count) {
        return period + " | " + total + " | " + count;
    }
    static QString Day(int year, int month, int day) { return DateText(QDate(year, month, day)); }
};

}  // namespace qv::test
