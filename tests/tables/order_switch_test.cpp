// Switching tables: the whole placed order moves to the designation typed,
// after a confirmation; No, Cancel and an empty answer move nothing.

#include <gtest/gtest.h>

#include "db/table_openers.h"
#include "order_fixture.h"
#include "support/modal_answers.h"
#include "tables/floor_view.h"
#include "tables/open_order_lines.h"
#include "ui/msgbox_recorder.h"

namespace qv {
namespace {

class OrderSwitchTest : public test::OrderScreenTest {
protected:
    static QStringList Rows() {
        auto t = OpenTableGrid();
        QStringList rows;
        for (const QVariantList& r : t.db().SelectRows("SELECT \"table\", qty, ItemID, waiter FROM TableGrid ORDER BY rowid"))
            rows << r.value(0).toString() + "|" + r.value(1).toString() + "|" + r.value(2).toString() + "|" +
                        r.value(3).toString();
        return rows;
    }
};

TEST_F(OrderSwitchTest, TheWholeOrderMovesOnlyAfterYesAndANewDesignation) {
    const struct {
        const char* name;
        const char* yesNo;
        QString answer;
        QStringList rows;
        bool screenOpen;
        QStringList messages;
    } cases[] = {
        {"no", "vbNo", "T9", {"12|2|BURGER|Anna", "T9|1|COLA|", "12|1|COLA|Anna", "12 |1|BEER|"}, true, {}},
        {"cancel", "vbYes", test::kCancel,
         {"12|2|BURGER|Anna", "T9|1|COLA|", "12|1|COLA|Anna", "12 |1|BEER|"}, true,
         {"Operation Canceled!: Operation Canceled!"}},
        {"empty answer", "vbYes", "", {"12|2|BURGER|Anna", "T9|1|COLA|", "12|1|COLA|Anna", "12 |1|BEER|"}, false, {}},
        {"onto an open order, trimmed", "vbYes", "  T9 ",
         {"T9|2|BURGER|Anna", "T9|1|COLA|", "T9|1|COLA|Anna", "12 |1|BEER|"}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sql("DELETE FROM TableGrid");
        AddOrderLine("12", "2", "BURGER", "Anna");
        AddOrderLine("T9", "1", "COLA", "");
        AddOrderLine("12", "1", "COLA", "Anna");
        AddOrderLine("12 ", "1", "BEER", "");  // another designation: compared to the letter
        OpenForSeat("12");
        ClearRecordedMsgBoxes();
        const QString yesNo = QLatin1String(c.yesNo);
        QString question;
        test::AnswerYesNo(yesNo == "vbYes", &question);
        QStringList prompts;
        if (yesNo == "vbYes") test::AnswerInputBoxes({c.answer}, &prompts);
        Click("Label14");
        EXPECT_EQ(question, "Are you sure you want to move the customer(s)?");
        if (yesNo == "vbYes") {
            EXPECT_EQ(prompts, QStringList{"Which table/area would you like to move the customer(s) to?"});
        }
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(O().IsLoaded() && O().Visible(), c.screenOpen);
        EXPECT_EQ(screen<Form51>().Visible(), !c.screenOpen);
        EXPECT_EQ(Messages(), c.messages);
    }
}

// The screen showed table 12's order; meanwhile another register moved it
// or paid it and seated new guests at 12. Switching 12 then moves nothing:
// not the order that is at 13 now, not the new guests' lines. It says so
// and shows 12 as stored. More placed at 12 meanwhile moves with the order.
TEST_F(OrderSwitchTest, AnOrderThatLeftItsTableSinceTheScreenShowedItIsNotMoved) {
    const struct {
        const char* name;
        const char* meanwhile;  // another register's change of the file
        QStringList rows;
        const char* told;  // nullptr: moved, nothing told
    } cases[] = {
        {"moved to 13", "UPDATE TableGrid SET \"table\" = '13' WHERE \"table\" = '12'", {"13|2|BURGER|Anna"},
         "was moved to \"13\" at another register"},
        {"paid, new guests at 12",
         "DELETE FROM TableGrid; INSERT INTO TableGrid (itemno, \"table\", qty, ItemID) VALUES ('1', '12', '1', 'PIE')",
         {"12|1|PIE|"}, "was paid or moved at another register"},
        {"more placed at 12",
         "INSERT INTO TableGrid (itemno, \"table\", qty, ItemID) VALUES ('1', '12', '1', 'PIE')",
         {"T9|2|BURGER|Anna", "T9|1|PIE|"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sql("DELETE FROM TableGrid");
        AddOrderLine("12", "2", "BURGER", "Anna");
        OpenForSeat("12");
        for (const QString& statement : QString(c.meanwhile).split("; ")) Sql(statement);
        ClearRecordedMsgBoxes();
        test::AnswerYesNo(true);
        QStringList prompts;
        test::AnswerInputBoxes({"T9"}, &prompts);
        Click("Label14");
        EXPECT_EQ(Rows(), c.rows);
        if (!c.told) {
            EXPECT_TRUE(Messages().isEmpty());
            EXPECT_FALSE(O().IsLoaded() && O().Visible());
            continue;
        }
        ASSERT_EQ(Messages().size(), 1);
        EXPECT_TRUE(Messages().first().contains(c.told)) << Messages().first().toStdString();
        EXPECT_TRUE(Messages().first().contains("nothing was moved to \"T9\""));
        EXPECT_TRUE(O().IsLoaded() && O().Visible()) << "the screen stays, showing 12 as stored";
        EXPECT_EQ(O().List1->count(), c.rows.first().startsWith("12|") ? 1 : 0);
    }
}

}  // namespace
}  // namespace qv
