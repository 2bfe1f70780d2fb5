/*
 * Passes the rules' calls on to the travel screen of the layout in use, so callers need not know
 * which of the two windows that is. Cursor and option caption redraws go to both windows instead.
 * Hiding for a fight and showing afterwards form a pair, joined by a flag that remembers whether
 * the flight window was open.
 */
#include "travel/Screen_TravelScreenCalls.h"

#include "platform/Application.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "shell/Screen_Layout.h"
#include "state/Variables.h"
#include "travel/Screen_FlyTo.h"
#include "travel/Screen_SystemView.h"
#include "travel/Screen_TradePriceLabels.h"
#include "travel/Screen_Travel.h"
#include "travel/Screen_TravelStatusRedraws.h"

namespace {
// The cursors and the option captions do not hand over between the layouts: callers outside the
// travel screen do not know the layout, so both windows get them.
template <class Draw>
void OnBothLayouts(Draw draw)
{
    // Both windows are dereferenced whichever is in use, so both must have been created before a
    // redraw comes through here.
    draw(static_cast<TForm2&>(*Form2));
    draw(static_cast<TForm2&>(*Form2_Big));
}
} // namespace

bool TravelScreenCalls::Visible() const { return AnyLayoutVisible(*Form2, *Form2_Big); }

void TravelScreenCalls::HidePanels()
{
    TForm2& travel = TravelScreenInUse();
    travel.OptionsPanel->Hide();
    // The normal layout's description goes too, whichever layout is in use.
    Form2->TargetDescriptionPanel->Hide();
    travel.TargetDescriptionPanel->Hide();
}

void TravelScreenCalls::HideForFight()
{
    TravelScreenInUse().Hide();
    flightWindowMadeWay_ = Form4->Visible();
    if (flightWindowMadeWay_) Form4->Hide();
}

void TravelScreenCalls::ShowAfterFight()
{
    // Read before the travel screen is shown, since showing it can change which form is on top.
    // The form found is shown again last, so that it ends up above the travel screen.
    Form* startedFrom = Application::Instance().TopModalForm();
    TravelScreenInUse().Show();
    if (flightWindowMadeWay_) Form4->Show();
    flightWindowMadeWay_ = false;
    if (startedFrom && startedFrom != &TravelScreenInUse() && startedFrom->Visible()) startedFrom->Show();
}

void TravelScreenCalls::Close() { TravelScreenInUse().Close(); }

bool TravelScreenCalls::FlightWindowVisible() const { return Form4->Visible(); }
void TravelScreenCalls::HideFlightWindow() { Form4->Hide(); }

void TravelScreenCalls::EndRunningFlight()
{
    // Returns only if the timer is off, the window is hidden and the tag is not above zero.
    // Otherwise the timer stops before the window closes, and closing is permitted first.
    if (!Form4->Timer1->Enabled() && !Form4->Visible() && Form4->Timer1->Tag <= 0) return;
    Form4->Timer1->SetEnabled(false);
    Form4->Timer1->Tag = 0;
    FlyToCloseAllowed = 1;
    Form4->Close();
}

void TravelScreenCalls::DrawSystemView(uint8_t redrawAll, int32_t system)
{
    ::DrawSystemView(TravelScreenInUse(), redrawAll, system);
}

// The leading :: is needed: without it the name would find this member, which takes no window, and
// the call would not compile.
void TravelScreenCalls::DrawSpawns() { ::DrawSpawns(TravelScreenInUse()); }
void TravelScreenCalls::RefreshStatusBars() { ::RefreshStatusBars(TravelScreenInUse()); }
void TravelScreenCalls::UpdateTravelBlindLabels() { ::UpdateTravelBlindLabels(TravelScreenInUse()); }
void TravelScreenCalls::UpdateShipsLog() { ::UpdateShipsLog(TravelScreenInUse()); }
void TravelScreenCalls::ShowLocationPrices(const LocationPriceTexts& prices)
{
    ::ShowLocationPrices(TravelScreenInUse(), prices);
}

void TravelScreenCalls::UpdateOptionButtonCaptions()
{
    OnBothLayouts([](TForm2& travel) { ::UpdateOptionButtonCaptions(travel); });
}

void TravelScreenCalls::PlaceSelectionCursor()
{
    OnBothLayouts([](TForm2& travel) { ::PlaceSelectionCursor(travel); });
}

void TravelScreenCalls::PlacePositionCursor()
{
    OnBothLayouts([](TForm2& travel) { ::PlacePositionCursor(travel); });
}

void TravelScreenCalls::PlaceMissionCursor()
{
    OnBothLayouts([](TForm2& travel) { ::PlaceMissionCursor(travel); });
}
