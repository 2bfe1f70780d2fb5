// The message with a picture: a title, a picture of 210 x 197, a text and "Continue".
#pragma once

#include "shell/Screen_MessageBoxBase.h"

class TFMessage1 : public MessageBoxForm {
public:
    TFMessage1();

    Label* Topic;
    Image* Image1;
    Label* LabelText;
    Image* Interface6;
    Label* Label2;

    BoxContent Content() const override;
};

extern TFMessage1* FMessage1;
