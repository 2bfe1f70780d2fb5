/*
 * Fights the boarding battle between the player's crew and the crew of an enemy ship, area by
 * area. PrepareBoardingFight draws the first defenders from the enemy ship's reserve, and
 * DefendEnteredArea brings up those of further areas. FightCrewCombatTurn plays a turn: the enemy
 * strikes, the player's order is carried out, then the outcome is checked. Both sides turn
 * strength into a random amount of damage and spend it through HitGroup, one group at a time. The
 * counts live in the shared PlayerShip and EnemyShip arrays; they may fall below zero during a
 * strike and are cleared before it ends.
 */
#include "crew/CrewCombat.h"

#include "audio/SoundService.h"
#include "combat/CombatScreenService.h"
#include "combat/CombatState.h"
#include "crew/CrewCombatOutcome.h"
#include "crew/CrewScreenService.h"
#include "shell/MessageBoxService.h"
#include "state/GameData_Ships.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/CrewCombatAreasRecord.h"
#include "state/records/ShipRecord.h"

#include <algorithm>
#include <array>

int32_t CrewCombatPhase = CrewPhase::Fighting;
// Two rows in the same order of kinds: HitPlayerGroup adds losses to the first, ApplyShipHospital
// reads the second. StartCrewCombat clears both.
int32_t CrewCasualties[2 * Casualty::Count] = {};
BoardingEnd LastBoardingEnd = BoardingEnd::None;

namespace {

// A strike spends its damage in at most this many hits.
constexpr int32_t MostHits = 1001;
constexpr int32_t HitDraw = 205;  // bands of Random(205) pick the group hit
// The commando assault and the EMP strike share one stored value because the enemy's answer treats
// them alike.
constexpr int32_t CommandoOrEmp = 2;
constexpr int32_t Standard = 1;
constexpr int32_t MostOfficersForBonus = 10;
constexpr int32_t OfficerBonusDivisor = 40;
// A group above this many members never loses more than half its strength to one strike.
constexpr int32_t CapExemptSize = 10;
constexpr int32_t ShipHospital = 4;  // cargo-bay upgrade
constexpr int32_t RedrawBelow = 10;

// Droids that joined since PrepareBoardingFight set this to zero. Later losses do not lower it,
// which is why DroidsAfterLoan limits the gains to the droids still there.
int32_t droidGains = 0;

// Strength one member brings or absorbs.
constexpr int32_t CrewmanValue = 10;
constexpr int32_t OfficerValue = 10;
constexpr int32_t PirateValue = 25;
constexpr int32_t MarineValue = 30;
constexpr int32_t DroidValue = 50;

// The player's crew fields in CrewCasualties order.
constexpr std::array<int, Casualty::Count> PlayerCrewFields = {Ship::Crewmen, Ship::Marines, Ship::Pirates,
                                                                Ship::Officers, Ship::BattleDroids};
// What one member of the player's crew absorbs of the enemy's strike, and what it counts toward
// the strike's cap, after a standard attack and after a commando assault or EMP strike.
constexpr std::array<int32_t, Casualty::Count> HitValue = {10, 30, 20, 10, 50};
// The higher values mean fewer losses for the same damage: 60 points cost six crewmen after a
// standard attack, but two when covered.
constexpr std::array<int32_t, Casualty::Count> HitValueCovered = {30, 30, 60, 30, 50};
constexpr std::array<int32_t, Casualty::Count> CapValue = {10, 20, 30, 10, 50};
constexpr std::array<int32_t, Casualty::Count> CapValueCovered = {30, 60, 30, 30, 50};

// Marks a hit that strikes nobody. HitPlayerGroup must test for it before using the kind as an
// index.
constexpr int32_t NoGroup = -1;

// Returns a reference into PlayerShip, so changing the result changes the ship's own crew count.
int32_t& Crew(int32_t kind) { return PlayerShip[PlayerCrewFields[kind]]; }

// A share of a crew and a random part as large again.
int32_t ShareAndRandomPart(int32_t share) { return share + Random(share); }

// One hit of the remaining `damage` on a group; a small random part takes the whole damage.
// Returns the damage spent.
int32_t HitGroup(int32_t& group, int32_t value, int32_t damage)
{
    // With 5 members worth 10 each and 60 damage, a draw of 17 leaves (50 - 17) / 10 = 3 members
    // and 43 damage. A draw below 10 spends all 60 and gives (50 - 60) / 10 = -1, so callers have
    // to clear negative counts afterwards. The division drops fractions, so a partly used-up
    // member is lost.
    int32_t spent = Random(damage / 2);
    if (spent < value) spent = damage;
    group = (group * value - spent) / value;
    return spent;
}

// Ends every strike, also one that finds nobody to fight. A negative count left behind would
// distort the totals that NobodyToFight adds up.
void ClearNegativeCounts()
{
    for (int field : {Ship::Crewmen, Ship::Officers, Ship::Marines, Ship::Pirates, Ship::BattleDroids})
        PlayerShip[field] = std::max(PlayerShip[field], 0);
    for (int field : {Ship::EnemyCrewmen, Ship::EnemyMarines, Ship::EnemyBattleDroids})
        EnemyShip[field] = std::max(EnemyShip[field], 0);
}

bool NobodyToFight() { return PlayerCrewTotal() <= 0 || EnemyBoardingCrewTotal() <= 0; }

int32_t WithOfficerBonus(int32_t strength)
{
    // The division comes first and drops the remainder: strength 1000 with 4 officers gives 1000 +
    // 25 * 4 = 1100, while a strength below 40 gains nothing. Ten or more officers add about a
    // quarter.
    return strength + strength / OfficerBonusDivisor * std::min(PlayerShip[Ship::Officers], MostOfficersForBonus);
}

bool AnyEnemyGroupAbove(int32_t size)
{
    return EnemyShip[Ship::EnemyCrewmen] > size || EnemyShip[Ship::EnemyMarines] > size ||
           EnemyShip[Ship::EnemyBattleDroids] > size;
}

// The player's standard attack or commando assault: the enemy group hit by each draw's band.
void StrikeEnemyCrew(int32_t strength, int32_t lastCrewmanDraw, int32_t lastMarineDraw)
{
    const int32_t half = strength / 2;
    // Strength 1000 gives a roll from 500 up to about 1000, and the added quarter makes that 625
    // to about 1250 damage.
    const int32_t roll = half + Random(half);
    int32_t damage = roll + roll / 4;
    // Half the strength of all enemy groups together, so 12 crewmen and 2 marines give (120 + 60)
    // / 2 = 90. It applies as soon as one group exceeds 10 members; smaller crews can be wiped out
    // in one strike.
    const int32_t cap = (CrewmanValue * EnemyShip[Ship::EnemyCrewmen] + MarineValue * EnemyShip[Ship::EnemyMarines] +
                         DroidValue * EnemyShip[Ship::EnemyBattleDroids]) /
                        2;
    if (damage > cap && AnyEnemyGroupAbove(CapExemptSize)) damage = cap;
    for (int32_t hits = 0; hits < MostHits && damage > 0; ++hits) {
        const int32_t r = Random(HitDraw);
        int field = Ship::EnemyBattleDroids;
        int32_t value = DroidValue;
        if (r <= lastCrewmanDraw) {
            field = Ship::EnemyCrewmen;
            value = CrewmanValue;
        } else if (r <= lastMarineDraw) {
            field = Ship::EnemyMarines;
            value = MarineValue;
        }
        // A draw that lands on an empty group spends no damage but still uses up a hit, so the
        // loop needs the limit of MostHits as well.
        if (EnemyShip[field] > 0) damage -= HitGroup(EnemyShip[field], value, damage);
        if (EnemyShip[Ship::EnemyCrewmen] <= 0 && EnemyShip[Ship::EnemyMarines] <= 0 &&
            EnemyShip[Ship::EnemyBattleDroids] <= 0)
            damage = 0;
    }
}

bool Has(int32_t kind) { return Crew(kind) > 0; }

// A draw below 10 in `odds` lets the enemy aim elsewhere; otherwise the marines shield the rest.
int32_t ShieldedByMarines(int32_t r, int32_t odds)
{
    // Odds of 1000 give a fresh draw about once in a hundred times, odds of 500 twice as often.
    // Otherwise 161, the first draw of the marines' band, sends the hit to them; without marines
    // the original draw stands.
    if (Random(odds) < RedrawBelow) return Random(HitDraw);
    return Has(Casualty::Marines) ? 161 : r;
}

// The group a hit after a standard attack (or before any order) lands on, by its draw.
int32_t GroupAfterStandardAttack()
{
    const bool veteran = VeteranMode != 0;
    int32_t r = Random(HitDraw);
    // With only droids left, the draw is forced into their band. Before any order this step is
    // skipped, and just the two protections below apply.
    if (PlayerShip[Ship::CrewCombatOrder] == Standard) {
        if (!Has(Casualty::Crewmen) && !Has(Casualty::Officers) && !Has(Casualty::Marines) && !Has(Casualty::Pirates))
            r = 201;
        else
            r = ShieldedByMarines(r, veteran ? 500 : 1000);
    }
    // Protects the officers as long as somebody else can take the hit.
    if (r >= 181 && r <= 200 &&
        (Has(Casualty::Crewmen) || Has(Casualty::Marines) || Has(Casualty::Pirates) || Has(Casualty::Droids)))
        r = ShieldedByMarines(r, veteran ? 100 : 250);
    // Protects the crewmen when the hands are barely enough to run the ship. With a minimum crew
    // of 10 the limit is 10 + 2 = 12, counting crewmen, officers and pirates but not marines or
    // droids.
    const int32_t minimumCrew = GetShipClassValue(PlayerShip[Ship::ShipClass], ShipAttr::MinCrew);
    const bool fewHands =
        Crew(Casualty::Crewmen) + Crew(Casualty::Officers) + Crew(Casualty::Pirates) <= minimumCrew + minimumCrew / 5;
    if (r <= 80 && fewHands &&
        (Has(Casualty::Officers) || Has(Casualty::Marines) || Has(Casualty::Pirates) || Has(Casualty::Droids)))
        r = ShieldedByMarines(r, veteran ? 50 : 100);
    if (r <= 80) return Casualty::Crewmen;
    if (r <= 160) return Casualty::Pirates;
    if (r <= 180) return Casualty::Marines;
    if (r <= 200) return Casualty::Officers;
    return Casualty::Droids;
}

// The groups of the two hits of a pass after a commando assault or EMP strike.
int32_t CoveredGroup(int32_t r, bool second)
{
    if (r <= 30) return Casualty::Crewmen;
    if (r <= 60) return Casualty::Pirates;
    if (r <= 65) return Casualty::Officers;
    if (r <= 180) return Casualty::Marines;
    // The second hit misses on 181 to 194. ResolveEnemyCrewAttack also drops its draws above 194
    // while humans are left, so the second hit reaches the droids only once they stand alone.
    if (second && r <= 194) return NoGroup;
    return Casualty::Droids;
}

// An empty group leaves the damage unspent for the next pass. The loss is counted against zero
// rather than the possibly negative remainder, so the casualties never exceed the members who were
// there.
void HitPlayerGroup(int32_t kind, const std::array<int32_t, Casualty::Count>& values, int32_t& damage)
{
    if (kind == NoGroup || Crew(kind) <= 0) return;
    const int32_t before = Crew(kind);
    damage -= HitGroup(Crew(kind), values[kind], damage);
    CrewCasualties[kind] += before - std::max(Crew(kind), 0);
}

bool AllPlayerGroupsGone()
{
    for (int32_t kind = 0; kind < Casualty::Count; ++kind)
        if (Crew(kind) > 0) return false;
    return true;
}

bool AnyHumans() { return Has(Casualty::Crewmen) || Has(Casualty::Officers) || Has(Casualty::Pirates) || Has(Casualty::Marines); }

void DrawDefenders(int field, int32_t share, int boardingField)
{
    // The defenders leave the reserve and replace the previous count in the boarding field. With
    // 40 marines and a share of 4, 10 plus a random part of 10 step forward; fewer than 4 marines
    // give a share of zero.
    EnemyShip[boardingField] = ShareAndRandomPart(EnemyShip[field] / share);
    EnemyShip[field] -= EnemyShip[boardingField];
}

// The crewmen (or, on a ship without crewmen, the pirates) that defend, at least one crewman.
void DrawDefendingCrewmen(int32_t share)
{
    if (EnemyShip[Ship::Crewmen] > 0) {
        // The minimum of one matters for small crews: 7 crewmen / 8 is 0, yet one still defends.
        // Pirates standing in have no such minimum, and with neither group present the field keeps
        // its value.
        EnemyShip[Ship::EnemyCrewmen] = std::max(ShareAndRandomPart(EnemyShip[Ship::Crewmen] / share), 1);
        EnemyShip[Ship::Crewmen] -= EnemyShip[Ship::EnemyCrewmen];
    } else if (EnemyShip[Ship::Pirates] > 0) {
        DrawDefenders(Ship::Pirates, share, Ship::EnemyCrewmen);
    }
}

void DrawDefendingCrews(int32_t share)
{
    DrawDefendingCrewmen(share);
    DrawDefenders(Ship::Marines, share, Ship::EnemyMarines);
    DrawDefenders(Ship::BattleDroids, share, Ship::EnemyBattleDroids);
}

constexpr int32_t BoardingShare = 4;  // a quarter to a half of each kind meets the boarding crew
constexpr int32_t AreaShare = 8;      // an eighth to a quarter defends each further area

} // namespace

int32_t PlayerCrewTotal()
{
    int32_t total = 0;
    for (int32_t kind = 0; kind < Casualty::Count; ++kind) total += Crew(kind);
    return total;
}

int32_t EnemyBoardingCrewTotal()
{
    return EnemyShip[Ship::EnemyCrewmen] + EnemyShip[Ship::EnemyMarines] + EnemyShip[Ship::EnemyBattleDroids];
}

// Starts a new boarding: the droid gains and the last ending are reset, and only the air lock is
// contested, with the other areas not yet selectable.
void PrepareBoardingFight()
{
    droidGains = 0;
    LastBoardingEnd = BoardingEnd::None;
    DrawDefendingCrews(BoardingShare);
    CrewCombatAreas[ShipArea::AirLock] = CrewArea::HeldByEnemy;
    for (int32_t area : {ShipArea::Corridors, ShipArea::CargoBay, ShipArea::Bridge})
        CrewCombatAreas[area] = CrewArea::NotSelectable;
    StartCrewCombat();
    EnemyShip[Ship::BoardingArea] = ShipArea::AirLock;
    CrewCombatPhase = CrewPhase::Fighting;
    CrewScreens().UpdateCrewCombatScreen();
}

void StartCrewCombat()
{
    CrewScreens().UpdateCrewCombatScreen();
    std::fill(std::begin(CrewCasualties), std::end(CrewCasualties), 0);
}

// Expects BoardingArea to be set already, as EnterShipArea does. An area other than the three
// handled here returns without a message or a fight.
void DefendEnteredArea()
{
    const int32_t area = EnemyShip[Ship::BoardingArea];
    if (area == ShipArea::Corridors || area == ShipArea::CargoBay) {
        DrawDefendingCrews(AreaShare);
    } else if (area == ShipArea::Bridge) {
        // The bridge is the last stand: everyone left in the reserve fights, pirates among the
        // crewmen. The counts are copied, not taken out of the reserve as in the other areas.
        EnemyShip[Ship::EnemyCrewmen] = EnemyShip[Ship::Crewmen] + EnemyShip[Ship::Pirates];
        EnemyShip[Ship::EnemyMarines] = EnemyShip[Ship::Marines];
        EnemyShip[Ship::EnemyBattleDroids] = EnemyShip[Ship::BattleDroids];
    } else {
        return;
    }
    ShellScreens().ShowInformation(
        "Under attack!", "This part of the enemy ship is still defended by the enemy crew. You are under attack!");
    CrewCombatPhase = CrewPhase::Fighting;
    CrewScreens().UpdateCrewCombatScreen();
    // Checked at once, because the draw may have brought up no defenders at all.
    CheckCrewCombatOutcome();
}

void OrderStandardAttack()
{
    // Recorded even if nobody can fight, since the enemy's next attack reads it to choose its
    // targets and damage.
    PlayerShip[Ship::CrewCombatOrder] = Standard;
    if (!NobodyToFight()) {
        // Droids add nothing to a standard attack. The limits 160 and 195 send most draws to the
        // enemy's crewmen.
        const int32_t strength = CrewmanValue * PlayerShip[Ship::Crewmen] + OfficerValue * PlayerShip[Ship::Officers] +
                                 PirateValue * PlayerShip[Ship::Pirates] + MarineValue * PlayerShip[Ship::Marines];
        StrikeEnemyCrew(WithOfficerBonus(strength), 160, 195);
    }
    ClearNegativeCounts();
}

void OrderCommandoAssault()
{
    PlayerShip[Ship::CrewCombatOrder] = CommandoOrEmp;
    if (!NobodyToFight()) {
        // Only marines and droids bring strength, though officers still add their bonus. The
        // limits 30 and 120 shift the hits towards marines and droids.
        const int32_t strength = MarineValue * PlayerShip[Ship::Marines] + DroidValue * PlayerShip[Ship::BattleDroids];
        StrikeEnemyCrew(WithOfficerBonus(strength), 30, 120);
    }
    ClearNegativeCounts();
}

void OrderEmpStrike()
{
    PlayerShip[Ship::CrewCombatOrder] = CommandoOrEmp;
    if (NobodyToFight()) {
        ClearNegativeCounts();
        return;
    }
    const int32_t strength =
        WithOfficerBonus(MarineValue * PlayerShip[Ship::Marines] + DroidValue * PlayerShip[Ship::BattleDroids]);
    const int32_t half = strength / 2;
    // Only a sixth of the roll counts: strength 1200 gives 100 to about 200, and 125 to about 250
    // with the added quarter. The cap below looks at the droids alone.
    const int32_t stun = (half + Random(half)) / 6;
    int32_t damage = stun + stun / 4;
    int32_t& droids = EnemyShip[Ship::EnemyBattleDroids];
    if (damage > DroidValue * droids / 2 && droids > CapExemptSize) damage = DroidValue * droids / 2;
    int32_t captured = 0;
    for (int32_t hits = 0; hits < MostHits && damage > 0; ++hits) {
        const int32_t before = droids;
        if (before > 0) damage -= HitGroup(droids, DroidValue, damage);
        // Each hit draws the number anew from the previous one plus the droids just lost, so it is
        // not a running sum. If 8 droids fall to 6 on the first hit, the result is Random(2) + 1,
        // doubled by the skill and never more than the 8 that stood before.
        captured = Random(captured + before - droids) + 1;
        if (PlayerCombatSkills[Skill::ShortCircuit] > 0) captured *= 2;
        captured = std::min(captured, before);
        if (droids <= 0) damage = 0;
    }
    ClearNegativeCounts();
    if (captured <= 0) return;
    const std::string count = std::to_string(captured);
    ShellScreens().ShowPictureMessage(
        "Crew_Droid.jpg", "Droids captured!",
        "Your boarding crew was able to use electronic magnetic pulse (EMP) weapons to stun " + count + " droids! " +
            count + " droids are still functional and can be reprogramed to join your crew!");
    JoinDroidsToCrew(captured);
}

void ResolveEnemyCrewAttack()
{
    if (NobodyToFight()) {
        ClearNegativeCounts();
        return;
    }
    // Reads the order of the previous turn, because FightCrewCombatTurn lets the enemy strike
    // before the new order is stored.
    const bool covered = PlayerShip[Ship::CrewCombatOrder] == CommandoOrEmp;
    const int32_t strength = CrewmanValue * EnemyShip[Ship::EnemyCrewmen] + MarineValue * EnemyShip[Ship::EnemyMarines] +
                             DroidValue * EnemyShip[Ship::EnemyBattleDroids];
    const int32_t half = strength / 2;
    // Strength 1000 gives 500 to about 1000. Cover halves it, and the quarter taken off leaves 375
    // to about 750 in the open, or 188 to about 375 covered.
    int32_t damage = half + Random(half);
    if (covered) damage /= 2;
    damage -= damage / 4;
    const auto& caps = covered ? CapValueCovered : CapValue;
    int32_t cap = 0;
    bool large = false;
    for (int32_t kind = 0; kind < Casualty::Count; ++kind) {
        // The cap uses the same cover as the hits: 20 crewmen allow 20 * 10 / 2 = 100 damage in
        // the open and 300 covered, which is ten crewmen's worth in either case.
        cap += Crew(kind) * caps[kind];
        large = large || Crew(kind) > CapExemptSize;
    }
    cap /= 2;
    if (damage > cap && large) damage = cap;

    for (int32_t pass = 0; pass < MostHits && damage > 0; ++pass) {
        if (covered) {
            HitPlayerGroup(CoveredGroup(Random(HitDraw), false), HitValueCovered, damage);
            const int32_t r = Random(HitDraw);
            if (!(AnyHumans() && r > 194)) HitPlayerGroup(CoveredGroup(r, true), HitValueCovered, damage);
        } else {
            HitPlayerGroup(GroupAfterStandardAttack(), HitValue, damage);
        }
        if (AllPlayerGroupsGone()) damage = 0;
    }
    ClearNegativeCounts();
}

void ApplyShipHospital()
{
    if (PlayerShip[Ship::CargoUpgrade] != ShipHospital) return;
    int32_t men = 0;
    int32_t droids = 0;
    for (int32_t kind = 0; kind < Casualty::Count; ++kind) {
        // Half of each kind is saved, rounded down kind by kind: 3 crewmen and 1 marine lost bring
        // back one man, not two.
        const int32_t saved = CrewCasualties[Casualty::Count + kind] / 2;
        Crew(kind) += saved;
        (kind == Casualty::Droids ? droids : men) += saved;
    }
    ShellScreens().ShowInformation("Ship hospital!",
                                   droids == 0 ? "After the combat " + std::to_string(men) +
                                                     " men could be saved from death and are able to return to service."
                                               : std::to_string(men) + " men and " + std::to_string(droids) +
                                                     " droids could be saved and are able to return to service.");
}

// FightCrewCombatTurn does not ask this itself and carries out whatever order it gets, so the
// check belongs before that call.
std::string CrewOrderRefusal(CrewOrder order)
{
    switch (order) {
    case CrewOrder::StandardAttack:
        if (!AnyHumans() && Has(Casualty::Droids))
            return "With your whole crew except your droids killed, this kind of attack does not make sense. To make "
                   "use of your droids you have to choose \"Commando strike\" or \"EMP\".";
        return "";
    case CrewOrder::CommandoAssault:
        if (!Has(Casualty::Marines) && !Has(Casualty::Droids))
            return "For a commando strike you need to have either space marines or battle droids in your crew.";
        return "";
    case CrewOrder::EmpStrike:
        if (EnemyShip[Ship::EnemyBattleDroids] <= 0)
            return "This attack makes no sense, because the enemy crew does not have any battle droids on the line. "
                   "If they had, you could try to capture some droids...";
        return "";
    }
    return "";
}

void FightCrewCombatTurn(CrewOrder order)
{
    PlayCrewCombatMusic();
    // The enemy strikes first, so the player's order is fought with the survivors only, and a
    // commando or EMP order gives cover from the next turn on.
    ResolveEnemyCrewAttack();
    switch (order) {
    case CrewOrder::StandardAttack: OrderStandardAttack(); break;
    case CrewOrder::CommandoAssault: OrderCommandoAssault(); break;
    case CrewOrder::EmpStrike: OrderEmpStrike(); break;
    }
    CrewScreens().UpdateCrewCombatScreen();
    CheckCrewCombatOutcome();
    CrewScreens().UpdateCrewCombatScreen();
}

void EnterShipArea(int32_t area)
{
    EnemyShip[Ship::BoardingArea] = area;
    DefendEnteredArea();
}

void RetreatFromBoarding()
{
    CloseCrewCombatScreen();
    ShellScreens().ShowPictureMessage(GetFactionShipPicture(PlayerShip[Ship::ShipClass], PlayerShip[Ship::Faction]) +
                                          "_Scene.jpg",
                                      "You escape!", "You are able to escape from the battle!");
    // The hospital adds its survivors and the ending is recorded before the combat screen closes.
    ApplyShipHospital();
    LastBoardingEnd = BoardingEnd::Retreated;
    PlayerLeftCombat = 1;
    CloseCombatScreen();
}

void JoinDroidsToCrew(int32_t droids)
{
    PlayerShip[Ship::BattleDroids] += droids;
    droidGains += droids;
}

int32_t BoardingDroidGains() { return droidGains; }

// Droids beyond the earlier number stay only if they were gained in the fight. With 30 now, 10
// before and 5 gained, min(25, 10) + 5 = 15 remain. With 8 now, min(3, 10) + 5 = 8, so losses fall
// on the gained droids last.
int32_t DroidsAfterLoan(int32_t droids, int32_t before, int32_t gains)
{
    droids = std::max(droids, 0);
    gains = std::min(gains, droids);
    return std::min(droids - gains, before) + gains;
}

// Half the missing droids come back, rounded down: 5 left of 10 become 7. A number that has not
// fallen stays as it is.
int32_t RepairedDroids(int32_t droids, int32_t before)
{
    return droids < before ? droids + (before - droids) / 2 : droids;
}
