/*
 * Runs the daily war rules on a test galaxy and checks what they leave behind: relations, sieges,
 * conquests, news, canceled missions and the end of the war. A test arranges records in the global
 * tables, calls a rule such as ResolveSieges or UpdateFactionRelations, and reads the outcome from
 * the same tables, from the labels of the campaign screen or from the boxes that were recorded.
 * UpdateFactionRelations changes relations and opens sieges, while ResolveSieges fights a day of
 * the running ones and settles those whose time is up. Cases that alter the galaxy start with a
 * new SetUp, because the tables are shared.
 */
#include "simulation/GalaxyFixture.h"

#include "platform/Label.h"
#include "platform/ScriptedEventSource.h"
#include "headless/BoxRecorder.h"
#include "ships/Screen_Campaign.h"
#include "simulation/FactionWar.h"
#include "simulation/MissionKinds.h"
#include "simulation/NewsList.h"
#include "simulation/TargetPicks.h"
#include "state/Random.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/NewsRecord.h"
#include "state/records/SpawnRecord.h"
#include "state/records/SystemRecord.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Number of the system that most tests put under siege. It must not be a capital, because the fall
// of a capital has consequences of its own.
constexpr int32_t Besieged = 5;
constexpr int32_t CampaignFactions = 4;  // the factions that go to war  // a Federation system that is not a capital

class FactionWar : public ::testing::Test {
protected:
    const DailyRuleScreens dailyRuleScreens;
    ScriptedEventSource script;
    // Built from script, so it has to stay declared after it: members are constructed in the order
    // of their declaration.
    BoxRecorder boxes{script};

    void SetUp() override { SetUpTestGalaxy(99); }

    // A siege of the system by faction 4 on its last day, with the days each side has won.
    static void LastSiegeDay(int32_t system, int32_t attackerDays, int32_t defenderDays)
    {
        TDataRow& row = StarSystems[system];
        row[Sys::Sieged] = 1;
        row[Sys::SiegeAttacker] = 4;
        row[Sys::SiegeLength] = 300;
        // One day short of the length, so the next ResolveSieges makes it 300 and decides the
        // siege. Tests that need it to go on set this back to 0 afterwards.
        row[Sys::SiegeDays] = 299;
        row[Sys::SiegeDaysWonAttacker] = attackerDays;
        row[Sys::SiegeDaysWonDefender] = defenderDays;
    }
};

// A front attacks no system that a war item of the news list still names, however old the item.
TEST_F(FactionWar, NoAttackOnASystemThatWarNewsStillNames)
{
    int32_t attacker = 0, defender = 0;
    for (int32_t i = 1; i <= CampaignFactions && attacker == 0; ++i)
        for (int32_t j = 1; j <= CampaignFactions && attacker == 0; ++j)
            if (i != j && PickWormholeTargetSystem(i, j) > 0) attacker = i, defender = j;
    ASSERT_GT(attacker, 0);
    std::set<int32_t> targets;
    // The pick is random; 500 draws collect the systems this front can choose, so that the news
    // can name them all and leave the front nothing to attack.
    for (int draw = 0; draw < 500; ++draw) targets.insert(PickWormholeTargetSystem(attacker, defender));
    // Each target gets a news row of its own, counted from 1, so the list must have room for them
    // all.
    ASSERT_LE(targets.size(), size_t(LastNewsItem));

    for (const bool daysLeft : {true, false}) {
        SCOPED_TRACE(daysLeft ? "items with days left" : "items whose days ran out");
        SetUp();
        for (int32_t i = 1; i <= LastFaction; ++i)
            for (int32_t j = 1; j <= LastFaction; ++j) {
                // Leaves a single war, in one direction. Any siege of a target would then come
                // from the front under test and not from another pair.
                Factions[i][Fac::AtWar(j)] = i == attacker && j == defender ? 1 : 0;
                Factions[i][Fac::Relation(j)] = 0;
            }
        for (int32_t s = 1; s <= LastSystem; ++s) StarSystems[s][Sys::Sieged] = 0;
        int n = 1;
        for (const int32_t target : targets) {
            TDataRow& item = NewsItems[n++];
            item[News::Present] = 1;
            item[News::Type] = NewsType::AttackRepelled;
            item[News::System] = target;
            item[News::DaysLeft] = daysLeft ? 30 : 0;
        }
        // The galaxy is not reset between seeds and ResolveSieges is not called, so a siege opened
        // on any of the 300 days would still stand when the targets are checked.
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            SeedRandom(seed);
            UpdateFactionRelations();
        }
        for (const int32_t target : targets) EXPECT_EQ(StarSystems[target][Sys::Sieged], 0) << target;
    }
}

TEST_F(FactionWar, SiegeEndsWithConquestOnlyWhenTheAttackerLeadsByItsQuarter)
{
    ASSERT_NE(StarSystems[Besieged][Sys::Type], Sys::Capital);
    // Read before the loop, while the system still has its first owner; a failed siege must leave
    // it with him.
    const int32_t defender = StarSystems[Besieged][Sys::Owner];
    struct Case {
        int32_t attacker, defender;
        bool conquered;
    };
    // The last day's own fight adds a day to one side; these cases end the same either way.
    for (const Case c : {Case{203, 150, true}, Case{200, 151, false}, Case{0, 5, false}}) {
        SetUp();
        LastSiegeDay(Besieged, c.attacker, c.defender);
        ResolveSieges();
        const TDataRow& row = StarSystems[Besieged];
        EXPECT_EQ(row[Sys::Sieged], 0);
        EXPECT_EQ(row[Sys::SiegeDays], 300);
        const int32_t a = row[Sys::SiegeDaysWonAttacker];
        // Worked out from the counts after the last fight, in whole numbers. The check against
        // c.conquered below keeps this formula from being the only witness.
        const bool expected = a - a / 4 > row[Sys::SiegeDaysWonDefender];
        EXPECT_EQ(row[Sys::Owner] == 4, expected);
        EXPECT_EQ(row[Sys::Owner], c.conquered ? 4 : defender);
        EXPECT_EQ(NewsItems[1][News::Type], expected ? 8 : 9);
        EXPECT_EQ(NewsHeadlines[1],
                  SystemNames[Besieged][Sys::TextName] + (expected ? " conquered!" : " - Ostrand failed!"));
        for (int l = 1; l <= LastLocation; ++l) {
            // Locations change hands only with a conquest, and rows without a location are passed
            // over.
            if (!expected || Locations[Besieged][l][Loc::Exists] <= 0) continue;
            EXPECT_EQ(Locations[Besieged][l][Loc::Owner], 4);
        }
    }
    EXPECT_EQ(boxes.Count(), 0u);  // no travel screen: the war news is only listed
}

TEST_F(FactionWar, SiegeEndCancelsItsMissionAndRemovesOwnFleetLocation)
{
    LastSiegeDay(Besieged, 300, 0);
    ActiveMission[Mission::Present] = 1;
    ActiveMission[Mission::SiegeSystem] = Besieged;
    // A second mission for the same siege, still on offer at a board, shows that the siege's end
    // clears the boards as well as the accepted mission.
    MissionBoards[7][2][Mission::Present] = 1;
    MissionBoards[7][2][Mission::SiegeSystem] = Besieged;
    Spawns[Besieged][3][Spawn::Present] = 1;
    Spawns[Besieged][3][Spawn::Type] = Spawn::OwnFleet;
    ResolveSieges();
    EXPECT_EQ(ActiveMission[Mission::Present], 0);
    EXPECT_EQ(MissionBoards[7][2][Mission::Present], 0);
    EXPECT_EQ(Spawns[Besieged][3][Spawn::Present], 0);
    // Two missions went but only one box appears: the player is told about the mission he had
    // accepted, not about the offer.
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].topic, "Mission canceled");
    EXPECT_EQ(boxes[0].text, "You get the notification that your mission in the " +
                                 SystemNames[Besieged][Sys::TextName] +
                                 " system has been canceled. The battle there is over.");
}

// The strengths of one siege day as the campaign screen shows them. Faction 4 attacks the system,
// which faction 1 holds alone; faction 4 holds one other system (each side +40 for its one or two
// systems) and faction 3 all the rest. Each range is the day's draw of 0..9 on top of the rules.
TEST_F(FactionWar, SiegeStrengthsByTheirRulesAndClamps)
{
    constexpr int32_t AttackerHome = 20;
    struct Case {
        const char* rule;
        // A plain function pointer, so the lambdas below cannot capture anything; they work on the
        // global tables alone.
        void (*arrange)();
        int32_t attackerLow, attackerHigh, defenderLow, defenderHigh;
    };
    // Read each row against the first. When the player attacks, the attacker drops by 20 to 60..69
    // and the defender gains 20; when he defends, the attacker gains 20 and the defender loses 10.
    // Where low and high are equal, a limit of 20 or 120 has swallowed the day's draw.
    const Case cases[] = {
        {"no side is the player's", [] {}, 80, 89, 90, 99},
        {"a capital is clamped", [] { StarSystems[Besieged][Sys::Type] = Sys::Capital; }, 80, 89, 120, 120},
        {"the player attacks", [] { Player[PlayerF::Faction] = 4; }, 60, 69, 110, 119},
        {"the player defends", [] { Player[PlayerF::Faction] = 1; }, 100, 109, 80, 89},
        {"a supporting fleet",
         [] {
             StarSystems[AttackerHome][Sys::FleetTarget] = Besieged;
             // Level 3 is worth 30 to the attacker, 80..89 becoming 110..119, whereas a chosen
             // defence of level 3 brings the defender 20.
             StarSystems[AttackerHome][Sys::FleetLevel] = 3;
         },
         110, 119, 90, 99},
        {"a defence of level 3", [] { StarSystems[Besieged][Sys::DefenceChosen] = 3; }, 80, 89, 110, 119},
        {"pirates help the attacker",
         [] {
             TDataRow& item = NewsItems[1];
             item[News::Present] = 1;
             item[News::DaysLeft] = 5;
             item[News::Type] = NewsType::PirateSuppression;
             item[News::JoinedFaction] = 4;
         },
         90, 99, 90, 99},
        {"a big attacker is clamped",
         [] {
             // Sixteen systems more make 17 for faction 4, which turns its bonus from +40 into
             // -40. The range 80..89 falls to 0..9 and is lifted to the lower limit of 20.
             for (int32_t s = 1, more = 16; s <= LastSystem && more > 0; ++s)
                 if (StarSystems[s][Sys::Exists] > 0 && StarSystems[s][Sys::Owner] == 3) {
                     StarSystems[s][Sys::Owner] = 4;
                     --more;
                 }
         },
         20, 20, 90, 99},
        {"the own faction defends with its fleet away",
         [] {
             // Compared with the case where the player defends, the absent fleet costs the
             // defender another 30: 50..59 instead of 80..89.
             Player[PlayerF::Faction] = Fac::OwnFaction;
             Factions[Fac::OwnFaction][Fac::Exists] = 1;
             StarSystems[Besieged][Sys::Owner] = Fac::OwnFaction;
         },
         100, 109, 50, 59},
        {"war bonds add after the clamp",
         [] {
             Player[PlayerF::Faction] = 4;
             // Lifts the attacker from 60..69 to 120..129. Values above 120 are possible only
             // because the bonds are added after the limit was applied.
             Player[PlayerF::WarBonds] = 60'000;  // between one and two times the base of 50,000
         },
         120, 129, 110, 119},
    };
    for (const Case& c : cases) {
        SetUp();
        // All systems go to faction 3 before two are singled out, because the number of systems a
        // side holds enters its strength.
        for (int32_t s = 1; s <= LastSystem; ++s)
            if (StarSystems[s][Sys::Exists] > 0) StarSystems[s][Sys::Owner] = 3;
        StarSystems[Besieged][Sys::Owner] = 1;
        StarSystems[AttackerHome][Sys::Owner] = 4;
        StarSystems[Besieged][Sys::Type] = Sys::Agricultural;
        LastSiegeDay(Besieged, 0, 0);
        // Back to the first day, so that this day is fought without ending the siege.
        StarSystems[Besieged][Sys::SiegeDays] = 0;
        Player[PlayerF::Faction] = 2;
        PlayerShip[Ship::System] = Besieged;
        // Runs last, so a case can override the neutral player, owners and system type set above.
        c.arrange();
        ResolveSieges();
        // std::stoi throws if the caption does not begin with a number, so an empty label fails
        // the test instead of passing for a strength of 0.
        const int32_t attacker = std::stoi(Form25->Label8->Caption());
        const int32_t defender = std::stoi(Form25->Label9->Caption());
        EXPECT_GE(attacker, c.attackerLow) << c.rule;
        EXPECT_LE(attacker, c.attackerHigh) << c.rule;
        EXPECT_GE(defender, c.defenderLow) << c.rule;
        EXPECT_LE(defender, c.defenderHigh) << c.rule;
    }
    EXPECT_EQ(Player[PlayerF::WarBondRisk], 2);  // set by the bonds of the last case
}

TEST_F(FactionWar, StrengthAndBondTablesByNumberOfSystems)
{
    struct Case {
        int32_t systems, bonus, bondBase;
    };
    // The rows sit on both sides of the steps, such as 2 and 3 or 16 and 17. The two tables do not
    // step together: from 24 to 25 systems the bonus stays at -40 while the bond base drops from
    // 2,500,000 to 500,000.
    const Case cases[] = {{0, 0, 500'000},       {1, 40, 50'000},       {2, 40, 50'000},     {3, 20, 100'000},
                          {5, 10, 1'000'000},    {6, -10, 500'000},     {10, -10, 500'000},  {11, -20, 1'000'000},
                          {16, -20, 1'000'000},  {17, -40, 2'500'000},  {24, -40, 2'500'000}, {25, -40, 500'000}};
    for (const Case& c : cases) {
        EXPECT_EQ(SystemCountBonus(c.systems), c.bonus) << c.systems;
        EXPECT_EQ(WarBondBase(c.systems), c.bondBase) << c.systems;
    }
}

TEST_F(FactionWar, SiegeMissionWeightsByKindShipAndContributions)
{
    using namespace MissionKind;
    PlayerShip[Ship::ShipClass] = 1;  // a fighter, below size class 5
    struct Case {
        int32_t kind, contributions, weight;
    };
    // The more the player has contributed, the less a mission counts: a Strike weighs 60 up to the
    // third contribution, 45 from the fourth to the twelfth and 30 from the thirteenth.
    const Case cases[] = {{CombatPatrol, 1, 28}, {Transport, 1, 240}, {Abduction, 1, 120}, {Assault, 1, 120},
                          {BombingRun, 1, 120},  {Raiding, 1, 240},   {Strike, 1, 60},     {Strike, 3, 60},
                          {Strike, 4, 45},       {Strike, 5, 45},     {Strike, 12, 45},    {Strike, 13, 30}};
    for (const Case& c : cases)
        EXPECT_EQ(SiegeMissionWeight(c.kind, c.contributions), c.weight) << c.kind << " x" << c.contributions;
    PlayerShip[Ship::TargetingComputer] = TargetingComputers::CommandHq;
    // The command computer triples the weight, 3 x 60 = 180. It is taken out again below so that
    // the credit is tested with the plain weight.
    EXPECT_EQ(SiegeMissionWeight(Strike, 1), 180);

    // Credited to the player's side of the siege.
    PlayerShip[Ship::TargetingComputer] = 0;
    LastSiegeDay(Besieged, 10, 10);
    StarSystems[Besieged][Sys::PlayerSiegeContributions] = 4;
    ActiveMission[Mission::Kind] = Strike;
    ActiveMission[Mission::SiegeSystem] = Besieged;
    AddMissionToSiege();
    EXPECT_EQ(StarSystems[Besieged][Sys::PlayerSiegeContributions], 5);
    // Faction 4 attacks, so the player's work counts for the defender: 10 days plus the weight of
    // 45 make 55. That weight is the same for a count of 4 and of 5.
    EXPECT_EQ(StarSystems[Besieged][Sys::SiegeDaysWonDefender], 55);
}

TEST_F(FactionWar, AtWarAttacksOnlyWithoutARunningSiegeOfItsOwn)
{
    Factions[1][Fac::AtWar(4)] = Factions[4][Fac::AtWar(1)] = 1;
    LastSiegeDay(Besieged, 0, 0);
    // The siege starts at day 0 and ResolveSieges is not called in this test, so it runs through
    // all 400 days and keeps faction 4 busy.
    StarSystems[Besieged][Sys::SiegeDays] = 0;
    for (int day = 0; day < 400; ++day) {
        UpdateFactionRelations();
        int32_t sieges = 0;
        for (int s = 1; s <= LastSystem; ++s)
            sieges += StarSystems[s][Sys::Sieged] > 0 && StarSystems[s][Sys::SiegeAttacker] == 4;
        // Checked after each day: faction 4 is at war throughout, yet its one running siege must
        // keep it from opening a second.
        ASSERT_EQ(sieges, 1);
    }
    // Faction 1 opened its own siege against faction 4 meanwhile.
    int32_t federationSieges = 0;
    for (int s = 1; s <= LastSystem; ++s)
        federationSieges += StarSystems[s][Sys::Sieged] > 0 && StarSystems[s][Sys::SiegeAttacker] == 1;
    // Faction 4's siege does not hold back faction 1, but the same limit of one siege applies to
    // it as well.
    EXPECT_EQ(federationSieges, 1);
    EXPECT_EQ(Factions[4][Fac::Relation(1)], 400);
}

TEST_F(FactionWar, PeaceHoldsUntilRelationsFallBelowMinusHundred)
{
    for (int day = 1; day <= 101; ++day) {
        UpdateFactionRelations();
        ASSERT_EQ(Factions[1][Fac::AtWar(4)], 0) << day;
    }
    int days = 0;
    // Either side may be the one to declare war, so both flags are watched. The limit of 5000 days
    // turns a war that does not come into a failed check instead of an endless loop.
    while (Factions[1][Fac::AtWar(4)] == 0 && Factions[4][Fac::AtWar(1)] == 0 && days < 5000) {
        UpdateFactionRelations();
        ++days;
    }
    EXPECT_LT(days, 5000);
    EXPECT_EQ(NewsItems[1][News::Type], 5);
    // The loop ended with at least one flag set, so equal flags mean that both sides are at war.
    EXPECT_EQ(Factions[1][Fac::AtWar(4)], Factions[4][Fac::AtWar(1)]);
}

TEST_F(FactionWar, OwnFactionTakingTheCapitalTakesTheWholeFaction)
{
    Factions[Fac::OwnFaction][Fac::Exists] = 1;
    Player[PlayerF::Faction] = Fac::OwnFaction;
    StarSystems[2][Sys::Owner] = Fac::OwnFaction;
    LastSiegeDay(FederationCapital, 1000, 0);
    // LastSiegeDay enters faction 4 as the attacker, so this has to come after it. With 1000 days
    // to 0, the last day's fight cannot change the outcome.
    StarSystems[FederationCapital][Sys::SiegeAttacker] = Fac::OwnFaction;
    ResolveSieges();
    for (int s = 1; s <= LastSystem; ++s) {
        if (StarSystems[s][Sys::Exists] <= 0) continue;
        EXPECT_NE(StarSystems[s][Sys::Owner], 1) << s;
        // System 2 belonged to the own faction before the siege, so it is no spoil and its loyalty
        // is not expected to be 40.
        if (StarSystems[s][Sys::Owner] == Fac::OwnFaction && s != 2) {
            EXPECT_EQ(StarSystems[s][Sys::Loyalty], 40);
        }
    }
    // Taking over a whole faction has its own news type, in place of the 8 that an ordinary
    // conquest gives.
    EXPECT_EQ(NewsItems[1][News::Type], 23);
    EXPECT_EQ(StarSystems[FederationCapital][Sys::Population], 5'000'000);
}

// The end of the war, once per game: the news of the fallen capital, for the winner the award of
// the player's faction on the promotion screen, and the retirement.
TEST_F(FactionWar, TheWarEndsOnceWithItsNewsAndTheWinnersAward)
{
    struct Case {
        int32_t faction;
        int32_t fallenCapital;
        int32_t conqueror;
        const char* topic;
        const char* headline;
        const char* award;  // nullptr: no award
        const char* medal;
    };
    const Case cases[] = {
        {1, EmpireCapital, 1, "Victory!", "Hrrsnath has fallen!", "\"Medal Of Honor\" medal", "Fed-MedalofHonor.jpg"},
        {4, FederationCapital, 4, "Victory!", "Earth has fallen!", "\"the title \"Honor Guard\" of the empire",
         "Tiger-MedalofHonor.jpg"},
        {1, FederationCapital, 4, "Defeat!", "Earth has fallen!", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SetUp();
        boxes.Clear();
        Player[PlayerF::Faction] = c.faction;
        // The owner of the capital is changed directly, without a siege: CheckWarVictory has to
        // judge by who holds it now.
        StarSystems[c.fallenCapital][Sys::Owner] = c.conqueror;
        CheckWarVictory();
        // The second call must do nothing. Repeated news or another retirement would show up in
        // the box count below.
        CheckWarVictory();

        const bool won = c.award != nullptr;
        // The news and the award, then the retirement: six steps, the title and the high scores.
        const size_t warBoxes = won ? 2 : 1;
        // A victory gives 2 + 8 = 10 boxes and a defeat 1 + 8 = 9, since the loser gets the news
        // but no award.
        ASSERT_EQ(boxes.Count(), warBoxes + 8) << c.headline;
        EXPECT_EQ(boxes[warBoxes].topic, "Retirement (1/6)");
        EXPECT_EQ(boxes[0].topic, c.topic);
        EXPECT_EQ(boxes[0].topic2, c.headline);
        if (won) {
            EXPECT_EQ(boxes[1].box, "Form42");
            EXPECT_EQ(boxes[1].topic,
                      "For unprecedented heroism the " + FactionNames[c.faction][Fac::TextShortName] + " awards you:");
            EXPECT_EQ(boxes[1].topic2, c.award);
            EXPECT_EQ(boxes[1].picture, c.medal);
            EXPECT_EQ(boxes[1].text.substr(0, 33), "\"For distinguishing yourself cons");
        }
        EXPECT_EQ(Player[PlayerF::WonWar], won ? 1 : 0);
        EXPECT_EQ(Player[PlayerF::WarVictoryMedal], won ? 1 : 0);
        // Set after a defeat too, unlike the two fields above, which mark only a victory.
        EXPECT_EQ(Player[PlayerF::WarOutcomeAnnounced], 1);
        EXPECT_EQ(GameEnded, 1) << "the career is evaluated";
    }
}

} // namespace
