/*
 * Tests the shipyard: which ships a yard sells for the faction that rules the location, how the
 * trade-in of the old ship enters the price, and what TradeInShip and TopUpCrew change or leave
 * alone. CheckShipPurchase judges a purchase and TradeInShip carries it out; the screen tests go
 * through Form19, lining up clicks before ShowShipyard plays them. PlayerShip, Player and the
 * mission boards are global, so the old ship and its equipment must be set before a trade-in value
 * is asked for.
 */
#include "ships/ShipDealerTest.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "ships/EquipmentOffers.h"
#include "ships/Screen_ShipDealers.h"
#include "ships/ShipPurchase.h"
#include "ships/Screen_ShipPurchase.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/Money.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int32_t Dart = 21;
constexpr int32_t Shadowcat = 6;
constexpr int32_t Starwolf = 1;
constexpr int32_t Galaxy = 14;

class ShipPurchaseTest : public ShipDealerTest {};

TEST_F(ShipPurchaseTest, YardsSellTheShipsOfTheFactionRulingTheLocation)
{
    const struct {
        int32_t owner;
        int32_t ownSide;  // the ships the own faction uses
        // Ship classes in slot order, 0 for an empty slot; a location with owner 0 gives a list of
        // zeros.
        ShipyardOffers offers;
    } cases[] = {
        {1, 0, {21, 3, 5, 6, 7, 0, 9, 11, 0, 27, 14, 0}},
        {2, 0, {1, 2, 5, 6, 20, 0, 9, 11, 0, 13, 14, 15}},
        {3, 0, {1, 2, 5, 6, 8, 0, 9, 11, 0, 13, 14, 15}},
        {4, 0, {2, 4, 0, 8, 0, 0, 13, 22, 0, 18, 25, 20}},
        {Fac::OwnFaction, 4, {2, 4, 0, 8, 0, 0, 13, 22, 0, 18, 25, 20}},
        {Fac::OwnFaction, Fac::OwnFaction, {1, 2, 5, 6, 20, 0, 9, 11, 0, 13, 14, 15}},
        {0, 0, {}},
    };
    for (const auto& c : cases) {
        DockAt(c.owner);
        // Written for every row, as the own faction's yard sells by this side: with 4 it has the
        // list of owner 4, with OwnFaction that of owner 2.
        Factions[Fac::OwnFaction][Fac::OwnSide] = c.ownSide;
        EXPECT_EQ(GetShipyardOffers(ShipyardFaction()), c.offers) << c.owner << " " << c.ownSide;
        RefreshShipPurchaseScreen();
        for (int32_t slot = 1; slot <= ShipyardSlots; ++slot)
            EXPECT_EQ(Form19->Pic_Ship[size_t(slot)]->Tag, c.offers[size_t(slot - 1)]) << c.owner << " " << slot;
        EXPECT_EQ(Form19->Label20->Caption(), ShipyardFaction() == 4 ? "Capital-class" : "Cruiser-class:");
    }
}

TEST_F(ShipPurchaseTest, TheTradeInPaysForTheNewShipAndAnyRestIsPaidOut)
{
    const struct {
        int32_t oldShip;
        int32_t newShip;
        int32_t creditsAboveDue;  // credits less what the yard asks
        ShipPurchaseRefusal refusal;
    } cases[] = {
        {Starwolf, Galaxy, 0, ShipPurchaseRefusal::None},
        {Starwolf, Galaxy, -1, ShipPurchaseRefusal::NotEnoughMoney},
        {Galaxy, Dart, 0, ShipPurchaseRefusal::None},  // the trade-in is worth more than a Dart
        {Dart, Dart, 1'000'000, ShipPurchaseRefusal::AlreadyOwned},
        {Dart, 0, 1'000'000, ShipPurchaseRefusal::NoShip},
    };
    for (const auto& c : cases) {
        PlayerShip[Ship::ShipClass] = c.oldShip;
        FitStandardEquipment();
        // Negative when the old ship is worth more than the new one. With due = -300 the player
        // needs 0 credits, the balance is 0, and the purchase leaves 300 more, as credits - due
        // adds the difference.
        const int32_t due = GetShipClassValue(c.newShip, ShipAttr::Price) - GetShipTradeInValue();
        Player[PlayerF::Credits] = std::max(0, due) + c.creditsAboveDue;
        EXPECT_EQ(CheckShipPurchase(c.newShip), c.refusal) << c.oldShip << " -> " << c.newShip;
        if (c.refusal != ShipPurchaseRefusal::None) continue;
        const int32_t credits = Player[PlayerF::Credits];
        EXPECT_EQ(ShipPurchaseBalance(c.newShip), std::max(0, due));
        TradeInShip(c.newShip, Fac::Federation);
        EXPECT_EQ(Player[PlayerF::Credits], credits - due) << c.oldShip << " -> " << c.newShip;
    }
    // Keeps the Galaxy to Dart row meaningful: if the prices drew closer, due might turn positive
    // and nothing would test the payout.
    EXPECT_LT(GetShipClassValue(Dart, ShipAttr::Price), GetShipClassValue(Galaxy, ShipAttr::Price) / 3)
        << "the case of a trade-in above the price needs a cheap new ship";
}

TEST_F(ShipPurchaseTest, ANewShipHasFullShieldsStandardEquipmentAndTheCrewItNeeds)
{
    PlayerShip[Ship::ShipClass] = Dart;
    // These fields are set away from the values a new ship gets, so that one left untouched shows
    // up below.
    PlayerShip[Ship::GunType] = 3;
    PlayerShip[Ship::CargoUpgrade] = CargoUpgrades::ShieldUnit;
    PlayerShip[Ship::Shields] = 1;
    PlayerShip[Ship::Crewmen] = 3;
    PlayerShip[Ship::Officers] = 1;
    PlayerShip[Ship::Pirates] = 0;
    PlayerShip[Ship::Marines] = 40;  // marines do not fly a ship
    PlayerCargo[2] = 5000;           // more than any hold: the cargo stays all the same
    ActiveMission[Mission::Present] = 1;
    ActiveMission[Mission::Reward] = 12'345;
    for (int32_t system = 1; system <= LastSystem; ++system)
        for (int32_t slot = 1; slot <= LastMissionSlot; ++slot) {
            MissionBoards[system][slot][Mission::Present] = 1;
            // New offers may take the same slots, so a filled slot proves nothing; only Present
            // together with this reward shows an offer that was not replaced.
            MissionBoards[system][slot][Mission::Reward] = -1;  // marks the offers of the old ship
        }

    TradeInShip(Galaxy, Fac::OuterRim);
    EXPECT_EQ(PlayerShip[Ship::ShipClass], Galaxy);
    EXPECT_EQ(PlayerShip[Ship::Faction], Fac::OuterRim);
    EXPECT_EQ(PlayerShip[Ship::ShipyardFaction], Fac::OuterRim);
    EXPECT_EQ(PlayerShip[Ship::Shields], GetShipClassValue(Galaxy, ShipAttr::MaxShields));
    // The options are read after the trade-in and so belong to the Galaxy.
    EXPECT_EQ(PlayerShip[Ship::GunType], GetUpgradeOptions(EquipmentCategory::Guns)[0]);
    EXPECT_EQ(PlayerShip[Ship::MissileType], GetUpgradeOptions(EquipmentCategory::Missiles)[0]);
    EXPECT_EQ(PlayerShip[Ship::CargoUpgrade], 0);
    EXPECT_EQ(PlayerShip[Ship::CargoCapacity], GetCargoCapacity(Galaxy, 0));
    EXPECT_EQ(PlayerCargo[2], 5000);
    EXPECT_EQ(ActiveMission[Mission::Reward], 12'345);
    for (int32_t system = 1; system <= LastSystem; ++system)
        for (int32_t slot = 1; slot <= LastMissionSlot; ++slot)
            EXPECT_FALSE(MissionBoards[system][slot][Mission::Present] == 1 &&
                         MissionBoards[system][slot][Mission::Reward] == -1)
                << "an offer for the old ship stays on board " << system << " slot " << slot;

    const int32_t minimum = GetShipClassValue(Galaxy, ShipAttr::MinCrew);
    ASSERT_GT(minimum, 4);
    // Crewmen, officers and pirates count, 3 + 1 + 0 = 4, the 40 marines do not. If the Galaxy
    // needed 100, TopUpCrew would hire 96, which makes 99 crewmen and 1 officer.
    EXPECT_EQ(TopUpCrew(), minimum - 4);
    EXPECT_EQ(PlayerShip[Ship::Crewmen], minimum - 1);
    EXPECT_EQ(PlayerShip[Ship::Marines], 40);
    EXPECT_EQ(TopUpCrew(), 0);

    PlayerShip[Ship::Crewmen] = 5000;
    TradeInShip(Dart, Fac::Federation);
    EXPECT_EQ(TopUpCrew(), 0);
    EXPECT_EQ(PlayerShip[Ship::Crewmen], 5000) << "a crew above the new maximum stays";
}

TEST_F(ShipPurchaseTest, APlayerBuysAShipAtTheYard)
{
    PlayerShip[Ship::ShipClass] = Dart;
    FitStandardEquipment();
    // No crew at all, so the purchase has to hire and brings up the "New crewmen!" box.
    PlayerShip[Ship::Crewmen] = 0;
    Player[PlayerF::Credits] = 10'000'000;
    // Without this prepared answer the question counts as refused, as the next test relies on.
    boxes.Answer("FMessage4", 1);
    Click("Form19", "Pic_Ship4")
        .Click("Form19", "Label35")
        .Click("Form19", "Pic_Ship6")  // empty: the details stay on the ship bought
        .Click("Form19", "Label35")    // and "Buy" does nothing
        .Click("Form19", "Pic_Ship4")
        .Click("Form19", "Label35")
        .Click("Form19", "Label36");
    ShowShipyard();
    EXPECT_EQ(PlayerShip[Ship::ShipClass], Shadowcat);
    EXPECT_EQ(PlayerShip[Ship::Crewmen], GetShipClassValue(Shadowcat, ShipAttr::MinCrew));
    EXPECT_EQ(Form19->Label2->Caption(), GetShipClassName(Shadowcat));
    // Three clicks on "Buy" give four boxes: three for the purchase, none at the empty slot and
    // "N/A" for the ship already owned.
    EXPECT_EQ(boxes.Topics(),
              (std::vector<std::string>{"Purchase ship?", "Congratulations!", "New crewmen!", "N/A"}));
    EXPECT_EQ(boxes[0].text, "Do you really wish to buy this ship (" + GetShipClassName(Shadowcat) + ") ?");
    EXPECT_FALSE(Form19->Visible());
}

TEST_F(ShipPurchaseTest, ANoToTheQuestionChangesNothing)
{
    const TDataRow ship = PlayerShip;
    const int32_t credits = Player[PlayerF::Credits] = 10'000'000;
    Click("Form19", "Pic_Ship3").Click("Form19", "Label35").Click("Form19", "Label36");
    ShowShipyard();
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Purchase ship?"}));
    EXPECT_EQ(PlayerShip, ship);
    EXPECT_EQ(Player[PlayerF::Credits], credits);
}

TEST_F(ShipPurchaseTest, TheDetailsShowPriceTradeInAndBalance)
{
    PlayerShip[Ship::ShipClass] = Galaxy;
    FitStandardEquipment();
    RefreshShipPurchaseScreen();
    ShowShipForSale(1);  // a Dart, worth less than the Galaxy taken in
    EXPECT_EQ(Form19->Label29->Caption(), "$ " + FormatMoney(GetShipClassValue(Dart, ShipAttr::Price)));
    EXPECT_EQ(Form19->Label31->Caption(), "$ " + FormatMoney(GetShipTradeInValue()));
    EXPECT_EQ(Form19->Label33->Caption(), "$ 0");
    EXPECT_EQ(Form19->Label6->Caption(), "Fighter");
    EXPECT_EQ(Form19->Label11->Caption(), std::to_string(GetShipClassValue(Dart, ShipAttr::Cargo)) + " U");

    BlindMode = 1;
    UpdateShipPurchaseBlindLabels();
    EXPECT_EQ(Form19->BlindCompatibility_Label[2]->Caption(), GetShipClassName(Dart) + " fighter");
    // Label n + 1 belongs to slot n: label 2 names the Dart in slot 1 and label 7 the empty slot
    // 6.
    EXPECT_EQ(Form19->BlindCompatibility_Label[7]->Caption(), "Not available");
    EXPECT_TRUE(Form19->BlindCompatibility_Label[1]->Visible());
    // Changing BlindMode alone hides nothing; the labels follow at the next update call.
    BlindMode = 0;
    UpdateShipPurchaseBlindLabels();
    EXPECT_FALSE(Form19->BlindCompatibility_Label[2]->Visible());
}

void ShowYard()
{
    // The refresh fills the slots from the yard docked at, so it must come before slot 2 is
    // picked.
    RefreshShipPurchaseScreen();
    ShowShipForSale(2);
}

TEST_F(ShipPurchaseTest, ScreenshotsOfTwoYards)
{
    ShowYard();
    SaveScreenshot(*Form19, "ships_shipyard_federation");
    // The dock and BlindMode are changed before ShowYard, which draws the form from them.
    DockAt(4);
    BlindMode = 1;
    ShowYard();
    SaveScreenshot(*Form19, "ships_shipyard_dedivez_blind");
}

} // namespace
