/*
 * Plays scripted events into modal forms and checks which forms are visible, enabled, on top and
 * active along the way. A typical test sets up its forms and handlers, queues its steps, and only
 * then calls ShowModal(), which blocks while the steps are played, so the code in a queued Call
 * runs inside the loop and not where it is written. A handler or step that calls ShowModal()
 * itself starts an inner loop, which takes the following steps from the same queue. All forms are
 * reached through one shared Application instance, so what a test leaves there can be seen by the
 * next one.
 */
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/ScriptedEventSource.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using Log = std::vector<std::string>;

// Close() on a modal form only marks it. The question is asked once the click handler has
// returned, and a refusal takes the mark away, so the loop goes on and the next click has to ask
// again.
TEST(ModalLoops, CloseIsAskedAfterTheHandlerAndARefusalKeepsTheFormUp)
{
    ScriptedEventSource script;
    Form box("Box", 200, 100);
    Image* ok = box.AddImage("Ok", {10, 10, 60, 20});
    Log log;
    bool allowed = false;
    ok->OnClick = [&](Control&) {
        // The form must still be visible right after Close(), because the rest of this handler
        // still runs on it.
        box.Close();
        log.push_back(box.Visible() ? "marked, still up" : "closed too early");
    };
    box.OnCloseQuery = [&] {
        log.push_back(allowed ? "query yes" : "query no");
        return allowed;
    };
    box.OnClose = [&] { log.push_back("close"); };
    box.OnHide = [&] { log.push_back("hide"); };

    // The window manager's close box is a Close() of the top modal form, refused here as well.
    script.CloseWindow().Click("Box", "Ok").Call([&] { allowed = true; }).Click("Box", "Ok");
    box.ShowModal();
    log.push_back("returned");

    // The first "query no" is the close box, which runs no click handler. Each click then logs its
    // own line before the query, and only the second click, after the step that sets allowed, gets
    // as far as "close" and "hide".
    EXPECT_EQ(log, (Log{"query no", "marked, still up", "query no", "marked, still up", "query yes", "close", "hide",
                        "returned"}));
    EXPECT_FALSE(box.Visible());
    EXPECT_FALSE(box.Modal());
    EXPECT_TRUE(script.Finished());
}

// Three loops run inside each other: the menu's click handler waits in travel.ShowModal(), and
// that form's handler waits in bar.ShowModal(). Closing the middle form from the top one can't end
// its loop at once, since the innermost loop has to return first.
TEST(ModalLoops, ThreeNestedFormsUnwindOneByOneWhenALowerOneIsClosedFromAbove)
{
    ScriptedEventSource script;
    Form menu("Menu", 300, 300), travel("Travel", 200, 200), bar("Bar", 100, 100);
    Image* play = menu.AddImage("Play", {0, 0, 50, 50});
    Image* enter = travel.AddImage("Enter", {0, 0, 50, 50});
    Image* retire = bar.AddImage("Retire", {0, 0, 50, 50});
    Log log;
    int menuActivations = 0;
    menu.OnActivate = [&] { ++menuActivations; };
    travel.OnActivate = [&] { log.push_back("travel active"); };
    // The form pointer is captured by value because the loop variable is gone by the time the
    // handler runs; the log is shared by reference.
    for (Form* f : {&menu, &travel, &bar}) f->OnClose = [&log, f] { log.push_back(f->Name + " closes"); };

    play->OnClick = [&](Control&) {
        travel.ShowModal();
        log.push_back("travel returned");
    };
    enter->OnClick = [&](Control&) {
        bar.ShowModal();
        log.push_back("bar returned");
        // Travel was marked closed before the bar was, yet it stays visible here: its own loop
        // acts on the mark only after this handler returns.
        EXPECT_TRUE(travel.Visible()) << "the travel screen's loop has not ended yet";
    };
    retire->OnClick = [&](Control&) {
        EXPECT_FALSE(menu.Enabled());
        EXPECT_FALSE(travel.Enabled());
        EXPECT_TRUE(bar.Enabled());
        EXPECT_EQ(Application::Instance().TopModalForm(), &bar);
        // Retirement closes the form below as well as its own.
        travel.Close();
        bar.Close();
    };

    // The last CloseWindow() is for the menu. By then both upper forms have gone, so it is the top
    // modal form again.
    script.Click("Menu", "Play").Click("Travel", "Enter").Click("Bar", "Retire").CloseWindow();
    menu.ShowModal();

    // The second "travel active" comes from the bar closing above it, even though Travel is
    // already marked to close. "bar returned" comes before "Travel closes" because the handler has
    // to finish first.
    EXPECT_EQ(log, (Log{"travel active", "Bar closes", "travel active", "bar returned", "Travel closes",
                        "travel returned", "Menu closes"}));
    EXPECT_EQ(menuActivations, 2) << "on show and when the travel screen above it closed";
    for (Form* f : {&menu, &travel, &bar}) {
        EXPECT_TRUE(f->Enabled()) << f->Name;
        EXPECT_FALSE(f->Visible()) << f->Name;
    }
    EXPECT_EQ(Application::Instance().TopModalForm(), nullptr);
}

// One form is usable and one already disabled when the modal screen begins, and a third is shown
// only while it runs. That tells apart what the loop disabled itself from what it found disabled
// or never touched.
TEST(ModalLoops, ModalityDisablesOnlyWhatWasUsableWhenItBegan)
{
    ScriptedEventSource script;
    Form behind("Behind", 400, 400), alreadyOff("AlreadyOff", 50, 50), screen("Screen", 200, 200),
        window("Window", 80, 80);
    window.SetStayOnTop(true);
    window.SetPosition(0, 0);
    behind.Show();
    alreadyOff.Show();
    alreadyOff.SetEnabled(false);
    Image* open = screen.AddImage("Open", {0, 0, 40, 40});
    Image* tool = window.AddImage("Tool", {0, 0, 40, 40});
    int toolClicks = 0;
    open->OnClick = [&](Control&) { window.Show(); };
    tool->OnClick = [&](Control&) {
        ++toolClicks;
        screen.Close();
    };

    script.Click("Screen", "Open").Click("Window", "Tool");
    screen.ShowModal();

    EXPECT_EQ(toolClicks, 1) << "a window shown after the modal screen began stays usable";
    EXPECT_TRUE(behind.Enabled());
    EXPECT_FALSE(alreadyOff.Enabled()) << "closing the modal form enables only what it disabled";
}

namespace {
// The shown forms' names, bottom to top.
Log ShownOrder()
{
    // Forms() is taken to run from bottom to top, so the filtered names give the stacking order;
    // forms not shown yet or hidden again are left out.
    Log names;
    for (const Form* form : Application::Instance().Forms())
        if (form->Visible()) names.push_back(form->Name);
    return names;
}
} // namespace

// A modal screen or box stands above every floating window open when it began, for as long as it
// runs; what it opens itself stands above it, also a window that was open before and that it shows
// again. Once it ends, the floating windows are on top again, in their order, and take input.
TEST(ModalLoops, AModalScreenStandsAboveTheFloatingWindowsOpenBeforeIt)
{
    ScriptedEventSource script;
    Form travel("Travel", 600, 400), trade("Trade", 100, 100), status("Status", 100, 100), map("Map", 100, 100),
        board("Board", 300, 300), box("Box", 50, 50);
    // Board is left out on purpose: it is an ordinary form, so its place above the floating
    // windows can come only from being modal.
    for (Form* floating : {&trade, &status, &map, &box}) floating->SetStayOnTop(true);
    travel.Show();
    trade.Show();
    status.Show();

    script
        .Call([&] {
            // Board stands over Trade and Status although both are set to stay on top, and both
            // are disabled while it runs.
            EXPECT_EQ(ShownOrder(), (Log{"Travel", "Trade", "Status", "Board"}));
            EXPECT_FALSE(trade.Enabled());
            EXPECT_FALSE(status.Enabled());
            map.Show();
            trade.Show();
            // Map is shown for the first time and lands above Board. Trade, shown again, moves
            // from below Board to above Map, while Status, not shown again, keeps its place.
            EXPECT_EQ(ShownOrder(), (Log{"Travel", "Status", "Board", "Map", "Trade"}));
            EXPECT_TRUE(trade.Enabled()) << "shown again by the board, it is the board's own";
            EXPECT_FALSE(status.Enabled());
        })
        .Call([&] { box.ShowModal(); })
        .Call([&] {
            // This step runs inside the box's own loop, since the step before it is still waiting
            // in box.ShowModal().
            EXPECT_EQ(ShownOrder(), (Log{"Travel", "Status", "Board", "Map", "Trade", "Box"}));
            status.BringToFront();
            EXPECT_EQ(ShownOrder(), (Log{"Travel", "Status", "Board", "Map", "Trade", "Box"}))
                << "a window open before the board stays under it";
            box.Close();
        })
        .Call([&] {
            EXPECT_EQ(ShownOrder(), (Log{"Travel", "Status", "Board", "Map", "Trade"}));
            EXPECT_TRUE(map.Enabled());
            board.Close();
        });
    board.ShowModal();

    // Board drops out and the rest keep their order, so Trade stays above Map as it was shown
    // last.
    EXPECT_EQ(ShownOrder(), (Log{"Travel", "Status", "Map", "Trade"}));
    for (const Form* f : {&travel, &trade, &status, &map}) EXPECT_TRUE(f->Enabled()) << f->Name;
    travel.Show();
    EXPECT_EQ(ShownOrder(), (Log{"Travel", "Status", "Map", "Trade"})) << "the floating windows stay on top";
}

// After a box, the keys go back to the window that had them, not to the screen under it.
TEST(ModalLoops, TheKeyboardGoesBackToTheWindowThatHadItAfterABox)
{
    ScriptedEventSource script;
    Form screen("Screen", 400, 300), trade("Trade", 100, 100), box("Box", 50, 50);
    trade.SetStayOnTop(true);
    Image* close = trade.AddImage("Close", {0, 60, 100, 40});
    trade.AddEscapeControl(*close);
    // Escape works through this control's click, so hiding the window here is also what the key
    // does.
    close->OnClick = [&](Control&) { trade.Hide(); };
    Image* ok = box.AddImage("Ok", {0, 0, 50, 50});
    ok->OnClick = [&](Control&) { box.Close(); };

    script.Call([&] { trade.Show(); })
        .Call([&] { box.ShowModal(); })
        .Click("Box", "Ok")
        .Call([&] { EXPECT_EQ(Application::Instance().ActiveForm(), &trade); })
        .Key(Keys::Escape)
        .Call([&] {
            EXPECT_FALSE(trade.Visible()) << "Escape reached the window that had the keys";
            EXPECT_TRUE(screen.Visible());
            screen.Close();
        });
    screen.ShowModal();
}

// A floating window opened from another floating window (the prices from the galaxy map) gives the
// keys back to that one when it closes, however it closes; the screen under both gets them only
// when that window is gone too.
TEST(ModalLoops, TheKeyboardGoesBackToTheWindowThatHadItWhenAFloatingWindowCloses)
{
    enum class Way { Escape, CloseButton, CloseBox, MapClosedFirst };
    const std::pair<const char*, Way> ways[] = {{"Escape", Way::Escape},
                                                {"its Close", Way::CloseButton},
                                                {"its close box", Way::CloseBox},
                                                {"Escape once the map has gone", Way::MapClosedFirst}};
    // Every way gets its own forms and script, so the keyboard's path in one can't depend on what
    // another left behind.
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        ScriptedEventSource script;
        Form screen("Screen", 800, 600), map("Map", 300, 200), prices("Prices", 100, 150);
        screen.SetPosition(0, 0);
        map.SetStayOnTop(true);
        map.SetPosition(20, 20);
        prices.SetStayOnTop(true);
        prices.SetBorder(FormBorder::TitleBar);
        prices.SetPosition(400, 20);
        for (Form* floating : {&map, &prices}) {
            Image* close = floating->AddImage("Close", {0, 100, 100, 40});
            close->OnClick = [floating](Control&) { floating->Hide(); };
            floating->AddEscapeControl(*close);
        }
        Image* open = map.AddImage("Open", {0, 0, 40, 40});
        open->OnClick = [&](Control&) { prices.Show(); };

        script.Call([&] { map.Show(); }).Click("Map", "Open");
        switch (way) {
        case Way::Escape: script.Key(Keys::Escape); break;
        case Way::CloseButton: script.Click("Prices", "Close"); break;
        case Way::CloseBox: script.ClickCloseBox("Prices"); break;
        // The map goes while the prices still hold the keys, so the Escape after it must close the
        // prices and not the screen.
        case Way::MapClosedFirst: script.Call([&] { map.Hide(); }).Key(Keys::Escape); break;
        }
        // The keys go to the window that opened the prices if it is still shown, otherwise to the
        // screen beneath.
        const Form* keysBack = way == Way::MapClosedFirst ? &screen : &map;
        script.Call([&] {
            EXPECT_FALSE(prices.Visible());
            EXPECT_EQ(Application::Instance().ActiveForm(), keysBack);
        });
        // In the remaining case the map is hidden already, so there is nothing for a second Escape
        // to close.
        if (way != Way::MapClosedFirst) {
            script.Key(Keys::Escape).Call([&] { EXPECT_FALSE(map.Visible()) << "the second Escape closes the map"; });
        }
        // The screen's loop ends only when the screen closes; without this step the script would
        // run dry and ShowModal() would throw.
        script.Call([&] { screen.Close(); });
        screen.ShowModal();
        EXPECT_TRUE(script.Finished());
    }
}

TEST(ModalLoops, ShowModalOnAVisibleFormRunsItsLoop)
{
    ScriptedEventSource script;
    Form travel("Travel", 100, 100);
    int shows = 0;
    travel.OnShow = [&] { ++shows; };
    travel.Show();
    script.CloseWindow();
    travel.ShowModal();
    // The one OnShow comes from Show(); ShowModal() on a form already up starts the loop without
    // showing it a second time.
    EXPECT_EQ(shows, 1);
    EXPECT_FALSE(travel.Visible());
}

// Nothing closes the box and no idle policy is set, so once the click is used up the inner loop
// has no more steps. The ScriptError passes through the box's loop, the click handler and the
// menu's loop before it is caught here.
TEST(ModalLoops, ARunThatRunsOutOfStepsFailsWithTheFormsOnScreen)
{
    ScriptedEventSource script;
    Form menu("StartMenu", 100, 100), box("FMessage3", 50, 50);
    Image* go = menu.AddImage("Go", {0, 0, 20, 20});
    go->OnClick = [&](Control&) { box.ShowModal(); };
    script.Click("StartMenu", "Go");
    try {
        menu.ShowModal();
        // FAIL() leaves the test at once, so the checks after the catch run only when the error
        // was thrown.
        FAIL() << "the run should have failed";
    } catch (const ScriptError& e) {
        std::string what = e.what();
        // The message must name both open loops, the inner as well as the outer, to show where the
        // run got stuck.
        EXPECT_NE(what.find("FMessage3 (modal)"), std::string::npos) << what;
        EXPECT_NE(what.find("StartMenu (modal)"), std::string::npos) << what;
    }
    EXPECT_FALSE(menu.Modal());
    EXPECT_FALSE(box.Modal());
    EXPECT_TRUE(menu.Enabled()) << "the unwinding gives back what the loops disabled";
}

// No steps are queued beforehand: the policy is asked when the script has none left, and returning
// true after queuing a click lets the loop carry on.
TEST(ModalLoops, TheIdlePolicyCanAnswerAWaitingForm)
{
    ScriptedEventSource script;
    Form box("FMessage3", 100, 100);
    Image* cont = box.AddImage("Interface2", {10, 10, 40, 20});
    cont->OnClick = [&](Control&) { box.Close(); };
    int asked = 0;
    script.SetIdlePolicy([&](ScriptedEventSource& s) {
        ++asked;
        Form* top = Application::Instance().TopModalForm();
        // The policy answers only the form it knows. The null check must come first, as there may
        // be no modal form to read a name from.
        if (!top || top->Name != "FMessage3") return false;
        s.Click(top->Name, "Interface2");
        return true;
    });
    box.ShowModal();
    // One question is enough, because the click it queued closes the box.
    EXPECT_EQ(asked, 1);
}

// The script stays empty, so the run has to end by itself once the main form closes.
TEST(ModalLoops, ClosingTheMainFormEndsTheRun)
{
    ScriptedEventSource script;
    Form background("Fbackground", 300, 200);
    Application& app = Application::Instance();
    app.SetMainForm(&background);
    int activations = 0;
    background.OnActivate = [&] {
        // Start-up runs from the first activation and ends by closing the background window.
        if (++activations == 1) background.Close();
    };
    app.Run();
    EXPECT_TRUE(app.Terminated());
    EXPECT_FALSE(background.Visible());
    // The form is a local while the application outlives the test, so the pointer has to be
    // cleared before the form is destroyed.
    app.SetMainForm(nullptr);
}

namespace {
class TestScreen : public Form {
public:
    explicit TestScreen(int& created) : Form("TestScreen", 100, 100)
    {
        // Capturing the reference parameter refers to the caller's counter, not to the
        // constructor's argument, so it stays valid as long as that counter lives.
        OnCreate = [&created] { ++created; };
    }
};
} // namespace

// The form's constructor only sets OnCreate; the count of 1 shows that the application fires it
// once after building the form.
TEST(ModalLoops, FormsCreatedByTheApplicationRunOnCreateOnce)
{
    int created = 0;
    TestScreen* screen = Application::Instance().CreateForm<TestScreen>(created);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(Application::Instance().FindForm("TestScreen"), screen);
}

// A screen is created once: a second creation into its pointer would leave two forms of one name,
// the first still answering to it. It is refused, and the first stays.
TEST(ModalLoops, AScreenIsCreatedOnlyOnce)
{
    Application& app = Application::Instance();
    int created = 0;
    TestScreen* screen = nullptr;
    TestScreen* first = app.CreateScreen(screen, created);
    EXPECT_THROW(app.CreateScreen(screen, created), std::logic_error);
    // The count is still 1, so the refused call never got as far as running OnCreate for a second
    // form.
    EXPECT_EQ(created, 1);
    EXPECT_EQ(screen, first);
    EXPECT_EQ(app.FindForm("TestScreen"), first);
    app.Reset();  // while the pointer it clears still lives
}

// Each test starts from a fresh application: a screen left over from the test before would answer
// to its name, and its global pointer would point at a destroyed form.
TEST(ModalLoops, ResetLetsGoOfTheScreensTheirPointersAndAnEndedRun)
{
    ScriptedEventSource script;
    Application& app = Application::Instance();
    int created = 0;
    TestScreen* screen = nullptr;
    app.SetMainForm(app.CreateScreen(screen, created));
    // The size differs from the 1024 by 768 expected below, so those checks prove that Reset()
    // puts the default back.
    app.SetDesktopSize(1600, 1000);
    screen->OnActivate = [&] { screen->Close(); };
    app.Run();
    // The later check that the run is no longer ended means something only if it had ended here.
    ASSERT_TRUE(app.Terminated());

    app.Reset();
    EXPECT_EQ(screen, nullptr);
    EXPECT_EQ(app.FindForm("TestScreen"), nullptr);
    EXPECT_EQ(app.MainForm(), nullptr);
    EXPECT_EQ(app.ActiveForm(), nullptr);
    EXPECT_FALSE(app.Terminated());
    EXPECT_EQ(app.DesktopWidth(), 1024);
    EXPECT_EQ(app.DesktopHeight(), 768);

    // A modal loop runs again instead of ending at once.
    Form box("Box", 100, 100);
    // Stays false if the ended state outlives Reset(), because the loop would then stop before
    // playing the step.
    bool ran = false;
    script.Call([&] {
        ran = true;
        box.Close();
    });
    box.ShowModal();
    EXPECT_TRUE(ran);
}
