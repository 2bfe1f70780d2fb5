// The story screen: a title, a picture, the story text and up to two answers. This is its least
// form, enough for the rules that tell a story in one screen; the story interpreters give it its
// full look and the answers' effects.
#pragma once

#include "shell/MessageBoxBase.h"

#include <cstdint>

class TForm38 : public MessageBoxForm {
public:
    TForm38();
    Label* Label2;   // title
    Image* Image1;   // picture
    Label* Label1;   // text
    Label* Label3;   // first answer
    Label* Label4;   // second answer; "N/A" or empty shows no button for it
    BoxContent Content() const override;
};

// The answer of the last showing: 1 the first, 2 the second.
extern int32_t StoryDialogAnswer;
extern TForm38* Form38;
