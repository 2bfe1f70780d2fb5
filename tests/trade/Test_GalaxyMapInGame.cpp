// The galaxy map in a running game: the travel screen's icon opens it, the player compares a good
// across the galaxy and reads a system's description, and closing hands the selection and the
// info window back to the travel screen.
#include "travel/TravelScreenTestSupport.h"

#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "simulation/NewCaptain.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "trade/Screen_GalaxyMap2.h"
#include "trade/Screen_GalaxyTradeScreenMoveable.h"
#include "trade/Screen_InfoScreenMoveable.h"
#include "travel/Screen_Travel.h"

namespace {
using GalaxyMapInGame = TravelScreenTest;
constexpr int GalaxyMapIcon = 6;
constexpr int TargetIcon = 2;
constexpr int32_t Medicals = 2;
} // namespace

TEST_F(GalaxyMapInGame, TheIconOpensTheMapToCompareAGoodAndClosingGivesTheSelectionBack)
{
    TForm2& travel = StartOn(1024, 768);
    ASSERT_TRUE(StartNewGameHeadless({}).Ok());
    travel.Show();
    const int32_t home = PlayerShip[Ship::System];
    const int32_t other = home == 26 ? 13 : 26;
    const auto press = [&](int icon) { travel.TravelIcon[icon]->OnMouseDown(*travel.TravelIcon[icon], MouseButton::Left, 1, 1); };

    press(TargetIcon);
    const std::string target = Form35->PlaceName->Caption();
    Form35->SetPosition(0, 0);  // the windows lie left of the systems the test clicks
    press(GalaxyMapIcon);
    ASSERT_TRUE(Form7_Expansion->Visible());
    EXPECT_EQ(SelectedSystem, home);
    EXPECT_EQ(Form36->Tag, home);

    PricesKnownSystems[other] = 1;
    KnownPrices[other][Medicals] = 444;
    script.Click("Form7_Expansion", "Interface3")
        .Call([] { Form36->SetPosition(0, 0); })
        .Click("Form36", "GoodLabel2")
        .Click("Form7_Expansion", "SELECTOR" + std::to_string(other))
        .Call([&] {
            EXPECT_EQ(Form36->Label32->Caption(), "Prices in " + SystemNames[other][Sys::TextName]);
            EXPECT_EQ(Form36->GoodPrice[Medicals]->Caption(), "$ 444");
            EXPECT_EQ(Form7_Expansion->Price_System[other]->Caption(), "$ 444");
            EXPECT_EQ(Form35->PlaceName->Caption(), SystemNames[other][Sys::TextName])
                << "the info window follows the map while the system window is closed";
        })
        .Click("Form7_Expansion", "Label5")
        .Call([] { Form35->Label36Click(); });
    Application::Instance().RunUntil([&] { return script.Finished(); });
    EXPECT_FALSE(Form7_Expansion->Visible());
    EXPECT_EQ(SelectedSystem, home);
    EXPECT_TRUE(Form36->Visible()) << "the prices window stays open";
    EXPECT_FALSE(Form35->Visible());
    EXPECT_EQ(Form35->PlaceName->Caption(), target) << "the travel screen's target takes over again";
    EXPECT_EQ(boxes.Count(), 0u);
}
