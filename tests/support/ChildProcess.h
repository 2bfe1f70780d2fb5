// A program started by a test and ended by it: its environment is the test's with some variables
// set or taken away, it inherits the descriptors made without close-on-exec, its standard output
// goes nowhere, and it is stopped (SIGTERM, then SIGKILL) when the object goes.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

class ChildProcess {
public:
    // `environment` sets variables; an empty value takes the variable away. Throws
    // std::runtime_error when it cannot start.
    ChildProcess(const std::vector<std::string>& command, const std::map<std::string, std::string>& environment);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Its exit status once it has ended within the time, else nothing (it goes on running).
    std::optional<int> WaitFor(std::chrono::milliseconds limit);
    void Stop();

private:
    int pid_ = -1;
};

// The program's full path found on PATH, or an empty string.
std::string FindOnPath(const std::string& program);
// Waits until `ready` holds, looking again every few milliseconds; false when the time ran out
// first.
bool WaitUntilFunction(std::chrono::milliseconds limit, bool (*ready)(const void*), const void* context);
template <class Ready>
bool WaitUntil(std::chrono::milliseconds limit, Ready ready)
{
    return WaitUntilFunction(limit, [](const void* r) { return (*static_cast<const Ready*>(r))(); }, &ready);
}
