// The hidden names under which a new version of a file the player keeps is written before it is
// renamed over the old one (files/WholeFile.h), and the clean-up of those that a write cut off by a
// crash or a kill leaves behind.
#pragma once

#include <filesystem>
#include <string>

// The character that marks the name of a file being written; no saved game's name may hold it, so
// no saved game is ever taken for such a file.
inline constexpr char TemporaryNameMark = ':';

// How long a file being written may go unchanged before the start-up's clean-up takes it for the
// leftover of a save that was cut off; a save in progress writes to it all the time.
inline constexpr long LeftoverAgeSeconds = 60;

// The template that mkstemp fills in for a new version of `file`, beside it:
// "<folder>/.<name>:saving-XXXXXX". A long name is cut, at the start of a character, so that the
// temporary's name fits wherever the file's own name fits.
std::string ReplacementTemplate(const std::filesystem::path& file);

// Whether a file's name (without its folder) is one that ReplacementTemplate makes.
bool IsReplacementName(const std::string& name);

// Removes from `folder` itself (not its sub-folders) the regular files of the effective user named
// as ReplacementTemplate names them that were last written more than LeftoverAgeSeconds ago.
// Nothing else is touched: not a younger one (another running game may be saving), another user's
// (a folder shared with others), a symbolic link, a folder, a file with a second link, nor any other
// name. A missing or unreadable folder is left as it is.
void RemoveLeftoverReplacements(const std::filesystem::path& folder);
