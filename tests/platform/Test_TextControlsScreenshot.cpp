/*
 * Builds one form with labels, an edit field, a list and a memo, captures the desktop, saves the
 * picture and then checks a few areas of it. The checks ask the controls themselves for their
 * screen place, line height and row height, and compare pixel counts with thresholds, so they do
 * not depend on exact glyph shapes.
 */
#include "ScreenPixels.h"

#include "platform/Application.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/Memo.h"
#include "platform/Screenshot.h"
#include "support/Screenshots.h"

#include <gtest/gtest.h>

namespace {
const Color FormBack{16, 24, 48};
const Color TextColor{220, 220, 120};
} // namespace

// A demo screen with wrapped text, an edit field, a list and a memo.
TEST(Screenshot, TextControls)
{
    Application::Instance().SetDesktopSize(1024, 768);

    Form demo("Demo", 560, 420);
    demo.SetPosition(20, 20);
    demo.SetColor(FormBack);
    Label* title = demo.AddLabel("Topic", {20, 12, 520, 30}, "Search && Destroy");
    title->SetFontSize(16);
    title->SetFontStyle(FontBold);
    title->SetFontColor(Colors::White);
    title->SetAlignment(TextAlign::Centre);
    Label* text = demo.AddLabel("LabelText", {20, 50, 250, 150},
                                "An enemy spaceship is spamming all radio frequences. You need to fly to a "
                                "different location to get an uplink to the mission database.");
    text->SetWordWrap(true);
    text->SetFontSize(10);
    // Blue comes first here: 0x78DCDC is blue 120, green 220 and red 220, the same colour as
    // TextColor, which the pixel count below looks for.
    text->SetFontColorBgr(0x78DCDC);
    text->SetTransparent(true);
    Label* off = demo.AddLabel("Disabled", {20, 210, 250, 20}, "A disabled label");
    off->SetFontSize(10);
    off->SetEnabled(false);
    Edit* name = demo.AddEdit("Edit1", {290, 50, 250, 26}, "Jéan-Luc");
    name->SetFontSize(10);
    ListBox* list = demo.AddListBox("Goods", {290, 90, 250, 120});
    list->SetFontSize(10);
    list->SetItems({"Water", "Food", "Medicine", "Weapons", "Luxury goods"});
    list->SetItemIndex(2);
    Memo* memo = demo.AddMemo("Log", {20, 250, 520, 150});
    memo->SetFontSize(9);
    for (int turn = 1; turn <= 12; ++turn)
        memo->AddLine("Turn " + std::to_string(turn) + ": your lasers hit the enemy cruiser for " +
                      std::to_string(turn * 7) + " damage; its shields flicker.");
    demo.Show();

    PicturePtr shot = CaptureScreen();
    ASSERT_TRUE(shot);
    SaveScreenshot(shot, "platform_text_controls");

    Rect d = demo.ScreenRect();
    Rect wrapped = text->ScreenRect();
    EXPECT_GT(CountPixels(*shot, {wrapped.x, wrapped.y, 100, text->LineHeight()}, TextColor, 40), 5);
    // A single line cannot ink two line heights of rows (4 / 2), so reaching that many shows the
    // text went on below its first line.
    EXPECT_GE(InkedRows(*shot, wrapped, FormBack), 4 * text->LineHeight() / 2) << "several wrapped lines";
    Rect selected = list->ScreenRect();
    // Item 2 counts from zero, so two rows lie above the selected one, "Medicine".
    EXPECT_GT(CountPixels(*shot, {selected.x + 2, selected.y + 1 + 2 * list->ItemHeight(), 60, list->ItemHeight()},
                          Color{0, 84, 166}),
              100)
        << "the selected row";
    // Above and left of the title at 20, 12, so no control covers the form's ground here.
    EXPECT_EQ(shot->At(d.x + 2, d.y + 2), FormBack);
}
