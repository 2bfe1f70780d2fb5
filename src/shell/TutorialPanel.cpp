/*
 * Builds a tutorial panel of fixed size and its minimized twin, swaps between them, and places a
 * blinking marker at a control. Build must run first, because the other methods use the panel and
 * label pointers it sets. A step then arrives through ShowStep, the buttons switch between panel
 * and twin, and the registered callback hides both. The two marker functions work only on the
 * image and timer they are given.
 */
#include "shell/TutorialPanel.h"

#include "audio/Sound.h"
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "shell/ScreenLook.h"
#include "story/Tutorial.h"

namespace {
// The tutorial's panels are green, so they read as the game's guide rather than part of a screen.
constexpr Color TutorialGreen{18, 70, 34};
constexpr int Margin = 8;
constexpr int TitleHeight = 20;
constexpr int HeadingHeight = 16;
constexpr int ButtonHeight = 24;
constexpr int MinimizedWidth = 140;
constexpr int MinimizedHeight = 58;
} // namespace

void TutorialPanel::Build(Form& form, const Rect& bounds, Point minimizedAt, const Texts& texts,
                          const TutorialButtonNames& names)
{
    using namespace ScreenLook;
    const int inner = bounds.w - 2 * Margin;
    // For a width of 260, inner is 244 and each button 118: the left one ends at 126 and the right
    // one starts at 134, a margin further on.
    const int buttonWidth = (inner - Margin) / 2;
    // The places are worked out upwards from the bottom edge. A height of 220 gives buttons at
    // 188, the instruction at 132 and the heading at 116, which leaves 116 - 30 = 86 for the
    // explanation; the height must exceed 134 to leave it anything.
    const int buttonTop = bounds.h - Margin - ButtonHeight;
    const int instructionHeight = 3 * HeadingHeight;
    const int instructionTop = buttonTop - Margin - instructionHeight;
    const int headingTop = instructionTop - HeadingHeight;
    const int explanationTop = Margin + TitleHeight + 2;

    Panel* panel = form.AddPanel("TutorialMessage_Panel", bounds, TutorialGreen);
    panel->SetBevel(true);
    panel->Hide();
    AddScreenText(form, "TutorialMessage_Title", {Margin, Margin, inner, TitleHeight}, "Tutorial", HeadingPoints,
                  FontBold, TitleColor, TextAlign::Left, panel);
    PlayerMessage1_Text = AddScreenText(form, "PlayerMessage1_Text",
                                        {Margin, explanationTop, inner, headingTop - explanationTop},
                                        texts.explanation, TextPoints, FontNormal, TextColor, TextAlign::Left, panel);
    AddScreenText(form, "TutorialMessage_Heading", {Margin, headingTop, inner, HeadingHeight}, "How to continue:",
                  TextPoints, FontBold, TextColor, TextAlign::Left, panel);
    Label10 = AddScreenText(form, "Label10", {Margin, instructionTop, inner, instructionHeight}, texts.instruction,
                            TextPoints, FontNormal, TextColor, TextAlign::Left, panel);
    Button* minimize = form.AddButton(names.minimize, {Margin, buttonTop, buttonWidth, ButtonHeight}, "Minimize", panel);
    // The handlers keep `this`, so the object must still exist whenever a button is clicked.
    minimize->OnClick = [this](Control&) { MinimizeClick(); };
    Button* cancel = form.AddButton(names.cancel, {bounds.w - Margin - buttonWidth, buttonTop, buttonWidth, ButtonHeight},
                                    "Cancel tutorial", panel);
    cancel->OnClick = [this](Control&) { CancelTutorialClick(); };

    Panel* twin = form.AddPanel("TutorialMessage_Panel_Minimized",
                                {minimizedAt.x, minimizedAt.y, MinimizedWidth, MinimizedHeight}, TutorialGreen);
    twin->SetBevel(true);
    twin->Hide();
    AddScreenText(form, "TutorialMessage_MinimizedTitle", {Margin, 2, MinimizedWidth - 2 * Margin, TitleHeight},
                  "Tutorial", HeadingPoints, FontBold, TitleColor, TextAlign::Left, twin);
    // Its top is 58 - 8 - 24 = 26, four pixels below the end of the twin's title at 22.
    Button* show = form.AddButton(names.show,
                                  {Margin, MinimizedHeight - Margin - ButtonHeight, MinimizedWidth - 2 * Margin, ButtonHeight},
                                  "Show tutorial", twin);
    show->OnClick = [this](Control&) { ShowTutorialClick(); };

    TutorialMessage_Panel = panel;
    TutorialMessage_Panel_Minimized = twin;
    // Comes after the panel pointers are set, since HideAll uses both. A further Build would
    // replace this registration instead of adding a second.
    registration_.emplace([this] { HideAll(); });
}

void TutorialPanel::ShowPanel()
{
    TutorialMessage_Panel->Show();
    TutorialMessage_Panel_Minimized->Hide();
}

// The texts change before the panel appears, so the previous step's words are not shown again. The
// explanation's box keeps the size from Build, however long the text.
void TutorialPanel::ShowStep(const std::string& explanation, const std::string& instruction)
{
    PlayerMessage1_Text->SetCaption(explanation);
    Label10->SetCaption(instruction);
    ShowPanel();
    // Raised on each step, above controls that came to the front in the meantime.
    TutorialMessage_Panel->BringToFront();
}

void TutorialPanel::HideAll()
{
    TutorialMessage_Panel->Hide();
    TutorialMessage_Panel_Minimized->Hide();
}

// The texts stay in the hidden panel, so ShowTutorialClick brings back the same step without
// setting them again.
void TutorialPanel::MinimizeClick()
{
    PlayButtonSound();
    TutorialMessage_Panel->Hide();
    TutorialMessage_Panel_Minimized->Show();
}

void TutorialPanel::ShowTutorialClick()
{
    PlayButtonSound();
    ShowPanel();
}

void TutorialPanel::CancelTutorialClick()
{
    PlayButtonSound();
    // Only asks; the panels stay as they are until HideAll is called.
    AskEndTutorial();
}

void PointClickMarker(Image& marker, Timer& blink, const Control& target)
{
    // Bounds are relative to the parent: add up the chain to reach the form's coordinates.
    Point place{target.Left(), target.Top()};
    for (const Control* parent = target.Parent(); parent != nullptr; parent = parent->Parent()) {
        place.x += parent->Left();
        place.y += parent->Top();
    }
    const Rect& size = marker.Bounds();
    // Centres the marker across the target: 40 pixels wide over a target of 100 at x 200 gives 200
    // + 30 = 230. A marker wider than its target sticks out on both sides.
    const int left = place.x + (target.Bounds().w - size.w) / 2;
    // Above the target when the marker's full height fits there, otherwise directly below. With a
    // height of 40, a target at y 50 puts it at 10, while one at y 20 and 30 high puts it at 50.
    const int top = place.y >= size.h ? place.y - size.h : place.y + target.Bounds().h;
    marker.SetBounds({left, top, size.w, size.h});
    marker.Show();
    marker.BringToFront();
    blink.SetEnabled(true);
}

// Reverses PointClickMarker: the timer stops first, then the marker goes. Its bounds are kept, but
// the next PointClickMarker sets the position anew.
void HideClickMarker(Image& marker, Timer& blink)
{
    blink.SetEnabled(false);
    marker.Hide();
}
