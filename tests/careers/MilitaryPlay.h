// A career fixture for fights: besides the queued steps, whoever waits for the player in a fight is
// answered through its own screen. On the combat screen the captain fires his guns while the action
// points cover them and then ends the turn; with boarding wanted he stops firing once the enemy's
// shields allow a boarding and boards. The crew combat goes for the bridge with commando assaults
// while the crew allows them, else with standard attacks; the skill screen of a ceremony learns the
// next slot of `skillChoices`; on the fleet-battle screen the escorts attack the enemies one by
// one, the last row first, and the captain himself once no escort is left.
#pragma once

#include "careers/CareerPlay.h"
#include "headless/HeadlessCombat.h"

#include <cstdint>
#include <deque>

class ScriptedEventSource;

class MilitaryPlay : public CareerPlay {
protected:
    // Board the enemy in the next ship combats instead of shooting him to pieces.
    bool boardEnemies = false;
    // The skill-tree slots (1..22) the ceremonies' choices take, in order.
    std::deque<int32_t> skillChoices;

    void SetUp() override;

private:
    bool FightOnCombatScreen(ScriptedEventSource& source);
    bool FightCrewCombat(ScriptedEventSource& source);
    bool ChooseSkill(ScriptedEventSource& source);
    bool FightFleetBattle(ScriptedEventSource& source);

    // The turn and action points of the last press on an ability, to see a refused one.
    BarButtonPresser gunner_;
};
