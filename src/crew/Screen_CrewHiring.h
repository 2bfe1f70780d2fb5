// The crew hiring screen: one column for each of the five kinds of crew, with its picture, count,
// price and a "+"/"-" pair. Holding a "+" hires one after another, faster and faster, until the
// money, the berths or the button run out.
#pragma once

#include "crew/CrewHiring.h"
#include "platform/Form.h"
#include "shell/Screen_HoverPictures.h"

#include <array>
#include <cstdint>

class Image;
class Label;
class Timer;

class TForm21 : public Form {
public:
    TForm21();

    Label* Label2;       // credits
    Label* Label4;       // the ship line
    Label* Label6;       // minimum crew
    Label* Label8;       // maximum crew
    Label* Label30;      // current crew
    Image* Interface5;   // the ship's top view

    // Per kind (index 1..5): the crew picture, its count and price, the "+" and "-" pictures.
    std::array<Image*, CrewKind::Count + 1> CrewPicture{};
    std::array<Label*, CrewKind::Count + 1> CrewCount{};
    std::array<Label*, CrewKind::Count + 1> CrewPrice{};
    std::array<Image*, CrewKind::Count + 1> PlusButton{};
    std::array<Image*, CrewKind::Count + 1> MinusButton{};
    std::array<Label*, CrewKind::Count + 1> BlindCompatibility_Label{};  // [1..5] = Label2..Label6 of the mode
    Image* Interface34;  // "Back"

    Timer* Timer1;       // the auto-repeat of a held "+"; its Tag is the kind being hired
    bool StopHiring = false;

    void PlusMouseDown(int32_t kind);
    void PlusMouseUp();
    void MinusClick(int32_t kind);
    void Timer1Timer(Timer&);
    void SpeedButton4Click();  // "Back"

private:
    int32_t hoverState_ = 0;
    HoverPictures hover_{hoverState_};

    void AddKindColumn(int32_t kind);
    // Hires one member of the kind (crew/CrewHiring.h); a refusal stops the auto-repeat and says why.
    void Hire(int32_t kind);
};

extern TForm21* Form21;

void RefreshCrewHiring();
void UpdateCrewHiringBlindLabels();

// Crew hiring as the spaceport bar and the pirate outpost open it: fills the screen and shows it
// modally; the opener plays its button sound first.
void ShowCrewHiring();
// The information box about a kind of crew, which the crew combat screen shows too.
void ShowCrewKindInfo(int32_t kind);
