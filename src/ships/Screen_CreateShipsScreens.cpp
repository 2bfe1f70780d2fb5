/*
 * Registers the subsystem's seven forms, then installs the ShipScreenCalls object through which
 * other code opens and refreshes them; the forms come first because its methods use the global
 * form pointers.
 */
#include "ships/Screen_CreateShipsScreens.h"

#include "platform/Application.h"
#include "ships/Screen_Campaign.h"
#include "ships/Screen_FleetCommand.h"
#include "ships/Screen_OwnFaction_PlanetControl.h"
#include "ships/Screen_Governor.h"
#include "ships/Screen_PirateOutpost.h"
#include "ships/Screen_ShipScreenCalls.h"
#include "ships/Screen_ShipEquipment.h"
#include "ships/Screen_ShipPurchase.h"

void CreateShipsScreens()
{
    Application& app = Application::Instance();
    app.CreateScreen(Form25);
    app.CreateScreen(Form44);
    app.CreateScreen(Form45);
    app.CreateScreen(Form12);
    app.CreateScreen(Form16);
    app.CreateScreen(Form19);
    app.CreateScreen(Form41);
    // Static, since its address is handed over and must outlive this call.
    static ShipScreenCalls calls;
    InstallShipsView(&calls);
}
