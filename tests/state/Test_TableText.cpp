#include "state/TableText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Like the game's tables, static: a text has no destructor.
TableText slots[3];

} // namespace

// An emptied text's string is handed to the next text set, which must not see what it held.
TEST(TableText, ATextSetAfterOthersWereEmptiedHoldsOnlyItself)
{
    const std::string longText(200, 'x');
    slots[0] = longText;
    slots[1] = "short";
    slots[0] = "";
    slots[1] = "";
    EXPECT_TRUE(slots[0].empty());
    EXPECT_EQ(slots[0].str(), "");

    slots[2] = "b";
    EXPECT_EQ(slots[2].str(), "b");
    slots[0] = longText + longText;
    EXPECT_EQ(slots[0].str(), longText + longText);
    slots[1] = "again";
    EXPECT_EQ(slots[1].str(), "again");

    for (TableText& slot : slots) slot = "";
}
