/*
 * Creates Form40 and then Form33; once Form40 is set, a further call returns without creating
 * either.
 */
#include "trade/CreateTradeScreens.h"

#include "platform/Application.h"
#include "trade/Screen_MissionScreenMoveable.h"
#include "trade/Screen_TradeScreenMoveable.h"

void CreateTradeScreens()
{
    if (Form40) return;
    Application::Instance().CreateScreen(Form40);
    Application::Instance().CreateScreen(Form33);
}
