// The e-mail column of a customer: addresses each followed by ";".

#include <gtest/gtest.h>

#include "customers/customer_file.h"

namespace qv {
namespace {

TEST(EmailList, HoldsTheTypedAddressWithItsSemicolon) {
    const struct {
        const char* stored;
        const char* typed;
        bool holds;
    } cases[] = {
        {"a@b.com;", "a@b.com", true},         {"a@b.com;", "A@B.COM  ", true},
        {"  a@b.com;  ", "a@b.com", true},     {"x@y.org;a@b.com;", "a@b.com", true},
        {"x@y.org;a@b.com;", "x@y.org", true}, {"xa@b.com;", "a@b.com", true},  // the tail of a longer address
        {"a@b.com;", "m;", false},             {"a@b.com;", "a@b.co", false},
        {"a@b.com;", "a@b.com;", false},       {"a@b.com", "a@b.com", false},
        {"", "a@b.com", false},                {"ÉVE@X.ORG;", "éve@x.org", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EmailListHolds(QString::fromUtf8(c.stored), QString::fromUtf8(c.typed)), c.holds)
            << c.stored << " / " << c.typed;
}

TEST(EmailList, SplitAndJoin) {
    const struct {
        const char* stored;
        QStringList addresses;
    } splits[] = {
        {"a@x.org;b@x.org;", {"a@x.org", "b@x.org"}},
        {"  a@x.org; b@x.org;  ", {"a@x.org", " b@x.org"}},  // only the whole column is trimmed
        {"a@x.org;;b@x.org", {"a@x.org", ""}},  // an empty piece; what follows the last ";" is dropped
        {"a@x.org", {}},
        {"none", {}},
        {" none ", {}},
        {"", {}},
    };
    for (const auto& s : splits) EXPECT_EQ(SplitEmailList(s.stored), s.addresses) << s.stored;
    EXPECT_EQ(JoinEmailList({" a@x.org ", "b@x.org"}), "a@x.org;b@x.org;");
    EXPECT_EQ(JoinEmailList({}), "none");
}

}  // namespace
}  // namespace qv
