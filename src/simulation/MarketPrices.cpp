// Market prices: the system's price level from its own supply, prohibited-goods rules, sieges,
// the neighbours behind its wormholes, galaxy events and story effects; then a bounded random walk
// of the system and of each market. Products are taken wide and clamped: stacked events and perks
// can push a price far beyond its base.
#include "simulation/Markets.h"

#include "simulation/MarketStoryEffects.h"
#include "simulation/NewsList.h"
#include "state/GameData_Economy.h"
#include "state/IntMath.h"
#include "state/Random.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/NewsRecord.h"
#include "state/records/SystemRecord.h"

#include <array>
#include <bitset>
#include <iterator>

namespace {

constexpr int32_t MinimumEventPrice = 10;
constexpr int32_t SystemWalkPercent = 10;
constexpr int32_t MarketWalkPercent = 30;
constexpr int32_t HideoutShareDivisor = 5;  // a fifth off, a fifth on per contraband peak

// Supply sum -> step percentage of the system price level.
struct SupplyBand {
    int32_t lastSum;
    int32_t percent;
};
constexpr SupplyBand SupplyBands[] = {
    {-251, 100}, {-100, 70}, {-21, 50}, {0, 30},    {5, 15},     {10, 5},
    {20, -5},    {30, -15},  {50, -30}, {100, -40}, {250, -50},  {500, -60},
};
constexpr int32_t OversupplyPercent = -70;

// Neighbour supply -> step percentage (before it is doubled).
constexpr SupplyBand NeighbourBands[] = {{10, 0}, {20, -2}, {30, -5}, {50, -15}};
constexpr int32_t NeighbourOversupplyPercent = -20;

constexpr int32_t CapitalContrabandPercent = 300;
constexpr int32_t LocalCapitalContrabandPercent = 50;
constexpr int32_t NeighbourLocalCapitalContraband = 5;
constexpr int32_t NeighbourCapitalContraband = 20;
constexpr int32_t NeighbourIndustrialContraband = -10;

// A news item whose galaxy event is still running.
bool EventRunning(const TDataRow& item)
{
    return item[News::Present] > 0 && item[News::DaysLeft] > 0;
}

// How many per cent a running galaxy event moves the price of a good; 0 for a good it leaves alone.
int32_t EventPercent(int32_t kind, int32_t subject, int32_t good)
{
    switch (kind) {
    case NewsType::Need: return subject == good ? 80 : 0;
    case NewsType::Surplus: return subject == good ? -26 : 0;
    case NewsType::PiratesAttack:
    case NewsType::Plunder: return 40;
    case NewsType::ContrabandPeak: return IsProhibitedGood(good) ? -26 : 0;
    case NewsType::Durerizis: return -80;
    default: return 0;
    }
}

// What the price rules read of a system besides its supply: the galaxy events acting on it (news
// type and subject) and the story effects on prices at its locations (per location its cut, then its
// raise), each in the order they apply, and the goods any of them moves. Neither changes while the
// day's prices are made, so they are read once per system instead of once per good and neighbour.
struct SystemPriceEffects {
    struct Effect {
        int32_t kind;
        int32_t good;
    };
    std::array<Effect, LastNewsItem> events{};
    int32_t eventCount = 0;
    std::array<Effect, 2 * LastLocation> story{};
    int32_t storyCount = 0;
    std::bitset<GoodSlots> moved;  // of the goods read

    void AddEvent(const TDataRow& item) { events[size_t(eventCount++)] = {item[News::Type], item[News::Subject]}; }

    void ReadEvents(int32_t system)
    {
        for (int32_t i = 1; i <= LastNewsItem; ++i)
            if (EventRunning(NewsItems[i]) && NewsItems[i][News::System] == system) AddEvent(NewsItems[i]);
    }

    void ReadStory(int32_t system)
    {
        for (int32_t l = 1; l <= LastLocation; ++l) {
            using namespace StoryEffect;
            if (!OptionChosenAt(system, l)) continue;
            const ChosenEffects chosen = ChosenLocationEffects(system, l);
            for (const MarketEffect& effect :
                 {FindEffect(chosen, PriceMinus25, PriceMinus80), FindEffect(chosen, PriceRaise1, PriceRaise3)})
                if (effect.kind != 0) story[size_t(storyCount++)] = {effect.kind, effect.good};
        }
    }

    void ReadMoved(const ExistingGoods& goods)
    {
        moved.reset();
        for (int32_t i = 0; i < eventCount; ++i)
            for (int32_t good : goods)
                if (EventPercent(events[size_t(i)].kind, events[size_t(i)].good, good) != 0) moved[size_t(good)] = true;
        for (int32_t i = 0; i < storyCount; ++i)
            for (int32_t good : goods)
                if (story[size_t(i)].good == good) moved[size_t(good)] = true;
    }
};
using PriceEffectTable = std::array<SystemPriceEffects, SystemSlots>;

// Every system's effects on `goods`, the news list read once for all of them.
void ReadPriceEffects(PriceEffectTable& table, const ExistingGoods& goods)
{
    for (SystemPriceEffects& effects : table) effects.eventCount = effects.storyCount = 0;
    for (int32_t i = 1; i <= LastNewsItem; ++i) {
        const int32_t s = NewsItems[i][News::System];
        if (EventRunning(NewsItems[i]) && s >= 0 && s < SystemSlots) table[size_t(s)].AddEvent(NewsItems[i]);
    }
    for (int32_t s = 0; s < SystemSlots; ++s) {
        table[size_t(s)].ReadStory(s);
        table[size_t(s)].ReadMoved(goods);
    }
}

int32_t BandPercent(const SupplyBand* bands, size_t count, int32_t sum, int32_t above)
{
    for (size_t i = 0; i < count; ++i)
        if (sum <= bands[i].lastSum) return bands[i].percent;
    return above;
}

bool Besieged(int32_t s)
{
    return StarSystems[s][Sys::Sieged] != 0;
}

int32_t AddPercent(int32_t price, int32_t percent)
{
    return SatAdd(price, Percent(price, percent));
}

int32_t ApplyEvents(int32_t price, int32_t good, const SystemPriceEffects& effects)
{
    for (int32_t i = 0; i < effects.eventCount; ++i) {
        const SystemPriceEffects::Effect& event = effects.events[size_t(i)];
        const int32_t percent = EventPercent(event.kind, event.good, good);
        if (percent != 0) price = AddPercent(price, percent);
    }
    return price < MinimumEventPrice ? MinimumEventPrice : price;
}

int32_t ApplyStoryPrices(int32_t price, int32_t good, const SystemPriceEffects& effects)
{
    static constexpr int32_t Cuts[] = {25, 50, 80};
    static constexpr int32_t Raises[] = {125, 150, 200};
    for (int32_t i = 0; i < effects.storyCount; ++i) {
        const SystemPriceEffects::Effect& effect = effects.story[i];
        if (effect.good != good) continue;
        if (effect.kind <= StoryEffect::PriceMinus80)
            price = AddPercent(price, -Cuts[effect.kind - StoryEffect::PriceMinus25]);
        else
            price = Percent(price, Raises[effect.kind - StoryEffect::PriceRaise1]);
    }
    return price;
}

// price + (target - price) div divisor, toward the target from either side.
int32_t MoveToward(int32_t price, int32_t target, int32_t divisor)
{
    return Clamp32(price + (static_cast<int64_t>(target) - price) / divisor);
}

// A system's supply of each good: the weights of its existing locations (for its own level) and of
// its owned ones (for its pull on its neighbours), summed in one pass over its locations.
struct SystemSupply {
    std::array<int32_t, GoodSlots> existing{};
    std::array<int32_t, GoodSlots> owned{};

    void Read(int32_t s, const ExistingGoods& goods)
    {
        existing.fill(0);
        owned.fill(0);
        for (int32_t l = 1; l <= LastLocation; ++l) {
            const TDataRow& location = Locations[s][l];
            const bool exists = location[Loc::Exists] > 0;
            const bool isOwned = location[Loc::Owner] > 0;
            if (!exists && !isOwned) continue;
            const GoodSupplyWeights& weights = GetGoodSupplyWeights(location[Loc::Kind]);
            for (int32_t good : goods) {
                // At most ten small weights: no sum leaves the 32-bit range.
                if (exists) existing[good] += weights[size_t(good)];
                if (isOwned) owned[good] += weights[size_t(good)];
            }
        }
    }
};

int32_t ContrabandPercent(int32_t s, int32_t good, int32_t percent)
{
    const int32_t type = StarSystems[s][Sys::Type];
    if (type == Sys::Capital) percent = CapitalContrabandPercent;
    else if (type == Sys::LocalCapital) percent = LocalCapitalContrabandPercent;
    const int32_t owner = StarSystems[s][Sys::Owner];
    // Each power tolerates the vices of its own people.
    if (((good == Good::Rum || good == Good::DedivezArtefact) && owner == Fac::Dedivez) ||
        ((good == Good::Dreamdisc || good == Good::HumanArtefact) && owner == Fac::Federation))
        percent = percent / 4 - 40;
    return percent / 3;
}

// The system a wormhole of s leads to, when trade flows through it today; 0 otherwise.
int32_t TradingNeighbour(int32_t s, int32_t l)
{
    const TDataRow& location = Locations[s][l];
    if (location[Loc::Exists] <= 0 || location[Loc::Kind] != Loc::KindWormhole) return 0;
    const int32_t d = location[Loc::Destination];
    if (d <= 0 || d > LastSystem) return 0;
    const int32_t owner = StarSystems[s][Sys::Owner];
    const int32_t neighbourOwner = StarSystems[d][Sys::Owner];
    if (neighbourOwner < 0 || neighbourOwner > LastFaction || owner < 0 || owner > LastFaction) return 0;
    if (Factions[neighbourOwner][Fac::AtWar(owner)] != 0) return 0;
    if (Besieged(s) || Besieged(d)) return 0;
    return d;
}

int32_t NeighbourPercent(const SystemSupply& supply, int32_t d, int32_t good)
{
    int32_t percent =
        BandPercent(NeighbourBands, std::size(NeighbourBands), supply.owned[good], NeighbourOversupplyPercent);
    if (IsProhibitedGood(good)) {
        const int32_t type = StarSystems[d][Sys::Type];
        if (type == Sys::LocalCapital) percent += NeighbourLocalCapitalContraband;
        if (type == Sys::Capital) percent += NeighbourCapitalContraband;
        if (type == Sys::Industrial) percent += NeighbourIndustrialContraband;
    }
    return percent * 2;
}

// Where trade flows from each system today and which systems lie behind its wormholes. Like the
// effects, neither changes while the day's prices are made, so both are listed once per system
// instead of once per good.
struct SystemRoutes {
    std::array<int32_t, LastLocation> trading{};  // its trading neighbours, in location order
    int32_t tradingCount = 0;
    bool isolated = true;  // no trading neighbour of the same owner
    std::array<int32_t, LastLocation> behind{};  // wormhole destinations that are not besieged
    int32_t behindCount = 0;
    std::bitset<GoodSlots> behindMoved;  // goods the events or story effects behind it move

    void Read(int32_t s)
    {
        for (int32_t l = 1; l <= LastLocation; ++l) {
            const int32_t d = TradingNeighbour(s, l);
            if (d == 0) continue;
            trading[tradingCount++] = d;
            if (StarSystems[d][Sys::Owner] == StarSystems[s][Sys::Owner]) isolated = false;
        }
        for (int32_t l = 1; l <= LastLocation; ++l) {
            const TDataRow& location = Locations[s][l];
            if (location[Loc::Exists] <= 0 || location[Loc::Kind] != Loc::KindWormhole) continue;
            const int32_t d = location[Loc::Destination];
            if (d > 0 && d <= LastSystem && !Besieged(d)) behind[behindCount++] = d;
        }
    }
};

// The perks of a system that act on prices, in perk order.
struct SystemPricePerks {
    std::array<MarketEffect, SystemPerkCount> perks{};
    int32_t count = 0;

    void Read(int32_t s)
    {
        count = 0;
        for (int32_t perk = 0; perk < SystemPerkCount; ++perk) {
            const MarketEffect effect = SystemPerk(s, perk);
            if (effect.kind >= StoryEffect::PriceMinus25 && effect.kind <= StoryEffect::PriceRaise3)
                perks[size_t(count++)] = effect;
        }
    }
};

// Everything the day's price levels read that they do not change, each system's pull on its
// neighbours' prices included (a system is the neighbour of several).
struct DayPriceInputs {
    PriceEffectTable effects;
    std::array<SystemRoutes, SystemSlots> routes;
    std::array<SystemSupply, SystemSlots> supply;
    std::array<SystemPricePerks, SystemSlots> perks;
    std::array<std::array<int32_t, GoodSlots>, SystemSlots> neighbourPercent{};  // of the goods read

    // The inputs of the levels of `goods`.
    void Read(const ExistingGoods& goods)
    {
        ReadPriceEffects(effects, goods);
        for (int32_t s = 0; s < SystemSlots; ++s) {
            SystemRoutes& route = routes[size_t(s)];
            route = {};
            route.Read(s);
            for (int32_t i = 0; i < route.behindCount; ++i) route.behindMoved |= effects[size_t(route.behind[size_t(i)])].moved;
            supply[s].Read(s, goods);
            perks[s].Read(s);
        }
        for (int32_t d = 1; d <= LastSystem; ++d)
            for (int32_t good : goods) neighbourPercent[d][good] = NeighbourPercent(supply[d], d, good);
    }
};

// The pull of a system's events and story effects on a price, 1 / Divisor of the way each. A system
// whose events and effects leave the good alone leaves a price at or above the events' floor as it
// is, so it is passed by.
template <int32_t Divisor>
int32_t PullToward(int32_t price, int32_t good, const SystemPriceEffects& effects)
{
    if (!effects.moved[size_t(good)] && price >= MinimumEventPrice) return price;
    price = MoveToward(price, ApplyEvents(price, good, effects), Divisor);
    return MoveToward(price, ApplyStoryPrices(price, good, effects), Divisor);
}

// The second ring: the systems behind the wormholes of a neighbour pull a sixth of the way.
int32_t ApplySecondRing(const DayPriceInputs& inputs, int32_t price, int32_t good, int32_t d)
{
    const SystemRoutes& routes = inputs.routes[d];
    if (!routes.behindMoved[size_t(good)] && price >= MinimumEventPrice) return price;  // as each would
    for (int32_t i = 0; i < routes.behindCount; ++i) price = PullToward<6>(price, good, inputs.effects[routes.behind[i]]);
    return price;
}

int32_t SystemPriceLevel(const DayPriceInputs& inputs, int32_t s, int32_t good, RandomRun& draw)
{
    const int32_t base = GoodBasePrices[good];
    int32_t percent = BandPercent(SupplyBands, std::size(SupplyBands), inputs.supply[s].existing[good], OversupplyPercent);
    if (IsProhibitedGood(good)) percent = ContrabandPercent(s, good, percent);
    int32_t price = Besieged(s) ? SatAdd(base, base / 2) : AddPercent(base, percent);

    const SystemRoutes& routes = inputs.routes[s];
    for (int32_t i = 0; i < routes.tradingCount; ++i) {
        const int32_t d = routes.trading[i];
        price = PullToward<3>(price, good, inputs.effects[d]);
        price = AddPercent(price, inputs.neighbourPercent[d][good]);
    }
    for (int32_t i = 0; i < routes.tradingCount; ++i) price = ApplySecondRing(inputs, price, good, routes.trading[i]);
    if (routes.isolated) price = SatAdd(SatAdd(price, price / 2), draw(price / 2));

    price = ApplyEvents(price, good, inputs.effects[s]);
    price = ApplyStoryPrices(price, good, inputs.effects[s]);
    const SystemPricePerks& perks = inputs.perks[s];
    for (int32_t i = 0; i < perks.count; ++i) {
        const MarketEffect& effect = perks.perks[size_t(i)];
        price = ApplyStoryPriceFactor(price, good, s, effect.kind, effect.amount, effect.good);
    }
    return price;
}

} // namespace

int32_t ComputeSystemPriceLevel(int32_t s, int32_t good)
{
    static DayPriceInputs inputs;  // some 60 KB
    ExistingGoods only;  // a good that does not exist has a level as well
    only.goods[0] = good;
    only.count = 1;
    inputs.Read(only);
    RandomRun draw;
    return SystemPriceLevel(inputs, s, good, draw);
}

namespace {

// Where a bounded random walk may go: within `percent` of the level.
struct WalkBounds {
    int32_t level = 0;
    int32_t low = 0;
    int32_t high = 0;

    WalkBounds() = default;
    WalkBounds(int32_t around, int32_t percent)
        : level(around), low(SatSub(around, Percent(around, percent))), high(SatAdd(around, Percent(around, percent)))
    {
    }
};

// One step of a bounded random walk: the trend moves by -2..+2 and the price stays within its
// bounds; touching a bound resets the trend.
int32_t Walk(RandomRun& draw, const WalkBounds& bounds, int32_t& trend)
{
    const int32_t up = draw(3);
    const int32_t down = draw(3);
    trend = SatAdd(trend, up - down);
    const int32_t price = SatAdd(bounds.level, trend);
    if (price < bounds.low) {
        trend = 0;
        return bounds.low;
    }
    if (price > bounds.high) {
        trend = 0;
        return bounds.high;
    }
    return price;
}

int32_t ContrabandPeaksAt(int32_t s)
{
    int32_t peaks = 0;
    for (int32_t i = 1; i <= LastNewsItem; ++i) {
        const TDataRow& item = NewsItems[i];
        if (EventRunning(item) && item[News::Type] == NewsType::ContrabandPeak && item[News::System2] == s)
            ++peaks;
    }
    return peaks;
}

void WalkMarkets(int32_t s, const ExistingGoods& goods, RandomRun& draw)
{
    const int32_t peaks = ContrabandPeaksAt(s);
    std::array<WalkBounds, GoodSlots> bounds;  // the same at every market of the system
    for (int32_t g : goods) bounds[size_t(g)] = WalkBounds(KnownPrices[s][g], MarketWalkPercent);
    for (int32_t l = 1; l <= LastLocation; ++l) {
        if (!IsMarket(s, l)) continue;
        const bool hideout = Locations[s][l][Loc::Kind] == Loc::KindPirateHideout;
        for (int32_t g : goods) {
            int32_t price = Walk(draw, bounds[size_t(g)], LocationPriceTrends[s][l][g]);
            if (hideout && IsProhibitedGood(g)) {
                price -= price / HideoutShareDivisor;
                for (int32_t i = 0; i < peaks; ++i) price = SatAdd(price, price / HideoutShareDivisor);
            }
            LocationPrices[s][l][g] = price;
        }
    }
}

void AveragePlanetMarkets(int32_t s, const ExistingGoods& goods)
{
    std::array<int32_t, LastLocation> markets{};
    int32_t marketCount = 0;
    for (int32_t l = 1; l <= LastLocation; ++l)
        if (IsPlanetMarket(s, l)) markets[marketCount++] = l;
    for (int32_t g : goods) {
        int64_t sum = 0;
        for (int32_t i = 0; i < marketCount; ++i) sum += LocationPrices[s][markets[i]][g];
        KnownPrices[s][g] = marketCount > 0 ? Clamp32(sum / marketCount) : 0;
    }
}

} // namespace

bool IsMarket(int32_t system, int32_t location)
{
    const TDataRow& row = Locations[system][location];
    if (row[Loc::Exists] <= 0) return false;
    return (row[Loc::Kind] > 0 && row[Loc::AsteroidField] == 0) || row[Loc::Kind] == Loc::KindPirateHideout;
}

bool IsPlanetMarket(int32_t system, int32_t location)
{
    return IsMarket(system, location) && Locations[system][location][Loc::Kind] > 0;
}

int32_t ApplyEventPriceModifier(int32_t price, int32_t good, int32_t system)
{
    SystemPriceEffects effects;
    effects.ReadEvents(system);
    return ApplyEvents(price, good, effects);
}

int32_t ApplyStoryPriceFactor(int32_t price, int32_t good, int32_t, int32_t kind, int32_t, int32_t perkGood)
{
    static constexpr int32_t Cuts[] = {25, 50, 80};
    static constexpr int32_t Factors[] = {200, 300, 500};
    if (perkGood != good) return price;
    if (kind >= StoryEffect::PriceMinus25 && kind <= StoryEffect::PriceMinus80)
        return AddPercent(price, -Cuts[kind - StoryEffect::PriceMinus25]);
    if (kind >= StoryEffect::PriceRaise1 && kind <= StoryEffect::PriceRaise3)
        return Percent(price, Factors[kind - StoryEffect::PriceRaise1]);
    return price;
}

void UpdateMarketPrices()
{
    static DayPriceInputs inputs;  // some 60 KB, read anew every day
    const ExistingGoods goods = ListExistingGoods();
    inputs.Read(goods);
    RandomRun draw;
    for (int32_t s = 1; s <= LastSystem; ++s) {
        if (StarSystems[s][Sys::Exists] <= 0) continue;
        for (int32_t g : goods) KnownPrices[s][g] = SystemPriceLevel(inputs, s, g, draw);
    }
    for (int32_t s = 1; s <= LastSystem; ++s) {
        if (StarSystems[s][Sys::Exists] <= 0) continue;
        for (int32_t g : goods)
            KnownPrices[s][g] = Walk(draw, WalkBounds(KnownPrices[s][g], SystemWalkPercent), SystemPriceTrends[s][g]);
    }
    for (int32_t s = 1; s <= LastSystem; ++s) WalkMarkets(s, goods, draw);
    for (int32_t s = 1; s <= LastSystem; ++s) AveragePlanetMarkets(s, goods);
}
