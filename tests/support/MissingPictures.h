// Lists every picture drawn as a placeholder during the test run in
// <test output>/missing-pictures.txt, one name a line. Several test processes append to the file at
// once, each line in one write; a name may appear more than once.
#pragma once

#include <filesystem>

std::filesystem::path MissingPicturesFile();
// Records only what is missing from the build's own data folder: tests that point the program at a
// folder of their own miss pictures on purpose.
void RecordMissingPictures();
