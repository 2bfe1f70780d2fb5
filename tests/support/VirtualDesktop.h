// A player's desktop without a screen: a virtual X server (Xvfb) of one size with a window manager
// (openbox), which maximises the game's window as a desktop does. The real-window test and the
// benchmark's real-window aims start the game there.
#pragma once

#include "support/ChildProcess.h"

#include <filesystem>
#include <memory>
#include <string>

class VirtualDesktop {
public:
    // What is not installed to start one ("" when both are): tools/setup.sh installs them.
    static std::string Missing();
    // Starts the server and the window manager; throws std::runtime_error naming the one that did
    // not come up in time.
    VirtualDesktop(int width, int height);
    ~VirtualDesktop();
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;

    // The DISPLAY value that reaches it (":N").
    const std::string& Name() const { return name_; }

private:
    std::filesystem::path scratch_;
    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> windowManager_;
    std::string name_;
};
