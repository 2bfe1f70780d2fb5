#include "combat/Screen_ShipWavesAttacking.h"

#include "combat/CombatScreens.h"
#include "state/Variables.h"

TForm28* Form28 = nullptr;

TForm28::TForm28()
    : Form("Form28", 800, 600), closeLock_(*this, FleetBattleCloseAllowed, CloseLock::AfterClose::Shut)
{
    SetCaption("Vizizide 5");
}

// Nothing is drawn on the screen yet.
void RefreshFleetBattle() {}

void ShowFleetBattleScreen()
{
    if (Form28 != nullptr) Form28->ShowModal();
}
