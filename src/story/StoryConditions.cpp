/*
 * Decides whether a story step's condition holds in the current game. EvaluateStoryCondition turns
 * away unusable codes first, then Met answers the rest with one switch over the code. Codes about
 * a system named by the step fall to the default of that switch, which checks the system number
 * and passes it to SystemConditionMet. The code here reads the shared player, ship, faction and
 * system tables and assigns to none of them.
 */
#include "story/StoryConditions.h"

#include "state/GameData_Ships.h"
#include "state/IntMath.h"
#include "state/Money.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/StoryStepRecord.h"
#include "state/records/SystemRecord.h"

#include <cstdint>

namespace {

// These numbers are compared directly with the code stored in the step row, so renumbering them
// changes what existing steps mean. Codes 24 to 26 have no name but are valid: the default of
// SystemConditionMet handles them.
enum Code : int32_t {
    Always = 0,
    CargoAtLeast = 1,
    CargoBelow = 2,
    FreeHoldAtMost = 3,
    ShipSizeAtLeast = 4,
    FlagSet = 5,
    DayReached = 6,
    DaysSinceTimedFlag = 7,
    RankAtLeast = 8,
    RankBelow = 9,
    Male = 10,
    Female = 11,
    Always12 = 12,
    DedivezCaptain = 13,
    FortuneAtLeast = 14,
    StoryCombatWon = 15,
    CreditsAtLeast = 16,
    WelcomeInCurrentSystem = 17,
    WelcomeInSystem = 18,
    SystemIsOwn = 19,
    SystemIsEnemy = 20,
    WantedInSystem = 21,
    GovernorFavours = 22,
    OwnedByFederation = 23,
    OwnedByOwnFaction = 27,
    Always28 = 28,
    OwnOutpostInSystem = 29,
    MarriedInSystem = 30,
};

constexpr int32_t LastStoryFlag = 10;
constexpr int32_t StoryCombatWonOutcome = 2;
constexpr int32_t FemaleGender = 2;
constexpr int32_t FavouredPopularity = 90;
constexpr int32_t GovernorSeat = 2;

bool ValidFaction(int32_t faction)
{
    return faction >= 0 && faction < FactionSlots;
}

// Owner o is welcome to the player of faction f: o is f or not at war with f, and the player
// is not wanted there.
bool Welcome(int32_t owner, int32_t faction)
{
    if (!ValidFaction(owner)) return false;
    // The war entry is looked up only for a foreign owner; the player's own faction counts as at
    // peace.
    const bool atWar = owner != faction && Factions[owner][Fac::AtWar(faction)] > 0;
    // Being wanted shuts the player out even where the own faction rules.
    return !atWar && Factions[owner][Fac::CriminalFlag] == 0;
}

// Goes negative when the hold is overloaded: capacity 100 with 120 units aboard gives -20, which
// still meets a "free hold at most 0" condition. The 64-bit sum keeps large stocks from
// overflowing before the clamp.
int32_t FreeHold()
{
    int64_t cargo = 0;
    for (int32_t g = 1; g <= LastGood; ++g) cargo += PlayerCargo[g];
    return Clamp32(int64_t(PlayerShip[Ship::CargoCapacity]) - cargo);
}

bool OwnsOutpostIn(int32_t system)
{
    for (int32_t l = 1; l <= LastLocation; ++l) {
        const TDataRow& location = Locations[system][l];
        if (location[Loc::Exists] > 0 && location[Loc::Kind] == Loc::KindPirateHideout &&
            location[Loc::PropertyOwned] > 0)
            return true;
    }
    return false;
}

// The conditions about the system the step names ([6] + 1); that system is known to exist.
bool SystemConditionMet(int32_t code, int32_t system, int32_t faction)
{
    const int32_t owner = StarSystems[system][Sys::Owner];
    const bool ownerAtWar = ValidFaction(owner) && Factions[owner][Fac::AtWar(faction)] > 0;
    switch (code) {
    // A pirate player is welcome nowhere by this code, whatever the owner's relations.
    case WelcomeInSystem: return faction != Fac::Pirates && Welcome(owner, faction);
    case SystemIsOwn: return owner == faction;
    case SystemIsEnemy: return owner != faction && ownerAtWar && faction != Fac::Pirates;
    case WantedInSystem: return ValidFaction(owner) && Factions[owner][Fac::CriminalFlag] > 0;
    case GovernorFavours: return Locations[system][GovernorSeat][Loc::GovernorPopularity] >= FavouredPopularity;
    case OwnOutpostInSystem: return OwnsOutpostIn(system);
    case MarriedInSystem: return Player[PlayerF::MarriageSystem] == system;
    // Code 23 asks for Fac::Federation and each higher code for the next faction number, so 25
    // asks for Fac::Federation + 2. Any new code that Met does not handle needs its own case
    // above, or it would be taken for an owner test.
    default: return owner == code - OwnedByFederation + Fac::Federation;  // 23..27
    }
}

bool Met(const TDataRow& step)
{
    const int32_t code = step[StoryStep::Condition];
    const int32_t amount = step[StoryStep::ConditionAmount];
    const int32_t parameter = step[StoryStep::ConditionParameter];
    const int32_t faction = Player[PlayerF::Faction];
    switch (code) {
    case Always:
    case Always12:
    case Always28: return true;
    case CargoAtLeast:
    case CargoBelow: {
        // An unknown good fails both conditions, including "below", though none of it is aboard.
        if (parameter < 1 || parameter > LastGood) return false;
        // One comparison serves both codes: with 5 units aboard and an amount of 10 the left side
        // is false, which fails CargoAtLeast and meets CargoBelow.
        return (PlayerCargo[parameter] >= amount) == (code == CargoAtLeast);
    }
    case FreeHoldAtMost: return FreeHold() <= amount;
    case ShipSizeAtLeast:
        return GetShipClassValue(PlayerShip[Ship::ShipClass], ShipAttr::SizeClass) >= parameter;
    case FlagSet: return parameter >= 1 && parameter <= LastStoryFlag && Player[PlayerF::StoryFlagBase + parameter] > 0;
    case DayReached: return GameDate >= amount;
    case DaysSinceTimedFlag:
        // Needs a recorded day of at least 1. Set on day 100 with an amount of 30, the condition
        // holds from day 130 on.
        return Player[PlayerF::StoryTimedFlag] > 0 && Player[PlayerF::StoryTimedFlagDay] >= 1 &&
               int64_t(GameDate) - Player[PlayerF::StoryTimedFlagDay] >= amount;
    case RankAtLeast: return Player[PlayerF::Rank] >= parameter;
    case RankBelow: return Player[PlayerF::Rank] < parameter;
    case Male: return Player[PlayerF::Gender] < FemaleGender;
    // A gender value above 2 matches neither this test nor the one for Male.
    case Female: return Player[PlayerF::Gender] == FemaleGender;
    case DedivezCaptain: return faction == Fac::Dedivez;
    case FortuneAtLeast: return int64_t(Player[PlayerF::Credits]) + GetShipTradeInValue() >= amount;
    // FightStoryCombat stores 2 when the enemy is out of play, and resets it to 0 if the player's
    // ship is lost for good.
    case StoryCombatWon: return Player[PlayerF::StoryStateFlag] == StoryCombatWonOutcome;
    case CreditsAtLeast: return Player[PlayerF::Credits] >= amount;
    case WelcomeInCurrentSystem: {
        const int32_t system = PlayerShip[Ship::System];
        if (system < 0 || system >= SystemSlots) return false;
        return faction != Fac::OwnFaction && Welcome(StarSystems[system][Sys::Owner], faction);
    }
    default: {
        // The step holds the system minus 1, so a parameter of 4 means system 5. The addition is
        // done in 64 bits so that the largest parameter fails the range test instead of
        // overflowing.
        const int64_t system = int64_t(parameter) + 1;
        if (system < 0 || system >= SystemSlots) return false;
        return SystemConditionMet(code, int32_t(system), faction);
    }
    }
}

} // namespace

StoryConditionResult EvaluateStoryCondition(const TDataRow& step)
{
    const int32_t code = step[StoryStep::Condition];
    // Must come before Met, whose default takes every code without a case for a system condition.
    if (code < Always || code > MarriedInSystem) return StoryConditionResult::Blocked;
    // A rank condition without a rank is no condition at all: it is skipped with its fallback.
    if ((code == RankAtLeast || code == RankBelow) && step[StoryStep::ConditionParameter] <= 0)
        return StoryConditionResult::Blocked;
    return Met(step) ? StoryConditionResult::Met : StoryConditionResult::Failed;
}
