#include "Faces.h"

#include "Bust.h"
#include "Cities.h"
#include "Emblems.h"
#include "Fittings.h"
#include "Glyphs.h"
#include "Light.h"
#include "Logotype.h"
#include "People.h"
#include "Places.h"
#include "Posters.h"
#include "Regalia.h"
#include "Scenes.h"
#include "Ships.h"
#include "Space.h"
#include "Style.h"
#include "WindowGround.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

namespace {
constexpr int LeastCapHeight = 11;   // a caption's capitals at 1:1, the least that reads at a glance
constexpr int LargestCaption = 22;
constexpr float WideFace = 1.6f;     // wider than this, a glyph stands left of the words
constexpr float GlyphInset = 0.08f;  // of a face's inside, round a glyph that stands alone
constexpr float WordsClearOfRim = 2;  // pixels between the rim and words as wide as the face

enum class Look { Normal, Lit, Grey, On, Off, OnLit, Dim };

Look LookOf(const PictureOrder& order)
{
    static const std::map<std::string, Look> looks = {
        {"", Look::Normal}, {"lit", Look::Lit}, {"grey", Look::Grey}, {"on", Look::On}, {"off", Look::Off}, {"onlit", Look::OnLit},
        {"dim", Look::Dim}};
    return looks.at(order.Option("look"));
}

struct FaceColours {
    Rgb top, bottom, rim, words;
};

FaceColours ColoursOf(Look look, Rgb accent)
{
    switch (look) {
    case Look::Lit:
    case Look::On: return {Style::LitTop, Style::LitBottom, Mix(accent, Style::LitRim, 0.6f), Style::Highlight};
    // A switch that is on, under the mouse: brighter still than on, its rim the light itself.
    case Look::OnLit: return {Mix(Style::LitTop, Style::LitRim, 0.22f), Mix(Style::LitBottom, Style::LitTop, 0.45f), Style::LitRim, Style::Highlight};
    case Look::Grey:
        return {Scale(Desaturate(Style::GlassTop, 0.9f), 0.8f), Scale(Desaturate(Style::GlassBottom, 0.9f), 0.8f),
                Desaturate(Scale(accent, 0.45f), 0.9f), Style::DimWords};
    // Dim: a face that stands back behind a lit neighbour, as a rung not reached below the one reached.
    case Look::Off:
    case Look::Dim: return {Scale(Style::GlassTop, 0.75f), Scale(Style::GlassBottom, 0.75f), Scale(accent, 0.5f), Style::DimWords};
    case Look::Normal: break;
    }
    return {Style::GlassTop, Style::GlassBottom, accent, Style::Words};
}

Rgb AccentOf(const PictureOrder& order)
{
    return Style::FactionColour(order.Option("accent"));
}

// The smallest size a caption may take: its capitals LeastCapHeight tall.
int SmallestWords(Lettering& lettering)
{
    return lettering.SizeForCapHeight(LeastCapHeight);
}

int CaptionSize(Lettering& lettering, const Box& box)
{
    return std::clamp(int(box.h * 0.42f), SmallestWords(lettering), LargestCaption);
}

// The glass every face is made of: gradient, rim, and the upper-left light along its top edge.
void Glass(Raster& r, const Box& face, const FaceColours& colours, float rimWidth)
{
    const float radius = Style::Radius(face.w, face.h);
    r.FillRoundedBox(face, radius, colours.top, colours.bottom);
    r.RimRoundedBox(face, radius, rimWidth, colours.rim);
    if (face.h >= 10)
        r.Line({face.x + radius, face.y + rimWidth + 0.5f}, {face.Right() - radius, face.y + rimWidth + 0.5f}, 1,
               Style::Highlight, 0.18f);
}

// Words and glyph in the face's middle: the glyph left of the words on a wide face, above them on a
// tall one. A face marked `icon` is its glyph alone (its words name it for the contact sheet and the
// tests); any other face shows its words at a caption's size or, when they do not fit, is refused so
// that the catalogue gives shorter ones.
void Content(Raster& r, Lettering& lettering, const PictureOrder& order, const Box& inside, const Box& rimmed, const FaceColours& colours)
{
    const std::string glyph = order.Option("glyph");
    const std::string& words = order.words;
    const int least = SmallestWords(lettering);
    const Rgb hole = Mix(colours.top, colours.bottom, 0.5f);
    if (!glyph.empty() && (words.empty() || order.Has("icon"))) {
        DrawGlyph(r, lettering, glyph, inside.Inset(std::min(inside.w, inside.h) * GlyphInset), colours.words, hole);
        return;
    }
    if (glyph.empty()) {
        lettering.Fit(r, inside, words, colours.words, CaptionSize(lettering, inside), least);
        return;
    }
    const int largest = CaptionSize(lettering, {0, 0, 0, std::min(inside.h, 40.0f)});
    // The words leave the lower right corner to a kind's badge.
    const float badge = order.Option("kind").empty() ? 0 : BadgeSide(rimmed) * 0.9f;
    if (inside.w >= inside.h * WideFace) {
        const float side = std::min(inside.h, inside.w * 0.3f);
        const Box text{inside.x + side + 3, inside.y, inside.w - side - 3 - badge, inside.h};
        if (lettering.FittingSize(text, words, largest, least) > 0) {
            DrawGlyph(r, lettering, glyph, {inside.x, inside.CentreY() - side / 2, side, side}, colours.words, hole);
            lettering.Fit(r, text, words, colours.words, largest, least);
            return;
        }
    } else {
        // Under the glyph, across the face's whole width but clear of its rim, on one line or two,
        // leaving the glyph at least a line's height.
        const float line = float(least) * 1.25f;
        for (const float textHeight : {line, 2 * line}) {
            const Box text{rimmed.x + WordsClearOfRim, inside.Bottom() - textHeight,
                           rimmed.w - 2 * WordsClearOfRim - badge, textHeight};
            if (inside.h - textHeight < line || lettering.FittingSize(text, words, largest, least) == 0) continue;
            DrawGlyph(r, lettering, glyph, {inside.x, inside.y, inside.w, inside.h - textHeight}, colours.words, hole);
            lettering.Fit(r, text, words, colours.words, largest, least);
            return;
        }
    }
    // No room for both: the words alone, or refused.
    lettering.Fit(r, inside, words, colours.words, CaptionSize(lettering, inside), least);
}

Raster Button(const PictureOrder& order, Lettering& lettering)
{
    const float w = float(order.width), h = float(order.height);
    // A keyed face floats over whatever lies under it: the game leaves out the black of its corners.
    Raster r(order.width, order.height, order.Has("keyed") ? Rgb{0, 0, 0} : Style::Ground);
    const Look look = LookOf(order);
    const FaceColours colours = ColoursOf(look, AccentOf(order));
    // Lit, a face keeps its size and its words their place: a brighter glass and a wider rim say so.
    // A face that lies in its window's ground, where the row says, stands on that ground inside the
    // window's frame.
    Box face{0, 0, w, h};
    if (const auto place = WindowPlaceOf(order)) {
        PaintWindowGround(r, *place);
        face = InsideWindowFrame(*place, order.width, order.height);
    }
    const float rim = Style::RimWidth(w, h);
    const bool hovered = look == Look::Lit || look == Look::OnLit;
    Glass(r, face, colours, hovered ? rim + 1 : rim);
    const float padding = std::clamp(std::min(w, h) * 0.12f, 1.0f, 8.0f) + rim;
    Box inside = face.Inset(padding);
    if (look == Look::On || look == Look::Off || look == Look::OnLit) {
        // A lamp in the upper right says which state the switch is in; under the mouse it glows.
        const float lamp = std::clamp(std::min(w, h) * 0.09f, 2.0f, 5.0f);
        const Point at{face.Right() - padding - lamp, face.y + padding + lamp};
        if (look == Look::OnLit) Glow(r, at, lamp * 3.5f, Style::On, 0.7f);
        r.FillCircle(at, lamp, look == Look::Off ? Style::Off : Style::On);
        if (inside.w > inside.h * WideFace) inside.w -= 2 * lamp + 2;
    }
    if (order.Has("wordsleft")) {
        // The words start where the screen sets its label on the same face, so that a row of such
        // faces and the one label read as one column.
        const float left = std::stof(order.Option("wordsleft"));
        const Box words{left, inside.y, inside.Right() - left, inside.h};
        lettering.Fit(r, words, order.words, colours.words, CaptionSize(lettering, words), SmallestWords(lettering),
                      Typeface::Caption, WordsAlign::Left);
    } else {
        Content(r, lettering, order, inside, face.Inset(rim + 1), colours);
    }
    DrawBadges(r, lettering, face.Inset(rim), order.Option("level"), order.Option("kind"), Mix(colours.top, colours.bottom, 0.5f));
    // Greyed, nothing on the face keeps a colour: a glyph's flame or a badge's gold would look lit.
    if (look == Look::Grey)
        for (int y = 0; y < r.Height(); ++y)
            for (int x = 0; x < r.Width(); ++x) r.Blend(x, y, Desaturate(r.At(x, y), 1), 1);
    return r;
}

Raster Panel(const PictureOrder& order, Lettering& lettering)
{
    const float w = float(order.width), h = float(order.height);
    Raster r(order.width, order.height, Style::Ground);
    const Box whole{0, 0, w, h};
    if (order.Has("bare")) {
        // A slice that joins its neighbours and the window's ground into one surface: the part of the
        // window's ground under it where the row says where it lies, else the whole ground of a window
        // of its own size (a flat glass would read as a slab); lit, it glows faintly, or lights its
        // fitting.
        const bool lit = LookOf(order) == Look::Lit;
        PaintWindowGround(r, *WindowPlaceOf(order));
        if (order.Has("fitting"))
            DrawFitting(r, order.Option("fitting"), lit);
        else if (lit)
            r.FillRoundedBox(whole, 0, Mix(Style::Ground, Style::LitTop, 0.35f), Mix(Style::Ground, Style::LitBottom, 0.35f), 0.8f);
    } else {
        Glass(r, whole.Inset(std::min(w, h) >= 40 ? 2 : 0), {Style::GlassTop, Style::GlassBottom, Mix(Style::PanelRim, AccentOf(order), order.Has("accent") ? 0.7f : 0.0f), Style::Words},
              Style::RimWidth(w, h));
    }
    // Faint console lines on a framed panel, every fourth row.
    for (int y = 6; !order.Has("bare") && y < order.height - 4; y += 4)
        r.Line({4, float(y) + 0.5f}, {w - 4, float(y) + 0.5f}, 1, Style::Highlight, 0.025f);
    if (!order.words.empty()) {
        const float titleHeight = std::min(h - 4, std::max(14.0f, std::min(28.0f, h * 0.12f)));
        // An empty slot says so in its middle, quietly, where what it stands for would be.
        const bool middle = order.Has("middle");
        lettering.Fit(r, {6, middle ? (h - titleHeight) / 2 : 4, w - 12, titleHeight}, order.words,
                      middle ? Style::DimWords : Style::Words, CaptionSize(lettering, {0, 0, 0, titleHeight * 1.6f}),
                      SmallestWords(lettering));
    }
    return r;
}

// The ground of a whole window of that size.
Raster Ground(const PictureOrder& order, Lettering&)
{
    Raster r(order.width, order.height, Style::Ground);
    PaintWindowGround(r, *WindowPlaceOf(order));
    return r;
}

float Fraction(const PictureOrder& order)
{
    const int of = std::stoi(order.Option("of", std::to_string(order.last)));
    const int from = order.Has("of") ? 0 : order.first;
    if (order.value < 0 || of <= from) return 0;
    return std::clamp(float(order.value - from) / float(of - from), 0.0f, 1.0f);
}

Rgb FillColour(const PictureOrder& order, float fraction)
{
    const std::string fill = order.Option("fill", "shield");
    if (fill == "xp") return Style::Gold;
    if (fill == "hull") return fraction < 0.5f ? Mix(Style::Danger, Style::Warning, fraction * 2) : Mix(Style::Warning, Style::Good, fraction * 2 - 1);
    if (fill == "accent") return AccentOf(order);
    return FromHex(0x49B6F2);  // shields
}

Raster Bar(const PictureOrder& order, Lettering& lettering)
{
    const float w = float(order.width), h = float(order.height);
    Raster r(order.width, order.height, Style::Ground);
    const Box track = Box{0, 0, w, h}.Inset(std::min(w, h) >= 8 ? 1 : 0);
    const float radius = std::min(3.0f, std::min(track.w, track.h) / 2);
    r.FillRoundedBox(track, radius, FromHex(0x05080E), FromHex(0x111A2A));
    const float fraction = Fraction(order);
    const Rgb fill = FillColour(order, fraction);
    const bool upright = h > w;
    if (fraction > 0) {
        const Box filled = upright ? Box{track.x, track.Bottom() - track.h * fraction, track.w, track.h * fraction}
                                   : Box{track.x, track.y, track.w * fraction, track.h};
        r.FillRoundedBox(filled, radius, Scale(fill, 1.25f), Scale(fill, 0.7f));
    }
    // A light rim all round: a bar that stands on a panel reads as sitting on it, not cut by it.
    r.RimRoundedBox(track, radius, 1, Mix(Style::PanelRim, Style::Accent, 0.45f));
    // Tick marks every tenth, so that a glance reads the level. They hang from the top (lying bars)
    // or stand out from the left (upright ones), inside the rim, which stays whole.
    const float rimGap = 2;
    for (int tick = 1; tick < 10 && std::max(w, h) >= 60; ++tick) {
        const float at = float(tick) / 10;
        if (upright)
            r.Line({track.x + rimGap, track.Bottom() - track.h * at}, {track.x + track.w * 0.3f, track.Bottom() - track.h * at}, 1, Style::Page, 0.6f);
        else
            r.Line({track.x + track.w * at, track.y + rimGap}, {track.x + track.w * at, track.y + track.h * 0.3f}, 1, Style::Page, 0.6f);
    }
    if (!order.words.empty() && std::min(w, h) >= 11)
        lettering.Fit(r, track.Inset(1), order.words, Style::Words, std::clamp(int(std::min(w, h) * 0.7f), 8, 16), 8);
    return r;
}

Raster Count(const PictureOrder& order, Lettering& lettering)
{
    const float w = float(order.width), h = float(order.height);
    Raster r(order.width, order.height, Style::Ground);
    Glass(r, {0, 0, w, h}, ColoursOf(Look::Normal, AccentOf(order)), 1);
    const Box inside = Box{0, 0, w, h}.Inset(3);
    if (order.Has("of")) {
        const int of = std::stoi(order.Option("of"));
        const bool upright = h > w;
        const float step = (upright ? inside.h : inside.w) / float(std::max(1, of));
        const float radius = std::max(1.5f, std::min(step * 0.38f, (upright ? inside.w : inside.h) * 0.38f));
        for (int i = 0; i < of; ++i) {
            const float along = (float(i) + 0.5f) * step;
            const Point centre = upright ? Point{inside.CentreX(), inside.Bottom() - along} : Point{inside.x + along, inside.CentreY()};
            if (i < order.value)
                r.FillCircle(centre, radius, Style::Gold);
            else
                r.RimCircle(centre, radius, 1, Style::PanelRim);
        }
        return r;
    }
    const std::string words = order.words.empty() ? std::to_string(order.value) : order.words;
    lettering.Fit(r, inside, words, order.value > 0 ? Style::Gold : Style::DimWords, CaptionSize(lettering, inside) + 4, SmallestWords(lettering));
    return r;
}

Raster Logo(const PictureOrder& order, Lettering& lettering)
{
    const float w = float(order.width), h = float(order.height);
    Raster r(order.width, order.height, Style::Ground);
    const Rgb accent = AccentOf(order);
    Glass(r, {0, 0, w, h}, ColoursOf(LookOf(order), Mix(Style::PanelRim, accent, 0.8f)), Style::RimWidth(w, h));
    const Box inside = Box{0, 0, w, h}.Inset(std::max(3.0f, std::min(w, h) * 0.08f));
    const int least = SmallestWords(lettering);
    // The words beside the emblem on a wide face, else under it on one line or two.
    Box emblem = inside, text{};
    if (!order.words.empty() && inside.h >= 40) {
        const Box beside{inside.x + inside.h + 4, inside.y, inside.w - inside.h - 4, inside.h};
        if (inside.w >= inside.h * WideFace && lettering.FittingSize(beside, order.words, CaptionSize(lettering, beside), least) > 0) {
            emblem = {inside.x, inside.y, inside.h, inside.h}, text = beside;
        } else {
            for (const float share : {0.3f, 0.45f}) {
                text = {inside.x - 2, inside.Bottom() - inside.h * share, inside.w + 4, inside.h * share};
                if (lettering.FittingSize(text, order.words, CaptionSize(lettering, text), least) > 0) break;
            }
            emblem.h -= text.h;
        }
    }
    const std::string glyph = order.Option("glyph");
    if (glyph.empty()) {
        Emblem(r, lettering, emblem.Inset(std::min(emblem.w, emblem.h) * 0.06f), order.Option("accent"), accent);
    } else {
        // The faction's shape as a seal behind what the logo stands for.
        const Point centre{emblem.CentreX(), emblem.CentreY()};
        const float radius = std::min(emblem.w, emblem.h) * 0.47f;
        const Rgb field = StruckShape(r, centre, radius, order.Option("accent"), Scale(accent, 0.8f));
        const float side = std::min(emblem.w, emblem.h) * 0.6f;
        DrawGlyph(r, lettering, glyph, {centre.x - side / 2, centre.y - side / 2, side, side}, Style::Words, field);
    }
    if (text.w > 0) lettering.Fit(r, text, order.words, Style::Words, CaptionSize(lettering, text), least);
    return r;
}

Raster Check(const PictureOrder& order, Lettering& lettering)
{
    const float w = float(order.width), h = float(order.height);
    Raster r(order.width, order.height, Style::Ground);
    const float side = std::min(w, h) - 2;
    const Box box{1, (h - side) / 2, side, side};
    r.FillRoundedBox(box, 2, FromHex(0x05080E), FromHex(0x111A2A));
    r.RimRoundedBox(box, 2, 1, Style::Accent);
    if (LookOf(order) == Look::On)
        DrawGlyph(r, lettering, "ok", box.Inset(side * 0.12f), Style::On, FromHex(0x111A2A));
    if (!order.words.empty() && w > side + 20)
        lettering.Fit(r, {side + 6, 0, w - side - 8, h}, order.words, Style::Words, CaptionSize(lettering, {0, 0, 0, h}), SmallestWords(lettering));
    return r;
}

Raster Frame(const PictureOrder& order, Lettering&)
{
    const float w = float(order.width), h = float(order.height);
    Raster r(order.width, order.height, Style::Ground);
    const Box whole = Box{0, 0, w, h}.Inset(2);
    const Rgb rim = Mix(Style::PanelRim, AccentOf(order), order.Has("accent") ? 0.9f : 0.3f);
    if (order.Has("accent")) r.GlowRoundedBox(whole, Style::Radius(w, h), 2, rim, 0.7f);
    r.RimRoundedBox(whole, Style::Radius(w, h), Style::RimWidth(w, h) + 1, rim);
    return r;
}

// A radar sweep with the blips of a reinforcement closing in: the row's number is the stage, from the
// edge (first) to the middle (last); accent=player for one's own, pirate for the enemy's. An `idle`
// scope, of the side that has no reinforcements coming, is the same scope dimmed and empty.
Raster Radar(const PictureOrder& order, Lettering& lettering)
{
    const float w = float(order.width), h = float(order.height);
    const bool idle = order.Has("idle");
    Raster r(order.width, order.height, Style::Ground);
    const Rgb scope = FromHex(0x3CE08A);
    const float light = idle ? 0.5f : 1.0f;
    r.FillRoundedBox({0, 0, w, h}, 4, FromHex(0x04140C), FromHex(0x020A06));
    const Point centre{w * 0.3f, h / 2};
    const float reach = w * 0.65f;
    for (int ring = 1; ring <= 3; ++ring) r.RimCircle(centre, reach * float(ring) / 3, 1, scope, 0.35f * light);
    r.Line({0, centre.y}, {w, centre.y}, 1, scope, 0.25f * light);
    if (idle) {
        r.Line({centre.x, 0}, {centre.x, h}, 1, scope, 0.25f * light);
    } else {
        const float stages = float(std::max(1, order.last - order.first));
        const float closing = float(order.value - order.first) / stages;  // 0 far away, 1 arrived
        const Rgb blip = AccentOf(order);
        for (int k = 0; k < 3; ++k) {
            const float distance = reach * (0.92f - 0.85f * closing) + float(k) * 5;
            const float angle = -0.35f + 0.35f * float(k);
            r.FillCircle({centre.x + distance * std::cos(angle), centre.y + distance * std::sin(angle)}, 3.5f, blip);
        }
    }
    r.FillCircle(centre, idle ? 2 : 3, Mix(FromHex(0x04140C), scope, light));
    r.RimRoundedBox({0, 0, w, h}, 4, 1, Style::PanelRim);
    if (!order.words.empty())
        lettering.Fit(r, {4, h - 18, w - 8, 16}, order.words, idle ? Mix(Style::Words, scope, 0.45f) : Style::Words,
                      std::clamp(int(h * 0.16f), 9, 14), 8);
    return r;
}

// A round glass badge in a warm glow, on black that the game leaves out, for a mark the screen
// prints over it; the words only name it.
Raster Badge(const PictureOrder& order, Lettering&)
{
    const float w = float(order.width), h = float(order.height);
    Raster r(order.width, order.height, Rgb{0, 0, 0});
    const Point centre{w / 2, h / 2};
    const float radius = std::min(w, h) / 2;
    const float disc = radius * 0.72f;
    for (float glow = radius; glow > disc; glow -= 1)
        r.FillCircle(centre, glow, Style::Warning, 0.22f * (1 - (glow - disc) / (radius - disc)));
    r.FillCircle(centre, disc, Style::GlassBottom);
    r.FillCircle({centre.x - disc * 0.12f, centre.y - disc * 0.12f}, disc * 0.85f, Style::GlassTop, 0.8f);
    r.RimCircle(centre, disc, std::max(2.0f, disc * 0.07f), Style::Gold);
    r.RimCircle({centre.x - 1, centre.y - 1}, disc - std::max(2.0f, disc * 0.07f), 1, Style::Highlight, 0.35f);
    return r;
}

using Painter = Raster (*)(const PictureOrder&, Lettering&);

const std::map<std::string, Painter>& Painters()
{
    static const std::map<std::string, Painter> painters = {{"panel", Panel}, {"ground", Ground}, {"button", Button}, {"bar", Bar},
                                                            {"count", Count}, {"logo", Logo},     {"check", Check},
                                                            {"frame", Frame},
                                                            {"planet", Planet}, {"ship", Ship},
                                                            {"radar", Radar}, {"badge", Badge}, {"portrait", Portrait},
                                                            {"uniform", UniformChest}, {"insignia", Insignia},
                                                            {"ribbon", Ribbon}, {"medal", Medal}, {"wings", Wings},
                                                            {"awardplace", AwardPlace}, {"rankbadge", RankBadge},
                                                            {"scene", Scene}, {"poster", Poster}, {"city", City},
                                                            {"logotype", Logotype}, {"space", Space}, {"star", StarMark}};
    return painters;
}
} // namespace

void CheckOrder(const PictureOrder& order)
{
    auto fail = [&](const std::string& what) { throw std::runtime_error(order.source + ": " + what); };
    if (!Painters().count(order.kind)) fail("no kind \"" + order.kind + "\"");
    static const std::set<std::string> looks = {"", "lit", "grey", "on", "off", "onlit", "dim"};
    if (!looks.count(order.Option("look"))) fail("no look \"" + order.Option("look") + "\"");
    if (order.kind == "planet" && !IsPlanetClass(order.Option("class", "rock"))) fail("no planet class \"" + order.Option("class") + "\"");
    if (order.Has("glyph") && !IsGlyphName(order.Option("glyph"))) fail("no glyph \"" + order.Option("glyph") + "\"");
    if (!IsLevelBadge(order.Option("level"))) fail("no level badge \"" + order.Option("level") + "\"");
    if (!IsKindBadge(order.Option("kind"))) fail("no kind badge \"" + order.Option("kind") + "\"");
    if (order.Has("icon") && !order.Has("glyph")) fail("an icon needs its glyph");
    if (order.Has("dress") && !IsDress(order.Option("dress"))) fail("no dress \"" + order.Option("dress") + "\"");
    if (!IsHat(order.Option("hat"))) fail("no hat \"" + order.Option("hat") + "\"");
    if (order.kind == "scene" && !IsSceneSubject(order.Option("subject"))) fail("no subject \"" + order.Option("subject") + "\"");
    if (order.kind == "city" && !IsCityStyle(order)) fail("no such towers, sky or ground");
    if (order.Has("wordsleft")) {
        const std::string left = order.Option("wordsleft");
        if (order.kind != "button" || left.empty() || left.find_first_not_of("0123456789") != std::string::npos ||
            std::stoi(left) >= order.width)
            fail("words start at \"" + left + "\", not a place on a face of this width");
    }
    if (order.Has("fitting") && !IsFitting(order.Option("fitting"))) fail("no fitting \"" + order.Option("fitting") + "\"");
    WindowPlaceOf(order);  // throws when the picture does not lie inside its window
    if (order.kind == "poster" && !IsPosterSubject(order.Option("subject"))) fail("no subject \"" + order.Option("subject") + "\"");
}

Raster DrawPicture(const PictureOrder& order, Lettering& lettering)
{
    CheckOrder(order);
    return Painters().at(order.kind)(order, lettering);
}
