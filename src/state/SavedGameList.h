// The saved games of a folder as the save and load dialogs list them, and the file that a name
// typed there stands for.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

struct SavedGameEntry {
    std::filesystem::path path;
    std::string name;     // the file's name without its extension
    std::time_t savedAt;  // when the file was last written
};

// The saved games (*.vg2 in any letter case) that are plain files in the folder, newest first and
// by name among games saved in the same second; none for a missing or unreadable folder.
std::vector<SavedGameEntry> ListSavedGames(const std::filesystem::path& folder);

// When a game was saved, in the player's local time: "Today, 14:05", "Yesterday, 09:30" or
// "3 May 2025, 14:05".
std::string DescribeSaveTime(std::time_t savedAt, std::time_t now);

// The file that a name typed into the save dialog stands for in the folder: without the spaces
// around it, with ".vg2" added unless it already ends in it (in any letter case), so that every game
// saved shows in the list whatever dots its name holds ("Trip 1.5"), and an existing file of that
// name found without regard to letter case as a name typed from memory would be; a full path stands
// as typed but for the extension. Empty for a blank name.
std::filesystem::path SavedGamePathFor(const std::filesystem::path& folder, const std::string& typed);

// The same for the open dialog, which also finds a game saved under the name as typed, without the
// extension (as names with a dot once were), when no file with the extension is there.
std::filesystem::path SavedGameToOpenFor(const std::filesystem::path& folder, const std::string& typed);
