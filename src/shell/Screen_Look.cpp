/*
 * Gives windows and controls their shared colours, fonts and glass faces. The Add functions create
 * a control on a form, style it and return it, while the Use functions restyle something that
 * exists already. The glass colours are kept here as constants, and tinted variants are mixed from
 * them by Tinted. Grounds and rims are measured from the form's client area, so the form needs its
 * size before they are applied.
 */
#include "shell/Screen_Look.h"

#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Shape.h"
#include "platform/TextControl.h"
#include "platform/Tooltip.h"

Label* AddScreenText(Form& form, const std::string& name, const Rect& bounds, const std::string& caption,
                     int points, unsigned style, Color color, TextAlign align, Control* parent)
{
    // The form is given the label by name and parent; the caller gets a plain pointer for later
    // changes.
    Label* label = form.Add<Label>(name, bounds, parent);
    label->SetCaption(caption);
    label->SetFontSize(points);
    label->SetFontStyle(style);
    label->SetFontColor(color);
    label->SetAlignment(align);
    label->SetTransparent(true);
    label->SetWordWrap(true);
    return label;
}

Label* AddButtonCaption(Form& form, const std::string& name, const Rect& bounds, const std::string& caption,
                        Control* parent)
{
    Label* label = AddScreenText(form, name, bounds, caption, ScreenLook::CaptionPoints, FontBold,
                                 ScreenLook::CaptionColor, TextAlign::Centre, parent);
    label->SetLayout(VerticalAlign::Centre);
    label->SetShadowed(true);
    return label;
}

Image* AddScreenHeader(Form& form, const std::string& picture, int height, const std::string& titleName,
                       const std::string& title)
{
    using namespace ScreenLook;
    const int width = form.ClientWidth();
    Image* header = form.AddImage("Interface1", {0, 0, width, height}, picture, UnnamedPlaceholder);
    // Centres the title's 32-pixel strip in the header: a height of 60 puts it at (60 - 32) / 2 =
    // 14. A header lower than 32 would give a negative top.
    AddScreenText(form, titleName, {0, (height - HeaderTitleHeight) / 2, width, HeaderTitleHeight}, title,
                  TitlePoints + 2, FontBold, TitleColor, TextAlign::Centre);
    return header;
}

namespace {
constexpr Color GlassKeyColor{47, 101, 149};  // the lit glass of the picture set's faces
constexpr Color GlassRimColor{92, 166, 220};  // and the light along their edges
constexpr Color FieldColor{10, 16, 30};
// The picture set's window ground: its gradient, header band, the line under the band and frame.
constexpr Color GroundTop{27, 42, 68};
constexpr Color GroundBottom{13, 21, 37};
constexpr Color GroundBand{42, 68, 104};
constexpr Color GroundBandLine{40, 84, 120};
constexpr Color GroundFrame{58, 84, 120};

// Mixes each channel by weight, with percent from 0 (all glass) to 100 (all accent), and drops the
// fraction. GlassColor with TutorialAccent at 22 gives red (20 * 78 + 61 * 22) / 100 = 29, green
// 65 and blue 62.
Color Tinted(Color glass, Color accent, int percent)
{
    auto mix = [percent](uint8_t a, uint8_t b) { return uint8_t((a * (100 - percent) + b * percent) / 100); };
    return {mix(glass.r, accent.r), mix(glass.g, accent.g), mix(glass.b, accent.b)};
}
} // namespace

// The size is part of the name: 584 by 581 gives "WindowGround_584x581.jpg", or
// "WindowGround_584x581_untitled.jpg" without a band. A window of a new size therefore asks for a
// picture of its own.
std::string GlassGroundPicture(int width, int height, TitleBand band)
{
    return "WindowGround_" + std::to_string(width) + "x" + std::to_string(height) +
           (band == TitleBand::None ? "_untitled" : "") + ".jpg";
}

void UseGlassGround(Form& form, TitleBand band)
{
    form.SetColor(ScreenLook::GlassColor);
    form.SetGroundPicture(GlassGroundPicture(form.ClientWidth(), form.ClientHeight(), band));
    form.SetGroundRimmed(true);
}

void UseSkyGround(Form& form)
{
    constexpr uint8_t DimmedSky = 150;  // of 255
    form.SetSkyGround(DimmedSky);
}

namespace {
// The name is the only link between the two functions below: FitWindowRim finds the rim by it, so
// no other control on a form may use it.
constexpr const char* WindowRimName = "Frame";
}

Shape* AddWindowRim(Form& form)
{
    Shape* rim = form.AddShape(WindowRimName, {0, 0, form.ClientWidth(), form.ClientHeight()});
    rim->SetBrush(Colors::Black, true);
    rim->SetPen(ScreenLook::FrameColor, 2);
    return rim;
}

void FitWindowRim(Form& form)
{
    // Without a rim nothing happens, so this can be called for any form after a resize.
    if (Control* rim = form.FindControl(WindowRimName)) rim->SetBounds({0, 0, form.ClientWidth(), form.ClientHeight()});
}

void UseGlassPanel(Panel& panel, Color accent, int headerBand)
{
    // Faces take 22 percent of the accent, the band's line and the frame twice that, 44, so the
    // edges show the accent more strongly. Tint must stay at 50 or below, or the doubled share
    // would pass 100.
    constexpr int Tint = 22;
    panel.SetColor(Tinted(ScreenLook::GlassColor, accent, Tint));
    panel.SetGlass({.top = Tinted(GroundTop, accent, Tint),
                    .bottom = Tinted(GroundBottom, accent, Tint),
                    .band = Tinted(GroundBand, accent, Tint),
                    .bandLine = Tinted(GroundBandLine, accent, 2 * Tint),
                    .frame = Tinted(GroundFrame, accent, 2 * Tint),
                    .bandHeight = headerBand});
}

// Uses the ground colours untinted, so unlike a panel the box takes no accent.
void UseGlassBox(Shape& box, int headerBand)
{
    box.SetBrush(ScreenLook::GlassColor);
    box.SetPen(ScreenLook::GlassColor, 0);
    box.SetGlass({.top = GroundTop,
                  .bottom = GroundBottom,
                  .band = GroundBand,
                  .bandLine = GroundBandLine,
                  .frame = GroundFrame,
                  .bandHeight = headerBand});
}

void UseGlassKey(Button& button)
{
    button.SetColor(GlassKeyColor);
    button.SetFontColor(Colors::White);
    button.SetLook({.frame = GlassRimColor, .bevel = false});
}

void UseGlassField(TextControl& field)
{
    field.SetColor(FieldColor);
    field.SetFontColor(ScreenLook::TextColor);
    // The selected row and the scroll thumb share the face colour of the glass keys, so a change
    // to GlassKeyColor reaches lists as well as buttons.
    field.SetLook({.frame = ScreenLook::FrameColor,
                   .selectedFace = GlassKeyColor,
                   .selectedText = Colors::White,
                   .scrollTrack = ScreenLook::GlassColor,
                   .scrollThumb = GlassKeyColor});
}

void UseGlassTooltips()
{
    // Set on the one Tooltip instance rather than on a form, so no screen has to repeat it. The
    // top of the face is glass with 45 percent key colour, which comes to 32, 63, 96.
    Tooltip::Instance().SetLook({.faceTop = Tinted(ScreenLook::GlassColor, GlassKeyColor, 45),
                                 .faceBottom = FieldColor,
                                 .frame = GlassRimColor,
                                 .rim = Tinted(GlassKeyColor, Colors::White, 25),
                                 .text = ScreenLook::TextColor});
}
