#include "shell/Screen_ShellScreenCalls.h"

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "platform/Timer.h"
#include "shell/Screen_Background.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "shell/Screen_SavedGameDialog.h"
#include "shell/Screen_StartMenu.h"

namespace {

// The music timer and the start menu's two blinkers run again in this order.
void SetSaveGameTimers(bool enabled)
{
    Fbackground->Timer1->SetEnabled(enabled);
    Form1->Timer1->SetEnabled(enabled);
    Form1->Timer2->SetEnabled(enabled);
}

} // namespace

void ShellScreenCalls::ShowInformation(const std::string& topic, const std::string& text)
{
    FMessage3->Topic->SetCaption(topic);
    FMessage3->LabelText->SetCaption(text);
    FMessage3->ShowModal();
}

bool ShellScreenCalls::AskYesNo(const std::string& topic, const std::string& text)
{
    Message4Answer = 0;
    FMessage4->Topic->SetCaption(topic);
    FMessage4->LabelText->SetCaption(text);
    FMessage4->ShowModal();
    return Message4Answer == 1;
}

void ShellScreenCalls::ShowPictureMessage(const std::string& picture, const std::string& topic, const std::string& text)
{
    FMessage1->Topic->SetCaption(topic);
    FMessage1->Image1->SetPicture(picture);
    FMessage1->LabelText->SetCaption(text);
    FMessage1->ShowModal();
}

void ShellScreenCalls::ShowEncounterMessage(const std::string& picture, const std::string& topic,
                                            const std::string& shipLine, const std::string& text)
{
    FMessage5->Image1->SetPicture(picture);
    FMessage5->Topic->SetCaption(topic);
    FMessage5->Label1->SetCaption(shipLine);
    FMessage5->LabelText->SetCaption(text);
    FMessage5->ShowModal();
}

void ShellScreenCalls::ShowLootMessage(const std::string& picture, const std::string& text)
{
    FMessage7->Image1->SetPicture(picture);
    FMessage7->LabelText->SetCaption(text);
    FMessage7->ShowModal();
}

void ShellScreenCalls::ShowExperienceMessageWithPicture(const std::string& picture, const std::string& text)
{
    FMessage6->Image1->SetPicture(picture);
    FMessage6->LabelText->SetCaption(text);
    FMessage6->ShowModal();
}

int32_t ShellScreenCalls::AskWithPicture(const std::string& picture, const std::string& topic, const std::string& text,
                                         const std::string& first, const std::string& second)
{
    Message2Answer = 0;
    FMessage2->Topic->SetCaption(topic);
    FMessage2->LabelText->SetCaption(text);
    FMessage2->Image1->SetPicture(picture);
    FMessage2->Label1->SetCaption(first);
    FMessage2->Label2->SetCaption(second);
    FMessage2->Label1->SetEnabled(first != OptionNotOffered);
    FMessage2->Label2->SetEnabled(second != OptionNotOffered);
    FMessage2->ShowModal();
    FMessage2->Label1->SetCaption("Yes");
    FMessage2->Label2->SetCaption("No");
    FMessage2->Label1->SetEnabled(true);
    FMessage2->Label2->SetEnabled(true);
    return Message2Answer;
}

int32_t ShellScreenCalls::AskWithLargePicture(const std::string& picture, const std::string& title,
                                              const std::string& text, const std::string& first,
                                              const std::string& second)
{
    Message10Answer = 0;
    FMessage10->Image1->SetPicture(picture);
    FMessage10->Label1->SetCaption(title);
    FMessage10->Label2->SetCaption(text);
    FMessage10->Button1->SetCaption(first);
    FMessage10->Label4->SetCaption(first);
    FMessage10->Button2->SetCaption(second);
    FMessage10->Label5->SetCaption(second);
    FMessage10->ShowModal();
    return Message10Answer;
}

void ShellScreenCalls::FillNewsBox(const std::string& picture, const std::string& topic, const std::string& topic2,
                                   const std::string& text)
{
    FMessage8->Interface3->SetPicture(picture);
    FMessage8->Topic->SetCaption(topic);
    FMessage8->Topic2->SetCaption(topic2);
    FMessage8->LabelText->SetCaption(text);
}

void ShellScreenCalls::ShowNewsBox() { FMessage8->ShowModal(); }

void ShellScreenCalls::ShowNewsBoxWithScore(const std::string& score)
{
    FMessage8->RetirementScreen_ScoreText->SetCaption(score);
    FMessage8->RetirementScreen_Line->Show();
    FMessage8->RetirementScreen_ScoreText->Show();
    FMessage8->ShowModal();
    FMessage8->RetirementScreen_Line->Hide();
    FMessage8->RetirementScreen_ScoreText->Hide();
}

bool ShellScreenCalls::ChooseSavedGameFile(FileDialogKind kind, const std::filesystem::path& folder,
                                           std::filesystem::path& chosen)
{
    return SavedGameDialog->Choose(kind, folder, chosen);
}

void ShellScreenCalls::PauseTimersForSavedGame() { SetSaveGameTimers(false); }

void ShellScreenCalls::ResumeTimersForSavedGame() { SetSaveGameTimers(true); }
