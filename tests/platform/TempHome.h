// A temporary home folder for tests of the user's folder: HOME and the XDG variables point into a
// fresh folder under /tmp for the life of the object, so the real home is never touched.
#pragma once

#include <filesystem>
#include <string>

class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Writes a small file, creating its folders.
    void Write(const std::filesystem::path& relative, const std::string& text = "x") const;

private:
    std::filesystem::path path_;
    struct Saved {
        std::string name;
        bool set;
        std::string value;
    };
    Saved saved_[3];
};
