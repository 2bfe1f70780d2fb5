/*
 * Draws a portrait from a person's seed, age, race and clothes. Portrait reads the order's options
 * into a Person and paints the background; DrawPerson then sizes a Bust, lets FaceOf turn the seed
 * into a Face, and paints from back to front: hair behind, clothes, head, hair on top, hat. That
 * order hides the joins, as later layers cover the edges of earlier ones. The face helpers share a
 * Head, which turns face coordinates into pixels. Apart from the test for a small child, age
 * enters as the few steps of Years.
 */
#include "People.h"

#include "Bust.h"
#include "Light.h"
#include "Seeded.h"
#include "Strokes.h"
#include "Style.h"

#include "generation/Fingerprint.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr float Pi = 3.14159265f;
// Choose turns a pick into an index by the list's length, so adding, removing or reordering
// entries in these lists changes the look of people already drawn.
const std::vector<uint32_t> HumanSkins = {0xF3CFB0, 0xE8B892, 0xD19A72, 0xB07A52, 0x8A5A38, 0x5E3A24};
const std::vector<uint32_t> HairColours = {0x1A1412, 0x2E1E14, 0x5A3A22, 0x8A5A2A, 0xC8A060, 0xE0C890, 0x7A2E1A, 0x3A2A24};
const std::vector<uint32_t> IrisColours = {0x3A5A8A, 0x4A7A4A, 0x6A4A2A, 0x2A1A10, 0x5A7A8A};
const Rgb Lip = FromHex(0xB05A5A);

enum class Hair { Crop, Parted, Curly, Long, Bun, Bob, Ponytail, Mohawk, Shaved };

// Every part of a face, chosen once from the person's seed: the same person at every age.
struct Face {
    // These are fractions of half the head's width or height, counted from its centre as Head::P
    // takes them: jaw and chin are half widths, chinDrop is how far down the chin's tip lies.
    float jaw, chin, chinDrop, cheek, cheekY;
    float noseLength, noseWidth;
    int noseKind;  // 0 straight, 1 hooked, 2 short
    float browTilt, browWeight;
    float eyeSize, eyeGap, eyeY;
    Rgb iris;
    float ear;
    Hair hair;
    Rgb hairColour;
    int beard;  // 0 none, 1 stubble, 2 moustache, 3 goatee, 4 full
    int scar;   // 0 none, 1 across a cheek, 2 through a brow
    float mouth, lips;
    // Set once from the seed, but it shows only when DrawPerson sees years of 0.4 or more.
    bool balds;  // the hair goes with the years
};

template <class T>
const T& Choose(const std::vector<T>& list, float pick)
{
    // A pick of 1 would index one past the end, so it is held at the last entry; 0.5 of a list of
    // 7 gives 3. The list must not be empty, as size() - 1 would wrap round.
    return list[std::min(list.size() - 1, size_t(pick * float(list.size())))];
}

Face FaceOf(const Person& p)
{
    // Each trait reads slot numbers of its own, 20 to 44, so a changed formula moves that one
    // trait and leaves the others alone. Give a new trait a fresh number; reusing one would tie
    // two traits together.
    const uint64_t s = p.seed;
    Face f;
    f.jaw = (p.female ? 0.68f : 0.78f) + 0.16f * Pick(s, 20);
    f.chin = (p.female ? 0.22f : 0.3f) + 0.16f * Pick(s, 21);
    f.chinDrop = 0.94f + 0.12f * Pick(s, 22);
    f.cheek = 0.94f + 0.1f * Pick(s, 23);
    f.cheekY = -0.05f + 0.18f * Pick(s, 24);
    f.noseLength = 0.26f + 0.2f * Pick(s, 25);
    f.noseWidth = (p.female ? 0.11f : 0.14f) + 0.1f * Pick(s, 26);
    // The factor just under 3 gives 0, 1 or 2, even for a pick of 1. The beard and scar below use
    // 3.99 and 1.99 in the same way, with 1 added because 0 means none.
    f.noseKind = int(Pick(s, 27) * 2.99f);
    f.browTilt = -0.12f + 0.3f * Pick(s, 28);
    f.browWeight = (p.female ? 0.6f : 0.9f) + 0.7f * Pick(s, 29);
    f.eyeSize = 0.12f + 0.05f * Pick(s, 30);
    f.eyeGap = 0.36f + 0.1f * Pick(s, 31);
    f.eyeY = -0.14f + 0.12f * Pick(s, 32);
    f.iris = FromHex(Choose(IrisColours, Pick(s, 33)));
    f.ear = 0.17f + 0.1f * Pick(s, 34);
    static const std::vector<Hair> men = {Hair::Crop, Hair::Parted, Hair::Curly, Hair::Crop, Hair::Shaved, Hair::Parted, Hair::Ponytail};
    static const std::vector<Hair> women = {Hair::Long, Hair::Bun, Hair::Bob, Hair::Ponytail, Hair::Curly, Hair::Long};
    f.hair = Choose(p.female ? women : men, Pick(s, 35));
    if (p.rough && !p.female && Pick(s, 36) > 0.6f) f.hair = Hair::Mohawk;
    f.hairColour = FromHex(Choose(HairColours, Pick(s, 37)));
    // Two picks: the first decides whether there is a beard, the second which one. A first pick of
    // 0.5 gives a rough man a beard (below 0.75) and another man none (not below 0.4).
    f.beard = p.female ? 0 : Pick(s, 38) < (p.rough ? 0.75f : 0.4f) ? 1 + int(Pick(s, 39) * 3.99f) : 0;
    f.scar = Pick(s, 40) < (p.rough ? 0.6f : 0.08f) ? 1 + int(Pick(s, 41) * 1.99f) : 0;
    f.mouth = 0.22f + 0.12f * Pick(s, 42);
    f.lips = (p.female ? 0.6f : 0.25f) + 0.4f * Pick(s, 43);
    f.balds = !p.female && Pick(s, 44) > 0.45f;
    return f;
}

// A closed curve through the points, rounded (Catmull-Rom), for a head's outline.
std::vector<Point> Smooth(const std::vector<Point>& points, int steps = 6)
{
    std::vector<Point> curve;
    const size_t n = points.size();
    // Each round draws the stretch from p1 to p2, with the neighbours p0 and p3 setting its slope.
    // Adding n before taking 1 keeps the unsigned index from wrapping at i = 0.
    for (size_t i = 0; i < n; ++i) {
        const Point p0 = points[(i + n - 1) % n], p1 = points[i], p2 = points[(i + 1) % n], p3 = points[(i + 2) % n];
        // At t = 0 the blend gives p1 itself, so the curve passes through every given point; t = 1
        // is left to the next stretch, which avoids doubled points. Twelve points at 6 steps give
        // 72.
        for (int k = 0; k < steps; ++k) {
            const float t = float(k) / float(steps), t2 = t * t, t3 = t2 * t;
            auto blend = [&](float a, float b, float c, float d) {
                return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            curve.push_back({blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    return curve;
}

// Ties a bust to a face and gives the shared coordinates: (0, 0) is the head's centre, (0, -1) the
// top of the skull, (1, 0) its right side, y downwards. It holds references, so both must outlive
// it, as the locals in DrawPerson do.
struct Head {
    const Bust& b;
    const Face& f;
    Point P(float x, float y) const { return {b.head.x + x * b.headW, b.head.y + y * b.headH}; }
};

// The skull and jaw; `sag` drops the jaw's corners with the years, `hollow` narrows the cheeks.
std::vector<Point> Outline(const Head& h, float sag, float hollow, float crown = 1.05f)
{
    const Face& f = h.f;
    // Runs from the crown down the right side and back up the left with mirrored points. Sag is
    // passed on in full at the jaw, half beside the chin and 0.3 at its tip: 0.08 drops them by
    // 0.08, 0.04 and 0.024, so the jaw's corners sink most.
    return Smooth({h.P(0, -crown), h.P(0.7f, -0.92f), h.P(0.96f, -0.45f), h.P(f.cheek - hollow, f.cheekY), h.P(f.jaw, 0.55f + sag),
                   h.P(f.chin, f.chinDrop - 0.04f + sag * 0.5f), h.P(0, f.chinDrop + sag * 0.3f), h.P(-f.chin, f.chinDrop - 0.04f + sag * 0.5f),
                   h.P(-f.jaw, 0.55f + sag), h.P(-(f.cheek - hollow), f.cheekY), h.P(-0.96f, -0.45f), h.P(-0.7f, -0.92f)});
}

// Must be drawn before the skull, which covers their inner halves. The right ear is darker because
// the light comes from the left.
void Ears(Raster& r, const Head& h, Rgb skin)
{
    for (float side : {-1.0f, 1.0f}) {
        const Point at = h.P(side * 0.98f, 0.02f);
        Ellipse(r, at, h.b.headW * 0.16f, h.b.headH * h.f.ear, side < 0 ? skin : Scale(skin, 0.8f));
        Ellipse(r, {at.x + side * h.b.headW * 0.03f, at.y}, h.b.headW * 0.07f, h.b.headH * h.f.ear * 0.55f, Scale(skin, 0.7f));
    }
}

// Layers go from the white through iris, pupil and glint to the lid, which covers the top of them.
// lidDroop counts in half eye heights: at 0.35 the lash line, normally 0.35 above the eye's
// centre, has sunk onto it.
void Eyes(Raster& r, const Head& h, float size, Rgb iris, bool slit, Rgb white, float lidDroop)
{
    const float y = h.f.eyeY;
    for (float side : {-1.0f, 1.0f}) {
        const Point at = h.P(side * h.f.eyeGap, y);
        const float ew = h.b.headW * size, eh = ew * 0.62f;
        Ellipse(r, at, ew, eh, white);
        r.FillCircle({at.x + side * ew * 0.05f, at.y}, eh * (slit ? 0.95f : 0.85f), iris);
        if (slit)
            Ellipse(r, at, eh * 0.18f, eh * 0.8f, FromHex(0x0A0806));
        else
            r.FillCircle({at.x + side * ew * 0.05f, at.y}, eh * 0.4f, FromHex(0x0C0A0A));
        r.FillCircle({at.x - ew * 0.25f, at.y - eh * 0.3f}, std::max(0.8f, eh * 0.22f), Style::Highlight, 0.9f);
        // The upper lid: heavier with the years.
        r.FillPolygon({{at.x - ew * 1.1f, at.y - eh * (0.2f - lidDroop)}, {at.x - ew * 0.6f, at.y - eh * 1.15f}, {at.x + ew * 0.6f, at.y - eh * 1.15f},
                       {at.x + ew * 1.1f, at.y - eh * (0.2f - lidDroop)}, {at.x, at.y - eh * (0.75f - lidDroop)}},
                      Scale(h.b.skin, 0.82f));
        r.Line({at.x - ew * 1.05f, at.y - eh * (0.35f - lidDroop)}, {at.x + ew * 1.05f, at.y - eh * (0.35f - lidDroop)}, std::max(1.0f, eh * 0.2f),
               FromHex(0x2A1A14), 0.8f);
    }
}

void Brows(Raster& r, const Head& h, Rgb colour, float weight)
{
    for (float side : {-1.0f, 1.0f}) {
        const float inner = h.f.eyeGap - h.f.eyeSize * 1.1f, outer = h.f.eyeGap + h.f.eyeSize * 1.2f;
        const float y = h.f.eyeY - h.f.eyeSize * 2.0f;
        // A positive tilt lowers the inner end and lifts the outer one, which reads as a frown:
        // 0.18 moves them 0.054 each way. A negative tilt does the opposite.
        r.Line(h.P(side * inner, y + h.f.browTilt * 0.3f), h.P(side * outer, y - h.f.browTilt * 0.3f), std::max(1.2f, h.b.headW * 0.07f * weight), colour);
    }
}

void Nose(Raster& r, const Head& h, Rgb skin)
{
    const Face& f = h.f;
    // Mouth, Lines and HumanFace repeat this sum to find the mouth, 0.22 under the tip, so the
    // four have to change together. With eyeY -0.08 and noseLength 0.36 the nose runs from -0.03
    // to 0.51 and the mouth lies at 0.73.
    const float top = f.eyeY + 0.05f, tip = top + f.noseLength * 1.5f;
    const Rgb shade = Scale(skin, 0.72f);
    if (f.noseKind == 1)  // hooked
        Path(r, {h.P(0.02f, top), h.P(0.1f, (top + tip) / 2), h.P(0.08f, tip - 0.02f), h.P(-0.02f, tip)}, std::max(1.0f, h.b.headW * 0.05f), shade);
    else
        r.Line(h.P(0.03f, top), h.P(f.noseKind == 2 ? 0.05f : 0.07f, tip - 0.04f), std::max(1.0f, h.b.headW * 0.05f), shade);
    Ellipse(r, h.P(0.02f, tip), h.b.headW * f.noseWidth, h.b.headH * 0.06f, Scale(skin, 0.86f));
    for (float side : {-1.0f, 1.0f}) r.FillCircle(h.P(side * f.noseWidth * 0.55f, tip + 0.02f), std::max(0.8f, h.b.headW * 0.035f), Scale(skin, 0.5f));
}

// Here age is the 0 to 1 result of Years, not a number of years. At 1 the mouth is a tenth
// narrower and the lips half as thick; the added 0.6 pixel keeps them from vanishing.
void Mouth(Raster& r, const Head& h, Rgb skin, bool female, float age)
{
    const Face& f = h.f;
    const float y = f.eyeY + 0.05f + f.noseLength * 1.5f + 0.22f;
    const float half = f.mouth * (1 - age * 0.1f);
    const Rgb lips = female ? Lip : Mix(Scale(skin, 0.7f), Lip, 0.3f);
    Ellipse(r, h.P(0, y + 0.04f), h.b.headW * half * 0.85f, h.b.headH * 0.05f * f.lips * (1 - age * 0.5f) + 0.6f, lips);
    Path(r, {h.P(-half, y), h.P(-half * 0.4f, y + 0.02f), h.P(half * 0.4f, y + 0.02f), h.P(half, y)}, std::max(1.0f, h.b.headW * 0.035f),
         Scale(skin, 0.45f));
}

// Lines a player reads as years, from the faint at 35 to the deep at 150.
void Lines(Raster& r, const Head& h, Rgb skin, float age)
{
    // The thresholds below sort the values of Years: 0 draws nothing, 0.15 only the folds beside
    // the mouth, 0.4 adds crow's feet and two forehead lines, 0.7 adds bags, jowls and a third
    // line, 1 a fourth and the spots.
    if (age <= 0) return;
    const Rgb line = Scale(skin, 0.66f);
    const float width = std::max(1.0f, h.b.headW * (0.02f + 0.025f * age));
    const Face& f = h.f;
    const float mouthY = f.eyeY + 0.05f + f.noseLength * 1.5f + 0.22f;
    for (float side : {-1.0f, 1.0f}) {  // from the nose to the mouth's corners
        Path(r, {h.P(side * (f.noseWidth + 0.08f), mouthY - 0.24f), h.P(side * (f.mouth + 0.1f), mouthY - 0.05f), h.P(side * (f.mouth + 0.08f), mouthY + 0.08f)},
             width, line, std::min(1.0f, 0.3f + age));
        if (age >= 0.35f)  // crow's feet
            for (int k = -1; k <= 1; ++k)
                r.Line(h.P(side * (f.eyeGap + f.eyeSize * 1.3f), f.eyeY + 0.04f * float(k)), h.P(side * (f.eyeGap + f.eyeSize * 1.3f + 0.14f), f.eyeY + 0.09f * float(k)),
                       width * 0.8f, line, 0.8f);
        if (age >= 0.6f) {  // bags under the eyes, and the jowls
            Arc(r, h.P(side * f.eyeGap, f.eyeY + 0.02f), h.b.headW * f.eyeSize * 1.2f, Pi * 0.2f, Pi * 0.8f, width, line, 0.8f);
            Path(r, {h.P(side * (f.mouth + 0.08f), mouthY + 0.08f), h.P(side * (f.jaw - 0.08f), 0.72f)}, width, line, 0.7f);
        }
    }
    const int forehead = age >= 0.95f ? 4 : age >= 0.6f ? 3 : age >= 0.35f ? 2 : 0;
    for (int k = 0; k < forehead; ++k) {
        const float y = -0.5f - 0.11f * float(k);
        Path(r, {h.P(-0.42f, y + 0.03f), h.P(0, y - 0.02f), h.P(0.42f, y + 0.03f)}, width * 0.9f, line, 0.8f);
    }
    if (age >= 0.95f)  // age spots and sunken temples
        for (int k = 0; k < 5; ++k)
            r.FillCircle(h.P(-0.6f + 1.2f * Pick(h.b.seed, 90 + k), -0.7f + 0.5f * Pick(h.b.seed, 95 + k)), h.b.headW * 0.04f, Scale(skin, 0.75f), 0.7f);
}

void Beard(Raster& r, const Head& h, Rgb colour, float mouthY)
{
    const Face& f = h.f;
    switch (f.beard) {
    case 1:  // stubble
        for (int k = 0; k < 140; ++k) {
            // Points are scattered over a box from above the mouth to the chin, with slots 200 to
            // 339 for x and 400 to 539 for y. The two ranges must stay apart if the number of
            // hairs grows.
            const float x = -f.jaw + 2 * f.jaw * Pick(h.b.seed, 200 + k), y = mouthY - 0.1f + (f.chinDrop - mouthY + 0.1f) * Pick(h.b.seed, 400 + k);
            // Drops the points outside the narrowing chin: at y 0.4 the limit is 1.1 of the jaw's
            // width, at 0.9 only 0.6.
            if (std::fabs(x) < f.jaw * (1.1f - (y - 0.4f))) r.FillCircle(h.P(x, y), std::max(0.5f, h.b.headW * 0.018f), colour, 0.5f);
        }
        break;
    case 2:  // a moustache
        r.FillPolygon({h.P(-f.mouth - 0.06f, mouthY + 0.04f), h.P(-0.05f, mouthY - 0.12f), h.P(0.05f, mouthY - 0.12f), h.P(f.mouth + 0.06f, mouthY + 0.04f),
                       h.P(0, mouthY - 0.03f)},
                      colour);
        break;
    case 3:  // a goatee and moustache
        r.FillPolygon({h.P(-f.mouth, mouthY + 0.02f), h.P(0, mouthY - 0.1f), h.P(f.mouth, mouthY + 0.02f), h.P(0, mouthY - 0.03f)}, colour);
        r.FillPolygon({h.P(-0.18f, mouthY + 0.12f), h.P(0.18f, mouthY + 0.12f), h.P(0.12f, f.chinDrop + 0.1f), h.P(-0.12f, f.chinDrop + 0.1f)}, colour);
        break;
    case 4:  // a full beard along the jaw
        r.FillPolygon({h.P(-f.cheek + 0.04f, f.cheekY + 0.1f), h.P(-f.jaw, 0.55f), h.P(-f.chin - 0.05f, f.chinDrop + 0.06f), h.P(0, f.chinDrop + 0.16f),
                       h.P(f.chin + 0.05f, f.chinDrop + 0.06f), h.P(f.jaw, 0.55f), h.P(f.cheek - 0.04f, f.cheekY + 0.1f), h.P(f.mouth + 0.05f, mouthY - 0.02f),
                       h.P(0, mouthY - 0.12f), h.P(-f.mouth - 0.05f, mouthY - 0.02f)},
                      colour);
        break;
    default: break;
    }
}

void Scar(Raster& r, const Head& h, Rgb skin)
{
    const Rgb scar = Mix(skin, FromHex(0xE8C8C0), 0.5f);
    // The first scar lies at a fixed place on the right cheek; the second is measured from eyeGap
    // and eyeY, so it follows the left eye wherever the face puts it. With scar 0 nothing is
    // drawn.
    if (h.f.scar == 1)
        Path(r, {h.P(0.25f, -0.02f), h.P(0.45f, 0.2f), h.P(0.55f, 0.42f)}, std::max(1.2f, h.b.headW * 0.05f), scar);
    else if (h.f.scar == 2)
        r.Line(h.P(-h.f.eyeGap - 0.12f, h.f.eyeY - 0.38f), h.P(-h.f.eyeGap + 0.05f, h.f.eyeY + 0.18f), std::max(1.2f, h.b.headW * 0.05f), scar);
}

// Hair behind the head and shoulders (long styles), drawn before the clothes.
void HairBehind(Raster& r, const Head& h, Hair style, Rgb colour)
{
    const Bust& b = h.b;
    if (style == Hair::Long)
        r.FillRoundedBox({b.head.x - b.headW * 1.25f, b.head.y - b.headH * 0.7f, b.headW * 2.5f, b.headH * 2.5f}, b.headW * 0.9f, colour, Scale(colour, 0.7f));
    else if (style == Hair::Bob)
        r.FillRoundedBox({b.head.x - b.headW * 1.18f, b.head.y - b.headH * 0.8f, b.headW * 2.36f, b.headH * 1.55f}, b.headW * 0.6f, colour, Scale(colour, 0.75f));
    else if (style == Hair::Ponytail)
        Ellipse(r, h.P(0.95f, 0.2f), b.headW * 0.3f, b.headH * 0.7f, Scale(colour, 0.8f));
}

// The hair over the skull; `recede` lifts the hairline, `thin` lets the skin show through.
void HairOnTop(Raster& r, const Head& h, Hair style, Rgb colour, float recede, float thin)
{
    if (style == Hair::Shaved) {
        const std::vector<Point> cap = Smooth({h.P(0, -1.07f), h.P(0.75f, -0.95f), h.P(0.98f, -0.4f), h.P(0.7f, -0.62f + recede), h.P(0, -0.72f + recede),
                                               h.P(-0.7f, -0.62f + recede), h.P(-0.98f, -0.4f), h.P(-0.75f, -0.95f)});
        r.FillPolygon(cap, colour, 0.35f * (1 - thin));
        return;
    }
    if (style == Hair::Mohawk) {
        r.FillPolygon({h.P(-0.18f, -0.55f), h.P(-0.12f, -1.45f), h.P(0.12f, -1.5f), h.P(0.18f, -0.55f)}, colour);
        return;
    }
    const float line = -0.55f + recede;
    const float lift = style == Hair::Curly ? 0.22f : style == Hair::Bun ? 0.08f : 0.12f;
    std::vector<Point> cap = Smooth({h.P(0, -1.05f - lift), h.P(0.8f, -0.98f - lift * 0.6f), h.P(1.04f, -0.35f), h.P(0.98f, 0.05f), h.P(0.82f, line + 0.1f),
                                     h.P(0.3f, line - (style == Hair::Parted ? 0.05f : 0)), h.P(-0.35f, line + (style == Hair::Parted ? 0.12f : 0)),
                                     h.P(-0.82f, line + 0.1f), h.P(-0.98f, 0.05f), h.P(-1.04f, -0.35f), h.P(-0.8f, -0.98f - lift * 0.6f)});
    // DrawPerson passes 0.4 and 0.5 for balding men from years 0.7 on, and those land here: the
    // cap is not painted, only two side patches, and curls, bun and parting are left out.
    if (recede > 0.35f) {  // the crown bare: only a fringe round the sides
        for (float side : {-1.0f, 1.0f})
            r.FillPolygon({h.P(side * 1.02f, -0.45f), h.P(side * 0.85f, -0.62f), h.P(side * 0.78f, -0.1f), h.P(side * 0.98f, 0.08f)}, colour, 1 - thin * 0.5f);
        return;
    }
    r.FillPolygon(cap, colour, 1 - thin * 0.6f);
    r.FillPolygon({h.P(-0.6f, -0.95f - lift * 0.6f), h.P(-0.1f, -1.02f - lift), h.P(-0.55f, -0.7f)}, Style::Highlight, 0.18f);
    if (style == Hair::Curly)
        for (int k = 0; k < 14; ++k) {
            // Fourteen overlapping curls follow half an ellipse from the left side (pi) over the
            // top to the right (two pi); dividing by 13 makes the last one land on the end.
            const float a = Pi * (1.0f + float(k) / 13);
            r.FillCircle(h.P(1.02f * std::cos(a), -0.25f + 0.95f * std::sin(a)), h.b.headW * 0.22f, colour, 1 - thin * 0.6f);
        }
    if (style == Hair::Bun) r.FillCircle(h.P(0, -1.25f), h.b.headW * 0.32f, colour);
    if (style == Hair::Parted) r.Line(h.P(-0.35f, line + 0.1f), h.P(-0.2f, -1.05f), std::max(1.0f, h.b.headW * 0.04f), Scale(colour, 0.6f));
}

// The order matters: the skull covers the ears' inner halves, the lines lie on the relief but
// under eyes, nose and mouth, and the beard and scar go over the rest.
void HumanFace(Raster& r, const Head& h, const Person& p, float years, Rgb hair)
{
    const Face& f = h.f;
    const Bust& b = h.b;
    // Sag begins at the 0.7 step with 0.068 and reaches 0.092 at 1; the hollow cheeks wait for the
    // last step.
    const float sag = years >= 0.6f ? 0.06f + 0.08f * (years - 0.6f) : 0;
    const float hollow = years >= 0.95f ? 0.08f : 0;
    Ears(r, h, b.skin);
    const std::vector<Point> outline = Outline(h, sag, hollow);
    r.FillPolygon(outline, b.skin);
    Relief(r, outline, b.headW * 0.8f, 0.7f);
    // The cheekbones catch the light on the left and throw a shadow under them.
    Ellipse(r, h.P(-f.cheek * 0.62f, f.cheekY + 0.02f), b.headW * 0.22f, b.headH * 0.1f, Style::Highlight, 0.12f);
    Ellipse(r, h.P(f.cheek * 0.62f, f.cheekY + 0.2f + hollow), b.headW * 0.2f, b.headH * (0.06f + hollow), Scale(b.skin, 0.85f), 0.2f + hollow * 3);
    Lines(r, h, b.skin, years);
    const Rgb browColour = Mix(Scale(hair, 0.85f), FromHex(0xE8E8E8), years >= 0.95f ? 0.7f : 0);
    Eyes(r, h, f.eyeSize, f.iris, false, FromHex(0xF4F0EA), std::min(0.35f, years * 0.3f));
    Brows(r, h, browColour, f.browWeight * (years >= 0.95f ? 1.3f : 1.0f));
    Nose(r, h, b.skin);
    const float mouthY = f.eyeY + 0.05f + f.noseLength * 1.5f + 0.22f;
    Mouth(r, h, b.skin, p.female, years);
    Beard(r, h, hair, mouthY);
    Scar(r, h, b.skin);
}

// A tiger's face: striped fur, a pale muzzle and ruff, round ears high on the head, amber slit eyes.
void DedivezFace(Raster& r, const Head& h, const Person& p, float years)
{
    const Face& f = h.f;
    const Bust& b = h.b;
    // The fur pales and greys with the years, from the muzzle outwards.
    const Rgb fur = Mix(b.skin, FromHex(0xB8A898), years * 0.55f), pale = Mix(FromHex(0xF4ECDC), FromHex(0xD0CCC8), years);
    const Rgb stripe = Mix(FromHex(0x1A120C), fur, 0.15f + 0.45f * years);  // the stripes fade with the years
    for (float side : {-1.0f, 1.0f}) {  // ears, dark behind with a pale spot
        const Point at = h.P(side * 0.72f, -0.88f);
        r.FillCircle(at, b.headW * 0.32f, Scale(fur, 0.85f));
        r.FillCircle(at, b.headW * 0.18f, FromHex(0x2A1C14));
        r.FillCircle({at.x, at.y + b.headW * 0.05f}, b.headW * 0.1f, pale);
    }
    // The ruff of the cheeks, wider than the skull.
    for (float side : {-1.0f, 1.0f})
        r.FillPolygon({h.P(side * 0.8f, -0.1f), h.P(side * (p.female ? 1.15f : 1.28f), 0.25f), h.P(side * 0.98f, 0.35f), h.P(side * 1.18f, 0.55f),
                       h.P(side * 0.8f, 0.7f)},
                      side < 0 ? pale : Scale(pale, 0.85f));
    // A crown of 1.0 instead of 1.05 keeps the skull low, so more of the ears drawn before it
    // stays in sight.
    const std::vector<Point> outline = Outline(h, years >= 0.6f ? 0.04f : 0, 0, 1.0f);
    r.FillPolygon(outline, fur);
    Relief(r, outline, b.headW * 0.8f, 0.7f);
    // Stripes over the brow and in from the cheeks, seeded so no two Dedivez wear the same.
    for (int k = 0; k < 3; ++k) {
        const float x = -0.25f + 0.25f * float(k) + 0.05f * (Pick(b.seed, 60 + k) - 0.5f);
        Path(r, {h.P(x * 0.8f, -0.98f), h.P(x, -0.75f), h.P(x * 0.6f, -0.5f)}, std::max(1.2f, b.headW * 0.08f), stripe);
    }
    for (float side : {-1.0f, 1.0f})
        for (int k = 0; k < 3; ++k) {
            // Both sides read slots 70 to 72, so the cheeks match; a slot that depended on side
            // would make them differ.
            const float y = -0.2f + 0.22f * float(k) + 0.06f * Pick(b.seed, 70 + k);
            r.FillPolygon({h.P(side * 1.0f, y - 0.07f), h.P(side * (0.55f - 0.05f * float(k)), y + 0.02f), h.P(side * 1.0f, y + 0.07f)}, stripe);
        }
    // The muzzle, pale, with the nose and the cat's mouth.
    Ellipse(r, h.P(-0.2f, 0.45f), b.headW * 0.32f, b.headH * 0.28f, pale);
    Ellipse(r, h.P(0.2f, 0.45f), b.headW * 0.32f, b.headH * 0.28f, Scale(pale, 0.92f));
    Ellipse(r, h.P(0, 0.68f), b.headW * 0.28f, b.headH * 0.2f, Scale(pale, 0.95f));
    r.FillPolygon({h.P(-0.16f, 0.2f), h.P(0.16f, 0.2f), h.P(0, 0.36f)}, FromHex(0xA86A6A));
    Path(r, {h.P(0, 0.36f), h.P(0, 0.5f), h.P(-0.16f, 0.58f)}, std::max(1.0f, b.headW * 0.035f), FromHex(0x2A1C14));
    Path(r, {h.P(0, 0.5f), h.P(0.16f, 0.58f)}, std::max(1.0f, b.headW * 0.035f), FromHex(0x2A1C14));
    for (float side : {-1.0f, 1.0f})
        for (int k = 0; k < 3; ++k)
            r.Line(h.P(side * 0.3f, 0.45f + 0.06f * float(k)), h.P(side * 1.15f, 0.3f + 0.16f * float(k)), 1, FromHex(0xF8F4EC), 0.75f);
    Eyes(r, h, f.eyeSize * 1.15f, Mix(FromHex(0xE8A020), FromHex(0xC8C040), Pick(b.seed, 80)), true, FromHex(0xF0E8C0), std::min(0.3f, years * 0.3f));
    Brows(r, h, Mix(FromHex(0x1A120C), FromHex(0xE8E4DC), years), 0.8f + years);
    if (years >= 0.4f)  // grey about the eyes and muzzle
        for (float side : {-1.0f, 1.0f}) Ellipse(r, h.P(side * 0.45f, 0.32f), b.headW * 0.3f * years, b.headH * 0.16f * years, pale, 0.7f);
    if (years >= 0.6f || p.rough) Scar(r, h, fur);
}

// The Durerizi: slender, grey and silver, large eyes that never seem to blink.
void DureriziFace(Raster& r, const Head& h)
{
    // Takes no Person and reads nothing from the Face: apart from the skin's shade and the head's
    // size, these faces are alike, and they do not age.
    const Bust& b = h.b;
    const std::vector<Point> outline = Smooth({h.P(0, -1.3f), h.P(0.75f, -1.1f), h.P(0.92f, -0.4f), h.P(0.75f, 0.3f), h.P(0.3f, 0.85f), h.P(0, 0.95f),
                                               h.P(-0.3f, 0.85f), h.P(-0.75f, 0.3f), h.P(-0.92f, -0.4f), h.P(-0.75f, -1.1f)});
    r.FillPolygon(outline, b.skin);
    Relief(r, outline, b.headW * 0.8f, 0.7f);
    Ellipse(r, h.P(-0.35f, -0.75f), b.headW * 0.3f, b.headH * 0.18f, FromHex(0xE8EEF4), 0.35f);  // the silver sheen
    for (float side : {-1.0f, 1.0f}) {
        std::vector<Point> eye;
        for (int k = 0; k < 24; ++k) {
            const float a = float(k) / 24 * 2 * Pi;
            const float x = 0.26f * std::cos(a), y = 0.16f * std::sin(a);
            eye.push_back(h.P(side * (0.38f + x * std::cos(0.45f) - y * std::sin(0.45f) * side), -0.12f + x * std::sin(0.45f) * side + y * std::cos(0.45f)));
        }
        r.FillPolygon(eye, FromHex(0x08080E));
        r.FillCircle(h.P(side * 0.3f, -0.2f), b.headW * 0.06f, FromHex(0xC8D4E0), 0.9f);
    }
    for (float side : {-1.0f, 1.0f}) r.FillCircle(h.P(side * 0.06f, 0.32f), std::max(0.8f, b.headW * 0.03f), Scale(b.skin, 0.5f));
    r.Line(h.P(-0.12f, 0.58f), h.P(0.12f, 0.58f), std::max(1.0f, b.headW * 0.03f), Scale(b.skin, 0.55f));
}

// A small child: a large round head, big eyes set low, a button nose, round cheeks and a curl.
void ChildFace(Raster& r, const Head& h, Rgb hair)
{
    const Bust& b = h.b;
    Ears(r, h, b.skin);
    const std::vector<Point> outline = Smooth({h.P(0, -1.05f), h.P(0.78f, -0.85f), h.P(1.02f, -0.2f), h.P(0.95f, 0.4f), h.P(0.55f, 0.85f), h.P(0, 0.95f),
                                               h.P(-0.55f, 0.85f), h.P(-0.95f, 0.4f), h.P(-1.02f, -0.2f), h.P(-0.78f, -0.85f)});
    r.FillPolygon(outline, b.skin);
    Relief(r, outline, b.headW * 0.8f, 0.7f);
    for (float side : {-1.0f, 1.0f}) {
        Ellipse(r, h.P(side * 0.55f, 0.42f), b.headW * 0.2f, b.headH * 0.12f, FromHex(0xF08080), 0.35f);
        // The eyes lie 0.12 below the head's centre, while an adult's are 0.02 to 0.14 above it,
        // which gives the child its high forehead.
        const Point eye = h.P(side * 0.36f, 0.12f);
        Ellipse(r, eye, b.headW * 0.16f, b.headH * 0.14f, FromHex(0x2A2018));
        r.FillCircle({eye.x - b.headW * 0.05f, eye.y - b.headH * 0.05f}, b.headW * 0.05f, Style::Highlight);
    }
    Ellipse(r, h.P(0, 0.38f), b.headW * 0.08f, b.headH * 0.05f, Scale(b.skin, 0.8f));
    // y grows downwards, so angles between 0 and pi are the lower half of the circle and the arc
    // is a smile.
    Arc(r, h.P(0, 0.5f), b.headW * 0.14f, Pi * 0.15f, Pi * 0.85f, std::max(1.0f, b.headW * 0.04f), FromHex(0xB05A5A));
    Arc(r, h.P(0.05f, -0.95f), b.headW * 0.16f, Pi * 0.9f, Pi * 2.3f, std::max(1.5f, b.headW * 0.07f), hair);
}

// The years as a player sees them on the age stages: 0 at 20, a third at 50, most at 70, all at 150.
float Years(int age)
{
    // Steps, not a slope: 35 gives 0.15 and 36 gives 0.4. Lines, HumanFace, DedivezFace and
    // DrawPerson compare against numbers that fall on or between these results, so a changed value
    // here can switch grey hair, sag or wrinkles on or off.
    if (age <= 25) return 0;
    if (age <= 35) return 0.15f;
    if (age <= 50) return 0.4f;
    if (age <= 70) return 0.7f;
    return 1.0f;
}

// A droid's head: a lit metal box with a visor of lamps.
void DroidHead(Raster& r, const Bust& b)
{
    const Box box{b.head.x - b.headW, b.head.y - b.headH, b.headW * 2, b.headH * 1.9f};
    r.FillRoundedBox({box.x + 2, box.y + 2, box.w, box.h}, b.headW * 0.3f, {0, 0, 0}, {0, 0, 0}, 0.4f);
    r.FillRoundedBox(box, b.headW * 0.3f, FromHex(0xA8B0BC), FromHex(0x586070));
    r.FillRoundedBox({box.x + box.w * 0.12f, box.y + box.h * 0.32f, box.w * 0.76f, box.h * 0.2f}, 3, FromHex(0x101418), FromHex(0x202830));
    for (float side : {-1.0f, 1.0f}) r.FillCircle({b.head.x + side * b.headW * 0.4f, box.y + box.h * 0.42f}, b.headW * 0.13f, Style::Danger);
    for (int k = 0; k < 4; ++k)
        r.Line({box.x + box.w * (0.3f + 0.13f * float(k)), box.y + box.h * 0.7f}, {box.x + box.w * (0.3f + 0.13f * float(k)), box.y + box.h * 0.85f}, 1.5f,
               FromHex(0x30343C));
    r.Line({b.head.x, box.y}, {b.head.x + b.headW * 0.3f, box.y - b.headH * 0.4f}, 1.5f, FromHex(0x707880));
    r.FillCircle({b.head.x + b.headW * 0.3f, box.y - b.headH * 0.4f}, 2.5f, Style::On);
}

Rgb SkinOf(const Person& p, uint64_t seed)
{
    if (p.race == "dedivez") return Mix(FromHex(0xE08A2A), FromHex(0xC8641A), Pick(seed, 1));
    if (p.race == "alien") return Mix(FromHex(0xA8B0BC), FromHex(0xC8CED8), Pick(seed, 1));
    return FromHex(Choose(HumanSkins, Pick(seed, 1)));
}
} // namespace

void DrawPerson(Raster& r, float w, float h, const Person& p, Rgb accent)
{
    // An age under 5 gives a child's proportions whatever the race, but the race picks the head
    // first, so a small Dedivez has a large head with a Dedivez face.
    const bool dedivez = p.race == "dedivez", alien = p.race == "alien", droid = p.race == "droid", child = p.age < 5;
    Bust b;
    b.w = w, b.h = h;
    b.seed = p.seed;
    // The smaller of the width and the height over 1.15, so the bust is sized to the picture's
    // tighter side: 200 by 200 gives 174, 200 by 300 gives 200.
    b.unit = std::min(w, h / 1.15f);
    b.head = {w * 0.5f, h * (child ? 0.44f : alien ? 0.42f : 0.4f)};
    const float size = child ? 1.3f : alien ? 0.92f : 1.0f;
    b.headW = b.unit * (p.female ? 0.19f : 0.205f) * size, b.headH = b.unit * 0.26f * (child ? 0.95f : alien ? 1.1f : 1.0f);
    b.skin = SkinOf(p, b.seed);
    const Face face = FaceOf(p);
    const float years = child ? 0 : Years(p.age);
    // The steps 0 and 0.15 keep the hair's colour, 0.4 gives 0.3 grey, 0.7 gives 0.75 and 1 gives
    // 0.95.
    const float grey = years <= 0.15f ? 0 : years <= 0.4f ? 0.3f : years <= 0.7f ? 0.75f : 0.95f;
    b.hair = Mix(face.hairColour, FromHex(0xE4E4E0), grey);
    b.shoulderTop = b.head.y + b.headH * (child ? 0.95f : 1.15f);
    const Head head{b, face};
    const bool covered = p.hat == "helmet" || p.hat == "flight";
    // Only a human adult without a helmet gets hair; long hair is wider than the helmet's dome and
    // would stick out beside it.
    const bool hair = !dedivez && !alien && !droid && !child && !covered;
    const bool hatted = !p.hat.empty();

    if (hair) HairBehind(r, head, face.hair, b.hair);
    Clothes(r, b, p.dress.empty() ? (droid ? "metal" : child ? "blanket" : "uniform") : p.dress, accent);
    if (droid) {
        DroidHead(r, b);
    } else if (dedivez) {
        DedivezFace(r, head, p, years);
    } else if (alien) {
        DureriziFace(r, head);
    } else if (child) {
        ChildFace(r, head, b.hair);
    } else {
        HumanFace(r, head, p, years, b.hair);
        if (hair) {
            // Balding men go through 0.15, 0.4 and 0.5 in the last three steps; others reach 0.08
            // at the last.
            const float recede = face.balds ? (years >= 0.95f ? 0.5f : years >= 0.7f ? 0.4f : years >= 0.4f ? 0.15f : 0) : years >= 0.95f ? 0.08f : 0;
            // The crest stands up to -1.5 and would poke through a hat, so a hatted head gets the
            // shaved tint instead.
            HairOnTop(r, head, hatted && face.hair == Hair::Mohawk ? Hair::Shaved : face.hair, b.hair, recede, years >= 0.95f ? 0.5f : 0);
        }
    }
    Headgear(r, b, p.hat, accent);
}

Raster Portrait(const PictureOrder& order, Lettering&)
{
    Person p;
    p.race = order.Option("race", "human");
    p.female = order.Option("sex") == "female";
    // std::stoi throws on an age that does not begin with a number, and nothing here catches it.
    p.age = std::stoi(order.Option("age", "35"));
    p.dress = order.Option("dress");
    p.hat = order.Option("hat");
    p.rough = order.Has("rough") || p.dress == "pirate";
    // Without a seed option the picture's own name is used, so two pictures of one person at
    // different ages need the same seed option to show the same face.
    p.seed = generation::Fingerprint(order.Option("seed", order.name));
    const float w = float(order.width), h = float(order.height);
    Raster r(order.width, order.height, Style::Page);
    r.FillRoundedBox({0, 0, w, h}, 0, FromHex(0x2A3650), FromHex(0x0C111C));
    r.FillCircle({w * 0.3f, h * 0.25f}, std::min(w, h) * 0.5f, FromHex(0x40557A), 0.25f);  // the light behind
    DrawPerson(r, w, h, p, Style::FactionColour(order.Option("accent", "federation")));
    if (order.Option("look") == "grey") r.GreyOut();
    return r;
}
