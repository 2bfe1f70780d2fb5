// The window layer's own view of a canvas: the SDL renderer behind it. Only src/platform sees this.
#pragma once

#include "platform/Canvas.h"
#include "platform/KeptSky.h"
#include "platform/PixelMemory.h"
#include "platform/WindowPixels.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Where a picture's pixels stay once the canvas has made its texture.
enum class DecodedPictures {
    Kept,     // with the picture as well, for canvases made and dropped often (screenshots)
    Dropped,  // the texture alone holds them: the window's canvas, which lives as long as the program
};

struct Canvas::Impl {
    Impl(SDL_Renderer* renderer, DecodedPictures decoded) : renderer(renderer), decoded(decoded) {}
    ~Impl();

    SDL_Renderer* renderer;
    DecodedPictures decoded;
    double scale = 1.0;
    int dx = 0;
    int dy = 0;
    bool limited = false;
    SDL_Rect limit{};

    // Textures of pictures, each made at the size it is drawn at, and of text runs, least recently
    // used first, within a byte budget. All are made for one scale of the window and go with it.
    struct Texture {
        SDL_Texture* texture;
        size_t bytes;
        int width;
        int height;
        std::list<std::string>::iterator place;
        // A see-through picture's runs, once it has been drawn into the window's pixels.
        std::unique_ptr<SeeThroughRuns> seeThrough = nullptr;
    };
    std::unordered_map<std::string, Texture> textures;
    BlendStrip blendStrip;  // for the see-through textures drawn into the window's pixels
    // The line of text rendered last, by its text, size and style, in its present colour: a blended
    // line is its glyphs' coverage as alpha over the colour in every pixel, so the same line in
    // another colour (a shadowed label's text after its shadow) is this one recoloured.
    struct RenderedLine {
        std::string glyphs;
        Color color;
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{nullptr, SDL_FreeSurface};
    } lastLine;
    // That line in that colour, rendered or recoloured; nullptr when no font is found.
    SDL_Surface* RenderLine(const std::string& text, int pixelSize, Color color, unsigned style);
    // The pictures whose textures this paint made, to let go of their pixels when it is done.
    std::vector<std::weak_ptr<const Picture>> textured;
    // The pictures that keep their decoded pixels because they were drawn straight from them, least
    // recently drawn first, and the paint that last did so: past a budget the oldest let go of them,
    // as the oldest textures go past theirs, to be decoded again should they be drawn again.
    struct KeptPixels {
        const Picture* picture;  // to find it by; followed only through `owner`
        std::weak_ptr<const Picture> owner;
        size_t bytes;
        uint64_t paint;
    };
    std::list<KeptPixels> keptPixels;
    size_t keptBytes = 0;
    uint64_t paints = 0;  // the paints done
    // The pictures and texts (by their textures' keys) drawn straight into the window's pixels in an
    // earlier paint, and in this one: each gets its texture when it is drawn again in a later paint.
    std::unordered_set<std::string> drawnBefore;
    std::vector<std::string> drawnNow;
    std::list<std::string> order;
    size_t textureBytes = 0;
    double texturesScale = 0;  // 0 until the first texture

    // The sky picture decoded once to cover the output area it lies on, or read from the file a run
    // before kept it in, into memory of its own (in whole huge pages: made one by one as they were
    // first touched, small pages cost more than the reading itself). It is copied straight into the
    // window's pixels when the renderer draws there in software; any other target gets a texture
    // made from it when first drawn on.
    struct Sky {
        PixelMemory pixels;
        std::optional<SkyOrigin> toKeep;  // a first sky decoded, to be kept once it is shown
        SDL_Surface* surface = nullptr;
        SDL_Texture* texture = nullptr;
        std::string name;
        SDL_Rect area{};
        // Where the window's pixels (those at `shownIn`) show this sky and nothing else, untouched
        // by any paint since: a repaint leaves it there as it is.
        std::vector<Rect> shownAlone;
        const void* shownIn = nullptr;
    } sky;
    std::filesystem::path keptSkyFile;  // empty: no sky is kept between runs
    bool firstSkySet = false;

    SDL_Rect Map(const Rect& r) const;
    // Whether any of these output pixels lies inside the clip: what lies outside is not handed to
    // the renderer, which would queue it and pass over it again when it draws.
    bool Shows(const SDL_Rect& r) const;
    Texture* Find(const std::string& key);
    Texture* Store(const std::string& key, SDL_Texture* texture, int width, int height);
    // Lets go of every texture made for another scale than the one drawn at now.
    void ForgetOtherScale();
    void ForgetTextures();
    void ForgetSky();
    // Reads the sky of that name for the area set into `pixels` from the kept sky's file when it
    // holds that very sky; false otherwise, and then a first sky is marked to be kept once decoded.
    bool TakeKeptSky(const std::string& name, uint32_t* pixels);
    // The window's own pixels when the renderer draws into them in software (nullptr otherwise).
    SDL_Surface* WindowPixels() const;
    // The window's pixels when they are that area's own format and this paint covers all of the area.
    SDL_Surface* WindowPaintedWholeOver(const SDL_Rect& area) const;
    // When the renderer draws into the window's pixels: those pixels, and the part of `r` (output
    // pixels) that shows in them within the clip, after whatever the renderer has queued is drawn.
    // False when it draws elsewhere.
    bool ShownInWindow(const SDL_Rect& r, SDL_Surface*& window, SDL_Rect& shown);
    // Draws a texture (a picture's or a text's) at `out` straight into the window's pixels, cut by
    // the clip, as the renderer would copy or blend it; false when the renderer does not draw into
    // them or the texture is not a streaming one.
    bool CopyIntoWindow(Texture& texture, const SDL_Rect& out, bool transparent);
    // Draws an opaque picture that has no texture of the size of `out` (its key) straight from its
    // pixels into the window's, smoothed there as its texture would be, the part that shows alone (a
    // ground between the controls over it), when no earlier paint than this one drew it so: a
    // texture pays only for a picture drawn again, as the start menu's ground is under its blinking
    // lights. False, drawing nothing, otherwise or when the renderer draws elsewhere. Such a picture
    // keeps its pixels.
    bool DrawFromPixels(const Picture& picture, const SDL_Rect& out, const std::string& key);
    // Blends a surface (a line of text) at `out` into the window's pixels, cut by the clip, as the
    // renderer blends its texture; false when it draws elsewhere.
    bool BlendIntoWindow(SDL_Surface* surface, const SDL_Rect& out);
    // Notes that this paint drew the picture straight from its pixels, which it keeps within the budget.
    void KeepPixels(const Picture& picture);
    // The kept picture's entry, or the end; one whose picture has gone is forgotten.
    std::list<KeptPixels>::iterator FindKept(const Picture& picture);
    // Fills `out` in the window's pixels, cut by the clip, as the renderer would; false when it
    // draws elsewhere.
    bool FillInWindow(const SDL_Rect& out, Color color);
};

// A canvas drawing through this renderer (not owned).
std::unique_ptr<Canvas> MakeCanvas(SDL_Renderer* renderer, DecodedPictures decoded = DecodedPictures::Kept);
