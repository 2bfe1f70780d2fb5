/*
 * Lays the light of a fight over the picture of a ship. Shots draws a shot from each muzzle to the
 * picture's edge, in the colour and shape of the gun look, and ends it with Flash; ShieldHit draws
 * a bubble round the hull and a flare on its skin. `direction` is 1 for an enemy on the right and
 * -1 for one on the left. Offsets are multiplied by it, so another value would stretch the
 * drawing.
 */
#include "CombatLooks.h"

#include "Light.h"

#include <algorithm>
#include <cmath>

namespace {
const Rgb White = FromHex(0xFFFFFF);

// How far the picture reaches from a muzzle towards the enemy, leaving the bottom-left corner
// alone: its colour is the see-through key.
float Edge(const Raster& r, float direction) { return direction > 0 ? float(r.Width()) - 1 : 1; }

// A wide glow, a whiter core over it, a tongue of light forwards and two short ones slanting up
// and down. All follow `size`: at 5 the forward tongue reaches 13 pixels from the muzzle.
void Flash(Raster& r, Point at, float size, Rgb colour, float direction)
{
    Glow(r, at, size * 2.2f, colour, 0.7f);
    Glow(r, at, size, Mix(colour, White, 0.7f), 1.0f);
    Beam(r, {at.x - direction * size * 0.3f, at.y}, {at.x + direction * size * 2.6f, at.y}, size * 0.7f, Mix(colour, White, 0.5f), 0.9f);
    for (float rise : {-1.0f, 1.0f})
        Beam(r, at, {at.x + direction * size * 1.3f, at.y + rise * size * 1.1f}, size * 0.4f, colour, 0.6f);
}
} // namespace

void Shots(Raster& r, const std::vector<Point>& muzzles, float direction, int look)
{
    static const uint32_t colours[LastGunLook] = {0xFFD860, 0xFFC040, 0xFF4A3A, 0x6AF06A, 0x5AC8FF, 0xC86AFF, 0xFFA040, 0xF4F8FF};
    // Only the colour is clamped. A look outside 1..8 gets the nearest colour, and the switch
    // draws it as the thin default beam.
    const Rgb colour = FromHex(colours[std::clamp(look, 1, LastGunLook) - 1]);
    const float h = float(r.Height()), end = Edge(r, direction);
    for (size_t m = 0; m < muzzles.size(); ++m) {
        const Point from = muzzles[m];
        const float reach = end - from.x;
        // `t` is 0 at the muzzle and 1 at the edge, and `rise` is the height gained by then, so
        // lines of different rise fan out from the muzzle. `reach` is negative when firing left,
        // which turns the shot round.
        auto along = [&](float t, float rise) { return Point{from.x + reach * t, from.y + rise * t}; };
        switch (look) {
        case 1:
        case 2: {  // tracer rounds: bright dashes along converging lines
            const float spread = h * (look == 1 ? 0.04f : 0.12f);
            for (float rise : look == 1 ? std::vector<float>{0} : std::vector<float>{-spread, spread})
                for (int k = 0; k < 5; ++k) {
                    // Each further muzzle starts its dashes 0.05 of the way later, so the rounds
                    // of a salvo do not fly abreast. A dash that would begin at the very edge is
                    // left out.
                    const float t = 0.12f + 0.19f * float(k) + 0.05f * float(m);
                    if (t > 0.98f) continue;
                    Beam(r, along(t, rise), along(std::min(0.99f, t + 0.07f), rise), 3, colour, 0.9f);
                    Beam(r, along(t + 0.05f, rise), along(std::min(0.99f, t + 0.07f), rise), 1.5f, White, 0.8f);
                }
            break;
        }
        case 4:  // plasma bolts, each with a fading trail
            for (int k = 0; k < 3; ++k) {
                const float t = 0.3f + 0.28f * float(k);
                if (t > 0.95f) continue;
                Beam(r, along(t - 0.16f, 0), along(t, 0), 6, colour, 0.35f);
                Glow(r, along(t, 0), 7, colour, 0.7f);
                Glow(r, along(t, 0), 3, White, 0.9f);
            }
            break;
        case 6: {  // a disruptor's wave: a bright sine around the line of fire
            Point last = from;
            for (int k = 1; k <= 60; ++k) {
                const float t = float(k) / 60;
                // The swing grows to its full 5 pixels over the first quarter of the way, so the
                // wave starts in the muzzle itself. 26 radians make about four waves.
                const Point next{from.x + reach * t, from.y + std::sin(t * 26) * 5 * std::min(1.0f, t * 4)};
                Beam(r, last, next, 4, colour, 0.7f);
                last = next;
            }
            Beam(r, from, along(1, 0), 1.5f, White, 0.6f);
            break;
        }
        case 7:  // flak: shells bursting into clouds of sparks on the way
            for (int k = 0; k < 4; ++k) {
                // The bursts stand at 0.35, 0.53, 0.71 and 0.89 of the way: above the line, on it,
                // below it and above again.
                const Point burst = along(0.35f + 0.18f * float(k), (float(k % 3) - 1) * h * 0.14f);
                Beam(r, from, burst, 1.2f, colour, 0.35f);
                Glow(r, burst, 9, colour, 0.55f);
                for (int s = 0; s < 8; ++s) {
                    // 0.785 is about an eighth of a turn, so eight sparks go once round. Adding
                    // `k` turns each burst differently.
                    const float a = float(s) * 0.785f + float(k);
                    Beam(r, burst, {burst.x + 8 * std::cos(a), burst.y + 8 * std::sin(a)}, 1.2f, Mix(colour, White, 0.5f), 0.7f);
                }
            }
            break;
        default: {  // beams: a laser (3), an ion beam (5) and the lance (8), each with its glow
            // Three beams on one line, from wide and faint to narrow and white. The lance's 7
            // gives widths of 28, 11.2 and 3.5; the laser's 2.5 gives 10, 4 and the least core of
            // 1.5.
            const float width = look == 8 ? 7 : look == 5 ? 5 : 2.5f;
            Beam(r, from, along(1, 0), width * 4, colour, 0.3f);
            Beam(r, from, along(1, 0), width * 1.6f, colour, 0.8f);
            Beam(r, from, along(1, 0), std::max(1.5f, width * 0.5f), White, 0.95f);
            if (look == 5)
                for (int k = 1; k < 8; ++k) Glow(r, along(float(k) / 8, std::sin(float(k) * 2.1f) * 3), 5, colour, 0.5f);
            break;
        }
        }
        Flash(r, from, look == 8 ? 7 : 5, colour, direction);
    }
}

void ShieldHit(Raster& r, const Box& hull, float direction)
{
    const Rgb shield = FromHex(0x49B6F2), rim = FromHex(0x9FE8FF);
    const Point centre{hull.CentreX(), hull.CentreY()};
    // Somewhat larger than the hull, but at most half the picture less 3 pixels: in a picture 150
    // wide, a hull of 100 gets a radius of 62, and one of 130 gets 72 instead of 78.8. The picture
    // must be more than 6 pixels each way, as the radii are divisors below.
    const float rx = std::min(hull.w * 0.56f + 6, float(r.Width()) / 2 - 3), ry = std::min(hull.h * 0.6f + 8, float(r.Height()) / 2 - 3);
    // The bubble: faint inside, brighter towards its skin, as a curved sheet seen through.
    for (int y = int(centre.y - ry) - 1; y <= int(centre.y + ry) + 1; ++y)
        for (int x = int(centre.x - rx) - 1; x <= int(centre.x + rx) + 1; ++x) {
            const float dx = (float(x) + 0.5f - centre.x) / rx, dy = (float(y) + 0.5f - centre.y) / ry;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d > 1.02f) continue;
            // `d` is 0 in the centre and 1 on the skin. The sixth power keeps the inside nearly
            // even: the strength is about 0.055 at 0.5 and 0.24 at 0.9. `edge` then fades it out
            // between 0.995 and 1.02, so the outline is not jagged.
            const float skin = std::pow(std::min(d, 1.0f), 6.0f);
            const float edge = std::clamp((1.02f - d) * 40, 0.0f, 1.0f);
            AddLight(r, x, y, shield, (0.05f + 0.35f * skin) * edge);
        }
    // The hit flares on the side facing the enemy, with ripples running away from it.
    const Point hit{centre.x + direction * rx * 0.97f, centre.y - ry * 0.15f};
    for (int ring = 1; ring <= 3; ++ring)
        for (int k = -12; k <= 12; ++k) {
            // The dots lie on the skin, centred 0.15 radians above the middle, level with `hit`. A
            // higher ring reaches further, from 0.72 radians either way up to 2.16, and is weaker.
            const float a = float(k) * 0.06f * float(ring) - 0.15f;
            const Point p{centre.x + direction * rx * std::cos(a), centre.y + ry * std::sin(a)};
            AddLight(r, int(p.x), int(p.y), rim, 0.5f / float(ring));
        }
    Glow(r, hit, ry * 0.7f, shield, 0.55f);
    Glow(r, hit, ry * 0.25f, rim, 0.9f);
    Glow(r, hit, 3, White, 1.0f);
}
