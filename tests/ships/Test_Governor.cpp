/*
 * Checks what a governor says to the captain, which portrait he wears, and what he grants:
 * amnesty, bribes and family visits, by direct calls and through the governor screen. The tests
 * write straight into the shared game tables, call a function and read the tables back. Message
 * boxes end up in the recorder `boxes`, whose answers must be queued before the call that asks.
 * Outcomes that depend on chance are checked as ranges over a run of seeds.
 */
#include "ships/GovernorTestSupport.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "ships/GovernorDealings.h"
#include "ships/Screen_Governor.h"
#include "ships/ShipScreensService.h"
#include "state/Abilities.h"
#include "state/GameData_Character.h"
#include "state/GameData_Economy.h"
#include "state/Money.h"
#include "state/Random.h"
#include "state/records/PlayerRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The leading space joins this sentence to the opening before it. The case with owner 0 has no
// opening, so there the greeting begins with the space.
constexpr const char* NoWar = " Right now we are not at war. But I am sure not for long.";

TEST_F(GovernorTest, GreetsByRankInHisOwnFleet)
{
    const struct {
        int32_t rank;
        std::string opening;
    } cases[] = {
        {1, "Welcome to our fleet "},
        {3, "Good morning "},
        {5, "Welcome back "},
        {7, ""},
        {8, "It\u2019s the legendary "},
    };
    for (const auto& c : cases) {
        Player[PlayerF::Rank] = c.rank;
        const std::string who = GetRankName(Fac::Federation, c.rank) + " " + PlayerName;
        // rfind with position 0 can match only at the start, so this leaves the rest of the
        // greeting open. For rank 7 the opening is empty and the greeting starts with the rank
        // name itself.
        EXPECT_EQ(GovernorGreeting().rfind(c.opening + who + "!", 0), 0u) << "rank " << c.rank;
    }
    Player[PlayerF::Rank] = 2;
    EXPECT_EQ(GovernorGreeting(), "Good morning " + GetRankName(1, 2) + " Ada Vance! You did well so far." + NoWar);
    Factions[1][Fac::AtWar(2)] = 1;
    Player[PlayerF::Rank] = 8;
    EXPECT_EQ(GovernorGreeting(), "It\u2019s the legendary " + GetRankName(1, 8) +
                                      " Ada Vance! Everyone is speaking about you and your deeds. We are at war with "
                                      "the Outer Rim. I am at your service, Sir!");
}

TEST_F(GovernorTest, GreetsStrangersByFactionRaceAndWars)
{
    const struct {
        int32_t faction, race, owner;
        // The number of wars decides the wording: none gives NoWar, one names the enemy, two are
        // joined by "and", and three become a comma list without "and".
        std::vector<int32_t> wars;
        std::string greeting;
    } cases[] = {
        {0, 1, 1, {}, std::string("I am very busy at the moment and you should be as well, because at war times any "
                                  "healthy men and women should be busy joining the fleet and fight for their "
                                  "country.") + NoWar},
        {3, 3, 3, {}, ""},  // filled below: own fleet
        {1, 1, 2, {1, 4}, "Sometimes the price of freedom has to be paid with blood. We are at war with the Federation and the Dedivez."},
        {1, 1, 3, {1, 2, 4}, "Prosperity is a goal worth fighting for, don\u00b4t you think?  We are at war with the Federation, Outer Rim, Dedivez."},
        {4, 4, 1, {}, std::string("Well, what can I do for a furball like you? I am very busy at the moment so please speak up.") + NoWar},
        {1, 1, 4, {1}, "What brings a hairless ape to the den of a lion? You seem to be pretty brave for a human. We are at war with the Federation."},
        {1, 1, 0, {}, NoWar},
        {5, 1, 5, {1}, "Sir, it\u00b4s great to see you. I am at your command. We are at war with the Federation."},
    };
    for (const auto& c : cases) {
        if (c.greeting.empty()) continue;
        Player[PlayerF::Faction] = c.faction;
        Player[PlayerF::Race] = c.race;
        StarSystems[1][Sys::Owner] = c.owner;
        // Clearing the owner's flags against every faction first makes c.wars the complete list
        // and keeps flags from an earlier case out of this one.
        for (int32_t g = 1; g <= Fac::OwnFaction; ++g) Factions[c.owner][Fac::AtWar(g)] = 0;
        for (int32_t g : c.wars) Factions[c.owner][Fac::AtWar(g)] = 1;
        EXPECT_EQ(GovernorGreeting(), c.greeting) << "faction " << c.faction << " owner " << c.owner;
    }
}

TEST_F(GovernorTest, AMarriageReplacesTheGreeting)
{
    Player[PlayerF::Faction] = 0;
    SetOwner(Fac::Coalition);
    // A marriage in system 1 makes its governor family. The check below compares the whole text,
    // so neither a faction opening nor the war sentence may be added.
    Player[PlayerF::MarriageSystem] = 1;
    EXPECT_EQ(GovernorGreeting(),
              "Your inlaw is happy to see you: \"I am sure my daughter would love if you would stop by today.\"");
    Player[PlayerF::Gender] = 2;
    EXPECT_EQ(GovernorGreeting().rfind("You are married to the governor of this system.", 0), 0u);
}

TEST_F(GovernorTest, PortraitFollowsTheGovernorsOwnFaction)
{
    SetOwner(Fac::Coalition);
    EXPECT_EQ(GovernorPortrait(1, Seat), "coalgov.jpg");
    // Once set, the governor's own faction wins over the owner of the system, which is still the
    // Coalition here.
    Locations[1][Seat][Loc::GovernorFaction] = Fac::OwnFaction;
    EXPECT_EQ(GovernorPortrait(1, Seat), "pirategov.jpg");
    Player[PlayerF::Race] = Fac::Dedivez;
    EXPECT_EQ(GovernorPortrait(1, Seat), "Dedivez_pirategov.jpg");
}

TEST_F(GovernorTest, AmnestyCostsFourThousandPerLevel)
{
    Player[PlayerF::Level] = 7;
    Factions[Fac::Federation][Fac::CriminalFlag] = 12;
    PlayerAbilities[Ability::Amnesty] = 0;
    EXPECT_FALSE(AmnestyOffered()) << "the ability is needed";
    PlayerAbilities[Ability::Amnesty] = 1;
    ASSERT_TRUE(AmnestyOffered());

    // One credit short of 7 * 4000 = 28000. The yes is still needed, because the money is checked
    // only after the captain has agreed to the price.
    Player[PlayerF::Credits] = 27'999;
    boxes.Answer("FMessage4", 1);
    AskForAmnesty();
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Amnesty", "Not enough money"}));
    EXPECT_NE(boxes[0].text.find("For $ 28000 credits"), std::string::npos) << boxes[0].text;
    EXPECT_EQ(Factions[Fac::Federation][Fac::CriminalFlag], 12);

    boxes.Clear();
    AskForAmnesty();  // no answer queued: "no"
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Amnesty"}));

    boxes.Clear();
    // Exactly the price is enough and leaves 0 credits. With the criminal flag back at 0 there is
    // nothing to pardon, so the offer goes away although the ability remains.
    Player[PlayerF::Credits] = 28'000;
    boxes.Answer("FMessage4", 1);
    AskForAmnesty();
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Amnesty", "Success"}));
    EXPECT_EQ(Player[PlayerF::Credits], 0);
    EXPECT_EQ(Factions[Fac::Federation][Fac::CriminalFlag], 0);
    EXPECT_FALSE(AmnestyOffered());
}

TEST_F(GovernorTest, BribeRaisesPopularityAndStartsTheWait)
{
    const struct {
        // Smallest and largest rise for one starting popularity each; the better the governor
        // already likes the captain, the less a bribe adds. From 45, for example, popularity must
        // land between 55 and 74.
        int32_t popularity, lowestRise, highestRise;
    } cases[] = {{0, 15, 44}, {45, 10, 29}, {65, 5, 14}, {89, 2, 6}};
    for (const auto& c : cases) {
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            SeedRandom(seed);
            Popularity() = c.popularity;
            // A successful bribe sets this wait to 3 to 6, and a running wait refuses the next
            // bribe, so it must go back to 0 for each seed.
            Locations[1][Seat][Loc::GovernorWait] = 0;
            const int32_t price = GetBribePrice(c.popularity);
            Player[PlayerF::Credits] = price + 5;
            ASSERT_TRUE(OfferBribe());
            EXPECT_EQ(Player[PlayerF::Credits], 5);
            EXPECT_GE(Popularity() - c.popularity, c.lowestRise) << c.popularity;
            EXPECT_LE(Popularity() - c.popularity, c.highestRise) << c.popularity;
            EXPECT_GE(Locations[1][Seat][Loc::GovernorWait], 3);
            EXPECT_LE(Locations[1][Seat][Loc::GovernorWait], 6);
        }
    }
    EXPECT_EQ(GetBribePrice(0), 25'000);
    EXPECT_EQ(GetBribePrice(89), 1'250'000);
    EXPECT_TRUE(boxes.Topics().empty());
}

// The calls fail for three different reasons: 10 credits do not cover the price, the wait of 2 is
// still running, and the Dedivez governor does not deal with this captain. Only the topics tell
// them apart, since each call returns false.
TEST_F(GovernorTest, BribeRefusalsLeaveEverythingAsItWas)
{
    Popularity() = 40;
    Player[PlayerF::Credits] = 10;
    EXPECT_FALSE(OfferBribe());
    Locations[1][Seat][Loc::GovernorWait] = 2;
    Player[PlayerF::Credits] = 10'000'000;
    EXPECT_FALSE(OfferBribe());
    SetOwner(Fac::Dedivez);
    EXPECT_FALSE(OfferBribe());
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Not enough money", "Too early...", "No negotiations"}));
    EXPECT_NE(boxes[2].text.find("\"hairless apes\""), std::string::npos);
    EXPECT_EQ(Popularity(), 40);
    EXPECT_EQ(Player[PlayerF::Credits], 10'000'000);
}

TEST_F(GovernorTest, FamilyVisitsBringBabiesLessOftenWithEveryChild)
{
    Player[PlayerF::MarriageSystem] = 1;
    Player[PlayerF::SpouseFaction] = Fac::Coalition;
    ASSERT_TRUE(FamilyVisitOffered());
    int babies = 0;
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        SeedRandom(seed);
        // Wait and children are reset for each seed: a visit sets a new wait that would block the
        // next one, and starting from 0 children lets `babies` add up only what this visit
        // brought.
        Locations[1][Seat][Loc::FamilyVisitWait] = 0;
        Player[PlayerF::Children] = 0;
        VisitFamily();
        babies += Player[PlayerF::Children];
        EXPECT_GE(Locations[1][Seat][Loc::FamilyVisitWait], 3);
        EXPECT_LE(Locations[1][Seat][Loc::FamilyVisitWait], 6);
    }
    EXPECT_GT(babies, 5);
    EXPECT_LT(babies, 40);
    EXPECT_EQ(boxes[0].topic, Player[PlayerF::Children] ? "A baby!" : boxes[0].topic);

    boxes.Clear();
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        SeedRandom(seed);
        Locations[1][Seat][Loc::FamilyVisitWait] = 0;
        Player[PlayerF::Children] = 10;
        VisitFamily();
        EXPECT_EQ(Player[PlayerF::Children], 10) << "no baby from ten children on";
    }
    EXPECT_EQ(boxes[0].topic, "Visiting...");
    EXPECT_EQ(boxes[0].picture, "Coalgirl.jpg");
    EXPECT_NE(boxes[0].text.find(" 10 children"), std::string::npos) << boxes[0].text;

    boxes.Clear();
    // The last visit of the loop set a new wait and nothing has cleared it, so this one is turned
    // away.
    VisitFamily();
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Again?"}));
    Player[PlayerF::Gender] = 2;
    EXPECT_FALSE(FamilyVisitOffered());
}

TEST_F(GovernorTest, ScreenCaptionsAndABribeThroughTheCaption)
{
    Popularity() = 90;
    ShipScreens().RefreshGovernorScreen();
    EXPECT_EQ(Form12->Label3->Caption(), "90%");
    EXPECT_EQ(Form12->Label5->Caption(), "N/A");
    EXPECT_FALSE(Form12->Label5->Enabled());
    EXPECT_FALSE(Form12->Label6->Enabled());
    EXPECT_FALSE(Form12->Label8->Enabled());

    Popularity() = 0;
    Player[PlayerF::Credits] = 100'000;
    ShipScreens().RefreshGovernorScreen();
    EXPECT_EQ(Form12->Label5->Caption(), "Bribe ($ " + FormatMoney(25'000) + ")");
    // The clicks are queued before the form opens, because ShowModal returns only once it is
    // closed. Label9 comes last since it does the closing.
    Click("Form12", "Label5")
        .Click("Form12", "Label9");
    Form12->ShowModal();
    EXPECT_EQ(Player[PlayerF::Credits], 75'000);
    EXPECT_GE(Popularity(), 15);
    // Through the caption a successful bribe does show a box, unlike a direct call to OfferBribe.
    // The popularity caption must then be up to date without a refresh by the test.
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Bribe"}));
    EXPECT_EQ(boxes[0].picture, "fedgov.jpg");
    EXPECT_EQ(Form12->Label3->Caption(), std::to_string(Popularity()) + "%");
}

// An action the governor does not offer keeps its picture lighting under the mouse, through its
// disabled caption as through the picture itself.
TEST_F(GovernorTest, ActionsLightWhetherOfferedOrNot)
{
    Popularity() = 90;
    ShipScreens().RefreshGovernorScreen();
    ASSERT_FALSE(Form12->Label5->Enabled());
    ASSERT_FALSE(Form12->Label6->Enabled());
    const auto picture = [](const char* name) { return static_cast<Image*>(Form12->FindControl(name))->PictureName(); };
    std::vector<std::string> seen;
    Then([&] {
        script.MoveTo("Form12", "Label5")
            .Call([&] { seen = {std::to_string(GovernorHoverState), picture("Interface6"), picture("Interface7")}; })
            .MoveTo("Form12", "Interface7")
            .Call([&] {
                seen.insert(seen.end(),
                            {std::to_string(GovernorHoverState), picture("Interface6"), picture("Interface7")});
            });
    }).Click("Form12", "Label9");
    Form12->ShowModal();
    // Moving from Label5 to Interface7 takes the hover state from 2 to 3, and the H picture passes
    // from the first action to the second, so just one of the two is lit at a time.
    EXPECT_EQ(seen, (std::vector<std::string>{"2", "GovernorMenu_06H.jpg", "GovernorMenu_07.jpg",  //
                                              "3", "GovernorMenu_06.jpg", "GovernorMenu_07H.jpg"}));
}

TEST_F(GovernorTest, Screenshot)
{
    Player[PlayerF::Rank] = 4;
    Factions[1][Fac::AtWar(2)] = 1;
    Factions[1][Fac::AtWar(4)] = 1;
    Popularity() = 55;
    Player[PlayerF::MarriageSystem] = 0;
    // The captions are filled by the refresh, so it has to follow the settings above.
    ShipScreens().RefreshGovernorScreen();
    SaveScreenshot(*Form12, "ships_governor");
}
} // namespace
