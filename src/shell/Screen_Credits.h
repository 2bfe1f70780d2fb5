// The credits screen: who made the game, the release, and "Back".
#pragma once

#include "platform/Form.h"
#include "shell/Screen_HoverPictures.h"

#include <cstdint>

class Image;
class Label;

class TForm24 : public Form {
public:
    TForm24();

    Label* Topic;
    Label* Label17;      // the release
    Image* Interface9;   // the logo
    Image* Interface12;  // "Back"
    Label* Label4;

    void Interface9MouseDown(Control&);
    void Interface12Click(Control&);

private:
    int32_t backHighlighted_ = 0;
    HoverPictures hover_{backHighlighted_};
};

extern TForm24* Form24;
