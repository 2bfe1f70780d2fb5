/*
 * Takes the place of the installed shell view and turns each box, award and story page into a
 * request that BoxAnswers answers and records. The constructor swaps itself in and the destructor
 * puts the former view back. Question methods translate the button number into their own return
 * value, while information methods drop it. The file chooser and the timer calls are passed on to
 * the view that was found.
 */
#include "shell/BoxesAnswered.h"

#include "crew/CrewScreenService.h"
#include "story/StoryPage.h"
#include "story/StoryScreenService.h"

BoxesAnswered::BoxesAnswered()
    : found_(InstallShellView(this)),
      ceremonies_(CrewDecisionsInForce().presentAward, [this](const Award& award) {
          // An award without a medal picture is recorded with its background picture instead.
          Answer({"Form42",
                  {.topic = award.heading,
                   .topic2 = award.nameLine1 + " " + award.nameLine2,
                   .text = award.citation,
                   .picture = award.medal.empty() ? award.background : award.medal}});
      }),
      storyPages_(StoryDecisionsInForce().answerStoryPage,
                  [this](const StoryScreenPage& page) { return Answer(StoryPageBox(page)); })
{
}

// Several of these must go in the reverse order of their creation: if A is followed by B and A
// goes first, B would later put the dead A back in place.
BoxesAnswered::~BoxesAnswered() { InstallShellView(found_); }

// When no view was installed before, a plain ShellView serves, which chooses no file and does
// nothing for the timers.
ShellView& BoxesAnswered::Found() const
{
    static ShellView nothing;
    return found_ ? *found_ : nothing;
}

void BoxesAnswered::ShowInformation(const std::string& topic, const std::string& text)
{
    Answer({"FMessage3", {.topic = topic, .text = text}});
}

bool BoxesAnswered::AskYesNo(const std::string& topic, const std::string& text)
{
    // Button 1 is "Yes". An unscripted question gets 2, which makes this false.
    return Answer({"FMessage4", {.topic = topic, .text = text, .options = {"Yes", "No"}}, 2}) == 1;
}

void BoxesAnswered::ShowPictureMessage(const std::string& picture, const std::string& topic, const std::string& text)
{
    Answer({"FMessage1", {.topic = topic, .text = text, .picture = picture}});
}

void BoxesAnswered::ShowEncounterMessage(const std::string& picture, const std::string& topic,
                                         const std::string& shipLine, const std::string& text)
{
    Answer({"FMessage5", {.topic = topic, .topic2 = shipLine, .text = text, .picture = picture}});
}

void BoxesAnswered::ShowLootMessage(const std::string& picture, const std::string& text)
{
    Answer({"FMessage7", {.text = text, .picture = picture}});
}

void BoxesAnswered::ShowExperienceMessageWithPicture(const std::string& picture, const std::string& text)
{
    Answer({"FMessage6", {.text = text, .picture = picture}});
}

int32_t BoxesAnswered::AskWithPicture(const std::string& picture, const std::string& topic, const std::string& text,
                                      const std::string& first, const std::string& second)
{
    const BoxContent content{.topic = topic, .text = text, .picture = picture, .options = {first, second}};
    // The captions are compared by content with "N/A". If the second is "N/A" and nothing is
    // scripted, the answer is 1; a scripted 2 throws.
    return Answer({"FMessage2", content, 2, first != OptionNotOffered, second != OptionNotOffered});
}

int32_t BoxesAnswered::AskWithLargePicture(const std::string& picture, const std::string& title,
                                           const std::string& text, const std::string& first,
                                           const std::string& second)
{
    const BoxContent content{.topic = title, .text = text, .picture = picture, .options = {first, second}};
    // Both options count as offered here, whatever their captions say.
    return Answer({"FMessage10", content, 2});
}

void BoxesAnswered::FillNewsBox(const std::string& picture, const std::string& topic, const std::string& topic2,
                                const std::string& text)
{
    filledNews_ = {.topic = topic, .topic2 = topic2, .text = text, .picture = picture};
}

// Records what FillNewsBox last stored. The content is kept, so showing the box twice records it
// twice.
void BoxesAnswered::ShowNewsBox() { Answer({"FMessage8", filledNews_}); }

void BoxesAnswered::ShowNewsBoxWithScore(const std::string& /*score*/) { Answer({"FMessage8", filledNews_}); }

bool BoxesAnswered::ChooseSavedGameFile(FileDialogKind kind, const std::filesystem::path& folder,
                                        std::filesystem::path& chosen)
{
    return Found().ChooseSavedGameFile(kind, folder, chosen);
}

void BoxesAnswered::PauseTimersForSavedGame() { Found().PauseTimersForSavedGame(); }

void BoxesAnswered::ResumeTimersForSavedGame() { Found().ResumeTimersForSavedGame(); }
