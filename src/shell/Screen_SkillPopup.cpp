#include "shell/Screen_SkillPopup.h"

#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "shell/Screen_Look.h"

namespace {

Label* AddField(Form& form, Control* popup, const char* name, const SkillPopupField& field, unsigned style,
                Label** heading = nullptr)
{
    using namespace ScreenLook;
    if (field.headingName != nullptr) {
        Label* added = AddScreenText(form, field.headingName, field.headingBounds, field.heading, TextPoints, FontBold,
                                     TitleColor, TextAlign::Left, popup);
        if (heading != nullptr) *heading = added;
    }
    return AddScreenText(form, name, field.bounds, "", TextPoints, style, TextColor, TextAlign::Left, popup);
}

} // namespace

SkillPopupControls AddSkillPopup(Form& form, const SkillPopupLayout& layout)
{
    using namespace ScreenLook;
    SkillPopupControls popup;
    popup.panel = form.AddPanel("PopupInterface_Panel", layout.panel, PanelColor);
    // Glass with a band behind the skill's name, where no picture of the screen's lies over it.
    constexpr int BandBelowName = 2;
    UseGlassPanel(*popup.panel, GlassColor, layout.name.y + layout.name.h + BandBelowName);
    popup.panel->Hide();
    Control* inside = popup.panel;
    const Rect whole{0, 0, layout.panel.w, layout.panel.h};
    popup.background = form.AddImage("Popup_Interface1", whole, layout.backgroundPicture, layout.backgroundCaption, "",
                                     inside);
    popup.name = AddScreenText(form, "PI_SkillName", layout.name, "", layout.namePoints, FontBold, TitleColor,
                               TextAlign::Left, inside);
    popup.picture = form.AddImage("PI_SkillImage", layout.picture, "", "", "", inside);
    popup.picture->SetStretch(true);
    popup.quote = AddField(form, inside, "PI_SkillQuote", layout.quote, FontItalic, &popup.quoteHeading);
    popup.description = AddField(form, inside, "PI_SkillText", layout.description, FontNormal);
    popup.cost = AddField(form, inside, "PI_SkillReq", layout.cost, layout.costStyle);
    popup.requirements = AddField(form, inside, "PI_SkillDetails", layout.requirements, FontNormal);
    return popup;
}
