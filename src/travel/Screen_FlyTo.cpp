#include "travel/Screen_FlyTo.h"

#include "audio/SoundService.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Timer.h"
#include "shell/Screen_Look.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"
#include "travel/Arrival.h"
#include "travel/Flight.h"
#include "travel/FlightDays.h"
#include "travel/Screen_TravelScreenCalls.h"
#include "travel/TravelScreenService.h"

#include <optional>

TForm4* Form4 = nullptr;

namespace {

constexpr int DayIntervalMs = 50;
constexpr int WindowWidth = 320;
constexpr int WindowHeight = 230;
constexpr Rect SceneBounds{10, 10, 300, 150};
constexpr Rect TravellingBounds{20, 170, 140, 22};
constexpr Rect DaysBounds{170, 170, 40, 22};
constexpr Rect DaysLeftBounds{210, 170, 100, 22};

void ShowShipScene()
{
    Form4->Image1->SetPicture(GetShipScenePicture(PlayerShip[Ship::ShipClass], PlayerShip[Ship::Faction]));
}

// Arms the day timer; shows the window modally unless a flight already has it up, in which case
// the re-armed timer simply carries on.
void Fly(int32_t days, bool showDays)
{
    Form4->Timer1->Tag = days;
    if (showDays) Form4->ShowDaysLeft();
    Form4->Timer1->SetEnabled(true);
    PlayFlySound();
    if (!Form4->Visible()) Form4->ShowModal();
}

void StartInSystemFlight(bool toSpawn)
{
    const std::optional<int32_t> days = PlanInSystemFlight(toSpawn);
    if (!days) return;
    ShowShipScene();
    Fly(*days, true);
}

} // namespace

TForm4::TForm4() : Form("Form4", WindowWidth, WindowHeight), closeLock_(*this, FlyToCloseAllowed, CloseLock::AfterClose::Shut)
{
    SetCaption("Vizizide 5");
    // The boxes that a flight's days bring (news, an encounter, a fight's reward, a story) come up
    // over this window: it stands whole beside them in the rim of every box, on the sky it crosses.
    UseSkyGround(*this);
    AddWindowRim(*this);
    Image1 = AddImage("Image1", SceneBounds);
    Image1->SetStretch(true);
    Label7 = AddLabel("Label7", TravellingBounds, "Travelling...");
    Label2 = AddLabel("Label2", DaysBounds);
    Label1 = AddLabel("Label1", DaysLeftBounds, "days left...");
    for (Label* label : {Label7, Label2, Label1}) {
        label->SetTransparent(true);
        label->SetFontColor(ScreenLook::CaptionColor);
        label->SetFontSize(ScreenLook::CaptionPoints);
    }
    Timer1 = AddTimer("Timer1", DayIntervalMs, false);
    Timer1->OnTimer = [this](Timer& t) { Timer1Timer(t); };
}

void TForm4::ShowDaysLeft()
{
    int32_t days = Timer1->Tag;
    Label2->SetCaption((days < 10 ? " " : "") + std::to_string(days));
}

void TForm4::Timer1Timer(Timer&)
{
    Timer1->SetEnabled(false);
    const FlightDay day = FlyOneDay();
    if (day.gameEnded) {
        FlyToCloseAllowed = 1;
        Close();
        return;
    }
    Timer1->Tag -= 1;
    ShowDaysLeft();
    if (day.shipLost) Timer1->Tag = 0;
    if (Timer1->Tag > 0) {
        Timer1->SetEnabled(true);
    } else {
        ArriveFromFlight();
        FlyToCloseAllowed = 1;
        Close();
    }
    TravelScreens().UpdateShipsLog();
}

void TravelScreenCalls::StartFlightToLocation(int32_t, int32_t)
{
    StartInSystemFlight(false);
}

void TravelScreenCalls::StartFlightToSpawn(int32_t, int32_t)
{
    Form4->Timer1->SetEnabled(false);
    StartInSystemFlight(true);
}

void TravelScreenCalls::StartWormholeJump(int32_t length)
{
    int32_t days = WormholeJumpDays(length);
    ShowShipScene();
    Fly(days, false);
}
