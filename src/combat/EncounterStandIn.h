// Tests of the rules that lead into fights replace the whole encounter with a stand-in, which
// decides the outcome without any screen.
#pragma once

#include <functional>

struct EncounterAnnouncement;

using EncounterFight = std::function<void(const EncounterAnnouncement&)>;

// RunEncounterCombat calls `fight` instead of running the encounter; an empty one brings the
// encounter back.
void ReplaceEncounterCombat(EncounterFight fight);
