// A running game in which the player leads the own faction: system 3 (Hope, agricultural) and
// system 8 (Finis, a local capital) belong to it, set up as a system that has just joined; the
// ship is docked in system 1. Message boxes and story pages are answered and recorded.
#pragma once

#include "ships/OwnFaction.h"
#include "ships/ShipDealerTest.h"
#include "simulation/FactionWar.h"
#include "state/GameData_Economy.h"
#include "state/records/PlayerRecord.h"

#include <cstdint>

class OwnFactionTest : public ShipDealerTest {
protected:
    static constexpr int32_t Hope = 3;
    static constexpr int32_t Finis = 8;

    void SetUp() override
    {
        ShipDealerTest::SetUp();
        Factions[Fac::OwnFaction][Fac::Exists] = 1;
        Factions[Fac::OwnFaction][Fac::OwnCapital] = Finis;
        FactionNames[Fac::OwnFaction][Fac::TextLongName] = "Free Worlds";
        FactionNames[Fac::OwnFaction][Fac::TextShortName] = "FW";
        Player[PlayerF::Faction] = Fac::OwnFaction;
        for (int32_t s : {Hope, Finis}) Join(s);
        ManagedSystem = Hope;
    }

    // The system joins the own faction with its starting values.
    static void Join(int32_t s)
    {
        StarSystems[s][Sys::Owner] = Fac::OwnFaction;
        for (int32_t l = 1; l <= LastLocation; ++l)
            if (Locations[s][l][Loc::Exists] > 0) Locations[s][l][Loc::Owner] = Fac::OwnFaction;
        SetUpOwnFactionSystem(s);
    }

    static TDataRow& System(int32_t s) { return StarSystems[s]; }

    // Runs the daily update once, on which system s settles its week and no other system does.
    static void RunToSettlement(int32_t s)
    {
        for (int32_t t = 1; t <= LastSystem; ++t) System(t)[Sys::WeeklyDayCounter] = 0;
        System(s)[Sys::WeeklyDayCounter] = 6;
        UpdateOwnFactionSystems();
    }
};
