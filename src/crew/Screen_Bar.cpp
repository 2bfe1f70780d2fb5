/*
 * Shows the bar as a picture over a row of four buttons: order a drink, hire crew, retire or
 * leave. The drink is the involved one: OrderBarDrink decides what happens, and Interface4Click
 * turns the outcome into a message, a story page or an offer to buy. Some outcomes cost a day,
 * which PassBarDay spends before or after the page depending on the event. Retiring runs the whole
 * retirement and then closes the bar as well.
 */
#include "crew/Screen_Bar.h"

#include "audio/SoundService.h"
#include "crew/BarDrink.h"
#include "crew/Screen_CrewHiring.h"
#include "crew/Retirement.h"
#include "platform/Image.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_Look.h"
#include "simulation/DayStep.h"
#include "state/GameData_Character.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"
#include "story/StoryScreenService.h"
#include "travel/TravelScreenService.h"

#include <string>

int32_t BarHoverState = 0;
TForm20* Form20 = nullptr;

namespace {
// As large as the planet screen it opens over, which it covers whole.
constexpr int WindowWidth = 800, WindowHeight = 600;
// The bar's picture lies inside the frame of the window's ground, at the picture's own shape.
constexpr int GroundFrameInset = 8;
constexpr Rect PictureBounds{GroundFrameInset, GroundFrameInset, WindowWidth - 2 * GroundFrameInset, 490};
// The background under the picture and the buttons; pointing at it puts the highlight out.
constexpr Rect Image2Bounds{0, 0, WindowWidth, WindowHeight};
constexpr int ButtonCount = 4, ButtonWidth = 160, ButtonHeight = 44;
// Equal gaps between the buttons and at both edges: (800 - 640) / 5 = 32, so the buttons start at
// 32, 224, 416 and 608.
constexpr int ButtonGap = (WindowWidth - ButtonCount * ButtonWidth) / (ButtonCount + 1);
constexpr int ButtonLeft = ButtonGap, ButtonPitch = ButtonWidth + ButtonGap, ButtonTop = 528;
constexpr int32_t BuyAnswer = 1;

// Starts at 1; the constructor subtracts 1 to get the button's column, so the order here is the
// order on screen.
enum Item { Drink = 1, Hire, Retire, Leave };

// The fixed "0" makes a two-digit number of a single digit, as in "SpacePortBarScreen_04.jpg", so
// it suits controls up to 9 only.
std::string ButtonPicture(const char* stem, int control)
{
    return std::string(stem) + "0" + std::to_string(control) + ".jpg";
}

// The view is drawn after the day has advanced, so that it shows the new day's state.
void PassBarDay()
{
    AdvanceDay();
    DrawSystemView(1, PlayerShip[Ship::System]);
}

// "N/A" as second answer marks a page with nothing to decide, and its first button then reads
// "Continue" instead of "Buy".
StoryScreenPage StoryPage(const BarDrinkOutcome& drink, const std::string& secondAnswer)
{
    return {drink.topic, drink.picture, drink.text, secondAnswer == "N/A" ? "Continue" : "Buy", secondAnswer};
}

void OfferAgeDrug(const BarDrinkOutcome& drink)
{
    PassBarDay();  // the evening is spent whatever the answer
    if (StoryDecisionsInForce().answerStoryPage(StoryPage(drink, "Reject")) != BuyAnswer) return;
    // The purchase is tried only after the player agreed. When it fails, the message is all that
    // follows, and the day stays spent.
    if (!BuyAgeDrug()) {
        ShellScreens().ShowInformation("Not enough money!", "Unfortunately you do not have enough money.");
        return;
    }
    DrawSystemView(1, PlayerShip[Ship::System]);
    // The portrait and the age are asked for after the purchase, so both reflect the younger
    // captain.
    ShellScreens().ShowPictureMessage(
        GetHeroPortraitFile(), "Younger!",
        "You buy and take the age drugs, which significantly reduce your age. You are now " +
            std::to_string(GetPlayerAge()) + " years old.");
}
} // namespace

TForm20::TForm20() : Form("Form20", WindowWidth, WindowHeight)
{
    SetCaption("Vizizide 5");
    // The bar has no title: its picture reaches up to the frame.
    UseGlassGround(*this, TitleBand::None);
    hover_.BindReset(*AddImage("Image2", Image2Bounds, "", ScreenLook::UnnamedPlaceholder));
    Interface3 = AddImage("Interface3", PictureBounds);
    Interface3->SetStretch(true);
    hover_.BindReset(*Interface3);
    const ScreenButton<TForm20> buttons[] = {
        {Drink, 4, "Label2", "Order a drink", &TForm20::Interface4Click},
        {Hire, 5, "Label1", "Hire crewmen", &TForm20::SpeedButton1Click},
        {Retire, 6, "Label3", "Retire", &TForm20::Interface6Click},
        {Leave, 7, "Label4", "Close", &TForm20::SpeedButton4Click},
    };
    for (const ScreenButton<TForm20>& b : buttons) {
        const Rect bounds{ButtonLeft + ButtonPitch * (b.item - 1), ButtonTop, ButtonWidth, ButtonHeight};
        const PictureButton button = AddPictureButton(*this, hover_, b.item,
                                                      {"Interface" + std::to_string(b.control), b.captionName, bounds, b.caption,
                                                       HoverPictures::Pair(ButtonPicture("SpacePortBarScreen_", b.control),
                                                                           ButtonPicture("SpacePortBarScreenHIGHLIGHT_", b.control))},
                                                      b.PressOn(*this));
        // Ties the Escape key to the closing button.
        if (b.item == Leave) AddEscapeControl(*button.picture);
    }
}

// The cases that return have settled the day themselves: a refusal costs none, the age drug offer
// spends it in OfferAgeDrug, and the treasure fleet spends it before its page. The cases that
// break reach the last line, where the outcome decides whether a day passes after the page was
// read.
void TForm20::Interface4Click(Control&)
{
    PlayButtonSound();
    const BarDrinkOutcome drink = OrderBarDrink();
    switch (drink.event) {
    case BarEvent::Refused: ShellScreens().ShowInformation(drink.topic, drink.text); return;
    case BarEvent::AgeDrugOffer: OfferAgeDrug(drink); return;
    case BarEvent::Hideout: StoryDecisionsInForce().answerStoryPage(StoryPage(drink, "N/A")); break;
    case BarEvent::TreasureFleet:
        PassBarDay();
        StoryDecisionsInForce().answerStoryPage(StoryPage(drink, "N/A"));
        return;
    default: ShellScreens().ShowPictureMessage(drink.picture, drink.topic, drink.text); break;
    }
    if (drink.passesDay) PassBarDay();
}

void TForm20::SpeedButton1Click(Control&)
{
    PlayButtonSound();
    ShowCrewHiring();
}

void TForm20::SpeedButton4Click(Control&)
{
    PlayButtonSound();
    Close();
}

void TForm20::Interface6Click(Control&)
{
    // Retirement cannot be taken back, so anything but a yes leaves the bar as it was.
    if (!ShellScreens().AskYesNo("Retire?",
                                 "Do you really wish to retire? (The game would be over and the highscore would be "
                                 "calculated)."))
        return;
    EvaluateRetirement();
    Close();  // the planet screen under the bar has closed with the career
}
