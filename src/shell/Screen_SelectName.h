// The name screen, the second step of a new captain: the captain's name and portrait, which also
// fixes the gender. It has no close lock: closed by the window, it leaves the name as it was and the
// new captain goes on with it.
#pragma once

#include "platform/Form.h"
#include "shell/Screen_HoverPictures.h"
#include "shell/Screen_TutorialPanel.h"

#include <cstdint>

class Edit;
class Image;
class Label;

// The text the name field shows until the player types; kept as the name it becomes "Incognito".
inline constexpr const char* NamePlaceholder = "(Please enter your name here)";

class TForm5 : public Form {
public:
    TForm5();

    Image* Interface1;   // the header picture
    Label* Label3;       // "Please enter your name:"
    Edit* Edit1;         // keeps the last typed name from one game to the next
    Label* Label4;       // "Please choose your portrait:"
    Image* Image1;       // the portrait
    Image* Interface8;   // "Previous"
    Label* Label5;
    Image* Interface9;   // "Next"
    Label* Label1;
    Image* Interface11;  // "Continue"
    Label* Label2;

    TutorialPanel Tutorial;

    // The highlighted button: 0 none, 1 Previous, 2 Next, 3 Continue.
    int32_t HoverState() const { return hoverState_; }

    void Interface8Click(Control&);   // "Previous"
    void Interface9Click(Control&);   // "Next"
    void SpeedButton5Click(Control&); // "Continue"

private:
    int32_t hoverState_ = 0;
    HoverPictures hover_{hoverState_};

    Image* AddButton(int number, const char* picture, const char* label, const Rect& bounds, const char* caption,
                     const char* stem, void (TForm5::*click)(Control&));
};

extern TForm5* Form5;

// The portrait Player[5] of the captain's faction, and its gender into Player[8]. A portrait number
// outside the faction's set leaves the picture as it was and makes the captain male.
void PrepareNameScreen();
