// The tutorial's trade and mission lessons, steps 4 to 12, on the travel screen, the trade window
// and the missions screen.
#include "story/Screen_TutorialSteps.h"
#include "story/Screen_StoryScreenCalls.h"
#include "story/Screen_TutorialScreens.h"
#include "story/TutorialLessonPlaces.h"

#include "platform/Image.h"
#include "shell/MessageBoxService.h"
#include "state/GameData_Ships.h"
#include "state/GameData_Skills.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "simulation/MissionOffers.h"
#include "trade/Screen_Missions.h"
#include "trade/Screen_TradeScreenMoveable.h"
#include "trade/TradeScreensService.h"
#include "travel/Screen_Travel.h"

namespace {
// The lesson buys Supplies cheap where the ship is and sells them dear at the selling place.
constexpr int32_t LeastSuppliesStock = 10;
// Has to stay below LessonDearSuppliesPrice, the price at the selling place, or the lesson's
// promised profit would not come about.
constexpr int32_t CheapSuppliesPrice = 50;
// The start system whose selling place lies so far right that the second marker points from the left.
constexpr int32_t SystemWithMarkerFromTheLeft = 30;
// The prepared mission: a pirate of ship type 24 near the system's sun, in offer slot 2.
constexpr int32_t PreparedOfferSlot = 2;
constexpr int32_t PreparedEnemyType = 24;
constexpr int32_t PiratesFaction = 0;
constexpr int32_t SearchAndDestroy = 1;
// The normal reward roll is cut to a third for this prepared mission: a roll of 900 pays 300.
constexpr int32_t PreparedRewardDivisor = 3;

constexpr const char* TradeIcon = "Interface14";
constexpr const char* MissionIcon = "Interface15";

// Read afresh by each step, so the lesson follows the ship to whichever system it is in.
int32_t ShipsSystem() { return PlayerShip[Ship::System]; }

// Fixes the price at the ship's place and at the selling place. Steps 5 and 6 both call it while
// the ship is still where it bought; as it sets prices instead of adding to them, the repeat does
// no more than restore them.
void PrepareSuppliesPrices()
{
    const int32_t system = ShipsSystem();
    const int32_t selling = LessonSellingPlace();
    LocationPrices[system][PlayerShip[Ship::Location]][LessonSupplies] = CheapSuppliesPrice;
    // Written second, so the dear price would win if both places were ever the same.
    LocationPrices[system][selling][LessonSupplies] = LessonDearSuppliesPrice;
    // Marks the selling place's prices as known to the player. The index is the location alone,
    // without the system.
    PricesKnownLocations[selling] = 1;
    // Comes last so that an open trade window shows the new prices.
    TradeScreens().RefreshTradeWindow();
}

// Overwrites offer slot 2 of the ship's system with the lesson's mission, whatever stood there.
// Step 9 calls it before the player opens the missions screen and step 10 once more on it, so the
// offer is there when it is explained. Each call rolls the reward anew, so the sum may differ
// between the two.
void PrepareMissionOffer()
{
    const int32_t system = ShipsSystem();
    TDataRow& offer = MissionBoards[system][PreparedOfferSlot];
    offer[Mission::Present] = 1;
    offer[Mission::Kind] = SearchAndDestroy;
    // The target lies in the ship's own system, which a ship that cannot leave the system is able
    // to reach. Step 12 marks the same location.
    offer[Mission::TargetLocation] = LessonSunLocation;
    offer[Mission::TargetSystem] = system;
    offer[Mission::EnemyClass] = PreparedEnemyType;
    offer[Mission::EnemyFaction] = PiratesFaction;
    offer[Mission::Reward] =
        RollMissionReward(GetShipClassValue(PreparedEnemyType, ShipAttr::SizeClass)) / PreparedRewardDivisor;
    // The list is rebuilt only after the row is complete.
    Form13->ListMissions();
}

// Steps 10 and 11 share these texts, so the panel reads the same while the arrow moves from the
// offer to the accept button.
const char* const MissionExplanation =
    "Here you can see the missions available in this system. In the beginning you can only accept three different "
    "kinds of missions, but later many more will become available.  We wanted to have some action so choose the "
    "\"Search and Destroy\" mission at the left bottom part of the screen.";
// The wording calls the offer in PreparedOfferSlot the 2nd, so it has to change along with that
// slot.
const char* const MissionInstruction = "Click on the 2nd available mission and afterwards on \"Accept mission\".";
} // namespace

// The first step inside the game proper: from number 4 on, EndTutorial treats the captain as set
// up and may reset the faction.
void StoryScreenCalls::BeginTutorialStep4()
{
    ShowTravelStep("This is the main screen of the game. Here you will be able to travel to different planets or star "
                   "systems, land on planets, trade, accept missions or plunder other ships. First we start with "
                   "something easy: Trading.",
                   "Click on the \"TRADE\" icon displayed in the control panel at the bottom.");
    PointTravelMarker(TradeIcon);
}

void EndTutorialStep4() { HideTravelStep(); }

void BeginTutorialStep5()
{
    const int32_t system = ShipsSystem();
    int32_t& stock = LocationStock[system][PlayerShip[Ship::Location]][LessonSupplies];
    // Raises a low stock and leaves a higher one: 3 becomes 10, 25 stays 25. The reference writes
    // straight into LocationStock, and this happens before PrepareSuppliesPrices refreshes the
    // trade window.
    if (stock < LeastSuppliesStock) stock = LeastSuppliesStock;
    PrepareSuppliesPrices();
    ShowTradeStep("Good. On the window that has popped up you can buy or sell goods. Click on the different goods to "
                   "select them, choose a quantity and click on \"Buy\". Alternatively you can fill your whole cargo "
                   "bay automatically by selecting a good and clicking on \"Buy all\".",
                   "Click on \"Supplies\" and buy at least one unit of this kind of good.");
    // If Supplies is already selected the arrow starts at "Buy all". Otherwise it starts at the
    // good's label, and TutorialTradeGoodSelected moves it on.
    PointTradeMarker(SelectedGood == LessonSupplies ? "Popup_Trade_Interface9" : "GoodLabel1");
    TutorialStep = 5;
}

void TutorialTradeGoodSelected(int32_t good)
{
    // Selections made outside the tutorial, in other steps or of other goods leave the marker
    // where it is.
    if (TutorialActive == 1 && TutorialStep == 5 && good == LessonSupplies) PointTradeMarker("Popup_Trade_Interface9");
}

void StoryScreenCalls::PassTutorialPurchase()
{
    // One unit in the hold is enough to go on from step 5 to step 6; with none, nothing happens
    // and the buying step stays up.
    if (PlayerCargo[LessonSupplies] > 0) AdvanceTutorial(5, EndTutorialStep5, BeginTutorialStep6);
}

void EndTutorialStep5() { HideTradeStep(); }

void BeginTutorialStep6()
{
    PrepareSuppliesPrices();
    const int32_t system = ShipsSystem();
    // The same place supplies the name in the instruction and the target of the arrow, so both
    // must come from this one value.
    const int32_t selling = LessonSellingPlace();
    ShowTravelStep("Well done - you bought your first cargo. Now you have to find a location where you can sell it for "
                   "a profit. As long as you have no corvette, you cannot leave this star system. So we need to find a "
                   "planet with a higher price for your selected cargo. We have marked the closest location. "
                   "Double-click it to start travelling.",
                   "Double-click on the location " + LocationTexts[system][selling][Loc::TextName] +
                       " to start travelling.");
    // In system 30 the second arrow stands to the left of the place; elsewhere the first one
    // stands to its right. Either way an open trade window is moved off the marked place.
    if (system == SystemWithMarkerFromTheLeft)
        PointTravelMarkerAtLocation(selling, 2, MarkerSide::Left);
    else
        PointTravelMarkerAtLocation(selling);
    TutorialStep = 6;
}

void StoryScreenCalls::EndTutorialStep6() { HideTravelStep(); }

void StoryScreenCalls::BeginTutorialStep7()
{
    // The trade window may have stayed open during the flight, so it is raised before its marker
    // is set. ShowTradeStep leaves it at the right edge if step 6 sent it there, since it only
    // moves windows that start too far left.
    Form33->BringToFront();
    ShowTradeStep("Now you are just one step away from making your first profit! Just click on \"Sell all\" and see "
                   "the cash flowing in.",
                   "Click on the \"Sell all\" button on the trade popup screen.");
    PointTradeMarker("Popup_Trade_Interface10");
}

void StoryScreenCalls::EndTutorialStep7() { HideTradeStep(); }

// Still on the trade window: the marker goes from "Sell all" to "Close", as selling alone does not
// close it.
void StoryScreenCalls::BeginTutorialStep8()
{
    ShowTradeStep("Congratulations! You made your first profit. If you choose to become a trader you will want to "
                   "expand your business to expensive goods and other star systems. Drosking contraband works "
                   "similarly, however you can only buy them at pirate hideouts (which you first need to find - "
                   "Hint: Visit the local bar!).",
                   "Close the trade screen by clicking on \"Close\" on the trade popup screen.");
    PointTradeMarker("Popup_Trade_Interface13");
}

void EndTutorialStep8() { HideTradeStep(); }

void BeginTutorialStep9()
{
    const int32_t owner = StarSystems[ShipsSystem()][Sys::Owner];
    // Membership comes before the mission is prepared and listed. For professions 2, 5 and 6
    // EndTutorial sets the faction back to 0, unless it is Fac::Dedivez.
    Player[PlayerF::Faction] = owner;
    ShellScreens().ShowInformation(
        "Tutorial", "You are an independent adventurer and not part of any faction. However just for the "
                    "duration of this tutorial you are joining the " +
                        FactionNames[owner][Fac::TextLongName] + " to be able to accept missions.");
    PrepareMissionOffer();
    ShowTravelStep("Now it´s time for some action! Let´s accept a combat mission. All professions are able to fulfill "
                   "missions as long as they are part of a fleet.",
                   "Click on the \"Mission\" icon on the control panel at the bottom.");
    PointTravelMarker(MissionIcon);
    TutorialStep = 9;
}

void EndTutorialStep9() { HideTravelStep(); }

void BeginTutorialStep10()
{
    PrepareMissionOffer();
    ShowMissionsStep(MissionExplanation, MissionInstruction);
    // The picture has the same index as the prepared row, so the arrow follows PreparedOfferSlot.
    PointMissionsMarker(*Form13->PicMission[PreparedOfferSlot]);
    TutorialStep = 10;
}

void EndTutorialStep10() { HideMissionsStep(); }

void BeginTutorialStep11()
{
    ShowMissionsStep(MissionExplanation, MissionInstruction);
    // Without that button the step still shows its text, only with no arrow.
    if (const Control* accept = Form13->FindControl("Interface25")) PointMissionsMarker(*accept);
    TutorialStep = 11;
}

void EndTutorialStep11() { HideMissionsStep(); }

void BeginTutorialMissionAccepted()
{
    // The offers are listed again because one of them has just been accepted.
    Form13->ListMissions();
    ShowTravelStep("You have accepted your first mission. During the game you can get more information about the "
                   "current mission by clicking on the mission icon again. This icon is multi-functional. If you have "
                   "a mission it will bring up a mission status report, if not it opens the mission selection screen. "
                   "Let´s try this...",
                   "Click on the mission icon in the control panel below again.");
    PointTravelMarker(MissionIcon);
    // A negative number marks this step between 11 and 12. EndTutorial counts it as part of the
    // game through its own test for values below 0, so a plain comparison such as "at least 4"
    // would miss it.
    TutorialStep = -11;
}

void EndTutorialMissionAccepted() { HideTravelStep(); }

void BeginTutorialStep12()
{
    Form13->ListMissions();
    // The large layout's text adds that the target may be hidden under the mission screen just
    // opened; otherwise both texts ask for the same action.
    const char* const explanation =
        LargeLayout == 1
            ? "In this mission you have to intercept a pirate vessel near the local sun. The mission target is "
              "displayed by a yellow target lock. It might be hidden under the target mission screen you have just "
              "opened up. To fly to this location (and fulfill this mission) you have to double-click on the target "
              "lock."
            : "In this mission you have to intercept a pirate vessel near the local sun. The mission target is "
              "displayed by a yellow target lock. To fly to this location (and fulfill this mission) you have to "
              "double-click on the target lock.";
    ShowTravelStep(explanation, "Double-click on the \"Sun\" to start travelling to the mission objective.");
    // The arrow goes to the location that PrepareMissionOffer wrote into the mission as its
    // target.
    PointTravelMarkerAtLocation(LessonSunLocation);
    TutorialStep = 12;
}

void StoryScreenCalls::EndTutorialStep12() { HideTravelStep(); }
