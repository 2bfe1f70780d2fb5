#include "shell/Screen_Background.h"

#include "audio/SoundPlayer.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Timer.h"
#include "shell/Screen_Startup.h"

#include <algorithm>
#include <cmath>
#include <string>

TFbackground* Fbackground = nullptr;

namespace {
constexpr int DecorationWidth = 800;
constexpr int DecorationHeight = 600;
constexpr Point DecorationPlaces[] = {{856, 648}, {-176, 662}, {846, -54}, {-176, -54}};
constexpr int MusicTimerFirstTickMs = 1000;

// The shapes the desktop's space is drawn at, width to height.
struct SpaceShape {
    int width, height;
    const char* picture;
};
constexpr SpaceShape SpaceShapes[] = {{16, 9, "Desktop_Space_16x9.jpg"},
                                      {16, 10, "Desktop_Space_16x10.jpg"},
                                      {4, 3, "Desktop_Space_4x3.jpg"},
                                      {5, 4, "Desktop_Space_5x4.jpg"},
                                      {21, 9, "Desktop_Space_21x9.jpg"}};

const char* NearestSpace(int width, int height)
{
    const SpaceShape* nearest = &SpaceShapes[0];
    double least = 1e9;
    for (const SpaceShape& shape : SpaceShapes) {
        const double off = std::fabs(std::log(double(width) * shape.height / (double(height) * shape.width)));
        if (off < least) least = off, nearest = &shape;
    }
    return nearest->picture;
}
} // namespace

TFbackground::TFbackground() : Form("Fbackground")
{
    SetCaption("Vizizide 5");
    // The window's sky shows through: the screens of space show the same one.
    SetFillBackground(false);
    OnResize = [this] { FillDesktop(); };
    SetCoversDesktop(true);
    Image* picture = nullptr;
    int n = 1;
    for (Point place : DecorationPlaces)
        picture = AddImage("Image" + std::to_string(n++), {place.x, place.y, DecorationWidth, DecorationHeight});
    picture->SetStretch(true);  // only the top-left one
    Timer1 = AddTimer("Timer1", MusicTimerFirstTickMs, false);
    ConnectSoundPlayer(Timer1);
    OnActivate = [this] { FormActivate(); };
}

TFbackground::~TFbackground() { ConnectSoundPlayer(nullptr); }

void TFbackground::FillDesktop()
{
    Application::Instance().SetSky(NearestSpace(std::max(1, ClientWidth()), std::max(1, ClientHeight())));
}

// The window is disabled under the modal start menu for the rest of the run; the guard keeps a
// second activation (focus coming back to the window) from starting the game again.
void TFbackground::FormActivate()
{
    if (started_) return;
    started_ = true;
    RunProgram();
}
