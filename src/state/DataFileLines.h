// The lines of a read-only data file, handed out in order: one value per line, lines ending in
// CR LF, a lone CR or a lone LF, a last line without an end counted. The file is read a piece at a
// time into a window that every file reuses, and each value is checked and stored while its piece
// is in the cache. Storing writes only where a slot changes and keeps what it wrote over, so that
// a file found damaged part-way can be taken back whole.
#pragma once

#include "files/WholeFile.h"
#include "state/Variables.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Asks for the memory of the rows that may hold something (mayHold[r] != 0), each rowBytes long
// and strideBytes from the last. The rows a file fills lie scattered through large tables, mostly
// out of the cache: asked for well before they are read, they have arrived when they are.
void FetchRows(const void* first, int rows, size_t rowBytes, size_t strideBytes, const uint8_t* mayHold);

class DataFileLines {
public:
    DataFileLines();
    DataFileLines(const DataFileLines&) = delete;
    DataFileLines& operator=(const DataFileLines&) = delete;

    // Opens the file; false with error set when it cannot be opened or is too large to be one.
    bool Open(const std::filesystem::path& file, std::string& error);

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

    // Puts back everything the calls so far have stored, for a file that has failed.
    void TakeBack();

    // Why the last call failed, naming the file and the line, or the system's text when reading
    // failed.
    std::string Problem(int64_t linesNeeded) const;

private:
    std::filesystem::path file_;
    std::unique_ptr<FileReader> reader_;
    // What a store wrote over, in the order it was written.
    template <typename Slot, typename Old>
    struct Overwritten {
        Slot* at;
        Old old;
    };
    struct NumbersOverwritten {
        int32_t* at;
        size_t count;
        size_t from;  // in oldNumbers, or WereZeros
    };
    static constexpr size_t WereZeros = SIZE_MAX;
    // Kept from one file to the next, so that every read reuses their memory.
    struct Reused {
        std::vector<char> window;  // the bytes read and not yet passed
        std::vector<int32_t> row;  // a row's numbers as read, before they are stored
        std::vector<NumbersOverwritten> numbers;
        std::vector<int32_t> oldNumbers;
        std::vector<Overwritten<TableText, std::string>> tableTexts;
        std::vector<Overwritten<std::string, std::string>> texts;
        std::vector<Overwritten<uint8_t, uint8_t>> flags;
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

    // Reads on until `bytes` lie ahead of the next line, or the file has no more.
    void ReadAhead(size_t bytes);
    void ReadMore(size_t bytes);
    // Reads on until the next line lies in memory with its end.
    void ReadLine();
    void ReadRestOfLine();
    // Passes `count` lines of zeros (empty lines) when they come next.
    bool Run(int count, bool numbers);
    template <typename Slot>
    bool Row(int count, Slot* slots);
    // The lines of a row that is not one run of zeros or empty lines, read and stored. A row known
    // to hold only zeros is written without being read first.
    bool Lines(int count, int32_t* values, bool wasZeros = false);
    template <typename Slot>
    bool Lines(int count, Slot* slots);
    bool ReadNumbers(int count, int32_t* values);
    template <typename Slot>
    bool Rows(int count, Slot* first, int rows, size_t stride, uint8_t* mayHold);
    // Empties rows from..rows-1 of a block that may hold something, and flags them empty.
    template <typename Slot>
    void ClearRows(Slot* first, int from, int rows, size_t stride, uint8_t* mayHold, size_t rowLength);

    // Stores, keeping what was there.
    void Store(int32_t* values, const int32_t* read, size_t count);
    void Clear(int32_t* values, size_t count);
    // A text line, converted to UTF-8 unless it is plain ASCII.
    void Store(TableText& slot, std::string_view line, bool ascii);
    void Store(std::string& slot, std::string_view line, bool ascii);
    template <typename Slot>
    void Clear(Slot* slots, size_t count);
    // What a row held, before it is written over.
    void Keep(int32_t* values, size_t count);
    void SetFlag(uint8_t& flag, uint8_t value);
};
