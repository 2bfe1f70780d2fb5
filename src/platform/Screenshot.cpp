/*
 * Draws the application's screen through a software renderer into a plain SDL surface, from which
 * areas are then copied out as pictures. The surface, the renderer bound to it and the canvas on
 * that renderer are made in that order and live together. A drawing must come before a copy, or
 * the copy has nothing to show.
 */
#include "platform/Screenshot.h"

#include "platform/Application.h"
#include "platform/CanvasSdl.h"
#include "platform/Form.h"
#include "platform/PictureSdl.h"

#include <SDL.h>

#include <stdexcept>

struct OffscreenScreen::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Canvas> canvas;

    ~Impl()
    {
        // Last made goes first: the canvas draws with the renderer, and the renderer writes into
        // the surface. The null checks matter when the constructor threw halfway and left the
        // later pointers unset.
        canvas.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

OffscreenScreen::OffscreenScreen()
    : OffscreenScreen(Application::Instance().DesktopWidth(), Application::Instance().DesktopHeight())
{
}

OffscreenScreen::OffscreenScreen(int windowWidth, int windowHeight) : impl_(std::make_unique<Impl>())
{
    impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, windowWidth, windowHeight, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!impl_->surface) throw std::runtime_error(std::string("Cannot make a screenshot surface: ") + SDL_GetError());
    impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
    if (!impl_->renderer) throw std::runtime_error(std::string("Cannot draw a screenshot: ") + SDL_GetError());
    impl_->canvas = MakeCanvas(impl_->renderer);
}

OffscreenScreen::~OffscreenScreen() = default;

void OffscreenScreen::Draw()
{
    Application::Instance().PaintScreen(*impl_->canvas, {0, 0, impl_->surface->w, impl_->surface->h});
    // SDL may hold draw commands back in a batch; presenting runs them, so that the surface is
    // finished before Copy reads it.
    SDL_RenderPresent(impl_->renderer);
}

void OffscreenScreen::DrawArea(const Rect& area)
{
    impl_->canvas->LimitTo(area);
    Draw();
    impl_->canvas->Unlimit();
}

void OffscreenScreen::Present()
{
    for (const Rect& changed : Application::Instance().TakeDamagedAreas({0, 0, impl_->surface->w, impl_->surface->h}))
        DrawArea(changed);
}

PicturePtr OffscreenScreen::Copy(const Rect& area) const
{
    return CopySurface(impl_->surface, area);
}

PicturePtr CaptureScreen()
{
    Application& app = Application::Instance();
    OffscreenScreen screen;
    screen.Draw();
    return screen.Copy({0, 0, app.DesktopWidth(), app.DesktopHeight()});
}

PicturePtr CaptureForm(const Form& form)
{
    // The whole screen is drawn, so a form lying over this one shows in the copy too.
    OffscreenScreen screen;
    screen.Draw();
    return screen.Copy(form.ScreenRect());
}

bool SaveBmp(const Picture& picture, const std::filesystem::path& path)
{
    // This surface borrows the picture's pixels, hence the cast. The conversion below makes its
    // own copy, so the borrowing surface can go before the file is written.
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
