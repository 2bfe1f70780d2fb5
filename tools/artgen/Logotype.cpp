#include "Logotype.h"

#include "Light.h"
#include "Style.h"
#include "WindowGround.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace {
const Rgb MetalTop = FromHex(0xFFF6E0);
const Rgb MetalBottom = FromHex(0x7FB8E8);
const Rgb Glow = FromHex(0x4FC3F7);
constexpr int GlowReach = 6;

// The words as a coverage mask: white lettering on black, read back as each pixel's share.
std::vector<float> Mask(Lettering& lettering, const Box& box, const std::string& words, int w, int h)
{
    Raster mask(w, h, {0, 0, 0});
    lettering.Fit(mask, box, words, {255, 255, 255}, int(box.h * 0.95f), 8);
    std::vector<float> cover(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) cover[size_t(y) * size_t(w) + size_t(x)] = mask.At(x, y).g / 255.0f;
    return cover;
}

// The mask blurred over `reach` pixels, for the soft glow.
std::vector<float> Blurred(std::vector<float> cover, int w, int h, int reach)
{
    BoxBlur(cover, w, h, reach);
    return cover;
}

// The mask spread out by `reach` pixels, for the dark edge round the letters.
std::vector<float> Spread(const std::vector<float>& cover, int w, int h, int reach)
{
    std::vector<float> across(cover.size()), spread(cover.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float most = 0;
            for (int d = -reach; d <= reach; ++d) most = std::max(most, cover[size_t(y) * size_t(w) + size_t(std::clamp(x + d, 0, w - 1))]);
            across[size_t(y) * size_t(w) + size_t(x)] = most;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float most = 0;
            for (int d = -reach; d <= reach; ++d) most = std::max(most, across[size_t(std::clamp(y + d, 0, h - 1)) * size_t(w) + size_t(x)]);
            spread[size_t(y) * size_t(w) + size_t(x)] = most;
        }
    return spread;
}

// Metal letters in the box: a glow behind, a dark edge, then a gradient from warm white to blue.
void MetalWords(Raster& r, Lettering& lettering, const Box& box, const std::string& words, Rgb top, Rgb bottom)
{
    const int w = r.Width(), h = r.Height();
    const std::vector<float> cover = Mask(lettering, box, words, w, h);
    const int reach = std::max(1, int(box.h / 30));
    const std::vector<float> edge = Spread(cover, w, h, reach), glow = Blurred(edge, w, h, reach * GlowReach);
    // The glow reaches further than the picture's margin: it fades out before the picture's edges,
    // so that the picture has no edge of its own on a ground of its colour.
    const float fade = float(reach * GlowReach);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            const float nearestEdge = float(std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y)));
            const float atEdge = std::min(1.0f, nearestEdge / fade);
            if (glow[i] > 0) r.Blend(x, y, Glow, std::min(1.0f, glow[i] * 1.6f) * 0.35f * atEdge);
            if (edge[i] > 0) r.Blend(x, y, FromHex(0x050810), edge[i] * 0.9f);
            if (cover[i] > 0) {
                const float t = std::clamp((float(y) - box.y) / box.h, 0.0f, 1.0f);
                r.Blend(x, y, t < 0.5f ? Mix(top, Style::Highlight, 0.3f * (1 - 2 * t)) : Mix(top, bottom, (t - 0.5f) * 2), cover[i]);
            }
        }
}
} // namespace

Raster Logotype(const PictureOrder& order, Lettering& lettering)
{
    const float w = float(order.width), h = float(order.height);
    Raster r(order.width, order.height, Style::Page);
    const std::optional<WindowPlace> place = WindowPlaceOf(order);
    if (place)
        PaintWindowGround(r, *place);
    else if (order.Has("bare"))
        r.FillRoundedBox({0, 0, w, h}, 0, Mix(Style::GlassTop, Style::GlassBottom, 0.5f), Mix(Style::GlassTop, Style::GlassBottom, 0.5f));
    else
        r.FillRoundedBox({0, 0, w, h}, 0, FromHex(0x0A1222), Style::Page);
    const bool stacked = order.Has("stack");
    const float pad = std::min(w, h) * 0.08f;
    // Where the window lays other pictures over the logotype's lower corners (corners=LEFTxRIGHT, the
    // widths they take from its foot), the name and the ring keep clear of them: the name between
    // them, the ring above the right one.
    int keepLeft = 0, keepRight = 0;
    if (order.Has("corners") && std::sscanf(order.Option("corners").c_str(), "%dx%d", &keepLeft, &keepRight) != 2)
        throw std::runtime_error(order.source + ": corners=LEFTxRIGHT");
    const float left = std::max(pad, float(keepLeft) + pad * 0.5f), right = w - std::max(pad, float(keepRight));
    const Box name = stacked ? Box{pad, pad, w - 2 * pad, (h - 2 * pad) * 0.36f} : Box{left, pad, (right - left) * (keepRight ? 1.0f : 0.76f), h - 2 * pad};
    MetalWords(r, lettering, name, "VIZIZIDE", MetalTop, MetalBottom);
    // The 5 in a gold ring, right of the name or under it.
    const float ring = stacked ? (h - 2 * pad) * 0.3f
                       : keepRight ? std::min(float(keepRight) * 0.42f, h * 0.26f)
                                   : std::min((w - 2 * pad) * 0.085f, (h - 2 * pad) * 0.42f);
    const Point centre = stacked     ? Point{w / 2, name.Bottom() + (h - pad - name.Bottom()) / 2}
                         : keepRight ? Point{w - float(keepRight) / 2 - 1.5f, ring + pad * 1.1f}
                                     : Point{name.Right() + (w - pad - name.Right()) / 2, h / 2};
    r.FillCircle({centre.x + 2, centre.y + 2}, ring, {0, 0, 0}, 0.5f);
    r.FillCircle(centre, ring, FromHex(0x101828));
    r.RimCircle(centre, ring, std::max(2.0f, ring * 0.12f), Style::Gold);
    MetalWords(r, lettering, {centre.x - ring * 0.7f, centre.y - ring * 0.72f, ring * 1.4f, ring * 1.44f}, "5", FromHex(0xFFF0C0), Style::Gold);
    return r;
}
