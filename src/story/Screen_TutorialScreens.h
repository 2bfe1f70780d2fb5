// What the tutorial's steps show and hide on the screens they guide: the instruction panels and
// the blinking click markers, by screen. Only the tutorial's own units use it, and those that play
// the tutorial as a player does (the walk in a real window, the tests).
#pragma once

#include "shell/Screen_TutorialPanel.h"

#include <cstdint>
#include <string>
#include <vector>

class Control;
class Image;

// The click markers blinking now on the screens the tutorial guides; one while a step points.
std::vector<Image*> BlinkingClickMarkers();

// The travel screen of the layout in use. Marker 2 is the second, opposite arrow.
void ShowTravelStep(const std::string& explanation, const std::string& instruction);
void PointTravelMarker(const Control& target, int marker = 1, MarkerSide side = MarkerSide::Above);
void PointTravelMarker(const std::string& controlName, int marker = 1, MarkerSide side = MarkerSide::Above);
// At a location's picture on the system map, beside it on that side.
void PointTravelMarkerAtLocation(int32_t location, int marker = 1, MarkerSide side = MarkerSide::Right);
// Both markers hidden and stopped, panel and minimized panel hidden.
void HideTravelStep();

// The trade window: its marker, its instructions on the travel screen's panel. The window cannot
// be dragged during the tutorial, so the step puts it beside the panel, whose "Cancel tutorial"
// it would otherwise cover.
void ShowTradeStep(const std::string& explanation, const std::string& instruction);
void PointTradeMarker(const std::string& controlName);
void HideTradeStep();

// The missions screen.
void ShowMissionsStep(const std::string& explanation, const std::string& instruction);
void PointMissionsMarker(const Control& target);
void HideMissionsStep();

// The combat screen of the layout in use.
void ShowCombatStep(const std::string& explanation, const std::string& instruction);
void PointCombatMarker(const Control& target);
void HideCombatMarker();
void HideCombatStep();
