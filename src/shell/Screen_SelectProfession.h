// The profession screen, the third step of founding a captain: six professions as logos and
// buttons, a page with the chosen one's description, start skills, abilities and start ship, a
// popup that explains a skill and a box that shows the ship. Only "Continue" closes it.
#pragma once

#include "platform/Form.h"
#include "shell/Screen_CloseLock.h"
#include "shell/Screen_HoverPictures.h"
#include "shell/Screen_TutorialPanel.h"

#include <array>
#include <cstdint>

class Image;
class Label;
class Panel;

// The close lock: the opening flows set it to 0, "Continue" to 1.
extern uint8_t ProfessionScreenCloseAllowed;
// The item under the mouse: 0 none, 1..6 the professions, 7 "Continue", 8 the popup's "Close".
// Survives from one visit to the next.
extern int32_t ProfessionHoverState;

class TForm10 : public Form {
public:
    TForm10();

    Image* Interface1;  // the header picture

    // Per profession 1..6 (index 0 unused): logo, button and its caption.
    std::array<Image*, 7> Logo{};
    std::array<Image*, 7> ProfessionButton{};
    std::array<Label*, 7> ProfessionCaption{};

    // The page. Each name label carries its item in its tag: a combat skill id, an ability id as a
    // negative number, or (Label19) the start ship class.
    Label* Label14;  // profession title
    Label* Label15;  // description
    Label *SCA1, *SCA2, *SCA3, *SCA4;
    Label *Label21, *Label33, *Label34;
    Label* Label19;  // start ship

    Image* Interface23;  // "Continue"
    Label* Label2;

    // The skill popup, filled from the skill screen's own.
    Panel* PopupInterface_Panel;
    Label* PI_SkillName;
    Image* PI_SkillImage;
    Label* PI_SkillQuote;
    Label* PI_SkillText;
    Label* PI_SkillReq;
    Label* PI_SkillDetails;
    Image* Popup_Interface2;  // "Close"
    Label* Popup_Interface2_Text;
    Image* Popup_Interface4;  // "Choose skill", never enabled here
    Label* Popup_Interface4_Text;

    // The tutorial's panel, whose instruction tutorial step 3 writes, and its minimized form.
    TutorialPanel Tutorial;

    // Selecting profession k (1..6): the six click handlers Interface15Click..Interface20Click.
    void SelectProfession(int k);
    // The mouse onto item n (1..6 professions, 7 "Continue", 8 the popup's "Close").
    void HoverItem(int n);
    void Image2MouseMove();
    void NameLabelMouseDown(Label& label);  // SCA1..SCA4, Label21, Label33, Label34
    void Label19MouseDown();
    void Popup_Interface2_TextClick();
    void SpeedButton5Click();  // "Continue"

private:
    HoverPictures hover_{ProfessionHoverState};
    CloseLock closeLock_{*this, ProfessionScreenCloseAllowed, CloseLock::AfterClose::Keep};

    void AddHeader();
    void AddProfession(int k);
    void AddPage();
    void AddBottomBar();
    void AddSkillPopup();
    void BindBackground(Control& control);
};

extern TForm10* Form10;

// Normal logos in the stems of the captain's race and the captions of the first three buttons.
// The flows call it once per new game, before the first page is filled.
void PrepareProfessionScreen();
// Fills the page for Player field 3 (profession) and field 4 (faction), and with it the start
// ship that the new-game set-up gives the player. A profession outside 1..6 changes nothing.
void ShowProfessionInfo();
