// The skill screen's unit: the skill tree and the choice of a new skill. For now it holds the skill
// information popup that other screens borrow; the tree itself comes with the crew screens. The
// rule that puts a learned skill on the bar is crew/SkillBar.h.
#pragma once

#include "platform/Form.h"

#include <cstdint>

class Image;
class Label;
class Panel;

class TForm17 : public Form {
public:
    TForm17();

    // Slot 1 of the tree; its tag names the item the popup explains (a combat skill id, or an
    // ability id as a negative number).
    Image* Image_Skill1;

    Panel* PopupInterface_Panel;
    Label* PI_SkillName;
    Image* PI_SkillImage;
    Label* PI_SkillQuote;
    Label* PI_SkillText;
    Label* PI_SkillReq;      // the action points a combat skill costs, "-" for an ability
    Label* PI_SkillDetails;  // the slot's prerequisites
    Image* Popup_Interface4; // "Choose skill"
};

extern TForm17* Form17;

// Prepares the tree for the current captain before the screen is shown; the tree's slots come
// with the crew screens.
void BuildSkillTree();

// Fills the popup in view mode for the item in the tag of the slot (1 = Image_Skill1; other slots
// hold nothing yet) and disables "Choose skill". A slot holding 0 fills nothing.
void ShowSkillPopupView(int32_t slot);
