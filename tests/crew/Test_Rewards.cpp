// Rewards and experience with the abilities that raise them, saturating at the top of the range.
#include "crew/Rewards.h"
#include "state/Abilities.h"
#include "state/IntMath.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"

#include <gtest/gtest.h>

// The advanced ability replaces the plain one instead of adding to it: with both, 1,000 pays 1,250
// and not 1,350. 10% of 9 is less than one credit and is dropped. PayReward returns the amount
// paid as text, while the credits grow by the same amount.
TEST(Rewards, PayRewardAppliesOneRewardAbility)
{
    struct Case { bool rewards; bool advanced; int32_t amount; int32_t paid; const char* text; };
    const Case cases[] = {
        {false, false, 1000, 1000, "1,000"},
        {true, false, 1000, 1100, "1,100"},
        {false, true, 1000, 1250, "1,250"},
        {true, true, 1000, 1250, "1,250"},
        {true, false, 9, 9, "9"},
    };
    for (const Case& c : cases) {
        // These tests have no fixture, so abilities of the case before would stay active without
        // this.
        ClearGameState();
        PlayerAbilities[Ability::Rewards] = c.rewards;
        PlayerAbilities[Ability::AdvancedRewards] = c.advanced;
        Player[PlayerF::Credits] = 500;
        EXPECT_EQ(PayReward(c.amount), c.text);
        EXPECT_EQ(Player[PlayerF::Credits], 500 + c.paid);
    }
}

TEST(Rewards, CreditsAndFameSaturateInsteadOfWrapping)
{
    ClearGameState();
    PlayerAbilities[Ability::AdvancedRewards] = 1;
    Player[PlayerF::Credits] = MaxInt32 - 10;
    // The reward with its 25% is already beyond the range before it meets the credits, so both the
    // raise and the sum have to stop at the top.
    PayReward(MaxInt32);
    EXPECT_EQ(Player[PlayerF::Credits], MaxInt32);
    PlayerAbilities[Ability::Legendary] = 1;
    Player[PlayerF::Level] = 20;
    Player[PlayerF::ExperiencePoints] = MaxInt32 - 10;
    AddFame(MaxInt32);
    EXPECT_EQ(Player[PlayerF::ExperiencePoints], MaxInt32);
}

TEST(Rewards, AddFameAppliesOneFameAbility)
{
    struct Case { bool rumors; bool legendary; int32_t added; };
    // Rumors adds 20% and Legendary doubles; with both, the doubling alone counts, so 10 becomes
    // 20 and not 22 or 24.
    const Case cases[] = {{false, false, 10}, {true, false, 12}, {false, true, 20}, {true, true, 20}};
    for (const Case& c : cases) {
        ClearGameState();
        Player[PlayerF::Level] = 20;  // no level-up resets the points
        PlayerAbilities[Ability::Rumors] = c.rumors;
        PlayerAbilities[Ability::Legendary] = c.legendary;
        AddFame(10);
        EXPECT_EQ(Player[PlayerF::ExperiencePoints], c.added);
    }
}
