/*
 * Tests the equipment dealer: which items a ship is offered by its size and category, what an
 * upgrade costs after the credit for the old item, when it is refused, and what a purchase
 * changes. Some tests call the rules directly; others line up clicks first and then call
 * ShowEquipmentDealer, which plays them before it returns. Both ways work on the globals
 * PlayerShip, Player and PlayerCargo and on the shared Form16, so the ship has to be set before
 * the options are built or the screen is refreshed.
 */
#include "ships/ShipDealerTest.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "ships/EquipmentOffers.h"
#include "ships/EquipmentUpgrade.h"
#include "ships/Screen_ShipDealers.h"
#include "ships/Screen_ShipEquipment.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/Money.h"
#include "state/records/PlayerRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace EquipmentCategory;

constexpr int32_t Starwolf = 1;  // a fighter with guns and missiles

class ShipEquipmentTest : public ShipDealerTest {
protected:
    void SetUp() override
    {
        ShipDealerTest::SetUp();
        PlayerShip[Ship::ShipClass] = Starwolf;
        // The ship class has to be set already: FitStandardEquipment takes no ship argument and
        // reads it from PlayerShip.
        FitStandardEquipment();
        PlayerShip[Ship::CargoCapacity] = GetCargoCapacity(Starwolf, 0);
        Player[PlayerF::Credits] = 10'000'000;
    }
};

TEST_F(ShipEquipmentTest, TheDealerOffersTheItemsOfTheShipsSize)
{
    const struct {
        int32_t size;
        int32_t category;
        // Entry 0 is compared with UpgradeOption[1], as the form counts its slots from 1; -1
        // stands for a slot without an item.
        UpgradeOptions offers;
    } cases[] = {
        {1, Guns, {0, 1, 2, 3, 9}},       {2, Guns, {0, 1, 6, 3, 9}},       {5, Guns, {7, 8, 6, 4, 9}},
        {1, Missiles, {0, 1, 2, 3, -1}},  {3, Missiles, {5, 6, 7, 8, -1}},  {5, Missiles, {5, 8, 9, 10, -1}},
        {4, Engine, {0, 1, 5, 4, -1}},    {3, CargoUpgrade, {0, 4, 5, 3, -1}}, {5, Targeting, {0, 2, 4, 6, 5}},
        {2, Targeting, {0, 2, 3, 4, 5}},  {5, Ecm, {0, 1, 4, 5, -1}},       {1, Ecm, {0, 1, 2, 3, -1}},
    };
    for (const auto& c : cases) {
        // There is no break, so the highest class number of the wanted size wins.
        for (int32_t type = 1; type <= LastShipClass; ++type)
            if (GetShipSizeClass(type) == c.size) PlayerShip[Ship::ShipClass] = type;
        BuildUpgradeOptions(c.category);
        for (int32_t option = 1; option <= UpgradeOptionCount; ++option)
            EXPECT_EQ(Form16->UpgradeOption[size_t(option)]->Tag, c.offers[size_t(option - 1)])
                << "size " << c.size << " category " << c.category << " option " << option;
    }
    // Looks at what the last row left on the form: its fifth offer is -1, so a new last row must
    // keep that slot empty.
    EXPECT_EQ(Form16->UpgradeOption[5]->PictureName(), "equipment_empty_slot.jpg");
}

TEST_F(ShipEquipmentTest, TheInstalledItemIsTakenBackAtHalfItsPrice)
{
    // A fighter's laser is worth 3,500, its turbo-laser 5,500 and its fusion gun 10,000.
    const struct {
        int32_t installed;
        int32_t bought;
        // Price less half the installed item's price, but at least 0. Taking a laser with a fusion
        // gun fitted gives 3,500 - 5,000 = -1,500, which becomes 0.
        int32_t cost;
        const char* shown;
    } cases[] = {
        {0, 1, 5'500 - 1'750, "3,750"},
        {2, 1, 5'500 - 5'000, "500"},
        {2, 0, 0, "0"},  // the credit above the price is not paid out, nor shown as a negative price
        {2, 2, 10'000 - 5'000, "(Currently equipped)"},  // and "Buy" refuses it
    };
    for (const auto& c : cases) {
        PlayerShip[Ship::GunType] = c.installed;
        EXPECT_EQ(UpgradeCost(Guns, c.bought), c.cost) << c.installed << " -> " << c.bought;
        BuildUpgradeOptions(Guns);
        // The argument is 0 for the laser and 1 for the turbo-laser, so it is not counted from 1
        // as UpgradeOption[] is.
        ShowUpgradeOption(c.bought);
        EXPECT_EQ(Form16->Label26->Caption(), c.shown);
    }
}

TEST_F(ShipEquipmentTest, EachRefusalLeavesCreditsAndShipAsTheyWere)
{
    const struct {
        int32_t category;
        int32_t item;
        int32_t credits;
        int32_t cargoAboard;
        UpgradeRefusal refusal;
    } cases[] = {
        {Guns, 0, 10'000'000, 0, UpgradeRefusal::AlreadyInstalled},  // even though it costs nothing
        {Guns, 1, 0, 0, UpgradeRefusal::NotEnoughMoney},
        {CargoUpgrade, 1, 10'000'000, 1, UpgradeRefusal::CargoAboard},
        {CargoUpgrade, 1, 10'000'000, 0, UpgradeRefusal::None},
    };
    for (const auto& c : cases) {
        Player[PlayerF::Credits] = c.credits;
        PlayerCargo[3] = c.cargoAboard;
        // CheckUpgrade only judges. The last row yields None, yet cargo item 0 must still be
        // installed afterwards, because the first "Buy" below is refused for that reason.
        EXPECT_EQ(CheckUpgrade(c.category, c.item), c.refusal) << c.category << " " << c.item;
    }

    // Through the screen: the box names the refusal and nothing changes.
    const TDataRow ship = PlayerShip;
    // With 5 credits and goods aboard, the second "Buy" has two grounds for refusal and must name
    // the money. The cargo box comes only after the step in the script has raised the credits.
    Player[PlayerF::Credits] = 5;
    PlayerCargo[3] = 1;
    Click("Form16", "Upgrade_Cargo")
        .Click("Form16", "Label27")
        .Click("Form16", "Label29")  // the installed cargo bay
        .Click("Form16", "UpgradeOption2")
        .Click("Form16", "Label29")  // too dear
        .Then([] { Player[PlayerF::Credits] = 10'000'000; })
        .Click("Form16", "Label29")  // goods aboard
        .Click("Form16", "Label28")  // beside the open pop-up: closes only the pop-up
        .Click("Form16", "Label28");
    ShowEquipmentDealer(false);
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Cannot upgrade!", "Not enough money!", "Cargo space full!"}));
    EXPECT_EQ(boxes[0].text, "You already have this kind of cargo space system in your ship.");
    EXPECT_EQ(PlayerShip, ship);
    EXPECT_EQ(Player[PlayerF::Credits], 10'000'000);
}

TEST_F(ShipEquipmentTest, ShieldsAndCargoFollowTheUpgrades)
{
    // The expected values use whole-number division. A hold of 50 would become 50 + 25 = 75 with
    // CargoManagement and 50 - 16 = 34 with ShieldUnit.
    const int32_t cargo = GetShipClassValue(Starwolf, ShipAttr::Cargo);
    const int32_t shields = GetShipClassValue(Starwolf, ShipAttr::MaxShields);
    const struct {
        int32_t category;
        int32_t item;
        int32_t capacity;
        int32_t maxShields;
    } cases[] = {
        {CargoUpgrade, CargoUpgrades::CargoManagement, cargo + cargo / 2, shields},
        {CargoUpgrade, CargoUpgrades::ShieldUnit, cargo - cargo / 3, shields + shields / 4},
        {CargoUpgrade, 0, cargo, shields},
    };
    // Each row starts from the ship the row before left, so an upgrade must replace the effect of
    // the old one and item 0 must bring back the plain values.
    for (const auto& c : cases) {
        ASSERT_EQ(CheckUpgrade(c.category, c.item), UpgradeRefusal::None);
        const int32_t credits = Player[PlayerF::Credits];
        // Has to be read before InstallUpgrade, which changes the installed item and with it the
        // credit the cost is reckoned from.
        const int32_t cost = UpgradeCost(c.category, c.item);
        InstallUpgrade(c.category, c.item);
        EXPECT_EQ(Player[PlayerF::Credits], credits - cost);
        EXPECT_EQ(PlayerShip[Ship::CargoCapacity], c.capacity) << c.item;
        EXPECT_EQ(GetShipMaxShields(Starwolf, PlayerSide), c.maxShields) << c.item;
    }
}

TEST_F(ShipEquipmentTest, APlayerUpgradesEveryCategory)
{
    // Indexed by category; the categories start at 1, hence the empty first entry.
    const char* buttons[] = {"", "Upgrade_Guns", "Upgrade_Missile", "Upgrade_Engine",
                             "Upgrade_Cargo", "Upgrade_Targeting", "Upgrade_ECM"};
    for (int32_t category = First; category <= Last; ++category)
        Click("Form16", buttons[category])
            .Click("Form16", "Label27")
            .Click("Form16", "UpgradeOption2")
            .Click("Form16", "Label29")
            .Click("Form16", "Label31");  // the popup covers the buttons on the ship
    Click("Form16", "Label28");
    ShowEquipmentDealer(false);
    EXPECT_EQ(boxes.Count(), size_t(Last));
    for (int32_t category = First; category <= Last; ++category) {
        EXPECT_EQ(InstalledItem(category), GetUpgradeOptions(category)[1]) << category;
        EXPECT_EQ(boxes[size_t(category - 1)].topic, "Upgrading...");
    }
    EXPECT_EQ(boxes[0].text, "You upgrade the guns of your ship to " + GetGunName(Starwolf, 1) + " weapons.");
    EXPECT_EQ(boxes[1].text, "You upgrade the missiles of your ship to " + GetMissileName(Starwolf, 1) + "s.");
    EXPECT_EQ(PlayerShip[Ship::CargoCapacity], GetCargoCapacity(Starwolf, 1));
    EXPECT_FALSE(Form16->Visible());
}

TEST_F(ShipEquipmentTest, TheDataSheetOpensTheScreenForViewingOnly)
{
    // Starts as true so that the test fails if the step never runs.
    bool upgradeEnabled = true;
    Then([&] { upgradeEnabled = Form16->Interface9->Enabled() || Form16->Label27->Enabled(); })
        .Click("Form16", "Label27")
        .Click("Form16", "Label28");
    ShowEquipmentDealer(true);
    EXPECT_FALSE(upgradeEnabled);
    EXPECT_FALSE(Form16->Panel2->Visible());
}

// "Close" lies beside the open offers and closes the screen, which opens the next time without them.
TEST_F(ShipEquipmentTest, CloseBesideTheOpenOffersClosesTheScreen)
{
    bool offersOpen = false;
    Click("Form16", "Label27")
        .Then([&] { offersOpen = Form16->Panel2->Visible(); })
        .Click("Form16", "Label28");
    ShowEquipmentDealer(false);
    EXPECT_TRUE(offersOpen);
    EXPECT_FALSE(Form16->Visible());

    // offersOpen is still true from the first showing, so the check below also proves that this
    // step ran.
    Then([&] { offersOpen = Form16->Panel2->Visible(); }).Click("Form16", "Label28");
    ShowEquipmentDealer(false);
    EXPECT_FALSE(offersOpen);
}

TEST_F(ShipEquipmentTest, ButtonsFollowTheShipAndChangingCategoryClosesThePopup)
{
    for (int32_t type = 1; type <= LastShipClass; ++type) {
        PlayerShip[Ship::ShipClass] = type;
        RefreshEquipmentScreen();
        EXPECT_EQ(Form16->CategoryPanel[Guns]->Visible(), GetShipClassValue(type, ShipAttr::GunDamage) != 0);
        EXPECT_EQ(Form16->CategoryPanel[Missiles]->Visible(), GetShipClassValue(type, ShipAttr::MissileDamage) != 0);
        for (int32_t category = First; category <= Last; ++category) {
            // The whole panel must fit into 571 by 338, far edges included: x = 500 with a width
            // of 71 passes, 72 does not.
            const Rect& at = Form16->CategoryPanel[size_t(category)]->Bounds();
            EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x + at.w <= 571 && at.y + at.h <= 338) << type;
        }
    }
    // The loop ends on the last ship class; the pop-up part needs a ship that has guns.
    PlayerShip[Ship::ShipClass] = Starwolf;
    RefreshEquipmentScreen();
    ShowEquipmentCategory(Guns);
    Form16->SpeedButton3Click();
    // Without an open pop-up the check that it closes would pass for nothing.
    ASSERT_TRUE(Form16->Panel2->Visible());
    Form16->CategoryMouseDown(Ecm);
    EXPECT_FALSE(Form16->Panel2->Visible()) << "the popup must not sell guns into the ECM";
    EXPECT_EQ(Form16->Label6->Caption(), "ECM system");
}

TEST_F(ShipEquipmentTest, BlindLabelsNameTheOffers)
{
    BlindMode = 1;
    RefreshEquipmentScreen();
    ShowEquipmentCategory(Missiles);
    BuildUpgradeOptions(Missiles);
    EXPECT_EQ(Form16->BlindCompatibility_Label[7]->Caption(), "Missiles upgrade");
    EXPECT_EQ(Form16->BlindCompatibility_Label[8]->Caption(), GetMissileName(Starwolf, 0));
    EXPECT_TRUE(Form16->BlindCompatibility_Label[12]->Visible());
}

TEST_F(ShipEquipmentTest, ScreenshotsOfTheShipAndThePopup)
{
    RefreshEquipmentScreen();
    ShowEquipmentCategory(Engine);
    // The first picture needs the pop-up closed, the second has it open with the third offer
    // chosen.
    Form16->Panel2->Hide();
    SaveScreenshot(*Form16, "ships_equipment");
    Form16->SpeedButton3Click();
    Form16->UpgradeOptionMouseDown(3);
    SaveScreenshot(*Form16, "ships_equipment_popup");
    Form16->Panel2->Hide();
}

} // namespace
