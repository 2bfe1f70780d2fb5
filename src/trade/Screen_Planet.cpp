/*
 * Runs the screen of a planet the player has landed on: its picture and description, and eight
 * buttons that lead to its services or back to space. RefreshPlanetScreen fills the window from
 * the records of SelectedSystem and SelectedLocation, while the governor and company buttons look
 * up the ship's own position. Most services first check whether the player is admitted, then open
 * their own modal screen. "Back to space" runs the story steps, advances the day and closes the
 * screen through ClosePlanetScreen, which sets PlanetCloseAllowed first.
 */
#include "trade/Screen_Planet.h"

#include "audio/SoundService.h"
#include "crew/Screen_Bar.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_Look.h"
#include "ships/Screen_Governor.h"
#include "ships/Screen_ShipDealers.h"
#include "ships/ShipScreensService.h"
#include "simulation/DayStep.h"
#include "simulation/MissionProgress.h"
#include "state/Abilities.h"
#include "state/Money.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "story/StoryLines.h"
#include "story/Screen_TutorialSteps.h"
#include "trade/CompanyDealings.h"
#include "trade/PlanetServices.h"
#include "trade/Screen_Bank.h"
#include "trade/Screen_Company.h"
#include "trade/Screen_TradeScreenCalls.h"
#include "trade/TradeScreensService.h"
#include "travel/LocationPictures.h"
#include "travel/TravelScreenService.h"

#include <string>

int32_t PlanetHoverState = 0;
TForm6* Form6 = nullptr;

namespace {

constexpr int WindowWidth = 800;
constexpr int WindowHeight = 600;
constexpr int HeaderHeight = 44;
constexpr Rect PictureBounds{20, 60, 470, 340};
constexpr Rect FactionBounds{510, 60, 270, 20};
constexpr Rect ClassBounds{510, 84, 270, 20};
constexpr Rect DescriptionBounds{510, 116, 270, 284};
// The background around the picture, beside it and under the buttons.
constexpr Rect Image2Bounds{0, HeaderHeight, 500, 372};
constexpr Rect Image3Bounds{500, HeaderHeight, 300, 372};
constexpr Rect Image4Bounds{0, 416, 800, 184};
// Two rows of four buttons.
constexpr int ButtonLeft = 20, ButtonPitch = 192, ButtonWidth = 180, ButtonHeight = 52;
// One top for each row: the first row ends at 430 + 52 = 482, 18 above the second.
constexpr int ButtonTops[] = {430, 500};
constexpr Rect TutorialBounds{450, 170, 330, 240};
constexpr Point TutorialMinimizedAt{620, 350};

// This caption is also a state: Label8Click compares the button's text with it, so both uses must
// go on sharing the constant.
constexpr const char* CompanyToBuy = "Buy a company";
constexpr const char* CompanyToManage = "Manage your company";
constexpr const char* BarCaption = "Visit spaceport bar";

// The order is the layout: AddButtons derives row and column from these numbers. They start at 1,
// being hover items as well.
enum Item { Governor = 1, Bank, Shipyard, Equipment, Bar, Company, Explore, BackToSpace };

// Pads the number to two digits, as the picture names need: 3 with the stem "PlanetScreen_" gives
// "PlanetScreen_03.jpg", 12 gives "PlanetScreen_12.jpg".
std::string ButtonPicture(const char* stem, int control)
{
    return std::string(stem) + (control < 10 ? "0" : "") + std::to_string(control) + ".jpg";
}

const std::string& LocationName(int32_t system, int32_t location)
{
    return LocationTexts[system][location][Loc::TextName];
}

// The shops refuse a captain of another faction; true when this one is refused.
bool RefusedAccess()
{
    // The owner of the selected location decides. The message is shown here, so a caller has only
    // to return when the result is true.
    if (!PlanetServicesRestricted(Locations[SelectedSystem][SelectedLocation][Loc::Owner])) return false;
    ShellScreens().ShowInformation("Restricted access",
                                   "You are eyed suspiciously by everyone around and fearing to be arrested "
                                   "you decide it´s too risky to stay.");
    return true;
}

// The company's screen covers the trade window; the planet screen shows it again afterwards.
void ShowCompanyScreen()
{
    // The trade window is put aside before the modal screen opens; FormActivate brings it back
    // once this form is active again.
    TradeScreens().SetTradeWindowAside();
    RefreshCompanyScreen();
    Form31->ShowModal();
}

} // namespace

TForm6::TForm6() : Form("Form6", WindowWidth, WindowHeight)
{
    SetCaption("Vizizide 5");
    UseGlassGround(*this);
    AddScreenHeader(*this, "PlanetScreen_01.jpg", HeaderHeight, "Label7", "");
    // AddScreenHeader creates this label with an empty text. It is looked up by name so that
    // RefreshPlanetScreen can write the planet's name into it.
    Label7 = static_cast<Label*>(FindControl("Label7"));
    for (const auto& [name, bounds] : {std::pair{"Image2", Image2Bounds}, std::pair{"Image3", Image3Bounds},
                                       std::pair{"Image4", Image4Bounds}})
        hover_.BindReset(*AddImage(name, bounds, "", ScreenLook::UnnamedPlaceholder));
    Image1 = AddImage("Image1", PictureBounds);
    Image1->SetStretch(true);
    hover_.BindReset(*Image1);
    using namespace ScreenLook;
    Label18 = AddScreenText(*this, "Label18", FactionBounds, "", HeadingPoints, FontBold, TitleColor);
    Label1 = AddScreenText(*this, "Label1", ClassBounds, "", HeadingPoints, FontBold, TitleColor);
    Label31 = AddScreenText(*this, "Label31", DescriptionBounds, "", TextPoints, FontNormal, TextColor);
    AddButtons();
    Tutorial.Build(*this, TutorialBounds, TutorialMinimizedAt, {}, {"SpeedButton1", "SpeedButton7", "SpeedButton8"});
    OnActivate = [this] { FormActivate(); };
}

void TForm6::AddButtons()
{
    const ScreenButton<TForm6> buttons[] = {
        {Governor, 3, "Label2", "Visit governor", &TForm6::Interface3Click},
        {Bank, 4, "Label3", "Visit the bank", &TForm6::SpeedButton2Click},
        {Shipyard, 7, "Label4", "Buy a new ship", &TForm6::SpeedButton3Click},
        {Equipment, 8, "Label6", "Buy new ship equipment", &TForm6::SpeedButton4Click},
        {Bar, 9, "Label5", BarCaption, &TForm6::SpeedButton5Click},
        {Company, 10, "Label8", CompanyToBuy, &TForm6::Label8Click},
        {Explore, 11, "Label9", "Explore planet", &TForm6::Interface11Click},
        {BackToSpace, 12, "Label10", "Back to space", &TForm6::Interface12Click},
    };
    for (const ScreenButton<TForm6>& b : buttons) {
        // Item 7, "Explore planet", has index 6: column 6 % 4 = 2 and row 6 / 4 = 1, which puts it
        // at left 20 + 192 * 2 = 404 and top 500.
        const int index = b.item - 1;
        const Rect bounds{ButtonLeft + ButtonPitch * (index % 4), ButtonTops[index / 4], ButtonWidth, ButtonHeight};
        PictureButton button = AddPictureButton(
            *this, hover_, b.item,
            {"Interface" + std::to_string(b.control), b.captionName, bounds, b.caption,
             HoverPictures::Pair(ButtonPicture("PlanetScreen_", b.control),
                                 ButtonPicture("PlanetScreenHIGHLIGHT_", b.control))},
            b.PressOn(*this));
        // The captions of the bar and company buttons are kept because RefreshPlanetScreen writes
        // them again later.
        if (b.item == Bar) Label5 = button.caption;
        if (b.item == Company) Label8 = button.caption;
        if (b.item == BackToSpace) AddEscapeControl(*button.picture);
    }
}

// The trade window that made way for the planet or one of its screens comes back.
void TForm6::FormActivate()
{
    TradeScreens().BringBackTradeWindowSetAside();
}

void TForm6::Interface3Click(Control&)
{
    PlayButtonSound();
    const int32_t system = PlayerShip[Ship::System];
    // A system has one governor's seat, at the location GovernorSeat; elsewhere the message names
    // the place to fly to.
    if (PlayerShip[Ship::Location] != GovernorSeat) {
        ShellScreens().ShowInformation("N/A", "There is no governor seat at " +
                                                  LocationName(system, PlayerShip[Ship::Location]) +
                                                  ". The governor of the " + SystemNames[system][Sys::TextName] +
                                                  " system is at " + LocationName(system, GovernorSeat) + ".");
        return;
    }
    // Being at the seat is not enough: the seat's owner must also be willing to receive the
    // player.
    if (!GovernorReceivesPlayer(Locations[system][GovernorSeat][Loc::Owner])) {
        ShellScreens().ShowInformation("Rebuffed!",
                                       "Due to the current political situation the foreign governor politely refuses "
                                       "to see you.");
        return;
    }
    ShipScreens().RefreshGovernorScreen();
    Form12->ShowModal();
}

void TForm6::SpeedButton2Click(Control&)
{
    // The check comes before the sound here, so a refused player hears no button sound and the
    // bank is not refreshed.
    if (RefusedAccess()) return;
    RefreshBankScreen();
    PlayButtonSound();
    Form32->ShowModal();
}

void TForm6::SpeedButton3Click(Control&)
{
    if (RefusedAccess()) return;
    PlayButtonSound();
    ShowShipyard();
}

void TForm6::SpeedButton4Click(Control&)
{
    PlayButtonSound();
    if (RefusedAccess()) return;
    ShowEquipmentDealer(false);
}

void TForm6::SpeedButton5Click(Control&)
{
    PlayButtonSound();
    if (RefusedAccess()) return;
    // Set at each visit, before the bar opens, because it depends on the player's race.
    Form20->Interface3->SetPicture(Player[PlayerF::Race] == Fac::Dedivez ? "Dedivez_Bar.jpg" : "Barr.jpg");
    Form20->ShowModal();
}

void TForm6::Label8Click(Control&)
{
    PlayButtonSound();
    if (RefusedAccess()) return;
    const bool factoryOwner = PlayerAbilities[Ability::FactoryOwner] == 1;
    // The message is limited to the button's "Buy a company" state. Without the ability the click
    // ends at the next test in either state.
    if (PlayerAbilities[Ability::FactoryOwner] == 0 && Label8->Caption() == CompanyToBuy)
        ShellScreens().ShowInformation("N/A",
                                       "You need to have the ability \"Factory owner\" in order to found a company.");
    if (!factoryOwner) return;
    const int32_t system = PlayerShip[Ship::System];
    const int32_t location = PlayerShip[Ship::Location];
    // Tested before ownership, so both founding and managing a company take place at the
    // governor's seat.
    if (location != GovernorSeat) {
        ShellScreens().ShowInformation("N/A", "Companies can only be founded at the local capital, which is at " +
                                                  LocationName(system, GovernorSeat) + ".");
        return;
    }
    // A company already owned here opens directly; otherwise the purchase is offered.
    if (Locations[system][location][Loc::PropertyOwned] == 1) {
        ShowCompanyScreen();
        return;
    }
    OfferCompany();
}

void TForm6::OfferCompany()
{
    // When no purchase comes about, the planet screen stays as it is.
    if (!BuyCompanyHere()) return;
    // Turns the button's caption into "Manage your company" before the company screen covers it.
    TradeScreens().RefreshPlanetScreen();
    ShowCompanyScreen();
}

void TForm6::Interface11Click(Control&)
{
    PlayButtonSound();
    // A true result means a story was found for this place, so the message that nothing is left to
    // see is skipped.
    if (ExplorePlanetStories(SelectedSystem, SelectedLocation)) return;
    ShellScreens().ShowInformation(
        "N/A", "You have already seen what there is to see on this planet. Explore a different planet "
               "or return at a later time.");
}

void TForm6::Interface12Click(Control&)
{
    PlayButtonSound();
    PlayCloseWindowSound();
    // The order matters: the story steps get the planet being left before the day advances, and
    // the system view is drawn after that, so it shows the new day.
    RunStoryStepsOnLeavingPlanet(SelectedSystem, SelectedLocation);
    AdvanceDay();
    DrawSystemView(1, PlayerShip[Ship::System]);
    AdvanceTutorial(22, EndTutorialStep22, BeginTutorialStep23);
    // Makes up for the check that the mission board leaves out while the planet screen is open.
    CheckMissionProgress();
    // Goes through the service instead of calling Close directly, because the service sets
    // PlanetCloseAllowed.
    TradeScreens().ClosePlanetScreen();
}

void TradeScreenCalls::RefreshPlanetScreen()
{
    static const char* const ClassLines[] = {"Class: Agricultural", "Class: Mining",        "Class: Luxury",
                                             "Class: Industrial",   "Class: Local capital", "Class: Capital"};
    const TDataRow& location = Locations[SelectedSystem][SelectedLocation];
    const TTextRow& texts = LocationTexts[SelectedSystem][SelectedLocation];
    Form6->Label7->SetCaption(texts[Loc::TextName]);
    Form6->Label31->SetCaption(texts[Loc::TextDescription]);
    const int32_t owner = location[Loc::Owner];
    // An owner outside the faction table would read past FactionNames; for such a value the label
    // keeps its previous text.
    if (owner >= 0 && owner < FactionSlots)
        Form6->Label18->SetCaption("Faction: " + FactionNames[owner][Fac::TextLongName]);
    const int32_t planetClass = location[Loc::Kind];
    // Classes count from 1 and the lines from 0: class 5 takes index 4, "Class: Local capital".
    // Other values leave the old line standing.
    if (planetClass >= 1 && planetClass <= 6) Form6->Label1->SetCaption(ClassLines[planetClass - 1]);
    Form6->Image1->SetPicture(GetPlanetScenePicture(location));
    // This choice also steers Label8Click, which reads the caption back.
    Form6->Label8->SetCaption(location[Loc::PropertyOwned] > 0 ? CompanyToManage : CompanyToBuy);
    Form6->Label5->SetCaption(BarCaption);
}

void TradeScreenCalls::ShowPlanetScreen()
{
    Form6->ShowModal();
}

void TradeScreenCalls::ClosePlanetScreen()
{
    // With the screen already closed the flag is left untouched, so no permission remains set for
    // a later closing.
    if (!TradeScreens().PlanetScreenVisible()) return;
    // Must be set before Close, so that it already holds 1 while the form is closing.
    PlanetCloseAllowed = 1;
    Form6->Close();
}

void TradeScreenCalls::BringPlanetScreenToFront()
{
    if (TradeScreens().PlanetScreenVisible()) Form6->BringToFront();
}
