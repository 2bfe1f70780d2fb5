// The layout of a saved game: fixed 256-byte records (a length byte, up to 255 single-byte
// Windows-1252 characters, zero padding), one value per record, in a fixed order of 30 blocks.
// The same record layout serves the high-score names of the settings files.
#pragma once

#include "state/Variables.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr size_t RecordSize = 256;
inline constexpr size_t MaxRecordText = 255;
inline constexpr size_t SavedGameRecords = 256907;
inline constexpr size_t SavedGameBytes = SavedGameRecords * RecordSize;  // 65,768,192

// Longest text a number record can hold: "-2147483648".
inline constexpr size_t MaxNumberText = 11;

// Writes a UTF-8 text as Windows-1252, cut to 255 characters, and zeroes the rest of the record.
void PutTextRecord(char* record, std::string_view text);
// Writes a number as plain decimal text ("0", "-5"), zero-padded.
void PutNumberRecord(char* record, int32_t value);

std::string GetTextRecord(const char* record);
// A whole number reads as itself, saturated to 32 bits. Any other text reads as its leading
// digits without the sign (0 when there are none); nothing here fails.
int32_t ParseRecordNumber(std::string_view text);
// Most numbers of a saved game are single digits, zeros above all: they take a short way, inline
// in the loader's loop over a quarter of a million records.
inline int32_t GetNumberRecord(const char* record)
{
    const auto length = static_cast<unsigned char>(record[0]);
    if (length == 1) {
        const unsigned digit = static_cast<unsigned char>(record[1]) - unsigned{'0'};
        return digit < 10 ? static_cast<int32_t>(digit) : 0;
    }
    return ParseRecordNumber({record + 1, length});
}

// A number record that is empty or longer than any number can be was not written as a saved game.
inline bool IsPlausibleNumberRecord(const char* record)
{
    const auto length = static_cast<unsigned char>(record[0]);
    return length >= 1 && length <= MaxNumberText;
}

// Receives every saved value of the game state, in file order, by reference.
class SavedValueVisitor {
public:
    virtual void Number(int32_t& value) = 0;
    virtual void Text(std::string& text) = 0;
    // A whole data row, fields 0..100; by default field by field.
    virtual void Row(TDataRow& row);
protected:
    ~SavedValueVisitor() = default;
};

// Walks the saved tables of the game state in the order of the file's records.
void VisitSavedGame(SavedValueVisitor& visitor);
