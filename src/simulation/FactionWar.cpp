/*
 * Runs the war between the factions a day at a time. UpdateFactionRelations moves relations,
 * declares wars and opens sieges; ResolveSieges fights a day of each running siege and ends it in
 * a conquest or a repelled attack; CheckWarVictory then looks at who owns the two capitals. They
 * meet in the siege fields of StarSystems, where the won days of both sides are tallied and
 * AddMissionToSiege adds the player's missions. The news list is more than display:
 * PickAttackTarget reads it to spare systems that are still in the war news.
 */
#include "simulation/FactionWar.h"

#include "audio/SoundService.h"
#include "crew/CrewScreenService.h"
#include "crew/Retirement.h"
#include "shell/MessageBoxService.h"
#include "ships/ShipScreensService.h"
#include "simulation/MissionKinds.h"
#include "simulation/MissionOffers.h"
#include "simulation/NewsList.h"
#include "simulation/NewsTexts.h"
#include "simulation/TargetPicks.h"
#include "simulation/WorldMessages.h"
#include "state/GameData_Character.h"
#include "state/GameData_Economy.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/IntMath.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/NewsRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SpawnRecord.h"
#include "state/records/SystemRecord.h"
#include "trade/TradeScreensService.h"
#include "travel/TravelScreenService.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

// Factions above this number never take the first place in UpdateFactionRelations, so they declare
// no war and open no siege there, though others may attack them.
constexpr int32_t LastCampaignFaction = 4;
constexpr int32_t HumanRace = 1;
constexpr int32_t WarDeclarationChance = 5;     // in 1000
constexpr int32_t WarDeclarationRelation = -100;
constexpr int32_t AttackChance = 6;             // percent
constexpr int32_t TargetRedraws = 3;
constexpr int32_t SiegeLengthBase = 200;
constexpr int32_t SiegeLengthSpread = 200;
constexpr int32_t WarNewsDaysBase = 20;
constexpr int32_t WarNewsDaysSpread = 30;
constexpr int32_t FightSpread = 150;
constexpr int32_t MinStrength = 20;
constexpr int32_t MaxStrength = 120;
constexpr int32_t SmallShipLimit = 5;           // size class of a battleship
constexpr int32_t MissionDiminishing = 4;

bool FactionExists(int32_t f)
{
    return f >= 1 && f <= LastFaction && Factions[f][Fac::Exists] > 0;
}

bool SystemExists(int32_t s)
{
    return StarSystems[s][Sys::Exists] > 0;
}

} // namespace

int32_t SystemsOwnedBy(int32_t faction)
{
    int32_t count = 0;
    for (int s = 1; s <= LastSystem; ++s)
        if (SystemExists(s) && StarSystems[s][Sys::Owner] == faction) ++count;
    return count;
}

namespace {

bool AttackerOfRunningSiege(int32_t faction)
{
    // Ties a faction down to one siege of its own at a time; MaybeAttack asks this before it
    // draws.
    for (int s = 1; s <= LastSystem; ++s)
        if (SystemExists(s) && StarSystems[s][Sys::Sieged] > 0 && StarSystems[s][Sys::SiegeAttacker] == faction)
            return true;
    return false;
}

// A siege, conquest or repelled attack in the news names the system, for as long as the item is in
// the list, its days run out or not.
bool WarItemNames(const TDataRow& item, int32_t system)
{
    return item[News::Present] > 0 && item[News::Type] >= NewsType::SystemAttacked &&
           item[News::Type] <= NewsType::AttackRepelled && item[News::System] == system;
}

bool NamedByActiveWarNews(int32_t system)
{
    for (int n = 1; n <= LastNewsItem; ++n)
        if (WarItemNames(NewsItems[n], system)) return true;
    return false;
}

} // namespace

int32_t PushWarNews(int32_t type, int32_t a, int32_t b, int32_t system, const std::string& headline)
{
    const int32_t n = PushNewsItem();
    TDataRow& item = NewsItems[n];
    item[News::Present] = 1;
    item[News::Type] = type;
    item[News::Subject] = a;
    item[News::Second] = b;
    item[News::Day] = GameDate;
    item[News::DaysLeft] = WarNewsDaysBase + Random(WarNewsDaysSpread);
    item[News::System] = system;
    NewsHeadlines[n] = headline;
    return n;
}

namespace {

void DeclareWar(int32_t i, int32_t j)
{
    // Each faction keeps its own row, so war and relation are written twice; otherwise one side
    // would fight and the other would still be at peace.
    Factions[i][Fac::AtWar(j)] = 1;
    Factions[j][Fac::AtWar(i)] = 1;
    Factions[i][Fac::Relation(j)] = 0;
    Factions[j][Fac::Relation(i)] = 0;
    PushWarNews(NewsType::WarDeclared, i, j, 0, "War - " + FactionShortName(i) + " vs. " + FactionShortName(j));
}

// The target is drawn again while a running war item names it: one attack per front at a time.
int32_t PickAttackTarget(int32_t i, int32_t j)
{
    int32_t d = PickWormholeTargetSystem(i, j);
    // A redraw in the middle of a pass has been compared with the later items alone, so the list
    // is gone through three times and the last target is checked once more in full. A target still
    // named then gives 0, which MaybeAttack takes as no attack today.
    for (int pass = 0; pass < TargetRedraws; ++pass)
        for (int n = 1; n <= LastNewsItem; ++n)
            if (WarItemNames(NewsItems[n], d)) d = PickWormholeTargetSystem(i, j);
    return NamedByActiveWarNews(d) ? 0 : d;
}

} // namespace

void OpenSiege(int32_t d, int32_t i, int32_t j)
{
    TDataRow& system = StarSystems[d];
    system[Sys::Sieged] = 1;
    system[Sys::SiegeAttacker] = i;
    // Clears five neighbouring fields by number, so moving a field in the record changes what is
    // reset here. A tally left from an earlier siege would count in the new one.
    for (int field = Sys::SiegeDays; field <= Sys::SiegeDays + 4; ++field) system[field] = 0;
    system[Sys::SiegeLength] = SiegeLengthBase + Random(SiegeLengthSpread);
    // The board is refilled slot by slot, so it offers the missions of the new situation.
    for (int slot = 1; slot <= LastMissionSlot; ++slot) {
        MissionBoards[d][slot].fill(0);
        GenerateMissionOffers();
    }
    const std::string headline = SystemName(d) + " system under attack!";
    const int32_t n = PushWarNews(NewsType::SystemAttacked, i, j, d, headline);
    ShellScreens().FillNewsBox(NewsPicture(), "War news!!", headline,
                               DescribeNewsSystemAttacked(FactionShortName(i), FactionShortName(j), SystemName(d), n));
    if (TravelScreens().Visible() && NoWarPopups == 0) ShellScreens().ShowNewsBox();
}

namespace {

void MaybeAttack(int32_t i, int32_t j)
{
    // UpdatePair calls this for each enemy in turn, so once one attack has begun the faction's
    // later enemies are spared today.
    if (AttackerOfRunningSiege(i)) return;
    if (Random(100) >= AttackChance) return;
    const int32_t d = PickAttackTarget(i, j);
    // The target may be under siege by a third faction already; opening a second siege would
    // overwrite that one's attacker and tallies.
    if (d <= 0 || StarSystems[d][Sys::Sieged] > 0) return;
    OpenSiege(d, i, j);
}

void UpdatePair(int32_t i, int32_t j, bool& warNewsToday)
{
    // Only the view of `i` on `j` changes in peace and war below; the view of `j` on `i` moves
    // when the pair comes round the other way.
    int32_t& relation = Factions[i][Fac::Relation(j)];
    if (Factions[i][Fac::AtWar(j)] == 0) {
        const bool chance = Random(1000) < WarDeclarationChance;
        // War needs three things at once: the draw (5 in 1000), no other declaration in this call,
        // and a relation of -101 or less. Peace lowers the relation by one a day, so a pair
        // starting at 0 needs 101 quiet days if nothing else changes it.
        if (chance && !warNewsToday && relation < WarDeclarationRelation) {
            if (PickWormholeTargetSystem(i, j) > 0) {
                DeclareWar(i, j);
                warNewsToday = true;
            }
            return;
        }
        relation = SatSub(relation, 1);
        return;
    }
    relation = SatAdd(relation, 1);
    MaybeAttack(i, j);
}

// --- Sieges ---------------------------------------------------------------------------------

struct CountBand {
    int32_t upTo;
    int32_t value;
};

// The first band that holds the count wins, so the bands must be listed in rising order; a count
// above the last gets `above`.
int32_t ByCount(int32_t count, std::initializer_list<CountBand> bands, int32_t above)
{
    for (const CountBand& band : bands)
        if (count <= band.upTo) return band.value;
    return above;
}

int32_t FleetSupport(int32_t attacker, int32_t s)
{
    int32_t support = 0;
    for (int t = 1; t <= LastSystem; ++t) {
        const TDataRow& row = StarSystems[t];
        // A fleet helps when its own system belongs to the attacker and its target is `s`. Levels
        // 2 and 3 give 20 and 30, so one of each adds 50; level 1 adds nothing.
        if (!SystemExists(t) || row[Sys::Owner] != attacker || row[Sys::FleetTarget] != s) continue;
        if (row[Sys::FleetLevel] == 2) support += 20;
        if (row[Sys::FleetLevel] == 3) support += 30;
    }
    return support;
}

int32_t PirateSupport(int32_t faction)
{
    int32_t support = 0;
    for (int n = 1; n <= LastNewsItem; ++n) {
        const TDataRow& item = NewsItems[n];
        if (item[News::Present] > 0 && item[News::DaysLeft] > 0 && item[News::Type] == NewsType::PirateSuppression &&
            item[News::JoinedFaction] == faction)
            support += 10;
    }
    return support;
}

// Sets the bond risk by the side's size and returns the strength the bonds buy.
int32_t WarBondSupport(int32_t side)
{
    if (Player[PlayerF::WarBonds] <= 0) return 0;
    const int64_t base = WarBondBase(SystemsOwnedBy(side));
    const int64_t bonds = Player[PlayerF::WarBonds];
    // A side with 4 systems has a base of 1,000,000, so bonds of 2,500,000 reach level 3: 90
    // strength in the siege and risk 3, which costs 4 percent on a bad day in AgeWarBonds.
    const int32_t level = bonds < base ? 1 : bonds < 2 * base ? 2 : bonds < 3 * base ? 3 : 4;
    Player[PlayerF::WarBondRisk] = level;
    return 30 * level;
}

// A system the own faction conquers starts as a joining system, and its first location's
// governor is the player's friend.
void SetUpConqueredSystem(int32_t s)
{
    SetUpOwnFactionSystem(s);
    Locations[s][1][Loc::GovernorPopularity] = 100;
}

// A won or repelled siege may change what the player can do at the selected location.
void RedrawOptionCaptions()
{
    TravelScreens().UpdateOptionButtonCaptions();
}

void HandOverLocations(int32_t s, int32_t owner)
{
    for (int l = 1; l <= LastLocation; ++l)
        if (Locations[s][l][Loc::Exists] > 0) Locations[s][l][Loc::Owner] = owner;
}

// The own faction takes a capital: the whole losing faction falls with it.
void TakeOverFaction(int32_t loser, int32_t winner)
{
    for (int s = 1; s <= LastSystem; ++s) {
        // The capital already has its new owner when Conquer calls this, so it is not set up
        // twice.
        if (SystemExists(s) && StarSystems[s][Sys::Owner] == loser) {
            StarSystems[s][Sys::Owner] = winner;
            SetUpConqueredSystem(s);
        }
        // Runs for every system, because the losing faction may hold locations in systems that
        // belong to others.
        for (int l = 1; l <= LastLocation; ++l)
            if (Locations[s][l][Loc::Exists] > 0 && Locations[s][l][Loc::Owner] == loser)
                Locations[s][l][Loc::Owner] = winner;
    }
}

void ShowCapitalFall(int32_t n, int32_t newType, const std::string& text)
{
    // Turns the conquest item that Conquer has just pushed into the news of the fall, so the list
    // gets one item and not two.
    NewsItems[n][News::Type] = newType;
    ShellScreens().FillNewsBox(NewsPicture(), "War news!", NewsHeadlines[n], text);
    if (TravelScreens().Visible()) ShellScreens().ShowNewsBox();
}

void ShowFirstConquest(int32_t s, bool contributed)
{
    if (Player[PlayerF::ConquestNewsShown] != 0) return;
    // Reads the new owner, so the call must come after Conquer has set it.
    const int32_t attacker = StarSystems[s][Sys::Owner];
    const int32_t race = Player[PlayerF::Race];
    std::string text;
    if (attacker == 1 && race == HumanRace)
        text = "When the Dedivez ostrand first struck, they did so with such speed and brutality that many felt "
               "they were unstoppable. The Federation faced a war on two fronts \u2013 the main battle against the "
               "tigers themselves, and an inner battle against low morale and the despair of a war-weary people. "
               "Taking one of the Dedivez\u2019s home systems is a major victory on both fronts, demonstrating that "
               "they can and will be beaten, and you return to the fight feeling renewed.";
    else if (attacker == 4 && race == Fac::Dedivez && (contributed || PlayerShip[Ship::System] == s))
        text = "The human warriors fought well and bravely, but they have proven no match for the mighty Dedivez "
               "Empire. Your heart is once more ablaze with the thrill of the hunt as a star system falls. With "
               "this victory, you are one step closer to seeing the subjugation of the entire human Federation. "
               "The warrior gods are with you \u2013 onward to more and greater victories!";
    else
        return;
    // Set only when a text fits, so a conquest between other factions leaves the story for later.
    Player[PlayerF::ConquestNewsShown] = 1;
    const std::string topic = SystemName(s) + " conquered!";
    ShellScreens().FillNewsBox(GetHeroPortraitFile(), topic, topic, text);
    ShellScreens().ShowNewsBox();
}

void Conquer(int32_t s, int32_t a, int32_t d)
{
    const int32_t p = Player[PlayerF::Faction];
    const bool contributed = StarSystems[s][Sys::PlayerSiegeContributions] > 0;
    // Comes first: the captions, the count of remaining systems and ShowFirstConquest are all due
    // after the change of owner.
    StarSystems[s][Sys::Owner] = a;
    if (contributed && p == a) SatAddTo(Player[PlayerF::AttacksWon], 1);
    RedrawOptionCaptions();
    HandOverLocations(s, a);
    for (int slot = 1; slot <= LastSpawn; ++slot)
        if (Spawns[s][slot][Spawn::Type] == Spawn::OwnFleet) Spawns[s][slot][Spawn::Present] = 0;
    if (a == Fac::OwnFaction && p == Fac::OwnFaction) SetUpConqueredSystem(s);

    const std::string headline = SystemName(s) + " conquered!";
    const int32_t n = PushWarNews(NewsType::SystemConquered, a, d, s, headline);
    if (s != FederationCapital && s != EmpireCapital) {
        ShellScreens().FillNewsBox(
            NewsPicture(), "War news!", headline,
            DescribeNewsSystemConquered(FactionShortName(a), FactionShortName(d), SystemName(s), n));
        const bool ownFactionSide = a == Fac::OwnFaction || d == Fac::OwnFaction;
        if (TravelScreens().Visible() && (NoWarPopups == 0 || ownFactionSide)) ShellScreens().ShowNewsBox();
    }
    if (a == Fac::OwnFaction) {
        const int32_t race = Player[PlayerF::Race];
        // The rest of the losing faction falls when the own faction takes the capital of the
        // hero's own race; any other conquest is a single system.
        if (s == FederationCapital && race == HumanRace) {
            ShowCapitalFall(n, NewsType::FederationFalls, DescribeNewsFederationFalls(n));
            TakeOverFaction(d, a);
        } else if (s == EmpireCapital && race == Fac::Dedivez) {
            ShowCapitalFall(n, NewsType::EmperorOverthrown, DescribeNewsEmperorOverthrown(n));
            TakeOverFaction(d, a);
        }
    }
    ShowFirstConquest(s, contributed);
    // The owner has changed already, so a count of 0 means this was the last system. The faction
    // then stops existing, which takes it out of the relation updates, and the player is left with
    // faction 0.
    if (d == Fac::OwnFaction && SystemsOwnedBy(Fac::OwnFaction) == 0) {
        const int32_t lost = PushWarNews(NewsType::OwnFactionLost, s, 0, s, FactionLongName(Fac::OwnFaction) + " crushed!");
        ShellScreens().FillNewsBox(NewsPicture(), "News!", NewsHeadlines[lost], DescribeNewsOwnFactionLost(lost));
        ShellScreens().ShowNewsBox();
        Factions[Fac::OwnFaction][Fac::Exists] = 0;
        Player[PlayerF::Faction] = 0;
    }
}

void RepelAttack(int32_t s, int32_t a, int32_t d)
{
    if (StarSystems[s][Sys::PlayerSiegeContributions] > 0 && Player[PlayerF::Faction] == d)
        SatAddTo(Player[PlayerF::AttacksRepelled], 1);
    AnnounceAttackRepelled(s, a, d);
}

void EndSiege(int32_t s)
{
    // Frees the fleets sent here; a target left standing would count as support in the next siege
    // of this system.
    for (int t = 1; t <= LastSystem; ++t)
        if (StarSystems[t][Sys::FleetTarget] == s) StarSystems[t][Sys::FleetTarget] = 0;
    // Offers and the running mission belong to the siege that is ending and would otherwise add
    // days to a fight that is over.
    for (int t = 1; t <= LastSystem; ++t)
        for (int slot = 1; slot <= LastMissionSlot; ++slot)
            if (MissionBoards[t][slot][Mission::SiegeSystem] == s) MissionBoards[t][slot][Mission::Present] = 0;
    if (ActiveMission[Mission::Present] > 0 && ActiveMission[Mission::SiegeSystem] == s) {
        ActiveMission[Mission::Present] = 0;
        TradeScreens().HideMissionStatusWindow();
        ShellScreens().ShowInformation("Mission canceled", "You get the notification that your mission in the " +
                                                               SystemName(s) +
                                                               " system has been canceled. The battle there is over.");
    }
    TDataRow& row = StarSystems[s];
    const int32_t won = row[Sys::SiegeDaysWonAttacker];
    const int32_t attacker = row[Sys::SiegeAttacker];
    const int32_t defender = row[Sys::Owner];
    row[Sys::Sieged] = 0;
    // The attacker needs clearly more than the defender. With 75 days for the defender, 100 won
    // give 100 - 25 = 75 and the attack fails, while 101 give 101 - 25 = 76 and the system falls.
    if (won - won / 4 > row[Sys::SiegeDaysWonDefender])
        Conquer(s, attacker, defender);
    else
        RepelAttack(s, attacker, defender);
}

void FightSiegeDay(int32_t s)
{
    TDataRow& row = StarSystems[s];
    const int32_t a = row[Sys::SiegeAttacker];
    const int32_t d = row[Sys::Owner];
    const int32_t p = Player[PlayerF::Faction];
    SatAddTo(row[Sys::SiegeDays], 1);

    // The defender starts 10 higher. An attacker with 2 systems gets 30 + 40 = 70, a defender with
    // 8 gets 40 - 10 = 30, each plus a draw of 0 to 9.
    int32_t sa = 30 + SystemCountBonus(SystemsOwnedBy(a));
    int32_t sd = 40 + SystemCountBonus(SystemsOwnedBy(d));
    sa += Random(10);
    sd += Random(10);
    // The side without the player gains 10 here and more below: a player who attacks costs the
    // attacker 10 and gives the defender 20, one who defends gives the attacker 20. The battle
    // leans against the player, which missions, fleets and bonds can make up for.
    if (a != p) sa += 10;
    if (d != p) sd += 10;
    if (p == a) {
        sd += 20;
        sa -= 10;
    }
    if (p == d) sa += 20;
    if (p == Fac::OwnFaction) {
        if (a == Fac::OwnFaction)
            sa -= 20;
        else
            sd -= 20;
    }
    sa += FleetSupport(a, s);
    if (row[Sys::DefenceChosen] == 2) sd += 10;
    if (row[Sys::DefenceChosen] == 3) sd += 20;
    // A system of the own faction defends itself fully when its fleet targets its own system; sent
    // elsewhere or idle, it costs 10.
    if (d == Fac::OwnFaction && row[Sys::FleetTarget] != s) sd -= 10;
    if (row[Sys::Type] == Sys::Capital) sd += 60;
    sa += PirateSupport(a);
    sd += PirateSupport(d);
    // Keeps the common factors between 20 and 120. The bonds come after it, so they can lift the
    // player's side to 240.
    sa = std::clamp(sa, MinStrength, MaxStrength);
    sd = std::clamp(sd, MinStrength, MaxStrength);
    if (p == a) sa += WarBondSupport(a);
    if (p == d) sd += WarBondSupport(d);

    if (PlayerShip[Ship::System] == s) ShipScreens().ShowSiegeStrengths(sa, sd);
    // Each side adds a draw of 0 to 149, and a tie goes to the defender. Equal strengths give the
    // attacker just under half of the days; 120 against 20 gives about 94 in 100.
    if (sa + Random(FightSpread) > sd + Random(FightSpread))
        SatAddTo(row[Sys::SiegeDaysWonAttacker], 1);
    else
        SatAddTo(row[Sys::SiegeDaysWonDefender], 1);
    // A strike of the campaign screen sets the days far beyond the length: at or past it ends.
    if (row[Sys::SiegeDays] >= row[Sys::SiegeLength]) EndSiege(s);
}

} // namespace

void SetUpOwnFactionSystem(int32_t s)
{
    struct Start {
        int32_t fleet;
        int32_t population;
    };
    TDataRow& row = StarSystems[s];
    const int32_t type = row[Sys::Type];
    const Start start = type == Sys::Industrial                    ? Start{2, 2'500'000}
                        : type == Sys::LocalCapital || type == Sys::Capital ? Start{3, 5'000'000}
                                                                            : Start{1, 1'000'000};
    row[Sys::FleetTarget] = 0;
    row[Sys::FleetLevel] = start.fleet;
    row[Sys::Population] = start.population;
    row[Sys::Loyalty] = 40;
    row[Sys::Infrastructure] = 2;
    row[Sys::Production] = 2;
    row[Sys::DefenceChosen] = 1;
    row[Sys::DefenceBuildTimer] = 0;
    row[Sys::DefenceBuilt] = 1;
    row[Sys::TaxRate] = 3;
    // Three times the tax income at rate 3, so the rate here must match the one set above.
    row[Sys::Treasury] = SatMul(3, GetTaxIncome(type, 3, start.population));
    row[Sys::WeeklyDayCounter] = 0;
    row[Sys::BankruptcyNewsSent] = 0;
}

void AnnounceAttackRepelled(int32_t s, int32_t attacker, int32_t defender)
{
    RedrawOptionCaptions();
    const std::string headline = SystemName(s) + " - Ostrand failed!";
    const int32_t n = PushWarNews(NewsType::AttackRepelled, attacker, defender, s, headline);
    ShellScreens().FillNewsBox(
        NewsPicture(), "War news!", headline,
        DescribeNewsAttackRepelled(FactionShortName(attacker), FactionShortName(defender), SystemName(s), n));
    if (TravelScreens().Visible() && NoWarPopups == 0) ShellScreens().ShowNewsBox();
}

int32_t SystemCountBonus(int32_t systems)
{
    // Without this a faction with no system would fall into the first band and get 40.
    if (systems <= 0) return 0;
    // Few systems help and many hinder: 2 give 40, 4 give 10, 7 take 10, 16 take 20 and 17 or more
    // take 40.
    return ByCount(systems, {{2, 40}, {3, 20}, {5, 10}, {10, -10}, {16, -20}}, -40);
}

int32_t WarBondBase(int32_t systems)
{
    return ByCount(systems, {{0, 500'000}, {2, 50'000}, {3, 100'000}, {5, 1'000'000}, {10, 500'000},
                             {16, 1'000'000}, {24, 2'500'000}},
                   500'000);
}

void UpdateFactionRelations()
{
    // Lives for one call and is passed through all pairs, so at most one war is declared in a
    // call.
    bool warNewsToday = false;
    // Two factions up to 4 meet twice a day, once in each order, and so have two chances of war; a
    // faction above 4 is met in one order.
    for (int32_t i = 1; i <= LastCampaignFaction; ++i) {
        if (!FactionExists(i)) continue;
        for (int32_t j = 1; j <= LastFaction; ++j)
            if (j != i && FactionExists(j)) UpdatePair(i, j, warNewsToday);
    }
}

void ResolveSieges()
{
    for (int32_t s = 1; s <= LastSystem; ++s)
        if (SystemExists(s) && StarSystems[s][Sys::Sieged] == 1) FightSiegeDay(s);
}

int32_t SiegeMissionWeight(int32_t kind, int32_t contributions)
{
    using namespace MissionKind;
    // A Siege mission in a ship below size 5 weighs 15 * 4 * 4 = 240, a CombatPatrol 7 * 4 = 28.
    // As a siege is set to last 200 to 399 days, a single heavy mission can outweigh months of
    // fighting.
    int32_t w = 15;
    if (kind == CombatPatrol || kind == Escort || kind == Recon) w = 7;
    if (kind == Transport || kind == Supply || kind == CombatTransport) w *= 4;
    const int32_t size = GetShipSizeClass(PlayerShip[Ship::ShipClass]);
    // Every kind passes this line: the factor is 8 for Abduction in a ship below size 5 and 4 for
    // all else.
    w *= kind == Abduction && size < SmallShipLimit ? 8 : 4;
    if (kind == Assault) w *= 2;
    if (kind == Suppression || kind == BombingRun || kind == Battle) w *= 2;
    if (kind == Siege || kind == Raiding) w *= 4;
    const int32_t m = contributions;
    // Smaller ships lose a quarter from the 4th mission and half from the 13th; larger ones a
    // quarter from the 6th and no more. In a small ship the 240 above become 180 and then 120.
    if (size < SmallShipLimit) {
        if (m >= 13)
            w /= 2;
        else if (m >= MissionDiminishing)
            w -= w / 4;
    } else if (m >= 6) {
        w -= w / 4;
    }
    // Applied after the reduction, so 180 become 540.
    if (PlayerShip[Ship::TargetingComputer] == TargetingComputers::CommandHq) w *= 3;
    return w;
}

void AddMissionToSiege()
{
    const int32_t g = ActiveMission[Mission::SiegeSystem];
    if (g < 1 || g > LastSystem) return;
    TDataRow& row = StarSystems[g];
    // Counted before the weight is taken, so the first mission is rated with 1. Conquer and
    // RepelAttack also use this count to credit the player.
    SatAddTo(row[Sys::PlayerSiegeContributions], 1);
    const int32_t w = SiegeMissionWeight(ActiveMission[Mission::Kind], row[Sys::PlayerSiegeContributions]);
    if (row[Sys::SiegeAttacker] == Player[PlayerF::Faction])
        SatAddTo(row[Sys::SiegeDaysWonAttacker], w);
    else
        SatAddTo(row[Sys::SiegeDaysWonDefender], w);
}

namespace {

bool CapitalFallen()
{
    const int32_t side = Factions[Fac::OwnFaction][Fac::OwnSide];
    const int32_t earth = StarSystems[FederationCapital][Sys::Owner];
    const int32_t homeworld = StarSystems[EmpireCapital][Sys::Owner];
    // Earth falls to owner 4 and the homeworld to owner 1; an owner of 0 counts when OwnSide names
    // that same side.
    return earth == 4 || (earth == 0 && side == 4) || homeworld == 1 || (homeworld == 0 && side == 1);
}

bool PlayerWon()
{
    const int32_t p = Player[PlayerF::Faction];
    const int32_t side = Factions[Fac::OwnFaction][Fac::OwnSide];
    const int32_t earth = StarSystems[FederationCapital][Sys::Owner];
    const int32_t homeworld = StarSystems[EmpireCapital][Sys::Owner];
    // Needs the player's own faction on the winning side, so a fallen capital that fits none of
    // these cases is announced as a defeat.
    return (p == 4 && earth == 4) || (p == 0 && earth == 0 && side == 4) || (p == 1 && homeworld == 1) ||
           (p == 0 && homeworld == 0 && side == 1);
}

void AwardWarMedal(int32_t p)
{
    PlayAwardJingle();
    Player[PlayerF::WarVictoryMedal] = 1;
    CrewScreens().ComposePromotionUniform();
    // Outside 1 to 4 the player has the medal and the jingle but no award ceremony.
    if (p < 1 || p > LastCampaignFaction) return;
    const bool federation = p == 1;
    CrewDecisionsInForce().presentAward(
        {.heading = "For unprecedented heroism the " + FactionShortName(p) + " awards you:",
         .nameLine1 = federation ? "\"Medal Of Honor\"" : "\"the title \"Honor Guard\"",
         .nameLine2 = federation ? "medal" : "of the empire",
         .background = federation ? "FedAwardBackgr.jpg" : "TigAwardBackgr.jpg",
         .medal = federation ? "Fed-MedalofHonor.jpg" : "Tiger-MedalofHonor.jpg",
         .citation = "\"For distinguishing yourself conspicuously by gallantry and intrepidity at the "
                     "risk of your life above and beyond the call of duty while engaged in an action "
                     "against an enemy...\""});
}

void AnnounceVictory(int32_t p)
{
    Player[PlayerF::WonWar] = 1;
    PlayVictoryJingle();
    if (p == 1)
        ShellScreens().FillNewsBox(
            "victory.jpg", "Victory!", "Hrrsnath has fallen!",
            "The Dedivez homeworld has fallen! Federation troops have occupied the capital and report the "
            "Emperor dead by his own hand. Many Dedivez forces have surrendered \u2013 others have chosen to "
            "destroy their own ships in shame. As we rejoice in another war won, however, our scouts report "
            "Dedivez forces in retreat \u2013 from far beyond their homeworld. Could the rumours of another "
            "ostrand force be true?");
    else
        ShellScreens().FillNewsBox(
            "victory.jpg", "Victory!", "Earth has fallen!",
            "Warriors, rejoice! Our victory is at hand! The nuclear bombardment of the ape homeworld has "
            "begun, an offering to appease the gods. With the humans scattered or destroyed, our forces are "
            "now free to gather on the far side of the galaxy. The invaders that forced us here have found "
            "us once again \u2013 now we shall stand and fight. To battle once more! With the gods on our "
            "side, we surely cannot fail.");
    ShellScreens().ShowNewsBox();
    AwardWarMedal(p);
}

void AnnounceDefeat(int32_t p)
{
    PlayEncounterSound();
    Player[PlayerF::WonWar] = 0;
    if (p == 1)
        ShellScreens().FillNewsBox(
            NewsPicture(), "Defeat!", "Earth has fallen!",
            "Today is a sad day for humanity. Despite the valiant efforts of our military forces, the "
            "Dedivez Empire has broken through our final lines of defense. Earth is lost. But we have no "
            "time to mourn the dead \u2013 our scattered fleets are evacuating, hoping to regroup before "
            "Dedivez hunting parties pick them off one by one. Perhaps humanity may yet survive, in new "
            "colonies far from our dead homeworld.");
    else
        ShellScreens().FillNewsBox(
            NewsPicture(), "Defeat!", "Hrrsnath has fallen!",
            "Warriors, there is no honor in this day. The human forces have taken Hrrasnath. Our Emperor is "
            "dead, choosing to take his own life rather than bear the shame of capture. The Empire is gone. "
            "Many warriors have followed his example, destroying themselves rather than being taken alive. "
            "Others have fled for distant stars with their dishonor. Soon the invaders will break through. "
            "Then all will be lost.");
    ShellScreens().ShowNewsBox();
}

} // namespace

void CheckWarVictory()
{
    if (Player[PlayerF::WarOutcomeAnnounced] != 0 || Player[PlayerF::WonWar] != 0 || !CapitalFallen()) return;
    // Raised before any box shows; it ends the check for good, so a capital that changes hands
    // later is not announced.
    Player[PlayerF::WarOutcomeAnnounced] = 1;
    const int32_t p = Player[PlayerF::Faction];
    if (PlayerWon())
        AnnounceVictory(p);
    else
        AnnounceDefeat(p);
    EvaluateRetirement();
}
