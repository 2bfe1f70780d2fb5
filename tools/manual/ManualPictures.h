// The pictures the manual shows, written for its typesetting: the screens with the places of their
// callouts, and pictures of the set by name.
#pragma once

#include "manual/ManualMarks.h"

class ManualStage;

#include <filesystem>

// Renders every screen the marks picture into `out`/pictures/SCENE.jpg and writes the places of
// its callouts, in the picture's pixels, into `out`/marks/SCENE.ms. A callout on a control that is
// not on the screen is an error naming the manual's line.
void WriteScreenPictures(ManualStage& stage, const ManualMarks& marks, const std::filesystem::path& out);

// Writes the pictures of the set the marks name into `out`/pictures/, and `out`/cover.ms, which
// tells the cover whether the set has the logotype. A missing picture other than the logotype is
// an error.
void WriteSetPictures(const ManualMarks& marks, const std::filesystem::path& out);
