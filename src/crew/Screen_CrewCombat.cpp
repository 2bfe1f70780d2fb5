/*
 * Shows a boarding fight and turns mouse presses into calls on the crew combat rules. The form
 * keeps no combat state of its own: ShowCrewCombatState repaints it from the ship records,
 * CrewCombatAreas and BlindMode whenever the rules ask through CrewScreenCalls. CrewCombatPhase
 * decides which presses count, as an area can be entered only while choosing and an order given
 * only while fighting. Form22 has to exist before the free functions and the CrewScreenCalls
 * methods here are used, because they go through that pointer unchecked.
 */
#include "crew/Screen_CrewCombat.h"

#include "audio/SoundService.h"
#include "crew/Screen_CrewHiring.h"
#include "crew/CrewScreenService.h"
#include "crew/Screen_CrewScreenCalls.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_Look.h"
#include "state/Variables.h"
#include "state/records/CrewCombatAreasRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"

#include <string>

TForm22* Form22 = nullptr;

namespace {
using namespace ScreenLook;

// The lit order button: 0 none, 1 commando, 2 standard attack, 3 EMP, 4 retreat.
int32_t CrewCombatHoverItem = 0;

constexpr int ScreenWidth = 800;
constexpr int ScreenHeight = 600;
constexpr int CrewPictureSize = 61;
constexpr int EnemyCrewTop = 52;
constexpr int EnemyCountTop = 118;
constexpr int PlayerCrewTop = 439;
constexpr int PlayerCountTop = 507;
constexpr int CountHeight = 18;
constexpr int AreaLeft = 96;
constexpr int AreaWidth = 94;
constexpr int AreaHeight = 82;
// Areas count from 1, so this table and the area tables below carry an unused entry 0.
constexpr int AreaTops[5] = {0, 140, 244, 348, 450};
constexpr int32_t AlienRace = 4;
constexpr int32_t AlienFaction = 4;

// The numbers that hover_ writes to CrewCombatHoverItem. They are not CrewOrder values: the
// standard attack is row 0 of Orders but lights as 2.
enum Hover { None, Commando, Standard, Emp, Retreat };

const char* const AreaFileNames[5] = {"", "airlock", "corridor", "cargo", "bridge"};
// Indexed by the area's state, not by the area. Only states 1 to 3 have a colour, so a caller must
// rule out other states first.
const char* const AreaColours[4] = {"", "red", "grey", "blue"};
const char* const AreaNames[5] = {"", "Airlock", "Corridors", "Cargo bay", "Bridge"};
const char* const AreaHints[5] = {"", "Air lock  [Left-click for info and to select]",
                                  "Corridors  [Left-click for info and to select]",
                                  "Cargo bay  [Left-click for info and to select]",
                                  "Bridge  [Left-click for info and to select]"};

// What the screen needs to draw one order button and to explain it. The member picture is a file
// stem, to which Normal and Lit add their endings; infoTopic and infoText appear on a right-click.
struct OrderFacts {
    const char* pictureName;
    int hover;
    Rect bounds;
    const char* picture;
    const char* hint;
    const char* infoTopic;
    const char* infoText;
};
// The row number is the CrewOrder value: AddOrders casts the row to an order and OrderMouseDown
// uses the order to find the row again. Moving a row therefore changes which order its button
// gives.
const OrderFacts Orders[3] = {
    {"Interface17", Standard, {437, 140, 221, 78}, "CrewCombatScreen_17", "Order a standard attack [Right-click for info]",
     "Standard attack",
     "The standard attack will send your whole crew to return the enemy fire except your battle droids. This valuable "
     "equipment should normally be spared."},
    {"Interface12", Commando, {297, 72, 140, 233}, "CrewCombatScreen_12",
     "Order a commando assault [Right-click for info]", "Commando assault",
     "A commando assault will send your space marines and battle droids to the lines. This spares your other troops "
     "especially officers, but puts your droids at risk."},
    {"Interface9", Emp, {658, 51, 142, 254}, "CrewCombatScreen_09", "Order EMP strike [Right-click for info]",
     "EMP strike",
     "Capturing battle droids is the key to crew combat in the advanced game. To do this you can issue EMP weapons to "
     "your crew."},
};

constexpr Rect RetreatPlace{389, 532, 317, 68};

std::string Normal(const char* stem) { return std::string(stem) + ".jpg"; }
std::string Lit(const char* stem) { return std::string(stem) + "_HIGHLIGHTED.jpg"; }

void ShowCount(Label& label, int32_t count) { label.SetCaption(std::to_string(count)); }

// Picks human or Dedivez portraits, for the player by race and for the enemy by the faction of the
// ship. The droid pictures, Interface7 and Interface33, are left out because they look the same on
// both sides and keep the file set in AddCrewPictures.
void ShowCrewPictures(TForm22& f)
{
    const bool alienPlayer = Player[PlayerF::Race] == AlienRace;
    f.Interface25->SetPicture(alienPlayer ? "Dedivez_Crewman.jpg" : "Crew_Crewman.jpg");
    f.Interface27->SetPicture(alienPlayer ? "Dedivez_Captain.jpg" : "Crew_Officer.jpg");
    f.Interface29->SetPicture(alienPlayer ? "Dedivez_Normal.jpg" : "Crew_Rogue.jpg");
    f.Interface31->SetPicture(alienPlayer ? "Dedivez_Marine.jpg" : "Crew_Marine.jpg");
    const bool alienEnemy = EnemyShip[Ship::Faction] == AlienFaction;
    f.Interface3->SetPicture(alienEnemy ? "Dedivez_Crewman.jpg" : "Crew_Crewman.jpg");
    f.Interface5->SetPicture(alienEnemy ? "Dedivez_Marine.jpg" : "Crew_Marine.jpg");
}

// Gives the spoken-style caption of an area for the blind labels, for example "Corridors
// (Friendly)" for area 2 once secured. The area must be 1 to 4, as it indexes AreaNames unchecked;
// an unknown state gives "N/A".
std::string AreaCaption(int32_t area, int32_t state)
{
    const std::string name = AreaNames[area];
    switch (state) {
    case CrewArea::HeldByEnemy: return name + " (Enemy)";
    // The bridge's caption has always carried its odd bracket.
    case CrewArea::NotSelectable:
        return area == 4 ? "Bridge (Enemy); not yet selectable)" : name + " (Enemy; not yet selectable)";
    case CrewArea::Secured: return name + " (Friendly)";
    default: return "N/A";
    }
}

} // namespace

// Builds the static layout only; portraits by race, real counts and area pictures arrive with
// ShowCrewCombatState. The background Image1 has to be added before AddCrewPictures runs, which
// looks it up by name.
TForm22::TForm22()
    : Form("Form22", ScreenWidth, ScreenHeight), closeLock_(*this, CrewCombatCloseAllowed, CloseLock::AfterClose::Shut),
      hover_(CrewCombatHoverItem)
{
    SetCaption("Crew combat");
    SetColor(PanelColor);
    hover_.BindReset(*AddImage("Image1", {0, 0, ScreenWidth, ScreenHeight}, "CrewCombatScreen_Back.jpg",
                               UnnamedPlaceholder));
    hover_.BindReset(*AddImage("Image2", {19, 72, 278, 505}, "CrewCombatScreen_Ship.jpg", UnnamedPlaceholder));
    AddScreenText(*this, "Label1", {39, 26, 240, 24}, "Crew combat", TitlePoints, FontBold, TitleColor);
    AddAreas();
    AddOrders();
    AddCrewPictures();
}

// Lays a text label over a control and passes presses on to it, since the label would otherwise
// catch them. Both handlers are forwarded because some covered controls act on the press and
// others on the click. They are looked up at the moment of the press, so a handler assigned later
// still works. The covered control must live as long as the label, and the number must be below
// 20.
Label* TForm22::AddBlindLabel(int number, const Rect& bounds, const char* caption, Control& covered)
{
    Label* label = AddScreenText(*this, "BlindCompatibility_Label" + std::to_string(number), bounds, caption,
                                 BlindLabelPoints, FontBold, BlindLabelColor, TextAlign::Centre);
    label->OnMouseDown = [&covered](Control&, MouseButton button, int x, int y) {
        if (covered.OnMouseDown) covered.OnMouseDown(covered, button, x, y);
        if (covered.OnClick) covered.OnClick(covered);
    };
    // Stays hidden until UpdateShipAreaCaptions finds BlindMode switched on.
    label->Hide();
    BlindCompatibility_Label[number] = label;
    return label;
}

void TForm22::AddAreas()
{
    for (int32_t area = 1; area <= 4; ++area) {
        const Rect bounds{AreaLeft, AreaTops[area], AreaWidth, AreaHeight};
        Image* picture = AddImage("ShipPosition" + std::to_string(area), bounds, "", "", AreaHints[area]);
        picture->SetStretch(true);
        // The area is captured by value, because the loop variable is gone by the time the press
        // comes.
        picture->OnMouseDown = [this, area](Control&, MouseButton, int, int) { ShipPositionMouseDown(area); };
        ShipPosition[area] = picture;
        // Areas 1 to 4 take labels 16 to 19, and UpdateShipAreaCaptions relies on the same sum.
        // The label is 40 pixels wider than the picture, 134 instead of 94, to give the longer
        // captions room.
        AddBlindLabel(15 + area, {bounds.x - 20, bounds.y + AreaHeight - 16, bounds.w + 40, 14}, "", *picture);
    }
}

void TForm22::AddOrders()
{
    // The three orders light up only while a fight is on, when pressing them has an effect.
    // Retreat is let through in every phase because Interface40Click has no phase test.
    hover_.RouteHoverThrough([this](int number) {
        if (number == Retreat || CrewCombatPhase == CrewPhase::Fighting) hover_.Hover(number);
    });
    Image** const pictures[3] = {&Interface17, &Interface12, &Interface9};
    const int blindNumbers[3] = {3, 2, 4};
    const char* const blindCaptions[3] = {"Attack", "Commando strike", "EMP strike"};
    for (int i = 0; i < 3; ++i) {
        const OrderFacts& facts = Orders[i];
        Image* picture = AddImage(facts.pictureName, facts.bounds, Normal(facts.picture), "", facts.hint);
        picture->SetStretch(true);
        hover_.Add(facts.hover, picture, Normal(facts.picture), Lit(facts.picture));
        // The empty handler leaves Bind to look after the lighting alone. The real one is assigned
        // afterwards, so that it stays in force, and it takes the mouse button, which tells a
        // right-click for information from an order.
        hover_.Bind(facts.hover, *picture, [](Control&) {}, HoverPictures::PressOn::MouseDown);
        const CrewOrder order = static_cast<CrewOrder>(i);
        picture->OnMouseDown = [this, order](Control&, MouseButton button, int, int) { OrderMouseDown(order, button); };
        *pictures[i] = picture;
        // Centres a 14 pixel high label on the button: for the standard attack 140 + 78 / 2 - 7
        // puts its top at 172.
        AddBlindLabel(blindNumbers[i], {facts.bounds.x, facts.bounds.y + facts.bounds.h / 2 - 7, facts.bounds.w, 14},
                      blindCaptions[i], *picture);
    }
    Interface40 = AddImage("Interface40", RetreatPlace, Normal("CrewCombatScreen_40"));
    Interface40->SetStretch(true);
    hover_.Add(Retreat, Interface40, Normal("CrewCombatScreen_40"), Lit("CrewCombatScreen_40"));
    hover_.Bind(Retreat, *Interface40, [this](Control&) { Interface40Click(); });
    AddBlindLabel(5, {RetreatPlace.x, RetreatPlace.y + RetreatPlace.h / 2 - 7, RetreatPlace.w, 14}, "Retreat",
                  *Interface40);
}

// Builds both crews from one table, whose member pointers tell the loop which fields of the form
// to fill. The human portraits named here are starting values that ShowCrewPictures replaces where
// the race calls for it.
void TForm22::AddCrewPictures()
{
    struct CrewPicture {
        Image* TForm22::*picture;
        Label* TForm22::*count;
        const char* pictureName;
        const char* countName;
        int left;
        bool enemy;
        const char* file;
        int32_t kind;  // for its information box
        int blindNumber;
        const char* blindCaption;
    };
    static const CrewPicture Pictures[] = {
        {&TForm22::Interface3, &TForm22::Label2, "Interface3", "Label2", 452, true, "Crew_Crewman.jpg",
         CrewKind::Crewmen, 8, "Crewmen (Enemy)"},
        {&TForm22::Interface5, &TForm22::Label11, "Interface5", "Label11", 517, true, "Crew_Marine.jpg",
         CrewKind::Marines, 9, "Marine (Enemy)"},
        {&TForm22::Interface7, &TForm22::Label12, "Interface7", "Label12", 580, true, "Crew_Droid.jpg",
         CrewKind::BattleDroids, 10, "Droid (Enemy)"},
        {&TForm22::Interface25, &TForm22::Label4, "Interface25", "Label4", 389, false, "Crew_Crewman.jpg",
         CrewKind::Crewmen, 11, "Crewmen (Yours)"},
        {&TForm22::Interface27, &TForm22::Label3, "Interface27", "Label3", 453, false, "Crew_Officer.jpg",
         CrewKind::Officers, 12, "Officers (Yours)"},
        {&TForm22::Interface29, &TForm22::Label8, "Interface29", "Label8", 517, false, "Crew_Rogue.jpg",
         CrewKind::Pirates, 13, "Pirates (Yours)"},
        {&TForm22::Interface31, &TForm22::Label9, "Interface31", "Label9", 581, false, "Crew_Marine.jpg",
         CrewKind::Marines, 14, "Marines (Yours)"},
        {&TForm22::Interface33, &TForm22::Label10, "Interface33", "Label10", 645, false, "Crew_Droid.jpg",
         CrewKind::BattleDroids, 15, "Droids (Yours)"},
    };
    // The two headings cover no picture of their own, so their presses are passed to the
    // background.
    Control& background = *FindControl("Image1");
    AddBlindLabel(6, {452, EnemyCrewTop - 16, 190, 14}, "Enemy forces:", background);
    AddBlindLabel(7, {389, PlayerCrewTop - 16, 317, 14}, "Your forces:", background);
    for (const CrewPicture& p : Pictures) {
        const int top = p.enemy ? EnemyCrewTop : PlayerCrewTop;
        Image* image = AddImage(p.pictureName, {p.left, top, CrewPictureSize, CrewPictureSize}, p.file);
        image->SetStretch(true);
        // Copies the kind, so that the handler does not depend on the loop's reference p.
        image->OnMouseDown = [kind = p.kind](Control&, MouseButton, int, int) {
            PlayButtonSound();
            ShowCrewKindInfo(kind);
        };
        this->*p.picture = image;
        this->*p.count = AddScreenText(*this, p.countName,
                                       {p.left, p.enemy ? EnemyCountTop : PlayerCountTop, CrewPictureSize, CountHeight},
                                       "0", HeadingPoints, FontBold, CaptionColor, TextAlign::Centre);
        AddBlindLabel(p.blindNumber, {p.left - 8, top, CrewPictureSize + 16, 14}, p.blindCaption, *image);
    }
}

// Works through the refusals in order and reaches the rules only if none applies. A right-click is
// answered first, so the explanation of an order can be read in any phase, even before an area is
// chosen.
void TForm22::OrderMouseDown(CrewOrder order, MouseButton button)
{
    PlayButtonSound();
    const OrderFacts& facts = Orders[static_cast<int>(order)];
    if (button == MouseButton::Right) {
        ShellScreens().ShowInformation(facts.infoTopic, facts.infoText);
        return;
    }
    if (CrewCombatPhase != CrewPhase::Fighting) {
        ShellScreens().ShowInformation(
            "Sorry!", "Please first select a new area to attack by clicking on one of the icons in the "
                      "wireframe in the left part of the screen.");
        return;
    }
    // An empty string means that the order may be given; any other text is the reason shown to the
    // player.
    if (const std::string refusal = CrewOrderRefusal(order); !refusal.empty()) {
        ShellScreens().ShowInformation("N/A!", refusal);
        return;
    }
    FightCrewCombatTurn(order);
}

// Lets the player pick the next area to attack, but only in the phase ChoosingArea; in any other
// phase the press gets the "Under attack!" message. A red area is entered after a confirmation,
// and answering no changes nothing.
void TForm22::ShipPositionMouseDown(int32_t area)
{
    PlayButtonSound();
    if (CrewCombatPhase != CrewPhase::ChoosingArea) {
        ShellScreens().ShowInformation(
            "Under attack!",
            "You are already under attack. First you have to overcome the enemy in this area of the ship.");
        return;
    }
    const int32_t state = CrewCombatAreas[area];
    if (state == CrewArea::NotSelectable) {
        ShellScreens().ShowInformation(
            "N/A", "You cannot yet attack this part of the enemy ship. You first have to secure the red "
                   "area.");
        return;
    }
    if (state == CrewArea::Secured) {
        ShellScreens().ShowInformation("Secured!",
                                       "You have already secured this part of the enemy ship. Try the red areas!");
        return;
    }
    // Stops the air lock, which has no question in the table below and cannot be entered by a
    // press, and any state other than the three known ones.
    if (state != CrewArea::HeldByEnemy || area == ShipArea::AirLock) return;
    static const char* const Questions[5] = {
        "", "",
        "To advance to the more valuable areas of the ship you first have to secure the corridors of the enemy ship. "
        "Do you really want to attack this area of the enemy ship?",
        "If you are able to seize the enemy cargo bay you can loot a lot cargo and return to your ship or still attack "
        "the enemy bridge. Do you really want to attack this area of the enemy ship?",
        "The final battle. If you are able to control the bridge you will control the ship and all survivors will "
        "immidiately surrender. Do you really want to attack this area of the enemy ship?"};
    if (ShellScreens().AskYesNo(std::string("Selected area: ") + AreaNames[area], Questions[area])) EnterShipArea(area);
}

// Asks first and then leaves the retreat to the rules; there is no phase test, so it works while
// choosing an area as well as during a fight.
void TForm22::Interface40Click()
{
    PlayButtonSound();
    if (ShellScreens().AskYesNo("Really retreat?", "Do you really want to retreat to your ship?"))
        RetreatFromBoarding();
}

// Shows or hides the whole set of blind labels according to BlindMode, then writes the area
// captions. The captions are skipped when the mode is off, so a switch to the mode needs another
// call to bring them up to date.
void UpdateShipAreaCaptions()
{
    TForm22& f = *Form22;
    const bool blind = BlindMode != 0;
    // Slots 0 and 1 are never filled, since the labels are numbered from 2, hence the null test.
    for (Label* label : f.BlindCompatibility_Label)
        if (label) label->SetVisible(blind);
    if (!blind) return;
    for (int32_t area = 1; area <= 4; ++area)
        f.BlindCompatibility_Label[15 + area]->SetCaption(AreaCaption(area, CrewCombatAreas[area]));
}

// Repaints everything that can change from the current records, so it can be called after any step
// of the fight and in any number. It reads the rules' state without altering it.
void TForm22::ShowCrewCombatState()
{
    TForm22& f = *this;
    ShowCrewPictures(f);
    ShowCount(*f.Label2, EnemyShip[Ship::EnemyCrewmen]);
    ShowCount(*f.Label11, EnemyShip[Ship::EnemyMarines]);
    ShowCount(*f.Label12, EnemyShip[Ship::EnemyBattleDroids]);
    ShowCount(*f.Label4, PlayerShip[Ship::Crewmen]);
    ShowCount(*f.Label3, PlayerShip[Ship::Officers]);
    ShowCount(*f.Label8, PlayerShip[Ship::Pirates]);
    ShowCount(*f.Label9, PlayerShip[Ship::Marines]);
    ShowCount(*f.Label10, PlayerShip[Ship::BattleDroids]);
    for (int32_t area = 1; area <= 4; ++area) {
        const int32_t state = CrewCombatAreas[area];
        Image& picture = *f.ShipPosition[area];
        // An area whose state lies outside HeldByEnemy to Secured is hidden. The picture is then
        // not set either, because CrewAreaPicture would look for a colour that does not exist.
        picture.SetVisible(state >= CrewArea::HeldByEnemy && state <= CrewArea::Secured);
        if (picture.Visible())
            picture.SetPicture(CrewAreaPicture(area, state));
    }
    UpdateShipAreaCaptions();
}

// Joins colour and area into a file name: state 1 and area 4 give
// "crewcombat_red_bridge_normal.jpg". Neither index is checked, so callers must keep to the ranges
// given in the header.
std::string CrewAreaPicture(int32_t area, int32_t state)
{
    return std::string("crewcombat_") + AreaColours[state] + "_" + AreaFileNames[area] + "_normal.jpg";
}

// The last of the crew's screens created goes first: the rules' calls do nothing from then on.
TForm22::~TForm22()
{
    InstallCrewView(nullptr);
    // A default object drops the handlers installed in CreateCrewScreens, one of which would open
    // this form after it is gone.
    CrewDecisionsInForce() = CrewDecisions{};
}

void CrewScreenCalls::UpdateCrewCombatScreen() { Form22->ShowCrewCombatState(); }
// Runs the form modally, so the caller gets control back once the screen has closed.
void FightCrewCombatOnScreen() { Form22->ShowModal(); }
void CrewScreenCalls::CloseCrewCombatScreen() { Form22->Close(); }
