// What the combat rules and the rest of the game ask of the combat screens: their redraws, the
// encounter that leads into a ship combat, the fleet battle and the player's pick of an enemy
// ability. All of it goes through one CombatView (below); the free functions pass their call on to
// the view installed. The forms themselves live in Screen_ShipCombat.h, Screen_ShipWavesAttacking.h
// and Screen_TargetShip.h.
#pragma once

#include <cstdint>
#include <string>

// What follows the set-up of every combat before its screen opens: the mission window out of the
// fight's way, the combat's opening (combat/CombatSetup.h) and the screen drawn.
void PrepareCombatScreen();
// Puts the combat screen back as a new combat needs it: bar and effect panels hidden, the
// end-turn label enabled, no message pending.
void ClearCombatScreen();
// Loads the pictures of both ships and their volleys for the combat that was just set up.
void LoadCombatShipPictures();
// Whether the enemy's ship picture is installed without the firing picture of its gun: the enemy
// then fights without guns, with or without a screen to show it.
bool EnemyFiringPictureMissing();
// Draws the whole combat screen before it is shown.
void RefreshCombatScreen();
// Shows the combat screen of the layout in use modally until the fight ends.
void ShowCombatScreen();
// Ends the fight on screen: opens the combat screen's close lock and closes the one in use.
void CloseCombatScreen();

// Redraws of parts of the combat screen, called by the combat rules after they change what the
// part shows.
void UpdateAbilityBar();
void UpdateAbilityBarHints();
void UpdateActiveEffectIcons();
void UpdateShieldBars();
void UpdateMissileCounters();
void UpdateActionPointDisplay();
void ArrangeCombatScene();
// The texts of the mode for the visually impaired; the screens that switch the mode call it too.
void UpdateCombatBlindLabels();
// Redraws the target-ship ability panel from the enemy's bar, ship and the effects in force.
void RefreshTargetShipAbilities();
// Posts a message on the player's or the enemy's panel and starts that panel's timer, which hides
// it again. The caller writes the matching log line.
void ShowPlayerMessage(const std::string& topic, const std::string& text);
void ShowEnemyMessage(const std::string& topic, const std::string& text);
// Starts the enemy panel's timer without a new message: an enemy action that only writes to the
// log still makes the enemy's turn wait for the tick.
void StartEnemyMessageTimer();
// A hit on that ship's shields: its shield-hit picture for the span of its shield timer.
void ShowPlayerShieldHit();
void ShowEnemyShieldHit();
// A shot of that ship: its firing picture until its gun timer has run a whole period after the
// latest shot.
void ShowPlayerGunFire();
void ShowEnemyGunFire();
// The reinforcement radars of both sides, from their countdowns and reinforcement effects.
void UpdateReinforcementRadar();
// Hides the combat screen's info panel once the combat is decided.
void HideCombatInfoPanel();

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

// The encounter, for every fight that starts outside a combat screen, after StartShipCombat: the
// encounter sound, the announcement, the special event's intro, the first drawing of the combat
// screen, then the combat screen shown modally while the travel screen and the flight window make
// way for it (unless the announcement says otherwise), and both shown again. The outcome is left in
// PlayerShip and EnemyShip field 1; what it costs or earns is the caller's.
void RunEncounterCombat(const EncounterAnnouncement& announcement);
// The encounter's sound and its announcement box, as the encounter starts with them.
void AnnounceEncounter(const EncounterAnnouncement& announcement);

// The enemy bar slot (4..12, never its guns, missiles or ECM) the player picked on the target-ship
// panel, as "Duelist" asks for it, or 0 when the panel closed without a pick.
int32_t PickEnemyAbility();

// Redraws the whole fleet-battle screen from the fleet tables and the selections before it is shown.
void RefreshFleetBattle();
// Shows the fleet-battle screen modally for one battle; FleetBattleWon holds the outcome afterwards.
void ShowFleetBattleScreen();
// The fleet-battle screen as every battle starts it: both selection panels in their places, every
// blip hidden at its place.
void ResetFleetBattleScreen();
// The enemy's station or carrier takes the first battleship blip a little higher.
void RaiseEnemyFlagshipBlip();
// Shows or hides the fleet-battle screen's labels for the visually impaired by the mode.
void UpdateFleetBattleBlindLabels();
// Redraws the shield bars of the two selected ships.
void UpdateFleetShieldBars();
// Ends the battle on screen: opens the screen's close lock and closes it.
void CloseFleetBattleScreen();

// The turn's marks on both layouts of the combat screen: the "End this turn" label, and the lit
// end-turn and popup-close pictures put out when the player's turn ends.
void EnableEndTurn(bool enabled);
void PutOutCombatHover();
// Copies both message panels and both ship pictures of the normal layout into the large one.
void MirrorCombatPanels();

// The combat log window TForm34: the combat screen's link shows it in front and the combat screen's
// close closes it. It follows the combat log as the rules write it (combat/CombatLog.h).
void ShowCombatLogWindow();
void CloseCombatLogWindow();
void ShowCombatLogLine(const std::string& text, uint32_t colour);
void ClearCombatLogWindow();


// What stands behind every call above. The combat screens install theirs once they exist; until
// then each member does what a run without screens needs, so a fight runs from the rules alone, no
// form created. Stand-ins (headless runs, tests) install themselves the same way, in place of what
// they found, and put it back when they go.
class CombatView {
public:
    virtual ~CombatView() = default;

    // The ship-combat screen (both layouts), its log window and its target-ship panel: the calls of
    // the same names above. They show the fight; without them it is played from the rules alone.
    virtual void ClearCombatScreen() {}
    virtual void LoadCombatShipPictures() {}
    virtual void RefreshCombatScreen() {}
    virtual void ShowCombatScreen() {}
    virtual void CloseCombatScreen() {}
    virtual void UpdateAbilityBar() {}
    virtual void UpdateAbilityBarHints() {}
    virtual void UpdateActiveEffectIcons() {}
    virtual void UpdateShieldBars() {}
    virtual void UpdateMissileCounters() {}
    virtual void UpdateActionPointDisplay() {}
    virtual void ArrangeCombatScene() {}
    virtual void UpdateCombatBlindLabels() {}
    virtual void RefreshTargetShipAbilities() {}
    virtual void ShowPlayerMessage(const std::string&, const std::string&) {}
    virtual void ShowEnemyMessage(const std::string&, const std::string&) {}
    virtual void StartEnemyMessageTimer() {}
    virtual void ShowPlayerShieldHit() {}
    virtual void ShowEnemyShieldHit() {}
    virtual void ShowPlayerGunFire() {}
    virtual void ShowEnemyGunFire() {}
    virtual void UpdateReinforcementRadar() {}
    virtual void HideCombatInfoPanel() {}
    virtual void EnableEndTurn(bool) {}
    virtual void PutOutCombatHover() {}
    virtual void MirrorCombatPanels() {}
    virtual void ShowCombatLogWindow() {}
    virtual void CloseCombatLogWindow() {}
    virtual void ShowCombatLogLine(const std::string&, uint32_t) {}
    virtual void ClearCombatLogWindow() {}

    // The enemy's firing picture, the pick on the target-ship panel and the fleet-battle screen: the
    // calls of the same names above. Without screens the enemy keeps its guns, no ability is picked
    // and no fleet battle is shown.
    virtual bool EnemyFiringPictureMissing() const { return false; }
    virtual int32_t PickEnemyAbility() { return 0; }
    virtual void RefreshFleetBattle() {}
    virtual void ShowFleetBattleScreen() {}
    virtual void ResetFleetBattleScreen() {}
    virtual void RaiseEnemyFlagshipBlip() {}
    virtual void UpdateFleetBattleBlindLabels() {}
    virtual void UpdateFleetShieldBars() {}
    virtual void CloseFleetBattleScreen() {}

    // The whole encounter of RunEncounterCombat. The screens keep this sequence; a stand-in decides
    // the fight its own way.
    virtual void FightEncounter(const EncounterAnnouncement& announcement);
    // One step of the enemy's priority list, as the enemy's turn takes it: ResolveEnemyAction
    // (combat/EnemyActions.h). A stand-in watches which skills the enemy asks for.
    virtual void PerformEnemyAction(int32_t skill);
};

// The view the combat screens installed at start-up, or one that does nothing until they do.
CombatView& CombatScreens();
// Puts `view` behind CombatScreens() (not owned) and returns what stood there (nullptr for the
// do-nothing one); nullptr gives the do-nothing one back.
CombatView* InstallCombatView(CombatView* view);
