// A fleet officer's career played through the real screens: a new game from the start menu, a
// pirate too strong for a new captain and the life it costs, the game saved and loaded, the
// missions of the board won and lost on the combat screen, two promotions with their ceremonies
// and skill choices, marines hired for a boarding won on the crew combat screen, a siege of the
// home system broken by a strike fought as a fleet battle, and the retirement into the high-score
// table. Each fight's enemy is put in place (a pirate on the scope, a hunt on the board), so that
// the draws of a new game and its first weeks do not decide the career, and the seed set before
// each fight fixes its outcome.
#include "careers/MilitaryPlay.h"

#include "combat/CombatLog.h"
#include "combat/CombatState.h"
#include "combat/FleetBattle.h"
#include "crew/CrewCombat.h"
#include "crew/Screen_CrewHiring.h"
#include "platform/Image.h"
#include "shell/Screen_StartMenu.h"
#include "simulation/MissionBriefings.h"
#include "simulation/MissionKinds.h"
#include "state/Abilities.h"
#include "state/GameData_Character.h"
#include "state/GameData_Ships.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/HighScoreRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/RadarContactRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "trade/Screen_Missions.h"
#include "trade/Screen_Planet.h"
#include "travel/Screen_Travel.h"

#include <filesystem>
#include <string>

namespace {

constexpr int32_t FleetOfficer = 3;
constexpr int32_t Paladin = 7;  // the fleet officer's corvette in the Federation
constexpr int32_t Orca = 26;
constexpr int SensorsIcon = 5;
constexpr uint64_t NewGameSeed = 1;
constexpr uint64_t LostFightSeed = 1;
constexpr uint64_t FirstMissionSeed = 1;
constexpr uint64_t SecondMissionSeed = 21;
constexpr uint64_t ThirdMissionSeed = 1;
constexpr uint64_t FourthMissionSeed = 10;
constexpr uint64_t BoardingSeed = 11;
constexpr uint64_t StrikeSeed = 4;
// Promotions come at levels 4 and 7.
constexpr int32_t LevelBeforePromotion = 3;
constexpr int32_t LevelBeforeSecondPromotion = 6;
// The fleet officer's skill tree: EMP, which opens "Boarding ship".
constexpr int32_t EmpSlot = 16;
constexpr int32_t BoardingSlot = 17;
constexpr int32_t SiegeLength = 300;
constexpr int32_t SpottedPirateLevel = 0;
constexpr int32_t SpottedPirateDays = 5;
constexpr int32_t HuntSlot = 1;
constexpr int32_t Pirates = 0;
constexpr int32_t HuntRewardPerSize = 5000;  // by the sizes of both ships, the middle of what a board pays
// The pirates' ships of the hunts.
constexpr int32_t Starwolf = 1;
constexpr int32_t BlackWidow = 24;
constexpr int32_t PirateCorvette = 6;

// Puts a pirate in that ship class on the scope, in its first slot: which pirates a new game's
// first days bring hangs on every draw before them, and the career needs this one.
void SpotAPirate(int32_t shipClass)
{
    TDataRow& contact = RadarContacts[1];
    contact[Radar::Present] = 1;
    contact[Radar::ShipClass] = shipClass;
    contact[Radar::Kind] = Radar::KindPirate;
    contact[Radar::Level] = SpottedPirateLevel;
    contact[Radar::Faction] = 0;
    contact[Radar::DaysLeft] = SpottedPirateDays;
    contact[Radar::Speciality] = Radar::Ordinary;
    contact[Radar::Hailed] = 0;
    contact[Radar::MissionTarget] = 0;
}

// The first planet of the system other than the ship's place.
int32_t AnotherPlanet(int32_t system)
{
    for (int32_t l = 1; l <= LastLocation; ++l)
        if (l != PlayerShip[Ship::Location] && Locations[system][l][Loc::Exists] > 0 && Locations[system][l][Loc::Kind] > 0)
            return l;
    return 0;
}

// Puts a hunt for a pirate in that class at another planet of the ship's system on the board.
TDataRow PostHunt(int32_t enemyClass, int32_t enemyFaction)
{
    const int32_t system = PlayerShip[Ship::System];
    TDataRow& hunt = MissionBoards[system][HuntSlot];
    hunt.fill(0);
    hunt[Mission::Present] = 1;
    hunt[Mission::Kind] = MissionKind::SearchAndDestroy;
    hunt[Mission::Reward] =
        GetShipSizeClass(enemyClass) * GetShipSizeClass(PlayerShip[Ship::ShipClass]) * HuntRewardPerSize;
    hunt[Mission::TargetSystem] = system;
    hunt[Mission::TargetLocation] = AnotherPlanet(system);
    hunt[Mission::EnemyClass] = enemyClass;
    hunt[Mission::EnemyFaction] = enemyFaction;
    BriefMission(MissionKind::SearchAndDestroy, BriefingMode::Offer, system, HuntSlot);
    return hunt;
}

int32_t PirateContact()
{
    for (int32_t c = 1; c <= LastRadarContact; ++c)
        if (RadarContacts[c][Radar::Present] > 0 && RadarContacts[c][Radar::Kind] == Radar::KindPirate) return c;
    return 0;
}

// The last military battleship of the ship classes.
int32_t ABattleship()
{
    int32_t battleship = 0;
    for (int32_t c = 1; c <= LastShipClass; ++c)
        if (GetShipSizeClass(c) == 5 && GetShipClassValue(c, ShipAttr::Role) == MilitaryRole) battleship = c;
    return battleship;
}

// What the career checks at its milestones.
struct Milestone {
    int32_t credits, date, system, location, shipClass, rank, level, lives;

    static Milestone Now()
    {
        return {Player[PlayerF::Credits], GameDate, PlayerShip[Ship::System], PlayerShip[Ship::Location],
                PlayerShip[Ship::ShipClass], Player[PlayerF::Rank], Player[PlayerF::Level], Player[PlayerF::Lives]};
    }
};

class MilitaryCareer : public MilitaryPlay {
protected:
    bool Shown(const std::string& box, const std::string& topic = {}) const
    {
        for (const ShownBox& shown : boxes.Boxes())
            if (shown.box == box && (topic.empty() || shown.topic == topic)) return true;
        return false;
    }

    Milestone at{};
    int32_t homePlanet = 0;
    // The mission last taken from the board, as the board offered it.
    TDataRow offer{};

    // A pirate in that class shows up; the captain opens the sensors, picks him and attacks.
    void AttackAPirate(int32_t shipClass, uint64_t seed)
    {
        Then([shipClass] { SpotAPirate(shipClass); });
        Click(*TravelScreenInUse().TravelIcon[SensorsIcon]);
        Then([this, seed] {
            const int32_t pirate = PirateContact();
            ASSERT_GT(pirate, 0) << "a pirate on the scope";
            SeedRandom(seed);
            script.Click("Form14", "RadarBlip" + std::to_string(pirate)).Click("Form14", "Interface6");
        });
    }

    // Takes a search-and-destroy mission of the board against a pirate in that class at another
    // planet of the ship's system and flies to its target, where the enemy waits. The board is
    // given the offer: which hunts a board shows hangs on every draw of the weeks before.
    void HuntForTheBoard(int32_t enemyClass, uint64_t seed, int32_t enemyFaction = Pirates)
    {
        Then([this, enemyClass, enemyFaction] { offer = PostHunt(enemyClass, enemyFaction); });
        Click(*TravelScreenInUse().TravelIcon[TravelIconMissions]);
        Then([this] { script.Click(*Form13->PicMission[size_t(HuntSlot)]); });
        Click("Form13", "Label2");  // "Accept mission"
        Then([this, seed] {
            EXPECT_EQ(ActiveMission[Mission::Kind], MissionKind::SearchAndDestroy);
            EXPECT_EQ(ActiveMission[Mission::EnemyClass], offer[Mission::EnemyClass]);
            SeedRandom(seed);
            script.DoubleClick("Form2", "Pic_Planet" + std::to_string(offer[Mission::TargetLocation]));
        });
    }

    // Lands at the planet where the career began. The first double-click flies there, the next
    // lands; a story met on landing may end a visit.
    void LandAtHome()
    {
        for (int click = 0; click < 3; ++click)
            Then([this] {
                if (!Form6->Visible()) script.DoubleClick("Form2", "Pic_Planet" + std::to_string(homePlanet));
            });
    }

    // Saves the game into `file` through the options panel, or loads it from there.
    void SaveOrLoad(const std::string& button, const std::filesystem::path& file)
    {
        Click(*TravelScreenInUse().TravelIcon[TravelIconOptions])
            .Then([this, button, file] { script.Click("Form2", button).Type(file.string()).Key(Keys::Return); })
            .Click(*TravelScreenInUse().TravelIcon[TravelIconOptions]);
    }
};

TEST_F(MilitaryCareer, AFleetOfficerFromTheStartMenuToTheFront)
{
    const std::filesystem::path saved = user.SavedGame("officer");
    SeedRandom(NewGameSeed);
    NewCaptain("Interface4", FleetOfficer);
    Then([&] {
        at = Milestone::Now();
        homePlanet = at.location;
        EXPECT_EQ(at.date, 1);
        EXPECT_EQ(at.shipClass, Paladin);
        EXPECT_EQ(Player[PlayerF::Faction], Fac::Federation);
        EXPECT_EQ(at.rank, 1);
        EXPECT_EQ(at.level, 1);
        EXPECT_GT(at.lives, 1);
        EXPECT_GT(at.credits, 0);
    });

    // A pirate in an Orca: its missile breaks through the corvette's shields before the guns have
    // worn his down, and the ship is lost.
    AttackAPirate(Orca, LostFightSeed);
    Then([&] {
        EXPECT_NE(CombatLogText().find("Your ship is destroyed"), std::string::npos) << CombatLogText();
        EXPECT_EQ(Player[PlayerF::Lives], at.lives - 1) << "a new chance costs a life";
        EXPECT_EQ(PlayerShip[Ship::InPlay], 1);
        EXPECT_EQ(PlayerShip[Ship::Shields], GetShipMaxShields(Paladin, PlayerSide)) << "the ship is restored";
        EXPECT_EQ(GameDate, at.date + 1) << "the attack costs a day";
        EXPECT_EQ(PlayerShip[Ship::System], at.system);
        EXPECT_EQ(GameEnded, 0);
        at = Milestone::Now();
    });

    SaveOrLoad("OptionsInterface3", saved);
    Then([&] {
        EXPECT_TRUE(std::filesystem::exists(saved));
        // What the loaded game must bring back.
        Player[PlayerF::Credits] = 1;
        PlayerShip[Ship::ShipClass] = 1;
    });
    SaveOrLoad("OptionsInterface5", saved);
    Then([&] {
        EXPECT_EQ(Player[PlayerF::Credits], at.credits);
        EXPECT_EQ(PlayerShip[Ship::ShipClass], at.shipClass);
        EXPECT_EQ(Player[PlayerF::Lives], at.lives);
        EXPECT_EQ(GameDate, at.date + 1) << "loading passes a day";
        EXPECT_EQ(PlayerShip[Ship::System], at.system);
        at = Milestone::Now();
    });

    // A pirate fighter at another planet of the system.
    HuntForTheBoard(Starwolf, FirstMissionSeed);
    Then([&] {
        EXPECT_EQ(EnemyShip[Ship::InPlay], 0) << CombatLogText();
        EXPECT_EQ(ActiveMission[Mission::Present], 0) << "the mission is completed";
        EXPECT_GE(Player[PlayerF::Credits], at.credits + offer[Mission::Reward]);
        EXPECT_EQ(PlayerShip[Ship::Location], offer[Mission::TargetLocation]);
        EXPECT_GT(GameDate, at.date);
        EXPECT_GT(Player[PlayerF::ExperiencePoints], 0);
        at = Milestone::Now();
        // The patrols of the next months are not played one by one: the officer is a level short
        // of his first promotion, and one more victory away from it.
        Player[PlayerF::Level] = LevelBeforePromotion;
        Player[PlayerF::ExperiencePoints] = GetExperienceForLevel(LevelBeforePromotion) - 1;
    });

    // A Black widow at another planet; the victory is his first promotion, with its ceremony and the
    // choice of a new skill on the skill screen.
    Then([&] { skillChoices.push_back(EmpSlot); });
    HuntForTheBoard(BlackWidow, SecondMissionSeed);
    Then([&] {
        EXPECT_EQ(EnemyShip[Ship::InPlay], 0) << CombatLogText();
        EXPECT_EQ(Player[PlayerF::Level], LevelBeforePromotion + 1);
        EXPECT_EQ(Player[PlayerF::Rank], at.rank + 1) << "promoted";
        EXPECT_EQ(Player[PlayerF::Lives], at.lives + 1) << "a promotion brings a life";
        EXPECT_TRUE(Shown("Form42")) << "the ceremony";
        EXPECT_EQ(PlayerCombatSkills[Skill::Emp], 1) << "the skill chosen on the skill screen";
        EXPECT_TRUE(skillChoices.empty());
        EXPECT_GE(Player[PlayerF::Credits], at.credits + offer[Mission::Reward]);
        at = Milestone::Now();
        Player[PlayerF::Level] = LevelBeforeSecondPromotion;
        Player[PlayerF::ExperiencePoints] = GetExperienceForLevel(LevelBeforeSecondPromotion) - 1;
    });

    // The board offers an Orca to hunt now, whose missile is again too much for the corvette:
    // the mission fails and costs a life.
    HuntForTheBoard(Orca, ThirdMissionSeed);
    Then([&] {
        EXPECT_EQ(offer[Mission::EnemyClass], Orca);
        EXPECT_EQ(ActiveMission[Mission::Present], 0);
        EXPECT_TRUE(Shown("FMessage1", "Mission failed...!"));
        EXPECT_EQ(Player[PlayerF::Lives], at.lives - 1);
        EXPECT_EQ(Player[PlayerF::Credits], at.credits);
        at = Milestone::Now();
    });

    // The next victory makes him a lieutenant commander; EMP has opened "Boarding ship" on the tree.
    Then([&] { skillChoices.push_back(BoardingSlot); });
    HuntForTheBoard(Starwolf, FourthMissionSeed);
    Then([&] {
        EXPECT_EQ(EnemyShip[Ship::InPlay], 0) << CombatLogText();
        EXPECT_EQ(Player[PlayerF::Rank], at.rank + 1);
        EXPECT_EQ(Player[PlayerF::Level], LevelBeforeSecondPromotion + 1);
        EXPECT_EQ(PlayerCombatSkills[Skill::BoardingShip], 1);
        at = Milestone::Now();
    });

    // Marines hired at the bar of the home planet fill the corvette's free berths.
    LandAtHome();
    Click("Form6", "Interface9");   // the bar
    Click("Form20", "Interface5");  // "Hire crewmen"
    Then([&] {
        const int32_t berths = GetShipClassValue(PlayerShip[Ship::ShipClass], ShipAttr::MaxCrew) -
                               PlayerShip[Ship::Crewmen] - PlayerShip[Ship::Officers] - PlayerShip[Ship::Marines];
        for (int32_t marine = 0; marine < berths; ++marine) script.Click(*Form21->PlusButton[CrewKind::Marines]);
    });
    Click("Form21", "Interface34");  // "Back"
    Click("Form20", "Interface7");   // "Close"
    Click("Form6", "Interface12");   // "Back to space"
    Then([&] {
        EXPECT_GT(PlayerShip[Ship::Marines], 0);
        EXPECT_LT(Player[PlayerF::Credits], at.credits) << "marines are paid for";
        at = Milestone::Now();
    });

    // A pirate's corvette of the board, boarded once its shields are down: the marines take the corridors
    // and the bridge on the crew combat screen with commando assaults, and the ship is captured.
    Then([&] { boardEnemies = true; });
    HuntForTheBoard(PirateCorvette, BoardingSeed);
    Then([&] {
        boardEnemies = false;
        EXPECT_NE(CombatLogText().find("Boarding - You attempt to board the enemy ship."), std::string::npos)
            << CombatLogText();
        EXPECT_EQ(LastBoardingEnd, BoardingEnd::Captured);
        EXPECT_TRUE(Shown("FMessage3", "Bridge!"));
        EXPECT_EQ(ActiveMission[Mission::Present], 0) << "the mission is completed";
        EXPECT_GE(Player[PlayerF::Credits], at.credits + offer[Mission::Reward]);
        EXPECT_EQ(Player[PlayerF::Lives], at.lives);
        at = Milestone::Now();
    });

    // The Dedivez besiege the home system. The war of this run besieges other systems (its news tell
    // of them), not this one in the weeks played: the siege is set as the war would bring it, a
    // third of its length gone and the attacker well ahead. So is the officer's crewed battleship
    // with the skill to command a fleet, which a captain reaches in years rather than weeks.
    Then([&] {
        TDataRow& home = StarSystems[PlayerShip[Ship::System]];
        ASSERT_EQ(home[Sys::Owner], Fac::Federation);
        home[Sys::Sieged] = 1;
        home[Sys::SiegeAttacker] = Fac::Dedivez;
        home[Sys::SiegeLength] = SiegeLength;
        home[Sys::SiegeDays] = SiegeLength / 3 + 1;
        home[Sys::SiegeDaysWonAttacker] = 40;
        home[Sys::SiegeDaysWonDefender] = 9;
        PlayerShip[Ship::ShipClass] = ABattleship();
        PlayerShip[Ship::Shields] = GetShipMaxShields(PlayerShip[Ship::ShipClass], PlayerSide);
        PlayerShip[Ship::Crewmen] = GetShipClassValue(PlayerShip[Ship::ShipClass], ShipAttr::MinCrew);
        PlayerAbilities[Ability::FleetControl] = 1;
        at = Milestone::Now();
    });
    // The missions icon of a besieged system opens the campaign screen; he strikes the carrier
    // group and fights the fleet battle, each enemy in a ship combat of his own.
    Click(*TravelScreenInUse().TravelIcon[TravelIconMissions]);
    Then([&] { boxes.Answer("FMessage4", 1); });  // "Attack carrier?"
    Then([&] {
        SeedRandom(StrikeSeed);
        script.Click("Form25", "Interface7");
    });
    Then([&] {
        EXPECT_EQ(FleetBattleWon, 1);
        EXPECT_TRUE(Shown("FMessage3", "Decisive victory!"));
        const TDataRow& home = StarSystems[at.system];
        EXPECT_EQ(home[Sys::Sieged], 0) << "the strike settles the siege at once";
        EXPECT_EQ(home[Sys::Owner], Fac::Federation);
        EXPECT_EQ(PlayerShip[Ship::InPlay], 1);
        EXPECT_EQ(GameEnded, 0);
        at = Milestone::Now();
    });

    // He retires at the bar of the planet where he began, into the high-score table.
    LandAtHome();
    Click("Form6", "Interface9");  // the bar
    Then([&] { boxes.Answer("FMessage4", 1); });  // "Retire?"
    Click("Form20", "Interface6");

    Form1->Interface6Click(*Form1->Interface6);
    EXPECT_EQ(GameEnded, 1);
    EXPECT_TRUE(Shown("Form23", "Highscore"));
    EXPECT_EQ(HighScoreData[1][HighScore::Used], 1);
    EXPECT_GT(HighScoreData[1][HighScore::Score], at.credits) << "the fortune counts, and more";
    EXPECT_EQ(HighScoreData[1][HighScore::Faction], Fac::Federation);
    EXPECT_EQ(HighScoreData[1][HighScore::Rank], at.rank);
    EXPECT_EQ(HighScoreData[1][HighScore::ShipClass], at.shipClass);
}

} // namespace
