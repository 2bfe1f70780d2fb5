// The credits and loot message: a small picture (93 x 87, proportional) and a text.
#pragma once

#include "shell/Screen_MessageBoxBase.h"

class TFMessage7 : public MessageBoxForm {
public:
    TFMessage7();

    Image* Image1;
    Label* LabelText;
    Image* Interface6;  // its tag holds the hover state
    Label* Label2;

    BoxContent Content() const override;
};

extern TFMessage7* FMessage7;
