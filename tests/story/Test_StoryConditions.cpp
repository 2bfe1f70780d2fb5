// The conditions of story steps and the pictures their pages show, each against a game set up
// so that it just holds or just fails.
#include "story/StoryFixture.h"

#include "state/GameData_Character.h"
#include "state/SavedStateSnapshot.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/StoryStepRecord.h"
#include "state/records/SystemRecord.h"
#include "story/StoryConditions.h"
#include "story/StoryStepPage.h"

#include <functional>

namespace {

using Result = StoryConditionResult;
// Blocked is kept apart from Failed: the table expects it for a rank condition with rank 0 and for
// the codes 31 and -1, which cannot be judged at all. A parameter outside its table, such as good
// 101 or system 99, is an ordinary Failed.
constexpr Result Met = Result::Met;
constexpr Result Failed = Result::Failed;
constexpr Result Blocked = Result::Blocked;

// One row of the table. The three numbers are copied into the condition fields of an otherwise
// empty step, and game then has its say before the step is judged. An empty game function leaves
// the decision to the state the fixture set up.
struct ConditionCase {
    const char* what;
    int32_t code;
    int32_t amount;
    int32_t parameter;
    std::function<void()> game;
    Result expected;
};

// The captain: Federation, male, rank 1, 10,000 credits, in system 1 (Federation). Systems named
// by a condition take the system minus 1: parameter 12 is system 13, a Dedivez system.
TEST_F(StoryTest, EachConditionHoldsOnlyWhenItsGameStateDoes)
{
    // Many rows come in pairs on either side of a limit: 5 units aboard meet "at least 5" and 4 do
    // not, and 90 is enough popularity where 89 is not. The game stands at day 10, so day 10 is
    // reached and day 11 is not, and a timed flag set on day 5 is 5 days old, which meets 5 but
    // not 6. A fortune of 10,001 is met with 10,000 credits because the ship's value counts, while
    // the same sum in credits fails.
    const ConditionCase cases[] = {
        {"none", 0, 0, 0, [] {}, Met},
        {"cargo at least, enough", 1, 5, 2, [] { PlayerCargo[2] = 5; }, Met},
        {"cargo at least, too little", 1, 5, 2, [] { PlayerCargo[2] = 4; }, Failed},
        {"cargo below", 2, 5, 2, [] { PlayerCargo[2] = 4; }, Met},
        {"a good outside the cargo table", 1, 0, 101, [] {}, Failed},
        {"free hold at most", 3, 0, 0, [] { PlayerCargo[1] = PlayerShip[Ship::CargoCapacity]; }, Met},
        {"free hold with room", 3, 0, 0, [] {}, Failed},
        {"ship size at least", 4, 0, 1, [] {}, Met},
        {"ship too small", 4, 0, 5, [] {}, Failed},
        {"flag set", 5, 0, 3, [] { Player[PlayerF::StoryFlagBase + 3] = 1; }, Met},
        {"flag not set", 5, 0, 3, [] {}, Failed},
        {"a flag beyond the ten", 5, 0, 11, [] { Player[PlayerF::StoryFlagBase + 11] = 1; }, Failed},
        {"day reached", 6, 10, 0, [] {}, Met},
        {"day not reached", 6, 11, 0, [] {}, Failed},
        {"days since the timed flag", 7, 5, 0,
         [] { Player[PlayerF::StoryTimedFlag] = 1; Player[PlayerF::StoryTimedFlagDay] = 5; }, Met},
        {"too few days since the timed flag", 7, 6, 0,
         [] { Player[PlayerF::StoryTimedFlag] = 1; Player[PlayerF::StoryTimedFlagDay] = 5; }, Failed},
        {"rank at least", 8, 0, 1, [] {}, Met},
        {"rank too low", 8, 0, 2, [] {}, Failed},
        {"rank below", 9, 0, 2, [] {}, Met},
        {"rank condition without a rank", 9, 0, 0, [] {}, Blocked},
        {"male", 10, 0, 0, [] { Player[PlayerF::Gender] = 1; }, Met},
        {"female", 11, 0, 0, [] { Player[PlayerF::Gender] = 2; }, Met},
        {"not female", 11, 0, 0, [] { Player[PlayerF::Gender] = 1; }, Failed},
        {"always (12)", 12, 0, 0, [] {}, Met},
        {"a Dedivez captain", 13, 0, 0, [] { Player[PlayerF::Faction] = 4; }, Met},
        {"not a Dedivez captain", 13, 0, 0, [] {}, Failed},
        {"fortune with the ship", 14, 10'001, 0, [] {}, Met},
        {"last story fight won", 15, 0, 0, [] { Player[PlayerF::StoryStateFlag] = 2; }, Met},
        {"last story fight not won", 15, 0, 0, [] { Player[PlayerF::StoryStateFlag] = 1; }, Failed},
        {"credits at least", 16, 10'000, 0, [] {}, Met},
        {"credits short", 16, 10'001, 0, [] {}, Failed},
        {"welcome here", 17, 0, 0, [] {}, Met},
        {"wanted here", 17, 0, 0, [] { Factions[1][Fac::CriminalFlag] = 3; }, Failed},
        {"welcome in an enemy system", 18, 0, 12, [] { Factions[4][Fac::AtWar(1)] = 1; }, Failed},
        {"welcome in a friendly system", 18, 0, 0, [] {}, Met},
        {"an own system", 19, 0, 0, [] {}, Met},
        {"an enemy system", 20, 0, 12, [] { Factions[4][Fac::AtWar(1)] = 1; }, Met},
        {"not an enemy system", 20, 0, 12, [] { Factions[4][Fac::AtWar(1)] = 0; }, Failed},
        {"wanted in the system", 21, 0, 12, [] { Factions[4][Fac::CriminalFlag] = 1; }, Met},
        {"a favouring governor", 22, 0, 0, [] { Locations[1][2][Loc::GovernorPopularity] = 90; }, Met},
        {"a cool governor", 22, 0, 0, [] { Locations[1][2][Loc::GovernorPopularity] = 89; }, Failed},
        {"owned by the Federation", 23, 0, 0, [] {}, Met},
        {"owned by the Dedivez", 26, 0, 12, [] {}, Met},
        {"not owned by the own faction", 27, 0, 0, [] {}, Failed},
        {"always (28)", 28, 0, 0, [] {}, Met},
        {"an owned outpost", 29, 0, 0, [] { Locations[1][8][Loc::Exists] = 1; Locations[1][8][Loc::PropertyOwned] = 1; }, Met},
        {"no owned outpost", 29, 0, 0, [] {}, Failed},
        {"married here", 30, 0, 0, [] { Player[PlayerF::MarriageSystem] = 1; }, Met},
        {"a system outside the galaxy", 19, 0, 99, [] {}, Failed},
        {"an unknown code", 31, 0, 0, [] {}, Blocked},
        {"a negative code", -1, 0, 0, [] {}, Blocked},
    };
    // Taken once, before a row has touched the game, so that the rows can all start from the
    // fixture's state.
    const auto saved = TakeSavedStateSnapshot();
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Must come before game(): rows write to global tables, and a captain left in faction 4 by
        // one row would make the next, "not a Dedivez captain", hold.
        RestoreSavedStateSnapshot(saved);
        c.game();
        // The braces zero the row, so no field but the three set below can influence the result.
        TDataRow step{};
        step[StoryStep::Condition] = c.code;
        step[StoryStep::ConditionAmount] = c.amount;
        step[StoryStep::ConditionParameter] = c.parameter;
        EXPECT_EQ(EvaluateStoryCondition(step), c.expected);
    }
}

TEST_F(StoryTest, ThePictureKindChoosesThePicture)
{
    // The pictures of kinds 3 and 4 depend on where the ship is. Location 2 of system 1 gets
    // picture 2, which gives Earthr.jpg, and city picture 9, which gives city_earth.jpg.
    PlayerShip[Ship::Location] = 2;
    Locations[1][2][Loc::Picture] = 2;
    Locations[1][2][Loc::CityPicture] = 9;
    // Kind 8 takes its file name from the step's own texts, so this row is filled here and handed
    // to each call.
    TTableTextRow& texts = BackgroundStoryTexts[1][1];
    texts[StoryStep::TextPicture] = "wreck.jpg";
    struct Case {
        int32_t kind;
        int32_t race;
        std::string picture;
    };
    // Kinds 5 and 7 depend on race: kind 5 is Barr.jpg for race 1 and Dedivez_Bar.jpg for race 4.
    // The unknown kinds 9 and -1 fall back to the captain's portrait, as kind 0 does. The
    // portrait's name is fetched while the table is built, before the loop writes a race.
    const Case cases[] = {
        {0, 1, GetHeroPortraitFile()}, {2, 1, "FederationLogo.jpg"}, {3, 1, "Earthr.jpg"},
        {4, 1, "city_earth.jpg"},      {5, 1, "Barr.jpg"},           {5, 4, "Dedivez_Bar.jpg"},
        {6, 1, "Barman.jpg"},          {7, 4, "Dedivez_news.jpg"},   {8, 1, "wreck.jpg"},
        {9, 1, GetHeroPortraitFile()}, {-1, 1, GetHeroPortraitFile()},
    };
    for (const Case& c : cases) {
        TDataRow step{};
        step[StoryStep::PictureKind] = c.kind;
        // Written for each row, or the race 4 of a Dedivez row would still be set for the barman
        // after it.
        Player[PlayerF::Race] = c.race;
        EXPECT_EQ(StoryStepPicture(step, texts), c.picture) << c.kind;
    }
    // A location without a city shows the location itself.
    Locations[1][2][Loc::CityPicture] = 0;
    // Kind 4 again, now with city picture 0: the answer is the file that kind 3 gave above.
    TDataRow city{};
    city[StoryStep::PictureKind] = 4;
    EXPECT_EQ(StoryStepPicture(city, texts), "Earthr.jpg");
}

TEST_F(StoryTest, AWordingIsChosenAmongTheEntriesThatHoldText)
{
    TTextRow wordings{};
    EXPECT_EQ(ChooseStoryWording(wordings), "") << "none at all";
    // An entry of blanks counts as empty, however many blanks it holds.
    wordings[0] = " ";
    wordings[3] = "   ";
    EXPECT_EQ(ChooseStoryWording(wordings), "") << "blanks only";
    // The text sits behind empty and blank entries, so a search that stopped at the first gap
    // would miss it.
    wordings[5] = "Only this.";
    // The choice is random, so one call could be right by luck; twenty calls must all avoid the
    // blank entries.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ChooseStoryWording(wordings), "Only this.");
    wordings[10] = "Or this.";
    bool sawFirst = false;
    bool sawLast = false;
    // If both wordings are equally likely, the chance that 100 draws miss one of them is 2 in 2 to
    // the power of 100, so the test does not fail by chance.
    for (int i = 0; i < 100; ++i) {
        const std::string chosen = ChooseStoryWording(wordings);
        sawFirst |= chosen == "Only this.";
        sawLast |= chosen == "Or this.";
    }
    EXPECT_TRUE(sawFirst && sawLast);

    // The three paragraphs are joined by blanks, also when one is empty.
    Step(1, 1, "Joined", 4);
    // The second paragraph stays empty, but its separator does not go away: "One.", a blank,
    // nothing, a blank and "Three." make the two blanks in the expected text.
    BackgroundStoryTexts2[1][1][0] = "One.";
    BackgroundStoryTexts4[1][1][0] = "Three.";
    EXPECT_EQ(ComposeStoryPage(1, 1).text, "One.  Three.");
}

} // namespace
