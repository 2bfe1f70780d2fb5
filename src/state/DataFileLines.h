// The lines of a read-only data file, read whole into memory and handed out in order: one value
// per line, lines ending in CR LF, a lone CR or a lone LF, a last line without an end counted.
#pragma once

#include "state/Variables.h"
#include "files/RegularFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class DataFileLines {
public:
    DataFileLines() = default;
    DataFileLines(const DataFileLines&) = delete;
    DataFileLines& operator=(const DataFileLines&) = delete;

    // Reads the whole file; false with error set when it cannot be opened or read.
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

    // Why the last call failed, naming the file and the line.
    std::string Problem(int64_t linesNeeded) const;

private:
    std::filesystem::path file_;
    FileBytes contents_;
    const char* bytes_ = "";
    const char* end_ = nullptr;
    const char* next_ = nullptr;
    int64_t line_ = 0;        // index of the next line
    bool notANumber_ = false; // the failing line was there but held no number
    // Per call of the checking walk: the bytes of the run of zeros or empty lines it found
    // (0 none), so that storing need not look again.
    std::vector<uint32_t> runs_;
    size_t call_ = 0;
    bool storing_ = false;

    size_t Run(int count, bool numbers);
    template <typename Slot>
    bool StoreTexts(int count, Slot* slots);
};
