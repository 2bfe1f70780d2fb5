// Stands in for the shell's screens (shell/MessageBoxService.h) while it lives, for a run without
// anyone at the screen: it answers the message boxes, the story screen's pages and the award
// ceremonies in place of their forms, no form shown, and records what each told the player
// (shell/BoxAnswers.h says how it answers). Puts back what it found when it goes.
//
//     BoxesAnswered boxes;
//     boxes.Answer("FMessage4", 1);
//     RuleUnderTest();
//     EXPECT_EQ(boxes[0].box, "FMessage3");
//     EXPECT_EQ(boxes[0].topic, "N/A");
#pragma once

#include "crew/CrewScreenService.h"
#include "shell/BoxAnswers.h"
#include "shell/MessageBoxService.h"
#include "story/StoryScreenService.h"

class BoxesAnswered final : public ShellView, public BoxAnswers {
public:
    BoxesAnswered();
    ~BoxesAnswered() override;
    BoxesAnswered(const BoxesAnswered&) = delete;
    BoxesAnswered& operator=(const BoxesAnswered&) = delete;

    using BoxAnswers::Answer;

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
    // The file chooser stays with the view found.
    bool ChooseSavedGameFile(FileDialogKind kind, const std::filesystem::path& folder,
                             std::filesystem::path& chosen) override;
    void PauseTimersForSavedGame() override;
    void ResumeTimersForSavedGame() override;

private:
    ShellView* found_;
    BoxContent filledNews_;
    // The award ceremony and the story screen's pages as boxes of their own.
    DecisionStandIn<void(const Award&)> ceremonies_;
    DecisionStandIn<int32_t(const StoryScreenPage&)> storyPages_;

    ShellView& Found() const;
};
