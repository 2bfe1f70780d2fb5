// Settings, start counter and high scores, kept between runs in two files of the user's folder:
// "GeneralData_Exp.int" (520 little-endian 32-bit values) and "GeneralData_Exp.str" (nine
// 256-byte text records: four save-slot names, five high-score names).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

inline constexpr const char* GeneralNumbersFileName = "GeneralData_Exp.int";
inline constexpr const char* GeneralTextsFileName = "GeneralData_Exp.str";
inline constexpr size_t GeneralNumberCount = 520;
inline constexpr size_t GeneralTextCount = 9;

// The default settings: music and sound on, every other flag off, start counter 0, the default
// combat timer intervals and "(Empty slot)" for the four slot names. High scores, their names
// and the slot flags stay as they are.
void ResetGeneralData();

// Reads both files from the user's folder, or from the program's folder when the user's folder
// has no number file; the text file comes from the same folder as the number file. Never fails:
// a missing or short file keeps what was read before the gap and then applies ResetGeneralData.
void LoadGeneralData();
void LoadGeneralData(const std::filesystem::path& programFolder);

// Writes both files into the user's folder, creating it. Returns "" on success, else the
// system's error text; a file already replaced stays, the other keeps its old contents.
std::string SaveGeneralData();
