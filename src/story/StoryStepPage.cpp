/*
 * Builds the page of a background story step from its data row and text tables, and asks the
 * player for an answer. ComposeStoryPage picks the picture, draws one wording for each of three
 * paragraphs and labels the answers; AskStoryPage then passes the page to the story decision in
 * force. "N/A" marks an answer that is not offered, and blank labels must become "N/A" before a
 * price is added or the page is asked. The picture depends on the ship's position and the player's
 * record at that moment, and the wordings are drawn anew on each call.
 */
#include "story/StoryStepPage.h"

#include "state/FactionLogo.h"
#include "state/GameData_Character.h"
#include "state/GameData_Ships.h"
#include "state/Money.h"
#include "state/Random.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/StoryStepRecord.h"
#include "state/records/SystemRecord.h"
#include "story/StoryScreenService.h"
#include "travel/LocationPictures.h"

#include <vector>

namespace {

// These numbers are matched against the PictureKind field of the step's row, so renumbering them
// would change which picture existing story data selects.
enum PictureKind : int32_t {
    Portrait = 0,
    OwnShip = 1,
    FactionLogo = 2,
    LocationView = 3,
    City = 4,
    Bar = 5,
    Barman = 6,
    News = 7,
    NamedFile = 8,
};

constexpr const char* NotOffered = "N/A";

bool Blank(const std::string& text)
{
    return text.empty() || text == " ";
}

// The row of the location where the ship is, or nullptr between locations.
const TDataRow* ShipLocation()
{
    const int32_t system = PlayerShip[Ship::System];
    const int32_t location = PlayerShip[Ship::Location];
    if (system < 0 || system >= SystemSlots || location < 0 || location >= LocationSlots) return nullptr;
    return &Locations[system][location];
}

int32_t ShipSystemOwner()
{
    const int32_t system = PlayerShip[Ship::System];
    // A ship outside the system table counts as being among pirates, which gives the ordinary
    // barman picture.
    return system >= 0 && system < SystemSlots ? StarSystems[system][Sys::Owner] : Fac::Pirates;
}

std::string LocationViewPicture()
{
    const TDataRow* location = ShipLocation();
    return GetLocationLargePicture(location ? (*location)[Loc::Picture] : 0);
}

std::string CityPicture()
{
    const TDataRow* location = ShipLocation();
    return location ? GetPlanetScenePicture(*location) : LocationViewPicture();
}

std::string CaptainsFactionLogo()
{
    const std::string logo = FactionLogoPicture(Player[PlayerF::Faction]);
    return logo.empty() ? GetHeroPortraitFile() : logo;
}

// One of the entries that hold more than blanks, drawn; the first when none does.
template <typename Row>
std::string ChooseWording(const Row& wordings)
{
    // Collects row indices, not texts: if only entries 0, 3 and 7 are filled, the draw is among
    // three positions and position 1 means entry 3. Gaps in the row thus neither get drawn nor
    // shift the odds.
    std::vector<int> usable;
    for (int i = 0; i <= StoryStep::LastWording; ++i) {
        const std::string& wording = wordings[i];
        if (!wording.empty() && wording != " " && wording != "  " && wording != "   ") usable.push_back(i);
    }
    const int chosen = usable.empty() ? 0 : usable[size_t(Random(int32_t(usable.size())))];
    const std::string& wording = wordings[chosen];
    // Reached with a blank text only through the fallback to entry 0. An entry 0 of two or three
    // blanks is returned unchanged, since Blank knows just the empty text and the single blank.
    return Blank(wording) ? std::string() : wording;
}

} // namespace

std::string StoryStepPicture(const TDataRow& step, const TTableTextRow& texts)
{
    // The bar and the news follow the player's race, while the barman follows the owner of the
    // system the ship is in.
    const bool dedivez = Player[PlayerF::Race] == Fac::Dedivez;
    switch (step[StoryStep::PictureKind]) {
    case OwnShip: return GetShipScenePicture(PlayerShip[Ship::ShipClass], PlayerShip[Ship::Faction]);
    case FactionLogo: return CaptainsFactionLogo();
    case LocationView: return LocationViewPicture();
    case City: return CityPicture();
    case Bar: return dedivez ? "Dedivez_Bar.jpg" : "Barr.jpg";
    case Barman: return ShipSystemOwner() == Fac::Dedivez ? "Dedivez_Barman.jpg" : "Barman.jpg";
    case News: return dedivez ? "Dedivez_news.jpg" : "news.jpg";
    case NamedFile: return texts[StoryStep::TextPicture];
    default: return GetHeroPortraitFile();
    }
}

std::string ChooseStoryWording(const TTextRow& wordings)
{
    return ChooseWording(wordings);
}

std::string ChooseStoryWording(const TTableTextRow& wordings)
{
    return ChooseWording(wordings);
}

int32_t StoryAnswerCost(const TDataRow& step)
{
    if (step[StoryStep::Answer1Paid] != 1) return 0;
    // A paid answer must not cost 0, because the caller that charges it takes 0 to mean a free
    // answer.
    return step[StoryStep::Answer1Cost] < 1 ? 1 : step[StoryStep::Answer1Cost];
}

std::string OfferedAnswer(const std::string& label)
{
    return Blank(label) ? NotOffered : label;
}

std::string PricedAnswer(const std::string& label, int32_t cost)
{
    // Only an offered answer shows a price: a priced "N/A" would become a button.
    if (cost <= 0 || label == NotOffered) return label;
    return label + " ($ " + FormatMoney(cost) + ")";
}

int32_t AskStoryPage(StoryScreenPage page)
{
    // The page is a copy, so adding the button leaves the caller's page as it was. Pressing that
    // button yields 1, which the story would take as the first answer, charging for it and
    // following its next step; hence the 0 returned below.
    const bool answerless = page.firstAnswer == NotOffered && page.secondAnswer == NotOffered;
    if (answerless) page.firstAnswer = "Continue";
    const int32_t answer = StoryDecisionsInForce().answerStoryPage(page);
    return answerless ? 0 : answer;
}

StoryScreenPage ComposeStoryPage(int32_t chapter, int32_t step)
{
    const TDataRow& record = BackgroundStoryData[chapter][step];
    const TTableTextRow& texts = BackgroundStoryTexts[chapter][step];
    StoryScreenPage page;
    page.title = texts[StoryStep::TextTitle];
    page.picture = StoryStepPicture(record, texts);
    // The paragraphs are always joined by a blank, even an empty one.
    page.text = ChooseStoryWording(BackgroundStoryTexts2[chapter][step]) + " " +
                ChooseStoryWording(BackgroundStoryTexts3[chapter][step]) + " " +
                ChooseStoryWording(BackgroundStoryTexts4[chapter][step]);

    page.firstAnswer = PricedAnswer(OfferedAnswer(texts[StoryStep::TextAnswer1]), StoryAnswerCost(record));
    // Compares the raw labels, because a price added to the first would make equal ones differ.
    // Two empty labels are equal too and leave both answers "N/A".
    const bool sameLabels = texts[StoryStep::TextAnswer2] == texts[StoryStep::TextAnswer1];
    page.secondAnswer = sameLabels ? NotOffered : OfferedAnswer(texts[StoryStep::TextAnswer2]);
    return page;
}
