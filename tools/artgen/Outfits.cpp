/*
 * Draws what a person wears, measured from the Bust that DrawPerson fills in. Clothes paints the
 * body below the head and Headgear paints over the finished face, so Clothes has to run first and
 * Headgear last. Both compare the name they are given with a chain of known names; IsDress and
 * IsHat hold the same names as sets, so a new garment needs an entry in both places. Sizes are
 * mostly fractions of unit, headW and headH, which lets one drawing fit pictures of different
 * sizes, and y grows downwards.
 */
#include "Bust.h"

#include "Seeded.h"
#include "Style.h"

#include <cmath>
#include <set>
#include <vector>

namespace {
const Rgb White = FromHex(0xEDE8DE);
const Rgb Dark = FromHex(0x1A1C22);

// The shoulders' outline from the neck out to the picture's edge, in one colour from light to shade.
void Shoulders(Raster& r, const Bust& b, Rgb colour, float width = 0.96f)
{
    // The box runs 0.3 of unit past the bottom edge, more than its corner radius of 0.18, so the
    // lower rounded corners fall outside the picture and only the shoulders look round.
    r.FillRoundedBox({b.w * 0.5f - b.unit * width / 2, b.shoulderTop, b.unit * width, b.h - b.shoulderTop + b.unit * 0.3f}, b.unit * 0.18f,
                     Scale(colour, 1.25f), Scale(colour, 0.7f));
}

// The neck spans from 0.6 to 1.3 headH below the head's centre. DrawPerson puts an adult's
// shoulders at 1.15, so the neck's foot overlaps the coat and has to be drawn after it, while the
// face drawn later hides its top.
void Neck(Raster& r, const Bust& b)
{
    r.FillRoundedBox({b.head.x - b.headW * 0.42f, b.head.y + b.headH * 0.6f, b.headW * 0.84f, b.headH * 0.7f}, b.headW * 0.2f,
                     Scale(b.skin, 0.85f), Scale(b.skin, 0.7f));
}

// A V opening at the throat showing what is worn under the coat.
void Opening(Raster& r, const Bust& b, Rgb under, float depth)
{
    r.FillPolygon({{b.head.x - b.headW * 0.55f, b.shoulderTop}, {b.head.x + b.headW * 0.55f, b.shoulderTop},
                   {b.head.x, b.shoulderTop + b.unit * depth}},
                  under);
}

// A bow is two triangles meeting at the knot. A long tie is a five-cornered strip that widens from
// 0.04 to 0.07 of unit and ends 0.27 below the shoulders, just past the 0.26 deep opening it is
// drawn on.
void Tie(Raster& r, const Bust& b, Rgb colour, bool bow)
{
    const Point knot{b.head.x, b.shoulderTop + b.unit * 0.03f};
    if (bow) {
        for (float side : {-1.0f, 1.0f})
            r.FillPolygon({knot, {knot.x + side * b.unit * 0.07f, knot.y - b.unit * 0.03f}, {knot.x + side * b.unit * 0.07f, knot.y + b.unit * 0.03f}},
                          colour);
        return;
    }
    r.FillPolygon({{knot.x - b.unit * 0.02f, knot.y}, {knot.x + b.unit * 0.02f, knot.y}, {knot.x + b.unit * 0.035f, knot.y + b.unit * 0.2f},
                   {knot.x, knot.y + b.unit * 0.24f}, {knot.x - b.unit * 0.035f, knot.y + b.unit * 0.2f}},
                  colour);
}
} // namespace

bool IsDress(const std::string& name)
{
    static const std::set<std::string> dresses = {"uniform", "civil", "suit",  "apron", "overall", "armour",
                                                  "pirate",  "gown",  "robe", "flight", "blanket", "metal"};
    return dresses.count(name) > 0;
}

bool IsHat(const std::string& name)
{
    // The empty name stands for a bare head and counts as known; Headgear then matches nothing and
    // draws nothing. The name flight is both a dress and a hat.
    static const std::set<std::string> hats = {"", "cap", "helmet", "flight", "bandana", "beanie", "veil", "crown", "tricorn"};
    return hats.count(name) > 0;
}

void Clothes(Raster& r, const Bust& b, const std::string& dress, Rgb accent)
{
    // Headgear mixes the same two colours for the cap, so a change here has to be made there too,
    // or cap and coat no longer match.
    const Rgb uniform = Mix(accent, FromHex(0x202838), 0.55f);
    const Rgb seeded = Mix(FromHex(0x5A4A3A), FromHex(0x3A4A5A), Pick(b.seed, 7));
    if (dress == "gown") {
        // Bare shoulders, a neckline and a necklace.
        Ellipse(r, {b.head.x, b.shoulderTop + b.unit * 0.12f}, b.unit * 0.42f, b.unit * 0.14f, Scale(b.skin, 0.9f));
        // The skin is laid first and the dress covers it from 0.16 of unit down, leaving the upper
        // band as bare shoulders. A height of b.h carries the box below the picture's edge.
        r.FillRoundedBox({b.w * 0.5f - b.unit * 0.42f, b.shoulderTop + b.unit * 0.16f, b.unit * 0.84f, b.h}, b.unit * 0.12f, Scale(accent, 1.1f),
                         Scale(accent, 0.6f));
        Neck(r, b);
        for (int k = -4; k <= 4; ++k)
            r.FillCircle({b.head.x + float(k) * b.unit * 0.03f, b.shoulderTop + b.unit * (0.02f + 0.002f * float(k * k))}, b.unit * 0.012f + 0.6f,
                         FromHex(0xF4F0FF));
        return;
    }
    if (dress == "blanket") {  // a baby wrapped up
        Ellipse(r, {b.head.x, b.h * 0.98f}, b.unit * 0.5f, b.unit * 0.35f, Scale(accent, 1.2f));
        Ellipse(r, {b.head.x - b.unit * 0.1f, b.h * 0.92f}, b.unit * 0.2f, b.unit * 0.08f, Style::Highlight, 0.2f);
        return;
    }
    if (dress == "metal") {  // a droid's frame
        Shoulders(r, b, FromHex(0x7A828E), 0.9f);
        r.FillRoundedBox({b.head.x - b.headW * 0.3f, b.head.y + b.headH * 0.8f, b.headW * 0.6f, b.shoulderTop - b.head.y}, 2, FromHex(0x4A505A),
                         FromHex(0x30343A));
        // The middle lamp sits 0.18 of unit below the shoulders, where the neck box still reaches
        // for an adult-sized head, so the lamps come after the box.
        for (int k = 0; k < 3; ++k)
            r.FillCircle({b.head.x - b.unit * 0.2f + float(k) * b.unit * 0.2f, b.shoulderTop + b.unit * 0.18f}, b.unit * 0.03f,
                         k == 1 ? Style::Danger : Style::On);
        r.Line({b.w * 0.5f - b.unit * 0.4f, b.shoulderTop + b.unit * 0.08f}, {b.w * 0.5f + b.unit * 0.4f, b.shoulderTop + b.unit * 0.08f}, 1.5f,
               FromHex(0x30343A));
        return;
    }
    if (dress == "armour") {  // a marine's plates over a dark suit
        Shoulders(r, b, FromHex(0x2A3028));
        for (float side : {-1.0f, 1.0f})
            Ellipse(r, {b.head.x + side * b.unit * 0.33f, b.shoulderTop + b.unit * 0.08f}, b.unit * 0.17f, b.unit * 0.1f, Scale(accent, 0.8f));
        r.FillRoundedBox({b.head.x - b.unit * 0.2f, b.shoulderTop + b.unit * 0.06f, b.unit * 0.4f, b.h}, b.unit * 0.06f, FromHex(0x5A6258),
                         FromHex(0x30362E));
        Neck(r, b);
        return;
    }
    const bool overall = dress == "overall", flight = dress == "flight";
    // Of the listed dresses that get this far, civil is the one without a colour of its own: it
    // takes the seeded coat, as does an unknown name, which then gets no details either.
    const Rgb coat = dress == "uniform"  ? uniform
                     : dress == "suit"   ? FromHex(0x23252E)
                     : dress == "apron"  ? FromHex(0x2E2220)
                     : overall           ? Mix(FromHex(0xC8742A), FromHex(0x7A7E86), Pick(b.seed, 8))
                     : dress == "pirate" ? Mix(FromHex(0x4A2A1C), FromHex(0x2A2A2A), Pick(b.seed, 8))
                     : dress == "robe"   ? FromHex(0x2A2440)
                     : flight            ? Mix(FromHex(0x4A5640), FromHex(0x3A4660), Pick(b.seed, 8))
                                         : seeded;
    Shoulders(r, b, coat);
    if (dress == "suit" || dress == "civil" || dress == "apron") {
        Opening(r, b, White, 0.26f);
        Tie(r, b, dress == "apron" ? FromHex(0x101010) : Mix(FromHex(0x8A2030), FromHex(0x204A8A), Pick(b.seed, 9)), dress == "apron");
        // The white strips cover the coat from 0.3 to 0.48 of unit on each side, 0.48 being half
        // the shoulders' width; the dark coat left between them reads as the waistcoat.
        if (dress == "apron")  // the barman's waistcoat over his shirt sleeves
            for (float side : {-1.0f, 1.0f})
                r.FillPolygon({{b.head.x + side * b.unit * 0.48f, b.shoulderTop + b.unit * 0.1f}, {b.head.x + side * b.unit * 0.3f, b.shoulderTop},
                               {b.head.x + side * b.unit * 0.3f, b.h}, {b.head.x + side * b.unit * 0.48f, b.h}},
                              White);
    } else if (dress == "uniform") {
        Opening(r, b, Scale(coat, 0.5f), 0.16f);
        for (float side : {-1.0f, 1.0f})  // shoulder boards
            r.FillRoundedBox({b.head.x + side * b.unit * 0.3f - b.unit * 0.08f, b.shoulderTop + b.unit * 0.05f, b.unit * 0.16f, b.unit * 0.04f}, 2,
                             Style::Gold, Scale(Style::Gold, 0.7f));
    } else if (dress == "robe") {
        // A governor's high collar and the sash of the faction, with its seal.
        r.FillPolygon({{b.head.x - b.headW * 0.8f, b.shoulderTop - b.unit * 0.06f}, {b.head.x + b.headW * 0.8f, b.shoulderTop - b.unit * 0.06f},
                       {b.head.x + b.headW * 0.6f, b.shoulderTop + b.unit * 0.1f}, {b.head.x - b.headW * 0.6f, b.shoulderTop + b.unit * 0.1f}},
                      Scale(coat, 1.5f));
        r.Line({b.head.x - b.unit * 0.4f, b.shoulderTop + b.unit * 0.02f}, {b.head.x + b.unit * 0.3f, b.h}, b.unit * 0.1f, accent);
        r.FillCircle({b.head.x - b.unit * 0.08f, b.shoulderTop + b.unit * 0.3f}, b.unit * 0.05f, Style::Gold);
    } else if (overall) {
        r.FillRoundedBox({b.head.x + b.unit * 0.12f, b.shoulderTop + b.unit * 0.14f, b.unit * 0.14f, b.unit * 0.09f}, 2, accent, Scale(accent, 0.7f));
        r.Line({b.head.x, b.shoulderTop}, {b.head.x, b.h}, 1.5f, Scale(coat, 0.6f));
    } else if (dress == "pirate") {
        Opening(r, b, Scale(b.skin, 0.8f), 0.22f);
        r.Line({b.head.x - b.unit * 0.45f, b.shoulderTop + b.unit * 0.3f}, {b.head.x + b.unit * 0.45f, b.shoulderTop + b.unit * 0.12f}, b.unit * 0.07f,
               Style::Danger);  // the sash
    } else if (flight) {
        for (float side : {-1.0f, 1.0f})  // the harness
            r.Line({b.head.x + side * b.unit * 0.22f, b.shoulderTop}, {b.head.x + side * b.unit * 0.12f, b.h}, b.unit * 0.04f, FromHex(0x1A1A1A));
        r.FillRoundedBox({b.head.x - b.unit * 0.4f, b.shoulderTop + b.unit * 0.1f, b.unit * 0.12f, b.unit * 0.07f}, 2, accent, Scale(accent, 0.7f));
    }
    // Every dress that did not return above gets its neck here, over the coat and the top of the
    // opening. The shirt collar has to follow, because it covers the neck's foot.
    Neck(r, b);
    if (dress == "suit" || dress == "civil" || dress == "apron")  // the shirt collar over the neck's foot
        for (float side : {-1.0f, 1.0f})
            r.FillPolygon({{b.head.x, b.shoulderTop + b.unit * 0.02f}, {b.head.x + side * b.headW * 0.5f, b.shoulderTop - b.unit * 0.03f},
                           {b.head.x + side * b.headW * 0.45f, b.shoulderTop + b.unit * 0.06f}},
                          White);
}

void Headgear(Raster& r, const Bust& b, const std::string& hat, Rgb accent)
{
    // The top of the skull. Hats are mostly placed by fractions of headH counted down from here,
    // so 0.5 is halfway to the head's centre.
    const Point top{b.head.x, b.head.y - b.headH};
    if (hat == "cap") {  // an officer's peaked cap with the faction's badge
        const Rgb cap = Mix(accent, FromHex(0x202838), 0.55f);
        Ellipse(r, {top.x, top.y + b.headH * 0.05f}, b.headW * 1.25f, b.headH * 0.32f, cap);
        r.FillRoundedBox({top.x - b.headW * 1.05f, top.y + b.headH * 0.15f, b.headW * 2.1f, b.headH * 0.22f}, 2, Scale(cap, 0.7f), Scale(cap, 0.6f));
        // The peak begins at 0.37, exactly where the band ends (0.15 + 0.22), so no gap shows
        // between them. It narrows from 1.05 to 0.8 headW, as if it jutted forward.
        r.FillPolygon({{top.x - b.headW * 1.05f, top.y + b.headH * 0.37f}, {top.x + b.headW * 1.05f, top.y + b.headH * 0.37f},
                       {top.x + b.headW * 0.8f, top.y + b.headH * 0.52f}, {top.x - b.headW * 0.8f, top.y + b.headH * 0.52f}},
                      FromHex(0x101218));
        r.FillCircle({top.x, top.y + b.headH * 0.22f}, b.headW * 0.14f, Style::Gold);
    } else if (hat == "helmet" || hat == "flight") {
        // A helmet round the whole head, its visor up (marines) or a pilot's with the faction stripe.
        const Rgb shell = hat == "helmet" ? FromHex(0x4A5448) : FromHex(0xD8DCE2);
        std::vector<Point> dome;
        // Twenty-five points from angle pi to two pi go from the left side over the top to the
        // right, since a negative sine is up here. At i = 12 the dome peaks 1.15 headH above the
        // head's centre (0.15 - 1.3).
        for (int i = 0; i <= 24; ++i) {
            const float a = 3.1416f + 3.1416f * float(i) / 24;
            dome.push_back({b.head.x + b.headW * 1.22f * std::cos(a), b.head.y + b.headH * 0.15f + b.headH * 1.3f * std::sin(a)});
        }
        // From here the outline runs down the right side, turns inwards, climbs to the brow at
        // -0.3 headH, crosses over and comes down the left. The order of these points makes a
        // horseshoe that leaves the face open; swapping two of them would cross the edges.
        dome.push_back({b.head.x + b.headW * 1.2f, b.head.y + b.headH * 0.7f});
        dome.push_back({b.head.x + b.headW * 0.95f, b.head.y + b.headH * 0.7f});
        dome.push_back({b.head.x + b.headW * 0.95f, b.head.y - b.headH * 0.3f});
        dome.push_back({b.head.x - b.headW * 0.95f, b.head.y - b.headH * 0.3f});
        dome.push_back({b.head.x - b.headW * 0.95f, b.head.y + b.headH * 0.7f});
        dome.push_back({b.head.x - b.headW * 1.2f, b.head.y + b.headH * 0.7f});
        r.FillPolygon(dome, shell);
        r.FillPolygon({{b.head.x - b.headW * 0.6f, top.y - b.headH * 0.1f}, {b.head.x - b.headW * 0.2f, top.y - b.headH * 0.12f},
                       {b.head.x - b.headW * 0.7f, b.head.y - b.headH * 0.4f}},
                      Style::Highlight, 0.3f);
        // The pilot's stripe runs from the dome's top to just above the brow edge. The marine's
        // visor sits between 0.62 and 0.37 headH above the centre, clear of the opening that
        // starts at 0.3.
        if (hat == "flight") r.Line({b.head.x, top.y - b.headH * 0.15f}, {b.head.x, b.head.y - b.headH * 0.35f}, b.headW * 0.22f, accent);
        else r.FillRoundedBox({b.head.x - b.headW, b.head.y - b.headH * 0.62f, b.headW * 2, b.headH * 0.25f}, 3, FromHex(0x203040), FromHex(0x3A6A8A));
    } else if (hat == "bandana") {
        // Each pirate's own cloth: red, black, olive, purple or a faded blue.
        const uint32_t cloths[] = {0xD8392E, 0x24262C, 0x5A6A2A, 0x6A2A6A, 0x3A5A8A};
        // 4.99 keeps the index between 0 and 4 even when the pick is 1; with 5 that pick would
        // read past the array. A sixth cloth needs 5.99.
        const Rgb cloth = FromHex(cloths[size_t(Pick(b.seed, 13) * 4.99f)]);
        Ellipse(r, {top.x, top.y + b.headH * 0.35f}, b.headW * 1.08f, b.headH * 0.5f, cloth);
        r.FillPolygon({{b.head.x + b.headW * 0.9f, b.head.y - b.headH * 0.6f}, {b.head.x + b.headW * 1.5f, b.head.y - b.headH * 0.2f},
                       {b.head.x + b.headW * 1.3f, b.head.y}},
                      Scale(cloth, 0.8f));
        r.FillPolygon({{top.x - b.headW * 1.08f, top.y + b.headH * 0.4f}, {top.x + b.headW * 1.08f, top.y + b.headH * 0.4f},
                       {top.x + b.headW, top.y + b.headH * 0.85f}, {top.x - b.headW, top.y + b.headH * 0.85f}},
                      cloth);
        for (int k = 0; k < 5; ++k)  // its spots
            r.FillCircle({top.x - b.headW * 0.7f + float(k) * b.headW * 0.35f, top.y + b.headH * (0.25f + 0.15f * float(k % 2))}, b.headW * 0.06f,
                         Style::Highlight, 0.5f);
        if (Pick(b.seed, 11) > 0.4f) {  // an eyepatch and its strap
            // The patch is fixed at 0.42 headW, while FaceOf sets the eye between 0.36 and 0.46;
            // its half width of 0.22 covers the eye's centre over that whole range.
            const Point eye{b.head.x + b.headW * 0.42f, b.head.y - b.headH * 0.05f};
            r.Line({b.head.x - b.headW, b.head.y - b.headH * 0.45f}, {b.head.x + b.headW, b.head.y + b.headH * 0.1f}, 1.5f, Dark);
            Ellipse(r, eye, b.headW * 0.22f, b.headW * 0.18f, Dark);
        }
    } else if (hat == "tricorn") {  // a pirate lord's hat with its skull
        const Rgb felt = FromHex(0x1E1A1C);
        r.FillPolygon({{top.x - b.headW * 1.5f, top.y + b.headH * 0.3f}, {top.x, top.y - b.headH * 0.55f}, {top.x + b.headW * 1.5f, top.y + b.headH * 0.3f},
                       {top.x, top.y + b.headH * 0.55f}},
                      felt);
        r.Line({top.x - b.headW * 1.45f, top.y + b.headH * 0.3f}, {top.x, top.y + b.headH * 0.52f}, 2, Style::Gold);
        r.Line({top.x, top.y + b.headH * 0.52f}, {top.x + b.headW * 1.45f, top.y + b.headH * 0.3f}, 2, Style::Gold);
        r.FillCircle({top.x, top.y + b.headH * 0.05f}, b.headW * 0.16f, FromHex(0xEDE8DE));
    } else if (hat == "beanie") {
        const Rgb wool = Mix(FromHex(0x3A5A7A), FromHex(0x7A3A3A), Pick(b.seed, 12));
        Ellipse(r, {top.x, top.y + b.headH * 0.3f}, b.headW * 1.06f, b.headH * 0.5f, wool);
        r.FillRoundedBox({top.x - b.headW * 1.06f, top.y + b.headH * 0.4f, b.headW * 2.12f, b.headH * 0.3f}, 3, Scale(wool, 0.8f), Scale(wool, 0.7f));
    } else if (hat == "veil") {
        r.FillPolygon({{b.head.x - b.headW * 0.9f, top.y + b.headH * 0.1f}, {b.head.x + b.headW * 0.9f, top.y + b.headH * 0.1f},
                       {b.head.x + b.unit * 0.5f, b.h}, {b.head.x - b.unit * 0.5f, b.h}},
                      White, 0.35f);
        // The pearls follow the skull: the middle one lies at 0.12 headH, and the outer ones at k
        // = 3 and -3 drop to 0.21.
        for (int k = -3; k <= 3; ++k) r.FillCircle({b.head.x + float(k) * b.headW * 0.22f, top.y + b.headH * (0.12f + 0.01f * float(k * k))}, b.headW * 0.08f, White);
    } else if (hat == "crown") {  // a governor's circlet
        r.FillRoundedBox({top.x - b.headW * 0.9f, top.y + b.headH * 0.12f, b.headW * 1.8f, b.headH * 0.14f}, 2, Style::Gold, Scale(Style::Gold, 0.7f));
        r.FillCircle({top.x, top.y + b.headH * 0.19f}, b.headW * 0.1f, accent);
    }
}
