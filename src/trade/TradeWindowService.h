// The trade window as the rules and the other screens reach it. A plain service header: the form
// lives in trade/Screen_TradeScreenMoveable.h.
#pragma once

bool TradeWindowVisible();
// Shows the window with its panel, filled, without waiting for it.
void ShowTradeWindow();
// Closes the window as its close box does.
void CloseTradeWindow();
// A modal screen of the place opens: an open window closes and that screen shows it again
// (ReopenTradeWindow).
void SetTradeWindowAside();
// That screen comes to the front: the window set aside for it shows again, with its sound.
void BringBackTradeWindowSetAside();
// The travel screen's trade icon: closes an open window, then, unless the ship's place refuses to
// trade, opens it again at ten units a click when no step was chosen yet.
void OpenTradeWindow();
