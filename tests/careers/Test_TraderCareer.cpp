// A trader's career played through the real screens, from the start menu to the high-score table:
// trade runs between systems planned on the prices the trader can see, a supply mission from a
// mission board delivered in loads, a freighter from a shipyard and a better engine from an
// equipment dealer, a game saved and loaded on the way, and retirement at a spaceport bar.
#include "careers/CareerPlay.h"
#include "careers/TraderPlans.h"

#include "crew/Screen_HighScores.h"
#include "crew/Screen_SelectNewAbility.h"
#include "crew/SkillTree.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/ScriptedEventSource.h"
#include "ships/EquipmentOffers.h"
#include "ships/EquipmentUpgrade.h"
#include "ships/Screen_ShipPurchase.h"
#include "shell/Screen_StartMenu.h"
#include "simulation/MissionKinds.h"
#include "state/GameData_Ships.h"
#include "state/Money.h"
#include "state/Random.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/HighScoreRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "trade/Screen_Missions.h"
#include "trade/Screen_Planet.h"
#include "travel/Screen_Travel.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t TraderProfession = 1;
// Steps queued for one journey: two per system passed (to the wormhole, through it) and the
// flight to the planet, with room to spare.
constexpr int JourneySteps = 24;
// Markets a load for the supply mission may call at before it sets out.
constexpr int SupplyBuyingStops = 5;
// The weeks of the supply mission: which offers the boards show hangs on every draw before them.
constexpr uint64_t SupplySeed = 5;
// What the trader saves up before the shipyard, and keeps after it for a cargo.
constexpr int32_t FreighterFund = 650'000;
constexpr int32_t CargoReserve = 100'000;
constexpr int32_t EngineFund = 450'000;

class TraderCareer : public CareerPlay {
protected:
    std::vector<std::string> skillsChosen;

    void SetUp() override
    {
        CareerPlay::SetUp();
        script.SetIdlePolicy([this, play = script.GetIdlePolicy()](ScriptedEventSource& source) {
            return ChooseSkillWhenAsked() || play(source);
        });
    }

    // A new level lets the captain choose a skill: the first one the tree offers.
    bool ChooseSkillWhenAsked()
    {
        if (Application::Instance().TopModalForm() != Form17 || SkillScreenViewOnly != 0) return false;
        for (int32_t slot = 1; slot <= SkillTreeSlots; ++slot) {
            if (!SkillSlotChoosable(slot)) continue;
            skillsChosen.push_back(SkillValueName(SkillTreeValue(slot)));
            script.Click(*Form17->Image_Skill[size_t(slot)]).Click("Form17", "Popup_Interface4");
            return true;
        }
        throw ScriptError("the skill screen offers no skill to choose");
    }

    Place destination;
    // Set while the steps of a repetition that has reached its goal go by.
    bool skipping = false;

    // A step of the career that a finished repetition passes over.
    void Step(std::function<void()> action)
    {
        Then([this, action] {
            if (!skipping) action();
        });
    }

    void Press(const std::string& form, const std::string& control)
    {
        Step([this, form, control] { script.Click(form, control); });
    }

    // Plays what `queue` queues again and again, at most `most` times, until `done` holds.
    void RepeatUntil(int most, std::function<bool()> done, const std::function<void()>& queue, const std::string& goal)
    {
        for (int i = 0; i < most; ++i) {
            Step([this, done] { skipping = done(); });
            queue();
        }
        Then([this, done, goal] {
            skipping = false;
            Require(done(), goal);
        });
    }

    // One step nearer to `destination`: to the wormhole on the way, through it, or to the planet.
    void TravelOn()
    {
        const int32_t here = PlayerShip[Ship::System];
        int32_t target = destination.location;
        if (here != destination.system) {
            target = WormholeTo(here, NextSystemTowards(here, destination.system));
            Require(target != 0, "no way from system " + std::to_string(here) + " to " +
                                     std::to_string(destination.system));
        } else if (PlayerShip[Ship::Location] == target) {
            return;
        }
        // A double click flies to a place, or acts on the place where the ship is: it jumps.
        script.DoubleClick("Form2", "Pic_Planet" + std::to_string(target));
    }

    // Travels to the place that `where` names when the journey begins.
    void Journey(std::function<Place()> where)
    {
        Step([this, where] { destination = where(); });
        for (int i = 0; i < JourneySteps; ++i) Step([this] { TravelOn(); });
        Step([this] {
            Require(PlayerShip[Ship::System] == destination.system && PlayerShip[Ship::Location] == destination.location,
                    "the journey ended at " + std::to_string(PlayerShip[Ship::System]) + "/" +
                        std::to_string(PlayerShip[Ship::Location]));
        });
    }

    void PressTravelIcon(int icon)
    {
        Step([this, icon] { script.Click(*TravelScreenInUse().TravelIcon[icon]); });
    }

    // Sells the whole hold where the ship is.
    void SellAll()
    {
        PressTravelIcon(TravelIconTrade);
        Press("Form33", "SellAllLabel");
        Press("Form33", "CloseLabel");
        Step([] {
            for (int32_t g = 1; g <= LastTradeGood; ++g) EXPECT_EQ(PlayerCargo[g], 0) << g;
        });
    }

    // What the trade runs paid for their goods and what the goods fetched.
    int64_t tradePaid = 0;
    int64_t tradeEarned = 0;

    // A whole trade run from the ship's system: buys after the plan, travels and sells all at the
    // best market there.
    void TradeRun()
    {
        struct Ledger {
            TradePlan plan;
            int32_t credits = 0;
        };
        auto run = std::make_shared<Ledger>();
        Step([run] {
            run->plan = PlanTradeRun();
            Require(run->plan.sellIn > 0, "nothing worth carrying from system " +
                                               std::to_string(PlayerShip[Ship::System]));
        });
        Journey([run] { return run->plan.buyAt; });
        PressTravelIcon(TravelIconTrade);
        Step([this, run] {
            run->credits = Player[PlayerF::Credits];
            for (int32_t good : run->plan.goods)
                script.Click("Form33", "GoodPrice" + std::to_string(good)).Click("Form33", "BuyAllLabel");
        });
        Step([this, run] {
            EXPECT_TRUE(run->plan.goods.empty() || Player[PlayerF::Credits] < run->credits) << "bought nothing";
            tradePaid += run->credits - Player[PlayerF::Credits];
        });
        Press("Form33", "CloseLabel");
        Journey([run] { return Place{run->plan.sellIn, BestMarketFor(run->plan.sellIn)}; });
        Step([run] { run->credits = Player[PlayerF::Credits]; });
        SellAll();
        // Members of a faction get no money for a level, so the difference is what the goods
        // fetched; at the prices of the day, which a level reached during the sale moves.
        Step([this, run] { tradeEarned += Player[PlayerF::Credits] - run->credits; });
    }

    // Takes the cheapest supply offer from the board of the ship's system, if it has one.
    void LookForSupplyMission()
    {
        PressTravelIcon(TravelIconMissions);
        Step([this] {
            const int32_t slot = ChooseSupplyOffer();
            if (slot == 0)
                script.Click("Form13", "Interface27");
            else
                script.Click(*Form13->PicMission[size_t(slot)]).Click("Form13", "Interface25");
        });
    }

    // One load for the supply mission: the good bought at the cheapest markets of the ship's system
    // until the hold or the order is full, then sold at the mission's target.
    void SupplyLoad()
    {
        struct Load {
            std::vector<Place> visited;
            int32_t ordered = 0;    // units still to deliver when the load arrives
            int32_t delivered = 0;  // and the units it brings
            int32_t reward = 0;
            int32_t credits = 0;
        };
        auto load = std::make_shared<Load>();
        for (int stop = 0; stop < SupplyBuyingStops; ++stop) {
            Journey([load] { return NextSupplyMarket(load->visited); });
            Step([this, load] {
                const int32_t good = ActiveMission[Mission::Good];
                const Place here{PlayerShip[Ship::System], PlayerShip[Ship::Location]};
                if (!IsTradingPlanet(here.system, here.location) || LocationStock[here.system][here.location][good] <= 0 ||
                    FreeCargoSpace() <= 0 || PlayerCargo[good] >= ActiveMission[Mission::Quantity])
                    return;
                script.Click(*TravelScreenInUse().TravelIcon[TravelIconTrade])
                    .Click("Form33", "GoodPrice" + std::to_string(good))
                    .Click("Form33", "BuyAllLabel")
                    .Click("Form33", "CloseLabel");
            });
        }
        Step([] { Require(PlayerCargo[ActiveMission[Mission::Good]] > 0, "nothing bought for the supply mission"); });
        Journey([] { return Place{ActiveMission[Mission::TargetSystem], ActiveMission[Mission::TargetLocation]}; });
        Step([load] {
            load->ordered = ActiveMission[Mission::Quantity];
            load->delivered = PlayerCargo[ActiveMission[Mission::Good]];
            load->reward = ActiveMission[Mission::Reward];
            load->credits = Player[PlayerF::Credits];
        });
        SellAll();
        Step([load] {
            if (SupplyMissionActive()) {
                EXPECT_EQ(ActiveMission[Mission::Quantity], load->ordered - load->delivered);
                return;
            }
            EXPECT_GE(load->delivered, load->ordered);
            EXPECT_GT(Player[PlayerF::Credits], load->credits + load->reward) << "the reward and the sale are paid";
        });
    }

    // Lands at the planet where the ship is: the planet screen.
    void Land()
    {
        Step([this] { script.DoubleClick("Form2", "Pic_Planet" + std::to_string(PlayerShip[Ship::Location])); });
        Step([] { Require(Form6->Visible(), "the planet screen did not open"); });
    }

    // At the shipyard of the planet screen: the ship with the largest hold that leaves the reserve
    // for a cargo, taking the old ship in.
    void BuyBiggerShip()
    {
        Press("Form6", "Interface7");
        Step([this] {
            int32_t chosen = 0;
            int32_t bestCargo = PlayerShip[Ship::CargoCapacity];
            for (int32_t slot = 1; slot <= ShipyardSlots; ++slot) {
                const int32_t type = Form19->Pic_Ship[size_t(slot)]->Tag;
                if (type == 0 || CheckShipPurchase(type) != ShipPurchaseRefusal::None) continue;
                const int32_t cargo = GetShipClassValue(type, ShipAttr::Cargo);
                if (cargo > bestCargo && ShipPurchaseBalance(type) <= Player[PlayerF::Credits] - CargoReserve) {
                    chosen = slot;
                    bestCargo = cargo;
                }
            }
            Require(chosen > 0, "the shipyard has no bigger hold for " + std::to_string(Player[PlayerF::Credits]));
            shipBought = Form19->Pic_Ship[size_t(chosen)]->Tag;
            shipBalance = ShipPurchaseBalance(shipBought);
            boxes.Answer("FMessage4", 1);
            script.Click(*Form19->Pic_Ship[size_t(chosen)]).Click("Form19", "Label35");
        });
        Press("Form19", "Label36");
    }
    int32_t shipBought = 0;
    int32_t shipBalance = 0;  // the price less what the old ship fetched

    // At the equipment dealer of the planet screen: the dearest engine the purse allows after the
    // reserve, for shorter flights.
    void UpgradeEngine()
    {
        Press("Form6", "Interface8");
        Step([this] {
            const UpgradeOptions options = GetUpgradeOptions(EquipmentCategory::Engine);
            int32_t chosen = 0;
            for (int32_t option = 1; option <= UpgradeOptionCount; ++option) {
                const int32_t item = options[size_t(option - 1)];
                if (item == NoUpgradeOption || CheckUpgrade(EquipmentCategory::Engine, item) != UpgradeRefusal::None) continue;
                const int32_t cost = UpgradeCost(EquipmentCategory::Engine, item);
                if (cost <= Player[PlayerF::Credits] - CargoReserve &&
                    (chosen == 0 || cost > UpgradeCost(EquipmentCategory::Engine, options[size_t(chosen - 1)])))
                    chosen = option;
            }
            Require(chosen > 0, "the dealer has no engine to upgrade to");
            engineBought = options[size_t(chosen - 1)];
            enginePrice = UpgradeCost(EquipmentCategory::Engine, engineBought);
            script.Click("Form16", "Upgrade_Engine")
                .Click("Form16", "Label27")
                .Click("Form16", "UpgradeOption" + std::to_string(chosen))
                .Click("Form16", "Label29");
        });
        // The popup covers the dealer's buttons.
        Press("Form16", "Label31");
        Press("Form16", "Label28");
    }
    int32_t engineBought = 0;
    int32_t enginePrice = 0;

    // Through the options panel's save or load button and the file dialog it opens.
    void SaveOrLoad(const char* button, const std::filesystem::path& file)
    {
        PressTravelIcon(TravelIconOptions);
        Step([this, button, file] {
            script.Click("Form2", button).Type(file.string()).Key(Keys::Return);
        });
    }

    // The cheapest market of the ship's system for the mission's good that this load has not
    // bought at yet, other than the target (whose stock each delivery takes); when the system has
    // none, the neighbouring system of the own faction with the lowest known price for it; where
    // the ship is when the hold or the order is full.
    static Place NextSupplyMarket(std::vector<Place>& visited)
    {
        const int32_t here = PlayerShip[Ship::System];
        const int32_t good = ActiveMission[Mission::Good];
        Place best{here, PlayerShip[Ship::Location]};
        if (FreeCargoSpace() <= 0 || PlayerCargo[good] >= ActiveMission[Mission::Quantity]) return best;
        const auto seen = [&visited](int32_t system, int32_t location) {
            return std::any_of(visited.begin(), visited.end(),
                               [&](const Place& p) { return p.system == system && (p.location == location || location == 0); });
        };
        int32_t bestPrice = 0;
        for (int32_t l = 1; l <= LastLocation; ++l) {
            const bool target = here == ActiveMission[Mission::TargetSystem] && l == ActiveMission[Mission::TargetLocation];
            if (!IsTradingPlanet(here, l) || target || LocationStock[here][l][good] <= 0 || seen(here, l)) continue;
            if (bestPrice == 0 || LocationPrices[here][l][good] < bestPrice) {
                best.location = l;
                bestPrice = LocationPrices[here][l][good];
            }
        }
        if (bestPrice > 0) {
            visited.push_back(best);
            return best;
        }
        visited.push_back({here, 0});
        for (int32_t there : Neighbours(here)) {
            if (!SafeSystem(there) || seen(there, 0)) continue;
            if (bestPrice == 0 || KnownPrices[there][good] < bestPrice) {
                best = {there, WormholeTo(there, here)};
                bestPrice = KnownPrices[there][good];
            }
        }
        return best;
    }
};

TEST_F(TraderCareer, FromTheStartMenuToTheHighScoreTable)
{
    // The trader keeps out of fights: encounters on the way pass without one.
    encounters.emplace([](const EncounterAnnouncement&) {});
    int32_t startCredits = 0;
    NewCaptain("Interface4", TraderProfession);
    Then([&] {
        EXPECT_EQ(GameDate, 1);
        EXPECT_EQ(Player[PlayerF::Profession], TraderProfession);
        startCredits = Player[PlayerF::Credits];
        EXPECT_GT(startCredits, 0);
    });
    TradeRun();
    Then([&] {
        // The first sale tells once that sales bring experience: the experience box, which has a
        // picture and no title, then the information box.
        const auto& shown = boxes.Boxes();
        const auto hint = std::find_if(shown.begin(), shown.end(), [](const ShownBox& b) { return b.box == "FMessage6"; });
        ASSERT_NE(hint, shown.end());
        EXPECT_EQ(hint->text, "You receive some experience points. The more you have the more likely you will be promoted.");
        EXPECT_EQ(hint->picture, FactionNames[Player[PlayerF::Faction]][Fac::TextLogo] + ".jpg");
        ASSERT_NE(hint + 1, shown.end());
        EXPECT_EQ((hint + 1)->topic, "Information");
    });
    for (int run = 0; run < 3; ++run) TradeRun();
    Then([&] {
        EXPECT_GT(tradeEarned, tradePaid + tradePaid / 10) << "the runs made less than ten percent";
        EXPECT_GT(Player[PlayerF::Credits], 5 * startCredits);
        EXPECT_GT(GameDate, 1);
        EXPECT_TRUE(OwnSystem(PlayerShip[Ship::System]));
    });

    // A supply mission from a board on the way, delivered in loads.
    Then([] { SeedRandom(SupplySeed); });
    RepeatUntil(
        10, SupplyMissionActive,
        [this] {
            LookForSupplyMission();
            TradeRun();
        },
        "no supply mission on the boards");
    int32_t missionsCompleted = 0;
    Then([&] {
        missionsCompleted = Player[PlayerF::MissionsCompleted];
        const auto topics = boxes.Topics();
        EXPECT_NE(std::find(topics.begin(), topics.end(), "Mission accepted!"), topics.end());
        boxes.Clear();
    });
    RepeatUntil(10, [] { return !SupplyMissionActive(); }, [this] { SupplyLoad(); }, "the supply mission is not delivered");
    Then([&] {
        EXPECT_EQ(Player[PlayerF::MissionsCompleted], missionsCompleted + 1);
        const auto topics = boxes.Topics();
        EXPECT_NE(std::find(topics.begin(), topics.end(), "Mission completed!"), topics.end());
    });

    // Trade runs until a freighter is in reach, bought at a shipyard and its hold upgraded.
    RepeatUntil(
        16, [] { return Player[PlayerF::Credits] >= FreighterFund; }, [this] { TradeRun(); },
        "the runs did not earn enough for a freighter");
    TDataRow oldShip;
    int32_t creditsBeforeShipyard = 0;
    Then([&] {
        oldShip = PlayerShip;
        creditsBeforeShipyard = Player[PlayerF::Credits];
    });
    Land();
    BuyBiggerShip();
    Then([&] {
        EXPECT_EQ(PlayerShip[Ship::ShipClass], shipBought);
        EXPECT_NE(shipBought, oldShip[Ship::ShipClass]);
        EXPECT_GT(PlayerShip[Ship::CargoCapacity], oldShip[Ship::CargoCapacity]);
        EXPECT_EQ(Player[PlayerF::Credits], creditsBeforeShipyard - shipBalance);
        EXPECT_EQ(PlayerShip[Ship::System], oldShip[Ship::System]);
        EXPECT_EQ(PlayerShip[Ship::Location], oldShip[Ship::Location]);
    });
    Press("Form6", "Interface12");
    // The bigger hold earns the better engine.
    RepeatUntil(
        10, [] { return Player[PlayerF::Credits] >= EngineFund; }, [this] { TradeRun(); },
        "the freighter did not earn enough for an engine");
    int32_t standardEngine = 0;
    int32_t creditsBeforeDealer = 0;
    Then([&] {
        standardEngine = PlayerShip[Ship::EngineType];
        creditsBeforeDealer = Player[PlayerF::Credits];
    });
    Land();
    UpgradeEngine();
    Then([&] {
        EXPECT_NE(PlayerShip[Ship::EngineType], standardEngine);
        EXPECT_EQ(PlayerShip[Ship::EngineType], engineBought);
        EXPECT_EQ(Player[PlayerF::Credits], creditsBeforeDealer - enginePrice);
    });
    Press("Form6", "Interface12");

    // Saved through the options panel, a run later loaded again, and the trade goes on from there.
    const std::filesystem::path savedGame = user.SavedGame("Trader");
    TDataRow savedShip;
    int32_t savedCredits = 0;
    int32_t savedDate = 0;
    Then([&] {
        savedShip = PlayerShip;
        savedCredits = Player[PlayerF::Credits];
        savedDate = GameDate;
    });
    SaveOrLoad("OptionsInterface3", savedGame);
    Press("Form2", "OptionsInterface8");
    Then([&] { EXPECT_TRUE(std::filesystem::exists(savedGame)); });
    TradeRun();
    Then([&] { EXPECT_GT(GameDate, savedDate); });
    SaveOrLoad("OptionsInterface5", savedGame);
    Press("Form2", "OptionsInterface8");
    Then([&] {
        EXPECT_EQ(GameDate, savedDate + 1) << "loading passes a day";
        EXPECT_EQ(PlayerShip[Ship::System], savedShip[Ship::System]);
        EXPECT_EQ(PlayerShip[Ship::Location], savedShip[Ship::Location]);
        EXPECT_EQ(PlayerShip[Ship::ShipClass], savedShip[Ship::ShipClass]);
        EXPECT_EQ(PlayerShip[Ship::CargoCapacity], savedShip[Ship::CargoCapacity]);
        EXPECT_EQ(Player[PlayerF::Credits], savedCredits);
    });
    TradeRun();
    TradeRun();

    // Retirement at a spaceport bar, into the high-score table.
    int32_t finalShip = 0;
    int32_t finalCredits = 0;
    Land();
    Then([&] {
        finalShip = PlayerShip[Ship::ShipClass];
        finalCredits = Player[PlayerF::Credits];
        EXPECT_GT(finalCredits, savedCredits) << "the runs after loading paid";
        EXPECT_GT(GameDate, savedDate);
        boxes.Clear();
    });
    Press("Form6", "Interface9");
    Step([this] {
        boxes.Answer("FMessage4", 1);
        script.Click("Form20", "Interface6");
    });

    Form1->Interface6Click(*Form1->Interface6);
    EXPECT_EQ(GameEnded, 1);
    EXPECT_FALSE(skillsChosen.empty()) << "a new rank on the way brought a skill";
    ASSERT_GE(boxes.Count(), 3u);
    EXPECT_EQ(boxes[0].topic, "Retire?");
    EXPECT_NE(boxes[1].text.find("your credits ($" + FormatMoney(finalCredits) + ")"), std::string::npos) << boxes[1].text;
    const ShownBox& table = boxes.Boxes().back();
    ASSERT_EQ(table.box, "Form23") << "the retirement ends on the high-score table";
    int32_t row = 0;
    for (int32_t r = 1; r <= HighScoreRows; ++r)
        if (HighScoreData[r][HighScore::Used] == 1 && HighScoreNames[r] == PlayerName) row = r;
    ASSERT_EQ(row, 1) << "the captain's row heads a table that had none";
    EXPECT_EQ(PlayerName, "Incognito");
    EXPECT_GT(HighScoreData[row][HighScore::Score], 0);
    EXPECT_EQ(HighScoreData[row][HighScore::Faction], Fac::Federation);
    EXPECT_EQ(HighScoreData[row][HighScore::ShipClass], finalShip);
    EXPECT_NE(table.text.find("1. Incognito " + FormatMoney(HighScoreData[row][HighScore::Score])), std::string::npos)
        << table.text;
}

} // namespace
