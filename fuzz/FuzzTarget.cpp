#include "FuzzTarget.h"

namespace {
std::vector<FuzzTargetInfo>& Registry()
{
    static std::vector<FuzzTargetInfo> targets;
    return targets;
}
} // namespace

const std::vector<FuzzTargetInfo>& FuzzTargets() { return Registry(); }

FuzzTargetRegistration::FuzzTargetRegistration(const char* name, FuzzEntry entry)
{
    Registry().push_back({name, entry});
}
