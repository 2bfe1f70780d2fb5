// Saved games: a real new game's file with some of its records replaced, loaded, and when the
// load accepts it, one day of the world run on it. A whole saved game is far too large for the
// fuzzer to build, so the input is a list of record replacements:
//
//     4 bytes  record number, little-endian (taken modulo the number of records)
//     1 byte   the record's length byte
//     n bytes  the record's text, up to that length (fewer when the input ends)
#include "FuzzTarget.h"
#include "NewGameFile.h"

#include "platform/ScriptedEventSource.h"
#include "headless/BoxRecorder.h"
#include "platform/Application.h"
#include "simulation/DayStep.h"
#include "story/Screen_CreateStoryScreens.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr size_t PatchHeaderBytes = 5;

struct Replaced {
    size_t offset;
    char before[RecordSize];
};

} // namespace

VIZIZIDE_FUZZ_TARGET(SaveGame)
{
    // The day's boxes are answered as a headless run answers them; both live as long as the program.
    static ScriptedEventSource* script = new ScriptedEventSource;
    static BoxRecorder* boxes = new BoxRecorder(*script);
    FileBytes& base = NewGameFile();
    // A day can reach a story step, whose page is the one screen besides the boxes that it shows.
    // Each input plays in a fresh program, which creates its screens once.
    Application::Instance().Reset();
    CreateMessageBoxes();
    CreateStoryScreens();

    std::vector<Replaced> replaced;
    for (size_t at = 0; at + PatchHeaderBytes <= size;) {
        uint32_t record = 0;
        for (size_t i = 0; i < 4; ++i) record |= uint32_t{data[at + i]} << (8 * i);
        const uint8_t length = data[at + 4];
        at += PatchHeaderBytes;
        const size_t textBytes = std::min<size_t>(length, size - at);

        char* target = base.data.get() + size_t{record % SavedGameRecords} * RecordSize;
        Replaced& saved = replaced.emplace_back();
        saved.offset = static_cast<size_t>(target - base.data.get());
        std::memcpy(saved.before, target, RecordSize);
        std::memset(target, 0, RecordSize);
        target[0] = static_cast<char>(length);
        std::memcpy(target + 1, data + at, textBytes);
        at += textBytes;
    }

    SeedRandom(FuzzSeed);
    if (LoadGameFromBytes(base.data.get(), base.size, "fuzz input").ok) AdvanceDay();
    boxes->Clear();

    // Put the base game back, later replacements first since two may hit the same record.
    for (auto it = replaced.rbegin(); it != replaced.rend(); ++it)
        std::memcpy(base.data.get() + it->offset, it->before, RecordSize);
    return 0;
}
