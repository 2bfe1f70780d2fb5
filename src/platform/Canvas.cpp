#include "platform/CanvasSdl.h"

#include "platform/FontSdl.h"
#include "platform/LinearScaling.h"
#include "platform/Picture.h"
#include "platform/Placeholder.h"
#include "platform/WindowPixels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>


namespace {
// The textures of the pictures and texts of the screens in view, with room for the next screen's.
constexpr size_t TextureBudget = size_t(48) << 20;
// The pieces of the window known to show the sky alone: the sides of the screens and the gaps
// between them are a few; beyond this many the pieces are forgotten.
constexpr size_t MostSkyPiecesKnown = 32;

void SetColor(SDL_Renderer* renderer, Color c)
{
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
}

// Horizontal extent of an ellipse inscribed in `r` on the row through `y` (output pixels).
bool EllipseSpan(const SDL_Rect& r, int y, int& left, int& right)
{
    double a = r.w / 2.0;
    double b = r.h / 2.0;
    if (a <= 0 || b <= 0) return false;
    double cy = r.y + b;
    double t = (y + 0.5 - cy) / b;
    if (t <= -1 || t >= 1) return false;
    double half = a * std::sqrt(1 - t * t);
    double cx = r.x + a;
    left = int(std::lround(cx - half));
    right = int(std::lround(cx + half)) - 1;
    return right >= left;
}

// The decoded pixels that the pictures drawn straight from them keep, at most: a screen's or two.
constexpr size_t KeptPixelsBudget = size_t(16) << 20;

// A JPEG does not keep a colour exactly: around its see-through colour lie pixels a few levels off it.
constexpr int KeyTolerance = 8;

// The picture's pixels with those at (or within a few levels of) its bottom-left colour
// see-through, into rows `pitch` bytes apart.
void KeyOut(const Picture& picture, uint32_t* out, int pitch)
{
    const uint32_t* pixels = picture.Pixels();
    const size_t width = size_t(picture.Width());
    const uint32_t key = pixels[size_t(picture.Height() - 1) * width];
    auto near = [key](uint32_t pixel) {
        for (int shift = 0; shift <= 16; shift += 8)
            if (std::abs(int(pixel >> shift & 0xFF) - int(key >> shift & 0xFF)) > KeyTolerance) return false;
        return true;
    };
    for (int y = 0; y < picture.Height(); ++y, pixels += width) {
        auto* row = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out) + size_t(y) * size_t(pitch));
        for (size_t x = 0; x < width; ++x) row[x] = near(pixels[x]) ? 0 : pixels[x] | 0xFF000000u;
    }
}

// The surface's pixels as a texture, with the surface's blending. A software renderer's texture is a
// streaming one, whose pixels the canvas copies itself where it draws into the window's pixels.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface)
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE))
        return SDL_CreateTextureFromSurface(renderer, surface);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, surface->format->format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    SDL_BlendMode blending = SDL_BLENDMODE_NONE;
    if (texture && (SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0 ||
                    SDL_GetSurfaceBlendMode(surface, &blending) != 0 || SDL_SetTextureBlendMode(texture, blending) != 0)) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    return texture;
}

// The picture `width` x `height` into rows `pitch` bytes apart, with the smoothing the renderer would
// give it (ARGB with its see-through pixels keyed out, or XRGB); false when it cannot be smoothed.
bool PictureInto(const Picture& picture, void* pixels, int width, int height, int pitch, bool transparent)
{
    const Uint32 format = transparent ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_XRGB8888;
    const bool scaled = width != picture.Width() || height != picture.Height();
    bool made = true;
    if (!scaled && transparent) {
        KeyOut(picture, static_cast<uint32_t*>(pixels), pitch);
    } else if (!scaled) {
        for (int y = 0; y < height; ++y)
            std::memcpy(static_cast<uint8_t*>(pixels) + size_t(y) * size_t(pitch),
                        picture.Pixels() + size_t(y) * size_t(width), size_t(width) * 4);
    } else {
        // Keyed before it is smoothed, so that the see-through edge fades as the picture's own does.
        std::vector<uint32_t> keyed;
        if (transparent) {
            keyed.resize(size_t(picture.Width()) * size_t(picture.Height()));
            KeyOut(picture, keyed.data(), picture.Width() * 4);
        }
        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(
            transparent ? keyed.data() : const_cast<uint32_t*>(picture.Pixels()), picture.Width(), picture.Height(),
            32, picture.Width() * 4, format);
        SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, format);
        made = from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0;
        SDL_FreeSurface(from);
        SDL_FreeSurface(to);
    }
    return made;
}

// The picture as a texture `width` x `height`: scaled here once, so that every drawing is a plain
// copy (and a copy cut by a clip shows the very pixels a whole one does). The pixels go straight into
// the texture's own memory, which is the picture's only copy at that size.
SDL_Texture* MakePictureTexture(SDL_Renderer* renderer, const Picture& picture, int width, int height,
                                bool transparent)
{
    const Uint32 format = transparent ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_XRGB8888;
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, transparent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    const bool made = PictureInto(picture, pixels, width, height, pitch, transparent);
    SDL_UnlockTexture(texture);
    if (made) return texture;
    SDL_DestroyTexture(texture);
    return nullptr;
}

size_t TextureSize(int width, int height)
{
    return size_t(width) * size_t(height) * 4;
}

} // namespace

Canvas::Impl::~Impl()
{
    ForgetTextures();
    ForgetSky();
}

SDL_Rect Canvas::Impl::Map(const Rect& r) const
{
    int x0 = int(std::floor(r.x * scale)) + dx;
    int y0 = int(std::floor(r.y * scale)) + dy;
    int x1 = int(std::floor((r.x + r.w) * scale)) + dx;
    int y1 = int(std::floor((r.y + r.h) * scale)) + dy;
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Canvas::Impl::Shows(const SDL_Rect& r) const
{
    if (!SDL_RenderIsClipEnabled(renderer)) return true;
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    return SDL_HasIntersection(&r, &clip);
}

Canvas::Impl::Texture* Canvas::Impl::Find(const std::string& key)
{
    auto it = textures.find(key);
    if (it == textures.end()) return nullptr;
    order.splice(order.end(), order, it->second.place);
    return &it->second;
}

Canvas::Impl::Texture* Canvas::Impl::Store(const std::string& key, SDL_Texture* texture, int width, int height)
{
    const size_t bytes = TextureSize(width, height);
    while (!order.empty() && textureBytes + bytes > TextureBudget) {
        auto it = textures.find(order.front());
        textureBytes -= it->second.bytes;
        SDL_DestroyTexture(it->second.texture);
        textures.erase(it);
        order.pop_front();
    }
    order.push_back(key);
    textureBytes += bytes;
    drawnBefore.erase(key);
    return &(textures[key] = {texture, bytes, width, height, std::prev(order.end())});
}

void Canvas::Impl::ForgetOtherScale()
{
    if (scale == texturesScale) return;
    // Glyphs and pictures of the old scale are never drawn again, nor are the font sizes that made them.
    if (texturesScale != 0) {
        ForgetTextures();
        ReleaseFonts();
    }
    texturesScale = scale;
}

void Canvas::Impl::ForgetSky()
{
    if (sky.texture) SDL_DestroyTexture(sky.texture);
    if (sky.surface) SDL_FreeSurface(sky.surface);
    sky = Sky{};
}

bool Canvas::Impl::TakeKeptSky(const std::string& name, uint32_t* pixels)
{
    if (keptSkyFile.empty()) return false;
    const bool first = !firstSkySet;
    firstSkySet = true;
    const std::filesystem::path picture = FindPicture(name).file;
    std::optional<SkyOrigin> origin = picture.empty() ? std::nullopt : SkyOriginOf(picture, sky.area.w, sky.area.h);
    if (!origin) return false;
    if (ReadKeptSky(keptSkyFile, *origin, pixels)) return true;
    if (first) sky.toKeep = std::move(origin);
    return false;
}

SDL_Surface* Canvas::Impl::WindowPixels() const
{
    SDL_RendererInfo info{};
    if (SDL_GetRenderTarget(renderer) || SDL_GetRendererInfo(renderer, &info) != 0 ||
        !(info.flags & SDL_RENDERER_SOFTWARE))
        return nullptr;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    return window ? SDL_GetWindowSurface(window) : nullptr;
}

SDL_Surface* Canvas::Impl::WindowPaintedWholeOver(const SDL_Rect& area) const
{
    SDL_Surface* window = WindowPixels();
    SDL_Rect painted = area;
    if (!window || (limited && !SDL_IntersectRect(&area, &limit, &painted)) || !SDL_RectEquals(&painted, &area))
        return nullptr;
    const bool inside = area.x >= 0 && area.y >= 0 && area.x + area.w <= window->w && area.y + area.h <= window->h;
    return inside && window->format->format == SDL_PIXELFORMAT_XRGB8888 && !SDL_MUSTLOCK(window) ? window : nullptr;
}

bool Canvas::Impl::ShownInWindow(const SDL_Rect& r, SDL_Surface*& window, SDL_Rect& shown)
{
    window = WindowPixels();
    if (!window) return false;
    const SDL_Rect inWindow{0, 0, window->w, window->h};
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    shown = r;
    if ((SDL_RenderIsClipEnabled(renderer) && !SDL_IntersectRect(&shown, &clip, &shown)) ||
        !SDL_IntersectRect(&shown, &inWindow, &shown))
        shown = {};
    // What the renderer has queued goes first.
    if (!SDL_RectEmpty(&shown)) SDL_RenderFlush(renderer);
    return true;
}

bool Canvas::Impl::CopyIntoWindow(Texture& texture, const SDL_Rect& out, bool transparent)
{
    SDL_Surface* window = nullptr;
    SDL_Rect shown;
    // Off the window (a screenshot) the texture's pixels are not read here: no lock.
    if (!ShownInWindow(out, window, shown)) return false;
    if (SDL_RectEmpty(&shown)) return true;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture.texture, nullptr, &pixels, &pitch) != 0) return false;
    bool drawn = true;
    if (transparent) {
        const auto* argb = static_cast<const uint32_t*>(pixels);
        if (!texture.seeThrough) texture.seeThrough = std::make_unique<SeeThroughRuns>(argb, pitch, out.w, out.h);
        drawn = texture.seeThrough->Draw(argb, pitch, out, window, shown, blendStrip);
    } else {
        CopyRows(pixels, pitch, {shown.x - out.x, shown.y - out.y}, window, shown);
    }
    SDL_UnlockTexture(texture.texture);
    return drawn;
}

bool Canvas::Impl::DrawFromPixels(const Picture& picture, const SDL_Rect& out, const std::string& key)
{
    if (!LinearlyScalable(picture.Width(), picture.Height())) return false;
    SDL_Surface* window = nullptr;
    SDL_Rect shown;
    if (!ShownInWindow(out, window, shown) || window->format->format != SDL_PIXELFORMAT_XRGB8888 ||
        SDL_MUSTLOCK(window))
        return false;
    if (drawnBefore.count(key)) return false;
    auto* row = static_cast<uint8_t*>(window->pixels) + size_t(shown.y) * size_t(window->pitch);
    auto* at = reinterpret_cast<uint32_t*>(row) + shown.x;
    if (SDL_RectEquals(&shown, &out)) {
        // Shown whole: by SDL's own smoothing, which is the faster.
        if (!PictureInto(picture, at, out.w, out.h, window->pitch, false)) return false;
    } else if (!SDL_RectEmpty(&shown)) {
        ScalePartLinear(picture.Pixels(), picture.Width(), picture.Height(), out.w, out.h,
                        {shown.x - out.x, shown.y - out.y, shown.w, shown.h}, at, window->pitch);
    }
    KeepPixels(picture);
    drawnNow.push_back(key);
    return true;
}

std::list<Canvas::Impl::KeptPixels>::iterator Canvas::Impl::FindKept(const Picture& picture)
{
    const auto found = std::find_if(keptPixels.begin(), keptPixels.end(),
                                    [&](const KeptPixels& kept) { return kept.picture == &picture; });
    if (found == keptPixels.end() || !found->owner.expired()) return found;
    keptBytes -= found->bytes;
    keptPixels.erase(found);
    return keptPixels.end();
}

void Canvas::Impl::KeepPixels(const Picture& picture)
{
    if (const auto kept = FindKept(picture); kept != keptPixels.end()) {
        kept->paint = paints;
        keptPixels.splice(keptPixels.end(), keptPixels, kept);
        return;
    }
    keptPixels.push_back({&picture, picture.weak_from_this(), picture.Bytes(), paints});
    keptBytes += picture.Bytes();
    // Never those this paint draws.
    while (keptBytes > KeptPixelsBudget && keptPixels.front().paint != paints) {
        if (const PicturePtr oldest = keptPixels.front().owner.lock()) oldest->DropPixels();
        keptBytes -= keptPixels.front().bytes;
        keptPixels.pop_front();
    }
}

SDL_Surface* Canvas::Impl::RenderLine(const std::string& text, int pixelSize, Color color, unsigned style)
{
    std::string glyphs = std::to_string(pixelSize) + ":" + std::to_string(style) + ":" + text;
    if (!lastLine.surface || lastLine.glyphs != glyphs) {
        lastLine.surface.reset(RenderTextSurface(text, pixelSize, color, style));
        lastLine.glyphs = std::move(glyphs);
        lastLine.color = color;
    }
    SDL_Surface* line = lastLine.surface.get();
    if (!line || lastLine.color == color) return line;
    for (int y = 0; y < line->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(line->pixels) + size_t(y) * size_t(line->pitch));
        for (int x = 0; x < line->w; ++x) row[x] = (row[x] & line->format->Amask) | color.Rgb();
    }
    lastLine.color = color;
    return line;
}

bool Canvas::Impl::BlendIntoWindow(SDL_Surface* surface, const SDL_Rect& out)
{
    SDL_Surface* window = nullptr;
    SDL_Rect shown;
    if (!ShownInWindow(out, window, shown)) return false;
    if (SDL_RectEmpty(&shown)) return true;
    // The window's own clip is whatever the renderer last left there.
    SDL_Rect windowClip;
    SDL_GetClipRect(window, &windowClip);
    SDL_SetClipRect(window, nullptr);
    SDL_Rect from{shown.x - out.x, shown.y - out.y, shown.w, shown.h};
    const bool drawn = SDL_BlitSurface(surface, &from, window, &shown) == 0;
    SDL_SetClipRect(window, &windowClip);
    return drawn;
}

bool Canvas::Impl::FillInWindow(const SDL_Rect& out, Color color)
{
    SDL_Surface* window = nullptr;
    SDL_Rect shown;
    if (!ShownInWindow(out, window, shown)) return false;
    if (!SDL_RectEmpty(&shown)) FillRows(window, shown, SDL_MapRGBA(window->format, color.r, color.g, color.b, 255));
    return true;
}

void Canvas::Impl::ForgetTextures()
{
    for (auto& [key, t] : textures) SDL_DestroyTexture(t.texture);
    textures.clear();
    drawnBefore.clear();
    order.clear();
    textureBytes = 0;
}

std::unique_ptr<Canvas> MakeCanvas(SDL_Renderer* renderer, DecodedPictures decoded)
{
    return std::make_unique<Canvas>(std::make_unique<Canvas::Impl>(renderer, decoded));
}

Canvas::Canvas(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Canvas::~Canvas() = default;

void Canvas::SetTransform(double scale, int dx, int dy)
{
    impl_->scale = scale;
    impl_->dx = dx;
    impl_->dy = dy;
}

double Canvas::Scale() const
{
    return impl_->scale;
}

Rect Canvas::OutputRect(const Rect& desktop) const
{
    const SDL_Rect r = impl_->Map(desktop);
    return {r.x, r.y, r.w, r.h};
}

void Canvas::SetClip(const Rect& clip)
{
    SDL_Rect r = impl_->Map(clip);
    SDL_Rect inside{};
    if (impl_->limited) r = SDL_IntersectRect(&r, &impl_->limit, &inside) ? inside : SDL_Rect{};
    if (r.w <= 0 || r.h <= 0) r = {-1, -1, 1, 1};  // an empty clip draws nothing
    SDL_RenderSetClipRect(impl_->renderer, &r);
}

void Canvas::ClearClip()
{
    SDL_RenderSetClipRect(impl_->renderer, impl_->limited ? &impl_->limit : nullptr);
}

void Canvas::LimitTo(const Rect& outputArea)
{
    impl_->limited = true;
    impl_->limit = {outputArea.x, outputArea.y, outputArea.w, outputArea.h};
    ClearClip();
}

void Canvas::Unlimit()
{
    impl_->limited = false;
    ClearClip();
}

std::optional<Rect> Canvas::Limit() const
{
    if (!impl_->limited) return std::nullopt;
    const SDL_Rect& r = impl_->limit;
    return Rect{r.x, r.y, r.w, r.h};
}

bool Canvas::SetSky(const std::string& name, const Rect& window)
{
    Impl::Sky& sky = impl_->sky;
    const SDL_Rect area{window.x, window.y, window.w, window.h};
    if (sky.name == name && SDL_RectEquals(&sky.area, &area)) return false;
    // The sky of another size or another picture goes at once: it is the largest picture of all.
    impl_->ForgetSky();
    sky.name = name;
    sky.area = area;
    if (name.empty() || window.Empty()) return false;
    const int pitch = window.w * 4;
    sky.pixels = PixelMemory(size_t(window.w) * size_t(window.h));
    uint32_t* pixels = sky.pixels.Data();
    // A kept sky is drawn, as any sky made before, where no form covers it. A decoded one goes into a
    // window painted whole at once, rather than read back from the sky's pixels later, all of it (what
    // the forms cover is painted over by them).
    const bool kept = pixels && impl_->TakeKeptSky(name, pixels);
    SDL_Surface* into = kept ? nullptr : impl_->WindowPaintedWholeOver(area);
    if (into) SDL_RenderFlush(impl_->renderer);  // what the renderer has queued goes first
    auto* windowRows = into ? reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(into->pixels) +
                                                          size_t(area.y) * size_t(into->pitch) + size_t(area.x) * 4)
                            : nullptr;
    if (kept || (pixels && DecodePictureCovering(name, window.w, window.h, pixels, pitch, windowRows,
                                                 into ? into->pitch : 0)))
        sky.surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, window.w, window.h, 32, pitch, SDL_PIXELFORMAT_XRGB8888);
    if (sky.surface) return into != nullptr;
    sky.pixels = {};
    sky.toKeep.reset();
    ReportMissingPicture(name, window);
    return false;
}

std::vector<Rect> Canvas::SkyNotShownYet(const Rect& area, const std::vector<Rect>& open, const std::vector<Rect>& skyAlone)
{
    Impl::Sky& sky = impl_->sky;
    // A blinking light within a screen: nothing of the sky to draw or to note.
    if (open.empty() && std::none_of(sky.shownAlone.begin(), sky.shownAlone.end(),
                                     [&area](const Rect& shown) { return !shown.Intersect(area).Empty(); }))
        return {};
    const SDL_Surface* window = impl_->WindowPixels();
    if (!window || window->pixels != sky.shownIn) sky.shownAlone.clear();
    sky.shownIn = window ? window->pixels : nullptr;
    std::vector<Rect> missing = open;
    for (const Rect& shown : sky.shownAlone) missing = Subtract(missing, shown);
    if (!window) return open;
    sky.shownAlone = Subtract(sky.shownAlone, area);
    sky.shownAlone.insert(sky.shownAlone.end(), skyAlone.begin(), skyAlone.end());
    // Forgetting where the sky shows costs no more than a copy of it at the next paint.
    if (sky.shownAlone.size() > MostSkyPiecesKnown) sky.shownAlone.clear();
    return missing;
}

void Canvas::WindowPixelsReplaced()
{
    impl_->sky.shownAlone.clear();
}

void Canvas::KeepSkyBetweenRuns(const std::filesystem::path& file)
{
    impl_->keptSkyFile = file;
}

void Canvas::KeepNewSky()
{
    Impl::Sky& sky = impl_->sky;
    if (!sky.toKeep || sky.pixels.Empty()) return;
    const std::string error = KeepSky(impl_->keptSkyFile, *sky.toKeep, sky.pixels.Data(),
                                      sky.area.w * 4);
    sky.toKeep.reset();
    if (!error.empty()) std::fprintf(stderr, "Vizizide 5: the sky is not kept for the next start: %s\n", error.c_str());
}

void Canvas::DrawSky(const Rect& r, uint8_t light)
{
    Impl::Sky& sky = impl_->sky;
    if (!sky.surface) {
        FillRect(r, Colors::Black);
        return;
    }
    const SDL_Rect out = impl_->Map(r);
    SDL_Rect shown;
    if (!SDL_IntersectRect(&out, &sky.area, &shown)) return;
    SDL_Surface* window = nullptr;
    if (light == 255 && impl_->ShownInWindow(shown, window, shown)) {
        if (!SDL_RectEmpty(&shown))
            CopyRows(sky.surface->pixels, sky.surface->pitch, {shown.x - sky.area.x, shown.y - sky.area.y}, window, shown);
        return;
    }
    SDL_Rect clip;
    SDL_RenderGetClipRect(impl_->renderer, &clip);
    if (SDL_RenderIsClipEnabled(impl_->renderer) && !SDL_IntersectRect(&shown, &clip, &shown)) return;
    window = impl_->WindowPixels();
    if (!window && !sky.texture) sky.texture = SDL_CreateTextureFromSurface(impl_->renderer, sky.surface);
    if (!window && !sky.texture) return;
    SDL_Rect windowClip{};
    if (window) {
        SDL_RenderFlush(impl_->renderer);
        SDL_GetClipRect(window, &windowClip);
        SDL_SetClipRect(window, &shown);
        SDL_SetSurfaceColorMod(sky.surface, light, light, light);
    } else {
        SDL_SetTextureColorMod(sky.texture, light, light, light);
    }
    // The sky's rows and the target's are alike in their alignment: copied from a multiple of four
    // pixels on, the rows take SDL's fastest copy; the sliver of up to three pixels before goes alone.
    const int aligned = std::min(shown.x + shown.w, (shown.x + 3) & ~3);
    for (const SDL_Rect part : {SDL_Rect{shown.x, shown.y, aligned - shown.x, shown.h},
                                SDL_Rect{aligned, shown.y, shown.x + shown.w - aligned, shown.h}}) {
        if (part.w <= 0) continue;
        SDL_Rect from{part.x - sky.area.x, part.y - sky.area.y, part.w, part.h};
        SDL_Rect to = part;
        if (window)
            SDL_BlitSurface(sky.surface, &from, window, &to);
        else
            SDL_RenderCopy(impl_->renderer, sky.texture, &from, &to);
    }
    if (window) SDL_SetClipRect(window, &windowClip);
}

void Canvas::FillRect(const Rect& r, Color color)
{
    SDL_Rect out = impl_->Map(r);
    if (out.w <= 0 || out.h <= 0 || !impl_->Shows(out) || impl_->FillInWindow(out, color)) return;
    SetColor(impl_->renderer, color);
    SDL_RenderFillRect(impl_->renderer, &out);
}

void Canvas::FrameRect(const Rect& r, Color color, int thickness)
{
    int t = std::max(1, std::min({thickness, r.w / 2, r.h / 2}));
    FillRect({r.x, r.y, r.w, t}, color);
    FillRect({r.x, r.y + r.h - t, r.w, t}, color);
    FillRect({r.x, r.y + t, t, r.h - 2 * t}, color);
    FillRect({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, color);
}

void Canvas::FillEllipse(const Rect& r, Color color)
{
    SDL_Rect out = impl_->Map(r);
    SetColor(impl_->renderer, color);
    for (int y = out.y; y < out.y + out.h; ++y) {
        int left, right;
        if (EllipseSpan(out, y, left, right)) SDL_RenderDrawLine(impl_->renderer, left, y, right, y);
    }
}

void Canvas::FrameEllipse(const Rect& r, Color color, int thickness)
{
    SDL_Rect out = impl_->Map(r);
    int t = std::max(1, int(std::lround(thickness * impl_->scale)));
    SDL_Rect inner{out.x + t, out.y + t, out.w - 2 * t, out.h - 2 * t};
    SetColor(impl_->renderer, color);
    for (int y = out.y; y < out.y + out.h; ++y) {
        int left, right, innerLeft, innerRight;
        if (!EllipseSpan(out, y, left, right)) continue;
        if (!EllipseSpan(inner, y, innerLeft, innerRight)) {
            SDL_RenderDrawLine(impl_->renderer, left, y, right, y);
            continue;
        }
        SDL_RenderDrawLine(impl_->renderer, left, y, innerLeft - 1, y);
        SDL_RenderDrawLine(impl_->renderer, innerRight + 1, y, right, y);
    }
}

void Canvas::DrawPicture(const Picture& picture, const Rect& dst, bool transparent)
{
    if (picture.Width() == 0 || picture.Height() == 0) return;
    const SDL_Rect out = impl_->Map(dst);
    if (out.w <= 0 || out.h <= 0) return;
    impl_->ForgetOtherScale();
    const std::string key = "p" + std::to_string(picture.Id()) + ":" + std::to_string(out.w) + "x" +
                            std::to_string(out.h) + (transparent ? "t" : "");
    Impl::Texture* texture = impl_->Find(key);
    if (!texture) {
        if (!transparent && impl_->DrawFromPixels(picture, out, key)) return;
        SDL_Texture* created = MakePictureTexture(impl_->renderer, picture, out.w, out.h, transparent);
        if (!created) return;
        texture = impl_->Store(key, created, out.w, out.h);
        if (impl_->decoded == DecodedPictures::Dropped) impl_->textured.push_back(picture.weak_from_this());
    }
    if (!impl_->Shows(out)) return;
    if (impl_->CopyIntoWindow(*texture, out, transparent)) return;
    SDL_RenderCopy(impl_->renderer, texture->texture, nullptr, &out);
}

void Canvas::DrawTextLine(const std::string& text, const Rect& outputBox, Color color, int outputPixels, TextAlign align,
                          unsigned style)
{
    if (text.empty() || outputBox.Empty()) return;
    impl_->ForgetOtherScale();
    std::string key = "t" + std::to_string(outputPixels) + ":" + std::to_string(style) + ":" +
                      std::to_string(color.Rgb()) + ":" + text;
    Impl::Texture* texture = impl_->Find(key);
    // A text's first paint in the window's pixels blends the rendered line itself into them; drawn
    // again, it gets its texture.
    SDL_Surface* rendered = nullptr;
    if (!texture) {
        rendered = impl_->RenderLine(text, outputPixels, color, style);
        if (!rendered) return;
        if (!impl_->WindowPixels() || impl_->drawnBefore.count(key)) {
            SDL_Texture* created = MakeTexture(impl_->renderer, rendered);
            if (!created) return;
            texture = impl_->Store(key, created, rendered->w, rendered->h);
            rendered = nullptr;
        }
    }
    const SDL_Rect box{outputBox.x, outputBox.y, outputBox.w, outputBox.h};
    SDL_Rect out{box.x, 0, texture ? texture->width : rendered->w, texture ? texture->height : rendered->h};
    out.y = box.y + (box.h - out.h) / 2;
    if (align == TextAlign::Centre) out.x = box.x + (box.w - out.w) / 2;
    if (align == TextAlign::Right) out.x = box.x + box.w - out.w;
    // Cut at the box's sides, but never through a glyph's top or its descender: only the current
    // clip limits the height.
    SDL_Rect line{box.x, std::min(box.y, out.y), box.w, std::max(box.h, out.h)};
    SDL_Rect clip;
    SDL_RenderGetClipRect(impl_->renderer, &clip);
    bool clipped = SDL_RenderIsClipEnabled(impl_->renderer);
    SDL_Rect limit = line;
    if (clipped && !SDL_IntersectRect(&line, &clip, &limit)) return;
    if (!SDL_HasIntersection(&out, &limit)) return;
    SDL_RenderSetClipRect(impl_->renderer, &limit);
    if (rendered) {
        if (impl_->BlendIntoWindow(rendered, out)) impl_->drawnNow.push_back(std::move(key));
    } else if (!impl_->CopyIntoWindow(*texture, out, true)) {
        SDL_RenderCopy(impl_->renderer, texture->texture, nullptr, &out);
    }
    SDL_RenderSetClipRect(impl_->renderer, clipped ? &clip : nullptr);
}

void Canvas::PaintDone()
{
    for (const std::weak_ptr<const Picture>& made : impl_->textured) {
        const PicturePtr picture = made.lock();
        if (!picture) continue;
        const auto kept = impl_->FindKept(*picture);
        // Drawn straight from its pixels as well in this paint (a sliver of it at another size).
        if (kept != impl_->keptPixels.end() && kept->paint == impl_->paints) continue;
        if (kept != impl_->keptPixels.end()) {
            impl_->keptBytes -= kept->bytes;
            impl_->keptPixels.erase(kept);
        }
        picture->DropPixels();
    }
    impl_->textured.clear();
    ++impl_->paints;
    for (std::string& key : impl_->drawnNow) impl_->drawnBefore.insert(std::move(key));
    impl_->drawnNow.clear();
}

size_t Canvas::TextureBytes() const
{
    const Impl::Sky& sky = impl_->sky;
    return impl_->textureBytes + (sky.surface ? TextureSize(sky.area.w, sky.area.h) : 0) +
           (sky.texture ? TextureSize(sky.area.w, sky.area.h) : 0);
}
