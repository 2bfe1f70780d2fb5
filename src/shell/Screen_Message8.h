// The news and event message: a picture of 215 x 201 under its title, a headline over the text.
// The retirement and death messages also show the rule and the score line under the text (hidden
// in the layout) and hide them again after the box closed.
#pragma once

#include "shell/Screen_MessageBoxBase.h"

class Shape;

class TFMessage8 : public MessageBoxForm {
public:
    TFMessage8();

    Label* Topic;
    Image* Interface3;
    Label* Topic2;
    Label* LabelText;
    Shape* RetirementScreen_Line;
    Label* RetirementScreen_ScoreText;
    Image* Interface7;
    Label* Label2;

    BoxContent Content() const override;
};

extern TFMessage8* FMessage8;
