// The reader of the settings and high-score files. The input is both files:
//
//     2 bytes  n, little-endian
//     n bytes  "GeneralData_Exp.int" (fewer when the input ends)
//     the rest "GeneralData_Exp.str"
#include "FuzzTarget.h"
#include "ScratchFile.h"

#include "state/GeneralData.h"
#include "state/Variables.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr size_t LengthBytes = 2;

// The documents folder points into the scratch folder while the files are read.
class ScratchDocuments {
public:
    ScratchDocuments()
    {
        if (const char* value = std::getenv(Variable)) previous_ = value;
        ::setenv(Variable, ScratchFolder().c_str(), 1);
    }
    ~ScratchDocuments()
    {
        if (previous_) ::setenv(Variable, previous_->c_str(), 1);
        else ::unsetenv(Variable);
    }
private:
    static constexpr const char* Variable = "XDG_DOCUMENTS_DIR";
    std::optional<std::string> previous_;
};

} // namespace

VIZIZIDE_FUZZ_TARGET(Settings)
{
    const size_t length = size < LengthBytes ? 0 : size_t{data[0]} | size_t{data[1]} << 8;
    const size_t start = std::min(size, LengthBytes);
    const size_t numbers = std::min(length, size - start);
    WriteScratchFile(std::filesystem::path("Vizizide5") / GeneralNumbersFileName, data + start, numbers);
    WriteScratchFile(std::filesystem::path("Vizizide5") / GeneralTextsFileName, data + start + numbers,
                     size - start - numbers);
    {
        ScratchDocuments documents;
        LoadGeneralData(ScratchFolder() / "program");
    }
    // Whatever the files hold, a flag is on or off and every combat timer still fires.
    for (uint8_t flag : {PlayMusic, PlaySoundEffects, AutoEndTurn, VeteranMode, ShowCombatLogLink, ChangeResolution,
                         NoWarPopups, ReservedSettingsFlag})
        if (flag > 1) std::abort();
    for (int32_t interval : {PlayerMessageInterval, EnemyMessageInterval, PlayerFireGunInterval, EnemyFireGunInterval,
                             PlayerShieldInterval, EnemyShieldInterval})
        if (interval <= 0) std::abort();
    return 0;
}
