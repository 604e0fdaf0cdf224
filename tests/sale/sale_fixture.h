#pragma once
// The sale screen under test: the real main screen, started with passwords
// switched off, an inventory of the test's own items, and the ticket read
// back from the register's SalesGrid.

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "db/schema.h"
#include "db/table_openers.h"
#include "mainscreen/login_form.h"
#include "mainscreen/main_screen.h"
#include "support/main_screen_access.h"
#include "support/screen_fixture.h"
#include "support/modal_answers.h"
#include "ui/type_ahead_state.h"

namespace qv {
class Form1;
}

namespace qv::test {

struct TestItem {
    QString id;
    double supply = 1;
    double markup = 0;
    QString cls = QStringLiteral("FOOD");
    double stock = 100;
    bool dtq = false;
    bool lsa = false;
    double lsan = 0;
    bool weighed = false;
    QString description = QStringLiteral("Item");
};

// One line of the stored ticket.
struct StoredLine {
    int itemno;
    QString itemId, description;
    double qty, price, tax, tax2;
};

class SaleScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        StartMainScreen();
    }

    // The real start-up, with the log-in passed by switched-off passwords.
    void StartMainScreen() {
        test::StartMainScreenWithoutPasswords();
        // Typed numbers stand as typed: no completion from the inventory.
        AutoCompleteEnabled = AutoCompleteArmed = false;
    }
    // The main screen closed and started again, as at the next run.
    void RestartMainScreen() {
        UnloadMainScreen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StartMainScreen();
    }

    // The main screen; a test that speaks to its boxes and buttons includes
    // its header.
    template <typename Main = Form1>
    static Main& F() {
        return screen<Main>();
    }

    // A shared database file apart from the register's, with its settings
    // row, named by DatabasePath from now on. Returns its path.
    QString UseSeparateSharedFile() {
        const QString shared = FilePath("shared.mdb");
        CloseAllConnections();
        CreateDatabaseFile(shared, schema::MainTables(), schema::MainIndexes());
        DatabasePath = shared;
        auto t = OpenSetup();
        if (t->Eof()) {
            t->AddNew();
            t->SetValue("invnum", 0);
            t->SetValue("CustNum", 0);
            t->Update();
        }
        return shared;
    }

    static void AddClass(const QString& cls, double tax, double tax2) {
        auto t = OpenMarkup();
        t->AddNew();
        t->SetValue("Class", cls);
        t->SetValue("tax", tax);
        t->SetValue("tax2", tax2);
        t->Update();
    }
    static void AddItem(const TestItem& item) {
        auto t = OpenInventory();
        t->AddNew();
        t->SetValue("ItemID", item.id);
        t->SetValue("itemdescription", item.description);
        t->SetValue("supplyprice", item.supply);
        t->SetValue("markup", item.markup);
        t->SetValue("Class", item.cls);
        t->SetValue("stock", item.stock);
        t->SetValue("dtq", item.dtq);
        t->SetValue("lsa", item.lsa);
        t->SetValue("lsan", item.lsan);
        t->SetValue("weighed", item.weighed);
        t->SetValue("supplierid", "NONE");
        t->Update();
    }
    // The stock of the first item stored under exactly this number.
    static double Stock(const QString& id) {
        auto t = OpenInventory();
        EXPECT_TRUE(t->FindFirst("\"ItemID\" = ?1 COLLATE BINARY", {id})) << id.toStdString();
        return t->Number("stock");
    }

    // Enter in "Item #" with these two boxes.
    static void Ring(const QString& item, const QString& qty = QStringLiteral("1")) { RingAtMainScreen(item, qty); }

    static QList<StoredLine> Lines() {
        QList<StoredLine> lines;
        for (auto t = OpenLocalSalesGrid(); !t->Eof(); t->MoveNext())
            lines.append({int(t->Number("itemno")), t->Text("ItemID"), t->Text("Description"), t->Number("qty"),
                          t->Number("price"), t->Number("tax"), t->Number("tax2")});
        return lines;
    }
    static QList<int> LineNumbers() {
        QList<int> numbers;
        for (const StoredLine& l : Lines()) numbers << l.itemno;
        return numbers;
    }

    // The five totals boxes: untaxed, taxed, tax 1, tax 2, grand total.
    static QStringList Totals() { return MainScreenTotalsTexts(); }

    static int GridRows() { return TicketGridRows(); }
    static QString GridText(int row, int column) { return TicketGridText(row, column); }

    static bool Shown(const char* control) { return MainScreenControlShown(QLatin1String(control)); }

    static QStringList Messages() { return MessageTexts(); }
};

}  // namespace qv::test
