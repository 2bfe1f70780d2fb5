#include "platform/OpenAddress.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {
constexpr const char* Opener = "xdg-open";

bool Acceptable(const std::string& address)
{
    if (address.empty() || address.front() == '-') return false;
    return std::none_of(address.begin(), address.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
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
        if (opener == 0) {
            setsid();
            char* const argv[] = {const_cast<char*>(Opener), const_cast<char*>(address.c_str()), nullptr};
            execvp(Opener, argv);
            _exit(127);
        }
        _exit(opener < 0 ? 1 : 0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
