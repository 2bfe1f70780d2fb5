/*
 * Answers small questions about a planet and its governor from the player, faction and location
 * tables, and turns a location into the player's company. One table of company kinds feeds the
 * name, the offer text and the picture, so these agree for a given planet class. Apart from
 * FoundCompany, which writes into the location's number and text rows, the functions change no
 * game state.
 */
#include "trade/PlanetServices.h"

#include "state/GameData_Economy.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"

namespace {

// What a company of each kind is called and how it is offered: farms on agricultural and luxury
// planets, mines on mining planets, factories everywhere else.
struct CompanyKind {
    const char* nameSuffix;
    const char* offerPhrase;
    const char* offerPicture;
};
constexpr CompanyKind Farm{" ranch", " It´s a farm producing \"Supplies\". You can buy it for $",
                           "company_agriculture.jpg"};
constexpr CompanyKind Mine{" Mining Inc.", " It´s a mining operation producing \"Super Ore\". You can buy it for $",
                           "company_mining.jpg"};
constexpr CompanyKind Factory{" Industries Inc.", " It´s a factory producing \"Synthetics\". You can buy it for $",
                              "company_industrial.jpg"};

// Class 2 gives the mine, 1 and 3 the farm; every other number, zero and negatives included, falls
// through to the factory.
const CompanyKind& KindOfPlanet(int32_t planetClass)
{
    if (planetClass == 1 || planetClass == 3) return Farm;
    return planetClass == 2 ? Mine : Factory;
}

// Characters, not bytes: the owner's mark "´" is one character that takes two bytes here.
size_t CharacterCount(const std::string& text)
{
    size_t count = 0;
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx, so skipping them
    // counts characters.
    for (unsigned char byte : text)
        if ((byte & 0xC0) != 0x80) ++count;
    return count;
}

} // namespace

bool PlanetServicesRestricted(int32_t owner)
{
    return owner != Player[PlayerF::Race] && owner != Fac::OwnFaction;
}

bool GovernorReceivesPlayer(int32_t governorFaction)
{
    const int32_t faction = Player[PlayerF::Faction];
    if (faction <= 0 || faction == governorFaction) return true;
    // A faction number outside the table counts as being at peace; this must come before the
    // lookup, which would otherwise read past the row.
    if (faction >= FactionSlots || governorFaction < 0 || governorFaction >= FactionSlots) return true;
    return Factions[faction][Fac::WarBase + governorFaction] <= 0;
}

std::string NewCompanyName(const std::string& playerName, const std::string& locationName, int32_t planetClass)
{
    const std::string name = locationName + KindOfPlanet(planetClass).nameSuffix;
    const std::string owned = playerName + "´s " + name;
    // "Max" on "Terra" with a mine gives "Max´s Terra Mining Inc.", 23 characters, so the owner
    // stays. Above 45 the owner is dropped, but the place and suffix are never shortened.
    return CharacterCount(owned) <= LongestPrefixedCompanyName ? owned : name;
}

std::string CompanyOfferPhrase(int32_t planetClass)
{
    return KindOfPlanet(planetClass).offerPhrase;
}

std::string CompanyOfferPicture(int32_t planetClass)
{
    return KindOfPlanet(planetClass).offerPicture;
}

// Overwrites whatever company state the location held and leaves the player's credits alone.
void FoundCompany(int32_t system, int32_t location)
{
    TDataRow& place = Locations[system][location];
    const int32_t planetClass = place[Loc::Kind];
    place[Loc::PropertyOwned] = 1;
    place[Loc::CompanyLevel] = 1;
    place[Loc::BankruptcyNewsSent] = 0;
    place[Loc::PropertyDayCounter] = 0;
    place[Loc::ProductStock] = 0;
    place[Loc::ResourceStock] = 0;
    place[Loc::AutoBuySystem] = 0;
    place[Loc::AutoBuyGalaxy] = 0;
    place[Loc::AutoSell] = 0;
    place[Loc::Balance] = Loc::NewCompanyBalance;
    TTextRow& texts = LocationTexts[system][location];
    // The name is built from the location's own name, which stays in its separate text field.
    texts[Loc::TextCompanyName] = NewCompanyName(PlayerName, texts[Loc::TextName], planetClass);
    texts[Loc::TextCompanyProduct] = GetCompanyProductWord(planetClass, 1);
}
