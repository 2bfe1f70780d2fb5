/*
 * Turns the player's and the ship's records into texts and picture names for the travel screen,
 * changing nothing in the game state. The three Read functions each fill one result: figures with
 * bar pictures, option captions, and labels with per cents. Bar and label take the same shield
 * maximum and the same experience need, so they describe the same state at different precision.
 */
#include "travel/StatusFigures.h"

#include "state/GameData_Character.h"
#include "state/GameData_Ships.h"
#include "state/IntMath.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"

namespace {

constexpr const char* ShieldBarStem = "Travelscreen_ShieldBar_";
constexpr const char* ExperienceBarStem = "TravelScreen_ExpBar_";

// Option buttons by their place on the hidden option panels.
constexpr int TravelOption = 1;
constexpr int InfoOption = 2;
constexpr int MarketOption = 3;
struct FixedOption {
    int button;
    const char* caption;
};
constexpr FixedOption FixedOptions[] = {{4, "Missions"}, {5, "Pirating"}, {6, "Galaxy"}, {7, "Options"}};

bool ValidSystem(int32_t system)
{
    return system >= 1 && system <= LastSystem;
}

int32_t PlayerMaxShields()
{
    return GetShipMaxShields(PlayerShip[Ship::ShipClass], PlayerSide);
}

} // namespace

std::string CreditsCaption(int32_t credits)
{
    return "$ " + (credits == 0 ? std::string("0") : FormatMoney(credits));
}

int32_t ShieldBarStep(int32_t shields, int32_t maxShields)
{
    // Without a usable maximum there is nothing to divide by, and the bar is shown empty.
    if (maxShields <= 0 || shields < 0) return 0;
    // More shields than the ship holds (a combat boost not yet worn off) fill the bar, not empty it.
    if (shields >= maxShields) return ShieldBarSteps;
    // Multiplied in 64 bits so that large shields cannot overflow, then rounded down: 50 of 200
    // gives 1250 / 200, step 6. A single point of 200 would round to 0 and is raised to 1 below.
    const int32_t step = static_cast<int32_t>(static_cast<int64_t>(shields) * ShieldBarSteps / maxShields);
    return shields > 0 && step == 0 ? 1 : step;
}

int32_t ExperienceBarStep(int32_t points, int32_t level)
{
    const int32_t needed = GetExperienceForLevel(level);
    if (level >= TopExperienceLevel || needed <= 0) return 0;
    // Negative points count as none. 500 of 1,000 gives 9500 / 1000, step 9; a result beyond 19
    // has no picture and becomes 0.
    const int64_t step = static_cast<int64_t>(points > 0 ? points : 0) * ExperienceBarSteps / needed;
    return step <= ExperienceBarSteps ? static_cast<int32_t>(step) : 0;
}

std::string ShieldBarPicture(int32_t step)
{
    return ShieldBarStem + std::to_string(step) + ".jpg";
}

std::string ExperienceBarPicture(int32_t step)
{
    return ExperienceBarStem + std::to_string(step) + ".jpg";
}

StatusFigures ReadStatusFigures()
{
    StatusFigures figures;
    figures.credits = CreditsCaption(Player[PlayerF::Credits]);
    figures.shieldBar = ShieldBarPicture(ShieldBarStep(PlayerShip[Ship::Shields], PlayerMaxShields()));
    figures.experienceBar =
        ExperienceBarPicture(ExperienceBarStep(Player[PlayerF::ExperiencePoints], Player[PlayerF::Level]));
    figures.shipIcon = GetShipTopWirePicture(PlayerShip[Ship::ShipClass]);
    figures.portrait = GetHeroPortraitFile();
    return figures;
}

OptionCaptions ReadOptionCaptions()
{
    OptionCaptions options;
    const int32_t system = PlayerShip[Ship::System];
    const bool inGalaxy = ValidSystem(system);
    // Hidden places have negative numbers and so fail this test. They, and locations that are
    // neither wormhole nor planet, get no captions here, which leaves those buttons as they are.
    if (inGalaxy && SelectedLocation >= 1 && SelectedLocation <= LastLocation) {
        const int32_t kind = Locations[system][SelectedLocation][Loc::Kind];
        if (kind == Loc::KindWormhole) {
            options.caption[TravelOption] = "Jump";
            options.caption[InfoOption] = "Info";
            options.caption[MarketOption] = "Prices";
        } else if (kind >= Sys::Agricultural && kind <= Sys::Capital) {  // a planet of that class
            options.caption[TravelOption] = "Dock";
            options.caption[InfoOption] = "Info";
            options.caption[MarketOption] = "Trade";
        }
    }
    // Has to follow the block above, because it overrides it: a planet chosen from afar reads "Fly
    // to", "Info" and "Prices", and only on arrival "Dock" and "Trade".
    if (PlayerShip[Ship::Location] != SelectedLocation) {
        options.caption[TravelOption] = "Fly to";
        options.caption[MarketOption] = "Prices";
    }
    // Buttons 4 to 7 do not depend on the selection. Captions are stored under their button
    // number, so entry 0 of the array stays unused.
    for (const FixedOption& option : FixedOptions) options.caption[option.button] = option.caption;
    // The range test comes first, as StarSystems must not be read with a system number outside the
    // galaxy.
    options.siegeAlert = inGalaxy && StarSystems[system][Sys::Sieged] > 0;
    return options;
}

TravelBlindValues ReadTravelBlindValues()
{
    TravelBlindValues values;
    values.ship = "Your ship: " + GetShipClassName(PlayerShip[Ship::ShipClass]) + " (Click for ship status screen)";
    // Counted from the points, so it can be finer than the bar: 50 of 200 is 25%, while the bar
    // stands at step 6 of 25.
    const int32_t shields = PercentOfWhole(PlayerShip[Ship::Shields], PlayerMaxShields());
    values.shields = "Your shields: " + std::to_string(shields) + "%";
    values.name = "Your name is: " + GetRankShortName(Player[PlayerF::Faction], Player[PlayerF::Rank]) + " " +
                  PlayerName + " (Click for personal status)";
    const int32_t needed = GetExperienceForLevel(Player[PlayerF::Level]);
    values.experience = "Experience " + std::to_string(PercentOfWhole(Player[PlayerF::ExperiencePoints], needed)) +
                        "% until level up.";
    return values;
}
