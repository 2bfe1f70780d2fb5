/*
 * Creates the five combat screens and only then installs the view and the two decision functions,
 * because the view's methods use the form pointers without a test.
 */
#include "combat/Screen_CreateCombatScreens.h"

#include "combat/CombatScreenService.h"
#include "combat/Screen_CombatLog.h"
#include "combat/Screen_ShipCombat.h"
#include "combat/Screen_ShipCombatParts.h"
#include "combat/Screen_ShipWavesAttacking.h"
#include "combat/Screen_TargetShip.h"
#include "platform/Application.h"

void CreateCombatScreens()
{
    Application& app = Application::Instance();
    app.CreateScreen(Form15);
    app.CreateScreen(Form15_Big);
    app.CreateScreen(Form28);
    app.CreateScreen(Form34);
    app.CreateScreen(Form46);
    // Static, because the installed pointer must stay valid after this function returns.
    static CombatScreensView calls;
    InstallCombatView(&calls);
    CombatDecisionsInForce().enemyFiringPictureMissing.Install(EnemyFiringPictureMissing);
    CombatDecisionsInForce().pickEnemyAbility.Install(PickEnemyAbilityOnPanel);
}
