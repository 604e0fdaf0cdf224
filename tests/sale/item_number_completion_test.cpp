// Completion of an item number by its smallest key: item numbers of any
// letters, compared as item entry compares them (trimmed, upper-cased).

#include <gtest/gtest.h>

#include "db/table_openers.h"
#include "sale/item_number_completion.h"
#include "support/data_folder_fixture.h"

namespace qv {
namespace {

class ItemNumberCompletionTest : public test::DataFolderTest {};

TEST_F(ItemNumberCompletionTest, CompletesToTheSmallestKeyWhateverItsLetters) {
    {
        auto inv = OpenInventory();
        for (const char* id : {"äpfelmus", "ÄPFEL2", "APRIKOSE", "ap1", "Ωmega", "ωmegb", "ıtem7", "item8", "Èclair"}) {
            inv->AddNew();
            inv->SetValue("ItemID", QString::fromUtf8(id));
            inv->Update();
        }
    }
    struct Case {
        const char* typed;
        const char* added;  // nullptr: no completion
    };
    const Case cases[] = {
        {"äp", "FEL2"},                 // "ÄPFEL2" is smaller than "ÄPFELMUS"; stored letters as they are
        {"ÄPFELM", "us"}, {"ap", "1"},  // "AP1" < "APRIKOSE"; "ÄP..." is not in the range of "AP"
        {"APR", "IKOSE"}, {"ω", "mega"},
        {"ΩMEGB", ""},    {"ITE", "m7"},  // "ıtem7" is "ITEM7" to the program, smaller than "ITEM8"
        {"è", "clair"},   {"b", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto added = ItemNumberCompletion(QString::fromUtf8(c.typed));
        ASSERT_EQ(added.has_value(), c.added != nullptr);
        if (c.added) {
            EXPECT_EQ(*added, QString::fromUtf8(c.added));
        }
    }
}

}  // namespace
}  // namespace qv
