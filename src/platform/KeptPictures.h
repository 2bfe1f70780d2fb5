// The pictures of the window's first frame, decoded once, kept in a file of the user's cache folder
// between runs: a start reads their pixels from it instead of decoding them again (the start menu's
// eleven pictures were a fifth of the first frame's own work). Each picture is kept with the files
// it was decoded from and each file's stamp; one whose file has changed since is decoded again, and
// a file that is damaged or of another kind is passed over whole.
#pragma once

#include "files/FileStamp.h"
#include "platform/Picture.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class RegularFile;

// A picture and one file it was decoded from, with the file's stamp when it was read.
struct PictureFromFile {
    std::filesystem::path file;
    FileStamp stamp;
    PicturePtr picture;
};

class KeptPictures {
public:
    // nullptr when the file is missing, is no regular file, or does not hold kept pictures whole.
    static std::unique_ptr<KeptPictures> Open(const std::filesystem::path& file);
    ~KeptPictures();
    KeptPictures(const KeptPictures&) = delete;
    KeptPictures& operator=(const KeptPictures&) = delete;

    // The picture kept for that file when the file's stamp now (`stamp`) is the one kept with it; one
    // picture kept for several files is read once and shared by them. nullptr otherwise, or when the
    // kept file cannot be read.
    PicturePtr Take(const std::filesystem::path& picture, const FileStamp& stamp);

private:
    struct Kept {
        int width;
        int height;
        uint64_t at;  // where its rows begin in the file
        PicturePtr taken;
    };
    struct Source {
        FileStamp stamp;
        uint32_t picture;
    };
    KeptPictures(std::unique_ptr<RegularFile> file, std::vector<Kept> pictures,
                 std::unordered_map<std::string, Source> sources);
    std::unique_ptr<RegularFile> file_;
    std::vector<Kept> pictures_;
    std::unordered_map<std::string, Source> sources_;
};

// Keeps the pictures for the next run, each once however many files it came from, making the
// folder when missing and replacing the file whole; "" or the system's error naming the file.
std::string KeepPictures(const std::filesystem::path& file, const std::vector<PictureFromFile>& sources);
