/*
 * Runs timers inside modal loops on virtual time and compares the moments of their ticks with
 * exact values. Each test creates its ScriptedEventSource before it reads the start time, sets the
 * handlers and queues any script steps, and then calls ShowModal, which returns once a step or a
 * handler has closed the form. The handlers record into locals captured by reference, which are
 * checked after the loop ends.
 */
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/ScriptedEventSource.h"
#include "platform/Timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {
// Callers subtract a start value read beforehand, so no test relies on the clock beginning at
// zero.
uint64_t Now()
{
    return Application::Instance().Now();
}
} // namespace

TEST(Timers, FireInsideANestedModalLoopOnTheVirtualClockWhileTheirFormIsHidden)
{
    ScriptedEventSource script;
    Form background("Background", 100, 100), screen("Screen", 100, 100), box("Box", 50, 50);
    Timer* music = background.AddTimer("Music", 1000, true);  // its form is never shown
    Timer* blink = screen.AddTimer("Blink", 300, true);
    std::vector<uint64_t> musicTicks, blinkTicks;
    music->OnTimer = [&](Timer&) { musicTicks.push_back(Now()); };
    blink->OnTimer = [&](Timer&) { blinkTicks.push_back(Now()); };
    Image* open = screen.AddImage("Open", {0, 0, 20, 20});
    open->OnClick = [&](Control&) { box.ShowModal(); };
    uint64_t start = Now();

    // The click opens the box from inside the screen's loop, so the wait passes in the nested
    // loop; the first CloseWindow ends the box, the second the screen. In 2500 ms the music ticks
    // at 1000 and 2000, and the blink eight times, from 300 to 2400.
    script.Click("Screen", "Open").Wait(2500).CloseWindow().CloseWindow();
    screen.ShowModal();

    ASSERT_EQ(musicTicks.size(), 2u);
    EXPECT_EQ(musicTicks[0] - start, 1000u);
    EXPECT_EQ(musicTicks[1] - start, 2000u);
    EXPECT_EQ(blinkTicks.size(), 8u);
    EXPECT_EQ(Now() - start, 2500u);
}

TEST(Timers, ALongFlightOnTheVirtualClockEndsWithoutScriptSteps)
{
    ScriptedEventSource script;
    Form flight("Flight", 100, 100);
    Timer* day = flight.AddTimer("Day", 50, false);
    int days = 40;
    // Added disabled and started only on show, so the 40 ticks of 50 ms are counted from there and
    // end at 2000.
    flight.OnShow = [&] { day->SetEnabled(true); };
    day->OnTimer = [&](Timer& t) {
        if (--days == 0) {
            t.SetEnabled(false);
            flight.Close();
        }
    };
    uint64_t start = Now();
    flight.ShowModal();
    EXPECT_EQ(days, 0);
    EXPECT_EQ(Now() - start, 2000u);
}

TEST(Timers, IntervalAndEnabledRules)
{
    ScriptedEventSource script;
    Form form("Form", 100, 100);
    Timer* restarted = form.AddTimer("Restarted", 100, true);
    Timer* zero = form.AddTimer("Zero", 0, true);
    Timer* reenabled = form.AddTimer("Reenabled", 100, true);
    Timer* stopped = form.AddTimer("Stopped", 10, false);
    uint64_t start = Now();
    std::vector<uint64_t> restartedTicks, reenabledTicks;
    int zeroTicks = 0, stoppedTicks = 0;
    restarted->OnTimer = [&](Timer&) { restartedTicks.push_back(Now() - start); };
    reenabled->OnTimer = [&](Timer&) { reenabledTicks.push_back(Now() - start); };
    zero->OnTimer = [&](Timer&) { ++zeroTicks; };
    stopped->OnTimer = [&](Timer&) { ++stoppedTicks; };

    script.Wait(80)
        .Call([&] {
            restarted->SetInterval(100);  // the countdown starts again: next tick at 180
            reenabled->SetEnabled(true);  // already running: unchanged, next tick at 100
            stopped->SetInterval(20);     // readable and writable while stopped
        })
        .Wait(150)
        .CloseWindow();
    form.ShowModal();

    // The form closes at 80 + 150 = 230, before a second tick of the restarted timer at 280. An
    // interval of zero gives no ticks even when enabled, and setting an interval does not start a
    // stopped timer.
    EXPECT_EQ(restartedTicks, (std::vector<uint64_t>{180}));
    EXPECT_EQ(reenabledTicks, (std::vector<uint64_t>{100, 200}));
    EXPECT_EQ(zeroTicks, 0);
    EXPECT_EQ(stoppedTicks, 0);
    EXPECT_EQ(stopped->Interval(), 20);
    EXPECT_FALSE(stopped->Enabled());
}

TEST(Timers, ATimerStartedStoppedOrGivenAnIntervalLaterTicksFromThenOn)
{
    ScriptedEventSource script;
    Form form("Form", 100, 100);
    Timer* zero = form.AddTimer("Zero", 0, true);
    Timer* stopped = form.AddTimer("Stopped", 100, false);
    Timer* stopping = form.AddTimer("Stopping", 100, true);
    // Stops itself and starts again with a new interval, as a light that blinks unevenly does.
    Timer* uneven = form.AddTimer("Uneven", 100, true);
    // Owned by the test and not by the form, so that it can be destroyed while the loop runs.
    auto doomed = std::make_unique<Timer>("Doomed", 100, true);
    const uint64_t start = Now();
    std::map<std::string, std::vector<uint64_t>> ticks;
    for (Timer* timer : {zero, stopped, stopping, uneven, doomed.get()})
        timer->OnTimer = [&](Timer& t) { ticks[t.Name].push_back(Now() - start); };
    // Replaces the handler the loop above gave this timer. The tick at 100 sets the interval to
    // 150, so the next comes at 250; that one sets 200, and 450 lies past the end at 360.
    uneven->OnTimer = [&](Timer& t) {
        ticks[t.Name].push_back(Now() - start);
        t.SetEnabled(false);
        t.SetInterval(t.Interval() + 50);
        t.SetEnabled(true);
    };

    script.Wait(150)
        .Call([&] {
            zero->SetInterval(100);
            stopped->SetEnabled(true);
            stopping->SetEnabled(false);
            // Destroyed at 150, after its tick at 100; the one due at 200 must not come.
            doomed.reset();
        })
        .Wait(210)
        .CloseWindow();
    form.ShowModal();

    // Started at 150 with an interval of 100, both tick at 250 and 350.
    EXPECT_EQ(ticks["Zero"], (std::vector<uint64_t>{250, 350}));
    EXPECT_EQ(ticks["Stopped"], (std::vector<uint64_t>{250, 350}));
    EXPECT_EQ(ticks["Stopping"], (std::vector<uint64_t>{100}));
    EXPECT_EQ(ticks["Uneven"], (std::vector<uint64_t>{100, 250}));
    EXPECT_EQ(ticks["Doomed"], (std::vector<uint64_t>{100}));
}

TEST(Timers, AHandlerThatOpensAModalFormIsNotReenteredByItsTimer)
{
    ScriptedEventSource script;
    Form screen("Screen", 100, 100), box("Box", 50, 50);
    Timer* message = screen.AddTimer("Message", 100, true);
    int entered = 0, depth = 0, deepest = 0;
    message->OnTimer = [&](Timer&) {
        ++entered;
        // Depth would reach 2 here if the timer fired again while the box opened below is still
        // up.
        deepest = std::max(deepest, ++depth);
        // Only the first tick opens the box; another box would take the CloseWindow meant for the
        // screen.
        if (entered == 1) box.ShowModal();
        --depth;
    };
    // The box stays up for a second of virtual time before it is closed.
    script.Wait(1100).CloseWindow().Wait(150).CloseWindow();
    screen.ShowModal();
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(entered, 3) << "one tick that opened the box, then ticks again after it closed";
}
