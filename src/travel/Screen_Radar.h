// The ship sensors screen: the ships present in the star system as blips on a scope, the scan of
// the selected one, and hailing or attacking it. The travel screen's sensor icon opens it modally.
#pragma once

#include "platform/Form.h"
#include "shell/Screen_HoverPictures.h"
#include "shell/Screen_TutorialPanel.h"

#include <array>
#include <cstdint>

class Image;
class Label;
class Panel;
class Shape;

class TForm14 : public Form {
public:
    static constexpr int Blips = 10;

    TForm14();

    // Indexed from 1 by contact slot; the labels stand in for the blips in the mode for the
    // visually impaired.
    std::array<Shape*, Blips + 1> RadarBlip{};
    std::array<Label*, Blips + 1> BlindCompatibility_Label{};
    Panel* ScopePanel;
    Label* Label23;  // "Scanned object:"
    Label* Label1;   // the scanned ship; its Tag is the selected contact, 0 none
    Label* Label3;   // the scan's description
    Label* Label4;   // "Speciality: "
    Label* Label5;   // the speciality line
    Image* Image1;   // the scanned ship's scene
    Image* Interface6;  // "Attack"
    Label* Label6;
    Image* Interface7;  // "Communicate"
    Label* Label8;
    Image* Interface8;  // "Back"
    Label* Label9;
    Timer* Timer1;      // 4000 ms while the screen is open; its Tag counts the ticks
    TutorialPanel Tutorial;

    int32_t RadarHoverState = 0;  // 0 none, 1 "Attack", 2 "Communicate", 3 "Back"

    void RadarBlipMouseDown(int contact);
    void SpeedButton1Click();  // "Communicate"
    void SpeedButton2Click();  // "Back"
    void SpeedButton3Click();  // "Attack"
    void Timer1Timer();

private:
    HoverPictures hover_{RadarHoverState};

    void BuildScope();
    void FormClose();
};

extern TForm14* Form14;

// Selects contact 1..10 and shows its scan; nothing when it is selected already.
void ShowScannedShip(int32_t contact);
// Hides the blips' text labels unless the mode for the visually impaired is on.
void HideRadarBlindLabels();
// The travel screen's sensor icon: selects the last present contact and opens the screen modally
// with its timer running, or says that no ship is in range.
void OpenShipSensors();
