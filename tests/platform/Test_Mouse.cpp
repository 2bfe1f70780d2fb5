/*
 * Plays scripted mouse and key input against forms and checks which controls report it, in what
 * order, and how the forms move or close. A test builds its forms, hooks up handlers, queues steps
 * on a ScriptedEventSource and then lets ShowModal or RunUntil play them. Call steps run between
 * the input steps, so they can check or change state midway. The forms all work through the one
 * Application instance.
 */
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Panel.h"
#include "platform/ScriptedEventSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Log = std::vector<std::string>;

namespace {
// Records every mouse event of a control under its name.
void Watch(Control* c, Log& log)
{
    // The handlers keep a reference to the log, so it must still exist whenever the control can
    // receive an event.
    c->OnClick = [&log](Control& s) { log.push_back(s.Name + " click"); };
    c->OnDblClick = [&log](Control& s) { log.push_back(s.Name + " dblclick"); };
    c->OnMouseDown = [&log](Control& s, MouseButton b, int, int) {
        // Any button other than the right one is logged as left.
        log.push_back(s.Name + (b == MouseButton::Right ? " down right" : " down left"));
    };
    c->OnMouseLeave = [&log](Control& s) { log.push_back(s.Name + " leave"); };
}
} // namespace

TEST(Mouse, ClicksDoubleClicksAndRightClicks)
{
    ScriptedEventSource script;
    Form form("Form", 200, 100);
    form.SetPosition(0, 0);
    Image* a = form.AddImage("A", {0, 0, 50, 50});
    Image* b = form.AddImage("B", {100, 0, 50, 50});
    Log log;
    Watch(a, log);
    Watch(b, log);
    Rect ra = a->ScreenRect(), rb = b->ScreenRect();

    // One double click logs four lines: down, click, dblclick, down. The second press reports
    // dblclick ahead of its own down, and its release gives no further click.
    script.DoubleClick("Form", "A")
        .RightClick("Form", "B")
        // Pressed on A, released on B: no click for either.
        .MoveToPoint(ra.x + 5, ra.y + 5)
        .Press(ra.x + 5, ra.y + 5)
        .Release(rb.x + 5, rb.y + 5)
        .CloseWindow();
    form.ShowModal();

    // "B leave" comes from the move back to A. The final release, on B, adds nothing, so the log
    // ends with A's press.
    EXPECT_EQ(log, (Log{"A down left", "A click", "A dblclick", "A down left", "A leave", "B down right", "B leave",
                        "A down left"}));

    // A quick run of four presses, as a player hammering a button makes: click, double, click, double.
    log.clear();
    form.Show();
    Point p = ra.Centre();
    // The count runs on to 4 instead of starting again at 1, so odd and even decide: presses 1 and
    // 3 log down and click, presses 2 and 4 log dblclick and down.
    for (int clicks = 1; clicks <= 4; ++clicks)
        for (EventType type : {EventType::MouseDown, EventType::MouseUp}) {
            Event e;
            e.type = type;
            e.x = p.x;
            e.y = p.y;
            e.clicks = clicks;
            Application::Instance().Dispatch(e);
        }
    EXPECT_EQ(log, (Log{"A down left", "A click", "A dblclick", "A down left", "A down left", "A click", "A dblclick",
                        "A down left"}));
}

TEST(Mouse, HitTestingPassesOverDisabledAndHiddenControlsToThePictureBeneath)
{
    ScriptedEventSource script;
    Form form("Form", 200, 100);
    Image* button = form.AddImage("Interface6", {10, 10, 100, 40});
    Panel* caption = form.AddPanel("Label1", {20, 20, 80, 20}, Colors::Black);
    Log log;
    Watch(button, log);
    Watch(caption, log);

    caption->SetEnabled(false);
    // The step aims at the disabled caption, but the press lands on the picture under it. Enabling
    // the caption has to wait for a Call step, after that click has been played.
    script.Click("Form", "Label1").Call([&] {
        caption->SetEnabled(true);
    });
    // Hiding comes after the click because a step aimed at a hidden control throws a ScriptError.
    script.Click("Form", "Label1").Call([&] { caption->Hide(); });
    // The middle of the picture lies under where the caption was.
    script.Click("Form", "Interface6").CloseWindow();
    form.ShowModal();

    EXPECT_EQ(log, (Log{"Interface6 down left", "Interface6 click", "Interface6 leave", "Label1 down left",
                        "Label1 click", "Label1 leave", "Interface6 down left",
                        "Interface6 click"}));
}

TEST(Mouse, APictureButtonSwapsToItsHighlightAndAnEmptyAreaTakesItBack)
{
    ScriptedEventSource script;
    Form box("FMessage3", 300, 200);
    Image* area = box.AddImage("Image10", {0, 0, 300, 200});  // no picture: invisible, takes the mouse
    Image* button = box.AddImage("Interface2", {100, 150, 100, 30}, "Message3Int_02.jpg", "Continue");
    // Remembers which picture is showing, so that repeated moves over the same control do not set
    // it again.
    int hover = 0;
    button->OnMouseMove = [&](Control&, int, int) {
        if (hover == 1) return;
        button->SetPicture("Message3Int_02_Highlighted.jpg");
        hover = 1;
    };
    // The button was added after the area and lies over it, so the area hears only of moves beside
    // the button. Its middle, (150, 100), is above the button's top row, 150.
    area->OnMouseMove = [&](Control&, int, int) {
        if (hover == 0) return;
        button->SetPicture("Message3Int_02.jpg");
        hover = 0;
    };
    std::vector<std::string> seen;
    auto look = [&] { seen.push_back(button->PictureName()); };

    script.MoveTo("FMessage3", "Interface2").Call(look).MoveTo("FMessage3", "Image10").Call(look).CloseWindow();
    box.ShowModal();

    EXPECT_EQ(seen, (std::vector<std::string>{"Message3Int_02_Highlighted.jpg", "Message3Int_02.jpg"}));
}

TEST(Mouse, ATitleBarMovesItsFormAndItsCloseBoxClosesIt)
{
    ScriptedEventSource script;
    Form window("Trade", 200, 100);
    window.SetBorder(FormBorder::TitleBar);
    window.SetPosition(100, 100);
    int closes = 0;
    window.OnClose = [&] { ++closes; };
    window.Show();

    // Pressed 50 right of and 10 below the window's corner, then moved by (100, 50): the corner
    // goes from (100, 100) to (200, 150).
    script.MoveToPoint(150, 110).Press(150, 110).MoveToPoint(250, 160).Release(250, 160).Call([&] {
        EXPECT_EQ(window.Left(), 200);
        EXPECT_EQ(window.Top(), 150);
    });
    // Dragged past the desktop's edges, it stops at them, whole.
    const int right = Application::Instance().DesktopWidth() - 200;
    // The grip is 10 pixels in from the corner each way, so without the bounds the window would
    // land at (4990, -310).
    script.Press(210, 160).MoveToPoint(5000, -300).Call([&] {
        EXPECT_EQ(window.Left(), right);
        EXPECT_EQ(window.Top(), 0);
    });
    // The button is still held, so returning to the grip point brings the window back to (200,
    // 150), where the next step expects its close box.
    script.MoveToPoint(210, 160).Release(210, 160);
    script.ClickAt(200 + 200 - 5, 150 + 5);
    Application::Instance().RunUntil([&] { return script.Finished(); });
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(window.Visible());
}

// A window dragged by its surface moves by the mouse's travel from a press where no control lies,
// here the strip its panel leaves free at the right; a press on the panel only reaches the panel.
TEST(Mouse, AFormDraggedByItsSurfaceMovesFromThePartsNoControlCovers)
{
    ScriptedEventSource script;
    Form window("Prices", 200, 100);
    window.SetBorder(FormBorder::TitleBar);
    window.SetDragBySurface(true);
    window.SetPosition(100, 100);
    Panel* panel = window.AddPanel("TradePanel", {0, 0, 198, 100}, Colors::Black);
    Log log;
    Watch(panel, log);
    window.Show();

    // The panel covers columns 0 to 197 of 200, so column 199 is bare surface.
    const int stripX = 100 + 199;
    const int y = 100 + Form::TitleBarHeight + 50;
    // The travel is (-70, +30), which takes the window from (100, 100) to (30, 130).
    script.MoveToPoint(stripX, y).Press(stripX, y).MoveToPoint(stripX - 70, y + 30).Release(stripX - 70, y + 30);
    script.Call([&] {
        EXPECT_EQ(window.Left(), 30);
        EXPECT_EQ(window.Top(), 130);
    });
    // With the window now at (30, 130), this press falls on the panel's column 30, row 50. The
    // release is still on the panel, so it counts as a click despite the movement.
    script.Press(60, y + 30).MoveToPoint(90, y + 60).Release(90, y + 60);
    Application::Instance().RunUntil([&] { return script.Finished(); });
    EXPECT_EQ(window.Left(), 30) << "the panel does not move the window";
    EXPECT_EQ(log, (Log{"TradePanel down left", "TradePanel click"}));
}

TEST(Mouse, KeysGoToTheActiveForm)
{
    ScriptedEventSource script;
    Form form("Form", 100, 100);
    std::vector<int> keys;
    form.OnKeyDown = [&](int& key, unsigned) {
        keys.push_back(key);
        // Closing from the handler is what ends ShowModal, as the script has no CloseWindow step.
        // The key is stored first, so Escape is in the list too.
        if (key == Keys::Escape) form.Close();
    };
    script.Key('A').Key(Keys::Return).Key(Keys::Escape);
    form.ShowModal();
    EXPECT_EQ(keys, (std::vector<int>{'A', Keys::Return, Keys::Escape}));
}

// A step may name the control itself: the normal and the large layout of a screen share their
// control names, and a screen a test builds may share its form's name with the one start-up made.
TEST(Mouse, ScriptStepsAimAtTheControlGivenNotTheFirstOfItsName)
{
    ScriptedEventSource script;
    Form first("Screen", 200, 100), second("Screen", 200, 100);
    first.SetPosition(0, 0);
    second.SetPosition(300, 0);
    Image* firstButton = first.AddImage("Button", {0, 0, 50, 50});
    Image* secondButton = second.AddImage("Button", {0, 0, 50, 50});
    Image* hidden = second.AddImage("Hidden", {60, 0, 50, 50});
    hidden->Hide();
    Log firstLog, secondLog;
    Watch(firstButton, firstLog);
    Watch(secondButton, secondLog);
    first.Show();

    // The last step must be the one on the hidden control: its exception leaves ShowModal, and
    // nothing queued after it would be played.
    script.Click(*secondButton).DoubleClick(*secondButton).RightClick(*secondButton).MoveTo(*firstButton).Click(*hidden);
    try {
        second.ShowModal();
        FAIL() << "a step on a hidden control should fail the run";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("Screen.Hidden, which is hidden"), std::string::npos) << e.what();
    }
    // The single click does not run into the double click after it, which starts with a plain down
    // and click of its own. The leave comes from the move to the first form's button.
    EXPECT_EQ(secondLog, (Log{"Button down left", "Button click", "Button down left", "Button click", "Button dblclick",
                              "Button down left", "Button down right", "Button leave"}));
    // Both buttons log under the same name, so only the separate logs show that no press went to
    // the first form.
    EXPECT_EQ(firstLog, Log{});
}
