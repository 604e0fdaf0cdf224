// Storing a sale never loses or half-writes it: registers killed at every
// step of storing (one file, or a shared file apart from the register's),
// and two registers finishing sales at once.

#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include "completion/sale_completion.h"
#include "db/database.h"
#include "db/first_run.h"
#include "ui/globals.h"
#include "db/schema.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "support/data_folder_fixture.h"

namespace qv {
namespace {

constexpr int kLines = 20;

class SaleStoringTest : public test::DataFolderTest {
protected:
    // A register's data folder under the test's folder, made as a first start.
    QString MakeRegister(const QString& name) {
        const QString dir = FilePath(name);
        QDir().mkpath(dir);
        SetDataFolder(dir);
        InitialiseDataFolder();
        CloseAllConnections();
        return dir;
    }
    // A shared database file of its own with its settings row.
    QString MakeSharedFile() {
        const QString path = FilePath("shared.mdb");
        CreateDatabaseFile(path, schema::MainTables(), schema::MainIndexes());
        auto db = OpenDatabase(path);
        if (!db.db().SelectValue("SELECT count(*) FROM Setup").toInt())
            db.db().Execute("INSERT INTO Setup (invnum, CustNum) VALUES (0, 0)");
        CloseAllConnections();
        return path;
    }
    // Runs a register process to its end (or its death); returns its exit.
    static QProcess::ExitStatus Run(const QStringList& args, int* code = nullptr) {
        QProcess p;
        p.start(HELPER_complete_sales, args);
        EXPECT_TRUE(p.waitForFinished(60000));
        if (code) *code = p.exitCode();
        return p.exitStatus();
    }
    // Settles what a killed register left, as its next start does.
    static InterruptedSale Restart(const QString& dir, const QString& shared) {
        SetDataFolder(dir);
        DatabasePath = shared == "same" ? QString::fromLatin1(LocalDatabaseFile) : shared;
        return FinishInterruptedSale();
    }
    static int InvoicesIn(const QString& file) {
        auto db = OpenDatabase(file);
        return db.db().SelectValue("SELECT count(*) FROM Invoice").toInt();
    }
    static int TicketLines() {
        auto grid = OpenLocalSalesGrid();
        return grid.db().SelectValue("SELECT count(*) FROM SalesGrid").toInt();
    }

    // Checks the register's sales after a restart: every stored invoice has
    // all its lines and nothing else; the ticket is empty or whole, and a
    // whole ticket has no invoice; the stored sales are 1..n without a gap,
    // with the ticket (if any) being sale n + 1.
    static void ExpectWholeSales(const QString& reg, int lines) {
        auto inv = OpenInvoice();
        Database& shared = inv.db();
        EXPECT_EQ(shared.SelectValue("PRAGMA integrity_check").toString(), "ok");
        const QList<QVariantList> invoices = shared.SelectRows(
            "SELECT i.invoiceid, count(c.rowid), min(c.lineid), max(c.lineid), min(c.ItemID), max(c.ItemID) "
            "FROM Invoice i LEFT JOIN \"Cross\" c ON c.invoiceid = i.invoiceid WHERE i.register = ?1 "
            "GROUP BY i.invoiceid ORDER BY i.invoiceid",
            {reg});
        QList<int> sales;
        for (const QVariantList& row : invoices) {
            EXPECT_EQ(row.at(1).toInt(), lines) << "invoice " << row.at(0).toLongLong();
            EXPECT_EQ(row.at(2).toInt(), 1);
            EXPECT_EQ(row.at(3).toInt(), lines);
            EXPECT_EQ(row.at(4).toString(), row.at(5).toString()) << "lines of one sale only";
            sales << row.at(4).toString().section('-', -1).toInt();
        }
        EXPECT_EQ(shared.SelectValue("SELECT count(*) FROM \"Cross\" WHERE invoiceid NOT IN "
                                     "(SELECT invoiceid FROM Invoice)")
                      .toInt(),
                  0)
            << "no line without its invoice";
        for (int i = 0; i < sales.size(); ++i) EXPECT_EQ(sales.at(i), i + 1) << "stored sales without a gap";

        auto grid = OpenLocalSalesGrid();
        const QList<QVariantList> ticket =
            grid.db().SelectRows("SELECT count(*), min(ItemID), max(ItemID) FROM SalesGrid");
        const int ticketLines = ticket.at(0).at(0).toInt();
        EXPECT_TRUE(ticketLines == 0 || ticketLines == lines) << ticketLines << " lines on the ticket";
        if (ticketLines) {
            EXPECT_EQ(ticket.at(0).at(1).toString(), ticket.at(0).at(2).toString());
            EXPECT_EQ(ticket.at(0).at(1).toString().section('-', -1).toInt(), sales.size() + 1)
                << "the ticket is the sale after the last stored one";
        }
    }
};

TEST_F(SaleStoringTest, ARegisterKilledAtAnyStepKeepsEachSaleWholeOrOnTheTicket) {
    const struct {
        const char* step;
        int hit;  // counted over the whole run: sale 2's pass of the step
        bool storedAfterRestart;
    } steps[] = {
        {"marker-written", 2, false},  // two files only
        {"invoice-written", 2, false},
        {"line-written", kLines + 1, false},
        {"line-written", kLines + 10, false},
        {"line-written", 2 * kLines, false},
        {"invoice-committed", 2, true},  // two files only
        {"stored", 2, true},
    };
    for (const bool twoFiles : {false, true}) {
        for (const auto& s : steps) {
            SCOPED_TRACE(::testing::Message() << (twoFiles ? "two files, " : "one file, ") << s.step << " "
                                              << s.hit);
            const QString reg = QStringLiteral("reg-%1-%2%3").arg(twoFiles).arg(s.step).arg(s.hit);
            const QString dir = MakeRegister(reg);
            const QString shared = twoFiles ? MakeSharedFile() : QStringLiteral("same");
            const bool reached = twoFiles || (qstrcmp(s.step, "marker-written") && qstrcmp(s.step, "invoice-committed"));
            const QProcess::ExitStatus status =
                Run({dir, shared, "3", QString::number(kLines), s.step, QString::number(s.hit)});
            ASSERT_EQ(status, reached ? QProcess::CrashExit : QProcess::NormalExit);
            const InterruptedSale settled = Restart(dir, shared);
            if (reached && twoFiles && qstrcmp(s.step, "stored")) {
                EXPECT_EQ(settled.outcome,
                          s.storedAfterRestart ? InterruptedSale::kFinished : InterruptedSale::kUndone)
                    << "the note was left and settled";
                EXPECT_EQ(settled.invoiceNumber, 2);
            }
            if (reached) {
                auto inv = OpenInvoice();
                EXPECT_EQ(inv.db().SelectValue("SELECT count(*) FROM Invoice").toInt(),
                          s.storedAfterRestart ? 2 : 1);
            }
            ExpectWholeSales(reg, kLines);
            CloseAllConnections();
            if (twoFiles) QFile::remove(shared);
        }
    }
}

// A register killed while storing into the shared file, started again while
// that file cannot be reached (it works on its own file then): the sale waits
// on the ticket, cannot be stored a second time in the register's own file,
// and is settled once the shared file is back.
TEST_F(SaleStoringTest, AnInterruptedSaleWaitsForItsOwnFile) {
    const struct {
        const char* step;
        int hit;
        bool stored;  // the killed sale's invoice was committed
    } steps[] = {
        {"marker-written", 2, false},
        {"line-written", kLines + 10, false},
        {"invoice-committed", 2, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.step << " " << s.hit);
        const QString reg = QStringLiteral("away-%1%2").arg(s.step).arg(s.hit);
        const QString dir = MakeRegister(reg);
        const QString shared = MakeSharedFile();
        const QString away = shared + ".away";
        ASSERT_EQ(Run({dir, shared, "3", QString::number(kLines), s.step, QString::number(s.hit)}),
                  QProcess::CrashExit);

        // The next start: the shared file is away, the register falls back on its own file.
        ASSERT_TRUE(QFile::rename(shared, away));
        const QString local = MapFixedPath(QString::fromLatin1(LocalDatabaseFile));
        for (int start = 0; start < 2; ++start) {
            const InterruptedSale waiting = Restart(dir, "same");
            EXPECT_EQ(waiting.outcome, InterruptedSale::kWaiting);
            EXPECT_EQ(waiting.invoiceNumber, 2);
            EXPECT_EQ(waiting.file, shared);
            EXPECT_EQ(TicketLines(), kLines);
            // Tendering the ticket again in the register's own file is refused.
            const long number = TakeNextInvoiceNumber();
            try {
                StoreSale(number, true);
                ADD_FAILURE() << "stored a second time";
            } catch (const SaleNotStored& e) {
                EXPECT_TRUE(e.text().contains("The sale of invoice 2 was being stored in the database file \"" +
                                              QFileInfo(shared).absoluteFilePath() + "\""))
                    << e.text().toStdString();
            }
            EXPECT_EQ(InvoicesIn(local), 0);
            EXPECT_EQ(TicketLines(), kLines);
            CloseAllConnections();
        }

        // The shared file is back: the sale is settled there, once.
        ASSERT_TRUE(QFile::rename(away, shared));
        const InterruptedSale settled = Restart(dir, shared);
        EXPECT_EQ(settled.outcome, s.stored ? InterruptedSale::kFinished : InterruptedSale::kUndone);
        EXPECT_EQ(TicketLines(), s.stored ? 0 : kLines);
        EXPECT_EQ(Restart(dir, shared).outcome, InterruptedSale::kNone);
        if (!s.stored) StoreSale(TakeNextInvoiceNumber(), true);
        EXPECT_EQ(TicketLines(), 0);
        EXPECT_EQ(InvoicesIn(shared), 2);
        EXPECT_EQ(InvoicesIn(local), 0);
        ExpectWholeSales(reg, kLines);
        CloseAllConnections();
        QFile::remove(shared);
    }
}

TEST_F(SaleStoringTest, ARegisterKilledAtRandomMomentsNeverLosesOrHalfWritesASale) {
    for (const bool twoFiles : {false, true}) {
        for (int round = 0; round < 12; ++round) {
            SCOPED_TRACE(::testing::Message() << (twoFiles ? "two files, round " : "one file, round ") << round);
            const QString reg = QStringLiteral("rnd-%1-%2").arg(twoFiles).arg(round);
            const QString dir = MakeRegister(reg);
            const QString shared = twoFiles ? MakeSharedFile() : QStringLiteral("same");
            QProcess p;
            p.start(HELPER_complete_sales, {dir, shared, "100000", QString::number(kLines)});
            ASSERT_TRUE(p.waitForStarted(5000));
            // Killed somewhere in its first sales, at a different moment each round.
            p.waitForReadyRead(10000);
            QThread::msleep(QRandomGenerator::global()->bounded(1, 60));
            ::kill(pid_t(p.processId()), SIGKILL);
            ASSERT_TRUE(p.waitForFinished(5000));
            Restart(dir, shared);
            ExpectWholeSales(reg, kLines);
            CloseAllConnections();
            if (twoFiles) QFile::remove(shared);
        }
    }
}

TEST_F(SaleStoringTest, TwoRegistersFinishingSalesAtOnceGetDistinctNumbers) {
    constexpr int kSales = 200, kFew = 3;
    const QString shared = MakeSharedFile();
    const QString one = MakeRegister("one"), two = MakeRegister("two");
    QProcess a, b;
    a.start(HELPER_complete_sales, {one, shared, QString::number(kSales), QString::number(kFew)});
    b.start(HELPER_complete_sales, {two, shared, QString::number(kSales), QString::number(kFew)});
    for (QProcess* p : {&a, &b}) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().constData();
    }
    DatabasePath = shared;
    auto inv = OpenInvoice();
    Database& db = inv.db();
    EXPECT_EQ(db.SelectValue("SELECT count(DISTINCT invoiceid) FROM Invoice").toInt(), 2 * kSales);
    EXPECT_EQ(db.SelectValue("SELECT count(*) FROM Invoice").toInt(), 2 * kSales);
    EXPECT_EQ(db.SelectValue("SELECT max(invoiceid) FROM Invoice").toInt(), 2 * kSales);
    EXPECT_EQ(db.SelectValue("SELECT count(*) FROM \"Cross\"").toInt(), 2 * kSales * kFew);
    EXPECT_EQ(db.SelectValue("SELECT count(*) FROM Customer WHERE Lname = 'None'").toInt(), 1);
    for (const QString& reg : {QStringLiteral("one"), QStringLiteral("two")}) {
        SCOPED_TRACE(reg.toStdString());
        SetDataFolder(FilePath(reg));
        ExpectWholeSales(reg, kFew);
        EXPECT_EQ(db.SelectValue("SELECT count(*) FROM Invoice WHERE register = ?1", {reg}).toInt(), kSales);
    }
}

}  // namespace
}  // namespace qv
