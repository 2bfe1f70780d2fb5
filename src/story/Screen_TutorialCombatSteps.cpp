// The tutorial's combat lesson, steps 13 to 19, on the combat screen of the layout in use.
#include "story/TutorialService.h"
#include "story/Screen_StoryScreenCalls.h"
#include "story/Screen_TutorialScreens.h"

#include "combat/CombatScreenService.h"
#include "combat/CombatState.h"
#include "combat/Screen_ShipCombat.h"
#include "platform/Image.h"
#include "platform/Panel.h"

namespace {
// Puts the combat marker on one slot of the ability bar. The slot is used directly as an index
// into AbilityPanel of the screen in use, so it must be a valid slot; a negative value would
// become a huge index through the size_t cast.
void PointAtButton(int32_t button)
{
    PointCombatMarker(*CombatScreenInUse()->AbilityPanel[size_t(button)]);
}

// Steps 15 and 18 share this target: both come when the player's action points are spent and the
// turn has to be ended.
void PointAtEndTurn()
{
    PointCombatMarker(*CombatScreenInUse()->Interface5);
}
} // namespace

// Begins the fight lesson. Like the other steps defined as StoryScreenCalls members here, it
// leaves TutorialStep alone; the free Begin functions of the other lessons write it themselves.
void StoryScreenCalls::BeginTutorialStep13()
{
    ShowCombatStep("This is the space combat screen. At the left part of the screen you can see your own ship and on "
                   "the other side the hostile vessel. You have to destroy the enemy vessel in order to  win this "
                   "mission. To do this you should first fire your missiles. This will force the enemy to try to "
                   "intercept them and suppress his fire.",
                   "Click on the missile icon at the left bottom part of the screen.");
    PointAtButton(BarSlot::Missiles);
}

// Clears marker and panel together, so the next step starts from an empty screen and has to show
// both again.
void StoryScreenCalls::EndTutorialStep13() { HideCombatStep(); }

void StoryScreenCalls::BeginTutorialStep14()
{
    // The text sends the player to the AP display, so the screen is refreshed before the panel and
    // marker go up.
    CombatScreens().RefreshCombatScreen();
    ShowCombatStep("Good. That´ll give him something to think about. Firing the missile has cost you action-points (AP). "
                   "You can see the AP display right below your ship and above the progress bar displaying your "
                   "shields. Right-clicking on any part of the screen will bring up the in-game help... Ok, back to "
                   "action. Activate your \"Target lock\" ability.",
                   "Activate the \"Target lock\" ability by left-clicking on it.");
    // The slot holds the lent "Target lock" ability. EndTutorial takes the skill back unless the
    // profession is 3 or 4, so this step relies on the skill still being there.
    PointAtButton(TutorialTargetLockBarSlot);
}

void StoryScreenCalls::EndTutorialStep14() { HideCombatStep(); }

void StoryScreenCalls::BeginTutorialStep15()
{
    ShowCombatStep("You have no action-points (AP) left. Your AP are refreshed every turn. You should end this turn "
                   "now. To do this click on \"End this turn\" at the top  of this window. When you do this your enemy "
                   "will start his move and will fire on you. But don´t panic! You cannot die during the tutorial.",
                   "End this turn by clicking on the button \"End this turn\" at the top.");
    // The lesson moves from the ability bar to the end-turn button, matching the instruction in
    // the panel.
    PointAtEndTurn();
}

void StoryScreenCalls::EndTutorialStep15() { HideCombatStep(); }

// The wording holds only when it is the player's turn again and an enemy missile is on its way, so
// the step must begin after the enemy's move.
void StoryScreenCalls::BeginTutorialStep16()
{
    ShowCombatStep("Again it´s your turn. Your action points (AP) have been refreshed. As you can see the enemy has "
                   "fired a missile himself. You should intercept this missile using your ECM (electronic "
                   "counter-measures).",
                   "Click on the ECM icon to intercept the enemy missile.");
    PointAtButton(BarSlot::Ecm);
}

void StoryScreenCalls::EndTutorialStep16() { HideCombatStep(); }

void StoryScreenCalls::BeginTutorialStep17()
{
    ShowCombatStep("Good. Now you should use the rest of your action-points (AP) to fire your ship guns. There are many "
                   "different combat abilities in the game offering new attack moves. Every time you are promoted and "
                   "receive a new rank you can choose one new combat ability. The mercenary starts off with \"Focus "
                   "beam\", which causes more damage.",
                   "Click on the gun fire icon to shoot a volley of energy beams.");
    // Marker and instruction name the same action, the guns; if one is changed the other has to
    // follow.
    PointAtButton(BarSlot::Guns);
}

void StoryScreenCalls::EndTutorialStep17() { HideCombatStep(); }

// Closes the guided turn. It differs from step 15 in its text only, as the marker goes to the same
// button.
void StoryScreenCalls::BeginTutorialStep18()
{
    ShowCombatStep("You have used up all your APs. Now you can click on \"End this turn\" again. Remember: A successful "
                   "fight depends on the wise use of your abilities and a good selection of equipment. There are many "
                   "ways to win in Vizizide 5 - try out different paths before you choose your style.",
                   "Click on \"End this turn\".");
    PointAtEndTurn();
}

void StoryScreenCalls::EndTutorialStep18() { HideCombatStep(); }

// The last combat step guides no single click. Its panel has no End function here: it stays up
// through the rest of the fight until BeginTutorialStep20 calls HideCombatStep.
void StoryScreenCalls::BeginTutorialStep19()
{
    ShowCombatStep("That´s it. You have learned the basic combat moves. Now it´s up to you to win this fight. Remember "
                   "that if you move your mouse over a certain part of this screen a help text comes up. If you "
                   "right-click at any part of the screen you can get additional help. And now: Fire at will, pilot!",
                   "Fire at will, end a turn if necessary and win this fight on your own!");
    // Only the marker is hidden. HideCombatStep would take away the panel just shown as well.
    HideCombatMarker();
}
