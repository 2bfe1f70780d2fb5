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

void ShowInformation(const std::string& topic, const std::string& text) { shell->ShowInformation(topic, text); }

bool AskYesNo(const std::string& topic, const std::string& text) { return shell->AskYesNo(topic, text); }

void ShowPictureMessage(const std::string& picture, const std::string& topic, const std::string& text)
{
    shell->ShowPictureMessage(picture, topic, text);
}

void ShowEncounterMessage(const std::string& picture, const std::string& topic, const std::string& shipLine,
                          const std::string& text)
{
    shell->ShowEncounterMessage(picture, topic, shipLine, text);
}

void ShowLootMessage(const std::string& picture, const std::string& text) { shell->ShowLootMessage(picture, text); }

void ShowExperienceMessage()
{
    ShowExperienceMessage("You receive some experience points. The more you have the more likely you will be promoted.");
}

void ShowExperienceMessage(const std::string& text)
{
    ShowExperienceMessageWithPicture(FactionLogoPicture(Player[PlayerF::Faction]), text);
}

void ShowExperienceMessageWithPicture(const std::string& picture, const std::string& text)
{
    shell->ShowExperienceMessageWithPicture(picture, text);
}

int32_t AskWithPicture(const std::string& picture, const std::string& topic, const std::string& text,
                       const std::string& first, const std::string& second)
{
    return shell->AskWithPicture(picture, topic, text, first, second);
}

int32_t AskWithLargePicture(const std::string& picture, const std::string& title, const std::string& text,
                            const std::string& first, const std::string& second)
{
    return shell->AskWithLargePicture(picture, title, text, first, second);
}

void FillNewsBox(const std::string& picture, const std::string& topic, const std::string& topic2,
                 const std::string& text)
{
    shell->FillNewsBox(picture, topic, topic2, text);
}

void ShowNewsBox() { shell->ShowNewsBox(); }

void ShowNewsBoxWithScore(const std::string& score) { shell->ShowNewsBoxWithScore(score); }

bool ChooseSavedGameFile(FileDialogKind kind, const std::filesystem::path& folder, std::filesystem::path& chosen)
{
    return shell->ChooseSavedGameFile(kind, folder, chosen);
}

void PauseTimersForSavedGame() { shell->PauseTimersForSavedGame(); }

void ResumeTimersForSavedGame() { shell->ResumeTimersForSavedGame(); }
