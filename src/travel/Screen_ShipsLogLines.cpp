// The lines of the travel screen's log open the news item they show, and the first blind-mode
// label switches that mode off from here.
#include "travel/Screen_Travel.h"

#include "audio/SoundService.h"
#include "platform/Label.h"
#include "shell/Screen_BlindModeLabels.h"
#include "shell/Screen_Settings.h"
#include "travel/TravelScreenService.h"

namespace {
constexpr Color LinePointedAtColor{255, 0, 0};
} // namespace

void TForm2::BindShipsLogAndBlindLabel()
{
    for (int line = 1; line <= ShipsLogLines(); ++line) {
        Label& label = *NewsLabel[line];
        label.OnClick = [this, line](Control&) { NewsLabelClick(line); };
        label.OnMouseMove = [this, line](Control&, int, int) { NewsLabelMouseMove(line); };
        label.OnMouseLeave = [this, line](Control&) { NewsLabelMouseLeave(line); };
    }
    BlindCompatibility_Label[1]->OnClick = [this](Control& c) { BlindCompatibility_Label1Click(c); };
}

void TForm2::NewsLabelClick(int line)
{
    PlayButtonSound();
    PlayOpenWindowSound();
    TravelScreens().ShowNewsItem(line);
}

void TForm2::NewsLabelMouseMove(int line)
{
    NewsLabel[line]->SetFontColor(LinePointedAtColor);
}

void TForm2::NewsLabelMouseLeave(int line)
{
    NewsLabel[line]->SetFontColor(Colors::White);
}

void TForm2::BlindCompatibility_Label1Click(Control&)
{
    SwitchBlindModeOff();
    RefreshGameSettingsScreen();
}
