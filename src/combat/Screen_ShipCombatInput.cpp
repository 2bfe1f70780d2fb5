// What the combat screen does with the mouse, the same in both layouts: the bar (a right press
// explains, the fixed buttons act on the press and the others on the release, so that a press
// held for the drag delay can carry a skill to another slot), the explanations of icons, missiles,
// radars and the event marker, the end of the turn, the hover of the two picture buttons and the
// close query.
#include "combat/CombatScreenService.h"
#include "combat/Screen_ShipCombat.h"

#include "combat/Screen_ShipCombatParts.h"
#include "combat/Screen_TargetShip.h"

#include "audio/SoundService.h"
#include "combat/CombatEventNarration.h"
#include "combat/CombatState.h"
#include "combat/EffectSlots.h"
#include "combat/PlayerTurn.h"
#include "crew/Screen_ShipDataSheet.h"
#include "crew/SkillPopupText.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Timer.h"
#include "shell/Screen_BlindModeLabels.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_Layout.h"
#include "shell/Screen_Cheats.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/EffectRecord.h"
#include "state/records/ShipRecord.h"
#include "travel/TravelScreenService.h"

#include <cstdlib>
#include <utility>

namespace {

// Turns mouse events into combat actions, skill explanations and changes of the bar. BindInput
// attaches the handlers, giving a picture and its label for the visually impaired the same ones. A
// press on a movable bar button runs through BarButtonMouseDown, the drag timer,
// BarButtonMouseMove and BarButtonMouseUp, and ends as a use, an explanation or a drop. The
// pressed button and the drag flags belong to each form, whereas SkillBarPage, DragBarSlot and
// DropBarSlot are shared; a change of page or slot is therefore followed by the CombatScreens
// redraws, which bring both forms up to date.
constexpr int DragStartDistance = 4;
// Buttons 5 to 11 can start a drag. Button 4 and the event button 12 cannot, though button 4 takes
// a drop on the second page.
constexpr int FirstDraggable = 5;
constexpr int LastDraggable = 11;
constexpr int EventButton = 12;
constexpr int UpLabel = 21;
constexpr int DownLabel = 22;
constexpr int QuestionAtPoints = 5;
constexpr int TutorialQuestionAtPoints = 2;

constexpr Point BarPopupPlace{205, 52};
constexpr Point LargeBarPopupPlace{402, 167};
constexpr Point LargeIconPopupPlace{356, 186};


bool EmpHoldsPlayer() { return FindEnemyEffect(Skill::Emp) > 0; }

// The skill `skill` of the player's bar or effects; 36 is the player's ship special.
void ExplainPlayerSkill(int32_t skill, bool fromIcon)
{
    PlayButtonSound();
    // The description routines get the special through this shared variable, so it must hold the
    // player's class special before the call and is cleared after it. ExplainEffect does the same
    // with the enemy's class.
    BarShipSpecial = GetShipClassValue(PlayerShip[Ship::ShipClass], ShipAttr::Special);
    const SkillPopupText text = skill == Skill::ShipSpecial ? DescribeShipSpecial(false, 1) : DescribeSkill(skill, 1, false);
    BarShipSpecial = 0;
    ShowCombatSkillPopup(text, fromIcon);
}

} // namespace

// Fills the popup of both layouts and shows the one of the layout in use.
void ShowCombatSkillPopup(const SkillPopupText& text, bool fromIcon)
{
    ForBothCombatLayouts([&](TForm15& screen) {
        screen.PI_SkillName->SetCaption(text.name);
        screen.PI_SkillImage->SetPicture(text.picture);
        screen.PI_SkillQuote->SetCaption(text.quote);
        screen.PI_SkillText->SetCaption(text.description);
        screen.PI_SkillReq->SetCaption(text.actionPoints);
        screen.PI_SkillDetails->SetCaption("-");
    });
    TForm15& inUse = *CombatScreenInUse();
    // The source of the request matters only in the large layout, where effect icons and bar have
    // a place each; the normal layout uses one place for both.
    const Point place = !LargeLayoutInUse() ? BarPopupPlace : fromIcon ? LargeIconPopupPlace : LargeBarPopupPlace;
    Panel& popup = *inUse.PopupInterface_Panel;
    // Only the position changes; the popup keeps its own width and height.
    popup.SetBounds({place.x, place.y, popup.Width(), popup.Height()});
    popup.Show();
    popup.BringToFront();
}

void TForm15::BindInput()
{
    const auto onPress = [](Control& control, std::function<void(MouseButton)> press) {
        // The handler outlives BindInput, so the callback is moved into it; a reference to the
        // parameter would dangle as soon as onPress returned.
        control.OnMouseDown = [press = std::move(press)](Control&, MouseButton button, int, int) { press(button); };
    };
    for (int n = 1; n <= CombatBarButtons; ++n) {
        // Label n + 1 stands for button n, because label 1 is the switch that turns the mode off:
        // button 4 goes with label 5.
        for (Control* control : {static_cast<Control*>(AbilityButton[size_t(n)]),
                                 static_cast<Control*>(BlindCompatibility_Label[size_t(n + 1)])}) {
            // The three fixed buttons get no move or release handler and so stay clear of the drag
            // state.
            if (n <= 3) {
                onPress(*control, [this, n](MouseButton button) { FixedButtonMouseDown(n, button); });
                continue;
            }
            control->OnMouseDown = [this, n](Control&, MouseButton button, int x, int y) {
                BarButtonMouseDown(n, button, x, y);
            };
            control->OnMouseMove = [this, n](Control&, int x, int y) { BarButtonMouseMove(n, x, y); };
            control->OnMouseUp = [this, n](Control&, MouseButton button, int x, int y) {
                BarButtonMouseUp(n, button, x, y);
            };
        }
    }
    ArrowButtonUp->OnClick = BlindCompatibility_Label[UpLabel]->OnClick = [this](Control&) { ShowPage(0); };
    ArrowButtonDown->OnClick = BlindCompatibility_Label[DownLabel]->OnClick = [this](Control&) { ShowPage(1); };
    for (Control* endTurn : {static_cast<Control*>(Interface5), static_cast<Control*>(Label1)}) {
        endTurn->OnClick = [this](Control&) { EndTurnClick(); };
        endTurn->OnMouseMove = [this](Control&, int, int) { EndTurnMouseMove(); };
    }
    for (int n = 1; n <= CombatEffectIcons; ++n) {
        onPress(*ModImage[size_t(n)], [this, n](MouseButton) { ExplainEffect(false, n); });
        onPress(*EnemyModImage[size_t(n)], [this, n](MouseButton) { ExplainEffect(true, n); });
    }
    onPress(*PlayerMissileView.picture, [this](MouseButton) { PlayerMissileMouseDown(); });
    // Labels 17 and 18 carry the texts of the player's and the enemy's volley in BlindText, so
    // they answer like the missile pictures.
    onPress(*BlindCompatibility_Label[17], [this](MouseButton) { PlayerMissileMouseDown(); });
    onPress(*EnemyMissileView.picture, [this](MouseButton) { EnemyMissileMouseDown(); });
    onPress(*BlindCompatibility_Label[18], [this](MouseButton) { EnemyMissileMouseDown(); });
    onPress(*ReinforcementsRadarImage_Left, [this](MouseButton) { RadarMouseDown(false); });
    onPress(*ReinforcementsRadarImage_Right, [this](MouseButton) { RadarMouseDown(true); });
    onPress(*PlayerShipView.primary, [this](MouseButton button) { ShipMouseDown(false, button); });
    onPress(*EnemyShipView.primary, [this](MouseButton button) { ShipMouseDown(true, button); });
    onPress(*SpecialEventPanel, [this](MouseButton) { SpecialEventPanelMouseDown(); });
    for (Control* close : {static_cast<Control*>(Popup_Interface2), static_cast<Control*>(Popup_Interface2_Text)}) {
        close->OnClick = [this](Control&) { Popup_Interface2Click(); };
        close->OnMouseMove = [this](Control&, int, int) { PopupCloseMouseMove(); };
    }
    // The buttons have no handler for the mouse leaving them. The hover goes out when the mouse
    // next moves over one of these surrounding pictures.
    for (const char* catcher : {"Image1", "Interface2", "Popup_Interface1"})
        FindControl(catcher)->OnMouseMove = [this](Control&, int, int) { PutOutHover(); };
    Label3->OnClick = [this](Control&) { Label3Click(); };
    BlindCompatibility_Label[1]->OnClick = [this](Control&) { BlindCompatibility_Label1Click(); };
    FindControl("Image9")->OnDblClick = [](Control&) { OpenCheatScreen(); };
    OnCloseQuery = [this] { return FormCloseQuery(); };
    OnClose = [] {
        CombatScreens().CloseCombatLogWindow();
        CloseTargetShipPanel();
        // The permission to close counts for one fight only; if it stayed at 1, the next fight
        // could be closed without the question.
        CombatCloseAllowed = 0;
    };
}

void TForm15::FixedButtonMouseDown(int button, MouseButton mouse)
{
    if (mouse == MouseButton::Right) {
        ExplainSlot(button, false);
        return;
    }
    PlayButtonSound();
    // For buttons 1 to 3 the button number is also the slot number, whatever page is shown.
    UseAbilityInSlot(button);
}

void TForm15::BarButtonMouseDown(int button, MouseButton, int x, int y)
{
    dragButton_ = button;
    // A fresh press drops whatever an earlier one left behind; the drag can be armed again only by
    // the timer.
    dragArmed_ = dragging_ = false;
    const Rect at = AbilityButton[size_t(button)]->ScreenRect();
    pressPoint_ = {at.x + x, at.y + y};
    if (button >= FirstDraggable && button <= LastDraggable) {
        DragBarSlot = SlotOfButton(button);
        SkillIconDragTimer->SetEnabled(true);
    } else if (button == EventButton) {
        // Slot 0 means there is nothing to drag. The timer still runs, because on the second page
        // the release needs it to tell a click from a long press.
        DragBarSlot = 0;
        SkillIconDragTimer->SetEnabled(true);
    } else if (SkillBarPage == 0) {
        DragBarSlot = 0;
    }
}

void TForm15::SkillIconDragTimerTimer()
{
    // Switched off at its first tick, so it fires once for a press. BarButtonMouseUp reads the
    // stopped timer as a press that was held too long for a click.
    SkillIconDragTimer->SetEnabled(false);
    // The slot is worked out again and compared: if the page changed since the press, the button
    // now stands for another slot and the drag is not armed.
    dragArmed_ = DragBarSlot != 0 && dragButton_ >= FirstDraggable && dragButton_ <= LastDraggable &&
                 SlotOfButton(dragButton_) == DragBarSlot;
}

void TForm15::BarButtonMouseMove(int button, int x, int y)
{
    // Before the timer has armed the drag, movement counts for nothing, so a slightly shaky click
    // remains a click.
    if (button != dragButton_ || !dragArmed_) return;
    const Rect at = AbilityButton[size_t(button)]->ScreenRect();
    const Point now{at.x + x, at.y + y};
    // The distance is the sum of both directions: 3 across and 1 down make 4 and start the drag, 2
    // and 1 make 3 and do not.
    if (!dragging_ && std::abs(now.x - pressPoint_.x) + std::abs(now.y - pressPoint_.y) >= DragStartDistance) {
        dragging_ = true;
        // The source slot is settled here, before a page label can turn the page. After that the
        // same button number would name a slot of the other page.
        DragBarSlot = SlotOfButton(button);
    }
    if (!dragging_) return;
    // Passing over a page label carries the skill to that page.
    const Control* over = ControlAt(now.x, now.y);
    if (over == BlindCompatibility_Label[UpLabel] || over == ArrowButtonUp) ShowPage(0);
    if (over == BlindCompatibility_Label[DownLabel] || over == ArrowButtonDown) ShowPage(1);
}

void TForm15::BarButtonMouseUp(int button, MouseButton mouse, int x, int y)
{
    if (dragging_) {
        const Rect at = AbilityButton[size_t(button)]->ScreenRect();
        dragging_ = dragArmed_ = false;
        // A button of an empty slot is hidden but still takes the drop: that is how a skill gets
        // to the empty second page.
        for (int target = BarSlot::ShipSpecial; target <= CombatBarButtons; ++target)
            if (AbilityPanel[size_t(target)]->ScreenRect().Contains(at.x + x, at.y + y)) DropOn(target);
        // A release that ends a drag does not also use or explain the skill, even when it hits no
        // button.
        return;
    }
    dragArmed_ = false;
    // The ship special's button, and the event button on the first page, act on release however
    // long they were held. For the others the timer decides: button 6 released while it still runs
    // is a click, released after it has fired does nothing.
    const bool timed = button != BarSlot::ShipSpecial && !(button == EventButton && SkillBarPage == 0);
    if (timed) {
        // The press lasted the whole drag delay: it was no click.
        if (!SkillIconDragTimer->Enabled()) return;
        SkillIconDragTimer->SetEnabled(false);
    }
    // On the first page the event button skips the timed branch, so its timer is still to be
    // stopped here, or it would fire after the release.
    if (button == EventButton) SkillIconDragTimer->SetEnabled(false);
    const int32_t slot = SlotOfButton(button);
    if (mouse == MouseButton::Right) {
        ExplainSlot(slot, false);
        return;
    }
    PlayButtonSound();
    UseAbilityInSlot(slot);
}

void TForm15::DropOn(int button)
{
    int32_t slot = SlotOfButton(button);
    if (button == EventButton) return;
    // On the first page this button holds the ship special and refuses the drop; on the second it
    // stands for that page's first slot.
    if (button == BarSlot::ShipSpecial) {
        if (SkillBarPage == 0) {
            DropBarSlot = 0;
            return;
        }
        slot = BarSlot::FirstSecondPage;
    }
    DropBarSlot = slot;
    // Only skills from FirstRandom on can move, and the event skill stays where it is. This also
    // stops a drop whose source slot is 0.
    if (DragBarSlot < BarSlot::FirstRandom || DragBarSlot == BarSlot::EventSkill) return;
    std::swap(SkillBar[DropBarSlot], SkillBar[DragBarSlot]);
    // The cooldown travels with its skill; left behind, it would pass to whichever skill takes the
    // slot. With an empty target the swap empties the source slot.
    std::swap(PlayerCooldowns[DropBarSlot], PlayerCooldowns[DragBarSlot]);
    CombatScreens().UpdateAbilityBar();
    CombatScreens().UpdateAbilityBarHints();
    // The labels of the mode for the visually impaired name the moved skills too.
    CombatScreens().UpdateCombatBlindLabels();
}

void TForm15::ShowPage(int32_t page)
{
    // A drag over a page label calls this at each mouse move, so an unchanged page returns before
    // the redraws.
    if (SkillBarPage == page) return;
    SkillBarPage = page;
    CombatScreens().UpdateAbilityBar();
    CombatScreens().UpdateAbilityBarHints();
    CombatScreens().UpdateCombatBlindLabels();
}

void TForm15::ExplainSlot(int32_t slot, bool popupAtIcon)
{
    ExplainPlayerSkill(SkillBar[slot], popupAtIcon);
}

void TForm15::ExplainEffect(bool enemySide, int slot)
{
    const int32_t skill = (enemySide ? EnemyEffects : PlayerEffects)[slot][Effect::SkillId];
    // The player's side shares the routine of the bar. The enemy's needs its own path, because
    // skill 36 there means the special of the enemy's class and has its own description.
    if (!enemySide) {
        ExplainPlayerSkill(skill, true);
        return;
    }
    PlayButtonSound();
    BarShipSpecial = GetShipClassValue(EnemyShip[Ship::ShipClass], ShipAttr::Special);
    const SkillPopupText text = skill == Skill::ShipSpecial ? DescribeShipSpecial(true, 1) : DescribeSkill(skill, 1, false);
    BarShipSpecial = 0;
    ShowCombatSkillPopup(text, true);
}

void TForm15::EndTurnClick()
{
    const int32_t points = PlayerShip[Ship::ActionPoints];
    const char* question = nullptr;
    // Asks only when points could still be spent: from 5 points in any fight, from 2 while the
    // tutorial is active, and not while an EMP holds the player. With 3 points outside the
    // tutorial the turn ends at once.
    if (points >= QuestionAtPoints && !EmpHoldsPlayer())
        question = "Do you really wish to end this turn? You still have some action-points (AP) left and you may be "
                   "able use an ability (e.g. firing on the enemy ship).";
    else if (points >= TutorialQuestionAtPoints && TutorialActive == 1 && !EmpHoldsPlayer())
        question = "Do you really wish to end this turn? You still have some action-points (AP) left and may be able "
                   "to use an ability.";
    if (question && !ShellScreens().AskYesNo("Really?", question)) return;
    // Reads the points afresh, since the earlier value dates from before the question.
    // NotPlayersTurn in that field means there is no player turn to end.
    if (PlayerShip[Ship::ActionPoints] != NotPlayersTurn) EndPlayerTurn();
}

void TForm15::EndTurnMouseMove()
{
    // Mouse moves arrive in a stream, so a button already lit is left alone; a disabled "End this
    // turn" does not light up.
    if (!Label1->Enabled() || HoverState == 1) return;
    // The mouse can pass from one button to the other without touching a surrounding picture, so
    // each handler first puts out the other button. At most one is lit, which is why a single
    // HoverState suffices.
    if (HoverState == 2) Popup_Interface2->SetPicture("skill_desc_02.jpg");
    Interface5->SetPicture("Screen_KLEINON_05.jpg");
    HoverState = 1;
}

void TForm15::PopupCloseMouseMove()
{
    if (HoverState == 2) return;
    if (HoverState == 1) Interface5->SetPicture("Screen_KLEIN_05.jpg");
    Popup_Interface2->SetPicture("skill_desc_02b.jpg");
    HoverState = 2;
}

void TForm15::PutOutHover()
{
    if (HoverState == 1) Interface5->SetPicture("Screen_KLEIN_05.jpg");
    if (HoverState == 2) Popup_Interface2->SetPicture("skill_desc_02.jpg");
    HoverState = 0;
}

void CombatScreensView::PutOutCombatHover()
{
    ForBothCombatLayouts([](TForm15& screen) {
        // Puts out only "End this turn"; a lit "Close" on the popup keeps its state 2.
        if (screen.HoverState != 1) return;
        screen.Interface5->SetPicture("Screen_KLEIN_05.jpg");
        screen.HoverState = 0;
    });
}

void TForm15::Popup_Interface2Click()
{
    PlayButtonSound();
    PopupInterface_Panel->Hide();
}

void TForm15::PlayerMissileMouseDown()
{
    ShellScreens().ShowInformation(
        "Missile", "This icon symbolizes a missile volley fired from your ship. The number left of the icon "
                   "displays the time until impact.");
}

void TForm15::EnemyMissileMouseDown()
{
    ShellScreens().ShowInformation("Enemy missile",
                                   "This icon symbolizes an enemy missile volley. Be careful! They can cause great "
                                   "damage! You should intercept it using your ECM.");
}

void TForm15::RadarMouseDown(bool enemySide)
{
    struct RadarTexts {
        const char* topic;
        const char* arrived;
        const char* approaching;
        const char* who;
    };
    static constexpr RadarTexts sides[] = {
        {"Reinforcements", "Your reinforcements have arrived and fire on the enemy!",
         "Your reinforcements are approaching, but are still ",
         " turns away. Reinforcements are space fighters of your own faction send out to help you."},
        {"Enemy Reinforcements", "Enemy reinforcements have arrived and fire on you!",
         "Enemy reinforcements are approaching, but are still ",
         " turns away. Reinforcements are space fighters the attacked faction sends out to intercept you."}};
    const RadarTexts& texts = sides[enemySide ? 1 : 0];
    const int32_t turns = (enemySide ? EnemyShip : PlayerShip)[Ship::ReinforcementCountdown];
    // A countdown of 0 gives the arrival text; 4 puts the number between the two halves of the
    // approach text.
    ShellScreens().ShowInformation(texts.topic, turns <= 0 ? std::string(texts.arrived)
                                                           : texts.approaching + std::to_string(turns) + texts.who);
}

void TForm15::SpecialEventPanelMouseDown()
{
    const int32_t type = CombatEvent[CombatEv::Type];
    // The type selects the picture and the text, so a press counts only with an event in force and
    // a type from 1 to CombatEventType::Last.
    if (CombatEvent[CombatEv::InForce] <= 0 || type < 1 || type > CombatEventType::Last) return;
    PlayButtonSound();
    ShellScreens().ShowPictureMessage(CombatEventPicture(type), "Special event:", ExplainCombatEvent(type));
}

// The right button on the enemy opens the target-ship panel beside the screen.
void TForm15::ShipMouseDown(bool enemySide, MouseButton mouse)
{
    if (!enemySide) {
        ShowPlayerShipSheet();
    } else if (mouse != MouseButton::Right) {
        ShowEnemyShipSheet();
    } else {
        ShowTargetShipPanel();
    }
}

void TForm15::Label3Click() { CombatScreens().ShowCombatLogWindow(); }

void TForm15::BlindCompatibility_Label1Click() { SwitchBlindModeOff(); }

bool TForm15::FormCloseQuery()
{
    // Combat that ends by itself sets this to 1 and closes without a question. Any other attempt
    // to close means giving up the game, and a "no" returns false and leaves the fight open.
    if (CombatCloseAllowed == 1) return true;
    PlayButtonSound();
    if (!ShellScreens().AskYesNo("Quit game?", "Do you really wish to quit this game? (No retiring, no highscore)"))
        return false;
    // Set before the travel screen is told to close, so that code run by that closing already
    // finds the game ended.
    GameEnded = 1;
    TravelScreens().Close();
    return true;
}
