// The mission board of the ship's system: up to six offers, the description of the selected one,
// and taking it as the active mission. Opened modally by OpenMissionScreen.
#pragma once

#include "platform/Form.h"
#include "shell/Screen_HoverPictures.h"
#include "shell/Screen_TutorialPanel.h"
#include "state/Variables.h"

#include <array>
#include <cstdint>
#include <string>

class Image;
class Label;
class Timer;

// The item under the mouse: 1..6 an offer, 7 "Accept mission", 8 "Show galaxy map", 9 "Close"; 0 none.
extern int32_t MissionHoverState;
// The offer drawn as selected.
extern int32_t SelectedMissionSlot;

// The picture of an offer whose kind's pictures have the stem `logo`: marked while selected, else
// lit under the mouse; none for a slot without an offer.
std::string MissionOfferPicture(const std::string& logo, bool selected, bool lit);

class TForm13 : public Form {
public:
    TForm13();

    Label* Label8;   // the board's heading
    std::array<Image*, LastMissionSlot + 1> PicMission{};
    std::array<Label*, LastMissionSlot + 1> TopicMission{};
    std::array<Label*, LastMissionSlot + 1> PlaceMission{};
    std::array<Label*, LastMissionSlot + 1> RewardMission{};
    Label* Label22;  // the selected mission; its tag is the slot "Accept mission" takes
    Label* Label24;  // the briefing
    Label* Label25;  // what the mission requires or whom it hunts
    Label* Label26;
    Label* Label28;  // the reward
    Label* Label30;  // where it leads
    TutorialPanel Tutorial;
    Image* TutorialClick_Panel;  // the tutorial's click marker, blinking while its timer runs
    Timer* TutorialTimer1;

    // Fills the heading and the six slots from the board of the ship's system.
    void ListMissions();
    // Fills the description of an offer; nothing for an empty slot.
    void DescribeSelectedMission(int32_t slot);
    void RedrawMissionScreenPictures();

    void PicMissionClick(int32_t slot);
    void SpeedButton3Click(Control&);  // accept
    void SpeedButton2Click(Control&);  // galaxy map
    void SpeedButton1Click(Control&);  // close

private:
    HoverPictures hover_{MissionHoverState};

    void AddOffers();
    void AddDescription();
    void AddButtons();
    void TutorialTimer1Timer(Timer&);

    TutorialPanelRegistration markerRegistration_;
};

// Created once at start-up.
extern TForm13* Form13;
