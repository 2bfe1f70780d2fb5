// The pictures the manual shows, written for its typesetting: the screens with the places of their
// callouts, and pictures of the set by name.
#pragma once

#include "manual/CalloutPlaces.h"
#include "manual/ManualMarks.h"

#include <filesystem>

class Form;
class ManualStage;

// How the manual draws the callouts of a screen, in the picture's pixels: round each control an
// outline, and beside it a numbered disc of `discSize` that stays within `room` (the picture and
// the free page around it) and keeps clear of what the screen shows.
struct ScreenCallouts {
    std::vector<Rect> outlines;  // in the order of the callouts' numbers
    std::vector<CalloutDisc> discs;
    int discSize = 0;
    Rect room;
    ShownOnScreen shown;
};

// The callouts of the screen pictured, the form shown, as it lies on the desktop within `area`. A
// callout on a control that is not on the screen is an error naming the manual's line.
ScreenCallouts PlaceScreenCallouts(const ScreenMark& screen, const Form& form, const Rect& area);

// Renders every screen the marks picture into `out`/pictures/SCENE.jpg and writes the places of
// its callouts, in the picture's pixels, into `out`/marks/SCENE.ms. A callout on a control that is
// not on the screen is an error naming the manual's line.
void WriteScreenPictures(ManualStage& stage, const ManualMarks& marks, const std::filesystem::path& out);

// Writes the pictures of the set the marks name into `out`/pictures/, and `out`/cover.ms, which
// tells the cover whether the set has the logotype. A missing picture other than the logotype is
// an error.
void WriteSetPictures(const ManualMarks& marks, const std::filesystem::path& out);
