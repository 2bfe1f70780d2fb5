/*
 * Paints the fittings of a window's frame, looked up by name in one table of painter functions.
 * IsFitting asks that table whether a name is known and DrawFitting runs the painter it holds, so
 * a new fitting needs its function and one entry there. The painters take their measures from the
 * raster they are given and share the helpers for channels, lights and grilles.
 */
#include "Fittings.h"

#include "Light.h"
#include "Style.h"

#include <algorithm>
#include <map>

namespace {
const Rgb Channel = FromHex(0x060A14);
const Rgb DimLed = Scale(Style::Accent, 0.32f);
const Rgb BeaconOff = FromHex(0x3A301A);
const Rgb Metal = FromHex(0x5A6A84);
constexpr float ChannelWidth = 10;
constexpr float LedPitch = 28;

// A channel cut into the glass: dark, its far wall catching the upper-left light.
void Groove(Raster& r, float x, float top, float bottom)
{
    // The corner radius is half the width, so both ends come out round; callers pass an end that
    // lies ChannelWidth beyond the slice to have the channel run straight off its edge.
    const Box channel{x - ChannelWidth / 2, top, ChannelWidth, bottom - top};
    r.FillRoundedBox(channel, ChannelWidth / 2, Channel, Channel);
    r.Line({channel.x + 1, top + ChannelWidth / 2}, {channel.x + 1, bottom - ChannelWidth / 2}, 1, Style::Page, 0.8f);
    r.Line({channel.Right() - 1, top + ChannelWidth / 2}, {channel.Right() - 1, bottom - ChannelWidth / 2}, 1, Style::Highlight, 0.18f);
}

void Leds(Raster& r, float x, float top, float bottom)
{
    // The first light sits half a pitch in: from 6 to 100 they fall at 20, 48 and 76, since 104 is
    // past the limit of 96.
    for (float y = top + LedPitch / 2; y < bottom - 4; y += LedPitch) {
        r.FillCircle({x, y}, 2.2f, DimLed);
        Glow(r, {x, y}, 6, Style::Accent, 0.12f);
    }
}

void Grille(Raster& r, const Box& box)
{
    // A slat is drawn when its 3 pixels fit whole: a box 36 high takes five, one of negative
    // height none.
    for (float y = box.y; y + 3 <= box.Bottom(); y += 7) {
        r.FillRoundedBox({box.x, y, box.w, 3}, 1.5f, Channel, Channel);
        r.Line({box.x + 2, y + 3.5f}, {box.Right() - 2, y + 3.5f}, 1, Style::Highlight, 0.08f);
    }
}

void Rail(Raster& r, bool)
{
    const float x = float(r.Width()) / 2, bottom = float(r.Height());
    Groove(r, x, 6, bottom + ChannelWidth);
    Leds(r, x, 6, bottom);
}

void RailEnd(Raster& r, bool)
{
    // On a low slice the channel shortens and the grille gets what is left: at 60 high the channel
    // ends at 21 and the grille has 15, room for two slats.
    const float w = float(r.Width()), x = w / 2, end = std::min(40.0f, float(r.Height()) * 0.35f);
    Groove(r, x, -ChannelWidth, end);
    Grille(r, {w * 0.25f, end + 14, w * 0.5f, std::min(36.0f, float(r.Height()) - end - 24)});
}

// A column of lamp bars in a glass housing, hung from a strut: gold, as the ring above it.
void Beacon(Raster& r, bool lit)
{
    const float w = float(r.Width()), h = float(r.Height()), x = w / 2;
    const float strut = 10;
    r.FillRoundedBox({x - 3, 0, 6, strut + 2}, 1, Scale(Metal, 1.2f), Scale(Metal, 0.7f));
    const Box housing{x - 16, strut, 32, h - strut - 8};
    r.FillRoundedBox({housing.x + 2, housing.y + 2, housing.w, housing.h}, 6, Style::Page, Style::Page, 0.5f);
    r.FillRoundedBox(housing, 6, lit ? FromHex(0x2A2414) : FromHex(0x121A2A), Channel);
    r.RimRoundedBox(housing, 6, 1.5f, lit ? Mix(Style::Gold, Metal, 0.4f) : Metal);
    const int bars = 6;
    // A slice 120 high gives a housing of 102, a pitch of 15 and bars 11 high; at 54 the bars
    // shrink to nothing.
    const float pitch = (housing.h - 12) / float(bars);
    for (int k = 0; k < bars; ++k) {
        const Box bar{housing.x + 6, housing.y + 6 + float(k) * pitch + 1, housing.w - 12, pitch - 4};
        r.FillRoundedBox(bar, 2, lit ? FromHex(0xFFF2C0) : Scale(BeaconOff, 1.2f), lit ? Style::Gold : BeaconOff);
        if (lit) Glow(r, {bar.CentreX(), bar.CentreY()}, bar.w * 0.9f, Style::Gold, 0.35f);
    }
    // The glass's reflection of the upper-left light.
    r.Line({housing.x + 4, housing.y + 6}, {housing.x + 4, housing.y + housing.h * 0.45f}, 1.5f, Style::Highlight, lit ? 0.35f : 0.2f);
}

// The menu's lamp at the foot of the rail above it, beside the last button.
void Lamp(Raster& r, bool lit)
{
    const float w = float(r.Width()), h = float(r.Height());
    const Point centre{std::min(w / 2, 25.0f) + 5, 36};
    Groove(r, std::min(w / 2, 25.0f), -ChannelWidth, centre.y);
    const float radius = std::min(16.0f, w / 2 - 6);
    r.FillCircle({centre.x + 2, centre.y + 2}, radius + 3, Style::Page, 0.5f);
    r.FillCircle(centre, radius + 3, Metal);
    r.RimCircle(centre, radius + 3, 1, Style::Highlight, 0.35f);
    r.FillCircle(centre, radius, lit ? FromHex(0x8FE4FF) : FromHex(0x0C1A2C));
    if (lit) {
        r.FillCircle(centre, radius * 0.55f, FromHex(0xEFFBFF));
        Glow(r, centre, radius * 2.6f, Style::Accent, 0.55f);
    }
    r.FillCircle({centre.x - radius * 0.35f, centre.y - radius * 0.35f}, radius * 0.22f, Style::Highlight, lit ? 0.8f : 0.35f);
    Grille(r, {centre.x - radius, centre.y + radius + 14, radius * 2, std::min(40.0f, h - centre.y - radius - 22)});
}

using Painter = void (*)(Raster&, bool);

const std::map<std::string, Painter>& Painters()
{
    // Built on the first call and kept. The painters share one signature, so rail and railend take
    // the flag and ignore it.
    static const std::map<std::string, Painter> painters = {{"rail", Rail}, {"railend", RailEnd}, {"beacon", Beacon}, {"lamp", Lamp}};
    return painters;
}
} // namespace

bool IsFitting(const std::string& name)
{
    return Painters().count(name) > 0;
}

void DrawFitting(Raster& r, const std::string& name, bool lit)
{
    // Throws std::out_of_range for a name not in the table, so ask IsFitting first.
    Painters().at(name)(r, lit);
}
