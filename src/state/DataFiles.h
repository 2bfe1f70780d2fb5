// Readers of the read-only data files that fill the story tables: the campaign data with the
// planet story tiers, a background story line, and the texts of the alien story line.
//
// A reader either fills its tables completely or, when the file is missing, too short or holds a
// line that is not a number where a number belongs, changes no table at all and says why.
#pragma once

#include <filesystem>
#include <string>

// Why a data file could not be read, naming the file; empty when it was read. A notice tells of a
// file the game could do without.
struct [[nodiscard]] DataFileStatus {
    std::string error = {};
    std::string notice = {};
    bool Ok() const { return error.empty(); }
};

// Sets StoryFileName to the campaign stem and reads "TheOstrand.vgx" from the data folder (or the
// given file) into CampaignData and CampaignTexts.
DataFileStatus LoadCampaignFile();
DataFileStatus LoadCampaignFile(const std::filesystem::path& file);

// Reads story 1..5 from "<title>.sbr" into BackgroundStoryData and the four text tables, with
// StoryFileName set to its title. keepStateTexts keeps entries 0..4 of BackgroundStoryTexts[0][0],
// which belong to the running game, over the file's lines (after a load).
DataFileStatus LoadBackgroundStoryFile(int story, bool keepStateTexts);
DataFileStatus LoadBackgroundStoryFile(int story, bool keepStateTexts, const std::filesystem::path& file);

// Empties the background story's step and text tables, all but the running story's state texts,
// so that no step of a story that could not be read runs.
void ForgetBackgroundStorySteps();

// Reads "DLC_AlienStoryLine.vgx" into AlienStoryTexts rows 1..50, lines 1..10.
DataFileStatus LoadAlienStoryTexts();
DataFileStatus LoadAlienStoryTexts(const std::filesystem::path& file);

// After a saved game has been read (or failed to read): the game's story file again, keeping its
// state texts, then the campaign file. A story number above 5 is set to 0 and reads no file. A
// story file that cannot be read leaves no step of the story to run, but the game keeps the
// story's number and place for a repaired file. Both files are tried; the errors of both are
// reported, one per line.
DataFileStatus ReloadDataFilesAfterLoad();

// The title of story 1..5 and the name of its file; "" for any other number.
std::string BackgroundStoryTitle(int story);
std::string BackgroundStoryFileName(int story);
