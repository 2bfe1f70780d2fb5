#include "careers/OutlawPlay.h"

#include "combat/CombatScreenService.h"
#include "combat/CombatState.h"
#include "headless/HeadlessCombat.h"
#include "combat/Screen_ShipCombat.h"
#include "combat/Screen_ShipWavesAttacking.h"
#include "combat/Screen_TargetShip.h"
#include "combat/TurnRules.h"
#include "crew/Screen_SelectNewAbility.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "shell/Screen_MessageBoxBase.h"
#include "state/GameData_Skills.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

#include <set>
#include <utility>

namespace {

bool PlayersTurn() { return PlayerShip[Ship::ActionPoints] != NotPlayersTurn && !CombatDecided(); }

// The first enemy still shown on the fleet battle screen.
Image* FirstEnemyBlip()
{
    for (Image* blip : Form28->Enemy_Battleship)
        if (blip != nullptr && blip->Visible()) return blip;
    for (Image* blip : Form28->Enemy_Ship)
        if (blip != nullptr && blip->Visible()) return blip;
    return nullptr;
}

} // namespace

void OutlawPlay::SetUp()
{
    CareerPlay::SetUp();
    BackgroundStoriesAvailable = 1;  // as the start-up finds the story files
    script.SetIdlePolicy([career = script.GetIdlePolicy(),
                          gunner = BarButtonPresser{}, duelling = std::set<Image*>{}](ScriptedEventSource& source) mutable {
        if (gunner.ConfirmEndOfTurn(source)) return true;
        Form* top = Application::Instance().TopModalForm();
        if (top == nullptr || dynamic_cast<MessageBoxForm*>(top) != nullptr) return career(source);
        if (top == Form17) {
            // A new ability offered at a promotion waits for later.
            source.Call([] { Form17->Close(); });
            return true;
        }
        if (top == Form46) {
            source.Call([] { Form46->Close(); });
            return true;
        }
        if (TForm15* combat = CombatScreenInUse(); combat != nullptr && top == combat) {
            // The enemy's turn runs on the screen's timers.
            if (!PlayersTurn()) return false;
            gunner.PressOrEndTurn(source, *combat, BarSlot::Guns, GetPlayerSkillApCost(Skill::FireGuns));
            return true;
        }
        if (top == Form28) {
            Image* enemy = FirstEnemyBlip();
            // A running duel goes on by the screen's timer.
            if (enemy == nullptr || Form28->Timer1->Enabled()) return false;
            // The escorts fight first, each in a duel of its own; the flagship takes on the rest.
            for (Image* escort : Form28->Player_Ship)
                if (escort != nullptr && escort->Visible() && !duelling.count(escort)) {
                    duelling.insert(escort);
                    source.Click(*escort).Click(*enemy).Click("Form28", "Interface6");
                    return true;
                }
            source.Click(*enemy).Click("Form28", "Interface5");
            return true;
        }
        return career(source);
    });
}
