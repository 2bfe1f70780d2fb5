#include "platform/Font.h"
#include "platform/FontSdl.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <map>
#include <mutex>

namespace {
std::mutex fontMutex;
std::map<int, TTF_Font*> openFonts;

TTF_Font* FontOfSize(int pixelSize)
{
    static const std::string file = FindFontFile(UiFontFamily);
    static const bool ready = !file.empty() && (TTF_WasInit() || TTF_Init() == 0);
    if (!ready) return nullptr;
    auto it = openFonts.find(pixelSize);
    if (it != openFonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    openFonts[pixelSize] = font;
    return font;
}
} // namespace

std::string FindFontFile(const std::string& family)
{
    std::string found;
    if (!FcInit()) return found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!pattern) return found;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    FcChar8* matchedFamily = nullptr;
    // fontconfig always offers some font; take it only when it is the family asked for.
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        family == reinterpret_cast<const char*>(matchedFamily))
        found = reinterpret_cast<const char*>(file);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return found;
}

SDL_Surface* RenderTextSurface(const std::string& text, int pixelSize, Color color)
{
    std::lock_guard lock(fontMutex);
    TTF_Font* font = FontOfSize(pixelSize);
    if (!font || text.empty()) return nullptr;
    return TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.r, color.g, color.b, 255});
}
