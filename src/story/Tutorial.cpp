#include "story/Tutorial.h"

#include "state/Variables.h"

namespace {
constexpr int32_t MissionCombatStep = 13;
constexpr int32_t AfterMissionCombatStep = 20;
} // namespace

void BeginTutorialStep13() { TutorialStep = MissionCombatStep; }

void BeginTutorialStep20() { TutorialStep = AfterMissionCombatStep; }
