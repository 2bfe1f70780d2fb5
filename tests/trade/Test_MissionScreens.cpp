// The mission board, the mission status window and the way into them: the offers and their
// descriptions, taking a mission and the refusals, following it in the status window, cancelling
// it, the jammed uplink, and screenshots.
#include "trade/PlanetTestSupport.h"

#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Screenshot.h"
#include "platform/Timer.h"
#include "simulation/MissionBriefings.h"
#include "simulation/MissionKinds.h"
#include "simulation/MissionProgress.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "support/Screenshots.h"
#include "trade/MissionTexts.h"
#include "trade/Screen_MissionScreenMoveable.h"
#include "trade/Screen_Missions.h"
#include "travel/TravelScreenService.h"

#include <string>
#include <vector>

namespace {

constexpr int32_t Carse = 2;
constexpr int32_t EnemyClass = 3;
constexpr int32_t Medicals = 2;

// Fixture with a full board at Home and no active mission. The tests queue their clicks in script
// before opening the board, because OnBoard returns only after the board has closed.
class Missions : public PlanetTest {
protected:
    void SetUp() override
    {
        PlanetTest::SetUp();
        SystemNames[Carse][Sys::TextName] = "Carse";
        LocationTexts[Carse][4][Loc::TextName] = "Dune";
        LocationTexts[Carse][5][Loc::TextName] = "Rift";
        ActiveMission = {};
        // One kind for each slot, read at slot - 1. The list has six entries, so LastMissionSlot
        // must not exceed 6.
        const int32_t kinds[] = {1, 3, 10, 4, 16, 19};
        for (int32_t slot = 1; slot <= LastMissionSlot; ++slot) Offer(slot, kinds[slot - 1]);
    }

    // Writes a whole offer into a slot of the Home board and returns the row itself. A caller can
    // change a field in place, as with Mission::Good, or copy the row into ActiveMission.
    static TDataRow& Offer(int32_t slot, int32_t kind)
    {
        TDataRow& offer = MissionBoards[Home][slot];
        // Clears what an earlier offer left in the slot, so fields not set below do not carry over
        // from it.
        offer = {};
        offer[Mission::Present] = 1;
        offer[Mission::Kind] = kind;
        // The slot number in the reward shows which offer a text came from: slot 2 reads "$
        // 12,002".
        offer[Mission::Reward] = 12'000 + slot;
        offer[Mission::TargetSystem] = Home;
        offer[Mission::TargetLocation] = Other;
        offer[Mission::EnemyClass] = EnemyClass;
        offer[Mission::EnemyFaction] = 2;
        // The nav points alternate between two systems, so a description has to name the system of
        // each place and cannot take the target's for both.
        offer[Mission::Nav1System] = Carse;
        offer[Mission::Nav1Location] = 4;
        offer[Mission::Nav2System] = Home;
        offer[Mission::Nav2Location] = Seat;
        offer[Mission::Nav3System] = Carse;
        offer[Mission::Nav3Location] = 5;
        offer[Mission::BriefingVariant] = 1;
        return offer;
    }

    // Opens the board, runs the script on it and returns once it is closed.
    void OnBoard() { TravelScreens().OpenMissionScreen(); }

    static Image& Picture(int32_t slot) { return *Form13->PicMission[slot]; }
};

TEST_F(Missions, TheBoardListsTheOffersOfTheShipsSystemWithTheFirstSelected)
{
    // The last step has to click Interface27: it closes the board, and without it OnBoard would
    // not return.
    script.Call([] {
              EXPECT_EQ(Form13->Label8->Caption(), "Available missions for \"Fighter-class\" pilots:");
              EXPECT_EQ(Form13->TopicMission[1]->Caption(), "Search && Destroy");
              EXPECT_EQ(Form13->TopicMission[3]->Caption(), "Combat patrol");
              EXPECT_EQ(Form13->PlaceMission[1]->Caption(), "Sol");
              EXPECT_EQ(Form13->PlaceMission[5]->Caption(), "Carse") << "a landing is listed by its first nav point";
              EXPECT_EQ(Form13->RewardMission[2]->Caption(), "$ 12,002");
              EXPECT_EQ(Picture(1).PictureName(), "Mission_SearchandDestroyLogoON.jpg");
              EXPECT_EQ(Picture(2).PictureName(), "Mission_TransportLogo.jpg");
              EXPECT_EQ(Form13->Label22->Caption(), "Selected Mission: Search && Destroy");
          })
        .MoveTo(Picture(2))
        .Call([] { EXPECT_EQ(Picture(2).PictureName(), "Mission_TransportLogoMouseOver.jpg"); })
        .Click(Picture(4))
        .Call([] {
            EXPECT_EQ(Picture(4).PictureName(), "Mission_AttackCapLogoON.jpg");
            EXPECT_EQ(Picture(1).PictureName(), "Mission_SearchandDestroyLogo.jpg");
            // The Tag holds the selected slot. The accept button's handler works from it, which
            // lets the refusal test below choose a slot by setting it.
            EXPECT_EQ(Form13->Label22->Tag, 4);
            EXPECT_EQ(Form13->Label22->Caption(), "Selected Mission: Ambush");
        })
        .Click("Form13", "Interface27");
    MissionBoards[Home][6][Mission::Present] = 0;  // an empty sixth slot does not jam the uplink
    OnBoard();
    EXPECT_FALSE(Picture(6).Visible());
    EXPECT_FALSE(Form13->Visible());
    // Closing the board with an offer selected takes nothing.
    EXPECT_EQ(ActiveMission[Mission::Present], 0);
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_TRUE(script.Finished());

    // Looks up a class of size 3 in the ship data rather than fixing its number; the last match
    // stays. Starting from 0 lets the assertion below catch the case that none is found.
    PlayerShip[Ship::ShipClass] = 0;
    for (int32_t shipClass = 1; shipClass < 60; ++shipClass)
        if (GetShipClassValue(shipClass, ShipAttr::SizeClass) == 3) PlayerShip[Ship::ShipClass] = shipClass;
    ASSERT_NE(PlayerShip[Ship::ShipClass], 0);
    EXPECT_EQ(MissionBoardTitle(), "Available missions for \"Destroyer-class\" captains:");
}

TEST_F(Missions, AnOfferIsDescribedByItsKind)
{
    // Slots 1 to 4 get new kinds here. Slots 5 and 6 keep kinds 16 and 19 from SetUp, which the
    // last two cases describe.
    Offer(1, 2);
    Offer(2, 3)[Mission::Good] = Medicals;
    MissionBoards[Home][2][Mission::Quantity] = 10;
    Offer(3, 5);
    Offer(4, 27);
    struct Case {
        int32_t slot;
        const char* caption;
        std::string requirement;
        int left;
        std::string location;
    };
    const std::string inSol = " (in the Sol system)";
    // Each row gives slot, caption, requirement, left position of the requirement and location.
    // The position goes with the caption: 379 for the resistance, 350 for the goods and 308 for
    // the wanted target.
    const Case cases[] = {
        {1, "Expected resistance:", "Unknown", 379, "Dune, Earth, Rift" + inSol},
        {2, "Required goods:", GoodNames[Medicals] + " (10 units)", 350, "Mars" + inSol},
        {3, "Wanted:", GetBountyTargetName(BriefingMode::Offer, Home, 3) + " (" + GetShipClassName(EnemyClass) + ")", 308, "Mars" + inSol},
        {4, "Wanted:", "Hostile flagship", 308, "Mars" + inSol},
        {5, "Expected resistance:", "Unknown", 379, "Dune (in the Carse system), Earth (in the Sol system)"},
        {6, "Expected resistance:", "Unknown", 379, "Planets left: 50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        const std::optional<MissionOfferDetails> details = DescribeMissionOffer(Home, c.slot);
        // Asserted, not just expected, because the lines below read through the optional.
        ASSERT_TRUE(details);
        EXPECT_EQ(details->requirementCaption, c.caption);
        EXPECT_EQ(details->requirement, c.requirement);
        EXPECT_EQ(details->requirementLeft, c.left);
        EXPECT_EQ(details->location, c.location);
        // Holds for slots of one digit only: slot 4 gives "$ 12,004".
        EXPECT_EQ(details->reward, "$ 12,00" + std::to_string(c.slot));
        EXPECT_EQ(details->briefing.front(), '"');
    }
    // For kind 1 the requirement names the enemy, the faction's short name followed by the ship
    // class, where kind 2 above stays "Unknown".
    Offer(1, 1);
    EXPECT_EQ(DescribeMissionOffer(Home, 1)->requirement,
              FactionNames[2][Fac::TextShortName] + " " + GetShipClassName(EnemyClass));
    MissionBoards[Home][1][Mission::Present] = 0;
    EXPECT_FALSE(DescribeMissionOffer(Home, 1));
    // Offer marks the slot present again, so this refusal comes from the kind and not from the
    // slot emptied above.
    Offer(1, 28);
    EXPECT_FALSE(DescribeMissionOffer(Home, 1)) << "a kind outside the table";
}

TEST_F(Missions, TakingAMissionCopiesTheOfferRefillsTheBoardAndClosesIt)
{
    // Marks every location in Carse as analysed, so that the zero found after taking the mission
    // shows a reset.
    for (int32_t l = 1; l <= LastLocation; ++l) Locations[Carse][l][Loc::Analysed] = 1;
    Locations[Carse][4][Loc::Exists] = 1;
    // The marker 77 has to survive the taking: it fails if the whole row is copied over
    // ActiveMission instead of the offer's own fields.
    ActiveMission[Mission::SiegeSystem + 1] = 77;  // a field the offer does not hand over
    // Slot 6 holds kind 19, the Analysis; Interface25 accepts the selected offer.
    script.Click(Picture(6)).Click("Form13", "Interface25");
    OnBoard();
    // Guards the access to the first topic below, which would be invalid on an empty list.
    ASSERT_FALSE(boxes.Topics().empty());
    EXPECT_EQ(boxes.Topics()[0], "Mission accepted!") << "then the analysis of the planet where the ship is";
    EXPECT_FALSE(Form13->Visible());
    EXPECT_EQ(ActiveMission[Mission::Present], 1);
    EXPECT_EQ(ActiveMission[Mission::Kind], 19);
    EXPECT_EQ(ActiveMission[Mission::Reward], 12'006);
    EXPECT_EQ(ActiveMission[Mission::Nav3Location], 5);
    EXPECT_EQ(ActiveMission[Mission::BriefingVariant], 1);
    EXPECT_EQ(ActiveMission[Mission::SiegeSystem + 1], 77);
    EXPECT_EQ(Locations[Carse][4][Loc::Analysed], 0) << "an Analysis starts afresh";
    EXPECT_EQ(MissionBoards[Home][6][Mission::Present], 1) << "the taken slot is refilled at once";
    // Taking the mission also fills the status window, without a refresh from the test.
    EXPECT_EQ(Form40->Label11->Caption(), "Analysis");
    EXPECT_TRUE(script.Finished());
}

TEST_F(Missions, TheBoardRefusesWithItsReasonsAndStaysOpen)
{
    struct Case {
        const char* name;
        // A plain function pointer: the lambdas capture nothing and can change only global state,
        // which the loop sets back before each case.
        void (*prepare)();
        std::vector<std::string> topics;
    };
    const Case cases[] = {
        {"no offer in the slot", [] { Form13->Label22->Tag = 0; }, {"No mission selected!"}},
        {"a mission already active", [] { ActiveMission[Mission::Present] = 1; }, {"You are busy!"}},
        {"the tutorial's second offer",
         [] {
             TutorialActive = 1;
             TutorialStep = 10;
         },
         {"Tutorial"}},
        {"a much bigger ship declined", [] { Form13->Label22->Tag = 4; }, {"Danger!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no mission, no tutorial and slot 1 selected, so the one thing
        // prepare changes is the reason for the refusal.
        ActiveMission = {};
        TutorialActive = 0;
        Form13->Label22->Tag = 1;
        c.prepare();
        // Read after prepare, since one case starts with an active mission. A refusal must leave
        // the value as it was, whether 0 or 1.
        const int32_t present = ActiveMission[Mission::Present];
        // Calls the accept handler directly, without opening the board. The sender is just a
        // control at hand.
        Form13->SpeedButton3Click(*Form13->Label22);
        EXPECT_EQ(boxes.Topics(), c.topics);
        EXPECT_EQ(ActiveMission[Mission::Present], present);
        // The offer must still be on the board. With no slot selected the Tag is 0, and slot 1 is
        // checked instead.
        EXPECT_EQ(MissionBoards[Home][Form13->Label22->Tag < 1 ? 1 : Form13->Label22->Tag][Mission::Present], 1);
        boxes.Clear();
    }
    TutorialActive = 0;
    // An active mission would make OpenMissionScreen show the status window instead of the board.
    ActiveMission = {};
    // Answers yes to the question that was declined in the last case. The same offer in slot 4 now
    // goes through, after the warning.
    boxes.Answer("FMessage4", 1);
    script.Click(Picture(4)).Click("Form13", "Interface25");
    OnBoard();
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Danger!", "Mission accepted!"}));
    EXPECT_EQ(ActiveMission[Mission::Kind], 4);
}

TEST_F(Missions, AJammedUplinkKeepsTheBoardClosed)
{
    // An empty third slot is enough to jam the uplink, whereas the empty sixth slot in the first
    // test still let the board open.
    MissionBoards[Home][3][Mission::Present] = 0;
    TravelScreens().OpenMissionScreen();
    EXPECT_EQ(boxes.Topics(), std::vector<std::string>{"No mission uplink"});
    EXPECT_FALSE(Form13->Visible());
}

TEST_F(Missions, TheStatusWindowShowsTheActiveMissionByItsKind)
{
    struct Case {
        int32_t kind;
        std::string resistance;
        std::string place;
    };
    const std::string className = GetShipClassName(EnemyClass);
    // The goods cases expect the good numbered EnemyClass, as Offer sets no good of its own. Kinds
    // also differ in how they write the place: "Mars (Sol)" for 1 and 3, "Sol(Mars)" for 6 and 22.
    const Case cases[] = {
        {3, "Required goods: " + GoodNames[EnemyClass] + " (0 units)", "@: Mars (Sol)"},
        {6, "Required goods: " + GoodNames[EnemyClass] + " (0 units)", "@: Sol(Mars)"},
        {19, "Expected resistance: Unknown", "Planets left: 3"},
        {1, "Resistance: " + className, "@: Mars (Sol)"},
        {22, "Resistance: Rebels", "@: Sol(Mars)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Copies the row, so changing the active mission leaves the board's offer alone. Slot 1 is
        // used for every kind, hence the same reward of 12,001 throughout.
        ActiveMission = Offer(1, c.kind);
        ActiveMission[Mission::Quantity] = 0;
        TravelScreens().RefreshMissionStatusWindow();
        EXPECT_EQ(Form40->Label11->Caption(), GetMissionTitle(c.kind));
        EXPECT_EQ(Form40->Label4->Caption(), c.resistance);
        EXPECT_EQ(Form40->Label14->Caption(), c.place);
        // Here the sum follows the dollar sign directly, unlike the "$ 12,002" style of the board.
        EXPECT_EQ(Form40->Label19->Caption(), "Reward: $12,001");
        EXPECT_EQ(Form40->Label18->Caption().front(), '"');
    }
    ActiveMission = Offer(1, 5);
    TravelScreens().RefreshMissionStatusWindow();
    // A result of 0 from rfind at position 0 means that the caption begins with this text. The
    // name after it is not compared, only the ship class that follows in brackets.
    EXPECT_EQ(Form40->Label4->Caption().rfind("Wanted: \"", 0), 0u) << Form40->Label4->Caption();
    EXPECT_NE(Form40->Label4->Caption().find(" (" + className + ")"), std::string::npos);
}

TEST_F(Missions, TheMissionsAccessTogglesTheStatusWindowAndCancellingEndsTheMission)
{
    // With a mission active, OpenMissionScreen toggles the status window: the first call shows it,
    // the second hides it, and the third leaves it open for the cancelling below.
    ActiveMission = Offer(1, 8);
    TravelScreens().OpenMissionScreen();
    EXPECT_TRUE(Form40->Visible());
    EXPECT_EQ(Form40->Label11->Caption(), "Report for duty");
    TravelScreens().OpenMissionScreen();
    EXPECT_FALSE(Form40->Visible());
    TravelScreens().OpenMissionScreen();

    TutorialActive = 1;
    // During the tutorial the click brings only the tutorial's message. The topics checked below
    // show that the cancel question did not appear until the second click.
    Form40->Popup_Mission_Interface6Click(*Form40->Label11);
    TutorialActive = 0;
    Form40->Popup_Mission_Interface6Click(*Form40->Label11);  // "no"
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Tutorial", "Cancel mission?"}));
    EXPECT_EQ(ActiveMission[Mission::Present], 1);
    EXPECT_TRUE(Form40->Visible());

    // From here the question is answered with yes; unanswered it counted as no.
    boxes.Answer("FMessage4", 1);
    script.Click("Form40", "Label15");
    // The status window does not hold up its caller as the board does, so the test itself has to
    // run the application until the queued click is done.
    Application::Instance().RunUntil([&] { return script.Finished(); });
    EXPECT_EQ(ActiveMission[Mission::Present], 0);
    EXPECT_FALSE(Form40->Visible());
    EXPECT_EQ(Player[PlayerF::Credits], 10'000) << "cancelling costs nothing";

    // Without a mission the access leads to the board.
    bool board = false;
    // Modal is read from inside the script, while the board is up: by the time OpenMissionScreen
    // returns, the board has closed.
    script.Call([&] { board = Form13->Modal(); }).Click("Form13", "Interface27");
    TravelScreens().OpenMissionScreen();
    EXPECT_TRUE(board);
}

TEST_F(Missions, AMissionTakenOnTheBoardIsCompletedAtItsTarget)
{
    Offer(2, 8);  // report for duty at Mars
    script.Click(Picture(2)).Click("Form13", "Interface25");
    OnBoard();
    ASSERT_EQ(ActiveMission[Mission::Kind], 8);
    // Opens the status window first, so that finding it hidden at the end shows that completing
    // the mission closed it.
    TravelScreens().OpenMissionScreen();
    EXPECT_TRUE(Form40->Visible()) << "the player follows it in the status window";
    // Other is the target location that Offer writes, in the Home system. Moving the ship is not
    // enough: the mission ends in the explicit progress check that follows.
    PlayerShip[Ship::Location] = Other;
    CheckMissionProgress();
    EXPECT_EQ(ActiveMission[Mission::Present], 0);
    EXPECT_FALSE(Form40->Visible());
}

TEST_F(Missions, TheTutorialPanelFoldsAwayAndItsMarkerBlinks)
{
    TutorialActive = 1;
    TutorialStep = 10;
    // The panel and the marker's timer are started by hand here, before the board opens and the
    // script acts on them.
    Form13->Tutorial.ShowPanel();
    Form13->TutorialTimer1->SetEnabled(true);
    // Expects one of the two panels and not the other, so showing both or neither fails as well.
    const auto panelShown = [](bool full) {
        EXPECT_EQ(Form13->Tutorial.TutorialMessage_Panel->Visible(), full);
        EXPECT_EQ(Form13->Tutorial.TutorialMessage_Panel_Minimized->Visible(), !full);
    };
    // The waits catch the marker once shown and, 1000 ms later, once hidden. The first is 100 ms
    // longer, which keeps both looks away from the full second.
    script.Click("Form13", "SpeedButton6")
        .Call([&] { panelShown(false); })
        .Click("Form13", "SpeedButton4")
        .Call([&] { panelShown(true); })
        .Wait(1100)
        .Call([] { EXPECT_TRUE(Form13->TutorialClick_Panel->Visible()); })
        .Wait(1000)
        .Call([] { EXPECT_FALSE(Form13->TutorialClick_Panel->Visible()); })
        .Click("Form13", "Interface27");
    OnBoard();
    EXPECT_TRUE(script.Finished());
}

TEST_F(Missions, Screenshots)
{
    PicturePtr board;
    // The board is captured from the script because it is closed again when OnBoard returns. The
    // status window stays open after its call and can be captured directly.
    script.Call([&] { board = CaptureForm(*Form13); }).Click("Form13", "Interface27");
    OnBoard();
    ASSERT_TRUE(board);
    SaveScreenshot(board, "mission_board");

    // Set only after the board's picture is taken, since with a mission active the same access
    // leads to the status window.
    ActiveMission = Offer(1, 1);
    TravelScreens().OpenMissionScreen();
    SaveScreenshot(CaptureForm(*Form40), "mission_status_window");
}

} // namespace
