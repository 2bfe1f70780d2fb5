// The look the shell's screens share with the message boxes, so that every screen reads as part
// of one game even while its pictures are placeholders: a warm gold for titles, a pale blue-white
// for text, white captions on picture buttons.
#pragma once

#include "platform/Canvas.h"
#include "platform/Font.h"
#include "platform/Geometry.h"

#include <string>

class Button;
class Control;
class TextControl;
class Form;
class Image;
class Label;
class Panel;
class Shape;

namespace ScreenLook {
inline constexpr Color TitleColor{255, 210, 90};
inline constexpr Color TextColor{225, 230, 240};
inline constexpr Color CaptionColor = Colors::White;
inline constexpr Color PanelColor{24, 30, 44};
// The glass every window stands on: the colour of the picture set's bare slices, so that a window's
// ground and the pictures laid on it join without an edge.
inline constexpr Color GlassColor{20, 32, 54};
// The tutorial's accent: its panels are glass tinted green, as the coalition's glass is.
inline constexpr Color TutorialAccent{61, 184, 94};
inline constexpr Color FrameColor{120, 140, 170};
inline constexpr int TitlePoints = 14;
inline constexpr int HeadingPoints = 11;
inline constexpr int TextPoints = 9;
inline constexpr int CaptionPoints = 11;
// The message boxes are small: their title is smaller and their text larger than a screen's.
inline constexpr int BoxTitlePoints = 12;
inline constexpr int BoxTextPoints = 10;
inline constexpr int HeaderTitleHeight = 32;
// A picture that a caption label names: its placeholder stays without text of its own.
inline constexpr const char* UnnamedPlaceholder = " ";
// The labels of the mode for the visually impaired: small bold yellow text.
inline constexpr Color BlindLabelColor{255, 255, 0};
inline constexpr int BlindLabelPoints = 7;
} // namespace ScreenLook

// A transparent text label on the screen (or inside `parent`).
Label* AddScreenText(Form& form, const std::string& name, const Rect& bounds, const std::string& caption,
                     int points, unsigned style, Color color, TextAlign align = TextAlign::Left,
                     Control* parent = nullptr);
// The header of a screen: the picture `Interface1` across the top, `height` tall, with the
// screen's title centred on it in the label `titleName`. Returns the picture.
Image* AddScreenHeader(Form& form, const std::string& picture, int height, const std::string& titleName,
                       const std::string& title);
// The caption on a picture button: white, bold, with a dark shadow that keeps it readable on a lit
// face, centred both ways over the picture.
Label* AddButtonCaption(Form& form, const std::string& name, const Rect& bounds, const std::string& caption,
                        Control* parent = nullptr);
// Whether a window's glass has a header band: only a window whose title lies there has one.
enum class TitleBand { Shown, None };
// The picture of the glass ground of a window of that size: a gradient lit from the upper left,
// a header band (unless untitled), a frame and a rim light, drawn for every window of the game.
std::string GlassGroundPicture(int width, int height, TitleBand band = TitleBand::Shown);
// Lays the window on the glass ground instead of the black of a bare form; its flat colour stays
// where the picture is missing.
void UseGlassGround(Form& form, TitleBand band = TitleBand::Shown);
// Lays a window of space (the sensors, the fleet battle, the flight) on the window's sky, dimmed
// so that its blips, lines and texts read on it.
void UseSkyGround(Form& form);
// The light rim around a window without a title bar, over the edge of its whole client area.
Shape* AddWindowRim(Form& form);
// A window that grew or shrank keeps its rim (if it has one) round its whole client area.
void FitWindowRim(Form& form);
// A panel in the glass look of the windows' ground tinted by its accent, with a header band
// `headerBand` tall under its title (none at 0), and a plain button on it as a lit glass key.
void UseGlassPanel(Panel& panel, Color accent, int headerBand = 0);
// A box drawn as a shape (a message on a screen) in the glass of the windows' ground, with no
// outline of its own: the glass has its rim.
void UseGlassBox(Shape& box, int headerBand = 0);
void UseGlassKey(Button& button);
// The hints that rest under the mouse as small glass boxes with the screens' pale text.
void UseGlassTooltips();
// An input field (a list, a text box, an edit field) as dark glass with the screens' pale text.
void UseGlassField(TextControl& field);
