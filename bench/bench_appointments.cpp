// The appointment book over 50,000 appointments of five years and 20
// employees: a date changed in Day View (the change redraws twice, through
// the mirror of the date boxes) at most 60 ms; " Display All" of a Month
// View at most 200 ms. With 100,000 customers: one keystroke's completion of
// the customer's name or phone at most 15 ms (also a key after a blank,
// which only a name stored with a blank before it continues: 1,000 here,
// none of that letter, against 10,000 names of the letter without); leaving the name or the phone box until the
// other is filled at most 30 ms.
//   build/bench/bench_appointments

#include <QApplication>
#include <QLineEdit>

#include "appointments/appointment_book.h"
#include "appointments/flex_grid.h"
#include "db/table_openers.h"
#include "offscreen_main.h"
#include "platform/clock.h"
#include "reports/report_texts.h"
#include "ui/helpers.h"
#include "ui/type_ahead_state.h"

namespace {

const QDate kLastDay(2026, 3, 31);
constexpr int kAppointments = 50000, kEmployees = 20, kDays = 5 * 365, kCustomers = 100000;

const char* const kFirst[] = {"Zoë", "André", "Maëlle", "Jürgen", "Søren", "Ana", "Mateus", "Chloé", "Dörte", "Íñigo"};
const char* const kLast[] = {"Ångström", "Nuñez", "Øverli", "Kovačević", "Müller", "Lefèvre", "Brontë", "O'Hara"};

void MakeShop() {
    if (!MakeRunDataFolder()) return;
    qv::DbHandle file = qv::OpenDatabase(qv::DatabasePath);
    qv::Database& db = file.db();
    qv::InOneTransaction(db, [&] {
        for (int e = 1; e <= kEmployees; ++e)
            db.Execute(QStringLiteral("INSERT INTO Employee (empnumber, empfn, empln) VALUES (?1, ?2, ?3)"),
                       {QStringLiteral("E%1").arg(e), QString::fromUtf8(kFirst[e % 10]),
                        QString::fromUtf8(kLast[e % 8]) + QString::number(e)});
        // Spread over the days of five years, each of a quarter-hour grid
        // start from 7 AM to 7 PM, an hour or so long; some with comments
        // of two lines.
        for (int n = 0; n < kAppointments; ++n) {
            const int start = 7 * 60 + (n * 37 % 48) * 15, end = start + 30 + (n % 4) * 15;
            const auto text = [](int minutes) {
                const int hour = minutes / 60 % 24;
                return QStringLiteral("%1:%2 %3")
                    .arg(hour % 12 == 0 ? 12 : hour % 12, 2, 10, QLatin1Char('0'))
                    .arg(minutes % 60, 2, 10, QLatin1Char('0'))
                    .arg(hour < 12 ? QLatin1String("AM") : QLatin1String("PM"));
            };
            db.Execute(QStringLiteral("INSERT INTO Appointments (Date, FromTime, FromTime1, ToTime, Name, phone, "
                                      "Comments, employee) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"),
                       {kLastDay.addDays(-(n % kDays)).toString(Qt::ISODate), text(start),
                        QTime(start / 60, start % 60).toString(Qt::ISODate), text(end),
                        QString::fromUtf8(kFirst[n % 10]) + QLatin1Char(' ') + QString::fromUtf8(kLast[n % 8]),
                        QStringLiteral("555-%1").arg(n % 10000, 4, 10, QLatin1Char('0')),
                        n % 3 == 0 ? QStringLiteral("Färben und Schneiden\nkein Haarspray") : QStringLiteral("Rückruf"),
                        QStringLiteral("E%1").arg(n % kEmployees + 1)});
        }
        // Customers with accented names, the phones of each different; one
        // in a hundred (all of them Zoës) stored with a blank before the
        // first name, as another program may have written it.
        for (int n = 1; n <= kCustomers; ++n)
            db.Execute(QStringLiteral("INSERT INTO Customer (customerid, FName, mi, Lname, home, Cell, work, birthdate) "
                                      "VALUES (?1, ?2, 'none', ?3, ?4, ?5, ?6, '03/14/1980')"),
                       {n, QString(n % 100 == 0 ? 1 : 0, QLatin1Char(' ')) + QString::fromUtf8(kFirst[n % 10]) + QString::number(n),
                        QString::fromUtf8(kLast[n % 8]) + QString::number(n % 997),
                        QStringLiteral("555-1%1").arg(n, 6, 10, QLatin1Char('0')),
                        QStringLiteral("555-2%1").arg(n, 6, 10, QLatin1Char('0')),
                        QStringLiteral("555-3%1").arg(n, 6, 10, QLatin1Char('0'))});
    });
    file.Close();
    StartMainScreenWithoutPasswords();
}

qv::Form22& Book() {
    MakeShop();
    qv::SetNow(QDateTime(kLastDay, QTime(10, 0)));
    qv::AutoCompleteEnabled = true;
    qv::AutoCompleteArmed = true;
    qv::Form22& book = qv::screen<qv::Form22>();
    book.Show();
    return book;
}

// Another day each time, as a cashier moves through the book.
void BM_DayViewDateChange(benchmark::State& state) {
    qv::Form22& book = Book();
    int day = 0;
    long cells = 0;
    for (auto _ : state) {
        book.Text10->setText(qv::DateText(kLastDay.addDays(-(++day * 11 % kDays))));
        for (int r = 1; r < book.MSFlexGrid1->Rows(); ++r)
            if (!book.MSFlexGrid1->TextMatrix(r, 1).isEmpty()) ++cells;
    }
    if (book.MSFlexGrid1->Rows() != 74 || cells == 0) state.SkipWithError("no day drawn");
}
BENCHMARK(BM_DayViewDateChange)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

void BM_MonthViewDisplayAll(benchmark::State& state) {
    qv::Form22& book = Book();
    book.ImgUnOpt3_Click();
    int month = 0;
    for (auto _ : state) {
        const QDate last = kLastDay.addDays(-(++month * 31 % (kDays - 31)));
        book.Text1->blockSignals(true);
        book.Text1->setText(qv::DateText(last.addDays(-30)));
        book.Text1->blockSignals(false);
        book.Text3->setText(qv::DateText(last));
        book.ImgCom4_Click();
    }
    if (book.MSFlexGrid1->Rows() != 32) state.SkipWithError("no month drawn");
}
BENCHMARK(BM_MonthViewDisplayAll)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

// One key typed into the name box, a different customer each time.
void BM_NameCompletionKeystroke(benchmark::State& state) {
    qv::Form22& book = Book();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        qv::AutoCompleteArmed = false;
        const int customer = kCustomers - (++n * 7919 % 5000);
        const QString name = QString::fromUtf8(kFirst[customer % 10]) + QString::number(customer);
        book.Text4->setText(name.left(name.size() - 1));
        qv::AutoCompleteArmed = true;
        state.ResumeTiming();
        book.Text4->setText(name);  // the last key
    }
    if (!book.Text4->hasSelectedText()) state.SkipWithError("nothing completed");
}
BENCHMARK(BM_NameCompletionKeystroke)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(3);

// A key typed after a blank: only a name stored with a blank before it
// continues it, so that every name of that letter is passed over.
void BM_NameCompletionAfterABlank(benchmark::State& state) {
    qv::Form22& book = Book();
    const QString letter = QString::fromUtf8(kFirst[3]).left(1);
    for (auto _ : state) {
        state.PauseTiming();
        qv::AutoCompleteArmed = false;
        book.Text4->setText(QStringLiteral(" "));
        qv::AutoCompleteArmed = true;
        state.ResumeTiming();
        book.Text4->setText(QStringLiteral(" ") + letter);
    }
    if (book.Text4->hasSelectedText()) state.SkipWithError("completed a name stored without a blank");
}
BENCHMARK(BM_NameCompletionAfterABlank)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

void BM_PhoneCompletionKeystroke(benchmark::State& state) {
    qv::Form22& book = Book();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        qv::AutoCompleteArmed = false;
        const QString phone = QStringLiteral("555-1%1").arg(kCustomers - (++n * 7919 % 5000), 6, 10, QLatin1Char('0'));
        book.Text6->setText(phone.left(phone.size() - 2));
        qv::AutoCompleteArmed = true;
        state.ResumeTiming();
        book.Text6->setText(phone.left(phone.size() - 1));
    }
    if (!book.Text6->hasSelectedText()) state.SkipWithError("nothing completed");
}
BENCHMARK(BM_PhoneCompletionKeystroke)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(3);

// Leaving the name box on a customer near the end of the file: the phone
// filled in (the birthday is not near: no note).
void BM_NameLookupOnLeaving(benchmark::State& state) {
    qv::Form22& book = Book();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        qv::AutoCompleteArmed = false;
        const int customer = kCustomers - (++n * 7919 % 5000);
        book.Text6->clear();
        book.Text4->setText(QString::fromUtf8(kFirst[customer % 10]) + QString::number(customer) + QLatin1Char(' ') +
                            QString::fromUtf8(kLast[customer % 8]) + QString::number(customer % 997));
        state.ResumeTiming();
        book.Text4_LostFocus();
    }
    if (book.Text6->text().isEmpty()) state.SkipWithError("no customer found");
}
BENCHMARK(BM_NameLookupOnLeaving)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(3);

// Leaving the phone box with a work number (the third phone looked at).
void BM_PhoneLookupOnLeaving(benchmark::State& state) {
    qv::Form22& book = Book();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        qv::AutoCompleteArmed = false;
        book.Text4->clear();
        book.Text6->setText(QStringLiteral("555-3%1").arg(kCustomers - (++n * 7919 % 5000), 6, 10, QLatin1Char('0')));
        state.ResumeTiming();
        book.Text6_LostFocus();
    }
    if (book.Text4->text().isEmpty()) state.SkipWithError("no customer found");
}
BENCHMARK(BM_PhoneLookupOnLeaving)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    qv::SetPauseScale(0);
    qv::RecordMsgBoxes(true);
    return RunOffscreenBenchmarks(argc, argv);
}
