/*
 * Registers with the application for the object's whole life and works out anew when it is due
 * whenever the interval or the enabled state changes.
 */
#include "platform/Timer.h"

#include "platform/Application.h"

Timer::Timer(std::string name, int intervalMs, bool enabled)
    : Name(std::move(name)), interval_(intervalMs < 0 ? 0 : intervalMs), enabled_(enabled)
{
    Application::Instance().AddTimer(this);
    Restart();
}

Timer::~Timer()
{
    Application::Instance().RemoveTimer(this);
}

void Timer::SetInterval(int ms)
{
    interval_ = ms < 0 ? 0 : ms;
    Restart();
}

void Timer::SetEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Restart();
}

void Timer::Restart()
{
    Application& app = Application::Instance();
    due_ = app.Now() + uint64_t(interval_);
    // With an interval of 0 the timer stays unarmed although Enabled() may still be true.
    app.ArmTimer(this, enabled_ && interval_ > 0);
}
