#pragma once
// The checkbook under test: entries written straight into Accounting as the
// register writes them, the register screen opened as the main screen opens
// it, and its grid and boxes read back as a user sees them.

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QApplication>
#include <QTableView>
#include <QTest>

#include "accounting/register_screen.h"
#include "db/table_openers.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "support/modal_answers.h"
#include "support/qt_printers.h"
#include "support/screen_fixture.h"

namespace qv::test {

struct Entry {
    QString account;
    QString date = QStringLiteral("2026-03-02");  // as stored
    double deposit = 0, withdrawal = 0;
    QString payee = QStringLiteral("ACME Rent");
    QString category = QStringLiteral("none");
    QString checkId = QStringLiteral("none");
    QString description = QStringLiteral("none");
    QString cleared = QStringLiteral("none");
};

inline void AddEntry(const Entry& e) {
    auto t = OpenAccounting();
    t.db().Execute(QStringLiteral("INSERT INTO Accounting (AccountID, Date, CheckID, Payee, Description, Deposit,"
                                  " Withdrawal, Category, Cleared) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"),
                   {e.account, e.date, e.checkId, e.payee, e.description, e.deposit, e.withdrawal, e.category,
                    e.cleared});
}

// The checkbook holding these entries alone.
inline void ReplaceEntries(const QList<Entry>& entries = {}) {
    {
        auto t = OpenAccounting();
        t.db().Execute(QStringLiteral("DELETE FROM Accounting"));
    }
    for (const Entry& e : entries) AddEntry(e);
}

// Every stored entry, in stored order, each as
// "account|date|check|payee|memo|deposit|withdrawal|category|cleared".
inline QStringList StoredEntries() {
    auto t = OpenAccounting();
    QStringList rows;
    t.db().ForEachRow(QStringLiteral("SELECT AccountID, Date, CheckID, Payee, Description, Deposit, Withdrawal,"
                                     " Category, Cleared FROM Accounting ORDER BY rowid"),
                      {}, [&rows](const QVariantList& r) {
                          QStringList cells;
                          for (const QVariant& v : r) cells << (v.isNull() ? QStringLiteral("NULL") : v.toString());
                          rows << cells.join(QLatin1Char('|'));
                      });
    return rows;
}

inline QStringList ListOf(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

class AccountingTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SetNow(QDateTime(QDate(2026, 3, 14), QTime(10, 0)));
    }

    Form33& Open() {
        Form33& f = screen<Form33>();
        f.Show();
        return f;
    }

    // The register as the grid shows it: each row's cells joined by "|".
    static QStringList GridRows(Form33& f) {
        QTableView* grid = f.DataGrid1;
        QAbstractItemModel* m = grid->model();
        QStringList rows;
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m->columnCount(); ++c) cells << f.RegisterCell(r, c);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    // Chooses an account from the list, as a touch on it does.
    static void ChooseAccount(Form33& f, const QString& name) {
        f.Combo1->setEditText(name);
        f.Combo1_Click();
    }

    // The entry boxes filled as a user fills them, and Submit pressed.
    struct Boxes {
        QString payee{}, date = QStringLiteral("3/14/2026"), amount{}, category{}, memo{}, check{};
        QString from{}, to{};
    };
    static void Fill(Form33& f, const Boxes& b) {
        f.Combo2->setEditText(b.payee);
        f.Text3->setText(b.date);
        f.Text4->setText(b.amount);
        f.Combo3->setEditText(b.category);
        f.Text1->setText(b.memo);
        f.Text2->setText(b.check);
        f.Combo5->setEditText(b.from);
        f.Combo4->setEditText(b.to);
    }
};

}  // namespace qv::test
