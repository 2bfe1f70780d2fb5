/*
 * Moves the tutorial through numbered steps, with TutorialStep as the state that the hooks test. A
 * begin routine prepares what its step needs in the game state, shows the panel through
 * StoryScreens() and stores the number; an end routine clears the step's display. The hooks for
 * turns and arrivals compare the stored number with the event and do nothing unless TutorialActive
 * is 1.
 */
#include "story/TutorialService.h"

#include "audio/SoundService.h"
#include "combat/CombatScreenService.h"
#include "shell/MessageBoxService.h"
#include "state/GameData_Skills.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"
#include "story/StoryScreenService.h"
#include "story/TutorialLessonPlaces.h"
#include "trade/TradeScreensService.h"

namespace {
// The step begun: its panel first, then the number the rules test.
void BeginStep(int32_t step, void (StoryView::*showPanel)())
{
    (StoryScreens().*showPanel)();
    TutorialStep = step;
}
} // namespace

// Once begin has stored another number, a repeat of the same action fails the step test and
// returns false.
bool AdvanceTutorial(int32_t step, void (*end)(), void (*begin)())
{
    if (TutorialActive != 1 || TutorialStep != step) return false;
    end();
    begin();
    return true;
}

void BeginTutorialStep4()
{
    // Only a captain without the skill gets it and the message; a level already learned is kept.
    if (PlayerCombatSkills[Skill::TargetLock] == 0) {
        PlayerCombatSkills[Skill::TargetLock] = 1;
        ShellScreens().ShowInformation("Tutorial",
                                       "For the purpose of this tutorial you receive the skill \"Target lock\", "
                                       "although it is normally not available to your profession.");
    }
    BeginStep(4, &StoryView::BeginTutorialStep4);
}

void EndTutorialStep6() { StoryScreens().EndTutorialStep6(); }

void BeginTutorialStep7()
{
    const int32_t selling = LessonSellingPlace();
    // Price and known flag are written before the refresh so that the trade window can show them.
    // In system 12, for instance, Supplies at location 7 now cost 150.
    LocationPrices[PlayerShip[Ship::System]][selling][LessonSupplies] = LessonDearSuppliesPrice;
    PricesKnownLocations[selling] = 1;
    TradeScreens().RefreshTradeWindow();
    BeginStep(7, &StoryView::BeginTutorialStep7);
}

void EndTutorialStep7() { StoryScreens().EndTutorialStep7(); }

void BeginTutorialStep8()
{
    PlayRewardSound();
    BeginStep(8, &StoryView::BeginTutorialStep8);
}

void PassTutorialPurchase() { StoryScreens().PassTutorialPurchase(); }

void BeginTutorialStep13() { BeginStep(13, &StoryView::BeginTutorialStep13); }
void EndTutorialStep13() { StoryScreens().EndTutorialStep13(); }

void BeginTutorialStep14()
{
    // The slot is overwritten whatever it held, before the panel appears.
    SkillBar[TutorialTargetLockBarSlot] = Skill::TargetLock;
    BeginStep(14, &StoryView::BeginTutorialStep14);
}

void EndTutorialStep14() { StoryScreens().EndTutorialStep14(); }
void BeginTutorialStep15() { BeginStep(15, &StoryView::BeginTutorialStep15); }
void EndTutorialStep15() { StoryScreens().EndTutorialStep15(); }
void BeginTutorialStep16() { BeginStep(16, &StoryView::BeginTutorialStep16); }
void EndTutorialStep16() { StoryScreens().EndTutorialStep16(); }
void BeginTutorialStep17() { BeginStep(17, &StoryView::BeginTutorialStep17); }

void EndTutorialStep17()
{
    StoryScreens().EndTutorialStep17();
    PlayerShip[Ship::ActionPoints] = 0;
    CombatScreens().UpdateActionPointDisplay();
}

void BeginTutorialStep18() { BeginStep(18, &StoryView::BeginTutorialStep18); }
void EndTutorialStep18() { StoryScreens().EndTutorialStep18(); }
void BeginTutorialStep19() { BeginStep(19, &StoryView::BeginTutorialStep19); }

void TutorialPlayerTurnEnded()
{
    if (TutorialActive != 1) return;
    // Either step may be open when the turn ends, so both are closed. The number stays at 14 or
    // 15, which is what lets TutorialNewTurnStarted begin step 16.
    if (TutorialStep == 14 || TutorialStep == 15) {
        EndTutorialStep14();
        EndTutorialStep15();
    } else if (TutorialStep == 18) {
        EndTutorialStep18();
        BeginTutorialStep19();
    }
}

void TutorialNewTurnStarted()
{
    if (TutorialActive != 1 || (TutorialStep != 14 && TutorialStep != 15)) return;
    EndTutorialStep14();
    EndTutorialStep15();
    BeginTutorialStep16();
}

void BeginTutorialStep20() { BeginStep(20, &StoryView::BeginTutorialStep20); }
void EndTutorialStep20() { StoryScreens().EndTutorialStep20(); }
void EndTutorialStep21() { StoryScreens().EndTutorialStep21(); }
void BeginTutorialStep22() { BeginStep(22, &StoryView::BeginTutorialStep22); }
void EndTutorialStep12() { StoryScreens().EndTutorialStep12(); }

void TutorialFlightArrived()
{
    if (TutorialActive != 1) return;
    const int32_t place = PlayerShip[Ship::Location];
    // Compares with the bare lookup, not LessonSellingPlace: in an unlisted system that one gives
    // 3 and this one 0, so arriving at 3 leaves step 6 open.
    if (TutorialStep == 6 && place == LessonSellingLocation(PlayerShip[Ship::System])) {
        EndTutorialStep6();
        BeginTutorialStep7();
    } else if (TutorialStep == 12 && place == LessonSunLocation) {
        EndTutorialStep12();
    } else if (TutorialStep == 20 && place == LessonSunLocation) {
        // Step 21 is closed while the number still reads 20, and no step is begun here.
        EndTutorialStep21();
    }
}
