// What the mission board and the mission status window say about a mission: its title and logo,
// the briefing, the expected resistance or the goods required, where to go and the reward. Texts
// only; the screens place them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The board's heading by the size class of the player's ship.
std::string MissionBoardTitle();

// An offer as the board lists it.
struct MissionOfferLine {
    std::string title;
    std::string place;   // the target system
    std::string reward;
    std::string logo;    // the stem of the kind's pictures
};
// Nothing for an empty slot or a kind outside 1..27.
std::optional<MissionOfferLine> ListMissionOffer(int32_t system, int32_t slot);

// The description of the selected offer.
struct MissionOfferDetails {
    std::string selected;     // "Selected Mission: " + the kind's name
    std::string briefing;     // in double quotation marks
    std::string requirementCaption;
    std::string requirement;
    int requirementLeft = 0;  // where the requirement stands, by its kind
    std::string location;
    std::string reward;
};
std::optional<MissionOfferDetails> DescribeMissionOffer(int32_t system, int32_t slot);

// The active mission as the status window shows it.
struct ActiveMissionText {
    std::string title;
    std::string briefing;
    std::string resistance;
    std::string place;
    std::string reward;
};
// Nothing for a kind outside 1..27.
std::optional<ActiveMissionText> DescribeActiveMission();
