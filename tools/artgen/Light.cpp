/*
 * Brightens pixels of a raster with glows, beams and stars, and shades a painted shape so that it
 * looks raised. The lights work out a strength for each pixel from its distance to a point or line
 * and pass it to AddLight, which adds it to the colour already there. Relief instead recolours
 * existing paint, so the shape has to be painted first. It takes the outline's coverage from
 * Covered, turns it into distances from the edge with Inward, smooths them with BoxBlur, reads
 * them as a height and lights the slopes.
 */
#include "Light.h"

#include <algorithm>
#include <cmath>

void AddLight(Raster& r, int x, int y, Rgb colour, float amount)
{
    // Callers such as Star may pass pixels beyond the raster; they are dropped here, before At
    // reads them. An amount of zero or less changes nothing, so light cannot darken.
    if (x < 0 || y < 0 || x >= r.Width() || y >= r.Height() || amount <= 0) return;
    const Rgb was = r.At(x, y);
    // The sum is worked out here and laid on at full weight; blending the colour itself would pull
    // a brighter pixel down towards it.
    r.Blend(x, y, {was.r + colour.r * amount, was.g + colour.g * amount, was.b + colour.b * amount}, 1);
}

void GlowEllipse(Raster& r, Point centre, float radius, float stretch, float angle, Rgb colour, float strength)
{
    const float reach = radius * std::max(1.0f, stretch);
    // The box is clipped to the raster, and a glow wholly outside leaves the first bound above the
    // last, so the loops do not run.
    const int x0 = std::max(0, int(centre.x - reach)), x1 = std::min(r.Width() - 1, int(centre.x + reach) + 1);
    const int y0 = std::max(0, int(centre.y - reach)), y1 = std::min(r.Height() - 1, int(centre.y + reach) + 1);
    const float c = std::cos(angle), s = std::sin(angle);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float dx = float(x) + 0.5f - centre.x, dy = float(y) + 0.5f - centre.y;
            // Turns the offset into the ellipse's own axes and shrinks the long one, so that a
            // plain distance test works. With radius 10 and stretch 3, a pixel 15 along the axis
            // has d = 0.5 and gets a sixteenth of the strength. A stretch below 1 counts as 1.
            const float along = (dx * c + dy * s) / std::max(1.0f, stretch), across = -dx * s + dy * c;
            const float d = std::sqrt(along * along + across * across) / radius;
            if (d >= 1) continue;
            const float fade = (1 - d) * (1 - d);
            AddLight(r, x, y, colour, strength * fade * fade);
        }
}

void Glow(Raster& r, Point centre, float radius, Rgb colour, float strength)
{
    GlowEllipse(r, centre, radius, 1, 0, colour, strength);
}

void Beam(Raster& r, Point from, Point to, float width, Rgb colour, float strength)
{
    const float half = width / 2;
    const int x0 = std::max(0, int(std::min(from.x, to.x) - half)), x1 = std::min(r.Width() - 1, int(std::max(from.x, to.x) + half) + 1);
    const int y0 = std::max(0, int(std::min(from.y, to.y) - half)), y1 = std::min(r.Height() - 1, int(std::max(from.y, to.y) + half) + 1);
    // Here length is the squared length, which is what the projection below divides by.
    const float dx = to.x - from.x, dy = to.y - from.y, length = dx * dx + dy * dy;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            // The nearest point of the line as a share of its length. Clamping it rounds the
            // beam's ends, and a beam of no length becomes a round spot at from.
            const float t = length > 0 ? std::clamp(((px - from.x) * dx + (py - from.y) * dy) / length, 0.0f, 1.0f) : 0;
            const float d = std::hypot(px - (from.x + t * dx), py - (from.y + t * dy)) / half;
            if (d >= 1) continue;
            AddLight(r, x, y, colour, strength * (1 - d) * (1 - d));
        }
}

void Star(Raster& r, Point at, float brightness, Rgb colour, bool rays)
{
    const int x = int(at.x), y = int(at.y);
    AddLight(r, x, y, colour, brightness);
    // Faint stars stay a single pixel, without halo or rays.
    if (brightness < 0.6f) return;
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) AddLight(r, x + dx, y + dy, colour, brightness * 0.3f);
    Glow(r, {at.x + 0.5f, at.y + 0.5f}, 2.5f + 2.5f * brightness, colour, brightness * 0.25f);
    if (!rays) return;
    const float length = 4 + 6 * brightness;
    // Rays start two pixels out because the four neighbours are already lit. At brightness 1 the
    // length is 10, and the light falls from 0.28 at k = 2 to nothing at k = 10.
    for (int k = 2; k <= int(length); ++k) {
        const float fade = brightness * 0.35f * (1 - float(k) / length);
        AddLight(r, x + k, y, colour, fade), AddLight(r, x - k, y, colour, fade);
        AddLight(r, x, y + k, colour, fade), AddLight(r, x, y - k, colour, fade);
    }
}

namespace {
const Rgb RimLight = FromHex(0x9FC8FF);

// The outline's coverage over its bounds (one value per pixel, 0..1), and the bounds.
struct Mask {
    // The corner x0, y0 is in raster pixels, while At takes positions counted from that corner and
    // gives 0 outside the field.
    int x0 = 0, y0 = 0, w = 0, h = 0;
    std::vector<float> cover;
    float At(int x, int y) const { return x < 0 || y < 0 || x >= w || y >= h ? 0 : cover[size_t(y) * size_t(w) + size_t(x)]; }
};

Mask Covered(const Raster& r, const std::vector<Point>& outline)
{
    Mask m;
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (const Point& p : outline) left = std::min(left, p.x), top = std::min(top, p.y), right = std::max(right, p.x), bottom = std::max(bottom, p.y);
    // One pixel of margin keeps the softly covered edge pixels inside the field, which is then
    // clipped to the raster.
    m.x0 = std::max(0, int(left) - 1), m.y0 = std::max(0, int(top) - 1);
    const int x1 = std::min(r.Width(), int(right) + 2), y1 = std::min(r.Height(), int(bottom) + 2);
    // An outline wholly off the raster leaves cover empty, which Relief tests for.
    if (x1 <= m.x0 || y1 <= m.y0) return m;
    m.w = x1 - m.x0, m.h = y1 - m.y0;
    Raster shape(m.w, m.h, {0, 0, 0});
    std::vector<Point> moved;
    for (const Point& p : outline) moved.push_back({p.x - float(m.x0), p.y - float(m.y0)});
    shape.FillPolygon(moved, {255, 255, 255});
    m.cover.resize(size_t(m.w) * size_t(m.h));
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) m.cover[size_t(y) * size_t(m.w) + size_t(x)] = shape.At(x, y).g / 255.0f;
    return m;
}

// Distance in from the edge, in pixels (a two-pass chamfer), up to `limit`.
std::vector<float> Inward(const Mask& m, float limit)
{
    std::vector<float> d(m.cover.size());
    auto at = [&](int x, int y) -> float& { return d[size_t(y) * size_t(m.w) + size_t(x)]; };
    constexpr float Diagonal = 1.414f;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            // Pixels less than half covered count as outside and stay 0; the others start at the
            // limit and can only come down. Beyond the field also counts as outside, so a shape
            // cut off by the raster's edge rounds there too.
            float v = m.At(x, y) < 0.5f ? 0 : limit;
            if (v > 0) {
                v = std::min(v, x > 0 ? at(x - 1, y) + 1 : 1.0f);
                v = std::min(v, y > 0 ? at(x, y - 1) + 1 : 1.0f);
                v = std::min(v, x > 0 && y > 0 ? at(x - 1, y - 1) + Diagonal : Diagonal);
                v = std::min(v, x + 1 < m.w && y > 0 ? at(x + 1, y - 1) + Diagonal : Diagonal);
            }
            at(x, y) = v;
        }
    // The first pass carried distances from above and the left; this one runs backwards to bring
    // them from below and the right. Away from its ends, a strip five pixels across ends up as 1,
    // 2, 3, 2, 1 if the limit allows.
    for (int y = m.h - 1; y >= 0; --y)
        for (int x = m.w - 1; x >= 0; --x) {
            float& v = at(x, y);
            if (v == 0) continue;
            v = std::min(v, x + 1 < m.w ? at(x + 1, y) + 1 : 1.0f);
            v = std::min(v, y + 1 < m.h ? at(x, y + 1) + 1 : 1.0f);
            v = std::min(v, x + 1 < m.w && y + 1 < m.h ? at(x + 1, y + 1) + Diagonal : Diagonal);
            v = std::min(v, x > 0 && y + 1 < m.h ? at(x - 1, y + 1) + Diagonal : Diagonal);
        }
    return d;
}

} // namespace

void Relief(Raster& r, const std::vector<Point>& outline, float bevel, float strength)
{
    // Fewer than three points enclose nothing, and the height divides by bevel.
    if (outline.size() < 3 || bevel <= 0) return;
    const Mask m = Covered(r, outline);
    if (m.cover.empty()) return;
    std::vector<float> inward = Inward(m, bevel);
    // Softened, or the chamfer's creases along the shape's middle would show as folds in the light.
    BoxBlur(inward, m.w, m.h, int(bevel * 0.35f));
    // The height of the form: a quarter round over the bevel, flat beyond it.
    auto height = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= m.w || y >= m.h) return 0.0f;
        // Here t runs from 1 at the edge to 0 at the bevel's depth, so half way in the height is
        // already 0.87.
        const float t = 1 - std::min(1.0f, inward[size_t(y) * size_t(m.w) + size_t(x)] / bevel);
        return std::sqrt(std::max(0.0f, 1 - t * t));
    };
    // The light, normalised: from the upper left and towards the viewer; the highlight's half-way vector.
    const float lx = -0.54f, ly = -0.54f, lz = 0.65f;
    // The viewer looks straight down z, so adding 1 to the light's z gives the half-way vector;
    // its length hl is divided out in the highlight.
    const float hx = lx, hy = ly, hz = lz + 1, hl = std::sqrt(hx * hx + hy * hy + hz * hz);
    const float flat = lz;  // how lit a flat top is: it stays as painted
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            const float cover = m.At(x, y);
            if (cover <= 0) continue;
            // The slope in pixels of height per pixel across: a round bevel rises as high as it is wide.
            const float slopeX = (height(x + 1, y) - height(x - 1, y)) * 0.5f * bevel * 0.8f;
            // The two heights are two pixels apart, hence the half; bevel turns the height from
            // 0..1 into pixels.
            const float slopeY = (height(x, y + 1) - height(x, y - 1)) * 0.5f * bevel * 0.8f;
            float nx = -slopeX, ny = -slopeY, nz = 1;
            const float nl = std::sqrt(nx * nx + ny * ny + nz * nz);
            nx /= nl, ny /= nl, nz /= nl;
            const float lit = nx * lx + ny * ly + nz * lz;
            // With a slope of 1 and strength 1, a flank facing left gets about 1.21 times its
            // paint and one facing right about 0.37. A flat top gets exactly 1.
            const float shade = 1 + (lit - flat) * 1.1f * strength;
            const int px = m.x0 + x, py = m.y0 + y;
            const Rgb was = r.At(px, py);
            Rgb now = Scale(was, std::max(0.25f, shade));
            // The high power keeps the highlight narrow: on a flat top the base is about 0.91 and
            // the result about 0.02, so hardly any white is mixed in there.
            const float specular = std::pow(std::max(0.0f, (nx * hx + ny * hy + nz * hz) / hl), 40.0f);
            now = Mix(now, {255, 255, 255}, std::min(0.6f, specular * 0.55f * strength));
            // The rim: the edge turned away from the light catches a little cool light from behind.
            const float away = std::max(0.0f, nx * 0.7f + ny * 0.7f) * (1 - nz);
            now = Mix(now, RimLight, std::min(0.35f, away * 0.9f * strength));
            // Weighted by coverage, so that edge pixels keep their share of what lies around the
            // shape.
            r.Blend(px, py, now, cover);
        }
}

void BoxBlur(std::vector<float>& v, int w, int h, int reach)
{
    // Relief passes 0 for a bevel below about 2.9 pixels, and the field then stays as it is.
    if (reach < 1) return;
    // The averages need the unblurred values, so each pass reads one buffer and writes the other.
    // Two passes give the same square average with fewer reads: 26 a pixel instead of 169 at reach
    // 6.
    std::vector<float> across(v.size());
    const float span = float(2 * reach + 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            // Past the border the edge value is repeated, so the divisor stays the same and the
            // borders do not fade.
            for (int d = -reach; d <= reach; ++d) sum += v[size_t(y) * size_t(w) + size_t(std::clamp(x + d, 0, w - 1))];
            across[size_t(y) * size_t(w) + size_t(x)] = sum / span;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            for (int d = -reach; d <= reach; ++d) sum += across[size_t(std::clamp(y + d, 0, h - 1)) * size_t(w) + size_t(x)];
            v[size_t(y) * size_t(w) + size_t(x)] = sum / span;
        }
}
