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

std::string BriefSearchAndDestroy(int32_t mode, int32_t system, int32_t slot);
std::string BriefPatrol(int32_t mode, int32_t system, int32_t slot);
std::string BriefTransport(int32_t mode, int32_t system, int32_t slot);
std::string BriefAmbush(int32_t mode, int32_t system, int32_t slot);
std::string BriefBounty(int32_t mode, int32_t system, int32_t slot);
std::string BriefSupply(int32_t mode, int32_t system, int32_t slot);
std::string BriefSpecialForces(int32_t mode, int32_t system, int32_t slot);
std::string BriefReportForDuty(int32_t mode, int32_t system, int32_t slot);
std::string BriefStrike(int32_t mode, int32_t system, int32_t slot);
std::string BriefCombatPatrol(int32_t mode, int32_t system, int32_t slot);
std::string BriefCombatTransport(int32_t mode, int32_t system, int32_t slot);
std::string BriefAssault(int32_t mode, int32_t system, int32_t slot);
std::string BriefInfiltrate(int32_t mode, int32_t system, int32_t slot);
std::string BriefEscort(int32_t mode, int32_t system, int32_t slot);
std::string BriefRecon(int32_t mode, int32_t system, int32_t slot);
std::string BriefMarineLanding(int32_t mode, int32_t system, int32_t slot);
std::string BriefEvacuation(int32_t mode, int32_t system, int32_t slot);
std::string BriefAbduction(int32_t mode, int32_t system, int32_t slot);
std::string BriefAnalysis(int32_t mode, int32_t system, int32_t slot);
std::string BriefBlitzkrieg(int32_t mode, int32_t system, int32_t slot);
std::string BriefFlanking(int32_t mode, int32_t system, int32_t slot);
std::string BriefSuppression(int32_t mode, int32_t system, int32_t slot);
std::string BriefBombingRun(int32_t mode, int32_t system, int32_t slot);
std::string BriefBattle(int32_t mode, int32_t system, int32_t slot);
std::string BriefSiege(int32_t mode, int32_t system, int32_t slot);
std::string BriefRaiding(int32_t mode, int32_t system, int32_t slot);
std::string BriefFlagship(int32_t mode, int32_t system, int32_t slot);

// Nicknames in double quotation marks, kept in field 10; a damaged number reads "Troublemaker".
std::string GetBountyTargetName(int32_t mode, int32_t system, int32_t slot);
std::string GetAbductionTargetName(int32_t mode, int32_t system, int32_t slot);
