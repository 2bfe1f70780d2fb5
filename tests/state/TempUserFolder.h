// A temporary home for tests that touch the user's folder: HOME and the XDG variables point into
// a fresh folder under /tmp, removed afterwards, so the real home folder is never touched.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

class TempUserFolder {
public:
    TempUserFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vizizide5-test-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        ::setenv("HOME", root_.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (root_ / ".config").c_str(), 1);
        ::unsetenv("XDG_DOCUMENTS_DIR");
    }
    ~TempUserFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempUserFolder(const TempUserFolder&) = delete;
    TempUserFolder& operator=(const TempUserFolder&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    // Where the game keeps its files while no documents folder exists: the home folder.
    std::filesystem::path UserFolder() const { return root_ / "Vizizide5"; }

private:
    std::filesystem::path root_;
};
