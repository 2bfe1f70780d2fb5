/*
 * Builds the settings screen from one table in which each row names its controls, its caption, a
 * test of the setting and a click handler. The screen keeps no copy of the settings: a handler
 * changes the global variable and then calls Refresh, which runs the tests again for captions and
 * pictures. The highlight is shared through SettingsHoverState, which the hover object is built
 * on. The constructor leaves the row captions empty, so Refresh must run before the screen is
 * shown, and RefreshGameSettingsScreen needs Form29 to exist.
 */
#include "shell/Screen_Settings.h"

#include "audio/SoundService.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "shell/Screen_BlindModeLabels.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_Look.h"
#include "state/Variables.h"

#include <string>
#include <string_view>
#include <vector>

int32_t SettingsHoverState = 0;
TForm29* Form29 = nullptr;

namespace {
constexpr int ScreenWidth = 392;
constexpr int ScreenHeight = 592;
constexpr int RowLeft = 1;
constexpr int RowWidth = 390;
constexpr int LabelLeft = 53;
constexpr int HeaderHeight = 91;
// The bottom line is two corners around the button: 59 + 272 + 59 = 390, the row width. The button
// therefore starts at 60 and the right corner at 332.
constexpr int CornerWidth = 59;
constexpr int ButtonTop = 543;
constexpr int ButtonHeight = 47;
constexpr int ButtonWidth = 272;
// Shares one number range with the hover field of the rows, which use 1 to 7, 9 and 10. A number
// used twice would tie two controls to the same highlight.
constexpr int CloseHover = 8;

// Which parts of a row take the mouse: most rows react on their picture and their caption; the
// animations row highlights only over its picture, the combat-log row reacts only on its caption.
enum Binding : unsigned { PictureClick = 1, PictureHover = 2, LabelClick = 4, LabelHover = 8, Both = 15 };

// One switching row. The setting is reached through isOn and click, so a row can stand for a flag
// or for a group of timer intervals alike.
struct SettingsRow {
    int top;
    int height;
    int hover;
    const char* number;  // of the row's picture files
    const char* pictureName;
    const char* labelName;
    const char* stem;
    bool (*isOn)();
    void (TForm29::*click)(Control&);
    unsigned binding;
};

// The order here fixes the indexes in RowPicture and RowLabel, and the number of entries must
// match RowCount. Tops and heights join without gaps, with the heading pictures between them: 91 +
// 37 = 128, 128 + 37 = 165 where the "Combat messages:" picture starts, and 165 + 29 = 194 for the
// next row. Changing one height means moving everything below it. The two interval rows count as
// on at any value other than the default.
const SettingsRow Rows[TForm29::RowCount] = {
    {91, 37, 1, "02", "Interface2", "Label4", "Play background music", [] { return PlayMusic == 1; },
     &TForm29::Interface2Click, Both},
    {128, 37, 2, "03", "Interface3", "Label5", "Play sound  effects", [] { return PlaySoundEffects == 1; },
     &TForm29::Interface3Click, Both},
    {194, 33, 3, "05", "Interface5", "Label6", "Autostart next turn when no AP left", [] { return AutoEndTurn == 1; },
     &TForm29::Interface5Click, Both},
    {227, 30, 4, "06", "Interface6", "Label7", "Longer delays between messages",
     [] { return PlayerMessageInterval != DefaultMessageInterval; }, &TForm29::Interface6Click, Both},
    {257, 30, 5, "07", "Interface7", "Label8", "Slower combat animations",
     [] { return PlayerFireGunInterval != DefaultPictureInterval; }, &TForm29::Interface7Click,
     PictureClick | PictureHover | LabelClick},
    {320, 37, 6, "09", "Interface9", "Label9", "Veteran mode (For experienced players)", [] { return VeteranMode == 1; },
     &TForm29::Interface9Click, Both},
    {391, 33, 7, "11", "Interface11", "Label10", "War messages never popup automatically",
     [] { return NoWarPopups == 1; }, &TForm29::Interface11Click, Both},
    {424, 31, 9, "12", "Interface12", "Label11", "Compatibility mode for visually impaired",
     [] { return BlindMode == 1; }, &TForm29::Interface12Click, Both},
    {455, 31, 10, "13", "Interface13", "Label12", "Show combat log link in combat screen",
     [] { return ShowCombatLogLink == 1; }, &TForm29::Label12Click, LabelClick | LabelHover},
};

std::string RowPictureName(const SettingsRow& row, bool lit)
{
    return SettingsRowPicture(row.number, row.isOn(), lit);
}

void Toggle(uint8_t& flag)
{
    // Any value other than 1 becomes 1, in step with the row tests, which take only 1 as on.
    flag = flag == 1 ? 0 : 1;
}
} // namespace

std::string SettingsRowPicture(std::string_view number, bool on, bool lit)
{
    // Setting and mouse together choose one of four files. Number "07" gives GameSettings_07.jpg
    // when off, GameSettingsON_07.jpg when on, GameSettingsMouseOver_07.jpg when off and lit, and
    // GameSettingsON+_07.jpg when on and lit.
    const char* prefix = lit ? (on ? "GameSettingsON+_" : "GameSettingsMouseOver_") : (on ? "GameSettingsON_" : "GameSettings_");
    return prefix + std::string(number) + ".jpg";
}

std::vector<std::string_view> SettingsRowNumbers()
{
    // The views point at the string literals of the table, so they stay valid after this vector is
    // gone.
    std::vector<std::string_view> numbers;
    for (const SettingsRow& row : Rows) numbers.push_back(row.number);
    return numbers;
}

TForm29::TForm29() : Form("Form29", ScreenWidth, ScreenHeight)
{
    using namespace ScreenLook;
    SetCaption("Game settings");
    UseGlassGround(*this);

    AddLayoutPicture("Interface1", "GameSettings_01.jpg", {RowLeft, 0, RowWidth, HeaderHeight});
    AddScreenText(*this, "Label1", {RowLeft, 16, RowWidth, 30}, "Game settings", TitlePoints + 2, FontBold, TitleColor,
                  TextAlign::Centre);
    AddScreenText(*this, "Label2", {LabelLeft - 30, 62, 300, 22}, "Audio settings:", HeadingPoints, FontBold,
                  TitleColor);
    AddLayoutPicture("Interface4", "GameSettings_04.jpg", {RowLeft, 165, RowWidth, 29}, "Combat messages:");
    AddLayoutPicture("Interface8", "GameSettings_08.jpg", {RowLeft, 287, RowWidth, 33}, "Game difficulty");
    AddLayoutPicture("Interface10", "GameSettings_10.jpg", {RowLeft, 357, RowWidth, 34}, "Other settings");
    AddLayoutPicture("Interface14", "GameSettings_14.jpg", {RowLeft, 486, RowWidth, 29});
    AddLayoutPicture("Interface15", "GameSettings_15.jpg", {RowLeft, 515, RowWidth, ButtonTop - 515});
    AddScreenText(*this, "Label16", {LabelLeft, 515, RowWidth - LabelLeft, ButtonTop - 515}, "(empty slot)",
                  TextPoints, FontNormal, Colors::Grey)
        ->SetLayout(VerticalAlign::Centre);
    AddLayoutPicture("Interface16", "GameSettings_16.jpg", {RowLeft, ButtonTop, CornerWidth, ButtonHeight});
    AddLayoutPicture("Interface18", "GameSettings_18.jpg",
                     {RowLeft + CornerWidth + ButtonWidth, ButtonTop, CornerWidth, ButtonHeight});

    // Each row registers itself with hover_ and fills its slot in the two arrays, which Refresh
    // later reads without checking for null.
    for (size_t row = 0; row < RowCount; ++row) AddRow(row);

    const PictureButton close = AddPictureButton(
        *this, hover_, CloseHover,
        {"Interface17", "Label17", {RowLeft + CornerWidth, ButtonTop, ButtonWidth, ButtonHeight}, "Close",
         HoverPictures::Pair("GameSettings_17.jpg", "GameSettingsMouseOver_17.jpg")},
        [this](Control& sender) { SpeedButton3Click(sender); });
    Interface17 = close.picture;
    Label17 = close.caption;
    AddEscapeControl(*Interface17);
}

void TForm29::AddLayoutPicture(const char* name, const char* picture, const Rect& bounds, const char* heading)
{
    // The picture is added in every case; without a heading nothing else follows. A heading is a
    // separate label named after the picture, such as "Interface4Heading", starting at 1 + 53 - 30
    // = 24, left of the row captions.
    AddImage(name, bounds, picture, ScreenLook::UnnamedPlaceholder);
    if (!heading) return;
    AddScreenText(*this, std::string(name) + "Heading", {bounds.x + LabelLeft - 30, bounds.y, 300, bounds.h}, heading,
                  ScreenLook::HeadingPoints, FontBold, ScreenLook::TitleColor)
        ->SetLayout(VerticalAlign::Centre);
}

void TForm29::AddRow(size_t index)
{
    const SettingsRow& row = Rows[index];
    Rect bounds{RowLeft, row.top, RowWidth, row.height};
    Image* picture = AddImage(row.pictureName, bounds, RowPictureName(row, false), ScreenLook::UnnamedPlaceholder);
    Label* label = AddScreenText(*this, row.labelName, {LabelLeft, row.top, RowWidth - LabelLeft, row.height}, "",
                                 ScreenLook::TextPoints + 1, FontBold, ScreenLook::CaptionColor);
    label->SetLayout(VerticalAlign::Centre);
    // The handler is a member pointer copied from the table, so it has to be called on this form.
    // Picture and caption share the same two functions.
    auto click = [this, handler = row.click](Control& sender) { (this->*handler)(sender); };
    auto move = [this, hover = row.hover](Control&, int, int) { hover_.Hover(hover); };
    // Each bit attaches one event. The animations row has 1 + 2 + 4 = 7, so its caption can be
    // clicked but does not light it; the combat-log row has 4 + 8 = 12, so its picture takes no
    // mouse events here.
    if (row.binding & PictureClick) picture->OnClick = click;
    if (row.binding & PictureHover) picture->OnMouseMove = move;
    if (row.binding & LabelClick) label->OnClick = click;
    if (row.binding & LabelHover) label->OnMouseMove = move;
    // The name is worked out anew on each call, so a row switched while the mouse is over it gets
    // the lit picture of its new state. Holding the row by reference works because the table lasts
    // as long as the program.
    hover_.Add(row.hover, picture, [&row](bool lit) { return RowPictureName(row, lit); });
    RowPicture[index] = picture;
    RowLabel[index] = label;
}

void TForm29::Refresh()
{
    // The caption is rebuilt from the stem each time, so the suffixes never pile up: "Play
    // background music (ON)" becomes "Play background music (OFF)".
    for (size_t i = 0; i < RowCount; ++i)
        RowLabel[i]->SetCaption(std::string(Rows[i].stem) + (Rows[i].isOn() ? " (ON)" : " (OFF)"));
    // The captions alone would leave the old pictures in place after a click; this brings them in
    // line with the settings too.
    hover_.Refresh();
}

void RefreshGameSettingsScreen()
{
    Form29->Refresh();
}

void TForm29::Interface2Click(Control&)
{
    PlayButtonSound();
    // Switching off stops the music at once. Switching on sets the flag first and then restarts
    // the music timer.
    if (PlayMusic == 1) {
        PlayMusic = 0;
        StopBackgroundMusic();
    } else {
        PlayMusic = 1;
        RestartMusicTimer();
    }
    Refresh();
}

// No click is heard either way: the sound plays while effects are still off.
void TForm29::Interface3Click(Control&)
{
    if (PlaySoundEffects == 1) {
        PlaySoundEffects = 0;
    } else {
        PlayButtonSound();
        PlaySoundEffects = 1;
    }
    Refresh();
}

void TForm29::Interface5Click(Control&)
{
    PlayButtonSound();
    Toggle(AutoEndTurn);
    Refresh();
}

void TForm29::Interface6Click(Control&)
{
    PlayButtonSound();
    // From the default the interval goes to 2400, and from any other value back to the default.
    // Both sides get the same value, as the row's test looks only at the player's.
    int32_t interval = PlayerMessageInterval == DefaultMessageInterval ? LongMessageInterval : DefaultMessageInterval;
    PlayerMessageInterval = interval;
    EnemyMessageInterval = interval;
    Refresh();
}

void TForm29::Interface7Click(Control&)
{
    PlayButtonSound();
    int32_t interval = PlayerFireGunInterval == DefaultPictureInterval ? SlowPictureInterval : DefaultPictureInterval;
    // Gun and shield pictures of both sides change together. The row's test reads only
    // PlayerFireGunInterval, so a timer left out here would no longer agree with the caption.
    for (int32_t* timer : {&PlayerFireGunInterval, &EnemyFireGunInterval, &PlayerShieldInterval, &EnemyShieldInterval})
        *timer = interval;
    Refresh();
}

void TForm29::Interface9Click(Control&)
{
    PlayButtonSound();
    Toggle(VeteranMode);
    Refresh();
}

void TForm29::Interface11Click(Control&)
{
    PlayButtonSound();
    Toggle(NoWarPopups);
    Refresh();
}

void TForm29::Interface12Click(Control&)
{
    ToggleBlindMode();
    // Every row is read again, not just this one, so another setting changed by the call above
    // would show as well.
    Refresh();
}

void TForm29::Label12Click(Control&)
{
    PlayButtonSound();
    Toggle(ShowCombatLogLink);
    Refresh();
}

void TForm29::SpeedButton3Click(Control&)
{
    PlayButtonSound();
    Close();
}
