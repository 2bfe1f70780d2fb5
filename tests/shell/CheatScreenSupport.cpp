/*
 * Lays a seeded test galaxy over the shell fixture and plays the script on Form30, either modally
 * or in the application's own loop.
 */
#include "shell/CheatScreenSupport.h"

#include "simulation/GalaxyFixture.h"
#include "crew/Screen_SelectNewAbility.h"
#include "platform/Application.h"
#include "shell/Screen_Cheats.h"
#include "state/Variables.h"

void CheatScreenTest::SetUp()
{
    ShellTest::SetUp();
    SetUpTestGalaxy(4242);
    PlaySoundEffects = 0;
    CheatHoverState = 0;
    Form17->OnShow = [this] {
        ++abilityChoices;
        Form17->Close();
    };
}

void CheatScreenTest::TearDown()
{
    // The handler captures this fixture, so it must go before the test object does.
    Form17->OnShow = nullptr;
    ShellTest::TearDown();
}

void CheatScreenTest::PlayCheatScreen()
{
    OpenCheatScreen();
    EXPECT_TRUE(script.Finished());
}

void CheatScreenTest::PlayWithCheatScreenShown()
{
    RefreshCheatScreen();
    Form30->Show();
    Application::Instance().RunUntil([this] { return script.Finished(); });
}
