/*
 * Builds the info window from the table of names and bounds that DescriptionWindow takes, and
 * handles its closing. "Close" plays its sounds and calls Close, whose handler is FormClose; that
 * hides the window and its panel before the target description is asked for again.
 */
#include "trade/Screen_InfoScreenMoveable.h"

#include "audio/SoundService.h"
#include "platform/Panel.h"
#include "trade/TradeScreensService.h"
#include "travel/TravelScreenService.h"

int32_t InfoWindowHoverState = 0;
TForm35* Form35 = nullptr;

TForm35::TForm35()
    : DescriptionWindow({.form = "Form35",
                         .caption = "Vizizide 5 - Info screen",
                         .clientWidth = 245,
                         .title = "Label45",
                         .picture = "Image2",
                         .faction = "Label46",
                         .nameBounds = {16, 266, 206, 19},
                         .closeCaption = "Label36",
                         .hoverResets = {"Image5", "Image1", "Image3", "Image4"},
                         .hoverState = &InfoWindowHoverState})
{
    SetDragBySurface(true);
    OnClose = [this] { FormClose(); };
}

// The close-window sound plays here and again in FormClose.
void TForm35::Label36Click()
{
    PlayButtonSound();
    PlayCloseWindowSound();
    Close();
}

// Back on the travel screen, its own target description takes over again.
void TForm35::FormClose()
{
    // While the travel screen is hidden the rest is skipped, so no description is asked for and
    // the closing sound here stays silent.
    if (!TravelScreens().Visible()) return;
    TargetDescriptionPanel->Hide();
    Hide();
    TradeScreens().ShowTargetDescription();
    PlayCloseWindowSound();
}
