// The promotion screen: an award's heading, name lines, medal, background and citation, shown
// modally. Its least form, enough for the awards of the war's end.
#pragma once

#include "shell/MessageBoxBase.h"

class TForm42 : public MessageBoxForm {
public:
    TForm42();
    Label* Label2;   // heading
    Label* Label3;   // the award's name lines
    Label* Label4;
    Image* Image1;   // medal
    Image* Image2;   // background
    Label* Label5;   // citation
    BoxContent Content() const override;
};

extern TForm42* Form42;
