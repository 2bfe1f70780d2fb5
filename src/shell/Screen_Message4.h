// The yes/no question. Both buttons are always active.
#pragma once

#include "shell/Screen_MessageBoxBase.h"

class TFMessage4 : public MessageBoxForm {
public:
    TFMessage4();

    Label* Topic;
    Label* LabelText;
    Image* Interface2;  // "Yes", Message4Answer 1
    Label* Label1;
    Image* Interface3;  // "No", Message4Answer 2
    Label* Label2;

    BoxContent Content() const override;
};

extern TFMessage4* FMessage4;
