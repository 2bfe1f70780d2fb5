// Lists the size every picture of the build's data folder is shown at during the test run in
// <test output>/shown-pictures.txt: "name drawnWxdrawnH shownWxshownH", one a line, each line once a
// process. Several test processes append to the file at once, each line in one write.
#pragma once

#include <filesystem>

std::filesystem::path ShownPicturesFile();
void RecordShownPictures();
