/*
 * Builds the ceremony window once and reuses it for one award after another. PresentAwardOnScreen
 * copies the award's texts and pictures into the form and shows it modally, but leaves the uniform
 * as it was last composed. A new decoration therefore shows on the cloth only if
 * ComposePromotionUniform has run before. Both work on the global Form42, which must already be
 * built.
 */
#include "crew/Screen_Promotion.h"

#include "crew/Screen_CrewScreenCalls.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "shell/Screen_Look.h"

TForm42* Form42 = nullptr;

namespace {
constexpr int ScreenWidth = 651;
constexpr int ScreenHeight = 410;
constexpr Rect UniformPanel{20, 41, 300, 300};
constexpr Rect ContinueBounds{193, 355, 258, 54};
constexpr int ContinueButton = 1;
constexpr int AwardTitlePoints = 16;
} // namespace

TForm42::TForm42() : MessageBoxForm("Form42", ScreenWidth, ScreenHeight, {})
{
    using namespace ScreenLook;
    // The award's words stand beside the uniform, which reaches up to the top: no title band.
    UseGlassGround(*this, TitleBand::None);
    // The areas around the button take its highlight away.
    AddUnhighlightArea("Image3", {0, 0, ScreenWidth, ContinueBounds.y});
    // With the button at x 193 and 258 wide, the left area is 193 wide and the right one 200, from
    // x 451. Both run from y 355 to the bottom edge, and follow if ContinueBounds changes.
    AddUnhighlightArea("Image4", {0, ContinueBounds.y, ContinueBounds.x, ScreenHeight - ContinueBounds.y});
    AddUnhighlightArea("Image5", {ContinueBounds.x + ContinueBounds.w, ContinueBounds.y,
                                  ScreenWidth - ContinueBounds.x - ContinueBounds.w, ScreenHeight - ContinueBounds.y});

    Label2 = AddText("Label2", {352, 16, 265, 90}, HeadingPoints, FontBold, Colors::White);
    Label2->SetWordWrap(true);
    Label2->SetAlignment(TextAlign::Centre);
    Label2->SetLayout(VerticalAlign::Centre);
    Label3 = AddText("Label3", {343, 128, 294, 28}, AwardTitlePoints, FontBold, Colors::White);
    Label3->SetAlignment(TextAlign::Centre);
    Label4 = AddText("Label4", {337, 158, 306, 22}, HeadingPoints, FontNormal, Colors::White);
    Label4->SetAlignment(TextAlign::Centre);
    // The background is made before the medal picture, which sits inside it, 3 pixels in from the
    // left and 2 from the top.
    Image2 = AddImage("Image2", {434, 199, 102, 65});
    Image1 = AddImage("Image1", {437, 201, 95, 60});
    Image1->SetStretch(true);
    // Ships, places, emblems and faces of every shape come here: each is fitted whole, never squashed.
    Image1->SetProportional(true);
    Image1->SetCenter(true);
    Label5 = AddText("Label5", {368, 275, 236, 71}, TextPoints, FontItalic, Colors::White);
    Label5->SetWordWrap(true);
    Label5->SetAlignment(TextAlign::Centre);

    Panel5 = AddPanel("Panel5", UniformPanel, Colors::Black);
    Uniform.Build(*this, *Panel5, {0, 0});
    // The uniform covers part of the area above the button, so its picture has to take the
    // highlight away as well.
    BindUnhighlight(*Uniform.Image33);

    Interface11 = AddButton("Interface11", ContinueBounds, "PromotionScreen_11.jpg", "PromotionScreenH_11.jpg");
    Topic = AddButtonCaption("Topic", ContinueBounds, "Continue", ContinueButton);
}

BoxContent TForm42::Content() const
{
    // Visibility decides which picture is reported: a hidden Image1 may still hold the medal of an
    // earlier award.
    return {.topic = CaptionOf(Label2),
            .topic2 = CaptionOf(Label3) + " " + CaptionOf(Label4),
            .text = CaptionOf(Label5),
            .picture = Image1->Visible() ? PictureOf(Image1) : PictureOf(Image2)};
}

void PresentAwardOnScreen(const Award& award)
{
    Form42->Label2->SetCaption(award.heading);
    Form42->Label3->SetCaption(award.nameLine1);
    Form42->Label4->SetCaption(award.nameLine2);
    // Set anew for each award, since the form would otherwise keep the choice of the one before.
    Form42->Image2->SetStretch(award.stretchBackground);
    Form42->Image2->SetPicture(award.background);
    Form42->Image1->SetVisible(!award.medal.empty());
    if (!award.medal.empty()) Form42->Image1->SetPicture(award.medal);
    Form42->Label5->SetCaption(award.citation);
    Form42->ShowModal();
}

void CrewScreenCalls::ComposePromotionUniform() { Form42->Uniform.Compose(); }
