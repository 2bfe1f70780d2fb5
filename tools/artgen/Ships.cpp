/*
 * Draws ships, missiles and stations for the views an order can ask for: combat, scene, wireframes
 * and map icons. Ship reads the options, makes a seed from faction and class, and leaves early for
 * a missile, a station or an icon. Otherwise it builds a hull, sizes it to the picture and draws
 * one or a formation, on a sky or grid laid beforehand. The view is not part of the seed, so a
 * class keeps its shape from view to view. In combat the shield or shots come last, over the
 * finished ship, from muzzles worked out with the hull's placing.
 */
#include "Ships.h"

#include "CombatLooks.h"
#include "HullViews.h"
#include "Hulls.h"
#include "Seeded.h"
#include "Space.h"
#include "Stations.h"
#include "Style.h"

#include "generation/Fingerprint.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
const Rgb WireLine = FromHex(0x5FE0FF);
const Rgb WireGround = FromHex(0x06121E);
const Rgb GridLine = FromHex(0x1A3A50);
// A hull in combat leaves room around it for its shield bubble.
constexpr float CombatLengthLimit = 0.84f;
constexpr float CombatBreadthLimit = 0.4f;  // of the picture's height, each side of the axis

// A missile in flight seen from the side: body, nose, fins and its flame, striped by its type.
void Missile(Raster& r, uint64_t seed, float direction)
{
    const float w = float(r.Width()), h = float(r.Height());
    const bool stubby = w < h * 1.5f;  // a mine or a short-range rocket in a square panel
    const float length = w * (stubby ? 0.6f : 0.72f), radius = h * (stubby ? 0.16f : 0.09f + 0.04f * Pick(seed, 1));
    // direction is 1 for facing right and -1 for left, so tail and nose swap sides about the
    // middle.
    const float tail = w / 2 - direction * length / 2, nose = w / 2 + direction * length / 2, y = h / 2;
    // Turns a share of the length, 0 at the tail and 1 at the nose, into a picture x. The shapes
    // below use it and so need no case for the facing.
    auto x = [&](float t) { return tail + (nose - tail) * t; };
    r.FillCircle({tail - direction * radius * 1.5f, y}, radius * 2.2f, FromHex(0xFF9A3C), 0.45f);
    r.Line({tail, y}, {tail - direction * length * 0.35f, y}, radius * 1.2f, FromHex(0xFFE0A0), 0.8f);
    const Rgb body = Mix(FromHex(0xB8BEC8), FromHex(0x6A7280), Pick(seed, 2));
    // The fins come before the body, which hides their roots.
    for (float side : {-1.0f, 1.0f})  // fins
        r.FillPolygon({{x(0.02f), y}, {x(0.2f), y}, {x(0.04f), y + side * radius * 2.4f}, {x(-0.02f), y + side * radius * 2.4f}}, Scale(body, 0.6f));
    // A box needs its left edge. Facing left, x(0.8) is the smaller of the two, hence the min.
    r.FillRoundedBox({std::min(x(0), x(0.8f)), y - radius, length * 0.8f, radius * 2}, radius * 0.4f, Scale(body, 1.2f), Scale(body, 0.6f));
    r.FillPolygon({{x(0.8f), y - radius}, {x(1), y}, {x(0.8f), y + radius}}, Mix(FromHex(0xD83A2E), FromHex(0xF0C850), Pick(seed, 3)));
    // The band lies between 0.3 and 0.65 of the length, clear of the fins that end at 0.2 and the
    // nose that starts at 0.8.
    const float band = 0.3f + 0.35f * Pick(seed, 4);
    r.Line({x(band), y - radius}, {x(band), y + radius}, std::max(2.0f, length * 0.04f), Mix(FromHex(0xF0C850), FromHex(0x3A80E0), Pick(seed, 5)));
}

// A blip of the fleet battle's map or the campaign's: a flat silhouette of the hull in the side's
// colour on black, ringed in white when selected.
void Blip(Raster& r, const Hull& hull, const std::string& shape, int count, float direction, Rgb colour, bool selected)
{
    const float w = float(r.Width()), h = float(r.Height());
    if (selected) r.RimRoundedBox({0, 0, w, h}, 3, 1.5f, FromHex(0xFFFFFF), 0.9f);
    const Point centre{w / 2, h / 2};
    // The system, station and dart shapes return before the hull is looked at, so hull and count
    // have no effect on them.
    if (shape == "system") {
        for (int orbit = 1; orbit <= 3; ++orbit) {
            // The orbits have radii of 0.15, 0.3 and 0.45 of the shorter side, so the widest still
            // fits. The planets' angles step by 2.1 radians to keep them from lining up.
            const float radius = std::min(w, h) * 0.15f * float(orbit);
            r.RimCircle(centre, radius, 1, colour, 0.6f);
            const float a = 0.8f + 2.1f * float(orbit);
            r.FillCircle({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}, std::max(2.0f, std::min(w, h) * 0.04f), colour);
        }
        r.FillCircle(centre, std::min(w, h) * 0.09f, FromHex(0xFFE080));
        return;
    }
    if (shape == "station") {
        const float radius = std::min(w, h) * 0.36f;
        r.RimCircle(centre, radius, std::max(2.0f, radius * 0.25f), colour);
        r.FillCircle(centre, radius * 0.35f, colour);
        for (int k = 0; k < 4; ++k) {
            const float a = 0.785f + 1.5708f * float(k);
            r.Line(centre, {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}, 1.5f, colour);
        }
        return;
    }
    if (shape == "dart") {
        // A small craft or a missile alike: a slim arrowhead with swept fins, nothing that says which.
        const float half = std::min(h * 0.3f, w * 0.18f), length = w * 0.8f, tail = centre.x - direction * length / 2;
        // along runs from 0 at the tail to 1 at the nose, across from -1 to 1 over the full width.
        // The point at 0.08 on the axis below makes the notch in the tail.
        auto at = [&](float along, float across) { return Point{tail + direction * along * length, centre.y + across * half}; };
        const std::vector<Point> dart = {at(1, 0), at(0.55f, -0.35f), at(0.2f, -0.35f), at(0, -1), at(0.08f, 0), at(0, 1), at(0.2f, 0.35f), at(0.55f, 0.35f)};
        r.FillPolygon(dart, Scale(colour, 0.75f));
        for (size_t i = 0; i < dart.size(); ++i) r.Line(dart[i], dart[(i + 1) % dart.size()], 1, Mix(colour, FromHex(0xFFFFFF), 0.4f), 0.8f);
        return;
    }
    float each = count > 1 ? w * 0.42f : w * 0.8f;
    // The breadth is a share of the length to one side of the axis. A lone hull of breadth 0.3 in
    // a 60 by 40 icon may be 48 long by width and 56 by height, so 48 is used. The floor of 0.05
    // keeps a very thin hull from dividing by nearly nothing.
    each = std::min(each, h * (count > 1 ? 0.2f : 0.42f) / std::max(0.05f, hull.breadth));
    for (int k = 0; k < count; ++k) {
        // Hull 0 leads, 1 and 2 form row 1, 3 and 4 row 2, by whole division. Odd hulls go above
        // the axis and even ones below.
        const float row = float((k + 1) / 2), side = k % 2 ? -1.0f : 1.0f;
        const Point nose{centre.x + direction * (each / 2 - row * each * 0.45f), centre.y + (k == 0 ? 0 : side * row * h * 0.3f)};
        const HullPlace place{nose, each, direction};
        for (const HullPart& part : hull.parts) {
            std::vector<Point> outline;
            for (const Point& p : part.outline) outline.push_back(OnPicture(place, p));
            r.FillPolygon(outline, Scale(colour, 0.75f));
            for (size_t i = 0; i < outline.size(); ++i) r.Line(outline[i], outline[(i + 1) % outline.size()], 1, Mix(colour, FromHex(0xFFFFFF), 0.4f), 0.8f);
        }
    }
}

void WireGrid(Raster& r)
{
    const float w = float(r.Width()), h = float(r.Height());
    // Lines every 12 pixels at any size. The grid goes down before the hull, or it would cross it.
    for (float x = 0; x < w; x += 12) r.Line({x, 0}, {x, h}, 1, GridLine, 0.5f);
    for (float y = 0; y < h; y += 12) r.Line({0, y}, {w, y}, 1, GridLine, 0.5f);
}

// Where the guns of a hull fire from: its turrets' muzzles (the four foremost), else its fixed
// guns, else its nose.
std::vector<Point> Muzzles(const Hull& hull, const HullPlace& place)
{
    // A copy, because the sort and the cut below must not change the hull that is drawn.
    std::vector<Point> turrets = hull.turrets;
    // x counts from the nose backward, so the smallest values are the foremost turrets.
    std::sort(turrets.begin(), turrets.end(), [](Point a, Point b) { return a.x < b.x; });
    if (turrets.size() > 4) turrets.resize(4);
    std::vector<Point> muzzles;
    for (const Point& t : turrets) {
        const Point at = OnPicture(place, t);
        // The muzzle is 2.3 turret sizes ahead of the turret's centre. The size is a share of the
        // hull's length: 0.03 on a hull 300 long gives about 21 pixels.
        muzzles.push_back({at.x + place.direction * hull.turretSize * place.length * 2.3f, at.y});
    }
    // Fixed guns are added to the turret muzzles already listed, and the limit of four does not
    // count them.
    for (const Point& g : hull.guns) {
        const Point at = OnPicture(place, g);
        muzzles.push_back({at.x + place.direction * place.length * 0.12f, at.y});
    }
    // The list is never empty, so a hull without weapons still has a place for shots to start.
    if (muzzles.empty()) muzzles.push_back(place.nose);
    return muzzles;
}

// The one paint of a station, which its rings and arms wear.
Rgb Paint(const PictureOrder& order, const std::string& family, Role role)
{
    // An explicit paint wins over ghost and faction. It is read as hexadecimal, and std::stoul
    // throws if no hex digit leads the text.
    if (order.Has("paint")) return FromHex(uint32_t(std::stoul(order.Option("paint"), nullptr, 16)));
    if (role == Role::Ghost) return FromHex(0x46524C);
    // Ships come here just for a given paint or a ghost, so this mix of faction colour and grey
    // serves the stations.
    return Mix(Style::FactionColour(family), FromHex(0x9AA0AA), 0.35f);
}

// The sky of a scene: space with a faint nebula in the faction's colour.
void SceneSky(Raster& r, const std::string& family, uint64_t seed)
{
    SpaceLook sky;
    // The sky shares the ship's seed, so a class of one faction has the same sky each time.
    sky.seed = seed;
    sky.tint = Style::FactionColour(family);
    sky.nebula = 0.3f;
    sky.galaxies = 1;
    PaintSpace(r, sky);
}

void CombatFrame(Raster& r, const PictureOrder& order, Box shipBox, const std::vector<Point>& muzzles, float direction)
{
    const std::string state = order.Option("state");
    // Another state, or none, leaves the picture as it is. "fire" must be followed by a number, as
    // std::stoi throws without one; "fire3" asks for look 3, and numbers out of range are brought
    // to the nearest valid look.
    if (state == "shield") ShieldHit(r, shipBox, direction);
    else if (state.rfind("fire", 0) == 0) Shots(r, muzzles, direction, std::clamp(std::stoi(state.substr(4)), 1, LastGunLook));
}

Raster StationPicture(const PictureOrder& order, const std::string& stem, const std::string& family, const std::string& view,
                      float direction, uint64_t seed)
{
    const float w = float(order.width), h = float(order.height);
    const bool wire = view == "wire" || view == "side";
    Raster r(order.width, order.height, wire ? WireGround : Rgb{});
    if (wire) WireGrid(r);
    if (view == "scene") SceneSky(r, family, seed);
    // Both sides limit the radius: a 400 by 300 combat picture allows 138 by height and 128 by
    // width, so 128 is used. A scene leaves more sky above and below.
    const float radius = std::min(h * (view == "scene" ? 0.4f : 0.46f), w * 0.32f);
    const Point centre{w / 2, h / 2};
    const StationView how = view == "side" ? StationView::SideWire : wire ? StationView::TopWire : StationView::Painted;
    DrawStation(r, stem, family, centre, radius, direction, how, Paint(order, family, Role::Fighter), seed);
    if (view == "combat") {
        // A space turret fires from one point on its axis; other stations fire from two, set 0.15
        // of the radius above and below it.
        const std::vector<Point> muzzles = stem == "spaceturret" ? std::vector<Point>{{centre.x + direction * radius * 0.95f, centre.y}}
                                                                : std::vector<Point>{{centre.x + direction * radius * 0.9f, centre.y - radius * 0.15f},
                                                                                     {centre.x + direction * radius * 0.9f, centre.y + radius * 0.15f}};
        CombatFrame(r, order, {centre.x - radius, centre.y - radius, radius * 2, radius * 2}, muzzles, direction);
    }
    return r;
}
} // namespace

Raster Ship(const PictureOrder& order, Lettering&)
{
    const float w = float(order.width), h = float(order.height);
    const std::string view = order.Option("view", "combat");
    std::string stem = order.Option("seed", order.name);
    std::replace(stem.begin(), stem.end(), ' ', '_');  // the catalogue reads "_" in an option as a space
    const bool wire = view == "wire" || view == "side";
    // A wireframe carries no faction: it is traced from the hull of the faction that builds the class.
    const std::string family = order.Has("faction") ? order.Option("faction") : HomeFamily(stem);
    // Size and count are left out of the seed, so changing them does not reroll the choices made
    // from it.
    const uint64_t seed = generation::Fingerprint(family + stem);
    const float direction = order.Option("facing", "right") == "left" ? -1.0f : 1.0f;
    // Text that does not start with a number makes std::stoi throw; numbers out of range are
    // clamped, so at least one hull is drawn.
    const int count = std::clamp(std::stoi(order.Option("count", "1")), 1, 9);
    const int size = std::clamp(std::stoi(order.Option("size", "2")), 1, 5);
    // Tested before the class is looked up as a station or a role, so a missile's name need not be
    // either, and its view is ignored.
    if (order.Has("missile")) {
        Raster r(order.width, order.height, Rgb{});
        Missile(r, seed, direction);
        return r;
    }
    if (IsStation(stem)) return StationPicture(order, stem, family, view, direction, seed);
    const Role role = RoleOf(stem);
    // Ghost and player ships borrow the federation's hull forms, while the seed and the paint
    // still come from their own family.
    const Hull hull = BuildHull(family == "ghost" || family == "player" ? "federation" : family, role, size, seed);
    if (view == "icon") {
        const Rgb ground = order.Has("ground") ? FromHex(uint32_t(std::stoul(order.Option("ground"), nullptr, 16))) : Rgb{};
        Raster r(order.width, order.height, ground);
        // Red has to be asked for; other values, or none, give blue.
        const Rgb colour = order.Option("colour") == "red" ? FromHex(0xFF5A48) : FromHex(0x4AA8FF);
        Blip(r, hull, order.Option("shape", "ship"), count, direction, colour, order.Option("look") == "on");
        return r;
    }
    // Combat pictures lie on black, the see-through colour of the combat screen's ships.
    Raster r(order.width, order.height, wire ? WireGround : Rgb{});
    if (wire) WireGrid(r);
    if (view == "scene") SceneSky(r, family, seed);
    const float share = LengthShare(role, size) * (view == "scene" ? 0.72f : 1.0f);
    // The tightest of three limits wins: the class's share of the width, the cap on length, and
    // the height. A hull of breadth 0.25 in a picture 300 high may be 300 * 0.4 / 0.25 = 480 long.
    float length = std::min({w * share, w * CombatLengthLimit, h * CombatBreadthLimit / std::max(0.05f, hull.breadth)});
    if (wire) length = std::min(length, w * 0.76f);
    // The side view replaces the length found above instead of tightening it, so the class's share
    // of the width plays no part there.
    if (view == "side") length = std::min(w * 0.8f, h * 0.8f / std::max(0.1f, hull.breadth));
    const Livery livery = order.Has("paint") || role == Role::Ghost ? PlainLivery(Paint(order, family, role)) : FactionLivery(family);
    float leadLength = length;
    std::vector<Point> muzzles;
    for (int k = 0; k < count; ++k) {
        // A formation: a wedge of smaller hulls, its leader ahead of the middle.
        const float row = float((k + 1) / 2), side = k % 2 ? -1.0f : 1.0f;
        // Formation hulls shrink to 0.3 of the width, or of 1.6 heights if that is less: 400 by
        // 200 gives 96. The leader then moves ahead by 0.4 of that, about 38.
        const float each = count > 1 ? std::min(length, std::min(w, h * 1.6f) * 0.3f) : length;
        const float lead = count > 1 ? each * 0.4f : 0.0f;
        // The place is given by the nose. For a single ship it is half a length ahead of the
        // middle, which centres the hull; each further row falls back half a length and spreads by
        // 0.2 of the height.
        const HullPlace place{{w / 2 + direction * (each / 2 + lead - row * each * 0.5f), h / 2 + (k == 0 ? 0 : side * row * h * 0.2f)},
                              each, direction};
        // The side view is tested first because wire is true for it as well. Painted hulls add k
        // to the seed, so the painting of wingmen can differ though they share one hull.
        if (view == "side")
            TraceHullFromSide(r, hull, place, WireLine);
        else if (wire)
            TraceHullFromAbove(r, hull, place, WireLine);
        else
            PaintHull(r, hull, place, livery, seed + uint64_t(k));
        // Just the leader's muzzles are kept, so a formation's shots start from the hull in front.
        if (k == 0) leadLength = each, muzzles = Muzzles(hull, place);
    }
    if (view == "combat") {
        const float reach = count > 1 ? leadLength * 1.6f : leadLength;
        // This is half the height of the box handed to the effects, so it is doubled there. A
        // formation uses a fixed share of the picture, as its hulls spread beyond the leader's
        // breadth.
        const float breadth = count > 1 ? h * 0.36f : hull.breadth * leadLength;
        CombatFrame(r, order, {w / 2 - reach / 2, h / 2 - breadth, reach, breadth * 2}, muzzles, direction);
    }
    return r;
}
