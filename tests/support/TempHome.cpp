#include "support/TempHome.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {
const char* const Variables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR", "XDG_CACHE_HOME"};
}

TempHome::TempHome()
{
    std::string pattern = (fs::temp_directory_path() / "vizizide-home-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a home folder for a test");
    path_ = pattern;
    for (size_t i = 0; i < std::size(Variables); ++i) {
        const char* value = std::getenv(Variables[i]);
        saved_[i] = {Variables[i], value != nullptr, value ? value : ""};
    }
    ::setenv("HOME", path_.c_str(), 1);
    // Unset, the configuration and cache folders are already the new home's ".config" and ".cache".
    // A variable is set here only where it stands: adding one moves the environment's table, and
    // SDL's audio thread, which a click's sound can have started a moment before, reads that table
    // as it starts.
    if (saved_[1].set) ::setenv("XDG_CONFIG_HOME", (path_ / ".config").c_str(), 1);
    if (saved_[3].set) ::setenv("XDG_CACHE_HOME", (path_ / ".cache").c_str(), 1);
    ::unsetenv("XDG_DOCUMENTS_DIR");
}

TempHome::~TempHome()
{
    for (const Saved& s : saved_) {
        if (s.set)
            ::setenv(s.name.c_str(), s.value.c_str(), 1);
        else
            ::unsetenv(s.name.c_str());
    }
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TempHome::Write(const fs::path& relative, const std::string& text) const
{
    fs::create_directories((path_ / relative).parent_path());
    std::ofstream(path_ / relative, std::ios::binary | std::ios::trunc) << text;
}

std::string TempHome::Read(const fs::path& relative) const
{
    std::ifstream in(path_ / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
