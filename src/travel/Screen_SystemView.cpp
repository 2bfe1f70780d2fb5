#include "travel/Screen_SystemView.h"

#include "platform/Font.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SpawnRecord.h"
#include "trade/TradeScreensService.h"
#include "travel/LocationPictures.h"
#include "travel/Screen_Travel.h"
#include "travel/TravelScreenService.h"

#include <string>
#include <vector>

namespace {

constexpr int LastDrawnLocation = 10;  // controls 11..15 exist but stay hidden

// Where a location's name and price label sit against its picture, and a spawn's name against
// its picture; scaled with the player's UI scale only, never with the layout.
constexpr Point NameOffset{-47, 38};
constexpr int PriceBelowName = 14;
constexpr Point SpawnNameOffset{-15, 34};
constexpr int AbovePictureGap = 2;  // a label moved above its picture, to keep clear of another
// Seven digits: more than any good fetches.
constexpr const char* LongestPrice = "$ 8888888";

// How far each cursor's corner lies up and left of its target's stored position, in every layout.
constexpr Point SelectionOnLocation{13, 14};
constexpr Point SelectionOnSpawn{14, 13};
constexpr Point PositionOnLocation{13, 13};
constexpr Point PositionOnSpawn{13, 14};
constexpr Point MissionOnLocation{13, 15};

struct SpawnLook {
    const char* picture;
    const char* name;
};

SpawnLook LookOfSpawn(int32_t type)
{
    switch (type) {
    case Spawn::Lifepod: return {"lifepod.jpg", "Lifepod"};
    case Spawn::Treasure: return {"treasure.jpg", "Treasure"};
    case Spawn::GhostShip: return {"ghostship.jpg", "Ghost ship"};
    case Spawn::AlienArtifact: return {"alienartifact.jpg", "Artifact"};
    case Spawn::OwnFleet: return {"ghostship.jpg", "Your fleet"};
    case Spawn::SpyData:
    case Spawn::TraitorData: return {"secretdata.jpg", "Secret data"};
    default: return {"lifepod.jpg", "?"};
    }
}

bool SystemInTables(int32_t system)
{
    return system >= 0 && system <= LastSystem;
}

// The row of location n (0..10) of a system, or null outside the tables.
const TDataRow* LocationRow(int32_t system, int32_t n)
{
    if (!SystemInTables(system) || n < 0 || n > LastLocation) return nullptr;
    return &Locations[system][n];
}

// The row of spawn slot k (1..4) of the ship's system, or null outside the tables.
const TDataRow* ShipSystemSpawnRow(int32_t k)
{
    const int32_t system = PlayerShip[Ship::System];
    if (!SystemInTables(system) || k < 1 || k > LastSpawn) return nullptr;
    return &Spawns[system][k];
}

// A table position in this layout's pixels: through the UI scale, then the layout's scale.
Point ViewPosition(const TForm2& screen, const TDataRow& row, int xField, int yField)
{
    return screen.Layout().Scale(Point{ScaleToScreen(row[xField]), ScaleToScreen(row[yField])});
}

// Cursors go by the stored position with the layout's scale alone.
void PlaceCursor(const TForm2& screen, Shape& cursor, const TDataRow& row, int xField, int yField, Point offset)
{
    const Point at = screen.Layout().Scale(Point{row[xField], row[yField]});
    cursor.SetLeft(at.x - offset.x);
    cursor.SetTop(at.y - offset.y);
    cursor.Show();
}

// What the system view's texts already cover, so that the next one keeps clear of it.
class PrintedArea {
public:
    bool Clear(Label& label) const
    {
        for (const Rect& line : label.PrintedLines())
            for (const Rect& taken : taken_)
                if (!line.Intersect(taken).Empty()) return false;
        return true;
    }
    void Take(Label& label)
    {
        for (const Rect& line : label.PrintedLines()) taken_.push_back(line);
    }
    void Take(const Rect& rect) { taken_.push_back(rect); }

private:
    std::vector<Rect> taken_;
};

// The height of one of the label's lines, and of all of them: a whole line each.
int FittedLineHeight(Label& label)
{
    const FittedText& fitted = label.Fitted();
    return MeasureText("", fitted.pixelSize, fitted.style).height;
}

int LinesHeight(Label& label)
{
    return int(label.Fitted().lines.size()) * FittedLineHeight(label);
}

// Puts the label at its place under its picture, or above the picture when it would print there
// over a text already placed (the places come from the galaxy's tables and some lie close); then
// takes its area.
void PlaceClearOfOthers(Label& label, Point below, int pictureTop, int blockHeight, PrintedArea& area)
{
    label.SetLeft(below.x);
    label.SetTop(below.y);
    if (!area.Clear(label)) {
        label.SetTop(pictureTop - blockHeight - AbovePictureGap);
        if (!area.Clear(label)) label.SetTop(below.y);
    }
    area.Take(label);
}

// A location's price under its name, whether or not the trade window shows prices now: the rows
// and width of the longest price it may show, and of what it shows.
void TakePrice(PrintedArea& area, Label& price)
{
    const Rect box = price.ScreenRect();
    const int width = MeasureText(LongestPrice, price.PixelSize(), price.FontStyles()).width;
    const TextInk ink = MeasureTextInk(LongestPrice, price.PixelSize(), price.FontStyles());
    area.Take(Rect{box.x + (box.w - width) / 2, box.y + ink.top, width, ink.height});
    area.Take(price);
}

void DrawLocations(TForm2& screen, int32_t system)
{
    for (int n = 1; n <= TravelPlanetControls; ++n) {
        screen.Pic_Planet[n]->Hide();
        screen.Text_Planet[n]->Hide();
    }
    PrintedArea area;
    for (int n = 1; n <= LastDrawnLocation; ++n) {
        const TDataRow* row = LocationRow(system, n);
        if (row == nullptr || (*row)[Loc::Exists] <= 0) continue;
        const Point at = ViewPosition(screen, *row, Loc::X, Loc::Y);
        Image& picture = *screen.Pic_Planet[n];
        picture.SetPicture(GetLocationSmallPicture((*row)[Loc::Picture]));
        picture.SetLeft(at.x);
        picture.SetTop(at.y);
        picture.Show();

        Label& name = *screen.Text_Planet[n];
        name.SetCaption(LocationTexts[system][n][Loc::TextName]);
        name.Show();
        // A name that wraps would have its price printed over its second line: the price goes under
        // its last line instead.
        const bool wraps = name.Fitted().lines.size() > 1;
        const int priceBelow = wraps ? LinesHeight(name) : ScaleToScreen(PriceBelowName);
        const Point below{at.x + ScaleToScreen(NameOffset.x), at.y + ScaleToScreen(NameOffset.y)};
        PlaceClearOfOthers(name, below, at.y, priceBelow + FittedLineHeight(name), area);

        Label& price = *screen.Price_Planet[n];
        price.SetLeft(name.Left());
        price.SetTop(name.Top() + priceBelow);
        TakePrice(area, price);
    }
}

// The area of the locations' names and prices now on the view.
PrintedArea LocationTextArea(TForm2& screen)
{
    PrintedArea area;
    for (int n = 1; n <= TravelPlanetControls; ++n) {
        if (!screen.Text_Planet[n]->Visible()) continue;
        area.Take(*screen.Text_Planet[n]);
        TakePrice(area, *screen.Price_Planet[n]);
    }
    return area;
}

} // namespace

void DrawSystemView(TForm2& screen, uint8_t redrawAll, int32_t system)
{
    if (redrawAll == 1) DrawLocations(screen, system);

    // The links that draw on the layout in use reach it through their services; the cursors,
    // which do not hand over, are placed on this window.
    TravelScreens().UpdateShipsLog();
    TravelScreens().RefreshStatusBars();
    PlaceSelectionCursor(screen);
    PlacePositionCursor(screen);
    PlaceMissionCursor(screen);
    TravelScreens().UpdateOptionButtonCaptions();
    TradeScreens().ShowTargetDescription();
    TradeScreens().RefreshTradeWindow();
    DrawSpawns(screen);
    TravelScreens().UpdateTravelBlindLabels();
}

void DrawSpawns(TForm2& screen)
{
    PrintedArea area = LocationTextArea(screen);
    for (int k = 1; k <= TravelSpawnControls; ++k) {
        Image& picture = *screen.Spawn[k];
        Label& name = *screen.SpawnText[k];
        const TDataRow* row = ShipSystemSpawnRow(k);
        if (row == nullptr || (*row)[Spawn::Present] != 1) {
            picture.Hide();
            name.Hide();
            continue;
        }
        const SpawnLook look = LookOfSpawn((*row)[Spawn::Type]);
        const Point at = ViewPosition(screen, *row, Spawn::X, Spawn::Y);
        picture.SetPicture(look.picture);
        picture.SetLeft(at.x);
        picture.SetTop(at.y);
        picture.Show();
        name.SetCaption(look.name);
        name.Show();
        const Point below{at.x + ScaleToScreen(SpawnNameOffset.x), at.y + ScaleToScreen(SpawnNameOffset.y)};
        PlaceClearOfOthers(name, below, at.y, LinesHeight(name), area);
    }
}

void PlaceSelectionCursor(TForm2& screen)
{
    Shape& cursor = *screen.SideCursor;
    if (SelectedLocation > 0) {
        if (const TDataRow* row = LocationRow(SelectedSystem, SelectedLocation))
            return PlaceCursor(screen, cursor, *row, Loc::X, Loc::Y, SelectionOnLocation);
    } else if (SelectedLocation < 0) {
        if (const TDataRow* row = ShipSystemSpawnRow(-SelectedLocation))
            return PlaceCursor(screen, cursor, *row, Spawn::X, Spawn::Y, SelectionOnSpawn);
    }
    cursor.Hide();
}

void PlacePositionCursor(TForm2& screen)
{
    Shape& cursor = *screen.TopCursor;
    const int32_t position = PlayerShip[Ship::Location];
    if (position >= 0) {
        if (const TDataRow* row = LocationRow(SelectedSystem, position))
            return PlaceCursor(screen, cursor, *row, Loc::X, Loc::Y, PositionOnLocation);
    } else if (const TDataRow* row = ShipSystemSpawnRow(-position)) {
        return PlaceCursor(screen, cursor, *row, Spawn::X, Spawn::Y, PositionOnSpawn);
    }
    // A position outside the tables (only a damaged state) leaves the cursor where it was.
}

void PlaceMissionCursor(TForm2& screen)
{
    Shape& cursor = *screen.MissionCursor;
    const int32_t target = ActiveMission[Mission::TargetLocation];
    const int32_t system = PlayerShip[Ship::System];
    const bool shown = ActiveMission[Mission::Present] >= 1 && target >= 1 && PlayerShip[Ship::Location] != target &&
                       system == ActiveMission[Mission::TargetSystem];
    const TDataRow* row = shown ? LocationRow(system, target) : nullptr;
    if (row == nullptr) return cursor.Hide();
    PlaceCursor(screen, cursor, *row, Loc::X, Loc::Y, MissionOnLocation);
}
