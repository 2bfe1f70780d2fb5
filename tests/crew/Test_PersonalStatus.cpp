/*
 * Checks what the personal status screen tells about a captain: the career summary, the criminal
 * flag line, the kill counters and the captions on Form26. The tests write straight into the
 * Player and Factions records and compare the text built from them, so the form has to be
 * refreshed after its data changes. One test drives the window itself with scripted clicks, and
 * the last one saves pictures of two different captains.
 */
#include "crew/CareerTestSupport.h"
#include "crew/PersonalStatus.h"
#include "crew/Screen_PersonalStatus.h"
#include "crew/Screen_SelectNewAbility.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Screenshot.h"
#include "state/GameData_Character.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"
#include "support/Screenshots.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Takes the first class from 1 to 42 that matches both role and size. Zero means no match, which
// the caller uses to skip a case.
int32_t FindShipClass(int32_t role, int32_t size)
{
    for (int32_t t = 1; t <= 42; ++t)
        if (GetShipClassValue(t, ShipAttr::Role) == role && GetShipClassValue(t, ShipAttr::SizeClass) == size) return t;
    return 0;
}

class PersonalStatusTest : public CareerTest {};

TEST_F(PersonalStatusTest, CareerSummaryTellsKillsTradeAndTheFactionsOperations)
{
    PlayerName = "Ada Kestrel";
    Player[PlayerF::Rank] = 3;
    Player[PlayerF::MissionsCompleted] = 12;
    // Six neighbouring counters get the values 1 to 6, so two counters swapped in the text would
    // show up as wrong numbers.
    for (int32_t n = 0; n < 6; ++n) Player[PlayerF::KillsSizeClass1 + n] = n + 1;
    Player[PlayerF::CargoTraded] = 100'000'000;
    Player[PlayerF::AttacksWon] = 4;
    Player[PlayerF::AttacksRepelled] = 2;
    EXPECT_EQ(BuildCareerSummary(),
              "During your career you were known as \"" + GetRankName(1, 3) +
                  " Ada Kestrel\". You successfully completed 12 missions. You\u00b4ve been able to destroy 1 "
                  "fighter(s), 2 corvette(s), 3 destroyer(s), 4 cruiser(s), 5 battleship(s), 6 freighter (s). Within "
                  "all this time you\u00b4ve traded 100000000 unit(s) of cargo. Due to your help the " +
                  FactionNames[1][Fac::TextShortName] +
                  " could successfully complete 4 ostrand operation(s) and fight back 2 ostrand(s).");

    // One unit above 100,000,000 switches the cargo sentence from the exact figure to the "more
    // than 100 million" wording; the limit itself, checked above, is still printed in full.
    Player[PlayerF::CargoTraded] = 100'000'001;
    Player[PlayerF::Faction] = 0;
    const std::string civilian = BuildCareerSummary();
    EXPECT_NE(civilian.find(" Within all this time you\u00b4ve traded more than 100 million units of cargo. You are "
                            "a civilian and not part of any of the warring factions."),
              std::string::npos)
        << civilian;
}

TEST_F(PersonalStatusTest, CriminalLineNamesUpToThreeFactions)
{
    // Clears the flags of factions 1 to 5 before setting the listed ones, so a call does not
    // inherit the flags of the call before it.
    auto flag = [](std::initializer_list<int32_t> factions) {
        for (int32_t f = 1; f <= 5; ++f) Factions[f][Fac::CriminalFlag] = 0;
        for (int32_t f : factions) Factions[f][Fac::CriminalFlag] = 30;
        return CriminalFlagsLine();
    };
    const std::string& name1 = FactionNames[1][Fac::TextShortName];
    const std::string& name2 = FactionNames[2][Fac::TextShortName];
    const std::string& name3 = FactionNames[3][Fac::TextShortName];
    EXPECT_EQ(flag({}), "No criminal flag");
    EXPECT_EQ(flag({2}), name2);
    EXPECT_EQ(flag({1, 2, 3}), name1 + ", " + name2 + ", " + name3);
    // Up to three names are joined with commas; with a fourth flagged faction one word replaces
    // the list.
    EXPECT_EQ(flag({1, 2, 3, 4}), "Everywhere");
    EXPECT_EQ(flag({5}), "No criminal flag") << "the own faction does not exist yet";
}

TEST_F(PersonalStatusTest, DestroyedShipsCountByClassAndCivilShipsAsFreighters)
{
    // Role 1 counts by size, so size 4 lands three fields after KillsSizeClass1. Role 2 does the
    // same at size 1, but at size 3 it goes to CivilKills instead.
    const struct {
        int32_t role;
        int32_t size;
        int32_t field;
    } cases[] = {{1, 1, PlayerF::KillsSizeClass1}, {1, 4, PlayerF::KillsSizeClass1 + 3},
                 {2, 1, PlayerF::KillsSizeClass1}, {2, 3, PlayerF::CivilKills}};
    for (const auto& c : cases) {
        const int32_t shipClass = FindShipClass(c.role, c.size);
        if (shipClass == 0) continue;  // the table has no such ship
        // Two cases share one counter, so the test compares with the value before the call rather
        // than with a fixed total.
        const int32_t before = Player[c.field];
        CountDestroyedShip(shipClass);
        EXPECT_EQ(Player[c.field], before + 1) << "role " << c.role << " size " << c.size;
    }
    // Comparing the entire row shows that class 0 leaves the other fields untouched as well, not
    // just the kill counters.
    const TDataRow player = Player;
    CountDestroyedShip(0);
    EXPECT_EQ(Player, player) << "no class, no count";
}

TEST_F(PersonalStatusTest, ScreenShowsTheCaptainAndOpensTheSkillsForViewing)
{
    PlayerName = "Ada Kestrel";
    Player[PlayerF::Credits] = 1'234'567;
    Player[PlayerF::Lives] = 3;
    RefreshPersonalStatus();
    EXPECT_EQ(Form26->Label1->Caption(), GetRankName(1, 1) + " Ada Kestrel");
    EXPECT_EQ(Form26->Label2->Caption(), FactionNames[1][Fac::TextLongName]);
    EXPECT_EQ(Form26->Label3->Caption(), "1,234,567");
    EXPECT_EQ(Form26->Label4->Caption(), "3 \"lives\" left");
    EXPECT_EQ(Form26->Label5->Caption(), std::to_string(GetPlayerAge()) + " years");
    EXPECT_EQ(Form26->Image2->PictureName(), GetHeroPortraitFile());

    chooseOnShow = false;
    bool closable = false;
    // The clicks are queued first because ShowPersonalStatus returns after the last of them has
    // closed the form. The view-only state is sampled in the middle, while Form17 is open, since
    // it is back at 0 afterwards.
    script.Click("Form26", "Label15")
        .Call([&closable] { closable = Form17->Interface46->Enabled() && SkillScreenViewOnly == 1; })
        .Click("Form17", "Topic")
        .Click("Form26", "Label17");
    ShowPersonalStatus();
    EXPECT_TRUE(closable);
    EXPECT_EQ(SkillScreenViewOnly, 0);
    EXPECT_FALSE(Form26->Visible());
}

void Shoot(const std::string& name)
{
    // The records were changed directly, so the form still holds the old captions until it is
    // refreshed.
    RefreshPersonalStatus();
    SaveScreenshot(*Form26, name);
}

TEST_F(PersonalStatusTest, ScreenshotsOfTwoCareers)
{
    PlayerName = "Ada Kestrel";
    Player[PlayerF::Rank] = 5;
    Player[PlayerF::PilotWings] = 2;
    Player[PlayerF::Ribbons] = 6;
    Player[PlayerF::SilverMedal] = 1;
    Player[PlayerF::GoldMedal] = 1;
    Player[PlayerF::MissionsCompleted] = 31;
    Player[PlayerF::KillsSizeClass1] = 14;
    Factions[2][Fac::CriminalFlag] = 12;
    Shoot("crew_personal_status_member");

    // The second career is written over the first: whatever is not set again here, such as the
    // ribbons and the 31 missions, stays in the record.
    PlayerName = "Tomas Vey";
    Player[PlayerF::Faction] = 0;
    Player[PlayerF::Gender] = 2;
    Player[PlayerF::Rank] = 4;
    Player[PlayerF::Profession] = 6;
    Shoot("crew_personal_status_independent");
}

} // namespace
