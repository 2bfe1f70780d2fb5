// The galaxy map with its prices and system windows: opening on the ship's system, selection by
// click, the colours and blips of a set-up war, the prices of one good across the galaxy, the
// system description, the way to the own empire's management, and screenshots of each window.
#include "platform/Application.h"
#include "platform/Font.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Screenshot.h"
#include "platform/ScriptedEventSource.h"
#include "platform/Shape.h"
#include "platform/TextFit.h"
#include "platform/TextLayout.h"
#include "headless/BoxRecorder.h"
#include "ships/OwnFaction.h"
#include "ships/Screen_OwnFaction_PlanetControl.h"
#include "simulation/GalaxyFixture.h"
#include "state/records/SystemRecord.h"
#include "support/Screenshots.h"
#include "support/WindowSoundsHeard.h"
#include "trade/Screen_CreateTradeScreens.h"
#include "trade/Screen_GalaxyInfoScreenMoveable.h"
#include "trade/Screen_GalaxyMap2.h"
#include "trade/Screen_GalaxyMapRing.h"
#include "trade/Screen_GalaxyTradeScreenMoveable.h"
#include "trade/Screen_GalaxyWindows.h"
#include "trade/Screen_InfoScreenMoveable.h"
#include "trade/Screen_Missions.h"
#include "trade/Screen_TradeScreenMoveable.h"
#include "trade/TradeScreensService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// These numbers index the system tables (StarSystems, SystemNames, KnownPrices) and the map's
// Text_System, Pic_System and Price_System labels. They are also the digits in the names of the
// click areas: "SELECTOR26" selects Verrhango, 26. A change here needs the same change in the
// scripts' clicks.
constexpr int32_t Sol = 1;
constexpr int32_t Carse = 2;
constexpr int32_t Hope = 3;
constexpr int32_t Sirius = 4;
constexpr int32_t NewManchester = 5;
constexpr int32_t NewGermany = 6;
constexpr int32_t Warfield = 9;
constexpr int32_t NewMoscow = 13;
constexpr int32_t NewEngland = 18;
constexpr int32_t Verrhango = 26;
// Indexes the good in KnownPrices, PlayerCargo and the prices window's rows, and is the digit in
// "GoodStock2", the stock label a script clicks to select this good.
constexpr int32_t Medicals = 2;
// A good whose price no system has told the captain yet.

const Color White = Colors::White;
// Red is expected on names whose owner is at war with the player's faction, light blue on the
// selected system's name and price, yellow on the selected good's row in the prices window.
const Color Red{255, 0, 0};
const Color LightBlue{68, 149, 247};
const Color Yellow{255, 255, 0};

class GalaxyMapTest : public ::testing::Test {
protected:
    const DailyRuleScreens dailyRuleScreens;
    ScriptedEventSource script;
    // Is built from the script, so it has to stay declared below it: members are constructed in
    // the order of their declaration.
    BoxRecorder boxes{script};

    void SetUp() override
    {
        // Runs before the assignments below, which adjust the galaxy it sets up for these tests.
        SetUpTestGalaxy(5);
        CreateTradeScreens();
        PlaySoundEffects = 0;
        SelectedGood = 0;
        // Every system belongs to the Federation, the player's faction, unless a test says otherwise;
        // the Federation and the Dedivez are at war.
        for (int32_t f = Fac::Federation; f <= Fac::OwnFaction; ++f) Factions[f][Fac::Exists] = 1;
        // Each faction keeps its own row of wars, so the war is entered in both rows.
        Factions[Fac::Federation][Fac::AtWar(Fac::Dedivez)] = 1;
        Factions[Fac::Dedivez][Fac::AtWar(Fac::Federation)] = 1;
        Player[PlayerF::Faction] = Fac::Federation;
        // With one owner for the whole map and no sieges, no name starts out red; a test then
        // changes just the systems it is about.
        for (int32_t s = 1; s <= GalaxyMapSystems; ++s) {
            StarSystems[s][Sys::Exists] = 1;
            StarSystems[s][Sys::Owner] = Fac::Federation;
            StarSystems[s][Sys::Sieged] = 0;
        }
        PlayerShip[Ship::System] = Sol;
        // The hover states last as long as the program; each test starts with none lit.
        GalaxyMapHoverState = GalaxyTradeHoverState = SystemWindowHoverState = InfoWindowHoverState = 0;
    }

    TForm7_Expansion& Map() { return *Form7_Expansion; }

    // Whether the ring drawn in `ring` (a two-pixel outline of the ellipse) puts a pixel into `area`.
    static bool RingCrosses(const Rect& ring, const Rect& area)
    {
        // Measures the point from the ellipse's centre in units of its half axes, so that a sum of
        // squares up to 1 lies inside. In a 60 by 60 box at 0,0 the point 1.5,30.5 gives about
        // -0.95 and 0.02, hence inside.
        const auto inside = [](const Rect& e, double x, double y) {
            const double dx = (x - (e.x + e.w / 2.0)) / (e.w / 2.0), dy = (y - (e.y + e.h / 2.0)) / (e.h / 2.0);
            return dx * dx + dy * dy <= 1;
        };
        // The outline is what lies in the outer ellipse but not in this one, two pixels smaller on
        // each side. In a 60 by 60 box at 0,0, pixel 1,30 is outline, while pixel 2,30 already
        // lies in the inner ellipse. The ring must be more than 4 pixels wide and high, or the
        // inner ellipse has no half axes to divide by.
        const Rect inner{ring.x + 2, ring.y + 2, ring.w - 4, ring.h - 4};
        // Tries the centre of each pixel, hence the added 0.5. The right and lower edges are
        // excluded, and an empty area crosses nothing.
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x)
                if (inside(ring, x + 0.5, y + 0.5) && !inside(inner, x + 0.5, y + 0.5)) return true;
        return false;
    }

    // Handles events until the queued script is used up. The expectations inside Call run in here,
    // not where they are written, so what their lambdas capture by reference must still exist at
    // this point. A test may queue more steps afterwards and run again.
    void Run() { Application::Instance().RunUntil([&] { return script.Finished(); }); }
};

} // namespace

TEST_F(GalaxyMapTest, OpensOnTheShipsSystemAndListsItInThePricesWindowOnlyTheFirstTime)
{
    // The ship is away from Sol, where SetUp puts it, so that the selection below can only have
    // come from the ship's place.
    PlayerShip[Ship::System] = NewManchester;
    OpenGalaxyMap();
    EXPECT_TRUE(Map().Visible());
    EXPECT_EQ(SelectedSystem, NewManchester);
    EXPECT_EQ(Form36->Tag, NewManchester);
    EXPECT_EQ(Map().Text_System[NewManchester]->FontColor(), LightBlue);
    EXPECT_EQ(Map().Label4->Caption(), "Info");
    // Both rings are placed from the same point, 145,337, one pixel apart: the ship's ring at
    // 132,320 and the selection's ring at 131,320.
    EXPECT_EQ(Map().TopCursor->Bounds(), (Rect{145 - 13, 337 - 17, 60, 60}));
    EXPECT_EQ(Map().SideCursor->Bounds(), (Rect{145 - 14, 337 - 17, 60, 60}));
    EXPECT_EQ(Map().Text_System[NewManchester]->Caption(), "New Manchester");

    // The click moves both the selection and the prices window's Tag to New Moscow. Closing the
    // map then resets the selection alone, which is how the two can be told apart below.
    script.Click("Form7_Expansion", "SELECTOR13").Click("Form7_Expansion", "Label5");
    Run();
    EXPECT_FALSE(Map().Visible());
    EXPECT_EQ(SelectedSystem, NewManchester) << "closing puts the selection back on the ship's system";
    EXPECT_EQ(Form36->Tag, NewMoscow);

    // A third system, neither the one first opened on nor the one last listed, shows that a second
    // opening moves the selection to the ship and leaves the Tag alone.
    PlayerShip[Ship::System] = Sirius;
    OpenGalaxyMap();
    EXPECT_EQ(SelectedSystem, Sirius);
    EXPECT_EQ(Form36->Tag, NewMoscow) << "only the first opening lists the ship's system";
}

TEST_F(GalaxyMapTest, BlipsAndNameColoursFollowOwnersSiegesAndTheWar)
{
    // One system for each kind of owner. Carse and Hope share an owner and differ only in the
    // siege, which replaces the owner's blip with the battle icon but leaves the name red.
    StarSystems[Carse][Sys::Owner] = Fac::Dedivez;
    StarSystems[Hope][Sys::Owner] = Fac::Dedivez;
    StarSystems[Hope][Sys::Sieged] = 1;
    StarSystems[Sirius][Sys::Owner] = Fac::OuterRim;
    StarSystems[NewManchester][Sys::Owner] = Fac::Coalition;
    StarSystems[NewGermany][Sys::Owner] = Fac::OwnFaction;
    StarSystems[NewMoscow][Sys::Owner] = 9;  // no such faction: its blip stays as it was
    OpenGalaxyMap();

    struct Case {
        int32_t system;
        const char* blip;
        Color name;
    };
    // Sol is light blue because opening the map selected it. The Outer Rim, the Coalition and the
    // own faction have no war with the Federation here, so their names stay white. New Moscow's
    // empty picture name shows that an owner outside the known factions sets no blip.
    const Case cases[] = {
        {Sol, "GalaxyMapBlip_Fed.jpg", LightBlue},
        {Carse, "GalaxyMapBlip_Dedivez.jpg", Red},
        {Hope, "Battleicon.jpg", Red},
        {Sirius, "GalaxyMapBlip_OuterR.jpg", White},
        {NewManchester, "GalaxyMapBlip_Coal.jpg", White},
        {NewGermany, "GalaxyMapBlip_PirateEmpire.jpg", White},
        {NewMoscow, "", White},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        EXPECT_EQ(Map().Pic_System[c.system]->PictureName(), c.blip);
        EXPECT_EQ(Map().Text_System[c.system]->FontColor(), c.name);
        EXPECT_EQ(Map().Price_System[c.system]->FontColor(), c.system == Sol ? LightBlue : c.name);
    }

    // A hostile selected system is light blue after the click, red after a bare redraw, and red
    // again once another system is selected.
    script.Click("Form7_Expansion", "SELECTOR2")
        .Call([&] { EXPECT_EQ(Map().Text_System[Carse]->FontColor(), LightBlue); })
        .Call([] { DrawGalaxyMap(); })
        .Call([&] { EXPECT_EQ(Map().Text_System[Carse]->FontColor(), Red); })
        .Click("Form7_Expansion", "SELECTOR26")
        .Call([&] { EXPECT_EQ(Map().Text_System[Carse]->FontColor(), Red); });
    Run();

    // The war entries stay set, so red has to be kept away by the factions themselves: first the
    // player has none, then the player's faction is the Dedivez, which no longer exists. In the
    // second round the Federation's systems would otherwise count as hostile by the war table.
    for (int32_t faction : {0, Fac::Dedivez}) {
        Player[PlayerF::Faction] = faction;
        Factions[Fac::Dedivez][Fac::Exists] = 0;
        DrawGalaxyMap();
        for (int32_t s = 1; s <= GalaxyMapSystems; ++s)
            EXPECT_NE(Map().Text_System[s]->FontColor(), Red) << "player faction " << faction << ", system " << s;
    }
}

TEST_F(GalaxyMapTest, AClickSelectsTheRingsTakeClicksAndTheShipsRingSelectsItsSystem)
{
    OpenGalaxyMap();
    // ClickAt, MoveToPoint, Press and Release take screen coordinates, so positions within the map
    // are added to this corner. It is read after the map has opened and would be stale if the
    // window moved later.
    const Rect client = Map().ClientScreenRect();
    script.Click("Form7_Expansion", "SELECTOR26")
        .Call([&] {
            EXPECT_EQ(SelectedSystem, Verrhango);
            EXPECT_EQ(Form36->Tag, Verrhango);
            EXPECT_EQ(Map().Text_System[Verrhango]->FontColor(), LightBlue);
            // Sol's name falls back to white although the ship is still there: light blue marks
            // the selection, not the ship's place.
            EXPECT_EQ(Map().Text_System[Sol]->FontColor(), White);
            // The selection's ring keeps its offset of 14 for each system: with Verrhango at 660
            // its left edge is at 646.
            EXPECT_EQ(Map().SideCursor->Left(), 660 - 14);
        })
        .Click("Form7_Expansion", "SELECTOR4")
        // Inside Hope's click area, but under the selection ring around Sirius.
        .MoveToPoint(client.x + 240, client.y + 418)
        .Press(client.x + 240, client.y + 418)
        .Release(client.x + 240, client.y + 418)
        .Call([] { EXPECT_EQ(SelectedSystem, Sirius); })
        .Click("Form7_Expansion", "SELECTOR4")
        .Call([] { EXPECT_EQ(SelectedSystem, Sirius) << "selecting it again keeps it"; })
        .Click("Form7_Expansion", "TopCursor");
    Run();
    // The last click hit the ring round the ship's system, so the selection and the listed system
    // both return to Sol from Sirius.
    EXPECT_EQ(SelectedSystem, Sol);
    EXPECT_EQ(Form36->Tag, Sol);
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(GalaxyMapTest, ThePricesWindowListsKnownAndUnknownPricesAndTheMapShowsTheSelectedGood)
{
    // Carse gets prices too, but is marked as unknown. The "$ ?" expected below therefore depends
    // on this mark and not on a missing price.
    PricesKnownSystems[Sol] = 1;
    PricesKnownSystems[Carse] = 0;
    // The price tells system and good apart: good 2 costs 102 in Sol and 202 in Carse. Emptying
    // the hold leaves the medicals set below as the only cargo counted.
    for (int32_t g = 1; g <= LastTradeGood; ++g) {
        KnownPrices[Sol][g] = 100 + g;
        KnownPrices[Carse][g] = 200 + g;
        PlayerCargo[g] = 0;
    }
    PlayerShip[Ship::CargoCapacity] = 10;
    PlayerCargo[Medicals] = 12;  // more than the hold takes
    OpenGalaxyMap();
    script.Click("Form7_Expansion", "Label3")
        .Call([&] {
            EXPECT_TRUE(Form36->Visible());
            EXPECT_EQ(Form36->Label32->Caption(), "Prices in " + SystemNames[Sol][Sys::TextName]);
            EXPECT_EQ(Form36->GoodPrice[Medicals]->Caption(), "$ 102");
            EXPECT_EQ(Form36->GoodStock[Medicals]->Caption(), "12");
            EXPECT_EQ(Form36->GoodLabel[Medicals]->Caption(), GoodNames[Medicals]);
            // Free space over capacity: 10 - 12 gives -2, shown as it is and not cut off at zero.
            EXPECT_EQ(Form36->Label71->Caption(), "-2/10");
            EXPECT_EQ(Form36->GoodLabel[Medicals]->FontColor(), White) << "no good selected yet";
            EXPECT_FALSE(Map().Price_System[Sol]->Visible()) << "no good selected yet";
        })
        .Click("Form36", "GoodStock2")
        .Click("Form7_Expansion", "SELECTOR2");
    Run();
    // A click on the stock figure selects the good of its row. That turns the row yellow and
    // brings the prices onto the map, where they were hidden while no good was selected.
    EXPECT_EQ(SelectedGood, Medicals);
    EXPECT_EQ(Form36->GoodPrice[Medicals]->FontColor(), Yellow);
    EXPECT_EQ(Form36->GoodPrice[1]->FontColor(), White);
    EXPECT_EQ(Form36->Label32->Caption(), "Prices in " + SystemNames[Carse][Sys::TextName]);
    EXPECT_EQ(Form36->GoodPrice[Medicals]->Caption(), "$ ?") << "today's prices of Carse are unknown";
    EXPECT_EQ(Form36->GoodLabel[Medicals]->Caption(), GoodNames[Medicals]);
    EXPECT_TRUE(Map().Price_System[Sol]->Visible());
    EXPECT_EQ(Map().Price_System[Sol]->Caption(), "$ 102");
    EXPECT_EQ(Map().Price_System[Carse]->Caption(), "$ ?");
    EXPECT_EQ(Map().Price_System[Carse]->FontColor(), LightBlue);
}

// A click selects the system whose click area holds it, the areas lying where the map's layout has
// them: the point below Sirius belongs to Sirius, not to Sol under it.
TEST_F(GalaxyMapTest, AClickSelectsTheSystemWhoseAreaHoldsThePoint)
{
    PlayerShip[Ship::System] = Verrhango;  // its rings far from the points tried
    OpenGalaxyMap();
    const Rect client = Map().ClientScreenRect();
    struct Case {
        Point at;
        int32_t selects;
    };
    const Case cases[] = {
        {{210, 480}, Sirius}, {{200, 555}, Sol}, {{330, 540}, Warfield}, {{140, 500}, Carse}, {{60, 500}, NewEngland},
    };
    for (const Case& c : cases) {
        // The case is captured by value because the check runs in Run below, when the loop and its
        // variable are gone.
        script.ClickAt(client.x + c.at.x, client.y + c.at.y).Call([c] {
            EXPECT_EQ(SelectedSystem, c.selects) << c.at.x << "," << c.at.y;
        });
        // Away from the selection ring, which takes the clicks it covers.
        script.Click("Form7_Expansion", "SELECTOR26");
    }
    Run();
}

// Each name stands whole on one line centred under its blip, its price on the line below, and
// neither ring crosses a name, a price or another system's blip, with the prices shown or not.
TEST_F(GalaxyMapTest, NamesAndPricesStandUnderTheirBlipsAndNoRingCrossesThem)
{
    // Four figures, as the dearest goods cost in the dearest markets.
    for (int32_t system = 1; system <= GalaxyMapSystems; ++system) {
        // Gives each system its own price of four figures, from 9901 upwards, the widest text that
        // the price lines have to hold here.
        KnownPrices[system][Medicals] = 9900 + system;
        PricesKnownSystems[system] = 1;
    }
    OpenGalaxyMap();
    // Good 0 shows no prices, so the first round checks the names alone and the second checks
    // names and prices together.
    for (const int32_t good : {0, Medicals}) {
        SCOPED_TRACE(good);
        Map().ShowPrices(good);
        std::vector<Rect> printed;
        for (int32_t system = 1; system <= GalaxyMapSystems; ++system) {
            SCOPED_TRACE(Map().Text_System[system]->Caption());
            const Rect blip = Map().Pic_System[system]->ScreenRect();
            for (Label* label : {Map().Text_System[system], Map().Price_System[system]}) {
                // A hidden label prints nothing and would add a line that no ring can cross on the
                // screen.
                if (!label->Visible()) continue;
                EXPECT_TRUE(label->Fitted().fits) << label->Caption();
                const std::vector<Rect> lines = label->PrintedLines();
                ASSERT_EQ(lines.size(), 1u) << label->Caption();
                EXPECT_GE(lines[0].y, blip.y + blip.h) << label->Caption();
                // Whole below the box where the descenders need it, and never down to the next line.
                EXPECT_LE(lines[0].y + lines[0].h, label->PaintRect().y + label->PaintRect().h) << label->Caption();
                // One pixel of play, since text and blip may differ by an odd number of pixels and
                // cannot then share an exact centre.
                EXPECT_NEAR(lines[0].Centre().x, blip.Centre().x, 1) << label->Caption();
                // The lines are gathered before the rings are moved, so the redraws in the loop
                // below cannot change what the rings are checked against.
                printed.push_back(lines[0]);
            }
        }
        for (int32_t ringed = 1; ringed <= GalaxyMapSystems; ++ringed) {
            SCOPED_TRACE(testing::Message() << "rings round " << Map().Text_System[ringed]->Caption());
            Map().SelectSystem(ringed);
            for (const GalaxyMapRing* ring : {Map().SideCursor, Map().TopCursor}) {
                // The selection's ring has already followed SelectSystem. The ship's ring follows
                // the ship, so the ship has to be moved and the map redrawn before this ring's
                // place is read.
                if (ring == Map().TopCursor) {
                    PlayerShip[Ship::System] = ringed;
                    DrawGalaxyMap();
                }
                const Rect drawn = GalaxyMapRing::RingIn(ring->ScreenRect());
                for (const Rect& line : printed) EXPECT_FALSE(RingCrosses(drawn, line)) << ring->Name;
                for (int32_t other = 1; other <= GalaxyMapSystems; ++other) {
                    // The ringed system's own blip is left out, as the ring is drawn round it; its
                    // name and price are still checked with the other printed lines.
                    if (other != ringed) {
                        EXPECT_FALSE(RingCrosses(drawn, Map().Pic_System[other]->ScreenRect()))
                            << ring->Name << " over " << Map().Text_System[other]->Caption();
                    }
                }
            }
        }
    }
}

// The names and prices keep the layout's boxes, 13 pixels high, and the legend's size at any scale of
// the window: set from the top of the box, a descender that the box cannot hold shows whole below
// it, above the price's line.
TEST_F(GalaxyMapTest, NamesAndPricesKeepTheirBoxesAndTheLegendsSizeWithEveryLetterWhole)
{
    Map().ShowPrices(Medicals);
    // The legend's label is the yardstick for the text size. The cast is unchecked, so "Label11"
    // has to remain a Label on the map.
    const Label& legend = *static_cast<Label*>(Map().FindControl("Label11"));
    for (int32_t system = 1; system <= GalaxyMapSystems; ++system) {
        Label& name = *Map().Text_System[system];
        Label& price = *Map().Price_System[system];
        SCOPED_TRACE(name.Caption());
        const Rect blip = Map().Pic_System[system]->Bounds();
        // The boxes join without a gap: the name's runs from 32 to 45 below the blip's top, and
        // the price's starts at 45. At 66 wide from 16 left of the blip, the price's box has its
        // middle 17 right of the blip's left edge.
        EXPECT_EQ(name.Bounds().y, blip.y + 32);
        EXPECT_EQ(name.Height(), 13);
        EXPECT_EQ(price.Bounds(), (Rect{blip.x - 16, blip.y + 45, 66, 13}));
        // What the name paints below its own box may reach up to 3 pixels into the price's box,
        // the empty strip above the figures.
        EXPECT_LE(name.PaintRect().y + name.PaintRect().h, price.ScreenRect().y + 3) << "over the price's glyphs";
        for (Label* label : {&name, &price})
            for (const double scale : {1.0, 1.25, 1.5, 1.875}) {
                const FittedText& fitted = label->Fitted(scale);
                ASSERT_EQ(fitted.lines.size(), 1u);
                // The size must be exactly the legend's at that scale, so a name too large for its
                // box may not be made to fit by shrinking it.
                EXPECT_EQ(fitted.pixelSize, ScaledTextPixels(legend.PixelSize(), scale)) << "at scale " << scale;
                // Measures the marks that the letters really leave, descenders included, against
                // the painted area, which may be higher than the label's box.
                const TextInk ink = MeasureTextInk(fitted.lines[0], fitted.pixelSize, fitted.style);
                EXPECT_LE(ink.top + ink.height, ScaledLength(label->PaintRect().h, scale)) << "at scale " << scale;
            }
    }
}

// The close box leaves the prices on the map until its next refresh and sounds only the closing;
// "Close" takes them off at once, unless the trade window is open.
TEST_F(GalaxyMapTest, ArrowKeysWrapAndOnlyTheCloseButtonTakesThePricesOffTheMap)
{
    WindowSoundsHeard sounds;
    OpenGalaxyMap();
    // Up from no good and from the first good both lead to the last one, and Down from the last
    // leads to the first. Left changes nothing, so the last good is still selected for the checks
    // that follow.
    script.Click("Form7_Expansion", "Interface3")
        .Key(Keys::Up)
        .Call([] { EXPECT_EQ(SelectedGood, LastTradeGood) << "up from no good"; })
        .Key(Keys::Down)
        .Call([] { EXPECT_EQ(SelectedGood, FirstTradeGood) << "down from the last good"; })
        .Key(Keys::Up)
        .Call([] { EXPECT_EQ(SelectedGood, LastTradeGood) << "up from the first good"; })
        .Key(Keys::Left)
        .Call([&] {
            EXPECT_EQ(SelectedGood, LastTradeGood);
            EXPECT_EQ(Form36->GoodLabel[LastTradeGood]->FontColor(), Yellow);
            EXPECT_TRUE(Map().Price_System[Sol]->Visible());
        });
    Run();

    // Forgets the sounds of opening the window, so that the next Take returns those of the closing
    // alone.
    sounds.Take();
    script.ClickCloseBox("Form36");
    Run();
    EXPECT_EQ(sounds.Take(), std::vector<std::string>{"close"});
    EXPECT_FALSE(Form36->Visible());
    EXPECT_FALSE(Form36->TradePanel->Visible());
    EXPECT_TRUE(Map().Price_System[Sol]->Visible()) << "kept until the map's next refresh";
    DrawGalaxyMap();
    EXPECT_FALSE(Map().Price_System[Sol]->Visible());

    script.Click("Form7_Expansion", "Label3").Call([&] { sounds.Take(); }).Click("Form36", "Label6");
    Run();
    EXPECT_EQ(sounds.Take(), std::vector<std::string>{"close"}) << "no click";
    EXPECT_FALSE(Form36->Visible());
    EXPECT_FALSE(Map().Price_System[Sol]->Visible()) << "\"Close\" redraws the map";

    // Repeats the same "Close" with the trade window open, the one condition changed from the step
    // before.
    TradeScreens().ShowTradeWindow();
    Form33->SetPosition(0, 0);  // beside the map's buttons
    script.Click("Form7_Expansion", "Label3").Click("Form36", "Label6");
    Run();
    EXPECT_TRUE(Map().Price_System[Sol]->Visible()) << "the open trade window keeps them";
}

TEST_F(GalaxyMapTest, TheSystemWindowDescribesTheSelectionAndTheInfoWindowFollowsItWhenAlone)
{
    StarSystems[Sol][Sys::Type] = Sys::Capital;
    // No class has this number. As Sol was described first, the class line still reads "Capital"
    // when New Moscow is shown, so the order of the two selections matters below.
    StarSystems[NewMoscow][Sys::Type] = 9;
    const auto name = [](int32_t s) { return SystemNames[s][Sys::TextName]; };
    OpenGalaxyMap();
    script.Click("Form7_Expansion", "Label4")
        .Call([&] {
            EXPECT_TRUE(Form37->Visible());
            EXPECT_TRUE(Form37->TargetDescriptionPanel->Visible());
            EXPECT_EQ(Form37->PlaceName->Caption(), name(Sol));
            EXPECT_EQ(Form37->FactionLine->Caption(), "Faction: " + FactionNames[Fac::Federation][Fac::TextShortName]);
            EXPECT_EQ(Form37->Picture->PictureName(), FactionNames[Fac::Federation][Fac::TextLogo] + ".jpg");
            EXPECT_EQ(Form37->ClassLine->Caption(), "Class: Capital");
            EXPECT_EQ(Form37->Description->Caption(), SystemNames[Sol][Sys::TextDescription]);
        })
        .Click("Form7_Expansion", "SELECTOR13")
        .Call([&] {
            EXPECT_EQ(Form37->PlaceName->Caption(), name(NewMoscow));
            EXPECT_EQ(Form37->ClassLine->Caption(), "Class: Capital") << "an unknown class keeps the line";
        })
        .Call([] {
            Form35->Show();
            Form35->TargetDescriptionPanel->Show();
            Form35->PlaceName->SetCaption("the travel screen's target");
        })
        .Click("Form7_Expansion", "SELECTOR26")
        .Call([&] {
            EXPECT_EQ(Form37->PlaceName->Caption(), name(Verrhango));
            EXPECT_EQ(Form35->PlaceName->Caption(), "the travel screen's target") << "both windows are open";
        })
        .Call([] { Form37->BringToFront(); })
        .Click("Form37", "Label8")
        .Call([&] { EXPECT_FALSE(Form37->Visible()); })
        .Click("Form7_Expansion", "SELECTOR13");
    Run();
    // With the system window closed, selecting New Moscow replaces the info window's text, which
    // the selection of Verrhango had left alone while both windows were open.
    EXPECT_EQ(Form35->PlaceName->Caption(), name(NewMoscow));
    EXPECT_EQ(Form35->Title->Caption(), "Target description:");

    // With the map closed and the prices window open, a refresh of the trade window shows the
    // ship's own system again.
    script.Click("Form7_Expansion", "Interface3").Click("Form7_Expansion", "Interface5");
    Run();
    // Empties the name first, so that the check below can pass only if the refresh writes it
    // again. Closing the map has put the selection back on Sol, where the ship is.
    Form35->PlaceName->SetCaption("");
    TradeScreens().RefreshTradeWindow();
    EXPECT_EQ(Form35->PlaceName->Caption(), name(Sol));
}

// The system window's "Close" (and Escape) clicks before the closing sound; its close box only
// sounds the closing. The panel goes with the window either way.
TEST_F(GalaxyMapTest, TheSystemWindowsCloseBoxSoundsOnlyItsClosing)
{
    WindowSoundsHeard sounds;
    OpenGalaxyMap();
    struct Case {
        const char* way;
        // Only queues the closing step. It has to be called after the opening click is queued and
        // before Run, since the script plays its steps in the order they were added.
        std::function<void()> close;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"Close", [&] { script.Click("Form37", "Label8"); }, {"button", "close"}},
        {"close box", [&] { script.ClickCloseBox("Form37"); }, {"close"}},
        {"Escape", [&] { script.Key(Keys::Escape); }, {"button", "close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        script.Click("Form7_Expansion", "Label4").Call([&] {
            ASSERT_TRUE(Form37->Visible());
            sounds.Take();
        });
        c.close();
        Run();
        EXPECT_EQ(sounds.Take(), c.heard);
        EXPECT_FALSE(Form37->Visible());
        EXPECT_FALSE(Form37->TargetDescriptionPanel->Visible());
    }
}

TEST_F(GalaxyMapTest, ASystemOfTheOwnEmpireIsManagedInsteadOfDescribed)
{
    // Two systems belong to the own empire, which is the "2" expected in Label31. Verrhango is
    // both the capital and the system selected, so its name is expected twice.
    StarSystems[Verrhango][Sys::Owner] = Fac::OwnFaction;
    StarSystems[NewMoscow][Sys::Owner] = Fac::OwnFaction;
    Factions[Fac::OwnFaction][Fac::OwnCapital] = Verrhango;
    Player[PlayerF::Faction] = Fac::OwnFaction;
    const auto name = [](int32_t s) { return SystemNames[s][Sys::TextName]; };
    OpenGalaxyMap();
    script.Click("Form7_Expansion", "SELECTOR26")
        .Call([&] { EXPECT_EQ(Map().Label4->Caption(), "Manage"); })
        .Click("Form7_Expansion", "Interface4")
        .Call([&] {
            EXPECT_TRUE(Form45->Visible());
            EXPECT_EQ(Form45->Label27->Caption(), name(Verrhango));
            EXPECT_EQ(Form45->Label29->Caption(), name(Verrhango));
            EXPECT_EQ(Form45->Label31->Caption(), "2");
        })
        .Click("Form45", "Label55");
    Run();
    EXPECT_EQ(ManagedSystem, Verrhango);
    EXPECT_FALSE(Form45->Visible());
    // "Manage" takes the place of "Info" altogether: the same button opens Form45 and leaves the
    // description window closed.
    EXPECT_FALSE(Form37->Visible());
    EXPECT_EQ(boxes.Count(), 0u);

    // "Close" and Escape click; the close box closes the screen without a sound.
    WindowSoundsHeard sounds;
    const std::pair<std::function<void()>, std::vector<std::string>> closings[] = {
        {[&] { script.Click("Form45", "Label55"); }, {"button"}},
        {[&] { script.ClickCloseBox("Form45"); }, {}},
        {[&] { script.Key(Keys::Escape); }, {"button"}},
    };
    // Verrhango stays selected through these rounds, so the button opens the management screen
    // again each time.
    for (const auto& [close, heard] : closings) {
        script.Click("Form7_Expansion", "Interface4").Call([&] { sounds.Take(); });
        close();
        Run();
        EXPECT_FALSE(Form45->Visible());
        EXPECT_EQ(sounds.Take(), heard);
    }

    script.Click("Form7_Expansion", "SELECTOR1");
    Run();
    EXPECT_EQ(Map().Label4->Caption(), "Info");
}

TEST_F(GalaxyMapTest, TheMissionBoardOpensTheMapWhichTakesClicksWhileTheBoardWaits)
{
    PlayerShip[Ship::System] = NewManchester;
    // Queued before the board is shown, because ShowModal returns only when the board has closed.
    // The last step closes it; without that step the test would wait there for good.
    script.Click("Form13", "Label1")
        .Click("Form7_Expansion", "SELECTOR26")
        .Call([] { Form13->Close(); });
    Form13->ShowModal();
    EXPECT_TRUE(Map().Visible()) << "the map is not modal and stays open";
    EXPECT_EQ(SelectedSystem, Verrhango);
    EXPECT_EQ(Form36->Tag, Verrhango);
}

TEST_F(GalaxyMapTest, ButtonsLightUnderThePointerAndTheSurroundingsPutThemOut)
{
    OpenGalaxyMap();
    script.Click("Form7_Expansion", "Interface3").Click("Form7_Expansion", "Interface4");
    Run();
    // The map goes to the same corner of the screen as the two windows, so its buttons are tried
    // first, and the script hides it before the pointer moves on to the windows.
    Map().Hide();
    Form36->SetPosition(0, 0);
    Form37->SetPosition(320, 0);
    Form7_Expansion->Show();
    Form7_Expansion->SetPosition(0, 0);
    // Finds the picture by its control's name, which must exist on the form and belong to an
    // Image, as the cast is unchecked. The pointer goes to a label, while the lit picture is a
    // separate control: "Label4" lights "Interface4".
    const auto picture = [](const Form& form, const char* name) {
        return static_cast<const Image*>(form.FindControl(name))->PictureName();
    };
    script.MoveTo("Form7_Expansion", "Label4")
        .Call([&] {
            EXPECT_EQ(GalaxyMapHoverState, 2);
            EXPECT_EQ(picture(Map(), "Interface4"), "GalaxyScreenON_04.jpg");
        })
        .MoveTo("Form7_Expansion", "Interface5")
        .Call([&] {
            // Going straight from one button to the next has to put the first one out, without
            // touching the surroundings in between.
            EXPECT_EQ(picture(Map(), "Interface4"), "GalaxyScreen_04.jpg");
            EXPECT_EQ(picture(Map(), "Interface5"), "GalaxyScreenON_05.jpg");
        })
        .MoveTo("Form7_Expansion", "Interface1")
        .Call([&] {
            EXPECT_EQ(GalaxyMapHoverState, 0);
            EXPECT_EQ(picture(Map(), "Interface5"), "GalaxyScreen_05.jpg");
            Map().Hide();
        })
        .MoveTo("Form36", "Label6")
        .Call([&] { EXPECT_EQ(picture(*Form36, "Popup_Trade_Interface4"), "PricesScreenON_04.jpg"); })
        .MoveTo("Form36", "Image1")
        .Call([&] {
            EXPECT_EQ(GalaxyTradeHoverState, 0);
            EXPECT_EQ(picture(*Form36, "Popup_Trade_Interface4"), "PricesScreen_04.jpg");
        })
        .MoveTo("Form37", "Label8")
        .Call([&] {
            EXPECT_EQ(SystemWindowHoverState, 1);
            EXPECT_EQ(picture(*Form37, "Popup_Target_Interface6"), "Target-DescriptionON_06.jpg");
        })
        .MoveTo("Form37", "Image1");
    Run();
    // The last move has no Call after it, so its effect is checked once Run has handled it.
    EXPECT_EQ(SystemWindowHoverState, 0);
    EXPECT_EQ(picture(*Form37, "Popup_Target_Interface6"), "Target-Description_06.jpg");
}

TEST_F(GalaxyMapTest, Screenshots)
{
    // Gives the map picture an enemy's red name, a battle icon and the own faction's blip next to
    // the Federation's systems.
    StarSystems[Carse][Sys::Owner] = Fac::Dedivez;
    StarSystems[Hope][Sys::Sieged] = 1;
    StarSystems[Verrhango][Sys::Owner] = Fac::OwnFaction;
    PricesKnownSystems[Sol] = 1;
    KnownPrices[Sol][Medicals] = 312;
    SelectedGood = Medicals;
    OpenGalaxyMap();
    script.Click("Form7_Expansion", "Interface3").Click("Form7_Expansion", "Interface4").Click("Form7_Expansion", "SELECTOR4");
    Run();
    SaveScreenshot(CaptureForm(Map()), "galaxy_map");
    // The windows are captured as they lie on the screen: side by side, without the map.
    Map().Hide();
    Form36->SetPosition(0, 0);
    Form37->SetPosition(320, 0);
    Form35->SetPosition(600, 0);
    SaveScreenshot(CaptureForm(*Form36), "galaxy_prices_window");
    SaveScreenshot(CaptureForm(*Form37), "galaxy_system_window");
    Form35->Show();
    Form35->TargetDescriptionPanel->Show();
    // The info window takes over the selected system only while the system window is closed, so
    // Form37 has to go before ShowSystemInfo fills Form35 for its picture.
    Form37->Close();
    ShowSystemInfo();
    SaveScreenshot(CaptureForm(*Form35), "info_window");
}
