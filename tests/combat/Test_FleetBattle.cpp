// The fleets a battle starts with: the compositions by strength, the starbase and carrier rows,
// the random conversions, the own faction's ships, and the damage bases of the escort duels.
#include "simulation/GalaxyFixture.h"

#include "combat/FleetBattle.h"
#include "combat/FleetBattleActions.h"
#include "combat/FleetBattleStandIn.h"
#include "platform/Image.h"
#include "state/GameData_Ships.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/FleetShipRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The number of seeds the random compositions are checked with. It must be large enough for the
// strongest enemy fleet to turn up at least once at strength 4.
constexpr int Seeds = 150;

// Returns the lowest matching class. Classes count from 1, so 0 means that none matches and
// callers can test the result as a truth value.
int32_t FindClass(std::function<bool(int32_t)> wanted)
{
    for (int32_t c = 1; c <= LastShipClass; ++c)
        if (wanted(c)) return c;
    return 0;
}

int32_t Size(int32_t shipClass) { return GetShipClassValue(shipClass, ShipAttr::SizeClass); }

class FleetSetUp : public ::testing::Test {
protected:
    // Both screen objects are members so that they exist before SetUp builds the galaxy and last
    // until the test is over.
    const DailyRuleScreens dailyRuleScreens;
    FleetBattleStandIn screen;

    void SetUp() override
    {
        SetUpTestGalaxy(5);
        // An odd value that makes it visible whether the flagship takes over the current shields
        // of the player's ship.
        PlayerShip[Ship::Shields] = 77;
    }

    static const TDataRow& Enemy(int32_t row) { return EnemyFleet[row]; }
    static const TDataRow& Own(int32_t row) { return PlayerFleet[row]; }
    // Counts occupied rows wherever they lie, since a composition may leave gaps between them.
    static int32_t Rows(const TDataRow* fleet)
    {
        int32_t n = 0;
        for (int32_t row = FirstFleetRow; row <= LastFleetRow; ++row) n += fleet[row][FleetShip::Present] != 0;
        return n;
    }
    // A row that was a cruiser or escort of the composition: as planned, or converted.
    static bool PlannedOrConverted(const TDataRow& row, int32_t shipClass, int32_t role)
    {
        const int32_t c = row[FleetShip::ShipClass];
        if (c == FleetClass::CruiseMissile || c == FleetClass::OrbitalTurrets)
            return row[FleetShip::Role] == FleetRole::Escort;
        return (shipClass == 0 || c == shipClass) && row[FleetShip::Role] == role;
    }
};

TEST_F(FleetSetUp, TheFlagshipLeadsThePlayersSideWithTheShieldsItStartsWith)
{
    // The player belongs to the own faction, which here sides with the Coalition, so the ships on
    // the player's side must carry the Coalition's number and not the own faction's.
    Player[PlayerF::Faction] = Fac::OwnFaction;
    Factions[Fac::OwnFaction][Fac::OwnSide] = Fac::Coalition;
    // Values left over from an earlier battle: preparing must keep the score and the losses,
    // starting must clear them together with the recharge flag.
    FleetBattleScore = 9;
    FleetBattleLosses = 4;
    PlayerShip[Ship::EmergencyRechargeUsed] = 1;
    PrepareFleetBattle();
    EXPECT_EQ(FleetBattleScore, 9) << "only a new battle clears the counters";
    EXPECT_EQ(FleetBattleLosses, 4);
    StartFleetBattle(4, Fac::OuterRim, 1, FleetBattleKind::Plain);
    EXPECT_EQ(FleetBattleScore, 0);
    EXPECT_EQ(FleetBattleLosses, 0);
    EXPECT_EQ(PlayerShip[Ship::EmergencyRechargeUsed], 0);
    EXPECT_EQ(Own(1)[FleetShip::ShipClass], PlayerShip[Ship::ShipClass]);
    EXPECT_EQ(Own(1)[FleetShip::Shields], 77);
    EXPECT_EQ(Own(1)[FleetShip::Role], FleetRole::Flagship);
    for (int32_t row = FirstFleetRow; row <= LastFleetRow; ++row) {
        if (Own(row)[FleetShip::Present] == 0) continue;
        EXPECT_EQ(Own(row)[FleetShip::Faction], Fac::Coalition) << "row " << row << " of the own faction's side";
    }
    EXPECT_EQ(Enemy(1)[FleetShip::Faction], Fac::OuterRim);
}

TEST_F(FleetSetUp, WithoutEnemyStrengthOneBattleshipAndThreeCruisersOfClassXAppear)
{
    for (int32_t faction : {Fac::Federation, Fac::Dedivez}) {
        // The class the three cruisers should have: Ussnar for Dedivez, Galaxy for the Federation.
        const int32_t classX = faction == Fac::Dedivez ? FleetClass::Ussnar : FleetClass::Galaxy;
        for (int seed = 1; seed <= Seeds; ++seed) {
            SeedRandom(seed);
            StartFleetBattle(2, faction, 0, FleetBattleKind::Plain);
            ASSERT_EQ(Size(Enemy(1)[FleetShip::ShipClass]), 5) << seed;
            EXPECT_EQ(Enemy(1)[FleetShip::Role], FleetRole::Battleship);
            // The cruisers begin at row 4, so rows 2 and 3 stay empty in this composition. The
            // total of four rows below also rules out extra ships after row 6.
            EXPECT_EQ(Enemy(2)[FleetShip::Present], 0);
            EXPECT_EQ(Enemy(3)[FleetShip::Present], 0);
            for (int32_t row = 4; row <= 6; ++row)
                ASSERT_TRUE(PlannedOrConverted(Enemy(row), classX, FleetRole::Cruiser)) << seed << " row " << row;
            EXPECT_EQ(Rows(EnemyFleet), 4);
        }
    }
}

// The first argument is the strength of the player's side, the third that of the enemy. Own
// strength 0 must stay below composition 6 and strength 5 must reach it, while the enemy's two
// strongest fleets are out of reach at 3 and possible at 4.
TEST_F(FleetSetUp, StrengthsBoundTheCompositions)
{
    // Compositions 9 and 10 are the only ones with three battleships and four more rows.
    auto strongest = [] { return Enemy(3)[FleetShip::Role] == FleetRole::Battleship && Enemy(7)[FleetShip::Present] != 0; };
    // Own compositions 6 to 10 open with a battleship or bring five cruisers.
    auto strongOwn = [] {
        return Own(2)[FleetShip::Role] == FleetRole::Battleship || Own(6)[FleetShip::Role] == FleetRole::Cruiser;
    };
    // Strength 4 only permits the strongest fleets and does not force them, so they are counted
    // over the seeds and one appearance is enough.
    int strongestAt4 = 0;
    for (int seed = 1; seed <= Seeds; ++seed) {
        SeedRandom(seed);
        StartFleetBattle(0, Fac::OuterRim, 3, FleetBattleKind::Plain);
        EXPECT_FALSE(strongest()) << seed;
        EXPECT_FALSE(strongOwn()) << seed;
        // The limit of five includes the flagship in row 1.
        EXPECT_LE(Rows(PlayerFleet), 5) << seed;
        StartFleetBattle(5, Fac::OuterRim, 4, FleetBattleKind::Plain);
        strongestAt4 += strongest();
        EXPECT_TRUE(strongOwn()) << seed;
    }
    EXPECT_GT(strongestAt4, 0);
}

// Conversions are random, so the rule is tried over many seeds with a strong enemy fleet.
TEST_F(FleetSetUp, TheStarbaseAndTheBattleshipsAreNeverConverted)
{
    for (int seed = 1; seed <= Seeds; ++seed) {
        SeedRandom(seed);
        StartFleetBattle(2, Fac::Coalition, 4, FleetBattleKind::StarbaseAttack);
        ASSERT_EQ(Enemy(1)[FleetShip::ShipClass], FleetClass::Starbase) << seed;
        EXPECT_EQ(Enemy(1)[FleetShip::Role], FleetRole::SpaceStation);
        // Unlike the player's flagship, the station starts with the full shields of its class.
        EXPECT_EQ(Enemy(1)[FleetShip::Shields], GetShipClassValue(FleetClass::Starbase, ShipAttr::MaxShields));
        for (int32_t row = 2; row <= LastFleetRow; ++row) {
            // Cruisers and escorts may have been converted, so the size is checked for battleships
            // alone.
            if (Enemy(row)[FleetShip::Role] != FleetRole::Battleship) continue;
            EXPECT_EQ(Size(Enemy(row)[FleetShip::ShipClass]), 5) << seed << " row " << row;
        }
    }
    EXPECT_EQ(Form28->Enemy_Battleship[1]->Bounds().y, 185) << "the station's blip sits higher";
    // A plain battle after the station's must move the blip back down by 10, as the same control
    // is used for both.
    StartFleetBattle(2, Fac::Coalition, 4, FleetBattleKind::Plain);
    EXPECT_EQ(Form28->Enemy_Battleship[1]->Bounds().y, 195);
}

TEST_F(FleetSetUp, ACarrierAttackBringsTheFactionsCarrier)
{
    // A carrier of 0 marks a faction whose battleship is not replaced in a carrier attack.
    const std::pair<int32_t, int32_t> cases[] = {{Fac::Federation, FleetClass::ExcaliburCarrier},
                                                 {Fac::Dedivez, FleetClass::EmperorCarrier},
                                                 {Fac::OuterRim, 0}};
    for (const auto& [faction, carrier] : cases) {
        StartFleetBattle(2, faction, 2, FleetBattleKind::CarrierAttack);
        if (carrier != 0)
            EXPECT_EQ(Enemy(1)[FleetShip::ShipClass], carrier) << faction;
        else
            EXPECT_EQ(Size(Enemy(1)[FleetShip::ShipClass]), 5) << "the composition's battleship stays";
        EXPECT_EQ(Enemy(1)[FleetShip::Role], FleetRole::Battleship);
        EXPECT_EQ(Enemy(1)[FleetShip::Faction], faction);
    }
}

TEST_F(FleetSetUp, FleetShipsAreMilitaryOfTheSizeAskedOrTheFactionsFallback)
{
    int fallbacks = 0;
    for (int32_t faction = Fac::Pirates; faction <= Fac::Dedivez; ++faction)
        for (int32_t size = 1; size <= 5; ++size) {
            const int32_t c = PickFleetShipType(size, faction);
            const bool dedivez = faction == Fac::Dedivez;
            // The class expected when the faction has nothing suitable. Dedivez has its own three:
            // a size of 1 to 3 gives 22, size 4 gives 18 and size 5 gives 20, against 9, 27 and 16
            // for the other factions.
            const int32_t fallback = size < 4 ? (dedivez ? 22 : 9) : size == 4 ? (dedivez ? 18 : 27) : (dedivez ? 20 : 16);
            const bool fits = Size(c) == size && GetShipClassValue(c, ShipAttr::Role) == MilitaryRole;
            EXPECT_TRUE(fits || c == fallback) << "faction " << faction << " size " << size << ": class " << c;
            // Counts the picks that do not fit, so the check after the loops proves that the
            // fallback was really used.
            fallbacks += !fits;
        }
    EXPECT_GT(fallbacks, 0) << "some faction fields no military ship of some size";
}

// Only the ship class table is needed, so the rows are built by hand without a galaxy or a battle.
TEST(FleetDuelDamage, TheBaseFollowsRoleKindAndCarrier)
{
    const int32_t military4 = FindClass([](int32_t c) { return GetShipClassValue(c, ShipAttr::Role) == MilitaryRole && GetShipClassValue(c, ShipAttr::Carrier) == 0; });
    const int32_t civilian = FindClass([](int32_t c) { return GetShipClassValue(c, ShipAttr::Role) == CivilianRole; });
    const int32_t carrier = FindClass([](int32_t c) { return GetShipClassValue(c, ShipAttr::Carrier) == 1; });
    const int32_t singleBig = FindClass([](int32_t c) { return Size(c) == 5 && GetShipClassValue(c, ShipAttr::Formation) == 0; });
    // A lookup that found nothing returns 0 and would make the rows below meaningless, so the test
    // stops.
    ASSERT_TRUE(military4 && civilian && carrier && singleBig);
    auto row = [](int32_t shipClass, int32_t role) {
        // The braces set all fields to zero, so only the three values assigned below can influence
        // the base.
        TDataRow r{};
        r[FleetShip::Present] = 1;
        r[FleetShip::ShipClass] = shipClass;
        r[FleetShip::Role] = role;
        return r;
    };
    struct Case {
        TDataRow shooter, target;
        // The same pair goes through both functions, once with the shooter as an escort and once
        // as an enemy. The results differ only for the civilian shooter, 1 against 10.
        int32_t escortBase, enemyBase;
    };
    const Case cases[] = {
        {row(military4, FleetRole::Escort), row(military4, FleetRole::Escort), 10, 10},
        {row(military4, FleetRole::Battleship), row(military4, FleetRole::Escort), 30, 30},
        {row(military4, FleetRole::SpaceStation), row(military4, FleetRole::Escort), 50, 50},
        {row(civilian, FleetRole::Escort), row(military4, FleetRole::Escort), 1, 10},  // no civilian rule for the enemy
        {row(carrier, FleetRole::Escort), row(singleBig, FleetRole::Battleship), 22, 22},
        {row(carrier, FleetRole::Cruiser), row(military4, FleetRole::Escort), 30, 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscortDuelBase(c.shooter, c.target), c.escortBase) << c.shooter[FleetShip::ShipClass];
        EXPECT_EQ(EnemyDuelBase(c.shooter, c.target), c.enemyBase) << c.shooter[FleetShip::ShipClass];
    }
}

} // namespace
