#include "crew/Screen_Message9.h"

#include "crew/Screen_CrewScreenCalls.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Shape.h"
#include "shell/Screen_Look.h"
#include "state/Variables.h"

TFMessage9* FMessage9 = nullptr;

namespace {
constexpr int Width = 666;
constexpr int Height = 333;
constexpr Rect ContinueBounds{315, 281, 350, 51};
constexpr Rect UniformBounds{15, 18, 300, 300};
constexpr int UniformFrameGap = 2;
constexpr Point UniformAt{-3, -3};  // as on the personal status screen
} // namespace

TFMessage9::TFMessage9()
    : MessageBoxForm("FMessage9", Width, Height, {.closeLock = &Message9CloseAllowed, .restoreOnClick = false})
{
    AddUnhighlightArea("Image1", {0, 0, Width, Height});
    Panel5 = AddPanel("Panel5", UniformBounds, Colors::Black);
    Uniform.Build(*this, *Panel5, UniformAt);
    BindUnhighlight(*Uniform.Image33);
    Topic2 = AddText("Topic2", {344, 30, 297, 24}, ScreenLook::BoxTitlePoints, FontBold, Colors::White);
    Topic2->SetAlignment(TextAlign::Centre);
    LabelText = AddBodyText("LabelText", {344, 88, 297, 130});
    LabelText->SetFontColor(Colors::White);
    RetirementScreen_ScoreText =
        AddText("RetirementScreen_ScoreText", {344, 250, 297, 24}, ScreenLook::BoxTitlePoints, FontBold, Colors::White);
    Interface7 = AddButton("Interface7", ContinueBounds, "RetirementScreen_05.jpg", "RetirementScreenH_05.jpg");
    Label2 = AddButtonCaption("Label2", ContinueBounds, "Continue", 1);
    // The uniform hangs in a frame of its own, a little apart from the cloth it shows and
    // drawn over the ground beside "Continue", which reaches in under it.
    Shape* uniformFrame = AddShape("UniformFrame", {UniformBounds.x - UniformFrameGap, UniformBounds.y - UniformFrameGap,
                                                    UniformBounds.w + 2 * UniformFrameGap, UniformBounds.h + 2 * UniformFrameGap});
    uniformFrame->SetBrush(Colors::Black, true);
    uniformFrame->SetPen(ScreenLook::FrameColor, 1);
    uniformFrame->SetPassesMouse(true);
    // "Continue" reaches the window's right and bottom edges: the rim goes round it, over the button.
    AddFrame()->SetPassesMouse(true);
}

BoxContent TFMessage9::Content() const
{
    return {.topic2 = CaptionOf(Topic2), .text = CaptionOf(LabelText), .text2 = CaptionOf(RetirementScreen_ScoreText)};
}

void CrewScreenCalls::ShowRetirementPromotion(const std::string& heading, const std::string& text, const std::string& scoreLine)
{
    FMessage9->Topic2->SetCaption(heading);
    FMessage9->LabelText->SetCaption(text);
    FMessage9->RetirementScreen_ScoreText->SetCaption(scoreLine);
    FMessage9->Uniform.Compose();
    FMessage9->ShowModal();
}
