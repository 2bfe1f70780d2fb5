// The window layer's own view of a canvas: the SDL renderer behind it. Only src/platform sees this.
#pragma once

#include "platform/Canvas.h"

#include <SDL.h>

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

struct Canvas::Impl {
    explicit Impl(SDL_Renderer* renderer) : renderer(renderer) {}
    ~Impl();

    SDL_Renderer* renderer;
    double scale = 1.0;
    int dx = 0;
    int dy = 0;
    bool limited = false;
    SDL_Rect limit{};

    // Textures of pictures and text runs, least recently used first, within a byte budget.
    struct Texture {
        SDL_Texture* texture;
        size_t bytes;
        int width;
        int height;
        std::list<std::string>::iterator place;
    };
    std::unordered_map<std::string, Texture> textures;
    std::list<std::string> order;
    size_t textureBytes = 0;

    SDL_Rect Map(const Rect& r) const;
    Texture* Find(const std::string& key);
    Texture* Store(const std::string& key, SDL_Texture* texture, int width, int height);
};

// A canvas drawing through this renderer (not owned).
std::unique_ptr<Canvas> MakeCanvas(SDL_Renderer* renderer);
