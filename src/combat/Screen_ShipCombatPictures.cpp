// The ships' pictures on the combat screen: the three looks of each ship loaded at the combat
// start, their sizes in the panels, and the firing and shield-hit looks that the picture timers
// turn back.
#include "combat/CombatPictureNames.h"
#include "combat/CombatScreenService.h"
#include "combat/Screen_ShipCombat.h"
#include "combat/Screen_ShipCombatParts.h"

#include "platform/Image.h"
#include "platform/Panel.h"
#include "platform/Picture.h"
#include "platform/Timer.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

namespace {

constexpr int LargeShipWidth = 280;
constexpr int LargeShipHeight = 160;
constexpr int TallShipHeight = 220;
constexpr int SmallShipWidth = 140;
constexpr int WideSmallShipWidth = 160;
constexpr int WideSmallShipHeight = 126;
// Places inside the ship's panel: at y 40 a picture 80 high lies midway in the 160 of a large one.
constexpr Point PlayerSmallShip{71, 40};
constexpr Point EnemySmallShip{160, 40};
constexpr int ShipPanelTop = 160;
constexpr int PlayerPanelLeft = 47;
constexpr int EnemyPanelLeft = 450;
// The large layout places the panels by the normal ones.
constexpr int LargePanelPercent = 150;
constexpr int LargePanelLeftShift = 35;
constexpr int LargePanelTopShift = 20;

constexpr int MissilePanelHeight = 60;
constexpr int SquareMissileWidth = 60;
constexpr int MissileWidth = 120;

constexpr int32_t PaladinClass = 7;
constexpr int32_t ZzlaraghClass = 4;
constexpr int32_t OrionClass = 5;

// firingFound starts true because LooksOf only ever clears it, while normalFound is set from the
// result of a load. The three names are filled in whether or not their pictures can be loaded.
struct ShipLooks {
    std::string normal, shield, firing;
    bool normalFound = false, firingFound = true;
};

// The looks of a ship by its class, faction and gun, and whether they are installed; a missing
// firing picture of the gun gives way to the first one.
ShipLooks LooksOf(const TDataRow& ship, bool enemy)
{
    const int32_t shipClass = ship[Ship::ShipClass];
    const int32_t faction = ship[Ship::Faction];
    ShipLooks looks;
    looks.normal = ShipLookPicture(shipClass, faction, enemy, ShipLook::Plain);
    looks.shield = ShipLookPicture(shipClass, faction, enemy, ShipLook::Shielded);
    looks.normalFound = LoadPicture(looks.normal) != nullptr;
    // An enemy station, or an enemy class whose Formation value is 1, fires with frame 1 whatever
    // its gun. The player's ship goes by its gun in any class.
    const bool fixedFrame = enemy && (shipClass == StarbaseClass || GetShipClassValue(shipClass, ShipAttr::Formation) == 1);
    // The frame of the gun model replaces the first choice by size, except on stations.
    const int frame = fixedFrame ? 1 : FiringFrameOfGun(ship[Ship::GunType]);
    looks.firing = ShipLookPicture(shipClass, faction, enemy, ShipLook::Firing, frame);
    if (LoadPicture(looks.firing) == nullptr) {
        // firingFound tells of the frame asked for first. If a gun's frame were 3 and its picture
        // missing, the look would get the name of frame 1 and firingFound would be false, even
        // where frame 1 can be loaded.
        looks.firing = ShipLookPicture(shipClass, faction, enemy, ShipLook::Firing, 1);
        looks.firingFound = false;
    }
    return looks;
}

std::string MissilePicture(const TDataRow& ship, bool enemy)
{
    return MissileInFlightPicture(ship[Ship::ShipClass], ship[Ship::MissileType], enemy);
}

// The close-range size of one ship's picture.
Rect ShipPicture(bool enemy, bool small, int32_t shipClass)
{
    const Point smallAt = enemy ? EnemySmallShip : PlayerSmallShip;
    if (small) {
        // The wide class depends on the side, and its small picture is 160 by 126 instead of 140
        // by 80, so SmallShipHeight does not hold for it.
        const bool wide = shipClass == (enemy ? OrionClass : ZzlaraghClass);
        return wide ? Rect{smallAt.x, smallAt.y, WideSmallShipWidth, WideSmallShipHeight}
                    : Rect{smallAt.x, smallAt.y, SmallShipWidth, SmallShipHeight};
    }
    // Large pictures differ only in height: 220 for the classes named here for that side, 160 for
    // the rest.
    const bool tall = enemy ? (shipClass == OrionClass || shipClass == PaladinClass || shipClass == StarbaseClass)
                            : (shipClass == ZzlaraghClass || shipClass == PaladinClass);
    return {0, 0, LargeShipWidth, tall ? TallShipHeight : LargeShipHeight};
}

// The picture gets the same bounds in both layouts. Only the panel's place differs, and the panel
// keeps its own width and height.
void PlaceShip(CombatShipPictures& view, const Rect& picture, bool small, int panelLeft, bool large)
{
    view.primary->SetBounds(picture);
    view.primary->SetStretch(small);
    // Whole-number division drops the half: the player's panel at 47 goes to 70 + 35 = 105 in the
    // large layout, the enemy's at 450 to 675 + 35 = 710. The top of 160 becomes 240 + 20 = 260.
    const int left = large ? panelLeft * LargePanelPercent / 100 + LargePanelLeftShift : panelLeft;
    const int top = large ? ShipPanelTop * LargePanelPercent / 100 + LargePanelTopShift : ShipPanelTop;
    view.panel->SetBounds({left, top, view.panel->Width(), view.panel->Height()});
}

// The member pointer picks one of the three stores, so one function serves each look on both
// sides. The stores must have been filled by LoadCombatShipPictures, since the name shown is read
// from them.
void ShowLook(Image* CombatShipPictures::*look, bool enemy)
{
    // Each layout's stores hold the same pictures.
    ForBothCombatLayouts([&](TForm15& screen) {
        CombatShipPictures& view = enemy ? screen.EnemyShipView : screen.PlayerShipView;
        view.primary->SetPicture((view.*look)->PictureName());
    });
}

void StartPictureTimer(Timer& timer, int32_t interval, bool restart)
{
    // Stopping the timer first lets the check below accept a new interval and begins the period
    // again. Without a restart a running timer keeps its interval, so a second hit does not
    // prolong the look.
    if (restart) timer.SetEnabled(false);
    const int ms = interval > 0 ? interval : DefaultPictureInterval;
    if (!timer.Enabled() && timer.Interval() != ms) timer.SetInterval(ms);
    timer.SetEnabled(true);
}

} // namespace

void PlaceCombatShips(bool longRange)
{
    const int32_t playerClass = PlayerShip[Ship::ShipClass];
    const int32_t enemyClass = EnemyShip[Ship::ShipClass];
    const int playerSize = GetShipSizeClass(playerClass);
    const int enemySize = GetShipSizeClass(enemyClass);
    // Both comparisons are strict: sizes 2 and 3 make only the first ship small, while equal sizes
    // leave both large at close range.
    const bool playerSmall = longRange || playerSize < enemySize;
    const bool enemySmall = longRange || enemySize < playerSize;
    ForBothCombatLayouts([&](TForm15& screen) {
        const bool large = &screen != Form15;
        PlaceShip(screen.PlayerShipView, ShipPicture(false, playerSmall, playerClass), playerSmall, PlayerPanelLeft, large);
        PlaceShip(screen.EnemyShipView, ShipPicture(true, enemySmall, enemyClass), enemySmall, EnemyPanelLeft, large);
    });
}

// Works the looks out afresh, so it does not depend on LoadCombatShipPictures having run, only on
// EnemyShip already holding the ship in question.
bool EnemyFiringPictureMissing()
{
    // Without the ship's artwork installed at all the enemy keeps its guns: only a missing firing
    // picture beside a present ship disarms it.
    const ShipLooks enemy = LooksOf(EnemyShip, true);
    return enemy.normalFound && !enemy.firingFound;
}

// Works out the names once and gives them to both layouts, filling the three stores and starting
// each ship on its normal look. It ends with the close-range placing, so long range needs
// PlaceCombatShips(true) after it.
void CombatScreensView::LoadCombatShipPictures()
{
    const ShipLooks player = LooksOf(PlayerShip, false);
    const ShipLooks enemy = LooksOf(EnemyShip, true);
    const std::string playerMissile = MissilePicture(PlayerShip, false);
    const std::string enemyMissile = MissilePicture(EnemyShip, true);
    // A stubby missile gets 60 by 60, any other 120 by 60. Panel and picture below must share this
    // width.
    const int playerMissileWidth = StubbyMissile(PlayerShip[Ship::MissileType]) ? SquareMissileWidth : MissileWidth;
    const int enemyMissileWidth = StubbyMissile(EnemyShip[Ship::MissileType]) ? SquareMissileWidth : MissileWidth;
    ForBothCombatLayouts([&](TForm15& screen) {
        for (auto [view, looks] : {std::pair{&screen.PlayerShipView, &player}, std::pair{&screen.EnemyShipView, &enemy}}) {
            view->normal->SetPicture(looks->normal);
            view->shield->SetPicture(looks->shield);
            view->firing->SetPicture(looks->firing);
            view->primary->SetPicture(looks->normal);
        }
        screen.PlayerMissileView.picture->SetPicture(playerMissile);
        screen.EnemyMissileView.picture->SetPicture(enemyMissile);
        Panel& playerPanel = *screen.PlayerMissileView.panel;
        Panel& enemyPanel = *screen.EnemyMissileView.panel;
        playerPanel.SetBounds({playerPanel.Left(), playerPanel.Top(), playerMissileWidth, MissilePanelHeight});
        enemyPanel.SetBounds({enemyPanel.Left(), enemyPanel.Top(), enemyMissileWidth, MissilePanelHeight});
        screen.PlayerMissileView.picture->SetBounds({0, 0, playerMissileWidth, MissilePanelHeight});
        screen.EnemyMissileView.picture->SetBounds({0, 0, enemyMissileWidth, MissilePanelHeight});
    });
    PlaceCombatShips(false);
}

void CombatScreensView::ShowPlayerShieldHit()
{
    ShowLook(&CombatShipPictures::shield, false);
    StartPictureTimer(*Form15->PlayerShieldTimer, PlayerShieldInterval, false);
}

void CombatScreensView::ShowEnemyShieldHit()
{
    ShowLook(&CombatShipPictures::shield, true);
    StartPictureTimer(*Form15->EnemyShieldTimer, EnemyShieldInterval, false);
}

// Unlike a shield hit, a shot restarts its timer, so each new shot shows the firing look for a
// full interval.
void CombatScreensView::ShowPlayerGunFire()
{
    ShowLook(&CombatShipPictures::firing, false);
    StartPictureTimer(*Form15->PlayerFireGunImageTimer, PlayerFireGunInterval, true);
}

void CombatScreensView::ShowEnemyGunFire()
{
    ShowLook(&CombatShipPictures::firing, true);
    StartPictureTimer(*Form15->EnemyFireGunImageTimer, EnemyFireGunInterval, true);
}

// The combat screen carries no info panel on screen: it is never shown.
void CombatScreensView::HideCombatInfoPanel() {}

// Stops the timer before turning the look back, so each start gives one tick. The normal look
// returns in both layouts.
void TForm15::ShipLookTimer(Timer& timer, bool enemySide)
{
    timer.SetEnabled(false);
    ShowLook(&CombatShipPictures::normal, enemySide);
}
