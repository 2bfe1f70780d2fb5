#include "crew/Screen_Bar.h"

#include "audio/Sound.h"
#include "crew/BarDrink.h"
#include "crew/CrewHiring.h"
#include "crew/Retirement.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "shell/MessageBoxes.h"
#include "simulation/DayStep.h"
#include "state/GameData_Character.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"
#include "story/StoryPages.h"
#include "travel/TravelRedraw.h"

#include <string>

TForm20* Form20 = nullptr;

namespace {
constexpr int WindowWidth = 640, WindowHeight = 480;
constexpr Rect PictureBounds{0, 0, WindowWidth, 400};
constexpr Rect DrinkBounds{10, 420, 145, 40};
constexpr Rect HireBounds{165, 420, 145, 40};
constexpr Rect RetireBounds{320, 420, 145, 40};
constexpr Rect CloseBounds{475, 420, 145, 40};
constexpr int32_t BuyAnswer = 1;

void PassBarDay()
{
    AdvanceDay();
    DrawSystemView(1, PlayerShip[Ship::System]);
}

StoryScreenPage StoryPage(const BarDrinkOutcome& drink, const std::string& secondAnswer)
{
    return {drink.topic, drink.picture, drink.text, secondAnswer == "N/A" ? "Continue" : "Buy", secondAnswer};
}

void OfferAgeDrug(const BarDrinkOutcome& drink)
{
    PassBarDay();  // the evening is spent whatever the answer
    if (ShowStoryScreen(StoryPage(drink, "Reject")) != BuyAnswer) return;
    if (!BuyAgeDrug()) {
        ShowInformation("Not enough money!", "Unfortunately you do not have enough money.");
        return;
    }
    DrawSystemView(1, PlayerShip[Ship::System]);
    ShowPictureMessage(GetHeroPortraitFile(), "Younger!",
                       "You buy and take the age drugs, which significantly reduce your age. You are now " +
                           std::to_string(GetPlayerAge()) + " years old.");
}
} // namespace

TForm20::TForm20() : Form("Form20", WindowWidth, WindowHeight)
{
    SetCaption("Vizizide 5");
    SetColor(Colors::Black);
    Interface3 = AddImage("Interface3", PictureBounds);
    Interface3->SetStretch(true);
    AddButton("Interface4", DrinkBounds, "Order a drink")->OnClick = [this](Control&) { Interface4Click(); };
    AddButton("Interface5", HireBounds, "Hire crewmen")->OnClick = [](Control&) {
        PlayButtonSound();
        ShowCrewHiring();
    };
    AddButton("Interface6", RetireBounds, "Retire")->OnClick = [this](Control&) { Interface6Click(); };
    AddButton("Interface7", CloseBounds, "Close")->OnClick = [this](Control&) {
        PlayCloseWindowSound();
        Close();
    };
}

void TForm20::Interface4Click()
{
    PlayButtonSound();
    const BarDrinkOutcome drink = OrderBarDrink();
    switch (drink.event) {
    case BarEvent::Refused: ShowInformation(drink.topic, drink.text); return;
    case BarEvent::AgeDrugOffer: OfferAgeDrug(drink); return;
    case BarEvent::Hideout: ShowStoryScreen(StoryPage(drink, "N/A")); break;
    case BarEvent::TreasureFleet:
        PassBarDay();
        ShowStoryScreen(StoryPage(drink, "N/A"));
        return;
    default: ShowPictureMessage(drink.picture, drink.topic, drink.text); break;
    }
    if (drink.passesDay) PassBarDay();
}

void TForm20::Interface6Click()
{
    if (!AskYesNo("Retire?", "Do you really wish to retire? (The game would be over and the highscore would be "
                             "calculated)."))
        return;
    EvaluateRetirement();
}
