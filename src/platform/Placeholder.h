// What a picture that is missing or cannot be decoded looks like: a panel tinted from the picture's
// name with the control's caption (or the file's stem) written on it. A highlighted picture's
// placeholder is lighter and framed, so a picture button's hover still shows.
#pragma once

#include "platform/Geometry.h"

#include <string>

class Canvas;

// The name without folder and extension.
std::string PictureStem(const std::string& pictureName);
// Whether the name is that of a highlighted button picture ("..._Highlighted.jpg", "...HIGHLIGHT_06.jpg",
// "..._03b.jpg" beside "..._03.jpg").
bool IsHighlightPictureName(const std::string& pictureName);
// The panel colour: the hue comes from the name without its highlight marker, so both pictures
// of a button share it.
Color PlaceholderTint(const std::string& pictureName);
void DrawPlaceholder(Canvas& canvas, const Rect& r, const std::string& pictureName, const std::string& caption);
// Tells the observer below of a missing picture that is drawn otherwise (a window's ground falls back
// to its flat colour).
void ReportMissingPicture(const std::string& pictureName, const Rect& place);

// Told the name and place of every placeholder drawn; the tests list the pictures the set lacks.
using PlaceholderObserver = void (*)(const std::string& pictureName, const Rect& place);
void SetPlaceholderObserver(PlaceholderObserver observer);
