/*
 * Drives the cheat screen Form30 with scripted clicks and mouse moves, and checks the effect on
 * the global game state: credits, level, ageing and the enemy ship. An item can be clicked on its
 * picture or on its label. Its picture name tells whether it is plain, under the mouse or switched
 * on, and CheatHoverState holds the item under the mouse. Scripts that end by clicking Interface13
 * run through PlayCheatScreen, since that click closes the modal screen.
 */
#include "shell/CheatScreenSupport.h"

#include "combat/Screen_ShipCombat.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Screenshot.h"
#include "shell/Screen_Cheats.h"
#include "state/GameData_Character.h"
#include "state/IntMath.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "support/Screenshots.h"

#include <string>
#include <vector>

namespace {
// These indexes into ItemPicture count from 0, while CheatHoverState counts from 1 and keeps 0 for
// no item. The ageing switch is therefore picture 5 but hover state 6.
constexpr size_t MoneyItem = 0;
constexpr size_t AgeingItem = 5;

std::string PictureOf(size_t item)
{
    return Form30->ItemPicture[item]->PictureName();
}
} // namespace

TEST_F(CheatScreenTest, MoneyAddsAMillionWithoutOverflow)
{
    // A debt is simply added to: -50,000 becomes 950,000. Five below MaxInt32 the sum would
    // overflow, so it must stop at MaxInt32.
    const struct {
        int32_t before;
        int32_t after;
    } cases[] = {{10'000, 1'010'000}, {-50'000, 950'000}, {MaxInt32 - 5, MaxInt32}};
    for (const auto& c : cases) {
        Player[PlayerF::Credits] = c.before;
        // Label4 gives the money, and Interface13 closes the screen so that the modal call can
        // return.
        script.Click("Form30", "Label4").Click("Form30", "Interface13");
        PlayCheatScreen();
        EXPECT_EQ(Player[PlayerF::Credits], c.after) << c.before;
    }
    EXPECT_FALSE(Form30->Visible());
}

TEST_F(CheatScreenTest, PromotionReachesTheThresholdOfTheCurrentLevel)
{
    // Levels 5 and 19 go up by one and the points drop to 0. Level 20 is the top: it stays, and
    // the points rise to its threshold instead.
    const struct {
        int32_t level;
        int32_t levelAfter;
        int32_t pointsAfter;
    } cases[] = {{5, 6, 0}, {19, 20, 0}, {20, 20, GetExperienceForLevel(20)}};
    for (const auto& c : cases) {
        Player[PlayerF::Level] = c.level;
        // Starting from 3 points makes both outcomes visible, the reset to 0 and the rise to the
        // threshold.
        Player[PlayerF::ExperiencePoints] = 3;
        script.Click("Form30", "Interface4");
        PlayWithCheatScreenShown();
        EXPECT_EQ(Player[PlayerF::Level], c.levelAfter) << c.level;
        EXPECT_EQ(Player[PlayerF::ExperiencePoints], c.pointsAfter) << c.level;
    }
}

TEST_F(CheatScreenTest, AgeingSwitchTogglesAndKeepsItsPictureUnderTheMouse)
{
    Player[PlayerF::Profession] = 2;
    GameDate = 3600;  // ten years on
    // The age to compare with: switching ageing off must give a lower one, and switching it on
    // again must give back exactly this one.
    const int32_t age = GetPlayerAge();
    script.Call([] { EXPECT_EQ(PictureOf(AgeingItem), "CheatsScreen_10.jpg"); })
        .MoveTo("Form30", "Interface10")
        .Call([] { EXPECT_EQ(PictureOf(AgeingItem), "CheatsScreenMouseOver_10.jpg"); })
        .Click("Form30", "Label12")
        .Call([age] {
            EXPECT_EQ(NoAging, 1);
            // The picture for "on" wins over the one for the mouse, which is still on the item.
            EXPECT_EQ(PictureOf(AgeingItem), "CheatsScreenON_10.jpg");
            EXPECT_LT(GetPlayerAge(), age);
        })
        .MoveTo("Form30", "Interface2")
        .Call([] {
            EXPECT_EQ(CheatHoverState, 1);
            EXPECT_EQ(PictureOf(MoneyItem), "CheatsScreenMouseOver_02.jpg");
            EXPECT_EQ(PictureOf(AgeingItem), "CheatsScreenON_10.jpg");
        })
        .MoveTo("Form30", "Label12")
        .Call([] {
            EXPECT_EQ(CheatHoverState, 6);
            EXPECT_EQ(PictureOf(MoneyItem), "CheatsScreen_02.jpg");
            EXPECT_EQ(PictureOf(AgeingItem), "CheatsScreenON_10.jpg");
        })
        .Click("Form30", "Interface10")
        .Call([age] {
            EXPECT_EQ(NoAging, 0);
            // Switching off by a click brings back the plain picture, not the mouse-over one,
            // although the mouse has not left the item.
            EXPECT_EQ(PictureOf(AgeingItem), "CheatsScreen_10.jpg");
            EXPECT_EQ(GetPlayerAge(), age);
        })
        .MoveTo("Form30", "Interface13")
        .Call([] {
            EXPECT_EQ(CheatHoverState, 8);
            EXPECT_EQ(PictureOf(7), "CheatsScreenMouseOver_13.jpg");
        });
    PlayWithCheatScreenShown();

    // The background takes the highlight away.
    Rect client = Form30->ClientScreenRect();
    // Three pixels in from the corner of the client area there is no item.
    script.MoveToPoint(client.x + 3, client.y + 3);
    // The form is still shown from the script before, so running the application's loop is enough
    // to play the extra step.
    Application::Instance().RunUntil([this] { return script.Finished(); });
    EXPECT_EQ(CheatHoverState, 0);
    EXPECT_EQ(PictureOf(7), "CheatsScreen_13.jpg");
    Form30->Hide();
}

TEST_F(CheatScreenTest, OpeningShowsTheAgeingSwitchAsItStands)
{
    // Set directly instead of by a click, so that the picture can only come from opening the
    // screen.
    NoAging = 1;
    script.Call([] { EXPECT_EQ(PictureOf(AgeingItem), "CheatsScreenON_10.jpg"); }).Click("Form30", "Interface13");
    PlayCheatScreen();
    NoAging = 0;
    script.Call([] { EXPECT_EQ(PictureOf(AgeingItem), "CheatsScreen_10.jpg"); }).Click("Form30", "Interface13");
    PlayCheatScreen();
}

TEST_F(CheatScreenTest, DestroyingTheEnemyOutsideACombatDoesNothing)
{
    // The enemy's record says it is in play, yet no combat screen is open; the record alone must
    // not be enough for the cheat to act.
    EnemyShip[Ship::InPlay] = 1;
    EnemyShip[Ship::Shields] = 40;
    script.Click("Form30", "Interface12")
        .Call([] {
            EXPECT_TRUE(Form30->Visible());
            EXPECT_FALSE(Form30->CloseMarked());
        })
        .Click("Form30", "Interface13");
    PlayCheatScreen();
    EXPECT_EQ(EnemyShip[Ship::InPlay], 1);
    EXPECT_EQ(EnemyShip[Ship::Shields], 40);
}

TEST_F(CheatScreenTest, DestroyingTheEnemyInACombatWinsItInEitherLayout)
{
    TForm15& combat = *Form15;
    TForm15& combatBig = *Form15_Big;
    for (uint8_t layout : {0, 1}) {
        // The cheat has to end the combat on the form that belongs to this layout.
        LargeLayout = layout;
        TForm15& screen = layout == 1 ? combatBig : combat;
        PlayerShip[Ship::InPlay] = 1;
        PlayerShip[Ship::Shields] = 0;  // the enemy's defeat counts first
        // The first round leaves the enemy out of play with no shields, so the second needs these
        // values again.
        EnemyShip[Ship::InPlay] = 1;
        EnemyShip[Ship::Shields] = 75;
        // The screen has gone before the enemy's end tells its boxes.
        std::vector<std::string> boxesOverTheCheats;
        const ScriptedEventSource::IdlePolicy answerBoxes = script.GetIdlePolicy();
        // Wraps the recorder's own policy: whenever the script is idle, it notes a modal form
        // lying over a cheat screen that is still visible, then lets the recorder answer as usual.
        script.SetIdlePolicy([&](ScriptedEventSource& s) {
            Form* top = Application::Instance().TopModalForm();
            if (top && top != Form30 && Form30->Visible()) boxesOverTheCheats.push_back(top->Name);
            return answerBoxes(s);
        });
        // The cheat screen is opened from within the combat's modal loop, so the click on Label13
        // plays in a second loop nested inside it.
        script.Call([] { OpenCheatScreen(); }).Click("Form30", "Label13");
        screen.ShowModal();
        // The wrapper refers to variables of this round, so it must be taken out before they go.
        script.SetIdlePolicy(answerBoxes);
        EXPECT_TRUE(script.Finished());
        EXPECT_GE(boxes.Count(), 1u) << "the victory is told";
        // The name is read only if the check fails, so front() is not called on an empty list.
        EXPECT_TRUE(boxesOverTheCheats.empty()) << boxesOverTheCheats.front();
        EXPECT_FALSE(Form30->Visible());
        EXPECT_FALSE(screen.Visible());
        EXPECT_EQ(EnemyShip[Ship::InPlay], 0);
        EXPECT_EQ(EnemyShip[Ship::Shields], 0);
        EXPECT_EQ(PlayerShip[Ship::InPlay], 1);
        EXPECT_EQ(CombatCloseAllowed, 0);
    }
}

TEST_F(CheatScreenTest, Screenshot)
{
    NoAging = 1;
    CheatHoverState = 0;
    // No event loop runs in this test, so the money item's mouse handler is called by hand.
    Form30->ItemPicture[MoneyItem]->OnMouseMove(*Form30->ItemPicture[MoneyItem], 0, 0);
    RefreshCheatScreen();
    Form30->Show();
    PicturePtr shot = CaptureForm(*Form30);
    // Ends the test on a null picture, before it could reach SaveScreenshot.
    ASSERT_TRUE(shot);
    SaveScreenshot(shot, "shell_cheats");
    Form30->Hide();
}
