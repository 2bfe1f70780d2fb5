#include "trade/Screen_GalaxyInfoScreenMoveable.h"

#include "audio/SoundService.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "state/Variables.h"
#include "trade/GalaxyFigures.h"
#include "trade/Screen_GalaxyWindows.h"
#include "trade/Screen_InfoScreenMoveable.h"

int32_t SystemWindowHoverState = 0;
TForm37* Form37 = nullptr;

namespace {

// A class outside the known ones leaves the line of the previous fill.
void ShowSystem(DescriptionWindow& window, const TargetText& system)
{
    window.PlaceName->SetCaption(system.name);
    if (!system.classLine.empty()) window.ClassLine->SetCaption(system.classLine);
    window.Description->SetCaption(system.description);
    window.FactionLine->SetCaption(system.faction);
    window.Picture->SetPicture(system.picture);
}

} // namespace

TForm37::TForm37()
    : DescriptionWindow({.form = "Form37",
                         .caption = "Vizizide 5 - Galaxy system screen",
                         .clientWidth = 246,
                         .title = "Label1",
                         .picture = "Image5",
                         .faction = "Label2",
                         .nameBounds = {37, 266, 172, 19},
                         .closeCaption = "Label8",
                         .hoverResets = {"Image39", "Image1", "Image2", "Image3"},
                         .hoverState = &SystemWindowHoverState})
{
    SetDragBySurface(true);
    OnClose = [this] { FormClose(); };
}

void TForm37::Label8Click()
{
    PlayButtonSound();
    TargetDescriptionPanel->Hide();
    Hide();
    PlayCloseWindowSound();
}

void TForm37::FormClose()
{
    TargetDescriptionPanel->Hide();
    Hide();
    PlayCloseWindowSound();
}

void ShowSystemInfo()
{
    if (SelectedSystem < 1 || SelectedSystem >= SystemSlots) return;
    const TargetText system = DescribeGalaxySystem(SelectedSystem);
    ShowSystem(*Form37, system);
    if (Form35->Visible() && !Form37->Visible()) {
        ShowSystem(*Form35, system);
        Form35->Title->SetCaption("Target description:");
    }
}
