// The travel screen's icon bar: each icon lights under the pointer, explains itself on a right
// click and opens its window or says why it cannot. The blind-mode labels over the icons act as
// the icons do.
#include "ships/ShipScreensService.h"
#include "travel/Screen_Travel.h"

#include "audio/SoundService.h"
#include "crew/PersonalStatus.h"
#include "crew/Screen_ShipDataSheet.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "shell/MessageBoxService.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "story/Screen_TutorialSteps.h"
#include "trade/Screen_GalaxyWindows.h"
#include "trade/Screen_InfoScreenMoveable.h"
#include "trade/Screen_MissionScreenMoveable.h"
#include "trade/TradeScreensService.h"
#include "travel/Screen_Radar.h"
#include "travel/TargetDescription.h"
#include "travel/TravelScreenService.h"
#include "travel/TravelRule.h"

#include <string>

namespace {

// The values start at 1 and index Icons and TravelIcon directly, so a new item needs its row at
// the same position in Icons. Slot 0 stays blank.
enum Item { Travel = 1, Target, Trade, Missions, Sensors, GalaxyMap, Options };

struct TravelIconText {
    int fileNumber;   // "RezudariMainNavigationScreen_<n>.jpg", lit with "M" added
    const char* hint;
    const char* topic;
    const char* explanation;
};
// Row n belongs to item n. A row's file number gives both the picture's name and the control's
// name: Trade is item 3, holds 14, and so becomes Interface14.
constexpr TravelIconText Icons[TForm2::TravelIcons + 1] = {
    {},
    {12, "Travelling / Landing / Docking [Right-click for info]", "Travelling",
     "This button is multi-functional. You can use it to fly to a selected location or - if you are already at a "
     "selected planet - use it to land."},
    {13, "Get information about this location [Right-click for info]", "Target information",
     "This button will bring up a screen giving you more information about the selected target."},
    {14, "Buy/Sell goods [Right-click for info]", "Trade screen",
     "This opens up a screen where you can buy or sell goods."},
    {15, "Mission screen [Right-click for info]", "Mission screen",
     "This button is multi-functional. Normally pressing this button will open up a screen where you can select "
     "different missions. If you already have one mission active this will bring up a mission status screen."},
    {16, "Ship sensors [Right-click for info]", "Ship sensors",
     "This button will open up the ship sensor screen. On this screen you can select different ships within your "
     "ship´s sensor range and attack them."},
    {10, "Galaxy map [Right-click for info]", "Galaxy map",
     "This is the galaxy map. Here you can see all star systems in the known galaxy and plan your trading routes "
     "accordingly."},
    {11, "Game options (Save/Load etc.) [Right-click for info]", "Game options",
     "This button will open the game option screen. Here you can - for example - save/load a game, change the game "
     "settings or quit this program."},
};
constexpr const char* StoryTopic = "Background story";
constexpr const char* StoryExplanation =
    "This button opens an info screen that reminds you of the quests of your background story and of how far "
    "you have come with them.";
// The icons lie along the bottom under the blind-mode labels 2..8 that stand for them.
constexpr int FirstIconLabel = 2;
constexpr Rect StripAboveIconsBounds{0, 536, 920, 10};
constexpr Rect SensorCornerBounds{868, 0, 52, 12};
constexpr int TutorialTradeStep = 4;
// The blind-mode labels over the ship picture, the portrait and the story button act as they do.
constexpr int ShipLabel = 9;
constexpr int PortraitLabel = 11;
constexpr int StoryLabel = 13;
constexpr int StoryItem = 1;
// Stands in when no trade quantity has been chosen yet, that is when TradeQuantity is zero.
constexpr int TradeQuantityAtFirst = 10;
constexpr Point OptionsPanelPlace{263, 174};
constexpr Point LargeOptionsPanelPlace{435, 300};

// Gives a pointer into Locations, or null when the ship is at no valid location, so callers test
// it before reading. The range tests come before the indexing because the ship's record may hold a
// place outside the table.
const TDataRow* ShipsLocation()
{
    const int32_t system = PlayerShip[Ship::System];
    const int32_t place = PlayerShip[Ship::Location];
    // At a spawn the ship is at no location: the system's owner stands in for the location's.
    if (place < 1 || place >= LocationSlots || system < 1 || system >= SystemSlots) return nullptr;
    return &Locations[system][place];
}

// The location's owner wins over the system's, which counts only when there is no location. The
// criminal checks for trading and for missions both go by this owner.
int32_t OwnerWhereTheShipIs()
{
    const TDataRow* location = ShipsLocation();
    if (location != nullptr) return (*location)[Loc::Owner];
    return StarSystems[PlayerShip[Ship::System]][Sys::Owner];
}

// Being at no location counts as not being at a hideout, so out at a spawn none of the hideout
// exceptions apply.
bool AtPirateHideout()
{
    const TDataRow* location = ShipsLocation();
    return location != nullptr && (*location)[Loc::Kind] == Loc::KindPirateHideout;
}

// A faction number outside the table counts as not flagged, which lets callers pass an owner
// without testing it first. The flag holds a number above zero while it is in force, not just 0 or
// 1.
bool FlaggedCriminalBy(int32_t faction)
{
    return faction >= 0 && faction < FactionSlots && Factions[faction][Fac::CriminalFlag] > 0;
}

// Yields an empty text for a faction outside the table, so a message can be put together without a
// range test of its own.
std::string ShortName(int32_t faction)
{
    return faction >= 0 && faction < FactionSlots ? FactionNames[faction][Fac::TextShortName] : "";
}

// Refuses first for a criminal flag, then for a war, and opens the window only if neither holds. A
// pirate hideout lifts both refusals.
void OpenTradeIcon()
{
    // The war check goes by the system's owner, while the criminal check before it goes by the
    // owner of the place where the ship is.
    const int32_t owner = StarSystems[PlayerShip[Ship::System]][Sys::Owner];
    const int32_t ownFaction = Player[PlayerF::Faction];
    if (FlaggedCriminalBy(OwnerWhereTheShipIs()) && !AtPirateHideout()) {
        ShellScreens().ShowInformation(
            "N/A", "You have been flagged criminal and cannot trade as long as the flag has not weared off!");
        return;
    }
    // The owner's range is tested before it indexes Factions. The war entry is read from the
    // owner's row in the column of the player's faction: for faction 3 that is WarBase + 3. A
    // captain without a faction is at war with nobody here.
    if (owner != ownFaction && owner >= 0 && owner < FactionSlots && ownFaction > 0 &&
        Factions[owner][Fac::WarBase + ownFaction] > 0 && !AtPirateHideout()) {
        ShellScreens().ShowInformation(
            "N/A", "This system is owned by the " + ShortName(owner) +
                       ". Your faction is at war with this faction and you cannot trade with them.");
        return;
    }
    // Placed after both refusals, so a click that was turned down does not move the tutorial on.
    AdvanceTutorial(4, EndTutorialStep4, BeginTutorialStep5);
    // Zero becomes 10, while a quantity chosen before, say 25, is kept.
    if (TradeQuantity == 0) TradeQuantity = TradeQuantityAtFirst;
    TradeScreens().ShowTradeWindow();
    PlayOpenWindowSound();
}

// The campaign screen for a captain whose faction defends or attacks the sieged system.
void JoinSiege(const TDataRow& system)
{
    // Expects a system under siege: both callers have checked Sieged before they come here, and
    // this function does not check it again.
    const int32_t ownFaction = Player[PlayerF::Faction];
    if (ownFaction == system[Sys::Owner] || ownFaction == system[Sys::SiegeAttacker]) {
        ShipScreens().ShowCampaignScreen();
        return;
    }
    ShellScreens().ShowInformation("N/A", "In this system the invaders of the " +
                                              ShortName(system[Sys::SiegeAttacker]) + " attack the defending " +
                                              ShortName(system[Sys::Owner]) +
                                              ". You are not affiliated to them and cannot interfere.");
}

// A ladder of checks in which the first that applies decides: the tutorial's detour to trade, a
// running mission, a criminal flag, then the system's state. Changing the order changes which
// message or window the captain gets.
void OpenMissionsIcon()
{
    // During this tutorial step the icon is blocked before anything else is looked at, so the
    // mission window cannot open ahead of the trade lesson.
    if (TutorialActive != 0 && TutorialStep == TutorialTradeStep) {
        ShellScreens().ShowInformation("Tutorial",
                                       "Sorry, please click the TRADE button. The blinking tutorial arrow is pointing "
                                       "to it. It´s just one button left of this one.");
        return;
    }
    AdvanceTutorial(-11, EndTutorialMissionAccepted, BeginTutorialStep12);
    // Comes before the criminal check, so a captain who has been flagged since accepting a mission
    // can still look up its status. The window is shown first and then filled.
    if (ActiveMission[Mission::Present] >= 1) {
        Form40->Show();
        Form40->BringToFront();
        TravelScreens().RefreshMissionStatusWindow();
        return;
    }
    if (FlaggedCriminalBy(OwnerWhereTheShipIs())) {
        ShellScreens().ShowInformation(
            "N/A", "You have been flagged criminal and cannot accept any missions as long as the flag has "
                   "not weared off!");
        return;
    }
    const TDataRow& system = StarSystems[PlayerShip[Ship::System]];
    const int32_t owner = system[Sys::Owner];
    const int32_t ownFaction = Player[PlayerF::Faction];
    PlayOpenWindowSound();
    if (system[Sys::Sieged] <= 0) {
        // The test for a faction above 0 matters when both numbers are 0: owner and captain are
        // then equal, yet the captain is independent and must get the message of the next branch
        // instead of the mission screen.
        if (owner == ownFaction && ownFaction > 0) {
            AdvanceTutorial(9, EndTutorialStep9, BeginTutorialStep10);
            TravelScreens().OpenMissionScreen();
        } else if (ownFaction <= 0) {
            ShellScreens().ShowInformation(
                "N/A", "You are an independent adventurer and cannot accept missions from the military. "
                       "You can join the military by talking to any governor.");
        } else {
            ShellScreens().ShowInformation(
                "N/A", "You can only get missions in systems owned by your own faction. This system is "
                       "owned by the " +
                           ShortName(owner) + ".");
        }
        return;
    }
    // Reached only in a sieged system, where the regular mission screen is not offered and the
    // siege takes its place.
    JoinSiege(system);
}

// The info window with the selected target's description, or the background story's progress.
void OpenInfoWindow(bool story)
{
    // The target icon and the story button share one window, and this flag says which of the two
    // it serves. It is set before the text is redrawn below.
    InfoWindowShowsStory = story ? 1 : 0;
    // An open window is only brought forward, not shown again. Its text is redrawn in either case,
    // so switching between target and story works while it stays open.
    if (Form35->TargetDescriptionPanel->Visible()) {
        Form35->BringToFront();
    } else {
        Form35->Show();
        Form35->TargetDescriptionPanel->Show();
    }
    TradeScreens().ShowTargetDescription();
    PlayOpenWindowSound();
}

// Plays the button sound itself, so its callers must not. A background story of 0 means none was
// chosen, and the captain gets a notice instead of the window.
void OpenStoryInfo()
{
    PlayButtonSound();
    if (Player[PlayerF::BackgroundStory] == 0) {
        ShellScreens().ShowInformation("Sandbox mode",
                                       "You have not selected any background story. To do so start a new game and "
                                       "follow the instructions.");
        return;
    }
    OpenInfoWindow(true);
}

} // namespace

int32_t StoryButtonHoverState = 0;

// Creates the icons and wires them, the siege button, the portrait, the ship picture and the story
// button to their handlers. The blind-mode labels and the other controls used here without being
// created must exist before the call.
void TForm2::AddTravelIcons()
{
    const ScreenLayout& layout = Layout();
    for (int item = 1; item <= TravelIcons; ++item) {
        const TravelIconText& icon = Icons[item];
        const std::string stem = "RezudariMainNavigationScreen_" + std::to_string(icon.fileNumber);
        // Item 1 takes label 2 and item 7 takes label 8. The icon borrows the label's bounds, so
        // moving a label before this call moves its icon too.
        Label& label = *BlindCompatibility_Label[FirstIconLabel + item - 1];
        TravelIcon[item] = AddImage("Interface" + std::to_string(icon.fileNumber), label.Bounds(),
                                    layout.Suffixed(stem, ".jpg"), "", icon.hint);
        label.BringToFront();  // shown only in the mode for the visually impaired, over its icon
        iconHover_.Add(item, TravelIcon[item], layout.Suffixed(stem, ".jpg"), layout.Suffixed(stem, "M.jpg"));
        // Icon and label get the same handlers and so cannot drift apart. The item is captured by
        // value: a reference to the loop's counter would be dead by the time of the first click.
        for (Control* control : {static_cast<Control*>(TravelIcon[item]), static_cast<Control*>(&label)}) {
            control->OnMouseMove = [this, item](Control&, int, int) { iconHover_.Hover(item); };
            control->OnMouseDown = [this, item](Control&, MouseButton button, int, int) {
                TravelIconMouseDown(item, button);
            };
        }
    }
    // The siege button joins the icons' hover group, so the reset on the backgrounds puts out its
    // light as well.
    iconHover_.Add(SiegeButtonItem, OstrandButton, "OstrandButton_04.jpg", "OstrandButtonON_04.jpg");
    OstrandButton->OnMouseMove = [this](Control&, int, int) { iconHover_.Hover(SiegeButtonItem); };
    OstrandButton->OnMouseDown = [this](Control&, MouseButton, int, int) { OstrandButtonMouseDown(); };

    Interface8 = AddImage("Interface8", Layout().Scale(StripAboveIconsBounds));
    // The strip goes back first and Interface1 after it, which leaves Interface1 beneath the
    // strip.
    Interface8->SendToBack();
    Interface1->SendToBack();
    // Nothing here reports that the pointer has left an icon. Its arrival on one of the pictures
    // around them does that job, so a background without this handler would leave an icon lit.
    for (Image* background : {Interface1, Interface8, Image1})
        background->OnMouseMove = [this](Control&, int, int) {
            storyHover_.Reset();
            iconHover_.Reset();
        };
    // A second way to the sensors from the screen's corner, with the same hint and click as the
    // icon but without a lit picture.
    Image8 = AddImage("Image8", layout.Place("Image8", SensorCornerBounds), "", "", Icons[Sensors].hint);
    Image8->OnMouseDown = [this](Control&, MouseButton button, int, int) { TravelIconMouseDown(Sensors, button); };

    Interface3->OnMouseDown = [](Control&, MouseButton, int, int) {
        PlayButtonSound();
        AdvanceTutorial(34, EndTutorialStep34, BeginTutorialStep35);
        ShowPersonalStatus();
    };
    // Hands the label the handler as it is at this moment, so this must follow the assignment to
    // Interface3. A handler set later on the portrait would have to be given to the label again.
    BlindCompatibility_Label[PortraitLabel]->OnMouseDown = Interface3->OnMouseDown;
    Interface6->OnMouseDown = [this](Control&, MouseButton, int, int) { Interface6MouseDown(); };
    BlindCompatibility_Label[ShipLabel]->OnMouseDown = Interface6->OnMouseDown;

    storyHover_.Add(StoryItem, SwitchStoryButton, layout.Prefixed("TravelScr_Storybutton.jpg"),
                    layout.Prefixed("TravelScr_Storybutton_highlight.jpg"));
    SwitchStoryButton->OnMouseMove = [this](Control&, int, int) { storyHover_.Hover(StoryItem); };
    // A right click explains, and any other button opens the story. The sound is played here only
    // for the explanation, because OpenStoryInfo plays its own and it would otherwise be heard
    // twice.
    SwitchStoryButton->OnMouseDown = [](Control&, MouseButton button, int, int) {
        if (button != MouseButton::Right) return OpenStoryInfo();
        PlayButtonSound();
        ShellScreens().ShowInformation(StoryTopic, StoryExplanation);
    };
    BlindCompatibility_Label[StoryLabel]->OnMouseDown = SwitchStoryButton->OnMouseDown;
}

void TForm2::Interface6MouseDown()
{
    PlayButtonSound();
    AdvanceTutorial(32, EndTutorialStep32, BeginTutorialStep33);
    ShowPlayerShipSheet();
}

// Does nothing, not even a sound, when the system is not under siege. With a siege it goes
// straight to the campaign screen or its refusal, past the mission icon's tutorial and mission
// checks.
void TForm2::OstrandButtonMouseDown()
{
    const TDataRow& system = StarSystems[PlayerShip[Ship::System]];
    if (system[Sys::Sieged] <= 0) return;
    PlayButtonSound();
    // Asks about the captain's own faction, since he would fight on its behalf, and not about the
    // owner of the place as the trade and mission icons do.
    if (FlaggedCriminalBy(Player[PlayerF::Faction])) {
        ShellScreens().ShowInformation(
            "N/A", "You have been flagged criminal and cannot take part in a battle for your faction as "
                   "long as the flag has not weared off!");
        return;
    }
    PlayOpenWindowSound();
    JoinSiege(system);
}

// Single entry for the icons, their labels and the sensor corner. A left click on an icon whose
// window is open closes the window and then runs the opening checks afresh.
void TForm2::TravelIconMouseDown(int item, MouseButton button)
{
    // The trade and mission windows close first, also for an explanation.
    if (item == Trade && TradeScreens().TradeWindowVisible()) TradeScreens().CloseTradeWindow();
    if (item == Missions && TradeScreens().MissionStatusWindowVisible()) Form40->Close();
    PlayButtonSound();
    // Leaves before the switch, so asking for an explanation neither starts the action nor
    // advances the tutorial.
    if (button == MouseButton::Right) {
        ShellScreens().ShowInformation(Icons[item].topic, Icons[item].explanation);
        return;
    }
    switch (item) {
    case Travel:
        // Draws the system the ship is in before the travel rule decides what the click means.
        DrawSystemView(1, PlayerShip[Ship::System]);
        FollowTravelRule();
        break;
    case Target: OpenInfoWindow(false); break;
    case Trade: OpenTradeIcon(); break;
    case Missions: OpenMissionsIcon(); break;
    case Sensors:
        if (AtPirateHideout())
            ShellScreens().ShowInformation("Ship sensors",
                                           "The use of ship sensors makes everyone know about your presence - not a "
                                           "wise thing to do nearby a pirate base!");
        else
            OpenShipSensors();
        break;
    case GalaxyMap:
        AdvanceTutorial(25, EndTutorialStep25, BeginTutorialStep26);
        OpenGalaxyMap();
        break;
    case Options: {
        // The panel is placed anew on each click, because the two layouts need different spots:
        // 263, 174 at the normal size and 435, 300 otherwise.
        const Point place = Layout().scalePercent == NormalLayoutPercent ? OptionsPanelPlace : LargeOptionsPanelPlace;
        OptionsPanel->SetLeft(place.x);
        OptionsPanel->SetTop(place.y);
        // The icon works as a switch. The tutorial moves on only when the panel opens, not when it
        // is put away.
        if (OptionsPanel->Visible()) {
            PlayCloseWindowSound();
            OptionsPanel->Hide();
        } else {
            AdvanceTutorial(27, EndTutorialStep27, BeginTutorialStep28);
            OptionsPanel->Show();
            OptionsPanel->BringToFront();  // over the system view's pictures
            PlayOpenWindowSound();
        }
        break;
    }
    default: break;
    }
}
