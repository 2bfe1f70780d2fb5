// The promotion screen: a ceremony of the career (a promotion, a civilian standing, a campaign
// ribbon or a medal) beside the player's uniform, left only through "Continue".
#pragma once

#include "crew/Screen_UniformPicture.h"
#include "shell/Screen_MessageBoxBase.h"

class Panel;

class TForm42 : public MessageBoxForm {
public:
    TForm42();
    Label* Label2;   // headline
    Label* Label3;   // the award's title: rank name, ribbon title or medal name
    Label* Label4;   // second line: short rank name, "campaign ribbon", "medal"
    Image* Image2;   // award background
    Image* Image1;   // insignia, ribbon or medal over it
    Label* Label5;   // citation
    Panel* Panel5;   // the uniform
    UniformPicture Uniform;
    Image* Interface11;  // "Continue"
    Label* Topic;
    BoxContent Content() const override;
};

extern TForm42* Form42;
