// A trader's career played through the real screens: a new game from the start menu and a trade
// run through a wormhole to the next system's best market.
#include "careers/CareerPlay.h"

#include "combat/EncounterStandIn.h"
#include "platform/Image.h"
#include "shell/Screen_StartMenu.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "travel/Screen_Travel.h"

#include <string>

namespace {

constexpr int32_t TraderProfession = 1;
constexpr int32_t RunQuantity = 100;  // the trade window's largest step

// What the trade run buys where it starts and where it sells it.
struct TradeRun {
    int32_t good = 0;
    int32_t system = 0;
    int32_t planet = 0;
};

bool IsMarket(int32_t system, int32_t location)
{
    const TDataRow& place = Locations[system][location];
    return place[Loc::Exists] > 0 && place[Loc::Kind] >= 1 && place[Loc::AsteroidField] == 0;
}

int32_t Wormhole(int32_t system)
{
    for (int32_t l = 1; l <= LastLocation; ++l)
        if (Locations[system][l][Loc::Exists] > 0 && Locations[system][l][Loc::Kind] == Loc::KindWormhole) return l;
    return 0;
}

// The good with the widest margin between this market and a planet of the next system, as a
// trader who knows both markets would choose it.
TradeRun PlanTradeRun()
{
    const int32_t here = PlayerShip[Ship::System];
    const int32_t at = PlayerShip[Ship::Location];
    TradeRun best;
    best.system = Locations[here][Wormhole(here)][Loc::Destination];
    int32_t bestMargin = 0;
    for (int32_t l = 1; l <= LastLocation; ++l) {
        if (!IsMarket(best.system, l) || Locations[best.system][l][Loc::Owner] != Player[PlayerF::Faction]) continue;
        for (int32_t g = 1; g <= LastTradeGood; ++g) {
            const int32_t margin = LocationPrices[best.system][l][g] - LocationPrices[here][at][g];
            const bool affordable = LocationPrices[here][at][g] * RunQuantity <= Player[PlayerF::Credits];
            if (LocationStock[here][at][g] >= RunQuantity && affordable && margin > bestMargin) {
                bestMargin = margin;
                best.good = g;
                best.planet = l;
            }
        }
    }
    return best;
}

class TraderCareer : public CareerPlay {};

TEST_F(TraderCareer, ANewGameFromTheStartMenuAndATradeRunBetweenTwoSystems)
{
    ReplaceEncounterCombat([](const EncounterAnnouncement&) {});
    TForm2* travel = TravelScreenInUse();
    TradeRun run;
    int32_t startCredits = 0;
    int32_t creditsBeforeSale = 0;
    int32_t salePrice = 0;
    NewCaptain("Interface4", TraderProfession);
    Then([&] {
        EXPECT_EQ(GameDate, 1);
        startCredits = Player[PlayerF::Credits];
        EXPECT_GT(startCredits, 0);
        run = PlanTradeRun();
        ASSERT_GT(run.good, 0);
    });
    // Buys a hundred where the game begins.
    Click(*travel->TravelIcon[TravelIconTrade])
        .Then([&] { script.Click("Form33", "GoodPrice" + std::to_string(run.good)); })
        .Click("Form33", "Label22")
        .Click("Form33", "BuyLabel")
        .Then([&] {
            EXPECT_EQ(PlayerCargo[run.good], RunQuantity);
            EXPECT_LT(Player[PlayerF::Credits], startCredits);
        })
        .Click("Form33", "CloseLabel");
    // Through the wormhole to the next system and on to the planet that pays best.
    Then([&] { script.DoubleClick("Form2", "Pic_Planet" + std::to_string(Wormhole(PlayerShip[Ship::System]))); });
    Then([&] {
        script.DoubleClick("Form2", "Pic_Planet" + std::to_string(PlayerShip[Ship::Location]));
    });
    Then([&] {
        EXPECT_EQ(PlayerShip[Ship::System], run.system);
        EXPECT_GT(GameDate, 1) << "a jump takes days";
        // The markets have moved during the jump: the trader sells where the good pays most now.
        for (int32_t l = 1; l <= LastLocation; ++l)
            if (IsMarket(run.system, l) && Locations[run.system][l][Loc::Owner] == Player[PlayerF::Faction] &&
                LocationPrices[run.system][l][run.good] > LocationPrices[run.system][run.planet][run.good])
                run.planet = l;
        script.DoubleClick("Form2", "Pic_Planet" + std::to_string(run.planet));
    });
    Then([&] {
        EXPECT_EQ(PlayerShip[Ship::Location], run.planet);
    });
    Then([&] {
        creditsBeforeSale = Player[PlayerF::Credits];
        salePrice = LocationPrices[run.system][run.planet][run.good];
    });
    Click(*travel->TravelIcon[TravelIconTrade])
        .Then([&] { script.Click("Form33", "GoodPrice" + std::to_string(run.good)); })
        .Click("Form33", "SellAllLabel")
        .Click("Form33", "CloseLabel")
        .Then([&] {
            EXPECT_EQ(PlayerCargo[run.good], 0);
            EXPECT_EQ(Player[PlayerF::Credits], creditsBeforeSale + RunQuantity * salePrice) << "sold at the market's price";
        });
    Then([&] { script.CloseWindow(); });
    boxes.Answer("FMessage4", 1);

    Form1->Interface6Click(*Form1->Interface6);
}

} // namespace
