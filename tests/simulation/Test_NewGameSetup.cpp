// A new game for every faction and profession a captain can start with: the start values of the
// captain, the ship and its place, the skills on the bar, and the date after the warm-up.
#include "platform/ScriptedEventSource.h"
#include "headless/BoxRecorder.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "simulation/NewCaptain.h"
#include "state/GameData_Ships.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <set>
#include <vector>

namespace {

// One expected start per pair of profession and faction, 24 in all. The faction chosen and the
// faction served are kept apart because some professions serve none: profession 2 with faction 1
// serves 0, but with faction 4 it serves 4.
struct StartCase {
    int32_t profession;
    int32_t faction;
    int32_t shipClass;
    std::vector<int32_t> bar;         // slots 5, 6, ... in order
    std::set<int32_t> abilities;
    int32_t servesFaction;            // Player field 4 after the set-up
};

// The pages of the profession screen and the start skills of the set-up, written out again.
const StartCase Cases[] = {
    {1, 1, 6, {11, 10, 27, 26}, {1, 9}, 1},
    {1, 2, 6, {11, 10, 27, 26}, {1, 9}, 2},
    {1, 3, 25, {11, 10, 27, 26}, {1, 9}, 3},
    {1, 4, 8, {11, 27, 45}, {1, 9}, 4},
    {2, 1, 5, {11, 22, 7, 26}, {1, 9}, 0},
    {2, 2, 1, {11, 22, 7, 26}, {1, 9}, 0},
    {2, 3, 5, {11, 22, 7, 26}, {1, 9}, 0},
    {2, 4, 2, {11, 18, 45}, {1, 9}, 4},
    {3, 1, 7, {10, 4, 6, 38}, {16, 19}, 1},
    {3, 2, 20, {10, 4, 6, 38}, {16, 19}, 2},
    {3, 3, 6, {10, 4, 6, 38}, {16, 19}, 3},
    {3, 4, 8, {6, 45, 38}, {19}, 4},
    {4, 1, 21, {6, 12, 38, 5}, {11, 16}, 1},
    {4, 2, 2, {6, 12, 38, 5}, {11, 16}, 2},
    {4, 3, 2, {6, 12, 38, 5}, {11, 16}, 3},
    {4, 4, 4, {6, 45, 38}, {19}, 4},
    {5, 1, 1, {11, 18, 13}, {27, 23, 29}, 0},
    {5, 2, 1, {11, 18, 13}, {27, 23, 29}, 0},
    {5, 3, 1, {11, 18, 13}, {27, 23, 29}, 0},
    {5, 4, 2, {45, 11}, {23, 29, 27}, 4},
    {6, 1, 24, {11, 12, 16, 13}, {21, 27}, 0},
    {6, 2, 24, {11, 12, 16, 13}, {21, 27}, 0},
    {6, 3, 24, {11, 12, 16, 13}, {21, 27}, 0},
    {6, 4, 2, {11, 12, 16, 45}, {21, 27}, 4},
};

struct Home {
    int32_t system;
    int32_t location;
};
// Indexed by faction number. Factions start at 1, so the empty first entry only keeps the index in
// step.
const Home Homes[] = {{}, {1, 2}, {12, 2}, {16, 2}, {30, 2}};  // Earth, Hyraxan, Paris, Hrrasnath

// Expected in every case, in addition to the skills on that case's bar.
const std::set<int32_t> CommonSkills = {1, 2, 3, 55, 56, 57, 58, 59, 70, 71, 72, 73, 74, 75, 76};

// GoogleTest finds this function through the argument's namespace and uses it to describe a
// failing case; without it the struct would be printed as raw bytes. It has to stay in the
// namespace of StartCase.
void PrintTo(const StartCase& c, std::ostream* out)
{
    *out << "profession " << c.profession << ", faction " << c.faction;
}

class NewGameStart : public ::testing::TestWithParam<StartCase> {
protected:
    ScriptedEventSource script;
    // Built from script, so script must stay declared above it: members are initialised in the
    // order of their declaration.
    BoxRecorder boxes{script};

    void SetUp() override
    {
        CreateMessageBoxes();
        // A fixed seed makes the random parts of the set-up come out the same on each run.
        SeedRandom(15);
    }
};

TEST_P(NewGameStart, GivesTheStartValuesOfTheProfessionAndFaction)
{
    const StartCase& c = GetParam();
    CaptainChoices choices;
    choices.profession = c.profession;
    choices.faction = c.faction;
    // Nothing below means anything if the set-up failed, so the test stops here.
    ASSERT_TRUE(StartNewGameHeadless(choices).Ok());

    EXPECT_EQ(GameDate, 1);
    EXPECT_EQ(Player[PlayerF::GameSetUp], 1);
    EXPECT_EQ(Player[PlayerF::Credits], 10'000);
    EXPECT_EQ(Player[PlayerF::Level], 1);
    EXPECT_EQ(Player[PlayerF::Rank], 1);
    EXPECT_EQ(Player[PlayerF::Lives], 3);
    EXPECT_EQ(Player[PlayerF::Profession], c.profession);
    // Race keeps the faction the captain chose, while Faction holds the one served, which can be
    // 0.
    EXPECT_EQ(Player[PlayerF::Race], c.faction);
    EXPECT_EQ(Player[PlayerF::Faction], c.servesFaction);

    const int32_t shipClass = c.shipClass;
    // These classes belong to faction 0 whoever flies them: profession 6 with faction 1 starts in
    // class 24, so its ship is expected with faction 0, not 1.
    const bool pirateBuilt = shipClass == 24 || shipClass == 26;
    EXPECT_EQ(PlayerShip[Ship::InPlay], 1);
    EXPECT_EQ(PlayerShip[Ship::ShipClass], shipClass);
    EXPECT_EQ(PlayerShip[Ship::Faction], pirateBuilt ? 0 : c.faction);
    EXPECT_EQ(PlayerShip[Ship::ShipyardFaction], PlayerShip[Ship::Faction]);
    EXPECT_EQ(PlayerShip[Ship::ReinforcementCountdown], -1);
    EXPECT_EQ(PlayerShip[Ship::Shields], GetShipClassValue(shipClass, ShipAttr::MaxShields));
    EXPECT_EQ(PlayerShip[Ship::CargoCapacity], GetShipClassValue(shipClass, ShipAttr::Cargo));
    EXPECT_EQ(PlayerShip[Ship::Crewmen], GetShipClassValue(shipClass, ShipAttr::MinCrew));

    // The first item offered for the ship's size: a disruptor on battleships, Mk. II missiles on
    // size 2, photon torpedoes from size 3 on; the basic item everywhere else.
    const int32_t size = GetShipSizeClass(shipClass);
    EXPECT_EQ(PlayerShip[Ship::GunType], size == 5 ? 7 : 0);
    EXPECT_EQ(PlayerShip[Ship::MissileType], size == 1 ? 0 : size == 2 ? 4 : 5);
    for (int field : {Ship::EngineType, Ship::CargoUpgrade, Ship::TargetingComputer, Ship::EcmType})
        EXPECT_EQ(PlayerShip[field], 0) << field;

    EXPECT_EQ(PlayerShip[Ship::System], Homes[c.faction].system);
    EXPECT_EQ(PlayerShip[Ship::Location], Homes[c.faction].location);
    EXPECT_EQ(SelectedSystem, Homes[c.faction].system);
    EXPECT_EQ(SelectedLocation, Homes[c.faction].location);

    // Starts out all zero, then takes the case's skills from slot 5 on: {11, 27, 45} fills slots
    // 5, 6 and 7. Since the whole bar is compared, a skill in any other slot fails too.
    std::array<int32_t, BarSlots> expectedBar{};
    std::copy(c.bar.begin(), c.bar.end(), expectedBar.begin() + 5);
    EXPECT_EQ(std::to_array(SkillBar), expectedBar);

    // Collecting the ids of all non-zero cells lets the comparison catch skills that should not be
    // there as well as missing ones.
    std::set<int32_t> skills, abilities;
    for (int id = 0; id < CombatSkillSlots; ++id)
        if (PlayerCombatSkills[id] != 0) skills.insert(id);
    for (int id = 0; id < AbilitySlots; ++id)
        if (PlayerAbilities[id] != 0) abilities.insert(id);
    std::set<int32_t> expectedSkills = CommonSkills;
    // Every skill on the bar must also be one the captain has learned. A set drops duplicates, so
    // an overlap with the common skills would do no harm.
    expectedSkills.insert(c.bar.begin(), c.bar.end());
    EXPECT_EQ(skills, expectedSkills);
    EXPECT_EQ(abilities, c.abilities);
}

// GoogleTest wants unique names made of letters, digits and underscores, so the two numbers are
// joined without separators, as in Profession1Faction3.
std::string CaseName(const ::testing::TestParamInfo<StartCase>& info)
{
    return "Profession" + std::to_string(info.param.profession) + "Faction" + std::to_string(info.param.faction);
}

INSTANTIATE_TEST_SUITE_P(EveryChoice, NewGameStart, ::testing::ValuesIn(Cases), CaseName);

} // namespace
