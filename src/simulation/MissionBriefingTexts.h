// The briefing texts of the mission kinds, one list per kind; entry v - 1 is variant v. In the
// lists of Suppression and Bombing run "%L" stands for the target location's name and "%S" for
// the target system's name; "%P" opens a Flagship briefing addressed to the player.
#pragma once

inline constexpr int MissionKindCount = 27;  // MissionKind::Last

struct BriefingList {
    int size;
    const char* const* texts;
};

// The list of kind 1..27.
const BriefingList& BriefingTextsOfKind(int kind);
