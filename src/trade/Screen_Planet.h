// The planet screen of the location where the ship has landed. So far only what the landing needs:
// the planet's picture and name and the way back to space; its services come with the planet
// screen's own work.
#pragma once

#include "platform/Form.h"

class Button;
class Image;
class Label;

class TForm6 : public Form {
public:
    TForm6();

    Image* Image1;       // the planet's city, or the planet itself
    Label* Label1;       // the planet's name
    Button* BackButton;  // "Back to space"
};

// Fills the planet screen for SelectedLocation of SelectedSystem.
void RefreshPlanetScreen();

// Created once at start-up.
extern TForm6* Form6;
