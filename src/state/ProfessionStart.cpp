#include "state/ProfessionStart.h"

#include "state/records/FactionRecord.h"

namespace {

struct ProfessionRow {
    ProfessionStart human;
    ProfessionStart alien;
    std::array<int32_t, 4> startShips;  // factions 1..4
};

// Combat skills: 4 Focus beam, 5 Scattergun, 6 Target lock, 7 Discipline, 10 Taunt, 11 Flee,
// 12 Tractor beam, 13 Evil taunt, 16 EMP, 18 Recharge, 22 Focused shield, 26 Evading,
// 27 Shield boost, 38 Ace, 45 Precognition. Abilities: 1 Trader, 9 Criminalistics, 11 Tracking,
// 16 Rewards, 19 Rumors, 21 Disguise, 23 Street rules, 27 Syndicate, 29 Clean record.
constexpr ProfessionRow Professions[] = {
    {{{11, 10, 27, 26}, {1, 9}}, {{11, 27, 45}, {1, 9}}, {6, 6, 25, 8}},
    {{{11, 22, 7, 26}, {1, 9}}, {{11, 18, 45}, {1, 9}}, {5, 1, 5, 2}},
    {{{10, 4, 6, 38}, {16, 19}}, {{6, 45, 38}, {19}}, {7, 20, 6, 8}},
    {{{6, 12, 38, 5}, {11, 16}}, {{6, 45, 38}, {19}}, {21, 2, 2, 4}},
    {{{11, 18, 13}, {27, 23, 29}}, {{45, 11}, {23, 29, 27}}, {1, 1, 1, 2}},
    {{{11, 12, 16, 13}, {21, 27}}, {{11, 12, 16, 45}, {21, 27}}, {24, 24, 24, 2}},
};

// Fire guns, Fire missiles, ECM, Break manouver, Immelmann, Luck, ECM reconfigure, Shield
// reconfigure, Audacity, EMP hardening, and the second grade of the last six.
constexpr std::array<int32_t, 15> CommonSkills = {1, 2, 3, 55, 56, 57, 58, 59, 70, 71, 72, 73, 74, 75, 76};

constexpr ProfessionStart NoStart = {};

bool KnownProfession(int32_t profession)
{
    return profession >= Profession::First && profession <= Profession::Last;
}

} // namespace

const ProfessionStart& GetProfessionStart(int32_t profession, bool alienRace)
{
    if (!KnownProfession(profession)) return NoStart;
    const ProfessionRow& row = Professions[profession - Profession::First];
    return alienRace ? row.alien : row.human;
}

const std::array<int32_t, 15>& CommonStartSkills()
{
    return CommonSkills;
}

int32_t GetStartShipClass(int32_t profession, int32_t faction)
{
    if (!KnownProfession(profession) || faction < Fac::Federation || faction > Fac::Dedivez) return 0;
    return Professions[profession - Profession::First].startShips[faction - Fac::Federation];
}
