#include "trade/Screen_CreateTradeScreens.h"

#include "platform/Application.h"
#include "trade/Screen_Bank.h"
#include "trade/Screen_Company.h"
#include "trade/Screen_GalaxyInfoScreenMoveable.h"
#include "trade/Screen_GalaxyMap2.h"
#include "trade/Screen_GalaxyTradeScreenMoveable.h"
#include "trade/Screen_InfoScreenMoveable.h"
#include "trade/Screen_MissionScreenMoveable.h"
#include "trade/Screen_Missions.h"
#include "trade/Screen_Planet.h"
#include "trade/Screen_TradeScreenCalls.h"
#include "trade/Screen_TradeScreenMoveable.h"
#include "trade/TradeScreensService.h"

void CreateTradeScreens()
{
    Application& app = Application::Instance();
    app.CreateScreen(Form40);
    app.CreateScreen(Form35);
    app.CreateScreen(Form37);
    app.CreateScreen(Form6);
    app.CreateScreen(Form33);
    app.CreateScreen(Form36);
    app.CreateScreen(Form7_Expansion);
    app.CreateScreen(Form32);
    app.CreateScreen(Form31);
    app.CreateScreen(Form13);
    static TradeScreenCalls calls;
    InstallTradeView(&calls);
}
