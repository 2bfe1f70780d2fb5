// A temporary home folder for tests that touch the user's folder: HOME and the XDG variables point into a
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
    // Where the game keeps its files while no documents folder exists: the home folder.
    std::filesystem::path UserFolder() const { return path_ / "Vizizide5"; }
    // A saved game of that name where the game offers to keep it.
    std::filesystem::path SavedGame(const std::string& name) const { return UserFolder() / (name + ".vg2"); }
    // Writes a small file, creating its folders; a path is taken within the home folder unless it is
    // absolute.
    void Write(const std::filesystem::path& relative, const std::string& text = "x") const;
    // The whole of a file so named, "" when there is none.
    std::string Read(const std::filesystem::path& relative) const;
    void WriteInUserFolder(const std::string& file, const std::string& text = "x") const
    {
        Write(UserFolder().filename() / file, text);
    }

private:
    std::filesystem::path path_;
    struct Saved {
        std::string name;
        bool set;
        std::string value;
    };
    Saved saved_[4];
};
