// The paycheck report's calculation: the checks of a request, the
// employee's pay data, then the header, the hourly section, the commission
// section, the pay totals and the itemized listing, each under its
// condition, written into the report box.

#include <QLineEdit>
#include <cmath>
#include <optional>

#include "db/table_openers.h"
#include "reports/report_texts.h"
#include "staff/paycheck.h"
#include "staff/paycheck_form.h"
#include "ui/click_label.h"
#include "ui/decimal.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/regional.h"
#include "ui/settings_copies.h"
#include "ui/wait_cursor.h"

namespace qv {
namespace {

const QString kRule = QString(52, QLatin1Char('_'));
const QString kCrLf = QStringLiteral("\r\n");

struct PayData {
    bool found = false;
    QString empnumber;
    bool hourly = false, commission = false;
    double payRate = 0;
    QString deductionText;
    double deductions[3] = {0, 0, 0};
    // The field whose stored amount no shop could mean ("1e308" written
    // before amounts were limited), which no paycheck pays; empty when none.
    QString outOfLimit;
};

// A deduction as the deduction line shows it: the amount as stored ("0",
// "12.5"). A field that holds no amount (empty, as another program may
// leave it) deducts nothing, and the line says so as money: "0.00".
QString DeductionText(const QVariant& stored, double deducted) {
    if (stored.typeId() == QMetaType::QString) {
        bool number = false;
        const double value = stored.toString().trimmed().toDouble(&number);
        if (number && std::isfinite(value)) return stored.toString();
    } else if (!stored.isNull() && stored.isValid() && std::isfinite(stored.toDouble())) {
        return NumberText(stored.toDouble());
    }
    return FormatMoney(deducted);
}

PayData ReadPayData(const QString& typed) {
    PayData pay;
    auto employees = OpenEmployee();
    if (!employees->FindFirstKey(QStringLiteral("empnumber"), typed)) return pay;
    Recordset& e = employees.rs();
    pay.found = true;
    pay.empnumber = e.Text(QStringLiteral("empnumber"));
    pay.hourly = e.YesNo(QStringLiteral("hourly"));
    pay.commission = e.YesNo(QStringLiteral("commision"));
    pay.payRate = e.Number(QStringLiteral("payrate"));
    if (!WithinAmountLimit(pay.payRate)) pay.outOfLimit = QStringLiteral("payrate");
    for (int i = 0; i < 3; ++i) {
        const QString field = QStringLiteral("deduction%1").arg(i + 1);
        pay.deductions[i] = e.Number(field);
        pay.deductionText += QStringLiteral(" - ") + CurrencySymbol + DeductionText(e.Value(field), pay.deductions[i]);
        if (pay.outOfLimit.isEmpty() && !WithinAmountLimit(pay.deductions[i])) pay.outOfLimit = field;
    }
    return pay;
}

QString Label(const char* english, const char* key, const char* joint) {
    return LanguageIsEnglish() ? QLatin1String(english) : Phrase(QLatin1String(key)) + QLatin1String(joint);
}

QString Title(const QString& english, const char* key) {
    return LanguageIsEnglish() ? english : CenteredTitle(Phrase(QLatin1String(key)));
}

// The hours as the report has always written them: up to seven significant digits.
QString HoursText(double hours) { return NumberText(RoundSingle(hours)); }

void ShowRefusal(const QString& english, const QString& other) {
    MsgBox(LanguageIsEnglish() ? english : other, vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
}

}  // namespace

void Form20::CalculatePayCheck() {
    PressButtonPause(ImgCom3, ClkImgCom3);
    std::optional<WaitCursor> wait(std::in_place);
    LookUpName();

    // The checks, in order: the first that fails says so and puts the focus
    // into its box; the report stays as it was.
    const std::optional<QDate> from = ReadDateText(Text1->text()), to = ReadDateText(Text2->text());
    const auto refuse = [&wait](QLineEdit* box, const QString& english, const QString& other) {
        wait.reset();
        ShowRefusal(english, other);
        box->setFocus();
    };
    const QString dateMessage = Phrase(QStringLiteral("PtoPl_G.PEADH"));
    if (!from) return refuse(Text1, QStringLiteral("Please enter a date here"), dateMessage);
    if (!to) return refuse(Text2, QStringLiteral("Please enter a date here"), dateMessage);
    if (Text3->text().isEmpty())
        return refuse(Text3, QStringLiteral("Please enter an employee number!"),
                      Phrase(QStringLiteral("PtoPl_G.PEAE")) + QLatin1Char('!'));
    if (*from > *to)
        return refuse(Text1, FromNotBeforeToMessage(), FromNotBeforeToMessage());

    const PayData pay = ReadPayData(Text3->text());
    // In English in every language, like the other messages no phrase was made for.
    const auto refuseToPay = [&refuse, this](const QString& why) { refuse(Text3, why, why); };
    if (!pay.outOfLimit.isEmpty())
        return refuseToPay(QStringLiteral("This employee's %1 is not an amount a paycheck can pay (it must be below %2): "
                                          "please correct it in the employee table.")
                               .arg(pay.outOfLimit, AmountLimitText()));
    QStringList lines = {
        Label("Employee Name: ", "DtoE.employee", ": ") + Text4->text(),
        Label("Employee Number: ", "DtoE.EN", ": ") + Text3->text(),
        Label("Pay Period", "DtoE.DateRange", "") + QStringLiteral(" : From ") + DateText(*from) +
            QStringLiteral(" To ") + DateText(*to),
    };

    // The pay rate times the hours, worked out from the minutes: 510
    // minutes at 10.10 are 85.85 exactly.
    Decimal hourly;
    WorkedTime worked;
    if (!Text4->text().isEmpty() && pay.hourly) {
        worked = SumWorkedTime(pay.empnumber, *from, *to);
        hourly = (Decimal(pay.payRate) * Decimal(double(worked.minutes))).DividedBy(Decimal(60.0));
        lines << kRule << Title(QStringLiteral("                       HOURLY PAY :                 "), "FtoH.hourly")
              << kRule << Label("Hours Worked : ", "H2.hw", " : ") + HoursText(worked.minutes / 60.0)
              << Label("Net Hourly Pay : ", "N2.nhp", " : ") + FormatMoneyGrouped(hourly.Money());
    }
    const double hourlyPay = hourly.Money();

    double commission = 0;
    if (pay.commission) {
        const CommissionEarned earned = SumCommission(pay.empnumber, *from, *to);
        commission = earned.total;
        lines << QString() << kRule
              << Title(QString(22, QLatin1Char(' ')) + QStringLiteral("COMMISSION PAY :") + QString(15, QLatin1Char(' ')),
                       "C.Commission")
              << kRule << Label("Invoices Tendered: ", "I.it", ": ") + QString::number(earned.invoices)
              << Label("Earned commission: ", "DtoE.EC", ": ") + FormatMoneyGrouped(commission);
    }

    // Only amounts on file beyond any a shop means (a price or an item's
    // commission written by another program) could make these too large to
    // show; such a paycheck is not written at all.
    // The net pay takes the commission as the report shows it, the hourly
    // pay as calculated.
    const double net = (Decimal(commission) + hourly - Decimal(pay.deductions[0]) - Decimal(pay.deductions[1]) -
                        Decimal(pay.deductions[2]))
                           .Money();
    const auto tooLarge = [](double amount) { return FormatMoney(amount) == MoneyTooLargeText(); };
    if (tooLarge(hourlyPay) || tooLarge(commission) || tooLarge(net))
        return refuseToPay(QStringLiteral("The pay of this report is too large to be shown: please check the prices and "
                                          "the commissions of the items this employee sold."));

    if (pay.hourly || pay.commission) {
        lines << Label("Gross Pay : ", "G2.gp", " : ") +
                     (LanguageIsEnglish() ? QStringLiteral("(Hourly: ")
                                          : QStringLiteral("(") + Phrase(QStringLiteral("FtoH.hourly")) +
                                                QStringLiteral(": ")) +
                     FormatMoneyGrouped(hourlyPay) + QStringLiteral(")+(Commission: ") + FormatMoneyGrouped(commission) +
                     QStringLiteral(")")
              << pay.deductionText << Label("Net Pay : ", "N2.np", " : ") + FormatMoneyGrouped(net);
    }

    lines << QString() << ListingLines(Text4->text(), *from, *to);
    SetReport(lines.join(kCrLf) + kCrLf);
    wait.reset();

    // The pairs left out, named by their days, so that they can be put
    // right in the entry editor.
    QStringList leftOut;
    const auto name = [&leftOut](const QString& what, const QList<QDate>& days) {
        if (days.isEmpty()) return;
        QStringList texts;
        for (const QDate& day : days) texts << DateText(day);
        leftOut << what + texts.join(QStringLiteral(", "));
    };
    name(QStringLiteral("Some time clock entries could not be read and were left out: "), worked.unreadDays);
    name(QStringLiteral("Some time clock entries end before they begin and were left out: "), worked.backwardDays);
    name(QStringLiteral("Some time clock entries have no out and were left out: "), worked.openDays);
    if (!leftOut.isEmpty()) MsgBox(leftOut.join(QLatin1Char('\n')), vbCritical, QStringLiteral("Error"));
}

}  // namespace qv
