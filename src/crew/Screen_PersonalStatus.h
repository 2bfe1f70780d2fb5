// The personal status screen: the captain's rank and name, faction, credits, lives, age and
// criminal flags, the portrait, the career in one paragraph and the uniform with its insignia,
// wings, ribbons and medals. From it the skill tree opens for viewing.
#pragma once

#include "crew/Screen_UniformPicture.h"
#include "platform/Form.h"
#include "shell/Screen_HoverPictures.h"
#include "shell/Screen_TutorialPanel.h"

#include <cstdint>

class Image;
class Label;
class Panel;

class TForm26 : public Form {
public:
    TForm26();

    Label* Label1;   // rank title and name
    Label* Label2;   // faction
    Label* Label3;   // credits
    Label* Label4;   // lives
    Label* Label5;   // age
    Label* Label6;   // criminal flags
    Label* Label7;   // the career
    Image* Image2;   // portrait
    Panel* Panel1;   // the uniform
    UniformPicture Uniform;

    Image* Interface10;  // "View personal skills"
    Label* Label15;
    Image* Interface11;  // the unused third button
    Label* Label16;
    Image* Interface12;  // "Back"
    Label* Label17;

    TutorialPanel Tutorial;

    void Interface10MouseDown();  // "View personal skills"
    void SpeedButton1Click();     // "Back"

private:
    int32_t hoverState_ = 0;
    HoverPictures hover_{hoverState_};
};

extern TForm26* Form26;

// Fills the whole screen from the game state.
void RefreshPersonalStatus();
// Composes the uniform on the screen.
void ComposeUniform();
