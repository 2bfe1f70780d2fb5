// The yes/no question with a large picture: the marriage proposal. It has no close lock and its
// buttons play no sound; closed any other way, it leaves Message10Answer at 0, so callers take
// any answer but 1 as "no".
#pragma once

#include "shell/Screen_MessageBoxBase.h"

class Button;

class TFMessage10 : public MessageBoxForm {
public:
    TFMessage10();

    Image* Interface1;
    Image* Interface2;
    Image* Image1;
    Label* Label1;  // title
    Label* Label2;  // text
    Label* Label3;  // what marriage brings, the same for every caller
    Button* Button1;  // "Yes", a standard button under the picture button; the caller sets its caption
    Button* Button2;  // "No"
    Image* Interface3;
    Label* Label4;
    Image* Interface4;
    Label* Label5;
    Image* Image2;  // transparent areas over the picture buttons that catch the hover
    Image* Image3;

    BoxContent Content() const override;
};

extern TFMessage10* FMessage10;
