/*
 * Hides the travel screen and an open flight window for a fight and restores them afterwards. A
 * flag set while hiding decides whether the flight window returns, so hiding must come first.
 */
#include "travel/TravelScreenService.h"

#include "travel/Screen_FlyTo.h"
#include "travel/Screen_Travel.h"

namespace {
bool flightWindowMadeWay = false;
}

void HideTravelScreenForFight()
{
    if (TForm2* travel = TravelScreenInUse()) travel->Hide();
    flightWindowMadeWay = Form4 != nullptr && Form4->Visible();
    if (flightWindowMadeWay) Form4->Hide();
}

void ShowTravelScreenAfterFight()
{
    if (TForm2* travel = TravelScreenInUse()) travel->Show();
    if (flightWindowMadeWay) Form4->Show();
    flightWindowMadeWay = false;
}

void CloseTravelScreen()
{
    if (TForm2* travel = TravelScreenInUse()) travel->Close();
}
