#include "trade/Screen_TradeScreenCalls.h"

#include "platform/Panel.h"
#include "state/Variables.h"
#include "trade/Screen_GalaxyInfoScreenMoveable.h"
#include "trade/Screen_GalaxyMap2.h"
#include "trade/Screen_GalaxyTradeScreenMoveable.h"
#include "trade/Screen_GalaxyWindows.h"
#include "trade/Screen_InfoScreenMoveable.h"
#include "trade/Screen_MissionScreenMoveable.h"
#include "trade/Screen_Planet.h"
#include "trade/Screen_TradeScreenMoveable.h"
#include "trade/TradeDisplay.h"
#include "travel/Screen_TargetDescriptionWindows.h"
#include "travel/TravelScreenService.h"

#include <initializer_list>

bool TradeScreenCalls::TradeWindowVisible() const { return Form33->Visible(); }

void TradeScreenCalls::RefreshTradeWindow()
{
    Form33->Refresh();
    // The labels go with the window, however it was closed.
    const bool open = SelectedGood > 0 && Form33->Visible() && Form33->TradePanel->Visible();
    TravelScreens().ShowLocationPrices(open ? DescribeLocationPrices(SelectedGood) : LocationPriceTexts{});
    if (GalaxyPricesWindowVisible()) MarkGalaxySystem(GalaxyPricesListedSystem());
}

bool TradeScreenCalls::MissionStatusWindowVisible() const { return Form40->Visible(); }
void TradeScreenCalls::HideMissionStatusWindow() { Form40->Hide(); }
void TradeScreenCalls::ShowTargetDescription() { ::ShowTargetDescription(*Form35, *Form37); }
bool TradeScreenCalls::PlanetScreenVisible() const { return Form6->Visible(); }

void TradeScreenCalls::CloseFloatingWindows()
{
    const uint8_t soundEffects = PlaySoundEffects;
    PlaySoundEffects = 0;
    for (Form* window : std::initializer_list<Form*>{Form7_Expansion, Form33, Form36, Form37, Form35, Form40})
        if (window->Visible()) window->Close();
    PlaySoundEffects = soundEffects;
}
