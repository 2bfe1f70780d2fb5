// The galaxy's war: factions drift toward war, declare it, attack each other's systems through
// wormholes and fight out sieges day by day; a system changes hands or the attack fails, and the
// war ends once when a capital falls.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int32_t FederationCapital = 1;  // the capital of faction 1
inline constexpr int32_t EmpireCapital = 30;     // the capital of faction 4

// Daily relations, war declarations and attacks.
void UpdateFactionRelations();
// Daily fight in every besieged system, and the siege's end.
void ResolveSieges();
// Ends the war once when a capital has fallen: victory or defeat, then retirement.
void CheckWarVictory();
// The number of systems the faction owns.
int32_t SystemsOwnedBy(int32_t faction);
// Faction `attacker` lays siege to system `system` of faction `defender`: the siege's counters and
// length, a new mission board for the system and the war news.
void OpenSiege(int32_t system, int32_t attacker, int32_t defender);
// Pushes a news item of that type naming a and b (factions or systems) and the system, for 20..49
// days; returns its index.
int32_t PushWarNews(int32_t type, int32_t a, int32_t b, int32_t system, const std::string& headline);
// Credits the completed siege mission of ActiveMission to the player's side of its siege.
void AddMissionToSiege();

// The economy a system starts with when it joins the own faction.
void SetUpOwnFactionSystem(int32_t s);
// The attack on system s has failed: the option captions are redrawn and the "Ostrand failed!"
// news is listed, and shown on the travel screen unless war pop-ups are off.
void AnnounceAttackRepelled(int32_t s, int32_t attacker, int32_t defender);

// The weight a completed siege mission of that kind adds to its siege after `contributions`
// missions of the player there (this one included).
int32_t SiegeMissionWeight(int32_t kind, int32_t contributions);
// The strength bonus of a side owning that many systems.
int32_t SystemCountBonus(int32_t systems);
// The bond base amount for a side owning that many systems.
int32_t WarBondBase(int32_t systems);
