// The own faction's fleet command, shown modally for the star system named by ManagedSystem. Its
// least form: the screen's title and the system whose fleet it commands, closed by one button.
// The orders come with the own-faction screens.
#pragma once

#include "shell/MessageBoxBase.h"

class TForm44 : public MessageBoxForm {
public:
    TForm44();
    Label* Topic;
    Label* SystemLabel;  // the system whose fleet is commanded
    BoxContent Content() const override;
};

extern TForm44* Form44;
