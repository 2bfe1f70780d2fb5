// The post-career title: a ladder of ten titles from emperor down to beggar, with the one the
// retirement reached lit and named, and its description under the header.
#pragma once

#include "shell/Screen_MessageBoxBase.h"

#include <array>
#include <cstdint>
#include <string>

inline constexpr int RetirementLadderSteps = 10;

// The picture of ladder step 1..10, lit (the title reached) or dark.
std::string RetirementLadderPicture(int step, bool lit);

class TFRetire2 : public MessageBoxForm {
public:
    TFRetire2();

    Image* Interface1;  // header
    Label* Label1;      // description
    // Step n (1..10, top to bottom) of the ladder: Interface2 .. Interface11 and LabelStep1 ..
    // LabelStep10; index 0 is unused.
    std::array<Image*, RetirementLadderSteps + 1> LadderStep{};
    std::array<Label*, RetirementLadderSteps + 1> LabelStep{};
    Image* Interface14;  // "Continue"

    BoxContent Content() const override;
};

extern TFRetire2* FRetire2;

// Lights step `position` of the ladder and names it with the title; the other steps go dark
// and nameless.
void ShowRetirementStep(int32_t position, const std::string& title);
