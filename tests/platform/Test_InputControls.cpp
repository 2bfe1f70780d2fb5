/*
 * Drives the edit field, list box, memo and tooltip with keys and mouse and compares their text,
 * selection, scroll position and drawn pixels with what a desktop user expects. The scripted tests
 * queue their steps before ShowModal, which plays them, and something in the script has to close
 * the form or the test would not go on. Other tests call the controls directly, or show the form
 * and count pixels in a capture of it. Handlers append to a Log where the number and order of
 * events matter as much as the outcome.
 */
#include "ScreenPixels.h"

#include "platform/Application.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/ListBox.h"
#include "platform/Memo.h"
#include "platform/Screenshot.h"
#include "platform/ScriptedEventSource.h"
#include "platform/Tooltip.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Log = std::vector<std::string>;

TEST(Edit, TypingEditsAtTheCaretWithinTheMaximumLength)
{
    ScriptedEventSource script;
    Form form("Name", 300, 100);
    Edit* edit = form.AddEdit("Edit1", {10, 10, 200, 24});
    edit->SetMaxLength(6);
    Log changes;
    edit->OnChange = [&](Control&) { changes.push_back(edit->Text()); };

    script.Type("Jon")
        .Key(Keys::Back)
        .Type("é")          // two bytes, one character
        .Key(Keys::Left)
        .Key(Keys::Left)
        .Type("x")
        .Key(Keys::End)
        .Type("abcdef")     // only three fit
        .Type("z")          // full: nothing happens
        .Key(Keys::Home)
        .Key(Keys::Delete)
        .Call([&] { form.Close(); });
    form.ShowModal();

    EXPECT_EQ(form.FocusedControl(), edit) << "the first input control has the focus when the form shows";
    // The limit counts characters, not bytes: "Jxoé" is four characters in five bytes, so "ab"
    // still fits into six although the text then takes seven bytes. A typed string is reported as
    // one change, while caret moves and the refused "z" report none.
    EXPECT_EQ(changes, (Log{"Jon", "Jo", "Joé", "Jxoé", "Jxoéab", "xoéab"}));
    EXPECT_EQ(edit->CaretPosition(), 0u);
}

TEST(Edit, TheFieldsOwnKeyHandlerCanConsumeAKey)
{
    ScriptedEventSource script;
    Form form("Name", 300, 100);
    Edit* edit = form.AddEdit("Edit1", {10, 10, 200, 24}, "abc");
    Log keys;
    edit->OnKeyDown = [&](Control&, int& key, unsigned) {
        keys.push_back(std::to_string(key));
        // Setting the key to 0 consumes it: the field's handler runs before the field edits, so
        // the Backspace never reaches the text.
        if (key == Keys::Back) key = 0;
    };
    form.OnKeyDown = [&](int& key, unsigned) {
        // Return is left as it is by the field's handler and so arrives here, which is what ends
        // ShowModal.
        if (key == Keys::Return) form.Close();
    };
    script.Key(Keys::Back).Key(Keys::Left).Key(Keys::Delete).Key(Keys::Return);
    form.ShowModal();
    EXPECT_EQ(edit->Text(), "ab") << "Backspace consumed, Left then Delete removed the c";
    EXPECT_EQ(keys, (Log{"8", "37", "46", "13"}));
}

// The desktop's selection keys: Shift with the caret keys, Ctrl+A; what is typed, Backspace and
// Delete take the selection's place. Each case starts with the caret after "Captain Ada", in a
// field that takes one character more.
TEST(Edit, TheSelectionKeysOfADesktopField)
{
    struct Case {
        const char* keys;
        std::function<void(ScriptedEventSource&)> steps;
        const char* text;
        const char* selected;
    };
    // Makes a step that presses the key with Shift held, which extends the selection from where
    // the caret stood.
    const auto shifted = [](int key) { return [key](ScriptedEventSource& s) { s.Key(key, ShiftShift); }; };
    const Case cases[] = {
        {"Ctrl+A", [](ScriptedEventSource& s) { s.Key('A', ShiftCtrl); }, "Captain Ada", "Captain Ada"},
        {"Ctrl+A, typing", [](ScriptedEventSource& s) { s.Key('A', ShiftCtrl).Type("Bo"); }, "Bo", ""},
        {"Shift+Left twice, Backspace",
         [&](ScriptedEventSource& s) {
             // Selects "da", which one Backspace then removes whole.
             shifted(Keys::Left)(s);
             shifted(Keys::Left)(s);
             s.Key(Keys::Back);
         },
         "Captain A", ""},
        {"Left three times, Shift+Home",
         [&](ScriptedEventSource& s) {
             // The caret goes from 11 to 8, just before "Ada", so Shift+Home selects the eight
             // characters "Captain " with their space.
             s.Key(Keys::Left).Key(Keys::Left).Key(Keys::Left);
             shifted(Keys::Home)(s);
         },
         "Captain Ada", "Captain "},
        {"Left three times, Shift+Home, Delete",
         [&](ScriptedEventSource& s) {
             s.Key(Keys::Left).Key(Keys::Left).Key(Keys::Left);
             shifted(Keys::Home)(s);
             s.Key(Keys::Delete);
         },
         "Ada", ""},
        {"Ctrl+A, Left, typing", [](ScriptedEventSource& s) { s.Key('A', ShiftCtrl).Key(Keys::Left).Type("X"); },
         "XCaptain Ada", ""},
        {"Home, Shift+End, Right, typing",
         [&](ScriptedEventSource& s) {
             // Everything is selected, and a plain Right drops the selection with the caret at its
             // end, so "!" is added as the twelfth character instead of replacing the text.
             s.Key(Keys::Home);
             shifted(Keys::End)(s);
             s.Key(Keys::Right).Type("!");
         },
         "Captain Ada!", ""},
        {"Home, Shift+Right, typing two bytes",
         [&](ScriptedEventSource& s) {
             // Selects only the "C"; the two-byte "é" takes its place as one character.
             s.Key(Keys::Home);
             shifted(Keys::Right)(s);
             s.Type("é");
         },
         "éaptain Ada", ""},
        {"Shift+Left three times, typing more than fits",
         [&](ScriptedEventSource& s) {
             // The selected "Ada" gives up its room before the limit applies: 11 - 3 leaves 8
             // characters, so 4 of the 6 typed ones fit, "Bobb".
             for (int i = 0; i < 3; ++i) shifted(Keys::Left)(s);
             s.Type("Bobbyy");
         },
         "Captain Bobb", ""},
        {"Shift+Home, then End", [&](ScriptedEventSource& s) {
             // A caret key without Shift drops the selection and leaves the text alone.
             shifted(Keys::Home)(s);
             s.Key(Keys::End);
         },
         "Captain Ada", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        ScriptedEventSource script;
        Form form("Name", 300, 100);
        Edit* edit = form.AddEdit("Edit1", {10, 10, 200, 24}, "Captain Ada");
        edit->SetMaxLength(12);
        c.steps(script);
        // The checks run as the script's last step, while the form is still open, and closing it
        // there lets the next case begin.
        script.Call([&] {
            EXPECT_EQ(edit->Text(), c.text);
            EXPECT_EQ(edit->SelectedText(), c.selected);
            form.Close();
        });
        form.ShowModal();
    }
}

TEST(Edit, TheSelectionShowsAsABandUnderTheFocusedFieldsWords)
{
    Application::Instance().SetDesktopSize(400, 200);
    Form form("Name", 300, 100);
    form.SetColor(Colors::Black);
    Edit* edit = form.AddEdit("Edit1", {10, 10, 200, 24}, "Captain Ada");
    form.Show();
    // Lies two pixels inside the field's left and top edges, over the start of the words.
    const Rect words{12, 12, 60, 20};
    EXPECT_EQ(CountPixels(*CaptureForm(form), words, Color{40, 90, 180}), 0);
    edit->SelectAll();
    // Only pixels of exactly the band's colour count, so those covered by glyphs are left out;
    // hence a floor of 100 rather than all 60 x 20 = 1200.
    EXPECT_GT(CountPixels(*CaptureForm(form), words, Color{40, 90, 180}), 100);
}

TEST(Edit, ALongTextScrollsSoThatTheCaretStaysInView)
{
    Application::Instance().SetDesktopSize(400, 200);
    Form form("Name", 300, 100);
    form.SetColor(Colors::Black);
    // Forty wide letters are far more than 60 pixels can show, so the end is in view only if the
    // text has scrolled.
    Edit* edit = form.AddEdit("Edit1", {10, 10, 60, 24}, std::string(40, 'W') + "i");
    form.Show();
    PicturePtr shot = CaptureForm(form);
    // The caret at the end is drawn inside the field, in the font colour.
    EXPECT_GT(CountPixels(*shot, {10 + 30, 12, 30, 20}, Colors::Black), 0);
    EXPECT_EQ(edit->CaretPosition(), edit->Text().size());
}

TEST(ListBox, APressSelectsBeforeMouseDownAndArrowsMoveTheSelection)
{
    ScriptedEventSource script;
    Form form("Files", 300, 300);
    form.SetPosition(0, 0);
    ListBox* list = form.AddListBox("FileList", {10, 10, 200, 200});
    list->SetItems({"alpha.vg2", "beta.vg2", "gamma.vg2", "delta.vg2"});
    Log log;
    list->OnMouseDown = [&](Control&, MouseButton, int, int) { log.push_back("down at " + list->SelectedItem()); };
    list->OnClick = [&](Control&) { log.push_back("click at " + std::to_string(list->ItemIndex())); };
    list->OnDblClick = [&](Control&) { log.push_back("double at " + list->SelectedItem()); };
    Rect r = list->ScreenRect();
    // The middle of a row, measured from the list's top edge; the 1 steps over its border.
    auto rowY = [&](int row) { return r.y + 1 + row * list->ItemHeight() + list->ItemHeight() / 2; };

    script.ClickAt(r.x + 20, rowY(2))
        .Key(Keys::Up)
        .Key(Keys::Up)
        .Key(Keys::Up)  // already at the top: nothing
        .Key(Keys::End)
        .Key(Keys::Down)  // already at the bottom: nothing
        .ClickAt(r.x + 20, r.y + 190)  // below the rows: the selection stays
        .Call([&] { form.Close(); });
    form.ShowModal();

    // "down at gamma.vg2" shows that the row was already selected when OnMouseDown ran. A key that
    // moves the selection reports a click without a mouse-down, and one that cannot move it
    // reports nothing. The press below the rows still reports both, with row 3 kept.
    EXPECT_EQ(log, (Log{"down at gamma.vg2", "click at 2", "click at 1", "click at 0", "click at 3", "down at delta.vg2",
                        "click at 3"}));
    EXPECT_EQ(list->ItemIndex(), 3);
}

TEST(ListBox, ManyRowsScrollToKeepTheSelectionInView)
{
    Form form("Files", 300, 300);
    ListBox* list = form.AddListBox("FileList", {10, 10, 200, 100});
    for (int i = 0; i < 50; ++i) list->AddItem("save" + std::to_string(i) + ".vg2");
    // The 2 is the border above and below the rows; a row that fits only in part is not counted.
    int visible = (100 - 2) / list->ItemHeight();
    list->SetItemIndex(30);
    // The list scrolls no further than needed: coming from above, row 30 becomes the last visible
    // row. With 7 rows visible, say, the top would be 24.
    EXPECT_EQ(list->TopIndex(), 30 - visible + 1);
    list->SetItemIndex(5);
    // Row 5 lies above the rows in view, so it becomes the top one.
    EXPECT_EQ(list->TopIndex(), 5);
    // The rows run from 0 to 49, so 50 clears the selection; the list stays scrolled to row 5,
    // which the page turn below counts from.
    list->SetItemIndex(50);
    EXPECT_EQ(list->ItemIndex(), -1) << "outside the rows";
    EXPECT_EQ(list->ItemAt(195, 5), -1) << "the scroll bar is not a row";
    list->MousePressed(MouseButton::Left, 195, 95);
    EXPECT_EQ(list->TopIndex(), 5 + visible) << "a press below the thumb turns a page";
}

TEST(Memo, WrapsItsTextAndScrollsByKeysAndTheScrollBar)
{
    ScriptedEventSource script;
    Form form("Log", 300, 200);
    Memo* memo = form.AddMemo("Memo1", {0, 0, 150, 80});
    for (int i = 0; i < 20; ++i) memo->AddLine("Turn " + std::to_string(i) + ": the enemy fires its lasers at your ship");
    // More than 40 lines from the 20 added proves the wrapping, and leaves enough of them to
    // scroll.
    ASSERT_GT(memo->Lines().size(), 40u);
    script.Key(Keys::Down).Key(Keys::PageDown).Call([&] { form.Close(); });
    form.ShowModal();
    EXPECT_EQ(memo->TopLine(), 1 + memo->VisibleLines());
    // A press near the top of the scroll bar, above the thumb, turns one page back, which leaves
    // the one line from Down.
    memo->MousePressed(MouseButton::Left, 145, 2);
    EXPECT_EQ(memo->TopLine(), 1);
    int end = Keys::End;
    memo->KeyDown(end, ShiftNone);
    // End stops with the last line at the bottom of the view, not at its top.
    EXPECT_EQ(memo->TopLine(), int(memo->Lines().size()) - memo->VisibleLines());
}

TEST(Tooltip, AHintShowsAfterAShortHoverAndGoesWithTheMouse)
{
    ScriptedEventSource script;
    Form form("Screen", 300, 200);
    form.SetPosition(0, 0);
    Edit* withHint = form.AddEdit("Edit1", {10, 10, 100, 24});
    // Only the part before the bar is shown as the tooltip.
    withHint->Hint = "Your captain's name|more text for a status line";
    form.AddEdit("Edit2", {10, 50, 100, 24});
    Log seen;
    auto look = [&] { seen.push_back(Tooltip::Instance().Shown() ? Tooltip::Instance().Text() : "-"); };

    // Each look follows one change: just arrived, nothing yet; past the delay, the hint; over
    // Edit2, which has no hint, nothing; back and past the delay, the hint again; after a click,
    // nothing. The 10 ms extra puts the look clearly beyond the delay.
    script.MoveTo("Screen", "Edit1")
        .Call(look)
        .Wait(Tooltip::ShowDelayMs + 10)
        .Call(look)
        .MoveTo("Screen", "Edit2")
        .Call(look)
        .MoveTo("Screen", "Edit1")
        .Wait(Tooltip::ShowDelayMs + 10)
        .Call(look)
        .Click("Screen", "Edit1")
        .Call(look)
        .Call([&] { form.Close(); });
    form.ShowModal();
    EXPECT_EQ(seen, (Log{"-", "Your captain's name", "-", "Your captain's name", "-"}));
}
