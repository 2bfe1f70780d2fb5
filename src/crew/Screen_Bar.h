// The spaceport bar: a drink and what it brings, crew hiring, retiring, and the way back to the
// planet. The planet screen chooses the bar's picture.
#pragma once

#include "platform/Form.h"

class Image;

class TForm20 : public Form {
public:
    TForm20();
    Image* Interface3;  // the bar

    void Interface4Click();  // "Order a drink"
    void Interface6Click();  // "Retire"
};

// Created once at start-up.
extern TForm20* Form20;
