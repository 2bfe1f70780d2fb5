/*
 * Hands skill numbers straight to ResolvePlayerAction and checks what is left in the shared combat
 * tables, the log, the recorded boxes and the two screen layouts. The player's action points field
 * has two uses: it counts the points, and it holds NotPlayersTurn once the turn has ended, which
 * is how the tests recognise the end of a turn.
 */
#include "combat/CombatTurnFixture.h"
#include "combat/PlayerActions.h"

namespace {

// A Starwolf's guns cost 2 AP.
using PlayerActions = CombatTurnTest;

TEST_F(PlayerActions, TheLastActionPointsEndTheTurnByThemselvesUnlessPrecognitionHolds)
{
    struct Case {
        const char* name;
        int32_t autoEndTurn;
        bool precognition;
        int32_t actionPoints;
        bool turnEnds;
    };
    const Case cases[] = {
        {"exactly the cost", 1, false, 2, true},
        {"points left", 1, false, 3, false},
        {"auto end off", 0, false, 2, false},
        {"precognition", 1, true, 2, false},
        {"refused for want of points at 0", 1, false, 0, true},
    };
    for (const Case& c : cases) {
        SetShips(Starwolf, Starwolf);
        boxes.Clear();
        AutoEndTurn = c.autoEndTurn;
        if (c.precognition) SetEffect(PlayerEffects, 1, Skill::Precognition, 2);
        PlayerShip[Ship::ActionPoints] = c.actionPoints;
        ResolvePlayerAction(Skill::FireGuns);
        EXPECT_EQ(PlayerShip[Ship::ActionPoints] == NotPlayersTurn, c.turnEnds) << c.name;
        // Precognition holds back the end of the turn here but not the payment: 2 points still
        // become 0.
        if (!c.turnEnds) {
            EXPECT_EQ(PlayerShip[Ship::ActionPoints], std::max(0, c.actionPoints - 2)) << c.name;
        }
        // A shot below the cost of 2 is refused with one box, and at 0 points the turn ends all
        // the same.
        EXPECT_EQ(boxes.Count(), c.actionPoints < 2 ? 1u : 0u) << c.name;
    }
    // AutoEndTurn is a global and would otherwise stay on after this test.
    AutoEndTurn = 0;
}

TEST_F(PlayerActions, SkillsWithoutAnActionOnlyRunTheTail)
{
    for (const int32_t skill : {0, Skill::Reinforcements, Skill::Overheated, 66, 79, 86}) {
        const int32_t shields = EnemyShip[Ship::Shields];
        ResolvePlayerAction(skill);
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], 5) << skill;
        EXPECT_EQ(EnemyShip[Ship::Shields], shields) << skill;
    }
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_TRUE(CombatLogLines().empty());
}

TEST_F(PlayerActions, TheLargeLayoutShowsWhatTheActionReported)
{
    // The shield gives the enemy's side something to report, so both message panels can be checked
    // after one shot.
    SetEffect(EnemyEffects, 1, Skill::FocusedShield, 2);
    SetEffect(PlayerEffects, 1, Skill::Sharpshooter, 2);  // a sure hit
    ResolvePlayerAction(Skill::FireGuns);
    for (const TForm15* screen : {static_cast<const TForm15*>(Form15), static_cast<const TForm15*>(Form15_Big)}) {
        EXPECT_EQ(screen->PlayerMessage1.topic->Caption(), "Firing guns !!") << screen->Name;
        EXPECT_EQ(screen->EnemyMessage1.topic->Caption(), "Focused shield !!") << screen->Name;
        EXPECT_TRUE(screen->PlayerMessage1.text->Visible()) << screen->Name;
    }
}

} // namespace
