// The target-ship ability panel's window: its controls and what it does with the mouse and its
// blink timer. Its redraw and the pick for "Duelist" are in Screen_TargetShipAbilities.cpp.
#include "combat/Screen_TargetShip.h"

#include "audio/SoundService.h"
#include "combat/Screen_ShipCombatParts.h"
#include "crew/SkillPopupText.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_Look.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

#include <string>

TForm46* Form46 = nullptr;
uint8_t EnemyAbilityPickMode = 0;
uint8_t EnemyAbilityPickExcludesWeapons = 0;
int32_t PickedEnemyAbility = 0;

namespace {

constexpr int PanelWidth = 470;
constexpr int PanelHeight = 200;
constexpr int HeaderHeight = 40;
constexpr Rect Label1Bounds{10, 8, 450, 24};
constexpr Rect LeftSideBounds{8, 56, 40, 128};
constexpr Rect RightSideBounds{422, 56, 40, 128};
constexpr int ButtonsPerRow = 6;
constexpr int ButtonSize = 53;
constexpr int ButtonGap = 8;
constexpr int FirstButtonLeft = 56;
constexpr int ButtonRowTop[] = {60, 128};
constexpr int BlinkMs = 1000;
constexpr int FixedButtons = 3;
constexpr int ShipSpecialButton = 4;
constexpr Color ButtonBackground = Colors::Black;

const char* const Hints[] = {"Fire your guns [Right-click for info]", "Fire your missiles [Right-click for info]",
                             "Activate ECM [Right-click for info]", "Fire your guns [Right-click for info]"};
const char* const FixedCaptions[] = {"Fire your guns", "Start missiles", "Use ECM to destroy enemy missiles"};

// A picture stretched over its bounds; without its file the placeholder names the file, or shows
// `caption`.
Image* AddStretched(Form& form, const std::string& name, const Rect& bounds, const std::string& picture,
                    Control* parent = nullptr, const std::string& caption = ScreenLook::UnnamedPlaceholder)
{
    Image* image = form.AddImage(name, bounds, picture, caption, "", parent);
    image->SetStretch(true);
    return image;
}

} // namespace

TForm46::TForm46() : Form("Form46", PanelWidth, PanelHeight)
{
    SetCaption("Vizizide 5");
    SetBorder(FormBorder::TitleBar);
    SetEscapeCloses(true);
    SetStayOnTop(true);
    SetColor(Colors::Black);
    Interface1 = AddStretched(*this, "Interface1", {0, 0, PanelWidth, HeaderHeight}, "TargetShipPanel_01.jpg");
    Interface2 = AddStretched(*this, "Interface2", {0, HeaderHeight, PanelWidth, PanelHeight - HeaderHeight},
                              "TargetShipPanel_02.jpg");
    Label1 = AddScreenText(*this, "Label1", Label1Bounds, "Currently available abilities of target ship:",
                           ScreenLook::HeadingPoints, FontBold, ScreenLook::TitleColor, TextAlign::Centre);
    Label1->SetLayout(VerticalAlign::Centre);
    Interface3_Panel = AddPanel("Interface3_Panel", LeftSideBounds, Colors::Black);
    Interface3 = AddStretched(*this, "Interface3", {0, 0, LeftSideBounds.w, LeftSideBounds.h}, "CombatScreen_left.jpg",
                              Interface3_Panel);
    Interface4_Panel = AddPanel("Interface4_Panel", RightSideBounds, Colors::Black);
    Interface4 = AddStretched(*this, "Interface4", {0, 0, RightSideBounds.w, RightSideBounds.h},
                              "CombatScreen_right.jpg", Interface4_Panel);
    AddButtons();
    Timer1 = AddTimer("Timer1", BlinkMs, false);
    Timer1->OnTimer = [this](Timer&) { Timer1Timer(); };
    OnClose = [this] { Timer1->SetEnabled(false); };
}

void TForm46::AddButtons()
{
    for (int n = 1; n <= TargetShipButtons; ++n) {
        const std::string number = std::to_string(n);
        // Each slot's group box holds its button and the button's name, and hides both when the slot
        // is empty. The name reaches half-way into the gaps beside its button (the longest skill
        // names need it), so the box does too; it paints no ground of its own.
        const Rect box{FirstButtonLeft - ButtonGap / 2 + ((n - 1) % ButtonsPerRow) * (ButtonSize + ButtonGap),
                       ButtonRowTop[(n - 1) / ButtonsPerRow], ButtonSize + ButtonGap, ButtonSize};
        Panel* panel = AddPanel("AbilityPanel" + number, box, ButtonBackground);
        panel->SetClear(true);
        AbilityPanel[size_t(n)] = panel;
        Image* button =
            AddStretched(*this, "AbilityButton" + number, {ButtonGap / 2, 0, ButtonSize, ButtonSize}, "", panel, "");
        if (n <= ShipSpecialButton) button->Hint = Hints[n - 1];
        AbilityButton[size_t(n)] = button;
        const std::string caption = n <= FixedButtons ? FixedCaptions[n - 1] : "Skill " + std::to_string(n - FixedButtons);
        Label* label = AddScreenText(*this, "BlindCompatibility_Label" + std::to_string(n + 1),
                                     {0, 0, box.w, box.h}, caption, ScreenLook::BlindLabelPoints, FontBold,
                                     ScreenLook::BlindLabelColor, TextAlign::Centre, panel);
        label->SetWordWrap(true);
        // A plate hides the face's own words under the name, as on the combat screen's bar.
        label->SetColor(Colors::Black);
        label->SetTransparent(false);
        label->SetLayout(VerticalAlign::Centre);
        label->Hide();
        BlindCompatibility_Label[size_t(n + 1)] = label;
        for (Control* control : {static_cast<Control*>(button), static_cast<Control*>(label)})
            control->OnMouseDown = [this, n](Control&, MouseButton mouse, int, int) { AbilityButtonMouseDown(n, mouse); };
    }
}

void TForm46::AbilityButtonMouseDown(int button, MouseButton mouse)
{
    PlayButtonSound();
    if (mouse == MouseButton::Right || EnemyAbilityPickMode == 0) {
        ExplainButton(button);
        return;
    }
    if (mouse != MouseButton::Left || (button <= FixedButtons && EnemyAbilityPickExcludesWeapons == 1)) return;
    PickButton(button);
}

// The skill's information in the combat screen's popup, with the enemy's costs and special.
void TForm46::ExplainButton(int button)
{
    const int32_t skill = EnemySkillBar[button];
    BarShipSpecial = GetShipClassValue(EnemyShip[Ship::ShipClass], ShipAttr::Special);
    const SkillPopupText text = button == ShipSpecialButton ? DescribeShipSpecial(true, 1) : DescribeSkill(skill, 1, true);
    BarShipSpecial = 0;
    ShowCombatSkillPopup(text, false);
}

void TForm46::PickButton(int button)
{
    if (!ShellScreens().AskYesNo("Select?", "Do you really wish to select this skill?")) return;
    PickedEnemyAbility = button;
    Close();
}

void TForm46::Timer1Timer()
{
    Interface3->SetPicture(blinkLit_ ? "CombatScreen_leftON.jpg" : "CombatScreen_left.jpg");
    Interface4->SetPicture(blinkLit_ ? "CombatScreen_rightON.jpg" : "CombatScreen_right.jpg");
    blinkLit_ = !blinkLit_;
}
