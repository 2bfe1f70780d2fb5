#include "AimsVerdict.h"

#include <algorithm>
#include <utility>

AimResult NotMeasured(const std::string& figure, const std::string& why)
{
    AimResult result;
    result.figure = figure;
    result.notMeasured = why;
    return result;
}

std::string NotMeasuredLine(const std::vector<AimResult>& aims)
{
    // The figures of each reason, in the order the reasons first came.
    std::vector<std::pair<std::string, std::vector<std::string>>> byReason;
    for (const AimResult& a : aims) {
        if (a.notMeasured.empty()) continue;
        auto reason = std::find_if(byReason.begin(), byReason.end(),
                                   [&](const auto& entry) { return entry.first == a.notMeasured; });
        if (reason == byReason.end()) reason = byReason.insert(byReason.end(), {a.notMeasured, {}});
        reason->second.push_back(a.figure);
    }
    if (byReason.empty()) return "";
    std::string line = "Not measured:";
    for (size_t r = 0; r < byReason.size(); ++r) {
        line += r == 0 ? " " : "; ";
        const std::vector<std::string>& figures = byReason[r].second;
        for (size_t f = 0; f < figures.size(); ++f) line += (f == 0 ? "\"" : ", \"") + figures[f] + "\"";
        line += ": " + byReason[r].first;
    }
    return line;
}

int AimsExitStatus(const std::vector<AimResult>& aims)
{
    return std::any_of(aims.begin(), aims.end(), [](const AimResult& a) { return a.notMeasured.empty() && !a.met; })
               ? 1
               : 0;
}
