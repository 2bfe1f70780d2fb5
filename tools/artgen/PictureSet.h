// The whole picture set in the data folder, brought up to date with the catalogue: a picture is
// drawn again only when its row, the generator or the fonts changed, several at once, and never
// over a file the generator did not make (generation/MadeFiles.h). A file of the repository's own
// folder (content/art/files/) is copied in place of the drawing of its name.
#pragma once

#include "Catalogue.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The list of the pictures the generator made, beside them in the data folder.
inline constexpr const char* PictureManifestName = ".vizizide5-artgen-manifest";

struct PictureSetReport {
    size_t drawn = 0, upToDate = 0, given = 0, kept = 0, removed = 0;
    std::vector<std::string> cutWords;  // "picture: words" for every picture whose words did not fit
};

struct PictureSetPlace {
    std::filesystem::path dataFolder;
    std::filesystem::path givenFolder;  // may be missing
    std::string fontFolder;
};

// The picture that a small drawing stands in for where the game shows it far below its size
// ("FederationLogo@65x59.jpg": "FederationLogo.jpg"), or "" for a name that is no small drawing.
std::string SmallDrawingOf(const std::string& name);
// What every picture depends on besides its row: this program and the fonts it writes with.
uint64_t ToolFingerprint(const std::string& fontFolder);
// A small drawing of a picture that is a person's (given or left as found) is not drawn, and goes when
// it was. A picture whose words do not fit is not written (nor left from an earlier drawing) and is named
// in the report. Throws what a drawing threw, after keeping what was written in the manifest.
PictureSetReport UpdatePictureSet(const std::vector<PictureOrder>& orders, const PictureSetPlace& place, uint64_t tool, unsigned jobs);
