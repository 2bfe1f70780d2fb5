// Tests of the rules that lead into fights replace the whole encounter with a stand-in, which
// decides the outcome without any screen; a headless run fights it from the rules alone.
#pragma once

#include <functional>

struct EncounterAnnouncement;

using EncounterFight = std::function<void(const EncounterAnnouncement&)>;

// RunEncounterCombat calls `fight` instead of running the encounter; an empty one brings the
// encounter back.
void ReplaceEncounterCombat(EncounterFight fight);

// The encounter's sound and its announcement box, as the encounter starts with them.
void AnnounceEncounter(const EncounterAnnouncement& announcement);
