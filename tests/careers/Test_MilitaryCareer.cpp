// A fleet officer's career played through the real screens: a new game from the start menu, a
// pirate too strong for a new captain and the life it costs, the game saved and loaded, and the
// career going on from the loaded game.
#include "careers/MilitaryPlay.h"

#include "combat/CombatLog.h"
#include "platform/Image.h"
#include "shell/Screen_StartMenu.h"
#include "state/GameData_Ships.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/RadarContactRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "travel/Screen_Travel.h"

#include <filesystem>
#include <string>

namespace {

constexpr int32_t FleetOfficer = 3;
constexpr int32_t Paladin = 7;  // the fleet officer's corvette in the Federation
constexpr int SensorsIcon = 5;
constexpr uint64_t NewGameSeed = 1;
constexpr uint64_t LostFightSeed = 1;

int32_t PirateContact()
{
    for (int32_t c = 1; c <= LastRadarContact; ++c)
        if (RadarContacts[c][Radar::Present] > 0 && RadarContacts[c][Radar::Kind] == Radar::KindPirate) return c;
    return 0;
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
    Milestone at{};

    // Opens the sensors, picks the first pirate on the scope and attacks it.
    void AttackAPirate(uint64_t seed)
    {
        Click(*TravelScreenInUse()->TravelIcon[SensorsIcon]);
        Then([this, seed] {
            const int32_t pirate = PirateContact();
            ASSERT_GT(pirate, 0) << "a pirate on the scope";
            SeedRandom(seed);
            script.Click("Form14", "RadarBlip" + std::to_string(pirate)).Click("Form14", "Interface6");
        });
    }

    // Saves the game into `file` through the options panel, or loads it from there.
    void SaveOrLoad(const std::string& button, const std::filesystem::path& file)
    {
        Click(*TravelScreenInUse()->TravelIcon[TravelIconOptions])
            .Then([this, button, file] { script.Click("Form2", button).Type(file.string()).Key(Keys::Return); })
            .Click(*TravelScreenInUse()->TravelIcon[TravelIconOptions]);
    }

    void QuitToTheStartMenu()
    {
        Then([this] { script.CloseWindow(); });
        boxes.Answer("FMessage4", 1);
    }
};

TEST_F(MilitaryCareer, AFleetOfficerFromTheStartMenuToTheFront)
{
    const std::filesystem::path saved = user.UserFolder() / "officer.vg2";
    SeedRandom(NewGameSeed);
    NewCaptain("Interface4", FleetOfficer);
    Then([&] {
        at = Milestone::Now();
        EXPECT_EQ(at.date, 1);
        EXPECT_EQ(at.shipClass, Paladin);
        EXPECT_EQ(Player[PlayerF::Faction], Fac::Federation);
        EXPECT_EQ(at.rank, 1);
        EXPECT_EQ(at.level, 1);
        EXPECT_GT(at.lives, 1);
        EXPECT_GT(at.credits, 0);
    });

    // The first pirate on the scope flies an Orca: its missile breaks through the corvette's shields
    // before the guns have worn his down, and the ship is lost.
    AttackAPirate(LostFightSeed);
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
    });

    QuitToTheStartMenu();
    Form1->Interface6Click(*Form1->Interface6);
}

} // namespace
