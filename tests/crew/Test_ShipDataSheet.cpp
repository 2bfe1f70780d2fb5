// The ship data sheet: every value of two ships, the crew mix as the rules apply it, the enemy's
// sheet, the item information and the screenshots of both sheets.
#include "crew/CareerTestSupport.h"
#include "crew/Screen_ShipDataSheet.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Screenshot.h"
#include "platform/Timer.h"
#include "ships/Screen_ShipEquipment.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"
#include "support/Screenshots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sets up ships and reads the sheet back as plain lists of captions, so that a test can compare a
// whole row at once. The sheet has to be refreshed after a ship is changed.
class ShipDataSheetTest : public CareerTest {
protected:
    // Returns the first class with this role and size, or 0 when there is none; tests that depend
    // on the class check for that.
    static int32_t FindClass(int32_t role, int32_t size)
    {
        for (int32_t t = 1; t <= LastShipClass; ++t)
            if (GetShipClassValue(t, ShipAttr::Role) == role && GetShipSizeClass(t) == size) return t;
        return 0;
    }

    // Sets every equipment field the sheet shows, so nothing of an earlier ship shines through.
    // The cargo capacity is fixed at 345 and appears as "345 U".
    static void Equip(TDataRow& ship, int32_t shipClass, int32_t faction, int32_t gun, int32_t missile,
                      int32_t ecm, int32_t targeting, int32_t engine, int32_t upgrade)
    {
        ship[Ship::ShipClass] = shipClass;
        ship[Ship::Faction] = faction;
        ship[Ship::GunType] = gun;
        ship[Ship::MissileType] = missile;
        ship[Ship::EcmType] = ecm;
        ship[Ship::TargetingComputer] = targeting;
        ship[Ship::EngineType] = engine;
        ship[Ship::CargoUpgrade] = upgrade;
        ship[Ship::CargoCapacity] = 345;
    }

    // The counts follow the order crewmen, officers, marines, pirates, droids. A shorter list
    // fills the rest with 0, which also clears an earlier crew.
    static void Crew(TDataRow& ship, std::vector<int32_t> counts)
    {
        const int fields[] = {Ship::Crewmen, Ship::Officers, Ship::Marines, Ship::Pirates, Ship::BattleDroids};
        for (size_t n = 0; n < 5; ++n) ship[fields[n]] = n < counts.size() ? counts[n] : 0;
    }

    // The item's name comes first, followed by its values from left to right, so index 0 of the
    // result is the name.
    static std::vector<std::string> Row(SheetItem item)
    {
        const TForm39::ItemRow& row = Form39->Items[static_cast<int>(item)];
        std::vector<std::string> captions{row.name->Caption()};
        for (Label* value : row.values) captions.push_back(value->Caption());
        return captions;
    }

    static std::vector<std::string> Effect()
    {
        return {Form39->CrewEffectName->Caption(), Form39->CrewEffectDamage->Caption(),
                Form39->CrewEffectHit->Caption(), Form39->CrewEffectTravel->Caption()};
    }
};

// The expected texts are built from the same getters that serve the equipment data, so a change in
// the data tables does not break the test; what is checked is the right value in the right place
// and its unit.
TEST_F(ShipDataSheetTest, AMilitaryShipShowsEveryValueOfItsClassAndEquipment)
{
    const int32_t t = FindClass(MilitaryRole, 3);
    ASSERT_GT(t, 0);
    Equip(PlayerShip, t, 1, LastGunType, 6, 2, 3, 4, 1);
    Crew(PlayerShip, {7, 1, 2, 0, 1});
    RefreshPlayerShipSheet();
    TForm39& f = *Form39;
    EXPECT_EQ(f.ShipSheetSide, PlayerShipSheet);
    EXPECT_EQ(f.Label2->Caption(), GetShipClassName(t));
    EXPECT_EQ(f.Label4->Caption(), "Destroyer");
    EXPECT_EQ(f.ShipPicture->PictureName(), GetFactionShipPicture(t, 1) + "_scene.jpg");
    EXPECT_EQ(f.Image1->PictureName(), GetShipSpecialPicture(GetShipClassValue(t, ShipAttr::Special)) + "_on.jpg");
    EXPECT_EQ(Row(SheetItem::Gun),
              (std::vector<std::string>{GetGunName(t, LastGunType), std::to_string(GetGunDamage(t, LastGunType)) + " pts.",
                                        std::to_string(GetGunHitChance(t, LastGunType)) + " %", "Yes",
                                        std::to_string(GetGunApCost(t, LastGunType)) + " AP"}));
    EXPECT_EQ(Row(SheetItem::Missile),
              (std::vector<std::string>{GetMissileName(t, 6), std::to_string(GetMissileDamage(t, 6)) + " pts.",
                                        std::to_string(GetMissileImpactTurns(t, 6)),
                                        std::to_string(GetMissileEcmResistance(t, 6)) + "%", "Yes",
                                        std::to_string(GetMissileApCost(t, 6)) + " AP"}));
    EXPECT_EQ(Row(SheetItem::Ecm), (std::vector<std::string>{GetEcmName(t, 2), std::to_string(GetEcmChance(t, 2)) + " %",
                                                             std::to_string(GetEcmApCost(t, 2)), GetEcmSpeciality(t, 2)}));
    EXPECT_EQ(Row(SheetItem::Targeting),
              (std::vector<std::string>{GetTargetingComputerName(t, 3),
                                        "+" + std::to_string(GetTargetingComputerHitBonus(t, 3)) + "%",
                                        GetTargetingComputerSpeciality(t, 3)}));
    EXPECT_EQ(Row(SheetItem::Engine),
              (std::vector<std::string>{GetEngineName(t, 4), std::to_string(GetEngineSpeed(t, 4)) + " %",
                                        std::to_string(GetEngineEvasion(t, 4)), std::to_string(GetMaxShields(t, 4, 1))}));
    EXPECT_EQ(Row(SheetItem::CargoUpgrade), std::vector<std::string>{GetCargoUpgradeName(t, 1)});
    EXPECT_EQ(f.CargoSpace->Caption(), "345 U");
    EXPECT_EQ(f.MaxActionPoints->Caption(), std::to_string(GetShipClassValue(t, ShipAttr::ActionPoints)) + " AP");
    EXPECT_EQ(f.ShipValue->Caption(), "$ " + FormatMoney(GetShipTradeInValue()));
    EXPECT_EQ(f.CrewLimits->Caption(), std::to_string(GetShipClassValue(t, ShipAttr::MinCrew)) + " / " +
                                           std::to_string(GetShipClassValue(t, ShipAttr::MaxCrew)));
    // 7 + 1 + 2 + 0 + 1.
    EXPECT_EQ(f.CrewTotalLabel->Caption(), "11");
    EXPECT_EQ(f.CrewCount[2]->Caption(), "2") << "marines in the third row";
    EXPECT_EQ(f.CrewCount[4]->Caption(), "1");
    // The player's own sheet leaves the way to the equipment open and does not blink.
    EXPECT_TRUE(f.Label25->Enabled());
    EXPECT_FALSE(f.Timer1->Enabled());
    SaveScreenshot(*Form39, "crew_ship_data_sheet_player");
}

TEST_F(ShipDataSheetTest, TheEnemysSheetShowsItsOwnShipAndBlinks)
{
    const int32_t t = FindClass(CivilianRole, 4);
    ASSERT_GT(t, 0);
    // The player gets a different class, so a sheet that reads the wrong ship cannot pass by
    // chance.
    Equip(PlayerShip, FindClass(MilitaryRole, 1), 1, 0, 0, 0, 0, 0, 0);
    Equip(EnemyShip, t, 2, 1, 2, 1, 1, 1, 2);
    Crew(EnemyShip, {4, 4, 0, 2});
    RefreshEnemyShipSheet();
    TForm39& f = *Form39;
    EXPECT_EQ(f.ShipSheetSide, EnemyShipSheet);
    EXPECT_EQ(f.Label2->Caption(), GetShipClassName(t));
    EXPECT_EQ(f.Label4->Caption(), "Freighter");
    EXPECT_EQ(f.ShipValue->Caption(), "$ " + FormatMoney(GetShipTradeInValue(EnemyShip)));
    // Makes sure the check above means something: with equal values, showing the player's ship
    // would go unnoticed.
    EXPECT_NE(GetShipTradeInValue(EnemyShip), GetShipTradeInValue());
    EXPECT_EQ(Row(SheetItem::Gun)[0], GetGunName(t, 1)) << "the enemy's guns always show";
    EXPECT_EQ(Row(SheetItem::Missile)[4], "No");
    // The same mix shows +25% in the last column of the player's sheet; the enemy's sheet shows a
    // dash there.
    EXPECT_EQ(Effect(), (std::vector<std::string>{"\"Sharp minds\"", "+10%", "+10%", "-"}));
    EXPECT_FALSE(f.Label25->Enabled());
    ASSERT_TRUE(f.Timer1->Enabled());
    // Calls the timer's handler directly for one blink instead of waiting for it; the frame then
    // uses its "b" pictures.
    f.Timer1Timer(*f.Timer1);
    EXPECT_EQ(f.Interface1->PictureName(), "ShipStatusScreen_01b.jpg");
    EXPECT_EQ(f.Interface3->PictureName(), "ShipStatusScreen_03b.jpg");
    SaveScreenshot(*Form39, "crew_ship_data_sheet_enemy");
    // Switching to the player's sheet has to stop the timer the enemy's sheet started.
    RefreshPlayerShipSheet();
    EXPECT_FALSE(f.Timer1->Enabled());
}

// The values are what the combat and travel rules do: the second of two matching rules comes on
// top of the first, and the third column is the change of a flight's days.
TEST_F(ShipDataSheetTest, TheCrewMixShowsTheLastMatchingRuleWithWhatTheRulesDo)
{
    struct Case {
        std::vector<int32_t> crew;  // crewmen, officers, marines, pirates, droids
        std::vector<std::string> effect;
    };
    // With 9 crewmen and 1 officer two rules match: 1.2 x 1.1 = 1.32 gives +32%, and 1.1 x 1.1 =
    // 1.21 gives +21% days, shown under the name of the later rule. The cases also cover limits: 7
    // marines of 10 have an effect and 6 do not, and 8 crewmen need an officer beside them. An
    // empty crew shows no effect.
    const Case cases[] = {
        {{9, 1}, {"\"Pirates Ho!\"", "+32%", "+32%", "+21%"}},
        {{8, 1, 1}, {"\"Crewmen && Officers\"", "+20%", "+20%", "+10%"}},
        {{4, 4, 0, 2}, {"\"Sharp minds\"", "+10%", "+10%", "+25%"}},
        {{3, 0, 7}, {"\"Marines Can´t Fly\"", "-10%", "-10%", "-25%"}},
        {{4, 0, 6}, {"(No effect)", "-", "-", "-"}},
        {{}, {"(No effect)", "-", "-", "-"}},
        {{8, 1, 0, 0, 1}, {"\"Crewmen && Officers\"", "+20%", "+20%", "+10%"}},
        {{8, 0, 0, 0, 2}, {"(No effect)", "-", "-", "-"}},
    };
    PlayerShip[Ship::ShipClass] = FindClass(MilitaryRole, 2);
    for (const Case& c : cases) {
        Crew(PlayerShip, c.crew);
        RefreshPlayerShipSheet();
        EXPECT_EQ(Effect(), c.effect) << ::testing::PrintToString(c.crew);
    }
}

TEST_F(ShipDataSheetTest, AGunlessClassShowsNoneOnThePlayersSheetOnly)
{
    int32_t gunless = 0;
    // Stops at the first class without gun damage; 0 remains if each of them has some, and the
    // test is then skipped.
    for (int32_t t = 1; t <= LastShipClass && gunless == 0; ++t)
        if (GetShipClassValue(t, ShipAttr::GunDamage) <= 0) gunless = t;
    if (gunless == 0) GTEST_SKIP() << "every class of the data carries guns";
    Equip(PlayerShip, gunless, 1, 0, 0, 0, 0, 0, 0);
    RefreshPlayerShipSheet();
    EXPECT_EQ(Row(SheetItem::Gun), (std::vector<std::string>{"None", "-", "-", "-", "-"}));
    // Copies the whole ship, so the difference between the two sheets comes from the side alone:
    // the enemy's sheet names the gun type where the player's says "None".
    EnemyShip = PlayerShip;
    RefreshEnemyShipSheet();
    EXPECT_EQ(Row(SheetItem::Gun)[0], GetGunName(gunless, 0));
}

TEST_F(ShipDataSheetTest, AnItemsNameTellsAboutTheItemAndCloseEndsTheSheet)
{
    const int32_t t = FindClass(MilitaryRole, 3);
    Equip(PlayerShip, t, 1, 3, 2, 1, 1, 1, 1);
    RefreshPlayerShipSheet();
    for (SheetItem item : {SheetItem::Gun, SheetItem::Engine}) {
        Label& name = *Form39->Items[static_cast<int>(item)].name;
        // Calls the click handler directly, with the label itself as the sender, so the sheet need
        // not be open.
        name.OnClick(name);
    }
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(boxes[0].topic, GetGunName(t, 3));
    EXPECT_EQ(boxes[0].text, GetGunDescription(t, 3));
    EXPECT_EQ(boxes[0].picture, GetGunPicture(t, 3) + ".jpg");
    // The engine's name is taken with class 0 here, unlike the gun's, which uses the class of the
    // ship.
    EXPECT_EQ(boxes[1].topic, GetEngineName(0, 1));

    // ShowPlayerShipSheet returns after the sheet has been closed, so the closing click is queued
    // at the moment the form appears.
    Form39->OnShow = [this] { script.Click("Form39", "Interface8"); };
    ShowPlayerShipSheet();
    // The handler holds this test object, and the form outlives it, so it has to be removed before
    // the test ends.
    Form39->OnShow = nullptr;
    EXPECT_FALSE(Form39->Visible());
}

TEST_F(ShipDataSheetTest, ShowEquipmentOpensTheEquipmentForViewingFromTheOwnSheetOnly)
{
    Equip(PlayerShip, FindClass(MilitaryRole, 3), 1, 1, 1, 1, 1, 1, 1);
    EnemyShip = PlayerShip;
    int opened = 0;
    // Counts how often the equipment opens and closes it at once, so that the test does not wait
    // for a user.
    Form16->OnShow = [&] {
        ++opened;
        EXPECT_FALSE(Form16->Interface9->Enabled()) << "nothing can be bought from here";
        Form16->Close();
    };
    RefreshEnemyShipSheet();
    // On the enemy's sheet only the caption is disabled: the picture lights and takes the click,
    // which opens nothing.
    std::string lit;
    // The lit picture is read between moving and clicking, while the pointer rests on the label.
    // The last click closes the sheet and lets ShowModal return.
    script.MoveTo("Form39", "Label25")
        .Call([&] { lit = Form39->Interface7->PictureName(); })
        .Click("Form39", "Label25")
        .Click("Form39", "Label37");
    Form39->ShowModal();
    EXPECT_EQ(lit, "ShipStatusScreen_07b.jpg");
    EXPECT_EQ(opened, 0);
    RefreshPlayerShipSheet();
    Form39->Interface7Click();
    // The handler refers to the local counter, so it must not stay on the form after this test.
    Form16->OnShow = nullptr;
    EXPECT_EQ(opened, 1);
}

} // namespace
