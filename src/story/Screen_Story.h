// The story screen: the game's general event screen with a title, a picture, a text and up to two
// answers. The story lines, the bar, the governor and the own-faction screens fill and show it; the
// rules reach it through story/StoryScreenService.h.
#pragma once

#include "shell/Screen_MessageBoxBase.h"

#include <cstdint>

class TForm38 : public MessageBoxForm {
public:
    TForm38();
    // The rules' calls find no story screens once it has gone.
    ~TForm38() override;
    Image* Interface1;  // background
    Image* Image1;      // the step's picture
    Image* Interface3;  // the piece between the two answers
    Label* Label1;      // text
    Label* Label2;      // title
    Image* Image2;      // cover of the upper part, which takes the highlight away
    Image* Interface2;  // first answer's button
    Label* Label3;      // first answer
    Image* Interface4;  // second answer's button
    Label* Label4;      // second answer; "N/A" or empty shows no button for it
    BoxContent Content() const override;

    // Puts both answer buttons back to their plain pictures and forgets the answer.
    void ResetAnswers();
};

// The answer of the last showing: 1 the first, 2 the second, 0 none.
extern int32_t StoryDialogAnswer;
// The lit answer button: 0 none, 1 the first, 2 the second.
extern int32_t StoryHoverState;
extern TForm38* Form38;
