#include "travel/FlyTo.h"

#include "state/Variables.h"

TForm4* Form4 = nullptr;

namespace {
constexpr int DayIntervalMs = 50;
}

TForm4::TForm4() : Form("Form4", 300, 200), closeLock_(*this, FlyToCloseAllowed, CloseLock::AfterClose::Shut)
{
    SetCaption("Vizizide 5");
    Timer1 = AddTimer("Timer1", DayIntervalMs, false);
}
