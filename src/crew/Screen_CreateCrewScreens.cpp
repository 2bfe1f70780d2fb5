/*
 * Builds the crew forms and hands the crew rules the calls through which they open and refresh
 * them. The forms come first, because the calls installed at the end reach Form22 through its
 * global pointer.
 */
#include "crew/Screen_CreateCrewScreens.h"

#include "crew/CrewScreenService.h"
#include "crew/Screen_Bar.h"
#include "crew/Screen_CrewCombat.h"
#include "crew/Screen_CrewHiring.h"
#include "crew/Screen_CrewScreenCalls.h"
#include "crew/Screen_HighScores.h"
#include "crew/Screen_Message9.h"
#include "crew/Screen_PersonalStatus.h"
#include "crew/Screen_Promotion.h"
#include "crew/Screen_Retire2.h"
#include "crew/Screen_SelectNewAbility.h"
#include "crew/Screen_ShipDataSheet.h"
#include "platform/Application.h"

void CreateCrewScreens()
{
    Application& app = Application::Instance();
    app.CreateScreen(Form23);
    app.CreateScreen(Form17);
    app.CreateScreen(Form42);
    app.CreateScreen(FMessage9);
    app.CreateScreen(FRetire2);
    app.CreateScreen(Form26);
    app.CreateScreen(Form20);
    app.CreateScreen(Form39);
    app.CreateScreen(Form21);
    // Must stay last in this list, since its destructor withdraws the calls installed below.
    app.CreateScreen(Form22);
    // Static because only its address is handed over, so it has to outlive this function.
    static CrewScreenCalls calls;
    InstallCrewView(&calls);
    CrewDecisionsInForce().presentAward.Install(PresentAwardOnScreen);
    CrewDecisionsInForce().fightCrewCombat.Install(FightCrewCombatOnScreen);
}
