// Loading a saved game in one pass over its bytes: each piece of the file is checked and decoded
// while it is in the cache, into values kept apart from the game state; only when the whole file
// has passed are they written into the tables, so a refused file leaves the game untouched.
#include "state/SaveGame.h"

#include "files/WholeFile.h"
#include "state/SaveGameFormat.h"
#include "state/SavedGameChecks.h"
#include "state/Variables.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Records read from a file at a time: small enough to stay in the cache while they are decoded.
constexpr size_t PieceRecords = 1024;

// Hands out the file's records in order; nullptr once it has no more. Only an exhausted piece
// asks the source for more.
class RecordSource {
public:
    const char* Next()
    {
        if (next_ == end_ && !Refill()) return nullptr;
        const char* record = next_;
        next_ += RecordSize;
        return record;
    }
protected:
    ~RecordSource() = default;
    // Makes the next records ready; false when there are none.
    virtual bool Refill() = 0;
    const char* next_ = nullptr;
    const char* end_ = nullptr;
};

class BytesSource final : public RecordSource {
public:
    BytesSource(const char* bytes, size_t size)
    {
        next_ = bytes;
        end_ = bytes + size / RecordSize * RecordSize;
    }
private:
    bool Refill() override { return false; }
};

// Reads the file a piece at a time into one buffer that every load reuses.
class FileSource final : public RecordSource {
public:
    explicit FileSource(FileReader& file) : file_(file)
    {
        static std::vector<char> buffer(PieceRecords * RecordSize);
        piece_ = buffer.data();
    }
private:
    bool Refill() override
    {
        const size_t wanted = std::min(PieceRecords, SavedGameRecords - recordsRead_);
        const size_t records = file_.Read(piece_, wanted * RecordSize) / RecordSize;
        recordsRead_ += records;
        next_ = piece_;
        end_ = piece_ + records * RecordSize;
        return records > 0;
    }
    FileReader& file_;
    char* piece_ = nullptr;
    size_t recordsRead_ = 0;
};

// The decoded values in file order; kept for the next load so that their memory is reused.
struct DecodedGame {
    std::vector<int32_t> numbers;
    std::vector<std::string> texts;
};

// Checks every record as it arrives (a number written as a number, every row indexing only inside
// the tables) and decodes it. After the first fault the rest is skipped.
class RecordDecoder final : public SavedValueVisitor {
public:
    RecordDecoder(RecordSource& source, DecodedGame& decoded) : source_(source), decoded_(decoded)
    {
        decoded_.numbers.clear();
        decoded_.texts.clear();
        decoded_.numbers.reserve(SavedGameRecords);
    }
    void Number(int32_t&) override
    {
        if (const char* record = NumberRecord()) decoded_.numbers.push_back(GetNumberRecord(record));
    }
    void Text(std::string&) override
    {
        if (const char* record = Take()) decoded_.texts.push_back(GetTextRecord(record));
    }
    void Row(TDataRow& destination) override
    {
        TDataRow row{};
        for (int f = 0; f <= LastDataField; ++f)
            if (const char* record = NumberRecord()) row[f] = GetNumberRecord(record);
        if (fault_ == Fault::None && SavedFieldOutOfRange(destination, row) != NoFieldOutOfRange) fault_ = Fault::NotASavedGame;
        decoded_.numbers.insert(decoded_.numbers.end(), row.begin(), row.begin() + LastDataField + 1);
    }
    enum class Fault { None, TooShort, NotASavedGame };
    Fault Found() const { return fault_; }
private:
    const char* Take()
    {
        if (fault_ != Fault::None) return nullptr;
        const char* record = source_.Next();
        if (record == nullptr) fault_ = Fault::TooShort;
        return record;
    }
    const char* NumberRecord()
    {
        const char* record = Take();
        if (record != nullptr && !IsPlausibleNumberRecord(record)) {
            fault_ = Fault::NotASavedGame;
            return nullptr;
        }
        return record;
    }
    RecordSource& source_;
    DecodedGame& decoded_;
    Fault fault_ = Fault::None;
};

// Writes the decoded values into the game state in the same order.
class DecodedWriter final : public SavedValueVisitor {
public:
    explicit DecodedWriter(DecodedGame& decoded) : decoded_(decoded) {}
    void Number(int32_t& value) override { value = decoded_.numbers[number_++]; }
    void Text(std::string& text) override { text = std::move(decoded_.texts[text_++]); }
    void Row(TDataRow& row) override
    {
        std::copy_n(decoded_.numbers.begin() + static_cast<std::ptrdiff_t>(number_), LastDataField + 1, row.begin());
        number_ += LastDataField + 1;
    }
private:
    DecodedGame& decoded_;
    size_t number_ = 0;
    size_t text_ = 0;
};

// A saved game is its records: a file too short to hold them all is refused unread, and whatever
// follows the last record is never read.
std::string TooShort(size_t size, const std::string& name)
{
    return size < SavedGameBytes ? name + ": too short for a saved game" : "";
}

SaveGameResult Load(RecordSource& source, const std::string& name)
{
    static DecodedGame decoded;
    RecordDecoder decoder(source, decoded);
    VisitSavedGame(decoder);
    if (decoder.Found() == RecordDecoder::Fault::TooShort) return {false, name + ": too short for a saved game"};
    if (decoder.Found() != RecordDecoder::Fault::None) return {false, name + ": not a saved game"};
    DecodedWriter writer(decoded);
    VisitSavedGame(writer);
    return {true, ""};
}

} // namespace

SaveGameResult LoadGameFromFile(const std::filesystem::path& path)
{
    FileReader file(path);
    if (!file.Error().empty()) return {false, file.Error()};
    if (std::string tooShort = TooShort(file.Size(), path.string()); !tooShort.empty()) return {false, tooShort};
    FileSource source(file);
    SaveGameResult result = Load(source, path.string());
    // A read error cuts the file short; the system's text says more than "too short".
    if (!file.Error().empty()) return {false, file.Error()};
    return result;
}

SaveGameResult LoadGameFromBytes(const char* bytes, size_t size, const std::string& name)
{
    if (std::string tooShort = TooShort(size, name); !tooShort.empty()) return {false, tooShort};
    BytesSource source(bytes, size);
    return Load(source, name);
}
