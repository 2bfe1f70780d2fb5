// The travel screen, the hub of the game, in its normal and its large layout. Only what the world
// rules use of it so far: whether it is on screen, and the news box it opens for an item.
#pragma once

#include <cstdint>

class Form;

// The screens of the two layouts, created once at start-up; only the one of the layout in use is
// ever shown.
extern Form* Form2;
extern Form* Form2_Big;

// Either layout of the travel screen is visible.
bool TravelScreenVisible();

// Fills the news box with item 1..20 (picture, headline, body, topic by type) and shows it, only
// while the travel screen is visible.
void ShowNewsItem(int32_t newsIndex);
