#include "crew/Screen_Bar.h"

#include "audio/Sound.h"
#include "crew/CrewHiring.h"
#include "platform/Button.h"
#include "platform/Image.h"

TForm20* Form20 = nullptr;

namespace {
constexpr int WindowWidth = 640, WindowHeight = 480;
constexpr Rect PictureBounds{0, 0, WindowWidth, 400};
constexpr Rect HireBounds{20, 420, 150, 40};
constexpr Rect CloseBounds{470, 420, 150, 40};
} // namespace

TForm20::TForm20() : Form("Form20", WindowWidth, WindowHeight)
{
    SetCaption("Vizizide 5");
    SetColor(Colors::Black);
    Interface3 = AddImage("Interface3", PictureBounds);
    Interface3->SetStretch(true);
    AddButton("Interface5", HireBounds, "Hire crewmen")->OnClick = [](Control&) {
        PlayButtonSound();
        ShowCrewHiring();
    };
    AddButton("Interface7", CloseBounds, "Close")->OnClick = [this](Control&) {
        PlayCloseWindowSound();
        Close();
    };
}
