// The information box, the most used one (a refusal has the topic "N/A"), and the layout it shares
// with the text-only box of the mode for the visually impaired.
#pragma once

#include "shell/Screen_MessageBoxBase.h"

class Shape;

// A title, a text and "Continue", which takes its highlight away when clicked.
class InformationBoxForm : public MessageBoxForm {
public:
    Label* Topic;
    Label* LabelText;
    Image* Interface2;
    Label* Label2;

    BoxContent Content() const override;

protected:
    InformationBoxForm(std::string name, int clientWidth, int clientHeight, uint8_t& closeLock);
    // The button goes on last, so that areas added before it lie under it.
    void AddContinueButton();
};

class TFMessage3 : public InformationBoxForm {
public:
    TFMessage3();

    // A second text block under the first, hidden until a caller shows it; "Continue" hides it.
    Shape* LabelText2Line;
    Label* LabelText2Header;
    Label* LabelText2;

    BoxContent Content() const override;

private:
    void Answered(int button) override;
};

extern TFMessage3* FMessage3;
