// The fleet-battle screen played on the virtual clock: seeded battles run to each victory grade,
// defeat and retreat, escort duels on the screen's timer, the starbase's cover, the emergency
// recharge, the close box, and screenshots. Personal attacks are decided by a stand-in.
#include "simulation/GalaxyFixture.h"

#include "combat/CombatScreenService.h"
#include "combat/CombatSetup.h"
#include "combat/FleetBattle.h"
#include "combat/FleetBattleActions.h"
#include "combat/Screen_CreateCombatScreens.h"
#include "combat/Screen_ShipWavesAttacking.h"
#include "headless/BoxRecorder.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Screenshot.h"
#include "platform/ScriptedEventSource.h"
#include "platform/Timer.h"
#include "state/GameData_Equipment.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FleetShipRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "support/Screenshots.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int32_t Home = 1;
constexpr int32_t Enemy = Fac::OuterRim;

class FleetBattleScreen : public ::testing::Test {
protected:
    const DailyRuleScreens dailyRuleScreens;
    // Declared before boxes, which is built from it. Members are destroyed in reverse order, so
    // the script outlives its recorder.
    ScriptedEventSource script;
    BoxRecorder boxes{script};
    // The player's move whenever the battle screen waits with nothing queued; false lets the
    // clock run on to the duel timer.
    std::function<bool(ScriptedEventSource&)> move;
    // What the personal attacks end with.
    bool enemyDestroyed = true;
    bool playerLost = false;
    std::vector<EncounterAnnouncement> fights;
    std::optional<EncounterStandIn> encounters;

    void SetUp() override
    {
        SetUpTestGalaxy(7);
        PlaySoundEffects = 0;
        BlindMode = 0;
        CreateCombatScreens();
        PlayerShip[Ship::System] = Home;
        StarSystems[Home][Sys::Sieged] = 0;
        Player[PlayerF::Lives] = 2;
        // The capture saves the script's present policy before the new one replaces it. The saved
        // policy is asked first, and the battle move gets its turn only when that one has nothing
        // to do.
        script.SetIdlePolicy([this, answer = script.GetIdlePolicy()](ScriptedEventSource& source) {
            if (answer(source)) return true;
            // With another form on top, such as a message box, clicks meant for Form28 must not be
            // queued. Returning false also covers tests that have set no move.
            if (Application::Instance().TopModalForm() != Form28 || !move) return false;
            return move(source);
        });
        // Records the announcement, then reports the result the way the battle reads it, through
        // Ship::InPlay. The flags are read at call time, so a test may set them after SetUp.
        encounters.emplace([this](const EncounterAnnouncement& a) {
            fights.push_back(a);
            EnemyShip[Ship::InPlay] = enemyDestroyed ? 0 : 1;
            if (playerLost) PlayerShip[Ship::InPlay] = 0;
        });
    }
    void TearDown() override
    {
        encounters.reset();
        GameEnded = 0;
    }

    static void Start(uint64_t seed, int32_t kind = FleetBattleKind::Plain)
    {
        // Seeding directly before the start makes the fleets depend on the seed alone, not on
        // draws made by earlier battles in the same test.
        SeedRandom(seed);
        StartFleetBattle(2, Enemy, 1, kind);
    }
    // Refreshes the screen from the fleet tables and runs it modally. The tests check results
    // right after this call, so their move has to bring the battle to an end by victory, defeat,
    // retreat or quitting.
    static void Show()
    {
        CombatScreens().RefreshFleetBattle();
        CombatScreens().ShowFleetBattleScreen();
    }

    // The shown blip of that side with the highest row, or null.
    static Image* LastBlip(bool enemy)
    {
        TForm28& f = *Form28;
        std::vector<Image*> blips;
        if (enemy) {
            // The blip arrays are used from index 1, hence the begin() + 1 here and below.
            blips.insert(blips.end(), f.Enemy_Battleship.begin() + 1, f.Enemy_Battleship.end());
            blips.insert(blips.end(), f.Enemy_Ship.begin() + 1, f.Enemy_Ship.end());
        } else {
            blips.push_back(f.Player_Battleship1);
            blips.insert(blips.end(), f.Player_Ship.begin() + 1, f.Player_Ship.end());
        }
        Image* last = nullptr;
        // Tag holds the blip's fleet row, so the greatest Tag is the last row. With rows 1, 2 and
        // 4 shown the result is the blip of row 4; row 1 comes back only when it is alone.
        for (Image* blip : blips)
            if (blip->Visible() && (last == nullptr || blip->Tag > last->Tag)) last = blip;
        return last;
    }

    // Attacks the enemies one by one, the last row first, so the starbase comes last.
    void AttackEveryEnemyYourself()
    {
        // Called again after each fight, so the target is looked up afresh among the blips still
        // shown. With none left it queues nothing and returns false.
        move = [](ScriptedEventSource& source) {
            Image* target = LastBlip(true);
            if (target == nullptr) return false;
            // The click on the blip selects the target, and Interface5 then starts the personal
            // attack on it.
            source.Click(*target).Click("Form28", "Interface5");
            return true;
        };
    }

    // Sums the role values of the rows present. It has to be read before the battle, because
    // destroyed rows lose their Present flag and drop out of the sum.
    static int32_t EnemyValue()
    {
        int32_t value = 0;
        for (int32_t row = FirstFleetRow; row <= LastFleetRow; ++row)
            if (EnemyFleet[row][FleetShip::Present] != 0) value += FleetRoleValue(EnemyFleet[row][FleetShip::Role]);
        return value;
    }

    // Puts Home under siege with both day counters at 10, so a later change shows which side was
    // credited. It has to follow Start in the victory test, which resets the counters itself.
    static void Besiege(int32_t attacker)
    {
        StarSystems[Home][Sys::Sieged] = 1;
        StarSystems[Home][Sys::SiegeAttacker] = attacker;
        StarSystems[Home][Sys::SiegeDaysWonAttacker] = 10;
        StarSystems[Home][Sys::SiegeDaysWonDefender] = 10;
    }

    // Aims at the middle of a square as wide as the title bar is high, at the bar's right end.
    // With a bar 20 high, that is 10 in from the right edge and 10 down from the top.
    void ClickCloseBox(ScriptedEventSource& source)
    {
        const Rect r = Form28->ScreenRect();
        source.ClickAt(r.x + r.w - Form::TitleBarHeight / 2, r.y + Form::TitleBarHeight / 2);
    }
};

TEST_F(FleetBattleScreen, ASeededBattleEndsInEachVictoryGrade)
{
    const int32_t player = Player[PlayerF::Faction];
    struct Case {
        const char* name;
        int32_t besieger;  // 0 no siege
        int32_t earlierLosses;
        const char* topic;
        int32_t attackerDays, defenderDays;
    };
    // A win in a siege adds 30 days to the side of the player's faction: 10 becomes 40 for the
    // attacker or for the defender. The last case has the same siege as the second, but 100
    // earlier losses lower the grade and leave both counters at 10.
    const Case cases[] = {
        {"no siege", 0, 0, "Victory!", 10, 10},
        {"the player's faction besieges", player, 0, "Decisive victory!", 40, 10},
        {"the player's faction defends", Enemy, 0, "Decisive victory!", 10, 40},
        {"too many losses", player, 100, "Average victory!", 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.Clear();
        fights.clear();
        // The same seed for each case gives the same enemy fleet, so only the siege and the losses
        // differ.
        Start(3);
        StarSystems[Home][Sys::SiegeDaysWonAttacker] = 10;
        StarSystems[Home][Sys::SiegeDaysWonDefender] = 10;
        if (c.besieger != 0) Besiege(c.besieger);
        // Set after Start and before the battle is played, as if these losses had already happened
        // in it.
        FleetBattleLosses = c.earlierLosses;
        const int32_t value = EnemyValue();
        // Counted before the fights, since the number of personal attacks is checked against it:
        // one fight for each enemy row.
        const size_t enemies = static_cast<size_t>([] {
            int n = 0;
            for (int32_t row = FirstFleetRow; row <= LastFleetRow; ++row) n += EnemyFleet[row][FleetShip::Present] != 0;
            return n;
        }());
        AttackEveryEnemyYourself();
        Show();
        EXPECT_EQ(fights.size(), enemies);
        ASSERT_GE(boxes.Count(), 1u);
        // The last box is the one that carries the grade, so the check does not depend on how many
        // boxes came before it.
        EXPECT_EQ(boxes[boxes.Count() - 1].topic, c.topic);
        EXPECT_EQ(FleetBattleWon, 1);
        EXPECT_EQ(FleetBattleScore, value + 5) << "the last enemy's value and 5 more";
        EXPECT_EQ(StarSystems[Home][Sys::SiegeDaysWonAttacker], c.attackerDays);
        EXPECT_EQ(StarSystems[Home][Sys::SiegeDaysWonDefender], c.defenderDays);
        EXPECT_FALSE(Form28->Visible());
        // Without this the siege of one case would still stand in the next, and a case without a
        // besieger would not be one.
        StarSystems[Home][Sys::Sieged] = 0;
    }
    // fights is emptied at the start of each case, so these checks look at the first announcement
    // of the last case.
    ASSERT_FALSE(fights.empty());
    EXPECT_EQ(fights[0].topic, "Hostile encounter!");
    EXPECT_EQ(fights[0].text.front(), '"');
    EXPECT_FALSE(fights[0].travelScreenMakesWay) << "the battle and the travel screen stay under the combat";
}

TEST_F(FleetBattleScreen, LosingThePlayersShipLosesTheBattleAndSpendsALife)
{
    // The enemy survives and the player's ship does not, so the first personal attack already
    // decides the battle.
    enemyDestroyed = false;
    playerLost = true;
    // Two lives come first because that case expects GameEnded to be 0, and the case with one life
    // sets it to 1. With a life to spare the ship is back in play afterwards; with the last one it
    // stays out and the game ends.
    for (int32_t lives : {2, 1}) {
        boxes.Clear();
        Player[PlayerF::Lives] = lives;
        PlayerShip[Ship::InPlay] = 1;
        Start(4);
        AttackEveryEnemyYourself();
        Show();
        ASSERT_GE(boxes.Count(), 1u);
        EXPECT_EQ(boxes[0].topic, "Your fleet destroyed!");
        EXPECT_EQ(FleetBattleWon, 0);
        EXPECT_EQ(PlayerShip[Ship::InPlay], lives > 1 ? 1 : 0);
        EXPECT_EQ(GameEnded, lives > 1 ? 0 : 1);
    }
}

TEST_F(FleetBattleScreen, RetreatAsksAndLeavesTheFleetsAsTheyAre)
{
    Start(5);
    const TDataRow before = EnemyFleet[1];
    // Answers are used in order: 2 is no and 1 is yes. The first retreat is therefore turned down
    // and the second accepted.
    boxes.Answer("FMessage4", 2).Answer("FMessage4", 1);
    int retreats = 0;
    // Clicks retreat whenever the screen is idle, so the count shows whether the battle went on
    // after the no.
    move = [&retreats](ScriptedEventSource& source) {
        ++retreats;
        source.Click("Form28", "Interface16");
        return true;
    };
    Show();
    EXPECT_EQ(retreats, 2) << "a no keeps the battle going";
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Retreat?", "Retreat?"}));
    EXPECT_EQ(FleetBattleWon, 0);
    EXPECT_EQ(EnemyFleet[1], before);
}

TEST_F(FleetBattleScreen, AnEscortDuelsOnTheTimerUntilOneOfThemFalls)
{
    // Who wins a duel depends on the rolls, so several seeds are played and the checks below hold
    // for either outcome.
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        boxes.Clear();
        Start(seed);
        // One point leaves room to see the shields grow when the order is given.
        PlayerShip[Ship::Shields] = 1;
        int phase = 0;
        int32_t escortRow = 0, enemyRow = 0;
        int32_t shieldsWhenOrdered = 0;
        move = [&](ScriptedEventSource& source) {
            // The timer runs only during a duel. The first idle moment after the order records the
            // shields, and returning false lets the clock reach the next tick instead of queueing
            // a click.
            if (Form28->Timer1->Enabled()) {
                if (shieldsWhenOrdered == 0) shieldsWhenOrdered = PlayerShip[Ship::Shields];
                return false;  // the duel runs on the clock
            }
            // The first idle call selects the escort and its target and gives the order with
            // Interface6. The next call with the timer off means the duel is over, so the battle
            // is left by a confirmed retreat.
            if (phase++ == 0) {
                Image* escort = LastBlip(false);
                Image* enemy = LastBlip(true);
                // The rows are kept because the blips no longer tell them once a ship has fallen.
                escortRow = escort->Tag;
                enemyRow = enemy->Tag;
                source.Click(*escort).Click(*enemy).Click("Form28", "Interface6");
                return true;
            }
            boxes.Answer("FMessage4", 1);
            source.Click("Form28", "Interface16");
            return true;
        };
        Show();
        // LastBlip falls back to row 1 when the player has no escort, which would make the duel
        // checks meaningless.
        ASSERT_NE(escortRow, 1) << "an escort, not the flagship";
        const int32_t max = GetMaxShields(PlayerShip[Ship::ShipClass], PlayerShip[Ship::EngineType],
                                          PlayerShip[Ship::CargoUpgrade]);
        // The order brings an eighth of the maximum, rounded down and capped at the maximum. With
        // a maximum of 100, 1 + 12 gives 13.
        EXPECT_EQ(shieldsWhenOrdered, std::min(max, 1 + max / 8));
        const bool escortLost = PlayerFleet[escortRow][FleetShip::Present] == 0;
        const bool enemyLost = EnemyFleet[enemyRow][FleetShip::Present] == 0;
        EXPECT_TRUE(escortLost || enemyLost);
        // Role is still readable in a row whose Present flag is 0, which is what lets the losses
        // and the score be worked out after the duel.
        EXPECT_EQ(FleetBattleLosses, escortLost ? FleetRoleValue(PlayerFleet[escortRow][FleetShip::Role]) : 0);
        // A missile that hits spends itself and counts as a row worth 5.
        const bool spentMissile = enemyLost && escortLost && EnemyFleet[enemyRow][FleetShip::ShipClass] == FleetClass::CruiseMissile;
        if (enemyLost) {
            EXPECT_EQ(FleetBattleScore, spentMissile ? 5 : FleetRoleValue(EnemyFleet[enemyRow][FleetShip::Role]));
        }
        EXPECT_FALSE(Form28->Timer1->Enabled());
    }
}

TEST_F(FleetBattleScreen, AHittingMissileSpendsItselfOnTheEscort)
{
    bool seen = false;
    // Plays the duel without the screen, seed after seed, until one ends with both rows gone. The
    // outcome depends on the rolls, so a seed that ends otherwise is skipped.
    for (uint64_t seed = 1; seed <= 60 && !seen; ++seed) {
        SeedRandom(seed);
        PrepareFleetBattle();
        // The counters are set to zero by hand for each seed, so the checks below see this duel
        // alone.
        FleetBattleScore = FleetBattleLosses = 0;
        SetFleetRow(PlayerFleet[2], 1, PickFleetShipType(3, 1), FleetRole::Escort);
        // The turret in row 1 takes no part in the duel. It keeps an enemy present, so the
        // missile's end must not count as winning the battle.
        SetFleetRow(EnemyFleet[1], Enemy, FleetClass::OrbitalTurrets, FleetRole::Battleship);
        SetFleetRow(EnemyFleet[2], Enemy, FleetClass::CruiseMissile, FleetRole::Escort);
        SelectedOwnShip = 2;
        SelectedEnemyShip = 2;
        // Each call is one step of the duel, and false means it is over. The timer is not needed
        // here.
        while (FleetDuelTick()) {}
        if (EnemyFleet[2][FleetShip::Present] != 0 || PlayerFleet[2][FleetShip::Present] != 0) continue;
        seen = true;
        EXPECT_EQ(FleetBattleScore, 5) << "an emptied selection counts as a row worth 5";
        EXPECT_EQ(FleetBattleLosses, 1);
        EXPECT_EQ(FleetBattleWon, 0) << "the turret is still there";
    }
    // Guards against a run in which no seed gave the wanted outcome and the checks above were
    // never reached.
    EXPECT_TRUE(seen);
}

TEST_F(FleetBattleScreen, TheStarbaseWaitsUntilItsEscortsAreGoneAPirateBaseDoesNot)
{
    Start(6, FleetBattleKind::StarbaseAttack);
    SetFleetRow(PlayerFleet[2], 1, PickFleetShipType(3, 1), FleetRole::Escort);
    // An enemy escort in row 2 is what covers the starbase in row 1, so it is set explicitly
    // rather than left to the seed.
    SetFleetRow(EnemyFleet[2], Enemy, FleetClass::OrbitalTurrets, FleetRole::Escort);
    SelectedEnemyShip = 1;
    // Both ways of attacking are tried on the covered starbase, the personal attack and the
    // escort's order. Each shows its own N/A box, and no encounter is announced.
    AttackTargetYourself();
    SelectedOwnShip = 2;
    EXPECT_FALSE(OrderSelectedShipToAttack());
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"N/A", "N/A"}));
    EXPECT_TRUE(fights.empty());

    boxes.Clear();
    // Only row 1 changes. The escort in row 2 is still there, so the accepted order shows that it
    // does not cover a pirate base.
    SetFleetRow(EnemyFleet[1], 0, FleetClass::PirateBase, FleetRole::SpaceStation);
    EXPECT_TRUE(OrderSelectedShipToAttack());
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(FleetBattleScreen, OrdersNeedAnEscortAndATarget)
{
    Start(6);
    struct Case {
        int32_t own, enemy;
        const char* topic;
    };
    // Each case has one thing wrong: no own ship selected, the flagship in row 1 selected, or no
    // target. Row 2 is made an escort so that the last case fails on its target alone.
    const Case cases[] = {{0, 1, "Who?"}, {1, 1, "Not an escort"}, {2, 0, "No target"}};
    SetFleetRow(PlayerFleet[2], 1, PickFleetShipType(3, 1), FleetRole::Escort);
    for (const Case& c : cases) {
        boxes.Clear();
        SelectedOwnShip = c.own;
        SelectedEnemyShip = c.enemy;
        EXPECT_FALSE(OrderSelectedShipToAttack());
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes[0].topic, c.topic);
    }
}

TEST_F(FleetBattleScreen, TheEmergencyRechargeWorksOnceAndMayCostHalfTheCrew)
{
    bool breach = false;
    // Whether the reactor breaches is rolled, so seeds are tried until it happens. The seeds
    // before that check the harmless outcome.
    for (uint64_t seed = 1; seed <= 20 && !breach; ++seed) {
        Start(seed);
        boxes.Clear();
        PlayerShip[Ship::Shields] = 1;
        // Odd numbers show the rounding: halved, 9, 7, 5 and 3 become 4, 3, 2 and 1. The four crew
        // fields lie one after another from Ship::Crewmen.
        const int32_t crew[] = {9, 7, 5, 3};
        for (int i = 0; i < 4; ++i) PlayerShip[Ship::Crewmen + i] = crew[i];
        boxes.Answer("FMessage4", 1);
        EmergencyShieldRecharge();
        EXPECT_EQ(PlayerShip[Ship::Shields], GetMaxShields(PlayerShip[Ship::ShipClass], PlayerShip[Ship::EngineType],
                                                           PlayerShip[Ship::CargoUpgrade]));
        // The first box is the question answered with yes, the second reports the outcome. The
        // size is asserted because boxes[1] is read next.
        ASSERT_EQ(boxes.Count(), 2u);
        breach = boxes[1].topic == "Reactor breach!";
        if (breach) {
            for (int i = 0; i < 4; ++i) EXPECT_EQ(PlayerShip[Ship::Crewmen + i], crew[i] / 2);
        } else {
            EXPECT_EQ(boxes[1].topic, "Success!");
            EXPECT_EQ(PlayerShip[Ship::Crewmen], 9);
        }
        // The second try in the same battle is refused with a third box, so it needs no queued
        // answer.
        EmergencyShieldRecharge();
        EXPECT_EQ(boxes[2].topic, "N/A");
    }
    EXPECT_TRUE(breach);
}

// Quitting through the close box while a duel runs: "no" keeps the battle and its duel, "yes"
// ends the game and the duel with the screen.
TEST_F(FleetBattleScreen, TheCloseBoxAsksToQuitAndStopsARunningDuel)
{
    Start(8);
    boxes.Answer("FMessage4", 2).Answer("FMessage4", 1);
    int phase = 0;
    std::vector<bool> timerOn;
    // The first call starts the duel. The next two note whether the timer runs and then click the
    // close box, so the second note shows that the no left the duel going.
    move = [&](ScriptedEventSource& source) {
        switch (phase++) {
        case 0: source.Click(*LastBlip(false)).Click(*LastBlip(true)).Click("Form28", "Interface6"); return true;
        case 1:
        case 2:
            timerOn.push_back(Form28->Timer1->Enabled());
            ClickCloseBox(source);
            return true;
        default: return false;
        }
    };
    Show();
    EXPECT_EQ(timerOn, (std::vector<bool>{true, true}));
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Quit game?", "Quit game?"}));
    EXPECT_EQ(GameEnded, 1);
    EXPECT_FALSE(Form28->Timer1->Enabled());
    EXPECT_EQ(FleetBattleCloseAllowed, 0);
}

// The labels of the mode for the visually impaired give single per cents of the points: just under
// half the shields read 49 % where the bar shows step 12 of 25 (48 %).
TEST_F(FleetBattleScreen, ShieldAndExperienceLabelsArePerCentsOfThePoints)
{
    BlindMode = 1;
    Start(9);
    SelectedEnemyShip = 1;
    SelectedOwnShip = 1;
    // Both rows get just under half their shields. With 100 points, 100 * 499 / 1000 is 49, so the
    // label must read 49 %. The assertion on 100 points keeps the rounding from pushing a small
    // maximum to 48 % or less.
    for (TDataRow* row : {&EnemyFleet[1], &PlayerFleet[1]}) {
        const int32_t most = GetShipClassValue((*row)[FleetShip::ShipClass], ShipAttr::MaxShields);
        ASSERT_GE(most, 100);
        (*row)[FleetShip::Shields] = most * 499 / 1000;
    }
    Player[PlayerF::Level] = 1;
    Player[PlayerF::ExperiencePoints] = 2000;
    const int32_t playerMost = GetShipMaxShields(PlayerShip[Ship::ShipClass], PlayerSide);
    ASSERT_GE(playerMost, 100);
    PlayerShip[Ship::Shields] = playerMost * 499 / 1000;
    // The labels and the bar are filled from the tables by this call, so it comes after the
    // shields, level and experience are set.
    CombatScreens().RefreshFleetBattle();
    const TForm28& f = *Form28;
    EXPECT_EQ(f.EInterface7->PictureName(), "Travelscreen_ShieldBar_12.jpg");
    EXPECT_EQ(f.BlindCompatibility_Label[4]->Caption(), "Enemy ships shields: 49%");
    EXPECT_EQ(f.BlindCompatibility_Label[5]->Caption(), "Friendly ships shields: 49%");
    EXPECT_EQ(f.BlindCompatibility_Label[2]->Caption(), "Your shields: 49%");
    EXPECT_EQ(f.BlindCompatibility_Label[3]->Caption(), "Experience 50% until level up.");
}

// The ships fly on the window's sky: where a ship's picture is black (its corners), the window shows
// the sky it shows with the ship gone, not a black square.
TEST_F(FleetBattleScreen, TheShipsLieOnTheSkyWithoutTheirPicturesBlack)
{
    Application::Instance().SetSky("Desktop_Space_4x3.jpg");
    Start(9);
    CombatScreens().RefreshFleetBattle();
    Form28->Show();
    TForm28& f = *Form28;
    std::vector<Image*> ships{f.Player_Battleship1};
    ships.insert(ships.end(), f.Player_Ship.begin() + 1, f.Player_Ship.end());
    ships.insert(ships.end(), f.Enemy_Battleship.begin() + 1, f.Enemy_Battleship.end());
    ships.insert(ships.end(), f.Enemy_Ship.begin() + 1, f.Enemy_Ship.end());
    // Hidden blips are dropped because hiding them would change nothing in the window. At least
    // three must remain, or the loop would prove little.
    std::erase_if(ships, [](const Image* ship) { return !ship->Visible(); });
    ASSERT_GE(ships.size(), 3u);
    for (Image* ship : ships) {
        SCOPED_TRACE(ship->Name);
        const Rect face = ship->ShownPictureRect();
        const Rect form = f.ScreenRect();
        // Turns screen coordinates into window coordinates and steps one pixel in from the corner.
        // A face at x 300 in a window at x 100 gives 201.
        const Point corner{face.x - form.x + 1, face.y - form.y + 1};
        const PicturePtr withShip = CaptureForm(f);
        // The second capture differs from the first only by this ship, so it shows what lies
        // behind it. The ship is shown again before the next one is examined.
        ship->Hide();
        const PicturePtr sky = CaptureForm(f);
        ship->Show();
        ASSERT_TRUE(withShip && sky);
        // Pixels are stored row by row, hence y * width + x. The mask drops the top byte, so only
        // the 24 colour bits are compared.
        const auto at = [&](const Picture& p) { return p.Pixels()[size_t(corner.y) * size_t(p.Width()) + size_t(corner.x)] & 0xFFFFFFu; };
        // If the sky were black at this spot, a black corner would pass the comparison below
        // unnoticed.
        EXPECT_NE(at(*sky), 0u) << "no sky to see";
        EXPECT_EQ(at(*withShip), at(*sky)) << "the ship's corner at (" << corner.x << ", " << corner.y << ") is not the sky";
    }
    f.Hide();
    Application::Instance().SetSky("");
}

TEST_F(FleetBattleScreen, Screenshots)
{
    for (uint8_t blind : {0, 1}) {
        BlindMode = blind;
        Start(9, FleetBattleKind::StarbaseAttack);
        SelectedEnemyShip = 1;
        SelectedOwnShip = 2;
        bool shot = false;
        boxes.Answer("FMessage4", 1);
        // The capture is made inside the move because the form is on screen only while Show runs.
        // The flag keeps it to one picture per mode, and the confirmed retreat then closes the
        // screen.
        move = [&shot, blind](ScriptedEventSource& source) {
            if (!shot) {
                shot = true;
                const TForm28& f = *Form28;
                EXPECT_TRUE(f.Panel11->Visible());
                EXPECT_EQ(f.Label14->Caption(), "\"" + GetShipClassName(FleetClass::Starbase) + "\" class");
                EXPECT_EQ(f.Label15->Caption(), "Space station");
                EXPECT_EQ(f.Enemy_Battleship[1]->PictureName(), "station_red_on.bmp");
                // Own row 2 is selected, so the flagship shows its off picture, while the selected
                // starbase shows the on one.
                EXPECT_EQ(f.Player_Battleship1->PictureName(), "ship_blue_large_left_off.bmp");
                EXPECT_EQ(f.Enemy_Battleship_Text[1]->Visible(), blind == 1);
                SaveScreenshot(CaptureForm(f), blind ? "fleet_battle_blind" : "fleet_battle");
            }
            source.Click("Form28", "Interface16");
            return true;
        };
        Show();
    }
}

} // namespace
