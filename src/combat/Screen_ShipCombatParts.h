// What the files of the combat screen share among themselves.
#pragma once

#include "combat/Screen_CombatScreensView.h"

#include <cstdint>
#include <functional>
#include <string>

class TForm15;
struct SkillPopupText;

// Runs `each` for the normal layout and then the large one: the normal layout is the master copy
// and the large one gets the same values.
void ForBothCombatLayouts(const std::function<void(TForm15&)>& each);

// Fills the skill popup of both layouts and shows the one in use, at the place for an explanation
// from an effect icon or from the bar (the target-ship panel's place too).
void ShowCombatSkillPopup(const SkillPopupText& text, bool fromIcon);

// The height of a ship drawn small (the smaller ship, or both at long range).
inline constexpr int SmallShipHeight = 80;
// Sizes and places both ships' pictures in their panels: both small at long range, otherwise the
// smaller ship small and the other large.
void PlaceCombatShips(bool longRange);
