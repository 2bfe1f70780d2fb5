// The bank's rules on the tables alone: loans sized by rank, paying back in full or early for
// half, and war bonds bought, locked, rewarded and sold.
#include "shell/BoxesAnswered.h"
#include "simulation/TestGalaxy.h"
#include "state/records/PlayerRecord.h"
#include "trade/Bank.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tests work on the global Player row. Only level, rank and credits are set here; the other
// fields keep what SetUpTestGalaxy leaves, and RefusalsChangeNothing counts on no war bonds being
// held.
class Bank : public ::testing::Test {
protected:
    BoxesAnswered boxes;

    void SetUp() override
    {
        SetUpTestGalaxy(11);
        Player[PlayerF::Level] = 20;  // no promotion between the experience and the test's look at it
        Player[PlayerF::Rank] = 1;
        Player[PlayerF::Credits] = 0;
    }
};

TEST_F(Bank, LargeLoanIsSizedByRank)
{
    struct Case {
        int32_t rank, get, owe, days;
    };
    // Each row is rank, credits paid out, debt and term in days. Rank 2 receives 100000, owes
    // 500000 and has 500 days; its early window is 500 / 8 = 62 days, the fraction dropped, while
    // a term of 1000 days gives 125.
    const Case cases[] = {{0, 25000, 100000, 500},      {2, 100000, 500000, 500},    {3, 500000, 1500000, 1000},
                          {4, 1000000, 3000000, 1000}, {5, 1000000, 3000000, 1000}, {9, 2500000, 5000000, 1000}};
    for (const Case& c : cases) {
        Player[PlayerF::Rank] = c.rank;
        // The same call repays when a debt exists, so a loan left from the previous row would turn
        // this one into a repayment.
        Player[PlayerF::Loan] = 0;
        Player[PlayerF::Credits] = 0;
        const BankAnswer answer = TakeLargeLoanOrRepay();
        EXPECT_TRUE(answer.done) << "rank " << c.rank;
        EXPECT_EQ(Player[PlayerF::Credits], c.get) << "rank " << c.rank;
        EXPECT_EQ(Player[PlayerF::Loan], c.owe) << "rank " << c.rank;
        EXPECT_EQ(Player[PlayerF::LoanDaysLeft], c.days) << "rank " << c.rank;
        EXPECT_EQ(Player[PlayerF::EarlyRepaymentWindow], c.days / 8) << "rank " << c.rank;
    }
}

TEST_F(Bank, RepaysInFullOrEarlyForHalf)
{
    struct Case {
        int32_t earlyDays, credits;
        int32_t creditsAfter, owedAfter;
        const char* text;
    };
    // The debt is 100000 in each row. With 5 early days left, half of it is enough: 60000 - 50000
    // leaves 10000, while 40000 falls short. With none left the whole sum is due, so 60000 is
    // refused and 150000 leaves 50000.
    const Case cases[] = {
        {5, 60000, 10000, 0, "You pay all your debts."},
        {5, 40000, 40000, 100000, "You do not have enough money to repay your debts."},
        {0, 60000, 60000, 100000, "You do not have enough money to repay your debts."},
        {0, 150000, 50000, 0, "You pay all your debts."},
    };
    for (const Case& c : cases) {
        Player[PlayerF::Loan] = 100000;
        Player[PlayerF::LoanDaysLeft] = 200;
        Player[PlayerF::EarlyRepaymentWindow] = c.earlyDays;
        Player[PlayerF::Credits] = c.credits;
        const BankAnswer answer = TakeLargeLoanOrRepay();
        EXPECT_EQ(answer.topic, "Loan");
        EXPECT_EQ(answer.text, c.text);
        EXPECT_EQ(answer.done, c.owedAfter == 0) << c.text;
        EXPECT_EQ(Player[PlayerF::Credits], c.creditsAfter) << c.text;
        EXPECT_EQ(Player[PlayerF::Loan], c.owedAfter) << c.text;
        EXPECT_EQ(Player[PlayerF::LoanDaysLeft], 200) << "the term is left as it is";
    }
    EXPECT_EQ(boxes.Count(), 0u) << "the screen shows the answer";
}

TEST_F(Bank, RefusalsChangeNothing)
{
    Player[PlayerF::Credits] = 24999;
    Player[PlayerF::Loan] = 25000;
    // A braced list is evaluated from left to right, so the three calls run in this order on the
    // same row, and the checks after the loop cover them together. The small loan is refused
    // because a debt is still open.
    const BankAnswer refusals[] = {TakeSmallLoan(), BuyWarBonds(), SellWarBonds()};
    const std::vector<std::string> texts = {"You first have to repay your debts before you can get a bigger loan.",
                                            "You do not have enough money to buy war bonds.",
                                            "You do not have any war bonds to sell!"};
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_FALSE(refusals[i].done) << texts[i];
        EXPECT_EQ(refusals[i].text, texts[i]);
    }
    EXPECT_EQ(Player[PlayerF::Credits], 24999);
    EXPECT_EQ(Player[PlayerF::Loan], 25000);
    EXPECT_EQ(Player[PlayerF::WarBonds], 0);
}

// The steps build on one another: credits go from 1,200,000 to 700,000 with the first purchase and
// to 200,000 with the second, and the sale at the end pays into that remainder.
TEST_F(Bank, WarBondsAddTheirLockBringExperienceAndSellAtTheirValue)
{
    Player[PlayerF::Rank] = 3;
    Player[PlayerF::Credits] = 1'200'000;
    Player[PlayerF::ExperiencePoints] = 0;
    ASSERT_TRUE(BuyWarBonds().done);
    EXPECT_EQ(Player[PlayerF::Credits], 700'000);
    EXPECT_EQ(Player[PlayerF::WarBonds], 500'000);
    EXPECT_EQ(Player[PlayerF::WarBondLockDays], 250);
    EXPECT_EQ(Player[PlayerF::WarBondRisk], -1);
    AwardWarBondExperience();
    // At least a tenth of the 500,000 in bonds has to arrive as experience; only this lower bound
    // is checked.
    EXPECT_GE(Player[PlayerF::ExperiencePoints], 50'000);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].box, "FMessage6");

    Player[PlayerF::WarBondLockDays] = 249;  // a day later
    ASSERT_TRUE(BuyWarBonds().done);
    // A second purchase extends the lock instead of restarting it: 249 days left + 250 new ones =
    // 499. The sale tried next is refused because of that lock.
    EXPECT_EQ(Player[PlayerF::WarBondLockDays], 499);
    EXPECT_EQ(SellWarBonds().text, "You cannot yet sell your war bonds.");

    Player[PlayerF::WarBondLockDays] = 0;
    // A value that differs from the price paid shows that the sale pays what the table holds now:
    // 200,000 + 940,000 = 1,140,000.
    Player[PlayerF::WarBonds] = 940'000;  // they lost value meanwhile
    // Set to something other than zero so that the last check proves the sale clears it.
    Player[PlayerF::WarBondRisk] = 3;
    const BankAnswer sold = SellWarBonds();
    EXPECT_TRUE(sold.done);
    EXPECT_EQ(sold.text, "You sell your war bonds.");
    EXPECT_EQ(Player[PlayerF::Credits], 1'140'000);
    EXPECT_EQ(Player[PlayerF::WarBonds], 0);
    EXPECT_EQ(Player[PlayerF::WarBondRisk], 0);
}

} // namespace
