// The habits of a desktop window that the screens get from the window layer: Escape and Enter
// press a screen's close and confirming controls, the wheel scrolls lists, a pointer laid over
// controls lets their clicks through, and a floating window's close box, "Close" and Escape close it
// alike.
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/ListBox.h"
#include "platform/Panel.h"
#include "platform/ScriptedEventSource.h"
#include "platform/SdlEventSource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DesktopHabits : public ::testing::Test {
protected:
    ScriptedEventSource script;
    void TearDown() override { Application::Instance().Reset(); }
};

TEST_F(DesktopHabits, EscapeAndEnterPressTheControlsThatStandForThem)
{
    Form screen("Screen", 300, 200);
    std::string pressed;
    Button* close = screen.AddButton("Close", {10, 160, 80, 24}, "Close");
    close->OnClick = [&](Control&) { pressed += "close "; };
    Panel* popup = screen.AddPanel("Popup", {50, 20, 200, 120}, Colors::Grey);
    Image* popupClose = screen.AddImage("PopupClose", {10, 80, 80, 24}, "", "Close", "", popup);
    // A picture button that answers the press rather than the click.
    popupClose->OnMouseDown = [&](Control&, MouseButton, int, int) { pressed += "popup "; };
    Button* next = screen.AddButton("Next", {200, 160, 80, 24}, "Continue");
    next->OnClick = [&](Control&) { pressed += "continue "; };
    screen.AddEscapeControl(*close);
    screen.AddEscapeControl(*popupClose);
    screen.AddEnterControl(*next);
    popup->Hide();

    script.Key(Keys::Escape)
        .Call([&] { popup->Show(); })
        .Key(Keys::Escape)
        .Key(Keys::Escape, ShiftCtrl)  // not the desktop's Escape
        .Key(Keys::Return)
        .Call([&] { next->SetEnabled(false); })
        .Key(Keys::Return)
        .Call([&] { screen.Close(); });
    screen.ShowModal();
    EXPECT_EQ(pressed, "close popup continue ");
}

// An open pop-up is part of the screen, not a desktop menu: the button beside it lights and acts
// as it does without one, and the pop-up stays; Escape still closes it before the screen.
TEST_F(DesktopHabits, AButtonBesideAnOpenPopupStillActs)
{
    Form screen("Screen", 300, 200);
    screen.SetPosition(0, 0);
    std::string pressed;
    Button* fire = screen.AddButton("Fire", {10, 160, 80, 24}, "Fire");
    fire->OnClick = [&](Control&) { pressed += "fire "; };
    fire->OnMouseMove = [&](Control&, int, int) { pressed += "lit "; };
    Button* leave = screen.AddButton("Leave", {200, 160, 80, 24}, "Leave");
    leave->OnClick = [&](Control&) { pressed += "leave "; };
    screen.AddEscapeControl(*leave);
    Panel* popup = screen.AddPanel("Popup", {50, 20, 200, 120}, Colors::Grey);
    Button* close = screen.AddButton("Close", {10, 80, 80, 24}, "Close", popup);
    close->OnClick = [&](Control&) {
        pressed += "close ";
        popup->Hide();
    };
    screen.MakePopup(*popup, *close);
    script.Click(*fire)
        .Call([&] { EXPECT_TRUE(popup->Visible()); })
        .Key(Keys::Escape)
        .Key(Keys::Escape)
        .Call([&] { screen.Close(); });
    screen.ShowModal();
    EXPECT_EQ(pressed, "lit fire close leave ");
}

TEST_F(DesktopHabits, TheWheelScrollsTheListUnderThePointer)
{
    Form screen("Screen", 300, 300);
    screen.SetPosition(0, 0);
    ListBox* list = screen.AddListBox("List", {10, 10, 200, 120});
    for (int i = 0; i < 40; ++i) list->AddItem("Row " + std::to_string(i));
    const Rect r = list->ScreenRect();
    script.WheelAt(r.x + 20, r.y + 20, -2)
        .Call([&] { EXPECT_GT(list->TopIndex(), 0) << "turning the wheel towards the player scrolls down"; })
        .WheelAt(r.x + 20, r.y + 20, 10)
        .Call([&] {
            EXPECT_EQ(list->TopIndex(), 0);
            screen.Close();
        });
    screen.ShowModal();
}

TEST_F(DesktopHabits, APointerLaidOverAButtonLetsItsClickThrough)
{
    Form screen("Screen", 300, 200);
    screen.SetPosition(0, 0);
    int clicks = 0;
    Button* buy = screen.AddButton("Buy", {10, 10, 120, 40}, "Buy");
    buy->OnClick = [&](Control&) { ++clicks; };
    Image* pointer = screen.AddImage("Pointer", {60, 20, 40, 40});
    pointer->SetPassesMouse(true);
    script.ClickAt(pointer->ScreenRect().x + 5, pointer->ScreenRect().y + 5).Call([&] { screen.Close(); });
    screen.ShowModal();
    EXPECT_EQ(clicks, 1);
}

// A floating window's close box closes it as the program does (OnClose), without what its own
// "Close" does besides; Escape presses "Close".
TEST_F(DesktopHabits, TheCloseBoxClosesAFloatingWindowAsTheProgramDoesAndEscapePressesItsClose)
{
    enum Way { CloseButton, CloseBox, EscapeKey };
    struct Case {
        const char* way;
        Way act;
        const char* done;
    };
    const Case cases[] = {
        {"its Close", CloseButton, "own close, "},
        {"its close box", CloseBox, "closed, "},
        {"Escape", EscapeKey, "own close, "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        Form screen("Screen", 800, 600), floating("Floating", 200, 150);
        screen.SetPosition(0, 0);
        floating.SetBorder(FormBorder::TitleBar);
        floating.SetStayOnTop(true);
        floating.SetPosition(20, 20);
        Image* close = floating.AddImage("Close", {0, 110, 200, 40});
        std::string done;
        close->OnClick = [&](Control&) {
            done += "own close, ";
            floating.Hide();
        };
        floating.OnClose = [&] { done += "closed, "; };
        floating.AddEscapeControl(*close);

        script.Call([&] { floating.Show(); });
        switch (c.act) {
        case CloseButton: script.Click(*close); break;
        case CloseBox: script.ClickCloseBox("Floating"); break;
        case EscapeKey: script.Key(Keys::Escape); break;
        }
        script.Call([&] { screen.Close(); });
        screen.ShowModal();
        EXPECT_EQ(done, c.done);
        EXPECT_FALSE(floating.Visible());
    }
}

// A floating window open before a modal screen waits under it: its close box and title bar do
// nothing until the screen has ended.
TEST_F(DesktopHabits, AFloatingWindowUnderAModalScreenWaitsForItsEnd)
{
    Form floating("Floating", 200, 150);
    floating.SetBorder(FormBorder::TitleBar);
    floating.SetStayOnTop(true);
    floating.SetPosition(20, 20);
    floating.Show();
    Form fight("Fight", 300, 200);
    fight.SetPosition(400, 400);
    const Rect bar = floating.ScreenRect();
    const int barY = bar.y + Form::TitleBarHeight / 2;
    const int closeX = bar.x + bar.w - Form::TitleBarHeight / 2;
    script.Press(bar.x + 40, barY)
        .MoveToPoint(bar.x + 140, barY + 100)
        .Release(bar.x + 140, barY + 100)
        .ClickAt(closeX, barY)
        .Call([&] {
            EXPECT_EQ(floating.ScreenRect(), bar) << "not moved";
            EXPECT_TRUE(floating.Visible()) << "not closed";
            fight.Close();
        });
    fight.ShowModal();
    script.ClickAt(closeX, barY);
    Application::Instance().RunUntil([&] { return script.Finished(); });
    EXPECT_FALSE(floating.Visible()) << "closed by its close box once the fight is over";
}

TEST(FullScreenKeys, F11AndAltEnterSwitchFullScreen)
{
    struct Case {
        int key;
        unsigned shift;
        bool toggles;
    };
    for (const Case c : {Case{Keys::F11, ShiftNone, true}, Case{Keys::Return, ShiftAlt, true},
                         Case{Keys::Return, ShiftNone, false}, Case{Keys::F11, ShiftCtrl, false},
                         Case{Keys::F4, ShiftAlt, false}})
        EXPECT_EQ(IsFullScreenToggle(c.key, c.shift), c.toggles) << c.key << " " << c.shift;
}

} // namespace
