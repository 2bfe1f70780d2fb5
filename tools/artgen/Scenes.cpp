/*
 * Paints one scene or small object into a fresh black raster. Scene wraps the raster in a Canvas
 * with its size, a seed and an accent colour, then runs the painter that the table in Subjects
 * holds for the order's subject. A painter lays its shapes from back to front, so a later shape
 * hides an earlier one and reordering calls changes the picture. Positions are mostly fractions of
 * width and height, and variation comes from Pick, so the same order gives the same picture.
 * Greying and dimming follow the painter. Ask IsSceneSubject first, because Scene throws for an
 * unknown subject.
 */
#include "Scenes.h"

#include "Emblems.h"
#include "Seeded.h"
#include "Style.h"

#include "generation/Fingerprint.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {
// A full circle in radians. Half of it, 3.1416, is written out where an arc covers the upper half
// of a picture, running from left over the top to right because y grows downward.
constexpr float Turn = 6.2832f;
constexpr float MarkSize = 64;  // below this a picture is a mark on a map

// What a painter works on. The raster is held by reference and must outlive the Canvas; w and h
// repeat its size as floats so that fractions need no casts.
struct Canvas {
    Raster& r;
    float w, h;
    // Goes to Pick together with an index. Painters give each kind of detail its own run of
    // indices, so changing an index moves that detail in existing pictures.
    uint64_t seed;
    Rgb accent;
};

using Painter = void (*)(Canvas&, const PictureOrder&, Lettering&);

// Fills the entire picture with square corners, so it has to come before anything else a painter
// draws.
void Gradient(Canvas& c, Rgb top, Rgb bottom) { c.r.FillRoundedBox({0, 0, c.w, c.h}, 0, top, bottom); }

// One star for about per pixels of the strip from the top down to the fraction bottom of the
// height: 640 by 480 with per=300 gives 307200 / 300 = 1024 stars, and bottom=0.6 gives 614. A
// strip smaller than per pixels gets none.
void Stars(Canvas& c, int per, float bottom = 1)
{
    const int count = int(c.w * c.h * bottom) / per;
    // Star i takes three choices in a row for x, y and strength, so star 0 uses indices 100 to 102
    // and star 1 uses 103 to 105.
    for (int i = 0; i < count; ++i)
        c.r.Blend(int(Pick(c.seed, 100 + 3 * i) * c.w), int(Pick(c.seed, 101 + 3 * i) * c.h * bottom), FromHex(0xD0DCFF),
                  0.25f + 0.6f * Pick(c.seed, 102 + 3 * i));
}

// A soft light: rings fading out from a bright middle.
void Glow(Canvas& c, Point at, float radius, Rgb colour, float strength)
{
    // Eight discs shrink from the full radius to an eighth of it. The middle lies under all eight
    // and the outermost ring under one, which makes the fade; strength 0.5 lays each disc at 0.11.
    for (int k = 8; k >= 1; --k) c.r.FillCircle(at, radius * float(k) / 8, colour, strength * 0.22f);
}

// A standing person seen against the light: head, rounded shoulders, a coat to the feet (a gown
// flares), and the light's rim on the upper left of the head and shoulder.
void Figure(Canvas& c, Point feet, float height, Rgb colour, bool gown = false, Rgb rim = {})
{
    // The whole body scales from height, measured up from the feet. At height 100 the head is 17
    // across, the shoulders begin about 22 below the top and spread 15 to each side.
    const float head = height * 0.085f, top = feet.y - height;
    const Point face{feet.x, top + head};
    const float shoulders = height * 0.15f, shoulderY = top + head * 2.6f, waist = height * 0.1f, hem = gown ? height * 0.24f : height * 0.12f;
    // The default black rim means no light at all, so a rim colour has to have some red, green or
    // blue in it to count.
    const bool lit = rim.r + rim.g + rim.b > 0;
    // The rim is the head and shoulders drawn first and shifted 1.5 pixels up and left. The body
    // painted over it leaves a thin lit edge; drawn afterwards it would cover the face.
    if (lit) {
        c.r.FillCircle({face.x - 1.5f, face.y - 1.5f}, head, rim, 0.7f);
        c.r.FillRoundedBox({feet.x - shoulders - 1.5f, shoulderY - 1.5f, shoulders * 2, height * 0.2f}, shoulders * 0.6f, rim, rim, 0.5f);
    }
    c.r.FillCircle(face, head, colour);
    // The neck starts at the middle of the face and runs 2 pixels into the shoulders, so no gap
    // opens between the shapes.
    c.r.FillRoundedBox({feet.x - head * 0.45f, face.y, head * 0.9f, shoulderY - face.y + 2}, 1, colour, colour);
    c.r.FillRoundedBox({feet.x - shoulders, shoulderY, shoulders * 2, height * 0.2f}, shoulders * 0.6f, colour, colour);
    // The coat begins a little below the shoulder line, narrows to the waist at 45% of the height
    // above the feet and widens again to the hem.
    c.r.FillPolygon({{feet.x - shoulders, shoulderY + height * 0.08f}, {feet.x + shoulders, shoulderY + height * 0.08f},
                     {feet.x + waist, feet.y - height * 0.45f}, {feet.x + hem, feet.y}, {feet.x - hem, feet.y}, {feet.x - waist, feet.y - height * 0.45f}},
                    colour);
}

// Depth comes from the drawing order: wall, window, shelves and lamps, then the barman, the
// counter that hides his legs, and last the guests in front of the counter.
void Bar(Canvas& c, const PictureOrder&, Lettering&)
{
    const Rgb warm = c.accent;
    Gradient(c, Mix(FromHex(0x1A1410), warm, 0.12f), FromHex(0x0A0806));
    // A window on space at the left, shelves of lit bottles behind the counter.
    const Box window{c.w * 0.04f, c.h * 0.1f, c.w * 0.22f, c.h * 0.4f};
    c.r.FillRoundedBox(window, 6, FromHex(0x03050C), FromHex(0x0A1020));
    // Forty stars take x from indices 200 to 239 and y from 260 to 299, so the two runs do not
    // meet. The frame drawn next covers stars that touch the window's edge.
    for (int i = 0; i < 40; ++i)
        c.r.FillCircle({window.x + Pick(c.seed, 200 + i) * window.w, window.y + Pick(c.seed, 260 + i) * window.h}, 0.8f, FromHex(0xD0DCFF), 0.8f);
    c.r.RimRoundedBox(window, 6, 3, FromHex(0x3A2E24));
    for (int shelf = 0; shelf < 3; ++shelf) {
        const float y = c.h * (0.2f + 0.13f * float(shelf));
        c.r.FillRoundedBox({c.w * 0.32f, y, c.w * 0.6f, c.h * 0.012f + 2}, 0, FromHex(0x5A4030), FromHex(0x3A2A20));
        // Fourteen bottles at steps of 0.04 run from 0.34 to 0.882 of the width, inside the shelf
        // that ends at 0.92. They grow upward from the shelf's top, so their differing heights
        // share one base line.
        for (int b = 0; b < 14; ++b) {
            const float x = c.w * (0.34f + 0.04f * float(b)), bh = c.h * (0.06f + 0.03f * Pick(c.seed, shelf * 20 + b));
            const Rgb glass = Mix(Mix(FromHex(0x3AA050), FromHex(0xC06A2A), Pick(c.seed, 40 + shelf * 20 + b)), warm, 0.3f);
            c.r.FillRoundedBox({x, y - bh, c.w * 0.022f, bh}, 2, Scale(glass, 1.3f), Scale(glass, 0.6f), 0.9f);
        }
    }
    for (int lamp = 0; lamp < 4; ++lamp) {
        const Point at{c.w * (0.2f + 0.22f * float(lamp)), c.h * 0.08f};
        c.r.Line({at.x, 0}, at, 1, FromHex(0x2A2018));
        Glow(c, at, c.h * 0.12f, warm, 0.5f);
        c.r.FillCircle(at, c.h * 0.018f + 1, Mix(warm, FromHex(0xFFFFFF), 0.6f));
    }
    // The barman behind the counter, guests on their stools before it.
    Figure(c, {c.w * 0.62f, c.h * 0.86f}, c.h * 0.46f, FromHex(0x140E0A), false, Scale(warm, 0.6f));
    c.r.FillRoundedBox({0, c.h * 0.66f, c.w, c.h * 0.34f}, 0, FromHex(0x3A2618), FromHex(0x120C08));
    c.r.Line({0, c.h * 0.66f}, {c.w, c.h * 0.66f}, 3, Mix(warm, FromHex(0xFFFFFF), 0.3f), 0.7f);
    // The guests' feet lie at 1.1 of the height, below the picture, so just their upper bodies
    // show. Heights of 0.5 to 0.62 put the tops of their heads between 0.48 and 0.6, above the
    // counter's edge at 0.66.
    for (int guest = 0; guest < 4; ++guest)
        Figure(c, {c.w * (0.1f + 0.25f * float(guest) + 0.06f * Pick(c.seed, 70 + guest)), c.h * 1.1f},
               c.h * (0.5f + 0.12f * Pick(c.seed, 80 + guest)), FromHex(0x050404), false, warm);
}

void Mission(Canvas& c, const PictureOrder&, Lettering&)
{
    Gradient(c, FromHex(0x081420), FromHex(0x020408));
    const Rgb holo = FromHex(0x4FD8F0);
    const Point centre{c.w / 2, c.h * 0.45f};
    // Taken from the shorter side so that the rings stay round and fit: with the centre at 0.45 of
    // the height, the outer ring reaches at most 0.83 and clears the table's rim at 0.85.
    const float radius = std::min(c.w, c.h) * 0.38f;
    Glow(c, centre, radius * 1.1f, holo, 0.25f);
    for (int ring = 1; ring <= 3; ++ring) c.r.RimCircle(centre, radius * float(ring) / 3, 1, holo, 0.5f);
    std::vector<Point> stars;
    for (int i = 0; i < 9; ++i) {
        // The distance runs from 0.2 to 0.95 of the radius, which keeps stars off the middle and
        // inside the outer ring.
        const float a = Turn * Pick(c.seed, 10 + i), d = radius * (0.2f + 0.75f * Pick(c.seed, 30 + i));
        stars.push_back({centre.x + d * std::cos(a), centre.y + d * std::sin(a)});
    }
    // Stars are joined in the order they were picked, as one unclosed route. The lines come before
    // the star discs, which then cover their ends.
    for (size_t i = 1; i < stars.size(); ++i) c.r.Line(stars[i - 1], stars[i], 1, holo, 0.45f);
    for (const Point& star : stars) c.r.FillCircle(star, 2.5f, Mix(holo, FromHex(0xFFFFFF), 0.5f));
    // The target.
    const Point target = stars[size_t(Pick(c.seed, 50) * 8.99f)];
    c.r.RimCircle(target, radius * 0.16f, 2, Style::Danger);
    // Four ticks a quarter turn apart run from 0.1 to 0.24 of the radius and so cross the ring at
    // 0.16, making a gunsight.
    for (float a = 0; a < Turn; a += Turn / 4)
        c.r.Line({target.x + radius * 0.1f * std::cos(a), target.y + radius * 0.1f * std::sin(a)},
                 {target.x + radius * 0.24f * std::cos(a), target.y + radius * 0.24f * std::sin(a)}, 2, Style::Danger);
    // The table's rim.
    c.r.FillPolygon({{c.w * 0.05f, c.h}, {c.w * 0.15f, c.h * 0.85f}, {c.w * 0.85f, c.h * 0.85f}, {c.w * 0.95f, c.h}}, FromHex(0x1A2838));
    c.r.Line({c.w * 0.15f, c.h * 0.85f}, {c.w * 0.85f, c.h * 0.85f}, 2, holo, 0.7f);
}

void Victory(Canvas& c, const PictureOrder&, Lettering&)
{
    Gradient(c, FromHex(0x0A1030), FromHex(0x3A2410));
    Stars(c, 300, 0.6f);
    // Dawn over the conquered world: a horizon lit from behind, rays, the fleet climbing away.
    const Point sun{c.w * 0.5f, c.h * 0.78f};
    // Twelve thin wedges fan over the upper half circle. The added 0.5 centres each in its
    // twelfth, so the first points 7.5 degrees above the left horizon and the last 7.5 degrees
    // above the right.
    for (int ray = 0; ray < 12; ++ray) {
        const float a = 3.1416f + 3.1416f * (float(ray) + 0.5f) / 12;
        c.r.FillPolygon({sun, {sun.x + c.w * std::cos(a - 0.05f), sun.y + c.w * std::sin(a - 0.05f)},
                         {sun.x + c.w * std::cos(a + 0.05f), sun.y + c.w * std::sin(a + 0.05f)}},
                        Style::Gold, 0.12f);
    }
    Glow(c, sun, c.h * 0.35f, FromHex(0xFFC060), 0.6f);
    // The world is a huge disc centred below the picture: 2.2 - 1.45 puts its top at 0.75 of the
    // height. The sun's centre at 0.78 is therefore just behind the horizon, provided the disc is
    // drawn after the rays and glow.
    c.r.FillCircle({c.w * 0.5f, c.h * 2.2f}, c.h * 1.45f, FromHex(0x1A1410));
    c.r.RimCircle({c.w * 0.5f, c.h * 2.2f}, c.h * 1.45f, 3, FromHex(0xFFD080), 0.8f);
    for (int ship = 0; ship < 5; ++ship) {
        // The distance from ship 2 sets the height, so the middle ship leads at 0.25 and the
        // outermost two trail at 0.49 of the height.
        const Point nose{c.w * (0.2f + 0.15f * float(ship)), c.h * (0.25f + 0.12f * float(std::abs(ship - 2)))};
        const float s = c.h * 0.05f;
        c.r.FillPolygon({nose, {nose.x - s * 0.6f, nose.y + s * 1.8f}, {nose.x, nose.y + s * 1.3f}, {nose.x + s * 0.6f, nose.y + s * 1.8f}}, FromHex(0x0A0C14));
        c.r.FillCircle({nose.x, nose.y + s * 1.5f}, s * 0.25f, FromHex(0xFFB060), 0.8f);
    }
    Star(c.r, {c.w * 0.5f, c.h * 0.14f}, c.h * 0.07f, c.accent);
}

void Explosion(Canvas& c, const PictureOrder&, Lettering&)
{
    Gradient(c, FromHex(0x04060C), FromHex(0x020308));
    Stars(c, 200);
    const Point centre{c.w * 0.5f, c.h * 0.5f};
    const float radius = std::min(c.w, c.h) * 0.42f;
    for (int k = 0; k < 16; ++k) {  // debris flung out
        // Debris lands between 0.9 and 1.4 of the fire's radius. That is up to 0.588 of the
        // shorter side from the centre, so some pieces may leave the picture.
        const float a = Turn * Pick(c.seed, 10 + k), d = radius * (0.9f + 0.5f * Pick(c.seed, 30 + k));
        const Point tip{centre.x + d * std::cos(a), centre.y + d * std::sin(a)};
        // Each streak starts halfway out, inside the fire's radius. The glows are painted later
        // and swallow the inner ends, so the streaks seem to come out of the blast.
        c.r.Line({centre.x + d * 0.5f * std::cos(a), centre.y + d * 0.5f * std::sin(a)}, tip, 1.5f, FromHex(0xFFB050), 0.7f);
        c.r.FillPolygon({tip, {tip.x + 4, tip.y + 1}, {tip.x + 1, tip.y + 4}}, FromHex(0x6A6A70));
    }
    // Three glows go from wide and red to small and nearly white. The order matters, because the
    // hottest light has to lie on top.
    Glow(c, centre, radius, FromHex(0xFF6020), 0.7f);
    Glow(c, centre, radius * 0.6f, FromHex(0xFFB040), 0.8f);
    Glow(c, centre, radius * 0.3f, FromHex(0xFFF4D0), 1.0f);
}

void Wedding(Canvas& c, const PictureOrder&, Lettering&)
{
    Gradient(c, Mix(FromHex(0x101830), c.accent, 0.2f), FromHex(0x080A10));
    Stars(c, 400, 0.5f);
    // An arch of lights in the faction's colour over the couple, petals in the air.
    const Point centre{c.w / 2, c.h * 0.86f};
    const float radius = c.h * 0.62f;
    // Counting to 20 inclusive gives 21 lamps, one at each foot of the arch. The arch is an
    // ellipse, 0.8 as wide as it is high to each side, and its top is at 0.86 - 0.62 = 0.24 of the
    // height.
    for (int k = 0; k <= 20; ++k) {
        const float a = 3.1416f + 3.1416f * float(k) / 20;
        const Point at{centre.x + radius * 0.8f * std::cos(a), centre.y + radius * std::sin(a)};
        Glow(c, at, c.h * 0.05f, c.accent, 0.5f);
        c.r.FillCircle(at, c.h * 0.014f + 1, Mix(c.accent, FromHex(0xFFFFFF), 0.6f));
    }
    Glow(c, {centre.x, c.h * 0.5f}, c.h * 0.35f, FromHex(0xFFE8C0), 0.35f);
    for (int k = 0; k < 24; ++k)
        c.r.FillCircle({c.w * Pick(c.seed, 300 + k), c.h * 0.8f * Pick(c.seed, 340 + k)}, 1.5f, FromHex(0xF8C8D8), 0.8f);
    // The floor is laid after the arch and covers the lower half of its end lamps. The couple
    // comes later still, with feet at 0.88, a little in front of the floor's far edge at 0.86.
    c.r.FillRoundedBox({0, c.h * 0.86f, c.w, c.h * 0.14f}, 0, FromHex(0x2A2030), FromHex(0x100C14));
    Figure(c, {c.w * 0.42f, c.h * 0.88f}, c.h * 0.48f, Mix(c.accent, FromHex(0x101420), 0.6f), false, FromHex(0xFFE8C0));
    Figure(c, {c.w * 0.58f, c.h * 0.88f}, c.h * 0.44f, FromHex(0xF4F0F4), true);
    // The joined hands are one short bar across the gap between the two figures, drawn last so
    // that it lies over both.
    c.r.Line({c.w * 0.46f, c.h * 0.62f}, {c.w * 0.54f, c.h * 0.62f}, c.h * 0.02f + 1, FromHex(0xF4F0F4));
}

void Hideout(Canvas& c, const PictureOrder&, Lettering&)
{
    Gradient(c, FromHex(0x0C0A0A), FromHex(0x1A120E));
    // Inside a hollowed rock: a landing pad in red lamplight, a ship at rest, the crossbones' pennant.
    const Box mouth{c.w * 0.1f, c.h * 0.08f, c.w * 0.8f, c.h * 0.4f};
    c.r.FillRoundedBox(mouth, c.w * 0.2f, FromHex(0x02030A), FromHex(0x060A18));
    for (int i = 0; i < 50; ++i)
        c.r.FillCircle({mouth.x + mouth.w * Pick(c.seed, 400 + i), mouth.y + mouth.h * Pick(c.seed, 460 + i)}, 0.8f, FromHex(0xD0DCFF), 0.7f);
    for (int rock = 0; rock < 14; ++rock) {
        const float x = c.w * Pick(c.seed, 10 + rock), y = c.h * (0.05f + 0.9f * Pick(c.seed, 30 + rock));
        // Rocks centred in the opening, or above it, are left out to keep the sky visible, so
        // fewer than 14 may appear. The margins of 20 and 10 pixels let rocks near the edge
        // overlap it and make it ragged.
        if (x > mouth.x + 20 && x < mouth.Right() - 20 && y < mouth.Bottom() - 10) continue;
        const float s = c.w * (0.08f + 0.1f * Pick(c.seed, 50 + rock));
        c.r.FillPolygon({{x - s, y}, {x - s * 0.4f, y - s * 0.8f}, {x + s * 0.5f, y - s * 0.6f}, {x + s, y + s * 0.2f}, {x, y + s * 0.7f}},
                        Mix(FromHex(0x3A2E28), FromHex(0x5A4A3E), Pick(c.seed, 70 + rock)));
    }
    // The far edge of the landing pad. Lamps, hull, legs and engine are measured from it, so the
    // ship moves with the pad; the pennant's pole has its own numbers, which end at the same 0.7.
    const float pad = c.h * 0.7f;
    c.r.FillPolygon({{c.w * 0.1f, pad + c.h * 0.15f}, {c.w * 0.25f, pad}, {c.w * 0.75f, pad}, {c.w * 0.9f, pad + c.h * 0.15f}}, FromHex(0x2A2A30));
    for (int k = 0; k < 6; ++k) {
        const Point lamp{c.w * (0.27f + 0.092f * float(k)), pad + 2};
        Glow(c, lamp, c.h * 0.03f, Style::Danger, 0.7f);
        c.r.FillCircle(lamp, 2, FromHex(0xFFA090));
    }
    // The ship at rest on the pad, seen from the side: hull, cockpit, fin and a cooling engine.
    const Point hull{c.w * 0.5f, pad - c.h * 0.07f};
    const float length = c.w * 0.56f, height = c.h * 0.07f;
    c.r.FillRoundedBox({hull.x - length / 2, hull.y - height / 2, length * 0.85f, height}, height * 0.4f, FromHex(0x6A5E60), FromHex(0x3A3234));
    // The body covers 0.85 of the length from the tail, so it ends at 0.35 ahead of the centre.
    // The nose wedge starts one pixel earlier to hide the seam.
    c.r.FillPolygon({{hull.x + length * 0.35f - 1, hull.y - height / 2}, {hull.x + length / 2, hull.y + height * 0.2f}, {hull.x + length * 0.35f - 1, hull.y + height / 2}},
                    FromHex(0x5A5052));
    c.r.FillPolygon({{hull.x - length * 0.45f, hull.y - height / 2}, {hull.x - length * 0.38f, hull.y - height * 1.6f}, {hull.x - length * 0.28f, hull.y - height * 1.6f},
                     {hull.x - length * 0.2f, hull.y - height / 2}},
                    FromHex(0x4A4042));
    c.r.FillRoundedBox({hull.x + length * 0.18f, hull.y - height * 0.45f, length * 0.14f, height * 0.4f}, height * 0.2f, FromHex(0x9FE8FF), FromHex(0x3A6A8A));
    c.r.Line({hull.x - length * 0.4f, hull.y - height * 0.45f}, {hull.x + length * 0.3f, hull.y - height * 0.45f}, 1, FromHex(0xA89A9A), 0.7f);
    Glow(c, {hull.x - length / 2, hull.y}, height * 0.8f, FromHex(0xFF9A3C), 0.5f);
    for (float leg : {-0.3f, 0.2f}) c.r.Line({hull.x + length * leg, hull.y + height / 2}, {hull.x + length * leg - 4, pad}, 2, FromHex(0x2A2426));
    const Point pole{c.w * 0.82f, c.h * 0.56f};
    c.r.Line(pole, {pole.x, pole.y + c.h * 0.14f}, 2, FromHex(0x8A8A8A));
    FactionShape(c.r, {pole.x + c.w * 0.04f, pole.y + c.h * 0.02f}, c.w * 0.04f, "pirate", Style::Danger);
}

void Anomaly(Canvas& c, const PictureOrder&, Lettering&)
{
    Gradient(c, FromHex(0x04040C), FromHex(0x020206));
    Stars(c, 180);
    const Point centre{c.w * 0.5f, c.h * 0.5f};
    const float reach = std::min(c.w, c.h) * 0.48f;
    for (int y = 0; y < int(c.h); ++y)
        for (int x = 0; x < int(c.w); ++x) {
            // Multiplying dy by 1.3 flattens the whirl. The distance is in units of reach, so d is
            // 1 at the nominal edge.
            const float dx = float(x) - centre.x, dy = (float(y) - centre.y) * 1.3f, d = std::sqrt(dx * dx + dy * dy) / reach;
            if (d > 1.2f) continue;
            // Twice the angle gives two arms, and d * 7 turns them further with distance, which
            // makes the spiral. The seed rotates the whole. The factor on the angle must stay a
            // whole number, or a seam shows where atan2 jumps from pi to -pi.
            const float arm = 0.5f + 0.5f * std::sin(std::atan2(dy, dx) * 2 + d * 7 + Pick(c.seed, 1) * Turn);
            // The fade is full up to d = 0.2 and falls to 0 at 1.2, the same limit where the loop
            // skips pixels, so the whirl has no hard rim. At d = 0.7 it is half.
            const float fade = std::clamp(1.2f - d, 0.0f, 1.0f) * arm;
            c.r.Blend(x, y, Mix(FromHex(0x6A2AC0), FromHex(0x3AE0C0), d), fade * 0.7f);
        }
    Glow(c, centre, reach * 0.25f, FromHex(0xE8F0FF), 0.8f);
}

void Artifact(Canvas& c, const PictureOrder&, Lettering&)
{
    // The shorter side decides, and 64 itself already counts as a full picture. A mark skips sky
    // and glow so that its ground stays the raster's black, and it fills more of the space.
    const bool mark = std::min(c.w, c.h) < MarkSize;
    if (!mark) {
        Gradient(c, FromHex(0x040810), FromHex(0x02040A));
        Stars(c, 180);
    }
    // A slender crystal of an unknown make, its runes glowing.
    const Point centre{c.w / 2, c.h / 2};
    const float s = std::min(c.w, c.h) * (mark ? 0.46f : 0.34f);
    const Rgb glow = Style::FactionColour("alien");
    if (!mark) Glow(c, centre, s * 1.4f, glow, 0.4f);
    c.r.FillPolygon({{centre.x, centre.y - s}, {centre.x + s * 0.4f, centre.y}, {centre.x, centre.y + s}, {centre.x - s * 0.4f, centre.y}}, FromHex(0x1A3A48));
    // The left half is painted again in a lighter tone over the dark lozenge, which gives the
    // crystal a lit face and an edge down the middle.
    c.r.FillPolygon({{centre.x, centre.y - s}, {centre.x - s * 0.4f, centre.y}, {centre.x, centre.y + s}}, FromHex(0x3A7A88));
    // Five runes at steps of 0.3 run from 0.6 above the centre to 0.6 below it. A mark has room
    // for two, at 0.6 above and at the centre.
    for (int k = 0; k < (mark ? 2 : 5); ++k) {
        const float y = centre.y - s * 0.6f + float(k) * s * (mark ? 0.6f : 0.3f);
        c.r.Line({centre.x - s * 0.12f, y}, {centre.x + s * 0.12f, y + s * 0.06f}, mark ? 1.0f : 2.0f, Mix(glow, FromHex(0xFFFFFF), 0.5f));
    }
}

// A compartment of crew combat seen from above, tinted by who holds it.
void Room(Canvas& c, const PictureOrder& order, Lettering&)
{
    static const std::map<std::string, uint32_t> holders = {{"red", 0xC83A32}, {"grey", 0x7A8088}, {"blue", 0x3A7AD8}};
    // A state that is not in the table gets the same grey as a missing one.
    auto holder = holders.find(order.Option("state", "grey"));
    const Rgb tint = FromHex(holder == holders.end() ? 0x7A8088 : holder->second);
    Gradient(c, Mix(FromHex(0x20242C), tint, 0.35f), Mix(FromHex(0x101216), tint, 0.25f));
    // The plates are 8 pixels apart whatever the picture's size, so a larger room shows more of
    // them.
    for (float x = 6; x < c.w; x += 8) c.r.Line({x, 0}, {x, c.h}, 1, FromHex(0x000000), 0.25f);  // deck plates
    for (float y = 6; y < c.h; y += 8) c.r.Line({0, y}, {c.w, y}, 1, FromHex(0x000000), 0.25f);
    const std::string area = order.Option("area");
    const Rgb thing = Mix(FromHex(0x9AA4B0), tint, 0.3f);
    if (area == "airlock") {
        c.r.RimCircle({c.w / 2, c.h / 2}, c.h * 0.3f, 4, thing);
        for (float a = 0; a < Turn; a += Turn / 6)
            c.r.Line({c.w / 2, c.h / 2}, {c.w / 2 + c.h * 0.28f * std::cos(a), c.h / 2 + c.h * 0.28f * std::sin(a)}, 2, thing, 0.8f);
    } else if (area == "corridor") {
        c.r.FillRoundedBox({c.w * 0.35f, 0, c.w * 0.3f, c.h}, 0, Scale(thing, 0.6f), Scale(thing, 0.5f));
        for (float y = 6; y < c.h; y += 14) c.r.FillCircle({c.w / 2, y}, 2, FromHex(0xFFF0C0));
    } else if (area == "cargo") {
        // Six crates in three columns and two rows: k % 3 is the column and k / 3, a whole
        // division, the row. Crate 4 is column 1, row 1, at 0.38 of the width and 0.55 of the
        // height.
        for (int k = 0; k < 6; ++k) {
            const Box crate{c.w * (0.1f + 0.28f * float(k % 3)), c.h * (0.15f + 0.4f * float(k / 3)), c.w * 0.22f, c.h * 0.3f};
            c.r.FillRoundedBox(crate, 2, Scale(thing, 1.1f), Scale(thing, 0.7f));
            c.r.Line({crate.x, crate.y}, {crate.Right(), crate.Bottom()}, 1, Scale(thing, 0.5f));
        }
    } else {  // the bridge: consoles round the captain's chair
        // This branch also takes a missing or unknown area. The angles run from 1.1 to 1.9 times
        // pi, so the five consoles arch over the chair on its upper side.
        for (int k = 0; k < 5; ++k) {
            const float a = 3.1416f * (1.1f + 0.2f * float(k));
            c.r.FillCircle({c.w / 2 + c.h * 0.38f * std::cos(a), c.h * 0.62f + c.h * 0.38f * std::sin(a)}, c.h * 0.08f, thing);
        }
        c.r.FillCircle({c.w / 2, c.h * 0.62f}, c.h * 0.1f, Scale(thing, 0.7f));
    }
    c.r.RimRoundedBox({0, 0, c.w, c.h}, 3, 2, Mix(tint, FromHex(0xFFFFFF), 0.3f));
}

// The boarded ship's plan, nose up: four compartments where crew combat's rooms lie over it
// (airlock, corridors, cargo bay and bridge, from the top), joined by a passage.
void Deck(Canvas& c, const PictureOrder&, Lettering&)
{
    Gradient(c, FromHex(0x060A12), FromHex(0x03050A));
    Stars(c, 300);
    const Rgb hull = FromHex(0x3A4658), line = FromHex(0x6A8AB0);
    // Hull, passage, rooms and engines are all placed from this line, so the plan shifts as one.
    // It lies left of the picture's centre, and the hull then spans 0.006 to 0.906 of the width.
    const float middle = c.w * 0.446f;  // the rooms' middle
    std::vector<Point> outline = {{middle, c.h * 0.03f}, {middle + c.w * 0.28f, c.h * 0.2f}, {middle + c.w * 0.32f, c.h * 0.8f},
                                  {middle + c.w * 0.46f, c.h * 0.92f}, {middle + c.w * 0.2f, c.h * 0.97f}, {middle - c.w * 0.2f, c.h * 0.97f},
                                  {middle - c.w * 0.44f, c.h * 0.92f}, {middle - c.w * 0.32f, c.h * 0.8f}, {middle - c.w * 0.28f, c.h * 0.2f}};
    c.r.FillPolygon(outline, Scale(hull, 1.1f));
    // The remainder brings the last point back to the first, closing the outline.
    for (size_t i = 0; i < outline.size(); ++i) c.r.Line(outline[i], outline[(i + 1) % outline.size()], 2, line);
    c.r.FillRoundedBox({middle - c.w * 0.06f, c.h * 0.12f, c.w * 0.12f, c.h * 0.8f}, 3, Scale(hull, 0.6f), Scale(hull, 0.5f));
    // These have to agree with where the room pictures are laid. Each frame encloses a room 0.162
    // high with 3 pixels to spare above and below; the first room ends at 0.297 and the next
    // starts at 0.34, so the passage shows between them.
    const float roomTops[] = {0.135f, 0.34f, 0.546f, 0.748f};  // of the picture's height
    for (float top : roomTops)
        c.r.RimRoundedBox({middle - c.w * 0.19f, c.h * top - 3, c.w * 0.38f, c.h * 0.162f + 6}, 4, 2, line, 0.9f);
    for (float side : {-1.0f, 1.0f}) Glow(c, {middle + side * c.w * 0.12f, c.h * 0.985f}, c.w * 0.06f, FromHex(0xFF9A3C), 0.7f);
}

// Map marks and small things on pure black.
void Mine(Canvas& c, const PictureOrder&, Lettering&)
{
    const Point centre{c.w / 2, c.h / 2};
    const float s = std::min(c.w, c.h) * 0.3f;
    // Eight horns, turned by up to one radian from the seed. They start at the centre and the body
    // covers all but the outer third; at 1.5 * 0.3 = 0.45 of the shorter side they stay inside the
    // picture.
    for (int k = 0; k < 8; ++k) {
        const float a = Turn * float(k) / 8 + Pick(c.seed, 1);
        c.r.Line(centre, {centre.x + s * 1.5f * std::cos(a), centre.y + s * 1.5f * std::sin(a)}, 2, FromHex(0x7A7E86));
    }
    c.r.FillCircle(centre, s, FromHex(0x4A4E56));
    c.r.FillCircle({centre.x - s * 0.3f, centre.y - s * 0.3f}, s * 0.45f, FromHex(0x8A8E96), 0.6f);
    c.r.FillCircle(centre, s * 0.25f, Style::Danger);
}

void Container(Canvas& c, const PictureOrder&, Lettering&)
{
    // No ground is painted here, nor in the mine or data marks: the raster's black has to remain,
    // as the map sees through it.
    const Box crate = Box{0, 0, c.w, c.h}.Inset(std::min(c.w, c.h) * 0.18f);
    c.r.FillRoundedBox(crate, 2, FromHex(0xB08A3A), FromHex(0x6A4A1A));
    c.r.RimRoundedBox(crate, 2, 1, Style::Gold);
    c.r.Line({crate.x, crate.CentreY()}, {crate.Right(), crate.CentreY()}, 1, FromHex(0x3A2A10));
    Star(c.r, {crate.Right() - 1, crate.y + 1}, std::min(c.w, c.h) * 0.15f, FromHex(0xFFF4C0));
}

void Data(Canvas& c, const PictureOrder&, Lettering&)
{
    const Box chip = Box{0, 0, c.w, c.h}.Inset(std::min(c.w, c.h) * 0.22f);
    // The pins are lines right through the chip, standing out 3 pixels above and below. The chip
    // painted over them leaves just the ends.
    for (float x = chip.x + 2; x < chip.Right() - 1; x += 3) c.r.Line({x, chip.y - 3}, {x, chip.Bottom() + 3}, 1, FromHex(0xC0A050));
    c.r.FillRoundedBox(chip, 1, FromHex(0x2A3A2A), FromHex(0x101810));
    c.r.FillRoundedBox(chip.Inset(chip.w * 0.28f), 1, Style::On, Scale(Style::On, 0.6f));
}

void Vial(Canvas& c, const PictureOrder&, Lettering&)
{
    // A phial of the drug on the bar's counter, glowing faintly green.
    Gradient(c, FromHex(0x1A1410), FromHex(0x060404));
    const Point at{c.w / 2, c.h * 0.55f};
    const float s = std::min(c.w, c.h) * 0.3f;
    Glow(c, at, s * 1.3f, Style::Good, 0.35f);
    // The counter follows the glow so that it cuts off the light below its edge.
    c.r.FillRoundedBox({0, c.h * 0.82f, c.w, c.h * 0.18f}, 0, FromHex(0x3A2618), FromHex(0x120C08));
    c.r.FillRoundedBox({at.x - s * 0.35f, at.y - s * 0.5f, s * 0.7f, s * 1.3f}, s * 0.2f, FromHex(0x6AF0A0), FromHex(0x1A7A40), 0.85f);
    // The stopper reaches down to 0.45 above the phial's centre and the glass begins at 0.5, so
    // they overlap without a gap.
    c.r.FillRoundedBox({at.x - s * 0.15f, at.y - s * 0.85f, s * 0.3f, s * 0.4f}, 2, FromHex(0x8A6A4A), FromHex(0x5A4030));
    c.r.Line({at.x - s * 0.22f, at.y - s * 0.4f}, {at.x - s * 0.22f, at.y + s * 0.6f}, 2, Style::Highlight, 0.5f);
}

// A company's works under the planet's sky: fields and domes, a mine's headframe, or a factory.
void Company(Canvas& c, const PictureOrder& order, Lettering&)
{
    // Just farm and mine are told apart; another trade, or none, gets the factory.
    const std::string trade = order.Option("trade");
    Gradient(c, FromHex(0x1A2A48), FromHex(0x6A5A4A));
    const float ground = c.h * 0.7f;
    c.r.FillRoundedBox({0, ground, c.w, c.h - ground}, 0, trade == "farm" ? FromHex(0x3A6A2A) : FromHex(0x4A3E34), FromHex(0x1A1810));
    if (trade == "farm") {
        // The rows spread out to the right: the left ends step by 8 pixels and the right ends by
        // 10, which gives the field some perspective.
        for (int row = 0; row < 6; ++row)
            c.r.Line({0, ground + 6 + float(row) * 8}, {c.w, ground + 2 + float(row) * 10}, 2, FromHex(0x7AAA3A), 0.6f);
        // Domes are translucent discs centred on the ground line, the middle one smaller at 0.13
        // of the height against 0.16.
        for (int dome = 0; dome < 3; ++dome) {
            const Point at{c.w * (0.25f + 0.25f * float(dome)), ground};
            c.r.FillCircle(at, c.h * (0.16f - 0.03f * float(dome % 2)), FromHex(0xA8D8F0), 0.55f);
            c.r.RimCircle(at, c.h * (0.16f - 0.03f * float(dome % 2)), 1.5f, FromHex(0xE8F8FF));
        }
    } else if (trade == "mine") {
        const float x = c.w * 0.4f;
        c.r.FillPolygon({{x - c.w * 0.1f, ground}, {x, ground - c.h * 0.45f}, {x + c.w * 0.1f, ground}}, FromHex(0x2A2420));
        c.r.Line({x - c.w * 0.05f, ground - c.h * 0.2f}, {x + c.w * 0.05f, ground - c.h * 0.2f}, 2, FromHex(0x2A2420));
        c.r.FillCircle({x, ground - c.h * 0.45f}, c.h * 0.05f, FromHex(0x6A5A4A));
        for (int heap = 0; heap < 3; ++heap)
            c.r.FillCircle({c.w * (0.65f + 0.12f * float(heap)), ground + 4}, c.h * (0.1f + 0.03f * float(heap)), FromHex(0x5A4A3A));
    } else {
        for (int hall = 0; hall < 3; ++hall)
            c.r.FillRoundedBox({c.w * (0.1f + 0.28f * float(hall)), ground - c.h * 0.22f, c.w * 0.24f, c.h * 0.22f}, 2, FromHex(0x3A3E48), FromHex(0x22242A));
        for (int stack = 0; stack < 2; ++stack) {
            const float x = c.w * (0.3f + 0.3f * float(stack));
            // A stack's foot is 0.2 of the height above the ground while the halls rise to 0.22,
            // so it sinks slightly behind no gap at the roof line.
            c.r.FillRoundedBox({x, ground - c.h * 0.5f, c.w * 0.05f, c.h * 0.3f}, 1, FromHex(0x4A4E58), FromHex(0x2A2E36));
            Glow(c, {x + c.w * 0.025f, ground - c.h * 0.55f}, c.h * 0.08f, FromHex(0x9A9AA0), 0.4f);
        }
    }
    Glow(c, {c.w * 0.85f, c.h * 0.2f}, c.h * 0.12f, FromHex(0xFFE0A0), 0.6f);
}

// The one list of what can be drawn: a new painter needs an entry here, and both functions below
// follow it. The map is built at the first call and kept.
const std::map<std::string, Painter>& Subjects()
{
    static const std::map<std::string, Painter> subjects = {
        {"bar", Bar},         {"mission", Mission}, {"victory", Victory},     {"explosion", Explosion},
        {"wedding", Wedding}, {"hideout", Hideout}, {"anomaly", Anomaly}, {"artifact", Artifact},
        {"room", Room},       {"deck", Deck},       {"mine", Mine},       {"container", Container}, {"data", Data},
        {"vial", Vial},       {"company", Company}};
    return subjects;
}
} // namespace

// Ask this before Scene for a name that may not be a subject.
bool IsSceneSubject(const std::string& name)
{
    return Subjects().count(name) > 0;
}

Raster Scene(const PictureOrder& order, Lettering& lettering)
{
    Raster r(order.width, order.height, {0, 0, 0});
    // Without a seed option the order's name is the seed, so differently named pictures of one
    // subject differ while each stays the same from run to run. Without a faction the accent is
    // the warning colour.
    Canvas c{r, float(order.width), float(order.height), generation::Fingerprint(order.Option("seed", order.name)),
             order.Has("accent") ? Style::FactionColour(order.Option("accent")) : Style::Warning};
    // at() throws std::out_of_range when the subject is missing or unknown, so nothing is returned
    // for such an order.
    Subjects().at(order.Option("subject"))(c, order, lettering);
    // Greying comes before the dimming, so the page colour laid over a backdrop keeps its own
    // tint.
    if (order.Option("look") == "grey") r.GreyOut();
    // A backdrop lies behind a screen's own words and buttons: dimmed, so that they read on it.
    if (order.Has("backdrop"))
        for (int y = 0; y < r.Height(); ++y)
            for (int x = 0; x < r.Width(); ++x) r.Blend(x, y, Style::Page, 0.55f);
    return r;
}
