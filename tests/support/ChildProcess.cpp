/*
 * Starts programs with posix_spawn, polls for their end and stops them. Spawn supplies the pid
 * that WaitFor and Stop share through pid_; once the child has been reaped it becomes -1, and both
 * then return at once. RunToEnd adds a scratch folder that catches both output streams and is read
 * back after the wait. Timed waits go through WaitUntilFunction, which sleeps between looks.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {
constexpr std::chrono::milliseconds LookAgain{20};
constexpr std::chrono::milliseconds StopGrace{3000};

// Starts the command with its standard output into `output` and, when given, its standard error into
// `errors`; the pid.
int Spawn(const std::vector<std::string>& command, const std::map<std::string, std::string>& environment,
          const std::string& output, const std::string& errors)
{
    std::vector<std::string> variables;
    // An inherited entry named in `environment` is dropped whether it is to be changed or removed;
    // the next loop adds those with a value. With {"DISPLAY", ":5"} the child sees only
    // DISPLAY=:5, with {"DISPLAY", ""} none.
    for (char** v = environ; *v; ++v) {
        const std::string entry = *v;
        if (!environment.count(entry.substr(0, entry.find('=')))) variables.push_back(entry);
    }
    for (const auto& [name, value] : environment)
        if (!value.empty()) variables.push_back(name + "=" + value);
    // These point into the strings of `variables` and `args`, so neither vector may change before
    // the spawn.
    std::vector<char*> envp, argv;
    for (std::string& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = command;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!errors.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int pid = -1;
    // No PATH search is made, so the first word must be a path. The error number is returned, not
    // left in errno.
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::runtime_error("cannot start " + command.front() + ": " + std::strerror(failed));
    return pid;
}

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

// The program's own output stays out of the test's.
ChildProcess::ChildProcess(const std::vector<std::string>& command,
                           const std::map<std::string, std::string>& environment)
    : pid_(Spawn(command, environment, "/dev/null", ""))
{
}

ChildProcess::ChildProcess(const std::vector<std::string>& command,
                           const std::map<std::string, std::string>& environment, const std::string& outputFile,
                           const std::string& errorFile)
    : pid_(Spawn(command, environment, outputFile, errorFile))
{
}

ChildProcess::~ChildProcess()
{
    Stop();
}

std::optional<int> ChildProcess::WaitFor(std::chrono::milliseconds limit)
{
    // An end is reported once: a later call gets nothing, so the caller must keep the status.
    if (pid_ < 0) return std::nullopt;
    std::optional<int> status;
    WaitUntil(limit, [&] {
        int raw = 0;
        if (waitpid(pid_, &raw, WNOHANG) != pid_) return false;
        // A child ended by a signal gives 128 plus the signal's number, as in a shell: SIGTERM
        // (15) becomes 143.
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        return true;
    });
    // The system may reuse a reaped pid, and Stop must not signal a stranger.
    if (status) pid_ = -1;
    return status;
}

void ChildProcess::Stop()
{
    if (pid_ < 0) return;
    kill(pid_, SIGTERM);
    if (!WaitFor(StopGrace)) {
        kill(pid_, SIGKILL);
        // SIGKILL cannot be caught or ignored, so this waits without a limit, and it reaps the
        // child.
        waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
}

FinishedRun RunToEnd(const std::vector<std::string>& command, const std::map<std::string, std::string>& environment,
                     std::chrono::milliseconds limit)
{
    std::string folder = (std::filesystem::temp_directory_path() / "vizizide-run-XXXXXX").string();
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a folder for a run's output");
    const std::filesystem::path output = std::filesystem::path(folder) / "output", errors = std::filesystem::path(folder) / "errors";
    ChildProcess run(command, environment, output.string(), errors.string());
    const std::optional<int> status = run.WaitFor(limit);
    // Both files must be read before the folder goes. After a timeout the -1 never reaches the
    // caller: the throw below comes first, and leaving the function stops the child through `run`.
    FinishedRun finished{status.value_or(-1), ReadAll(output), ReadAll(errors)};
    std::filesystem::remove_all(folder);
    if (!status) throw std::runtime_error(command.front() + " did not end in time");
    return finished;
}

std::string FindOnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    // For "/a:/b" the starts are 0 and 3, then 6 ends the loop. The <= lets an empty last entry
    // count too; an empty entry looks in the current folder.
    for (size_t start = 0; start <= folders.size();) {
        const size_t end = std::min(folders.find(':', start), folders.size());
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(start, end - start)) / program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = end + 1;
    }
    return "";
}

bool WaitUntilFunction(std::chrono::milliseconds limit, bool (*ready)(const void*), const void* context)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Asked before the clock is read, so even a limit of zero gets one look.
        if (ready(context)) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(LookAgain);
    }
}
