// What the target-ship ability panel shows: each of the enemy's first twelve bar slots lit when the
// enemy could use it now, dark when not, hidden when empty; and the panel's openings.
#include "combat/CombatScreenService.h"
#include "combat/Screen_ShipCombatParts.h"
#include "combat/Screen_TargetShip.h"

#include "audio/SoundService.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "combat/Screen_ShipCombat.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "shell/Screen_Look.h"
#include "state/GameData_Ships.h"
#include "state/GameData_Skills.h"
#include "state/Variables.h"
#include "state/records/MissileRecord.h"
#include "state/records/ShipRecord.h"

namespace {

constexpr int FirstNamedLabel = 5;  // labels 2 to 4 keep the captions of the fixed buttons
constexpr int LastFixedButton = BarSlot::Ecm;
constexpr Color DarkButtonNameColor{150, 150, 150};

// The player's EMP holds the enemy.
bool EnemyStunned() { return FindPlayerEffect(Skill::Emp) > 0 || FindPlayerEffect(Skill::Emp2) > 0; }

int32_t EnemyClassValue(int32_t attribute) { return GetShipClassValue(EnemyShip[Ship::ShipClass], attribute); }

bool ButtonDark(int button)
{
    if (EnemyStunned()) return true;
    switch (button) {
    case BarSlot::Guns: return EnemyClassValue(ShipAttr::GunDamage) == 0;
    case BarSlot::Missiles:
        return EnemyShip[Ship::MissileReload] > 0 || EnemyMissile[Missile::Flying] != 0 ||
               EnemyClassValue(ShipAttr::MissileDamage) == 0;
    case BarSlot::Ecm: return FindPlayerEffect(Skill::EcmProtection) > 0;
    case BarSlot::ShipSpecial:
        return FindEnemyEffect(Skill::ShipSpecial) > 0 ||
               (EnemySkillBar[button] == Skill::ShipSpecial && EnemyShip[Ship::SpecialCooldown] > 0);
    default: return false;
    }
}

std::string ButtonPicture(int button)
{
    if (button == BarSlot::ShipSpecial) BarShipSpecial = EnemyClassValue(ShipAttr::Special);
    const std::string picture =
        GetCombatSkillFace(EnemySkillBar[button], ButtonDark(button) ? SkillFace::Off : SkillFace::On);
    BarShipSpecial = 0;
    return picture;
}

void DrawButton(TForm46& panel, int button)
{
    Panel& box = *panel.AbilityPanel[size_t(button)];
    if (EnemySkillBar[button] <= 0) {
        box.Hide();
        return;
    }
    Image& image = *panel.AbilityButton[size_t(button)];
    image.SetPicture(ButtonPicture(button));
    box.Show();
    image.Tag = 0;
    image.SetEnabled(true);
}

// In the mode for the visually impaired every button is named on a plate over its face; the name is
// dimmed when the button is dark. Every plate is made visible, but an empty slot's stays unseen in
// its hidden group box. Labels 5 to 13 follow the page of the player's bar, as the combat screen's
// do.
void UpdateBlindLabels(TForm46& panel)
{
    for (int n = 2; n <= TargetShipButtons + 1; ++n) {
        const int button = n - 1;
        Label& label = *panel.BlindCompatibility_Label[size_t(n)];
        label.SetVisible(BlindMode == 1);
        if (!label.Visible()) continue;
        label.BringToFront();
        label.SetFontColor(ButtonDark(button) ? DarkButtonNameColor : ScreenLook::BlindLabelColor);
        if (n < FirstNamedLabel) continue;
        const int32_t skill = EnemySkillBar[TForm15::SlotOfButton(button)];
        label.SetCaption(skill > 0 ? GetCombatSkillName(skill) : "");
    }
}

} // namespace

void CombatScreensView::RefreshTargetShipAbilities()
{
    TForm46& panel = *Form46;
    // The panel's buttons 4 to 12 follow the first page of the player's bar only.
    const int lastButton = SkillBarPage == 0 ? TargetShipButtons : LastFixedButton;
    for (int button = 1; button <= lastButton; ++button) DrawButton(panel, button);
    UpdateBlindLabels(panel);
}

void ShowTargetShipPanel()
{
    PlayOpenWindowSound();
    CombatScreens().RefreshTargetShipAbilities();
    Form46->Timer1->SetEnabled(true);
    Form46->Show();
    Form46->BringToFront();
}

void CloseTargetShipPanel()
{
    Form46->Close();
}

// The panel shown modally as a picker of the enemy's skills 4 to 12. A panel open as a viewer makes
// way and comes back after.
int32_t PickEnemyAbilityOnPanel()
{
    TForm46& panel = *Form46;
    EnemyAbilityPickMode = 1;
    EnemyAbilityPickExcludesWeapons = 1;
    PickedEnemyAbility = 0;
    CombatScreens().RefreshTargetShipAbilities();
    const bool wasOpen = panel.Visible();
    if (wasOpen) panel.Hide();
    panel.BringToFront();
    panel.Timer1->SetEnabled(true);
    panel.ShowModal();
    EnemyAbilityPickMode = 0;
    EnemyAbilityPickExcludesWeapons = 0;
    CombatScreenInUse()->PopupInterface_Panel->Hide();
    if (wasOpen) panel.Show();
    return PickedEnemyAbility;
}
