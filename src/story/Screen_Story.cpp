#include "story/Screen_Story.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_Look.h"
#include "story/Screen_StoryScreenCalls.h"
#include "story/StoryPage.h"
#include "story/StoryScreenService.h"

int32_t StoryDialogAnswer = 0;
int32_t StoryHoverState = 0;
TForm38* Form38 = nullptr;

namespace {
constexpr int FirstAnswer = 1;
constexpr int SecondAnswer = 2;
constexpr const char* NotOffered = "N/A";
constexpr int AnswerPoints = 10;  // 13 pixels

// An answer not offered shows no button at all.
void SetAnswer(Image& button, Label& label, const std::string& caption)
{
    label.SetCaption(AnswerCaption(caption));
    const bool offered = AnswerOffered(label.Caption());
    label.SetEnabled(offered);
    label.SetVisible(offered);
    button.SetVisible(offered);
}
} // namespace

TForm38::TForm38() : MessageBoxForm("Form38", 590, 360, {.answer = &StoryDialogAnswer})
{
    KeepHoverStateIn(StoryHoverState);
    Interface1 = AddImage("Interface1", {0, 0, 588, 296}, "storyscreen_01.jpg", ScreenLook::UnnamedPlaceholder);
    Image1 = AddImage("Image1", {355, 84, 210, 198});
    Image1->SetStretch(true);
    // Ships, places, emblems and faces of every shape come here: each is fitted whole, never squashed.
    Image1->SetProportional(true);
    Image1->SetCenter(true);
    Interface3 = AddImage("Interface3", {237, 296, 117, 62}, "storyscreen_03.jpg", ScreenLook::UnnamedPlaceholder);
    BindUnhighlight(*Interface3);
    Label1 = AddBodyText("Label1", {32, 84, 297, 193});
    Label2 = AddTopic("Label2", {184, 24, 225, 25});
    Label2->SetFontColor(ScreenLook::CaptionColor);
    Image2 = AddUnhighlightArea("Image2", {0, 0, 588, 290});
    Interface2 = AddButton("Interface2", {0, 296, 237, 62}, "storyscreen_02.jpg", "storyscreen_02b.jpg");
    // Each answer's words stand on one line in a strip of its button, set smaller when they are long.
    Label3 = AddButtonCaption("Label3", {24, 312, 207, 16}, "Continue", FirstAnswer);
    Interface4 = AddButton("Interface4", {354, 296, 234, 62}, "storyscreen_04.jpg", "storyscreen_04b.jpg");
    Label4 = AddButtonCaption("Label4", {360, 310, 207, 16}, NotOffered, SecondAnswer);
    for (Label* answer : {Label3, Label4}) {
        answer->SetFontSize(AnswerPoints);
        answer->SetLayout(VerticalAlign::Top);
        answer->SetShadowed(false);
    }
    // The rim goes round the pictures and the answers alike, so that the answers belong to the page.
    AddFrame()->SetPassesMouse(true);
    GateButton(FirstAnswer, *Label3);
    GateButton(SecondAnswer, *Label4);
    // An answer that is not offered does not light up either.
    ButtonHover().RouteHoverThrough([this](int button) {
        const Label* caption = button == FirstAnswer ? Label3 : Label4;
        if (caption->Caption() != NotOffered) ButtonHover().Hover(button);
    });
}

TForm38::~TForm38()
{
    InstallStoryView(nullptr);
    StoryDecisionsInForce() = StoryDecisions{};
}

void TForm38::ResetAnswers()
{
    UnhighlightMouseMove();
    StoryDialogAnswer = 0;
}

BoxContent TForm38::Content() const
{
    BoxContent content{.topic = CaptionOf(Label2), .text = CaptionOf(Label1), .picture = PictureOf(Image1)};
    for (const Label* answer : {Label3, Label4})
        if (AnswerOffered(answer->Caption())) content.options.push_back(answer->Caption());
    return content;
}

int32_t ShowStoryScreen(const StoryScreenPage& page)
{
    Form38->ResetAnswers();
    Form38->Image1->SetPicture(page.picture);
    Form38->Label2->SetCaption(page.title);
    Form38->Label1->SetCaption(page.text);
    SetAnswer(*Form38->Interface2, *Form38->Label3, FirstAnswerCaption(page));
    SetAnswer(*Form38->Interface4, *Form38->Label4, page.secondAnswer);
    Form38->ShowModal();
    return StoryDialogAnswer;
}
