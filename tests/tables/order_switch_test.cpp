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

}  // namespace
}  // namespace qv
