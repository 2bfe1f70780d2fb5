// A captain of the Federation at the governor's seat of a Federation system, for the governor
// screen and the talks with him.
#pragma once

#include "ships/ShipDealerTest.h"
#include "state/records/PlayerRecord.h"


inline constexpr int32_t Seat = 2;

class GovernorTest : public ShipDealerTest {
protected:
    void SetUp() override
    {
        ShipDealerTest::SetUp();
        PlayerShip[Ship::Location] = Seat;
        Locations[1][Seat][Loc::Owner] = Fac::Federation;
        Locations[1][Seat][Loc::GovernorFaction] = 0;
        Player[PlayerF::Race] = Fac::Federation;
        Player[PlayerF::Faction] = Fac::Federation;
        Player[PlayerF::MarriageSystem] = 0;
        Player[PlayerF::Gender] = 1;
        PlayerName = "Ada Vance";
        for (int32_t g = 1; g <= Fac::OwnFaction; ++g)
            for (int32_t w = 0; w <= Fac::OwnFaction; ++w) Factions[g][Fac::AtWar(w)] = 0;
    }
    static int32_t& Popularity() { return Locations[1][Seat][Loc::GovernorPopularity]; }
    static int32_t& Wait() { return Locations[1][Seat][Loc::GovernorWait]; }
    static void SetOwner(int32_t owner)
    {
        StarSystems[1][Sys::Owner] = owner;
        Locations[1][Seat][Loc::Owner] = owner;
    }
};
