// The planet screen: what it shows, landing and leaving with the day it costs, its services and
// who may use them, buying a company, exploring, the hover pictures and a screenshot.
#include "trade/PlanetTestSupport.h"

#include "crew/Screen_Bar.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Screenshot.h"
#include "shell/Screen_CloseLock.h"
#include "ships/Screen_Governor.h"
#include "ships/Screen_ShipEquipment.h"
#include "ships/Screen_ShipPurchase.h"
#include "state/Abilities.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "support/Screenshots.h"
#include "trade/PlanetServices.h"
#include "trade/Screen_Bank.h"
#include "trade/Screen_Company.h"
#include "trade/Screen_Planet.h"
#include "trade/TradeScreensService.h"
#include "travel/ActOnLocation.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Drives the planet screen Form6 on the planet that the PlanetTest fixture prepares, addressed as
// Home and Seat. State lives in global tables such as Locations, Factions, Player and PlayerShip,
// so a test writes rows there, refreshes or opens the screen, and reads captions, boxes and the
// same tables back. A visit runs modally and returns when the screen closes; what must happen
// during it is therefore queued on the script beforehand, usually ending with the click on
// Interface12 that leaves. Service buttons are tested by calling their handlers directly, with
// Form6->Image1 as the sender.
class PlanetScreen : public PlanetTest {};

TEST_F(PlanetScreen, ShowsThePlanetItsFactionClassPictureAndCompanyButton)
{
    TradeScreens().RefreshPlanetScreen();
    EXPECT_EQ(Form6->Label7->Caption(), "Earth");
    EXPECT_EQ(Form6->Label31->Caption(), "The capital of the Federation, a blue world of old cities.");
    EXPECT_EQ(Form6->Label18->Caption(), "Faction: " + FactionNames[OwnRace][Fac::TextLongName]);
    EXPECT_EQ(Form6->Label1->Caption(), "Class: Capital");
    EXPECT_EQ(Form6->Label8->Caption(), "Buy a company");

    // The second pass changes the row under a screen already filled once, so it shows which
    // captions are rewritten by a refresh and which one survives it.
    Locations[Home][Seat][Loc::PropertyOwned] = 1;
    Locations[Home][Seat][Loc::Kind] = 0;  // a class without a line leaves the old one
    Locations[Home][Seat][Loc::CityPicture] = 0;
    Locations[Home][Seat][Loc::Picture] = 12;
    TradeScreens().RefreshPlanetScreen();
    EXPECT_EQ(Form6->Label8->Caption(), "Manage your company");
    EXPECT_EQ(Form6->Label1->Caption(), "Class: Capital");
    // The two checks look at the ending of the picture's name and at "r.jpg" in it. They leave the
    // number in the name open, so they don't tie picture 12 to one exact file.
    EXPECT_EQ(Form6->Image1->PictureName().back(), 'g');
    EXPECT_NE(Form6->Image1->PictureName().find("r.jpg"), std::string::npos) << Form6->Image1->PictureName();
}

TEST_F(PlanetScreen, LandingAndLeavingPassesOneDayAndMovesTheMissionOn)
{
    // Clearing the whole row first keeps fields left by the fixture out of the mission. The target
    // is the planet being visited, so the landing itself can fulfil it.
    ActiveMission = {};
    ActiveMission[Mission::Present] = 1;
    ActiveMission[Mission::Kind] = 8;  // report for duty here
    ActiveMission[Mission::TargetSystem] = Home;
    ActiveMission[Mission::TargetLocation] = Seat;
    const int32_t date = GameDate;
    bool modal = false;
    // Queued before the call because ActOnSelectedLocation doesn't return until the visit is over.
    // The modal state and the close lock can be seen only in between, so they are read from script
    // steps; the last click ends the visit.
    script.Call([&] { modal = Form6->Modal(); })
        .Call([] { EXPECT_TRUE(CloseLocked(*Form6)) << "only its own buttons close it"; })
        .Click("Form6", "Interface12");
    ActOnSelectedLocation();
    EXPECT_TRUE(modal);
    EXPECT_FALSE(Form6->Visible());
    EXPECT_EQ(GameDate, date + 1);
    EXPECT_EQ(ActiveMission[Mission::Present], 0) << "the mission was completed on leaving";
    EXPECT_EQ(PlanetCloseAllowed, 0) << "the lock shuts again for the next visit";
    EXPECT_TRUE(script.Finished());
}

TEST_F(PlanetScreen, ExploringWithNothingToSeePassesNoDay)
{
    const int32_t date = GameDate;
    Form6->Interface11Click(*Form6->Image1);
    EXPECT_EQ(boxes.Topics(), std::vector<std::string>{"N/A"});
    EXPECT_EQ(GameDate, date);
}

// Runs a table of refusals. For a refused click the proof is threefold: exactly one box with the
// expected topic, unchanged credits and no service screen left visible.
TEST_F(PlanetScreen, ServicesRefuseWithTheirReasonsAndChangeNothing)
{
    using Click = void (TForm6::*)(Control&);
    // One refusal: prepare changes the fresh planet, click names the handler as a member pointer
    // so that one loop can call different buttons, and topic is the title of the box expected.
    struct Case {
        const char* name;
        std::function<void()> prepare;
        Click click;
        const char* topic;
    };
    const auto foreignPlanet = [] { Locations[Home][Seat][Loc::Owner] = 2; };
    const Case cases[] = {
        {"bank of a foreign planet", foreignPlanet, &TForm6::SpeedButton2Click, "Restricted access"},
        {"shipyard of a foreign planet", foreignPlanet, &TForm6::SpeedButton3Click, "Restricted access"},
        {"equipment of a foreign planet", foreignPlanet, &TForm6::SpeedButton4Click, "Restricted access"},
        {"bar of a foreign planet", foreignPlanet, &TForm6::SpeedButton5Click, "Restricted access"},
        {"company of a foreign planet", foreignPlanet, &TForm6::Label8Click, "Restricted access"},
        {"governor away from his seat", [] { PlayerShip[Ship::Location] = SelectedLocation = Other; },
         &TForm6::Interface3Click, "N/A"},
        {"governor of a faction at war",
         [] {
             // Two changes are needed here: the planet goes to faction 2, and the war flag for
             // faction 2 is set in the row of OwnRace, at WarBase + 2.
             Locations[Home][Seat][Loc::Owner] = 2;
             Factions[OwnRace][Fac::WarBase + 2] = 1;
         },
         &TForm6::Interface3Click, "Rebuffed!"},
        {"company without the ability", [] {}, &TForm6::Label8Click, "N/A"},
        {"company away from the capital",
         [] {
             // The ability is granted so that the refusal comes from the place. Without it this
             // case would give the same "N/A" as the case before and prove nothing new.
             PlayerAbilities[Ability::FactoryOwner] = 1;
             PlayerShip[Ship::Location] = SelectedLocation = Other;
         },
         &TForm6::Label8Click, "N/A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUpPlanet runs again for each case because the fixture's own set-up runs once per
        // test. Otherwise the foreign owner or the war of one case would leak into the next.
        SetUpPlanet();
        c.prepare();
        TradeScreens().RefreshPlanetScreen();
        // Read after the preparation, so that the comparison covers the click alone.
        const int32_t credits = Player[PlayerF::Credits];
        (Form6->*c.click)(*Form6->Image1);
        EXPECT_EQ(boxes.Topics(), std::vector<std::string>{c.topic});
        EXPECT_EQ(Player[PlayerF::Credits], credits);
        // The forms have different classes, and a braced list in a range for needs one element
        // type, hence the casts to the common base.
        for (const Form* service : {static_cast<const Form*>(Form12), static_cast<const Form*>(Form16),
                                    static_cast<const Form*>(Form19), static_cast<const Form*>(Form20),
                                    static_cast<const Form*>(Form31), static_cast<const Form*>(Form32)})
            EXPECT_FALSE(service->Visible());
        // Topics are compared as a whole list, so a box left over from this case would make the
        // next one fail.
        boxes.Clear();
    }
}

// The planet's services are screens of their own: each covers the planet screen it opens over, so
// that no strip of the planet or of its buttons shows around it.
TEST_F(PlanetScreen, EveryServiceCoversThePlanetScreen)
{
    Form6->Show();
    const Rect planet = Form6->ScreenRect();
    for (Form* service : {static_cast<Form*>(Form12), static_cast<Form*>(Form16), static_cast<Form*>(Form19),
                          static_cast<Form*>(Form20), static_cast<Form*>(Form31), static_cast<Form*>(Form32)}) {
        SCOPED_TRACE(service->Name);
        service->Show();
        // The intersection equals the planet's rectangle exactly when the service contains it. A
        // larger service screen passes too; one that is short by a single pixel on any side fails.
        EXPECT_EQ(service->ScreenRect().Intersect(planet), planet);
        service->Hide();
    }
    Form6->Hide();
}

TEST_F(PlanetScreen, AnIndependentCaptainIsReceivedAndAnOwnFactionPlanetServesEveryone)
{
    // Owner and war flag are the same as in the refused governor case above; what differs is the
    // captain's faction 0, and that is enough for the governor's screen to open.
    Player[PlayerF::Faction] = 0;
    Locations[Home][Seat][Loc::Owner] = 2;
    Factions[OwnRace][Fac::WarBase + 2] = 1;
    bool governor = false;
    script.Call([&] { governor = Form12->Modal(); }).Click("Form12", "Interface10");
    Form6->Interface3Click(*Form6->Image1);
    EXPECT_TRUE(governor);

    Locations[Home][Seat][Loc::Owner] = Fac::OwnFaction;
    Player[PlayerF::Race] = Fac::Dedivez;
    std::string barPicture;
    bool bank = false, shipyard = false, equipment = false;
    // The script steps must stand in the order of the four handler calls below: bar, bank,
    // shipyard, equipment. Each handler blocks in its modal screen until the script's click closes
    // it, so a changed order would look at, and click on, a screen that isn't open.
    script.Call([&] { barPicture = Form20->Interface3->PictureName(); })
        .Click("Form20", "Interface7")
        .Call([&] { bank = Form32->Modal(); })
        .Click("Form32", "Interface10")
        .Call([&] { shipyard = Form19->Modal(); })
        .Click(*Form19->Interface35)
        .Call([&] { equipment = Form16->Modal(); })
        .Click(*Form16->Interface10);
    Form6->SpeedButton5Click(*Form6->Image1);
    Form6->SpeedButton2Click(*Form6->Image1);
    Form6->SpeedButton3Click(*Form6->Image1);
    Form6->SpeedButton4Click(*Form6->Image1);
    EXPECT_EQ(barPicture, "Dedivez_Bar.jpg");
    EXPECT_TRUE(bank);
    EXPECT_TRUE(shipyard);
    EXPECT_TRUE(equipment);
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_TRUE(script.Finished());
}

TEST_F(PlanetScreen, BuyingACompanyCostsItsPriceAndOpensItsScreen)
{
    PlayerAbilities[Ability::FactoryOwner] = 1;
    PlayerName = "Ann";
    // One credit short. The question still comes first and is answered with yes; the lack of money
    // is reported after it, and neither the credits nor the ownership change.
    Player[PlayerF::Credits] = CompanyPrice - 1;
    TradeScreens().RefreshPlanetScreen();
    boxes.Answer("FMessage2", 1);
    Form6->Label8Click(*Form6->Image1);
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Buy company?", "Not enough money!"}));
    EXPECT_EQ(boxes[0].picture, "company_industrial.jpg");
    EXPECT_EQ(Player[PlayerF::Credits], CompanyPrice - 1);
    EXPECT_EQ(Locations[Home][Seat][Loc::PropertyOwned], 0);

    boxes.Clear();
    Player[PlayerF::Credits] = CompanyPrice;
    // An odd balance is planted so that the later check proves the purchase writes the starting
    // balance instead of keeping what the row held.
    Locations[Home][Seat][Loc::Balance] = -7;
    bool companyShown = false;
    // This time the question is answered by a click on its button, and the purchase goes straight
    // on to the company screen. That screen is modal inside Label8Click, so its closing click has
    // to be queued as well.
    script.Click("FMessage2", "Interface6")
        .Call([&] { companyShown = Form31->Modal(); })
        .Click("Form31", "Interface10");
    Form6->Label8Click(*Form6->Image1);
    EXPECT_TRUE(companyShown);
    EXPECT_EQ(Player[PlayerF::Credits], 0);
    const TDataRow& company = Locations[Home][Seat];
    EXPECT_EQ(company[Loc::PropertyOwned], 1);
    EXPECT_EQ(company[Loc::CompanyLevel], 1);
    EXPECT_EQ(company[Loc::Balance], Loc::NewCompanyBalance);
    EXPECT_EQ(LocationTexts[Home][Seat][Loc::TextCompanyName], "Ann´s Earth Industries Inc.");
    EXPECT_EQ(Form6->Label8->Caption(), "Manage your company");

    // Without the ability the manage button does nothing at all.
    boxes.Clear();
    PlayerAbilities[Ability::FactoryOwner] = 0;
    Form6->Label8Click(*Form6->Image1);
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_TRUE(script.Finished());
}

// The limit of 45 counts characters. With 21 for place and suffix and 3 for "´s ", a player name
// of 21 gives 21 + 3 + 21 = 45 and is kept, while 22 gives 46 and is dropped. Counted in bytes the
// kept name would be 46 long, so this pair also catches a byte count.
TEST(CompanyName, CarriesTheOwnersNameOnlyUpToFortyFiveCharacters)
{
    const std::string location(9, 'x');  // with " Mining Inc." a company name of 21 characters
    struct Case {
        size_t playerName;
        int32_t planetClass;
        const char* suffix;
        bool prefixed;
    };
    // "´s " counts three characters although "´" takes two bytes.
    const Case cases[] = {{30, 2, " Mining Inc.", false}, {22, 2, " Mining Inc.", false},
                          {21, 2, " Mining Inc.", true},  {5, 1, " ranch", true},
                          {5, 3, " ranch", true},         {5, 5, " Industries Inc.", true}};
    for (const Case& c : cases) {
        const std::string player(c.playerName, 'p');
        const std::string expected = (c.prefixed ? player + "´s " : "") + location + c.suffix;
        EXPECT_EQ(NewCompanyName(player, location, c.planetClass), expected) << c.playerName;
    }
}

TEST_F(PlanetScreen, TheTradeWindowComesBackOverThePlanet)
{
    // Opened before the landing on purpose: the landing closes it, and the planet screen has to
    // bring it back. ReopenTradeWindow must be 0 afterwards, so the request doesn't outlast the
    // visit.
    TradeScreens().ShowTradeWindow();
    bool tradeOver = false;
    script.Call([&] { tradeOver = TradeScreens().TradeWindowVisible(); }).Click("Form6", "Interface12");
    ActOnSelectedLocation();
    EXPECT_TRUE(tradeOver) << "closed for the landing, shown again by the planet screen";
    EXPECT_EQ(ReopenTradeWindow, 0);
}

TEST_F(PlanetScreen, ButtonsLightUnderTheMouseAndTheBackgroundPutsThemOut)
{
    // The steps run inside VisitPlanet below. Moving on to Label10 must restore the normal picture
    // of Interface3 as well as change the state from 1 to 8; reaching the background Image4 resets
    // the state to 0.
    script.MoveTo("Form6", "Interface3")
        .Call([] {
            EXPECT_EQ(PlanetHoverState, 1);
            EXPECT_EQ(static_cast<Image*>(Form6->FindControl("Interface3"))->PictureName(),
                      "PlanetScreenHIGHLIGHT_03.jpg");
        })
        .MoveTo("Form6", "Label10")
        .Call([] {
            EXPECT_EQ(PlanetHoverState, 8);
            EXPECT_EQ(static_cast<Image*>(Form6->FindControl("Interface3"))->PictureName(), "PlanetScreen_03.jpg");
        })
        .MoveTo("Form6", "Image4")
        .Call([] { EXPECT_EQ(PlanetHoverState, 0); })
        .Click("Form6", "Interface12");
    VisitPlanet();
    EXPECT_TRUE(script.Finished());
}

TEST_F(PlanetScreen, RetirementEndsTheVisit)
{
    // No click on Interface12 is queued, so the call to ClosePlanetScreen alone has to end the
    // modal visit.
    script.Call([] { TradeScreens().ClosePlanetScreen(); });
    VisitPlanet();
    EXPECT_FALSE(Form6->Visible());
}

TEST_F(PlanetScreen, Screenshot)
{
    PicturePtr shot;
    // The picture is taken while the screen is open and kept in shot, because by the time
    // VisitPlanet returns the form is closed.
    script.Call([&] { shot = CaptureForm(*Form6); }).Click("Form6", "Interface12");
    VisitPlanet();
    SaveScreenshot(shot, "planet_screen");
}

} // namespace
