#include "crew/CareerProgress.h"

#include "state/GameData_Character.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"

namespace {
constexpr int32_t HighestLevel = 20;
}

// The level-up itself; its ceremony (messages, rewards, promotions, the ability choice) comes
// with the crew screens.
void CheckCareerProgress()
{
    if (Player[PlayerF::ExperiencePoints] < GetExperienceForLevel(Player[PlayerF::Level])) return;
    if (Player[PlayerF::Level] >= HighestLevel) return;
    Player[PlayerF::Level] += 1;
    Player[PlayerF::ExperiencePoints] = 0;  // points beyond the threshold are dropped
    Player[PlayerF::Lives] += 1;
}
