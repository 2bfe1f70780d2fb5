// The first contact with the Durerizi: a stage machine that moves on by chance, by place and by the
// days since its last stage, told in news boxes and on the story screen from the rows of the alien
// story file.
#include "story/StoryLines.h"

#include "crew/Rewards.h"
#include "shell/MessageBoxService.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/IntMath.h"
#include "state/Money.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "story/StoryScreenService.h"
#include "travel/TravelScreenService.h"

#include <string>
#include <vector>

namespace {

namespace Stage {
constexpr int32_t NotBegun = 0, Signals = 1, SignalsReturn = 2, Encounter = 3, Accepted = 4, Declined = 5,
                  FirstContact = 6, Traders = 7, Embassy = 8, Finished = 9;
}

constexpr int32_t ChanceDraw = 1000;
constexpr int32_t ChanceBelow = 10;
constexpr int32_t DaysBetweenStages = 90;
constexpr int32_t SmallestShipSize = 4;
constexpr int32_t FirstContactLocation = 2;
constexpr int32_t HumanCapital = 1, AlienCapital = 30;
constexpr int32_t HumanRace = Fac::Federation, AlienRace = Fac::Dedivez;
constexpr int32_t EncounterReward = 50'000, SpySensorReward = 300'000, FirstContactReward = 50'000;

constexpr const char* VesselPicture = "DureriziVessel.jpg";
constexpr const char* DureriziPicture = "Durerizi.jpg";

namespace Row {
constexpr int Signals = 1, SignalsReturn = 2, Encounter = 3, Greeting = 4, Envoy = 5, HumanEnvoyAboard = 6,
              EnvoyArrives = 7, HumanTraders = 8, AlienTraders = 9, Declined = 10, Embassy = 11, HumanAlly = 12,
              AlienAlly = 13, AlienEnvoyAboard = 14;
}
constexpr int Title = 1, Text = 2, FirstAnswer = 3, SecondAnswer = 4;
// A row's text may go on in further paragraphs, each shown on a page of its own.
constexpr int FirstFurtherParagraph = 5, LastFurtherParagraph = AlienStoryLines - 1;

const std::string& T(int row, int line) { return AlienStoryTexts[row][line]; }

int32_t Race() { return Player[PlayerF::Race]; }

std::string NewsPicture() { return Race() == AlienRace ? "Dedivez_news.jpg" : "news.jpg"; }

void Reach(int32_t stage)
{
    Player[PlayerF::AlienStoryStage] = stage;
    Player[PlayerF::LastAlienStoryDay] = GameDate;
}

// The row's text and the further paragraphs that hold any; the text comes even when empty, so
// that every row is shown.
std::vector<std::string> Paragraphs(int row)
{
    std::vector<std::string> paragraphs{T(row, Text)};
    for (int line = FirstFurtherParagraph; line <= LastFurtherParagraph; ++line)
        if (T(row, line).find_first_not_of(' ') != std::string::npos) paragraphs.push_back(T(row, line));
    return paragraphs;
}

void ShowNews(int row)
{
    for (const std::string& paragraph : Paragraphs(row)) {
        ShellScreens().FillNewsBox(NewsPicture(), T(row, Title), T(row, Title), paragraph);
        ShellScreens().ShowNewsBox();
    }
}

// The row's paragraphs on the story screen, one page each, under the title given; the answers are
// offered on the last page, whose answer is returned.
int32_t ShowRow(int row, const std::string& title, const std::string& picture, const std::string& first = "Continue",
                const std::string& second = "N/A")
{
    const std::vector<std::string> paragraphs = Paragraphs(row);
    for (size_t page = 0; page + 1 < paragraphs.size(); ++page)
        StoryDecisionsInForce().answerStoryPage({title, picture, paragraphs[page], "Continue", "N/A"});
    return StoryDecisionsInForce().answerStoryPage({title, picture, paragraphs.back(), first, second});
}

void ShowStoryRow(int row, const std::string& picture) { ShowRow(row, T(row, Title), picture); }

void Reward(int32_t amount, const char* reason)
{
    SatAddTo(Player[PlayerF::Credits], amount);
    TravelScreens().RefreshStatusBars();
    ShellScreens().ShowLootMessage("treasurer.jpg", "Congratulations! You receive a reward of " + FormatMoney(amount) +
                                                        "$ from the government for " + reason + ".");
}

void GiveExperience()
{
    AddFame(GetShipBounty(PlayerShip[Ship::ShipClass]));
    ShowExperienceMessage();
}

// The Durerizi's offer in up to three screens: answer their greeting, carry their envoy, and the
// envoy aboard, in the captain's own version.
void OfferContact()
{
    const std::string& title = T(Row::Greeting, Title);
    if (ShowRow(Row::Greeting, title, DureriziPicture, T(Row::Greeting, FirstAnswer), T(Row::Greeting, SecondAnswer)) !=
        1) {
        Reach(Stage::Declined);
        ShowRow(Row::Declined, title, DureriziPicture);
        return;
    }
    if (ShowRow(Row::Envoy, title, DureriziPicture, T(Row::Envoy, FirstAnswer), T(Row::Envoy, SecondAnswer)) != 1) {
        Reach(Stage::Declined);
        return;
    }
    Reach(Stage::Accepted);
    const int aboard = Race() == HumanRace ? Row::HumanEnvoyAboard : Row::AlienEnvoyAboard;
    ShowRow(aboard, title, DureriziPicture, T(aboard, FirstAnswer), T(aboard, SecondAnswer));
}

bool AtFirstContactPlace()
{
    if (PlayerShip[Ship::Location] != FirstContactLocation) return false;
    const int32_t system = PlayerShip[Ship::System];
    return (Race() == HumanRace && system == HumanCapital) || (Race() == AlienRace && system == AlienCapital);
}

} // namespace

void AdvanceAlienStoryLine()
{
    const bool chance = Random(ChanceDraw) < ChanceBelow;
    // Drawn all the same, so that the galaxy's course does not hang on whether the line can be told.
    if (AlienStoryLineAvailable != 1) return;
    const int32_t& stage = Player[PlayerF::AlienStoryStage];
    auto longEnough = [] { return GameDate - Player[PlayerF::LastAlienStoryDay] > DaysBetweenStages; };
    const int32_t system = PlayerShip[Ship::System];
    const bool nearTheWormholes = system == 20 || system == 21;
    const bool human = Race() == HumanRace, alien = Race() == AlienRace;

    if (stage == Stage::NotBegun && chance &&
        GetShipClassValue(PlayerShip[Ship::ShipClass], ShipAttr::SizeClass) >= SmallestShipSize) {
        Reach(Stage::Signals);
        ShowNews(Row::Signals);
    }
    if (stage == Stage::Signals && longEnough() && chance) {
        Reach(Stage::SignalsReturn);
        ShowStoryRow(Row::SignalsReturn, NewsPicture());
    }
    if (stage == Stage::SignalsReturn && chance && nearTheWormholes) {
        Reach(Stage::Encounter);
        ShowStoryRow(Row::Encounter, VesselPicture);
        GiveExperience();
        Reward(HasSpySensors() ? SpySensorReward : EncounterReward, "your scanner readings");
        OfferContact();
        return;
    }
    if (stage == Stage::Declined && chance && nearTheWormholes) {
        ShowStoryRow(Row::Encounter, VesselPicture);
        OfferContact();
    }
    if (stage == Stage::Accepted && AtFirstContactPlace()) {
        Reach(Stage::FirstContact);
        ShowStoryRow(Row::EnvoyArrives, DureriziPicture);
        GiveExperience();
        Reward(FirstContactReward, "your successful first contact");
    }
    if (stage == Stage::FirstContact && longEnough() && chance && (human || alien)) {
        Reach(Stage::Traders);
        ShowNews(human ? Row::HumanTraders : Row::AlienTraders);
    }
    if (stage == Stage::Traders && alien) {
        Reach(Stage::Embassy);  // the embassy on Earth is news only for humans
    } else if (stage == Stage::Traders && human && longEnough() && chance) {
        Reach(Stage::Embassy);
        ShowNews(Row::Embassy);
    }
    if (stage == Stage::Embassy && longEnough() && chance && (human || alien)) {
        Reach(Stage::Finished);
        ShowNews(human ? Row::HumanAlly : Row::AlienAlly);
    }
}
