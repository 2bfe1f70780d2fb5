// Hiring and dismissing crew on the tables alone: where each kind is sold, the berths and the money
// a hire needs, and dismissing without a refund.
#include "crew/CrewHiring.h"
#include "crew/CrewMix.h"
#include "simulation/GalaxyFixture.h"
#include "state/records/LocationRecord.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Checks the hiring rules without a screen: CrewNotSoldHere, HireCrewMember and DismissCrewMember
// work on the global tables and return an optional refusal, where an empty one means there was no
// objection. The fixture puts an empty ship at one location of a small test galaxy, and the tests
// change that location's kind, the ship's class or the credits. The two table-driven tests share
// one ship across their cases, so each case has to write the fields it depends on.
constexpr int32_t Sys = 1;
constexpr int32_t Here = 3;

class CrewHiringRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetUpTestGalaxy(5);
        PlayerShip[Ship::System] = Sys;
        PlayerShip[Ship::Location] = Here;
        PlayerShip[Ship::CargoUpgrade] = 0;
        for (int field = Ship::Crewmen; field <= Ship::BattleDroids; ++field) PlayerShip[field] = 0;
        PlayerShip[Ship::ShipClass] = ClassWithBerths(10);
        Locations[Sys][Here][Loc::Kind] = 1;
    }

    // First class with enough berths when GetMaxCrew is asked with 0 as its second argument; 0 if
    // there is none.
    static int32_t ClassWithBerths(int32_t atLeast)
    {
        for (int32_t t = 1; t <= LastShipClass; ++t)
            if (GetMaxCrew(t, 0) >= atLeast) return t;
        return 0;
    }

    // Turns "no refusal" into an empty string, so a table can hold the expected text for both
    // outcomes.
    static std::string Text(const std::optional<CrewHiringRefusal>& refusal) { return refusal ? refusal->text : ""; }
};

TEST_F(CrewHiringRules, EachKindIsSoldOnlyWhereItBelongs)
{
    const std::string droids = "Battle droids are very dangerous weapons and are not available on the free market. "
                               "You will have to seize some on enemy ships.";
    const std::string pirates = "You can only hire pirates at pirate hideouts - not at common planets.";
    struct Case {
        int32_t placeKind;  // of the ship's location; 0 the ship lies at a hidden place in space
        int32_t kind;
        std::string refusal;
    };
    // Kinds 1 and 6 both sell regular crew. Pirates are refused at a wormhole just as at a planet,
    // and a hidden place in space gives the same kind of answer as a hideout.
    const Case cases[] = {
        {1, CrewKind::Crewmen, ""},
        {6, CrewKind::Officers, ""},
        {1, CrewKind::Pirates, pirates},
        {Loc::KindWormhole, CrewKind::Pirates, pirates},
        {Loc::KindPirateHideout, CrewKind::Pirates, ""},
        {Loc::KindPirateHideout, CrewKind::Marines,
         "You can only hire marines at normal planets. Only pirates are available at pirate hideouts."},
        {0, CrewKind::Crewmen,
         "You can only hire crewmen at normal planets. Only pirates are available at pirate hideouts."},
        {1, CrewKind::BattleDroids, droids},
    };
    for (const Case& c : cases) {
        // A location of -1 puts the ship at no listed location; the kind written below then
        // belongs to a place where the ship is not.
        PlayerShip[Ship::Location] = c.placeKind == 0 ? -1 : Here;
        Locations[Sys][Here][Loc::Kind] = c.placeKind;
        EXPECT_EQ(Text(CrewNotSoldHere(c.kind)), c.refusal) << "kind " << c.kind << " at a place of kind " << c.placeKind;
    }
}

TEST_F(CrewHiringRules, AHireNeedsABerthAndTheMoney)
{
    const int32_t berths = GetMaxCrew(PlayerShip[Ship::ShipClass], 0);
    struct Case {
        const char* name;
        int32_t credits;
        int32_t crewAboard;  // battle droids, which take berths too
        int32_t shipClass;   // 0 the fixture's
        std::string refusal;
    };
    // A marine costs 5000, so the first two cases sit on either side of the price. The last two
    // have plenty of money, which leaves the berths as the only reason to refuse.
    const Case cases[] = {
        {"hires", 5000, 0, 0, ""},
        {"short of the price", 4999, 0, 0, "Unfortunately you do not have enough money."},
        {"every berth taken", 1'000'000, berths, 0, "Your ship cannot carry more crew members!"},
        {"no berths at all", 1'000'000, 0, -1, "This kind of ship cannot carry a crew. Buy a bigger one!"},
    };
    for (const Case& c : cases) {
        int32_t noBerths = 0;
        for (int32_t t = 1; t <= LastShipClass && noBerths == 0; ++t)
            if (GetMaxCrew(t, 0) == 0) noBerths = t;
        if (c.shipClass < 0 && noBerths == 0) continue;  // every class of the data carries a crew
        // Set again for each case, because the case without berths replaces the class. The value
        // is the same as in SetUp, so berths still fits it.
        PlayerShip[Ship::ShipClass] = c.shipClass < 0 ? noBerths : ClassWithBerths(10);
        Player[PlayerF::Credits] = c.credits;
        PlayerShip[Ship::BattleDroids] = c.crewAboard;
        // Clears the marine hired by an earlier case; otherwise the expected count of 1 or 0 would
        // be off.
        PlayerShip[Ship::Marines] = 0;
        EXPECT_EQ(Text(HireCrewMember(CrewKind::Marines)), c.refusal) << c.name;
        const bool hired = c.refusal.empty();
        EXPECT_EQ(PlayerShip[Ship::Marines], hired ? 1 : 0) << c.name;
        // A refused hire must cost nothing: 5000 drops to 0, but 4999 stays 4999.
        EXPECT_EQ(Player[PlayerF::Credits], hired ? c.credits - 5000 : c.credits) << c.name;
    }
}

TEST_F(CrewHiringRules, DismissingGivesNothingBackAndRefusesWhenNobodyIsLeft)
{
    PlayerShip[Ship::Officers] = 1;
    Player[PlayerF::Credits] = 7;
    // False is the empty optional, meaning that the officer was dismissed.
    EXPECT_FALSE(DismissCrewMember(CrewKind::Officers));
    EXPECT_EQ(PlayerShip[Ship::Officers], 0);
    EXPECT_EQ(Player[PlayerF::Credits], 7);
    const std::optional<CrewHiringRefusal> refusal = DismissCrewMember(CrewKind::Officers);
    // Stops the test here if there is no refusal, since the next line reads through the optional.
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->topic, "No crew!");
    EXPECT_EQ(PlayerShip[Ship::Officers], 0);
}

} // namespace
