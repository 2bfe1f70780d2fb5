// The combat log window: the written log of the ship combat in progress (or of the last one), one
// coloured line per event, beside the combat screen. It shows what combat/CombatLog.h keeps.
#pragma once

#include "platform/Form.h"

class Image;
class Memo;

class TForm34 : public Form {
public:
    TForm34();

    Image* Image1 = nullptr;  // the background
    Memo* Memo1 = nullptr;    // the log, read-only, one entry per line

    // The latest line in view.
    void ScrollToEnd();
};

// Created once at start-up; null before.
extern TForm34* Form34;
