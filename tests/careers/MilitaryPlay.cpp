#include "careers/MilitaryPlay.h"

#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "combat/Screen_ShipCombat.h"
#include "combat/Screen_ShipWavesAttacking.h"
#include "combat/TurnRules.h"
#include "crew/CrewCombat.h"
#include "crew/Screen_CrewCombat.h"
#include "crew/Screen_SelectNewAbility.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ScriptedEventSource.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Skills.h"
#include "state/Variables.h"
#include "state/records/CrewCombatAreasRecord.h"
#include "state/records/ShipRecord.h"

#include <vector>

namespace {

bool PlayersTurn() { return PlayerShip[Ship::ActionPoints] != NotPlayersTurn && !CombatDecided(); }

bool EnemyShieldsBoardable()
{
    const int32_t most =
        GetMaxShields(EnemyShip[Ship::ShipClass], EnemyShip[Ship::EngineType], EnemyShip[Ship::CargoUpgrade]);
    return EnemyShip[Ship::Shields] <= most / 4;
}

// The button of the skill bar's first page that shows the skill, or 0.
int BarButtonOf(int32_t skill)
{
    if (SkillBarPage != 0) return 0;
    for (int button = BarSlot::FirstRandom; button <= BarSlot::LastRandom; ++button)
        if (SkillBar[button] == skill) return button;
    return 0;
}

// The shown enemy blip with the highest row, or null.
Image* LastEnemyBlip()
{
    std::vector<Image*> blips(Form28->Enemy_Battleship.begin() + 1, Form28->Enemy_Battleship.end());
    blips.insert(blips.end(), Form28->Enemy_Ship.begin() + 1, Form28->Enemy_Ship.end());
    Image* last = nullptr;
    for (Image* blip : blips)
        if (blip->Visible() && (last == nullptr || blip->Tag > last->Tag)) last = blip;
    return last;
}

} // namespace

void MilitaryPlay::SetUp()
{
    CareerPlay::SetUp();
    script.SetIdlePolicy([this, careerSteps = script.GetIdlePolicy()](ScriptedEventSource& source) {
        const Form* top = Application::Instance().TopModalForm();
        if (top != nullptr && top == CombatScreenInUse()) return FightOnCombatScreen(source);
        // The captain ends a turn whose guns are refused, whatever action points are left.
        if (gunner_.ConfirmEndOfTurn(source)) return true;
        if (top == Form22) return FightCrewCombat(source);
        if (top == Form17 && !skillChoices.empty()) return ChooseSkill(source);
        if (top == Form28) return FightFleetBattle(source);
        return careerSteps(source);
    });
}

bool MilitaryPlay::FightOnCombatScreen(ScriptedEventSource& source)
{
    TForm15& screen = *CombatScreenInUse();
    // The enemy's turn waits for its message timer; the clock runs on to it.
    if (!PlayersTurn()) return false;
    const bool stunned = FindPlayerEffect(Skill::Emp) > 0 || FindPlayerEffect(Skill::Emp2) > 0;
    const bool boarding = boardEnemies && (stunned || EnemyShieldsBoardable());
    if (boarding)  // the boarding button only when the bar shows it this turn
        gunner_.PressOrEndTurn(source, screen, BarButtonOf(Skill::BoardingShip), GetPlayerSkillApCost(Skill::BoardingShip));
    else
        gunner_.PressOrEndTurn(source, screen, BarSlot::Guns, GetPlayerSkillApCost(Skill::FireGuns));
    return true;
}

bool MilitaryPlay::FightCrewCombat(ScriptedEventSource& source)
{
    if (CrewCombatPhase != CrewPhase::ChoosingArea) {
        const bool commando = CrewOrderRefusal(CrewOrder::CommandoAssault).empty();
        source.Click(commando ? *Form22->Interface12 : *Form22->Interface17);  // else a standard attack
        return true;
    }
    const bool corridorsHeld = CrewCombatAreas[ShipArea::Corridors] == CrewArea::HeldByEnemy;
    boxes.Answer("FMessage4", 1);  // "Selected area: ..."
    source.Click(*Form22->ShipPosition[size_t(corridorsHeld ? ShipArea::Corridors : ShipArea::Bridge)]);
    return true;
}

bool MilitaryPlay::ChooseSkill(ScriptedEventSource& source)
{
    const int32_t slot = skillChoices.front();
    skillChoices.pop_front();
    source.Click(*Form17->Image_Skill[size_t(slot)]).Click(*Form17->Popup_Interface4);
    return true;
}

bool MilitaryPlay::FightFleetBattle(ScriptedEventSource& source)
{
    // An escort's duel runs on the screen's timer; the clock runs on to it.
    if (Form28->DuelRunning()) return false;
    Image* target = LastEnemyBlip();
    if (target == nullptr) return false;
    Image* escort = nullptr;
    for (size_t n = 1; n < Form28->Player_Ship.size() && escort == nullptr; ++n)
        if (Form28->Player_Ship[n]->Visible()) escort = Form28->Player_Ship[n];
    if (escort != nullptr)
        source.Click(*escort).Click(*target).Click("Form28", "Interface6");  // "Order selected ship to attack"
    else
        source.Click(*target).Click("Form28", "Interface5");  // "Attack target yourself"
    return true;
}
