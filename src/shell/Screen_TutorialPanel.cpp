/*
 * Builds the tutorial's full panel and its minimized twin, swaps one for the other, and points a
 * click marker at a control. Build comes first, since it sets the pointers that the other methods
 * use unchecked; PlaceBesideScreen, if wanted, follows while the form still has its own width.
 * ShowStep then sets the texts, widens the form, fits the panel to the explanation and shows it,
 * and HideAll takes the extra width away again. The marker functions keep no state: the arrow's
 * direction is read back from the name of the marker's picture.
 */
#include "shell/Screen_TutorialPanel.h"

#include "audio/SoundService.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "shell/Screen_Look.h"
#include "story/Screen_TutorialSteps.h"

#include <algorithm>

namespace {
// The tutorial's panels are green, so they read as the game's guide rather than part of a screen.
constexpr int Margin = 8;
constexpr int TitleHeight = 20;
constexpr int HeadingHeight = 16;
constexpr int ButtonHeight = 24;
constexpr int MinimizedWidth = 140;
constexpr int MinimizedHeight = 58;
constexpr int MinimizedBand = 24;  // under the twin's title
// 8 + 20 + 2 = 30. With the 104 pixels of PartsBelowExplanation, a panel needs more than 134 in
// height before the explanation gets any room.
constexpr int ExplanationTop = Margin + TitleHeight + 2;
constexpr int InstructionHeight = 3 * HeadingHeight;
// The heading, the instruction and the buttons under the explanation, with their margins.
constexpr int PartsBelowExplanation = HeadingHeight + InstructionHeight + Margin + ButtonHeight + Margin;
} // namespace

// The parts whose place depends on the panel's height are created at top 0, or with height 0, and
// get their real places from Arrange at the end.
void TutorialPanel::Build(Form& form, const Rect& bounds, Point minimizedAt, const Texts& texts,
                          const TutorialButtonNames& names)
{
    using namespace ScreenLook;
    const int inner = bounds.w - 2 * Margin;
    // Two equal buttons with a margin between them: for a width of 300, inner is 284 and each
    // button 138, so the left one spans 8 to 146 and the right one starts at 154.
    const int buttonWidth = (inner - Margin) / 2;

    Panel* panel = form.AddPanel("TutorialMessage_Panel", bounds, GlassColor);
    UseGlassPanel(*panel, TutorialAccent, ExplanationTop - 1);
    panel->Hide();
    AddScreenText(form, "TutorialMessage_Title", {Margin, Margin, inner, TitleHeight}, "Tutorial", HeadingPoints,
                  FontBold, TitleColor, TextAlign::Left, panel);
    PlayerMessage1_Text = AddScreenText(form, "PlayerMessage1_Text", {Margin, ExplanationTop, inner, 0},
                                        texts.explanation, TextPoints, FontNormal, TextColor, TextAlign::Left, panel);
    heading_ = AddScreenText(form, "TutorialMessage_Heading", {Margin, 0, inner, HeadingHeight}, "How to continue:",
                             TextPoints, FontBold, TextColor, TextAlign::Left, panel);
    Label10 = AddScreenText(form, "Label10", {Margin, 0, inner, InstructionHeight}, texts.instruction, TextPoints,
                            FontNormal, TextColor, TextAlign::Left, panel);
    Button* minimize = form.AddButton(names.minimize, {Margin, 0, buttonWidth, ButtonHeight}, "Minimize", panel);
    // The click handlers keep `this`, so this object must outlive the buttons' use of them.
    minimize->OnClick = [this](Control&) { MinimizeClick(); };
    Button* cancel = form.AddButton(names.cancel, {bounds.w - Margin - buttonWidth, 0, buttonWidth, ButtonHeight},
                                    "Cancel tutorial", panel);
    cancel->OnClick = [this](Control&) { CancelTutorialClick(); };
    UseGlassKey(*minimize), UseGlassKey(*cancel);

    Panel* twin = form.AddPanel("TutorialMessage_Panel_Minimized",
                                {minimizedAt.x, minimizedAt.y, MinimizedWidth, MinimizedHeight}, GlassColor);
    UseGlassPanel(*twin, TutorialAccent, MinimizedBand);
    twin->Hide();
    AddScreenText(form, "TutorialMessage_MinimizedTitle", {Margin, 2, MinimizedWidth - 2 * Margin, TitleHeight},
                  "Tutorial", HeadingPoints, FontBold, TitleColor, TextAlign::Left, twin);
    // The button's top is 58 - 8 - 24 = 26, two pixels below the title band of 24.
    Button* show = form.AddButton(names.show,
                                  {Margin, MinimizedHeight - Margin - ButtonHeight, MinimizedWidth - 2 * Margin, ButtonHeight},
                                  "Show tutorial", twin);
    show->OnClick = [this](Control&) { ShowTutorialClick(); };
    UseGlassKey(*show);

    // The members are set before Arrange, which works through them.
    TutorialMessage_Panel = panel;
    TutorialMessage_Panel_Minimized = twin;
    built_ = bounds;
    minimizedAt_ = minimizedAt;
    minimize_ = minimize;
    cancel_ = cancel;
    Arrange(bounds.h);
    // Registered last, when everything HideAll touches exists. The registration can be neither
    // copied nor moved, which makes the whole TutorialPanel so too and keeps the captured `this`
    // valid.
    registration_.emplace([this] { HideAll(); });
}

// Stacks the parts upwards from the bottom edge and leaves the rest to the explanation. A height
// of 200 puts the buttons at 168, the instruction at 112 and the heading at 96, so the explanation
// gets 96 - 30 = 66.
void TutorialPanel::Arrange(int height)
{
    const int buttonTop = height - Margin - ButtonHeight;
    const int instructionTop = buttonTop - Margin - InstructionHeight;
    const int headingTop = instructionTop - HeadingHeight;
    TutorialMessage_Panel->SetHeight(height);
    PlayerMessage1_Text->SetHeight(headingTop - ExplanationTop);
    heading_->SetTop(headingTop);
    Label10->SetTop(instructionTop);
    minimize_->SetTop(buttonTop);
    cancel_->SetTop(buttonTop);
}

void TutorialPanel::PlaceBesideScreen()
{
    // A width above 0 is what switches Widen and Narrow on. It must be read before the form is
    // widened, or the strip would count as part of the screen.
    screenWidth_ = TutorialMessage_Panel->Owner().ClientWidth();
}

Rect TutorialPanel::Home() const
{
    const Form& form = TutorialMessage_Panel->Owner();
    // Decided by the form's actual width, so a form that could not be widened falls back to the
    // built place. With a screen of 800 the strip's panel starts at x 808, y 8.
    if (screenWidth_ > 0 && form.ClientWidth() > screenWidth_) return {screenWidth_ + Margin, Margin, built_.w, built_.h};
    return built_;
}

void TutorialPanel::Widen()
{
    Form& form = TutorialMessage_Panel->Owner();
    // A screen of 800 and a panel of 300 give 1116: the panel with a margin on both sides.
    const int wide = screenWidth_ + built_.w + 2 * Margin;
    // The check for the width already reached matters to ShowStep: ShowPanel calls Widen again
    // after the fitting, and going on would reset the panel to its built height.
    if (screenWidth_ == 0 || form.ClientWidth() == wide || wide > Application::Instance().DesktopWidth()) return;
    // The form grows before Home is asked, because Home looks at the form's width.
    form.SetClientSize(wide, form.ClientHeight());
    // The strip is the window's own: its rim goes round it too.
    FitWindowRim(form);
    const Rect home = Home();
    TutorialMessage_Panel->SetBounds(home);
    TutorialMessage_Panel_Minimized->SetLeft(home.x);
    TutorialMessage_Panel_Minimized->SetTop(home.y);
}

// Undoes Widen: the form's own width returns and both panels go back to where Build put them.
// Without a strip, or when the form is already narrow, nothing changes.
void TutorialPanel::Narrow()
{
    Form& form = TutorialMessage_Panel->Owner();
    if (screenWidth_ == 0 || form.ClientWidth() == screenWidth_) return;
    form.SetClientSize(screenWidth_, form.ClientHeight());
    FitWindowRim(form);
    TutorialMessage_Panel->SetBounds(built_);
    TutorialMessage_Panel_Minimized->SetLeft(minimizedAt_.x);
    TutorialMessage_Panel_Minimized->SetTop(minimizedAt_.y);
}

void TutorialPanel::FitExplanation()
{
    const Rect home = Home();
    const int needed = static_cast<int>(PlayerMessage1_Text->Lines().size()) * PlayerMessage1_Text->LineHeight();
    // Measured from the built height, so a short text after a long one shrinks the panel again.
    // With a built height of 200, six lines of 14 pixels need 30 + 84 + 104 = 218.
    const int height = std::max(home.h, ExplanationTop + needed + PartsBelowExplanation);
    const int bottom = TutorialMessage_Panel->Owner().ClientHeight();
    // Moves up only as far as the form's bottom demands: a height of 218 in a form of 600 turns a
    // top of 450 into 382. A panel taller than the form starts at 0, which keeps its title in
    // view.
    TutorialMessage_Panel->SetTop(std::max(0, std::min(home.y, bottom - height)));
    Arrange(height);
}

void TutorialPanel::ShowPanel()
{
    Widen();
    TutorialMessage_Panel->Show();
    TutorialMessage_Panel_Minimized->Hide();
}

// The order counts: fitting reads the lines of the new caption, and it starts from the place that
// Widen has chosen.
void TutorialPanel::ShowStep(const std::string& explanation, const std::string& instruction)
{
    PlayerMessage1_Text->SetCaption(explanation);
    Label10->SetCaption(instruction);
    Widen();
    FitExplanation();
    ShowPanel();
    TutorialMessage_Panel->BringToFront();
}

void TutorialPanel::HideAll()
{
    TutorialMessage_Panel->Hide();
    TutorialMessage_Panel_Minimized->Hide();
    // Also runs when nothing is showing, as a registered callback; Narrow then finds the form at
    // its own width and returns.
    Narrow();
}

// The form stays wide, because the twin lies in the same strip as the full panel.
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
    // Nothing is hidden here; the panels go when HideTutorialPanels runs the callback registered
    // in Build.
    AskEndTutorial();
}

namespace {
// How far past the marker's side its tip points: a marker touching its target points inside it.
constexpr int TipReach = 4;

// The marker pictures by arrow, after the layout's prefix; the placeholder's caption shows the arrow too.
struct ArrowLook {
    MarkerArrow arrow;
    const char* picture;
    const char* caption;
};
// Each picture name begins with ArrowStem, which the functions below rely on to find where the
// layout's prefix ends. A new MarkerArrow value needs a row here.
constexpr ArrowLook ArrowLooks[] = {
    {MarkerArrow::Down, "TutorialArrow.jpg", "▼"},
    {MarkerArrow::Up, "TutorialArrowUp.jpg", "▲"},
    {MarkerArrow::Left, "TutorialArrowLeft.jpg", "◀"},
    {MarkerArrow::Right, "TutorialArrowRight.jpg", "▶"},
};
constexpr const char* ArrowStem = "TutorialArrow";

void TurnArrow(Image& marker, MarkerArrow arrow)
{
    const std::string picture = TurnedMarkerPicture(marker.PictureName(), arrow);
    // The picture is set only when its name changes, so pointing the same way again does not load
    // it anew.
    if (marker.PictureName() != picture) marker.SetPicture(picture);
    for (const ArrowLook& look : ArrowLooks)
        if (look.arrow == arrow) marker.SetCaption(look.caption);
}
} // namespace

void PointClickMarker(Image& marker, Timer& blink, const Control& target, MarkerSide side)
{
    // Bounds are relative to the parent: add up the chain to reach the form's coordinates.
    Point place{target.Left(), target.Top()};
    for (const Control* parent = target.Parent(); parent != nullptr; parent = parent->Parent()) {
        place.x += parent->Left();
        place.y += parent->Top();
    }
    const Rect& size = marker.Bounds();
    const Rect& aim = target.Bounds();
    // Starts centred on the target in both directions; each side then changes one coordinate. A 40
    // x 40 marker for a 100 x 30 target at (200, 50) starts at (230, 45).
    Point at{place.x + (aim.w - size.w) / 2, place.y + (aim.h - size.h) / 2};
    MarkerArrow arrow = MarkerArrow::Down;
    switch (side) {
    case MarkerSide::Above:
        // In that example 50 is at least 40, so the marker goes to y 10 and ends at the target's
        // top. With the target at y 20 it would go below, to y 50, pointing up.
        at.y = place.y >= size.h ? place.y - size.h : place.y + aim.h;
        arrow = place.y >= size.h ? MarkerArrow::Down : MarkerArrow::Up;
        break;
    case MarkerSide::Right:
        at.x = place.x + aim.w;
        arrow = MarkerArrow::Left;
        break;
    case MarkerSide::Left:
        at.x = place.x - size.w;
        arrow = MarkerArrow::Right;
        break;
    }
    TurnArrow(marker, arrow);
    // Its rounded face floats over the screen without the corners of its picture.
    marker.SetTransparent(true);
    marker.SetPassesMouse(true);
    marker.SetBounds({at.x, at.y, size.w, size.h});
    marker.Show();
    marker.BringToFront();
    blink.SetEnabled(true);
}

std::string TurnedMarkerPicture(const std::string& shown, MarkerArrow arrow)
{
    // Everything before the last stem is kept: "Big_TutorialArrow.jpg" turned up becomes
    // "Big_TutorialArrowUp.jpg". An empty name has an empty prefix and yields the plain picture
    // name.
    const std::string prefix = shown.substr(0, std::min(shown.rfind(ArrowStem), shown.size()));
    for (const ArrowLook& look : ArrowLooks)
        if (look.arrow == arrow) return prefix + look.picture;
    return shown;
}

MarkerArrow ClickMarkerArrow(const Image& marker)
{
    const std::string& name = marker.PictureName();
    const size_t stem = name.rfind(ArrowStem);
    for (const ArrowLook& look : ArrowLooks)
        if (stem != std::string::npos && name.compare(stem, std::string::npos, look.picture) == 0) return look.arrow;
    // A name that matches no row counts as pointing down.
    return MarkerArrow::Down;
}

Point ClickMarkerTip(const Image& marker)
{
    const Rect r = marker.ScreenRect();
    switch (ClickMarkerArrow(marker)) {
    case MarkerArrow::Up: return {r.x + r.w / 2, r.y - TipReach};
    case MarkerArrow::Left: return {r.x - TipReach, r.y + r.h / 2};
    case MarkerArrow::Right: return {r.x + r.w - 1 + TipReach, r.y + r.h / 2};
    case MarkerArrow::Down: break;
    }
    // r.y + r.h - 1 is the marker's last row. A 40-pixel marker at y 10 has its tip at 10 + 39 + 4
    // = 53, inside a target that begins at 50.
    return {r.x + r.w / 2, r.y + r.h - 1 + TipReach};
}

void HideClickMarker(Image& marker, Timer& blink)
{
    blink.SetEnabled(false);
    marker.Hide();
}
