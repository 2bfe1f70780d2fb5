/*
 * Sets Form10 up for a given faction and plays a script on it, modally or in the application's
 * loop.
 */
#include "shell/ProfessionScreenSupport.h"

#include "platform/Application.h"
#include "platform/Image.h"
#include "shell/Screen_SelectProfession.h"
#include "shell/Screen_SelectProfessionPages.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"

void PrepareProfessionScreenFor(int32_t faction)
{
    ClearGameState();
    // Both fields are written after the clear and before the prepare calls, which take no
    // arguments and must find them in the game state.
    Player[PlayerF::Faction] = faction;
    Player[PlayerF::Profession] = 1;
    PrepareProfessionScreen();
    ShowProfessionInfo();
    Form10->Logo[1]->SetPicture(GetProfessionLogo(1, faction == 4, LogoLook::Selected));
    ProfessionScreenCloseAllowed = 0;
}

void RunProfessionScreen(ScriptedEventSource& script)
{
    Form10->ShowModal();
    EXPECT_TRUE(script.Finished());
}

void PlayWithProfessionScreenShown(ScriptedEventSource& script)
{
    Form10->Show();
    Application::Instance().RunUntil([&] { return script.Finished(); });
}
