// The mode for the visually impaired adds text labels to the main screens. Whoever switches the
// mode (the settings screen, the faction screen, the travel and ship purchase screens) calls this
// afterwards.
#pragma once

// Runs the label updater of every screen that has one, in the order travel, combat, skill tree,
// faction, ship purchase, equipment. Each screen adds its updater here when it is built.
void ApplyBlindModeChange();

// Switches the mode off: the combat messages go back to their default pace, the information box
// says so, and every screen's labels follow.
void SwitchBlindModeOff();
// The switch of the screens that offer both ways: off at once, or on after the player agrees.
void ToggleBlindMode();
