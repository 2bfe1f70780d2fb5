// The shell's screens behind the rules' calls: the message box forms and the saved-game dialog.
// Installed when the boxes are created.
#pragma once

#include "shell/MessageBoxService.h"

class ShellScreenCalls final : public ShellView {
public:
    void ShowInformation(const std::string& topic, const std::string& text) override;
    bool AskYesNo(const std::string& topic, const std::string& text) override;
    void ShowPictureMessage(const std::string& picture, const std::string& topic, const std::string& text) override;
    void ShowEncounterMessage(const std::string& picture, const std::string& topic, const std::string& shipLine,
                              const std::string& text) override;
    void ShowLootMessage(const std::string& picture, const std::string& text) override;
    void ShowExperienceMessageWithPicture(const std::string& picture, const std::string& text) override;
    int32_t AskWithPicture(const std::string& picture, const std::string& topic, const std::string& text,
                           const std::string& first, const std::string& second) override;
    int32_t AskWithLargePicture(const std::string& picture, const std::string& title, const std::string& text,
                                const std::string& first, const std::string& second) override;
    void FillNewsBox(const std::string& picture, const std::string& topic, const std::string& topic2,
                     const std::string& text) override;
    void ShowNewsBox() override;
    void ShowNewsBoxWithScore(const std::string& score) override;
    bool ChooseSavedGameFile(FileDialogKind kind, const std::filesystem::path& folder,
                             std::filesystem::path& chosen) override;
    void PauseTimersForSavedGame() override;
    void ResumeTimersForSavedGame() override;
};
