/*
 * Posts one message for each side with different delays and follows both through the two layouts'
 * forms, the log and the application's clock. The player's delay is set longer than the default,
 * so the enemy's message has to vanish first while the player's stays.
 */
#include "combat/CombatMessages.h"
#include "combat/CombatTurnFixture.h"
#include "platform/Screenshot.h"
#include "platform/Timer.h"
#include "support/Screenshots.h"


namespace {

using CombatMessages = CombatTurnTest;

// Each message stands on its side's panel of both layouts until its timer takes it away, and is
// a line of the combat log in its side's colour.
TEST_F(CombatMessages, StandOnTheirPanelUntilTheirTimerAndInTheLog)
{
    PlayerMessageInterval = 2400;
    PostPlayerMessage("Hit!", "Your shots hit the enemy shields for 12 pts.", "Firing guns - ");
    PostEnemyMessage("Enemy missed!", "The enemy's shots miss your ship.", "Firing guns - ");
    ASSERT_EQ(CombatLogLines().size(), 2u);
    // The log line is the third argument followed by the second; the topic "Hit!" appears on the
    // panel only.
    EXPECT_EQ(CombatLogLines()[0].text, "Firing guns - Your shots hit the enemy shields for 12 pts.");
    EXPECT_EQ(CombatLogLines()[0].colour, LogPlayerColour);
    EXPECT_EQ(CombatLogLines()[1].colour, LogEnemyColour);
    for (TForm15* screen : {static_cast<TForm15*>(Form15), static_cast<TForm15*>(Form15_Big)}) {
        EXPECT_TRUE(screen->PlayerMessage1.shape->Visible()) << screen->Name;
        EXPECT_EQ(screen->PlayerMessage1.topic->Caption(), "Hit!") << screen->Name;
        EXPECT_EQ(screen->EnemyMessage1.text->Caption(), "The enemy's shots miss your ship.") << screen->Name;
        screen->Show();
        SaveScreenshot(CaptureForm(*screen), "combat_messages_" + screen->Name);
    }
    Application& app = Application::Instance();
    // Read after the screenshots, so the exact delays below hold only if showing and capturing
    // take none of the application's time.
    const uint64_t posted = app.Now();
    app.RunUntil([] { return !Form15->EnemyMessage1.shape->Visible(); });
    EXPECT_EQ(app.Now() - posted, uint64_t(DefaultMessageInterval));
    EXPECT_FALSE(Form15_Big->EnemyMessage1.shape->Visible());
    EXPECT_TRUE(Form15->PlayerMessage1.shape->Visible()) << "the longer delay";
    app.RunUntil([] { return !Form15->PlayerMessage1.shape->Visible(); });
    // Counted from the same moment as the enemy's delay, so 2400 is the whole delay and not the
    // rest after it.
    EXPECT_EQ(app.Now() - posted, 2400u);
    EXPECT_FALSE(Form15_Big->PlayerMessage1.shape->Visible());
    EXPECT_FALSE(Form15->TimerPlayerMessage->Enabled());
}

} // namespace
