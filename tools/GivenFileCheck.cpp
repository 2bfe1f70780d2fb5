// Checks the pictures or sounds a person gave the repository (content/art/files/,
// content/sound/files/) with the game's own readers and limits, before the build copies them into
// the data folder: a file the game could not use would otherwise show as a placeholder, or stay
// silent, with nothing said. Prints each refused file with its reason and fails when there is one.
//
//     vizizide5_givencheck pictures|sounds <folder>

#include "files/RegularFile.h"
#include "generation/GivenFiles.h"
#include "platform/EffectDecoding.h"
#include "platform/Picture.h"
#include "platform/VorbisFile.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string LowerExtension(const fs::path& file)
{
    return generation::FoldedName(file.extension().string());
}

// What a file's size alone refuses, before any reader asks for its bytes.
std::string CheckSize(const fs::path& file, uintmax_t largest, const char* what)
{
    std::error_code ec;
    const uintmax_t size = fs::file_size(file, ec);
    if (ec) return ec.message();
    if (size == 0) return "the file is empty";
    if (size > largest) return "larger than any " + std::string(what) + " the game reads (" + std::to_string(largest) + " bytes)";
    return "";
}

std::string CheckPicture(const fs::path& file)
{
    if (std::string refused = CheckSize(file, MaxPictureFileBytes, "picture"); !refused.empty()) return refused;
    FileBytes bytes;
    if (std::string error = ReadWholeFile(file, MaxPictureFileBytes, bytes); !error.empty()) return error;
    if (!DecodePicture(reinterpret_cast<const uint8_t*>(bytes.data.get()), bytes.size))
        return "not a whole JPEG or BMP picture of at most " + std::to_string(MaxPictureSide) + " pixels a side";
    return "";
}

std::string CheckEffect(const fs::path& file)
{
    if (std::string refused = CheckSize(file, MaxEffectFileBytes, "sound effect"); !refused.empty()) return refused;
    std::string error;
    if (ReadEffectFile(file, error).empty() && error.empty()) error = "it holds no sound";
    return error;
}

// Read through to its end as the music player reads it.
std::string CheckMusic(const fs::path& file)
{
    if (std::string refused = CheckSize(file, UINTMAX_MAX, "music"); !refused.empty()) return refused;
    RegularFile opened(file);
    VorbisStream stream = opened.ReleaseAsStream();
    if (!stream) return opened.Error();
    if (VorbisStreamCallbacks.Read == nullptr) InitVorbisStreamCallbacks();
    VorbisDecoder decoder;
    if (decoder.Open(&stream, VorbisStreamCallbacks) != 0) {
        if (stream) VorbisCloseStream(&stream);
        return "not an Ogg Vorbis stream";
    }
    if (decoder.Channels() > MaxMusicChannels)
        return std::to_string(decoder.Channels()) + " channels; only mono and stereo music is played";
    std::vector<uint8_t> buffer(1 << 16);
    long total = 0;
    for (long got; (got = decoder.Read(buffer.data(), int(buffer.size()))) != 0;) {
        if (got < 0 && got != VorbisHole) return "the stream is damaged after " + std::to_string(total) + " bytes of sound";
        if (got > 0) total += got;
    }
    return total > 0 ? "" : "it holds no sound";
}

std::string CheckFile(const std::string& kind, const fs::path& file)
{
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return "not a regular file";
    const std::string extension = LowerExtension(file);
    if (kind == "pictures") {
        if (extension == ".jpg" || extension == ".bmp") return CheckPicture(file);
        return "the game asks for pictures named .jpg or .bmp only";
    }
    if (extension == ".wav") return CheckEffect(file);
    if (extension == ".ogg") return CheckMusic(file);
    return "the game asks for sounds named .wav (effects) or .ogg (music) only";
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string kind = argc == 3 ? argv[1] : "";
    if (kind != "pictures" && kind != "sounds") {
        std::fprintf(stderr, "usage: %s pictures|sounds <folder>\n", argv[0]);
        return 2;
    }
    int refused = 0;
    for (const fs::path& file : generation::ListGivenFiles(argv[2])) {
        if (std::string reason = CheckFile(kind, file); !reason.empty()) {
            // The readers name the file themselves in what they cannot open.
            if (reason.rfind(file.string(), 0) != 0) reason = file.string() + ": " + reason;
            std::fprintf(stderr, "%s\n", reason.c_str());
            ++refused;
        }
    }
    if (refused > 0)
        std::fprintf(stderr, "%d given %s the game cannot use; mend or remove %s.\n", refused, kind.c_str(),
                     refused == 1 ? "it" : "them");
    return refused > 0 ? 1 : 0;
}
