/*
 * Settles what follows when the ship reaches a place. ArriveFromFlight has RecordArrival write the
 * selected location into the ship's record, then hides the flight window and calls
 * RunArrivalEvents, which reads the place back from that record, so the order matters. The events
 * go from missions and stories through campaign texts, mutiny and the patrol's scan to the towed
 * prize. A prize is sold, kept as the new ship, or stays in tow when the place will not take it.
 */
#include "travel/Arrival.h"

#include "audio/SoundService.h"
#include "ships/EquipmentOffers.h"
#include "shell/MessageBoxService.h"
#include "simulation/HiddenLocations.h"
#include "simulation/MissionOffers.h"
#include "simulation/MissionProgress.h"
#include "state/GameData_Character.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/Money.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "story/StoryLines.h"
#include "story/TutorialService.h"
#include "trade/TradeScreensService.h"
#include "travel/PatrolScan.h"
#include "travel/TravelScreenService.h"

#include <algorithm>
#include <string>

namespace {

constexpr int32_t HumanOrigin = 1;
constexpr int32_t AlienOrigin = 4;
constexpr int32_t AlienFaction = 4;
constexpr int32_t HumanFaction = 1;
constexpr int32_t FirstAlienFrontSystem = 25;  // systems 25 and above lie on the aliens' side
constexpr int32_t ArrivalScanDie = 200;
constexpr int32_t TowedPriceDivisor = 5;
constexpr int32_t MutinyDie = 100;
constexpr int32_t MutinyDieWithOfficers = 40;
constexpr int32_t MutinyChance = 5;

constexpr const char* EnemySystemHumanText =
    "You feel the hair on the back of your neck rise as you enter the system, an instinctive reaction older than "
    "the human race itself. Somewhere out there, the tigers prowl – not the ancient tigers of Earth, but close "
    "enough to put your body on high alert. You peer into the void beyond your viewscreen, a scrap of ancient "
    "poetry going round and round in your head – “What immortal hand or eye could frame thy fearful symmetry?“";
constexpr const char* EnemySystemAlienText =
    "You know that scent cannot travel the vast distances of interplanetary space, and yet you can almost smell "
    "the fear of the human apes that occupy this system. Tucked inside their spaceships, they play at being "
    "warriors – but they lack the hunting instinct. With their flat teeth and rudimentary claws, they are prey, "
    "not predator. You look forward to meeting their patrols and showing them what a true warrior can do.";
constexpr const char* OstrandHumanText =
    "Government propaganda paints the Dedivez as beasts – brutal, savage, but barely sentient. It helps the war "
    "effort to belittle the enemy, to show humans as the superior race. If you’d ever believed that before, you "
    "certainly do not now – mere beasts could not conquer a star system as the Dedivez have done here. Humanity "
    "underestimated them. It cannot afford to do so again.";
constexpr const char* OstrandAlienText =
    "The weak and cowardly apes are clearly more cunning and dangerous than the Emperor would have you believe. "
    "In this system, the hunted has overcome the hunter. Many warriors fell in the efforts to defend this system "
    "– all preferring to die in battle than retreat to safety. Their spirits now howl in the void, demanding "
    "retribution. The humans will pay dearly for their actions here.";

void ShowCampaignText(const std::string& title, const std::string& text)
{
    ShellScreens().FillNewsBox(GetHeroPortraitFile(), title, title, text);
    ShellScreens().ShowNewsBox();
}

void ShowAlienCampaignTexts(int32_t system)
{
    int32_t owner = StarSystems[system][Sys::Owner];
    int32_t origin = Player[PlayerF::Race];
    // Race and faction numbers are compared directly, which works because humans are 1 and aliens
    // 4 in both. The flag is set for other races as well, though they get no text.
    if (Player[PlayerF::ForeignSystemMessageShown] == 0 && owner != origin && owner != Fac::OwnFaction) {
        Player[PlayerF::ForeignSystemMessageShown] = 1;
        if (origin == HumanOrigin) ShowCampaignText("Enemy system", EnemySystemHumanText);
        if (origin == AlienOrigin) ShowCampaignText("Enemy system", EnemySystemAlienText);
    }
    // Can follow the text above on the same arrival: a human entering system 10 under faction 4
    // for the first time sees both, one after the other.
    if (Player[PlayerF::RaceWarMessageShown] == 0 && owner == AlienFaction && origin == HumanOrigin &&
        system < FirstAlienFrontSystem) {
        Player[PlayerF::RaceWarMessageShown] = 1;
        ShowCampaignText("Ostrand", OstrandHumanText);
    }
    // Shares its flag with the human case, but the two need different races, so a player meets one
    // of them.
    if (Player[PlayerF::RaceWarMessageShown] == 0 && owner == HumanFaction && origin == AlienOrigin &&
        system >= FirstAlienFrontSystem) {
        Player[PlayerF::RaceWarMessageShown] = 1;
        ShowCampaignText("Ostrand", OstrandAlienText);
    }
}

bool FlaggedBy(int32_t faction) { return Factions[faction][Fac::CriminalFlag] > 0; }

void RiskMutiny(const TDataRow& location)
{
    if (location[Loc::Kind] <= 0 || !FlaggedBy(location[Loc::Owner])) return;
    int32_t& crewmen = PlayerShip[Ship::Crewmen];
    int32_t& officers = PlayerShip[Ship::Officers];
    // These three groups alone can desert. Pirates and battle droids are left out, so a crew made
    // up of them never mutinies.
    int32_t& marines = PlayerShip[Ship::Marines];
    if (crewmen + officers + marines <= 0) return;
    // Officers make mutiny likelier, not rarer: the threshold of 5 stays the same while the die
    // shrinks from 100 to 40.
    int32_t r = Random(officers > 0 ? MutinyDieWithOfficers : MutinyDie);
    if (r > MutinyChance) return;
    ShellScreens().ShowInformation(
        "Mutinee!", "Some members of your crew do not want to serve a criminal any longer and steal an escape pod to "
                    "flee to the planet surface. You should try to hire pirates at pirate hideouts instead!");
    // Each group rolls its own loss against its own size, and the lower bound keeps a count from
    // going below zero whatever the roll.
    for (int32_t* count : {&crewmen, &officers, &marines}) *count = std::max(0, *count - Random(*count));
}

int32_t CrewTotal()
{
    int32_t total = 0;
    // Relies on the crew fields lying side by side in the ship's record; a field of another sort
    // put between them would be counted as crew.
    for (int field = Ship::Crewmen; field <= Ship::BattleDroids; ++field) total += PlayerShip[field];
    return total;
}

void DismissCrewBeyond(int32_t maxCrew)
{
    if (CrewTotal() <= maxCrew) return;
    ShellScreens().ShowInformation("Crew members leave!",
                                   "Some crew members leave your ship due to a lower maximum amount of crew "
                                   "members allowed on the new ship.");
    // Has to name each field that CrewTotal sums. One left out could hold the total above the
    // limit, and the loop below would never end.
    constexpr int LeavingOrder[] = {Ship::Crewmen, Ship::Pirates, Ship::Marines, Ship::Officers, Ship::BattleDroids};
    // One member leaves per pass and the search restarts at the front, so a group is used up
    // before the next is touched. With 6 crewmen, 3 pirates and 2 marines and a limit of 4, all
    // crewmen and 1 pirate go.
    while (CrewTotal() > maxCrew)
        for (int field : LeavingOrder)
            if (PlayerShip[field] > 0) {
                PlayerShip[field] -= 1;
                break;
            }
}

// Keeping the prize gives up the old ship, its equipment and the system's mission offers, which
// were made for the old ship.
void KeepTowedShip(int32_t system)
{
    // Copied before the tow is cleared, and ahead of the shields, which are looked up by the new
    // class.
    PlayerShip[Ship::ShipClass] = PlayerShip[Ship::Towing];
    PlayerShip[Ship::Towing] = 0;
    PlayerShip[Ship::Faction] = PlayerShip[Ship::ShipyardFaction];
    PlayerShip[Ship::Shields] = GetShipClassValue(PlayerShip[Ship::ShipClass], ShipAttr::MaxShields);
    TravelScreens().RefreshStatusBars();
    // The old fittings go before the standard ones are fitted; clearing these fields afterwards
    // would strip the new ship again.
    for (int field : {Ship::ClearedWithEquipment, Ship::MissileType, Ship::GunType, Ship::EcmType,
                      Ship::TargetingComputer, Ship::EngineType, Ship::CargoUpgrade})
        PlayerShip[field] = 0;
    FitStandardEquipment();
    // Empties the board of this system alone; boards elsewhere keep their offers.
    for (int32_t slot = 1; slot <= LastMissionSlot; ++slot) MissionBoards[system][slot][Mission::Present] = 0;
    GenerateMissionOffers();
    // Comes last because the limit depends on the new class and on the cargo upgrade as the refit
    // left it.
    DismissCrewBeyond(GetMaxCrew(PlayerShip[Ship::ShipClass], PlayerShip[Ship::CargoUpgrade]));
}

void OfferTowedShipForSale(int32_t system)
{
    int32_t towed = PlayerShip[Ship::Towing];
    // Whole-number division drops the remainder: a class priced at 99,999 brings 19,999.
    int32_t price = GetShipClassValue(towed, ShipAttr::Price) / TowedPriceDivisor;
    PlayRewardJingle();
    int32_t answer = ShellScreens().AskWithPicture(
        GetShipScenePicture(towed, PlayerShip[Ship::ShipyardFaction]), "Keep towed ship?",
        "You tow the captured ship to the space port. If you decide to SELL the captured ship you get $ " +
            FormatMoney(price) +
            ". On the other hand if you decide to keep it, you lose your old ship to pay for the repairs and bribes.",
        "Sell it", "Keep it");
    // Only answer 1 sells; any other result keeps the prize and gives up the old ship.
    if (answer != 1) {
        KeepTowedShip(system);
        return;
    }
    PlayerShip[Ship::Towing] = 0;
    Player[PlayerF::Credits] += price;
    TravelScreens().RefreshStatusBars();
    ShellScreens().ShowInformation("Enemy ship sold!",
                                   "You sell the enemy ship for $ " + FormatMoney(price) + ". Good deal!");
}

void ArriveWithTow(int32_t system, const TDataRow& location)
{
    if (PlayerShip[Ship::Towing] <= 0 || location[Loc::Exists] <= 0) return;
    std::string className = GetShipClassName(PlayerShip[Ship::Towing]);
    int32_t kind = location[Loc::Kind];
    // Tested before the general check on kind, which would otherwise send the hideout away without
    // its message.
    if (kind == Loc::KindPirateHideout) {
        ShellScreens().ShowInformation("Towing...",
                                       "You are still towing the captured " + className +
                                           " class ship. Unfortunately the pirate outpost does not have a starport "
                                           "capable of repairs.");
        return;
    }
    if (kind <= 0) return;
    int32_t owner = location[Loc::Owner];
    int32_t playerFaction = Player[PlayerF::Faction];
    // War is read from the owner's side, and the player's own faction never counts as hostile
    // here. A criminal flag with it still blocks the sale below.
    bool hostile = owner != playerFaction && Factions[owner][Fac::AtWar(playerFaction)] > 0;
    if (hostile || FlaggedBy(owner)) {
        ShellScreens().ShowInformation(
            "Careful!", "Patrols are looking out for you while you are still towing the captured " + className +
                            " class ship. You have to tow it to a friendly planet in order to sell or "
                            "repair it.");
        // The prize stays in tow after a refusal, so the offer can still come at a later planet.
        return;
    }
    OfferTowedShipForSale(system);
}

} // namespace

void RecordArrival()
{
    int32_t system = PlayerShip[Ship::System];
    PlayerShip[Ship::Location] = SelectedLocation;
    PricesKnownSystems[system] = 1;
    // The selection can be zero or negative, and a negative number would index in front of the
    // table.
    if (SelectedLocation > 0) PricesKnownLocations[SelectedLocation] = 1;
    // Drawn after the price flags are set, so that this view and the trade window can show the
    // prices just learned.
    DrawSystemView(0, system);
    TradeScreens().RefreshTradeWindow();
}

void RunArrivalEvents()
{
    // System and place are copied once, so the later events keep to the place of arrival even if a
    // story moves the ship.
    int32_t system = PlayerShip[Ship::System];
    int32_t place = PlayerShip[Ship::Location];
    bool shipInPlay = PlayerShip[Ship::InPlay] > 0;
    if (shipInPlay) CheckMissionProgress();
    RunStoryStepsOnArrival(SelectedSystem, SelectedLocation, shipInPlay && BackgroundStoriesAvailable == 1);
    ShowAlienCampaignTexts(system);
    if (place > 0) {
        const TDataRow& location = Locations[system][place];
        RiskMutiny(location);
        // Read afresh instead of using `shipInPlay`, because the events before it may have taken
        // the ship out of play.
        if (PlayerShip[Ship::InPlay] > 0) PatrolContrabandScan(ArrivalScanDie, false);
        ArriveWithTow(system, location);
    }
    // A negative selection is passed on twice, as a positive number and as it stands: -3 gives 3
    // and -3.
    if (SelectedLocation < 0) ExploreSpawn(-SelectedLocation, SelectedLocation);
}

void ArriveFromFlight()
{
    RecordArrival();
    // The events find the window gone: a day they pass or a fight they start runs as on the travel
    // screen.
    TravelScreens().HideFlightWindow();
    TutorialFlightArrived();
    RunArrivalEvents();
}
