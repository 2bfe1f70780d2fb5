/*
 * Pins down the arithmetic on money: how an amount is written, how it is rounded up to a round
 * figure, and what the player's ship and fortune are worth. The first two tests run tables of
 * inputs and results, while the last works on the global ship and player rows and so clears the
 * game state first.
 */
#include "state/GameData_Character.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/IntMath.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"

#include <gtest/gtest.h>

TEST(Money, FormatMoneyGroupsEveryThreeDigits)
{
    struct Case { int32_t amount; const char* text; };
    // 1005 shows that a group keeps its leading zeros. MinInt32 has no positive counterpart in 32
    // bits, so negating it before formatting would overflow.
    const Case cases[] = {
        {0, "0"},          {999, "999"},           {1000, "1,000"},         {1005, "1,005"},
        {25000, "25,000"}, {1000000, "1,000,000"}, {1000001, "1,000,001"}, {1234567, "1,234,567"},
        {-42, "-42"},      {-5000, "-5,000"},      {-1234567, "-1,234,567"},
        {1234567890, "1,234,567,890"},      {MaxInt32, "2,147,483,647"},
        {MinInt32, "-2,147,483,648"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatMoney(c.amount), c.text) << c.amount;
}

TEST(Money, RoundUpToNiceAmountFollowsTheSeries)
{
    struct Case { int32_t amount; int32_t result; };
    // An amount on a step stays and one above it moves on: 1000 gives 1000, 1001 gives 5000. Past
    // the last step, 10,000,000, the amount comes back unchanged, as does -5.
    const Case cases[] = {
        {0, 10},           {10, 10},           {11, 25},           {30, 25},
        {31, 50},          {76, 100},          {101, 250},         {1000, 1000},
        {1001, 5000},      {5001, 10000},      {50001, 100000},    {500001, 750000},
        {750001, 1000000}, {5000001, 7500000}, {10000000, 10000000},
        {10000001, 10000001}, {-5, -5},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundUpToNiceAmount(c.amount), c.result) << c.amount;
}

TEST(Money, TradeInValueIsAThirdOfTheShipAndHalfOfEachItem)
{
    ClearGameState();
    const int32_t k = 5;
    PlayerShip[Ship::ShipClass] = k;
    // Every part is divided by itself, as integers, because rounding happens per item: two prices
    // of 5 give 2 + 2, not 5.
    const int32_t bare = GetShipClassValue(k, ShipAttr::Price) / 3 + GetMissilePrice(k, 0) / 2 +
                         GetGunPrice(k, 0) / 2 + GetEcmPrice(k, 0) / 2 +
                         GetTargetingComputerPrice(k, 0) / 2 + GetEnginePrice(k, 0) / 2 +
                         GetCargoUpgradePrice(k, 0) / 2;
    EXPECT_GT(bare, 0);
    EXPECT_EQ(GetShipTradeInValue(), bare);

    PlayerShip[Ship::GunType] = 3;
    EXPECT_EQ(GetShipTradeInValue(), bare - GetGunPrice(k, 0) / 2 + GetGunPrice(k, 3) / 2);

    // Debt lowers the fortune, as credits are added with their sign.
    Player[PlayerF::Credits] = -1000;
    EXPECT_EQ(GetPlayerFortune(), GetShipTradeInValue() - 1000);
}
