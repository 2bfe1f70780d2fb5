#include "trade/CreateTradeScreens.h"

#include "platform/Application.h"
#include "trade/Screen_MissionScreenMoveable.h"

void CreateTradeScreens()
{
    if (Form40) return;
    Application::Instance().CreateScreen(Form40);
}
