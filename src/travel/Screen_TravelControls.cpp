// The controls of the travel screen that its redraws fill, in the normal layout's coordinates; the
// large layout scales them through its description. The pictures of the system view and their
// cursors are the same files in both layouts and keep their size: only their places scale.
#include "travel/Screen_Travel.h"

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Shape.h"
#include "shell/Screen_Look.h"

#include <string>

namespace {

// The system view. A location's name is centred under its picture, 47 left of it and 38 below.
constexpr int SystemPictureSize = 26;
constexpr Rect PlanetNameSize{0, 0, 122, 14};
constexpr Rect SpawnNameSize{0, 0, 56, 28};
constexpr int CursorSize = 52;
constexpr int CursorPen = 2;
constexpr Color SelectionCursorColor{140, 195, 255};
constexpr Color PositionCursorColor{90, 220, 120};
// The tutorial calls the mission target's ring a yellow target lock.
constexpr Color MissionCursorColor{255, 225, 0};
constexpr Color PriceColor{255, 255, 0};

// The captain's status along the top and in the right-hand column.
constexpr Rect CreditsBounds{30, 22, 150, 20};
constexpr Rect ShieldBarBounds{190, 18, 200, 20};
constexpr Rect ExperienceBarBounds{190, 48, 200, 20};
constexpr Rect SiegeAlertBounds{420, 16, 150, 44};
constexpr Color SiegeAlertColor{130, 20, 20};
constexpr Rect SiegeButtonBounds{110, 4, 36, 36};
constexpr Rect PortraitBounds{805, 50, 94, 120};
constexpr Rect ShipIconBounds{776, 182, 130, 80};

// The option buttons' panels, never shown.
constexpr Rect FirstOptionsPanelBounds{580, 16, 200, 30};
constexpr Rect SecondOptionsPanelBounds{580, 50, 270, 30};
constexpr int FirstPanelOptions = 3;
constexpr int OptionButtonWidth = 64;
constexpr int OptionButtonHeight = 26;
constexpr int OptionButtonPitch = 66;

// The ship's log fills the right-hand column below the ship icon, one line per news item.
constexpr Rect StarDateBounds{768, 274, 146, 30};
constexpr Rect ShipsLogBounds{768, 308, 146, 232};
// Kept clear below each entry of the log, so that one of three lines does not run into the next.
constexpr int ShipsLogEntryGap = 6;

// The blind-mode labels lie over what they stand for: the icons along the bottom, the status
// pictures and the story button; the first one, which turns the mode off, above the system view.
struct BlindLabelPlace {
    const char* over;     // the control it covers, or null for a place of its own
    Rect bounds;
    const char* caption;  // empty for the four that the redraw fills
};
constexpr int IconLabelsLeft = 20;
constexpr int IconLabelsTop = 546;
constexpr int IconLabelPitch = 105;
constexpr Rect IconLabelSize{0, 0, 100, 30};
constexpr BlindLabelPlace BlindLabelPlaces[TravelBlindLabels + 1] = {
    {},
    {nullptr, {30, 74, 460, 16}, "Compatibility mode for the visually impaired (Click to turn off!)"},
    {nullptr, {}, "Travel to this location"},
    {nullptr, {}, "Target info"},
    {nullptr, {}, "Trade menu"},
    {nullptr, {}, "Mission menu"},
    {nullptr, {}, "Ship sensor screen"},
    {nullptr, {}, "Galaxy map"},
    {nullptr, {}, "Options, save, load"},
    {"Interface6", {}, ""},
    {"Interface18", {}, ""},
    {"Interface3", {}, ""},
    {"Interface19", {}, ""},
    {"SwitchStoryButton", {}, "Story info"},
};
constexpr int FirstIconLabel = 2;
constexpr int LastIconLabel = 8;

std::string Numbered(const char* stem, int number, const char* ending = "")
{
    return stem + std::to_string(number) + ending;
}

Shape* AddCursor(Form& form, const char* name, ShapeKind kind, Color color)
{
    Shape* cursor = form.AddShape(name, {0, 0, CursorSize, CursorSize});
    cursor->SetKind(kind);
    cursor->SetBrush(Colors::Black, true);
    cursor->SetPen(color, CursorPen);
    cursor->Hide();
    return cursor;
}

Label* AddHiddenText(Form& form, const std::string& name, const Rect& size, Color color)
{
    Label* label = AddScreenText(form, name, size, "", ScreenLook::TextPoints, FontNormal, color, TextAlign::Centre);
    label->Hide();
    return label;
}

} // namespace

void TForm2::AddSystemView()
{
    constexpr Rect pictureSize{0, 0, SystemPictureSize, SystemPictureSize};
    for (int n = 1; n <= TravelPlanetControls; ++n) {
        Pic_Planet[n] = AddImage(Numbered("Pic_Planet", n), pictureSize);
        Pic_Planet[n]->SetStretch(true);
        Pic_Planet[n]->SetTransparent(true);  // the black space around a planet lets the map show through
        Pic_Planet[n]->Hide();
        Text_Planet[n] = AddHiddenText(*this, Numbered("Text_Planet", n), PlanetNameSize, ScreenLook::TextColor);
        Price_Planet[n] = AddHiddenText(*this, Numbered("Price_Planet", n), PlanetNameSize, PriceColor);
    }
    for (int k = 1; k <= TravelSpawnControls; ++k) {
        Spawn[k] = AddImage(Numbered("Spawn", k), pictureSize);
        Spawn[k]->SetStretch(true);
        Spawn[k]->SetTransparent(true);
        Spawn[k]->Hide();
        SpawnText[k] = AddHiddenText(*this, Numbered("Spawn", k, "Text"), SpawnNameSize, ScreenLook::TextColor);
    }
    SideCursor = AddCursor(*this, "SideCursor", ShapeKind::Square, SelectionCursorColor);
    TopCursor = AddCursor(*this, "TopCursor", ShapeKind::Circle, PositionCursorColor);
    MissionCursor = AddCursor(*this, "MissionCursor", ShapeKind::Circle, MissionCursorColor);
}

void TForm2::AddCaptainStatus()
{
    const ScreenLayout& layout = Layout();
    Label12 = AddScreenText(*this, "Label12", layout.Place("Label12", CreditsBounds), "$ 0",
                            layout.Scale(ScreenLook::HeadingPoints), FontBold, ScreenLook::TitleColor);
    Interface18 = AddImage("Interface18", layout.Place("Interface18", ShieldBarBounds));
    Interface19 = AddImage("Interface19", layout.Place("Interface19", ExperienceBarBounds));
    Interface6 = AddImage("Interface6", layout.Place("Interface6", ShipIconBounds));
    Interface3 = AddImage("Interface3", layout.Place("Interface3", PortraitBounds));
    for (Image* picture : {Interface18, Interface19, Interface6, Interface3}) picture->SetStretch(true);
    // A face is fitted whole into its slot, never squashed.
    Interface3->SetProportional(true);
    Interface3->SetCenter(true);

    OstrandAlert_Panel = AddPanel("OstrandAlert_Panel", layout.Place("OstrandAlert_Panel", SiegeAlertBounds),
                                  SiegeAlertColor);
    OstrandAlert_Panel->Hide();
    Image1 = AddImage("Image1", {0, 0, OstrandAlert_Panel->Width(), OstrandAlert_Panel->Height()}, "", "", "",
                      OstrandAlert_Panel);
    const Rect button = layout.Scale(SiegeButtonBounds);
    OstrandButton = AddImage("OstrandButton", button, "OstrandButton_04.jpg", "", "", OstrandAlert_Panel);
    // The alert's words keep to the panel left of its button, which would hide their end.
    Label* alert = AddScreenText(*this, "OstrandAlert_Text", {0, 0, button.x, OstrandAlert_Panel->Height()},
                                 "System under siege!", layout.Scale(ScreenLook::TextPoints), FontBold,
                                 Colors::White, TextAlign::Centre, OstrandAlert_Panel);
    alert->SetWordWrap(true);
    alert->SetLayout(VerticalAlign::Centre);
}

void TForm2::AddOptionButtons()
{
    const ScreenLayout& layout = Layout();
    Panel1 = AddPanel("Panel1", layout.Place("Panel1", FirstOptionsPanelBounds), ScreenLook::PanelColor);
    Panel7 = AddPanel("Panel7", layout.Place("Panel7", SecondOptionsPanelBounds), ScreenLook::PanelColor);
    for (int n = 1; n <= TravelOptionButtons; ++n) {
        const bool first = n <= FirstPanelOptions;
        const int column = first ? n - 1 : n - 1 - FirstPanelOptions;
        const Rect bounds{column * OptionButtonPitch, 0, OptionButtonWidth, OptionButtonHeight};
        OptionButton[n] = AddButton(Numbered("Option", n, "Button"), layout.Scale(bounds), "", first ? Panel1 : Panel7);
        UseGlassKey(*OptionButton[n]);
    }
    Panel1->Hide();
    Panel7->Hide();
}

void TForm2::AddBlindLabels()
{
    const ScreenLayout& layout = Layout();
    for (int n = 1; n <= TravelBlindLabels; ++n) {
        const BlindLabelPlace& place = BlindLabelPlaces[n];
        const std::string name = Numbered("BlindCompatibility_Label", n);
        Rect bounds = layout.Place(name, place.bounds);
        if (n >= FirstIconLabel && n <= LastIconLabel)
            bounds = layout.Scale(Rect{IconLabelsLeft + (n - FirstIconLabel) * IconLabelPitch, IconLabelsTop,
                                       IconLabelSize.w, IconLabelSize.h});
        if (place.over != nullptr) bounds = FindControl(place.over)->Bounds();
        BlindCompatibility_Label[n] =
            AddScreenText(*this, name, bounds, place.caption,
                          layout.Scale(ScreenLook::TextPoints), FontBold, ScreenLook::CaptionColor);
        // Opaque, so that its words replace those of the face it lies over instead of printing on them.
        BlindCompatibility_Label[n]->SetTransparent(false);
        BlindCompatibility_Label[n]->SetColor(ScreenLook::PanelColor);
        BlindCompatibility_Label[n]->Hide();
    }
}

void TForm2::AddShipsLog()
{
    const ScreenLayout& layout = Layout();
    const int points = layout.Scale(ScreenLook::TextPoints);
    Label16 = AddScreenText(*this, "Label16", layout.Place("Label16", StarDateBounds), "Ship´s log", points,
                            FontBold, ScreenLook::TitleColor);
    // Both layouts share the log's area; the large one fits more, shorter lines into it.
    const Rect area = layout.Scale(ShipsLogBounds);
    const int lines = ShipsLogLines();
    const int pitch = area.h / lines;
    for (int n = 1; n <= lines; ++n) {
        const Rect bounds{area.x, area.y + (n - 1) * pitch, area.w, pitch - layout.Scale(ShipsLogEntryGap)};
        // Plain white, unlike the screen's other texts: a line turns red under the pointer.
        NewsLabel[n] = AddScreenText(*this, Numbered("NewsLabel", n), bounds, " ", points, FontNormal,
                                     Colors::White);
    }
}
