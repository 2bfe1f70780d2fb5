/*
 * Fixes the screen size and resets the general data for each test, and reads or writes the stored
 * settings directly.
 */
#include "shell/ShellTestSupport.h"

#include "platform/Application.h"
#include "platform/ScreenSize.h"
#include "shell/Screen_Startup.h"
#include "state/GeneralData.h"
#include "state/Variables.h"

#include <fstream>
#include <stdexcept>

void ShellTest::SetUp()
{
    OverrideScreenSize(1024, 768);
    Application::Instance().SetDesktopSize(1024, 768);
    CreateScreens();
    ResetGeneralData();
}

void ShellTest::TearDown()
{
    ClearScreenSizeOverride();
}

int32_t ShellTest::StoredNumber(int value) const
{
    std::ifstream file(user.UserFolder() / GeneralNumbersFileName, std::ios::binary);
    // Values count from 1 and take four bytes each, so value 505 starts at byte 2016.
    file.seekg((value - 1) * 4);
    unsigned char bytes[4];
    if (!file.read(reinterpret_cast<char*>(bytes), 4)) throw std::runtime_error("no stored value " + std::to_string(value));
    // Built low byte first, so the result does not depend on the byte order of the host.
    return static_cast<int32_t>(uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
                                uint32_t{bytes[3]} << 24);
}

void ShellTest::StoreSettings(int32_t startCounter, uint8_t changeResolution) const
{
    ResetGeneralData();
    StartCounter = startCounter;
    ChangeResolution = changeResolution;
    if (std::string error = SaveGeneralData(); !error.empty()) throw std::runtime_error(error);
    // With memory back at its defaults, a test sees the stored settings only by loading them.
    ResetGeneralData();
}
