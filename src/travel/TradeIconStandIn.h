// Until the travel screen's icon bar comes, the one icon of it that opens the trade window, at the
// bottom left of both layouts. It steps back for the icon bar: a screen that already has its trade
// icon ("Interface14") gets none.
#pragma once

void AddTradeIconStandIn();
