// The target-ship ability panel: the enemy's first twelve bar slots lit or dark as the enemy could
// use them, its opening from the combat screen, the explanation of a skill and the pick for
// "Duelist".
#include "combat/CombatFixture.h"

#include "combat/CombatLog.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatSetup.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "combat/PlayerActions.h"
#include "combat/Screen_CreateCombatScreens.h"
#include "combat/Screen_ShipCombat.h"
#include "combat/Screen_TargetShip.h"
#include "crew/Screen_CreateCrewScreens.h"
#include "headless/BoxRecorder.h"
#include "headless/HeadlessCombat.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Screenshot.h"
#include "platform/ScriptedEventSource.h"
#include "platform/Timer.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "state/GameData_Ships.h"
#include "state/GameData_Skills.h"
#include "state/Variables.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/MissileRecord.h"
#include "state/records/ShipRecord.h"
#include "support/Screenshots.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

namespace {

constexpr int32_t Patton = 9;  // guns, missiles and the special "Fast missile racks"
// Indexed like EnemySkillBar, from 1: the leading 0 fills the unused index 0, Taunt lands in slot
// 7, which several tests press, and the closing 0 leaves slot 12 empty.
constexpr int32_t EnemyBar[] = {0,
                                Skill::FireGuns,
                                Skill::FireMissiles,
                                Skill::Ecm,
                                Skill::ShipSpecial,
                                Skill::Manouvers,
                                Skill::DoubleSpeed,
                                Skill::Taunt,
                                Skill::EvilTaunt,
                                Skill::Evading,
                                Skill::Calmness,
                                Skill::Duelist,
                                0};

// Hidden goes by the slot's box being invisible; Lit and Dark tell apart the pictures of a visible
// one.
enum class Look { Lit, Dark, Hidden };

// Player and enemy both fly the same class. The tests change the enemy's bar, its ship fields or
// the effects of either side, and then read the panel's looks from Form46 after a refresh.
class TargetShipPanel : public CombatFixture {
protected:
    void SetUp() override
    {
        CombatFixture::SetUp();
        PlaySoundEffects = 0;
        AutoEndTurn = 0;
        BlindMode = 0;
        SkillBarPage = 0;
        LargeLayout = 0;
        // The screens are created before the combat starts, so that the combat screen and Form46
        // exist when the refresh at the end of the setup draws them.
        CreateMessageBoxes();
        CreateCombatScreens();
        CreateCrewScreens();
        ReadyPlayerShipForCombat(Patton);
        StartShipCombat(Patton, 1, EnemyKind::Military, 0);
        CombatEvent[CombatEv::InForce] = 0;
        // Follows StartShipCombat, so that the panel shows this bar and not whatever the start of
        // the combat put there.
        Arrange();
        CombatScreens().RefreshCombatScreen();
    }

    void TearDown() override
    {
        // These are globals that the tests switch on, so they are put back for whatever runs next
        // in the same process.
        BlindMode = 0;
        SkillBarPage = 0;
    }

    // The enemy with the bar above, fully armed and ready, nothing in force.
    static void Arrange()
    {
        // The cases put effects on both sides, EMP on the player's list and the special on the
        // enemy's, so both lists have to be emptied.
        ClearAllEffects();
        // All 13 entries are copied, the empty ones too, which undoes a case that filled slot 12
        // or emptied slot 6.
        std::copy(std::begin(EnemyBar), std::end(EnemyBar), EnemySkillBar);
        EnemyShip[Ship::MissileReload] = 0;
        EnemyShip[Ship::SpecialCooldown] = 0;
        EnemyMissile.fill(0);
    }

    static Look LookOf(int button)
    {
        // Visibility is asked first, because the picture of a hidden slot says nothing about the
        // skill.
        if (!Form46->AbilityPanel[size_t(button)]->Visible()) return Look::Hidden;
        const std::string& picture = Form46->AbilityButton[size_t(button)]->PictureName();
        // "_on.jpg" has 7 characters. The length check comes first since size() - 7 would wrap
        // around for a shorter name and compare would throw. A name of 12 characters is compared
        // from position 5.
        return picture.size() > 7 && picture.compare(picture.size() - 7, 7, "_on.jpg") == 0 ? Look::Lit : Look::Dark;
    }

    static std::vector<Look> Looks()
    {
        std::vector<Look> looks;
        // Buttons count from 1, so the first entry of the result belongs to button 1, the guns.
        for (int button = 1; button <= TargetShipButtons; ++button) looks.push_back(LookOf(button));
        return looks;
    }

};

TEST_F(TargetShipPanel, ShowsEachEnemySkillLitWhenTheEnemyCouldUseItNow)
{
    constexpr Look L = Look::Lit, D = Look::Dark, H = Look::Hidden;
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<Look> looks;
    };
    // Each row reads as slots 1 to 12 from left to right. A reloading launcher darkens only the
    // second entry, the missiles, while EMP darkens all eleven filled slots; the twelfth stays
    // hidden because the bar has nothing there.
    const Case cases[] = {
        {"ready", [] {}, {L, L, L, L, L, L, L, L, L, L, L, H}},
        {"stunned by the player's EMP", [] { AddPlayerEffect(Skill::Emp); }, {D, D, D, D, D, D, D, D, D, D, D, H}},
        {"stunned by the player's EMP II", [] { AddPlayerEffect(Skill::Emp2); }, {D, D, D, D, D, D, D, D, D, D, D, H}},
        {"missile volley in flight", [] { EnemyMissile[Missile::Flying] = 1; }, {L, D, L, L, L, L, L, L, L, L, L, H}},
        {"launcher reloading", [] { EnemyShip[Ship::MissileReload] = 2; }, {L, D, L, L, L, L, L, L, L, L, L, H}},
        {"the player's ECM protection", [] { AddPlayerEffect(Skill::EcmProtection); },
         {L, L, D, L, L, L, L, L, L, L, L, H}},
        {"the special in force", [] { AddEnemyEffect(Skill::ShipSpecial); }, {L, L, L, D, L, L, L, L, L, L, L, H}},
        {"the special recharging", [] { EnemyShip[Ship::SpecialCooldown] = 3; }, {L, L, L, D, L, L, L, L, L, L, L, H}},
        {"empty slots and an event skill", [] {
             EnemySkillBar[6] = 0;
             EnemySkillBar[12] = Skill::CloseDistance;
         },
         {L, L, L, L, L, H, L, L, L, L, L, L}},
        // With the player's bar on its second page only the fixed three follow.
        {"second page", [] {
             // The page has to change before the effect is added, since AddPlayerEffect redraws
             // the panel by itself. In the other order all eleven skills would go dark while the
             // first page was still in use, and eight of them would stay so.
             SkillBarPage = 1;
             AddPlayerEffect(Skill::Emp);
         },
         {D, D, D, L, L, L, L, L, L, L, L, H}},
    };
    for (const Case& c : cases) {
        Arrange();
        // Arrange does not touch the page, so it is reset here for each case.
        SkillBarPage = 0;
        // Draws the ready state before the case changes anything. The second-page row relies on
        // it: the buttons that do not follow keep this drawing, and without it button 6 would
        // still be hidden from the row before.
        CombatScreens().RefreshTargetShipAbilities();
        c.arrange();
        CombatScreens().RefreshTargetShipAbilities();
        EXPECT_EQ(Looks(), c.looks) << c.name;
    }
    // The last row left the bar on its second page, where the special's button would not follow
    // the refresh.
    SkillBarPage = 0;
    Arrange();
    CombatScreens().RefreshTargetShipAbilities();
    EXPECT_EQ(Form46->AbilityButton[BarSlot::ShipSpecial]->PictureName(),
              GetShipSpecialPicture(GetShipClassValue(Patton, ShipAttr::Special)) + "_on.jpg")
        << "the special's button shows the enemy's special";
}

TEST_F(TargetShipPanel, FollowsTheCombatBarAndNamesTheSkillsInTheBlindMode)
{
    CombatScreens().RefreshTargetShipAbilities();
    AddPlayerEffect(Skill::Emp);  // redraws the combat bar, and with it the panel
    // No refresh is called after the effect is added, so a dark button proves that the redraw of
    // the combat bar reached the panel.
    EXPECT_EQ(LookOf(7), Look::Dark);
    BlindMode = 1;
    CombatScreens().RefreshTargetShipAbilities();
    // The labels are numbered one above their slots: label 2 names the guns in slot 1, label 8
    // Taunt in slot 7, and label 13 belongs to slot 12.
    EXPECT_TRUE(Form46->BlindCompatibility_Label[2]->Visible());
    EXPECT_EQ(Form46->BlindCompatibility_Label[2]->Caption(), "Fire your guns");
    EXPECT_EQ(Form46->BlindCompatibility_Label[5]->Caption(), GetCombatSkillName(Skill::ShipSpecial));
    EXPECT_EQ(Form46->BlindCompatibility_Label[8]->Caption(), GetCombatSkillName(Skill::Taunt));
    // An empty slot's plate is made visible too, but shows nothing: it lies in the slot's hidden box.
    EnemySkillBar[TForm15::SlotOfButton(12)] = 0;
    // Unlike Visible(), Showing() also depends on what contains the label, so the form has to be
    // open for label 12 to count as showing.
    Form46->Show();
    CombatScreens().RefreshTargetShipAbilities();
    EXPECT_TRUE(Form46->BlindCompatibility_Label[13]->Visible());
    EXPECT_FALSE(Form46->BlindCompatibility_Label[13]->Showing()) << "an empty slot shows no plate";
    EXPECT_TRUE(Form46->BlindCompatibility_Label[12]->Showing());
    Form46->Hide();
    BlindMode = 0;
    CombatScreens().RefreshTargetShipAbilities();
    EXPECT_FALSE(Form46->BlindCompatibility_Label[8]->Visible());
}

TEST_F(TargetShipPanel, OpensBesideTheCombatScreenExplainsAndClosesWithIt)
{
    TForm15& screen = *CombatScreenInUse();
    // The clicks and checks below are only queued here. They are played in this order while
    // ShowModal waits, so each check sees the state left by the click before it.
    ScriptedEventSource script;
    BoxRecorder boxes(script);
    script.RightClick(*screen.EnemyShipView.primary);
    script.Call([&] {
        EXPECT_TRUE(Form46->Visible());
        EXPECT_FALSE(Form46->Modal());
        EXPECT_TRUE(Form46->Timer1->Enabled());
        EXPECT_EQ(LookOf(7), Look::Lit);
    });
    // The panel takes the mouse while the combat screen waits modally below it.
    script.RightClick(*Form46->AbilityButton[7]);
    // The explanation appears in the combat screen's own popup, not on the panel that was pressed.
    script.Call([&] {
        EXPECT_TRUE(screen.PopupInterface_Panel->Visible());
        EXPECT_EQ(screen.PI_SkillName->Caption(), GetCombatSkillName(Skill::Taunt));
        EXPECT_EQ(screen.PI_SkillReq->Caption(),
                  "Action points: " + std::to_string(GetEnemySkillApCost(Skill::Taunt)) + " pts.");
        EXPECT_EQ(screen.PopupInterface_Panel->Left(), 205);
        EXPECT_EQ(screen.PopupInterface_Panel->Top(), 52);
    });
    // On a panel opened as a viewer a left click explains too. For this slot the popup gives the
    // name of the ship's own special, where other slots give the name of the combat skill.
    script.Click(*Form46->AbilityButton[BarSlot::ShipSpecial]);
    script.Call([&] {
        EXPECT_EQ(screen.PI_SkillName->Caption(), GetShipSpecialName(GetShipClassValue(Patton, ShipAttr::Special)));
        SaveScreenshot(*Form46, "combat_target_panel_Form46");
    });
    // Has to be the last step, because it ends the wait in ShowModal and lets the final checks
    // run.
    script.Call(CloseCombatScreen);
    screen.ShowModal();
    EXPECT_FALSE(Form46->Visible());
    EXPECT_FALSE(Form46->Timer1->Enabled());
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(TargetShipPanel, DuelistPicksAnEnemySkillOnThePanel)
{
    ScriptedEventSource script;
    BoxRecorder boxes(script);
    // The answers are used in order: 2 declines the first question and 1 accepts the second.
    boxes.Answer("FMessage4", 2).Answer("FMessage4", 1);
    // What the player does each time the panel waits for a pick.
    std::deque<std::function<void(ScriptedEventSource&)>> onPanel = {
        [](ScriptedEventSource& s) {
            s.Click(*Form46->AbilityButton[BarSlot::Guns]);  // the guns cannot be picked: nothing
            s.RightClick(*Form46->AbilityButton[BarSlot::Missiles]);
            s.Call([] {
                EXPECT_TRUE(CombatScreenInUse()->PopupInterface_Panel->Visible()) << "a right press still explains";
                EXPECT_TRUE(Form46->Modal());
            });
            s.Click(*Form46->AbilityButton[7]);  // answered "no": the panel stays
        },
        [](ScriptedEventSource& s) {
            // The declined question must have left no pick behind.
            EXPECT_EQ(PickedEnemyAbility, 0);
            s.Click(*Form46->AbilityButton[7]);  // answered "yes"
        },
    };
    // Fetched after the recorder is built, so that this is the policy which answers its boxes. The
    // new policy calls it first, because a question over the panel has to be answered before the
    // next step can begin.
    const ScriptedEventSource::IdlePolicy answerBoxes = script.GetIdlePolicy();
    script.SetIdlePolicy([&](ScriptedEventSource& s) {
        if (answerBoxes(s)) return true;
        // A step is handed out only while the panel itself is the topmost modal form, which means
        // that it is waiting for the player.
        if (Application::Instance().TopModalForm() != Form46 || onPanel.empty()) return false;
        onPanel.front()(s);
        // Removed after the call, since the function must stay alive while it runs.
        onPanel.pop_front();
        return true;
    });
    PlayerShip[Ship::ActionPoints] = 5;
    // Returns only when the pick is made, so both steps above are played within this call.
    ResolvePlayerAction(Skill::Duelist);

    // Both steps were needed: the panel went on waiting after the "no" and closed after the "yes".
    EXPECT_TRUE(onPanel.empty());
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Select?", "Select?"}));
    EXPECT_EQ(EnemySkillBar[7], 0);
    EXPECT_EQ(EnemySkillBar[BarSlot::Guns], Skill::FireGuns);
    EXPECT_EQ(LookOf(7), Look::Hidden) << "refreshed after the pick";
    EXPECT_FALSE(Form46->Visible());
    EXPECT_FALSE(CombatScreenInUse()->PopupInterface_Panel->Visible());
    // The pick's mode flags are globals and must be back at 0 once it is over.
    EXPECT_EQ(EnemyAbilityPickMode, 0);
    EXPECT_EQ(EnemyAbilityPickExcludesWeapons, 0);
    EXPECT_EQ(CombatLogLines().back().text, "Duelist - An enemy skill of your choice is suppressed.");
}

TEST_F(TargetShipPanel, APanelOpenAsAViewerMakesWayForThePickAndComesBack)
{
    ShowTargetShipPanel();
    ScriptedEventSource script;
    BoxRecorder boxes(script);
    // Queued beforehand because the pick waits modally; the close happens inside that wait and
    // makes the pick return 0.
    script.Call([] { Form46->Close(); });  // closed without a pick
    EXPECT_EQ(CombatDecisionsInForce().pickEnemyAbility(), 0);
    EXPECT_TRUE(Form46->Visible());
    EXPECT_FALSE(Form46->Modal());
    CloseTargetShipPanel();
}

TEST_F(TargetShipPanel, AHeadlessRunPicksTheFirstSkillThatMayBePicked)
{
    bool picked = false;
    const HeadlessCombatResult result = RunHeadlessCombat({.seed = 5, .enemyClass = Patton, .turnLimit = 3}, [&] {
        // The policy can be called many times in a run. It acts once, at the first call with at
        // least 2 action points.
        if (picked || PlayerShip[Ship::ActionPoints] < 2) return;
        picked = true;
        // The bar is set inside the run, so that it replaces the one the enemy got when this
        // combat was set up.
        std::copy(std::begin(EnemyBar), std::end(EnemyBar), EnemySkillBar);
        PlayerCombatSkills[Skill::Duelist] = 1;
        ResolvePlayerAction(Skill::Duelist);
        // Guns, missiles and ECM in slots 1 to 3 are passed over, which makes the special in slot
        // 4 the first that may be picked.
        EXPECT_EQ(EnemySkillBar[BarSlot::ShipSpecial], 0);
    });
    EXPECT_TRUE(picked);
    EXPECT_NE(result.log.find("Duelist - An enemy skill of your choice is suppressed."), std::string::npos);
}

} // namespace
