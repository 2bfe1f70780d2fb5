// The pictures of the window's first frame, decoded once, kept in a file of the user's cache folder
// between runs: a start reads their pixels from it instead of decoding them again (the start menu's
// eleven pictures were a fifth of the first frame's own work). Each picture is kept with the files
// it was decoded from and each file's stamp, and with a checksum of its pixels; one whose file has
// changed since is decoded again. A file that is damaged, of another kind or kept by another version
// of the program is passed over whole. The file is the game's own disposable copy: a symbolic link
// under its name is not read through, and keeping the pictures replaces the link itself.
#pragma once

#include "files/FileStamp.h"
#include "platform/Picture.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// A picture and one file it was decoded from, with the file's stamp when it was read.
struct PictureFromFile {
    std::filesystem::path file;
    FileStamp stamp;
    PicturePtr picture;
};

// The pictures of a kept file, read whole into memory of their own when it is opened: nothing done
// to the file after that reaches them.
class KeptPictures {
public:
    // nullptr when the file is missing, is a link or no regular file, was kept by another version
    // of the program than `program`, or does not hold kept pictures whole and undamaged.
    static std::unique_ptr<KeptPictures> Open(const std::filesystem::path& file, const std::string& program);

    // The picture kept for that file when the file's stamp now (`stamp`) is the one kept with it; one
    // picture kept for several files is shared by them. nullptr otherwise.
    PicturePtr Take(const std::filesystem::path& picture, const FileStamp& stamp);

private:
    struct Kept {
        int width;
        int height;
        std::vector<uint32_t> pixels;  // until taken
        PicturePtr taken;
    };
    struct Source {
        FileStamp stamp;
        uint32_t picture;
    };
    KeptPictures(std::vector<Kept> pictures, std::unordered_map<std::string, Source> sources);
    std::vector<Kept> pictures_;
    std::unordered_map<std::string, Source> sources_;
};

// Keeps the pictures for the next run, each once however many files it came from, as kept by that
// version of the program, making the folder when missing and replacing the file whole; "" or the
// system's error naming the file.
std::string KeepPictures(const std::filesystem::path& file, const std::string& program,
                         const std::vector<PictureFromFile>& sources);
