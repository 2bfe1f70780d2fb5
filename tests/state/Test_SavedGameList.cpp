// What the save and load dialogs list and which file a typed name stands for.
#include "state/SavedGameList.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Sets the time zone for the life of the object, so that local times are known.
class TimeZone {
public:
    // The old value is copied into a string because the pointer from getenv may become invalid
    // once setenv changes the variable. Without tzset the C library could go on using the zone it
    // read earlier.
    explicit TimeZone(const char* zone)
    {
        if (const char* was = std::getenv("TZ")) saved_ = was;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone()
    {
        // An empty saved_ stands for a TZ that was not set, so the variable is removed again and
        // the system's own zone applies.
        if (saved_.empty()) unsetenv("TZ");
        else setenv("TZ", saved_.c_str(), 1);
        tzset();
    }

private:
    std::string saved_;
};

// Takes the full year and a month from 1 to 12 and converts them to what std::tm counts: 2025
// becomes 125 and March becomes 2. The result depends on the zone in force at the call, so a
// TimeZone object must already be alive.
std::time_t LocalMoment(int year, int month, int day, int hour, int minute)
{
    std::tm moment{};
    moment.tm_year = year - 1900;
    moment.tm_mon = month - 1;
    moment.tm_mday = day;
    moment.tm_hour = hour;
    moment.tm_min = minute;
    // Lets mktime work out from the zone whether summer time applies. The zero left by the
    // initialisation would claim standard time and shift summer moments by an hour.
    moment.tm_isdst = -1;
    return std::mktime(&moment);
}

void SetSavedAt(const fs::path& file, std::time_t when)
{
    // The file clock may count from another epoch than the system clock, so the moment is carried
    // over as a distance from now: two hours ago becomes about -7200 seconds on either clock.
    const auto since = std::chrono::system_clock::from_time_t(when) - std::chrono::system_clock::now();
    fs::last_write_time(file, fs::file_time_type::clock::now() + since);
}

} // namespace

TEST(SavedGameList, TheTimeOfASaveInThePlayersLocalTime)
{
    TimeZone berlin("Europe/Berlin");
    const std::time_t now = LocalMoment(2025, 3, 1, 10, 30);
    struct Case {
        std::time_t saved;
        const char* shown;
    };
    // Calendar days decide, not hours passed: 23:59 on 28 February is only 10 hours and 31 minutes
    // before now, yet it is "Yesterday".
    const Case cases[] = {
        {LocalMoment(2025, 3, 1, 9, 5), "Today, 09:05"},
        {LocalMoment(2025, 3, 1, 0, 0), "Today, 00:00"},
        {LocalMoment(2025, 2, 28, 23, 59), "Yesterday, 23:59"},  // across the month's end
        {LocalMoment(2025, 2, 27, 18, 0), "27 Feb 2025, 18:00"},
        {LocalMoment(2024, 3, 1, 10, 0), "1 Mar 2024, 10:00"},   // the same day a year before
    };
    for (const Case& c : cases) EXPECT_EQ(DescribeSaveTime(c.saved, now), c.shown);

    // Laid over the Berlin zone, which is still alive. Destruction runs in reverse order, so this
    // object puts Berlin back and the first one then restores the original zone.
    TimeZone utc("UTC");
    EXPECT_EQ(DescribeSaveTime(LocalMoment(2025, 3, 1, 9, 5), LocalMoment(2025, 3, 1, 10, 30)), "Today, 09:05")
        << "in the zone the player is in";
}

TEST(SavedGameList, SavedGamesAreListedNewestFirst)
{
    TempHome home;
    const std::time_t now = std::time(nullptr);
    // The two files a and b get the same moment and are expected in order of name. "game.v1.vg2"
    // loses only its last extension, and "Newest.VG2" counts in spite of its capitals.
    const struct {
        const char* file;
        std::time_t saved;
    } files[] = {
        {"old.vg2", now - 7200}, {"Newest.VG2", now}, {"b.vg2", now - 60}, {"a.vg2", now - 60},
        {"notes.txt", now},      {"game.v1.vg2", now - 30},
    };
    for (const auto& f : files) {
        home.WriteInUserFolder(f.file);
        SetSavedAt(home.UserFolder() / f.file, f.saved);
    }
    // A directory with the right extension is not a saved game and must stay out of the list.
    fs::create_directory(home.UserFolder() / "folder.vg2");

    std::vector<std::string> names;
    for (const SavedGameEntry& game : ListSavedGames(home.UserFolder())) {
        names.push_back(game.name);
        EXPECT_EQ(game.path.parent_path(), home.UserFolder());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Newest", "game.v1", "a", "b", "old"}));
    // A folder that does not exist gives an empty list and no exception.
    EXPECT_TRUE(ListSavedGames(home.Path() / "missing").empty());
}

// Every name saved gets the extension the list shows, whatever dots it holds; a game saved once
// without it ("Trip 1.5") is still found by the open dialog when typed.
TEST(SavedGameList, TheFileATypedNameStandsFor)
{
    TempHome home;
    for (const char* file : {"Zeta.vg2", "Beta.VG2", "Trip 1.5", "Log.old"}) home.WriteInUserFolder(file);
    const fs::path folder = home.UserFolder();
    struct Case {
        const char* typed;
        fs::path saved;
        fs::path opened;
    };
    // The second column is where a save would go, the third what the open dialog would read. They
    // differ only for "Trip 1.5" and "log.OLD", whose names match existing files without the
    // extension. An absolute path keeps its own folder, and a name of blanks gives an empty path.
    const Case cases[] = {
        {"Captain Kirk", folder / "Captain Kirk.vg2", folder / "Captain Kirk.vg2"},
        {"  spaced  ", folder / "spaced.vg2", folder / "spaced.vg2"},
        {"zeta.VG2", folder / "Zeta.vg2", folder / "Zeta.vg2"},  // found without regard to letter case
        {"beta", folder / "Beta.VG2", folder / "Beta.VG2"},
        {"Day 3.5", folder / "Day 3.5.vg2", folder / "Day 3.5.vg2"},
        {"v1.2", folder / "v1.2.vg2", folder / "v1.2.vg2"},
        {"Capt. Reyes", folder / "Capt. Reyes.vg2", folder / "Capt. Reyes.vg2"},
        {"Beta.VG2.old", folder / "Beta.VG2.old.vg2", folder / "Beta.VG2.old.vg2"},
        {".vg2", folder / ".vg2.vg2", folder / ".vg2.vg2"},  // alone, a hidden file the list leaves out
        {"Trip 1.5", folder / "Trip 1.5.vg2", folder / "Trip 1.5"},
        {"log.OLD", folder / "log.OLD.vg2", folder / "Log.old"},
        {"/elsewhere/game.vg2", "/elsewhere/game.vg2", "/elsewhere/game.vg2"},
        {"/elsewhere/game", "/elsewhere/game.vg2", "/elsewhere/game.vg2"},
        {"   ", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SavedGamePathFor(folder, c.typed), c.saved) << c.typed;
        EXPECT_EQ(SavedGameToOpenFor(folder, c.typed), c.opened) << c.typed;
    }

    // Now both files exist, so the same typed name opens "Trip 1.5.vg2" where it opened "Trip 1.5"
    // above.
    home.WriteInUserFolder("Trip 1.5.vg2");
    EXPECT_EQ(SavedGameToOpenFor(folder, "Trip 1.5"), folder / "Trip 1.5.vg2") << "the game with the extension first";
}
