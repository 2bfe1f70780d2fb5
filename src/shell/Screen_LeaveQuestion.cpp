#include "shell/Screen_LeaveQuestion.h"

#include "platform/Application.h"
#include "platform/Label.h"
#include "shell/Screen_CloseLock.h"
#include "shell/Screen_MessageBoxScreens.h"

namespace {
// A box of its own: the screen that refused may be the yes/no box FMessage4 itself.
TFMessage4* LeaveBox = nullptr;

bool AskToLeave()
{
    Message4Answer = 0;
    LeaveBox->ShowModal();
    return Message4Answer == 1;
}

bool TakeCloseRequest(Form& screen)
{
    if (!CloseLocked(screen)) return false;
    // A second request while the question waits adds nothing to it.
    if (&screen != LeaveBox && AskToLeave()) Application::Instance().Quit();
    return true;
}
} // namespace

void InstallLeaveQuestion()
{
    Application& app = Application::Instance();
    app.CreateScreen(LeaveBox);
    LeaveBox->Name = "FLeaveQuestion";
    // The question never changes: the box carries it from the start, as every picture of it shows.
    LeaveBox->Topic->SetCaption("Leave Vizizide 5?");
    LeaveBox->LabelText->SetCaption("Do you really want to leave the program? A game in progress is not saved.");
    app.OnCloseRequest = TakeCloseRequest;
}
