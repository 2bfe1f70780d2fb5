/*
 * Builds a modal screen from a table of eight picture buttons and carries out the cheat behind
 * each one. The handlers write straight into the shared records of the player, the ship and the
 * enemy, then call the game's ordinary rules (career check, standard equipment, mission offers,
 * end of combat) to draw the consequences. The three ready-made starts share one routine and
 * differ only in a small package of numbers. The ageing switch is a shared variable, and its
 * picture is set anew on opening and after each click.
 */
#include "shell/Screen_Cheats.h"

#include "audio/SoundService.h"
#include "combat/CombatOutcome.h"
#include "combat/Screen_ShipCombat.h"
#include "crew/CareerProgress.h"
#include "crew/CrewScreenService.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_Layout.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_Look.h"
#include "ships/EquipmentOffers.h"
#include "simulation/MissionOffers.h"
#include "state/GameData_Character.h"
#include "state/GameData_Ships.h"
#include "state/IntMath.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "travel/TravelScreenService.h"

#include <string>

int32_t CheatHoverState = 0;
TForm30* Form30 = nullptr;

namespace {
constexpr int ScreenWidth = 376;
constexpr int ScreenHeight = 560;
constexpr int CaptionInset = 8;
constexpr int HeadingLeft = 14;
constexpr int32_t MoneyGift = 1'000'000;
constexpr size_t AgeingItem = 5;  // index of item 6

// One row of the screen; AddItem turns it into a picture button.
struct CheatItem {
    int top;
    int height;
    const char* number;  // of the item's picture files
    const char* pictureName;
    const char* labelName;
    const char* caption;
    void (TForm30::*click)(Control&);
};

// The order of the rows matters: the index plus one is the item's hover number, and AgeingItem
// points at the sixth row. A row put in above that one means changing AgeingItem too.
const CheatItem Items[TForm30::ItemCount] = {
    {112, 34, "02", "Interface2", "Label4", "Receive 1,000,000 $", &TForm30::Interface2Click},
    {178, 34, "04", "Interface4", "Label7", "Get the next promotion / campaign ribbon", &TForm30::Interface4Click},
    {244, 34, "06", "Interface6", "Label8", "Start as a 1st Lt. with a corvette and $100k.",
     &TForm30::SpeedButton4Click},
    {280, 34, "07", "Interface7", "Label9", "Start as a Commander with a cruiser.", &TForm30::SpeedButton5Click},
    {316, 34, "08", "Interface8", "Label11", "Start as a Captain with a battleship.", &TForm30::SpeedButton6Click},
    {390, 34, "10", "Interface10", "Label12", "Player character does not become older", &TForm30::Interface10Click},
    {456, 34, "12", "Interface12", "Label13", "Destroy this enemy ship", &TForm30::SpeedButton7Click},
    {506, 44, "13", "Interface13", "Label14", "Close", &TForm30::Interface13Click},
};

struct Heading {
    int top;
    const char* name;
    const char* text;
};

const Heading Headings[] = {
    {88, "Label3", "Money cheat - \"Get some extra credits...\""},
    {154, "Label5", "Promotion cheat - \"Sir, yes, Sir!\""},
    {220, "Label6", "Fast start cheat - \"Gimme that ship, gimme...\""},
    {366, "Label10", "Aging - \"Time flies, but I am still the pilot.\""},
    {432, "Label15", "Combat cheat (If in combat right now...)"},
};
constexpr int HeadingHeight = 22;

// Number "02" gives CheatsScreen_02.jpg at rest and CheatsScreenMouseOver_02.jpg when lit.
std::string ItemPictureFile(const CheatItem& item, bool lit)
{
    return std::string(lit ? "CheatsScreenMouseOver_" : "CheatsScreen_") + item.number + ".jpg";
}

// While the captain does not age, the switch keeps its "on" picture under the mouse too.
std::string AgeingPicture(bool lit)
{
    return NoAging == 1 ? "CheatsScreenON_10.jpg" : ItemPictureFile(Items[AgeingItem], lit);
}

// A ready-made start: the credits, the level and rank it raises to, and its ship class for a
// Federation ship, for a ship of the other factions and for the alien race.
struct FastStart {
    int32_t credits;
    int32_t level;
    int32_t rank;
    int32_t federationClass;
    int32_t otherFactionClass;
    int32_t alienClass;
};

// Read across, the corvette package is 100,000 credits, level 7 and rank 3, with ship class 7 for
// a Federation ship, 6 for another faction and 8 for the alien race.
constexpr FastStart Corvette{100'000, 7, 3, 7, 6, 8};
constexpr FastStart Cruiser{500'000, 13, 5, 27, 27, 18};
constexpr FastStart Battleship{1'000'000, 15, 6, 16, 16, 20};

// The player's faction, or where the player serves none (independent or an own faction) the
// owner of the system the ship is in.
int32_t FastStartShipFaction()
{
    const int32_t faction = Player[PlayerF::Faction];
    if (faction != Fac::Pirates && faction != Fac::OwnFaction) return faction;
    const int32_t system = PlayerShip[Ship::System];
    // The range check guards the array index; a ship in no valid system counts as a pirate ship.
    return system >= 0 && system < SystemSlots ? StarSystems[system][Sys::Owner] : Fac::Pirates;
}

// A pirate or own-faction ship gets the class of the other factions: every ship needs a class.
int32_t FastStartShipClass(const FastStart& start, int32_t shipFaction)
{
    // Race is tested before faction, so a Dedivez captain gets the alien class even in a
    // Federation ship.
    if (Player[PlayerF::Race] == Fac::Dedivez) return start.alienClass;
    return shipFaction == Fac::Federation ? start.federationClass : start.otherFactionClass;
}

// Only the Present field is zeroed; the other fields of a slot keep their old values. System 0 and
// slot 0 are left alone.
void ClearMissionBoards()
{
    for (int32_t system = 1; system <= LastSystem; ++system)
        for (int32_t slot = 1; slot <= LastMissionSlot; ++slot) MissionBoards[system][slot][Mission::Present] = 0;
}

// Works in a fixed order: captain first, then faction and class of the ship, its shields and
// equipment, the mission offers and last the crew, which depends on the new class.
void RunFastStart(const FastStart& start)
{
    PlayButtonSound();
    // The credits are set, not added: a captain with 2,000,000 who takes the corvette is left with
    // 100,000.
    Player[PlayerF::Credits] = start.credits;
    // Read before the raise, because the ability choices count from it: from rank 1 the cruiser's
    // rank 5 gives four choices, from rank 5 or above none.
    const int32_t oldRank = Player[PlayerF::Rank];
    // Level and rank move together, and only upwards in level: a captain already at the package's
    // level or beyond keeps both.
    if (Player[PlayerF::Level] < start.level) {
        Player[PlayerF::Level] = start.level;
        Player[PlayerF::Rank] = start.rank;
    }
    Player[PlayerF::ExperiencePoints] = 0;
    // One choice per rank of the package above the old rank, whether or not the rank was raised.
    for (int32_t step = oldRank; step < start.rank; ++step) CrewScreens().ChooseNewSkill();

    const int32_t shipFaction = FastStartShipFaction();
    const int32_t shipClass = FastStartShipClass(start, shipFaction);
    PlayerShip[Ship::Faction] = shipFaction;
    PlayerShip[Ship::ShipClass] = shipClass;
    // Needs the new class, since the maximum is looked up by it.
    PlayerShip[Ship::Shields] = GetShipClassValue(shipClass, ShipAttr::MaxShields);
    TravelScreens().RefreshStatusBars();

    // Cleared before the standard fit, so that it starts from an empty ship whatever the old one
    // carried.
    for (int field : {Ship::ClearedWithEquipment, Ship::MissileType, Ship::GunType, Ship::EcmType,
                      Ship::TargetingComputer, Ship::EngineType, Ship::CargoUpgrade})
        PlayerShip[field] = 0;
    FitStandardEquipment();

    // The old offers go before new ones are generated, and both steps come after the captain and
    // the ship have changed.
    ClearMissionBoards();
    GenerateMissionOffers();

    // All three groups on board count towards the minimum, but a gap is filled with crewmen only.
    // With a minimum of 50 and 20 crewmen, 5 officers and no pirates, 25 crewmen join; a surplus
    // is kept.
    const int32_t crew = SatAdd(SatAdd(PlayerShip[Ship::Crewmen], PlayerShip[Ship::Officers]), PlayerShip[Ship::Pirates]);
    const int32_t missing = SatSub(GetShipClassValue(shipClass, ShipAttr::MinCrew), crew);
    if (missing > 0) SatAddTo(PlayerShip[Ship::Crewmen], missing);

    ShellScreens().ShowInformation("Done", "You receive a new ship, a higher rank, some credits and new abilities.");
}

// The combat screen exists in two layouts, and either one being visible counts.
bool CombatScreenVisible()
{
    return AnyLayoutVisible(*Form15, *Form15_Big);
}
} // namespace

TForm30::TForm30() : Form("Form30", ScreenWidth, ScreenHeight)
{
    using namespace ScreenLook;
    SetCaption("Cheats");
    UseGlassGround(*this);

    Image1 = AddImage("Image1", {0, 0, ScreenWidth, ScreenHeight});
    hover_.BindReset(*Image1);
    AddScreenText(*this, "Label1", {0, 12, ScreenWidth, 30}, "Cheats", TitlePoints + 2, FontBold, TitleColor,
                  TextAlign::Centre);
    AddScreenText(*this, "Label2", {20, 44, ScreenWidth - 40, 36},
                  "Attention! Using cheats might spoil your game experience.", TextPoints + 1, FontBold, TextColor,
                  TextAlign::Centre);
    for (const Heading& heading : Headings)
        AddScreenText(*this, heading.name, {HeadingLeft, heading.top, ScreenWidth - 2 * HeadingLeft, HeadingHeight},
                      heading.text, HeadingPoints - 1, FontBold, TitleColor)
            ->SetLayout(VerticalAlign::Centre);

    for (size_t index = 0; index < ItemCount; ++index) AddItem(index);
}

// The picture and its caption share the row's top and height, the caption inset by 8 on both
// sides. The click goes through the member pointer of the row.
void TForm30::AddItem(size_t index)
{
    const CheatItem& item = Items[index];
    const int number = static_cast<int>(index) + 1;
    HoverPictures::PictureFor pictures = AgeingPicture;
    // The lambda keeps a reference to the row, which stays valid because Items lasts as long as
    // the program.
    if (index != AgeingItem) pictures = [&item](bool lit) { return ItemPictureFile(item, lit); };
    const PictureButton button = AddPictureButton(
        *this, hover_, number,
        {item.pictureName, item.labelName, {0, item.top, ScreenWidth, item.height}, item.caption, pictures,
         {CaptionInset, item.top, ScreenWidth - 2 * CaptionInset, item.height}},
        [this, handler = item.click](Control& sender) { (this->*handler)(sender); });
    ItemPicture[index] = button.picture;
    // Recognised by its handler rather than by its index, so the Escape key stays with the close
    // item if rows move.
    if (item.click == &TForm30::Interface13Click) AddEscapeControl(*button.picture);
}

// Form30 must have been created before this runs. With NoAging at 1 the picture is
// CheatsScreenON_10.jpg, otherwise CheatsScreen_10.jpg.
void RefreshCheatScreen()
{
    Form30->ItemPicture[AgeingItem]->SetPicture(AgeingPicture(false));
}

void OpenCheatScreen()
{
    PlayButtonSound();
    RefreshCheatScreen();
    Form30->ShowModal();
}

void TForm30::Interface2Click(Control&)
{
    PlayButtonSound();
    SatAddTo(Player[PlayerF::Credits], MoneyGift);
    TravelScreens().RefreshStatusBars();
}

void TForm30::Interface4Click(Control&)
{
    PlayButtonSound();
    // The points are overwritten with the value looked up for the current level, and the promotion
    // itself is left to the career check.
    Player[PlayerF::ExperiencePoints] = GetExperienceForLevel(Player[PlayerF::Level]);
    CheckCareerProgress();
}

void TForm30::SpeedButton4Click(Control&) { RunFastStart(Corvette); }

void TForm30::SpeedButton5Click(Control&) { RunFastStart(Cruiser); }

void TForm30::SpeedButton6Click(Control&) { RunFastStart(Battleship); }

// The only item without a click sound.
void TForm30::Interface10Click(Control&)
{
    // Any value other than 1 counts as off and turns into 1.
    NoAging = NoAging == 1 ? 0 : 1;
    RefreshCheatScreen();
}

void TForm30::SpeedButton7Click(Control&)
{
    PlayButtonSound();
    // Outside combat the click only sounds, and the screen stays open.
    if (!CombatScreenVisible()) return;
    // Gone from sight before the enemy's end, whose boxes show while this handler still runs.
    Close();
    Hide();
    // Has to come first: ResolveCombatEnd is given no arguments and must find the enemy's shields
    // already at 0.
    EnemyShip[Ship::Shields] = 0;
    ResolveCombatEnd();
}

void TForm30::Interface13Click(Control&)
{
    PlayButtonSound();
    Close();
}
