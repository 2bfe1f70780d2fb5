// The world half of the glyph vocabulary: trade, crime, people's skills and the tutorial's arrows.
#include "PictogramPen.h"

#include "Emblems.h"
#include "Style.h"

#include <cmath>

namespace pictogram {
namespace {
// ---- Trade, crime and the world ------------------------------------------------------------------

void Crate(const Pen& p, float x, float y, float size)
{
    // The box takes p.c, so everything nailed on top has to be drawn in the hole colour to show.
    p.Box(x - size, y - size, 2 * size, 2 * size, 0.06f, p.c);
    // A nested pen centred on the crate, with the crate's half-width as its unit and the two
    // colours swapped. For size 0.42 the board corner at 0.8 lands 0.8 * 0.42 = 0.336 from the
    // crate's centre, so the boards scale with the crate.
    const Pen boards{p.r, p.lettering, p.P(x, y), p.s * size, p.hole, p.c};
    boards.Line(-0.8f, -0.8f, 0.8f, 0.8f, 0.8f);
    boards.Frame(-0.8f, -0.8f, 1.6f, 1.6f, 0, 0.6f);
}

void Crates(const Pen& p) { Crate(p, -0.45f, 0.45f, 0.42f), Crate(p, 0.45f, 0.45f, 0.42f), Crate(p, 0, -0.45f, 0.42f); }

void CargoDrop(const Pen& p)
{
    Crate(p, 0, 0.4f, 0.5f);
    // The shaft stops at -0.35, short of the tip, so that its blunt end stays within the head. The
    // tip at -0.1 meets the crate's upper edge, 0.4 - 0.5.
    p.Line(0, -0.95f, 0, -0.35f, 0.9f);
    p.Head(0, -0.95f, 0, -0.1f, 0.4f);
}

void HiddenCargo(const Pen& p)
{
    Crate(p, 0, 0.25f, 0.6f);
    // The wide stroke in the hole colour goes first, and the narrower one on the next line leaves
    // a clear rim on both sides. Without the rim the slash would melt into the crate, which has
    // the same colour.
    p.Line(-0.9f, 0.95f, 0.9f, -0.7f, 0.9f, p.hole);
    p.Line(-0.9f, 0.95f, 0.9f, -0.7f, 0.5f, p.c);
    p.Symbol(U'\u2715', 0.65f, -0.7f, 0.28f, p.c);
}

void Sack(const Pen& p)  // loot
{
    p.Circle(0, 0.3f, 0.65f);
    // The neck ends at y = -0.25, below the top of the round body (0.3 - 0.65 = -0.35), so the two
    // overlap without a seam.
    p.Fill({{-0.3f, -0.45f}, {0.3f, -0.45f}, {0.15f, -0.25f}, {-0.15f, -0.25f}});
    p.Fill({{-0.4f, -0.85f}, {0, -0.5f}, {0.4f, -0.85f}, {0.2f, -0.4f}, {-0.2f, -0.4f}});
    p.Symbol(U'$', 0, 0.35f, 0.42f, p.hole);
}

void Chest(const Pen& p)  // plunder
{
    p.Box(-0.9f, -0.1f, 1.8f, 0.85f, 0.05f, p.c);
    p.Fill({{-0.9f, -0.1f}, {-0.75f, -0.55f}, {0, -0.72f}, {0.75f, -0.55f}, {0.9f, -0.1f}});
    // The seam parts lid from body, which share a colour. The gold lock comes after it, so the
    // seam doesn't run across the lock.
    p.Line(-0.9f, -0.1f, 0.9f, -0.1f, 0.5f, p.hole);
    p.Box(-0.16f, -0.25f, 0.32f, 0.4f, 0.05f, Style::Gold);
    // The bands run from just above the lid's edge (about -0.58 at x = 0.6) to the bottom of the
    // body at 0.75.
    for (float x : {-0.6f, 0.6f}) p.Line(x, -0.6f, x, 0.75f, 0.5f, p.hole);
}

void Coins(const Pen& p)  // tycoon
{
    for (int k = 0; k < 4; ++k) {
        // Coin centres go upwards: 0.65, 0.37, 0.09, -0.19. The step equals the coin height of
        // 0.28, so neighbours touch exactly.
        const float y = 0.65f - 0.28f * float(k);
        p.Box(-0.85f, y - 0.14f, 1.0f, 0.28f, 0.14f, p.c);
        // The cut along the lower edge is what separates touching coins. It is drawn after its own
        // coin and the one below, and the next coin up doesn't cover it.
        p.Line(-0.8f, y + 0.14f, 0.1f, y + 0.14f, 0.4f, p.hole);
    }
    p.Circle(0.5f, 0.25f, 0.45f);
    p.Symbol(U'$', 0.5f, 0.25f, 0.32f, p.hole);
}

void Network(const Pen& p)  // connections
{
    const std::pair<float, float> nodes[] = {{0, -0.65f}, {-0.7f, 0.5f}, {0.7f, 0.5f}, {0, 0.1f}};
    // Starting b at a + 1 joins each pair once: four nodes give six links. The discs follow,
    // covering the ends of the links.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) p.Line(nodes[a].first, nodes[a].second, nodes[b].first, nodes[b].second, 0.6f);
    for (auto [x, y] : nodes) p.Circle(x, y, 0.24f);
}

void Magnifier(const Pen& p)  // criminalistics
{
    p.Ring(-0.2f, -0.2f, 0.5f, 1.1f);
    // The handle starts 0.4 * sqrt(2) = 0.57 from the lens centre, right at the rim of radius 0.5,
    // so it stays out of the glass.
    p.Line(0.2f, 0.2f, 0.85f, 0.85f, 1.6f);
}

void Track(const Pen& p)  // tracking: a trail of steps
{
    const std::pair<float, float> steps[] = {{-0.8f, 0.7f}, {-0.4f, 0.35f}, {-0.05f, 0.45f}, {0.25f, 0.05f}, {0.55f, -0.2f}};
    for (auto [x, y] : steps) Ellipse(p.r, p.P(x, y), p.s * 0.12f, p.s * 0.17f, p.c);
    // The head points onward from the last step, so its first point must move along with the last
    // entry of the list.
    p.Head(0.55f, -0.2f, 0.95f, -0.75f, 0.45f);
}

void Wanted(const Pen& p)  // bounty hunter: a head in the sights
{
    p.Symbol(U'\u2620', 0, 0, 0.55f, p.c);
    p.Ring(0, 0, 0.75f, 0.7f);
    // Four ticks from 1 in to 0.6 cross the ring at 0.75 and leave the middle free for the skull.
    p.Line(-1, 0, -0.6f, 0, 0.7f), p.Line(0.6f, 0, 1, 0, 0.7f), p.Line(0, -1, 0, -0.6f, 0.7f), p.Line(0, 0.6f, 0, 1, 0.7f);
}


void Medal(const Pen& p)
{
    // The darker ribbon goes first so that the lighter one visibly crosses over it. Both end at y
    // = -0.2, just under the disc's upper edge at 0.35 - 0.58 = -0.23, so the disc hides their
    // ends.
    p.Fill({{-0.45f, -0.95f}, {-0.05f, -0.95f}, {0.1f, -0.2f}, {-0.2f, -0.2f}}, Scale(p.c, 0.8f));
    p.Fill({{0.45f, -0.95f}, {0.05f, -0.95f}, {-0.1f, -0.2f}, {0.2f, -0.2f}});
    p.Circle(0, 0.35f, 0.58f);
    Star(p.r, p.P(0, 0.37f), p.s * 0.38f, p.hole);
}

void Mask(const Pen& p)  // disguise
{
    // The outline is one polygon, mirrored about x = 0; a point moved on one side needs its twin
    // moved too. The eye holes are painted over it afterwards.
    p.Fill({{-0.95f, -0.35f}, {-0.4f, -0.5f}, {0, -0.3f}, {0.4f, -0.5f}, {0.95f, -0.35f}, {0.85f, 0.2f}, {0.35f, 0.45f}, {0, 0.2f}, {-0.35f, 0.45f}, {-0.85f, 0.2f}});
    Ellipse(p.r, p.P(-0.42f, -0.05f), p.s * 0.22f, p.s * 0.14f, p.hole);
    Ellipse(p.r, p.P(0.42f, -0.05f), p.s * 0.22f, p.s * 0.14f, p.hole);
    p.Line(0.9f, -0.3f, 0.8f, 0.85f, 0.5f);
}

void Keyhole(const Pen& p)  // spy
{
    p.Box(-0.7f, -0.95f, 1.4f, 1.9f, 0.2f, p.c);
    p.Circle(0, -0.2f, 0.28f, p.hole);
    // The slot starts at y = -0.1, inside the round hole that reaches down to 0.08, so both merge
    // into one opening.
    p.Fill({{-0.12f, -0.1f}, {0.12f, -0.1f}, {0.25f, 0.6f}, {-0.25f, 0.6f}}, p.hole);
}

// Shared by Eye and Cloak, which draw their own marks over it.
void EyeShape(const Pen& p)
{
    // The upper lid is an arc around a centre below the eye, peaking at 0.75 - 1.2 = -0.45; the
    // lower lid mirrors it.
    std::vector<Point> lens = ArcPoints(p.P(0, 0.75f), p.s * 1.05f, p.s * 1.2f, -Pi * 0.82f, -Pi * 0.18f, 20);
    // This arc runs back from right to left, so appending it to the upper one goes round the lens
    // as a single outline.
    const std::vector<Point> lower = ArcPoints(p.P(0, -0.75f), p.s * 1.05f, p.s * 1.2f, Pi * 0.18f, Pi * 0.82f, 20);
    lens.insert(lens.end(), lower.begin(), lower.end());
    p.r.FillPolygon(lens, p.c);
    p.Circle(0, 0, 0.36f, p.hole);
    p.Circle(0, 0, 0.16f);
}

void Eye(const Pen& p)  // precognition: an eye that sees ahead
{
    EyeShape(p);
    p.Symbol(U'\u2726', 0.7f, -0.72f, 0.26f, p.c);
}

void Cloak(const Pen& p)
{
    EyeShape(p);
    // The same rim trick as in HiddenCargo: hole colour at 1.4, then the slash at 0.8, leaving 0.3
    // clear on each side.
    p.Line(-0.85f, 0.85f, 0.85f, -0.85f, 1.4f, p.hole);
    p.Line(-0.85f, 0.85f, 0.85f, -0.85f, 0.8f);
}

void Factory(const Pen& p)
{
    // Each of the three roof teeth slopes up to the right and drops straight down. The chimney
    // next to it stands on the same ground line, -0.9 + 1.8 = 0.9.
    p.Fill({{-0.95f, 0.9f}, {-0.95f, -0.1f}, {-0.45f, -0.45f}, {-0.45f, -0.1f}, {0.05f, -0.45f}, {0.05f, -0.1f}, {0.55f, -0.45f}, {0.55f, 0.9f}});
    p.Box(0.62f, -0.9f, 0.28f, 1.8f, 0.04f, p.c);
    for (float x : {-0.7f, -0.25f, 0.2f}) p.Box(x, 0.3f, 0.22f, 0.25f, 0, p.hole);
}

void Web(const Pen& p)  // the pirate empire
{
    for (int k = 0; k < 8; ++k) {
        const float a = float(k) * Pi / 4;
        p.Line(0, 0, 0.95f * std::cos(a), 0.95f * std::sin(a), 0.5f);
    }
    for (float radius : {0.3f, 0.6f, 0.9f}) {
        std::vector<Point> ring;
        // Nine points for eight corners: k = 8 repeats the first one and closes the ring. The
        // corners share the spokes' angles, so each lies on a spoke.
        for (int k = 0; k <= 8; ++k) ring.push_back(p.P(radius * std::cos(float(k) * Pi / 4), radius * std::sin(float(k) * Pi / 4)));
        ::Path(p.r, ring, p.W(0.5f), p.c);
    }
    // Sits on the diagonal spoke at 0.3 * sqrt(2) = 0.42 from the centre, between the first and
    // second ring.
    p.Circle(0.3f, 0.3f, 0.14f, Style::Danger);
}

void NoPirates(const Pen& p)  // pirate buster
{
    p.Symbol(U'\u2620', 0, 0, 0.7f, p.c);
    p.Ring(0, 0, 0.85f, 0.8f);
    // The slash ends 0.62 * sqrt(2) = 0.88 from the centre, on the ring of radius 0.85, and is
    // drawn last to cross the skull.
    p.Line(-0.62f, -0.62f, 0.62f, 0.62f, 1.0f, Style::Danger);
}

void Bubble(const Pen& p)  // a taunt: a speech bubble
{
    p.Box(-0.95f, -0.7f, 1.9f, 1.15f, 0.35f, p.c);
    // The tail begins at y = 0.3, inside the box that ends at 0.45, so no gap opens between them.
    p.Fill({{-0.55f, 0.3f}, {-0.1f, 0.3f}, {-0.7f, 0.95f}});
}
void Taunt(const Pen& p)
{
    Bubble(p);
    p.Line(0, -0.5f, 0, -0.02f, 1.3f, p.hole);
    p.Circle(0, 0.22f, 0.11f, p.hole);
}
void EvilTaunt(const Pen& p)  // the bubble grows a devil's horns
{
    Bubble(p);
    // The horns' feet lie below the bubble's upper edge at -0.7, so they grow out of it while the
    // tips reach -1.0.
    p.Fill({{-0.75f, -0.55f}, {-0.9f, -1.0f}, {-0.4f, -0.65f}});
    p.Fill({{0.75f, -0.55f}, {0.9f, -1.0f}, {0.4f, -0.65f}});
    p.Symbol(U'\u2620', 0, -0.12f, 0.42f, p.hole);
}

void Lifebuoy(const Pen& p)  // SOS buoy
{
    p.Ring(0, 0, 0.52f, 2.4f);
    for (int k = 0; k < 4; ++k) {
        // The offset of Pi / 4 puts the four bands on the diagonals.
        const float a = Pi / 4 + float(k) * Pi / 2;
        p.Line(0.55f * std::cos(a), 0.55f * std::sin(a), 0.88f * std::cos(a), 0.88f * std::sin(a), 1.5f, Style::Danger);
    }
}

void Chevrons(const Pen& p)  // veteran: service stripes
{
    for (int k = 0; k < 3; ++k) {
        const float y = -0.55f + 0.5f * float(k);
        // Each stripe peaks 0.2 above its y and ends 0.3 below it; the peaks lie at -0.75, -0.25
        // and 0.25.
        p.Path({{-0.8f, y + 0.3f}, {0, y - 0.2f}, {0.8f, y + 0.3f}}, 1.2f);
    }
}

void Sigma(const Pen& p) { p.Symbol(U'\u2211', 0, 0, 0.95f, p.c); }

void AlgorithmLock(const Pen& p)  // targeting algorithms: the sights worked out by a chip
{
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) p.Path({{sx * 0.9f, sy * 0.45f}, {sx * 0.9f, sy * 0.9f}, {sx * 0.45f, sy * 0.9f}});
    p.Box(-0.38f, -0.38f, 0.76f, 0.76f, 0.08f, p.c);
    for (float k : {-0.2f, 0.2f}) {
        // Each line passes through the whole chip and shows as a pin only where it sticks out,
        // from 0.38 to 0.62.
        p.Line(k, -0.62f, k, 0.62f, 0.5f);
        p.Line(-0.62f, k, 0.62f, k, 0.5f);
    }
    // Must come last: it clears the chip's middle, where the pin lines at 0.2 would otherwise
    // cross it.
    p.Box(-0.22f, -0.22f, 0.44f, 0.44f, 0.04f, p.hole);
}

void SpecialNone(const Pen& p)  // no special ability: an empty slot
{
    p.Frame(-0.8f, -0.8f, 1.6f, 1.6f, 0.25f, 0.6f);
    p.Line(-0.4f, 0, 0.4f, 0, 0.8f);
}

// ---- The tutorial's pointing arrows --------------------------------------------------------------

void PointArrow(const Pen& p, float angle)
{
    const float ca = std::cos(angle), sa = std::sin(angle);
    // Turns arrow coordinates, along and across its direction, into picture ones. With angle -Pi /
    // 2 the tip at(1, 0) becomes (0, -1), which is up because y grows downwards.
    auto at = [&](float along, float across) { return p.P(along * ca - across * sa, along * sa + across * ca); };
    p.r.FillPolygon({at(1.0f, 0), at(0.1f, 0.85f), at(0.1f, 0.35f), at(-0.95f, 0.35f), at(-0.95f, -0.35f), at(0.1f, -0.35f),
                     at(0.1f, -0.85f)},
                    p.c);
}
void PointLeft(const Pen& p) { PointArrow(p, Pi); }
void PointRight(const Pen& p) { PointArrow(p, 0); }
void PointUp(const Pen& p) { PointArrow(p, -Pi / 2); }
void PointDown(const Pen& p) { PointArrow(p, Pi / 2); }
} // namespace

const PictogramTable& WorldPictograms()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Keys are not always the function's name: "algorithm" draws AlgorithmLock and
    // "nospecial" SpecialNone. Crate, EyeShape, Bubble and PointArrow are building blocks without
    // a key.
    static const PictogramTable table = {
        {"crates", Crates},
        {"cargodrop", CargoDrop},
        {"hiddencargo", HiddenCargo},
        {"sack", Sack},
        {"chest", Chest},
        {"coins", Coins},
        {"network", Network},
        {"magnifier", Magnifier},
        {"track", Track},
        {"wanted", Wanted},
        {"medal", Medal},
        {"mask", Mask},
        {"keyhole", Keyhole},
        {"eye", Eye},
        {"cloak", Cloak},
        {"factory", Factory},
        {"web", Web},
        {"nopirates", NoPirates},
        {"taunt", Taunt},
        {"eviltaunt", EvilTaunt},
        {"lifebuoy", Lifebuoy},
        {"chevrons", Chevrons},
        {"sigma", Sigma},
        {"algorithm", AlgorithmLock},
        {"nospecial", SpecialNone},
        {"pointleft", PointLeft},
        {"pointright", PointRight},
        {"pointup", PointUp},
        {"pointdown", PointDown},
    };
    return table;
}
} // namespace pictogram
