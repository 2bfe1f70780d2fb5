// The travel screen's redraws of the captain's status and the ship's log, for one layout's
// window: the screen's own handlers pass themselves, everyone else goes through TravelScreenService.h.
#pragma once

#include "travel/StatusFigures.h"

class TForm2;
struct ScreenLayout;

// Credits, shield and experience bars, ship icon and portrait, and the labels of the mode for the
// visually impaired that stand for them.
void RefreshStatusBars(TForm2& travel);
// The figures' pictures as the travel screen of the layout shows them.
StatusFigures StatusPicturesInLayout(const ScreenLayout& layout, StatusFigures figures);
// The captions of the hidden option buttons and the siege alert.
void UpdateOptionButtonCaptions(TForm2& travel);
// Shows and fills, or hides, the labels of the mode for the visually impaired.
void UpdateTravelBlindLabels(TForm2& travel);
// The ship's log lines and the star date above them.
void UpdateShipsLog(TForm2& travel);
