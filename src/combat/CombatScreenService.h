// What the combat rules and the rest of the game ask of the combat screens: what they draw (the
// CombatView, with the fleet battle and the combat log window) and what they decide (the
// CombatDecisions: the enemy's ability pick, the encounter fight, the enemy's action). The forms
// themselves live in Screen_ShipCombat.h, Screen_ShipWavesAttacking.h and Screen_TargetShip.h.
#pragma once

#include "combat/EnemyActions.h"
#include "shell/ServiceSlot.h"

#include <cstdint>
#include <functional>
#include <string>

// What follows the set-up of every combat before its screen opens: the combat's opening
// (combat/CombatSetup.h) and the screen drawn.
void PrepareCombatScreen();
// Ends the fight on screen: opens the combat screen's close lock and closes the one in use.
void CloseCombatScreen();

// How the player learns of the enemy before the fight.
struct EncounterAnnouncement {
    // The encounter box FMessage5, with the enemy on its second title line, or the picture
    // message FMessage1.
    enum class Box { Encounter, PictureMessage };
    Box box = Box::Encounter;
    std::string picture;
    std::string topic;
    std::string shipLine;  // the encounter box's second title line
    std::string text;
    // The travel screen and the flight window make way for the combat screen; a fight that starts
    // from a screen of its own over them (the fleet battle) leaves them where they are.
    bool travelScreenMakesWay = true;
};

// The encounter's sound and its announcement box, as the encounter starts with them.
void AnnounceEncounter(const EncounterAnnouncement& announcement);
// The encounter as the rules play it, for every fight that starts outside a combat screen, after
// StartShipCombat: the encounter sound, the announcement, the special event's intro, the first
// drawing of the combat screen, then the combat screen shown modally while the travel screen and the
// flight window make way for it (unless the announcement says otherwise), and both shown again. The
// outcome is left in PlayerShip and EnemyShip field 1; what it costs or earns is the caller's.
void FightEncounterOnScreens(const EncounterAnnouncement& announcement);

// What the combat screens draw. The combat screens install theirs once they exist; until then each
// member draws nothing, so a fight runs from the rules alone, no form created. The rules call
// CombatScreens().Member() after they change what that part shows.
class CombatView {
public:
    virtual ~CombatView() = default;

    // Puts the combat screen back as a new combat needs it: bar and effect panels hidden, the
    // end-turn label enabled, no message pending.
    virtual void ClearCombatScreen() {}
    // Loads the pictures of both ships and their volleys for the combat that was just set up.
    virtual void LoadCombatShipPictures() {}
    // Draws the whole combat screen before it is shown.
    virtual void RefreshCombatScreen() {}
    // Shows the combat screen of the layout in use modally until the fight ends.
    virtual void ShowCombatScreen() {}
    // Closes the combat screen in use (CloseCombatScreen opens its lock first).
    virtual void CloseCombatScreen() {}
    // Redraws of parts of the combat screen.
    virtual void UpdateAbilityBar() {}
    virtual void UpdateAbilityBarHints() {}
    virtual void UpdateActiveEffectIcons() {}
    virtual void UpdateShieldBars() {}
    virtual void UpdateMissileCounters() {}
    virtual void UpdateActionPointDisplay() {}
    virtual void ArrangeCombatScene() {}
    // The texts of the mode for the visually impaired; the screens that switch the mode call it too.
    virtual void UpdateCombatBlindLabels() {}
    // Redraws the target-ship ability panel from the enemy's bar, ship and the effects in force.
    virtual void RefreshTargetShipAbilities() {}
    // Posts a message on the player's or the enemy's panel and starts that panel's timer, which hides
    // it again. The caller writes the matching log line.
    virtual void ShowPlayerMessage(const std::string& /*topic*/, const std::string& /*text*/) {}
    virtual void ShowEnemyMessage(const std::string& /*topic*/, const std::string& /*text*/) {}
    // Starts the enemy panel's timer without a new message: an enemy action that only writes to the
    // log still makes the enemy's turn wait for the tick.
    virtual void StartEnemyMessageTimer() {}
    // A hit on that ship's shields: its shield-hit picture for the span of its shield timer.
    virtual void ShowPlayerShieldHit() {}
    virtual void ShowEnemyShieldHit() {}
    // A shot of that ship: its firing picture until its gun timer has run a whole period after the
    // latest shot.
    virtual void ShowPlayerGunFire() {}
    virtual void ShowEnemyGunFire() {}
    // The reinforcement radars of both sides, from their countdowns and reinforcement effects.
    virtual void UpdateReinforcementRadar() {}
    // Hides the combat screen's info panel once the combat is decided.
    virtual void HideCombatInfoPanel() {}
    // The turn's marks on both layouts of the combat screen: the "End this turn" label, and the lit
    // end-turn and popup-close pictures put out when the player's turn ends.
    virtual void EnableEndTurn(bool /*enabled*/) {}
    virtual void PutOutCombatHover() {}
    // Copies both message panels and both ship pictures of the normal layout into the large one.
    virtual void MirrorCombatPanels() {}

    // The combat log window TForm34: the combat screen's link shows it in front and the combat
    // screen's close closes it. It follows the combat log as the rules write it (combat/CombatLog.h).
    virtual void ShowCombatLogWindow() {}
    virtual void CloseCombatLogWindow() {}
    virtual void ShowCombatLogLine(const std::string& /*text*/, uint32_t /*colour*/) {}
    virtual void ClearCombatLogWindow() {}

    // Redraws the whole fleet-battle screen from the fleet tables and the selections before it is
    // shown.
    virtual void RefreshFleetBattle() {}
    // Shows the fleet-battle screen modally for one battle; FleetBattleWon holds the outcome
    // afterwards. Without screens no fleet battle is shown.
    virtual void ShowFleetBattleScreen() {}
    // The fleet-battle screen as every battle starts it: both selection panels in their places, every
    // blip hidden at its place.
    virtual void ResetFleetBattleScreen() {}
    // The enemy's station or carrier takes the first battleship blip a little higher.
    virtual void RaiseEnemyFlagshipBlip() {}
    // Shows or hides the fleet-battle screen's labels for the visually impaired by the mode.
    virtual void UpdateFleetBattleBlindLabels() {}
    // Redraws the shield bars of the two selected ships.
    virtual void UpdateFleetShieldBars() {}
    // Ends the battle on screen: opens the screen's close lock and closes it.
    virtual void CloseFleetBattleScreen() {}
};

// The view the combat screens installed at start-up, or one that draws nothing until they do.
CombatView& CombatScreens();
// Puts `view` behind CombatScreens() (not owned) and returns what stood there (nullptr for the
// do-nothing one); nullptr gives the do-nothing one back.
CombatView* InstallCombatView(CombatView* view);

// What the combat rules leave to the screens to decide, each called at its moment. Each starts as
// the rules' own decision, which a run without screens keeps; the combat screens install theirs and
// a stand-in (a headless run, a test) decides one for a while through a DecisionStandIn
// (shell/ServiceSlot.h).
struct CombatDecisions {
    // Whether the enemy's ship picture is installed without the firing picture of its gun: the enemy
    // then fights without guns, with or without a screen to show it. The rules' own: it is not.
    Decision<bool()> enemyFiringPictureMissing{[] { return false; }};
    // The enemy bar slot (4..12, never its guns, missiles or ECM) the player picked on the
    // target-ship panel, as "Duelist" asks for it, or 0 when the panel closed without a pick (as
    // without screens).
    Decision<int32_t()> pickEnemyAbility{[] { return int32_t{0}; }};
    // The whole encounter of a fight that starts outside a combat screen: FightEncounterOnScreens
    // unless a stand-in fights it its own way.
    Decision<void(const EncounterAnnouncement&)> fightEncounter{FightEncounterOnScreens};
    // One step of the enemy's priority list, as the enemy's turn takes it: ResolveEnemyAction unless
    // a stand-in watches which skills the enemy asks for.
    Decision<void(int32_t skill)> performEnemyAction{ResolveEnemyAction};
};
// The decisions in force; assigning CombatDecisions{} gives back the rules' own.
CombatDecisions& CombatDecisionsInForce();

// Every encounter fought by `fight` in place of the combat screen while it lives.
class EncounterStandIn : public DecisionStandIn<void(const EncounterAnnouncement&)> {
public:
    explicit EncounterStandIn(const std::function<void(const EncounterAnnouncement&)>& fight)
        : DecisionStandIn(CombatDecisionsInForce().fightEncounter, fight)
    {
    }
};
