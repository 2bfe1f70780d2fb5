// What the tests leave in the test output folder for review: pictures as NAME.bmp, logs and lists.
#pragma once

#include "platform/Screenshot.h"

#include <filesystem>
#include <string>

class Form;

// Where a test leaves a file for review.
std::filesystem::path TestOutputFile(const std::string& file);

// Saves a picture the test has taken; a missing picture or a failed write fails the test.
void SaveScreenshot(const PicturePtr& shot, const std::string& name);

// Saves the form as it lies on the desktop, showing it for the moment when it is hidden.
void SaveScreenshot(Form& form, const std::string& name);
