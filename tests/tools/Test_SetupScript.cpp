// The package installation of tools/setup.sh, run against stand-ins for dpkg-query, apt-get and id:
// one line on the terminal whatever apt prints, apt's whole output in the log.
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {
void WriteCommand(const fs::path& file, const std::string& body)
{
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    // The execute bit is needed for the shell to run the file as a command.
    fs::permissions(file, fs::perms::owner_all);
}

struct ScriptRun {
    std::string output;
    int status;
};

// On a terminal (`script` gives the script one) or, by default, on a pipe as in CI.
ScriptRun RunSetup(const fs::path& stubs, const fs::path& log, int aptStatus, bool onTerminal = false)
{
    const std::string setup = "sh " VIZIZIDE_SOURCE_DIR "/tools/setup.sh";
    const std::string command = "APT_STATUS=" + std::to_string(aptStatus) + " PATH=" + stubs.string() +
                                ":$PATH SETUP_LOG=" + log.string() + " " +
                                (onTerminal ? "script -qec '" + setup + "' /dev/null" : setup) + " 2>&1";
    ScriptRun run{"", -1};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    const int status = pclose(pipe);
    // A shell ended by a signal has no exit status and gives -1, as a pipe that could not be
    // opened does.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

size_t Lines(const std::string& text)
{
    size_t lines = 0;
    // Counts line breaks, so a last line without one is not counted.
    for (char c : text) lines += c == '\n';
    return lines;
}

// The order of the fields matters: both paths are built from scratch, which must exist first. Only
// the bin folder is made here; the folder of the log is left to the script.
struct SetupScriptStubs {
    TempHome scratch;
    const fs::path stubs = scratch.Path() / "bin", log = scratch.Path() / "logs" / "setup.log";
    SetupScriptStubs()
    {
        fs::create_directories(stubs);
        WriteCommand(stubs / "dpkg-query", "exit 1");  // nothing is installed
        WriteCommand(stubs / "id", "echo 0");          // as root: no sudo
    }
};
} // namespace

TEST(SetupScript, SaysOneLineAndKeepsAptsOutputInTheLog)
{
    const SetupScriptStubs setup;
    const fs::path &stubs = setup.stubs, &log = setup.log;
    // Prints 40 lines, numbered 0 to 39, so finding number 39 in the log shows that the output was
    // kept to its end.
    WriteCommand(stubs / "apt-get", "i=0; while [ $i -lt 40 ]; do echo \"apt says $i about $1\"; i=$((i+1)); done\n"
                                    "exit $APT_STATUS");
    const struct {
        int aptStatus;
        int status;
        const char* said;
        size_t lines;  // on the terminal
    } cases[] = {
        {0, 0, " done; full output in ", 1},
        {100, 1, " failed; the end of ", 1 + 15},  // and the end of the log, to see why at once
    };
    for (const auto& c : cases) {
        const ScriptRun run = RunSetup(stubs, log, c.aptStatus);
        SCOPED_TRACE(run.output);
        EXPECT_EQ(run.status, c.status);
        // Searching backwards from position 0 can match only at the very start, so nothing may be
        // printed before this line.
        EXPECT_EQ(run.output.rfind("Installing 20 Debian packages (build-essential clang make cmake ", 0), 0u);
        EXPECT_NE(run.output.find(c.said + log.string()), std::string::npos);
        EXPECT_EQ(Lines(run.output), c.lines);
        std::ifstream file(log);
        std::stringstream kept;
        kept << file.rdbuf();
        EXPECT_NE(kept.str().find("apt says 39 about update"), std::string::npos);
        // With status 100 the update already fails, so output of an install is expected only in
        // the good case.
        if (c.status == 0) {
            EXPECT_NE(kept.str().find("apt says 39 about install"), std::string::npos);
        }
    }
}

TEST(SetupScript, OnATerminalTellsHowFarAptHasCome)
{
    const SetupScriptStubs setup;
    // Update ends at once. The install announces 5 packages and unpacks two, then sleeps so that
    // the script has time to show the progress while apt-get still runs.
    WriteCommand(setup.stubs / "apt-get", "[ \"$1\" = update ] && exit 0\n"
                                          "echo '0 upgraded, 5 newly installed, 0 to remove'\n"
                                          "echo 'Unpacking one'; echo 'Unpacking two'; sleep 2; exit 0");
    const ScriptRun run = RunSetup(setup.stubs, setup.log, 0, true);
    SCOPED_TRACE(run.output);
    EXPECT_EQ(run.status, 0);
    // The 2 counts the "Unpacking" lines so far, and the 5 comes from the "newly installed" line.
    EXPECT_NE(run.output.find("  unpacking 2 of 5 packages"), std::string::npos);
    EXPECT_NE(run.output.find(" done; full output in " + setup.log.string()), std::string::npos);
}
