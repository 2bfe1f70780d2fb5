/*
 * Paints a picture of one subject in layers from back to front, so a later shape covers an earlier
 * one and the order of calls inside a painter matters. Poster makes the raster, bundles it with
 * its size, a seed and the lettering in a Stage, and finds the painter in the Subjects table. The
 * painters place things by fractions of the picture and share helpers for skies, glows, ships,
 * rocks and shields. Scattered details come from Pick, called with the stage's seed and a number
 * that tells one choice from another, so renumbering them rearranges the picture.
 */
#include "Posters.h"

#include "Emblems.h"
#include "People.h"
#include "Seeded.h"
#include "Strokes.h"
#include "Style.h"

#include "generation/Fingerprint.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {
constexpr float Pi = 3.14159265f;
const Rgb Ours = FromHex(0x5A9CF0);    // the player's ships, as on the fleet screen
const Rgb Theirs = FromHex(0xE0503C);  // the enemy's
const Rgb Starlight = FromHex(0xD0DCFF);

// What a painter needs to draw one picture. The raster and the lettering are borrowed, so a Stage
// must not outlive the Poster call that made it; a const Stage can still be drawn on, because its
// members are references.
struct Stage {
    Raster& r;
    float w, h;
    uint64_t seed;
    Lettering& lettering;
    // Turns fractions of the picture into pixels: At(0.5, 0.5) on a 200 by 100 picture is (100,
    // 50).
    Point At(float x, float y) const { return {x * w, y * h}; }
    // The shorter side, used as the unit for sizes so that ships and circles keep their shape and
    // fit on a wide or a tall picture alike.
    float U() const { return std::min(w, h); }
};

using Painter = void (*)(const Stage&, const PictureOrder&);

// Fills the whole picture, so it has to come before anything else a painter draws. Each star uses
// three numbers in a row for its x, y and brightness: 100, 101 and 102 for the first, 103 to 105
// for the second.
void Sky(const Stage& s, Rgb top, Rgb bottom, int stars)
{
    s.r.FillRoundedBox({0, 0, s.w, s.h}, 0, top, bottom);
    for (int i = 0; i < stars; ++i)
        s.r.Blend(int(Pick(s.seed, 100 + 3 * i) * s.w), int(Pick(s.seed, 101 + 3 * i) * s.h), Starlight, 0.3f + 0.6f * Pick(s.seed, 102 + 3 * i));
}

void Glow(const Stage& s, Point at, float radius, Rgb colour, float strength)
{
    for (int k = 8; k >= 1; --k) s.r.FillCircle(at, radius * float(k) / 8, colour, strength * 0.2f);
}

// A ship seen from above, nose along `angle`, lit on its upper left.
void Craft(const Stage& s, Point at, float size, float angle, Rgb paint)
{
    // The hull is given in ship units, along the nose and across it, then turned and scaled. As y
    // grows downwards, a negative angle points the nose up: at -Pi / 2 the tip p(1, 0) lands
    // exactly `size` pixels above `at`.
    const float ca = std::cos(angle), sa = std::sin(angle);
    auto p = [&](float along, float across) { return Point{at.x + (along * ca - across * sa) * size, at.y + (along * sa + across * ca) * size}; };
    const std::vector<Point> hull = {p(1, 0), p(0.2f, 0.22f), p(-0.2f, 0.75f), p(-0.7f, 0.8f), p(-0.55f, 0.25f), p(-0.8f, 0.15f),
                                     p(-0.8f, -0.15f), p(-0.55f, -0.25f), p(-0.7f, -0.8f), p(-0.2f, -0.75f), p(0.2f, -0.22f)};
    std::vector<Point> shadow = hull;
    // The shadow is shifted in picture space, after the turn, so it falls to the lower right
    // whatever way the ship is heading.
    for (Point& q : shadow) q.x += size * 0.08f, q.y += size * 0.08f;
    s.r.FillPolygon(shadow, {0, 0, 0}, 0.5f);
    s.r.FillPolygon(hull, paint);
    s.r.FillPolygon({p(0.9f, 0), p(0.2f, -0.2f), p(-0.6f, -0.2f), p(-0.55f, 0)}, Mix(paint, Style::Highlight, 0.35f));
    s.r.FillCircle(p(0.35f, 0), size * 0.12f, FromHex(0xBFEFFF));
    Glow(s, p(-0.85f, 0), size * 0.3f, FromHex(0xFF9A3C), 0.6f);
}

// A rock lit from the upper left.
void Rock(const Stage& s, Point at, float size, int index)
{
    // Nine corners 40 degrees apart, each at its own distance, make the uneven outline; a Pick of
    // 0.5 puts a corner at 0.9 of the size. Each index owns a block of ten numbers, 510 to 519 for
    // index 1, so more than ten corners would share values with the next rock.
    std::vector<Point> outline;
    for (int k = 0; k < 9; ++k) {
        const float a = float(k) * 2 * Pi / 9, d = size * (0.75f + 0.3f * Pick(s.seed, 500 + index * 10 + k));
        outline.push_back({at.x + d * std::cos(a), at.y + d * std::sin(a)});
    }
    s.r.FillPolygon(outline, FromHex(0x4A4038));
    Ellipse(s.r, {at.x - size * 0.25f, at.y - size * 0.25f}, size * 0.55f, size * 0.45f, FromHex(0x8A7A68), 0.8f);
    s.r.FillCircle({at.x + size * 0.2f, at.y + size * 0.15f}, size * 0.14f, FromHex(0x2A241E), 0.8f);
}

void SpikedMine(const Stage& s, Point at, float size)
{
    // The spikes run from the centre and the body is drawn over them, leaving only the outer 0.45
    // of the size in sight. The minimum width keeps them visible on tiny mines: at size 4 the
    // computed 0.72 pixels becomes 1.5.
    for (int k = 0; k < 8; ++k) {
        const float a = float(k) * Pi / 4 + 0.2f;
        s.r.Line(at, {at.x + size * 1.45f * std::cos(a), at.y + size * 1.45f * std::sin(a)}, std::max(1.5f, size * 0.18f), FromHex(0x7A7E86));
    }
    s.r.FillCircle(at, size, FromHex(0x4A4E56));
    s.r.FillCircle({at.x - size * 0.3f, at.y - size * 0.3f}, size * 0.45f, FromHex(0x9A9EA6), 0.6f);
    Glow(s, at, size * 0.6f, Style::Danger, 0.8f);
    s.r.FillCircle(at, size * 0.22f, FromHex(0xFF8070));
}

// Part of a shield's edge, from one angle to another in radians; 0 to 2 * Pi closes it. Four arcs
// step inwards by 2 pixels and fade from 0.5 to 0.2, so the radius has to be more than 6 pixels
// for the innermost one to exist.
void Bubble(const Stage& s, Point at, float radius, Rgb colour, float from, float to)
{
    for (int k = 0; k < 4; ++k) Arc(s.r, at, radius - float(k) * 2, from, to, 2, colour, 0.5f - 0.1f * float(k));
}

void Advantage(const Stage& s, const PictureOrder&)
{
    // The star, our ship and the enemy lie roughly on one diagonal, which is what puts the enemy
    // in our shadow.
    Sky(s, FromHex(0x101830), FromHex(0x04060C), 90);
    Glow(s, s.At(0.18f, 0.18f), s.U() * 0.45f, FromHex(0xFFE6A0), 0.9f);
    s.r.FillCircle(s.At(0.18f, 0.18f), s.U() * 0.1f, FromHex(0xFFF8E0));
    Craft(s, s.At(0.42f, 0.38f), s.U() * 0.17f, 0.5f, Ours);
    Craft(s, s.At(0.75f, 0.75f), s.U() * 0.1f, -2.6f, Scale(Theirs, 0.45f));  // dazzled, in our shadow
    for (int k = 0; k < 5; ++k) s.r.Line(s.At(0.5f, 0.5f), s.At(0.72f + 0.03f * float(k), 0.68f + 0.02f * float(k)), 1, Style::Gold, 0.35f);
}

void Ambush(const Stage& s, const PictureOrder&)
{
    Sky(s, FromHex(0x06080E), FromHex(0x020306), 70);
    Craft(s, s.At(0.22f, 0.72f), s.U() * 0.11f, -0.3f, Ours);
    const Point rock = s.At(0.66f, 0.4f);
    // The three ships step down and to the right along the rock's lower left side. They are drawn
    // before it, so the rock hides whatever part of them its outline reaches.
    for (int k = 0; k < 3; ++k) Craft(s, {rock.x - s.U() * (0.28f - 0.12f * float(k)), rock.y + s.U() * (0.2f + 0.1f * float(k))}, s.U() * 0.08f, 2.6f, Theirs);
    Rock(s, rock, s.U() * 0.32f, 1);
    for (int k = 0; k < 3; ++k) {  // eyes in the dark behind the rock
        const Point glint{rock.x - s.U() * 0.3f + float(k) * s.U() * 0.1f, rock.y - s.U() * 0.3f + float(k) * s.U() * 0.05f};
        Glow(s, glint, s.U() * 0.035f, Style::Danger, 0.9f);
    }
}

void Asteroids(const Stage& s, const PictureOrder&)
{
    Sky(s, FromHex(0x0A0C14), FromHex(0x030408), 120);
    // Positions, sizes and outlines take separate ranges of numbers, so a rock's size does not
    // follow from its place. Our ship comes last and stays in full view even where a rock lies
    // under it.
    for (int k = 0; k < 11; ++k)
        Rock(s, s.At(0.08f + 0.84f * Pick(s.seed, 10 + k), 0.08f + 0.84f * Pick(s.seed, 30 + k)), s.U() * (0.04f + 0.1f * Pick(s.seed, 50 + k)), k);
    Craft(s, s.At(0.5f, 0.55f), s.U() * 0.09f, -0.6f, Ours);
}

void CloseQuarters(const Stage& s, const PictureOrder&)
{
    Sky(s, FromHex(0x0C0A14), FromHex(0x030306), 90);
    // The two headings differ by 3.15, almost Pi, so the ships meet nose to nose around the point
    // where the sparks start.
    Craft(s, s.At(0.38f, 0.55f), s.U() * 0.2f, -0.25f, Ours);
    Craft(s, s.At(0.64f, 0.42f), s.U() * 0.2f, 2.9f, Theirs);
    for (int k = 0; k < 9; ++k) {
        // Each spark gets its own direction and a length of at least 0.05 of the shorter side; the
        // glow drawn afterwards covers their common root.
        const float a = Pick(s.seed, 60 + k) * 2 * Pi, d = s.U() * (0.05f + 0.12f * Pick(s.seed, 70 + k));
        s.r.Line(s.At(0.51f, 0.48f), {s.At(0.51f, 0.48f).x + d * std::cos(a), s.At(0.51f, 0.48f).y + d * std::sin(a)}, 1.5f, Style::Warning, 0.8f);
    }
    Glow(s, s.At(0.51f, 0.48f), s.U() * 0.08f, FromHex(0xFFF0C0), 0.9f);
}

void ComputerVirus(const Stage& s, const PictureOrder&)
{
    s.r.FillRoundedBox({0, 0, s.w, s.h}, 0, FromHex(0x141820), FromHex(0x080A0E));
    const Box screen{s.w * 0.1f, s.h * 0.1f, s.w * 0.8f, s.h * 0.62f};
    s.r.FillRoundedBox(screen, 6, FromHex(0x04140A), FromHex(0x020A06));
    // A grid of digits 7 pixels apart. The numbers for Pick come from the pixel position instead
    // of a counter: at (20, 20) number 200 decides whether a digit appears and number 120 whether
    // it is 1 or 0. The pattern therefore changes with the picture's size.
    for (float y = screen.y + 6; y < screen.Bottom() - 4; y += 7)
        for (float x = screen.x + 6; x < screen.Right() - 6; x += 7)
            if (Pick(s.seed, int(x * 3 + y * 7)) > 0.45f)
                s.lettering.Symbol(s.r, {x - 3, y - 3, 7, 7}, Pick(s.seed, int(x + y * 5)) > 0.5f ? U'1' : U'0', FromHex(0x3CE08A), false);
    for (int k = 0; k < 4; ++k) {  // the glitch: torn, shifted bands
        const float y = screen.y + screen.h * Pick(s.seed, 200 + k);
        s.r.FillRoundedBox({screen.x, y, screen.w, 3 + 4 * Pick(s.seed, 210 + k)}, 0, Style::Danger, Style::Danger, 0.55f);
    }
    s.lettering.Symbol(s.r, {screen.CentreX() - s.U() * 0.17f, screen.CentreY() - s.U() * 0.17f, s.U() * 0.34f, s.U() * 0.34f}, U'\u2620', Style::Danger);
    // The frame follows the digits and torn bands so that it covers their ends at the screen's
    // edge.
    s.r.RimRoundedBox(screen, 6, 2, FromHex(0x5A6A7A));
    s.r.FillPolygon({{s.w * 0.3f, s.h}, {s.w * 0.35f, s.h * 0.78f}, {s.w * 0.65f, s.h * 0.78f}, {s.w * 0.7f, s.h}}, FromHex(0x2A303A));
}

void LongRange(const Stage& s, const PictureOrder&)
{
    Sky(s, FromHex(0x080C18), FromHex(0x02030A), 140);
    Craft(s, s.At(0.1f, 0.7f), s.U() * 0.06f, -0.5f, Ours);
    Craft(s, s.At(0.9f, 0.25f), s.U() * 0.06f, 2.6f, Theirs);
    const Point from = s.At(0.16f, 0.66f), to = s.At(0.84f, 0.29f);
    // A dashed shot: each of the 12 steps is 0.083 of the way long and only 0.05 of it is drawn.
    // The last dash ends at about 0.967, just short of the target.
    for (int k = 0; k < 12; ++k) {
        const float t0 = float(k) / 12, t1 = t0 + 0.05f;
        s.r.Line({from.x + (to.x - from.x) * t0, from.y + (to.y - from.y) * t0}, {from.x + (to.x - from.x) * t1, from.y + (to.y - from.y) * t1}, 1.5f,
                 Style::Accent, 0.8f);
    }
    for (int k = 1; k < 4; ++k) {  // range rings about our ship
        // With y growing downwards, angles from -0.45 * Pi to 0 sweep the upper right quarter, the
        // side where the enemy is.
        Arc(s.r, s.At(0.1f, 0.7f), s.U() * 0.25f * float(k), -Pi * 0.45f, 0, 1, Style::Accent, 0.35f);
    }
}

void Mines(const Stage& s, const PictureOrder&)
{
    Sky(s, FromHex(0x0A0A12), FromHex(0x030306), 100);
    // The mines' centres are spread over the upper part of the picture, while our ship sits at
    // 0.82 of the height and points straight up at them.
    for (int k = 0; k < 7; ++k)
        SpikedMine(s, s.At(0.1f + 0.8f * Pick(s.seed, 20 + k), 0.1f + 0.6f * Pick(s.seed, 40 + k)), s.U() * (0.035f + 0.04f * Pick(s.seed, 60 + k)));
    Craft(s, s.At(0.5f, 0.82f), s.U() * 0.1f, -Pi / 2, Ours);
}

void ShieldCodes(const Stage& s, const PictureOrder&)
{
    Sky(s, FromHex(0x061020), FromHex(0x02040A), 80);
    const Point centre = s.At(0.5f, 0.52f);
    Bubble(s, centre, s.U() * 0.36f, FromHex(0x49B6F2), 0, 2 * Pi);
    Craft(s, centre, s.U() * 0.14f, -0.4f, Ours);
    for (int k = 0; k < 14; ++k) {  // the codes leaking out of the shield
        // The shield's radius is 0.36 of the shorter side, so starting at 0.38 keeps the digits'
        // centres outside it.
        const float a = Pick(s.seed, 80 + k) * 2 * Pi, d = s.U() * (0.38f + 0.1f * Pick(s.seed, 90 + k));
        s.lettering.Symbol(s.r, {centre.x + d * std::cos(a) - 4, centre.y + d * std::sin(a) - 4, 9, 9}, k % 2 ? U'1' : U'0', FromHex(0x8AE0FF), false);
    }
    // The key that the codes give away.
    const Point bow = s.At(0.78f, 0.16f);
    // The key is a ring with a shaft that starts at the ring's right edge, 0.05 from its centre,
    // and two teeth hanging down near the far end at 0.12 and 0.16.
    s.r.RimCircle(bow, s.U() * 0.05f, 3, Style::Warning);
    s.r.Line({bow.x + s.U() * 0.05f, bow.y}, {bow.x + s.U() * 0.17f, bow.y}, 3, Style::Warning);
    for (float t : {0.12f, 0.16f}) s.r.Line({bow.x + s.U() * t, bow.y}, {bow.x + s.U() * t, bow.y + s.U() * 0.04f}, 3, Style::Warning);
}

void ShieldDrop(const Stage& s, const PictureOrder&)
{
    Sky(s, FromHex(0x0C0A18), FromHex(0x030306), 80);
    const Point centre = s.At(0.5f, 0.52f);
    for (int k = 0; k < 7; ++k) {  // the shield in shards
        // Seven shards start 0.898 radians apart but span only 0.6, which leaves gaps of about 0.3
        // between them.
        const float a0 = float(k) * 2 * Pi / 7 + 0.15f, a1 = a0 + 0.6f;
        const float d = s.U() * (0.36f + 0.06f * Pick(s.seed, 120 + k));
        // Each shard is pushed out along its own middle direction by 0, 0.04 or 0.08 of the
        // shorter side, in turn, so the broken ring looks uneven.
        Bubble(s, {centre.x + std::cos(a0 + 0.3f) * s.U() * 0.04f * float(k % 3), centre.y + std::sin(a0 + 0.3f) * s.U() * 0.04f * float(k % 3)}, d,
               FromHex(0x49B6F2), a0, a1);
    }
    Craft(s, centre, s.U() * 0.14f, -0.4f, Ours);
    s.lettering.Symbol(s.r, {s.w * 0.7f, s.h * 0.06f, s.U() * 0.22f, s.U() * 0.22f}, U'\u26A0', Style::Warning);
}

void SpaceNebula(const Stage& s, const PictureOrder&)
{
    Sky(s, FromHex(0x0A0618), FromHex(0x04020A), 60);
    // The cloud is built of 14 wide, faint glows that overlap, each in its own mix of violet and
    // teal. The ship follows in a darkened colour, so it seems to sit inside the cloud.
    for (int k = 0; k < 14; ++k) {
        const Point at = s.At(Pick(s.seed, 300 + k), Pick(s.seed, 320 + k));
        Glow(s, at, s.U() * (0.15f + 0.25f * Pick(s.seed, 340 + k)), Mix(FromHex(0xB04AC8), FromHex(0x3AB8C8), Pick(s.seed, 360 + k)), 0.35f);
    }
    Craft(s, s.At(0.5f, 0.55f), s.U() * 0.1f, -0.6f, Scale(Ours, 0.6f));
}

void SpaceTimeDisturbance(const Stage& s, const PictureOrder&)
{
    Sky(s, FromHex(0x080818), FromHex(0x020208), 60);
    const Point centre = s.At(0.55f, 0.5f);
    // Turns a point about the centre by an angle that dies away with distance: 1.6 radians at the
    // centre, but about 0.22 at half the shorter side. The distance itself is kept, so the grid is
    // twisted without being stretched outwards or pulled in.
    auto warp = [&](float x, float y) {
        const float dx = x - centre.x, dy = y - centre.y, d = std::hypot(dx, dy) / s.U();
        const float twist = 1.6f * std::exp(-d * 4);
        return Point{centre.x + dx * std::cos(twist) - dy * std::sin(twist), centre.y + dx * std::sin(twist) + dy * std::cos(twist)};
    };
    for (int k = 0; k <= 10; ++k) {
        std::vector<Point> across, down;
        // A straight line has to be cut into 30 pieces before warping, or it would stay straight
        // between its ends and miss the twist.
        for (int i = 0; i <= 30; ++i) {
            across.push_back(warp(s.w * float(i) / 30, s.h * float(k) / 10));
            down.push_back(warp(s.w * float(k) / 10, s.h * float(i) / 30));
        }
        Path(s.r, across, 1, FromHex(0x7A6AF0), 0.6f);
        Path(s.r, down, 1, FromHex(0x7A6AF0), 0.6f);
    }
    Glow(s, centre, s.U() * 0.12f, FromHex(0xE0D8FF), 0.9f);
}

void SunEruptions(const Stage& s, const PictureOrder&)
{
    Sky(s, FromHex(0x140804), FromHex(0x040202), 40);
    // The centre lies beyond the right edge, so only part of the disc shows in the lower right
    // corner.
    const Point sun{s.w * 1.05f, s.h * 0.95f};
    Glow(s, sun, s.U() * 0.9f, FromHex(0xFF8020), 0.6f);
    s.r.FillCircle(sun, s.U() * 0.58f, FromHex(0xFFB040));
    s.r.FillCircle(sun, s.U() * 0.5f, FromHex(0xFFE080));
    for (int k = 0; k < 3; ++k) {  // flares leaping from the limb
        // Angles from 1.1 * Pi to 1.34 * Pi point up and to the left, into the picture. The feet
        // lie at 0.56, just inside the disc's 0.58, so the flares grow out of the sun without a
        // gap.
        const float a = Pi * (1.1f + 0.12f * float(k)), reach = s.U() * (0.25f + 0.1f * float(k));
        const Point foot{sun.x + s.U() * 0.56f * std::cos(a), sun.y + s.U() * 0.56f * std::sin(a)};
        std::vector<Point> loop = ArcPoints({foot.x + reach * 0.4f * std::cos(a), foot.y + reach * 0.4f * std::sin(a)}, reach * 0.5f, reach * 0.5f, a - Pi * 0.9f, a + Pi * 0.5f, 18);
        Path(s.r, loop, s.U() * 0.03f, FromHex(0xFF6A20), 0.9f);
    }
    Craft(s, s.At(0.3f, 0.35f), s.U() * 0.13f, -0.3f, FromHex(0x101010));  // black against the glare
}

void Traitor(const Stage& s, const PictureOrder&)
{
    // The bridge: a lit doorway, and in it a figure with a knife behind the captain's chair.
    s.r.FillRoundedBox({0, 0, s.w, s.h}, 0, FromHex(0x1A1410), FromHex(0x080604));
    const Box door{s.w * 0.52f, s.h * 0.12f, s.w * 0.3f, s.h * 0.78f};
    Glow(s, {door.CentreX(), door.CentreY()}, s.U() * 0.35f, FromHex(0xE0502A), 0.4f);
    s.r.FillRoundedBox(door, 4, FromHex(0xF0A060), FromHex(0xC0502A));
    // The figure is measured upwards from its feet on the door's bottom edge. At 0.88 of the
    // door's height it stays under the lintel: a 78 pixel door gives a figure of about 69 pixels
    // with a head radius of about 6.
    const Point feet{door.CentreX(), door.Bottom()};
    const float tall = door.h * 0.88f, head = tall * 0.09f;
    s.r.FillCircle({feet.x, feet.y - tall + head}, head, FromHex(0x0A0604));
    s.r.FillPolygon({{feet.x - head * 0.6f, feet.y - tall}, {feet.x, feet.y - tall - head * 0.5f}, {feet.x + head * 0.8f, feet.y - tall + head * 0.4f},
                     {feet.x, feet.y - tall + head * 0.2f}},
                    FromHex(0x0A0604));  // the hood
    s.r.FillPolygon({{feet.x - tall * 0.16f, feet.y - tall * 0.76f}, {feet.x + tall * 0.16f, feet.y - tall * 0.76f}, {feet.x + tall * 0.12f, feet.y},
                     {feet.x - tall * 0.12f, feet.y}},
                    FromHex(0x0A0604));
    s.r.Line({feet.x - tall * 0.14f, feet.y - tall * 0.7f}, {feet.x - tall * 0.32f, feet.y - tall * 0.5f}, tall * 0.06f, FromHex(0x0A0604));
    // The blade starts where the arm's line ends, so a change to the hand's position must be made
    // in both lines.
    s.r.Line({feet.x - tall * 0.32f, feet.y - tall * 0.5f}, {feet.x - tall * 0.44f, feet.y - tall * 0.74f}, std::max(2.5f, tall * 0.025f),
             FromHex(0xE8ECF0));  // the blade
    Glow(s, {feet.x - tall * 0.44f, feet.y - tall * 0.74f}, tall * 0.04f, Style::Highlight, 0.8f);
    // The captain's chair, its back to the door.
    s.r.FillRoundedBox({s.w * 0.1f, s.h * 0.45f, s.w * 0.3f, s.h * 0.55f}, 8, FromHex(0x2A2E38), FromHex(0x14161C));
    s.r.FillCircle({s.w * 0.25f, s.h * 0.42f}, s.U() * 0.07f, FromHex(0x3A3028));
}

void Treasure(const Stage& s, const PictureOrder&)
{
    // Drawn from the back forwards: glow, lid, chest front with its gold bands and lock, then the
    // coins and gems that spill over the rim.
    s.r.FillRoundedBox({0, 0, s.w, s.h}, 0, FromHex(0x1A140C), FromHex(0x080604));
    const Point middle = s.At(0.5f, 0.62f);
    Glow(s, middle, s.U() * 0.45f, Style::Gold, 0.5f);
    const float u = s.U();
    // The chest, open, its lid thrown back.
    s.r.FillPolygon({{middle.x - u * 0.34f, middle.y - u * 0.1f}, {middle.x - u * 0.3f, middle.y - u * 0.42f}, {middle.x + u * 0.3f, middle.y - u * 0.42f},
                     {middle.x + u * 0.34f, middle.y - u * 0.1f}},
                    FromHex(0x5A3418));
    s.r.FillRoundedBox({middle.x - u * 0.36f, middle.y - u * 0.06f, u * 0.72f, u * 0.36f}, 3, FromHex(0x8A5A2A), FromHex(0x4A2A12));
    for (float x : {-0.3f, 0.3f}) s.r.FillRoundedBox({middle.x + u * (x - 0.03f), middle.y - u * 0.06f, u * 0.06f, u * 0.36f}, 1, Style::Gold, Scale(Style::Gold, 0.6f));
    s.r.FillRoundedBox({middle.x - u * 0.05f, middle.y, u * 0.1f, u * 0.09f}, 2, Style::Gold, Scale(Style::Gold, 0.6f));
    // Coins heaped over the rim, a few gems among them.
    for (int k = 0; k < 34; ++k) {
        // The heap is highest in the middle and flattens to the sides: a coin can rise 0.18 of u
        // above the middle line at the centre, but only about 0.065 at the far edge. Coins stray
        // at most 0.33 sideways, so dividing by 0.4 keeps the factor positive.
        const float x = middle.x + u * 0.33f * (Pick(s.seed, 600 + k) * 2 - 1), y = middle.y - u * (0.04f + 0.14f * Pick(s.seed, 640 + k) * (1 - std::fabs(x - middle.x) / (u * 0.4f)));
        Ellipse(s.r, {x, y}, u * 0.045f, u * 0.03f, Scale(Style::Gold, 0.7f + 0.4f * Pick(s.seed, 680 + k)));
    }
    const Rgb gems[] = {FromHex(0xE0304A), FromHex(0x30C070), FromHex(0x4080F0)};
    for (int k = 0; k < 5; ++k) {
        const Point at{middle.x + u * 0.28f * (Pick(s.seed, 700 + k) * 2 - 1), middle.y - u * (0.08f + 0.08f * Pick(s.seed, 710 + k))};
        const float g = u * 0.035f;
        s.r.FillPolygon({{at.x, at.y - g}, {at.x + g, at.y}, {at.x, at.y + g}, {at.x - g, at.y}}, gems[k % 3]);
        s.r.FillCircle({at.x - g * 0.3f, at.y - g * 0.3f}, g * 0.25f, Style::Highlight, 0.8f);
    }
    for (int k = 0; k < 6; ++k) s.r.FillCircle(s.At(0.2f + 0.6f * Pick(s.seed, 720 + k), 0.15f + 0.3f * Pick(s.seed, 730 + k)), u * 0.012f, Style::Highlight, 0.9f);
}

// The newsreader at the desk, the faction's emblem on the wall, the ticker under them.
void News(const Stage& s, const PictureOrder& order)
{
    // Without an accent in the order the studio takes the general accent colour.
    const Rgb accent = order.Has("accent") ? Style::FactionColour(order.Option("accent")) : Style::Accent;
    s.r.FillRoundedBox({0, 0, s.w, s.h}, 0, Mix(FromHex(0x0C1424), accent, 0.25f), FromHex(0x04060C));
    const Box wall{s.w * 0.5f, s.h * 0.1f, s.w * 0.45f, s.h * 0.45f};
    s.r.FillRoundedBox(wall, 4, Scale(accent, 0.6f), Scale(accent, 0.25f));
    s.r.RimRoundedBox(wall, 4, 2, Mix(accent, FromHex(0xFFFFFF), 0.4f));
    Emblem(s.r, s.lettering, wall.Inset(std::min(wall.w, wall.h) * 0.18f), order.Option("accent"), Mix(accent, FromHex(0xFFFFFF), 0.3f));
    Person anchor;
    anchor.race = order.Option("accent") == "dedivez" ? "dedivez" : "human";
    anchor.female = Pick(s.seed, 1) > 0.4f;
    anchor.age = 38;
    anchor.dress = "suit";
    anchor.seed = s.seed;
    // The desk and the ticker are painted after the newsreader, so they hide whatever part of the
    // body reaches below 0.66 of the height.
    DrawPerson(s.r, s.w * 0.5f, s.h * 0.8f, anchor, Style::FactionColour(order.Option("accent")));
    s.r.FillRoundedBox({0, s.h * 0.66f, s.w, s.h * 0.14f}, 0, FromHex(0x2A3040), FromHex(0x141820));
    const Box ticker{0, s.h * 0.8f, s.w, s.h * 0.2f};
    s.r.FillRoundedBox(ticker, 0, Scale(accent, 0.9f), Scale(accent, 0.5f));
    s.lettering.Fit(s.r, ticker.Inset(ticker.h * 0.12f), order.words.empty() ? "NEWS" : order.words, Style::Words, int(ticker.h * 0.75f), 9);
}

// The one list of subjects: a new painter needs only a row here to be both recognised and
// drawable. It is built on first use, which C++ does once even when several threads ask together,
// and is only read afterwards.
const std::map<std::string, Painter>& Subjects()
{
    static const std::map<std::string, Painter> subjects = {
        {"advantage", Advantage},   {"ambush", Ambush},       {"asteroids", Asteroids},           {"closequarters", CloseQuarters},
        {"computervirus", ComputerVirus}, {"longrange", LongRange}, {"mines", Mines},            {"shieldcodes", ShieldCodes},
        {"shielddrop", ShieldDrop}, {"spacenebula", SpaceNebula}, {"spacetimedisturbance", SpaceTimeDisturbance},
        {"sunerruptions", SunEruptions}, {"traitor", Traitor}, {"treasure", Treasure},            {"news", News},
    };
    return subjects;
}
} // namespace

bool IsPosterSubject(const std::string& name)
{
    return Subjects().count(name) > 0;
}

Raster Poster(const PictureOrder& order, Lettering& lettering)
{
    Raster r(order.width, order.height, {0, 0, 0});
    // The seed option falls back to the picture's name, so differently named pictures get
    // different details, and orders with the same seed option share them.
    const Stage stage{r, float(order.width), float(order.height), generation::Fingerprint(order.Option("seed", order.name)), lettering};
    // A subject not in the table makes at() throw std::out_of_range; IsPosterSubject tells
    // beforehand whether a name is known.
    Subjects().at(order.Option("subject"))(stage, order);
    // Greying comes last so that it also takes in the lettering and emblems the painter has drawn.
    if (order.Option("look") == "grey") r.GreyOut();
    return r;
}
