#include "crew/Screen_Promotion.h"

#include "crew/Awards.h"
#include "platform/Image.h"
#include "platform/Label.h"

TForm42* Form42 = nullptr;

TForm42::TForm42() : MessageBoxForm("Form42", 480, 520, {})
{
    Image2 = AddImage("Image2", {0, 0, 480, 520});
    Image2->SetStretch(true);
    Label2 = AddTopic("Label2", {16, 12, 448, 26});
    Label3 = AddTopic("Label3", {16, 44, 448, 26});
    Label4 = AddTopic("Label4", {16, 72, 448, 26});
    Image1 = AddImage("Image1", {165, 110, 150, 200});
    Image1->SetStretch(true);
    Label5 = AddBodyText("Label5", {24, 320, 432, 120});
    Image* button = AddButton("Interface1", {140, 460, 200, 44}, "Message1Int_06.jpg", "Message1Int_06_Highlighted.jpg");
    AddButtonCaption("Label1", button->Bounds(), "Continue", 1);
}

BoxContent TForm42::Content() const
{
    return {.topic = CaptionOf(Label2),
            .topic2 = CaptionOf(Label3) + " " + CaptionOf(Label4),
            .text = CaptionOf(Label5),
            .picture = PictureOf(Image1)};
}

void PresentAward(const Award& award)
{
    Form42->Label2->SetCaption(award.heading);
    Form42->Label3->SetCaption(award.nameLine1);
    Form42->Label4->SetCaption(award.nameLine2);
    Form42->Image2->SetPicture(award.background);
    Form42->Image1->SetPicture(award.medal);
    Form42->Label5->SetCaption(award.citation);
    Form42->ShowModal();
}

void ComposePromotionUniform() {}
