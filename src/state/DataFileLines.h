// The lines of a read-only data file, handed out in order: one value per line, lines ending in
// CR LF, a lone CR or a lone LF, a last line without an end counted. The checking walk reads the
// file a piece at a time into a window that every file reuses, and decodes each piece while it is
// in the cache; the values are kept apart until the whole file has proved sound, and the storing
// walk writes them without looking at the file again.
#pragma once

#include "state/Variables.h"
#include "state/WholeFile.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class DataFileLines {
public:
    DataFileLines();
    DataFileLines(const DataFileLines&) = delete;
    DataFileLines& operator=(const DataFileLines&) = delete;

    // Opens the file; false with error set when it cannot be opened or is too large to be one.
    bool Open(const std::filesystem::path& file, std::string& error);

    // A file is walked twice with the same calls: first checking every line (values and slots
    // null), then, once the whole file has proved sound, storing them.
    void StartStoring();

    // The next `count` lines as numbers (an empty line is 0) into values. False when a line is
    // missing or is not a number; Problem() says which.
    bool Numbers(int count, int32_t* values);

    // The next `count` lines as texts, converted to UTF-8, into slots. False when a line is missing.
    bool Texts(int count, std::string* slots);
    bool Texts(int count, TableText* slots);

    // `rows` such runs of lines, row r stored from values + r * stride (slots + r * stride): a
    // block of rows that are all zeros or empty is recognised, and stored, at once. mayHold[r] says
    // whether row r may hold anything but zeros or empty texts: a row that surely does not is not
    // looked at when zeros are stored over it, and storing keeps the flags true.
    bool Numbers(int count, int32_t* values, int rows, size_t stride, uint8_t* mayHold);
    bool Texts(int count, TableText* slots, int rows, size_t stride, uint8_t* mayHold);

    // Why the last call failed, naming the file and the line, or the system's text when reading
    // failed.
    std::string Problem(int64_t linesNeeded) const;

private:
    std::filesystem::path file_;
    std::unique_ptr<FileReader> reader_;
    // Kept from one file to the next, so that every read reuses their memory.
    struct Reused {
        std::vector<char> window;  // the bytes read and not yet passed
        // Per call of the checking walk: whether it found a run of zeros or empty lines, so that
        // storing need not look again.
        std::vector<uint8_t> runs;
        // The values of the lines outside those runs, in file order; texts as they stand in the file.
        std::vector<int32_t> numbers;
        std::string texts;
        std::vector<size_t> textEnds;
    };
    static Reused& ReusedMemory();
    Reused& reused_;
    size_t size_ = 0;            // the file's size as it was opened, and no more is read
    size_t read_ = 0;            // bytes of the file read so far
    bool allRead_ = false;       // the file's end, or a read error, was reached
    const char* end_ = nullptr;  // of what has been read so far
    const char* next_ = nullptr;
    int64_t line_ = 0;           // index of the next line
    bool notANumber_ = false;    // the failing line was there but held no number
    size_t call_ = 0;
    size_t numbersStored_ = 0;
    size_t textsStored_ = 0;
    bool storing_ = false;

    // Reads on until `bytes` lie ahead of the next line, or the file has no more.
    void ReadAhead(size_t bytes);
    void ReadMore(size_t bytes);
    // Reads on until the next line lies in memory with its end.
    void ReadLine();
    void ReadRestOfLine();
    bool Run(int count, bool numbers);
    bool CheckRun(int count, bool numbers);
    template <typename Slot>
    bool Row(int count, Slot* slots);
    // The lines of a call that are not one run of zeros or empty lines: checked, or stored.
    bool Lines(int count, int32_t* values);
    template <typename Slot>
    bool Lines(int count, Slot* slots);
    bool CheckNumbers(int count);
    bool CheckTexts(int count);
    template <typename Slot>
    bool Rows(int count, Slot* first, int rows, size_t stride, uint8_t* mayHold);
};
