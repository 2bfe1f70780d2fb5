#include "careers/MilitaryPlay.h"

#include "combat/CombatState.h"
#include "combat/Screen_ShipCombat.h"
#include "combat/Screen_ShipWavesAttacking.h"
#include "combat/Screen_TargetShip.h"
#include "combat/TurnRules.h"
#include "crew/CrewCombat.h"
#include "crew/Screen_CrewCombat.h"
#include "crew/Screen_SelectNewAbility.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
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
    const int32_t most = GetMaxShields(EnemyShip[Ship::ShipClass], EnemyShip[Ship::EngineType], EnemyShip[Ship::CargoUpgrade]);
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
    const int32_t points = PlayerShip[Ship::ActionPoints];
    const bool refused = lastPressTurn_ == CombatTurn && lastPressPoints_ == points;
    const int boarding = boardEnemies && EnemyShieldsBoardable() ? BarButtonOf(Skill::BoardingShip) : 0;
    int button = 0;
    if (!refused && boarding != 0 && points >= GetPlayerSkillApCost(Skill::BoardingShip))
        button = boarding;
    else if (!refused && points >= GetPlayerSkillApCost(Skill::FireGuns) && (!boardEnemies || !EnemyShieldsBoardable()))
        button = BarSlot::Guns;
    if (button == 0) {
        lastPressTurn_ = -1;
        source.Click(*screen.Label1);  // "End this turn"
    } else {
        lastPressTurn_ = CombatTurn;
        lastPressPoints_ = points;
        source.Click(*screen.AbilityButton[size_t(button)]);
    }
    return true;
}

bool MilitaryPlay::FightCrewCombat(ScriptedEventSource& source)
{
    if (CrewCombatPhase != CrewPhase::ChoosingArea) {
        source.Click(*Form22->Interface17);  // standard attack
        return true;
    }
    const bool corridorsHeld = CrewCombatAreas[ShipArea::Corridors] == CrewArea::HeldByEnemy;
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
    Image* target = LastEnemyBlip();
    if (target == nullptr) return false;
    source.Click(*target).Click("Form28", "Interface5");  // "Attack target yourself"
    return true;
}
