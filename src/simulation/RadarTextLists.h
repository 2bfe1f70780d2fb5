// The sentences the ship sensors use to describe a contact, by list. Entry v - 1 is variant v.
#pragma once

inline constexpr int RadarLongListSize = 20;   // pirates and traders
inline constexpr int RadarShortListSize = 10;  // military ships
inline constexpr int PirateNicknameCount = 10;

// A sentence built around a pirate's name.
struct NameTemplate {
    const char* before;
    const char* after;
};

extern const char* const PirateDetectionTexts[RadarLongListSize];
extern const char* const CommonPirateTexts[RadarLongListSize];
extern const NameTemplate WantedPirateTexts[RadarLongListSize];
extern const char* const PirateNicknames[PirateNicknameCount];

extern const char* const TraderDetectionTexts[RadarLongListSize];
// By speciality: 0 common freighter, 1 VIP on board, 2 valuable cargo, 3 treasure fleet,
// 4 military supplies.
inline constexpr int TraderAssessmentLists = 5;
extern const char* const TraderAssessmentTexts[TraderAssessmentLists][RadarLongListSize];

extern const char* const MilitaryDetectionTexts[RadarShortListSize];
// By speciality: 0 patrol, 1 military VIP, 2 secret mission.
inline constexpr int MilitaryAssessmentLists = 3;
extern const char* const MilitaryAssessmentTexts[MilitaryAssessmentLists][RadarShortListSize];
