// The player's dealings with his company on the tables alone: buying one, loading its products and
// unloading its resources, its debts and revenue, its upgrades and closing it down.
#include "shell/BoxesAnswered.h"
#include "simulation/TestGalaxy.h"
#include "state/records/LocationRecord.h"
#include "trade/CompanyDealings.h"
#include "trade/PlanetServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int32_t Home = 1;
constexpr int32_t Seat = 2;  // an industry (planet class 6)
constexpr int32_t SuperOre = 10;
constexpr int32_t Engines = 6;

class CompanyDealings : public ::testing::Test {
protected:
    BoxesAnswered boxes;
    TDataRow& company = Locations[Home][Seat];

    void SetUp() override
    {
        SetUpTestGalaxy(3);
        PlayerShip[Ship::System] = Home;
        PlayerShip[Ship::Location] = Seat;
        PlayerShip[Ship::CargoCapacity] = 100;
        Player[PlayerF::Credits] = 0;
        company[Loc::PropertyOwned] = 1;
        company[Loc::CompanyLevel] = 1;
        company[Loc::Balance] = 25000;
        LocationTexts[Home][Seat][Loc::TextCompanyName] = "Ann´s Earth Industries Inc.";
    }
};

TEST_F(CompanyDealings, BuyingAsksAndNeedsThePrice)
{
    company[Loc::PropertyOwned] = 0;
    company[Loc::CompanyLevel] = 0;
    PlayerName = "Ann";
    Player[PlayerF::Credits] = CompanyPrice;
    boxes.Answer("FMessage2", 2);
    EXPECT_FALSE(BuyCompanyHere());
    Player[PlayerF::Credits] = CompanyPrice - 1;
    boxes.Answer("FMessage2", 1);
    EXPECT_FALSE(BuyCompanyHere());
    EXPECT_EQ(Player[PlayerF::Credits], CompanyPrice - 1);
    EXPECT_EQ(company[Loc::PropertyOwned], 0);

    Player[PlayerF::Credits] = CompanyPrice;
    boxes.Answer("FMessage2", 1);
    EXPECT_TRUE(BuyCompanyHere());
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Buy company?", "Buy company?", "Not enough money!",
                                                        "Buy company?"}));
    EXPECT_EQ(boxes[0].picture, "company_industrial.jpg");
    EXPECT_EQ(Player[PlayerF::Credits], 0);
    EXPECT_EQ(company[Loc::PropertyOwned], 1);
    EXPECT_EQ(company[Loc::CompanyLevel], 1);
    EXPECT_EQ(LocationTexts[Home][Seat][Loc::TextCompanyName], "Ann´s Earth Industries Inc.");
}

TEST_F(CompanyDealings, LoadsWhatTheHoldTakesAndUnloadsEveryResourceAboard)
{
    company[Loc::ProductStock] = 100;
    company[Loc::CompanyLevel] = 5;  // stock made at level 1 is loaded as this level's Engines
    PlayerCargo[1] = 70;
    const CompanyAnswer loaded = LoadCompanyProducts();
    EXPECT_TRUE(loaded.changed && loaded.holdChanged);
    EXPECT_EQ(loaded.text, "You load up \"30\" units of Engines.");
    EXPECT_EQ(PlayerCargo[Engines], 30);
    EXPECT_EQ(company[Loc::ProductStock], 70);
    EXPECT_EQ(LoadCompanyProducts().topic, "No cargospace");
    company[Loc::Balance] = -1;
    EXPECT_EQ(LoadCompanyProducts().topic, "Debts!");
    EXPECT_EQ(company[Loc::ProductStock], 70);
    company[Loc::Balance] = 0;
    company[Loc::ProductStock] = 0;
    EXPECT_TRUE(LoadCompanyProducts().topic.empty()) << "nothing to load says nothing";

    EXPECT_EQ(UnloadCompanyResources().topic, "No \"Super Ore\"");
    PlayerCargo[SuperOre] = 12;
    const CompanyAnswer unloaded = UnloadCompanyResources();
    EXPECT_TRUE(unloaded.changed && unloaded.holdChanged);
    EXPECT_EQ(unloaded.text, "You unload 12 units of \"Super Ore\".");
    EXPECT_EQ(PlayerCargo[SuperOre], 0);
    EXPECT_EQ(company[Loc::ResourceStock], 12);
    EXPECT_EQ(boxes.Count(), 0u) << "the screen shows the answers";
}

TEST_F(CompanyDealings, PaysDebtsInPartOrInFullAndWithdrawsTheRevenue)
{
    struct Case {
        int32_t balance, credits;
        const char* text;
        int32_t balanceAfter, creditsAfter;
    };
    const Case cases[] = {
        {100, 5, "You do not have any debts.", 100, 5},
        {-100, 0, "You do not have any money.", -100, 0},
        {-100, 40, "You pay 40$ of the company debts.", -60, 0},
        {-100, 150, "You pay the company debts.", 0, 50},
    };
    for (const Case& c : cases) {
        company[Loc::Balance] = c.balance;
        company[Loc::BankruptcyNewsSent] = 1;
        Player[PlayerF::Credits] = c.credits;
        EXPECT_EQ(PayCompanyDebts().text, c.text);
        EXPECT_EQ(company[Loc::Balance], c.balanceAfter) << c.text;
        EXPECT_EQ(Player[PlayerF::Credits], c.creditsAfter) << c.text;
    }
    EXPECT_EQ(company[Loc::BankruptcyNewsSent], 0) << "debts paid in full allow a later news again";

    company[Loc::Balance] = 0;
    EXPECT_EQ(WithdrawCompanyRevenue().text, "You do not have any money.");
    company[Loc::Balance] = -5;
    EXPECT_TRUE(WithdrawCompanyRevenue().topic.empty()) << "a negative balance withdraws silently nothing";
    company[Loc::Balance] = 1234567;
    Player[PlayerF::Credits] = 10;
    EXPECT_EQ(WithdrawCompanyRevenue().text, "You transfer the companies revenue of 1,234,567$ to your account.");
    EXPECT_EQ(Player[PlayerF::Credits], 1234577);
    EXPECT_EQ(company[Loc::Balance], 0);
}

TEST_F(CompanyDealings, UpgradesOnlyFromTheLevelBelowWithMoneyAndStock)
{
    company[Loc::CompanyLevel] = 3;
    Player[PlayerF::Credits] = 600000;
    company[Loc::ResourceStock] = 999;
    EXPECT_TRUE(UpgradeCompany(2).topic.empty()) << "a lower level does nothing";
    EXPECT_EQ(UpgradeCompany(4).text, "Your company needs to have 1000 units of \"Super Ore\" in stock.");
    Player[PlayerF::Credits] = 499999;
    company[Loc::ResourceStock] = 1000;
    EXPECT_EQ(UpgradeCompany(4).text, "You do not have enough money.");
    EXPECT_EQ(company[Loc::CompanyLevel], 3);

    Player[PlayerF::Credits] = 500000;
    EXPECT_EQ(UpgradeCompany(4).text, "You upgrade your company to level 4.");
    EXPECT_EQ(company[Loc::CompanyLevel], 4);
    EXPECT_EQ(Player[PlayerF::Credits], 0);
    EXPECT_EQ(company[Loc::ResourceStock], 0);
}

TEST_F(CompanyDealings, EndingTheBusinessAsksAndClearsOwnershipOnly)
{
    company[Loc::Balance] = -300;
    boxes.Answer("FMessage4", 2);
    EXPECT_FALSE(EndCompanyBusiness());
    EXPECT_EQ(company[Loc::PropertyOwned], 1) << "no keeps it";
    boxes.Answer("FMessage4", 1);
    EXPECT_TRUE(EndCompanyBusiness());
    EXPECT_EQ(company[Loc::PropertyOwned], 0);
    EXPECT_EQ(company[Loc::CompanyLevel], 0);
    EXPECT_EQ(company[Loc::Balance], -300);
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"End business?", "End business?"}));
}

} // namespace
