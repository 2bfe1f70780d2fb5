/*
 * Writes the captain's figures, the ship's log and the option captions into the controls of the
 * window it is given. Values are read afresh on each call and nothing is kept between calls.
 * Refreshing the status bars also refreshes the blind-mode labels, so the two agree.
 */
#include "travel/Screen_TravelStatusRedraws.h"

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "state/Variables.h"
#include "travel/Screen_Travel.h"
#include "travel/ShipLogText.h"
#include "travel/StatusFigures.h"

namespace {

// Labels 9 to 12 stand for the ship icon, the shield bar, the portrait and the experience bar.
constexpr int ShipLabel = 9;
constexpr int ShieldsLabel = 10;
constexpr int NameLabel = 11;
constexpr int ExperienceLabel = 12;

} // namespace

void RefreshStatusBars(TForm2& travel)
{
    const StatusFigures figures = StatusPicturesInLayout(travel.Layout(), ReadStatusFigures());
    travel.Label12->SetCaption(figures.credits);
    travel.Interface18->SetPicture(figures.shieldBar);
    travel.Interface19->SetPicture(figures.experienceBar);
    travel.Interface6->SetPicture(figures.shipIcon);
    travel.Interface3->SetPicture(figures.portrait);
    // The labels of the mode for the visually impaired say the same as the bars and icons.
    UpdateTravelBlindLabels(travel);
}

// The bars get the layout's prefix and the ship icon its renaming, while portrait and credits pass
// through unchanged. The figures come by value, so the caller's own copy keeps its plain names.
StatusFigures StatusPicturesInLayout(const ScreenLayout& layout, StatusFigures figures)
{
    figures.shieldBar = layout.Prefixed(figures.shieldBar);
    figures.experienceBar = layout.Prefixed(figures.experienceBar);
    figures.shipIcon = layout.Renamed(figures.shipIcon);
    return figures;
}

void UpdateOptionButtonCaptions(TForm2& travel)
{
    const OptionCaptions options = ReadOptionCaptions();
    // An option without a new caption keeps the one it shows.
    for (int n = 1; n <= TravelOptionCount; ++n)
        if (options.caption[n]) travel.OptionButton[n]->SetCaption(*options.caption[n]);
    travel.OstrandAlert_Panel->SetVisible(options.siegeAlert);
}

void UpdateTravelBlindLabels(TForm2& travel)
{
    const bool on = BlindMode == 1;
    // Visibility is set before the early return, so turning the mode off hides the labels. The
    // values are read only when they will be seen.
    for (int n = 1; n <= TravelBlindLabels; ++n) travel.BlindCompatibility_Label[n]->SetVisible(on);
    if (!on) return;
    const TravelBlindValues values = ReadTravelBlindValues();
    travel.BlindCompatibility_Label[ShipLabel]->SetCaption(values.ship);
    travel.BlindCompatibility_Label[ShieldsLabel]->SetCaption(values.shields);
    travel.BlindCompatibility_Label[NameLabel]->SetCaption(values.name);
    travel.BlindCompatibility_Label[ExperienceLabel]->SetCaption(values.experience);
}

void UpdateShipsLog(TForm2& travel)
{
    // Lines count from 1, and the window's layout decides how many there are.
    for (int line = 1; line <= travel.ShipsLogLines(); ++line) travel.NewsLabel[line]->SetCaption(ShipLogLine(line));
    travel.Label16->SetCaption(ShipLogHeading());
}
