#include "platform/Screenshot.h"

#include "platform/Application.h"
#include "platform/CanvasSdl.h"
#include "platform/Form.h"

#include <SDL.h>

#include <stdexcept>

namespace {
PicturePtr Capture(const Rect& area)
{
    Application& app = Application::Instance();
    int width = app.DesktopWidth();
    int height = app.DesktopHeight();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!surface) throw std::runtime_error(std::string("Cannot make a screenshot surface: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        throw std::runtime_error(std::string("Cannot draw a screenshot: ") + SDL_GetError());
    }
    {
        auto canvas = MakeCanvas(renderer);
        app.PaintScreen(*canvas, {0, 0, width, height});
    }
    SDL_RenderPresent(renderer);
    Rect r = area.Intersect({0, 0, width, height});
    std::vector<uint32_t> pixels(size_t(std::max(r.w, 0)) * size_t(std::max(r.h, 0)));
    for (int y = 0; y < r.h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            size_t(r.y + y) * size_t(surface->pitch));
        for (int x = 0; x < r.w; ++x) pixels[size_t(y) * size_t(r.w) + size_t(x)] = row[r.x + x] & 0xFFFFFFu;
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return std::make_shared<Picture>(std::max(r.w, 0), std::max(r.h, 0), std::move(pixels));
}
} // namespace

PicturePtr CaptureScreen()
{
    Application& app = Application::Instance();
    return Capture({0, 0, app.DesktopWidth(), app.DesktopHeight()});
}

PicturePtr CaptureForm(const Form& form)
{
    return Capture(form.ScreenRect());
}

bool SaveBmp(const Picture& picture, const std::filesystem::path& path)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(picture.Pixels()),
                                                              picture.Width(), picture.Height(), 32,
                                                              picture.Width() * 4, SDL_PIXELFORMAT_XRGB8888);
    if (!surface) return false;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_BGR24, 0);
    SDL_FreeSurface(surface);
    if (!rgb) return false;
    bool saved = SDL_SaveBMP(rgb, path.string().c_str()) == 0;
    SDL_FreeSurface(rgb);
    return saved;
}
