/*
 * Decides what a glyph or badge name stands for and paints it. A glyph name belongs to a drawn
 * shape or to a character of the font, and where both know it the shape wins. The name checks are
 * meant to come before drawing, because DrawGlyph and DrawBadges pass over a name they do not
 * know. Badges take their size from BadgeSide, which callers can ask too.
 */
#include "Glyphs.h"

#include "Emblems.h"
#include "Pictograms.h"
#include "Style.h"

#include <algorithm>
#include <map>

namespace {
const std::map<std::string, char32_t>& Symbols()
{
    // Two names may share a character, as flag and missions do, but a second entry under the same
    // name would be ignored.
    static const std::map<std::string, char32_t> symbols = {
        {"again", U'\u21BB'},   {"atom", U'\u269B'},     {"attack", U'\u2694'},   {"bolt", U'\u26A1'},
        {"caduceus", U'\u269A'}, {"cancel", U'\u2717'},  {"checked", U'\u2611'},  {"close", U'\u2715'},
        {"cloud", U'\u2601'},   {"clover", U'\u2618'},   {"crown", U'\u265B'},    {"dagger", U'\u2020'},
        {"diamond", U'\u25C6'}, {"dice", U'\u2684'},     {"dock", U'\u2693'},     {"down", U'\u25BC'},
        {"flag", U'\u2691'},    {"go", U'\u279C'},       {"heart", U'\u2665'},    {"helm", U'\u2638'},
        {"info", U'\u2139'},    {"keyboard", U'\u2328'}, {"knight", U'\u265E'},   {"left", U'\u25C0'},
        {"letter", U'\u2709'},  {"list", U'\u2630'},     {"missions", U'\u2691'}, {"money", U'\u00A4'},
        {"ok", U'\u2713'},      {"peace", U'\u262E'},    {"planet", U'\u2295'},   {"plane", U'\u2708'},
        {"plus", U'\u271A'},    {"quote", U'\u275D'},    {"radiation", U'\u2622'}, {"right", U'\u25B6'},
        {"scan", U'\u25C9'},    {"sealstar", U'\u272A'}, {"settings", U'\u2699'}, {"shortcircuit", U'\u21AF'},
        {"skull", U'\u2620'},   {"spade", U'\u2660'},    {"spark", U'\u2726'},    {"special", U'\u2756'},
        {"star", U'\u2605'},    {"sun", U'\u2609'},      {"swap", U'\u21C4'},     {"tools", U'\u2692'},
        {"trade", U'\u2696'},   {"up", U'\u25B2'},       {"warning", U'\u26A0'},  {"yinyang", U'\u262F'},
    };
    return symbols;
}

// The kinds of one family that a badge tells apart: a symbol on a disc of the kind's own colour, so
// that the smallest faces, too small for the symbol, still differ.
struct KindBadge {
    char32_t symbol;
    uint32_t disc;
};

const std::map<std::string, KindBadge>& KindBadges()
{
    static const std::map<std::string, KindBadge> kinds = {
        {"fast", {U'\u00BB', 0x4CD07D}}, {"gear", {U'\u2699', 0xA8B0C0}}, {"plus", {U'+', 0x59E07A}},
        {"waves", {U'\u2248', 0x4FC3F7}}, {"nuke", {U'\u2622', 0xF2B33D}}, {"emp", {U'\u26A1', 0xC8A0FF}},
        {"long", {U'\u2194', 0x7FD4E8}}, {"down", {U'\u2193', 0xE89A5A}},
    };
    return kinds;
}

// The drawn shapes lie in a slightly smaller square than the font's symbols, whose ink fills theirs.
constexpr float ShapeShare = 0.92f;
} // namespace

bool IsGlyphName(const std::string& name)
{
    return Symbols().count(name) || IsPictogram(name);
}

bool IsLevelBadge(const std::string& name)
{
    // An empty level is valid and means no badge; the two names must match the branches in
    // DrawBadges.
    return name.empty() || name == "2" || name == "adv";
}

bool IsKindBadge(const std::string& name)
{
    return name.empty() || KindBadges().count(name) > 0;
}

std::vector<std::string> GlyphNames()
{
    std::vector<std::string> names = PictogramNames();
    for (const auto& [name, code] : Symbols()) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

void DrawGlyph(Raster& raster, Lettering& lettering, const std::string& name, const Box& box, Rgb colour, Rgb hole)
{
    if (IsPictogram(name)) {
        // The shorter side sets the square, so a wide box does not stretch the shape: 100 by 50
        // gives a square of 46 in the middle.
        const float side = std::min(box.w, box.h) * ShapeShare;
        const Box square{box.CentreX() - side / 2, box.CentreY() - side / 2, side, side};
        // The shadow goes down first, one pixel right and down, with its cut-outs black too, so
        // that it is one dark silhouette under the shape.
        DrawPictogram(raster, lettering, name, {square.x + 1, square.y + 1, side, side}, {0, 0, 0}, {0, 0, 0});
        DrawPictogram(raster, lettering, name, square, colour, hole);
        return;
    }
    if (auto symbol = Symbols().find(name); symbol != Symbols().end()) lettering.Symbol(raster, box, symbol->second, colour);
}

float BadgeSide(const Box& face)
{
    // A face of 40 by 60 gives 14.4; below about 19.4 on the shorter side the floor of 7 takes
    // over.
    return std::max(7.0f, std::min(face.w, face.h) * 0.36f);
}

void DrawBadges(Raster& raster, Lettering& lettering, const Box& face, const std::string& level, const std::string& kind, Rgb hole)
{
    // Level and kind are independent and both may show. They share the right edge, and at 36
    // percent of the shorter side each they leave a gap between them.
    const float side = BadgeSide(face);
    if (level == "2") {
        const Box corner{face.Right() - side, face.y, side, side * 0.8f};
        raster.FillRoundedBox({corner.x + 1, corner.y + 1, corner.w, corner.h}, side * 0.2f, {0, 0, 0}, {0, 0, 0}, 0.5f);
        raster.FillRoundedBox(corner, side * 0.2f, Style::Gold, Scale(Style::Gold, 0.7f));
        // A side of 14 is reached when the face's shorter side is about 39.
        if (side >= 14)
            lettering.Fit(raster, corner.Inset(1), "II", Style::Page, int(corner.h * 0.9f), 6);
        else  // too small for a numeral: two bars
            for (float x : {0.38f, 0.62f})
                raster.Line({corner.x + corner.w * x, corner.y + corner.h * 0.2f}, {corner.x + corner.w * x, corner.y + corner.h * 0.8f},
                            std::max(1.0f, side * 0.1f), Style::Page);
    } else if (level == "adv") {
        const Point centre{face.Right() - side * 0.45f, face.y + side * 0.45f};
        Star(raster, {centre.x + 1, centre.y + 1}, side * 0.5f, {0, 0, 0}, 0.5f);
        Star(raster, centre, side * 0.5f, Style::Gold);
    }
    if (auto badge = KindBadges().find(kind); badge != KindBadges().end()) {
        // The centre lies one radius from the right and bottom edges, so the disc touches both
        // without crossing them.
        const Point centre{face.Right() - side * 0.45f, face.Bottom() - side * 0.45f};
        raster.FillCircle({centre.x + 1, centre.y + 1}, side * 0.45f, {0, 0, 0}, 0.5f);
        raster.FillCircle(centre, side * 0.45f, FromHex(badge->second.disc));
        raster.RimCircle(centre, side * 0.45f, 1, hole, 0.6f);
        // The square's half side of 0.32 against a radius of 0.45 puts its corners about on the
        // disc's rim, as 0.32 times 1.414 is 0.4525.
        lettering.Symbol(raster, {centre.x - side * 0.32f, centre.y - side * 0.32f, side * 0.64f, side * 0.64f}, badge->second.symbol, Style::Page, false);
    }
}
