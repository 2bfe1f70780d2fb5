// What the crew combat rules and the boarding ask of the crew combat screen TForm22. A plain
// service header: the form lives in crew/Screen_CrewCombat.h, and installs itself behind these
// calls when it is created. Until then every call does nothing, so a fight without a window runs
// from the rules alone; a headless boarding installs its own player behind them.
#pragma once

// Redraws crews, counts and the areas of the enemy ship from the crew combat state.
void UpdateCrewCombatScreen();
// Shows the crew combat screen modally until the fight ends.
void ShowCrewCombatScreen();
// Ends the fight on screen: opens the close lock and closes the crew combat screen.
void CloseCrewCombatScreen();

// What stands behind the calls above; each does nothing unless overridden.
class CrewCombatScreen {
public:
    virtual ~CrewCombatScreen() = default;
    virtual void Update() {}
    // Returns when the fight has ended.
    virtual void Show() {}
    virtual void Close() {}
};
// Puts `screen` behind the calls (not owned) and returns what stood there; nullptr leaves nothing.
CrewCombatScreen* InstallCrewCombatScreen(CrewCombatScreen* screen);
