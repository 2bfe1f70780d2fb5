// What the rules and the other subsystems ask of the travel screen and the flight window besides
// their redraws (TravelRedraw.h): making way for a fight and closing when the game is over. A
// plain service header: the forms themselves live in Screen_Travel.h and FlyTo.h.
#pragma once

// Hides the travel screen in use and the flight window while a fight is shown in their place.
void HideTravelScreenForFight();
// Shows the travel screen again, and the flight window only when it was on screen before the
// fight: a mission fight comes after the flight window has gone.
void ShowTravelScreenAfterFight();
// Closes the travel screen in use, which ends the game's run of it.
void CloseTravelScreen();
