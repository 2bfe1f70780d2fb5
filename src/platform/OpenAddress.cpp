#include "platform/OpenAddress.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

namespace {
constexpr const char* Opener = "xdg-open";
// xdg-open's status when it found no program for the kind of file.
constexpr int OpenerFoundNoTool = 3;
constexpr std::chrono::milliseconds LookAgain{20};

bool Acceptable(const std::string& address)
{
    if (address.empty() || address.front() == '-') return false;
    return std::none_of(address.begin(), address.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// In a child: the opener in a session of its own, so that closing the terminal does not close what
// it opened. Reports on `report`, when given, why it could not be started.
[[noreturn]] void BecomeOpener(const std::string& address, int report)
{
    setsid();
    char* const argv[] = {const_cast<char*>(Opener), const_cast<char*>(address.c_str()), nullptr};
    execvp(Opener, argv);
    const int error = errno;
    if (report >= 0) (void)!write(report, &error, sizeof error);
    _exit(127);
}

int WaitForChild(pid_t child, int options)
{
    int status = 0;
    pid_t waited;
    while ((waited = waitpid(child, &status, options)) < 0 && errno == EINTR) {
    }
    return waited == child ? status : -1;
}
} // namespace

bool OpenAddress(const std::string& address)
{
    if (!Acceptable(address)) return false;
    // A short-lived child starts the opener and leaves at once, so the opener belongs to no one
    // here and is never waited for; the child itself is reaped immediately.
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        pid_t opener = fork();
        if (opener == 0) BecomeOpener(address, -1);
        _exit(opener < 0 ? 1 : 0);
    }
    const int status = WaitForChild(child, 0);
    return status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

OpenerOutcome OpenDocument(const std::string& path, std::chrono::milliseconds patience)
{
    if (!Acceptable(path)) return {false, "its path cannot be handed to " + std::string(Opener)};
    // The child tells through this pipe why the opener could not be started; a start closes it
    // unwritten.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return {false, std::string("cannot start ") + Opener + ": " + std::strerror(errno)};
    const pid_t child = fork();
    if (child < 0) {
        const int error = errno;
        close(report[0]);
        close(report[1]);
        return {false, std::string("cannot start ") + Opener + ": " + std::strerror(error)};
    }
    if (child == 0) BecomeOpener(path, report[1]);
    close(report[1]);
    int error = 0;
    ssize_t got;
    while ((got = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    if (got == sizeof error) {
        WaitForChild(child, 0);
        if (error == ENOENT) return {false, std::string(Opener) + " is not installed (the package xdg-utils brings it)"};
        return {false, std::string("cannot start ") + Opener + ": " + std::strerror(error)};
    }
    const auto end = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const int status = WaitForChild(child, WNOHANG);
        if (status >= 0) {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {true, ""};
            if (WIFEXITED(status) && WEXITSTATUS(status) == OpenerFoundNoTool)
                return {false, std::string(Opener) + " found no program to show it with"};
            if (WIFEXITED(status))
                return {false, std::string(Opener) + " failed (exit status " + std::to_string(WEXITSTATUS(status)) + ")"};
            return {false, std::string(Opener) + " was stopped by signal " + std::to_string(WTERMSIG(status))};
        }
        if (std::chrono::steady_clock::now() >= end) return {true, ""};
        std::this_thread::sleep_for(LookAgain);
    }
}
