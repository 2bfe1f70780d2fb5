/*
 * Creates the shell's screens through the application object, each by way of its global pointer.
 * The background window comes first and becomes the main form.
 */
#include "shell/Screen_CreateShellScreens.h"

#include "platform/Application.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_LeaveQuestion.h"
#include "shell/Screen_Background.h"
#include "shell/Screen_Cheats.h"
#include "shell/Screen_Credits.h"
#include "shell/Screen_SavedGameDialog.h"
#include "shell/Screen_SelectStory.h"
#include "shell/Screen_Settings.h"
#include "shell/Screen_StartMenu.h"
#include "shell/Screen_SelectName.h"
#include "shell/Screen_SelectProfession.h"
#include "shell/Screen_SelectRace.h"

// Functions that go through these pointers, such as RefreshCheatScreen with Form30, may run only
// after this.
void CreateShellScreens()
{
    Application& app = Application::Instance();
    app.SetMainForm(app.CreateScreen(Fbackground));
    app.CreateScreen(Form1);
    InstallLeaveQuestion();
    app.CreateScreen(Form24);
    app.CreateScreen(Form29);
    app.CreateScreen(Form11);
    app.CreateScreen(Form5);
    app.CreateScreen(Form10);
    app.CreateScreen(Form47);
    app.CreateScreen(Form30);
    app.CreateScreen(SavedGameDialog);
}
