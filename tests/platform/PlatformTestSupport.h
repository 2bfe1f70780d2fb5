// Helpers for the window-layer tests: a private program folder and small picture files.
#pragma once

#include "platform/Picture.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Points VIZIZIDE_DATA at a fresh temporary folder for the life of the object.
class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    const std::filesystem::path& Path() const { return path_; }
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const;

private:
    std::filesystem::path path_;
    std::string previous_;
    bool hadPrevious_;
};

// A picture of one colour, or of two halves (left and right) when `right` differs.
Picture SolidPicture(int width, int height, uint32_t rgb, uint32_t right = 0xFFFFFFFFu);
// The window's sky one colour over a desktop of 400 x 300, from "Sky.bmp" written into the data
// folder; false when the picture could not be written.
bool SetSolidSky(const TempDataFolder& data, Color colour);
// A picture file in the data folder replaced by a BMP of one colour, with a later time of change
// than the one before it, as a new version of the game's data would bring it; false when it could
// not be written.
bool ReplacePicture(const std::filesystem::path& picture, int width, int height, Color colour);
// The bytes of a file of kept pixels with its last `pixels` made that colour.
std::string WithLastPixels(std::string bytes, size_t pixels, Color colour);
// The colour of the last pixel in a file of kept pixels.
Color LastPixelOf(const std::string& bytes);
// A symbolic link under a kept file's name (`file`, in the home folder `home`), to a saved game, to
// a file kept as `keep` keeps one, or to nothing: expects `taken` not to take the file, and `keep`
// (which returns "" or the error) to replace the link itself with the file it keeps, leaving the
// file the link named as it was.
void ExpectLinksAreNeitherReadNorWrittenThrough(const std::filesystem::path& home, const std::filesystem::path& file,
                                                const std::function<bool(const std::filesystem::path&)>& taken,
                                                const std::function<std::string(const std::filesystem::path&)>& keep);
// Each kind of kept file that a start may not take, made in turn at `file` (the file kept by the
// first start of the home folder `home`): one with damaged pixels (`damage`), one kept by another
// version of the program (`keepByAnotherVersion`) and a link to a saved game. Expects each `start`
// to show the colour it decodes (`decoded`), to keep the file anew as a plain file, the same as
// the first start did, and to leave the saved game as it was.
void ExpectEachFileNotTakenIsKeptAnew(const std::filesystem::path& home, const std::filesystem::path& file,
                                      const std::function<void()>& damage,
                                      const std::function<void()>& keepByAnotherVersion,
                                      const std::function<Color()>& start, Color decoded);
// Whether two colours are within `tolerance` in every channel (JPEG is lossy).
bool Near(Color a, Color b, int tolerance = 12);
