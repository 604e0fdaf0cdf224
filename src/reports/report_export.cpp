#include "reports/report_export.h"

#include <QFile>
#include <QLocale>
#include <QSet>
#include <chrono>
#include <cmath>
#include <future>

#include "inventory/price_rules.h"
#include "reports/report_texts.h"
#include "ui/regional.h"
#include "ui/settings_copies.h"
#include "ui/workbook_opening.h"

namespace qv {
namespace {

QString Quoted(const QString& literal) { return QLatin1Char('"') + literal + QLatin1Char('"'); }

// The number format that shows a typed number as it was typed: its
// decimals, its digit grouping and a currency symbol before or after it.
QString TypedNumberFormat(const QString& typed, double value) {
    QString bare = typed.trimmed();
    QString before, after;
    const QString symbol = CurrencySymbol.trimmed();
    if (!symbol.isEmpty() && bare.contains(symbol)) {
        const qsizetype at = bare.indexOf(symbol);
        (bare.left(at).remove(QLatin1Char('-')).trimmed().isEmpty() ? before : after) = symbol;
        bare.remove(symbol);
        bare = bare.trimmed();
    }
    // Typed in the plain form ("1.5") or in the regional one ("1,234.50",
    // "1.234,50").
    bool read = false;
    const double plain = bare.toDouble(&read);
    const bool plainForm = read && plain == value;
    const QString point = plainForm ? QStringLiteral(".") : Regional().decimalPoint();
    const QString group = plainForm ? QString() : Regional().groupSeparator();

    const qsizetype at = bare.indexOf(point);
    int decimals = 0;
    for (qsizetype i = at + point.size(); at >= 0 && i < bare.size() && bare.at(i).isDigit(); ++i) ++decimals;
    const bool grouped = !group.isEmpty() && bare.left(at < 0 ? bare.size() : at).contains(group);
    if (decimals == 0 && !grouped && before.isEmpty() && after.isEmpty()) return QString();
    QString format = grouped ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals > 0) format += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    if (!before.isEmpty()) format.prepend(Quoted(before));
    if (!after.isEmpty()) format.append(Quoted(after));
    return format;
}

// The characters that numbers and dates of the regional forms hold besides
// digits (and, in dates, the letters of names), so that a text holding any
// other is known to be neither without asking the readers: a list of a year
// of times of day ("1/5/2024 - 12:30:00 PM") is written at once.
class TypedForms {
public:
    static const TypedForms& Get() {
        static const TypedForms forms;
        return forms;
    }

    bool MayBeNumber(const QString& text) const {
        const QString symbol = CurrencySymbol.trimmed();
        for (QChar c : text)
            if (!c.isDigit() && !numberChars_.contains(c) && !symbol.contains(c)) return false;
        return true;
    }

    bool MayBeDate(const QString& text) const {
        // The stored form, with or without a time after it.
        if (QDate::fromString(text.trimmed().left(10), Qt::ISODate).isValid()) return true;
        for (QChar c : text)
            if (!c.isLetterOrNumber() && !dateChars_.contains(c)) return false;
        return true;
    }

private:
    TypedForms() {
        const QLocale& l = Regional();
        for (const QString& s : {l.decimalPoint(), l.groupSeparator(), l.negativeSign(), l.positiveSign(),
                                 l.exponential(), QStringLiteral(".,+-eE \u00a0\u202f")})
            for (QChar c : s) numberChars_.insert(c);
        for (const QString& format : {l.dateFormat(QLocale::ShortFormat), l.dateFormat(QLocale::LongFormat)})
            for (QChar c : format)
                if (!c.isLetterOrNumber()) dateChars_.insert(c);
        dateChars_.insert(QLatin1Char(' '));
        dateChars_.remove(QLatin1Char('\''));
    }

    QSet<QChar> numberChars_, dateChars_;
};

// The regional short date as the spreadsheet writes its date formats.
QString SheetDateFormat() {
    QString format = Regional().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy"))) format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format.replace(QLatin1Char('M'), QLatin1Char('m')).replace(QLatin1Char('\''), QLatin1Char('"'));
}

// A spreadsheet keeps and shows 15 significant digits of a number: an
// amount of more (10,999,999,999,999.89) is written as its text, whole.
bool FitsASheetNumber(const QString& typed) {
    int digits = 0;
    bool leading = true;
    for (QChar c : typed) {
        if (!c.isDigit()) continue;
        if (leading && c.digitValue() == 0) continue;
        leading = false;
        ++digits;
    }
    return digits <= 15;
}

}  // namespace

void SetTypedCell(Workbook& book, int row, int column, const QString& typed) {
    if (typed.trimmed().isEmpty()) return;
    const TypedForms& forms = TypedForms::Get();
    if (forms.MayBeNumber(typed) && FitsASheetNumber(typed))
        if (const std::optional<double> n = BoxNumber(typed); n && std::isfinite(*n)) {
            book.SetNumber(row, column, *n, TypedNumberFormat(typed, *n));
            return;
        }
    if (forms.MayBeDate(typed))
        if (const std::optional<QDate> date = ReadDateText(typed); date && date->year() >= 1900 && date->year() <= 9999) {
            book.SetDate(row, column, *date, SheetDateFormat());
            return;
        }
    book.SetText(row, column, typed);
}

void ReportWorkbook::BorderRange(const QString& a1) {
    if (const auto range = ParseRange(a1)) book_.SetRangeBorder(*range);
}

void ReportWorkbook::Heading(const QString& title, const QString& period, const QStringList& columns) {
    Cell(1, 1, title);
    Cell(1, 2, period);
    for (int c = 0; c < columns.size(); ++c) Cell(3, c + 1, columns.at(c));
    BorderRange(QStringLiteral("A3:C3"));
}

void ReportWorkbook::FitColumns(const QString& columns) {
    const qsizetype colon = columns.indexOf(QLatin1Char(':'));
    const auto first = ParseCellRef(columns.left(colon < 0 ? columns.size() : colon) + QStringLiteral("1"));
    const auto last = ParseCellRef((colon < 0 ? columns : columns.mid(colon + 1)) + QStringLiteral("1"));
    if (first && last) book_.FitColumns(first->column, last->column);
}

void ReportWorkbook::ColumnChart(const QString& source, bool firstColumnLabels, const QString& topLeft, int namesRow) {
    const auto range = ParseRange(source);
    const auto corner = ParseCellRef(topLeft);
    if (range && corner) book_.AddColumnChart({*range, firstColumnLabels, *corner, namesRow});
}

QString ReportWorkbook::Show() {
    // A year of rows takes seconds to write: the file is written beside the
    // screen, which goes on repainting meanwhile.
    std::future<QString> written = std::async(std::launch::async, [this] { return book_.SaveNew(); });
    try {
        while (written.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) job_.Progress();
    } catch (const JobCancelled&) {
        // The writer cannot be stopped half-way: what it wrote goes once it
        // is done, and nothing is shown.
        const QString path = written.get();
        if (!path.isEmpty()) QFile::remove(path);
        throw;
    }
    const QString path = written.get();
    if (!path.isEmpty()) OpenWorkbookOrTellWhere(path, QStringLiteral("the report's workbook"));
    return path;
}

}  // namespace qv
