#include "travel/TravelScreenTestSupport.h"

#include "platform/ScreenSize.h"
#include "shell/Screen_Startup.h"
#include "travel/Screen_Travel.h"

TForm2& TravelScreenTest::StartOn(int width, int height)
{
    OverrideScreenSize(width, height);
    StartUp();
    return TravelScreenInUse();
}
