// The faction screen, the first step of a new captain: four flags to read about the factions,
// of which the Federation and the Dedivez Empire can be chosen, and "Continue". It can be left
// only through "Continue".
#pragma once

#include "platform/Form.h"
#include "shell/Screen_CloseLock.h"
#include "shell/Screen_HoverPictures.h"
#include "shell/Screen_TutorialPanel.h"

#include <array>
#include <cstdint>

class Image;
class Label;

// The screen's close lock: the flows set it to 0 before showing the screen, "Continue" to 1.
extern uint8_t FactionScreenCloseAllowed;

class TForm11 : public Form {
public:
    static constexpr int Factions = 4;

    TForm11();

    Image* Interface1;   // the header picture
    Image* Interface2;   // behind the flags
    Image* Interface7;   // behind the faction's name and description
    // The flags of factions 1..4.
    Image* Interface4;
    Image* Interface6;
    Image* Interface10;
    Image* Interface11;

    Label* Label4;       // "Name:"
    Label* Label8;       // the faction's name
    Label* Label19;      // its short description
    Label* Label13;      // "Intro:"
    Label* Label1;       // first quotation
    Label* Label16;      // its source
    Label* Label20;      // second quotation
    Label* Label21;      // its source
    Label* Label14;      // "History:"
    Label* Label18;
    Label* Label15;
    Label* Label17;

    Image* Interface14;  // "Continue"
    Label* Topic;        // its caption, disabled while the faction shown cannot be chosen
    Image* Image4;       // the area over the button that lights it

    // Yellow labels of the mode for the visually impaired: 1 switches the mode off, 2..5 lie over
    // the flags of factions 1..4 and choose them.
    std::array<Label*, 5> BlindCompatibility_Label{};

    TutorialPanel Tutorial;

    void FlagClick(int32_t faction);
    void SpeedButton5Click(Control&);  // "Continue"
    void BlindCompatibility_Label1Click(Control&);

private:
    int32_t continueHighlighted_ = 0;
    HoverPictures hover_{continueHighlighted_};
    std::array<Image*, Factions> flags_{};
    CloseLock closeLock_{*this, FactionScreenCloseAllowed, CloseLock::AfterClose::Keep};

    Image* AddFlag(int32_t faction, const char* name, const char* picture);
    void AddBlindLabels();
    void AddTextColumn();
};

extern TForm11* Form11;

// Loads the flags of the factions that cannot be chosen and the Dedivez flag, and captions the
// labels of the mode for the visually impaired.
void PrepareFactionScreen();
// Shows the texts of faction 1..4, each label placed to fit its text; any other number changes
// no text. Then updates the labels of the mode for the visually impaired.
void ShowFactionInfo(int32_t faction);
// Shows the yellow labels while the mode for the visually impaired is on.
void UpdateFactionBlindLabels();
// Whether a new captain may start in faction 1..4: its flag lights "Continue".
bool IsPlayableFaction(int32_t faction);
