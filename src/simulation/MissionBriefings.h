// The briefing of every mission kind and the nicknames of the people Bounty and Abduction missions
// are after. The chosen text is kept in the mission record, so an offer and the mission made from
// it always read the same.
//
// Mode 0 works on the offer MissionBoards[system][slot]; mode 1 on ActiveMission (system and slot
// are then not used).
#pragma once

#include <cstdint>
#include <string>

namespace BriefingMode {
inline constexpr int32_t Offer = 0;
inline constexpr int32_t ActiveMission = 1;
} // namespace BriefingMode

// The briefing of the record's kind (field 2); what the generator and the mission screens call.
std::string BriefMission(int32_t kind, int32_t mode, int32_t system, int32_t slot);

// Nicknames in double quotation marks, kept in field 10; a damaged number reads "Troublemaker".
std::string GetBountyTargetName(int32_t mode, int32_t system, int32_t slot);
std::string GetAbductionTargetName(int32_t mode, int32_t system, int32_t slot);
