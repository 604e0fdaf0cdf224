#pragma once
// The inventory screens under test: the real main screen started with
// passwords switched off, a shop named "Quay Diner" on 14 March 2026,
// printing into the recorder, and items put straight into the shared file.

#include <QDateTime>
#include <QListWidget>
#include <QVariant>

#include "db/table_openers.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "support/screen_fixture.h"
#include "support/modal_answers.h"
#include "ui/language.h"

namespace qv::test {

// The entries of a list box, first to last.
inline QStringList Entries(QListWidget* list) {
    QStringList e;
    for (int i = 0; i < list->count(); ++i) e << list->item(i)->text();
    return e;
}

class InventoryScreensTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SetNow(QDateTime(QDate(2026, 3, 14), QTime(18, 5, 9)));
        {
            auto t = OpenLocalSetup();
            t->Edit();
            t->SetValue("CompanyName", "Quay Diner");
            t->Update();
        }
        StartMainScreenWithoutPasswords();
        SetInstalledPrintersForTest(QStringList{});
        RecordPrinting(true);
    }
    void TearDown() override {
        RecordPrinting(false);
        SetInstalledPrintersForTest(std::nullopt);
        LanguageName = QStringLiteral("English");
        PhraseTable.clear();
        ScreenTest::TearDown();
    }

    static void Sql(const QString& sql, const QVariantList& params = {}) {
        auto t = OpenInventory();
        t.db().Execute(sql, params);
    }
    // An item with the fields the lists show; a Null stock is QVariant().
    static void AddItem(const QString& id, const QString& description, const QVariant& stock,
                        const QString& itemClass = QStringLiteral("FOOD")) {
        Sql("INSERT INTO Inventory (ItemID, itemdescription, stock, Class) VALUES (?1, ?2, ?3, ?4)",
            {id, description, stock, itemClass});
    }
    // `count` items "I001".. in stored order, each with stock 1.
    static void AddItems(int count) {
        auto t = OpenInventory();
        InOneTransaction(t.db(), [&] {
            for (int n = 1; n <= count; ++n)
                t.db().Execute("INSERT INTO Inventory (ItemID, itemdescription, stock, Class) VALUES (?1, ?2, 1, 'FOOD')",
                               {QStringLiteral("I%1").arg(n, 3, 10, QLatin1Char('0')), QStringLiteral("Item %1").arg(n)});
        });
    }
    static void UseLanguage(const QList<QPair<const char*, const char*>>& phrases) {
        LanguageName = QStringLiteral("Deutsch");
        for (const auto& [key, phrase] : phrases) PhraseTable.insert(QString::fromLatin1(key), QString::fromUtf8(phrase));
    }
    static QStringList Messages() { return MessageTexts(); }
};

}  // namespace qv::test
