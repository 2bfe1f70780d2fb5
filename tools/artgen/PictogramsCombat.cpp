// The combat half of the glyph vocabulary: weapons, shields with what they do, electronics and
// energy, manoeuvres and craft.
#include "PictogramPen.h"

#include "Emblems.h"
#include "Style.h"

#include <cmath>

namespace pictogram {
namespace {
// ---- Weapons -------------------------------------------------------------------------------------

void Crosshair(const Pen& p)
{
    p.Ring(0, 0, 0.55f);
    // The hairs cross the ring at 0.55 but stop at 0.3, which keeps the dot of radius 0.12 clear
    // in the middle.
    p.Line(-1, 0, -0.3f, 0), p.Line(0.3f, 0, 1, 0), p.Line(0, -1, 0, -0.3f), p.Line(0, 0.3f, 0, 1);
    p.Circle(0, 0, 0.12f);
}

// A missile along the direction `angle` (0 points right, the picture's y downwards).
void MissileAt(const Pen& p, float angle, bool hollow = false, float girth = 0.2f)
{
    // With y downwards a positive angle turns clockwise, so -Pi / 4 aims at the upper right and Pi
    // / 2 straight down.
    const float ca = std::cos(angle), sa = std::sin(angle);
    // Turns missile coordinates into picture ones: along runs from tail to nose, across to the
    // side. At Pi / 2 the nose, at(1, 0), lands on P(0, 1), the bottom of the square.
    auto at = [&](float along, float across) { return p.P(along * ca - across * sa, along * sa + across * ca); };
    p.r.FillPolygon({at(1.0f, 0), at(0.5f, girth), at(-0.6f, girth), at(-0.6f, -girth), at(0.5f, -girth)}, p.c);
    // The sign mirrors one fin to the other side. Fins start at the girth, so they stay attached
    // to a thicker body too.
    for (float side : {1.0f, -1.0f})
        p.r.FillPolygon({at(-0.3f, side * girth), at(-0.85f, side * (girth + 0.3f)), at(-0.75f, side * girth)}, p.c);
    // The exhaust has a colour of its own and does not follow the pen's.
    p.r.FillPolygon({at(-0.62f, girth * 0.6f), at(-1.0f, 0), at(-0.62f, -girth * 0.6f)}, FromHex(0xFF9A3C));
    // Must come after the body it cuts into. At 0.45 of the girth it leaves a wall of 0.11 on each
    // side for the default 0.2.
    if (hollow)  // a decoy: an empty shell
        p.r.FillPolygon({at(0.35f, girth * 0.45f), at(-0.45f, girth * 0.45f), at(-0.45f, -girth * 0.45f), at(0.35f, -girth * 0.45f)}, p.hole);
}

void Missile(const Pen& p) { MissileAt(p, -Pi / 4); }
void MissileDown(const Pen& p) { MissileAt(p, Pi / 2); }
void Decoy(const Pen& p) { MissileAt(p, -Pi / 4, true); }
void Torpedo(const Pen& p) { MissileAt(p, -Pi / 4, false, 0.3f); }

void TorpedoEmp(const Pen& p)
{
    MissileAt(p, -Pi / 4, false, 0.3f);
    // The missile lies on the diagonal from lower left to upper right, so the upper left corner is
    // free for the bolt.
    p.Symbol(U'\u26A1', -0.55f, -0.5f, 0.42f, p.c);
}

void Antimatter(const Pen& p)
{
    MissileAt(p, -Pi / 4);
    p.Ring(-0.45f, -0.45f, 0.38f, 0.8f);
    p.Line(-0.65f, -0.45f, -0.25f, -0.45f, 0.8f);
}

void Beam(const Pen& p)  // focus beam: rays gathered to one bright point
{
    // The three rays start at different heights and share one end, (0.45, 0), where the thicker
    // beam and the dot take over.
    for (float y : {-0.75f, 0.0f, 0.75f}) p.Line(-0.95f, y, 0.45f, 0, 0.8f);
    p.Line(0.45f, 0, 1, 0, 1.4f);
    p.Circle(0.45f, 0, 0.24f);
}

void Scatter(const Pen& p)
{
    p.Circle(-0.8f, 0, 0.18f);
    // Five directions 0.28 radians apart, with three pellets on each. The furthest pellet straight
    // ahead is centred at -0.8 + 1.55 = 0.75, so its edge stays inside the square.
    for (int k = -2; k <= 2; ++k) {
        const float a = float(k) * 0.28f;
        for (float d : {0.75f, 1.15f, 1.55f}) p.Circle(-0.8f + d * std::cos(a), d * std::sin(a), 0.11f);
    }
}

void LockOn(const Pen& p)  // target lock: brackets closing on a dot
{
    // The two signs mirror one corner bracket into all four corners.
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) p.Path({{sx * 0.9f, sy * 0.45f}, {sx * 0.9f, sy * 0.9f}, {sx * 0.45f, sy * 0.9f}});
    p.Ring(0, 0, 0.3f, 0.8f);
    p.Circle(0, 0, 0.1f);
}

void Bullseye(const Pen& p)  // sharpshooter
{
    p.Ring(0, 0, 0.8f, 0.8f);
    p.Ring(0, 0, 0.45f, 0.8f);
    p.Circle(0, 0, 0.18f);
    p.Line(0.95f, -0.95f, 0.1f, -0.1f, 0.9f);
    p.Head(0.95f, -0.95f, 0.05f, -0.05f, 0.35f);
}

void WeakSpot(const Pen& p)  // exploit: a target cracked open
{
    p.Ring(0, 0, 0.72f);
    p.Path({{-0.15f, -1.0f}, {0.1f, -0.45f}, {-0.12f, -0.1f}, {0.15f, 0.3f}, {-0.05f, 0.95f}}, 0.9f);
    p.Circle(0, 0, 0.1f);
}

void Volley(const Pen& p)  // three tracers side by side
{
    for (float k : {-0.5f, 0.0f, 0.5f}) {
        // Each tracer is the same segment moved by (0.4k, k), which keeps the three parallel; its
        // dot moves with it.
        p.Line(-0.85f + k * 0.4f, 0.6f + k, 0.55f + k * 0.4f, -0.2f + k, 0.7f);
        p.Circle(0.55f + k * 0.4f, -0.2f + k, 0.17f);
    }
}

void Gatling(const Pen& p)
{
    // Barrels 0.2 high at a spacing of 0.3 leave gaps of 0.1, so they read as three. They end at
    // 0.55, just short of the flashes at 0.6.
    for (float y : {-0.3f, 0.0f, 0.3f}) p.Box(-0.9f, y - 0.1f, 1.45f, 0.2f, 0.08f, p.c);
    p.Box(-0.55f, -0.5f, 0.2f, 1.0f, 0.06f, p.c);
    p.Box(-0.15f, -0.45f, 0.16f, 0.9f, 0.06f, p.c);
    for (float y : {-0.3f, 0.0f, 0.3f}) p.Fill({{0.6f, y}, {0.98f, y - 0.16f}, {0.85f, y}, {0.98f, y + 0.16f}}, Style::Warning);
}

void Laser(const Pen& p)
{
    p.Box(-0.95f, -0.22f, 0.55f, 0.44f, 0.1f, p.c);
    p.Line(-0.4f, 0, 0.75f, 0, 0.9f);
    p.Symbol(U'\u2726', 0.75f, 0, 0.3f, p.c);
}

void LongLaser(const Pen& p)
{
    p.Box(-0.95f, -0.22f, 0.45f, 0.44f, 0.1f, p.c);
    p.Line(-0.5f, 0, 0.95f, 0, 0.7f);
    // A ruler under the beam stands for its reach: ticks 0.35 apart, joined by the line below,
    // which runs from the first tick to the last.
    for (float x : {-0.15f, 0.2f, 0.55f, 0.9f}) p.Line(x, 0.35f, x, 0.6f, 0.6f);
    p.Line(-0.15f, 0.6f, 0.9f, 0.6f, 0.5f);
}

void TwinLaser(const Pen& p)  // turbo laser
{
    for (float y : {-0.4f, 0.4f}) {
        p.Box(-0.95f, y - 0.2f, 0.5f, 0.4f, 0.1f, p.c);
        p.Line(-0.45f, y, 0.7f, y, 0.8f);
        p.Circle(0.75f, y, 0.14f);
    }
}

void Disruptor(const Pen& p)
{
    p.Box(-0.95f, -0.22f, 0.45f, 0.44f, 0.1f, p.c);
    p.Path({{-0.5f, 0}, {-0.3f, -0.3f}, {-0.1f, 0.3f}, {0.1f, -0.3f}, {0.3f, 0.3f}, {0.5f, 0}}, 0.8f);
    // Six spokes 60 degrees apart burst at the end of the zigzag. The one pointing right ends at
    // 0.72 + 0.28 = 1, the edge of the square.
    for (int k = 0; k < 6; ++k) {
        const float a = float(k) * Pi / 3;
        p.Line(0.72f, 0, 0.72f + 0.28f * std::cos(a), 0.28f * std::sin(a), 0.6f);
    }
}

void Fusion(const Pen& p)
{
    p.Circle(0.2f, 0, 0.42f);
    // The rays begin at 0.55 from the centre, outside the disc of 0.42, so a gap separates them
    // from it.
    for (int k = 0; k < 8; ++k) {
        const float a = float(k) * Pi / 4;
        p.Line(0.2f + 0.55f * std::cos(a), 0.55f * std::sin(a), 0.2f + 0.8f * std::cos(a), 0.8f * std::sin(a), 0.7f);
    }
    p.Circle(0.2f, 0, 0.18f, p.hole);
    // Ends at -0.45, between the ends of the left ray (-0.6 and -0.35), so that the two run
    // together as one stroke.
    p.Line(-1, 0, -0.45f, 0, 0.8f);
}

void Particle(const Pen& p)
{
    // Both position and radius grow with k: the last dot sits at 0.75 with radius 0.25 and so just
    // touches the right edge.
    for (int k = 0; k < 5; ++k) p.Circle(-0.85f + 0.4f * float(k), 0, 0.07f + 0.045f * float(k));
}

void Leech(const Pen& p)  // drains: a beam out, energy back
{
    p.Line(-0.9f, -0.35f, 0.6f, -0.35f, 0.8f);
    p.Head(-0.9f, -0.35f, 0.95f, -0.35f, 0.4f);
    // The return stroke lies as far below the middle as the outgoing one lies above it, and its
    // arrow points the other way.
    p.Path({{0.7f, 0.35f}, {-0.55f, 0.35f}}, 0.8f);
    p.Head(0.7f, 0.35f, -0.95f, 0.35f, 0.4f);
    p.Symbol(U'\u26A1', 0.1f, 0.35f, 0.3f, p.c);
}

void Magnet(const Pen& p)  // tractor beam: a pull
{
    // From 0 to Pi passes through the bottom, as y points down, which makes a U open at the top.
    // Its ends at x = 0.5 and -0.5 are where the legs start.
    p.Arc(0, -0.05f, 0.5f, 0, Pi, 2.0f);
    for (float x : {-0.5f, 0.5f}) {
        p.Line(x, -0.05f, x, -0.65f, 2.0f);
        // Clears the end of the leg at its full width, then the next line draws a narrower tip
        // there. Swapping the two would wipe the tip out.
        p.Line(x, -0.62f, x, -0.85f, 2.0f, p.hole);
        p.Line(x, -0.62f, x, -0.85f, 1.2f);
    }
    for (float x : {-0.2f, 0.2f}) p.Line(x, -0.95f, x * 0.4f, -0.4f, 0.45f, Style::Accent);
}

void Pin(const Pen& p)  // mark: a marker set on the target
{
    p.Circle(0, -0.35f, 0.55f);
    // The upper corners lie about 0.54 from the disc's centre, just inside its radius of 0.55, so
    // disc and point join without a step.
    p.Fill({{-0.47f, -0.08f}, {0.47f, -0.08f}, {0, 0.98f}});
    p.Circle(0, -0.35f, 0.22f, p.hole);
}

// ---- Shields -------------------------------------------------------------------------------------

void ShieldOutline(const Pen& p, Rgb colour)
{
    // The outline runs clockwise: the two top corners, down the right side to the point at (0, 1),
    // then up the left. The polygon's closing edge is the left side's straight upper part.
    std::vector<Point> outline{p.P(-0.8f, -0.9f), p.P(0.8f, -0.9f)};
    constexpr int Steps = 12;
    // A quarter ellipse from (0.8, -0.2) at t = 0 to (0, 1) at t = Pi / 2, in thirteen points.
    for (int i = 0; i <= Steps; ++i) {
        const float t = float(i) / Steps * Pi / 2;
        outline.push_back(p.P(0.8f * std::cos(t), -0.2f + 1.2f * std::sin(t)));
    }
    // Mirrors the right side in reverse order. It starts at Steps - 1 because the point at the
    // bottom is already in the outline.
    for (int i = Steps - 1; i >= 0; --i) {
        const float t = float(i) / Steps * Pi / 2;
        outline.push_back(p.P(-0.8f * std::cos(t), -0.2f + 1.2f * std::sin(t)));
    }
    p.r.FillPolygon(outline, colour);
}

// A shield with what it does cut into it, in the glass's colour.
void ShieldWith(const Pen& p, void (*inside)(const Pen&))
{
    ShieldOutline(p, p.c);
    // The two colours trade places: the figure is drawn in the hole's colour, and what it cuts out
    // shows the shield again, as the hub of InGear does. At a scale of 0.6 and moved up by 0.1,
    // the figure's lower corners fall on (0.6, 0.5) and (-0.6, 0.5), where the shield is still
    // about 0.65 wide to each side.
    const Pen cut{p.r, p.lettering, p.P(0, -0.1f), p.s * 0.6f, p.hole, p.c};
    inside(cut);
}

void Shield(const Pen& p)
{
    ShieldOutline(p, p.c);
    p.Line(0, -0.75f, 0, 0.85f, 0.6f, p.hole);
}

void InFocus(const Pen& p) { p.Ring(0, 0, 0.55f), p.Circle(0, 0, 0.2f); }
// The ray comes in from the upper left, turns at (0.2, 0.3) and leaves to the upper right. The
// head is given that turning point as its start, so it follows the last leg.
void InReflect(const Pen& p) { p.Path({{-0.8f, -0.7f}, {0.2f, 0.3f}}), p.Path({{0.2f, 0.3f}, {0.75f, -0.45f}}), p.Head(0.2f, 0.3f, 0.9f, -0.7f, 0.5f); }
void InBoost(const Pen& p) { p.Fill({{0, -0.9f}, {0.75f, 0.2f}, {0.3f, 0.2f}, {0.3f, 0.8f}, {-0.3f, 0.8f}, {-0.3f, 0.2f}, {-0.75f, 0.2f}}); }
void InPlus(const Pen& p) { p.Box(-0.25f, -0.8f, 0.5f, 1.6f, 0.05f, p.c), p.Box(-0.8f, -0.25f, 1.6f, 0.5f, 0.05f, p.c); }
// Drawn rather than taken from the font, so that they show on the smallest faces too.
void InGear(const Pen& p)
{
    // The teeth start at 0.45, underneath the disc of 0.62 that is drawn next, so no gap can open
    // between tooth and wheel.
    for (int k = 0; k < 8; ++k) {
        const float a = float(k) * Pi / 4;
        p.Line(0.45f * std::cos(a), 0.45f * std::sin(a), 0.88f * std::cos(a), 0.88f * std::sin(a), 1.6f);
    }
    p.Circle(0, 0, 0.62f);
    p.Circle(0, 0, 0.25f, p.hole);
}
void InBolt(const Pen& p) { p.Fill({{0.25f, -0.95f}, {-0.45f, 0.1f}, {-0.02f, 0.1f}, {-0.25f, 0.95f}, {0.45f, -0.15f}, {0.02f, -0.15f}}); }
// Star works in pixels on the raster, not in the pen's square, so the centre and scale are passed
// by hand.
void InStar(const Pen& p) { Star(p.r, p.m, p.s * 0.95f, p.c); }
void InWaves(const Pen& p)
{
    p.Circle(0, 0.55f, 0.16f);
    // The arcs share the dot as centre and spread evenly about straight up, which is -Pi / 2 here.
    for (float radius : {0.5f, 0.95f}) p.Arc(0, 0.55f, radius, -Pi * 0.8f, -Pi * 0.2f, 0.8f);
}
void InLock(const Pen& p)
{
    p.Arc(0, -0.25f, 0.42f, Pi, 2 * Pi, 1.1f);
    // The legs go on from the ends of the arc and run to 0.05, a little into the body that starts
    // at 0, which hides the joint.
    p.Line(-0.42f, -0.25f, -0.42f, 0.05f, 1.1f), p.Line(0.42f, -0.25f, 0.42f, 0.05f, 1.1f);
    p.Box(-0.7f, 0.0f, 1.4f, 0.9f, 0.12f, p.c);
}

void ShieldFocus(const Pen& p) { ShieldWith(p, InFocus); }
void ShieldReflect(const Pen& p) { ShieldWith(p, InReflect); }
void ShieldBoost(const Pen& p) { ShieldWith(p, InBoost); }
void ShieldPlus(const Pen& p) { ShieldWith(p, InPlus); }
void ShieldGear(const Pen& p) { ShieldWith(p, InGear); }
void ShieldBolt(const Pen& p) { ShieldWith(p, InBolt); }
void ShieldStar(const Pen& p) { ShieldWith(p, InStar); }
void ShieldWaves(const Pen& p) { ShieldWith(p, InWaves); }

// Uses the figure with the pen as given, without a shield around it, so it fills the whole square
// in the plain colour.
void Padlock(const Pen& p) { InLock(p); }

// ---- Electronics and energy ----------------------------------------------------------------------

void Waves(const Pen& p)  // jamming: a broadcast point with arcs cut by a slash
{
    p.Circle(0, 0.35f, 0.14f);
    // Counting starts at 1 because the factor is the radius: 0.38, 0.76 and 1.14. The largest
    // still tops out at 0.35 - 1.14 = -0.79.
    for (int i = 1; i <= 3; ++i) p.Arc(0, 0.35f, 0.38f * float(i), -Pi * 0.75f, -Pi * 0.25f);
    // Drawn last so that the slash lies over the arcs.
    p.Line(-0.8f, 0.8f, 0.8f, -0.8f, 1.2f, Style::Danger);
}

void Antenna(const Pen& p)  // radio jammer: a mast whose call is cut
{
    p.Path({{-0.45f, 0.95f}, {0, -0.45f}, {0.45f, 0.95f}});
    p.Line(-0.25f, 0.35f, 0.25f, 0.35f, 0.7f);
    p.Circle(0, -0.5f, 0.14f);
    for (float radius : {0.38f, 0.7f}) {
        p.Arc(0, -0.5f, radius, -Pi * 0.35f, Pi * 0.1f, 0.8f);
        // The mirror image of the arc on the right: an angle a becomes Pi - a, so 0.1 Pi turns
        // into 0.9 Pi and -0.35 Pi into 1.35 Pi.
        p.Arc(0, -0.5f, radius, Pi * 0.9f, Pi * 1.35f, 0.8f);
    }
    p.Line(-0.9f, 0.5f, 0.9f, -0.95f, 1.1f, Style::Danger);
}

void Noise(const Pen& p)  // disturb: static
{
    for (float y : {-0.55f, 0.0f, 0.55f}) p.Path({{-0.9f, y}, {-0.55f, y - 0.2f}, {-0.2f, y + 0.2f}, {0.15f, y - 0.2f}, {0.5f, y + 0.2f}, {0.9f, y}}, 0.8f);
}

void AntiPhase(const Pen& p)  // two waves that cancel
{
    // The same sine with opposite signs, so the two heights add up to zero at each x. The second
    // is dimmed to tell them apart and lies on top where they cross.
    for (float sign : {1.0f, -1.0f}) {
        std::vector<Point> wave;
        for (int k = 0; k <= 24; ++k) {
            // x runs from -0.9 to 0.9; with the factor 1.1 below that is very nearly one full
            // period, so both waves end close to the middle line.
            const float x = -0.9f + 1.8f * float(k) / 24;
            wave.push_back(p.P(x, sign * 0.5f * std::sin(x * Pi * 1.1f)));
        }
        ::Path(p.r, wave, p.W(0.8f), sign > 0 ? p.c : Scale(p.c, 0.6f));
    }
}

void Emp(const Pen& p)
{
    p.Ring(0, 0, 0.78f, 0.8f);
    p.Ring(0, 0, 0.98f, 0.4f);
    p.Symbol(U'\u26A1', 0, 0, 0.62f, p.c);
}

void Deflect(const Pen& p)  // EMP resistance: the bolt glances off
{
    p.Box(0.55f, -0.95f, 0.22f, 1.9f, 0.08f, p.c);
    // Both strokes meet at 0.45, a tenth before the plate at 0.55. Half a stroke is about 0.07
    // wide, so the bolt turns without running into the plate.
    p.Path({{-0.95f, -0.8f}, {-0.35f, -0.45f}, {-0.1f, -0.25f}, {0.45f, 0}}, 0.9f);
    p.Path({{0.45f, 0}, {-0.5f, 0.6f}}, 0.9f);
    p.Head(0.45f, 0, -0.75f, 0.75f, 0.45f);
}

void Cage(const Pen& p)
{
    p.Frame(-0.85f, -0.85f, 1.7f, 1.7f, 0.1f);
    for (float x : {-0.42f, 0.0f, 0.42f}) p.Line(x, -0.85f, x, 0.85f, 0.6f);
    // Comes after the bars, in a colour of its own, so that the bolt stays readable in front of
    // them.
    p.Symbol(U'\u26A1', 0, 0, 0.45f, Style::Warning);
}

// A battery with what happens to its charge.
void BatteryBody(const Pen& p)
{
    // The case ends at 0.75 and the terminal takes the space to its right. What is drawn inside
    // should therefore be centred near x = -0.1, not 0.
    p.Frame(-0.9f, -0.5f, 1.65f, 1.0f, 0.12f);
    p.Box(0.78f, -0.2f, 0.16f, 0.4f, 0.05f, p.c);
}
void Recharge(const Pen& p) { BatteryBody(p), p.Box(-0.2f, -0.33f, 0.16f, 0.66f, 0, p.c), p.Box(-0.45f, -0.08f, 0.66f, 0.16f, 0, p.c); }
void EnergyUp(const Pen& p) { BatteryBody(p), p.Fill({{-0.1f, -0.38f}, {0.3f, 0.05f}, {0.05f, 0.05f}, {0.05f, 0.35f}, {-0.25f, 0.35f}, {-0.25f, 0.05f}, {-0.5f, 0.05f}}); }
void EnergySwap(const Pen& p)
{
    BatteryBody(p);
    p.Line(-0.6f, -0.15f, 0.3f, -0.15f, 0.6f), p.Head(-0.6f, -0.15f, 0.45f, -0.15f, 0.25f);
    p.Line(0.45f, 0.15f, -0.45f, 0.15f, 0.6f), p.Head(0.45f, 0.15f, -0.6f, 0.15f, 0.25f);
}
void EnergySend(const Pen& p)
{
    // The copy shares the raster and the lettering by reference; only its centre and scale change.
    // The battery shrinks into the lower part, from about -0.03 to 0.73, and the arcs above it use
    // the original pen.
    Pen low = p;
    low.m = p.P(0, 0.35f);
    low.s = p.s * 0.75f;
    BatteryBody(low);
    for (float radius : {0.3f, 0.6f}) p.Arc(0, -0.1f, radius, -Pi * 0.8f, -Pi * 0.2f, 0.8f);
}
void Flux(const Pen& p) { p.Symbol(U'\u2652', 0, 0, 0.95f, p.c); }

// ---- Manoeuvres ----------------------------------------------------------------------------------

void Evade(const Pen& p)
{
    p.Path({{-1, 0.6f}, {-0.35f, -0.2f}, {0.2f, 0.35f}, {0.75f, -0.55f}}, 1.1f);
    // The head starts from the path's last corner, so it points along the final leg. If that
    // corner moves, both lines must change.
    p.Head(0.2f, 0.35f, 0.95f, -0.9f, 0.55f);
}

void Weave(const Pen& p)  // manoeuvres: an S through space
{
    std::vector<Point> curve;
    for (int k = 0; k <= 20; ++k) {
        const float t = float(k) / 20, x = -0.85f + 1.5f * t;
        // One full sine whose swing shrinks by 30 percent along the way, laid on a slope from 0.3
        // up to -0.3. At t = 0.25 that gives about (-0.48, 0.66), and at t = 1 the curve ends at
        // (0.65, -0.3), under the head.
        curve.push_back(p.P(x, 0.55f * std::sin(t * 2 * Pi) * (1 - 0.3f * t) + 0.3f - 0.6f * t));
    }
    ::Path(p.r, curve, p.W(), p.c);
    p.Head(0.45f, -0.2f, 0.95f, -0.35f, 0.5f);
}

void Fast(const Pen& p)  // double speed
{
    // Each chevron is drawn around its own x; the sixth point, on the middle line, is the notch in
    // its back.
    for (float x : {-0.55f, 0.2f}) p.Fill({{x - 0.3f, -0.75f}, {x + 0.1f, -0.75f}, {x + 0.6f, 0}, {x + 0.1f, 0.75f}, {x - 0.3f, 0.75f}, {x + 0.2f, 0}});
}

void Loop(const Pen& p)  // Immelmann: half a loop up, then away the other way
{
    p.Line(-0.9f, 0.7f, 0.15f, 0.7f);
    // The centre and radius are chosen to meet the two lines: 0.075 + 0.625 = 0.7 below and 0.075
    // - 0.625 = -0.55 above. Going from Pi / 2 to -Pi / 2 it bulges to the right.
    p.Arc(0.15f, 0.075f, 0.625f, Pi / 2, -Pi / 2);
    p.Line(0.15f, -0.55f, -0.55f, -0.55f);
    p.Head(0.15f, -0.55f, -0.95f, -0.55f, 0.45f);
}

void BreakTurn(const Pen& p)  // break manoeuvre: a hard turn
{
    p.Path({{-0.9f, 0.6f}, {0.25f, 0.6f}, {0.45f, -0.5f}}, 1.1f);
    p.Head(0.25f, 0.6f, 0.5f, -0.95f, 0.5f);
    for (float y : {0.25f, 0.95f}) p.Line(-0.9f, y, -0.4f, y, 0.5f);
}

void HitAndRun(const Pen& p)
{
    p.Path({{-0.95f, -0.7f}, {0, 0.45f}, {0.7f, -0.45f}}, 1.0f);
    p.Head(0, 0.45f, 0.95f, -0.8f, 0.5f);
    for (int k = 0; k < 5; ++k) {
        // The angles run from 0.2 Pi to 0.8 Pi, which is downwards here, so the sparks fly off
        // below the point where the path turns back.
        const float a = Pi * (0.2f + 0.15f * float(k));
        p.Line(0, 0.55f, 0.4f * std::cos(a), 0.55f + 0.4f * std::sin(a), 0.5f, Style::Warning);
    }
}

void Exit(const Pen& p)  // flee: out through the door
{
    p.Path({{0.1f, -0.85f}, {-0.8f, -0.85f}, {-0.8f, 0.85f}, {0.1f, 0.85f}}, 0.9f);
    // The shaft stops at 0.6 while the head reaches 1.0, which keeps the blunt end of the stroke
    // away from the tip.
    p.Line(-0.35f, 0, 0.6f, 0, 1.1f);
    p.Head(-0.35f, 0, 1.0f, 0, 0.55f);
}

void Retreat(const Pen& p)  // turn about
{
    p.Line(0.75f, 0.55f, 0.75f, -0.15f);
    // A half circle over the top. Its ends, 0.05 + 0.7 = 0.75 and 0.05 - 0.7 = -0.65, are the x of
    // the two straight legs; change one and the others must follow.
    p.Arc(0.05f, -0.15f, 0.7f, 0, -Pi);
    p.Line(-0.65f, -0.15f, -0.65f, 0.35f);
    p.Head(-0.65f, -0.15f, -0.65f, 0.95f, 0.55f);
}

void Close(const Pen& p)  // close distance: two closing on each other
{
    // The heads end 0.1 short of the middle on either side, which leaves room for the thin line
    // between them.
    p.Line(-0.95f, 0, -0.3f, 0, 1.1f), p.Head(-0.95f, 0, -0.1f, 0, 0.5f);
    p.Line(0.95f, 0, 0.3f, 0, 1.1f), p.Head(0.95f, 0, 0.1f, 0, 0.5f);
    p.Line(0, -0.8f, 0, 0.8f, 0.5f);
}

void Apart(const Pen& p)  // break out: away from the middle
{
    p.Line(-0.15f, 0, -0.6f, 0, 1.1f), p.Head(-0.15f, 0, -0.98f, 0, 0.5f);
    p.Line(0.15f, 0, 0.6f, 0, 1.1f), p.Head(0.15f, 0, 0.98f, 0, 0.5f);
    p.Frame(-0.2f, -0.7f, 0.4f, 1.4f, 0.1f, 0.6f);
}

void Ram(const Pen& p)
{
    p.Fill({{-0.95f, -0.45f}, {0.2f, -0.45f}, {0.55f, 0}, {0.2f, 0.45f}, {-0.95f, 0.45f}});
    // The wall stands 0.13 beyond the nose at 0.55, so the two shapes stay apart at larger sizes.
    p.Box(0.68f, -0.95f, 0.22f, 1.9f, 0.05f, p.c);
    for (float y : {-0.7f, 0.7f}) p.Line(0.5f, y * 0.8f, 0.3f, y * 1.25f, 0.6f, Style::Warning);
}

// ---- Craft and crew ------------------------------------------------------------------------------

void Dart(const Pen& p, float x, float y, float size)
{
    // The tip is one size above (x, y) and the wings 0.8 below it; the point at 0.4 cuts the notch
    // between them. The dart points up and cannot be turned, which is why Siege builds its own.
    p.Fill({{x, y - size}, {x + size * 0.7f, y + size * 0.8f}, {x, y + size * 0.4f}, {x - size * 0.7f, y + size * 0.8f}});
}

void Interceptor(const Pen& p) { Dart(p, 0, 0, 0.9f); }
void Escorts(const Pen& p) { Dart(p, -0.45f, 0.1f, 0.6f), Dart(p, 0.45f, -0.1f, 0.6f); }
void Fleet(const Pen& p) { Dart(p, 0, -0.4f, 0.5f), Dart(p, -0.6f, 0.4f, 0.45f), Dart(p, 0.6f, 0.4f, 0.45f); }

void Reinforce(const Pen& p)  // reinforcements: a wing coming in
{
    Dart(p, -0.45f, 0.25f, 0.45f), Dart(p, 0.25f, 0.25f, 0.45f);
    p.Line(-0.9f, -0.6f, 0.5f, -0.6f, 0.8f);
    p.Head(-0.9f, -0.6f, 0.95f, -0.6f, 0.4f);
}

void Bomber(const Pen& p)
{
    p.Fill({{0, -0.9f}, {0.95f, 0.2f}, {0.2f, 0.05f}, {0, 0.35f}, {-0.2f, 0.05f}, {-0.95f, 0.2f}});
    // Ellipse takes pixels, so the radii are multiplied by the pen's scale here.
    Ellipse(p.r, p.P(0, 0.68f), p.s * 0.16f, p.s * 0.26f, p.c);
}

void Robot(const Pen& p)  // battle droids
{
    p.Box(-0.6f, -0.45f, 1.2f, 1.0f, 0.18f, p.c);
    p.Line(0, -0.45f, 0, -0.8f, 0.6f), p.Circle(0, -0.85f, 0.12f);
    // Eyes and mouth are holes and must follow the head they are cut from.
    p.Circle(-0.28f, -0.05f, 0.15f, p.hole), p.Circle(0.28f, -0.05f, 0.15f, p.hole);
    p.Box(-0.3f, 0.25f, 0.6f, 0.1f, 0, p.hole);
    p.Box(-0.8f, -0.2f, 0.15f, 0.5f, 0.05f, p.c), p.Box(0.65f, -0.2f, 0.15f, 0.5f, 0.05f, p.c);
    p.Box(-0.35f, 0.6f, 0.7f, 0.3f, 0.08f, p.c);
}

void Flame(const Pen& p)  // engine boosters
{
    p.Box(-0.45f, -0.95f, 0.9f, 0.55f, 0.1f, p.c);
    p.Fill({{-0.4f, -0.35f}, {0.4f, -0.35f}, {0.2f, 0.3f}, {0, 0.98f}, {-0.2f, 0.3f}}, Style::Warning);
    // The bright core goes over the outer flame, narrower and ending at 0.5 instead of 0.98.
    p.Fill({{-0.2f, -0.35f}, {0.2f, -0.35f}, {0.08f, 0.1f}, {0, 0.5f}, {-0.08f, 0.1f}}, Style::Highlight);
}

void Drop(const Pen& p)  // refueling
{
    // The base is 0.55 wide to each side at y = 0.05, where the circle below measures about the
    // same, so the outline runs on smoothly.
    p.Fill({{0, -0.95f}, {0.55f, 0.05f}, {-0.55f, 0.05f}});
    p.Circle(0, 0.3f, 0.6f);
    p.Circle(-0.2f, 0.25f, 0.15f, p.hole);
}

void Mine(const Pen& p)
{
    for (int k = 0; k < 8; ++k) {
        const float a = float(k) * Pi / 4;
        // The spikes run from the centre; the disc drawn afterwards covers them up to 0.58 and
        // leaves only the ends showing.
        p.Line(0, 0, 0.92f * std::cos(a), 0.92f * std::sin(a), 0.7f);
    }
    p.Circle(0, 0, 0.58f);
    p.Circle(0, 0, 0.18f, Style::Danger);
}

void NukeMine(const Pen& p)
{
    Mine(p);
    p.Symbol(U'\u2622', 0, 0, 0.42f, p.hole);
}

void NoMine(const Pen& p)
{
    Mine(p);
    p.Line(-0.9f, 0.9f, 0.9f, -0.9f, 1.1f, Style::Danger);
}

void Patrol(const Pen& p)
{
    // Covers 1.7 Pi clockwise through the bottom and leaves a gap of 54 degrees at the top, which
    // the arrow head points across.
    p.Arc(0, 0, 0.72f, -Pi * 0.35f, Pi * 1.35f);
    p.Head(0.72f * std::cos(Pi * 1.3f), 0.72f * std::sin(Pi * 1.3f), 0.72f * std::cos(-Pi * 0.4f) + 0.1f, 0.72f * std::sin(-Pi * 0.4f) - 0.05f, 0.45f);
    Dart(p, 0, 0.05f, 0.32f);
}
// A siege: a world ringed by ships that all point at it.
void Siege(const Pen& p)
{
    p.Circle(0, 0, 0.36f);
    p.Circle(-0.1f, -0.1f, 0.14f, p.hole);
    for (int k = 0; k < 6; ++k) {
        // Starting at 30 degrees puts one ship exactly below the world and one exactly above. c
        // and s give the direction outwards from the middle.
        const float a = Pi / 6 + Pi / 3 * float(k), c = std::cos(a), s = std::sin(a);
        // The points reach in to 0.78 - 0.2 = 0.58, well clear of the world's radius of 0.36, and
        // the tails stay within the square.
        const float x = 0.78f * c, y = 0.78f * s, size = 0.2f;
        // A dart at (x, y) whose point faces the middle.
        p.Fill({{x - c * size, y - s * size}, {x + c * size * 0.8f - s * size * 0.7f, y + s * size * 0.8f + c * size * 0.7f},
                {x + c * size * 0.4f, y + s * size * 0.4f}, {x + c * size * 0.8f + s * size * 0.7f, y + s * size * 0.8f - c * size * 0.7f}});
    }
}
// The Dedivez's sign: three claw marks raked down from the upper right.
void Claws(const Pen& p)
{
    for (int k = -1; k <= 1; ++k) {
        // The marks are one shape moved sideways by 0.38, so the three together span exactly -0.8
        // to 0.8.
        const float x = 0.38f * float(k);
        p.Fill({{x + 0.42f, -0.85f}, {x + 0.2f, -0.2f}, {x - 0.08f, 0.45f}, {x - 0.42f, 0.85f}, {x - 0.18f, 0.3f}, {x + 0.06f, -0.3f}});
    }
}
} // namespace

const PictogramTable& CombatPictograms()
{
    // Built on the first call and kept until the program ends, so pointers to its entries stay
    // valid. Keys must differ: a repeated one is dropped without an error. They are what callers
    // pass and need not match the function's name, as with guns and ecm. Helpers with further
    // parameters, such as MissileAt and Dart, need a wrapper to fit the Draw type.
    static const PictogramTable table = {
        {"guns", Crosshair},
        {"missile", Missile},
        {"missiledown", MissileDown},
        {"decoy", Decoy},
        {"torpedo", Torpedo},
        {"torpedoemp", TorpedoEmp},
        {"antimatter", Antimatter},
        {"beam", Beam},
        {"scatter", Scatter},
        {"lockon", LockOn},
        {"bullseye", Bullseye},
        {"weakspot", WeakSpot},
        {"volley", Volley},
        {"gatling", Gatling},
        {"laser", Laser},
        {"longlaser", LongLaser},
        {"twinlaser", TwinLaser},
        {"disruptor", Disruptor},
        {"fusion", Fusion},
        {"particle", Particle},
        {"leech", Leech},
        {"shield", Shield},
        {"shieldfocus", ShieldFocus},
        {"shieldreflect", ShieldReflect},
        {"shieldboost", ShieldBoost},
        {"shieldplus", ShieldPlus},
        {"shieldgear", ShieldGear},
        {"shieldbolt", ShieldBolt},
        {"shieldstar", ShieldStar},
        {"shieldwaves", ShieldWaves},
        {"padlock", Padlock},
        {"ecm", Waves},
        {"antenna", Antenna},
        {"noise", Noise},
        {"antiphase", AntiPhase},
        {"emp", Emp},
        {"deflect", Deflect},
        {"cage", Cage},
        {"recharge", Recharge},
        {"energyup", EnergyUp},
        {"energyswap", EnergySwap},
        {"energysend", EnergySend},
        {"flux", Flux},
        {"evade", Evade},
        {"weave", Weave},
        {"fast", Fast},
        {"loop", Loop},
        {"breakturn", BreakTurn},
        {"hitrun", HitAndRun},
        {"exit", Exit},
        {"retreat", Retreat},
        {"closein", Close},
        {"apart", Apart},
        {"ram", Ram},
        {"interceptor", Interceptor},
        {"escorts", Escorts},
        {"fleet", Fleet},
        {"reinforce", Reinforce},
        {"bomber", Bomber},
        {"robot", Robot},
        {"flame", Flame},
        {"drop", Drop},
        {"mine", Mine},
        {"nukemine", NukeMine},
        {"nomine", NoMine},
        {"patrol", Patrol},
        {"siege", Siege},
        {"claws", Claws},
        {"magnet", Magnet},
        {"pin", Pin},
    };
    return table;
}
} // namespace pictogram
