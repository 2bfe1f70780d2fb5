#include "simulation/MissionBriefings.h"

#include "simulation/MissionBriefingTexts.h"
#include "simulation/MissionKinds.h"
#include "simulation/RadarTextLists.h"
#include "simulation/TextVariants.h"
#include "simulation/WorldMessages.h"
#include "state/GameData_Character.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"

namespace {

constexpr int32_t NicknameCount = 10;
constexpr const char* DefaultNickname = "\"Troublemaker\"";

const char* const AbductionNicknames[NicknameCount] = {
    "\"Starkiller\"", "\"Angel\"", "\"Hunter\"", "\"Fang\"",     "\"Jester\"",
    "\"Torpedo\"",    "\"Iceman\"", "\"Maniac\"", "\"Kamikaze\"", "\"Lady\"",
};

// The record a mode works on; null for an offer slot outside the boards.
TDataRow* MissionRow(int32_t mode, int32_t system, int32_t slot)
{
    if (mode == BriefingMode::ActiveMission) return &ActiveMission;
    if (system < 1 || system > LastSystem || slot < 1 || slot > LastMissionSlot) return nullptr;
    return &MissionBoards[system][slot];
}

void ReplaceAll(std::string& text, const std::string& token, const std::string& value)
{
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
}

// The target's names for the briefings that mention them.
void InsertNames(std::string& text, const TDataRow& row)
{
    if (text.find('%') == std::string::npos) return;
    const int32_t system = row[Mission::TargetSystem];
    ReplaceAll(text, "%L", LocationName(system, row[Mission::TargetLocation]));
    ReplaceAll(text, "%S", SystemName(system));
    ReplaceAll(text, "%P", GetRankShortName(Player[PlayerF::Faction], Player[PlayerF::Rank]) + " " + PlayerName);
}

std::string Brief(int32_t kind, int32_t mode, int32_t system, int32_t slot)
{
    TDataRow* row = MissionRow(mode, system, slot);
    const BriefingList& list = BriefingTextsOfKind(kind);
    if (row == nullptr || list.size == 0) return "";
    std::string text = list.texts[KeptTextVariant((*row)[Mission::BriefingVariant], list.size) - 1];
    InsertNames(text, *row);
    return text;
}

std::string Nickname(const char* const (&names)[NicknameCount], int32_t mode, int32_t system, int32_t slot)
{
    TDataRow* row = MissionRow(mode, system, slot);
    if (row == nullptr) return DefaultNickname;
    int32_t& number = (*row)[Mission::NicknameVariant];
    if (number == 0) number = Random(NicknameCount) + 1;
    return number >= 1 && number <= NicknameCount ? names[number - 1] : DefaultNickname;
}

} // namespace

std::string BriefMission(int32_t kind, int32_t mode, int32_t system, int32_t slot)
{
    return Brief(kind, mode, system, slot);
}

std::string BriefSearchAndDestroy(int32_t m, int32_t s, int32_t l) { return Brief(MissionKind::SearchAndDestroy, m, s, l); }
std::string BriefPatrol(int32_t m, int32_t s, int32_t l) { return Brief(MissionKind::Patrol, m, s, l); }
std::string BriefTransport(int32_t m, int32_t s, int32_t l) { return Brief(MissionKind::Transport, m, s, l); }
std::string BriefAmbush(int32_t m, int32_t s, int32_t l) { return Brief(MissionKind::Ambush, m, s, l); }
std::string BriefBounty(int32_t m, int32_t s, int32_t l) { return Brief(MissionKind::Bounty, m, s, l); }
std::string BriefSupply(int32_t m, int32_t s, int32_t l) { return Brief(MissionKind::Supply, m, s, l); }
std::string BriefSpecialForces(int32_t m, int32_t s, int32_t l) { return Brief(MissionKind::SpecialForces, m, s, l); }
std::string BriefReportForDuty(int32_t m, int32_t s, int32_t l) { return Brief(MissionKind::ReportForDuty, m, s, l); }
std::string BriefStrike(int32_t m, int32_t s, int32_t l) { return Brief(MissionKind::Strike, m, s, l); }
std::string BriefCombatPatrol(int32_t m, int32_t s, int32_t l) { return Brief(MissionKind::CombatPatrol, m, s, l); }
std::string BriefCombatTransport(int32_t m, int32_t s, int32_t l) { return Brief(MissionKind::CombatTransport, m, s, l); }
std::string BriefAssault(int32_t m, int32_t s, int32_t l) { return Brief(MissionKind::Assault, m, s, l); }
std::string BriefInfiltrate(int32_t m, int32_t s, int32_t l) { return Brief(MissionKind::Infiltrate, m, s, l); }
std::string BriefEscort(int32_t m, int32_t s, int32_t l) { return Brief(MissionKind::Escort, m, s, l); }
std::string BriefRecon(int32_t m, int32_t s, int32_t l) { return Brief(MissionKind::Recon, m, s, l); }
std::string BriefMarineLanding(int32_t m, int32_t s, int32_t l) { return Brief(MissionKind::MarineLanding, m, s, l); }
std::string BriefEvacuation(int32_t m, int32_t s, int32_t l) { return Brief(MissionKind::Evacuation, m, s, l); }
std::string BriefAbduction(int32_t m, int32_t s, int32_t l) { return Brief(MissionKind::Abduction, m, s, l); }
std::string BriefAnalysis(int32_t m, int32_t s, int32_t l) { return Brief(MissionKind::Analysis, m, s, l); }
std::string BriefBlitzkrieg(int32_t m, int32_t s, int32_t l) { return Brief(MissionKind::Blitzkrieg, m, s, l); }
std::string BriefFlanking(int32_t m, int32_t s, int32_t l) { return Brief(MissionKind::Flanking, m, s, l); }
std::string BriefSuppression(int32_t m, int32_t s, int32_t l) { return Brief(MissionKind::Suppression, m, s, l); }
std::string BriefBombingRun(int32_t m, int32_t s, int32_t l) { return Brief(MissionKind::BombingRun, m, s, l); }
std::string BriefBattle(int32_t m, int32_t s, int32_t l) { return Brief(MissionKind::Battle, m, s, l); }
std::string BriefSiege(int32_t m, int32_t s, int32_t l) { return Brief(MissionKind::Siege, m, s, l); }
std::string BriefRaiding(int32_t m, int32_t s, int32_t l) { return Brief(MissionKind::Raiding, m, s, l); }
std::string BriefFlagship(int32_t m, int32_t s, int32_t l) { return Brief(MissionKind::Flagship, m, s, l); }

std::string GetBountyTargetName(int32_t mode, int32_t system, int32_t slot)
{
    return Nickname(PirateNicknames, mode, system, slot);
}

std::string GetAbductionTargetName(int32_t mode, int32_t system, int32_t slot)
{
    return Nickname(AbductionNicknames, mode, system, slot);
}
