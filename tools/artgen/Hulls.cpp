/*
 * Turns a ship's family, role, size and seed into a Hull: flat outlines with a height range, plus
 * places for bridge, guns, turrets, engines and racks. Coordinates are shares of the hull's
 * length, x running from the nose at 0 to the stern near 1 and y across the axis. BuildHull lets
 * the builder for the role append parts to an empty Hull, then for most roles has Vary stretch and
 * alter it, and measures the breadth last, since every earlier step can change it. Builders share
 * BodyShape, Wings and Box2, so a family's look is set in one place. A separate table maps class
 * names to role and home family.
 */
#include "Hulls.h"

#include "Seeded.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {
constexpr float Pi = 3.14159265f;

// The home pointer owns nothing; the rows are filled with string literals, which live as long as
// the program.
struct ClassFacts {
    Role role;
    const char* home;  // the family of the faction that builds it
};

// The table is built on the first call and kept, so it is ready whenever it is asked for, even
// during the set-up of other statics. Keys are matched exactly, case included.
const std::map<std::string, ClassFacts>& Classes()
{
    static const std::map<std::string, ClassFacts> classes = {
        {"Starwolf", {Role::Fighter, "pirate"}},         {"fighter1", {Role::Fighter, "dedivez"}},
        {"Avenger", {Role::Fighter, "federation"}},      {"fighter2", {Role::Fighter, "dedivez"}},
        {"dart", {Role::Fighter, "federation"}},         {"repeater", {Role::Fighter, "pirate"}},
        {"Orion", {Role::Courier, "federation"}},        {"OrionSquad", {Role::Courier, "federation"}},
        {"lifepod", {Role::Courier, "federation"}},      {"Shadowcat", {Role::Corvette, "federation"}},
        {"Paladin", {Role::Corvette, "federation"}},     {"corvette", {Role::Corvette, "dedivez"}},
        {"Hellcat", {Role::Corvette, "pirate"}},         {"Patton", {Role::Destroyer, "federation"}},
        {"Shark", {Role::Destroyer, "pirate"}},          {"destroyer", {Role::Destroyer, "dedivez"}},
        {"Ferendar", {Role::Freighter, "federation"}},   {"Galaxy", {Role::Freighter, "federation"}},
        {"cargoship", {Role::Freighter, "dedivez"}},     {"freighter", {Role::Freighter, "dedivez"}},
        {"treasureship", {Role::Freighter, "federation"}}, {"Corsair", {Role::Cruiser, "pirate"}},
        {"cruiser", {Role::Cruiser, "dedivez"}},         {"Avalanche", {Role::Cruiser, "federation"}},
        {"Marauder", {Role::Battleship, "federation"}},  {"Skybreaker", {Role::Battleship, "federation"}},
        {"battleship", {Role::Battleship, "dedivez"}},   {"squadron", {Role::Battleship, "federation"}},
        {"carrier", {Role::Carrier, "dedivez"}},         {"carrier2", {Role::Carrier, "federation"}},
        {"bomber", {Role::Bomber, "federation"}},        {"2bomber", {Role::Bomber, "federation"}},
        {"5bomber", {Role::Bomber, "federation"}},       {"missilecorvette", {Role::Bomber, "dedivez"}},
        {"2bomber2", {Role::Bomber, "dedivez"}},         {"5bomber2", {Role::Bomber, "dedivez"}},
        {"orca", {Role::Bomber, "pirate"}},              {"interplanetarymissile", {Role::Missile, "federation"}},
        {"microship", {Role::Kamikaze, "dedivez"}},      {"battlerobot", {Role::Drone, "federation"}},
        {"ghostship", {Role::Ghost, "federation"}},      {"Durerizi", {Role::Shell, "alien"}},
    };
    return classes;
}

// The body's half-width at t (0 nose .. 1 stern) as a share of its widest, in the family's shape.
float BodyShape(const std::string& family, float t, uint64_t seed, float side)
{
    // A family that matches none of these tests, such as "alien" from the class table, gets the
    // federation curve at the end. Wings falls through in the same way.
    if (family == "outerrim") {  // blocky: straight steps with a chamfered nose
        // The nose runs from 0.3 to 0.55 over the first tenth, then the width jumps to 0.72 and
        // later to 1, which makes the blocky steps.
        if (t < 0.1f) return 0.3f + 2.5f * t;
        return t < 0.32f ? 0.72f : t < 0.9f ? 1.0f : 0.88f;
    }
    // Widens in a straight line from 0.06 to full width at t 0.72, narrows to about 0.71 at 0.9,
    // then steps to 0.75 for the stern.
    if (family == "coalition")  // an arrowhead, notched at the stern
        return t < 0.72f ? 0.06f + 0.94f * t / 0.72f : t < 0.9f ? 1.0f - 1.6f * (t - 0.72f) : 0.75f;
    if (family == "dedivez") {  // organic: a swollen head, a waist and a flared tail
        // The three pieces meet at their ends, so the curve has no step: 0.25 to 1 at t 0.3, down
        // to 0.58 at 0.75, and out to 0.88 at the stern.
        if (t < 0.3f) return 0.25f + 0.75f * std::sin(t / 0.3f * Pi / 2);
        if (t < 0.75f) return 1.0f - 0.42f * std::sin((t - 0.3f) / 0.45f * Pi / 2);
        return 0.58f + 0.3f * (t - 0.75f) / 0.25f;
    }
    if (family == "pirate") {  // patched: ragged and a little lopsided
        const float base = t < 0.4f ? 0.2f + 0.8f * t / 0.4f : 1.0f;
        // Cuts the length into nine plates, with t = 1 alone in a tenth step. All samples of a
        // plate share one Pick, and the two sides use different indexes (40 and up, 60 and up),
        // which makes the hull lopsided.
        const int step = int(t * 9);
        return base * (0.86f + 0.22f * Pick(seed, 40 + step + (side > 0 ? 20 : 0)));
    }
    // federation: smooth, a rounded nose swelling to a long even body
    return 0.12f + 0.88f * std::sin(std::min(1.0f, t / 0.55f) * Pi / 2) - (t > 0.9f ? (t - 0.9f) * 1.2f : 0);
}

// Families whose widths jump. Body samples them more finely, so that a jump slants over 1/27 of
// the length instead of 1/18.
bool Stepped(const std::string& family) { return family == "outerrim" || family == "pirate"; }

// A body from `from` to `to` along the hull, `half` wide at its widest, centred `across` off the axis.
HullPart Body(const std::string& family, float from, float to, float half, float low, float high, uint64_t seed,
              PartKind kind = PartKind::Body, float across = 0)
{
    // The whole profile from nose to stern is squeezed between `from` and `to`, so even a short
    // piece such as a freighter's head gets a complete family shape.
    HullPart part{kind, {}, low, high};
    const int samples = Stepped(family) ? 27 : 18;
    // Goes nose to stern along the negative side; the second loop comes back along the positive
    // side, so the points form one ring. Eighteen steps give 38 points, 27 give 56.
    for (int i = 0; i <= samples; ++i) {
        const float t = float(i) / float(samples);
        part.outline.push_back({from + (to - from) * t, across - half * BodyShape(family, t, seed, -1)});
    }
    for (int i = samples; i >= 0; --i) {
        const float t = float(i) / float(samples);
        part.outline.push_back({from + (to - from) * t, across + half * BodyShape(family, t, seed, 1)});
    }
    return part;
}

// The corners are taken as given, not sorted. Callers that mirror a box by multiplying y with
// `side` get the two boxes wound in opposite directions, so nothing may depend on the winding.
HullPart Box2(PartKind kind, float x0, float y0, float x1, float y1, float low, float high)
{
    return {kind, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, low, high};
}

// A pair of wings from the body's edge (`root` wide) at x from..to, `span` from the axis, in the
// family's plan form.
void Wings(Hull& hull, const std::string& family, float from, float to, float root, float span, uint64_t seed)
{
    // Plan forms are given in shares of this chord, so one form fits large wings and small
    // canards. Some points lie outside from..to on purpose.
    const float chord = to - from;
    for (float side : {-1.0f, 1.0f}) {
        std::vector<Point> w;
        if (family == "outerrim") {  // straight and square-tipped
            w = {{from + chord * 0.15f, root}, {from + chord * 0.2f, span}, {from + chord * 0.85f, span}, {to, root}};
        } else if (family == "coalition") {  // swept forward
            // The tip lies ahead of the root. For a cruiser's wing from 0.74 to 0.95 the chord is
            // 0.21, so the front edge starts at 0.803 on the body and ends at about 0.667.
            w = {{from + chord * 0.3f, root}, {from - chord * 0.35f, span}, {from - chord * 0.05f, span}, {to, root}};
        } else if (family == "dedivez") {  // a crescent claw curving forward
            // The front edge runs outwards from mid-chord at the root to 0.4 chords ahead of
            // `from` at full span.
            for (int i = 0; i <= 8; ++i) {
                const float a = float(i) / 8;
                w.push_back({from + chord * (0.5f - 0.9f * a * a), root + (span - root) * std::sin(a * Pi / 2)});
            }
            // The rear edge runs back inwards and reaches only 0.8 of the way out, which leaves
            // the front edge's end as the claw's point. It closes at `to` on the body.
            for (int i = 8; i >= 0; --i) {
                const float a = float(i) / 8;
                w.push_back({from + chord * (1.0f - 0.75f * a * a) , root + (span - root) * 0.8f * std::sin(a * Pi / 2)});
            }
        } else if (family == "pirate") {  // a jagged spike with a notch
            // The index depends on the side (59 or 61), so the left and right spikes can differ.
            // This is the one use of the seed in Wings; for other families it changes nothing.
            const float jag = 0.15f * Pick(seed, 60 + int(side));
            w = {{from, root}, {from + chord * (0.6f + jag), span}, {from + chord * 0.7f, span * 0.72f}, {to + chord * 0.15f, span * 0.8f}, {to, root}};
        } else {  // federation: swept back with a rounded tip
            w = {{from, root}, {from + chord * 0.6f, span * 0.94f}, {from + chord * 0.68f, span}, {from + chord * 0.86f, span * 0.97f}, {to, root * 1.2f}, {to, root}};
        }
        // Each wing is laid out on the positive side and flipped here, so `root` and `span` must
        // be passed as positive distances from the axis.
        for (Point& p : w) p.y *= side;
        hull.parts.push_back({PartKind::Wing, w, -0.006f, 0.006f});
    }
}

// Spreads the lines evenly and leaves out both ends: 3 lines between 0.3 and 0.95 fall at 0.4625,
// 0.625 and 0.7875.
void PanelLines(Hull& hull, float from, float to, int count)
{
    for (int k = 1; k <= count; ++k) hull.panelLines.push_back(from + (to - from) * float(k) / float(count + 1));
}

// Of the warship builders this and Corvette draw on the seed for their own proportions; the larger
// ones are fixed and leave the variety to Vary. Most sizes hang on `half`, so a broader fighter
// also gets a taller body and bigger engines.
void Fighter(Hull& h, const std::string& family, int size, uint64_t seed)
{
    // Classes of one family differ in breadth, wing place and span, canards and tail planes.
    const float half = 0.07f + 0.045f * Pick(seed, 1);
    h.parts.push_back(Body(family, 0, 1, half, -half * 0.55f, half * 0.75f, seed));
    const float wingFrom = 0.36f + 0.16f * Pick(seed, 2);
    // Optional tail planes. The shifted seed matters just for pirate wings, where it gives these
    // another jag than the main pair.
    if (Pick(seed, 5) > 0.55f) Wings(h, family, 0.8f, 0.97f, half * 0.7f, 0.14f + 0.05f * Pick(seed, 6), seed + 1);
    // The rear edge is held at 0.9 so that a wing set far aft does not run past the stern. The
    // span grows by 0.03 for each step of size.
    Wings(h, family, wingFrom, std::min(0.9f, wingFrom + 0.3f + 0.1f * Pick(seed, 7)), half * 0.8f,
          0.24f + 0.16f * Pick(seed, 3) + 0.03f * float(size), seed);
    // Optional canards near the nose. Their span is counted from the body's edge, so they stick
    // out even on a broad fighter.
    if (Pick(seed, 8) > 0.5f) Wings(h, family, 0.16f, 0.26f, half * 0.7f, half + 0.06f + 0.04f * Pick(seed, 9), seed + 2);
    h.bridge = {0.24f, 0}, h.bridgeSize = half * 0.55f, h.canopy = true, h.tailFin = 0.09f;
    // At 1.6 half-widths the guns sit outside the body, over the wings' roots.
    h.guns = {{0.5f, -half * 1.6f}, {0.5f, half * 1.6f}};
    h.engines = Pick(seed, 4) < 0.5f ? std::vector<float>{0} : std::vector<float>{-half * 0.45f, half * 0.45f};
    h.engineSize = half * 0.6f;
    PanelLines(h, 0.3f, 0.95f, 3);
}

void Corvette(Hull& h, const std::string& family, uint64_t seed)
{
    const float half = 0.1f + 0.04f * Pick(seed, 1);
    h.parts.push_back(Body(family, 0, 1, half, -half * 0.55f, half * 0.6f, seed));
    const float wingFrom = 0.45f + 0.15f * Pick(seed, 2);
    Wings(h, family, wingFrom, wingFrom + 0.28f, half * 0.85f, 0.2f + 0.12f * Pick(seed, 3), seed);
    // The sponsons start inside the body at 0.6 of its half-width, so no gap shows where the
    // outline is narrower than its widest, and end 0.04 outside it.
    if (Pick(seed, 4) > 0.5f)
        for (float side : {-1.0f, 1.0f})
            h.parts.push_back(Box2(PartKind::Sponson, 0.3f, side * half * 0.6f, 0.5f, side * (half + 0.04f), -half * 0.4f, half * 0.35f));
    h.turrets = Pick(seed, 5) > 0.5f ? std::vector<Point>{{0.3f, 0}, {0.78f, 0}} : std::vector<Point>{{0.32f, 0}};
    h.turretSize = half * 0.42f;
    h.bridge = {0.56f, 0}, h.bridgeSize = half * 0.45f, h.tailFin = 0.07f;
    h.engines = {-half * 0.5f, half * 0.5f}, h.engineSize = half * 0.42f;
    PanelLines(h, 0.2f, 0.95f, 4);
}

void Destroyer(Hull& h, const std::string& family, uint64_t seed)
{
    // The breadth is fixed here, and the seed reaches just the ragged pirate outlines. Destroyers
    // of any other family differ through Vary alone.
    const float half = 0.085f;
    h.parts.push_back(Body(family, 0, 1, half, -half * 0.6f, half * 0.55f, seed));
    for (float side : {-1.0f, 1.0f})
        h.parts.push_back(Box2(PartKind::Sponson, 0.46f, side * half * 0.7f, 0.8f, side * (half + 0.06f), -half * 0.4f, half * 0.35f));
    Wings(h, family, 0.78f, 0.96f, half * 0.9f, 0.17f, seed);
    // The foremost turret must come first, because Vary drops the first entry to take a gun away.
    // The pair at 0.63 stands on the sponsons: 0.11 from the axis, on boxes reaching from about
    // 0.06 to 0.145.
    h.turrets = {{0.2f, 0}, {0.33f, 0}, {0.63f, -half - 0.025f}, {0.63f, half + 0.025f}};
    h.turretSize = half * 0.42f;
    h.bridge = {0.48f, 0}, h.bridgeSize = half * 0.5f;
    h.engines = {-half * 0.5f, half * 0.5f}, h.engineSize = half * 0.45f;
    PanelLines(h, 0.12f, 0.96f, 7);
}

void Cruiser(Hull& h, const std::string& family, uint64_t seed)
{
    const float half = 0.12f;
    h.parts.push_back(Body(family, 0, 1, half, -half * 0.6f, half * 0.55f, seed));
    // The belts overlap the body's edge, from 0.09 to 0.134 off the axis, so they stand out a
    // little beyond the widest part.
    for (float side : {-1.0f, 1.0f})
        h.parts.push_back(Box2(PartKind::Armour, 0.3f, side * half * 0.75f, 0.78f, side * half * 1.12f, -half * 0.45f, half * 0.3f));
    Wings(h, family, 0.74f, 0.95f, half, 0.22f, seed);
    h.turrets = {{0.17f, 0}, {0.29f, 0}, {0.45f, -half * 0.62f}, {0.45f, half * 0.62f}, {0.8f, 0}};
    h.turretSize = half * 0.36f;
    h.bridge = {0.58f, 0}, h.bridgeSize = half * 0.5f;
    h.engines = {-half * 0.55f, 0, half * 0.55f}, h.engineSize = half * 0.34f;
    PanelLines(h, 0.1f, 0.96f, 8);
}

void Battleship(Hull& h, const std::string& family, uint64_t seed)
{
    const float half = 0.155f;
    h.parts.push_back(Body(family, 0, 1, half, -half * 0.65f, half * 0.55f, seed));
    for (float side : {-1.0f, 1.0f})
        h.parts.push_back(Box2(PartKind::Armour, 0.22f, side * half * 0.7f, 0.86f, side * half * 1.1f, -half * 0.5f, half * 0.35f));
    Wings(h, family, 0.8f, 0.97f, half, 0.24f, seed);
    h.turrets = {{0.13f, 0}, {0.24f, 0}, {0.8f, 0}};
    // Three pairs along the flanks join the three on the spine, nine in all. They are added after
    // the spine turrets, which keeps the foremost one at the front of the list.
    for (float x : {0.36f, 0.5f, 0.64f}) h.turrets.push_back({x, -half * 0.72f}), h.turrets.push_back({x, half * 0.72f});
    h.turretSize = half * 0.26f;
    h.bridge = {0.5f, 0}, h.bridgeSize = half * 0.42f;
    h.engines = {-half * 0.66f, -half * 0.22f, half * 0.22f, half * 0.66f}, h.engineSize = half * 0.24f;
    PanelLines(h, 0.08f, 0.97f, 11);
}

void Carrier(Hull& h, const std::string& family, uint64_t seed)
{
    const float half = 0.13f;
    // The body starts at 0.02, a little behind the nose point.
    h.parts.push_back(Body(family, 0.02f, 1, half, -half * 0.6f, half * 0.4f, seed));
    // The flight deck runs the whole length, off the axis; the island stands on the other side.
    h.parts.push_back(Box2(PartKind::Deck, 0.04f, -half * 1.35f, 0.93f, half * 0.45f, -half * 0.2f, half * 0.62f));
    // A box of x, y, width and height: it spans -1.15 to 0.25 half-widths across, inside the
    // deck's -1.35 to 0.45.
    h.hangar = {0.04f, -half * 1.15f, 0.07f, half * 1.4f};
    // The bridge and both turrets stand at 0.85 half-widths, clear of the deck's edge at 0.45. The
    // sponson below gives the island something to stand on, from 0.5 to 0.72 along the hull.
    h.bridge = {0.6f, half * 0.85f}, h.bridgeSize = half * 0.38f;
    h.parts.push_back(Box2(PartKind::Sponson, 0.5f, half * 0.55f, 0.72f, half * 1.12f, -half * 0.3f, half * 0.5f));
    h.turrets = {{0.3f, half * 0.85f}, {0.84f, half * 0.85f}};
    h.turretSize = half * 0.25f;
    h.engines = {-half * 0.6f, 0, half * 0.6f}, h.engineSize = half * 0.3f;
    PanelLines(h, 0.1f, 0.95f, 9);
}

// Builds a thin spine with pairs of pods, a head at the nose and an engine block at the stern. The
// courier is the short form of it, with fatter pods, wings and a fin.
void Freighter(Hull& h, const std::string& family, int size, bool courier, uint64_t seed)
{
    const float spine = courier ? 0.05f : 0.035f, pod = courier ? 0.1f : 0.085f;
    h.parts.push_back(Box2(PartKind::Body, 0.12f, -spine, 0.9f, spine, -spine, spine));
    // Size lengthens the row of pods for a freighter; a courier has two pairs whatever its size.
    const int pods = courier ? 2 : 2 + size;
    const float from = 0.18f, to = 0.84f, each = (to - from) / float(pods);
    for (int k = 0; k < pods; ++k) {
        // Leaves 6% of a pod's share free at each end. At size 1 there are three pairs with a
        // share of 0.22 each, so a pod is about 0.194 long and the gap between two is about 0.026.
        const float x0 = from + each * float(k) + each * 0.06f, x1 = from + each * float(k + 1) - each * 0.06f;
        for (float side : {-1.0f, 1.0f})
            h.parts.push_back(Box2(PartKind::Pod, x0, side * spine * 0.6f, x1, side * (spine + pod), -pod * 0.55f, pod * 0.55f));
    }
    // The head reaches to 0.2 and the spine starts at 0.12, so they overlap and the hull stays in
    // one piece. The stern block overlaps the spine's other end likewise.
    h.parts.push_back(Body(family, 0, 0.2f, courier ? 0.08f : 0.065f, -0.05f, 0.05f, seed));
    h.parts.push_back(Box2(PartKind::Body, 0.86f, -0.09f, 1.0f, 0.09f, -0.06f, 0.06f));
    // The comma keeps the fin under the same condition as the wings.
    if (courier) Wings(h, family, 0.62f, 0.9f, 0.08f, 0.2f, seed), h.tailFin = 0.06f;
    h.bridge = {0.08f, 0}, h.bridgeSize = 0.04f;
    h.engines = {-0.05f, 0.05f}, h.engineSize = 0.035f;
}

void Bomber(Hull& h, const std::string& family, uint64_t seed)
{
    const float half = 0.11f;
    h.parts.push_back(Body(family, 0, 1, half, -half * 0.5f, half * 0.55f, seed));
    Wings(h, family, 0.4f, 0.75f, half * 0.85f, 0.32f, seed);
    for (float side : {-1.0f, 1.0f}) {
        // A rack's y is its lower edge in y, not its middle, so the negative side must also
        // subtract the height: 0.143 to 0.193 on one side, -0.193 to -0.143 on the other.
        h.racks.push_back({0.42f, side > 0 ? half * 1.3f : -half * 1.3f - 0.05f, 0.26f, 0.05f});
        // The outer rack leaves 0.03 between it and the inner one and starts further aft.
        h.racks.push_back({0.47f, side > 0 ? half * 1.3f + 0.08f : -half * 1.3f - 0.13f, 0.2f, 0.05f});
    }
    h.bridge = {0.22f, 0}, h.bridgeSize = half * 0.5f, h.canopy = true, h.tailFin = 0.08f;
    h.engines = {-half * 0.4f, half * 0.4f}, h.engineSize = half * 0.45f;
    PanelLines(h, 0.3f, 0.95f, 3);
}

// The seed has no effect on the result: the ragged pirate body, the one shape that uses it, is
// replaced, and BuildHull does not pass these hulls to Vary. Missiles of one family are therefore
// alike.
void Missile(Hull& h, const std::string& family, float half, bool kamikaze, uint64_t seed)
{
    const float head = kamikaze ? 0.4f : 0.16f;
    // The body starts at 0.8 of the head's length, so its narrow nose is tucked under the
    // warhead's full-width base.
    h.parts.push_back(Body(family == "pirate" ? "federation" : family, head * 0.8f, 0.96f, half, -half, half, seed));
    h.parts.push_back({PartKind::Warhead, {{0, 0}, {head, -half}, {head, half}}, -half, half});
    // Swaps the plain cone for a blunt five-point head. It relies on the warhead still being the
    // last part, so it must come before the fins are added.
    if (kamikaze) h.parts.back().outline = {{0, 0}, {head * 0.35f, -half * 0.85f}, {head, -half}, {head, half}, {head * 0.35f, half * 0.85f}};
    for (float side : {-1.0f, 1.0f})
        h.parts.push_back({PartKind::Fin, {{0.72f, side * half}, {0.94f, side * half * 3.2f}, {1.0f, side * half * 3.2f}, {0.96f, side * half}}, -half * 3, half * 3});
    h.engines = {0}, h.engineSize = half * 0.8f;
    PanelLines(h, head, 0.9f, kamikaze ? 1 : 4);
}

void Shell(Hull& h)
{
    // The spindle, broadest a little behind the bow and tapering to a long tail.
    constexpr int Steps = 24;
    constexpr float Broadest = 0.075f;
    // The inner power moves the widest point forward from the middle: x to the 0.8 is 0.5 at x of
    // about 0.42. The outer power below 1 makes the flanks fuller than a plain sine.
    auto half = [](float x) { return Broadest * std::pow(std::sin(Pi * std::pow(x, 0.8f)), 0.7f); };
    std::vector<Point> spindle;
    for (int i = 0; i <= Steps; ++i) spindle.push_back({float(i) / Steps, -half(float(i) / Steps)});
    for (int i = Steps; i >= 0; --i) spindle.push_back({float(i) / Steps, half(float(i) / Steps)});
    // The ribs: swept-back blades along both flanks, longest amidships, drawn under the spindle.
    for (int k = 0; k < 9; ++k) {
        // The nine ribs stand at 0.16 to 0.8. They reach past the flank by 0.05 at the middle one
        // and by about 0.015 at the first and last, and their roots start inside the spindle.
        const float x = 0.16f + 0.08f * float(k), reach = half(x) + 0.05f * std::sin(Pi * (float(k) + 1) / 10);
        for (float side : {-1.0f, 1.0f})
            h.parts.push_back({PartKind::Fin, {{x, side * half(x) * 0.8f}, {x + 0.07f, side * reach}, {x + 0.09f, side * reach}, {x + 0.035f, side * half(x) * 0.8f}},
                               -reach, reach});
    }
    h.parts.push_back({PartKind::Body, spindle, -Broadest, Broadest});
    PanelLines(h, 0.1f, 0.9f, 16);
}

void Drone(Hull& h, uint64_t seed)
{
    // A round pod with four jointed arms and one eye.
    std::vector<Point> pod;
    for (int i = 0; i < 16; ++i) {
        const float a = float(i) / 16 * 2 * Pi;
        pod.push_back({0.5f + 0.3f * std::cos(a), 0.3f * std::sin(a)});
    }
    // Angles in radians close to the four diagonals, so the arms leave the front free for the eye.
    for (float a : {0.8f, 2.35f, 3.93f, 5.5f}) {
        const float c = std::cos(a), s = std::sin(a);
        // The arm starts at 0.25 from the centre, inside the pod's radius of 0.3, so the joint is
        // covered by the pod, which is added after the arms.
        const Point root{0.5f + 0.25f * c, 0.25f * s}, tip{0.5f + 0.48f * c, 0.48f * s};
        // An offset at right angles to the arm, used on both sides of it and halved at the tip to
        // make it taper.
        const float wx = -s * 0.045f, wy = c * 0.045f;
        h.parts.push_back({PartKind::Fin, {{root.x + wx, root.y + wy}, {tip.x + wx * 0.5f, tip.y + wy * 0.5f}, {tip.x - wx * 0.5f, tip.y - wy * 0.5f}, {root.x - wx, root.y - wy}}, -0.04f, 0.04f});
    }
    h.parts.push_back({PartKind::Body, pod, -0.22f, 0.22f});
    h.bridge = {0.28f, 0}, h.bridgeSize = 0.07f + 0.01f * Pick(seed, 1);
    h.guns = {{0.2f, -0.12f}, {0.2f, 0.12f}};
    h.engines = {0}, h.engineSize = 0.08f;
}

// What sets the classes of one role and family apart: their breadth, where the bridge stands and
// how many guns they carry fore and aft.
void Vary(Hull& h, Role role, uint64_t seed)
{
    // One factor for everything across and one for everything upwards, so that fittings keep their
    // place on the body. Any new fitting with a y must be scaled here too. Lengths along x and the
    // sizes of bridge, turrets and engines stay as built.
    const float across = 0.8f + 0.4f * Pick(seed, 90), up = 0.8f + 0.4f * Pick(seed, 96);
    for (HullPart& part : h.parts) {
        for (Point& p : part.outline) p.y *= across;
        part.low *= up, part.high *= up;
    }
    h.tailFin *= up;
    for (Point& p : h.turrets) p.y *= across;
    for (Point& p : h.guns) p.y *= across;
    for (float& y : h.engines) y *= across;
    for (Box& rack : h.racks) rack.y *= across, rack.h *= across;
    h.hangar.y *= across, h.hangar.h *= across;
    h.bridge.y *= across;
    // Bridges near the nose, as on fighters, bombers and freighters, stay put. So does the
    // carrier's, which would otherwise shift against the sponson under it.
    if (h.bridge.x > 0.3f && role != Role::Carrier) h.bridge.x += 0.14f * (Pick(seed, 91) - 0.5f);
    // A ghost ship is built as a destroyer but carries its own role, so its guns and engines are
    // left as they are.
    if (role == Role::Destroyer || role == Role::Cruiser || role == Role::Battleship) {
        // A gun more or fewer on the spine, fore or aft.
        if (Pick(seed, 92) > 0.5f) h.turrets.push_back({0.88f, 0});
        // The count is taken after the stern gun may have been added. A destroyer with its four
        // turrets loses the one at 0.2 and keeps three, the fewest this can leave.
        if (Pick(seed, 93) > 0.6f && h.turrets.size() > 3) h.turrets.erase(h.turrets.begin());
        if (Pick(seed, 94) > 0.5f) h.engines.push_back(0);
    }
    // The engines are not flipped, since a carrier's lie evenly about the axis, and it has no guns
    // or racks to flip.
    if (role == Role::Carrier && Pick(seed, 95) > 0.5f) {
        // The deck on the other side, the island across from it.
        for (HullPart& part : h.parts)
            for (Point& p : part.outline) p.y = -p.y;
        for (Point& p : h.turrets) p.y = -p.y;
        h.bridge.y = -h.bridge.y;
        // A box's y is an edge, so after the flip the old far edge becomes the new y. Unscaled,
        // -0.1495 to 0.0325 turns into -0.0325 to 0.1495.
        h.hangar.y = -h.hangar.y - h.hangar.h;
    }
}

// Finds the greatest distance from the axis, wings and fins included. Both edges of a rack are
// tested, because on the negative side the outer one is y itself. Turrets, guns and engines are
// not counted.
void FitBreadth(Hull& h)
{
    for (const HullPart& part : h.parts)
        for (const Point& p : part.outline) h.breadth = std::max(h.breadth, std::fabs(p.y));
    for (const Box& rack : h.racks) h.breadth = std::max({h.breadth, std::fabs(rack.y), std::fabs(rack.Bottom())});
}
} // namespace

// An unknown class counts as a fighter rather than an error; HomeFamily likewise answers
// "federation" for it.
Role RoleOf(const std::string& stem)
{
    auto it = Classes().find(stem);
    return it == Classes().end() ? Role::Fighter : it->second.role;
}

std::string HomeFamily(const std::string& stem)
{
    auto it = Classes().find(stem);
    return it == Classes().end() ? "federation" : it->second.home;
}

// Size counts for just fighters and freighters: a fighter of size 3 gets 0.49, a freighter 0.82.
// It is not clamped, so a freighter passes 1 above size 5. The ghost has the destroyer's share, as
// it has its hull.
float LengthShare(Role role, int size)
{
    switch (role) {
    case Role::Fighter: return 0.4f + 0.03f * float(size);
    case Role::Corvette: return 0.56f;
    case Role::Destroyer: return 0.74f;
    case Role::Cruiser: return 0.84f;
    case Role::Battleship: return 0.94f;
    case Role::Carrier: return 0.95f;
    case Role::Freighter: return 0.55f + 0.09f * float(size);
    case Role::Courier: return 0.5f;
    case Role::Bomber: return 0.48f;
    case Role::Missile: return 0.8f;
    case Role::Kamikaze: return 0.26f;
    case Role::Drone: return 0.24f;
    case Role::Ghost: return 0.74f;
    case Role::Shell: return 0.92f;
    }
    // Reached for a value outside the listed roles. Without a default label the compiler can warn
    // when a new role is not handled above.
    return 0.5f;
}

// The same family, role, size and seed go to every step, and a role without a case would leave the
// hull with no parts.
Hull BuildHull(const std::string& family, Role role, int size, uint64_t seed)
{
    Hull h;
    switch (role) {
    case Role::Fighter: Fighter(h, family, size, seed); break;
    case Role::Corvette: Corvette(h, family, seed); break;
    case Role::Destroyer: Destroyer(h, family, seed); break;
    case Role::Cruiser: Cruiser(h, family, seed); break;
    case Role::Battleship: Battleship(h, family, seed); break;
    case Role::Carrier: Carrier(h, family, seed); break;
    case Role::Freighter: Freighter(h, family, size, false, seed); break;
    case Role::Courier: Freighter(h, family, size, true, seed); break;
    case Role::Bomber: Bomber(h, family, seed); break;
    // Missile and kamikaze share a builder and differ in half-width, 0.04 against 0.13, and in the
    // head.
    case Role::Missile: Missile(h, family, 0.04f, false, seed); break;
    case Role::Kamikaze: Missile(h, family, 0.13f, true, seed); break;
    case Role::Drone: Drone(h, seed); break;
    case Role::Shell: Shell(h); break;
    case Role::Ghost:
        Destroyer(h, family, seed);
        h.holed = true;
        break;
    }
    // These four keep the proportions they were built with. Stretching across alone would, for
    // one, turn the drone's round pod into an oval.
    if (role != Role::Missile && role != Role::Kamikaze && role != Role::Drone && role != Role::Shell) Vary(h, role, seed);
    FitBreadth(h);
    return h;
}
