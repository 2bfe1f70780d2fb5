// Walks every tutorial step in the normal layout, the large one and the mode for the visually
// impaired, and draws each screen that shows the step's panel or arrow: a text that leaves its
// control on the way lands in the overflow record that the run checks at its end, and no text may
// print over another.
#include "travel/TravelScreenTestSupport.h"

#include "combat/CombatSetup.h"
#include "combat/CombatState.h"
#include "platform/Application.h"
#include "platform/Screenshot.h"
#include "shell/Screen_BlindModeLabels.h"
#include "shell/Screen_TutorialPanelRegistry.h"
#include "simulation/NewCaptain.h"
#include "state/Variables.h"
#include "story/Screen_TutorialSteps.h"
#include "support/OverflowRecords.h"
#include "support/PrintedTexts.h"
#include "travel/Screen_Radar.h"

#include <string>
#include <vector>

namespace {

constexpr int32_t PreparedEnemyType = 24;
constexpr int32_t Pirates = 0;

struct Step {
    const char* name;
    void (*begin)();
    bool inCombat = false;
};

const Step Steps[] = {
    {"1", BeginTutorialStep1},   {"2", BeginTutorialStep2},   {"3", BeginTutorialStep3},
    {"4", BeginTutorialStep4},   {"5", BeginTutorialStep5},   {"6", BeginTutorialStep6},
    {"7", BeginTutorialStep7},   {"8", BeginTutorialStep8},   {"9", BeginTutorialStep9},
    {"10", BeginTutorialStep10}, {"11", BeginTutorialStep11}, {"-11", BeginTutorialMissionAccepted},
    {"12", BeginTutorialStep12}, {"13", BeginTutorialStep13, true}, {"14", BeginTutorialStep14, true},
    {"15", BeginTutorialStep15, true}, {"16", BeginTutorialStep16, true}, {"17", BeginTutorialStep17, true},
    {"18", BeginTutorialStep18, true}, {"19", BeginTutorialStep19, true}, {"20", BeginTutorialStep20},
    {"22", BeginTutorialStep22}, {"23", BeginTutorialStep23}, {"24", BeginTutorialStep24},
    {"25", BeginTutorialStep25}, {"26", BeginTutorialStep26}, {"27", BeginTutorialStep27},
    {"28", BeginTutorialStep28}, {"28, return to game", BeginTutorialReturnToGame},
    {"32", BeginTutorialStep32}, {"33", BeginTutorialStep33}, {"34", BeginTutorialStep34},
    {"35", BeginTutorialStep35}, {"37", BeginTutorialStep37}, {"38", BeginTutorialStep38},
};

bool ShowsTutorial(const Form& form)
{
    for (const char* name : {"TutorialMessage_Panel", "TutorialMessage_Panel_Minimized", "TutorialClick_Panel",
                             "TutorialClick_Panel2"})
        if (const Control* part = form.FindControl(name); part && part->Visible()) return true;
    return false;
}

class TutorialTextWalk : public TravelScreenTest {
protected:
    void TearDown() override
    {
        EndTutorial();
        TravelScreenTest::TearDown();
    }

    void Walk(int width, int height, bool blind)
    {
        CollectedOverflows overflows;
        StartOn(width, height);
        ASSERT_TRUE(StartNewGameHeadless({}).Ok());
        PlaySoundEffects = 0;
        BlindMode = blind ? 1 : 0;
        ApplyBlindModeChange();
        TutorialActive = 1;
        for (const Step& step : Steps) {
            SCOPED_TRACE(std::string("step ") + step.name);
            HideTutorialPanels();
            if (step.inCombat) StartShipCombat(PreparedEnemyType, Pirates, EnemyKind::Military, 1);
            step.begin();
            for (Form* form : Application::Instance().Forms()) {
                if (!ShowsTutorial(*form)) continue;
                const bool wasVisible = form->Visible();
                if (!wasVisible) form->Show();
                ASSERT_TRUE(CaptureForm(*form)) << form->Name;
                for (const std::string& clash : TextsPrintedOverOthers(*form)) ADD_FAILURE() << form->Name << ": " << clash;
                if (!wasVisible) form->Hide();
            }
        }
        EXPECT_EQ(overflows.lines, std::vector<std::string>{});
    }
};

// On the screens that the tutorial explains as a whole, its panel lies beside what it explains
// where the window leaves the desktop room for it, as a maximised one on a 1280 x 800 screen does;
// the strip is the window's own, inside the rim of a window that has one.
TEST_F(TutorialTextWalk, PanelsCoverNothingOfTheScreensTheyExplain)
{
    StartOn(1280, 800);
    Application::Instance().FitWindow({0, 0, 1280, 780});
    ASSERT_TRUE(StartNewGameHeadless({}).Ok());
    TutorialActive = 1;
    struct Explained {
        void (*begin)();
        const char* screen;
    };
    for (const Explained e : {Explained{BeginTutorialStep1, "Form11"}, Explained{BeginTutorialStep2, "Form5"},
                              Explained{BeginTutorialStep10, "Form13"}, Explained{BeginTutorialStep11, "Form13"},
                              Explained{BeginTutorialStep24, "Form14"}, Explained{BeginTutorialStep33, "Form39"}}) {
        SCOPED_TRACE(e.screen);
        HideTutorialPanels();
        e.begin();
        const Form& form = *Application::Instance().FindForm(e.screen);
        const Control& panel = *form.FindControl("TutorialMessage_Panel");
        ASSERT_TRUE(panel.Visible());
        EXPECT_LE(panel.Left() + panel.Width(), form.ClientWidth());
        const Control* rim = form.FindControl("Frame");
        if (rim) {
            EXPECT_EQ(rim->Bounds(), (Rect{0, 0, form.ClientWidth(), form.ClientHeight()})) << "the strip lies outside the rim";
        }
        for (const Control* control : form.Controls()) {
            if (!control->Visible() || control == &panel || control == rim || control->Name.rfind("Tutorial", 0) == 0) continue;
            EXPECT_TRUE(panel.Bounds().Intersect(control->Bounds()).Empty()) << "the panel covers " << control->Name;
        }
    }
    HideTutorialPanels();
    EXPECT_EQ(Application::Instance().FindForm("Form5")->ClientWidth(), 373) << "the screen is back to its own size";
    EXPECT_EQ(Form14->FindControl("Frame")->Width(), Form14->ClientWidth()) << "the rim is back to the sensors' own size";
}

TEST_F(TutorialTextWalk, NormalLayout)
{
    Walk(1280, 800, false);
}

TEST_F(TutorialTextWalk, LargeLayout)
{
    Walk(1920, 1080, false);
}

TEST_F(TutorialTextWalk, ModeForTheVisuallyImpaired)
{
    Walk(1280, 800, true);
}

} // namespace
