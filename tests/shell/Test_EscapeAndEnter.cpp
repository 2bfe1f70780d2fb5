// Escape leaves a window as its close, back or leave button would, on every screen and pop-up that
// has one, and Enter on the name screen continues with the name typed.
#include "travel/TravelScreenTestSupport.h"

#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Geometry.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "crew/Screen_Bar.h"
#include "crew/Screen_CrewHiring.h"
#include "crew/Screen_PersonalStatus.h"
#include "crew/Screen_SelectNewAbility.h"
#include "crew/Screen_ShipDataSheet.h"
#include "combat/Screen_CombatLog.h"
#include "combat/Screen_TargetShip.h"
#include "ships/Screen_Governor.h"
#include "ships/Screen_ShipEquipment.h"
#include "ships/Screen_ShipPurchase.h"
#include "shell/Screen_Cheats.h"
#include "shell/Screen_CloseLock.h"
#include "shell/Screen_Credits.h"
#include "shell/Screen_MessageBoxBase.h"
#include "shell/Screen_SelectName.h"
#include "shell/Screen_SelectProfession.h"
#include "shell/Screen_Settings.h"
#include "simulation/NewCaptain.h"
#include "state/Variables.h"
#include "trade/Screen_Bank.h"
#include "trade/Screen_GalaxyMap2.h"
#include "trade/Screen_GalaxyWindows.h"
#include "trade/Screen_InfoScreenMoveable.h"
#include "trade/Screen_Missions.h"
#include "trade/Screen_TradeScreenMoveable.h"
#include "trade/TradeScreensService.h"
#include "travel/Screen_Radar.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

class EscapeAndEnter : public TravelScreenTest {
protected:
    // A fatal failure in here, such as a new game that does not start, makes the test framework
    // skip the test's body, so the tests may rely on a running game.
    void SetUp() override
    {
        TravelScreenTest::SetUp();
        StartOn(1024, 768);
        ASSERT_TRUE(StartNewGameHeadless({}).Ok());
        PlaySoundEffects = 0;
    }
};

// Hands the key straight to the application instead of queueing it in the script, for windows
// shown without a modal loop. The key has been dispatched on return, so the caller can look at the
// window at once.
void PressEscape()
{
    Event escape;
    escape.type = EventType::KeyDown;
    escape.key = Keys::Escape;
    Application::Instance().Dispatch(escape);
}

// The captions of the buttons that close, leave or cancel a window or a pop-up.
const std::set<std::string> ClosingCaptions = {"Close",         "Back",          "Back to space", "Leave bank",
                                               "Leave outpost", "Return to game", "Cancel",       "Close this message"};

// Only labels and buttons have a caption here; other controls give "", which is not among the
// closing captions and so drops them from the search.
std::string CaptionOf(const Control& control)
{
    if (const auto* label = dynamic_cast<const Label*>(&control)) return label->Caption();
    if (const auto* button = dynamic_cast<const Button*>(&control)) return button->Caption();
    return "";
}

// Goes down through the children and adds to the one list passed along. Visibility is not asked,
// so the buttons of hidden pop-ups are found as well.
void CollectClosingButtons(const std::vector<Control*>& controls, std::vector<const Control*>& found)
{
    for (const Control* control : controls) {
        if (ClosingCaptions.count(CaptionOf(*control))) found.push_back(control);
        CollectClosingButtons(control->Children(), found);
    }
}

// Escape presses the button itself or the picture its caption lies on; a message box answers
// Escape by its own rule.
bool EscapePresses(const Form& form, const Control& button)
{
    // For a message box the button itself is not looked at: a nonzero answer to Escape is enough.
    if (const auto* box = dynamic_cast<const MessageBoxForm*>(&form)) return box->KeyAnswer(Keys::Escape) != 0;
    // The middle of the caption has to lie in a control that Escape presses, so the picture need
    // not cover the whole caption. For a caption at 100, 20 that is 60 wide and 10 high, the point
    // is 130, 25. Positions are compared just between controls with the same parent.
    const Rect r = button.Bounds();
    for (const Control* pressed : form.EscapeControls())
        if (pressed == &button ||
            (pressed->Parent() == button.Parent() && pressed->Bounds().Contains(r.x + r.w / 2, r.y + r.h / 2)))
            return true;
    return false;
}

TEST_F(EscapeAndEnter, EveryCloseBackOrCancelButtonAnswersEscape)
{
    // The walk takes the forms from the application, so a new screen with such a caption is
    // checked without being listed here. The count guards against a walk that finds nothing and
    // would pass in silence.
    int buttons = 0;
    for (const Form* form : Application::Instance().Forms()) {
        std::vector<const Control*> closing;
        CollectClosingButtons(form->Controls(), closing);
        for (const Control* button : closing) {
            ++buttons;
            EXPECT_TRUE(EscapePresses(*form, *button))
                << form->Name << "'s \"" << CaptionOf(*button) << "\" (" << button->Name << ") does not answer Escape";
        }
    }
    EXPECT_GT(buttons, 30) << "the screens were not walked";
}

// The skill pop-up of the profession and skill screens, the offers of the equipment screen.
const Control& PopupPanel(const Form& screen)
{
    // Form16 keeps its pop-up in a member of its own; the other screens are searched by name. The
    // result is dereferenced unchecked, so a screen added to the pop-up cases must have a panel of
    // that name.
    return &screen == Form16 ? *Form16->Panel2 : *screen.FindControl("PopupInterface_Panel");
}

// A screen shown modally, or a window shown beside the travel screen, goes away on Escape; a
// pop-up inside a screen closes and leaves the screen open.
TEST_F(EscapeAndEnter, EscapeClosesEveryKindOfWindowAsItsCloseButtonWould)
{
    struct Case {
        const char* what;
        // A function rather than a pointer, so that the global form is read when its case runs and
        // not when the table is built.
        std::function<Form*()> screen;
        enum { Modal, Beside, Popup } kind;
        // Opens the window beside the travel screen, or the pop-up inside the screen.
        std::function<void()> open = nullptr;
    };
    const Case cases[] = {
        {"settings", [] { return Form29; }, Case::Modal},
        {"bank", [] { return Form32; }, Case::Modal},
        {"governor", [] { return Form12; }, Case::Modal},
        {"equipment", [] { return Form16; }, Case::Modal},
        {"shipyard", [] { return Form19; }, Case::Modal},
        {"credits", [] { return Form24; }, Case::Modal},
        {"sensors", [] { return Form14; }, Case::Modal},
        {"bar", [] { return Form20; }, Case::Modal},
        {"crew hiring", [] { return Form21; }, Case::Modal},
        {"personal status", [] { return Form26; }, Case::Modal},
        {"ship data sheet", [] { return Form39; }, Case::Modal},
        {"mission board", [] { return Form13; }, Case::Modal},
        {"cheats", [] { return Form30; }, Case::Modal},
        {"skill tree", [] { return Form17; }, Case::Modal},
        {"trade window", [] { return Form33; }, Case::Beside, [] { TradeScreens().ShowTradeWindow(); }},
        {"galaxy map", [] { return Form7_Expansion; }, Case::Beside, OpenGalaxyMap},
        {"info window", [] { return Form35; }, Case::Beside,
         [] {
             Form35->Show();
             Form35->TargetDescriptionPanel->Show();
         }},
        {"combat log", [] { return Form34; }, Case::Beside, [] { Form34->Show(); }},
        {"target-ship panel", [] { return Form46; }, Case::Beside, ShowTargetShipPanel},
        {"skill tree's pop-up", [] { return Form17; }, Case::Popup, [] { Form17->PopupInterface_Panel->Show(); }},
        {"profession's pop-up", [] { return Form10; }, Case::Popup, [] { Form10->PopupInterface_Panel->Show(); }},
        {"equipment's pop-up", [] { return Form16; }, Case::Popup, [] { Form16->Panel2->Show(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form* screen = c.screen();
        switch (c.kind) {
        case Case::Modal:
            // Queued before the screen is shown, because ShowModal does not return until the
            // screen has closed.
            script.Key(Keys::Escape);
            screen->ShowModal();
            break;
        case Case::Beside:
            c.open();
            // A window that never opened would pass the final check, so it has to be seen open
            // first.
            ASSERT_TRUE(screen->Visible());
            PressEscape();
            break;
        case Case::Popup: {
            // Set inside the modal run and checked after it; they live in this scope, which
            // ShowModal does not outlast, so the steps may hold them by reference.
            bool popupClosed = false;
            bool screenOpen = false;
            // The pop-up is opened once the screen is up, then a single Escape is pressed, and the
            // last step notes which of the two is still showing.
            script.Call(c.open).Key(Keys::Escape).Call([&] {
                popupClosed = !PopupPanel(*screen).Visible();
                screenOpen = screen->Visible();
                // Escape has left the screen open, so the test closes it itself. The lock is
                // opened first, as a screen that has one would refuse the close and ShowModal
                // would not return.
                AllowClose(*screen);
                screen->Close();
            });
            screen->ShowModal();
            EXPECT_TRUE(popupClosed);
            EXPECT_TRUE(screenOpen) << "only the pop-up closes";
            break;
        }
        }
        // For Modal and Beside rows this is the work of Escape; for pop-ups it is the script's own
        // close, and the two flags above carry the proof.
        EXPECT_FALSE(screen->Visible());
    }
}

TEST_F(EscapeAndEnter, EnterOnTheNameScreenContinuesWithTheNameTyped)
{
    // The click puts the focus in the edit field before the typing. Return then has to do two
    // things: store the text in PlayerName and close the form, which lets ShowModal return.
    script.Click("Form5", "Edit1").Type("Ada").Key(Keys::Return);
    Form5->ShowModal();
    EXPECT_FALSE(Form5->Visible());
    EXPECT_EQ(PlayerName, "Ada");
}

} // namespace
