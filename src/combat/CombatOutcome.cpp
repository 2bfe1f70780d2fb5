/*
 * Settles a ship combat once shields are gone and carries out what follows. ResolveCombatEnd picks
 * the winner and hands over to EnemyDestroyed or PlayerDestroyed, which clear the effects, report
 * the explosion, mark the loser as out of play and close the combat screen. A victory also brings
 * medals, fame and loot: DrawCombatLoot sizes and prices the cargo through StowLoot, and PayLoot
 * credits the result. The steps share the global ship, player and radar records, so the enemy's
 * record must stay intact until the loot is drawn.
 */
#include "combat/CombatOutcome.h"

#include "audio/SoundService.h"
#include "combat/CombatLog.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSetup.h"
#include "combat/EffectSlots.h"
#include "crew/CareerProgress.h"
#include "crew/PersonalStatus.h"
#include "crew/Rewards.h"
#include "shell/MessageBoxService.h"
#include "simulation/NewsList.h"
#include "simulation/NewsTexts.h"
#include "state/GameData_Ships.h"
#include "state/Money.h"
#include "state/Random.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/NewsRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/RadarContactRecord.h"
#include "state/records/ShipRecord.h"
#include "travel/TravelScreenService.h"

#include <algorithm>
#include <string>

namespace {

constexpr int32_t ValuableCargo = 3;       // radar contact speciality
constexpr int32_t TreasureFleet = 4;
constexpr int32_t ValuableFactor = 3;
constexpr int32_t TreasureFactor = 20;
constexpr int32_t LootPriceBase = 70;      // credits a unit: 70..209
constexpr int32_t LootPriceSpread = 140;
constexpr int32_t TreasureNewsDaysBase = 20;
constexpr int32_t TreasureNewsDaysSpread = 30;
constexpr int32_t AlienRace = 4;
constexpr int32_t FirstTutorialCombatStep = 12;
// Inclusive: steps 12 and 20 both count as combat steps.
constexpr int32_t LastTutorialCombatStep = 20;
constexpr int32_t TutorialRescueDays = 50;

const char* const EnemyExplodes = "The shields of the enemy ship collapse and the vessel explodes!";
const char* const PlayerExplodes = "The enemy fire has broken through your shields and your ship explodes.";

// The contact attacked from the ship sensors; row 0, which never holds a contact, otherwise.
const TDataRow& AttackedContact()
{
    // The index is checked before use, and falling back to row 0 gives DrawCombatLoot a valid row
    // to read without a separate case.
    const int32_t contact = AttackedRadarContact > 0 && AttackedRadarContact < RadarSlots ? AttackedRadarContact : 0;
    return RadarContacts[contact];
}

int32_t CargoAboard()
{
    int32_t units = 0;
    // Goods are numbered from 1, so entry 0 of the cargo is left out of the sum.
    for (int32_t good = 1; good <= LastGood; ++good) units += PlayerCargo[good];
    return units;
}

void AnnounceTreasureFleetRaid(int32_t freeSpace, int32_t aboard)
{
    // The returned index selects both the news row and its headline; both are filled in before the
    // box is built from them.
    const int32_t item = PushNewsItem();
    TDataRow& news = NewsItems[item];
    news[News::Present] = 1;
    news[News::Type] = NewsType::TreasureFleetRumour;
    news[News::Subject] = freeSpace;
    news[News::System] = freeSpace;
    news[News::Second] = aboard;
    news[News::Day] = GameDate;
    // Gives 20 to 49 days.
    news[News::DaysLeft] = Random(TreasureNewsDaysSpread) + TreasureNewsDaysBase;
    NewsHeadlines[item] = "Treasure fleet attacked!";
    ShellScreens().FillNewsBox(Player[PlayerF::Race] == AlienRace ? "Dedivez_news.jpg" : "news.jpg", "News!",
                               NewsHeadlines[item], DescribeNewsTreasureFleetRumour(item));
    ShellScreens().ShowNewsBox();
}

std::string LootText(const CombatLoot& loot)
{
    // Nothing taken is reported as a full hold, without naming the amount left behind or a price.
    if (loot.units < 1)
        return "Because of your full cargobay you - unfortunately - cannot loot any cargo from the remains of the "
               "enemy ship.";
    std::string text = "Congratulations! You loot " + std::to_string(loot.units) + "E of cargo";
    if (loot.leftBehind > 0)
        text += " (" + std::to_string(loot.leftBehind) + "E have to be left behind due to limited cargo space)";
    return text + ". You can sell it for $" + FormatMoney(loot.value) + ".";
}

void EnemyDestroyed()
{
    // Cleared first, so that a further ResolveCombatEnd returns at once while the messages and
    // rewards below are handled.
    EnemyShip[Ship::InPlay] = 0;
    ClearAllEffects();
    CountDestroyedShip(EnemyShip[Ship::ShipClass]);
    PlayShipExplosionSound();
    CombatScreens().HideCombatInfoPanel();
    LogEnemyLine(std::string("Enemy ship destroyed - ") + EnemyExplodes);
    ShellScreens().ShowPictureMessage("explosion.jpg", "Well done!", EnemyExplodes);
    AwardVictoryMedals();
    AddFame(GetShipBounty(EnemyShip[Ship::ShipClass]));
    ShowExperienceMessage();

    // The loot is drawn in full, special boxes and news included, before the credits are paid and
    // the loot message appears.
    PayLoot(DrawCombatLoot());
    CloseCombatScreen();
}

bool TutorialRescue()
{
    // All conditions must hold, so day 49 is the last on which the ship is rescued.
    return TutorialActive && TutorialStep >= FirstTutorialCombatStep && TutorialStep <= LastTutorialCombatStep &&
           GameDate < TutorialRescueDays;
}

void PlayerDestroyed()
{
    if (TutorialRescue()) {
        ShellScreens().ShowInformation(
            "Tutorial", "Your shields have collapsed. Normally your ship would explode. But because this is "
                        "a tutorial we refresh your shields instead.");
        // The refill takes the ship class's own shield value. The return comes before the effects
        // are cleared and the ship leaves play, so the combat continues as it stood.
        PlayerShip[Ship::Shields] = GetShipClassValue(PlayerShip[Ship::ShipClass], ShipAttr::MaxShields);
        return;
    }
    PlayShipExplosionSound();
    ClearAllEffects();
    CombatScreens().HideCombatInfoPanel();
    LogEnemyLine(std::string("Your ship is destroyed - ") + PlayerExplodes);
    ShellScreens().ShowPictureMessage("explosion.jpg", "Your ship explodes!", PlayerExplodes);
    PlayerShip[Ship::InPlay] = 0;
    CloseCombatScreen();
}

} // namespace

// Reads both ships' classes, so call it before either record is reused. The two medals are tested
// separately and one victory can earn both. A player of faction 0 gets neither, and a special
// event rules out only the silver star.
void AwardVictoryMedals()
{
    const int32_t enemyClass = EnemyShip[Ship::ShipClass];
    const int32_t faction = Player[PlayerF::Faction];
    if (GetShipSizeClass(enemyClass) > GetShipSizeClass(PlayerShip[Ship::ShipClass]) &&
        EnemyShip[Ship::Faction] != faction && faction != 0 && CombatEvent[CombatEv::InForce] == 0)
        AwardSilverStar();
    if (enemyClass == StarbaseClass && Player[PlayerF::GoldMedal] == 0 && faction != 0) AwardGoldStar();
}

CombatLoot StowLoot(int32_t units)
{
    CombatLoot loot;
    // A hold loaded beyond its space takes nothing, rather than paying for what it cannot take.
    const int32_t room = FreeCargoSpace();
    loot.units = std::min(units, room);
    loot.leftBehind = units - loot.units;
    // One price is drawn for the whole load, even when nothing fits. With 40 units, room for 25
    // and a price of 100, 25 are taken, 15 stay behind and the value is 2500.
    loot.value = (Random(LootPriceSpread) + LootPriceBase) * loot.units;
    return loot;
}

void PayLoot(const CombatLoot& loot)
{
    // Credits change before the status bars are refreshed, so that the bars can show the new sum.
    // A load worth 0 still brings up the message.
    Player[PlayerF::Credits] += loot.value;
    TravelScreens().RefreshStatusBars();
    ShellScreens().ShowLootMessage("treasurer.jpg", LootText(loot));
}

CombatLoot DrawCombatLoot()
{
    const int32_t space = EnemyShip[Ship::CargoCapacity];
    // A capacity of 100 gives 50 to 99 units, or 25 to 49 after the halving for a target that is
    // not civilian.
    int32_t units = Random(space / 2) + space / 2;
    const TDataRow& contact = AttackedContact();
    const bool civilian = contact[Radar::Kind] == Radar::KindCivilian;
    if (!civilian) units /= 2;
    // Taken for the treasure-fleet news, which records the hold as it was; the loot itself never
    // adds to the cargo.
    const int32_t aboard = CargoAboard();
    const int32_t freeSpace = FreeCargoSpace();
    CombatLoot loot = StowLoot(units);
    if (civilian && contact[Radar::Speciality] == ValuableCargo) {
        ShellScreens().ShowInformation(
            "Valuable cargo",
            "This vessel has loaded very valuable cargo. Your loot is three times as much worth as usual!");
        // Only the value is multiplied, not the units: 2500 becomes 7500 here, or 50000 for the
        // treasure fleet.
        loot.value *= ValuableFactor;
    }
    if (civilian && contact[Radar::Speciality] == TreasureFleet) {
        ShellScreens().ShowInformation("Treasure fleet",
                                       "This vessel belongs to the famous treasure fleet and has extremly valuable "
                                       "cargo. Your loot is twenty times as much worth as usual!");
        loot.value *= TreasureFactor;
        AnnounceTreasureFleetRaid(freeSpace, aboard);
    }
    return loot;
}

void ResolveCombatEnd()
{
    if (PlayerShip[Ship::InPlay] <= 0 || EnemyShip[Ship::InPlay] <= 0) return;
    // With both shields gone the player wins: the enemy at -5 and the player at 0 is a victory.
    if (EnemyShip[Ship::Shields] <= 0)
        EnemyDestroyed();
    else if (PlayerShip[Ship::Shields] <= 0)
        PlayerDestroyed();
}
