// The skill screen: the captain's skill tree of 22 slots with learned and unlearned pictures,
// opened for viewing (from the personal status screen) or for choosing one new skill (after a
// rank or medal, a story reward or a cheat). Its information popup also serves other screens,
// which put a slot value into the tag of slot 1 and call ShowSkillPopupView(1). The tree's rules
// are crew/SkillTree.h. The rules open it through crew/CrewScreenService.h.
#pragma once

#include "crew/SkillTree.h"
#include "platform/Form.h"
#include "shell/Screen_HoverPictures.h"

#include <array>
#include <cstdint>

class Image;
class Label;
class Panel;

// 1 while the screen is open for viewing.
extern uint8_t SkillScreenViewOnly;
// Set by the target-ship panel around its call: the action points shown are the enemy's.
extern uint8_t ShowingEnemyAbility;

class TForm17 : public Form {
public:
    TForm17();

    // Slots 1..22 (index 0 unused); each tag holds the slot's value (crew/SkillTree.h).
    std::array<Image*, SkillTreeSlots + 1> Image_Skill{};
    Image* Image_Skill1;  // slot 1, which other screens borrow for the popup

    Image* Interface46;  // "Close", enabled only for viewing
    Label* Topic;

    Panel* PopupInterface_Panel;
    Label* PI_SkillName;
    Image* PI_SkillImage;
    Label* PI_QuoteHeading;  // "Quote:"
    Label* PI_SkillQuote;
    Label* PI_SkillText;
    Label* PI_SkillReq;      // the action points a combat skill costs, "-" for an ability
    Label* PI_SkillDetails;  // the slot's requirements
    Image* Popup_Interface2; // "Close" of the popup
    Label* Popup_Interface2_Text;
    Image* Popup_Interface4; // "Choose skill"
    Label* Popup_Interface4_Text;

    // Label 1 switches the mode for the visually impaired off; label n + 1 names slot n.
    std::array<Label*, SkillTreeSlots + 2> BlindCompatibility_Label{};

    // The offer the choose popup shows.
    int32_t PendingValue = 0;

    void SlotMouseDown(int32_t slot);
    void Popup_Interface4Click();  // "Choose skill"
    void Popup_Interface2Click();  // popup "Close"
    void Interface46Click();       // screen "Close"
    void BlindCompatibility_Label1Click();

private:
    int32_t closeHighlighted_ = 0;
    int32_t popupHighlighted_ = 0;
    HoverPictures closeHover_{closeHighlighted_};
    HoverPictures popupHover_{popupHighlighted_};

    void AddSlots();
    void AddPopup();
    void AddBlindLabels();
};

extern TForm17* Form17;

// Fills the 22 slots for the current captain with their pictures and hints.
void BuildSkillTree();
// The information popup without a choice, for the value in the slot's tag (1..22).
void ShowSkillPopupView(int32_t slot);
// The information popup with "Choose skill" enabled when the slot may be chosen.
void ShowSkillPopupChoose(int32_t slot);
void UpdateSkillTreeBlindLabels();
