// The skill pop-up that the profession screen, the skill choice and the combat screen show over
// themselves: a panel with its background picture, the skill's name, picture, quote, description,
// cost and requirements, each text under its heading where the screen has one. Built once here from
// each screen's layout; the pop-up's buttons, which act differently on each screen, are the
// screen's own.
#pragma once

#include "platform/Geometry.h"

#include <string>

class Form;
class Image;
class Label;
class Panel;

struct SkillPopupField {
    Rect bounds;
    // The heading above the text: the label's name, its place and its caption; none without a name.
    const char* headingName = nullptr;
    Rect headingBounds{};
    const char* heading = "";
};

struct SkillPopupLayout {
    Rect panel;
    std::string backgroundPicture = "";  // of Popup_Interface1
    std::string backgroundCaption = "";  // the placeholder's text while the picture is missing
    int namePoints = 0;
    Rect name;
    Rect picture;  // the skill's icon is drawn to fill it, in either layout's size
    SkillPopupField quote, description, cost, requirements;
    unsigned costStyle = 0;
};

struct SkillPopupControls {
    Panel* panel = nullptr;       // PopupInterface_Panel, hidden until a skill is shown
    Image* background = nullptr;  // Popup_Interface1
    Label* name = nullptr;        // PI_SkillName
    Image* picture = nullptr;     // PI_SkillImage, which only shows the skill
    Label* quoteHeading = nullptr;
    Label* quote = nullptr;         // PI_SkillQuote
    Label* description = nullptr;   // PI_SkillText
    Label* cost = nullptr;          // PI_SkillReq
    Label* requirements = nullptr;  // PI_SkillDetails
};

SkillPopupControls AddSkillPopup(Form& form, const SkillPopupLayout& layout);

// The same, kept in the screen's members of the pop-up's control names.
template <class Screen>
SkillPopupControls AddSkillPopupTo(Screen& screen, const SkillPopupLayout& layout)
{
    const SkillPopupControls added = AddSkillPopup(screen, layout);
    screen.PopupInterface_Panel = added.panel;
    screen.PI_SkillName = added.name;
    screen.PI_SkillImage = added.picture;
    screen.PI_SkillQuote = added.quote;
    screen.PI_SkillText = added.description;
    screen.PI_SkillReq = added.cost;
    screen.PI_SkillDetails = added.requirements;
    return added;
}
