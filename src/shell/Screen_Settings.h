// The settings screen: nine rows that switch a setting on or off, each showing " (ON)" or " (OFF)",
// and "Close". Every change takes effect at once; the settings files receive them at exit.
#pragma once

#include "platform/Form.h"
#include "shell/Screen_HoverPictures.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Image;
class Label;

// The hover number of the row or button last pointed at (0 before the first mouse move). It
// outlives the screen, so a reopened screen shows that row highlighted.
extern int32_t SettingsHoverState;

// The message timers' interval while the mode for the visually impaired is on.
inline constexpr int32_t BlindMessageInterval = 100;
inline constexpr int32_t LongMessageInterval = 2400;
inline constexpr int32_t SlowPictureInterval = 800;

// The picture of a switching row by its file number ("07"), as its setting stands and whether the
// mouse is over it.
std::string SettingsRowPicture(std::string_view number, bool on, bool lit);
// The file numbers of the switching rows, top to bottom.
std::vector<std::string_view> SettingsRowNumbers();

class TForm29 : public Form {
public:
    static constexpr int RowCount = 9;

    TForm29();

    // The switching rows from top to bottom: a picture with its caption label on it.
    std::array<Image*, RowCount> RowPicture{};
    std::array<Label*, RowCount> RowLabel{};
    Image* Interface17;  // "Close"
    Label* Label17;

    // Sets every row's caption and picture from the settings and the hover state.
    void Refresh();

    void Interface2Click(Control&);
    void Interface3Click(Control&);
    void Interface5Click(Control&);
    void Interface6Click(Control&);
    void Interface7Click(Control&);
    void Interface9Click(Control&);
    void Interface11Click(Control&);
    void Interface12Click(Control&);
    void Label12Click(Control&);
    void SpeedButton3Click(Control&);

private:
    HoverPictures hover_{SettingsHoverState};

    void AddRow(size_t row);
    void AddLayoutPicture(const char* name, const char* picture, const Rect& bounds, const char* heading = nullptr);
};

extern TForm29* Form29;

void RefreshGameSettingsScreen();
