// The crew combat of a boarding: the boarding crew fights its way through the four areas of the
// enemy ship (air lock, corridors, cargo bay, bridge), one order a turn, the enemy striking first.
// Plain rules on the crew fields of PlayerShip and EnemyShip; the crew combat screen draws them and
// turns its buttons into these calls (crew/CrewScreenService.h is the way back up).
#pragma once

#include <cstdint>
#include <string>

// The areas of a boarded ship (EnemyShip field 38 and the fields of CrewCombatAreas).
namespace ShipArea {
inline constexpr int32_t AirLock = 1;
inline constexpr int32_t Corridors = 2;
inline constexpr int32_t CargoBay = 3;
inline constexpr int32_t Bridge = 4;
} // namespace ShipArea

// CrewCombatPhase: the boarding crew fights in the current area, or has secured it and must pick
// the next one.
namespace CrewPhase {
inline constexpr int32_t Fighting = 1;
inline constexpr int32_t ChoosingArea = 2;
} // namespace CrewPhase

// The player's crew kinds in the order of CrewCasualties.
namespace Casualty {
inline constexpr int32_t Crewmen = 0;
inline constexpr int32_t Marines = 1;
inline constexpr int32_t Pirates = 2;
inline constexpr int32_t Officers = 3;
inline constexpr int32_t Droids = 4;
inline constexpr int32_t Count = 5;
} // namespace Casualty

enum class CrewOrder { StandardAttack, CommandoAssault, EmpStrike };

// How the latest boarding ended; None while it is fought.
enum class BoardingEnd { None, Plundered, Captured, Retreated, CrewLost };

extern int32_t CrewCombatPhase;
// [0..4] the losses of the area being fought for, by CrewKind; [5..9] those of the areas secured.
extern int32_t CrewCasualties[2 * Casualty::Count];
extern BoardingEnd LastBoardingEnd;

// A boarding that succeeded: the enemy's boarding crews drawn from its crew, the air lock under
// attack, the other areas not yet selectable, the fight started. The caller shows the screen.
void PrepareBoardingFight();
// Clears the casualty counters and redraws the crew combat screen.
void StartCrewCombat();
// The defenders of the area just entered (EnemyShip field 38) take their places; the outcome is
// checked once, so an undefended area is secured at once. Nothing happens in the air lock.
void DefendEnteredArea();

// One side's strike each.
void ResolveEnemyCrewAttack();
void OrderStandardAttack();
void OrderCommandoAssault();
void OrderEmpStrike();
// Returns to the crew half of the losses of the areas secured, with the ship hospital aboard.
void ApplyShipHospital();

// Why the order cannot be given with the crews as they are; empty when it can.
std::string CrewOrderRefusal(CrewOrder order);
// One turn: the enemy strikes, the order is carried out, the outcome is checked.
void FightCrewCombatTurn(CrewOrder order);
// The boarding crew advances into `area` and meets its defenders.
void EnterShipArea(int32_t area);
// The boarding crew returns to its ship, which leaves the fight: the ship combat ends as an
// escape with the enemy still in play.
void RetreatFromBoarding();

// Droids that join the crew during the boarding (captured with EMP or found aboard), counted so
// that the return of lent droids afterwards keeps them.
void JoinDroidsToCrew(int32_t droids);
int32_t BoardingDroidGains();
// The droids aboard once the droids lent for a boarding leave again. The lent ones count among
// the fallen first, so the ship's own never rise above `before` (their number before the loan);
// those captured or found during the boarding (`gains`) stay.
int32_t DroidsAfterLoan(int32_t droids, int32_t before, int32_t gains);
// Half of the droids lost below `before` come back repaired.
int32_t RepairedDroids(int32_t droids, int32_t before);

// The player's whole crew and the enemy's boarding crew.
int32_t PlayerCrewTotal();
int32_t EnemyBoardingCrewTotal();
