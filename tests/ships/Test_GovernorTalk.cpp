/*
 * Checks the talk with the governor, whose course depends on random draws and on the captain's
 * state. SeedShowing tries seeds until a talk shows the wanted topic; a test can then queue other
 * answers and replay that seed to follow another branch. Questions without a queued answer are
 * declined. The tests start from DefaultCaptain and change what they need. The effects of a talk
 * stay in the game tables, so later searches in the same test see them.
 */
#include "ships/GovernorTestSupport.h"

#include "ships/GovernorConversation.h"
#include "ships/GovernorTalkTexts.h"
#include "ships/Screen_Governor.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "ships/ShipScreensService.h"
#include "simulation/NewsList.h"
#include "state/Abilities.h"
#include "state/GameData_Character.h"
#include "state/Random.h"
#include "state/records/NewsRecord.h"
#include "story/Screen_Story.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {
constexpr int32_t TreasureSystem = 3;
// Seeds are tried from 1, which leaves 0 free to mean that none was found. Where a test expects 0,
// it rests on all 400 talks missing the topic.
constexpr uint64_t SeedsTried = 400;

class GovernorTalkTest : public GovernorTest {
protected:
    void SetUp() override
    {
        GovernorTest::SetUp();
        DefaultCaptain();
    }

    // A single captain of the Federation, liked by the governor, who learned the pirate empire.
    void DefaultCaptain()
    {
        // 95 clears the popularity limits tested below: 59 for the treasure tip and the droids, 71
        // for marriage and 90 for treason.
        Popularity() = 95;
        Wait() = 0;
        Player[PlayerF::Gender] = 1;
        Player[PlayerF::Faction] = Fac::Federation;
        Player[PlayerF::MarriageSystem] = 0;
        Player[PlayerF::TreasureFleetSystem] = TreasureSystem;
        Player[PlayerF::Credits] = 1'000'000;
        Player[PlayerF::Rank] = 3;
        Player[PlayerF::WonWar] = 0;
        // Together with WonWar at 0 and a system that is no capital, this keeps treason possible.
        PlayerAbilities[Ability::PirateEmpire] = 1;
        StarSystems[1][Sys::Type] = Sys::Agricultural;
        StarSystems[1][Sys::Sieged] = 0;
        FactionNames[Fac::Federation][Fac::TextLongName] = "Federation of Worlds";
        Factions[Fac::OwnFaction][Fac::Exists] = 0;
    }

    // One talk drawn from that seed, with the governor free to receive the captain.
    std::vector<std::string> TalkWithSeed(uint64_t seed, int32_t popularity)
    {
        // This drops the recorded boxes but must keep the queued answers, since callers queue them
        // before they call here.
        boxes.Clear();
        Popularity() = popularity;
        // An earlier talk leaves a wait of 3 to 6, which would bring up nothing but "Again?".
        Wait() = 0;
        // Seeding comes last before the talk, so that the same seed meets the same draws whatever
        // ran earlier.
        SeedRandom(seed);
        TalkToGovernor();
        return boxes.Topics();
    }
    // The same through "Talk to" on the governor screen, which the talk must close: no click on
    // "Back" follows.
    void TalkOnScreenWithSeed(uint64_t seed, int32_t popularity)
    {
        ShipScreens().RefreshGovernorScreen();
        // These settings run as a step of the open screen, just before the click, so random draws
        // made while it opens cannot shift the talk away from the one TalkWithSeed found.
        Then([this, seed, popularity] {
            boxes.Clear();
            Popularity() = popularity;
            Wait() = 0;
            SeedRandom(seed);
        }).Click("Form12", "Label4");
        Form12->ShowModal();
        EXPECT_FALSE(Form12->Visible());
    }
    static bool Shows(const std::vector<std::string>& topics, const std::string& topic)
    {
        return std::find(topics.begin(), topics.end(), topic) != topics.end();
    }
    // The first seed whose talk shows that topic, 0 when none of the seeds tried does. The story
    // screen's questions get the second answer, or the first when `firstAnswers`.
    uint64_t SeedShowing(const std::string& topic, int32_t popularity, bool firstAnswers = false)
    {
        // The search stops at the matching talk and leaves its boxes and effects for the caller to
        // inspect. Talks tried before it are not undone either, so money or days they used stay
        // used.
        for (uint64_t seed = 1; seed <= SeedsTried; ++seed) {
            // The story screen's one-answer pages take a queued answer, too.
            while (firstAnswers && boxes.PendingAnswers() < 2) boxes.Answer("Form38", 1);
            if (Shows(TalkWithSeed(seed, popularity), topic)) return seed;
        }
        return 0;
    }
    // Gives the first box with the topic, or null. It points into the record kept by `boxes`, so
    // read it before the next talk clears that.
    const ShownBox* BoxWithTopic(const std::string& topic) const
    {
        for (const ShownBox& shown : boxes.Boxes())
            if (shown.topic == topic) return &shown;
        return nullptr;
    }
};

TEST_F(GovernorTalkTest, EveryEventComesUpOnlyUnderItsConditions)
{
    const auto nothing = [] {};
    const struct {
        const char* topic;
        int32_t popularity;
        std::function<void()> allow;
        // A case changes a single condition, either the popularity or what `forbid` sets, so a
        // topic that vanishes can be put down to it. Treasure tips, for example, come at 59 and
        // stop at 58.
        int32_t forbiddingPopularity;
        std::function<void()> forbid;
    } cases[] = {
        {"Treasure fleet", 59, nothing, 58, nothing},
        {"Treasure fleet", 60, nothing, 60, [] { Player[PlayerF::TreasureFleetSystem] = 0; }},
        {"A proposal...", 71, [] { Player[PlayerF::Gender] = 2; }, 70, nothing},
        {"A proposal...", 71, [] { Player[PlayerF::Gender] = 2; }, 71, [] { Player[PlayerF::MarriageSystem] = 9; }},
        {"Introducing...", 71, nothing, 71, [] { Player[PlayerF::Faction] = 0; }},
        {"Battle droids", 59, nothing, 58, nothing},
        {"Join faction?", 10, [] { Player[PlayerF::Faction] = 0; }, 10, [] { Player[PlayerF::Faction] = 1; }},
        {"Treason", 90, nothing, 89, nothing},
        {"Treason", 90, nothing, 90, [] { PlayerAbilities[Ability::PirateEmpire] = 0; }},
        {"Treason", 90, nothing, 90, [] { Player[PlayerF::WonWar] = 1; }},
        {"Conversations...", 10, nothing, 10, nothing},
    };
    for (const auto& c : cases) {
        DefaultCaptain();
        c.allow();
        EXPECT_GT(SeedShowing(c.topic, c.popularity), 0u) << c.topic;
        if (std::string(c.topic) == "Conversations...") continue;
        // What `allow` set stays in force here. Marriage to system 9 shows that a marriage
        // elsewhere rules out a proposal, too.
        c.forbid();
        EXPECT_EQ(SeedShowing(c.topic, c.forbiddingPopularity), 0u) << c.topic << " without its condition";
    }
}

TEST_F(GovernorTalkTest, RefusalsAndTheWaitChangeNothing)
{
    SetOwner(Fac::OuterRim);
    EXPECT_EQ(TalkWithSeed(1, 50), (std::vector<std::string>{"No negotiations"}));
    EXPECT_EQ(Wait(), 0);

    SetOwner(Fac::Federation);
    boxes.Clear();
    Wait() = 2;
    // Called directly, because TalkWithSeed would set the wait back to 0.
    TalkToGovernor();
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Again?"}));
    EXPECT_EQ(boxes[0].picture, "fedgov.jpg");
    EXPECT_EQ(Wait(), 2);

    // The wait a talk sets is 3 to 6 days; a governor below 60 may warm by one to the talk itself,
    // one at 60 or above is not raised by talking.
    int32_t shortest = 99, longest = 0;
    bool warmed = false, stayed = false;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        TalkWithSeed(seed, 59);
        shortest = std::min(shortest, Wait());
        longest = std::max(longest, Wait());
        EXPECT_GE(Popularity(), 59);
        EXPECT_LE(Popularity(), 60);
        (Popularity() == 60 ? warmed : stayed) = true;
        TalkWithSeed(seed, 60);
        EXPECT_EQ(Popularity(), 60);
    }
    // Equality asks that both ends of the range turn up within the 60 seeds, not just that no wait
    // falls outside it.
    EXPECT_EQ(shortest, 3);
    EXPECT_EQ(longest, 6);
    EXPECT_TRUE(warmed && stayed);
}

TEST_F(GovernorTalkTest, TreasureTipNamesTheSystemOnlyAtTheFederation)
{
    ASSERT_GT(SeedShowing("Treasure fleet", 80), 0u);
    const std::string fleetSystem = SystemNames[TreasureSystem][Sys::TextName];
    // Searching for an empty name would match at once and make the next check pass for any text.
    ASSERT_FALSE(fleetSystem.empty());
    EXPECT_NE(BoxWithTopic("Treasure fleet")->text.find(fleetSystem), std::string::npos);

    Player[PlayerF::Race] = Fac::Dedivez;
    Player[PlayerF::Faction] = Fac::Dedivez;
    SetOwner(Fac::Dedivez);
    ASSERT_GT(SeedShowing("Treasure fleet", 80), 0u);
    EXPECT_EQ(BoxWithTopic("Treasure fleet")->text.find(fleetSystem), std::string::npos);
    EXPECT_EQ(BoxWithTopic("Treasure fleet")->picture, "Dedivez_Governor.jpg");
}

TEST_F(GovernorTalkTest, BattleDroidsAreBoughtWithEnoughMoney)
{
    const uint64_t seed = SeedShowing("Battle droids", 60);
    ASSERT_GT(seed, 0u);
    // An offer is 2 to 6 droids at 10000 each, so it costs 20000 to 60000: the first sum covers
    // any offer, and the second misses even the smallest by one credit. The same seed brings the
    // same offer both times.
    for (const int32_t credits : {1'000'000, 19'999}) {
        Player[PlayerF::Credits] = credits;
        // Starting from one droid shows that the purchase adds to the crew instead of replacing
        // the number.
        PlayerShip[Ship::BattleDroids] = 1;
        boxes.Answer("Form38", 1);
        TalkWithSeed(seed, 60);
        const std::string offer = boxes[0].text;
        const size_t count = offer.find("(Buy ");
        ASSERT_NE(count, std::string::npos) << offer;
        // "(Buy " is 5 characters long, so the number starts at count + 5, and stoi stops at the
        // first character that is no digit.
        const int32_t droids = std::stoi(offer.substr(count + 5));
        EXPECT_GE(droids, 2);
        EXPECT_LE(droids, 6);
        if (credits >= droids * 10'000) {
            EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Battle droids", "Droids!"}));
            EXPECT_EQ(boxes[1].text, "You add " + std::to_string(droids) + " battle droids to you crew.");
            EXPECT_EQ(PlayerShip[Ship::BattleDroids], 1 + droids);
            EXPECT_EQ(Player[PlayerF::Credits], credits - droids * 10'000);
        } else {
            EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Battle droids", "Not enough money!"}));
            EXPECT_EQ(PlayerShip[Ship::BattleDroids], 1);
            EXPECT_EQ(Player[PlayerF::Credits], credits);
        }
    }
}

TEST_F(GovernorTalkTest, JoiningTheFactionKeepsTheRank)
{
    Player[PlayerF::Faction] = 0;
    const uint64_t seed = SeedShowing("Join faction?", 30);
    ASSERT_GT(seed, 0u);
    // The search left the question unanswered, which counts as a no. The replay below differs in
    // the queued first answer.
    EXPECT_EQ(Player[PlayerF::Faction], 0) << "declined";
    boxes.Answer("Form38", 1);
    TalkWithSeed(seed, 30);
    EXPECT_EQ(Player[PlayerF::Faction], Fac::Federation);
    EXPECT_EQ(Player[PlayerF::Rank], 3);
    const ShownBox* joined = BoxWithTopic("Joined faction!");
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->text, "You have joined the Federation of Worlds. You are granted the rank of " +
                                GetRankName(Fac::Federation, 3) + ".");
}

TEST_F(GovernorTalkTest, ABrideMarriesTheGovernorAfterHisProposal)
{
    Player[PlayerF::Gender] = 2;
    const int32_t before = GameDate;
    const uint64_t seed = SeedShowing("A proposal...", 80);
    ASSERT_GT(seed, 0u);
    // The search may have run other talks before this one, so the exact sum also shows that none
    // of those moved the date.
    EXPECT_EQ(GameDate, before + 1) << "a declined proposal passes one day";
    EXPECT_EQ(BoxWithTopic("A proposal...")->options, (std::vector<std::string>{"Yes", "No"}));

    const int32_t weddingDay = GameDate;
    boxes.Answer("Form38", 1);
    TalkWithSeed(seed, 80);
    EXPECT_EQ(GameDate, weddingDay + 21);
    ASSERT_GE(boxes.Count(), 2u);
    EXPECT_EQ(boxes[1].topic, "Wedding");
    EXPECT_EQ(boxes[1].picture, "Federation_Wedding.jpg");
    EXPECT_EQ(Player[PlayerF::MarriageSystem], 1);
    EXPECT_EQ(Player[PlayerF::SpouseFaction], Fac::Federation);
    // The husband's faction is written to his post, whereas the groom's test below finds 0 there.
    EXPECT_EQ(Locations[1][Seat][Loc::GovernorFaction], Fac::Federation);
    EXPECT_LE(Wait(), 0) << "he receives his wife at once";
    EXPECT_EQ(SeedShowing("A proposal...", 80), 0u) << "married for good";
}

TEST_F(GovernorTalkTest, AGroomMarriesTheDaughterAfterAFlirt)
{
    const int32_t before = GameDate;
    // With first answers the search agrees to what the story screen offers; 80 is enough for the
    // daughter yet below the 90 at which treason could come up. The proposal itself is asked in
    // FMessage10, has no queued answer and so ends in "Not yet".
    const uint64_t seed = SeedShowing("Marriage proposal", 80, true);
    ASSERT_GT(seed, 0u);
    const std::vector<std::string> topics = boxes.Topics();
    ASSERT_GE(topics.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(topics.begin(), topics.begin() + 3),
              (std::vector<std::string>{"Introducing...", "At dinner", "Marriage proposal"}));
    EXPECT_EQ(boxes[1].picture, "FedGirl.jpg");
    EXPECT_EQ(boxes[2].picture, "FedGirl_big.jpg");
    EXPECT_EQ(boxes[2].options, (std::vector<std::string>{"Yes", "Not yet"}));
    EXPECT_EQ(GameDate - before, 4) << "\"Not yet\" passes four days";
    SaveScreenshot(*FMessage10, "ships_governor_proposal");

    const int32_t weddingDay = GameDate;
    // Two answers lead through the introduction and the dinner, and the third accepts the
    // proposal.
    boxes.Answer("Form38", 1).Answer("Form38", 1).Answer("FMessage10", 1);
    TalkOnScreenWithSeed(seed, 80);
    ASSERT_GE(boxes.Count(), 4u);
    EXPECT_EQ(boxes[3].topic, "Wedding");
    EXPECT_EQ(GameDate, weddingDay + 21);
    EXPECT_EQ(Player[PlayerF::MarriageSystem], 1);
    EXPECT_EQ(Popularity(), 100);
    EXPECT_EQ(Locations[1][Seat][Loc::GovernorFaction], 0) << "the father-in-law keeps his faction";
}

TEST_F(GovernorTalkTest, TreasonCanBeTurnedDownAtEveryStep)
{
    const uint64_t seed = SeedShowing("Treason", 95);
    ASSERT_GT(seed, 0u);
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Treason", "Treason"})) << "Disagree";
    EXPECT_EQ(boxes[1].box, "FMessage1");

    boxes.Answer("Form38", 1);  // agree, and leave the leading to someone else
    TalkWithSeed(seed, 95);
    // Both later questions fall to their second option: "Start new faction" leads on to the Yes/No
    // box, and the "No" there ends the matter.
    ASSERT_EQ(boxes.Count(), 4u);
    EXPECT_EQ(boxes[1].options, (std::vector<std::string>{"N/A", "Start new faction"}));
    EXPECT_EQ(boxes[2].options, (std::vector<std::string>{"Yes", "No"}));
    EXPECT_EQ(boxes[3].box, "FMessage1");
    EXPECT_EQ(Player[PlayerF::Faction], Fac::Federation);
    EXPECT_EQ(StarSystems[1][Sys::Owner], Fac::Federation);

    // In a capital the thought of treason comes, and goes again.
    StarSystems[1][Sys::Type] = Sys::Capital;
    TalkWithSeed(seed, 95);
    // The same seed still draws treason, but the talk then goes on as an ordinary conversation.
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Treason", "Conversations..."}));
    EXPECT_EQ(boxes[0].box, "FMessage3");
}

TEST_F(GovernorTalkTest, FoundingTheOwnFactionHandsOverTheSystem)
{
    const uint64_t seed = SeedShowing("Treason", 95);
    ASSERT_GT(seed, 0u);
    StarSystems[1][Sys::Sieged] = 1;
    StarSystems[1][Sys::SiegeAttacker] = Fac::Dedivez;
    Player[PlayerF::Race] = Fac::Federation;
    const int32_t day = GameDate;
    // The answers follow the boxes of the test above: agree, then option 2 "Start new faction",
    // then option 1 "Yes".
    boxes.Answer("Form38", 1).Answer("FMessage2", 2).Answer("FMessage2", 1);
    TalkOnScreenWithSeed(seed, 95);
    EXPECT_EQ(GameDate, day + 1);

    EXPECT_EQ(Player[PlayerF::Faction], Fac::OwnFaction);
    EXPECT_EQ(Factions[Fac::OwnFaction][Fac::Exists], 1);
    EXPECT_EQ(FactionNames[Fac::OwnFaction][Fac::TextLongName], "Ada Vances empire");
    EXPECT_EQ(FactionNames[Fac::OwnFaction][Fac::TextShortName], "Ada Vances empire");
    EXPECT_EQ(FactionNames[Fac::OwnFaction][Fac::TextLogo], "PirateEmpireLogo");
    for (int32_t f = Fac::Federation; f <= Fac::Dedivez; ++f) {
        // The new empire is at war with the faction that lost the system and with the one
        // besieging it, but not with the two in between. Both directions are checked because each
        // faction keeps its own flags.
        const int32_t war = f == Fac::Federation || f == Fac::Dedivez ? 1 : 0;
        EXPECT_EQ(Factions[Fac::OwnFaction][Fac::AtWar(f)], war) << f;
        EXPECT_EQ(Factions[f][Fac::AtWar(Fac::OwnFaction)], war) << f;
    }
    EXPECT_EQ(Factions[Fac::OwnFaction][Fac::OwnSide], Fac::Federation);
    EXPECT_EQ(Factions[Fac::OwnFaction][Fac::OwnCapital], 1);

    EXPECT_EQ(StarSystems[1][Sys::Owner], Fac::OwnFaction);
    for (int32_t l = 1; l <= LastLocation; ++l) EXPECT_EQ(Locations[1][l][Loc::Owner], Fac::OwnFaction) << l;
    EXPECT_EQ(StarSystems[1][Sys::FleetLevel], 1);
    EXPECT_EQ(StarSystems[1][Sys::TaxRate], 3);
    EXPECT_EQ(StarSystems[1][Sys::Sieged], 0);

    // The test does not rely on the slot a news item lands in: it scans the whole list and notes
    // whether both were met.
    bool founding = false, repelled = false;
    for (int n = 1; n <= LastNewsItem; ++n) {
        const TDataRow& item = NewsItems[n];
        if (item[News::Type] == NewsType::DefectionToCrimeBoss) {
            founding = true;
            EXPECT_EQ(NewsHeadlines[n], "Ada Vance: Founding a new empire!");
            EXPECT_EQ(item[News::LeftFaction], Fac::Federation);
            EXPECT_GE(item[News::DaysLeft], 179);
        }
        if (item[News::Type] == NewsType::AttackRepelled && item[News::System] == 1) {
            repelled = true;
            EXPECT_EQ(item[News::Subject], Fac::Dedivez);
            EXPECT_EQ(item[News::Second], Fac::OwnFaction);
        }
    }
    EXPECT_TRUE(founding);
    EXPECT_TRUE(repelled);
    EXPECT_EQ(SeedShowing("Treason", 95), 0u) << "no second founding";
}

TEST_F(GovernorTalkTest, TheFamilyOpensTheTalkOfAMarriedCaptain)
{
    Factions[Fac::Federation][Fac::CriminalFlag] = 5;  // would otherwise choose the opening
    Player[PlayerF::MarriageSystem] = 1;
    // The first element spells out the pair type, so that the plain braces of the second can
    // convert to it.
    for (const auto& [gender, relative] : {std::pair<int32_t, const char*>{1, "father-in-law"}, {2, "husband"}}) {
        Player[PlayerF::Gender] = gender;
        int talks = 0;
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            TalkWithSeed(seed, 95);
            // Seeds that open with another topic are passed over; counting the rest keeps the test
            // from passing without a single check.
            if (boxes[0].topic != "Conversations...") continue;
            ++talks;
            EXPECT_NE(boxes[0].text.find(relative), std::string::npos) << boxes[0].text;
        }
        EXPECT_GT(talks, 0);
    }
}

TEST_F(GovernorTalkTest, EveryEntryFillsInItsWords)
{
    const TalkWords words{.factionName = "Guild", .playerName = "Ada Vance", .systemName = "Tarsis",
                          .alienOwner = true};
    // Walks the pools by number, which relies on BaseOpening being the first, Closing the last and
    // no gaps between them.
    for (int pool = int(TalkPool::BaseOpening); pool <= int(TalkPool::Closing); ++pool) {
        for (uint64_t seed = 1; seed <= 100; ++seed) {
            SeedRandom(seed);
            const std::string text = DrawTalkText(TalkPool(pool), words);
            EXPECT_FALSE(text.empty()) << pool;
            // A brace left in the text means that a placeholder was not filled in.
            EXPECT_EQ(text.find_first_of("{}"), std::string::npos) << text;
        }
    }
    EXPECT_NE(DrawTalkText(TalkPool::TreasureTip, words).find("Tarsis"), std::string::npos);
}

TEST_F(GovernorTalkTest, Screenshot)
{
    // At 40 the events that need 59 or more stay away, and a Federation captain gets no offer to
    // join. The search leaves its last talk on Form38, which is what gets saved.
    ASSERT_GT(SeedShowing("Conversations...", 40), 0u);
    SaveScreenshot(*Form38, "ships_governor_talk");
}
} // namespace
