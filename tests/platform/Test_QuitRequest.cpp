// The system's request to end the program: SIGINT, SIGTERM and SIGHUP reach the loop as a quit request,
// which no screen can refuse and which unwinds every modal loop.
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/ScriptedEventSource.h"
#include "platform/SdlEventSource.h"
#include "platform/Timer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using Log = std::vector<std::string>;

TEST(QuitRequest, UnwindsNestedModalFormsThatRefuseToCloseUpToTheCatch)
{
    ScriptedEventSource script;
    Form lower("Lower", 300, 300), upper("Upper", 100, 100);
    Image* open = lower.AddImage("Open", {0, 0, 50, 50});
    Log log;
    for (Form* f : {&lower, &upper}) f->OnCloseQuery = [] { return false; };
    open->OnClick = [&](Control&) {
        upper.ShowModal();
        log.push_back("code after the upper form ran");
    };

    script.Click("Lower", "Open").RequestQuit();
    try {
        lower.ShowModal();
        log.push_back("returned");
    } catch (const ProgramQuit&) {
        log.push_back("quit");
    }

    EXPECT_EQ(log, Log{"quit"});
    EXPECT_TRUE(Application::Instance().Quitting());
    EXPECT_FALSE(lower.Modal());
    EXPECT_FALSE(upper.Modal());
    EXPECT_TRUE(upper.Enabled() && lower.Enabled()) << "what the modal forms disabled is usable again";
}

TEST(QuitRequest, EndsRunWhenNothingOnTheWayCatchesIt)
{
    ScriptedEventSource script;
    Form main("Main", 300, 300), box("Box", 100, 100);
    box.OnCloseQuery = [] { return false; };
    main.OnActivate = [&] { box.ShowModal(); };
    Application& app = Application::Instance();
    app.SetMainForm(&main);
    script.RequestQuit();
    app.Run();
    EXPECT_TRUE(script.Finished());
    app.SetMainForm(nullptr);
}

TEST(QuitRequest, TheCloseRequestGoesToItsHookFirst)
{
    ScriptedEventSource script;
    Form box("Box", 100, 100);
    Application& app = Application::Instance();
    Log log;
    app.OnCloseRequest = [&](Form& screen) {
        log.push_back("hook sees " + screen.Name);
        return log.size() == 1;  // takes the first request, passes the second on
    };
    script.CloseWindow().CloseWindow();
    box.ShowModal();
    app.OnCloseRequest = nullptr;
    EXPECT_EQ(log, (Log{"hook sees Box", "hook sees Box"}));
    EXPECT_FALSE(box.Visible()) << "the request the hook passed on closed the box";
}

// The real window system: SDL turns SIGINT and SIGTERM into its quit event, and a closed terminal's
// SIGHUP comes as SIGTERM; the window's close box stays a close request that a screen may refuse. A
// loop waiting with no timer due sees them too, also under a driver that cannot wait for events,
// where the loop sleeps by itself.
TEST(QuitRequest, SigintSigtermAndSighupArriveAsQuitRequests)
{
    std::signal(SIGHUP, SIG_DFL);  // as a game started from a terminal has it
    auto display = Display::Open("Quit request");
    SdlEventSource events(*display);
    for (bool timerDue : {true, false})
        for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
            struct sigaction installed {};
            sigaction(signal, nullptr, &installed);
            ASSERT_NE(installed.sa_handler, SIG_DFL) << "no handler for signal " << signal << ": it would kill the run";
            std::raise(signal);
            Event event;
            bool got = false;
            for (int tries = 0; tries < 100 && !got; ++tries)
                got = events.Next(event, timerDue ? std::optional<uint64_t>(events.Now() + 10) : std::nullopt);
            ASSERT_TRUE(got) << "signal " << signal;
            EXPECT_EQ(event.type, EventType::QuitRequest) << "signal " << signal << (timerDue ? "" : ", no timer due");
        }
}

// A fault that ends the program unwinds past the window's event source; what runs at exit (the
// audio device closing stops its idle timer) must not read the clock through the source gone.
TEST(QuitRequest, TheWindowsEventSourceLeavesTheLoopWhenItGoes)
{
    Application& app = Application::Instance();
    try {
        auto display = Display::Open("Event source");
        SdlEventSource events(*display);
        app.SetEventSource(&events);
        throw std::runtime_error("a fault");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(app.Source(), nullptr);
    Timer timer("AfterTheSource", 10, false);
    timer.SetEnabled(true);  // reads the loop's clock
}
