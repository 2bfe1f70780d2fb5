// The combat screen's drawing: each routine reads the combat state and writes the normal layout
// and the large one alike. Nothing here changes the rules' state; what the event scene and the
// gauge cap do to it are rules routines of their own (SceneEvents.h, TurnRules.h), called right
// before these redraws.
#include "combat/CombatPictureNames.h"
#include "combat/CombatScreenService.h"
#include "combat/Screen_ShipCombat.h"
#include "combat/Screen_ShipCombatParts.h"

#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "shell/Screen_Layout.h"
#include "state/GameData_Ships.h"
#include "state/GameData_Skills.h"
#include "state/IntMath.h"
#include "state/Variables.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/EffectRecord.h"
#include "state/records/MissileRecord.h"
#include "state/records/ShipRecord.h"

#include <algorithm>

namespace {

// Turns the fight's records (ships, effect rows, missile volleys, event and skill bar) into
// pictures, captions and visibility. RefreshCombatScreen runs the separate redraws in turn, and
// one can also run alone, because each works out what it shows from the records afresh. The
// helpers up front choose a picture name or text; ForBothCombatLayouts then hands the same value
// to Form15 and Form15_Big, which must both exist by then. Redraws whose values also appear in the
// labels for the visually impaired end with UpdateCombatBlindLabels, which rebuilds that whole
// set.
constexpr int32_t RadarReach = 100;
constexpr int32_t RadarCloseBy = 3;
constexpr int SpecialEventPoints = 72;
constexpr int LargeSpecialEventGrowth = 28;
constexpr int BlindEventPoints = 12;
constexpr int LargeBlindEventPoints = 28;

const char* const BlindCaptions[] = {"", "Compatibility mode for the visually impaired (Click to turn off!)",
                                     "Fire your guns", "Start missiles", "Use ECM to destroy enemy missiles"};
constexpr int UpLabel = 21;
constexpr int DownLabel = 22;

// An EMP that holds the player is looked up in the enemy's effect row, not in the player's.
bool PlayerStunned() { return FindEnemyEffect(Skill::Emp) > 0 || FindEnemyEffect(Skill::Emp2) > 0; }

bool GunSkill(int32_t skill)
{
    // These skills share the fate of the guns button: ButtonOff darkens them while the player's
    // ship is overheated.
    static constexpr int32_t guns[] = {Skill::FocusBeam, Skill::Scattergun, Skill::Exploit, Skill::Emp,
                                       Skill::Exploit2,  Skill::Emp2,       Skill::FocusBeam2};
    return std::find(std::begin(guns), std::end(guns), skill) != std::end(guns);
}

// The skill's picture, with `special` standing for the ship special (skill 36).
std::string SkillPicture(int32_t skill, int32_t special, SkillFace face)
{
    // The special reaches the lookup through a shared variable, not a parameter. It goes back to 0
    // at once, so that a later lookup does not inherit this ship's special; player and enemy icons
    // pass through here in turn with different ones.
    BarShipSpecial = special;
    std::string picture = GetCombatSkillFace(skill, face);
    BarShipSpecial = 0;
    return picture;
}

int32_t ShipSpecialOf(const TDataRow& ship) { return GetShipClassValue(ship[Ship::ShipClass], ShipAttr::Special); }

// Scales the shields to the gauge's frames in whole numbers, rounding down. With thirty frames, 50
// shields of 200 give 50 * 30 / 200 = 7. The result stays between 0 and ShieldGaugeFrames, even
// for shields above the maximum or below zero.
int32_t ShieldFrame(const TDataRow& ship, int32_t side)
{
    const int32_t shields = ship[Ship::Shields];
    // The max with 1 keeps the division valid for a class whose maximum is 0.
    int32_t frame = shields * ShieldGaugeFrames / std::max(1, GetShipMaxShields(ship[Ship::ShipClass], side));
    frame = std::min(frame, ShieldGaugeFrames);
    // A remnant too small for one frame still shows: 3 of 200 gives 90 / 200 = 0, which becomes 1,
    // so frame 0 means that no shields are left.
    if (shields > 0 && frame == 0) frame = 1;
    return std::max(frame, 0);
}

std::string ShieldFramePicture(const TDataRow& ship, int32_t side)
{
    return ShieldGaugePicture(ShieldFrame(ship, side));
}

// Decides only which face a bar button wears; UpdateAbilityBar leaves the button enabled either
// way. The three fixed buttons return from the switch, the others go on to the checks below it.
bool ButtonOff(int button, int32_t skill)
{
    const bool overheated = FindPlayerEffect(Skill::Overheated) > 0;
    const bool stunned = PlayerStunned();
    const int32_t shipClass = PlayerShip[Ship::ShipClass];
    switch (button) {
    case BarSlot::Guns: return overheated || stunned || GetShipClassValue(shipClass, ShipAttr::GunDamage) == 0;
    case BarSlot::Missiles:
        // A new volley has to wait for the reload and for the player's volley still in flight; a
        // class without missile damage has the button off for good.
        return stunned || PlayerShip[Ship::MissileReload] != 0 || PlayerMissile[Missile::Flying] != 0 ||
               GetShipClassValue(shipClass, ShipAttr::MissileDamage) == 0;
    case BarSlot::Ecm: return stunned || FindEnemyEffect(Skill::EcmProtection) > 0;
    default: break;
    }
    // Overheating stops only the gun skills, a stun stops whatever the button holds.
    if ((overheated && GunSkill(skill)) || stunned) return true;
    if (button == BarSlot::ShipSpecial) {
        // The running special darkens this button on the first page only. On the other page the
        // same button stands for a slot of the second page, as DropOn treats it, and may hold a
        // different skill.
        if (SkillBarPage == 0 && FindPlayerEffect(Skill::ShipSpecial) > 0) return true;
        if (skill == Skill::ShipSpecial && PlayerShip[Ship::SpecialCooldown] > 0) return true;
    }
    return false;
}

void UpdateEffectRow(TDataRow* effects, const TDataRow& ship, std::array<Image*, CombatEffectIcons + 1> TForm15::*row)
{
    for (int slot = 1; slot <= CombatEffectIcons; ++slot) {
        const TDataRow& effect = effects[slot];
        // The normal layout's icon decides for both screens. That is enough because both are
        // written together below, so their tags stay equal.
        Image& master = *((*Form15).*row)[size_t(slot)];
        // The icon's tag holds the skill it shows: a slot freed and refilled between two redraws
        // shows its new effect.
        const int32_t shown = effect[Effect::Active] > 0 ? effect[Effect::SkillId] : 0;
        if (shown == master.Tag) continue;
        const std::string picture = shown > 0 ? SkillPicture(shown, ShipSpecialOf(ship), SkillFace::Active) : "";
        // When the slot is empty this value goes unused: the icon keeps its old picture and hint
        // and is merely hidden. Its tag becomes 0, so the same skill coming back later counts as a
        // change and is drawn again.
        const std::string hint =
            shown > 0 ? "Active: " + GetCombatSkillName(shown) + " [Right-click for info]" : master.Hint;
        ForBothCombatLayouts([&](TForm15& screen) {
            Image& icon = *(screen.*row)[size_t(slot)];
            if (shown > 0) {
                icon.SetPicture(picture);
                icon.Hint = hint;
            }
            icon.Tag = shown;
            icon.SetVisible(shown > 0);
        });
    }
}

// The radar picture for a countdown, or "" when the radar is hidden.
std::string RadarPicture(bool playerSide, int32_t countdown)
{
    if (countdown < 0 || countdown > RadarReach) return "";
    // A countdown of 50 gives stage 1, 3 gives stage 2 and 0 the last stage, for reinforcements
    // that have arrived; -1 and 101 have already left with an empty name.
    const int stage = countdown == 0 ? RadarStages : countdown <= RadarCloseBy ? 2 : 1;
    return ReinforcementRadarPicture(LargeLayoutInUse(), playerSide, stage);
}

// The shields in single per cents, finer than the gauge's thirty frames.
std::string ShieldPercentText(const std::string& lead, const TDataRow& ship, int32_t side)
{
    const int32_t most = GetShipMaxShields(ship[Ship::ShipClass], side);
    return lead + std::to_string(PercentOfWhole(ship[Ship::Shields], most)) + "%";
}

// The count beside a volley in flight: its turns until impact, the coming turn start not counted.
int32_t MissileCount(const TDataRow& missile) { return missile[Missile::TurnsToImpact] - 1; }

// The label names the turns until impact with the coming turn start counted: one more than the
// count on the volley's panel.
std::string MissileText(const TDataRow& missile, const std::string& none, const std::string& lead)
{
    if (missile[Missile::Flying] < 1) return none;
    return lead + std::to_string(missile[Missile::TurnsToImpact]) + " turns until impact.";
}

// The sign of the countdown picks the sentence: negative means none, 0 means arrived, and 5 gives
// the lead followed by "5 turns away."
std::string ReinforcementText(int32_t countdown, const std::string& none, const std::string& here,
                              const std::string& lead)
{
    if (countdown < 0) return none;
    if (countdown == 0) return here;
    return lead + std::to_string(countdown) + " turns away.";
}

// Maps a label number to its text: 1 to 4 are fixed captions, 5 to 13 name the skills on buttons 4
// to 12, 14 to 20 report the state of the fight, and 21 and 22 are the page labels. BindInput
// relies on the same numbering when it attaches the handlers.
std::string BlindText(int n)
{
    if (n <= 4) return BlindCaptions[n];
    if (n <= 13) {
        // Label n belongs to button n - 1, so label 5 names the skill on button 4. The slot
        // depends on the current page, which is why a page change has to refresh the labels.
        const int32_t skill = SkillBar[TForm15::SlotOfButton(n - 1)];
        return skill > 0 ? GetCombatSkillName(skill) : "";
    }
    switch (n) {
    case 14: return ShieldPercentText("Your shields: ", PlayerShip, PlayerSide);
    case 15: return ShieldPercentText("Enemy shields: ", EnemyShip, EnemySide);
    // During the enemy's turn the points stand below zero: the player has none to spend.
    case 16: return std::to_string(std::max(0, PlayerShip[Ship::ActionPoints])) + " action-points (AP) left.";
    case 17: return MissileText(PlayerMissile, "No missiles fired.", "Player missile - ");
    case 18: return MissileText(EnemyMissile, "No enemy missiles fired.", "Enemy missile - ");
    case 19:
        return ReinforcementText(PlayerShip[Ship::ReinforcementCountdown], "No reinforcements in reach.",
                                 "Reinforcements support you.", "Reinforcements approaching - ");
    case 20:
        return ReinforcementText(EnemyShip[Ship::ReinforcementCountdown], "No enemy reinforcements in reach.",
                                 "Enemy reinforcements attack!", "Enemy reinforcements approaching - ");
    case UpLabel: return "Up";
    case DownLabel: return "Do -wn";
    default: return "";
    }
}

} // namespace

void ForBothCombatLayouts(const std::function<void(TForm15&)>& each)
{
    each(*Form15);
    each(*Form15_Big);
}

void CombatScreensView::RefreshCombatScreen()
{
    UpdateShieldBars();
    UpdateMissileCounters();
    UpdateActiveEffectIcons();
    UpdateActionPointDisplay();
    UpdateReinforcementRadar();
    // Runs before the last label pass, which reads the event marker's visibility back to decide
    // about the badge.
    ArrangeCombatScene();
    UpdateAbilityBar();
    UpdateCombatBlindLabels();
    // The mode for the visually impaired shows the log link even when ShowCombatLogLink is off.
    const bool logLink = ShowCombatLogLink == 1 || BlindMode == 1;
    ForBothCombatLayouts([&](TForm15& screen) { screen.Label3->SetVisible(logLink); });

    // The page arrows stay hidden: in the mode for the visually impaired its labels lead to page 2.
    TForm15& inUse = *CombatScreenInUse();
    inUse.Interface39->SetPicture(LargeLayoutInUse() ? "Interface39_RandomSkills_BG.jpg" : "Interface39_RandomSkills.jpg");
    // Has to follow the label update, which in that mode shows the labels up to 22 and would bring
    // these two back.
    for (Control* hidden : {static_cast<Control*>(inUse.ArrowButtonUp), static_cast<Control*>(inUse.ArrowButtonDown),
                            static_cast<Control*>(inUse.BlindCompatibility_Label[UpLabel]),
                            static_cast<Control*>(inUse.BlindCompatibility_Label[DownLabel])})
        hidden->Hide();
}

void CombatScreensView::ArrangeCombatScene()
{
    const bool inForce = CombatEvent[CombatEv::InForce] > 0;
    const int32_t type = CombatEvent[CombatEv::Type];
    std::string object1, object2, object3;
    if (inForce && type == CombatEventType::Asteroids) {
        object1 = "CombatEventPic_Asteroid1.jpg", object2 = "CombatEventPic_Asteroid2.jpg";
        object3 = "CombatEventPic_Asteroid3.jpg";
    } else if (inForce && type == CombatEventType::Mines) {
        object1 = "CombatEventPic_Mine1.jpg", object2 = "CombatEventPic_Mine2.jpg", object3 = "CombatEventPic_Mine3.jpg";
    }
    // Objects 3a and 3b share the third picture. An empty name hides the object, as with a
    // long-range event, which changes the placing of the ships instead.
    const std::string pictures[CombatSceneObjects] = {object1, object2, object3, object3};
    ForBothCombatLayouts([&](TForm15& screen) {
        screen.SpecialEventPanel->SetVisible(inForce);
        screen.SpecialEventBadge->SetVisible(inForce && BlindMode != 1);
        for (size_t n = 0; n < screen.SpecEventObject.size(); ++n) {
            if (!pictures[n].empty()) screen.SpecEventObject[n]->SetPicture(pictures[n]);
            screen.SpecEventObject[n]->SetVisible(!pictures[n].empty());
        }
    });
    // The way back is taken only while the normal layout's player picture still has
    // SmallShipHeight; that height is the mark of which placing is up.
    if (type == CombatEventType::LongRange && inForce) PlaceCombatShips(true);
    // The event is over but its long-range picture layout is still up.
    if (type == CombatEventType::LongRange && !inForce && Form15->PlayerShipView.primary->Height() == SmallShipHeight)
        PlaceCombatShips(false);
}

void CombatScreensView::UpdateShieldBars()
{
    const std::string player = ShieldFramePicture(PlayerShip, PlayerSide);
    const std::string enemy = ShieldFramePicture(EnemyShip, EnemySide);
    ForBothCombatLayouts([&](TForm15& screen) {
        screen.PlayerShieldDisplay->SetPicture(player);
        screen.EnemyShieldDisplay->SetPicture(enemy);
    });
    UpdateCombatBlindLabels();
}

void CombatScreensView::UpdateAbilityBar()
{
    RefreshTargetShipAbilities();
    for (int button = 1; button <= CombatBarButtons; ++button) {
        const int32_t skill = SkillBar[TForm15::SlotOfButton(button)];
        std::string picture;
        if (skill >= 1) {
            const int32_t special = button == BarSlot::ShipSpecial ? ShipSpecialOf(PlayerShip) : 0;
            picture = SkillPicture(skill, special, ButtonOff(button, skill) ? SkillFace::Off : SkillFace::On);
        }
        ForBothCombatLayouts([&](TForm15& screen) {
            // An empty slot hides its panel, but DropOn's caller still tests the panel's
            // rectangle, so a skill can be dropped there.
            screen.AbilityPanel[size_t(button)]->SetVisible(skill >= 1);
            if (skill < 1) return;
            Image& image = *screen.AbilityButton[size_t(button)];
            image.SetPicture(picture);
            image.SetVisible(true);
            // A button with the Off face stays enabled, so that a right press on it still explains
            // the skill.
            image.SetEnabled(true);
        });
    }
    UpdateAbilityBarHints();
    UpdateCombatBlindLabels();
}

void CombatScreensView::UpdateAbilityBarHints()
{
    // Starts at the ship special; the hints of the three fixed buttons are left alone.
    for (int button = BarSlot::ShipSpecial; button <= CombatBarButtons; ++button) {
        const std::string hint = GetCombatSkillName(SkillBar[TForm15::SlotOfButton(button)]) + " [Right-click for info]";
        ForBothCombatLayouts([&](TForm15& screen) { screen.AbilityButton[size_t(button)]->Hint = hint; });
    }
}

void CombatScreensView::UpdateMissileCounters()
{
    const auto update = [](const TDataRow& missile, CombatMissileView TForm15::*view) {
        const bool flying = missile[Missile::Flying] > 0;
        const std::string count = std::to_string(MissileCount(missile));
        ForBothCombatLayouts([&](TForm15& screen) {
            CombatMissileView& shown = screen.*view;
            shown.picture->SetVisible(flying);
            shown.panel->SetVisible(flying);
            shown.count->SetVisible(flying);
            // The caption is written only in flight, since the count of an idle record means
            // nothing: 0 turns would read -1.
            if (flying) shown.count->SetCaption(count);
        });
    };
    update(PlayerMissile, &TForm15::PlayerMissileView);
    update(EnemyMissile, &TForm15::EnemyMissileView);
    UpdateCombatBlindLabels();
}

void CombatScreensView::UpdateActiveEffectIcons()
{
    UpdateEffectRow(PlayerEffects, PlayerShip, &TForm15::ModImage);
    UpdateEffectRow(EnemyEffects, EnemyShip, &TForm15::EnemyModImage);
}

void CombatScreensView::UpdateActionPointDisplay()
{
    const int32_t points = PlayerShip[Ship::ActionPoints];
    const bool eightSteps = PlayerShip[Ship::ManyActionPoints] > 0;
    const int32_t steps = eightSteps ? EightStepGauge : FiveStepGauge;
    // Points below zero, as during the enemy's turn, show an empty gauge, and points beyond the
    // gauge's steps a full one.
    const int32_t shown = std::clamp(points, 0, steps);
    const std::string gauge = ActionPointGaugePicture(LargeLayoutInUse(), eightSteps, shown);
    // The enemy's gauge is drawn empty whatever the enemy's points are.
    const std::string enemyGauge = ActionPointGaugePicture(LargeLayoutInUse(), false, 0);
    ForBothCombatLayouts([&](TForm15& screen) {
        screen.PlayerComboPointDisplay->SetPicture(gauge);
        screen.EnemyComboPointDisplay->SetPicture(enemyGauge);
    });
    UpdateCombatBlindLabels();
}

void CombatScreensView::UpdateReinforcementRadar()
{
    const std::string left = RadarPicture(true, PlayerShip[Ship::ReinforcementCountdown]);
    const std::string right = RadarPicture(false, EnemyShip[Ship::ReinforcementCountdown]);
    ForBothCombatLayouts([&](TForm15& screen) {
        for (auto [radar, picture] : {std::pair{screen.ReinforcementsRadarImage_Left, &left},
                                      std::pair{screen.ReinforcementsRadarImage_Right, &right}}) {
            // The picture is set only when its name changes, and a hidden radar keeps its last
            // one.
            if (!picture->empty() && radar->PictureName() != *picture) radar->SetPicture(*picture);
            radar->SetVisible(!picture->empty());
        }
    });
    UpdateCombatBlindLabels();
}

void CombatScreensView::UpdateCombatBlindLabels()
{
    const bool blind = BlindMode == 1;
    // Built once for both screens, since the texts do not depend on the layout; they stay empty
    // and unused while the mode is off.
    std::array<std::string, CombatBlindLabels + 1> texts;
    if (blind)
        for (int n = 1; n <= CombatBlindLabels; ++n) texts[size_t(n)] = BlindText(n);
    ForBothCombatLayouts([&](TForm15& screen) {
        // Each form refers to its own layout description, so comparing addresses tells the large
        // form from the normal one.
        const bool large = &screen.Layout() != &Form15->Layout();
        Label& marker = *screen.SpecialEventPanel;
        marker.SetCaption(blind ? "Special event (click for info)" : "!");
        marker.SetLayout(blind ? VerticalAlign::Centre : VerticalAlign::Top);
        screen.SpecialEventBadge->SetVisible(marker.Visible() && !blind);
        // The "!" is sized for each form by itself: 72 points on the normal one, 72 + 28 = 100 on
        // the large one. The longer text of the other mode takes 12 or 28 points by the layout in
        // use, for both forms.
        marker.SetFontSize(blind ? (LargeLayoutInUse() ? LargeBlindEventPoints : BlindEventPoints)
                                 : SpecialEventPoints + (large ? LargeSpecialEventGrowth : 0));
        for (int n = 1; n <= CombatBlindLabels; ++n) {
            Label& label = *screen.BlindCompatibility_Label[size_t(n)];
            label.SetVisible(blind);
            if (!blind) continue;
            label.SetCaption(texts[size_t(n)]);
            // The labels must lie above the pictures, because they take the mouse presses in their
            // place.
            label.BringToFront();
        }
    });
}
