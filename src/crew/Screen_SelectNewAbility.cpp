#include "crew/Screen_SelectNewAbility.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "shell/ScreenLook.h"
#include "state/GameData_Skills.h"

#include <string>

TForm17* Form17 = nullptr;

namespace {
constexpr int ScreenWidth = 543;
constexpr int ScreenHeight = 488;
constexpr Rect Slot1Bounds{26, 102, 53, 53};
constexpr Rect PopupBounds{77, 14, 379, 461};
constexpr const char* NoRequirements = "No requirements";
} // namespace

TForm17::TForm17() : Form("Form17", ScreenWidth, ScreenHeight)
{
    using namespace ScreenLook;
    SetCaption("Vizizide 5");
    SetColor(Colors::Black);
    Image_Skill1 = AddImage("Image_Skill1", Slot1Bounds);

    PopupInterface_Panel = AddPanel("PopupInterface_Panel", PopupBounds, PanelColor);
    PopupInterface_Panel->Hide();
    Control* popup = PopupInterface_Panel;
    PI_SkillName = AddScreenText(*this, "PI_SkillName", {16, 12, 347, 24}, "", HeadingPoints, FontBold, TitleColor,
                                 TextAlign::Left, popup);
    PI_SkillImage = AddImage("PI_SkillImage", {16, 42, 53, 53}, "", "", "", popup);
    PI_SkillQuote = AddScreenText(*this, "PI_SkillQuote", {16, 104, 347, 60}, "", TextPoints, FontNormal, TextColor,
                                  TextAlign::Left, popup);
    PI_SkillText = AddScreenText(*this, "PI_SkillText", {16, 170, 347, 150}, "", TextPoints, FontNormal, TextColor,
                                 TextAlign::Left, popup);
    PI_SkillReq = AddScreenText(*this, "PI_SkillReq", {16, 326, 347, 18}, "", TextPoints, FontNormal, TextColor,
                                TextAlign::Left, popup);
    PI_SkillDetails = AddScreenText(*this, "PI_SkillDetails", {16, 350, 347, 40}, "", TextPoints, FontNormal,
                                    TextColor, TextAlign::Left, popup);
    Popup_Interface4 = AddImage("Popup_Interface4", {190, 405, 170, 44}, "skill_desc_04.jpg", "Choose skill", "", popup);
    Popup_Interface4->SetEnabled(false);
}

void BuildSkillTree() {}

void ShowSkillPopupView(int32_t slot)
{
    const int32_t item = slot == 1 ? Form17->Image_Skill1->Tag : 0;
    if (item == 0) return;
    const bool combatSkill = item > 0;
    Form17->PI_SkillName->SetCaption(combatSkill ? GetCombatSkillName(item) : GetAbilityName(-item));
    Form17->PI_SkillImage->SetPicture((combatSkill ? GetCombatSkillPicture(item) : GetAbilityPicture(-item)) +
                                      "_over.jpg");
    Form17->PI_SkillQuote->SetCaption(combatSkill ? GetCombatSkillQuote(item) : GetAbilityQuote(-item));
    Form17->PI_SkillText->SetCaption(combatSkill ? GetCombatSkillDescription(item) : GetAbilityDescription(-item));
    Form17->PI_SkillReq->SetCaption(
        combatSkill ? "Action points: " + std::to_string(GetPlayerSkillApCost(item)) + " pts." : "-");
    Form17->PI_SkillDetails->SetCaption(NoRequirements);  // slot 1 has no prerequisites
    Form17->Popup_Interface4->SetEnabled(false);
    Form17->PopupInterface_Panel->SetBounds(PopupBounds);
    Form17->PopupInterface_Panel->Show();
}
