// A program started by a test and ended by it: its environment is the test's with some variables
// set or taken away, it inherits the descriptors made without close-on-exec, its standard output
// goes nowhere unless a file is named for it, and it is stopped (SIGTERM, then SIGKILL) when the object goes.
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
    // The same with its standard output and error written into these files.
    ChildProcess(const std::vector<std::string>& command, const std::map<std::string, std::string>& environment,
                 const std::string& outputFile, const std::string& errorFile);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Its exit status once it has ended within the time, else nothing (it goes on running).
    std::optional<int> WaitFor(std::chrono::milliseconds limit);
    void Stop();

private:
    int pid_ = -1;
};

// A program run to its end: its exit status and what it wrote on its standard output and error.
struct FinishedRun {
    int status = -1;
    std::string output;
    std::string errors;
};
// Runs the command with the environment changed as ChildProcess does and waits for its end. Throws
// std::runtime_error when it cannot start or is still running after `limit` (it is stopped then).
FinishedRun RunToEnd(const std::vector<std::string>& command, const std::map<std::string, std::string>& environment,
                     std::chrono::milliseconds limit);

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
