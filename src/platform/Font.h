// The user-interface font: the file fontconfig finds for "DejaVu Sans".
#pragma once

#include <string>

inline constexpr const char* UiFontFamily = "DejaVu Sans";

// The font file of that family, or an empty string when fontconfig finds none.
std::string FindFontFile(const std::string& family);
