#include "simulation/WorldMessages.h"

#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/SystemRecord.h"

namespace {

std::string FactionText(int32_t faction, int entry)
{
    return faction >= 0 && faction < FactionSlots ? FactionNames[faction][entry] : std::string();
}
} // namespace

std::string FactionLongName(int32_t faction) { return FactionText(faction, Fac::TextLongName); }
std::string FactionShortName(int32_t faction) { return FactionText(faction, Fac::TextShortName); }

std::string SystemName(int32_t system)
{
    return system >= 0 && system < SystemSlots ? SystemNames[system][Sys::TextName] : std::string();
}

std::string LocationName(int32_t system, int32_t location)
{
    const bool valid = system >= 0 && system < SystemSlots && location >= 0 && location < LocationSlots;
    return valid ? LocationTexts[system][location][Loc::TextName] : std::string();
}
