// The encounter announcement: a title, a second title line (the ship's faction and class), a
// picture of 215 x 201 and a text. "Continue" stays highlighted after the click until the mouse
// passes over the picture area.
#pragma once

#include "shell/Screen_MessageBoxBase.h"

class TFMessage5 : public MessageBoxForm {
public:
    TFMessage5();

    Label* Topic;
    Label* Label1;
    Image* Image1;
    Label* LabelText;
    Image* Interface6;  // its tag holds the hover state
    Label* Label2;

    BoxContent Content() const override;
};

extern TFMessage5* FMessage5;
