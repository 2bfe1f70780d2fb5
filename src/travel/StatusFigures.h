// What the upper part of the travel screen says about the captain and the ship, worked out from
// the game state: the credits, the two bars, the ship and portrait pictures, the captions of the
// option buttons with the siege alert, and the texts of the labels for the visually impaired.
// Picture names are those of the normal layout; the large layout renames them itself.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The shield bar has pictures 0..25, the experience bar 0..19; at the top level the experience
// bar stays empty.
inline constexpr int32_t ShieldBarSteps = 25;
inline constexpr int32_t ExperienceBarSteps = 19;
inline constexpr int32_t TopExperienceLevel = 20;

// The bars' pictures at a step.
std::string ShieldBarPicture(int32_t step);
std::string ExperienceBarPicture(int32_t step);

struct StatusFigures {
    std::string credits;         // "$ 25,000"
    std::string shieldBar;
    std::string experienceBar;
    std::string shipIcon;        // the class's wireframe from above
    std::string portrait;        // the captain's portrait file
};

std::string CreditsCaption(int32_t credits);
// The picture step of a bar: the part of the bar filled, never below 1 while some shields are left.
int32_t ShieldBarStep(int32_t shields, int32_t maxShields);
int32_t ExperienceBarStep(int32_t points, int32_t level);

StatusFigures ReadStatusFigures();

// Option buttons 1..7; a caption left empty keeps what the button shows.
inline constexpr int TravelOptionCount = 7;
struct OptionCaptions {
    std::array<std::optional<std::string>, TravelOptionCount + 1> caption;
    bool siegeAlert = false;     // a siege runs in the ship's system
};
OptionCaptions ReadOptionCaptions();

// The four labels of the mode for the visually impaired that carry values; the others have fixed
// captions. The per cents are worked out from the points, not from the bars' pictures: a bar moves
// in steps of 4 or 5 per cent, the label by single per cents.
struct TravelBlindValues {
    std::string ship;          // "Your ship: ..."
    std::string shields;       // "Your shields: 80%": shields * 100 div the maximum
    std::string name;          // "Your name is: ..."
    std::string experience;    // "Experience 50% until level up.": points * 100 div those needed
};
TravelBlindValues ReadTravelBlindValues();
