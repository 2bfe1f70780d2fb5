/*
 * These tests fix the rules of the skill tree: what each slot holds for a profession and race,
 * when a slot may be chosen, what learning does to the skill bar, and the texts shown for a skill.
 * One signed number stands for what a slot holds: above zero a combat skill, below zero an
 * ability, zero nothing. The two slot tables pass profession and race as arguments, while the
 * other tests work on the global game state and call Captain first to reset it.
 */
#include "crew/SkillBar.h"
#include "crew/SkillPopupText.h"
#include "crew/SkillTree.h"
#include "state/GameData_Ships.h"
#include "state/GameData_Skills.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {

void Captain(int32_t profession, int32_t race)
{
    ClearGameState();
    Player[PlayerF::Profession] = profession;
    Player[PlayerF::Race] = race;
}

TEST(SkillTree, SlotsByProfessionAndRace)
{
    // The last three rows lie outside the tree: profession 0, profession 7 and slot 23 each give 0
    // instead of a skill.
    const struct {
        int32_t profession;
        bool alien;
        int32_t slot;
        int32_t value;
    } cases[] = {
        {1, false, 1, 27},   {2, false, 20, 9},    {3, false, 12, 39},   {4, false, 19, -39}, {5, false, 2, -23},
        {6, false, 19, -45}, {6, false, 22, -46},  {1, true, 4, 45},     {1, true, 21, -6},   {1, true, 22, -42},
        {2, true, 15, 52},   {3, true, 19, 52},    {4, true, 19, -39},   {4, true, 11, -38},  {5, true, 1, 45},
        {6, true, 16, 80},   {6, true, 1, 16},     {0, false, 1, 0},     {7, false, 1, 0},    {1, false, 23, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SkillTreeValueFor(c.profession, c.alien, c.slot), c.value)
            << c.profession << (c.alien ? " alien" : "") << " slot " << c.slot;
}

TEST(SkillTree, TheLastTwoSlotsHoldOneSkillSaveForTheAlienFleetTrader)
{
    for (int32_t profession = 1; profession <= 6; ++profession)
        for (bool alien : {false, true}) {
            // For the alien of profession 1 the table above has -6 in slot 21 and -42 in slot 22.
            const bool differ = alien && profession == 1;
            EXPECT_EQ(SkillTreeValueFor(profession, alien, 21) != SkillTreeValueFor(profession, alien, 22), differ)
                << profession << alien;
        }
}

TEST(SkillTree, RequirementsNameTheRequiredSlotsAndAcceptSkillsLearnedAnywhere)
{
    Captain(2, 1);
    EXPECT_TRUE(CheckSkillRequirements(3));
    EXPECT_EQ(SkillRequirementText, "No requirements");

    EXPECT_FALSE(CheckSkillRequirements(20));
    EXPECT_EQ(SkillRequirementText, "Advanced cargo manager or SOS buoy");
    // One of the two named skills is enough. The flag is set directly, so the requirement looks at
    // what is learned and not at the skill bar.
    PlayerCombatSkills[31] = 1;  // SOS buoy, slot 17
    EXPECT_TRUE(CheckSkillRequirements(20));
    EXPECT_TRUE(SkillSlotChoosable(20));

    // Slot 6 needs slot 2 (Trader); an ability learned at the start of the game counts.
    EXPECT_FALSE(SkillSlotChoosable(6));
    // Slot 2 holds -1 for this profession, so ability 1 both opens slot 6 and makes slot 2
    // unavailable.
    PlayerAbilities[1] = 1;
    EXPECT_TRUE(SkillSlotChoosable(6));
    EXPECT_FALSE(SkillSlotChoosable(2)) << "learned already";
}

TEST(SkillTree, LearningPutsCombatSkillsOnTheBarOnce)
{
    Captain(1, 1);
    LearnSkillValue(-5);
    EXPECT_EQ(PlayerAbilities[5], 1);
    for (int32_t slot = 0; slot < BarSlots; ++slot) EXPECT_EQ(SkillBar[slot], 0) << "an ability stays off the bar";

    LearnSkillValue(27);
    EXPECT_EQ(PlayerCombatSkills[27], 1);
    EXPECT_EQ(SkillBar[FirstSkillBarSlot], 27);
    LearnSkillValue(27);
    EXPECT_EQ(SkillBar[FirstSkillBarSlot + 1], 0) << "never twice on the bar";

    // A full bar leaves a new skill learned but off the bar.
    for (int32_t slot = FirstSkillBarSlot; slot <= LastSkillBarSlot; ++slot)
        if (slot != ReservedSkillBarSlot) SkillBar[slot] = 100 + slot;
    // The loop above skips the reserved slot, so comparing the whole bar also shows that skill 11
    // is not put there. Each filled slot has its own number, which would reveal a shifted entry.
    auto bar = [] { return std::vector<int32_t>(std::begin(SkillBar), std::end(SkillBar)); };
    const std::vector<int32_t> before = bar();
    LearnSkillValue(11);
    EXPECT_EQ(PlayerCombatSkills[11], 1);
    EXPECT_EQ(bar(), before);
}

TEST(SkillTree, PopupTextsOfSkillsAbilitiesAndShipSpecials)
{
    Captain(2, 1);
    const SkillPopupText skill = DescribeSkill(18, 1, false);
    EXPECT_EQ(skill.name, GetCombatSkillName(18));
    EXPECT_EQ(skill.picture, GetCombatSkillPicture(18) + "_over.jpg");
    EXPECT_EQ(skill.actionPoints, "Action points: " + std::to_string(GetPlayerSkillApCost(18)) + " pts.");
    EXPECT_EQ(skill.requirements, "No requirements");

    // The value -3 gives ability 3, and slot 6 supplies the requirement, which is ability 1 from
    // slot 2.
    const SkillPopupText ability = DescribeSkill(-3, 6, false);
    EXPECT_EQ(ability.name, GetAbilityName(3));
    EXPECT_EQ(ability.actionPoints, "-");
    EXPECT_EQ(ability.requirements, GetAbilityName(1));

    EnemyShip[Ship::ShipClass] = 7;
    const SkillPopupText special = DescribeShipSpecial(true, 1);
    EXPECT_EQ(special.name, GetShipSpecialName(GetShipClassValue(7, ShipAttr::Special)));
    EXPECT_EQ(special.quoteHeading, "What\u00b4s this?");
    EXPECT_EQ(special.actionPoints, "Action points: 1 pts.");
}

} // namespace
