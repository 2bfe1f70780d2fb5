// What the rules ask of the shell's screens: the message boxes, and the file chooser of saved games
// with the timers that rest while it runs. Each box routine fills every control the message relies
// on, shows the box modally and returns the answer, so no caller fills a box by hand. The forms
// themselves live in shell/Screen_MessageBoxScreens.h and shell/Screen_SavedGameDialog.h.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// What a box shows the player, as a run without anyone at the screen records it.
struct BoxContent {
    std::string topic = {};
    std::string topic2 = {};  // the second title line, where a box has one
    std::string text = {};
    std::string text2 = {};   // a second text block, only when shown
    std::string picture = {};
    std::vector<std::string> options = {};  // the captions of a question's answers
};

// A box as it would be shown: the form's name, what it shows and its buttons (1 "Continue" or the
// first option, 2 the second); a button whose option is not offered cannot be picked.
struct BoxRequest {
    std::string box;
    BoxContent content;
    int buttons = 1;
    bool firstOffered = true;
    bool secondOffered = true;
};

// The caption of an option a question does not offer: it cannot be picked.
inline constexpr const char* OptionNotOffered = "N/A";

enum class FileDialogKind {
    Save,  // offers the captain's name; asks before replacing an existing file
    Open,  // the chosen file must exist; starts with an empty name
};

// The shell's screens as the rules reach them. The bodies here are what a run without screens
// gets: nothing is shown, every question is answered "no" and no file is chosen.
class ShellView {
public:
    virtual ~ShellView() = default;

    // The information box FMessage3 with its title and text, and "Continue".
    virtual void ShowInformation(const std::string& /*topic*/, const std::string& /*text*/) {}
    // The yes/no question FMessage4; true on "Yes".
    virtual bool AskYesNo(const std::string& /*topic*/, const std::string& /*text*/) { return false; }
    // The message with a picture FMessage1.
    virtual void ShowPictureMessage(const std::string& /*picture*/, const std::string& /*topic*/,
                                    const std::string& /*text*/)
    {
    }
    // The encounter box FMessage5, whose second title line names the enemy ship.
    virtual void ShowEncounterMessage(const std::string& /*picture*/, const std::string& /*topic*/,
                                      const std::string& /*shipLine*/, const std::string& /*text*/)
    {
    }
    // The loot message FMessage7.
    virtual void ShowLootMessage(const std::string& /*picture*/, const std::string& /*text*/) {}
    // The experience message FMessage6 with its picture.
    virtual void ShowExperienceMessageWithPicture(const std::string& /*picture*/, const std::string& /*text*/) {}
    // The two-option question FMessage2 with its option captions, set back to "Yes" and "No" (and
    // both offered) afterwards. Returns Message2Answer: 1 the first option, 2 the second, 0 closed
    // otherwise.
    virtual int32_t AskWithPicture(const std::string& /*picture*/, const std::string& /*topic*/,
                                   const std::string& /*text*/, const std::string& /*first*/,
                                   const std::string& /*second*/)
    {
        return 0;
    }
    // The question with a large picture FMessage10 and its two buttons' captions. Returns
    // Message10Answer: 1 the first button, anything else not.
    virtual int32_t AskWithLargePicture(const std::string& /*picture*/, const std::string& /*title*/,
                                        const std::string& /*text*/, const std::string& /*first*/,
                                        const std::string& /*second*/)
    {
        return 0;
    }
    // Fills the news box FMessage8; the caller decides whether it is shown.
    virtual void FillNewsBox(const std::string& /*picture*/, const std::string& /*topic*/,
                             const std::string& /*topic2*/, const std::string& /*text*/)
    {
    }
    virtual void ShowNewsBox() {}
    // Shows the filled news box with its score line (and the rule above it) visible, holding that
    // text; both are hidden again afterwards.
    virtual void ShowNewsBoxWithScore(const std::string& /*score*/) {}
    // Shows the save or open dialog of saved games in `folder` (which may not exist yet when
    // opening); true and the chosen file's full path when the player confirms.
    virtual bool ChooseSavedGameFile(FileDialogKind /*kind*/, const std::filesystem::path& /*folder*/,
                                     std::filesystem::path& /*chosen*/)
    {
        return false;
    }
    // Stop, and start again, the music timer and the start menu's two decoration timers while a
    // dialog runs and while the file is read or written.
    virtual void PauseTimersForSavedGame() {}
    virtual void ResumeTimersForSavedGame() {}
};
// The view the shell's screens installed at start-up, or one that does nothing until they do.
ShellView& ShellScreens();
// Puts `view` behind ShellScreens() (not owned) and returns what stood there (nullptr for the
// do-nothing one); nullptr gives the do-nothing one back. Stand-ins (headless runs, tests) install
// themselves the same way and put back what they found.
ShellView* InstallShellView(ShellView* view);

// The experience message with the player's faction logo and its fixed text, or the text given.
void ShowExperienceMessage();
void ShowExperienceMessage(const std::string& text);
