// A missing or wrong data folder is said at start-up, naming the folder, before any window opens.
#include "shell/DataFolderCheck.h"
#include "shell/Screen_Startup.h"

#include "files/Folders.h"
#include "platform/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(DataFolderCheck, NamesTheFolderThatLacksTheCampaignFile)
{
    TempDataFolder data;
    const std::string folder = data.Path().string();
    const struct {
        const char* setUp;
        std::string folderUsed;
        bool writeCampaign;
        const char* problem;  // "" for none
    } cases[] = {
        {"no such folder", folder + "/missing", false, " does not exist"},
        {"a plain file", folder + "/plain", false, " is not a folder"},
        {"an empty folder", folder, false, " holds no TheOstrand.vgx"},
        {"the campaign file, its name in other letters", folder, true, ""},
    };
    // The second row needs a file where a folder is expected.
    data.Write("plain", {'x'});
    for (const auto& c : cases) {
        // Written just before the last row, because the row before it uses the same folder and
        // needs the campaign file to be absent.
        if (c.writeCampaign) data.Write("THEOSTRAND.VGX", {'1'});
        setenv("VIZIZIDE_DATA", c.folderUsed.c_str(), 1);
        const std::string problem = DataFolderProblem();
        // No problem has to be compared as a whole: a search for "" succeeds in whatever text is
        // returned, so the checks below would not notice an unexpected message.
        if (*c.problem == 0) {
            EXPECT_EQ(problem, "") << c.setUp;
            continue;
        }
        EXPECT_NE(problem.find("the data folder " + c.folderUsed + " (named by VIZIZIDE_DATA)"), std::string::npos)
            << c.setUp << ": " << problem;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.setUp << ": " << problem;
    }
}

namespace {
// The superuser reads every folder: as the superuser the check runs in a child process as nobody.
std::string DataFolderProblemAsAPlayer()
{
    // An ordinary user is already bound by the folder's permissions and needs no child process.
    if (::geteuid() != 0) return DataFolderProblem();
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t Nobody = 65534;
        // The groups go before the user, since a process that has given up the superuser may no
        // longer change them. The first step that fails ends the chain, and the text returned
        // instead then fails the caller's comparison.
        const std::string problem =
            ::setgroups(0, nullptr) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0 ? DataFolderProblem()
                                                                                           : "still the superuser";
        // The child's memory is its own, so the text travels back through the pipe. It leaves by
        // _exit, which keeps it from running on into the remaining tests and from flushing output
        // buffers copied from the parent.
        ssize_t written = ::write(pipeEnds[1], problem.data(), problem.size());
        ::_exit(written == ssize_t(problem.size()) ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::string problem;
    char buffer[256];
    // The read returns 0 once no write end is open, which is why the parent closes its own first;
    // with it open the loop would wait forever. Longer texts arrive in pieces of up to 256 bytes.
    // Waiting for the child comes after reading, so that it cannot hang on a full pipe.
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) problem.append(buffer, size_t(got));
    ::close(pipeEnds[0]);
    ::waitpid(child, nullptr, 0);
    return problem;
}
} // namespace

TEST(DataFolderCheck, AFolderThePlayerMayNotReadSaysTheSystemsCause)
{
    TempDataFolder data;
    data.Write("TheOstrand.vgx", {'1'});
    // With no permissions left even the owner cannot list the folder, though the campaign file is
    // in it.
    std::filesystem::permissions(data.Path(), std::filesystem::perms::none);
    const std::string problem = DataFolderProblemAsAPlayer();
    // Given back before the check and before the temporary folder goes out of scope, as its
    // contents could not be removed otherwise.
    std::filesystem::permissions(data.Path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(problem, "the data folder " + data.Path().string() + " (named by VIZIZIDE_DATA) cannot be read: Permission denied");
}

TEST(DataFolderCheck, AWrongFolderStopsTheProgramBeforeItsWindowOpens)
{
    TempDataFolder data;
    testing::internal::CaptureStderr();
    // The exit status alone would not tell which failure ended the program, so the captured text
    // is compared whole, from the program's name to the line end.
    EXPECT_EQ(ProgramMain(), 1);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, "Vizizide 5: the data folder " + data.Path().string() +
                        " (named by VIZIZIDE_DATA) holds no TheOstrand.vgx: it is not the game's data folder\n");
}

TEST(DataFolderCheck, WithoutTheVariableBothPlacesTriedAreNamed)
{
    unsetenv("VIZIZIDE_DATA");  // put back after the test
    const std::vector<DataFolderPlace> places = DataFolderPlaces();
    // Both places are indexed below, so a shorter list has to stop the test here.
    ASSERT_EQ(places.size(), 2u);
    for (const DataFolderPlace& place : places) ASSERT_FALSE(std::filesystem::exists(place.folder)) << "the tests run beside neither";
    EXPECT_EQ(DataFolderProblem(), "no data folder was found: neither " + places[0].folder.string() + " (beside the program) nor " +
                                       places[1].folder.string() + " (where the game is installed) exists");
}
