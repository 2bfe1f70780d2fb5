// The two-option question with a picture. The caller may disable either option through its caption
// (and gives it the caption "N/A"); a click on a disabled option does nothing.
#pragma once

#include "shell/Screen_MessageBoxBase.h"

class TFMessage2 : public MessageBoxForm {
public:
    TFMessage2();

    Label* Topic;
    Image* Image1;
    Label* LabelText;
    Image* Interface6;  // first option, Message2Answer 1
    Label* Label1;
    Image* Interface7;  // second option, Message2Answer 2
    Label* Label2;

    BoxContent Content() const override;
};

extern TFMessage2* FMessage2;
