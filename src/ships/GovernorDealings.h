// What the governor of the ship's system says and grants: his greeting, the amnesty, the bribe
// and the visits to the family of a captain married into his house. None of it passes a day.
#pragma once

#include <cstdint>
#include <string>

// The portrait of a governor of that faction (the pirates' for any other).
std::string FactionGovernorPicture(int32_t faction);
// The daughter of a governor of that faction, who may become a captain's wife; none for the
// pirates and independents.
std::string DaughterPicture(int32_t faction);
// The same, larger, for the proposal box.
std::string LargeDaughterPicture(int32_t faction);
// The portrait of the governor at that seat: by the system's owner, or by his own faction once
// he has chosen one.
std::string GovernorPortrait(int32_t system, int32_t location);
// The greeting by the captain's faction and rank, the wars of the system's owner and a marriage.
std::string GovernorGreeting();

// The amnesty is offered to a captain who learned it and is wanted by the planet's owner.
bool AmnestyOffered();
int32_t AmnestyPrice();
// Asks the captain and, on a yes, sells the amnesty.
void AskForAmnesty();

// Only a married husband visits his wife's family.
bool FamilyVisitOffered();
void VisitFamily();

// The captain of the own faction manages its systems instead of bribing their governors.
bool SystemManagementOffered();
// A governor who likes the captain this much takes no more money.
bool BribeAccepted();
// Shows the race refusal, the wait or the lack of money, opens the system management, or takes
// the bribe and returns true; the screen then refreshes and tells of it with BribeStory().
bool OfferBribe();
std::string BribeStory();
