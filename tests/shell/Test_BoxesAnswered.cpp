/*
 * Checks that a living BoxesAnswered object answers shell, crew and story questions from one queue
 * and records them in one list, and that the earlier shell view is back once it is gone. The tests
 * call the service accessors directly, without a form or a script.
 */
#include "crew/CrewScreenService.h"
#include "shell/BoxesAnswered.h"
#include "shell/MessageBoxService.h"
#include "story/StoryScreenService.h"

#include <gtest/gtest.h>

TEST(BoxesAnswered, AnswersTheBoxesCeremoniesAndStoryPagesUnderOtherStandInsAndPutsBackWhatItFound)
{
    ShellView* shellBefore = &ShellScreens();
    int fights = 0;
    {
        BoxesAnswered boxes;
        boxes.Answer("FMessage4", 1).Answer("Form38", 2);
        // A crew stand-in that takes only the crew fight, as a headless boarding's does.
        const DecisionStandIn crewFight(CrewDecisionsInForce().fightCrewCombat, [&fights] { ++fights; });

        ShellScreens().ShowInformation("Loan", "You paid back your loan.");
        EXPECT_TRUE(ShellScreens().AskYesNo("Retire?", "Do you really wish to retire?"));
        // Filling and showing are two calls but leave a single record.
        ShellScreens().FillNewsBox("news.jpg", "War", "Day 3", "The war goes on.");
        ShellScreens().ShowNewsBox();
        CrewDecisionsInForce().presentAward({.heading = "You are promoted",
                                             .nameLine1 = "Star",
                                             .nameLine2 = "of Valour",
                                             .background = "cloth.jpg",
                                             .medal = "star.jpg",
                                             .citation = "For courage."});
        CrewDecisionsInForce().fightCrewCombat();
        const StoryScreenPage page{.title = "A stranger", .firstAnswer = "Yes", .secondAnswer = "No"};
        // Story pages take their answers from the queue of Form38.
        EXPECT_EQ(StoryDecisionsInForce().answerStoryPage(page), 2);

        EXPECT_EQ(fights, 1) << "the crew fight went to the stand-in on top";
        ASSERT_EQ(boxes.Count(), 5u);
        EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Loan", "Retire?", "War", "You are promoted", "A stranger"}));
        EXPECT_EQ(boxes[2].box, "FMessage8");
        EXPECT_EQ(boxes[2].picture, "news.jpg") << "the news box shows what was filled";
        EXPECT_EQ(boxes[3].box, "Form42");
        // The two name lines are joined with a space.
        EXPECT_EQ(boxes[3].topic2, "Star of Valour");
        EXPECT_EQ(boxes[3].picture, "star.jpg") << "the medal over its cloth";
        EXPECT_EQ(boxes.PendingAnswers(), 0u);
    }
    EXPECT_EQ(&ShellScreens(), shellBefore);
    CrewDecisionsInForce().fightCrewCombat();
    EXPECT_EQ(fights, 1) << "the crew fight went back to what stood before";
}

TEST(BoxesAnswered, AnAnswerThatCannotBeGivenFailsTheRun)
{
    BoxesAnswered boxes;
    boxes.Answer("FMessage2", 2);
    // The second option is marked as not offered, so the queued 2 cannot be given.
    EXPECT_THROW(ShellScreens().AskWithPicture("cargo.jpg", "Cargo", "Dump it?", "Keep", OptionNotOffered),
                 BoxAnswerError);
}
