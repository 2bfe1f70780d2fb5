// The spaceport bar. Its least form so far: the bar's picture, which the planet screen chooses,
// crew hiring and the way back to the planet; drinks and retiring come with the bar's own work.
#pragma once

#include "platform/Form.h"

class Image;

class TForm20 : public Form {
public:
    TForm20();
    Image* Interface3;  // the bar
};

// Created once at start-up.
extern TForm20* Form20;
