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

std::string GetBountyTargetName(int32_t mode, int32_t system, int32_t slot)
{
    return Nickname(PirateNicknames, mode, system, slot);
}

std::string GetAbductionTargetName(int32_t mode, int32_t system, int32_t slot)
{
    return Nickname(AbductionNicknames, mode, system, slot);
}
