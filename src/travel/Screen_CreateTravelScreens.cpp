#include "travel/Screen_CreateTravelScreens.h"

#include "platform/Application.h"
#include "travel/Screen_FlyTo.h"
#include "travel/Screen_Radar.h"
#include "travel/Screen_Travel.h"
#include "travel/Screen_TravelScreenCalls.h"
#include "travel/TravelScreenService.h"

void CreateTravelScreens()
{
    Application& app = Application::Instance();
    app.CreateScreen(Form2);
    app.CreateScreen(Form2_Big);
    app.CreateScreen(Form4);
    app.CreateScreen(Form14);
    static TravelScreenCalls calls;
    InstallTravelView(&calls);
}
