// The promotion step of a retirement: the player's uniform on the left, the rank and awards with
// the score they bring on the right, until "Continue".
#pragma once

#include "crew/Screen_UniformPicture.h"
#include "shell/Screen_MessageBoxBase.h"

class Panel;

class TFMessage9 : public MessageBoxForm {
public:
    TFMessage9();

    Panel* Panel5;  // the uniform
    UniformPicture Uniform;
    Label* Topic2;
    Label* LabelText;
    Label* RetirementScreen_ScoreText;
    Image* Interface7;  // "Continue"
    Label* Label2;

    BoxContent Content() const override;
};

extern TFMessage9* FMessage9;
