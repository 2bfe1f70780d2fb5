// Market stock: restocked by chance, then capped by a limit that depends on the good's price, the
// player's ship and abilities, galaxy events, missions and story choices. Booms multiply amounts
// and limits per event, so the arithmetic saturates instead of wrapping.
#include "simulation/Markets.h"

#include "simulation/MarketStoryEffects.h"
#include "simulation/NewsList.h"
#include "state/Abilities.h"
#include "state/GameData_Ships.h"
#include "state/IntMath.h"
#include "state/Random.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/NewsRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"

#include <array>
#include <bitset>

namespace {

constexpr int32_t RestockChance = 20;          // restocked when the draw is at most this
constexpr int32_t LegalDrawRange = 200;
constexpr int32_t ProhibitedDrawRange = 800;
constexpr int32_t LegalRestockFactor = 3;
constexpr int32_t BoomFactor = 10;
constexpr int32_t LowProduction = 1;           // own-faction production settings
constexpr int32_t HighProduction = 3;

// Mission kinds whose goods vanish from the market they are bound for.
constexpr int32_t TransportMission = 3;
constexpr int32_t SupplyMission = 6;
constexpr int32_t CombatTransportMission = 11;

int32_t RestockAmount(int32_t basePrice)
{
    if (basePrice < 200) return 5;
    if (basePrice > 200 && basePrice < 500) return 3;
    return 1;
}

int32_t StockLimitBase(int32_t basePrice)
{
    if (basePrice < 200) return 100;
    if (basePrice > 200 && basePrice < 500) return 50;
    if (basePrice > 500) return 30;
    return 50;
}

// The stock effects of the story choices at one location; kind 0 where there is none.
struct LocationStockEffects {
    MarketEffect noGood;
    MarketEffect noStock;
    MarketEffect halfLimit;
    MarketEffect moreLimit;
    MarketEffect limitOfGood;
};

// What the stock rules read of a system besides its markets: the locations with any story stock
// effect, in location order, its perks, the booming news and the goods the player's missions want
// from its markets. None changes while the markets restock, so they are read once per system
// instead of once per market and good.
struct SystemStockRules {
    std::array<LocationStockEffects, LastLocation> story{};
    int32_t storyCount = 0;
    std::array<MarketEffect, SystemPerkCount> perks{};  // those it has, in perk order
    int32_t perkCount = 0;
    int32_t booms = 0;             // news that boom every good
    int32_t contrabandBooms = 0;   // news that boom prohibited goods only
    std::array<std::bitset<GoodSlots>, LocationSlots> reserved{};  // by location and good
};

// The player's demand for a good at a market empties it: an offered transport to it, or an
// accepted transport to it or supply mission to its system.
void ReserveForMissions(int32_t system, SystemStockRules& rules)
{
    auto reserve = [&](int32_t location, int32_t good) {
        if (location >= 1 && location <= LastLocation && good >= 0 && good < GoodSlots)
            rules.reserved[size_t(location)][size_t(good)] = true;
    };
    auto boundHere = [&](const TDataRow& m) { return m[Mission::TargetSystem] == system; };
    for (int32_t slot = 1; slot <= LastMissionSlot; ++slot) {
        const TDataRow& offer = MissionBoards[system][slot];
        if (offer[Mission::Present] > 0 && offer[Mission::Kind] == TransportMission && boundHere(offer))
            reserve(offer[Mission::TargetLocation], offer[Mission::Good]);
    }
    const TDataRow& m = ActiveMission;
    if (m[Mission::Present] <= 0 || !boundHere(m)) return;
    if (m[Mission::Kind] == TransportMission || m[Mission::Kind] == CombatTransportMission)
        reserve(m[Mission::TargetLocation], m[Mission::Good]);
    if (m[Mission::Kind] == SupplyMission)
        for (int32_t l = 1; l <= LastLocation; ++l) reserve(l, m[Mission::Good]);
}

void ReadStockRules(int32_t system, SystemStockRules& rules)
{
    rules = {};
    for (int32_t l = 1; l <= LastLocation; ++l) {
        if (!OptionChosenAt(system, l)) continue;
        const ChosenEffects chosen = ChosenLocationEffects(system, l);
        auto effect = [&](int32_t kind) { return FindEffect(chosen, kind, kind); };
        const LocationStockEffects at{effect(StoryEffect::NoStockOfGood), effect(StoryEffect::NoStock),
                                      effect(StoryEffect::HalfStockLimit), effect(StoryEffect::MoreStockLimit),
                                      effect(StoryEffect::StockLimitOfGood)};
        if (at.noGood.kind != 0 || at.noStock.kind != 0 || at.halfLimit.kind != 0 || at.moreLimit.kind != 0 ||
            at.limitOfGood.kind != 0)
            rules.story[rules.storyCount++] = at;
    }
    for (int32_t perk = 0; perk < SystemPerkCount; ++perk) {
        const MarketEffect effect = SystemPerk(system, perk);
        if (effect.kind != 0) rules.perks[size_t(rules.perkCount++)] = effect;
    }
    for (int32_t i = 1; i <= LastNewsItem; ++i) {
        const TDataRow& item = NewsItems[i];
        if (item[News::Present] <= 0 || item[News::DaysLeft] <= 0 || item[News::System2] != system) continue;
        if (item[News::Type] == NewsType::Durerizis) ++rules.booms;
        if (item[News::Type] == NewsType::ContrabandPeak) ++rules.contrabandBooms;
    }
    ReserveForMissions(system, rules);
}

// What restocking a good takes in a system, the same at each of its markets: the amount restocked
// before the legal goods' factor, and the limit before its draw.
struct GoodStockBasis {
    int32_t amount = 0;
    int32_t limit = 0;
};
using StockBases = std::array<GoodStockBasis, GoodSlots>;

// The bases of the day, by the good's base price, the player's ship and the system's production.
void ReadStockBases(int32_t system, int32_t sizeClass, const ExistingGoods& goods, StockBases& bases)
{
    for (int32_t good : goods) {
        GoodStockBasis& basis = bases[size_t(good)];
        basis.amount = RestockAmount(GoodBasePrices[good]);
        if (StarSystems[system][Sys::Owner] == Fac::OwnFaction) {
            const int32_t production = StarSystems[system][Sys::Production];
            if (production == LowProduction) basis.amount /= 3;
            if (production == HighProduction) basis.amount *= 3;
        }
        basis.limit = StockLimitBase(GoodBasePrices[good]);
        if (sizeClass > 2) basis.limit = SatMul(basis.limit, sizeClass - 1);
    }
}

struct StockDay {
    int32_t system;
    int32_t location;
    int32_t good;
    int32_t sizeClass;  // of the player's ship
    int32_t connectionsDivisor;  // the player's connections add limit / this; 0 without them
    const SystemStockRules& rules;
    const GoodStockBasis& basis;
    RandomRun& draw;
};

int32_t StockLimit(const StockDay& day)
{
    int32_t limit = day.basis.limit;
    limit = SatAdd(limit, day.draw(limit / 3));
    if (day.connectionsDivisor != 0) limit = SatAdd(limit, limit / day.connectionsDivisor);
    return limit;
}

void ApplyLocationEffects(const StockDay& day, int32_t& limit, int32_t& stock)
{
    for (int32_t i = 0; i < day.rules.storyCount; ++i) {
        const LocationStockEffects& at = day.rules.story[i];
        if (at.noGood.kind != 0) {
            if (at.noGood.good == day.good) limit = 0;
            stock = limit;
        }
        if (at.noStock.kind != 0) limit = stock = 0;
        if (at.halfLimit.kind != 0) stock = limit = limit - limit / 2;
        if (at.moreLimit.kind != 0) stock = limit = SatAdd(limit, limit / 2);
        const MarketEffect& ofGood = at.limitOfGood;
        if (ofGood.kind != 0 && ofGood.amount > 0 && ofGood.good == day.good)
            stock = limit = Percent(limit, ofGood.amount);
    }
}

void ApplySystemPerks(const StockDay& day, int32_t& limit, int32_t& stock)
{
    for (int32_t i = 0; i < day.rules.perkCount; ++i) {
        const MarketEffect& effect = day.rules.perks[size_t(i)];
        switch (effect.kind) {
        case StoryEffect::NoStockOfGood:
            if (effect.good == day.good) stock = 0;
            break;
        case StoryEffect::NoStock: stock = 0; break;
        case StoryEffect::HalfStockLimit: stock = limit = limit - limit / 2; break;
        case StoryEffect::MoreStockLimit: stock = limit = SatAdd(limit, limit / 2); break;
        case StoryEffect::StockLimitOfGood:
            if (effect.good == day.good) stock = limit = Percent(limit, effect.amount);
            break;
        default: break;
        }
    }
}

void UpdateGoodStock(const StockDay& day)
{
    int32_t& stock = LocationStock[day.system][day.location][day.good];
    int32_t amount = day.basis.amount;
    if (amount <= 0) return;

    const bool prohibited = IsProhibitedGood(day.good);
    int32_t draw = day.draw(prohibited ? ProhibitedDrawRange : LegalDrawRange);
    if (!prohibited) amount *= LegalRestockFactor;
    if (day.sizeClass == 1) draw = day.draw(LegalDrawRange);

    // Each booming news item multiplies the amount and draws the chance again.
    const int32_t booms = day.rules.booms + (prohibited ? day.rules.contrabandBooms : 0);
    for (int32_t i = 0; i < booms; ++i) {
        amount = SatMul(amount, BoomFactor);
        draw = day.draw(LegalDrawRange);
    }
    const bool boom = booms > 0;
    if (draw <= RestockChance) {
        const int32_t restocked = SatSub(SatAdd(stock, amount), day.draw(amount));
        stock = restocked < 0 ? 0 : restocked;
    }
    if (day.rules.reserved[size_t(day.location)][size_t(day.good)]) stock = 0;

    int32_t limit = StockLimit(day);
    ApplyLocationEffects(day, limit, stock);
    ApplySystemPerks(day, limit, stock);
    if (boom) limit = SatMul(limit, BoomFactor);
    if (stock > limit) stock = limit;
}

// Prohibited goods are sold only at pirate hideouts, legal goods only on planets.
void SeparateContraband(int32_t s, int32_t l)
{
    const int32_t kind = Locations[s][l][Loc::Kind];
    if (Locations[s][l][Loc::Exists] <= 0) return;
    if (kind > 0)
        for (int32_t g = FirstProhibitedGood; g <= LastTradeGood; ++g) LocationStock[s][l][g] = 0;
    if (kind == Loc::KindPirateHideout)
        for (int32_t g = FirstTradeGood; g <= LastLegalGood; ++g) LocationStock[s][l][g] = 0;
}

} // namespace

void UpdateMarketStock()
{
    const int32_t sizeClass = GetShipClassValue(PlayerShip[Ship::ShipClass], ShipAttr::SizeClass);
    int32_t connectionsDivisor = 0;
    if (PlayerHasAbility(Ability::AdvancedConnections)) connectionsDivisor = 2;
    else if (PlayerHasAbility(Ability::Connections)) connectionsDivisor = 4;
    const ExistingGoods goods = ListExistingGoods();
    SystemStockRules rules;
    StockBases bases;
    for (int32_t s = 1; s <= LastSystem; ++s) {
        ReadStockRules(s, rules);
        ReadStockBases(s, sizeClass, goods, bases);
        RandomRun draw;
        for (int32_t l = 1; l <= LastLocation; ++l) {
            if (!IsMarket(s, l)) continue;
            for (int32_t g : goods)
                UpdateGoodStock({s, l, g, sizeClass, connectionsDivisor, rules, bases[size_t(g)], draw});
        }
    }
    for (int32_t s = 1; s <= LastSystem; ++s)
        for (int32_t l = 1; l <= LastLocation; ++l) SeparateContraband(s, l);
}
