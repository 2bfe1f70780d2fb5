#include "simulation/MissionOffers.h"

#include "simulation/Encounters.h"
#include "simulation/MissionKinds.h"
#include "simulation/MissionOfferBuilders.h"
#include "simulation/MissionOfferRound.h"
#include "state/IntMath.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/SystemRecord.h"

#include <array>

namespace {

using namespace MissionKind;

constexpr int32_t Tries = 100;
constexpr int32_t SupplyFromTry = 11;
constexpr int32_t ReplaceDraw = 30;      // R(30) + 1 up to 6 names the slot a full board replaces
constexpr int32_t FirstOncePerBoardKind = Analysis;
constexpr int32_t TradingCoalition = 3;

// A kind table: each row is the highest draw value that gives its kind.
struct Band {
    int32_t upTo;
    int32_t kind;
};

// Rows of draw 101..105 give Analysis to the Trading Coalition; -1 marks that row.
constexpr int32_t CoalitionAnalysis = -1;

constexpr Band MediumShipKinds[] = {{30, SearchAndDestroy}, {60, Bounty}, {70, Supply}, {90, SpecialForces},
                                    {100, ReportForDuty}, {105, CoalitionAnalysis}};
constexpr Band BattleshipKinds[] = {{30, SearchAndDestroy}, {70, Bounty}, {90, SpecialForces},
                                    {100, ReportForDuty}, {105, CoalitionAnalysis}, {120, Blitzkrieg},
                                    {140, Flanking}, {160, Suppression}, {179, Siege}};
constexpr Band MediumSiegeKinds[] = {{15, Strike}, {30, Escort}, {45, CombatPatrol}, {60, Recon},
                                     {70, CombatTransport}, {85, Strike}, {90, Infiltrate},
                                     {100, MarineLanding}, {110, Evacuation}, {119, Abduction}};
constexpr Band BattleshipSiegeKinds[] = {{15, Strike}, {30, Escort}, {45, CombatPatrol}, {60, Recon},
                                         {70, CombatTransport}, {85, Strike}, {90, Infiltrate},
                                         {100, MarineLanding}, {110, Evacuation}, {120, Abduction},
                                         {150, BombingRun}, {180, Battle}, {209, Raiding}};

template <size_t N>
int32_t DrawFrom(const Band (&bands)[N], int32_t otherwise)
{
    int32_t d = Random(bands[N - 1].upTo + 1);
    for (const Band& band : bands) {
        if (d > band.upTo) continue;
        if (band.kind != CoalitionAnalysis) return band.kind;
        return Player[PlayerF::Faction] == TradingCoalition ? Analysis : otherwise;
    }
    return 0;
}

// The offers on the board beside the slot being filled, counted by kind: they stay as they are while
// the slot's tries come and go, so they are counted once.
class OtherOffers {
public:
    OtherOffers(int32_t system, int32_t slot) : system_(system), slot_(slot)
    {
        for (int32_t other = 1; other <= LastMissionSlot; ++other) {
            const TDataRow& offer = MissionBoards[system][other];
            const int32_t kind = offer[Mission::Kind];
            if (other != slot && offer[Mission::Present] > 0 && kind >= 0 && kind <= MissionKind::Last)
                ++byKind_[size_t(kind)];
        }
    }

    int32_t Count(int32_t kind) const
    {
        if (kind >= 0 && kind <= MissionKind::Last) return byKind_[size_t(kind)];
        int32_t count = 0;
        for (int32_t other = 1; other <= LastMissionSlot; ++other) {
            const TDataRow& offer = MissionBoards[system_][other];
            if (other != slot_ && offer[Mission::Present] > 0 && offer[Mission::Kind] == kind) ++count;
        }
        return count;
    }

    // Whether they already hold as many of the kind as a board may.
    bool AtBoardLimit(int32_t kind) const { return Count(kind) >= (kind >= FirstOncePerBoardKind ? 1 : 2); }

private:
    int32_t system_;
    int32_t slot_;
    std::array<int32_t, MissionKind::Last + 1> byKind_{};
};

// A fighter pilot's kind: drawn, then a kind missing from the board comes first.
int32_t DrawFighterKind(const OtherOffers& others)
{
    int32_t d = Random(100);
    int32_t kind = d <= 30 ? SearchAndDestroy : d <= 60 ? Patrol : Transport;
    for (int32_t k : {SearchAndDestroy, Patrol, Transport})
        if (others.Count(k) == 0) kind = k;
    return kind;
}

int32_t DrawKind(const OtherOffers& others, int32_t sizeClass, bool siege)
{
    if (siege) return sizeClass >= 5 ? DrawFrom(BattleshipSiegeKinds, 0) : DrawFrom(MediumSiegeKinds, 0);
    if (sizeClass <= 1) return DrawFighterKind(others);
    return sizeClass >= 5 ? DrawFrom(BattleshipKinds, Blitzkrieg) : DrawFrom(MediumShipKinds, ReportForDuty);
}

// The highest empty slot; on a full board the slot to replace today, or 0.
int32_t SlotToFill(int32_t system)
{
    for (int32_t slot = LastMissionSlot; slot >= 1; --slot)
        if (MissionBoards[system][slot][Mission::Present] == 0) return slot;
    int32_t slot = Random(ReplaceDraw) + 1;
    return slot <= LastMissionSlot ? slot : 0;
}

void FillSlot(OfferDraws& draws, int32_t system, int32_t slot, int32_t sizeClass)
{
    TDataRow& offer = MissionBoards[system][slot];
    bool siege = StarSystems[system][Sys::Sieged] > 0 && sizeClass >= 2;
    const OtherOffers others(system, slot);
    for (int32_t attempt = 1; attempt <= Tries; ++attempt) {
        std::fill(offer.begin() + 1, offer.begin() + LastDataField + 1, 0);
        if (siege) offer[Mission::SiegeSystem] = system;
        int32_t kind = DrawKind(others, sizeClass, siege);
        offer[Mission::Kind] = attempt >= SupplyFromTry ? Supply : kind;
        // The board limit counts the drawn kind, also on the tries that make a Supply offer.
        if (others.AtBoardLimit(kind)) offer[Mission::Kind] = 0;
        const int32_t built = offer[Mission::Kind];
        BuildMissionOffer(draws, built, system, slot, sizeClass);
        // An offer that turned into another kind against a bigger enemy (Ambush, Assault) keeps
        // that kind's limit too.
        if (offer[Mission::Kind] != built && others.AtBoardLimit(offer[Mission::Kind])) offer[Mission::Present] = 0;
        if (offer[Mission::Present] == 1) return;
    }
}

} // namespace

int32_t RollMissionReward(int32_t factor)
{
    int32_t sizeClass = PlayerSizeClass();
    int64_t m = static_cast<int64_t>(factor) * sizeClass * 10000;
    if (sizeClass == 5) m *= 5;
    int32_t h = Clamp32(m / 2);
    return Clamp32(2 * (static_cast<int64_t>(h) + Random(h)));
}

void GenerateMissionOffers()
{
    MissionOfferRound round;
    GenerateMissionOffers(round);
}

void GenerateMissionOffers(OfferDraws& draws)
{
    int32_t sizeClass = PlayerSizeClass();
    for (int32_t system = 1; system <= LastSystem; ++system) {
        int32_t slot = SlotToFill(system);
        if (slot != 0) FillSlot(draws, system, slot, sizeClass);
    }
}
