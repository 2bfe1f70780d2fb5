#include "story/Screen_Story.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "story/StoryPages.h"

int32_t StoryDialogAnswer = 0;
TForm38* Form38 = nullptr;

namespace {
bool ShowsAnswer(const Label* answer)
{
    const std::string& caption = answer->Caption();
    return !caption.empty() && caption != "N/A";
}
} // namespace

TForm38::TForm38() : MessageBoxForm("Form38", 560, 520, {.answer = &StoryDialogAnswer})
{
    AddFrame();
    Label2 = AddTopic("Label2", {16, 10, 528, 26});
    Image1 = AddImage("Image1", {175, 42, 210, 197});
    Image1->SetStretch(true);
    Label1 = AddBodyText("Label1", {16, 248, 528, 200});
    Image* first = AddButton("Interface1", {40, 462, 200, 44}, "Message1Int_06.jpg", "Message1Int_06_Highlighted.jpg");
    Label3 = AddButtonCaption("Label3", first->Bounds(), "Continue", 1);
    Image* second = AddButton("Interface2", {320, 462, 200, 44}, "Message1Int_06.jpg", "Message1Int_06_Highlighted.jpg");
    Label4 = AddButtonCaption("Label4", second->Bounds(), "N/A", 2);
    GateButton(2, *Label4);
}

BoxContent TForm38::Content() const
{
    BoxContent content{.topic = CaptionOf(Label2), .text = CaptionOf(Label1), .picture = PictureOf(Image1)};
    for (const Label* answer : {Label3, Label4})
        if (ShowsAnswer(answer)) content.options.push_back(answer->Caption());
    return content;
}

void ShowStoryPage(const std::string& title, const std::string& picture, const std::string& text)
{
    Form38->Label2->SetCaption(title);
    Form38->Image1->SetPicture(picture);
    Form38->Label1->SetCaption(text);
    Form38->Label3->SetCaption("Continue");
    Form38->Label4->SetCaption("N/A");
    Form38->Label4->SetEnabled(false);
    StoryDialogAnswer = 0;
    Form38->ShowModal();
}
