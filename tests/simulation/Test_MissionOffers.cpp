/*
 * Runs the mission offer generator on prepared game states and checks what it leaves on the
 * mission boards. The fixture clears the state, writes the galaxy and seeds the generator; a test
 * then adds wars or sieges, picks a ship and faction with Fly, and lets days pass by calling
 * GenerateMissionOffers once per day. The results are read straight from MissionBoards. State and
 * generator are global, so a test that tries several setups calls SetUp again between them, and
 * puts its own wars and sieges in afterwards.
 */
#include "simulation/MissionKinds.h"
#include "simulation/MissionOffers.h"
#include "simulation/PlainOfferDraws.h"
#include "state/GalaxyData.h"
#include "state/GameData_Ships.h"
#include "state/Random.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace MissionKind;

constexpr int32_t PlayerSystem = 5;
constexpr int32_t Days = 60;

// Walks the class table upward and takes the first match, so tests name a ship by size and do not
// depend on class numbers. Gives 0 when no class has that size.
int32_t ClassOfSize(int32_t sizeClass)
{
    for (int32_t k = 1; k <= LastShipClass; ++k)
        if (GetShipSizeClass(k) == sizeClass) return k;
    return 0;
}

class MissionOffers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clearing has to come first, as it would wipe the galaxy and goods written after it.
        // Seeding comes last, so the draws of a test start from the same point whatever the lines
        // above have used.
        ClearGameState();
        WriteGalaxyData();
        WriteTradeGoods();
        // Factions 1 to 4 are marked as existing. Faction 0 is not, though one case below lets the
        // player fly for it.
        for (int f = 1; f <= 4; ++f) Factions[f][Fac::Exists] = 1;
        PlayerShip[Ship::InPlay] = 1;
        PlayerShip[Ship::System] = PlayerSystem;
        SeedRandom(2024);
    }

    // Changes the ship and the allegiance and nothing else: offers already on the boards stay
    // there.
    static void Fly(int32_t sizeClass, int32_t faction)
    {
        PlayerShip[Ship::ShipClass] = ClassOfSize(sizeClass);
        Player[PlayerF::Faction] = faction;
    }

    static void RunDays(int32_t days)
    {
        for (int32_t day = 0; day < days; ++day) GenerateMissionOffers();
    }

    // Every kind standing on the boards of the systems that `include` accepts.
    template <class Include>
    static std::set<int32_t> KindsOnBoards(Include include)
    {
        // A set drops duplicates, so its size tells how many different kinds are offered, not how
        // many offers stand. Systems and slots count from 1, and a slot's kind is read only while
        // Present is 1.
        std::set<int32_t> kinds;
        for (int32_t s = 1; s <= LastSystem; ++s)
            for (int32_t slot = 1; slot <= LastMissionSlot; ++slot)
                if (include(s) && MissionBoards[s][slot][Mission::Present] == 1) {
                    kinds.insert(MissionBoards[s][slot][Mission::Kind]);
                }
        return kinds;
    }

    // An empty set passes. The result tells that nothing forbidden was found, not that anything
    // was offered, which is why several tests also check the number of kinds.
    static bool Subset(const std::set<int32_t>& kinds, const std::set<int32_t>& allowed)
    {
        for (int32_t k : kinds)
            if (allowed.count(k) == 0) return false;
        return true;
    }

    // War is stored once in each faction's row, so both flags are set to keep the two sides in
    // agreement.
    static void StartWar(int a, int b)
    {
        Factions[a][Fac::AtWar(b)] = Factions[b][Fac::AtWar(a)] = 1;
    }
};

TEST_F(MissionOffers, RewardIsEvenBetweenOnceAndTwiceTheBase)
{
    struct Case {
        int32_t sizeClass, factor, low, high;
    };
    // The base is factor * size class * 10000, times 5 more for size 5, and the top is twice the
    // base less 2. Size 3 with factor 2 gives 60000 to 119998; size 5 with factor 1 gives 250000
    // to 499998.
    const Case cases[] = {{1, 1, 10000, 19998}, {3, 2, 60000, 119998}, {5, 1, 250000, 499998}};
    for (const Case& c : cases) {
        Fly(c.sizeClass, 1);
        // Both start at the opposite end of the range, so the first roll replaces them.
        int32_t lowest = c.high, highest = c.low;
        for (int i = 0; i < 4000; ++i) {
            int32_t reward = RollMissionReward(c.factor);
            ASSERT_EQ(reward % 2, 0);
            ASSERT_GE(reward, c.low);
            ASSERT_LE(reward, c.high);
            lowest = std::min(lowest, reward);
            highest = std::max(highest, reward);
        }
        // Staying inside the range is not enough: 4000 rolls must also come within a fiftieth of
        // both ends. For the first case that is 9998 / 50 = 199, so the lowest roll must be under
        // 10199 and the highest above 19799.
        EXPECT_LT(lowest, c.low + (c.high - c.low) / 50) << c.sizeClass;
        EXPECT_GT(highest, c.high - (c.high - c.low) / 50) << c.sizeClass;
    }
    PlayerShip[Ship::ShipClass] = NoShipClass;
    EXPECT_EQ(RollMissionReward(3), 0);
}

TEST_F(MissionOffers, FighterBoardGetsTheMissingKindsFirst)
{
    Fly(1, 1);
    const int32_t firstThree[] = {Transport, Patrol, SearchAndDestroy};
    for (int32_t day = 0; day < 3; ++day) {
        GenerateMissionOffers();
        // An empty board fills from the last slot downward, one offer a day: day 0 lands in
        // LastMissionSlot, day 2 two slots below it.
        const TDataRow& offer = MissionBoards[PlayerSystem][LastMissionSlot - day];
        ASSERT_EQ(offer[Mission::Present], 1);
        // A Search and Destroy offer may come out as Ambush, depending on the enemy drawn, so both
        // count as the third kind.
        int32_t kind = offer[Mission::Kind] == Ambush ? SearchAndDestroy : offer[Mission::Kind];
        EXPECT_EQ(kind, firstThree[day]) << "day " << day;
    }
}

// Which kinds a captain is offered, by faction and ship size, on boards without a siege.
TEST_F(MissionOffers, KindsBySizeClassAndFaction)
{
    struct Case {
        int32_t sizeClass, faction;
        std::set<int32_t> allowed;
    };
    // Patrol and Transport belong to the smallest size only. Analysis is expected for faction 3
    // alone, and at size 5 faction 0 goes without Blitzkrieg, Flanking and Suppression but keeps
    // Siege.
    const Case cases[] = {
        {1, 1, {SearchAndDestroy, Ambush, Patrol, Transport, Supply}},
        {3, 1, {SearchAndDestroy, Ambush, Bounty, Supply, SpecialForces, ReportForDuty}},
        {3, 3, {SearchAndDestroy, Ambush, Bounty, Supply, SpecialForces, ReportForDuty, Analysis}},
        {5, 1, {SearchAndDestroy, Ambush, Bounty, Supply, SpecialForces, ReportForDuty, Blitzkrieg, Flanking,
                Suppression, Siege}},
        {5, 0, {SearchAndDestroy, Ambush, Bounty, Supply, SpecialForces, ReportForDuty, Siege}},
    };
    for (const Case& c : cases) {
        // Boards outlive a case, so without a fresh start the offers made for the previous ship
        // would be counted against this one.
        SetUp();
        StartWar(1, 4);
        Fly(c.sizeClass, c.faction);
        RunDays(Days);
        std::set<int32_t> kinds = KindsOnBoards([](int32_t) { return true; });
        EXPECT_TRUE(Subset(kinds, c.allowed)) << "size " << c.sizeClass << ", faction " << c.faction;
        // Keeps the subset check from passing on boards that are nearly empty.
        EXPECT_GE(kinds.size(), 3u);
        // Being allowed does not prove that Analysis is offered, so here it must really turn up.
        if (c.faction == 3) {
            EXPECT_EQ(kinds.count(Analysis), 1u);
        }
    }
}

TEST_F(MissionOffers, BesiegedBoardOffersOnlySiegeKindsNamingTheSystem)
{
    const int32_t besieged = PlayerSystem;
    StarSystems[besieged][Sys::Sieged] = 1;
    StarSystems[besieged][Sys::SiegeAttacker] = 4;
    StartWar(StarSystems[besieged][Sys::Owner], 4);
    // Supply is the one kind in this list that also stands on boards without a siege.
    const std::set<int32_t> siegeKinds = {Strike,        Assault, Escort,     CombatPatrol, Recon,     CombatTransport,
                                          Infiltrate,    MarineLanding, Evacuation, Abduction, BombingRun, Battle,
                                          Raiding,       Supply};
    for (int32_t sizeClass : {2, 5}) {
        SetUp();
        // The siege is written after SetUp, which would have cleared it. The player then flies for
        // the system's owner, which puts him on the defending side.
        StarSystems[besieged][Sys::Sieged] = 1;
        StarSystems[besieged][Sys::SiegeAttacker] = 4;
        Fly(sizeClass, StarSystems[besieged][Sys::Owner]);
        RunDays(Days);
        std::set<int32_t> kinds = KindsOnBoards([&](int32_t s) { return s == besieged; });
        EXPECT_FALSE(kinds.empty());
        EXPECT_TRUE(Subset(kinds, siegeKinds)) << sizeClass;
        for (int32_t slot = 1; slot <= LastMissionSlot; ++slot) {
            const TDataRow& offer = MissionBoards[besieged][slot];
            if (offer[Mission::Present] == 1) {
                // Supply offers are held to this as well, although the same kind exists outside
                // sieges.
                EXPECT_EQ(offer[Mission::SiegeSystem], besieged);
            }
        }
    }
    // A fighter pilot is not sent to the siege.
    SetUp();
    StarSystems[besieged][Sys::Sieged] = 1;
    Fly(1, 1);
    RunDays(Days);
    // This is the same list as for size 1 in the test by size class: the siege changes nothing for
    // the smallest ships.
    EXPECT_TRUE(Subset(KindsOnBoards([&](int32_t s) { return s == besieged; }),
                       {SearchAndDestroy, Ambush, Patrol, Transport, Supply}));
}

// Looked at every day of several seeded runs for each ship size, a siege at the player's system:
// no kind but Supply stands more than twice on a board, Strike and the kinds from Analysis on at
// most once. An offer that turned into Ambush or Assault against a bigger enemy counts as that kind.
TEST_F(MissionOffers, BoardLimitsHoldEveryDayAndNoOfferAgainstNoShip)
{
    constexpr uint64_t Seeds = 4;
    for (int32_t sizeClass = 1; sizeClass <= 5; ++sizeClass)
        for (uint64_t seed = 1; seed <= Seeds; ++seed) {
            SetUp();
            // Replaces the seed that SetUp has just set; without this line the four runs would be
            // identical.
            SeedRandom(seed);
            StartWar(1, 4);
            StarSystems[PlayerSystem][Sys::Sieged] = 1;
            StarSystems[PlayerSystem][Sys::SiegeAttacker] = 4;
            Fly(sizeClass, 1);
            for (int32_t day = 0; day < Days; ++day) {
                // The boards are checked after each day and not just at the end, since a later
                // replacement could hide a limit broken for a few days.
                GenerateMissionOffers();
                for (int32_t s = 1; s <= LastSystem; ++s) {
                    std::map<int32_t, int> count;
                    for (int32_t slot = 1; slot <= LastMissionSlot; ++slot) {
                        const TDataRow& offer = MissionBoards[s][slot];
                        if (offer[Mission::Present] != 1) continue;
                        int32_t kind = offer[Mission::Kind];
                        ++count[kind];
                        ASSERT_GT(offer[Mission::Reward], 0) << "kind " << kind;
                        // These kinds are aimed at a particular ship, so class 0 would leave the
                        // player with nothing to fight.
                        if (kind == SearchAndDestroy || kind == Ambush || kind == Bounty || kind == Strike ||
                            kind == Assault || kind == Abduction) {
                            ASSERT_GT(offer[Mission::EnemyClass], 0) << "kind " << kind;
                        }
                        ASSERT_GE(offer[Mission::BriefingVariant], 1);
                    }
                    for (auto [kind, n] : count) {
                        if (kind == Supply) continue;
                        // The comparison relies on the numeric order of the kinds: one numbered
                        // after Analysis falls under the limit of one without being named here.
                        const int limit = kind >= Analysis || kind == Strike ? 1 : 2;
                        ASSERT_LE(n, limit) << "system " << s << ", kind " << kind << ", size " << sizeClass
                                            << ", seed " << seed << ", day " << day;
                    }
                }
            }
        }
}

// Every offer's reward lies in the range its kind's factor and rounding allow.
TEST_F(MissionOffers, RewardsFollowTheirKindsFactorsAndRounding)
{
    struct Range {
        int64_t low, high;
    };
    // Sizes 3 and 5 cover both forms of the base, without and with the extra factor of 5.
    for (int32_t z : {3, 5}) {
        SetUp();
        StartWar(1, 4);
        Fly(z, 1);
        // A siege in each direction: the boards offer the siege kinds of both sides.
        for (auto [system, attacker] : {std::pair{PlayerSystem, 4}, std::pair{30, 1}}) {
            StarSystems[system][Sys::Sieged] = 1;
            StarSystems[system][Sys::SiegeAttacker] = attacker;
        }
        RunDays(Days);
        // The same range as in the reward test above, for the ship size of this round: factor 1 at
        // size 3 gives 30000 to 59998.
        auto roll = [z](int64_t factor) {
            const int64_t m = factor * z * 10000 * (z == 5 ? 5 : 1);
            return Range{m, 2 * m - 2};
        };
        // Whole-number division keeps the order of values, so dividing both ends bounds every
        // divided roll: 30000 to 59998 by 3 becomes 10000 to 19999.
        auto divided = [](Range r, int64_t d) { return Range{r.low / d, r.high / d}; };
        std::set<int32_t> seen;
        for (int32_t s = 1; s <= LastSystem; ++s)
            for (int32_t slot = 1; slot <= LastMissionSlot; ++slot) {
                const TDataRow& offer = MissionBoards[s][slot];
                if (offer[Mission::Present] != 1) continue;
                const int32_t kind = offer[Mission::Kind];
                const int32_t enemy = offer[Mission::EnemyClass];
                const int64_t price = GetShipClassValue(enemy, ShipAttr::Price);
                Range r{};
                switch (kind) {
                // The factor is the enemy's size class here, not a fixed number. A size 3 player
                // against a size 2 enemy rolls 60000 to 119998, and a third of that is 20000 to
                // 39999.
                case SearchAndDestroy: r = divided(roll(GetShipSizeClass(enemy)), 3); break;
                case Ambush:
                    r = divided(roll(GetShipSizeClass(enemy)), 3);
                    // Ambush may pay up to half more, so only the upper end moves: 39999 becomes
                    // 59998.
                    r.high += r.high / 2;
                    break;
                case Patrol: r = divided(roll(1), 2); break;
                case Transport: case MarineLanding: case Evacuation: r = roll(2); break;
                case Bounty: r = {roll(2).low + price / 4, roll(2).high + price / 4}; break;
                case Supply: case Infiltrate: r = roll(3); break;
                // Written as the roll less a quarter, not as three quarters, so that the rounding
                // agrees: 119998 - 29999 = 89999.
                case SpecialForces: r = {roll(2).low - roll(2).low / 4, roll(2).high - roll(2).high / 4}; break;
                case ReportForDuty: case Escort: r = roll(1); break;
                // No roll is involved: the reward is exactly a quarter of the enemy ship's price,
                // so both ends are equal.
                case Strike: case Assault: r = {price / 4, price / 4}; break;
                case CombatPatrol: r = divided(roll(1), 3); break;
                case CombatTransport: case Recon: r = divided(roll(3), 3); break;
                case Abduction: r = {price / 12, price / 10}; break;
                case Blitzkrieg: r = {3 * roll(4).low, 3 * roll(4).high}; break;
                case Flanking: r = roll(5); break;
                default: r = roll(4); break;  // Analysis, Suppression, Bombing run, Battle, Siege, Raiding
                }
                EXPECT_GE(offer[Mission::Reward], r.low) << "kind " << kind << ", size " << z;
                EXPECT_LE(offer[Mission::Reward], r.high) << "kind " << kind << ", size " << z;
                seen.insert(kind);
            }
        // Guards against a run that offers too little: the ranges above prove nothing about kinds
        // that did not come up.
        EXPECT_GE(seen.size(), z == 5 ? 12u : 8u) << z;
    }
}

TEST_F(MissionOffers, FullBoardReplacesAnOfferOnlySometimes)
{
    Fly(3, 1);
    RunDays(Days);
    int full = 0, changed = 0;
    for (int round = 0; round < 50; ++round) {
        std::array<TDataRow, MissionSlots> before;
        std::copy(std::begin(MissionBoards[PlayerSystem]), std::end(MissionBoards[PlayerSystem]), before.begin());
        bool wasFull = true;
        // Slot 0 is left out, as in the other loops over a board.
        for (int32_t slot = 1; slot <= LastMissionSlot; ++slot) wasFull = wasFull && before[slot][Mission::Present];
        GenerateMissionOffers();
        // A board with a gap takes a new offer into it, which would be mistaken for a replacement.
        if (!wasFull) continue;
        ++full;
        int differing = 0;
        for (int32_t slot = 1; slot <= LastMissionSlot; ++slot)
            if (before[slot] != MissionBoards[PlayerSystem][slot]) ++differing;
        EXPECT_LE(differing, 1);
        changed += differing;
    }
    // The figures below mean little unless most of the 50 rounds began with a full board.
    ASSERT_GT(full, 30);
    EXPECT_GT(changed, 0);
    // With all 50 rounds full, about 10 changes are expected and 25 would fail, which leaves wide
    // room for chance.
    EXPECT_LT(changed, full / 2);  // one day in five on average
}

} // namespace

// A round of offers skips the draws that cannot succeed and asks Report for Duty's attempts only
// where one could join: before a galaxy is written (every draw finds nothing), and in a war whose
// sieges the player may report to. Boards and generator must come out as the plain draws leave them.
TEST_F(MissionOffers, ARoundLeavesBoardsAndGeneratorAsThePlainDraws)
{
    struct Case {
        const char* name;
        bool galaxy;
        int32_t days;
    };
    const Case cases[] = {{"no galaxy yet", false, 2}, {"sieges to report to", true, 30}};
    // Plays one whole run from a cleared state, with the plain draws or the usual ones, and
    // returns all that must agree: the boards, the generator's next number and the count of Report
    // for Duty offers.
    auto offer = [](const Case& c, bool plain, int32_t sizeClass) {
        ClearGameState();
        if (c.galaxy) {
            WriteGalaxyData();
            WriteTradeGoods();
            for (int f = 1; f <= 4; ++f) Factions[f][Fac::Exists] = 1;
            StartWar(1, 4);
            // Faction 1 is friends with everyone and holds sieges of its own systems.
            for (int f = 1; f <= 4; ++f) Factions[1][Fac::Relation(f)] = 50;
            for (int32_t s = 1; s <= LastSystem; ++s)
                if (StarSystems[s][Sys::Owner] == 1 && s != PlayerSystem) {
                    StarSystems[s][Sys::Sieged] = 1;
                    StarSystems[s][Sys::SiegeAttacker] = 4;
                }
        }
        PlayerShip[Ship::InPlay] = 1;
        PlayerShip[Ship::System] = PlayerSystem;
        Fly(sizeClass, 1);
        // Both runs need the same seed, set after all preparation, or their boards could not be
        // compared.
        SeedRandom(77);
        PlainOfferDraws plainDraws;
        for (int32_t day = 0; day < c.days; ++day) {
            if (plain) GenerateMissionOffers(plainDraws);
            else GenerateMissionOffers();
        }
        std::vector<int32_t> boards;
        int duty = 0;
        for (int32_t s = 1; s <= LastSystem; ++s)
            for (int32_t slot = 1; slot <= LastMissionSlot; ++slot) {
                const TDataRow& row = MissionBoards[s][slot];
                // Whole rows are compared, empty slots included, so a value left behind by a
                // failed draw shows up too.
                boards.insert(boards.end(), row.begin(), row.end());
                if (row[Mission::Present] == 1 && row[Mission::Kind] == ReportForDuty) ++duty;
            }
        // One more draw tells where the generator stands: a run that used more or fewer numbers
        // would almost surely give another value, even with equal boards.
        return std::make_tuple(boards, Random(1 << 30), duty);
    };
    for (const Case& c : cases)
        for (int32_t sizeClass = 1; sizeClass <= 5; ++sizeClass) {
            const auto taken = offer(c, false, sizeClass);
            EXPECT_EQ(taken, offer(c, true, sizeClass)) << c.name << ", size class " << sizeClass;
            if (c.galaxy && sizeClass >= 2) {
                // Makes sure the war case really reaches Report for Duty. Size 1 is excluded
                // because that kind is not offered to it.
                EXPECT_GT(std::get<2>(taken), 0) << "size class " << sizeClass;
            }
        }
}
