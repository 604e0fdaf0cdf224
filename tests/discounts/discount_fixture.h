#pragma once
// Discounts and coupons on the real sale screen: the sale fixture, plus
// coupons with their rules, the input boxes answered in order and the
// discount and coupon rows of the inventory read back.

#include <QDateTime>

#include "platform/clock.h"
#include "db/database.h"
#include "dialogs/input_boxes.h"
#include "ui/msgbox_recorder.h"
#include "ui/screen.h"
#include "mainscreen/main_screen.h"
#include "sale/sale_fixture.h"
#include "support/modal_answers.h"
#include "ui/settings_copies.h"

namespace qv::test {

struct StoredItem {
    double supply;
    QString description, cls;
    bool dtq;
};

class DiscountTest : public SaleScreenTest {
protected:
    void SetUp() override {
        SaleScreenTest::SetUp();
        PolePort = "none";
    }

    static void Sql(const QString& sql, const QVariantList& params = {}) {
        DbHandle file = OpenDatabase(DatabasePath);
        file.db().Execute(sql, params);
    }

    static void AddCoupon(const QString& name, const QString& code, double price, double percentage) {
        Sql(R"(INSERT INTO "Coupons" ("cpnname", "cpncode", "pricedscnt", "percentagedscnt") VALUES (?1, ?2, ?3, ?4))",
            {name, code, price, percentage});
    }
    // A rule row as the rules editor writes it: keyed by the coupon's name.
    static void AddRule(const QString& table, const QString& column, const QString& coupon, const QString& value) {
        Sql(QString(R"(INSERT INTO "%1" ("cpncode", "%2") VALUES (?1, ?2))").arg(table, column), {coupon, value});
    }
    static void ClearRules() {
        for (const char* table : {"CouponClass", "CouponDate", "CouponDay", "CouponItem", "CouponTime"})
            Sql(QString(R"(DELETE FROM "%1")").arg(table));
    }

    // Answers the next input boxes in order (a null answer presses Cancel); the prompts are kept.
    QStringList prompts;
    void Answer(const QStringList& answers) { AnswerInputBoxes(answers, &prompts); }

    // The row stored under exactly this number.
    static std::optional<StoredItem> Item(const QString& id) {
        auto t = OpenInventory();
        if (!t->FindFirst(R"("ItemID" = ?1 COLLATE BINARY)", {id})) return std::nullopt;
        return StoredItem{t->Number("supplyprice"), t->Text("itemdescription"), t->Text("Class"), t->YesNo("dtq")};
    }
    static QList<double> ClassRates(const QString& cls) {
        auto t = OpenMarkup();
        if (!t->FindFirstKey("Class", cls)) return {};
        return {t->Number("tax"), t->Number("tax2")};
    }

    static void ClearTicket() {
        ClearAllOnMainScreen();
        ClearRecordedMsgBoxes();
    }
};

}  // namespace qv::test
