// Text is UTF-8 inside the program; data files and saved games are single-byte Windows-1252.
// These convert at the file boundary.
#pragma once

#include <string>
#include <string_view>

// Single-byte Windows-1252 to UTF-8. The five bytes Windows-1252 leaves undefined map to the
// C1 control characters of the same number, so every byte survives a round trip.
std::string FromWindows1252(std::string_view bytes);

// UTF-8 to single-byte Windows-1252; a character it cannot hold becomes "?", as does a
// malformed UTF-8 sequence. maxChars cuts the result to that many characters (bytes).
std::string ToWindows1252(std::string_view utf8, size_t maxChars = std::string::npos);

// The characters of a UTF-8 text that a saved game holds as they are, for what the player types
// into a name: printable Windows-1252 characters. Control characters (C0, DEL and C1), characters
// beyond Windows-1252 and malformed sequences are left out.
std::string SavableText(std::string_view utf8);
