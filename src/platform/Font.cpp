#include "platform/Font.h"
#include "platform/FontSdl.h"

#include "files/RegularFile.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <utility>

namespace {
std::mutex fontMutex;
std::map<std::pair<int, unsigned>, TTF_Font*> openFonts;
// Each text is measured once per size and style: the screens built at start-up measure the same
// captions again as their fonts, sizes and texts are set one after another. Texts that change all
// the time (prices, dates) would fill it for ever: past this many it starts again.
std::map<std::tuple<std::string, int, unsigned>, int> measuredWidths;
constexpr size_t MostMeasuredWidths = 4096;
// The glyphs that reach highest and lowest in a line of text.
constexpr const char* DeepestGlyphs = "Agjpqy_|";
bool fontconfigStarted = false;

// Where the package the game depends on (fonts-dejavu-core) puts the family's regular face. Found
// there, the file is taken without fontconfig, whose start-up reads every configuration file and
// font cache and cost the first frame a few milliseconds.
constexpr std::pair<std::string_view, std::string_view> KnownFontFiles[] = {
    {"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
};

std::string KnownFontFile(const std::string& family)
{
    std::error_code error;
    for (const auto& [name, file] : KnownFontFiles)
        if (family == name && std::filesystem::is_regular_file(file, error)) return std::string(file);
    return {};
}

std::string MissingFontText()
{
    return std::string("The font \"") + UiFontFamily + "\" was not found (install fonts-dejavu-core)";
}

int TtfStyle(unsigned style)
{
    int ttf = TTF_STYLE_NORMAL;
    if (style & FontBold) ttf |= TTF_STYLE_BOLD;
    if (style & FontItalic) ttf |= TTF_STYLE_ITALIC;
    if (style & FontUnderline) ttf |= TTF_STYLE_UNDERLINE;
    return ttf;
}

// The font file's bytes, mapped once while the fonts are in use: every size opens from them, and
// FreeType's reads of its tables and glyphs are copies from memory, not a seek and a read of the
// file each. Empty when the file could not be mapped; the fonts are then opened from the file.
struct MappedFontFile {
    void* bytes = nullptr;
    size_t size = 0;
};
MappedFontFile mappedFont;

void MapFontFile(const std::string& file)
{
    const RegularFile font(file);
    if (!font.IsOpen() || font.Size() == 0 || font.Size() > uint64_t(INT_MAX)) return;
    void* bytes = mmap(nullptr, size_t(font.Size()), PROT_READ, MAP_PRIVATE, font.Descriptor(), 0);
    if (bytes == MAP_FAILED) return;
    mappedFont = {bytes, size_t(font.Size())};
}

TTF_Font* OpenFont(const std::string& file, int pixelSize)
{
    if (!mappedFont.bytes) return TTF_OpenFont(file.c_str(), pixelSize);
    SDL_RWops* bytes = SDL_RWFromConstMem(mappedFont.bytes, int(mappedFont.size));
    return bytes ? TTF_OpenFontRW(bytes, 1, pixelSize) : nullptr;
}

// Called with fontMutex held.
void CloseOpenFonts()
{
    for (auto& [key, font] : openFonts)
        if (font) TTF_CloseFont(font);
    openFonts.clear();
    measuredWidths.clear();
}

// What is open at the process's end is given back then.
void CloseFonts()
{
    std::lock_guard lock(fontMutex);
    CloseOpenFonts();
    if (mappedFont.bytes) munmap(mappedFont.bytes, mappedFont.size);
    mappedFont = {};
    TTF_Quit();
    if (fontconfigStarted) FcFini();
}

bool StartFonts(const std::string& file)
{
    if (file.empty() || (!TTF_WasInit() && TTF_Init() != 0)) return false;
    MapFontFile(file);
    std::atexit(CloseFonts);
    return true;
}

// Called with fontMutex held.
TTF_Font* FontOf(int pixelSize, unsigned style)
{
    static const std::string file = [] {
        const std::string known = KnownFontFile(UiFontFamily);
        return known.empty() ? FindFontFile(UiFontFamily) : known;
    }();
    static const bool ready = StartFonts(file);
    if (!ready) {
        static bool told = false;
        if (!told) std::fprintf(stderr, "Vizizide 5: %s; text is not drawn.\n", MissingFontText().c_str());
        told = true;
        return nullptr;
    }
    auto key = std::make_pair(pixelSize, style);
    auto it = openFonts.find(key);
    if (it != openFonts.end()) return it->second;
    TTF_Font* font = OpenFont(file, pixelSize);
    if (font) TTF_SetFontStyle(font, TtfStyle(style));
    openFonts[key] = font;
    return font;
}
// A line is as high as the font's spacing or its deepest glyphs, whichever is more: at some sizes
// underscores and descenders reach a pixel below the spacing, and a line that high would cut them.
// The glyphs' measures give it as SDL_ttf sizes a drawn line of them (from the baseline at the
// font's ascent, its top above the highest glyph or the line's, its bottom below the deepest glyph
// or the font's height), without shaping a text, which costs a new font far more.
// Called with fontMutex held.
int LineHeightOf(TTF_Font* font, int pixelSize, unsigned style)
{
    static std::map<std::pair<int, unsigned>, int> heights;
    auto key = std::make_pair(pixelSize, style);
    auto it = heights.find(key);
    if (it != heights.end()) return it->second;
    const int ascent = TTF_FontAscent(font);
    int highest = ascent, lowest = ascent - TTF_FontHeight(font);
    for (const char* glyph = DeepestGlyphs; *glyph; ++glyph) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(font, Uint32(*glyph), &minX, &maxX, &minY, &maxY, &advance) != 0) continue;
        highest = std::max(highest, maxY);
        lowest = std::min(lowest, minY);
    }
    return heights[key] = std::max(TTF_FontLineSkip(font), highest - lowest);
}
} // namespace

std::string FindFontFile(const std::string& family)
{
    std::string found;
    if (!FcInit()) return found;
    fontconfigStarted = true;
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

void ReleaseFonts()
{
    std::lock_guard lock(fontMutex);
    CloseOpenFonts();
}

size_t OpenFontCount()
{
    std::lock_guard lock(fontMutex);
    return openFonts.size();
}

void RequireUiFont()
{
    std::lock_guard lock(fontMutex);
    if (!FontOf(12, FontNormal)) throw std::runtime_error(MissingFontText());
}

TextSize MeasureText(const std::string& text, int pixelSize, unsigned style)
{
    std::lock_guard lock(fontMutex);
    TTF_Font* font = FontOf(pixelSize, style);
    if (!font) return {int(text.size()) * pixelSize * 3 / 5, pixelSize * 6 / 5};
    TextSize size{0, LineHeightOf(font, pixelSize, style)};
    if (text.empty()) return size;
    const auto key = std::make_tuple(text, pixelSize, style);
    if (auto known = measuredWidths.find(key); known != measuredWidths.end()) {
        size.width = known->second;
        return size;
    }
    int height = 0;
    TTF_SizeUTF8(font, text.c_str(), &size.width, &height);
    if (measuredWidths.size() >= MostMeasuredWidths) measuredWidths.clear();
    measuredWidths.emplace(key, size.width);
    return size;
}

TextInk MeasureTextInk(const std::string& text, int pixelSize, unsigned style)
{
    std::lock_guard lock(fontMutex);
    TTF_Font* font = FontOf(pixelSize, style);
    if (!font) return {0, pixelSize * 6 / 5};
    const int lineHeight = LineHeightOf(font, pixelSize, style);
    SDL_Surface* surface = text.empty() ? nullptr : TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return {0, 0};
    // A blended line is 32-bit with its alpha in the top byte, unlocked.
    int first = surface->h, last = -1;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            size_t(y) * size_t(surface->pitch));
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & surface->format->Amask) != 0) {
                first = std::min(first, y);
                last = y;
                break;
            }
    }
    const int shift = (lineHeight - surface->h) / 2;
    SDL_FreeSurface(surface);
    return last < 0 ? TextInk{0, 0} : TextInk{shift + first, last - first + 1};
}

SDL_Surface* RenderTextSurface(const std::string& text, int pixelSize, Color color, unsigned style)
{
    std::lock_guard lock(fontMutex);
    TTF_Font* font = FontOf(pixelSize, style);
    if (!font || text.empty()) return nullptr;
    return TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.r, color.g, color.b, 255});
}
