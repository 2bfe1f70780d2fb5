/*
 * Resets the global tables a ship combat reads and fills in the few fields a test needs, so that
 * each test starts from the same state whatever the previous one left behind.
 */
#include "combat/CombatFixture.h"

#include "combat/CombatSetup.h"
#include "combat/EffectSlots.h"
#include "state/GameData_Ships.h"
#include "state/ProfessionStart.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"

#include <algorithm>

void CombatFixture::SetUp()
{
    // A fixed seed makes a test's random draws the same on every run and independent of the tests
    // before it.
    SeedRandom(1);
    Player.fill(0);
    PlayerShip.fill(0);
    EnemyShip.fill(0);
    std::fill(PlayerCombatSkills, PlayerCombatSkills + CombatSkillSlots, 0);
    std::fill(PlayerAbilities, PlayerAbilities + AbilitySlots, 0);
    std::fill(PlayerCargo, PlayerCargo + GoodSlots, 0);
    std::fill(SkillBar, SkillBar + BarSlots, 0);
    std::fill(EnemySkillBar, EnemySkillBar + BarSlots, 0);
    ClearAllEffects();
    for (TDataRow& faction : Factions) faction.fill(0);
    for (TDataRow& system : StarSystems) system.fill(0);
    for (TDataRow& contact : RadarContacts) contact.fill(0);
    StarSystems[HomeSystem][Sys::Owner] = Fac::Coalition;
    Player[PlayerF::Level] = 1;
    Player[PlayerF::Profession] = Profession::FreeTrader;
    PlayerShip[Ship::InPlay] = 1;
    PlayerShip[Ship::ShipClass] = PlayerClass;
    PlayerShip[Ship::System] = HomeSystem;
    // The row was zeroed above, so without this the ship would start with no shields at all.
    PlayerShip[Ship::Shields] = GetShipMaxShields(PlayerClass, PlayerSide);
    VeteranMode = 0;
    TutorialActive = 0;
    AttackedRadarContact = 0;
}
