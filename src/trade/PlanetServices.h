// What the planet screen's services decide before anything opens: who may use the shops of a
// planet, whether the governor receives the player, and the purchase of a company.
#pragma once

#include <cstdint>
#include <string>

// The governor of every system sits at its location 2, the local capital, where companies are
// founded too.
inline constexpr int32_t GovernorSeat = 2;
inline constexpr int32_t CompanyPrice = 200'000;
// The longest company name that still carries the owner's name in front.
inline constexpr size_t LongestPrefixedCompanyName = 45;

// The bank, shipyard, equipment dealer, bar and company of a planet serve only the player's
// origin faction and the player's own faction.
bool PlanetServicesRestricted(int32_t owner);
// The governor at the seat receives the player unless the player's faction is at war with his.
bool GovernorReceivesPlayer(int32_t governorFaction);

// The name of a new company of the planet class on the location: the player's name in front when
// the whole is short enough.
std::string NewCompanyName(const std::string& playerName, const std::string& locationName, int32_t planetClass);
// What the offer of a company for sale says after its first sentence, and its picture.
std::string CompanyOfferPhrase(int32_t planetClass);
std::string CompanyOfferPicture(int32_t planetClass);
// Founds the player's company on the location: level 1, empty stocks, no automation, its opening
// balance, its name and product word.
void FoundCompany(int32_t system, int32_t location);
