// What the crew combat rules and the boarding ask of the crew combat screen TForm22. A plain
// service header: the form lives in crew/Screen_CrewCombat.h.
#pragma once

// Redraws crews, counts and the areas of the enemy ship from the crew combat state.
void UpdateCrewCombatScreen();
// Shows the crew combat screen modally until the fight ends.
void ShowCrewCombatScreen();
// Ends the fight on screen: opens the close lock and closes the crew combat screen.
void CloseCrewCombatScreen();
