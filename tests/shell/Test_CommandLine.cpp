// The game's command line, run as a player runs it: the help, the version and a refused argument end
// at once without a window, and `--manual` says so, naming the manual's path, whenever the manual
// does not reach the desktop's opener.
#include "support/ChildProcess.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>

namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds RunLimit{20000};

// Neither a desktop session nor a data folder: a program that started the game would end with 1.
const std::map<std::string, std::string> NoGame = {
    {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}, {"VIZIZIDE_DATA", "/nonexistent"}};

TEST(CommandLine, AnswersWithoutStartingTheGame)
{
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string output;  // the start of what it prints on its standard output
        std::string errors;  // the start of what it prints on its standard error
    } cases[] = {
        {{"--help"}, 0, "Usage: vizizide5 [--manual | --help | --version]\n", ""},
        {{"-h"}, 0, "Usage: vizizide5 ", ""},
        {{"--version"}, 0, "vizizide5 0.9.0\n", ""},
        {{"--frobnicate"}, 2, "", "vizizide5: unknown option '--frobnicate'\nTry 'vizizide5 --help'"},
        {{"-x"}, 2, "", "vizizide5: unknown option '-x'\n"},
        {{"savegame.vg2"}, 2, "", "vizizide5: unexpected argument 'savegame.vg2'\n"},
        {{"--help", "--manual"}, 2, "", "vizizide5: unexpected argument '--manual'\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> command = {VIZIZIDE_PROGRAM};
        command.insert(command.end(), c.arguments.begin(), c.arguments.end());
        const FinishedRun run = RunToEnd(command, NoGame, RunLimit);
        EXPECT_EQ(run.status, c.status) << c.arguments.front() << ": " << run.errors;
        EXPECT_EQ(run.output.rfind(c.output, 0), 0u) << c.arguments.front() << " printed:\n" << run.output;
        EXPECT_EQ(run.errors.rfind(c.errors, 0), 0u) << c.arguments.front() << " said:\n" << run.errors;
    }
}

TEST(CommandLine, HelpNamesEveryOptionAndTheFoldersItReads)
{
    const FinishedRun help = RunToEnd({VIZIZIDE_PROGRAM, "--help"}, NoGame, RunLimit);
    for (const char* named : {"--manual", "--version", "VIZIZIDE_DATA", "XDG_DOCUMENTS_DIR", "user-dirs.dirs",
                              "~/Documents", "Vizizide5_Manual.pdf", "GeneralData_Exp.int", "vizizide5/sky-pixels",
                              "vizizide5/first-frame-pictures"})
        EXPECT_NE(help.output.find(named), std::string::npos) << named << " is missing from:\n" << help.output;
    for (size_t start = 0, end; (end = help.output.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 79u) << "a line wider than a terminal: " << help.output.substr(start, end - start);
}

// A full disk or a closed output is no success: the answer that could not be written is told on
// the standard error and the program ends with an error.
TEST(CommandLine, AnAnswerThatCannotBeWrittenEndsWithAnError)
{
    TempHome home;
    const std::string errors = (home.Path() / "errors").string();
    for (const char* option : {"--help", "--version"}) {
        ChildProcess run({VIZIZIDE_PROGRAM, option}, NoGame, "/dev/full", errors);
        EXPECT_EQ(run.WaitFor(RunLimit), std::optional<int>(1)) << option;
        std::ifstream said(errors);
        std::string line;
        std::getline(said, line);
        EXPECT_EQ(line, "vizizide5: cannot write to the standard output: No space left on device") << option;
    }
}

// A data folder for the manual, and a folder of programs, the only one on the PATH, that holds the
// stand-in opener a case asks for, or none.
class ManualOpening : public ::testing::Test {
protected:
    TempHome home;
    fs::path data = home.Path() / "data";
    fs::path programs = home.Path() / "bin";
    fs::path manual = data / "Vizizide5_Manual.pdf";
    fs::path handedOver = home.Path() / "opened";

    void SetUp() override
    {
        fs::create_directories(data);
        fs::create_directories(programs);
    }

    // An xdg-open that notes what it was given and ends with `status`.
    void InstallOpener(int status)
    {
        const fs::path opener = programs / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << handedOver.string() << "'\nexit " << status << "\n";
        fs::permissions(opener, fs::perms::owner_all);
    }

    FinishedRun OpenManual()
    {
        return RunToEnd({VIZIZIDE_PROGRAM, "--manual"},
                        {{"VIZIZIDE_DATA", data.string()}, {"PATH", programs.string()},
                         {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", "dummy"}},
                        RunLimit);
    }
};

TEST_F(ManualOpening, HandsTheManualToTheOpener)
{
    std::ofstream(manual) << "%PDF-1.4\n";
    InstallOpener(0);
    const FinishedRun run = OpenManual();
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    std::ifstream given(handedOver);
    std::string path;
    std::getline(given, path);
    EXPECT_EQ(path, manual.string());
}

TEST_F(ManualOpening, AFailureNamesTheManualAndEndsWithAnError)
{
    const struct {
        const char* what;
        bool manualIsAFolder;
        std::optional<int> opener;  // the stand-in's exit status; none installed without one
        std::string said;
    } cases[] = {
        {"no opener", false, std::nullopt,
         "vizizide5: Could not open the manual: xdg-open is not installed (the package xdg-utils brings it). "
         "Open it by hand: " + manual.string() + "\n"},
        {"an opener without a viewer", false, 3,
         "vizizide5: Could not open the manual: xdg-open found no program to show it with. Open it by hand: " +
             manual.string() + "\n"},
        {"a failing opener", false, 4,
         "vizizide5: Could not open the manual: xdg-open failed (exit status 4). Open it by hand: " +
             manual.string() + "\n"},
        {"a folder named like the manual", true, 0,
         "vizizide5: Could not open the manual: " + manual.string() + " is not a file\n"},
    };
    for (const auto& c : cases) {
        fs::remove_all(manual);
        fs::remove_all(programs / "xdg-open");
        fs::remove(handedOver);
        if (c.manualIsAFolder)
            fs::create_directories(manual);
        else
            std::ofstream(manual) << "%PDF-1.4\n";
        if (c.opener) InstallOpener(*c.opener);
        const FinishedRun run = OpenManual();
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_EQ(run.errors, c.said) << c.what;
        if (c.manualIsAFolder) {
            EXPECT_FALSE(fs::exists(handedOver)) << "a folder was handed to the viewer";
        }
    }

    fs::remove_all(manual);
    const FinishedRun missing = OpenManual();
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.errors, "vizizide5: Could not open the manual: there is no " + manual.string() + "\n");
}

} // namespace
