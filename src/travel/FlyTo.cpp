#include "travel/FlyTo.h"

#include "platform/Timer.h"
#include "state/Variables.h"
#include "travel/TravelScreenService.h"

TForm4* Form4 = nullptr;

namespace {
constexpr int DayIntervalMs = 50;
}

TForm4::TForm4() : Form("Form4", 300, 200), closeLock_(*this, FlyToCloseAllowed, CloseLock::AfterClose::Shut)
{
    SetCaption("Vizizide 5");
    Timer1 = AddTimer("Timer1", DayIntervalMs, false);
}

bool FlightWindowVisible()
{
    return Form4 != nullptr && Form4->Visible();
}

void EndRunningFlight()
{
    if (Form4 == nullptr) return;
    if (!Form4->Timer1->Enabled() && !Form4->Visible() && Form4->Timer1->Tag <= 0) return;
    Form4->Timer1->SetEnabled(false);
    Form4->Timer1->Tag = 0;
    FlyToCloseAllowed = 1;
    Form4->Close();
}
