/*
 * Keeps the slot through which the rules reach the current shell view. InstallShellView swaps the
 * view, and experience messages go to whichever one is installed, with the faction's logo added.
 */
#include "shell/MessageBoxService.h"

#include "shell/ServiceSlot.h"
#include "state/FactionLogo.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"

namespace {
ServiceSlot<ShellView> shell;
}

ShellView& ShellScreens() { return *shell; }

ShellView* InstallShellView(ShellView* view) { return shell.Install(view); }

void ShowExperienceMessage()
{
    ShowExperienceMessage("You receive some experience points. The more you have the more likely you will be promoted.");
}

void ShowExperienceMessage(const std::string& text)
{
    shell->ShowExperienceMessageWithPicture(FactionLogoPicture(Player[PlayerF::Faction]), text);
}
