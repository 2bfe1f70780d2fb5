// The outlaw's careers play fights as well: whenever a ship combat or a fleet battle waits for the
// player, the captain fires his guns while the action points last and then ends the turn, and in a
// fleet battle he attacks the enemies himself one by one.
#pragma once

#include "careers/CareerPlay.h"

class OutlawPlay : public CareerPlay {
protected:
    void SetUp() override;
};
