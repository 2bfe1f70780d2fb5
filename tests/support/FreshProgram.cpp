#include "support/FreshProgram.h"

#include "audio/Halvo_Sound.h"
#include "audio/SoundPlayer.h"
#include "platform/Application.h"
#include "platform/Picture.h"
#include "platform/ScreenSize.h"
#include "platform/WaveOut.h"

void FreshProgramAfterEachTest::OnTestEnd(const testing::TestInfo& test)
{
    Application::Instance().Reset();
    ClearScreenSizeOverride();
    ClearPictureCache();
    // A fresh program plays no music; a track left in a slot would outlive the device closed below.
    FreeAllMusicSlots();
    MusicStarted = 0;
    BackgroundMusicSlot = 0;
    CloseAudioDevice();  // the next test picks its own audio driver
    FreshRulesAfterEachTest::OnTestEnd(test);
}
