#include "files/Folders.h"
#include "platform/DesktopMessage.h"
#include "platform/OpenAddress.h"
#include "shell/CommandLine.h"
#include "shell/Screen_Startup.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr const char* ManualFile = "Vizizide5_Manual.pdf";
// Long enough for an opener that cannot show the manual to say so; a viewer's opener that waits
// for its viewer to close is taken to have opened it by then.
constexpr std::chrono::milliseconds OpenerPatience{3000};
constexpr int UnwrittenAnswerExitStatus = 1;
constexpr int RefusedExitStatus = 2;

// Why the manual at `manual` was not shown, and the file to open by hand when there is one; no
// reason when the opener took it.
struct ManualFailure {
    std::string reason;
    std::string byHand;
};

ManualFailure OpenManualFile(const std::filesystem::path& manual)
{
    std::error_code error;
    if (!std::filesystem::exists(manual, error)) return {"there is no " + manual.string(), ""};
    if (!std::filesystem::is_regular_file(manual, error)) return {manual.string() + " is not a file", ""};
    return {OpenDocument(manual.string(), OpenerPatience).failure, manual.string()};
}

// `vizizide5 --manual`, the second action of the desktop's menu entry: the manual from the data
// folder in the desktop's viewer, without starting the game. A failure is told on the terminal,
// and in a box as well when no terminal shows the words.
int OpenManual()
{
    const ManualFailure failure = OpenManualFile(ProgramFilePath(ManualFile));
    if (failure.reason.empty()) return 0;
    const std::string said = "Could not open the manual: " + failure.reason;
    const std::string byHand = failure.byHand.empty() ? "" : "Open it by hand: ";
    std::fprintf(stderr, "vizizide5: %s%s%s%s\n", said.c_str(), byHand.empty() ? "" : ". ", byHand.c_str(),
                 failure.byHand.c_str());
    if (!isatty(STDERR_FILENO))
        ShowDesktopError("Vizizide 5", said + "." + (byHand.empty() ? "" : "\n\n" + byHand + "\n" + failure.byHand));
    return 1;
}

// The help or the version on the standard output. Output that cannot be written (a full disk, a
// closed output) is an error, told on the standard error, not a success.
int PrintAnswer(const std::string& text)
{
    if (std::fputs(text.c_str(), stdout) != EOF && std::fflush(stdout) == 0) return 0;
    const int error = errno;
    std::fprintf(stderr, "vizizide5: cannot write to the standard output: %s\n", std::strerror(error));
    return UnwrittenAnswerExitStatus;
}

} // namespace

int main(int argc, char** argv)
{
    const CommandLineChoice choice = ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (choice.request) {
    case ProgramRequest::Play: return ProgramMain();
    case ProgramRequest::OpenManual: return OpenManual();
    case ProgramRequest::ShowHelp: return PrintAnswer(HelpText());
    case ProgramRequest::ShowVersion: return PrintAnswer(VersionText());
    case ProgramRequest::Refuse:
        std::fprintf(stderr, "vizizide5: %s\nTry 'vizizide5 --help' for the options.\n", choice.refusal.c_str());
        return RefusedExitStatus;
    }
    return 0;
}
