// The services the set-up borrows from the skill screen and the equipment screen: placing a
// combat skill on the bar, and the items a shipyard offers.
#include "crew/SkillBar.h"
#include "ships/EquipmentOffers.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// AddSkillToSkillBar returns the slot it used, or 0 when it placed nothing. 0 is free for that
// meaning because the slots 0 to 4 are never handed out.
TEST(SkillBar, TakesTheFirstFreeSlotPastFourSkippingTwelve)
{
    struct Case {
        const char* what;
        std::vector<int> filled;  // slots holding another skill
        int32_t expected;
    };
    // With 5 to 11 taken the next slot in line would be 12, but that one is passed over and the
    // skill lands in 13. When 13 to 19 are taken as well, the result is 0 even though 12 is still
    // empty.
    const Case cases[] = {
        {"empty bar", {}, 5},
        {"a gap is filled first", {5, 7}, 6},
        {"slot 12 is kept free", {5, 6, 7, 8, 9, 10, 11}, 13},
        {"slots 0..4 and 20 are not the bar's", {0, 1, 2, 3, 4, 20}, 5},
        {"full bar", {5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19}, 0},
    };
    for (const Case& c : cases) {
        ClearGameState();
        // Any skill other than 45 will do here; a 45 would make the call refuse it as a duplicate.
        for (int slot : c.filled) SkillBar[slot] = 99;
        EXPECT_EQ(AddSkillToSkillBar(45), c.expected) << c.what;
        if (c.expected != 0) {
            EXPECT_EQ(SkillBar[c.expected], 45) << c.what;
        }
        // Holds for the full bar too: running out of room must not use up the reserved slot.
        EXPECT_EQ(SkillBar[ReservedSkillBarSlot], 0) << c.what;
    }
}

TEST(SkillBar, ASkillAlreadyOnTheBarIsNotAddedTwice)
{
    ClearGameState();
    // The skill sits in the last usable slot with all earlier ones free, so the whole bar has to
    // be searched before slot 5 may be taken.
    SkillBar[19] = 45;
    EXPECT_EQ(AddSkillToSkillBar(45), 0);
    EXPECT_EQ(std::count(std::begin(SkillBar), std::end(SkillBar), 45), 1);
}

// Gives the lowest class number of that size, or 0 if there is none. As 0 also stands for no ship,
// a caller should check for it.
int32_t ClassOfSize(int32_t size)
{
    for (int32_t shipClass = 1; shipClass <= LastShipClass; ++shipClass)
        if (GetShipSizeClass(shipClass) == size) return shipClass;
    return 0;
}

TEST(EquipmentOffers, HyperspaceEngineOnlyUnderTheDedivez)
{
    ClearGameState();
    PlayerShip[Ship::ShipClass] = ClassOfSize(2);
    PlayerShip[Ship::System] = 7;
    struct Case {
        int32_t owner;
        int32_t ownSide;
        int32_t fifthEngine;
    };
    // A system held by OwnFaction counts as belonging to the side that faction has taken, so the
    // third row gets engine 7 as if the Dedivez owned it and the fourth gets -1, no fifth offer.
    for (const Case& c : {Case{Fac::Federation, 0, -1}, Case{Fac::Dedivez, 0, 7}, Case{Fac::OwnFaction, Fac::Dedivez, 7},
                          Case{Fac::OwnFaction, Fac::Federation, -1}}) {
        // Index 7 is the system the ship was placed in above; it has nothing to do with the engine
        // of the same number.
        StarSystems[7][Sys::Owner] = c.owner;
        Factions[Fac::OwnFaction][Fac::OwnSide] = c.ownSide;
        EXPECT_EQ(GetUpgradeOptions(EquipmentCategory::Engine), (UpgradeOptions{0, 1, 2, 4, c.fifthEngine}))
            << c.owner << " " << c.ownSide;
    }
    // Fighters never get it.
    PlayerShip[Ship::ShipClass] = ClassOfSize(1);
    StarSystems[7][Sys::Owner] = Fac::Dedivez;
    EXPECT_EQ(GetUpgradeOptions(EquipmentCategory::Engine), (UpgradeOptions{0, 1, 2, 3, -1}));
}

TEST(EquipmentOffers, StandardEquipmentIsTheFirstOfferBySize)
{
    // Size classes 1..5: guns, missiles; the other four categories always start with item 0.
    const int32_t guns[] = {0, 0, 0, 0, 7};
    const int32_t missiles[] = {0, 4, 5, 5, 5};
    for (int32_t size = 1; size <= 5; ++size) {
        ClearGameState();
        PlayerShip[Ship::ShipClass] = ClassOfSize(size);
        ASSERT_NE(PlayerShip[Ship::ShipClass], 0) << size;
        // A value expected in no slot afterwards, so a field that FitStandardEquipment leaves
        // untouched shows up, even where the right result is 0.
        for (int field : {Ship::GunType, Ship::MissileType, Ship::EngineType, Ship::CargoUpgrade,
                          Ship::TargetingComputer, Ship::EcmType})
            PlayerShip[field] = 3;
        FitStandardEquipment();
        EXPECT_EQ(PlayerShip[Ship::GunType], guns[size - 1]) << size;
        EXPECT_EQ(PlayerShip[Ship::MissileType], missiles[size - 1]) << size;
        for (int field : {Ship::EngineType, Ship::CargoUpgrade, Ship::TargetingComputer, Ship::EcmType})
            EXPECT_EQ(PlayerShip[field], 0) << size << " " << field;
    }
}

TEST(EquipmentOffers, ANoShipOrUnknownCategoryGetsTheBasicRow)
{
    ClearGameState();
    // The cleared state has ship class 0, which is the case without a ship.
    EXPECT_EQ(GetUpgradeOptions(EquipmentCategory::Guns), (UpgradeOptions{0, 1, 2, 3, -1}));
    PlayerShip[Ship::ShipClass] = ClassOfSize(5);
    // 7 is not a category. The next line shows that this same ship has a guns row of its own, so
    // the basic row here comes from the category and not from the ship's size.
    EXPECT_EQ(GetUpgradeOptions(7), (UpgradeOptions{0, 1, 2, 3, -1}));
    EXPECT_EQ(GetUpgradeOptions(EquipmentCategory::Guns), (UpgradeOptions{7, 8, 6, 4, 9}));
}

} // namespace
