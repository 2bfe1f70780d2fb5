/*
 * Drives the cheat screen's fast-start packages with scripted clicks and checks what they leave in
 * the global game records. A test first writes the player, system, ship or mission-board records,
 * queues a click on a control of Form30, shows the screen so that the click is played, and then
 * reads the same records back. The records carry over from one row of a table to the next, so the
 * loops rewrite their inputs before the click. Rank, credits and ship class are covered by the
 * first test, equipment and offers by the second, crew by the third.
 */
#include "shell/CheatScreenSupport.h"

#include "ships/EquipmentOffers.h"
#include "shell/Screen_Cheats.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"

#include <string>

namespace {
constexpr int32_t Here = 1;  // the system of the ship
constexpr int32_t AlienRace = 4;
constexpr int32_t OldOfferKind = 99;  // marks the offers on the boards before a fast start

// With kind 0 an offer of whatever kind counts, with another value just that kind. A slot whose
// Present is not 1 is passed over even if its Kind still matches. Systems and slots run from 1 up
// to and including their last index.
int32_t OffersOnBoards(int32_t kind = 0)
{
    int32_t count = 0;
    for (int32_t s = 1; s <= LastSystem; ++s)
        for (int32_t slot = 1; slot <= LastMissionSlot; ++slot)
            if (MissionBoards[s][slot][Mission::Present] == 1 && (kind == 0 || MissionBoards[s][slot][Mission::Kind] == kind))
                ++count;
    return count;
}
} // namespace

TEST_F(CheatScreenTest, FastStartsByPackageFactionRaceAndRank)
{
    const struct {
        // Two controls lead to the same package: Interface6 and Label8 to the one of 100'000
        // credits, Interface7 and Label9 to 500'000, Interface8 and Label11 to 1'000'000.
        const char* control;
        int32_t faction, race, systemOwner, level, rank;
        // The choices follow the package's rank, not the rank gained. The 500'000 package stands
        // for level 13 and rank 5: a player of level 14 and rank 2 keeps both, yet gets 5 - 2 = 3
        // choices, while one of rank 7 gets none.
        int32_t shipClass, shipFaction, credits, levelAfter, rankAfter, choices;
    } cases[] = {
        {"Interface6", 1, 1, 1, 2, 1, 7, 1, 100'000, 7, 3, 2},
        {"Label8", 2, 2, 1, 6, 2, 6, 2, 100'000, 7, 3, 1},
        {"Label9", 3, 3, 3, 2, 2, 27, 3, 500'000, 13, 5, 3},
        {"Interface8", 1, 1, 4, 1, 1, 16, 1, 1'000'000, 15, 6, 5},
        {"Label11", 4, AlienRace, 4, 1, 1, 20, 4, 1'000'000, 15, 6, 5},
        // Without a faction of one's own to serve, the ship is of the system's owner.
        {"Interface6", 0, 1, 1, 2, 1, 7, 1, 100'000, 7, 3, 2},
        {"Interface7", 0, AlienRace, 1, 2, 1, 18, 1, 500'000, 13, 5, 4},
        // A pirate or own-faction system gives the ship of the other factions.
        {"Interface6", 0, 2, 0, 2, 1, 6, 0, 100'000, 7, 3, 2},
        {"Interface6", 5, 3, 5, 2, 1, 6, 5, 100'000, 7, 3, 2},
        // Level and rank are kept from the package's level on, yet each rank below it still gives
        // a choice.
        {"Interface7", 1, 1, 1, 16, 7, 27, 1, 500'000, 16, 7, 0},
        {"Interface7", 1, 1, 1, 14, 2, 27, 1, 500'000, 14, 2, 3},
        {"Interface6", 2, 2, 2, 7, 3, 6, 2, 100'000, 7, 3, 0},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.control) + " faction " + std::to_string(c.faction) + " level " +
                                 std::to_string(c.level);
        Player[PlayerF::Faction] = c.faction;
        Player[PlayerF::Race] = c.race;
        Player[PlayerF::Level] = c.level;
        Player[PlayerF::Rank] = c.rank;
        // Odd starting values, so that a field left alone or added to shows: the credits have to
        // become 100'000, not 100'077.
        Player[PlayerF::ExperiencePoints] = 1234;
        Player[PlayerF::Credits] = 77;
        StarSystems[Here][Sys::Owner] = c.systemOwner;
        // Reset for each row, so that the counts below belong to this click alone.
        abilityChoices = 0;
        boxes.Clear();
        script.Click("Form30", c.control);
        PlayWithCheatScreenShown();

        EXPECT_EQ(Player[PlayerF::Credits], c.credits) << what;
        EXPECT_EQ(Player[PlayerF::Level], c.levelAfter) << what;
        EXPECT_EQ(Player[PlayerF::Rank], c.rankAfter) << what;
        EXPECT_EQ(Player[PlayerF::ExperiencePoints], 0) << what;
        EXPECT_EQ(abilityChoices, c.choices) << what;
        EXPECT_EQ(PlayerShip[Ship::ShipClass], c.shipClass) << what;
        EXPECT_EQ(PlayerShip[Ship::Faction], c.shipFaction) << what;
        // A new ship arrives with full shields, and the maximum is that of its new class.
        EXPECT_EQ(PlayerShip[Ship::Shields], GetShipClassValue(c.shipClass, ShipAttr::MaxShields)) << what;
        // An assertion, because boxes[0] below needs an entry; when it fails, the remaining rows
        // are not run.
        ASSERT_EQ(boxes.Count(), 1u) << what;
        EXPECT_EQ(boxes[0].box, "FMessage3");
        EXPECT_EQ(boxes[0].topic, "Done");
        EXPECT_EQ(boxes[0].text, "You receive a new ship, a higher rank, some credits and new abilities.");
    }
}

TEST_F(CheatScreenTest, FastStartRefitsTheShipAndRefillsTheBoards)
{
    // A 3 in each field makes a missed refit visible: the checks below want 0 for
    // ClearedWithEquipment, 7 for the gun and 5 for the missiles.
    for (int field : {Ship::ClearedWithEquipment, Ship::MissileType, Ship::GunType, Ship::EcmType,
                      Ship::TargetingComputer, Ship::EngineType, Ship::CargoUpgrade})
        PlayerShip[field] = 3;
    for (int32_t s = 1; s <= LastSystem; ++s)
        for (int32_t slot = 1; slot <= LastMissionSlot; ++slot) {
            // Each slot holds an offer of the marked kind, so a single one that outlives the fast
            // start is found by OffersOnBoards(OldOfferKind).
            MissionBoards[s][slot][Mission::Present] = 1;
            MissionBoards[s][slot][Mission::Kind] = OldOfferKind;
        }
    ActiveMission[Mission::Present] = 1;
    ActiveMission[Mission::Kind] = 4;
    // A copy of the whole row: the boards are replaced, but the mission already accepted must stay
    // the same in each field.
    const TDataRow mission = ActiveMission;

    script.Click("Form30", "Label11");  // a battleship
    PlayWithCheatScreenShown();

    EXPECT_EQ(PlayerShip[Ship::ClearedWithEquipment], 0);
    // The first option of each category is the one to be fitted. The gun and missile numbers below
    // are written out, so that a changed option list cannot pass by agreeing with itself.
    for (int32_t category = EquipmentCategory::First; category <= EquipmentCategory::Last; ++category)
        EXPECT_EQ(PlayerShip[EquipmentField(category)], GetUpgradeOptions(category)[0]) << category;
    EXPECT_EQ(PlayerShip[Ship::GunType], 7);
    EXPECT_EQ(PlayerShip[Ship::MissileType], 5);
    EXPECT_EQ(OffersOnBoards(OldOfferKind), 0);
    // Boards that were emptied but not refilled would still pass the check above.
    EXPECT_GT(OffersOnBoards(), 0);
    EXPECT_EQ(ActiveMission, mission);
}

TEST_F(CheatScreenTest, FastStartTopsTheCrewUpToTheClassMinimum)
{
    constexpr int32_t Cruiser = 27;
    const int32_t minimum = GetShipClassValue(Cruiser, ShipAttr::MinCrew);
    // The second row has 1 + 1 + 1 = 3 people on board and has to be short of the minimum for the
    // row to mean anything.
    ASSERT_GT(minimum, 3);
    // All three kinds count towards the minimum, but only crewmen are added. With 1, 1 and 1 on
    // board minimum - 3 are lacking, so the crewmen become minimum - 2. The third row meets the
    // minimum exactly, and the last shows that a surplus is not cut.
    const struct {
        int32_t crewmen, officers, pirates;
        int32_t crewmenAfter;
    } cases[] = {
        {0, 0, 0, minimum},
        {1, 1, 1, minimum - 2},
        {minimum - 2, 1, 1, minimum - 2},
        {minimum + 10, 0, 0, minimum + 10},
    };
    for (const auto& c : cases) {
        PlayerShip[Ship::Crewmen] = c.crewmen;
        PlayerShip[Ship::Officers] = c.officers;
        PlayerShip[Ship::Pirates] = c.pirates;
        script.Click("Form30", "Label9");
        PlayWithCheatScreenShown();
        // The minimum was read for this class, so the crew numbers mean nothing if the package
        // gave another ship.
        ASSERT_EQ(PlayerShip[Ship::ShipClass], Cruiser);
        EXPECT_EQ(PlayerShip[Ship::Crewmen], c.crewmenAfter) << c.crewmen;
        EXPECT_EQ(PlayerShip[Ship::Officers], c.officers);
        EXPECT_EQ(PlayerShip[Ship::Pirates], c.pirates);
    }
}
