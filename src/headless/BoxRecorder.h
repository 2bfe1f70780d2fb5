// Answers the message boxes of a headless run and records what each one told the player.
//
// Installed on a scripted event source, it steps in whenever the script has run out while a box
// waits: it records the box and clicks one of its buttons, so that the answer integers, close
// locks and hover pictures go through the box's own handlers. Made without a script, it stands in
// for the shell's screens (shell/MessageBoxService.h) and answers the boxes, the story screen's
// pages and the award ceremonies in place of their forms, and no form is shown. Information
// boxes are continued; a question takes the next answer queued for that box, or "no" when none is
// queued (the first option when "no" is disabled). Any other form waiting on an empty script still
// fails the run.
//
//     ScriptedEventSource script;
//     BoxRecorder boxes(script);
//     boxes.Answer("FMessage4", 1);
//     RuleUnderTest();
//     EXPECT_EQ(boxes[0].box, "FMessage3");
//     EXPECT_EQ(boxes[0].topic, "N/A");
#pragma once

#include "shell/MessageBoxService.h"
#include "shell/Screen_MessageBoxBase.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ScriptedEventSource;

struct ShownBox : BoxContent {
    std::string box;  // the form's name: "FMessage3", "FBlindMessage3", ...
    int answer = 0;   // the button clicked: 1 continue or the first option, 2 the second
};

class BoxRecorder final : public ShellView {
public:
    explicit BoxRecorder(ScriptedEventSource& script);
    BoxRecorder();
    ~BoxRecorder() override;
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    // Queues the answer for the next showing of that question box (1 first option, 2 second). An
    // answer that names a disabled option fails the run.
    BoxRecorder& Answer(const std::string& box, int answer);
    // Decides the answer of that question box whenever no answer is queued for it, from what the
    // box shows (a driver that plays a story by what each step offers).
    using Decider = std::function<int(const BoxContent&)>;
    BoxRecorder& Decide(const std::string& box, Decider decider);
    // Queued answers that no box has taken yet.
    size_t PendingAnswers() const;

    const std::vector<ShownBox>& Boxes() const { return boxes_; }
    size_t Count() const { return boxes_.size(); }
    const ShownBox& operator[](size_t index) const { return boxes_.at(index); }
    // The topics in the order the boxes were shown, for a quick look at a whole run.
    std::vector<std::string> Topics() const;
    void Clear() { boxes_.clear(); }

    // The boxes answered in place of their forms.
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
    std::optional<int32_t> AnswerStoryPage(const BoxRequest& page) override;
    // The file chooser stays with the view found.
    bool ChooseSavedGameFile(FileDialogKind kind, const std::filesystem::path& folder,
                             std::filesystem::path& chosen) override;
    void PauseTimersForSavedGame() override;
    void ResumeTimersForSavedGame() override;

private:
    class Ceremonies;

    ScriptedEventSource* script_;
    ShellView* found_ = nullptr;
    std::unique_ptr<Ceremonies> ceremonies_;
    BoxContent filledNews_;
    std::map<std::string, std::deque<int>> answers_;
    std::map<std::string, Decider> deciders_;
    std::vector<ShownBox> boxes_;
    const MessageBoxForm* lastBox_ = nullptr;
    int lastShow_ = 0;

    bool Respond();
    ShellView& Found() const;
    int Answer(const BoxRequest& request);
    int ChooseAnswer(const BoxRequest& box);
};
