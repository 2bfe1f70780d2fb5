/*
 * Puts the game's message boxes before the player by one of two paths. With an answerer installed,
 * the box's name and content go to it and no form is touched; without one, the texts and picture
 * are set on the box's form, which then runs modally. The question boxes take their result from
 * shared answer variables that are zeroed before each question, so a run that sets nothing yields
 * 0. The news box is filled by one call and shown by another, so the filling has to come first and
 * under the same answerer setting.
 */
#include "shell/MessageBoxService.h"

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"

#include <utility>

namespace {

// Whether this holds a function is the switch between the two paths, tested anew at each call.
BoxAnswerer answerer;
// The news box is filled before it is shown, or not shown at all.
BoxContent filledNews;

// A box of one button that the answerer continues, when one is installed.
bool Continued(const char* box, BoxContent content)
{
    // False tells the caller that nothing was shown and that it has to fill and run its own form.
    if (!answerer) return false;
    // The answerer's return value is dropped, since one button leaves nothing to choose.
    answerer({box, std::move(content)});
    return true;
}

} // namespace

// Passing an empty function brings the forms back, because an empty answerer tests as false.
void ReplaceMessageBoxes(BoxAnswerer replacement) { answerer = std::move(replacement); }

// The reference follows later replacements, so a caller that means to restore the present answerer
// must copy it before installing another.
const BoxAnswerer& MessageBoxAnswerer() { return answerer; }

void ShowInformation(const std::string& topic, const std::string& text)
{
    if (Continued("FMessage3", {.topic = topic, .text = text})) return;
    FMessage3->Topic->SetCaption(topic);
    FMessage3->LabelText->SetCaption(text);
    FMessage3->ShowModal();
}

// Answer 1 is yes. Any other value counts as no, including the 0 that stands when nothing was
// chosen.
bool AskYesNo(const std::string& topic, const std::string& text)
{
    Message4Answer = 0;
    if (answerer) {
        // The result also goes into Message4Answer, so the variable holds the last answer
        // whichever path gave it.
        Message4Answer = answerer({"FMessage4", {.topic = topic, .text = text, .options = {"Yes", "No"}}, 2});
        return Message4Answer == 1;
    }
    FMessage4->Topic->SetCaption(topic);
    FMessage4->LabelText->SetCaption(text);
    FMessage4->ShowModal();
    return Message4Answer == 1;
}

void ShowPictureMessage(const std::string& picture, const std::string& topic, const std::string& text)
{
    if (Continued("FMessage1", {.topic = topic, .text = text, .picture = picture})) return;
    FMessage1->Topic->SetCaption(topic);
    FMessage1->Image1->SetPicture(picture);
    FMessage1->LabelText->SetCaption(text);
    FMessage1->ShowModal();
}

void ShowEncounterMessage(const std::string& picture, const std::string& topic, const std::string& shipLine,
                          const std::string& text)
{
    if (Continued("FMessage5", {.topic = topic, .topic2 = shipLine, .text = text, .picture = picture})) return;
    FMessage5->Image1->SetPicture(picture);
    FMessage5->Topic->SetCaption(topic);
    FMessage5->Label1->SetCaption(shipLine);
    FMessage5->LabelText->SetCaption(text);
    FMessage5->ShowModal();
}

void ShowLootMessage(const std::string& picture, const std::string& text)
{
    if (Continued("FMessage7", {.text = text, .picture = picture})) return;
    FMessage7->Image1->SetPicture(picture);
    FMessage7->LabelText->SetCaption(text);
    FMessage7->ShowModal();
}

void ShowExperienceMessage()
{
    ShowExperienceMessage("You receive some experience points. The more you have the more likely you will be promoted.");
}

void ShowExperienceMessage(const std::string& text)
{
    const int32_t faction = Player[PlayerF::Faction];
    // The range test comes before the lookup because the faction number indexes FactionNames
    // directly. A number outside the table, such as -1, gives an empty logo name, and the picture
    // asked for is then just ".jpg".
    const std::string logo = faction >= 0 && faction < FactionSlots ? FactionNames[faction][Fac::TextLogo] : "";
    ShowExperienceMessageWithPicture(logo + ".jpg", text);
}

void ShowExperienceMessageWithPicture(const std::string& picture, const std::string& text)
{
    if (Continued("FMessage6", {.text = text, .picture = picture})) return;
    FMessage6->Image1->SetPicture(picture);
    FMessage6->LabelText->SetCaption(text);
    FMessage6->ShowModal();
}

int32_t AskWithPicture(const std::string& picture, const std::string& topic, const std::string& text,
                       const std::string& first, const std::string& second)
{
    // Clears the answer to the previous question, which would otherwise be returned again if this
    // run set none.
    Message2Answer = 0;
    if (answerer) {
        const BoxContent content{.topic = topic, .text = text, .picture = picture, .options = {first, second}};
        // The last two values tell the answerer which options can be taken, as the enabled state
        // of the two labels does on the form.
        Message2Answer = answerer({"FMessage2", content, 2, first != OptionNotOffered, second != OptionNotOffered});
        return Message2Answer;
    }
    FMessage2->Topic->SetCaption(topic);
    FMessage2->LabelText->SetCaption(text);
    FMessage2->Image1->SetPicture(picture);
    FMessage2->Label1->SetCaption(first);
    FMessage2->Label2->SetCaption(second);
    // An option that is not offered keeps its place and its text on the form but cannot be
    // pressed.
    FMessage2->Label1->SetEnabled(first != OptionNotOffered);
    FMessage2->Label2->SetEnabled(second != OptionNotOffered);
    FMessage2->ShowModal();
    // The form outlives this call. Without putting the captions and the enabled states back, the
    // next code to show it without setting them would find this question's options, perhaps one of
    // them disabled.
    FMessage2->Label1->SetCaption("Yes");
    FMessage2->Label2->SetCaption("No");
    FMessage2->Label1->SetEnabled(true);
    FMessage2->Label2->SetEnabled(true);
    return Message2Answer;
}

int32_t AskWithLargePicture(const std::string& picture, const std::string& title, const std::string& text,
                            const std::string& first, const std::string& second)
{
    Message10Answer = 0;
    if (answerer) {
        const BoxContent content{.topic = title, .text = text, .picture = picture, .options = {first, second}};
        Message10Answer = answerer({"FMessage10", content, 2});
        return Message10Answer;
    }
    FMessage10->Image1->SetPicture(picture);
    FMessage10->Label1->SetCaption(title);
    FMessage10->Label2->SetCaption(text);
    // Each option's text goes to a button and to a label as well, so the two have to be changed
    // together.
    FMessage10->Button1->SetCaption(first);
    FMessage10->Label4->SetCaption(first);
    FMessage10->Button2->SetCaption(second);
    FMessage10->Label5->SetCaption(second);
    FMessage10->ShowModal();
    return Message10Answer;
}

void FillNewsBox(const std::string& picture, const std::string& topic, const std::string& topic2,
                 const std::string& text)
{
    if (answerer) {
        // The whole content is replaced, so nothing of an earlier piece of news remains in the
        // fields not named here.
        filledNews = {.topic = topic, .topic2 = topic2, .text = text, .picture = picture};
        return;
    }
    // On this path the content lives in the form's controls and filledNews stays as it was. If an
    // answerer were installed between filling and showing, it would be given the older filledNews.
    FMessage8->Interface3->SetPicture(picture);
    FMessage8->Topic->SetCaption(topic);
    FMessage8->Topic2->SetCaption(topic2);
    FMessage8->LabelText->SetCaption(text);
}

void ShowNewsBox()
{
    // The content is passed as a copy, so filledNews is still whole afterwards and the same news
    // can be shown again.
    if (Continued("FMessage8", filledNews)) return;
    FMessage8->ShowModal();
}

void ShowNewsBoxWithScore(const std::string& score)
{
    // The answerer gets the same content as for plain news; the score is not part of it.
    if (Continued("FMessage8", filledNews)) return;
    FMessage8->RetirementScreen_ScoreText->SetCaption(score);
    // The line and the score are visible for this one run. ShowNewsBox uses the same form and does
    // not hide them itself, so they are hidden again once the modal run is over.
    FMessage8->RetirementScreen_Line->Show();
    FMessage8->RetirementScreen_ScoreText->Show();
    FMessage8->ShowModal();
    FMessage8->RetirementScreen_Line->Hide();
    FMessage8->RetirementScreen_ScoreText->Hide();
}
