/*
 * Builds paths in the test output folder and saves pictures there as bitmaps, failing the running
 * test when that goes wrong.
 */
#include "support/Screenshots.h"

#include "platform/Form.h"

#include <gtest/gtest.h>

std::filesystem::path TestOutputFile(const std::string& file)
{
    return std::filesystem::path(VIZIZIDE_TEST_OUTPUT_DIR) / file;
}

void SaveScreenshot(const PicturePtr& shot, const std::string& name)
{
    // ASSERT_TRUE leaves the function, so a null picture is not dereferenced below.
    ASSERT_TRUE(shot) << name;
    EXPECT_TRUE(SaveBmp(*shot, TestOutputFile(name + ".bmp"))) << name;
}

void SaveScreenshot(Form& form, const std::string& name)
{
    const bool shown = form.Visible();
    form.Show();
    const PicturePtr shot = CaptureForm(form);
    if (!shown) form.Hide();
    SaveScreenshot(shot, name);
}
