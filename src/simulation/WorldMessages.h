// The message boxes that the world's daily rules show, filled as the boxes expect, and the window
// tests those rules make (is the travel screen up?). Shared by the faction war, the hidden
// locations and the day step.
#pragma once

#include <cstdint>
#include <string>

// The information box FMessage3.
void ShowInformation(const std::string& topic, const std::string& text);
// The message with a picture FMessage1.
void ShowPictureMessage(const std::string& picture, const std::string& topic, const std::string& text);
// The loot message FMessage7.
void ShowLootMessage(const std::string& picture, const std::string& text);
// The experience message FMessage6 with the player's faction logo and its fixed text.
void ShowExperienceMessage();
// The two-option question FMessage2 with its option captions, set back to "Yes" and "No"
// afterwards. Returns Message2Answer: 1 the first option, 2 the second, 0 closed otherwise.
int32_t AskWithPicture(const std::string& picture, const std::string& topic, const std::string& text,
                       const std::string& first, const std::string& second);
// Fills the news box FMessage8; the caller decides whether it is shown.
void FillNewsBox(const std::string& picture, const std::string& topic, const std::string& topic2,
                 const std::string& text);
void ShowNewsBox();

// Whether a screen of that name exists and is visible.
bool ScreenVisible(const char* formName);

// Names of the factions, systems and locations as the texts use them; "" outside the tables.
std::string FactionLongName(int32_t faction);
std::string FactionShortName(int32_t faction);
std::string SystemName(int32_t system);
std::string LocationName(int32_t system, int32_t location);
