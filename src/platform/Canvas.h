// Drawing on a window or an offscreen surface. Coordinates are on the logical desktop; the canvas
// maps them onto its output with a scale and an offset. Text alone is laid out in output pixels:
// it is fitted and drawn at the size it shows at (platform/TextFit.h), never resampled.
#pragma once

#include "platform/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class Picture;

enum class TextAlign { Left, Centre, Right };

class Canvas {
public:
    struct Impl;
    explicit Canvas(std::unique_ptr<Impl> impl);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void SetTransform(double scale, int dx, int dy);
    // Output pixels per desktop pixel.
    double Scale() const;
    // The output pixels that a rectangle of the desktop covers.
    Rect OutputRect(const Rect& desktop) const;
    void SetClip(const Rect& clip);
    void ClearClip();
    // Keeps every drawing inside this area of the output, whatever clip is set, until Unlimit: a
    // redraw of what changed leaves the rest of the output as it was.
    void LimitTo(const Rect& outputArea);
    void Unlimit();
    // The area set by LimitTo, if any.
    std::optional<Rect> Limit() const;

    // The window's sky: the picture of that bare name over all of `window` (an area of the output),
    // behind every form, made to cover it without being squashed. It is decoded once per picture and
    // size straight into pixels of that size, so any part of it is drawn as a plain copy; a
    // missing or damaged one, or none (""), is black (and the missing one is reported as any picture
    // drawn otherwise). True when a new sky went straight into the window's own pixels as well, all
    // of it, as it was decoded while the window is being painted whole: it need not be drawn there
    // again.
    bool SetSky(const std::string& name, const Rect& window);
    // The part of the sky that lies under the rectangle, as it shows there; `light` below 255 dims it.
    void DrawSky(const Rect& r, uint8_t light = 255);
    // A paint of `area` (of the output) shows the sky over `open` and nothing but the sky over
    // `skyAlone`: the parts of `open` the window's own pixels do not show the sky alone in since a
    // paint before, which are to be drawn. All of `open` when the renderer draws elsewhere.
    std::vector<Rect> SkyNotShownYet(const Rect& area, const std::vector<Rect>& open, const std::vector<Rect>& skyAlone);
    // The window was given new pixels (a size change, even to the size it had): they show no sky.
    void WindowPixelsReplaced();
    // Keeps the first sky decoded in that file for the next run, and takes any sky from it that
    // it holds rather than decoding the picture (platform/KeptSky.h).
    void KeepSkyBetweenRuns(const std::filesystem::path& file);
    // Writes the first sky into the kept sky's file if it was decoded and is still the sky: called
    // once it has been shown, so that the first frame does not wait for the writing.
    void KeepNewSky();

    void FillRect(const Rect& r, Color color);
    void FrameRect(const Rect& r, Color color, int thickness = 1);
    void FillEllipse(const Rect& r, Color color);
    void FrameEllipse(const Rect& r, Color color, int thickness = 1);
    // Stretches the picture over `dst`, from a texture made at the size it shows at there, so that
    // no drawing resamples it; in the window's own pixels, an opaque picture's first paint goes
    // there straight from its pixels, smoothed alike, only the part of it that shows. Transparent
    // leaves out the pixels of the picture's bottom-left colour and those within a few levels of
    // it, which a JPEG leaves around it.
    void DrawPicture(const Picture& picture, const Rect& dst, bool transparent = false);
    // One line of text in output pixels: glyphs of `outputPixels` placed in `outputBox` (as fitted
    // at Scale()), copied pixel for pixel, cut at the box's sides and centred vertically on it.
    // Draws nothing when no font is found. `style` combines FontStyle bits.
    void DrawTextLine(const std::string& text, const Rect& outputBox, Color color, int outputPixels, TextAlign align,
                      unsigned style = 0);

    // After a paint: the pictures whose textures it made let go of their decoded pixels (on the
    // window's canvas, which keeps them as textures alone). Kept until then, a picture drawn at two
    // sizes in one paint is decoded once.
    void PaintDone();

    // The bytes of every texture kept: pictures, text and the sky.
    size_t TextureBytes() const;

private:
    std::unique_ptr<Impl> impl_;
};
