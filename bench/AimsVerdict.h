// What the aims came to: each met, missed or not measured, told in the run's last lines and in
// the benchmark program's exit status.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct AimResult {
    AimResult() = default;
    AimResult(std::string figure, std::string aim, std::string measured, bool met)
        : figure(std::move(figure)), aim(std::move(aim)), measured(std::move(measured)), met(met)
    {
    }

    std::string figure;    // what is measured
    std::string aim;       // what it should be
    std::string measured;  // what it was, with its reference
    bool met = false;
    std::string notMeasured;  // why it could not be measured; empty when it was
};

// An aim that could not be measured, and why.
AimResult NotMeasured(const std::string& figure, const std::string& why);

// One line that names the aims not measured, grouped by why; "" when every aim was measured.
std::string NotMeasuredLine(const std::vector<AimResult>& aims);

// 1 when an aim that was measured was missed, else 0: an aim not measured is told, not failed.
int AimsExitStatus(const std::vector<AimResult>& aims);
