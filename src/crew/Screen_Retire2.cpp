/*
 * Shows the retirement ladder with one step lit and titled, the others dark, and a description
 * above it. The constructor lays out every step dark with its label hidden. ShowRetirementTitle
 * then lights the step reached through ShowRetirementStep, sets the description and shows the form
 * modally. Everything goes through the global FRetire2, which must be built before.
 */
#include "crew/Screen_Retire2.h"

#include "crew/Screen_CrewScreenCalls.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "shell/Screen_Look.h"

#include <cstdio>

TFRetire2* FRetire2 = nullptr;

namespace {
constexpr int Width = 395;
constexpr int Height = 592;
constexpr int LadderWidth = 394;
constexpr int LadderTop = 134;
constexpr int StepHeight = 38;
constexpr int TopStepHeight = 41;
constexpr int BottomStepHeight = 43;
constexpr int StepLabelLeft = 94;
constexpr int StepLabelHeight = 22;
constexpr Rect ContinueBounds{64, 534, 261, 58};

// Steps count from 1 at the top. The first is 3 pixels taller than the middle ones, so it is added
// separately: step 2 starts at 134 + 41 = 175, step 3 at 213.
int StepTop(int step)
{
    return step == 1 ? LadderTop : LadderTop + TopStepHeight + StepHeight * (step - 2);
}

// The bottom step is taller too, but StepTop needs no case for it, because no step lies below it.
int StepHeightOf(int step)
{
    return step == 1 ? TopStepHeight : step == RetirementLadderSteps ? BottomStepHeight : StepHeight;
}
} // namespace

// Ladder step n shows picture number n + 1: "RetireScreen_02.jpg" lit, "RetireScreenON_02.jpg" dark.
std::string RetirementLadderPicture(int step, bool lit)
{
    // Twelve characters hold any 32-bit int with its sign and the closing zero. The number is
    // padded to two digits: step 1 gives "02", step 9 gives "10".
    char number[12];
    std::snprintf(number, sizeof number, "%02d", step + 1);
    return std::string(lit ? "RetireScreen_" : "RetireScreenON_") + number + ".jpg";
}

TFRetire2::TFRetire2() : MessageBoxForm("FRetire2", Width, Height, {})
{
    AddUnhighlightArea("Image1", {0, 0, Width, Height});
    Interface1 = AddImage("Interface1", {0, 0, LadderWidth, LadderTop}, "RetireScreen_01.jpg",
                          ScreenLook::UnnamedPlaceholder);
    AddText("Label3", {101, 25, 200, 30}, ScreenLook::TitlePoints, FontBold, ScreenLook::TitleColor)
        ->SetCaption("Retirement...");
    // Down to the ladder and in the smaller text, so that the longest description fits.
    Label1 = AddBodyText("Label1", {53, 68, 292, LadderTop - 68 - 4});
    Label1->SetFontSize(ScreenLook::TextPoints);
    Label1->SetFontColor(Colors::White);
    for (int step = 1; step <= RetirementLadderSteps; ++step) {
        const std::string n = std::to_string(step);
        const int top = StepTop(step);
        const int height = StepHeightOf(step);
        // The control takes the same number as its picture file, one more than the step: step 1 is
        // Interface2.
        Image* picture = AddImage("Interface" + std::to_string(step + 1), {0, top, LadderWidth, height},
                                  RetirementLadderPicture(step, false), ScreenLook::UnnamedPlaceholder);
        BindUnhighlight(*picture);
        LadderStep[size_t(step)] = picture;
        // Centres the 22-pixel label in its step: step 2, 38 high from y 175, has its label at
        // 183.
        Label* label = AddText("LabelStep" + n, {StepLabelLeft, top + (height - StepLabelHeight) / 2,
                                                 LadderWidth - StepLabelLeft - 8, StepLabelHeight},
                               ScreenLook::BoxTitlePoints, FontBold, Colors::White);
        label->Hide();
        LabelStep[size_t(step)] = label;
    }
    Interface14 = AddButton("Interface14", ContinueBounds, "RetireScreen_14.jpg", "RetireScreenON_14.jpg");
    AddButtonCaption("Label2", ContinueBounds, "Continue", 1);
    // A loop of its own, as the labels are tied to button 1, which is made only after the ladder.
    for (int step = 1; step <= RetirementLadderSteps; ++step) BindToButton(*LabelStep[size_t(step)], 1);
    // "Continue" reaches the window's bottom edge: the rim goes round it, over the ladder and the button.
    AddFrame()->SetPassesMouse(true);
}

BoxContent TFRetire2::Content() const
{
    BoxContent content{.topic = "Retirement...", .text = CaptionOf(Label1)};
    // ShowRetirementStep leaves at most one label visible, so this finds the title of the lit
    // step; with none lit, topic2 is not set.
    for (int step = 1; step <= RetirementLadderSteps; ++step)
        if (LabelStep[size_t(step)]->Visible()) content.topic2 = CaptionOf(LabelStep[size_t(step)]);
    return content;
}

// Rewrites every step, not just the new one, so that nothing stays lit from an earlier call.
// Position 3 gives step 3 "RetireScreen_04.jpg" and its title; a position outside the ladder, such
// as 0, leaves all steps dark and untitled.
void ShowRetirementStep(int32_t position, const std::string& title)
{
    for (int step = 1; step <= RetirementLadderSteps; ++step) {
        FRetire2->LadderStep[size_t(step)]->SetPicture(RetirementLadderPicture(step, step == position));
        FRetire2->LabelStep[size_t(step)]->SetCaption(step == position ? title : "");
        FRetire2->LabelStep[size_t(step)]->SetVisible(step == position);
    }
}

void CrewScreenCalls::ShowRetirementTitle(int32_t position, const std::string& title, const std::string& description)
{
    ShowRetirementStep(position, title);
    FRetire2->Label1->SetCaption(description);
    FRetire2->ShowModal();
}
