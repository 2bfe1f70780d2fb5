// The travel screen's icon bar: the pictures it lights, the explanations of a right click and what
// a left click opens or refuses.
#include "combat/CombatScreenService.h"
#include "travel/TravelScreenTestSupport.h"

#include "crew/Screen_PersonalStatus.h"
#include "crew/Screen_ShipDataSheet.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "ships/Screen_Campaign.h"
#include "simulation/NewCaptain.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "trade/Screen_InfoScreenMoveable.h"
#include "trade/TradeScreensService.h"
#include "travel/Screen_FlyTo.h"
#include "travel/Screen_Travel.h"
#include "travel/TargetDescription.h"

#include <string>
#include <vector>

namespace {
using TravelIcons = TravelScreenTest;

// Calls the control's handler directly, with the control as its own sender. No pointer routing
// takes place, so it makes no difference here whether the control is visible or covered by
// another; only the button decides what the handler does.
void Press(Control& control, MouseButton button)
{
    control.OnMouseDown(control, button, 1, 1);
}
} // namespace

TEST_F(TravelIcons, ARightClickExplainsEachIconAndPressesNothing)
{
    TForm2& travel = StartOn(1024, 768);
    // In the order of icons 1 to 7, because the loop below presses them in that order and the
    // whole list is compared. An additional box, or one out of turn, fails as well.
    const std::vector<std::string> topics = {"Travelling",   "Target information", "Trade screen", "Mission screen",
                                             "Ship sensors", "Galaxy map",         "Game options"};
    for (int item = 1; item <= TForm2::TravelIcons; ++item) Press(*travel.TravelIcon[item], MouseButton::Right);
    EXPECT_EQ(boxes.Topics(), topics);
    // The three windows that a left click on icons 7, 2 and 3 would open must stay closed.
    EXPECT_FALSE(travel.OptionsPanel->Visible());
    EXPECT_FALSE(Form35->Visible());
    EXPECT_FALSE(TradeScreens().TradeWindowVisible());
    EXPECT_EQ(travel.TravelIcon[6]->Name, "Interface10");
    EXPECT_EQ(travel.TravelIcon[6]->Hint, "Galaxy map [Right-click for info]");
}

TEST_F(TravelIcons, IconsLightUnderThePointerInTheirLayoutsPictures)
{
    TForm2& travel = StartOn(1600, 1000);
    travel.TravelIcon[3]->OnMouseMove(*travel.TravelIcon[3], 1, 1);
    EXPECT_EQ(travel.TravelIcon[3]->PictureName(), "RezudariMainNavigationScreen_14BigM.jpg");
    // The labels are not numbered like the icons: label 7 stands for icon 6. Moving onto it has to
    // put out icon 3 as well as light icon 6, so one icon at a time is lit. In the file names the
    // final M marks the lit picture.
    travel.BlindCompatibility_Label[7]->OnMouseMove(*travel.BlindCompatibility_Label[7], 1, 1);
    EXPECT_EQ(travel.TravelIcon[3]->PictureName(), "RezudariMainNavigationScreen_14Big.jpg");
    EXPECT_EQ(travel.TravelIcon[6]->PictureName(), "RezudariMainNavigationScreen_10BigM.jpg");
    // Holds the number of the lit icon, and 0 when the pointer is over the background.
    EXPECT_EQ(travel.TravelIconHoverState, 6);
    travel.Interface1->OnMouseMove(*travel.Interface1, 1, 1);
    EXPECT_EQ(travel.TravelIconHoverState, 0);
    EXPECT_EQ(travel.TravelIcon[6]->PictureName(), "RezudariMainNavigationScreen_10Big.jpg");
}

TEST_F(TravelIcons, TheOptionsIconOpensAndClosesThePanelAndTheTargetIconTheInfoWindow)
{
    TForm2& travel = StartOn(1600, 1000);
    // The new game has to start before the icon is pressed, because starting one hides the options
    // panel.
    ASSERT_TRUE(StartNewGameHeadless({}).Ok());
    Press(*travel.TravelIcon[7], MouseButton::Left);
    EXPECT_TRUE(travel.OptionsPanel->Visible());
    EXPECT_EQ(travel.OptionsPanel->Left(), 435);
    Image& planet = *travel.Pic_Planet[1];
    // Puts the planet inside the panel's area, 20 pixels in and 60 down, so the point tested below
    // belongs to both and the stacking order decides which control is found.
    planet.SetLeft(travel.OptionsPanel->Left() + 20);
    planet.SetTop(travel.OptionsPanel->Top() + 60);
    planet.Show();
    const Rect covered = planet.ScreenRect();
    EXPECT_NE(travel.ControlAt(covered.x + 2, covered.y + 2), &planet) << "the panel lies over the system view";
    // The icon is a toggle, and the middle button works it just as the left one does.
    Press(*travel.TravelIcon[7], MouseButton::Middle);
    EXPECT_FALSE(travel.OptionsPanel->Visible());
    Press(*travel.TravelIcon[2], MouseButton::Left);
    EXPECT_TRUE(Form35->Visible());
    EXPECT_TRUE(Form35->TargetDescriptionPanel->Visible());
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(TravelIcons, TradeIsRefusedToACriminalOrAtWarButNotAtAPirateHideout)
{
    TForm2& travel = StartOn(1024, 768);
    ASSERT_TRUE(StartNewGameHeadless({}).Ok());
    const int32_t system = PlayerShip[Ship::System];
    const int32_t place = PlayerShip[Ship::Location];
    // Trade is judged by the faction that owns the place where the ship is, so that faction's flag
    // is the one to set, not the flag of the captain's own faction.
    const int32_t owner = Locations[system][place][Loc::Owner];
    Factions[owner][Fac::CriminalFlag] = 5;
    Press(*travel.TravelIcon[3], MouseButton::Left);
    EXPECT_FALSE(TradeScreens().TradeWindowVisible());
    // ASSERT rather than EXPECT, because reading boxes[0] needs a recorded box.
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].text, "You have been flagged criminal and cannot trade as long as the flag has not weared off!");

    // The criminal flag is still 5; only the kind of place changes, so the hideout alone is what
    // lets the trade window open.
    Locations[system][place][Loc::Kind] = Loc::KindPirateHideout;
    Press(*travel.TravelIcon[3], MouseButton::Left);
    EXPECT_TRUE(TradeScreens().TradeWindowVisible());
    EXPECT_EQ(TradeQuantity, 10);
    Press(*travel.TravelIcon[3], MouseButton::Left);
    EXPECT_TRUE(TradeScreens().TradeWindowVisible()) << "a second click closes and reopens it";
    Press(*travel.TravelIcon[3], MouseButton::Right);
    EXPECT_FALSE(TradeScreens().TradeWindowVisible()) << "an explanation closes it first";
}

TEST_F(TravelIcons, AnIndependentCaptainIsRefusedMissions)
{
    TForm2& travel = StartOn(1024, 768);
    ASSERT_TRUE(StartNewGameHeadless({}).Ok());
    Player[PlayerF::Faction] = 0;
    // A siege would turn the missions icon into a way to the campaign screen, and a criminal flag
    // has a refusal of its own. Both are cleared so that faction 0, the independent captain, is
    // the reason for the box.
    StarSystems[PlayerShip[Ship::System]][Sys::Sieged] = 0;
    for (auto& faction : Factions) faction[Fac::CriminalFlag] = 0;
    Press(*travel.BlindCompatibility_Label[5], MouseButton::Left);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].text, "You are an independent adventurer and cannot accept missions from the military. You can "
                             "join the military by talking to any governor.");
}

TEST_F(TravelIcons, TheTravelIconFliesToTheSelectedLocationAndLandsWhereTheShipIs)
{
    TForm2& travel = StartOn(1024, 768);
    ASSERT_TRUE(StartNewGameHeadless({}).Ok());
    // Takes the place of encounters with a callback that does nothing, so a meeting on the way
    // cannot hold up the flight. It is a named object so that it lives until the press below has
    // returned.
    const EncounterStandIn noFights([](const EncounterAnnouncement&) {});
    const int32_t system = PlayerShip[Ship::System];
    const int32_t start = PlayerShip[Ship::Location];
    int32_t target = 0;
    // Takes the first location that exists, is not where the ship already is and is not a
    // wormhole. The test on target ends the loop at the first hit, and 0 afterwards means that
    // none was found.
    for (int32_t l = 1; l <= 10 && target == 0; ++l)
        if (l != start && Locations[system][l][Loc::Exists] > 0 && Locations[system][l][Loc::Kind] != Loc::KindWormhole) target = l;
    ASSERT_GT(target, 0);
    SelectedLocation = target;
    const int32_t date = GameDate;
    Press(*travel.TravelIcon[1], MouseButton::Left);
    // On a failure this prints the topics of the boxes shown, which tell why the flight was
    // refused.
    EXPECT_EQ(PlayerShip[Ship::Location], target) << ::testing::PrintToString(boxes.Topics());
    EXPECT_GT(GameDate, date);
    EXPECT_FALSE(Form4->Visible());
}

TEST_F(TravelIcons, ThePortraitOpensThePersonalStatusAndTheStoryButtonTheStoryOrSandboxMode)
{
    TForm2& travel = StartOn(1024, 768);
    ASSERT_TRUE(StartNewGameHeadless({}).Ok());
    bool statusShown = false;
    // The form closes itself as soon as it is shown, so a modal show returns control to the test
    // instead of waiting for input. The flag records that it was open, which can no longer be seen
    // afterwards.
    Form26->OnShow = [&] {
        statusShown = true;
        Form26->Close();
    };
    Press(*travel.Interface3, MouseButton::Right);
    EXPECT_TRUE(statusShown);

    // Story 0 means a game without a story, where the button answers with the sandbox box. With
    // story 1 the left click opens the info window and the right click only explains.
    Player[PlayerF::BackgroundStory] = 0;
    Press(*travel.SwitchStoryButton, MouseButton::Left);
    EXPECT_EQ(boxes.Topics(), std::vector<std::string>{"Sandbox mode"});
    EXPECT_FALSE(Form35->Visible());
    Player[PlayerF::BackgroundStory] = 1;
    Press(*travel.SwitchStoryButton, MouseButton::Right);
    // The recorder keeps earlier boxes, so the list still starts with the one from the sandbox
    // press.
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Sandbox mode", "Background story"}));
    EXPECT_FALSE(Form35->Visible()) << "an explanation only";
    Press(*travel.BlindCompatibility_Label[13], MouseButton::Left);
    EXPECT_TRUE(Form35->Visible());
    // Form35 also serves the target information, so its being visible is not enough; this flag
    // tells that it was opened for the story.
    EXPECT_EQ(InfoWindowShowsStory, 1);
}

TEST_F(TravelIcons, TheShipPictureOpensTheDataSheetOfThePlayersShipOnAnyButton)
{
    TForm2& travel = StartOn(1024, 768);
    ASSERT_TRUE(StartNewGameHeadless({}).Ok());
    int shown = 0;
    Form39->OnShow = [&] {
        ++shown;
        // Checked while the sheet is open. The count of 2 at the end proves that these checks ran
        // for both controls and were not skipped.
        EXPECT_EQ(Form39->ShipSheetSide, PlayerShipSheet);
        EXPECT_EQ(Form39->Label2->Caption(), GetShipClassName(PlayerShip[Ship::ShipClass]));
        Form39->Close();
    };
    Press(*travel.Interface6, MouseButton::Right);
    Press(*travel.BlindCompatibility_Label[9], MouseButton::Left);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(TravelIcons, TheSensorCornerExplainsItselfAsTheSensorsIcon)
{
    TForm2& travel = StartOn(1024, 768);
    Press(*travel.Image8, MouseButton::Right);
    EXPECT_EQ(boxes.Topics(), std::vector<std::string>{"Ship sensors"});
    EXPECT_EQ(travel.Image8->Hint, travel.TravelIcon[5]->Hint);
}

TEST_F(TravelIcons, TheStripAboveTheIconsAndTheSiegeAlertPutTheHighlightsOut)
{
    TForm2& travel = StartOn(1024, 768);
    // The story button stays lit when the pointer goes on to the siege button, because its
    // highlight is kept in StoryButtonHoverState, apart from that of the icons.
    travel.SwitchStoryButton->OnMouseMove(*travel.SwitchStoryButton, 1, 1);
    travel.OstrandButton->OnMouseMove(*travel.OstrandButton, 1, 1);
    EXPECT_EQ(travel.SwitchStoryButton->PictureName(), "TravelScr_Storybutton_highlight.jpg");
    EXPECT_EQ(travel.OstrandButton->PictureName(), "OstrandButtonON_04.jpg");
    // The siege button shares the icons' hover state under an item number of its own, so lighting
    // an icon replaces it.
    EXPECT_EQ(travel.TravelIconHoverState, TForm2::SiegeButtonItem);
    for (Image* background : {travel.Interface8, travel.Image1}) {
        // Both highlights are lit anew in each pass; otherwise the second background would pass
        // without having put anything out.
        travel.SwitchStoryButton->OnMouseMove(*travel.SwitchStoryButton, 1, 1);
        travel.TravelIcon[2]->OnMouseMove(*travel.TravelIcon[2], 1, 1);
        background->OnMouseMove(*background, 1, 1);
        EXPECT_EQ(travel.TravelIconHoverState, 0);
        EXPECT_EQ(StoryButtonHoverState, 0);
        EXPECT_EQ(travel.SwitchStoryButton->PictureName(), "TravelScr_Storybutton.jpg");
        EXPECT_EQ(travel.TravelIcon[2]->PictureName(), "RezudariMainNavigationScreen_13.jpg");
    }
    EXPECT_EQ(travel.OstrandButton->PictureName(), "OstrandButton_04.jpg");
}

TEST_F(TravelIcons, AtTheTradeStepOfTheTutorialTheMissionsIconPointsToTrade)
{
    TForm2& travel = StartOn(1024, 768);
    ASSERT_TRUE(StartNewGameHeadless({}).Ok());
    // The tutorial is switched on after the new game, so that starting the game cannot undo it. At
    // step 4 the missions icon gives a tutorial hint in place of its usual action.
    TutorialActive = 1;
    TutorialStep = 4;
    Press(*travel.TravelIcon[4], MouseButton::Left);
    EXPECT_EQ(boxes.Topics(), std::vector<std::string>{"Tutorial"});
}

// A siege in the ship's system: the siege button and the missions icon lead the captain of either
// side to the campaign screen and refuse everyone else.
class SiegeIcons : public TravelIcons {
protected:
    // Counts the times Form25 was shown. A count, unlike a flag, also catches a press that opens
    // it twice.
    int campaignShown = 0;
    int32_t owner = 0;
    int32_t attacker = 0;

    // Starts a game, puts the ship's system under siege and returns the travel screen. It uses
    // EXPECT because the ASSERT macros return without a value, which a function returning a
    // reference cannot do.
    TForm2& StartSiege()
    {
        TForm2& travel = StartOn(1024, 768);
        EXPECT_TRUE(StartNewGameHeadless({}).Ok());
        TDataRow& system = StarSystems[PlayerShip[Ship::System]];
        owner = system[Sys::Owner];
        // Picks an attacker that differs from the owner: owner 1 gives 2, and owner 3 gives 1.
        attacker = owner == 1 ? 2 : 1;
        system[Sys::Sieged] = 3;
        system[Sys::SiegeAttacker] = attacker;
        // A flag in the captain's own faction would make the siege button refuse, so the tests
        // start without one and set it where they need it.
        for (auto& faction : Factions) faction[Fac::CriminalFlag] = 0;
        ActiveMission[Mission::Present] = 0;
        Form25->OnShow = [this] {
            ++campaignShown;
            Form25->Close();
        };
        return travel;
    }
};

TEST_F(SiegeIcons, TheSiegeButtonAndTheMissionsIconOpenTheCampaignForEitherSide)
{
    struct Case {
        const char* what;
        bool ownerSide;          // else the attacker's
        bool missionsIcon;       // else the siege button
        MouseButton button;
    };
    // The right click is tried on the siege button, where it opens the campaign too. On the
    // missions icon a right click only explains.
    const Case cases[] = {
        {"defender, siege button", true, false, MouseButton::Left},
        {"attacker, siege button, right", false, false, MouseButton::Right},
        {"defender, missions icon", true, true, MouseButton::Left},
        {"attacker, missions icon", false, true, MouseButton::Left},
    };
    TForm2& travel = StartSiege();
    for (const Case& c : cases) {
        Player[PlayerF::Faction] = c.ownerSide ? owner : attacker;
        Press(c.missionsIcon ? *travel.TravelIcon[4] : *travel.OstrandButton, c.button);
        EXPECT_EQ(campaignShown, 1) << c.what;
        EXPECT_EQ(boxes.Count(), 0u) << c.what;
        // Reset so that each case has to open the campaign exactly once by itself.
        campaignShown = 0;
    }
}

TEST_F(SiegeIcons, TheSiegeButtonRefusesOutsideASiegeACriminalOfTheOwnFactionAndTheUnaffiliated)
{
    TForm2& travel = StartSiege();
    Player[PlayerF::Faction] = owner;
    Factions[owner][Fac::CriminalFlag] = 4;
    Press(*travel.OstrandButton, MouseButton::Left);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].text, "You have been flagged criminal and cannot take part in a battle for your faction as "
                             "long as the flag has not weared off!");

    // Lifted again, so that the next refusal can come only from belonging to neither side.
    Factions[owner][Fac::CriminalFlag] = 0;
    // Counts up from 1 to the first faction that is neither owner nor attacker: with owner 1 and
    // attacker 2 it stops at 3, with owner 3 and attacker 1 at 2.
    Player[PlayerF::Faction] = 1;
    while (Player[PlayerF::Faction] == owner || Player[PlayerF::Faction] == attacker) ++Player[PlayerF::Faction];
    Press(*travel.OstrandButton, MouseButton::Left);
    ASSERT_EQ(boxes.Count(), 2u);
    // Compares only the start of the text, up to the point where the defender would be named.
    EXPECT_EQ(boxes[1].text.rfind("In this system the invaders of the " +
                                      FactionNames[attacker][Fac::TextShortName] + " attack the defending ",
                                  0),
              0u);

    // The captain is a defender in good standing again, who would get in during a siege, so the
    // missing siege is the only thing left to stop the button.
    StarSystems[PlayerShip[Ship::System]][Sys::Sieged] = 0;
    Player[PlayerF::Faction] = owner;
    Press(*travel.OstrandButton, MouseButton::Left);
    EXPECT_EQ(boxes.Count(), 2u) << "outside a siege the button does nothing";
    EXPECT_EQ(campaignShown, 0);
}
