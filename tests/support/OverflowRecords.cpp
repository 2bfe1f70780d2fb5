/*
 * Turns each report of a text that overflows its control into one escaped line and appends it to a
 * file shared by the run's processes. There is one report callback at a time: CollectedOverflows
 * replaces it with one that also fills `lines`, and its destructor puts the plain one back.
 */
#include "support/OverflowRecords.h"

#include "platform/TextFit.h"
#include "support/Screenshots.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>

namespace {
std::string Escaped(const std::string& text)
{
    // Keeps a record on one line with two tabs as separators. Carriage returns are dropped, so a
    // Windows line break also becomes a single "\n".
    std::string out;
    for (char c : text) {
        if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (c != '\r') out += c;
    }
    return out;
}

void Append(const std::string& line)
{
    static std::mutex lock;
    static std::set<std::string> written;
    std::lock_guard guard(lock);
    // Only the file is spared repeats; `lines` in CollectedOverflows gets every report.
    if (!written.insert(line).second) return;
    std::filesystem::create_directories(std::filesystem::path(OverflowRecordFile()).parent_path());
    const int file = open(OverflowRecordFile().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (file < 0) return;
    // One write of the whole line: O_APPEND keeps it in one piece among the other processes' lines.
    if (write(file, line.data(), line.size()) < 0) std::perror("overflow record");
    close(file);
}
} // namespace

std::string OverflowRecordFile()
{
    return TestOutputFile("overflow.txt").string();
}

std::string OverflowRecordLine(const std::string& form, const std::string& control, const std::string& text)
{
    return Escaped(form) + "\t" + Escaped(control) + "\t" + Escaped(text) + "\n";
}

CollectedOverflows::CollectedOverflows()
{
    SetTextOverflowReport([this](const std::string& form, const std::string& control, const std::string& text) {
        const std::string line = OverflowRecordLine(form, control, text);
        Append(line);
        lines.push_back(line);
    });
}

CollectedOverflows::~CollectedOverflows()
{
    // The callback set by the constructor holds `this`, so it must be replaced before the object
    // goes.
    RecordTextOverflows();
}

void RecordTextOverflows()
{
    SetTextOverflowReport([](const std::string& form, const std::string& control, const std::string& text) {
        Append(OverflowRecordLine(form, control, text));
    });
}
