/*
 * Defines the answer integers, creates the boxes and only then installs the object that serves the
 * message calls.
 */
#include "shell/Screen_MessageBoxScreens.h"

#include "platform/Application.h"
#include "shell/Screen_ShellScreenCalls.h"

int32_t Message2Answer = 0;
int32_t Message4Answer = 0;
int32_t Message10Answer = 0;

void CreateMessageBoxes()
{
    Application& app = Application::Instance();
    app.CreateScreen(FMessage1);
    app.CreateScreen(FMessage2);
    app.CreateScreen(FMessage3);
    app.CreateScreen(FBlindMessage3);
    app.CreateScreen(FMessage4);
    app.CreateScreen(FMessage5);
    app.CreateScreen(FMessage6);
    app.CreateScreen(FMessage7);
    app.CreateScreen(FMessage8);
    app.CreateScreen(FMessage10);
    // Static, because its address is handed on and must stay valid after this function returns.
    static ShellScreenCalls calls;
    InstallShellView(&calls);
}
