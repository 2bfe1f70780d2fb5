#include "Regalia.h"

#include "Emblems.h"
#include "Seeded.h"
#include "Style.h"

#include "generation/Fingerprint.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {
constexpr float UniformSide = 300;  // the uniform's own units: the status screen's panel
const Rgb Silver = FromHex(0xC9CED8);
const Rgb Shirt = FromHex(0xE8E4DA);

// A civilian's jacket by standing 1..10: from a worn spacer's coat to a magnate's suit.
const uint32_t CivilianCloth[10] = {0x4A3E34, 0x4E4A44, 0x3A4048, 0x3C3A46, 0x2E3A44,
                                    0x34302E, 0x2A2E3A, 0x26262C, 0x1E2230, 0x18181C};

// The civilian standing: the option, or the number of the row's range.
int Standing(const PictureOrder& order)
{
    return std::clamp(order.Has("standing") ? std::stoi(order.Option("standing")) : order.value, 1, 10);
}

Rgb Cloth(const PictureOrder& order)
{
    static const std::map<std::string, uint32_t> cloth = {
        {"federation", 0x1C2A4E}, {"outerrim", 0x4A3F2A}, {"coalition", 0x1E3A2A}, {"dedivez", 0x34182F}};
    auto it = cloth.find(order.Option("accent"));
    if (it != cloth.end()) return FromHex(it->second);
    return FromHex(CivilianCloth[Standing(order) - 1]);
}

Rgb Lapel(Rgb cloth) { return Scale(cloth, 1.22f); }

// The ranks a board shows, from the ensign's single pip (1) through the commodore (7) to the admiral's
// gold board; NoRank is the high scores' badge for a rank outside them.
constexpr int NoRank = 0, Commander = 5, Admiral = 8, LastRank = 8;

// The rank by its insignia code, or for a row of numbered badges (0 for the first rank, 8 for a rank
// outside the table) by the number.
int RankOf(const PictureOrder& order)
{
    if (!order.Has("rank")) return order.value >= 0 && order.value < LastRank ? order.value + 1 : NoRank;
    const std::string code = order.Option("rank");
    static const std::map<std::string, int> ranks = {{"ensign", 1}, {"2ndLt", 2}, {"1stLt", 3}, {"Lt", 4},
                                                     {"Comm", Commander}, {"Capt", 6}, {"Adm", Admiral}};
    auto it = ranks.find(code);
    return it == ranks.end() ? NoRank : it->second;
}

Rgb RankMetal(int rank) { return rank >= Commander ? Style::Gold : Silver; }

// A shoulder board across the box with the rank's marks: a pip for the ensign, one to three bars for
// the lieutenants, one to three of the faction's shapes in gold for commander, captain and commodore,
// and the admiral's board all gold. A board without a rank is bare and dashed, plainly none of them.
void Board(Raster& r, const Box& box, int rank, const std::string& faction, Rgb cloth)
{
    const float radius = box.h * 0.35f;
    const Point middle{box.CentreX(), box.CentreY()};
    if (rank == NoRank) {
        r.FillRoundedBox(box, radius, Mix(cloth, {0, 0, 0}, 0.2f), Mix(cloth, {0, 0, 0}, 0.4f));
        for (float x = box.x + radius; x < box.Right() - radius; x += box.w * 0.12f)
            r.Line({x, box.y + 1}, {x + box.w * 0.06f, box.y + 1}, 1, Silver, 0.5f), r.Line({x, box.Bottom() - 1}, {x + box.w * 0.06f, box.Bottom() - 1}, 1, Silver, 0.5f);
        r.Line({middle.x - box.w * 0.12f, middle.y}, {middle.x + box.w * 0.12f, middle.y}, std::max(1.5f, box.h * 0.1f), Silver, 0.6f);
        return;
    }
    r.FillRoundedBox({box.x + 1, box.y + 1.5f, box.w, box.h}, radius, {0, 0, 0}, {0, 0, 0}, 0.45f);  // shadow, light from the upper left
    const Rgb board = rank == Admiral ? Scale(Style::Gold, 0.75f) : Mix(cloth, {0, 0, 0}, 0.35f);
    r.FillRoundedBox(box, radius, Scale(board, 1.3f), Scale(board, 0.85f));
    const Rgb metal = RankMetal(rank);
    r.RimRoundedBox(box, radius, std::max(1.0f, box.h * 0.08f), rank == Admiral ? Scale(Style::Gold, 1.2f) : Scale(metal, 0.8f));
    const float step = box.w * 0.16f;
    if (rank == 1) {
        r.FillCircle({box.Right() - box.w * 0.2f, middle.y}, box.h * 0.18f, metal);
    } else if (rank < Commander) {
        for (int k = 0; k < rank - 1; ++k) {
            const float x = box.Right() - box.w * 0.2f - float(k) * step;
            r.Line({x, box.y + box.h * 0.22f}, {x, box.Bottom() - box.h * 0.22f}, std::max(1.5f, box.w * 0.06f), metal);
        }
    } else {
        // The shapes stand apart however small the board: an admiral's four never run together.
        const int shapes = rank == Admiral ? 4 : rank - Commander + 1;
        const float size = std::min(box.h * 0.3f, step * 0.42f);
        for (int k = 0; k < shapes; ++k)
            FactionShape(r, {box.Right() - box.w * 0.18f - float(k) * step * 1.05f, middle.y}, size, faction, rank == Admiral ? Scale(board, 0.4f) : metal);
        if (rank == Commander) r.Line({box.x + box.w * 0.3f, box.y + box.h * 0.25f}, {box.x + box.w * 0.3f, box.Bottom() - box.h * 0.25f}, 1.5f, metal);
    }
    r.FillCircle({box.x + box.h * 0.45f, middle.y}, box.h * 0.12f, Scale(metal, 0.9f));  // the button
}

// One side of the ribbon's stripes, mirrored about its middle: colours from the faction's accent,
// gold, white and a few flag colours, chosen by the ribbon's seed.
std::vector<std::pair<float, Rgb>> Stripes(uint64_t seed, Rgb accent)
{
    const Rgb palette[] = {accent, Style::Gold, FromHex(0xF2F0EA), FromHex(0xB8202A), FromHex(0x2040A0),
                           FromHex(0x208040), FromHex(0x181818), Scale(accent, 0.5f)};
    std::vector<std::pair<float, Rgb>> stripes;
    const int count = 2 + int(Pick(seed, 1) * 3);
    float sum = 0;
    for (int k = 0; k < count; ++k) {
        const float width = 0.5f + Pick(seed, 10 + k);
        stripes.push_back({width, palette[size_t(Pick(seed, 20 + k) * 7.99f)]});
        sum += width;
    }
    for (auto& stripe : stripes) stripe.first /= sum;
    return stripes;
}

void StripedBand(Raster& r, const Box& band, uint64_t seed, Rgb accent)
{
    const auto stripes = Stripes(seed, accent);
    float at = 0;
    for (const auto& [width, colour] : stripes) {
        for (float side : {-1.0f, 1.0f}) {
            const float from = band.CentreX() + side * band.w / 2 * at, to = band.CentreX() + side * band.w / 2 * (at + width);
            r.FillRoundedBox({std::min(from, to), band.y, std::fabs(to - from) + 0.5f, band.h}, 0, Scale(colour, 1.1f), Scale(colour, 0.8f));
        }
        at += width;
    }
}

void Wing(Raster& r, Point root, float span, float height, float side, Rgb metal)
{
    for (int feather = 0; feather < 4; ++feather) {
        const float reach = span * (1.0f - 0.18f * float(feather));
        const float y = root.y - height * 0.35f + float(feather) * height * 0.22f;
        r.FillPolygon({{root.x, root.y - height * 0.2f + float(feather) * height * 0.15f}, {root.x + side * reach, y - height * 0.12f},
                       {root.x + side * reach * 0.9f, y + height * 0.14f}, {root.x, root.y + height * 0.15f}},
                      Scale(metal, 1.0f - 0.08f * float(feather)));
    }
}
} // namespace

Raster UniformChest(const PictureOrder& order, Lettering&)
{
    const Rgb cloth = Cloth(order);
    Raster r(order.width, order.height, cloth);
    // The status screen lays the uniform 3 pixels up and left of its panel's corner: the cloth runs on
    // past the uniform's own square by `bleed` pixels, so that it reaches the panel's far edges.
    const float bleed = order.Has("bleed") ? std::stof(order.Option("bleed")) : 0;
    const float sx = (float(order.width) - bleed) / UniformSide, sy = (float(order.height) - bleed) / UniformSide;
    const float right = float(order.width), bottom = float(order.height);
    auto at = [&](float x, float y) { return Point{x * sx, y * sy}; };
    const std::string faction = order.Option("accent");
    const bool civilian = faction.empty(), commander = order.Option("cut") == "com", female = order.Option("sex") == "female";
    const int standing = Standing(order);

    // The sleeve beyond the armhole lies in the shadow of the light from the upper left.
    r.FillPolygon({at(252, 66), {right, at(0, 74).y}, {right, bottom}, {at(246, 0).x, bottom}, at(230, 180)}, Scale(cloth, 0.78f));
    for (float k = 0; k < 1; k += 0.05f) {
        const float x0 = 252 - 22 * std::sin(k * 3.1416f) - 6 * k, y0 = 66 + (234 + bleed) * k;
        const float x1 = 252 - 22 * std::sin((k + 0.05f) * 3.1416f) - 6 * (k + 0.05f), y1 = 66 + (234 + bleed) * (k + 0.05f);
        r.Line(at(x0, y0), at(x1, y1), 2 * sx, Scale(cloth, 0.55f));
    }
    r.Line(at(62, 22), at(252, 66), 2 * sx, Scale(cloth, 0.6f));  // the shoulder seam
    // The neck: a shirt in the corner, a tie or a scarf, then the lapel that carries the collar insignia.
    r.FillPolygon({at(0, 0), at(64, 0), at(0, 24)}, Shirt);
    const Rgb tie = civilian ? Mix(FromHex(0x8A2030), FromHex(0x204A8A), Pick(generation::Fingerprint(order.name), 1))
                             : Scale(Style::FactionColour(faction), 0.7f);
    if (female)
        r.FillPolygon({at(0, 6), at(30, 0), at(12, 20), at(0, 22)}, tie);
    else
        r.FillPolygon({at(0, 4), at(10, 0), at(16, 10), at(0, 22)}, tie);
    r.FillPolygon({at(0, 22), at(62, 0), at(96, 0), at(58, 100), at(0, female ? 104 : 112)}, Lapel(cloth));
    const Rgb piping = commander ? Style::Gold : faction == "dedivez" ? Style::FactionColour("dedivez") : Scale(cloth, 0.55f);
    r.Line(at(96, 0), at(58, 100), (commander ? 3 : 2) * sx, piping);
    r.Line(at(58, 100), at(0, female ? 104 : 112), (commander ? 3 : 2) * sx, piping);
    // Buttons down the front, lit on their upper left.
    const Rgb button = civilian ? Scale(cloth, 0.6f) : commander || faction == "federation" ? Style::Gold : Silver;
    for (float y : {132.0f, 176.0f, 220.0f, 264.0f}) {
        r.FillCircle(at(37, y + 1), 6 * sx, {0, 0, 0}, 0.4f);
        r.FillCircle(at(36, y), 5.5f * sx, button);
        r.FillCircle(at(34.5f, y - 1.5f), 2 * sx, Style::Highlight, 0.5f);
    }
    if (commander)  // the admiral's cords from the shoulder round under the arm
        for (int cord = 0; cord < 3; ++cord)
            for (float k = 0; k < 1; k += 0.04f) {
                const float x0 = 214 + 14 * std::sin(k * 3.1416f) + float(cord) * 4, y0 = 84 + 100 * k + float(cord) * 6;
                const float x1 = 214 + 14 * std::sin((k + 0.04f) * 3.1416f) + float(cord) * 4, y1 = 84 + 100 * (k + 0.04f) + float(cord) * 6;
                r.Line(at(x0, y0), at(x1, y1), 2.5f * sx, Scale(Style::Gold, 1.0f - 0.12f * float(cord)));
            }
    if (faction == "dedivez")  // the crest's triangles down the sleeve
        for (int k = 0; k < 4; ++k) FactionShape(r, at(272, 120 + 44 * float(k)), 9 * sx, "dedivez", Scale(Style::FactionColour("dedivez"), 0.6f));
    if (civilian) {
        // A breast pocket; the better the standing, the finer the suit: a patch on the sleeve of the
        // poorest, a pocket square and a gold pin on the best.
        r.Line(at(130, 150), at(200, 146), 2 * sx, Scale(cloth, 0.6f));
        if (standing <= 3) r.FillRoundedBox({at(258, 190).x, at(258, 190).y, 30 * sx, 40 * sy}, 6 * sx, Scale(cloth, 1.3f), Scale(cloth, 1.1f));
        if (standing >= 6) r.FillPolygon({at(150, 148), at(166, 136), at(178, 147)}, Shirt);
        if (standing >= 9) Star(r, at(80, 60), 7 * sx, Style::Gold);
    }
    return r;
}

Raster Insignia(const PictureOrder& order, Lettering&)
{
    const Rgb cloth = Cloth(order);
    const bool collar = order.Option("place") == "collar";
    const float w = float(order.width), h = float(order.height);
    Raster r(order.width, order.height, collar ? Lapel(cloth) : cloth);
    const int rank = RankOf(order);
    const std::string faction = order.Option("accent");
    if (!collar) {
        Board(r, Box{0, 0, w, h}.Inset(std::min(w, h) * 0.16f), rank, faction, cloth);
        return r;
    }
    // A collar tab in the faction's colour, with one to three pips of its shape.
    const Rgb tab = Scale(Style::FactionColour(faction), 0.55f);
    const std::vector<Point> outline = {{w * 0.12f, h * 0.2f}, {w * 0.88f, h * 0.2f}, {w * 0.78f, h * 0.82f}, {w * 0.22f, h * 0.82f}};
    std::vector<Point> shadow = outline;
    for (Point& p : shadow) p.x += 1, p.y += 1.5f;
    r.FillPolygon(shadow, {0, 0, 0}, 0.4f);
    r.FillPolygon(outline, tab);
    r.Line(outline[0], outline[1], 1, Scale(tab, 1.6f), 0.8f);
    const int pips = rank <= 1 ? 1 : rank < Commander ? rank - 1 : std::min(3, rank - Commander + 1);
    for (int k = 0; k < pips; ++k)
        FactionShape(r, {w * 0.5f + (float(k) - float(pips - 1) / 2) * w * 0.2f, h * 0.5f}, h * 0.16f, faction, RankMetal(rank));
    return r;
}

Raster Ribbon(const PictureOrder& order, Lettering&)
{
    const float w = float(order.width), h = float(order.height);
    Raster r(order.width, order.height, {0, 0, 0});
    StripedBand(r, {0, 0, w, h}, generation::Fingerprint(order.Option("seed", order.name)), Style::FactionColour(order.Option("accent")));
    r.FillRoundedBox({0, 0, w, h * 0.4f}, 0, Style::Highlight, Style::Highlight, 0.12f);
    r.RimRoundedBox({0, 0, w, h}, 0, 1, {0, 0, 0}, 0.6f);
    return r;
}

Raster Medal(const PictureOrder& order, Lettering&)
{
    const float w = float(order.width), h = float(order.height);
    Raster r(order.width, order.height, Cloth(order));
    const Rgb accent = Style::FactionColour(order.Option("accent"));
    const std::string medal = order.Option("medal", "silver");
    // The ribbon it hangs from, folded to a point.
    const Box band{w * 0.2f, 0, w * 0.6f, h * 0.4f};
    Raster ribbon(int(band.w) + 1, int(band.h) + 1, {0, 0, 0});
    StripedBand(ribbon, {0, 0, band.w, band.h}, generation::Fingerprint(order.Option("seed", order.name)), accent);
    const std::vector<Point> fold = {{band.x, 0}, {band.Right(), 0}, {band.Right(), band.h * 0.8f}, {w / 2, band.h}, {band.x, band.h * 0.8f}};
    r.FillPolygon(fold, {0, 0, 0});
    for (int y = 0; y < int(band.h); ++y)
        for (int x = int(band.x); x < int(band.Right()); ++x) {
            const float fx = float(x) + 0.5f - band.x, fy = float(y) + 0.5f;
            const float edge = fx < band.w / 2 ? band.h * 0.8f + (band.h * 0.2f) * fx / (band.w / 2)
                                               : band.h - (band.h * 0.2f) * (fx - band.w / 2) / (band.w / 2);
            if (fy < edge - 0.5f) r.Blend(x, y, ribbon.At(std::min(ribbon.Width() - 1, int(fx)), y), 1);
        }
    const Point centre{w / 2 + 0.5f, h * 0.68f};
    const float size = std::min(w * 0.42f, h * 0.3f);
    const Rgb metal = medal == "silver" ? Silver : Style::Gold;
    const Point shadow{centre.x + 1, centre.y + 1.5f};
    if (medal == "honour") {
        r.FillCircle(shadow, size, {0, 0, 0}, 0.45f);
        r.FillCircle(centre, size, Scale(Style::Gold, 0.8f));
        r.RimCircle(centre, size, std::max(1.0f, size * 0.18f), Style::Gold);
        r.FillCircle(centre, size * 0.62f, Scale(accent, 0.8f));
        Star(r, centre, size * 0.55f, Scale(Style::Gold, 1.15f));
    } else {
        Star(r, shadow, size * 1.15f, {0, 0, 0}, 0.45f);
        Star(r, centre, size * 1.15f, Scale(metal, 0.75f));
        Star(r, {centre.x - 0.5f, centre.y - 0.5f}, size * 1.0f, metal);
        r.FillCircle(centre, size * 0.25f, Scale(accent, 0.9f));
    }
    return r;
}

Raster Wings(const PictureOrder& order, Lettering&)
{
    const float w = float(order.width), h = float(order.height);
    Raster r(order.width, order.height, Cloth(order));
    const std::string faction = order.Option("accent");
    const Rgb metal = faction == "federation" || faction == "dedivez" ? Style::Gold : Silver;
    const Point middle{w / 2, h / 2};
    for (float side : {-1.0f, 1.0f}) {
        Wing(r, {middle.x + 1 + side * h * 0.3f, middle.y + 1.5f}, w * 0.42f, h, side, {0, 0, 0});
        Wing(r, {middle.x + side * h * 0.3f, middle.y}, w * 0.42f, h, side, metal);
    }
    FactionShape(r, middle, h * 0.36f, faction, Scale(Style::FactionColour(faction), 0.9f));
    r.RimCircle(middle, h * 0.38f, 1, Scale(metal, 0.8f));
    return r;
}

// The place on the chest where the medals hang: plain cloth of the tunic, so that the medals lie on
// the uniform itself.
Raster AwardPlace(const PictureOrder& order, Lettering&)
{
    return Raster(order.width, order.height, Cloth(order));
}

Raster RankBadge(const PictureOrder& order, Lettering&)
{
    const float w = float(order.width), h = float(order.height);
    Raster r(order.width, order.height, Style::Ground);
    r.FillRoundedBox({0, 0, w, h}, Style::Radius(w, h), Style::GlassTop, Style::GlassBottom);
    r.RimRoundedBox({0, 0, w, h}, Style::Radius(w, h), 1, Mix(Style::PanelRim, Style::FactionColour(order.Option("accent")), 0.6f));
    const Rgb cloth = Cloth(order);
    r.FillRoundedBox(Box{0, 0, w, h}.Inset(5), 4, Scale(cloth, 1.1f), Scale(cloth, 0.8f));
    Board(r, {w * 0.12f, h * 0.32f, w * 0.76f, h * 0.36f}, RankOf(order), order.Option("accent"), cloth);
    return r;
}
