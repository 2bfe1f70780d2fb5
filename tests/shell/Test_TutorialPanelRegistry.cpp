#include "shell/Screen_TutorialPanelRegistry.h"

#include <gtest/gtest.h>

#include <memory>

TEST(TutorialPanelRegistry, HidesWhatIsRegisteredAndForgetsWhatIsGone)
{
    int kept = 0;
    int gone = 0;
    TutorialPanelRegistration keptPanel([&] { ++kept; });
    auto gonePanel = std::make_unique<TutorialPanelRegistration>([&] { ++gone; });
    HideTutorialPanels();
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(gone, 1);

    gonePanel.reset();
    HideTutorialPanels();
    EXPECT_EQ(kept, 2);
    EXPECT_EQ(gone, 1) << "a screen that no longer exists is not touched";
}
