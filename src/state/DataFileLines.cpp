#include "state/DataFileLines.h"

#include "state/Text1252.h"
#include "state/ZeroFill.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The campaign file is mostly zeros and empty texts. Whole rows of them are recognised by comparing
// against these patterns instead of line by line.
constexpr size_t MaxRunLines = 1024;

// Far above the largest data file (the campaign file's 16 MB), far below what reading it whole costs.
constexpr uintmax_t MaxDataFileBytes = uintmax_t{256} << 20;

// Read at a time: small enough to stay in the cache until it is checked and stored.
constexpr size_t PieceBytes = size_t{256} << 10;

// The system copies a piece fastest to memory that starts on a cache line.
constexpr size_t CacheLine = 64;

template <size_t Size>
constexpr std::array<char, Size> Repeated(std::string_view unit)
{
    std::array<char, Size> out{};
    for (size_t i = 0; i < Size; ++i) out[i] = unit[i % unit.size()];
    return out;
}

constexpr size_t LongestRunLine = 3;  // "0\r\n"
constexpr auto ZerosCrLf = Repeated<MaxRunLines * LongestRunLine>("0\r\n");
constexpr auto ZerosLf = Repeated<MaxRunLines * 2>("0\n");
constexpr auto EmptyCrLf = Repeated<MaxRunLines * 2>("\r\n");
constexpr auto EmptyLf = Repeated<MaxRunLines>("\n");

// Length of a run of `count` copies of the pattern's unit at p, or 0 when p does not start with one.
// The pattern holds a whole number of units.
template <size_t Size>
size_t RunAt(const char* p, const char* end, int count, const std::array<char, Size>& pattern, size_t unit)
{
    const size_t length = static_cast<size_t>(count) * unit;
    if (static_cast<size_t>(end - p) < length) return 0;
    for (size_t done = 0; done < length; done += Size)
        if (std::memcmp(p + done, pattern.data(), std::min(Size, length - done)) != 0) return 0;
    return length;
}

// The library's memchr looks a vector at a time, which counts in the long story texts.
const char* LineEnd(const char* p, const char* end)
{
    if (p == end) return end;  // an empty file has no memory to search
    const auto* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(end - p)));
    const char* before = cr != nullptr ? cr : end;
    const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(before - p)));
    return lf != nullptr ? lf : before;
}

// Where the text line at p ends (its first CR or LF, or end), and whether it is plain ASCII: one
// look at each byte, 16 at a time, where the library takes one look for each of the two ends and
// another for the bytes above ASCII.
const char* TextLineEnd(const char* p, const char* end, bool& ascii)
{
    constexpr unsigned char FirstNonAscii = 0x80;
    unsigned char high = 0;
#if defined(__SSE2__)
    constexpr std::ptrdiff_t VectorBytes = 16;
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    int nonAscii = 0;  // a bit for each byte position that held one above ASCII
    for (; end - p >= VectorBytes; p += VectorBytes) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int ends = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)));
        const int above = _mm_movemask_epi8(bytes);
        if (ends != 0) {
            const int at = __builtin_ctz(static_cast<unsigned>(ends));
            ascii = (nonAscii | (above & ((1 << at) - 1))) == 0;
            return p + at;
        }
        nonAscii |= above;
    }
    if (nonAscii != 0) high = FirstNonAscii;
#endif
    for (; p < end && *p != '\r' && *p != '\n'; ++p) high |= static_cast<unsigned char>(*p);
    ascii = high < FirstNonAscii;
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

// Zero lines taken at a time inside a row: few enough to be compared in three words.
constexpr int ZeroBlockLines = 8;
constexpr std::ptrdiff_t ZeroBlockBytes = ZeroBlockLines * 3;

// Longest line the quick path reads: "-2147483648" and CR LF.
constexpr size_t LongestShortNumberLine = 13;

// Reads a plain short number line at p and moves p to the next line; false, with p unmoved, for
// any other line. With LongestShortNumberLine bytes ahead, or the file's end, the line's end is
// found within them.
bool TakeShortNumber(const char*& p, const char* end, int32_t& value)
{
    // Most lines of a row that is not all zeros still are.
    if (end - p >= 3 && std::memcmp(p, "0\r\n", 3) == 0) {
        value = 0;
        p += 3;
        return true;
    }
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
    return false;
}

// Reads the number line at p, which lies whole before end, and moves p to the next line.
bool TakeNumber(const char*& p, const char* end, int32_t& value)
{
    if (TakeShortNumber(p, end, value)) return true;
    const char* lineEnd = LineEnd(p, end);
    if (!ParseNumber(std::string_view(p, static_cast<size_t>(lineEnd - p)), value)) return false;
    p = NextLine(lineEnd, end);
    return true;
}

// The line as UTF-8: itself when it is plain ASCII, else converted into `converted`.
std::string_view InUtf8(std::string_view line, bool ascii, std::string& converted)
{
    if (ascii) return line;
    converted = FromWindows1252(line);
    return converted;
}

// Whether none of the flags is set, looked at a word at a time: most blocks of rows hold nothing.
bool NoneFlagged(const uint8_t* flags, int count)
{
    constexpr int WordBytes = sizeof(uint64_t);
    uint64_t any = 0;
    int i = 0;
    for (; i + WordBytes <= count; i += WordBytes) {
        uint64_t word;
        std::memcpy(&word, flags + i, WordBytes);
        any |= word;
    }
    for (; i < count; ++i) any |= flags[i];
    return any == 0;
}

} // namespace

void FetchRows(const void* first, int rows, size_t rowBytes, size_t strideBytes, const uint8_t* mayHold)
{
    if (NoneFlagged(mayHold, rows)) return;
    const auto row = reinterpret_cast<uintptr_t>(first);
    for (int r = 0; r < rows; ++r)
        if (mayHold[r] != 0) {
            const uintptr_t start = row + r * strideBytes;
            for (uintptr_t line = start - start % CacheLine; line < start + rowBytes; line += CacheLine)
                __builtin_prefetch(reinterpret_cast<const void*>(line));
        }
}

// Fresh memory for every file would cost a page fault per page written; a file is read at a time.
DataFileLines::Reused& DataFileLines::ReusedMemory()
{
    static DataFileLines::Reused reused;
    return reused;
}

DataFileLines::DataFileLines() : reused_(ReusedMemory())
{
    reused_.numbers.clear();
    reused_.oldNumbers.clear();
    reused_.tableTexts.clear();
    reused_.texts.clear();
    reused_.flags.clear();
}

bool DataFileLines::Open(const std::filesystem::path& file, std::string& error)
{
    file_ = file;
    reader_ = std::make_unique<FileReader>(file);
    if (reader_->Size() > MaxDataFileBytes) {
        error = "The data file \"" + file.string() + "\" is larger than any data file of the game.";
        return false;
    }
    if (!reader_->Error().empty()) {
        error = "Cannot read the data file \"" + file.string() + "\".";
        return false;
    }
    size_ = reader_->Size();
    allRead_ = size_ == 0;
    return true;
}

void DataFileLines::ReadAhead(size_t bytes)
{
    if (!allRead_ && static_cast<size_t>(end_ - next_) < bytes) ReadMore(bytes);
}

// What lies ahead of the next line moves to the window's start, and the next piece of the file
// follows it.
void DataFileLines::ReadMore(size_t bytes)
{
    std::vector<char>& window = reused_.window;
    while (!allRead_ && static_cast<size_t>(end_ - next_) < bytes) {
        const size_t ahead = static_cast<size_t>(end_ - next_);
        // Whole pieces, so that every read starts at a page of the file too.
        const size_t pieces = (std::max(bytes, PieceBytes) + PieceBytes - 1) / PieceBytes;
        const size_t wanted = std::min(pieces * PieceBytes, size_ - read_);
        // What lies ahead goes where it ends on a cache line, and the piece is read after it.
        const size_t lead = (CacheLine - ahead % CacheLine) % CacheLine;
        const size_t needed = CacheLine + lead + ahead + wanted;
        if (window.size() < needed) {
            const size_t nextAt = next_ == nullptr ? 0 : static_cast<size_t>(next_ - window.data());
            window.resize(needed);
            next_ = window.data() + nextAt;
        }
        const size_t firstLine = (CacheLine - reinterpret_cast<uintptr_t>(window.data()) % CacheLine) % CacheLine;
        char* const start = window.data() + firstLine + lead;
        if (ahead > 0 && next_ != start) std::memmove(start, next_, ahead);
        const size_t got = reader_->Read(start + ahead, wanted);
        next_ = start;
        end_ = start + ahead + got;
        read_ += got;
        allRead_ = got < wanted || read_ == size_;
    }
}

void DataFileLines::ReadLine()
{
    if (!allRead_) ReadRestOfLine();
}

void DataFileLines::ReadRestOfLine()
{
    size_t scanned = 0;  // of the line, without finding its end
    while (!allRead_) {
        const char* lineEnd = LineEnd(next_ + scanned, end_);
        // A CR needs the byte after it to tell CR LF from a lone CR.
        if (lineEnd < end_ && (*lineEnd == '\n' || lineEnd + 1 < end_)) return;
        scanned = static_cast<size_t>(lineEnd - next_);
        ReadAhead(static_cast<size_t>(end_ - next_) + PieceBytes);
    }
}

bool DataFileLines::Run(int count, bool numbers)
{
    ReadAhead(static_cast<size_t>(count) * LongestRunLine);
    size_t run = numbers ? RunAt(next_, end_, count, ZerosCrLf, 3) : RunAt(next_, end_, count, EmptyCrLf, 2);
    if (run == 0) run = numbers ? RunAt(next_, end_, count, ZerosLf, 2) : RunAt(next_, end_, count, EmptyLf, 1);
    next_ += run;
    line_ += run != 0 ? count : 0;
    return run != 0;
}

bool DataFileLines::ReadNumbers(int count, int32_t* values)
{
    ReadAhead(static_cast<size_t>(count) * LongestShortNumberLine);
    for (int i = 0; i < count; ++i) {
        // Even a row that is not all zeros is mostly zeros: they are passed a block at a time.
        while (count - i >= ZeroBlockLines && end_ - next_ >= ZeroBlockBytes &&
               std::memcmp(next_, ZerosCrLf.data(), ZeroBlockBytes) == 0) {
            std::fill_n(values + i, ZeroBlockLines, 0);
            i += ZeroBlockLines;
            line_ += ZeroBlockLines;
            next_ += ZeroBlockBytes;
        }
        if (i == count) break;
        // Most lines are short numbers, whose end need not be looked for first.
        if (static_cast<size_t>(end_ - next_) < LongestShortNumberLine) ReadLine();
        if (next_ == end_) return false;
        if (!TakeShortNumber(next_, end_, values[i])) {
            ReadLine();
            if (!TakeNumber(next_, end_, values[i])) {
                notANumber_ = true;
                return false;
            }
        }
        ++line_;
    }
    return true;
}

bool DataFileLines::Numbers(int count, int32_t* values)
{
    return Row(count, values);
}

bool DataFileLines::Texts(int count, std::string* slots)
{
    return Row(count, slots);
}

bool DataFileLines::Texts(int count, TableText* slots)
{
    return Row(count, slots);
}

template <typename Slot>
bool DataFileLines::Row(int count, Slot* slots)
{
    if (Run(count, std::is_same_v<Slot, int32_t>)) {
        Clear(slots, static_cast<size_t>(count));
        return true;
    }
    return Lines(count, slots);
}

bool DataFileLines::Numbers(int count, int32_t* values, int rows, size_t stride, uint8_t* mayHold)
{
    return Rows(count, values, rows, stride, mayHold);
}

bool DataFileLines::Texts(int count, TableText* slots, int rows, size_t stride, uint8_t* mayHold)
{
    return Rows(count, slots, rows, stride, mayHold);
}

template <typename Slot>
bool DataFileLines::Rows(int count, Slot* first, int rows, size_t stride, uint8_t* mayHold)
{
    constexpr bool numbers = std::is_same_v<Slot, int32_t>;
    const auto rowLength = static_cast<size_t>(count);
    if (Run(count * rows, numbers)) {
        ClearRows(first, 0, rows, stride, mayHold, rowLength);
        return true;
    }
    bool held = false;
    for (int r = 0; r < rows; ++r) {
        // The rows that hold something come first in a block: after one, the rest of the block is
        // most often empty, and is recognised at once.
        if (held && Run(count * (rows - r), numbers)) {
            ClearRows(first, r, rows, stride, mayHold, rowLength);
            return true;
        }
        Slot* row = first + static_cast<size_t>(r) * stride;
        const bool empty = Run(count, numbers);
        held = !empty;
        if constexpr (numbers) {
            if (!empty && !Lines(count, row, mayHold[r] == 0)) return false;
        } else {
            if (!empty && !Lines(count, row)) return false;
        }
        if (empty && mayHold[r] != 0) Clear(row, rowLength);
        SetFlag(mayHold[r], empty ? 0 : 1);
    }
    return true;
}

template <typename Slot>
void DataFileLines::ClearRows(Slot* first, int from, int rows, size_t stride, uint8_t* mayHold, size_t rowLength)
{
    if (NoneFlagged(mayHold + from, rows - from)) return;
    for (int r = from; r < rows; ++r)
        if (mayHold[r] != 0) {
            Clear(first + static_cast<size_t>(r) * stride, rowLength);
            SetFlag(mayHold[r], 0);
        }
}

bool DataFileLines::Lines(int count, int32_t* values, bool wasZeros)
{
    std::vector<int32_t>& row = reused_.row;
    row.resize(static_cast<size_t>(count));
    if (!ReadNumbers(count, row.data())) return false;
    if (wasZeros) {
        reused_.numbers.push_back({values, row.size(), WereZeros});
        std::copy_n(row.data(), row.size(), values);
    } else {
        Store(values, row.data(), row.size());
    }
    return true;
}

template <typename Slot>
bool DataFileLines::Lines(int count, Slot* slots)
{
    for (int i = 0; i < count; ++i) {
        // Most lines of a row that is not all empty still are.
        if (end_ - next_ >= 2 && next_[0] == '\r' && next_[1] == '\n') {
            if (!slots[i].empty()) Store(slots[i], {}, true);
            next_ += 2;
            ++line_;
            continue;
        }
        bool ascii = false;
        const char* lineEnd = TextLineEnd(next_, end_, ascii);
        // A line whose end, with the byte after it, lies in memory is whole.
        if (!allRead_ && end_ - lineEnd < 2) {
            ReadLine();
            lineEnd = TextLineEnd(next_, end_, ascii);
        }
        if (next_ == end_) return false;
        Store(slots[i], std::string_view(next_, static_cast<size_t>(lineEnd - next_)), ascii);
        next_ = NextLine(lineEnd, end_);
        ++line_;
    }
    return true;
}

// A row that already holds these values is not written again.
void DataFileLines::Store(int32_t* values, const int32_t* read, size_t count)
{
    if (std::memcmp(values, read, count * sizeof(int32_t)) == 0) return;
    Keep(values, count);
    std::copy_n(read, count, values);
}

void DataFileLines::Clear(int32_t* values, size_t count)
{
    if (IsAllZero(values, count)) return;
    Keep(values, count);
    std::fill_n(values, count, 0);
}

void DataFileLines::Keep(int32_t* values, size_t count)
{
    reused_.numbers.push_back({values, count, reused_.oldNumbers.size()});
    reused_.oldNumbers.insert(reused_.oldNumbers.end(), values, values + count);
}

// A slot that already holds its text is left unwritten: most of a table's texts are empty before
// and after, and the campaign's are the same at every load.
void DataFileLines::Store(TableText& slot, std::string_view line, bool ascii)
{
    std::string converted;
    const std::string_view text = InUtf8(line, ascii, converted);
    if (std::string_view(slot.str()) == text) return;
    reused_.tableTexts.push_back({&slot, slot.str()});
    slot = text;
}

void DataFileLines::Store(std::string& slot, std::string_view line, bool ascii)
{
    std::string converted;
    const std::string_view text = InUtf8(line, ascii, converted);
    if (slot == text) return;
    reused_.texts.push_back({&slot, std::move(slot)});
    slot = text;
}

template <typename Slot>
void DataFileLines::Clear(Slot* slots, size_t count)
{
    if constexpr (std::is_same_v<Slot, TableText>)
        if (AllEmpty(slots, count)) return;
    for (size_t i = 0; i < count; ++i)
        if (!slots[i].empty()) Store(slots[i], {}, true);
}

void DataFileLines::SetFlag(uint8_t& flag, uint8_t value)
{
    if (flag == value) return;
    reused_.flags.push_back({&flag, flag});
    flag = value;
}

// Latest first, so that a slot written twice gets back what it held before the file.
void DataFileLines::TakeBack()
{
    for (auto it = reused_.flags.rbegin(); it != reused_.flags.rend(); ++it) *it->at = it->old;
    for (auto it = reused_.texts.rbegin(); it != reused_.texts.rend(); ++it) *it->at = std::move(it->old);
    for (auto it = reused_.tableTexts.rbegin(); it != reused_.tableTexts.rend(); ++it) *it->at = it->old;
    for (auto it = reused_.numbers.rbegin(); it != reused_.numbers.rend(); ++it) {
        if (it->from == WereZeros) std::fill_n(it->at, it->count, 0);
        else std::copy_n(reused_.oldNumbers.begin() + static_cast<std::ptrdiff_t>(it->from), it->count, it->at);
    }
}

std::string DataFileLines::Problem(int64_t linesNeeded) const
{
    if (reader_ && !reader_->Error().empty()) return "Cannot read the data file \"" + file_.string() + "\": " + reader_->Error();
    std::string name = "The data file \"" + file_.string() + "\"";
    if (notANumber_) return name + " has no number in line " + std::to_string(line_ + 1) + ".";
    return name + " ends after line " + std::to_string(line_) + ": line " + std::to_string(line_ + 1) +
           " of the " + std::to_string(linesNeeded) + " it needs is missing.";
}
