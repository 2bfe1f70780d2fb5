#include "simulation/MissionKinds.h"

namespace {

const char* const Titles[MissionKind::Last] = {
    "Search && Destroy", "Patrol",    "Transport",      "Ambush",        "Bounty",     "Supply",
    "Special Forces",    "Report for duty", "Strike",   "Combat Patrol", "Combat Transport",
    "Assault",           "Infiltrate", "Escort",        "Recon",         "Marine Landing",
    "Evacuation",        "Abduction", "Analysis",       "Blitzkrieg",    "Flanking",   "Suppression",
    "Bombing run",       "Battle",    "Siege",          "Raiding",       "Flagship",
};

} // namespace

std::string GetMissionTitle(int32_t kind)
{
    return kind >= 1 && kind <= MissionKind::Last ? Titles[kind - 1] : "";
}
