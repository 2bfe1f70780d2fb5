#include "People.h"

#include "Manifest.h"
#include "Seeded.h"
#include "Style.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
void Ellipse(Raster& r, Point centre, float rx, float ry, Rgb colour, float alpha = 1)
{
    std::vector<Point> points;
    constexpr int Steps = 48;
    for (int i = 0; i < Steps; ++i) {
        const float a = 6.2832f * float(i) / Steps;
        points.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
    r.FillPolygon(points, colour, alpha);
}

const std::vector<uint32_t> HumanSkins = {0xF1C7A5, 0xE0A883, 0xC68863, 0x9A6440, 0x6E4428};
const std::vector<uint32_t> HairColours = {0x2A1C14, 0x5A3A22, 0x8A5A2A, 0xC89A50, 0x1A1A1E, 0x7A2E1A};
} // namespace

Raster Portrait(const PictureOrder& order, Lettering&)
{
    const float w = float(order.width), h = float(order.height);
    const uint64_t seed = Fingerprint(order.Option("seed", order.name));
    const bool alien = order.Option("race") == "dedivez", female = order.Option("sex") == "female";
    const int age = std::stoi(order.Option("age", "35"));
    const float grey = std::clamp(float(age - 30) / 40.0f, 0.0f, 1.0f);  // 0 at 30, 1 at 70

    Raster r(order.width, order.height, Style::Page);
    r.FillRoundedBox({0, 0, w, h}, 0, FromHex(0x2A3650), FromHex(0x0C111C));
    r.FillCircle({w * 0.3f, h * 0.25f}, std::min(w, h) * 0.5f, FromHex(0x40557A), 0.25f);  // the light behind

    const float unit = std::min(w / 1.0f, h / 1.15f);
    const Point head{w * 0.5f, h * 0.4f};
    const float headW = unit * (female ? 0.2f : 0.22f) * (alien ? 1.08f : 1.0f), headH = unit * 0.27f * (alien ? 1.12f : 1.0f);
    const Rgb skin = alien ? Mix(FromHex(0xB88AC8), FromHex(0x8AA0C8), Pick(seed, 1))
                           : FromHex(HumanSkins[size_t(Pick(seed, 1) * float(HumanSkins.size() - 1) + 0.5f)]);
    const Rgb hair = Mix(FromHex(HairColours[size_t(Pick(seed, 2) * float(HairColours.size() - 1) + 0.5f)]),
                         FromHex(0xE8E8E8), grey * (age >= 70 ? 1.0f : 0.6f));
    const Rgb uniform = Mix(Style::FactionColour(order.Option("accent", "federation")), FromHex(0x202838), 0.55f);

    // Long hair falls behind the shoulders.
    if (female && !alien)
        r.FillRoundedBox({head.x - headW * 1.25f, head.y - headH * 0.6f, headW * 2.5f, headH * 2.3f}, headW, hair, Scale(hair, 0.7f));
    // Shoulders and uniform, with a collar and the upper-left light on the near shoulder.
    const float shoulderTop = head.y + headH * 1.15f;
    r.FillRoundedBox({w * 0.5f - unit * 0.48f, shoulderTop, unit * 0.96f, h - shoulderTop + unit * 0.3f}, unit * 0.18f,
                     Scale(uniform, 1.25f), Scale(uniform, 0.7f));
    r.FillPolygon({{head.x - headW * 0.5f, shoulderTop}, {head.x + headW * 0.5f, shoulderTop}, {head.x, shoulderTop + unit * 0.16f}},
                  Scale(uniform, 0.5f));
    r.FillRoundedBox({head.x - headW * 0.42f, head.y + headH * 0.6f, headW * 0.84f, headH * 0.7f}, headW * 0.2f, Scale(skin, 0.85f),
                     Scale(skin, 0.7f));
    for (float side : {-1.0f, 1.0f})  // shoulder boards
        r.FillRoundedBox({head.x + side * unit * 0.3f - unit * 0.08f, shoulderTop + unit * 0.05f, unit * 0.16f, unit * 0.04f}, 2,
                         Style::Gold, Scale(Style::Gold, 0.7f));

    // The head: lit from the upper left, shaded on the right.
    if (alien)  // the Dedivez crest
        r.FillPolygon({{head.x - headW * 0.5f, head.y - headH * 0.7f}, {head.x, head.y - headH * 1.45f}, {head.x + headW * 0.5f, head.y - headH * 0.7f}},
                      Scale(skin, 0.75f));
    Ellipse(r, head, headW, headH, skin);
    Ellipse(r, {head.x + headW * 0.35f, head.y + headH * 0.1f}, headW * 0.7f, headH * 0.95f, Scale(skin, 0.7f), 0.35f);
    // Hair on top, thinning with age for some men.
    if (!alien) {
        const bool balding = !female && age >= 50 && Pick(seed, 3) > 0.5f;
        const float cap = balding ? 0.45f : 0.75f + 0.2f * Pick(seed, 4);
        r.FillPolygon({{head.x - headW * 1.02f, head.y - headH * 0.05f}, {head.x - headW * 0.9f, head.y - headH * cap},
                       {head.x - headW * 0.4f, head.y - headH * 1.08f}, {head.x + headW * 0.4f, head.y - headH * 1.08f},
                       {head.x + headW * 0.9f, head.y - headH * cap}, {head.x + headW * 1.02f, head.y - headH * 0.05f},
                       {head.x + headW * 0.75f, head.y - headH * (balding ? 0.2f : 0.55f)}, {head.x - headW * 0.75f, head.y - headH * (balding ? 0.2f : 0.55f)}},
                      hair, balding ? 0.0f : 1.0f);
        if (balding)
            for (float side : {-1.0f, 1.0f})
                Ellipse(r, {head.x + side * headW * 0.9f, head.y - headH * 0.15f}, headW * 0.16f, headH * 0.3f, hair);
    }
    // Eyes, brows, nose and mouth.
    const float eyeY = head.y - headH * 0.05f, eyeX = headW * 0.42f, eye = headW * (alien ? 0.2f : 0.14f);
    for (float side : {-1.0f, 1.0f}) {
        Ellipse(r, {head.x + side * eyeX, eyeY}, eye, eye * 0.6f, alien ? FromHex(0x101018) : FromHex(0xF4F0EA));
        if (!alien) r.FillCircle({head.x + side * eyeX, eyeY}, eye * 0.45f, FromHex(0x2A3A4A));
        r.Line({head.x + side * (eyeX - eye), eyeY - eye * 1.3f}, {head.x + side * (eyeX + eye), eyeY - eye * (female ? 1.6f : 1.2f)},
               std::max(1.0f, eye * 0.35f), Scale(hair, 0.8f));
    }
    r.Line({head.x, eyeY + eye * 0.5f}, {head.x + headW * 0.08f, head.y + headH * 0.35f}, std::max(1.0f, headW * 0.05f), Scale(skin, 0.7f));
    r.Line({head.x - headW * 0.28f, head.y + headH * 0.58f}, {head.x + headW * 0.28f, head.y + headH * 0.55f},
           std::max(1.0f, headW * 0.06f), female ? FromHex(0xA8424A) : Scale(skin, 0.55f));
    // Lines of age across the brow and beside the mouth.
    for (int k = 0; age >= 50 && k < (age >= 70 ? 3 : 2); ++k) {
        const float y = head.y - headH * (0.45f + 0.1f * float(k));
        r.Line({head.x - headW * 0.35f, y}, {head.x + headW * 0.35f, y}, 1, Scale(skin, 0.7f), 0.7f);
    }
    if (age >= 50)
        for (float side : {-1.0f, 1.0f})
            r.Line({head.x + side * headW * 0.3f, head.y + headH * 0.3f}, {head.x + side * headW * 0.38f, head.y + headH * 0.62f}, 1,
                   Scale(skin, 0.7f), 0.7f);
    return r;
}
