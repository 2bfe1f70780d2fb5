#include "state/DataFileLines.h"

#include "state/Text1252.h"
#include "state/ZeroFill.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace {

// The campaign file is mostly zeros and empty texts. Whole rows of them are recognised with one
// comparison against these patterns instead of line by line.
constexpr int MaxRunLines = 128;

// Far above the largest data file (the campaign file's 16 MB), far below what reading it whole costs.
constexpr uintmax_t MaxDataFileBytes = uintmax_t{256} << 20;

template <size_t Size>
constexpr std::array<char, Size> Repeated(std::string_view unit)
{
    std::array<char, Size> out{};
    for (size_t i = 0; i < Size; ++i) out[i] = unit[i % unit.size()];
    return out;
}

constexpr auto ZerosCrLf = Repeated<MaxRunLines * 3>("0\r\n");
constexpr auto ZerosLf = Repeated<MaxRunLines * 2>("0\n");
constexpr auto EmptyCrLf = Repeated<MaxRunLines * 2>("\r\n");
constexpr auto EmptyLf = Repeated<MaxRunLines>("\n");

// Length of a run of `count` copies of the pattern's unit at p, or 0 when p does not start with one.
template <size_t Size>
size_t RunAt(const char* p, const char* end, int count, const std::array<char, Size>& pattern, size_t unit)
{
    size_t length = static_cast<size_t>(count) * unit;
    if (count > MaxRunLines || static_cast<size_t>(end - p) < length) return 0;
    return std::memcmp(p, pattern.data(), length) == 0 ? length : 0;
}

const char* LineEnd(const char* p, const char* end)
{
    while (p < end && *p != '\r' && *p != '\n') ++p;
    return p;
}

// Steps over the line end at lineEnd: CR LF, a lone CR or a lone LF.
const char* NextLine(const char* lineEnd, const char* end)
{
    if (lineEnd == end) return end;
    if (*lineEnd++ == '\r' && lineEnd < end && *lineEnd == '\n') ++lineEnd;
    return lineEnd;
}

// An optional sign and decimal digits, blanks around them tolerated; an empty line is 0.
bool ParseNumber(std::string_view line, int32_t& value)
{
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    if (line.empty()) {
        value = 0;
        return true;
    }
    if (line.front() == '+') line.remove_prefix(1);
    auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    return error == std::errc() && end == line.data() + line.size();
}

// Reads the number line at p and moves p to the next line: plain short numbers take the quick
// path, anything else the careful one.
bool TakeNumber(const char*& p, const char* end, int32_t& value)
{
    const char* q = p;
    bool negative = q < end && *q == '-';
    if (negative) ++q;
    const char* digits = q;
    int64_t magnitude = 0;
    while (q < end && q - digits < 10 && static_cast<unsigned>(*q - '0') < 10) {
        magnitude = magnitude * 10 + (*q - '0');
        ++q;
    }
    bool atLineEnd = q == end || *q == '\r' || *q == '\n';
    if (atLineEnd && (q > digits || !negative) && magnitude <= INT32_MAX) {
        value = static_cast<int32_t>(negative ? -magnitude : magnitude);
        p = NextLine(q, end);
        return true;
    }
    const char* lineEnd = LineEnd(p, end);
    if (!ParseNumber(std::string_view(p, static_cast<size_t>(lineEnd - p)), value)) return false;
    p = NextLine(lineEnd, end);
    return true;
}

// Empty slots are left unwritten: most of a table's texts are empty before and after.
template <typename Slot>
void StoreText(Slot& slot, std::string_view line)
{
    if (line.empty()) {
        if (!slot.empty()) slot = std::string_view();
        return;
    }
    bool ascii = std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) slot = line;
    else slot = FromWindows1252(line);
}

} // namespace

bool DataFileLines::Open(const std::filesystem::path& file, std::string& error)
{
    file_ = file;
    std::error_code sizeError;
    if (std::filesystem::file_size(file, sizeError) > MaxDataFileBytes && !sizeError) {
        error = "The data file \"" + file.string() + "\" is larger than any data file of the game.";
        return false;
    }
    // Copied whole rather than mapped: every byte is walked, and a heap block that the next read
    // reuses is cheaper to walk than freshly mapped pages.
    if (!ReadFileStart(file, MaxDataFileBytes, contents_).empty()) {
        error = "Cannot read the data file \"" + file.string() + "\".";
        return false;
    }
    bytes_ = contents_.data.get();
    end_ = bytes_ + contents_.size;
    next_ = bytes_;
    return true;
}

void DataFileLines::StartStoring()
{
    next_ = bytes_;
    line_ = 0;
    call_ = 0;
    storing_ = true;
}

size_t DataFileLines::Run(int count, bool numbers)
{
    if (storing_) return runs_[call_++];
    size_t run = numbers ? RunAt(next_, end_, count, ZerosCrLf, 3) : RunAt(next_, end_, count, EmptyCrLf, 2);
    if (run == 0) run = numbers ? RunAt(next_, end_, count, ZerosLf, 2) : RunAt(next_, end_, count, EmptyLf, 1);
    runs_.push_back(static_cast<uint32_t>(run));
    return run;
}

bool DataFileLines::Numbers(int count, int32_t* values)
{
    if (size_t run = Run(count, true); run != 0) {
        if (values != nullptr) ZeroUnlessZero(values, static_cast<size_t>(count));
        next_ += run;
        line_ += count;
        return true;
    }
    int32_t ignored = 0;
    for (int i = 0; i < count; ++i) {
        if (next_ == end_) return false;
        if (!TakeNumber(next_, end_, values != nullptr ? values[i] : ignored)) {
            notANumber_ = true;
            return false;
        }
        ++line_;
    }
    return true;
}

bool DataFileLines::Texts(int count, std::string* slots)
{
    return StoreTexts(count, slots);
}

bool DataFileLines::Texts(int count, TableText* slots)
{
    return StoreTexts(count, slots);
}

template <typename Slot>
bool DataFileLines::StoreTexts(int count, Slot* slots)
{
    if (size_t run = Run(count, false); run != 0) {
        if (slots != nullptr)
            for (int i = 0; i < count; ++i) StoreText(slots[i], {});
        next_ += run;
        line_ += count;
        return true;
    }
    for (int i = 0; i < count; ++i) {
        if (next_ == end_) return false;
        const char* lineEnd = LineEnd(next_, end_);
        if (slots != nullptr) StoreText(slots[i], std::string_view(next_, static_cast<size_t>(lineEnd - next_)));
        next_ = NextLine(lineEnd, end_);
        ++line_;
    }
    return true;
}

std::string DataFileLines::Problem(int64_t linesNeeded) const
{
    std::string name = "The data file \"" + file_.string() + "\"";
    if (notANumber_) return name + " has no number in line " + std::to_string(line_ + 1) + ".";
    return name + " ends after line " + std::to_string(line_) + ": line " + std::to_string(line_ + 1) +
           " of the " + std::to_string(linesNeeded) + " it needs is missing.";
}
