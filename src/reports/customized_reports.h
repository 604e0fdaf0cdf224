#pragma once
// The customized reports: what each item, customer, employee or class sold
// in a range of days (both included), as a ReportTextTable.
//
// Itemized: one row per subject of the kind, every subject of its table:
//   product/service  quantity and sales, most units first
//   customer         lines and purchases, largest amount first
//   employee         lines and sales of the invoices the employee made
//   class            lines and sales of the items of the class
// Detailed: every line of the range that belongs to one subject, by date,
// with the quantity and amount totals (and the commission earned, for an
// employee).
//
// Keys match exactly, letter case and blanks counting (an item number, an
// employee number, a class, a customer's or employee's name as the subject
// list shows it); the lines find their invoices, items and employees as the
// tables' columns compare (an item number in any letter case finds its item).
// Quantities keep their fractions; a refund line (negative amount) takes its
// quantity off the total.

#include <QDate>
#include <QString>
#include <functional>

namespace qv {

enum class ReportSubject { Product, Customer, Employee, Class };

struct ReportDays {
    QDate from, to;
};

// What a report shows while it is made: each stage's text as the stage
// begins ("Gathering Invoices..."), and a step every few hundred rows it
// reads or writes, which lets the screen repaint through a long read. Either
// may be left out.
struct ReportProgress {
    std::function<void(const QString& text)> stage{};
    std::function<void()> rows{};
    mutable unsigned counted = 0;

    void Stage(const QString& text) const {
        if (stage) stage(text);
    }
    // One row: cheap enough for each of a year's million lines.
    void Row() const {
        if ((++counted & 255) == 0 && rows) rows();
    }
};

// "No data matches your request." in the chosen language.
QString NoDataText();

// The itemized report's text; `firstHeading` heads the subjects' column.
QString ItemizedReport(ReportSubject subject, const QString& firstHeading, const ReportDays& period,
                       const ReportProgress& progress);

// The detailed report of the subject whose key or name is `subjectText`:
// an item number, a customer's or employee's first name, a blank and last
// name, or a class.
// It shows no stage texts.
QString DetailedReport(ReportSubject subject, const QString& subjectText, const ReportDays& period,
                       const ReportProgress& progress = {});

}  // namespace qv
