// Screenshots: the screen drawn by the same code as the window, into a software surface, so that a
// test can look at a screen without a display.
#pragma once

#include "platform/Picture.h"

#include <filesystem>
#include <memory>

class Form;

// A software surface that the screen is drawn into, again and again: of the desktop's size, or of a
// window's size with the desktop scaled into it as the real window shows it.
class OffscreenScreen {
public:
    OffscreenScreen();
    OffscreenScreen(int windowWidth, int windowHeight);
    ~OffscreenScreen();
    OffscreenScreen(const OffscreenScreen&) = delete;
    OffscreenScreen& operator=(const OffscreenScreen&) = delete;

    // Draws every visible form as the window would.
    void Draw();
    // The same within an area of the surface only, the rest left as it was.
    void DrawArea(const Rect& area);
    // Draws only what changed since the last present, as the window does.
    void Present();
    // The pixels of an area of the last drawing.
    PicturePtr Copy(const Rect& area) const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// The whole logical desktop at its own size.
PicturePtr CaptureScreen();
// Just the rectangle of one form (title bar included), as it lies on the desktop.
PicturePtr CaptureForm(const Form& form);
// Writes a picture as a 24-bit BMP file; false when it cannot be written.
bool SaveBmp(const Picture& picture, const std::filesystem::path& path);
