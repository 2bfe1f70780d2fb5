// What the skill information popup says about a skill or ability, and about a ship's special
// ability, for the skill screen and the combat screens that show the same popup.
#pragma once

#include <cstdint>
#include <string>

struct SkillPopupText {
    std::string name;
    std::string quoteHeading;
    std::string picture;
    std::string quote;
    std::string description;
    std::string actionPoints;  // the whole line
    std::string requirements;  // the requirement line of the slot
};

// The skill or ability that the slot value names, in tree slot `slot` (its requirement line);
// `enemyCost` shows the action points the enemy ship pays.
SkillPopupText DescribeSkill(int32_t value, int32_t slot, bool enemyCost);
// The special ability of the enemy's ship or of the player's ship.
SkillPopupText DescribeShipSpecial(bool enemy, int32_t slot);
