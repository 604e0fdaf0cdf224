// The appointment book's grids: the day of quarter-hour rows from 6:00 AM to
// the midnight that ends the day, and the week or month of one row per date,
// each with a column per employee shown.

#include <QComboBox>
#include <QHash>
#include <QLineEdit>

#include "appointments/appointment_book.h"
#include "appointments/appointment_records.h"
#include "appointments/flex_grid.h"
#include "reports/report_texts.h"
#include "ui/controls.h"

namespace qv {
namespace {

constexpr int kDayRows = 73;  // 6:00 AM to 12:00 AM
const QColor kBooked(192, 192, 255);

// Row r of the day: "6:00 AM" for row 1, a quarter hour later each row, to
// "12:00 AM" for row 73.
QString DayRowLabel(int row) {
    const int minutes = 6 * 60 + (row - 1) * 15;
    const int hour = (minutes / 60) % 24;
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour12)
        .arg(minutes % 60, 2, 10, QLatin1Char('0'))
        .arg(hour < 12 ? QLatin1String("AM") : QLatin1String("PM"));
}

// A start goes down to its quarter hour, an end up to its (minutes above 45
// stay at 45); the minutes are compared as their two characters.
QString RoundedToQuarter(const QString& time, bool up) {
    const QString minutes = time.mid(3, 2);
    for (const char* quarter : {"00", "15", "30", "45"})
        if (minutes == QLatin1String(quarter)) return time;
    QString rounded;
    if (minutes < QLatin1String("15"))
        rounded = up ? QStringLiteral("15") : QStringLiteral("00");
    else if (minutes < QLatin1String("30"))
        rounded = up ? QStringLiteral("30") : QStringLiteral("15");
    else if (minutes < QLatin1String("45"))
        rounded = up ? QStringLiteral("45") : QStringLiteral("30");
    else
        rounded = QStringLiteral("45");
    return time.left(3) + rounded + time.mid(5);
}

// A time text and a row's label, made eight characters long, agree in their
// hour, their minutes and their AM or PM.
bool SameRowTime(QString label, const QString& time) {
    if (label.size() != 8) label.prepend(QLatin1Char('0'));
    return label.left(2) == time.left(2) && label.right(2) == time.right(2) && label.mid(3, 2) == time.mid(3, 2);
}

// The columns whose header is each employee's name.
QHash<QString, QList<int>> ColumnsByName(const FlexGrid& grid, int count) {
    QHash<QString, QList<int>> columns;
    for (int c = 1; c <= count; ++c) columns[grid.TextMatrix(0, c)] << c;
    return columns;
}

}  // namespace

void Form22::ClearAppointmentGrid() {
    MSFlexGrid1->SetCols(1);
    MSFlexGrid1->SetRows(1);
    MSFlexGrid1->Clear();
}

QStringList Form22::ShownEmployees() {
    QStringList names = EmployeeNames();
    if (!AllEmployeesSelected()) {
        const QString chosen = Combo1->currentText();
        names = names.contains(chosen) ? QStringList{chosen} : QStringList{};
    }
    EmployeeColumnCount = int(names.size());
    return names;
}

void Form22::BuildDayGrid() {
    const QStringList names = ShownEmployees();
    FlexGrid* grid = MSFlexGrid1;
    grid->SetCols(EmployeeColumnCount + 1);
    grid->SetRows(kDayRows + 1);
    grid->SetColAlignment(0, Qt::AlignRight | Qt::AlignTop);
    for (int c = 1; c <= EmployeeColumnCount; ++c) grid->SetTextMatrix(0, c, names.at(c - 1));
    for (int r = 1; r <= kDayRows; ++r) grid->SetTextMatrix(r, 0, DayRowLabel(r));
    AutosizeGridColumns();
}

void Form22::FillDayGrid() {
    const std::optional<QDate> day = ReadDateText(Text1->text());
    if (!day) return;
    FlexGrid* grid = MSFlexGrid1;
    const QHash<QString, QList<int>> columns = ColumnsByName(*grid, EmployeeColumnCount);
    for (const BookedAppointment& a : AppointmentsOfDays(*day, *day)) {
        for (int c : columns.value(a.employeeName)) {
            PlaceInDay(a, c);
            Text11->clear();
        }
    }
    AutosizeGridColumns();
}

void Form22::PlaceInDay(const BookedAppointment& a, int col) {
    const QString start = RoundedToQuarter(a.fromTime, false), end = RoundedToQuarter(a.toTime, true);
    int d = 0, e = 0;
    for (int r = 1; r <= kDayRows; ++r) {
        const QString label = DayRowLabel(r);
        if (SameRowTime(label, start)) d = r;
        if (SameRowTime(label, end)) e = r;
    }
    if (d == 0 || e == 0) return;  // outside 6:00 AM to midnight, or no time
    const int k = e - d + 1;
    FlexGrid* grid = MSFlexGrid1;
    bool overlap = false;
    for (int r = d; r <= e && !overlap; ++r) overlap = !grid->TextMatrix(r, col).trimmed().isEmpty();
    Text11->setFont(grid->font());
    // With an overlap each text follows what its cell holds, after the separator.
    const auto put = [&](int row, const QString& text) {
        grid->SetTextMatrix(row, col, overlap ? grid->TextMatrix(row, col) + DayCellSeparator() + text : text);
        grid->SetCellBackColor(row, col, kBooked);
    };
    put(d, a.name);
    if (k > 1) {
        grid->SetWordWrap(true);
        const QString measured = overlap ? grid->TextMatrix(d + 1, col) + QLatin1Char('|') + a.comments : a.comments;
        Text11->setText(measured);
        put(d + 1, a.comments);
        FitRowTo(d + 1, measured);
    }
    if (k > 2) put(d + 2, a.fromTime + QLatin1Char('-') + a.toTime);
    for (int r = d + 3; r <= e; ++r) grid->SetCellBackColor(r, col, kBooked);
}

void Form22::FitRowTo(int row, const QString& text) {
    FlexGrid* grid = MSFlexGrid1;
    const int height = TextHeightTwips(grid->font(), text);
    if (grid->RowHeight(row) < height) grid->SetRowHeight(row, height);
}

void Form22::BuildPeriodGrid() {
    const QStringList names = ShownEmployees();
    FlexGrid* grid = MSFlexGrid1;
    grid->SetCols(EmployeeColumnCount + 1);
    grid->SetColAlignment(0, Qt::AlignRight | Qt::AlignTop);
    for (int c = 1; c <= EmployeeColumnCount; ++c) grid->SetTextMatrix(0, c, names.at(c - 1));
    const int days = int(PeriodFrom.daysTo(PeriodTo));
    grid->SetRows(days + 2);
    for (int i = 0; i <= days; ++i) grid->SetTextMatrix(i + 1, 0, DateText(PeriodFrom.addDays(i)));
    AutosizeGridColumns();
}

void Form22::FillPeriodGrid() {
    FlexGrid* grid = MSFlexGrid1;
    const QHash<QString, QList<int>> columns = ColumnsByName(*grid, EmployeeColumnCount);
    const QChar cr(13);
    for (const BookedAppointment& a : AppointmentsOfDays(PeriodFrom, PeriodTo)) {
        const int row = int(PeriodFrom.daysTo(a.date)) + 1;
        const QString block = a.name + cr + a.fromTime + QLatin1Char('-') + a.toTime + cr + a.comments;
        for (int c : columns.value(a.employeeName)) {
            Text11->setFont(grid->font());
            grid->SetWordWrap(true);
            grid->SetCellBackColor(row, c, kBooked);
            const QString held = grid->TextMatrix(row, c);
            const QString text = held.trimmed().isEmpty() ? block : held + cr + block;
            grid->SetTextMatrix(row, c, text);
            Text11->setText(text);
            FitRowTo(row, text);
        }
        Text11->clear();
    }
    AutosizeGridColumns();
}

void Form22::AutosizeGridColumns() {
    FlexGrid* grid = MSFlexGrid1;
    const QFont font = grid->font();
    for (int c = 0; c < grid->Cols(); ++c) {
        int widest = 0;
        for (int r = 0; r < grid->Rows(); ++r)
            widest = std::max(widest, TextWidthTwips(font, FlexGrid::ShownText(grid->TextMatrix(r, c))));
        grid->SetColWidth(c, widest + 120);
    }
}

}  // namespace qv
