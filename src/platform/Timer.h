// A timer of the message loop. It fires on the loop's thread in whichever loop runs (the outer one or
// a nested modal one), whether its form is shown or not. A tick is skipped while the timer's own
// handler is still running (it opened a modal form), so a handler is never re-entered by its timer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class Timer {
public:
    explicit Timer(std::string name = "", int intervalMs = 1000, bool enabled = true);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    std::string Name;
    int32_t Tag = 0;

    int Interval() const { return interval_; }
    // Restarts the countdown; 0 never fires.
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    // Enabling a stopped timer starts its countdown; enabling a running one changes nothing.
    void SetEnabled(bool enabled);

    std::function<void(Timer&)> OnTimer;

private:
    friend class Application;
    int interval_;
    bool enabled_;
    bool firing_ = false;
    uint64_t due_ = 0;

    void Restart();
};
