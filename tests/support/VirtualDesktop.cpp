/*
 * Runs an Xvfb server and an openbox window manager on it for the life of the object. The
 * constructor works in a fixed order: the server reports its display number through a pipe, that
 * number becomes the DISPLAY of the window manager, and a file made by openbox's startup command
 * tells that it is up. The destructor goes the other way.
 */
#include "support/VirtualDesktop.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace {
namespace fs = std::filesystem;
constexpr auto StartLimit = std::chrono::seconds(20);

// The display number the X server took, as it writes it to the descriptor it was given; "" when it
// wrote none in time.
std::string DisplayNumber(int fromServer)
{
    std::string number;
    pollfd wait{fromServer, POLLIN, 0};
    const auto end = std::chrono::steady_clock::now() + StartLimit;
    while (std::chrono::steady_clock::now() < end) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        // The time left covers the whole number, not each byte. At least 1 ms is asked for, since
        // poll takes a negative timeout as no limit.
        if (poll(&wait, 1, std::max(1, int(left.count()))) <= 0) break;
        char c = 0;
        // A server that ends early closes the pipe, and the read then gives 0 instead of waiting
        // out the limit.
        if (read(fromServer, &c, 1) != 1) break;
        if (c == '\n') return number;
        number += c;
    }
    return "";
}
} // namespace

std::string VirtualDesktop::Missing()
{
    std::string missing;
    // With neither program found the result is "Xvfb and openbox not installed".
    for (const char* program : {"Xvfb", "openbox"})
        if (FindOnPath(program).empty()) missing += std::string(missing.empty() ? "" : " and ") + program;
    return missing.empty() ? "" : missing + " not installed";
}

VirtualDesktop::VirtualDesktop(int width, int height)
{
    std::string pattern = (fs::temp_directory_path() / "vizizide5-desktop-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder for the virtual desktop");
    scratch_ = pattern;

    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("no pipe to the virtual X server");
    // Only the reading end is kept from the children; the server must inherit the writing end,
    // whose number it gets after -displayfd.
    fcntl(channel[0], F_SETFD, FD_CLOEXEC);
    const std::string size = std::to_string(width) + "x" + std::to_string(height) + "x24";
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{FindOnPath("Xvfb"), "-displayfd", std::to_string(channel[1]), "-screen", "0", size,
                                 "-nolisten", "tcp"},
        std::map<std::string, std::string>{});
    // While this copy stays open, DisplayNumber would see no end of file if the server died.
    close(channel[1]);
    const std::string number = DisplayNumber(channel[0]);
    close(channel[0]);
    if (number.empty()) throw std::runtime_error("Xvfb gave no display number within 20 s");
    name_ = ":" + number;

    const fs::path ready = scratch_ / "window-manager-ready";
    windowManager_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{FindOnPath("openbox"), "--startup", "touch " + ready.string()},
        std::map<std::string, std::string>{{"DISPLAY", name_}});
    if (!WaitUntil(StartLimit, [&] { return fs::exists(ready); }))
        throw std::runtime_error("openbox did not start on " + name_ + " within 20 s");
}

VirtualDesktop::~VirtualDesktop()
{
    // The window manager is a client of the server, so it is stopped first.
    windowManager_.reset();
    server_.reset();
    std::error_code ec;
    fs::remove_all(scratch_, ec);
}
