// What the real-window walk leaves in its folder, as the test that starts it reads it.
#pragma once

// The walk, one line a step, each beginning with the seconds since it began; the line before the
// last gives the scale the window showed the desktop at, the last how the walk ended.
inline constexpr const char* WalkLog = "walk.log";
inline constexpr const char* WindowScaleWord = "at scale";
inline constexpr const char* WalkedToTheEnd = "walked to the end";
// A picture taken after a switch to full screen or back ends its line with the key, the window's
// state and its size: "F11: full screen, 1920 x 1080", "Alt+Enter: window, 1920 x 1061".
inline constexpr const char* FullScreenKeys[] = {"F11", "Alt+Enter"};
inline constexpr const char* FullScreenState = "full screen";
inline constexpr const char* WindowState = "window";
// The texts that left their controls (form, control, text, tab-separated).
inline constexpr const char* OverflowRecord = "overflow.txt";
// The pictures drawn as placeholders, one name a line.
inline constexpr const char* PlaceholderRecord = "placeholders.txt";
// Where the window differed from a whole repaint (windowwalk/WindowRepaintCheck.h), one line each:
// the screen, the window's rectangle and the control there, and the two pictures.
inline constexpr const char* StalePixelsRecord = "stale-pixels.txt";
