/*
 * Raises rewards and fame by the player's abilities, books them in the player's record and then
 * refreshes what shows them.
 */
#include "crew/Rewards.h"

#include "crew/CareerProgress.h"
#include "state/Abilities.h"
#include "state/IntMath.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "travel/TravelScreenService.h"

std::string PayReward(int32_t amount)
{
    // The abilities do not add up, the stronger one wins: 1,000 becomes 1,250 or 1,100, never both
    // raises.
    if (PlayerHasAbility(Ability::AdvancedRewards))
        amount = SatAdd(amount, amount / 4);
    else if (PlayerHasAbility(Ability::Rewards))
        amount = SatAdd(amount, amount / 10);
    SatAddTo(Player[PlayerF::Credits], amount);
    DrawSystemView(0, PlayerShip[Ship::System]);
    return FormatMoney(amount);
}

void AddFame(int32_t points)
{
    if (PlayerHasAbility(Ability::Legendary))
        points = SatMul(points, 2);
    else if (PlayerHasAbility(Ability::Rumors))
        points = SatAdd(points, points / 4);
    SatAddTo(Player[PlayerF::ExperiencePoints], points);
    TravelScreens().RefreshStatusBars();
    // Comes last because the check has to see the new points.
    CheckCareerProgress();
}
