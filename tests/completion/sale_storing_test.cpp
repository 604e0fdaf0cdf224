// Storing a sale never loses or half-writes it: registers killed at every
// step of storing (one file, or a shared file apart from the register's),
// and two registers finishing sales at once.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "completion/kept_card_payment.h"
#include "completion/sale_completion.h"
#include "db/database.h"
#include "db/first_run.h"
#include "db/schema.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "sale/ticket_lines.h"
#include "support/data_folder_fixture.h"
#include "support/killed_runs.h"
#include "support/qt_printers.h"

namespace qv {
namespace {

constexpr int kLines = 20;

class SaleStoringTest : public test::DataFolderTest {
protected:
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
    // with the ticket (if any) being sale n + 1. A card payment kept is the
    // ticket's own; with `keptWithTicket` (a register stopped while storing,
    // after keeping it) a ticket left has it.
    static void ExpectWholeSales(const QString& reg, int lines, bool keptWithTicket = false) {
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
        const std::optional<KeptCardPayment> kept = KeptPayment();
        if (kept) {
            EXPECT_GT(ticketLines, 0) << "a kept card payment went with its sale";
            EXPECT_EQ(kept->approvals.value(0).approval, QString::number(sales.size() + 1)) << "the ticket's own";
        } else {
            EXPECT_TRUE(!keptWithTicket || ticketLines == 0) << "the ticket lost its kept card payment";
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
            ExpectWholeSales(reg, kLines, true);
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

// The cashier's work on the ticket while a sale waits for its file.
struct TicketEdit {
    enum { kRing, kDelete, kClear } what;
    int n;  // lines rung up, or the number of the line deleted
};

// The ticket as "itemno ItemID qty", the waiting sale's lines named "sale".
QStringList TicketNow(const QString& saleTag) {
    QStringList rows;
    auto grid = OpenLocalSalesGrid();
    for (const QVariantList& r : grid.db().SelectRows("SELECT itemno, ItemID, qty FROM SalesGrid ORDER BY rowid"))
        rows << QStringLiteral("%1 %2 %3")
                    .arg(r.at(0).toInt())
                    .arg(r.at(1).toString() == saleTag ? "sale" : r.at(1).toString())
                    .arg(r.at(2).toInt());
    return rows;
}

// An invoice's lines in the same form.
QStringList InvoiceLines(Database& shared, long invoice, const QString& saleTag) {
    QStringList rows;
    for (const QVariantList& r : shared.SelectRows(
             "SELECT lineid, ItemID, qty FROM \"Cross\" WHERE invoiceid = ?1 ORDER BY rowid", {qlonglong(invoice)}))
        rows << QStringLiteral("%1 %2 %3")
                    .arg(r.at(0).toInt())
                    .arg(r.at(1).toString() == saleTag ? "sale" : r.at(1).toString())
                    .arg(r.at(2).toInt());
    return rows;
}

// Lines "new" rung up after the last, as item entry does; `rung` counts
// them, each gets the quantity 10 + its count (11, 12, ...).
void RingNewLines(int count, int& rung) {
    auto t = OpenLocalSalesGrid();
    int next = t.db().SelectValue("SELECT coalesce(max(itemno), 0) + 1 FROM SalesGrid").toInt();
    for (int i = 0; i < count; ++i) {
        t->AddNew();
        t->SetValue("itemno", next++);
        t->SetValue("ItemID", "new");
        t->SetValue("qty", 10 + ++rung);
        t->SetValue("price", 1);
        t->Update();
    }
}

// The line numbered `number` deleted, the lines behind it closing the gap,
// as the Delete button does.
void DeleteLine(int number) {
    auto t = OpenLocalSalesGrid();
    bool deleted = false;
    for (int position = 1; !t->Eof(); t->MoveNext(), ++position) {
        if (deleted) {
            t->Edit();
            t->SetValue("itemno", position - 1);
            t->Update();
        } else if (t->Number("itemno") == number) {
            t->Delete();
            deleted = true;
        }
    }
}

// A register killed while storing sale 2 into the shared file, started again
// while that file is away: the cashier rings up, deletes lines or clears the
// ticket meanwhile. Once the file is back, a stored sale takes exactly its own
// lines off the ticket (whatever rowids SQLite gave the lines rung up since),
// the lines left are numbered from 1; a sale not stored leaves the ticket as
// the cashier left it. Each sale is stored once.
TEST_F(SaleStoringTest, ASettledSaleTakesOnlyItsOwnLinesOffTheTicket) {
    using E = TicketEdit;
    const QStringList sale = {"1 sale 1", "2 sale 2", "3 sale 3"};
    const struct {
        const char* name;
        QList<TicketEdit> edits;
        QStringList ifStored, ifNotStored;  // the ticket once the file is back
    } cases[] = {
        {"nothing done", {}, {}, sale},
        {"lines rung up", {{E::kRing, 2}}, {"1 new 11", "2 new 12"}, sale + QStringList{"4 new 11", "5 new 12"}},
        {"the sale's last line deleted, then lines rung up (its rowid given again)",
         {{E::kDelete, 3}, {E::kRing, 2}},
         {"1 new 11", "2 new 12"},
         {"1 sale 1", "2 sale 2", "3 new 11", "4 new 12"}},
        {"lines rung up, then a line of the sale deleted",
         {{E::kRing, 2}, {E::kDelete, 2}},
         {"1 new 11", "2 new 12"},
         {"1 sale 1", "2 sale 3", "3 new 11", "4 new 12"}},
        {"lines rung up, then one of them deleted",
         {{E::kRing, 2}, {E::kDelete, 4}},
         {"1 new 12"},
         sale + QStringList{"4 new 12"}},
        {"the ticket cleared, then rung up again",
         {{E::kClear, 0}, {E::kRing, 2}},
         {"1 new 11", "2 new 12"},
         {"1 new 11", "2 new 12"}},
    };
    int round = 0;
    for (const bool stored : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << (stored ? "stored, " : "not stored, ") << c.name);
            const QString reg = QStringLiteral("edit-%1").arg(++round);
            const QString saleTag = reg + "-2";
            const QString dir = MakeRegister(reg);
            const QString shared = MakeSharedFile(), away = shared + ".away";
            ASSERT_EQ(Run({dir, shared, "3", "3", stored ? "invoice-committed" : "marker-written", "2"}),
                      QProcess::CrashExit);

            ASSERT_TRUE(QFile::rename(shared, away));
            ASSERT_EQ(Restart(dir, "same").outcome, InterruptedSale::kWaiting);
            int rung = 0;
            for (const TicketEdit& e : c.edits) {
                if (e.what == E::kRing) RingNewLines(e.n, rung);
                if (e.what == E::kDelete) DeleteLine(e.n);
                if (e.what == E::kClear) RemoveTicketLines();
            }
            CloseAllConnections();
            ASSERT_TRUE(QFile::rename(away, shared));

            const QStringList expected = stored ? c.ifStored : c.ifNotStored;
            const InterruptedSale settled = Restart(dir, shared);
            EXPECT_EQ(settled.outcome, stored ? InterruptedSale::kFinished : InterruptedSale::kUndone);
            EXPECT_EQ(TicketNow(saleTag), expected);
            EXPECT_EQ(Restart(dir, shared).outcome, InterruptedSale::kNone);
            EXPECT_EQ(TicketNow(saleTag), expected);

            // What is left is the next sale, stored as it stands.
            if (!expected.isEmpty()) StoreSale(TakeNextInvoiceNumber(), true);
            EXPECT_EQ(TicketLines(), 0);
            auto inv = OpenInvoice();
            Database& db = inv.db();
            if (stored) {
                EXPECT_EQ(InvoiceLines(db, 2, saleTag), sale) << "the sale as it was when stored";
            }
            if (!expected.isEmpty()) {
                EXPECT_EQ(InvoiceLines(db, db.SelectValue("SELECT max(invoiceid) FROM Invoice").toLongLong(), saleTag),
                          expected)
                    << "the lines left, stored as the next sale";
            }
            const bool saleKept = stored || !expected.filter(" sale ").isEmpty();
            EXPECT_EQ(
                db.SelectValue("SELECT count(DISTINCT invoiceid) FROM \"Cross\" WHERE ItemID = ?1", {saleTag}).toInt(),
                saleKept ? 1 : 0)
                << "the sale stored once";
            EXPECT_EQ(db.SelectValue("SELECT count(*) FROM Invoice").toInt(),
                      1 + int(stored) + int(!expected.isEmpty()));
            CloseAllConnections();
            QFile::remove(shared);
        }
    }
}

// A note left by the previous version names no lines: its stored sale takes
// the whole ticket, as it did then (nothing can have been rung up after it
// by this version), and the next sale is noted the new way.
TEST_F(SaleStoringTest, ANoteOfThePreviousVersionTakesTheWholeTicket) {
    const struct {
        const char* name;
        const char* sql;
    } notes[] = {
        {"in the previous version's table",
         "DROP TRIGGER CompletingLineGone; DROP TABLE CompletingLines; "
         "CREATE TABLE prev (invoiceid INTEGER NOT NULL, databasepath TEXT); "
         "INSERT INTO prev SELECT invoiceid, databasepath FROM CompletingInvoice; "
         "DROP TABLE CompletingInvoice; ALTER TABLE prev RENAME TO CompletingInvoice"},
        // Written by the previous version into a table of this one.
        {"in this version's table", "UPDATE CompletingInvoice SET lastline = NULL"},
    };
    int round = 0;
    for (const bool stored : {true, false}) {
        for (const auto& n : notes) {
            SCOPED_TRACE(::testing::Message() << (stored ? "stored, " : "not stored, ") << n.name);
            const QString reg = QStringLiteral("prev-%1").arg(++round);
            const QString dir = MakeRegister(reg);
            const QString shared = MakeSharedFile();
            ASSERT_EQ(Run({dir, shared, "3", "3", stored ? "invoice-committed" : "marker-written", "2"}),
                      QProcess::CrashExit);
            {
                auto grid = OpenLocalSalesGrid();
                for (const QString& statement : QString(n.sql).split("; ")) grid.db().Execute(statement);
            }
            const InterruptedSale settled = Restart(dir, shared);
            EXPECT_EQ(settled.outcome, stored ? InterruptedSale::kFinished : InterruptedSale::kUndone);
            EXPECT_EQ(settled.invoiceNumber, 2);
            EXPECT_EQ(TicketLines(), stored ? 0 : 3);
            EXPECT_EQ(InvoicesIn(shared), stored ? 2 : 1);

            // The next sale goes the new way through the upgraded note table.
            int rung = 0;
            if (stored) RingNewLines(2, rung);
            StoreSale(TakeNextInvoiceNumber(), true);
            EXPECT_EQ(TicketLines(), 0);
            EXPECT_EQ(InvoicesIn(shared), 3 - int(!stored));
            auto grid = OpenLocalSalesGrid();
            EXPECT_TRUE(grid.db()
                            .SelectValue("SELECT 1 FROM pragma_table_info('CompletingInvoice') "
                                         "WHERE name = 'lastline'")
                            .isValid());
            EXPECT_EQ(grid.db().SelectValue("SELECT count(*) FROM CompletingInvoice").toInt(), 0);
            CloseAllConnections();
            QFile::remove(shared);
        }
    }
}

TEST_F(SaleStoringTest, ARegisterKilledAtRandomMomentsNeverLosesOrHalfWritesASale) {
    for (const bool twoFiles : {false, true}) {
        for (int round = 0; round < 12; ++round) {
            SCOPED_TRACE(::testing::Message() << (twoFiles ? "two files, round " : "one file, round ") << round);
            const QString reg = QStringLiteral("rnd-%1-%2").arg(twoFiles).arg(round);
            const QString dir = MakeRegister(reg);
            const QString shared = twoFiles ? MakeSharedFile() : QStringLiteral("same");
            // Killed somewhere in its first sales, at a different moment each round.
            ASSERT_TRUE(test::RunKilledAtARandomMoment(HELPER_complete_sales,
                                                       {dir, shared, "100000", QString::number(kLines)}));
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
