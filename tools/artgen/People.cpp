#include "People.h"

#include "Bust.h"
#include "Manifest.h"
#include "Seeded.h"
#include "Style.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
const std::vector<uint32_t> HumanSkins = {0xF1C7A5, 0xE0A883, 0xC68863, 0x9A6440, 0x6E4428};
const std::vector<uint32_t> HairColours = {0x2A1C14, 0x5A3A22, 0x8A5A2A, 0xC89A50, 0x1A1A1E, 0x7A2E1A};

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
} // namespace

Raster Portrait(const PictureOrder& order, Lettering&)
{
    Bust b;
    b.w = float(order.width), b.h = float(order.height);
    b.seed = Fingerprint(order.Option("seed", order.name));
    const std::string race = order.Option("race", "human");
    const bool dedivez = race == "dedivez", alien = race == "alien", droid = race == "droid", female = order.Option("sex") == "female";
    const int age = std::stoi(order.Option("age", "35"));
    const bool baby = age < 5;
    const float grey = std::clamp(float(age - 30) / 40.0f, 0.0f, 1.0f);  // 0 at 30, 1 at 70
    const Rgb accent = Style::FactionColour(order.Option("accent", "federation"));

    Raster r(order.width, order.height, Style::Page);
    r.FillRoundedBox({0, 0, b.w, b.h}, 0, FromHex(0x2A3650), FromHex(0x0C111C));
    r.FillCircle({b.w * 0.3f, b.h * 0.25f}, std::min(b.w, b.h) * 0.5f, FromHex(0x40557A), 0.25f);  // the light behind

    b.unit = std::min(b.w / 1.0f, b.h / 1.15f);
    b.head = {b.w * 0.5f, b.h * (baby ? 0.45f : 0.4f)};
    const float big = dedivez ? 1.08f : alien ? 1.2f : baby ? 1.25f : 1.0f;
    b.headW = b.unit * (female ? 0.2f : 0.22f) * big, b.headH = b.unit * 0.27f * (dedivez ? 1.12f : alien ? 1.25f : baby ? 1.05f : 1.0f);
    b.skin = dedivez ? Mix(FromHex(0xB88AC8), FromHex(0x8AA0C8), Pick(b.seed, 1))
             : alien ? Mix(FromHex(0x5AB8A8), FromHex(0x7AA8C8), Pick(b.seed, 1))
                     : FromHex(HumanSkins[size_t(Pick(b.seed, 1) * float(HumanSkins.size() - 1) + 0.5f)]);
    b.hair = Mix(FromHex(HairColours[size_t(Pick(b.seed, 2) * float(HairColours.size() - 1) + 0.5f)]), FromHex(0xE8E8E8),
                 grey * (age >= 70 ? 1.0f : 0.6f));
    b.shoulderTop = b.head.y + b.headH * 1.15f;
    const std::string hat = order.Option("hat");
    const bool hairless = dedivez || alien || droid || baby || hat == "helmet" || hat == "flight";

    // Long hair falls behind the shoulders.
    if (female && !hairless)
        r.FillRoundedBox({b.head.x - b.headW * 1.25f, b.head.y - b.headH * 0.6f, b.headW * 2.5f, b.headH * 2.3f}, b.headW, b.hair, Scale(b.hair, 0.7f));
    Clothes(r, b, order.Option("dress", droid ? "metal" : baby ? "blanket" : "uniform"), accent);
    if (droid) {
        DroidHead(r, b);
        Headgear(r, b, hat, accent);
        return r;
    }

    // The head: lit from the upper left, shaded on the right.
    if (dedivez)  // the Dedivez crest
        r.FillPolygon({{b.head.x - b.headW * 0.5f, b.head.y - b.headH * 0.7f}, {b.head.x, b.head.y - b.headH * 1.45f}, {b.head.x + b.headW * 0.5f, b.head.y - b.headH * 0.7f}},
                      Scale(b.skin, 0.75f));
    if (alien)  // feelers
        for (float side : {-1.0f, 1.0f}) {
            r.Line({b.head.x + side * b.headW * 0.4f, b.head.y - b.headH * 0.8f}, {b.head.x + side * b.headW * 0.9f, b.head.y - b.headH * 1.5f}, 2, Scale(b.skin, 0.7f));
            r.FillCircle({b.head.x + side * b.headW * 0.9f, b.head.y - b.headH * 1.5f}, b.headW * 0.1f, Style::FactionColour("alien"));
        }
    Ellipse(r, b.head, b.headW, b.headH, b.skin);
    Ellipse(r, {b.head.x + b.headW * 0.35f, b.head.y + b.headH * 0.1f}, b.headW * 0.7f, b.headH * 0.95f, Scale(b.skin, 0.7f), 0.35f);
    // Hair on top, thinning with age for some men.
    if (!hairless) {
        const bool balding = !female && age >= 50 && Pick(b.seed, 3) > 0.5f;
        const float cap = balding ? 0.45f : 0.75f + 0.2f * Pick(b.seed, 4);
        const Point& head = b.head;
        const float headW = b.headW, headH = b.headH;
        r.FillPolygon({{head.x - headW * 1.02f, head.y - headH * 0.05f}, {head.x - headW * 0.9f, head.y - headH * cap},
                       {head.x - headW * 0.4f, head.y - headH * 1.08f}, {head.x + headW * 0.4f, head.y - headH * 1.08f},
                       {head.x + headW * 0.9f, head.y - headH * cap}, {head.x + headW * 1.02f, head.y - headH * 0.05f},
                       {head.x + headW * 0.75f, head.y - headH * (balding ? 0.2f : 0.55f)}, {head.x - headW * 0.75f, head.y - headH * (balding ? 0.2f : 0.55f)}},
                      b.hair, balding ? 0.0f : 1.0f);
        if (balding)
            for (float side : {-1.0f, 1.0f})
                Ellipse(r, {head.x + side * headW * 0.9f, head.y - headH * 0.15f}, headW * 0.16f, headH * 0.3f, b.hair);
    }
    // Eyes, brows, nose and mouth.
    const bool darkEyes = dedivez || alien;
    const float eyeY = b.head.y - b.headH * 0.05f, eyeX = b.headW * 0.42f, eye = b.headW * (darkEyes ? 0.2f : baby ? 0.17f : 0.14f);
    for (float side : {-1.0f, 1.0f}) {
        Ellipse(r, {b.head.x + side * eyeX, eyeY}, eye, eye * (alien ? 0.9f : 0.6f), darkEyes ? FromHex(0x101018) : FromHex(0xF4F0EA));
        if (!darkEyes) r.FillCircle({b.head.x + side * eyeX, eyeY}, eye * 0.45f, FromHex(0x2A3A4A));
        if (!alien && !baby)
            r.Line({b.head.x + side * (eyeX - eye), eyeY - eye * 1.3f}, {b.head.x + side * (eyeX + eye), eyeY - eye * (female ? 1.6f : 1.2f)},
                   std::max(1.0f, eye * 0.35f), Scale(b.hair, 0.8f));
    }
    if (!alien) r.Line({b.head.x, eyeY + eye * 0.5f}, {b.head.x + b.headW * 0.08f, b.head.y + b.headH * 0.35f}, std::max(1.0f, b.headW * 0.05f), Scale(b.skin, 0.7f));
    r.Line({b.head.x - b.headW * (baby ? 0.15f : 0.28f), b.head.y + b.headH * 0.58f}, {b.head.x + b.headW * (baby ? 0.15f : 0.28f), b.head.y + b.headH * 0.55f},
           std::max(1.0f, b.headW * 0.06f), female || baby ? FromHex(0xA8424A) : Scale(b.skin, 0.55f));
    // Lines of age across the brow and beside the mouth.
    for (int k = 0; age >= 50 && k < (age >= 70 ? 3 : 2); ++k) {
        const float y = b.head.y - b.headH * (0.45f + 0.1f * float(k));
        r.Line({b.head.x - b.headW * 0.35f, y}, {b.head.x + b.headW * 0.35f, y}, 1, Scale(b.skin, 0.7f), 0.7f);
    }
    if (age >= 50)
        for (float side : {-1.0f, 1.0f})
            r.Line({b.head.x + side * b.headW * 0.3f, b.head.y + b.headH * 0.3f}, {b.head.x + side * b.headW * 0.38f, b.head.y + b.headH * 0.62f}, 1,
                   Scale(b.skin, 0.7f), 0.7f);
    Headgear(r, b, hat, accent);
    if (order.Option("look") == "grey") r.GreyOut();
    return r;
}
