// The combat screen in both layouts: what its display routines draw from the combat state, the
// bar's presses, right clicks and drags, the pacing of the enemy's messages, and screenshots.
#include "combat/CombatFixture.h"

#include "combat/CombatLog.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSetup.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "combat/SceneEvents.h"
#include "combat/Screen_CreateCombatScreens.h"
#include "combat/Screen_ShipCombat.h"
#include "combat/TurnRules.h"
#include "crew/Screen_CreateCrewScreens.h"
#include "headless/BoxRecorder.h"
#include "headless/HeadlessCombat.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/PlatformTestSupport.h"
#include "platform/Screenshot.h"
#include "platform/ScriptedEventSource.h"
#include "platform/Shape.h"
#include "platform/Timer.h"
#include "platform/Tooltip.h"
#include "shell/Screen_Look.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "shell/Screen_TutorialPanelRegistry.h"
#include "state/GameData_Ships.h"
#include "state/GameData_Skills.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/EffectRecord.h"
#include "state/records/MissileRecord.h"
#include "state/records/ShipRecord.h"
#include "support/Screenshots.h"
#include "platform/ScreenPixels.h"

#include <gtest/gtest.h>


namespace {

constexpr int32_t Patton = 9;
// Skills for the random slots 5..11 of a bar the tests lay out themselves.
constexpr int32_t BarSkills[] = {Skill::Manouvers, Skill::DoubleSpeed, Skill::Taunt, Skill::EvilTaunt,
                                 Skill::Evading,   Skill::Calmness,    Skill::Duelist};

// The desktops that start-up gives each layout.
constexpr Point NormalDesktop{1024, 768};
constexpr Point LargeDesktop{1280, 1024};

// Gives the point that scripts press, in screen coordinates. Halves are cut off: a control at x
// 100 with width 41 gives 120. The point is fixed when this is called, so the screen must already
// be in its final place, which Start sees to.
Point Middle(const Control& control)
{
    const Rect r = control.ScreenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// Gives each test both combat forms, the message boxes and the crew screens. A test calls Start
// for a drawn combat, fills a script with input and checks, and hands both to Run or
// ShowUntilIdle, which return once the screen has closed.
class CombatScreen : public CombatFixture {
protected:
    void SetUp() override
    {
        CombatFixture::SetUp();
        // These settings are globals that outlive a test, so each test begins by putting them back
        // to the same values.
        PlaySoundEffects = 0;
        AutoEndTurn = 0;
        BlindMode = 0;
        CreateMessageBoxes();
        CreateCombatScreens();
        CreateCrewScreens();
    }

    // The application is one shared instance, and Start with the large layout would leave its
    // bigger desktop to later tests.
    void TearDown() override { Application::Instance().SetDesktopSize(NormalDesktop.x, NormalDesktop.y); }

    // A combat against a Patton set up and drawn with a known bar; the screen is not shown yet.
    TForm15& Start(uint8_t layout)
    {
        // Layout and desktop come before the combat set-up and the drawing, since
        // CombatScreenInUse picks the form by the layout and the gauges choose their pictures by
        // it.
        LargeLayout = layout;
        const Point desktop = layout == 1 ? LargeDesktop : NormalDesktop;
        Application::Instance().SetDesktopSize(desktop.x, desktop.y);
        ReadyPlayerShipForCombat(Patton);
        StartShipCombat(Patton, 1, EnemyKind::Military, 0);
        // Any scene event left by the set-up is switched off, and its effects are worked out again
        // below, so that a test has an event only when it sets one.
        CombatEvent[CombatEv::InForce] = 0;
        // Slot 5 gets the first skill, so slot n holds BarSkills[n - 5]. The drag and pop-up tests
        // count on this.
        std::copy(std::begin(BarSkills), std::end(BarSkills), SkillBar + BarSlot::FirstRandom);
        ApplySceneEventEffects();
        // Records changed after this call show only when the test calls a refresh or update
        // routine itself.
        CombatScreens().RefreshCombatScreen();
        TForm15& screen = *CombatScreenInUse();
        screen.SetPosition(0, 0);
        return screen;
    }

    // Shows the screen modally for the script, which ends by closing it.
    static void Run(ScriptedEventSource& script, TForm15& screen)
    {
        // The closing step is queued last, so every step of the test must be on the script before
        // Run is called. ShowModal returns only when that step has run.
        script.Call(CloseCombatScreen);
        screen.ShowModal();
    }

    // Shows the screen modally; once the script has run out and no box is left to answer, the
    // combat closes it. The recorder must be installed on the script before.
    static void ShowUntilIdle(ScriptedEventSource& script, TForm15& screen)
    {
        // The recorder's policy is kept and asked first, so that open boxes are answered before
        // anything closes the screen.
        const ScriptedEventSource::IdlePolicy answerBoxes = script.GetIdlePolicy();
        bool closing = false;
        // Returning true tells the script that there is more to do. The first idle moment without
        // a box queues the close, and the flag keeps it from being queued again. The captures are
        // locals of this function, so the script must not go idle again after ShowModal has
        // returned.
        script.SetIdlePolicy([&](ScriptedEventSource& s) {
            if (answerBoxes(s)) return true;
            if (closing) return false;
            closing = true;
            s.Call(CloseCombatScreen);
            return true;
        });
        screen.ShowModal();
    }

};

TEST_F(CombatScreen, ShieldBarsShowAFrameOfThirtyWithAnyShieldLeftVisible)
{
    Start(0);
    BlindMode = 1;
    // The frames and per cents below are worked out from 650 points, so a changed ship table stops
    // the test here.
    const int32_t most = GetShipMaxShields(Patton, PlayerSide);
    ASSERT_EQ(most, 650);
    // The label of the mode for the visually impaired gives single per cents of the points, finer
    // than the thirty frames.
    const struct {
        int32_t shields;
        const char* frame;
        const char* label;
    } cases[] = {{1, "Shield_01.jpg", "Your shields: 0%"},    {most, "Shield_30.jpg", "Your shields: 100%"},
                 {700, "Shield_30.jpg", "Your shields: 107%"}, {0, "Shield_00.jpg", "Your shields: 0%"},
                 {-20, "Shield_00.jpg", "Your shields: -3%"},  {325, "Shield_15.jpg", "Your shields: 50%"},
                 {287, "Shield_13.jpg", "Your shields: 44%"}};
    for (const auto& c : cases) {
        // The frame is points * 30 / 650 with the fraction cut off, at least 1 while any point is
        // left and held within 0 and 30. 287 points give 13.2 and so frame 13; 1 point gives 0.05
        // but still frame 1. The label is points * 100 / 650, cut off towards zero and not held in
        // range: 700 reads 107% and -20 reads -3%.
        PlayerShip[Ship::Shields] = c.shields;
        CombatScreens().UpdateShieldBars();
        EXPECT_EQ(Form15->PlayerShieldDisplay->PictureName(), c.frame) << c.shields;
        EXPECT_EQ(Form15_Big->PlayerShieldDisplay->PictureName(), c.frame) << c.shields;
        EXPECT_EQ(Form15->BlindCompatibility_Label[14]->Caption(), c.label) << c.shields;
    }
    ASSERT_EQ(GetShipMaxShields(Patton, EnemySide), 650);
    // One point below half: 324 * 30 / 650 is 14.95 and gives frame 14, and 49.8% reads as 49%.
    EnemyShip[Ship::Shields] = 324;
    CombatScreens().UpdateShieldBars();
    EXPECT_EQ(Form15->EnemyShieldDisplay->PictureName(), "Shield_14.jpg");
    EXPECT_EQ(Form15_Big->BlindCompatibility_Label[15]->Caption(), "Enemy shields: 49%");
    BlindMode = 0;
}

TEST_F(CombatScreen, TheGaugeShowsTheCappedPointsInTheLayoutsPictures)
{
    // The label of the mode for the visually impaired counts the points the player can spend: none
    // during the enemy's turn.
    const struct {
        uint8_t layout;
        int32_t eightSteps, points;
        const char* gauge;
        // What ActionPoints holds after the update. With eight steps 9 points are written back as
        // 8. Without them 6 points stay 6 although the gauge ends at Combo_05, and the
        // NotPlayersTurn mark must survive, since it also tells whose turn it is.
        int32_t kept;
        const char* label;
    } cases[] = {{0, 1, 9, "AP8x8.jpg", 8, "8 action-points (AP) left."},
                 {0, 0, 6, "Combo_05.jpg", 6, "6 action-points (AP) left."},
                 {0, 0, NotPlayersTurn, "Combo_00.jpg", NotPlayersTurn, "0 action-points (AP) left."},
                 {0, 1, NotPlayersTurn, "AP8x0.jpg", NotPlayersTurn, "0 action-points (AP) left."},
                 {1, 0, 3, "BG_Combo_03.jpg", 3, "3 action-points (AP) left."}};
    for (const auto& c : cases) {
        Start(c.layout);
        BlindMode = 1;
        PlayerShip[Ship::ManyActionPoints] = c.eightSteps;
        PlayerShip[Ship::ActionPoints] = c.points;
        UpdatePlayerActionPoints();
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], c.kept);
        // The picture follows the layout in use and not the form: with the large layout even
        // Form15 gets the picture with the BG_ prefix.
        EXPECT_EQ(Form15->PlayerComboPointDisplay->PictureName(), c.gauge);
        EXPECT_EQ(Form15_Big->PlayerComboPointDisplay->PictureName(), c.gauge);
        EXPECT_EQ(Form15_Big->BlindCompatibility_Label[16]->Caption(), c.label);
    }
    BlindMode = 0;
}

TEST_F(CombatScreen, RadarsMissilesAndTheBlindLabelsFollowTheCountdowns)
{
    Start(0);
    BlindMode = 1;
    const struct {
        // At 101 turns the radar is still hidden while the label already counts. 4, 2 and 0 turns
        // take pictures 1, 2 and 3, and -1 stands for no reinforcements at all, which hides the
        // radar again.
        int32_t countdown;
        bool shown;
        const char* picture;
        const char* label;
    } radars[] = {{101, false, "", "Reinforcements approaching - 101 turns away."},
                  {4, true, "left_reinforcements_1.jpg", "Reinforcements approaching - 4 turns away."},
                  {2, true, "left_reinforcements_2.jpg", "Reinforcements approaching - 2 turns away."},
                  {0, true, "left_reinforcements_3.jpg", "Reinforcements support you."},
                  {-1, false, "", "No reinforcements in reach."}};
    for (const auto& r : radars) {
        PlayerShip[Ship::ReinforcementCountdown] = r.countdown;
        CombatScreens().UpdateReinforcementRadar();
        // The large form has its own type, so the cast brings both pointers to one type for the
        // list.
        for (TForm15* screen : {Form15, static_cast<TForm15*>(Form15_Big)}) {
            EXPECT_EQ(screen->ReinforcementsRadarImage_Left->Visible(), r.shown) << r.countdown;
            if (r.shown) {
                EXPECT_EQ(screen->ReinforcementsRadarImage_Left->PictureName(), r.picture);
            }
            EXPECT_EQ(screen->BlindCompatibility_Label[19]->Caption(), r.label);
        }
    }

    // The panel counts the turns after the coming one; the label names all of them.
    PlayerMissile[Missile::Flying] = 1;
    // With 3 turns to impact the panel reads 2 and the label 3; with 2 turns they read 1 and 2.
    for (const int32_t turns : {3, 2}) {
        PlayerMissile[Missile::TurnsToImpact] = turns;
        CombatScreens().UpdateMissileCounters();
        EXPECT_TRUE(Form15_Big->PlayerMissileView.panel->Visible());
        EXPECT_EQ(Form15_Big->PlayerMissileView.count->Caption(), std::to_string(turns - 1));
        EXPECT_EQ(Form15->BlindCompatibility_Label[17]->Caption(),
                  "Player missile - " + std::to_string(turns) + " turns until impact.");
    }
    EnemyMissile[Missile::Flying] = 1;
    EnemyMissile[Missile::TurnsToImpact] = 3;
    CombatScreens().UpdateMissileCounters();
    EXPECT_EQ(Form15_Big->EnemyMissileView.count->Caption(), "2");
    EXPECT_EQ(Form15_Big->BlindCompatibility_Label[18]->Caption(), "Enemy missile - 3 turns until impact.");

    // A skill put on the bar is named on its button's label at once.
    const int button = 5;
    // The bar has two pages, so a button's slot is looked up and not taken to be the button's own
    // number.
    SkillBar[TForm15::SlotOfButton(button)] = Skill::Taunt;
    CombatScreens().UpdateAbilityBar();
    // Label 1 is the mode's own line, so a button's label has the button's number plus one.
    EXPECT_EQ(Form15_Big->BlindCompatibility_Label[button + 1]->Caption(), GetCombatSkillName(Skill::Taunt));
}

TEST_F(CombatScreen, AnEnemyEmpTurnsTheWholeBarOffAndOverheatingOnlyTheGuns)
{
    Start(0);
    // A button that is off shows a picture whose name ends in "_off.jpg"; the test reads the state
    // from that.
    const auto off = [](int button) { return Form15->AbilityButton[size_t(button)]->PictureName().ends_with("_off.jpg"); };
    AddEnemyEffect(Skill::Emp);
    CombatScreens().UpdateAbilityBar();
    for (int button = 1; button <= CombatBarButtons; ++button)
        if (Form15->AbilityPanel[size_t(button)]->Visible()) {
            EXPECT_TRUE(off(button)) << button;
        }

    // The enemy's effect would otherwise keep the whole bar off and hide what overheating does
    // alone.
    ClearAllEffects();
    AddPlayerEffect(Skill::Overheated);
    // A gun skill in a random slot must go off together with the guns, while its neighbour in slot
    // 8 stays on.
    SkillBar[7] = Skill::Scattergun;
    CombatScreens().UpdateAbilityBar();
    EXPECT_TRUE(off(BarSlot::Guns));
    EXPECT_FALSE(off(BarSlot::Missiles));
    EXPECT_TRUE(off(7));
    EXPECT_FALSE(off(8));
    EXPECT_TRUE(Form15->ModImage[1]->Visible());
    EXPECT_EQ(Form15_Big->ModImage[1]->Hint, "Active: " + GetCombatSkillName(Skill::Overheated) + " [Right-click for info]");
}

// Only the catchers around put a lit button out: the pop-up's Close stays lit when the pointer
// leaves the window.
TEST_F(CombatScreen, ThePopupsLitCloseStaysLitUntilTheCatchersAroundIt)
{
    TForm15& screen = Start(0);
    ScriptedEventSource script;
    BoxRecorder boxes(script);
    const Rect window = screen.ScreenRect();
    // A corner of the pop-up's ground, one of the catchers.
    const Control* ground = screen.FindControl("Popup_Interface1");
    // Two pixels inside the ground's edge, where no text should lie; the script checks that before
    // it relies on it.
    const Point corner{ground->ScreenRect().x + 2, ground->ScreenRect().y + 2};
    // The text lights the Close first, then the pointer jumps five pixels past the window's lower
    // right corner, where no catcher lies, and only afterwards onto the ground. In another order
    // the lit state would not be tested outside the window.
    script.RightClick(*screen.AbilityButton[BarSlot::Guns])
        .MoveTo(*screen.Popup_Interface2_Text)
        .MoveToPoint(window.x + window.w + 5, window.y + window.h + 5)
        .Call([&] {
            EXPECT_EQ(screen.HoverState, 2);
            EXPECT_EQ(screen.Popup_Interface2->PictureName(), "skill_desc_02b.jpg");
        })
        .Call([&] { EXPECT_EQ(screen.ControlAt(corner.x, corner.y), ground) << "no text over the corner"; })
        .MoveToPoint(corner.x, corner.y)
        .Call([&] {
            EXPECT_EQ(screen.HoverState, 0);
            EXPECT_EQ(screen.Popup_Interface2->PictureName(), "skill_desc_02.jpg");
        });
    Run(script, screen);
}

TEST_F(CombatScreen, ARightClickExplainsTheSkillAndDoesNotAct)
{
    TForm15& screen = Start(0);
    // Points and shields are read before the script runs, so that a right click that acted would
    // show as a difference.
    const int32_t points = PlayerShip[Ship::ActionPoints];
    const int32_t enemyShields = EnemyShip[Ship::Shields];
    size_t lines = 0;
    ScriptedEventSource script;
    BoxRecorder boxes(script);
    // Counted by a script step, once the screen is up, so lines logged before the right click do
    // not disturb the comparison.
    script.Call([&] { lines = CombatLogLines().size(); });
    script.RightClick(*screen.AbilityButton[BarSlot::Guns]);
    script.Call([&] {
        EXPECT_TRUE(screen.PopupInterface_Panel->Visible());
        EXPECT_EQ(screen.PI_SkillName->Caption(), GetCombatSkillName(Skill::FireGuns));
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], points);
        EXPECT_EQ(EnemyShip[Ship::Shields], enemyShields);
        EXPECT_EQ(CombatLogLines().size(), lines);
        SaveScreenshot(screen, "combat_skill_popup");
    });
    // A click on the text of the Close shuts the pop-up, which the next check confirms.
    script.Click(*screen.Popup_Interface2_Text);
    // A left press fires at once, before the button is released.
    const Point guns = Middle(*screen.AbilityButton[BarSlot::Guns]);
    // Press and release are separate steps so that the check between them sees the shot while the
    // button is still down.
    script.Press(guns.x, guns.y);
    script.Call([&] {
        EXPECT_FALSE(screen.PopupInterface_Panel->Visible());
        EXPECT_LT(PlayerShip[Ship::ActionPoints], points);
    });
    script.Release(guns.x, guns.y);
    Run(script, screen);
}

// The pop-up stays until its close is clicked, and the bar beside it acts all the while: "Fire
// guns" fires, a right click on another slot explains that skill in the same pop-up. Escape
// closes it as its close does.
TEST_F(CombatScreen, TheBarActsBesideTheOpenSkillPopup)
{
    for (const uint8_t layout : {0, 1}) {
        SCOPED_TRACE(layout == 1 ? "large layout" : "normal layout");
        TForm15& screen = Start(layout);
        const int32_t points = PlayerShip[Ship::ActionPoints];
        // The pop-up's left edge in each layout. Explaining slot 8 after slot 7 must leave it
        // there.
        const int32_t popupLeft = layout == 1 ? 402 : 205;
        ScriptedEventSource script;
        BoxRecorder boxes(script);
        script.RightClick(*screen.AbilityButton[7]);
        script.Click(*screen.AbilityButton[BarSlot::Guns]);
        script.Call([&] {
            EXPECT_LT(PlayerShip[Ship::ActionPoints], points) << "the guns fired";
            EXPECT_TRUE(screen.PopupInterface_Panel->Visible());
            // Firing must not change what the pop-up explains: it still names slot 7, whose button
            // was clicked with the right button.
            EXPECT_EQ(screen.PI_SkillName->Caption(), GetCombatSkillName(SkillBar[7]));
        });
        script.RightClick(*screen.AbilityButton[8]);
        script.Call([&] {
            EXPECT_TRUE(screen.PopupInterface_Panel->Visible());
            EXPECT_EQ(screen.PI_SkillName->Caption(), GetCombatSkillName(SkillBar[8]));
            EXPECT_EQ(screen.PopupInterface_Panel->Left(), popupLeft);
        });
        script.Key(Keys::Escape);
        script.Call([&] { EXPECT_FALSE(screen.PopupInterface_Panel->Visible()); });
        Run(script, screen);
    }
}

TEST_F(CombatScreen, AQuickRightClickOnTheBarExplainsButAHeldPressDoesNothing)
{
    TForm15& screen = Start(1);
    const Point seven = Middle(*screen.AbilityButton[7]);
    ScriptedEventSource script;
    BoxRecorder boxes(script);
    // A right button held for 600 ms is no longer a click, so its release opens nothing. The quick
    // click after it shows that the same point does answer.
    script.Press(seven.x, seven.y, MouseButton::Right).Wait(600).Release(seven.x, seven.y, MouseButton::Right);
    script.Call([&] { EXPECT_FALSE(screen.PopupInterface_Panel->Visible()); });
    script.RightClick(*screen.AbilityButton[7]);
    script.Call([&] {
        EXPECT_TRUE(screen.PopupInterface_Panel->Visible());
        EXPECT_EQ(screen.PI_SkillName->Caption(), GetCombatSkillName(SkillBar[7]));
        EXPECT_EQ(screen.PopupInterface_Panel->Left(), 402);
    });
    Run(script, screen);
    // Slot 7 keeps its skill, BarSkills[7 - 5], so neither press moved anything on the bar.
    EXPECT_EQ(SkillBar[7], BarSkills[2]);
}

TEST_F(CombatScreen, DraggingABarSlotSwapsItWithItsCooldown)
{
    for (const uint8_t layout : {0, 1}) {
        SCOPED_TRACE(int(layout));
        TForm15& screen = Start(layout);
        // Different cooldowns on the two slots show whether each one travels with its skill.
        PlayerCooldowns[6] = 3;
        PlayerCooldowns[9] = 0;
        const Point six = Middle(*screen.AbilityButton[6]);
        const Point nine = Middle(*screen.AbilityButton[9]);
        const Point special = Middle(*screen.AbilityButton[BarSlot::ShipSpecial]);
        ScriptedEventSource script;
        BoxRecorder boxes(script);
        // A drag is a press held for 600 ms and then moved, first by ten pixels and then to the
        // target slot.
        script.Press(six.x, six.y).Wait(600).MoveToPoint(six.x + 10, six.y).MoveToPoint(nine.x, nine.y);
        script.Release(nine.x, nine.y);
        script.Call([&] {
            // Slot 6 now holds what slot 9 had, BarSkills[9 - 5], and slot 9 holds BarSkills[6 -
            // 5]; the cooldown of 3 went along.
            EXPECT_EQ(SkillBar[6], BarSkills[4]);
            EXPECT_EQ(SkillBar[9], BarSkills[1]);
            EXPECT_EQ(PlayerCooldowns[9], 3);
            EXPECT_EQ(PlayerCooldowns[6], 0);
            // The hints are read from one form each, so both layouts must follow the swap
            // whichever is shown.
            EXPECT_EQ(Form15->AbilityButton[9]->Hint, GetCombatSkillName(BarSkills[1]) + " [Right-click for info]");
            EXPECT_EQ(Form15_Big->AbilityButton[6]->Hint, GetCombatSkillName(BarSkills[4]) + " [Right-click for info]");
        });
        // Dropped on the ship special's button on the first page: nothing moves.
        script.Press(nine.x, nine.y).Wait(600).MoveToPoint(nine.x + 10, nine.y).MoveToPoint(special.x, special.y);
        script.Release(special.x, special.y);
        Run(script, screen);
        // Still the skill that the first drag brought to slot 9, since the fixed slot refused the
        // second one. The refusal comes without a box.
        EXPECT_EQ(SkillBar[9], BarSkills[1]);
        EXPECT_EQ(SkillBar[BarSlot::ShipSpecial], Skill::ShipSpecial);
        EXPECT_TRUE(boxes.Topics().empty());
    }
}

TEST_F(CombatScreen, InBlindModeASkillIsCarriedToTheSecondPage)
{
    TForm15& screen = Start(0);
    BlindMode = 1;
    // Start drew the screen before the mode was switched on, so the labels have to be brought up
    // here.
    CombatScreens().UpdateCombatBlindLabels();
    Label& down = *screen.BlindCompatibility_Label[22];
    ASSERT_TRUE(down.Visible());
    const std::pair<int, const char*> captions[] = {
        {1, "Compatibility mode for the visually impaired (Click to turn off!)"},
        {2, "Fire your guns"}, {3, "Start missiles"}, {4, "Use ECM to destroy enemy missiles"},
        {21, "Up"}, {22, "Do -wn"}};
    for (const auto& [label, caption] : captions) EXPECT_EQ(screen.BlindCompatibility_Label[size_t(label)]->Caption(), caption);
    const int32_t carried = SkillBar[8];
    const Point eight = Middle(*screen.AbilityButton[8]);
    const Point downAt = Middle(down);
    const Point five = Middle(*screen.AbilityButton[5]);
    ScriptedEventSource script;
    BoxRecorder boxes(script);
    // While the skill is held the pointer passes over the "down" label, which turns the page.
    // Button 5 then stands for the first slot of the second page, so the drop lands there and not
    // in slot 5.
    script.Press(eight.x, eight.y).Wait(600).MoveToPoint(downAt.x, downAt.y).MoveToPoint(five.x, five.y);
    script.Release(five.x, five.y);
    Run(script, screen);
    EXPECT_EQ(SkillBarPage, 1);
    EXPECT_EQ(SkillBar[BarSlot::FirstSecondPage], carried);
    // The skill is moved and not copied, so its old slot is left at 0.
    EXPECT_EQ(SkillBar[8], 0);
    // Button 5 has label 6, which now names the skill on the second page.
    EXPECT_EQ(screen.BlindCompatibility_Label[6]->Caption(), GetCombatSkillName(carried));
}

TEST_F(CombatScreen, TheEnemysMessagesArePacedByTheirTimer)
{
    for (const int32_t interval : {DefaultMessageInterval, 2 * DefaultMessageInterval}) {
        SCOPED_TRACE(interval);
        // Run once with the default and once with twice that, so a fixed delay in place of this
        // variable would fail one of the passes.
        EnemyMessageInterval = interval;
        TForm15& screen = Start(0);
        size_t lines = 0;
        ScriptedEventSource script;
        BoxRecorder boxes(script);
        PlayerShip[Ship::ActionPoints] = 4;  // ends without asking "Really?"
        script.Click(*screen.Label1);
        script.Call([&] {
            EXPECT_EQ(PlayerShip[Ship::ActionPoints], NotPlayersTurn);
            // The enemy's action waits for its message timer, whether it put up a message or only
            // wrote its log line.
            EXPECT_TRUE(Form15->TimerEnemyMessage->Enabled());
            lines = CombatLogLines().size();
        });
        // One millisecond before the delay is over nothing new may be logged. The two milliseconds
        // of the next step end one past it, when the enemy's next line must be there.
        script.Wait(uint64_t(interval) - 1).Call([&] { EXPECT_EQ(CombatLogLines().size(), lines); });
        script.Wait(2).Call([&] { EXPECT_GT(CombatLogLines().size(), lines); });
        Run(script, screen);
        EXPECT_TRUE(boxes.Topics().empty());
    }
}

TEST_F(CombatScreen, TheEventMarkerAndTheRadarExplainThemselves)
{
    TForm15& screen = Start(0);
    CombatEvent[CombatEv::InForce] = 1;
    CombatEvent[CombatEv::Type] = CombatEventType::LongRange;
    PlayerShip[Ship::ReinforcementCountdown] = 5;
    // Event and countdown were changed after Start had drawn the screen, so it is drawn again
    // before its marker is checked.
    CombatScreens().RefreshCombatScreen();
    ASSERT_TRUE(screen.SpecialEventPanel->Visible());
    EXPECT_TRUE(screen.SpecialEventBadge->Visible()) << "the mark stands on its badge";
    // One press a showing: the box that a press opens is answered once the script has run out.
    std::vector<ShownBox> told;
    for (Control* pressed : {static_cast<Control*>(screen.SpecialEventPanel),
                             static_cast<Control*>(screen.ReinforcementsRadarImage_Left)}) {
        // Each press gets a fresh script and recorder, as a script that has closed the screen is
        // finished. The boxes are copied out because the recorder ends with the pass.
        ScriptedEventSource script;
        BoxRecorder boxes(script);
        script.Click(*pressed);
        ShowUntilIdle(script, screen);
        told.insert(told.end(), boxes.Boxes().begin(), boxes.Boxes().end());
    }
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].topic, "Special event:");
    EXPECT_EQ(told[0].picture, "CombatEventIcon_Longrange.jpg");
    EXPECT_EQ(told[1].topic, "Reinforcements");
    // The number comes from the countdown of 5 set above.
    EXPECT_NE(told[1].text.find("still 5 turns away"), std::string::npos);

    // In the mode for the visually impaired the marker is words, which no badge lies behind.
    BlindMode = 1;
    CombatScreens().UpdateCombatBlindLabels();
    EXPECT_TRUE(screen.SpecialEventPanel->Visible());
    EXPECT_FALSE(screen.SpecialEventBadge->Visible());
    BlindMode = 0;
}

TEST_F(CombatScreen, TheFiringLookLastsAWholePeriodAfterTheLatestShot)
{
    TForm15& screen = Start(1);
    // The names are read before any shot, while the views hold their normal look, and are compared
    // below with the one image that the large form shows.
    const std::string normal = Form15->PlayerShipView.normal->PictureName();
    const std::string firing = Form15->PlayerShipView.firing->PictureName();
    const auto shown = [] { return Form15_Big->PlayerShipView.primary->PictureName(); };
    const auto gunFire = [] { CombatScreens().ShowPlayerGunFire(); };
    const auto shieldHit = [] { CombatScreens().ShowPlayerShieldHit(); };
    ScriptedEventSource script;
    // Shots at 0 and 300 ms, a look at 600 and another at 750. At 600 the second shot is 300 ms
    // old and still shows; at 750 it is 450 ms old and gone. A period counted from the first shot
    // would have to last over 600 ms to pass the first look, and the shield's period, tested next,
    // behaves differently on purpose of that comparison.
    script.Call(gunFire).Wait(300).Call(gunFire).Wait(300);
    script.Call([&] { EXPECT_EQ(shown(), firing); });
    script.Wait(150).Call([&] { EXPECT_EQ(shown(), normal); });
    // A second hit while the shield look is up does not lengthen it.
    script.Call(shieldHit).Wait(300).Call(shieldHit).Wait(150);
    script.Call([&] { EXPECT_EQ(shown(), normal); });
    Run(script, screen);
    // If both pictures had the same name, the checks above would hold whatever was shown.
    EXPECT_NE(normal, firing);
}

TEST_F(CombatScreen, ClosingAnUndecidedCombatAsksToQuitTheGame)
{
    TForm15& screen = Start(0);
    ScriptedEventSource script;
    BoxRecorder boxes(script);
    // Answer 2 is the "no" of the question, which leaves the game running.
    boxes.Answer("FMessage4", 2);
    script.CloseWindow();
    // After the "no" the window stays until the combat closes it, without a second question.
    ShowUntilIdle(script, screen);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].topic, "Quit game?");
    EXPECT_EQ(GameEnded, 0);
    // The combat has closed the window by now, and the mark that allows closing is not left set.
    EXPECT_EQ(CombatCloseAllowed, 0);
}

TEST_F(CombatScreen, TheNormalLayoutsTutorialBlinkAlsoFlipsTheLargeMarker)
{
    TForm15& screen = Start(1);
    TutorialActive = 1;
    ScriptedEventSource script;
    script.Call([] {
        // The timers of both forms are started together, although only the large form is on the
        // screen.
        for (TForm15* layout : {Form15, static_cast<TForm15*>(Form15_Big)}) layout->TutorialTimer1->SetEnabled(true);
    });
    // One millisecond over a second lets each timer fire once. The normal form's panel is flipped
    // once and shows; the large form's is flipped twice and is hidden again.
    script.Wait(1001).Call([] {
        EXPECT_TRUE(Form15->TutorialClick_Panel->Visible());
        // Flipped by both timers.
        EXPECT_FALSE(Form15_Big->TutorialClick_Panel->Visible());
        HideTutorialPanels();
    });
    Run(script, screen);
    // The global is put back so that no later test runs as a tutorial.
    TutorialActive = 0;
}

TEST_F(CombatScreen, ScreenshotsMidCombatAndInBlindModeInBothLayouts)
{
    for (const uint8_t layout : {0, 1}) {
        for (const uint8_t blind : {0, 1}) {
            TForm15& screen = Start(layout);
            // Set after Start, so the refresh below is what brings up or hides the labels. The
            // four passes save a picture each for normal and large, fight and blind.
            BlindMode = blind;
            PlayerShip[Ship::ReinforcementCountdown] = 3;
            // An asteroid field, so that the pictures show the event's marker and its rocks.
            CombatEvent[CombatEv::InForce] = 1;
            CombatEvent[CombatEv::Type] = CombatEventType::Asteroids;
            AddPlayerEffect(Skill::Evading);
            AddEnemyEffect(Skill::Taunt);
            CombatScreens().RefreshCombatScreen();
            ScriptedEventSource script;
            BoxRecorder boxes(script);
            // Firing first puts the screen in the middle of a fight for the picture.
            script.Click(*screen.AbilityButton[BarSlot::Guns]);
            const std::string name = std::string("combat_") + (layout ? "large" : "normal") + (blind ? "_blind" : "_fight");
            script.Call([&] { SaveScreenshot(screen, name); });
            // And the hint that a resting mouse brings up over the bar (where no label of the blind
            // mode lies over the button).
            UseGlassTooltips();  // as the program's start-up gives them
            // The wait is ten milliseconds longer than the hint's delay, so the hint is up when it
            // is checked.
            if (!blind)
                script.MoveTo(*screen.AbilityButton[BarSlot::Missiles]).Wait(Tooltip::ShowDelayMs + 10).Call([&] {
                    EXPECT_TRUE(Tooltip::Instance().Shown());
                    SaveScreenshot(CaptureScreen(), name + "_hint");
                });
            Run(script, screen);
        }
    }
    BlindMode = 0;
}

// The bar's background is the picture of its own name in the data folder, in both layouts: one
// dropped in there is the one shown.
TEST(CombatScreenPictures, TheBarShowsThePictureUnderItsNameInTheDataFolder)
{
    // Two different colours tell which file a form has loaded, so swapped pictures would fail.
    const Color normal{220, 40, 40};
    const Color large{40, 40, 220};
    TempDataFolder data;
    // The files must be in the folder before the screens are created below. The large bar is one
    // and a half times the normal one: 560 by 108 becomes 840 by 162.
    data.Write("ShipCombat_Interface2_Exp.jpg", EncodeJpeg(SolidPicture(560, 108, normal.Rgb()), 95));
    data.Write("BG_ShipCombat_Interface2_Exp.jpg", EncodeJpeg(SolidPicture(840, 162, large.Rgb()), 95));
    // This test runs without the fixture and has to create the boxes and screens itself.
    CreateMessageBoxes();
    CreateCombatScreens();
    for (TForm15* screen : {Form15, static_cast<TForm15*>(Form15_Big)}) {
        SCOPED_TRACE(screen->Name);
        const Color colour = screen == Form15 ? normal : large;
        screen->SetPosition(0, 0);
        screen->Show();
        const Control& bar = *screen->FindControl("Interface2");
        const Rect area = bar.ScreenRect();
        // The bar's buttons cover part of it.
        EXPECT_GT(CountPixels(*CaptureScreen(), area, colour, 12), area.w * area.h / 4);
        // The whole screen is captured, so the normal form must be gone before the large one is
        // looked at.
        screen->Hide();
    }
}

} // namespace
