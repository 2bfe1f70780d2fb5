// The message boxes as the rules and the screens use them: each routine fills every control the
// message relies on, shows the box modally and returns the answer, so no caller fills a box by hand.
// A plain service header: the box forms themselves live in shell/Screen_MessageBoxScreens.h.
#pragma once

#include <cstdint>
#include <functional>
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
// Answers a box in place of the player: returns the button picked.
using BoxAnswerer = std::function<int(const BoxRequest&)>;
// While an answerer is installed, every box below (and the story screen's pages) goes to it and
// no form is shown; an empty one gives the boxes back to their forms.
void ReplaceMessageBoxes(BoxAnswerer answerer);
// The installed answerer, or an empty one: the story screen answers through it too.
const BoxAnswerer& MessageBoxAnswerer();

// The information box FMessage3 with its title and text, and "Continue".
void ShowInformation(const std::string& topic, const std::string& text);
// The yes/no question FMessage4; true on "Yes".
bool AskYesNo(const std::string& topic, const std::string& text);
// The message with a picture FMessage1.
void ShowPictureMessage(const std::string& picture, const std::string& topic, const std::string& text);
// The encounter box FMessage5, whose second title line names the enemy ship.
void ShowEncounterMessage(const std::string& picture, const std::string& topic, const std::string& shipLine,
                          const std::string& text);
// The loot message FMessage7.
void ShowLootMessage(const std::string& picture, const std::string& text);
// The experience message FMessage6 with the player's faction logo and its fixed text, or the text
// given.
void ShowExperienceMessage();
void ShowExperienceMessage(const std::string& text);
// The experience message with a picture of its own.
void ShowExperienceMessageWithPicture(const std::string& picture, const std::string& text);
// The caption of an option a question does not offer: it cannot be picked.
inline constexpr const char* OptionNotOffered = "N/A";
// The two-option question FMessage2 with its option captions, set back to "Yes" and "No" (and
// both offered) afterwards. Returns Message2Answer: 1 the first option, 2 the second, 0 closed
// otherwise.
int32_t AskWithPicture(const std::string& picture, const std::string& topic, const std::string& text,
                       const std::string& first, const std::string& second);
// The question with a large picture FMessage10 and its two buttons' captions. Returns
// Message10Answer: 1 the first button, anything else not.
int32_t AskWithLargePicture(const std::string& picture, const std::string& title, const std::string& text,
                            const std::string& first, const std::string& second);
// Fills the news box FMessage8; the caller decides whether it is shown.
void FillNewsBox(const std::string& picture, const std::string& topic, const std::string& topic2,
                 const std::string& text);
void ShowNewsBox();
// Shows the filled news box with its score line (and the rule above it) visible, holding that
// text; both are hidden again afterwards.
void ShowNewsBoxWithScore(const std::string& score);
