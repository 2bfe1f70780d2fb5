// The tutorial's tour of the other screens after the first fight, steps 20 to 38: landing, the
// planet, the ship sensors, the galaxy map, the game options, the ship's data sheet and the
// personal status, then the goodbye.
#include "story/Screen_TutorialSteps.h"
#include "story/Screen_StoryScreenCalls.h"
#include "story/Screen_TutorialScreens.h"

#include "audio/SoundService.h"
#include "combat/Screen_ShipCombat.h"
#include "crew/Screen_PersonalStatus.h"
#include "crew/Screen_ShipDataSheet.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/ShipRecord.h"
#include "trade/Screen_GalaxyMap2.h"
#include "trade/Screen_Planet.h"
#include "travel/Screen_Radar.h"

namespace {
// Index of a location within the ship's system. Step 20 uses it for both the name in the
// instruction and the arrow on the map, so the two agree in every system.
constexpr int32_t LandingLocation = 2;
// These icons and buttons are found by name on the travel screen. A name that matches no control
// gives a step with text but no arrow, so renaming a control there means changing it here too.
constexpr const char* SensorIcon = "Interface16";
constexpr const char* GalaxyMapIcon = "Interface10";
constexpr const char* OptionsIcon = "Interface11";
constexpr const char* SaveGameButton = "OptionsInterface3";
constexpr const char* ReturnToGameButton = "OptionsInterface8";
constexpr const char* ShipWireframe = "Interface6";
constexpr const char* Portrait = "Interface3";
// The panel's own cancel button is reached in the same way, through the travel screen's
// FindControl.
constexpr const char* CancelTutorialButton = "SpeedButton5";
} // namespace

// Leads back from the fight to the travel screen, so it clears the combat screen's panel before
// showing its own.
void StoryScreenCalls::BeginTutorialStep20()
{
    // The combat lesson's last panel goes with the fight it was about.
    HideCombatStep();
    // Read when the step begins, so the planet named is the one in the system where the ship is
    // now.
    const int32_t system = PlayerShip[Ship::System];
    ShowTravelStep("Congratulations on winning your first fight! The mission is done and your reward is paid. Now let´s "
                   "take a look at some other important parts of the game. For example: Let´s land on a planet!",
                   "Fly to the planet " + LocationTexts[system][LandingLocation][Loc::TextName] +
                       " by double-clicking on it.");
    // Uses marker 1 on the right of the planet, and moves the trade window aside if it is open
    // over the planet or the arrow.
    PointTravelMarkerAtLocation(LandingLocation);
}

void StoryScreenCalls::EndTutorialStep20() { HideTravelStep(); }
void StoryScreenCalls::EndTutorialStep21() { HideTravelStep(); }

// The planet screen has a panel of its own and this step points at nothing, as the player is
// invited to look around and minimize the window.
void StoryScreenCalls::BeginTutorialStep22()
{
    Form6->Tutorial.ShowStep(
        "This is the planet screen. The most important feature is the possibility to buy a bigger ship and to upgrade "
        "your equipment. You might want to minimize this tutorial window; Click the button below and take a look "
        "around. Click on some of the options to see what´s happening. Afterwards click on \"Back to space\".",
        "Take a look around. If you are finished click on \"Back to space\".");
}

void EndTutorialStep22() { Form6->Tutorial.HideAll(); }

// From here on the steps come in pairs: one on the travel screen points at an icon, the next
// explains the screen that the icon opens. Each Begin function of such a pair records its number
// in TutorialStep after showing its panel.
void BeginTutorialStep23()
{
    ShowTravelStep("One of the new features of this new version of Rezudari is the \"ship sensor screen\". It can be "
                   "used to intercept and plunder other ships regardless of them being friendly or hostile. To use "
                   "your ship sensors click on the \"ship sensor\" icon in the control panel.",
                   "Click on the \"ship sensor\" icon in the control panel.");
    PointTravelMarker(SensorIcon);
    TutorialStep = 23;
}

// HideTravelStep hides both travel markers, so an End function need not know which of the two its
// step used.
void EndTutorialStep23() { HideTravelStep(); }

// Shown on the sensor screen's own panel. The way out is named in the instruction only; no marker
// is set.
void BeginTutorialStep24()
{
    Form14->Tutorial.ShowStep(
        "This is the ship sensor screen. The blips on the sensors mark the location of friendly or hostile spaceships. "
        "Click on those blips to select those ships and get more information about them. Some ships might transport "
        "valuable cargo, VIPs, etc. Pirates will primarily use this new feature to plunder other ships.",
        "Close this screen by clicking on \"Back\".");
    TutorialStep = 24;
}

void EndTutorialStep24() { Form14->Tutorial.HideAll(); }

void BeginTutorialStep25()
{
    ShowTravelStep("Later - when you have been able to buy a bigger spaceship and can leave this space system - you "
                   "might want to explore the galaxy, get new missions, capture enemy ships, take part in "
                   "galactic-wide battles and finally conquer whole star systems. To do this you should know how to "
                   "access the galaxy map.",
                   "Click on the \"Galaxy map\" icon in the control panel.");
    // Marker 2 is used here with the default side, above the icon. TravelBlink then picks the
    // second timer to go with it.
    PointTravelMarker(GalaxyMapIcon, 2);
    TutorialStep = 25;
}

void EndTutorialStep25() { HideTravelStep(); }

// The galaxy map carries this panel itself, so its end hides that form's panel and leaves the
// travel screen alone.
void BeginTutorialStep26()
{
    Form7_Expansion->Tutorial.ShowStep(
        "So that´s the galaxy map. The red colored planet names symbolize planets owned by factions with which your "
        "faction are at war. Cease-fires and war declarations can change the political situation. Finally you can use "
        "the \"Prices\" and \"Info\" buttons to get more informations about the different space systems.",
        "Take a look around and then close this screen by clicking on \"Close\".");
    TutorialStep = 26;
}

void EndTutorialStep26() { Form7_Expansion->Tutorial.HideAll(); }

void BeginTutorialStep27()
{
    ShowTravelStep("The game option menu includes the possibility to SAVE or LOAD a game, to change the GAME SETTINGS "
                   "and to EXIT the game. To enter the option menu just click on the \"game option\" icon on the "
                   "control panel.",
                   "Click on the \"Game option\" icon in the control panel.");
    // The same arrow as for the galaxy map icon, now above the options icon.
    PointTravelMarker(OptionsIcon, 2);
    TutorialStep = 27;
}

void EndTutorialStep27() { HideTravelStep(); }

// The option menu's buttons are looked up on the travel screen too, so the step uses the travel
// panel rather than one of another form.
void BeginTutorialStep28()
{
    ShowTravelStep("During a game you should SAVE a game often. It can always happen that you make a mistake and your "
                   "ship explodes. In this case you might want to LOAD the last save game. Let´s try it! It´s easy!",
                   "Click on the \"Save a game\" button.");
    // Marker 1 stands to the right of the button instead of above it.
    PointTravelMarker(SaveGameButton, 1, MarkerSide::Right);
    TutorialStep = 28;
}

void EndTutorialStep28() { HideTravelStep(); }

// Follows the saving lesson and keeps its number: TutorialStep is 28 during both, so the number
// alone does not tell which of the two panels is up.
void BeginTutorialReturnToGame()
{
    ShowTravelStep("Good. Now let´s close this screen again.", "Click on \"Return to game\".");
    // In the large layout the step shows only its text. In the other layout the arrow goes to the
    // right of the button.
    if (LargeLayout != 1) PointTravelMarker(ReturnToGameButton, 1, MarkerSide::Right);
    TutorialStep = 28;
}

void EndTutorialReturnToGame() { HideTravelStep(); }

// The numbers go from 28 straight to 32 in this file, so code that moves through the tour must not
// count on adding one to reach the next step.
void BeginTutorialStep32()
{
    ShowTravelStep("During the game you might want to check out the status of your ship from time to time. To do this "
                   "just open the ship status screen.",
                   "Click on the wireframe of your ship at the left part of the screen.");
    PointTravelMarker(ShipWireframe);
    TutorialStep = 32;
}

void EndTutorialStep32() { HideTravelStep(); }

// Reached from step 32 and shown on the data sheet itself, which has to be closed before the tour
// can go on with the travel screen.
void BeginTutorialStep33()
{
    Form39->Tutorial.ShowStep("Here you can see the status of your ship. Just take a look around and when you are "
                              "finished click on \"Close\".",
                              "Click on the \"Close\" button.");
    TutorialStep = 33;
}

void EndTutorialStep33() { Form39->Tutorial.HideAll(); }

void BeginTutorialStep34()
{
    ShowTravelStep("Finally - before ending this tutorial - you should be able to look at the personal status screen "
                   "and browse through the different abilities and skills your \"game hero\" can acquire during the "
                   "game.",
                   "Click on the portrait of your \"game hero\" at the right part of the screen.");
    // The portrait is at the right of the screen, and the second arrow is the one that points
    // there.
    PointTravelMarker(Portrait, 2);
    TutorialStep = 34;
}

void EndTutorialStep34() { HideTravelStep(); }

// The personal status screen serves two steps, 35 and 37, which write their texts into the same
// panel of Form26.
void BeginTutorialStep35()
{
    Form26->Tutorial.ShowStep("Here you can see your personal status. Before ending this tutorial you should browse "
                              "through the skills and abilities you can acquire during the game. For every new rank "
                              "you can choose one new skill.",
                              "Click on \"View personal skills\"");
    TutorialStep = 35;
}

void EndTutorialStep35() { Form26->Tutorial.HideAll(); }

// Goes to the closing step of the personal status screen without calling EndTutorialStep35. That
// is enough for the text, since step 37 shows its own in the same panel. It makes no check of the
// current step, so the caller decides when the skip applies.
void SkipTutorialToStep37()
{
    // Set before the begin function runs, so that whatever reads the step while the panel is being
    // shown already finds 37.
    TutorialStep = 37;
    BeginTutorialStep37();
}

void BeginTutorialStep37()
{
    Form26->Tutorial.ShowStep("Great. That´s it. Now please close this screen.", "Click on \"Back\" to close this screen.");
    TutorialStep = 37;
}

void EndTutorialStep37() { Form26->Tutorial.HideAll(); }

// The goodbye has no End function of its own here: it lasts until EndTutorial, which hides every
// tutorial panel.
void BeginTutorialStep38()
{
    // Played once as the step begins, so beginning it again would repeat the sound.
    PlayRewardJingle();
    ShowTravelStep("Congratulations! You successfully finished the tutorial. Now you are on your own to explore the "
                   "world of Vizizide 5. For more information please use the game manual (.pdf file in the game "
                   "folder on your harddisk).",
                   "Click on \"Cancel tutorial\" to close this screen and end this tutorial.");
    // Beside the button rather than over the instruction above it.
    PointTravelMarker(CancelTutorialButton, 2, MarkerSide::Right);
    // Must equal LastStep in Screen_TutorialService.cpp. AskEndTutorial compares the two to end
    // the tutorial without its question; with another number here the player would be asked
    // whether to turn off a finished tutorial.
    TutorialStep = 38;
}
