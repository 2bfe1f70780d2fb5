#include "shell/Screen_Background.h"

#include "audio/SoundService.h"
#include "platform/Image.h"
#include "platform/Timer.h"
#include "shell/Screen_Startup.h"

#include <string>

TFbackground* Fbackground = nullptr;

namespace {
constexpr int DecorationWidth = 800;
constexpr int DecorationHeight = 600;
constexpr Point DecorationPlaces[] = {{856, 648}, {-176, 662}, {846, -54}, {-176, -54}};
constexpr int MusicTimerFirstTickMs = 1000;
} // namespace

TFbackground::TFbackground() : Form("Fbackground")
{
    SetCaption("Vizizide 5");
    SetColor(Colors::Black);
    SetCoversDesktop(true);
    Image* picture = nullptr;
    int n = 1;
    for (Point place : DecorationPlaces)
        picture = AddImage("Image" + std::to_string(n++), {place.x, place.y, DecorationWidth, DecorationHeight});
    picture->SetStretch(true);  // only the top-left one
    Timer1 = AddTimer("Timer1", MusicTimerFirstTickMs, false);
    AttachMusicTimer(Timer1);
    OnActivate = [this] { FormActivate(); };
}

// The window is disabled under the modal start menu for the rest of the run; the guard keeps a
// second activation (focus coming back to the window) from starting the game again.
void TFbackground::FormActivate()
{
    if (started_) return;
    started_ = true;
    RunProgram();
}
