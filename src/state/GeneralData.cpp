/*
 * Moves the settings, start counter, save-slot data and high scores between global variables and
 * two files of fixed layout. Two walks, one for the numbers and one for the texts, each define the
 * order of a file once, and loading and saving run the same walk with a different visitor, so both
 * directions agree on the layout. Loading writes into the globals as values arrive and falls back
 * to the defaults at the first gap; saving builds each file whole in memory before replacing it.
 * The number file comes first both ways.
 */
#include "state/GeneralData.h"

#include "files/Folders.h"
#include "files/RegularFile.h"
#include "files/UserFolder.h"
#include "files/WholeFile.h"
#include "state/SaveGameFormat.h"
#include "state/Variables.h"

#include <cstdint>

namespace fs = std::filesystem;

namespace {

constexpr int SaveSlotFirst = 1;
constexpr int SaveSlotLast = 4;
constexpr int HighScoreRowFirst = 1;
constexpr int HighScoreRowLast = 5;
constexpr int LastHighScoreField = 100;
constexpr size_t ValueBytes = 4;
constexpr size_t NumbersBytes = GeneralNumberCount * ValueBytes;
constexpr size_t TextsBytes = GeneralTextCount * RecordSize;
// A message timer faster than this (the mode for the visually impaired) is stored as default.
constexpr int32_t SlowestStoredMessageInterval = 1000;

// Selects the default for an unusable stored interval; the lower limit applied on saving concerns
// Message alone.
enum class TimerKind { Message, Picture };

// Receives values 1 to 519 of the number file in order; value 520 is handled apart because a
// file may end before it.
class GeneralValueVisitor {
public:
    virtual void Number(int32_t& value) = 0;
    virtual void Flag(uint8_t& flag) = 0;
    virtual void Interval(int32_t& interval, TimerKind kind) = 0;
protected:
    // Protected and not virtual: visitors live on the stack and cannot be deleted through this
    // base.
    ~GeneralValueVisitor() = default;
};

// The order of these calls is the file format: 4 slot flags, 5 * 100 score fields, the counter, 7
// flags and 7 intervals make 519 values. Inserting or moving one shifts everything behind it in
// existing files, and an added one also needs a larger GeneralNumberCount, since the writer does
// not check its buffer's end.
void VisitGeneralNumbers(GeneralValueVisitor& v)
{
    for (int slot = SaveSlotFirst; slot <= SaveSlotLast; ++slot) v.Number(SaveSlotUsed[slot]);
    for (int row = HighScoreRowFirst; row <= HighScoreRowLast; ++row)
        for (int f = 1; f <= LastHighScoreField; ++f) v.Number(HighScoreData[row][f]);
    v.Number(StartCounter);
    for (uint8_t* flag : {&PlayMusic, &PlaySoundEffects, &AutoEndTurn, &VeteranMode,
                          &ShowCombatLogLink, &ChangeResolution, &NoWarPopups})
        v.Flag(*flag);
    v.Interval(PlayerMessageInterval, TimerKind::Message);
    v.Interval(EnemyMessageInterval, TimerKind::Message);
    v.Interval(PlayerFireGunInterval, TimerKind::Picture);  // stored twice; the second one counts
    v.Interval(PlayerFireGunInterval, TimerKind::Picture);
    v.Interval(EnemyFireGunInterval, TimerKind::Picture);
    v.Interval(PlayerShieldInterval, TimerKind::Picture);
    v.Interval(EnemyShieldInterval, TimerKind::Picture);
}

// Four slot names and five high-score names fill the nine records, again in file order.
template <typename Visit>
void VisitGeneralTexts(Visit visit)
{
    for (int slot = SaveSlotFirst; slot <= SaveSlotLast; ++slot) visit(SaveSlotNames[slot]);
    for (int row = HighScoreRowFirst; row <= HighScoreRowLast; ++row) visit(HighScoreNames[row]);
}

int32_t DefaultInterval(TimerKind kind)
{
    return kind == TimerKind::Message ? DefaultMessageInterval : DefaultPictureInterval;
}

// Only exactly 1 counts as on; a stored 2 or -1 becomes 0.
uint8_t FlagOf(int32_t value)
{
    return value == 1 ? 1 : 0;
}

class NumberReader final : public GeneralValueVisitor {
public:
    // Keeps a reference, so the file bytes must outlive the reader.
    explicit NumberReader(const FileBytes& file) : file_(file) {}
    // Stores values until the file runs out; false from then on.
    bool Next(int32_t& value)
    {
        // A value cut off by the end of the file is not used: with 10 bytes, two values are read,
        // then 8 + 4 > 10 fails and `value` stays untouched.
        if (offset_ + ValueBytes > file_.size) return complete_ = false;
        const auto* bytes = reinterpret_cast<const unsigned char*>(file_.data.get() + offset_);
        // Built from unsigned bytes, lowest first, so the result depends neither on the machine's
        // byte order nor on sign extension.
        value = static_cast<int32_t>(uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 |
                                     uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24);
        offset_ += ValueBytes;
        return true;
    }
    void Number(int32_t& value) override
    {
        if (complete_) Next(value);
    }
    void Flag(uint8_t& flag) override
    {
        int32_t value;
        // `value` has no initial value; the short-circuit makes sure it is looked at only after a
        // successful read.
        if (complete_ && Next(value)) flag = FlagOf(value);
    }
    // A stored interval of 0 or less would stop its timer for good.
    void Interval(int32_t& interval, TimerKind kind) override
    {
        int32_t value;
        if (complete_ && Next(value)) interval = value > 0 ? value : DefaultInterval(kind);
    }
    bool Complete() const { return complete_; }
private:
    const FileBytes& file_;
    size_t offset_ = 0;
    bool complete_ = true;
};

class NumberWriter final : public GeneralValueVisitor {
public:
    explicit NumberWriter(unsigned char* out) : out_(out) {}
    void Put(int32_t value)
    {
        auto bits = static_cast<uint32_t>(value);
        // Lowest byte first, matching the reader: 1000 is written as E8 03 00 00.
        for (size_t i = 0; i < ValueBytes; ++i) *out_++ = static_cast<unsigned char>(bits >> (8 * i));
    }
    void Number(int32_t& value) override { Put(value); }
    void Flag(uint8_t& flag) override { Put(FlagOf(flag)); }
    void Interval(int32_t& interval, TimerKind kind) override
    {
        // `interval` is the live variable, so saving also changes the running setting: 999 becomes
        // the default, 1000 stays.
        if (kind == TimerKind::Message && interval < SlowestStoredMessageInterval)
            interval = DefaultMessageInterval;
        Put(interval);
    }
private:
    unsigned char* out_;
};

// Reads as far as the files go; false at the first missing file or value.
bool ReadGeneralData(const fs::path& programFolder)
{
    fs::path folder;
    try {
        folder = UserFolder();
    } catch (const NoDocumentsFolder&) {
        return false;
    }
    FileBytes numbers;
    if (!ReadFileStart(folder / GeneralNumbersFileName, NumbersBytes, numbers).empty()) {
        // Switching `folder` itself makes the text file below come from here too, which keeps slot
        // names and slot flags a pair.
        folder = programFolder;
        if (!ReadFileStart(folder / GeneralNumbersFileName, NumbersBytes, numbers).empty())
            return false;
    }
    NumberReader reader(numbers);
    VisitGeneralNumbers(reader);
    // Asked before value 520 is read, because Next clears the flag at the end of the file: 519
    // values are still a full set, and the reserved flag then becomes 0.
    if (!reader.Complete()) return false;
    int32_t reserved = 0;
    ReservedSettingsFlag = reader.Next(reserved) ? FlagOf(reserved) : 0;

    FileBytes texts;
    if (!ReadFileStart(folder / GeneralTextsFileName, TextsBytes, texts).empty()) return false;
    size_t offset = 0;
    bool complete = true;
    VisitGeneralTexts([&](std::string& text) {
        // Once a record is missing, the remaining names keep their present contents.
        if (!complete || offset + RecordSize > texts.size) {
            complete = false;
            return;
        }
        text = GetTextRecord(texts.data.get() + offset);
        offset += RecordSize;
    });
    return complete;
}

} // namespace

// Also runs after a partly successful load: if just the text file is missing, the settings already
// read are overwritten here, while the high scores and slot flags from the number file survive.
void ResetGeneralData()
{
    PlayMusic = 1;
    PlaySoundEffects = 1;
    StartCounter = 0;
    AutoEndTurn = 0;
    VeteranMode = 0;
    NoWarPopups = 0;
    ShowCombatLogLink = 0;
    ChangeResolution = 0;
    ReservedSettingsFlag = 0;
    PlayerMessageInterval = DefaultMessageInterval;
    EnemyMessageInterval = DefaultMessageInterval;
    PlayerFireGunInterval = DefaultPictureInterval;
    EnemyFireGunInterval = DefaultPictureInterval;
    PlayerShieldInterval = DefaultPictureInterval;
    EnemyShieldInterval = DefaultPictureInterval;
    for (int slot = SaveSlotFirst; slot <= SaveSlotLast; ++slot) SaveSlotNames[slot] = "(Empty slot)";
}

void LoadGeneralData()
{
    LoadGeneralData(ProgramFolder());
}

void LoadGeneralData(const fs::path& programFolder)
{
    if (!ReadGeneralData(programFolder)) ResetGeneralData();
}

std::string SaveGeneralData()
{
    fs::path folder;
    try {
        folder = CreateUserFolderOnDemand();
    } catch (const std::exception& error) {
        return error.what();
    }

    unsigned char numbers[NumbersBytes];
    NumberWriter writer(numbers);
    VisitGeneralNumbers(writer);
    // Has to follow the walk, as it fills the last 4 bytes of the buffer.
    writer.Put(ReservedSettingsFlag);
    std::string error = ReplaceFile(folder / GeneralNumbersFileName,
                                    reinterpret_cast<const char*>(numbers), NumbersBytes);
    // Stopping here leaves the old text file untouched.
    if (!error.empty()) return error;

    char texts[TextsBytes];
    char* next = texts;
    VisitGeneralTexts([&](std::string& text) {
        PutTextRecord(next, text);
        next += RecordSize;
    });
    return ReplaceFile(folder / GeneralTextsFileName, texts, TextsBytes);
}
