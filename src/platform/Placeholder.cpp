/*
 * Paints a tinted panel with a line of text where a picture could not be shown. The picture's name
 * is cut down to its stem and searched in lower case for a highlight marker; what remains without
 * the marker is hashed into a colour, so the two pictures of one button get related colours.
 * Drawing first tells the observer, a single pointer shared by the whole program, which is null
 * until one is set.
 */
#include "platform/Placeholder.h"

#include "files/Folders.h"
#include "platform/Canvas.h"
#include "platform/TextFit.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace {
constexpr const char* HighlightMarker = "highlight";
const Color NormalFrame{160, 160, 160};
const Color HighlightFrame = Colors::Yellow;
PlaceholderObserver observer = nullptr;

// Where the highlight marker stands in a lower-case stem, and its length: "highlight" or
// "highlighted", or the "b" after the number of a twin such as "marriageinfo_03b".
struct MarkerPlace {
    size_t at = std::string::npos;
    size_t length = 0;
};

MarkerPlace FindHighlightMarker(const std::string& stem)
{
    if (auto at = stem.find(HighlightMarker); at != std::string::npos) {
        size_t end = at + std::string(HighlightMarker).size();
        // One letter is tested but two are skipped, for the "ed". A length that reaches past the
        // end of the stem is cut there by erase.
        if (end < stem.size() && stem[end] == 'e') end += 2;  // "highlighted"
        return {at, end - at};
    }
    // The digit keeps ordinary words ending in b from being taken for twins: "club" has no marker,
    // "club_2b" has one at its last letter.
    if (stem.size() >= 2 && stem.back() == 'b' && std::isdigit(static_cast<unsigned char>(stem[stem.size() - 2])))
        return {stem.size() - 1, 1};
    return {};
}

// The name that both pictures of a button share: lower case, without the highlight marker.
std::string BaseName(const std::string& pictureName)
{
    std::string stem = LowerCaseName(PictureStem(pictureName));
    if (MarkerPlace marker = FindHighlightMarker(stem); marker.at != std::string::npos)
        stem.erase(marker.at, marker.length);
    // Taking out the marker can leave a stray underscore: "ok_highlight_06" becomes "ok__06" and
    // then "ok06", the same as "ok_06" gives.
    stem.erase(std::remove(stem.begin(), stem.end(), '_'), stem.end());
    return stem;
}

uint32_t Hash(const std::string& s)
{
    // This is 32-bit FNV-1a, which relies on unsigned multiplication wrapping round.
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}
} // namespace

std::string PictureStem(const std::string& pictureName)
{
    std::string stem = pictureName.substr(pictureName.find_last_of("/\\") == std::string::npos
                                              ? 0
                                              : pictureName.find_last_of("/\\") + 1);
    // A dot in first place is kept, so ".jpg" stays whole instead of becoming empty. Only the last
    // extension goes: "a.b.jpg" gives "a.b".
    if (auto dot = stem.find_last_of('.'); dot != std::string::npos && dot > 0) stem.erase(dot);
    return stem;
}

bool IsHighlightPictureName(const std::string& pictureName)
{
    return FindHighlightMarker(LowerCaseName(PictureStem(pictureName))).at != std::string::npos;
}

Color PlaceholderTint(const std::string& pictureName)
{
    uint32_t h = Hash(BaseName(pictureName));
    // A muted colour from the hash; highlighted pictures get the same hue, much lighter.
    int r = 40 + int(h & 0x3F);
    // Six bits of the hash add 0 to 63, so red and green run from 40 to 103 and blue from 60 to
    // 123. With the highlight's additions each reaches 203 at most, which still fits a byte.
    int g = 40 + int((h >> 8) & 0x3F);
    int b = 60 + int((h >> 16) & 0x3F);
    if (IsHighlightPictureName(pictureName)) {
        r += 100;
        g += 100;
        b += 80;
    }
    return {uint8_t(r), uint8_t(g), uint8_t(b)};
}

void ReportMissingPicture(const std::string& pictureName, const Rect& place)
{
    if (observer) observer(pictureName, place);
}

void DrawPlaceholder(Canvas& canvas, const Rect& r, const std::string& pictureName, const std::string& caption)
{
    ReportMissingPicture(pictureName, r);
    bool highlighted = IsHighlightPictureName(pictureName);
    canvas.FillRect(r, PlaceholderTint(pictureName));
    canvas.FrameRect(r, highlighted ? HighlightFrame : NormalFrame, highlighted ? 2 : 1);
    // A panel 30 pixels high gets size 10, one of 60 pixels is held at 14.
    int size = std::clamp(r.h / 3, 8, 14);
    DrawFittedLine(canvas, caption.empty() ? PictureStem(pictureName) : caption, {r.x + 3, r.y, r.w - 6, r.h},
                   highlighted ? Colors::Black : Colors::White, size, TextAlign::Centre);
}

void SetPlaceholderObserver(PlaceholderObserver newObserver)
{
    observer = newObserver;
}
