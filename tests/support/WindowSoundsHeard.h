// The sounds of opening and closing a window and of a button, in the order they are asked for,
// heard for as long as the listener lives (whatever the sound settings say).
#pragma once

#include "audio/SoundService.h"
#include "shell/ServiceSlot.h"

#include <string>
#include <vector>

class WindowSoundsHeard final : public SoundView {
public:
    WindowSoundsHeard() = default;

    void PlayButtonSound() override { heard.push_back("button"); }
    void PlayOpenWindowSound() override { heard.push_back("open"); }
    void PlayCloseWindowSound() override { heard.push_back("close"); }

    // What was heard since the last call, which forgets it.
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(heard);
        return taken;
    }

private:
    std::vector<std::string> heard;
    const ViewStandIn<SoundView, InstallSoundView> listening_{this};
};
