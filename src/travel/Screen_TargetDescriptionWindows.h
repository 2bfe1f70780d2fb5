// The travel screen's target, or the background story, in the info window, and the target in the
// galaxy system window while that one is open alone (TradeView::ShowTargetDescription).
#pragma once

class TForm35;
class TForm37;

void ShowTargetDescription(TForm35& info, TForm37& galaxyInfo);
