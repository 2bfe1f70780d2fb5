/*
 * Looks up everything fixed about a ship class in arrays compiled into the program and turns it
 * into numbers, texts and picture file names. Class numbers pass through one mapping to a table
 * row, and the arrays indexed by class share that row order, so a class has to sit at the same
 * position in each of them. Picture names are built in layers: a stem from the table, then a
 * faction prefix, then a file ending. The lookups keep no state of their own; only the shield and
 * faction picture functions read live game rows, so their answers can change between calls.
 */
#include "state/GameData_Ships.h"

#include "state/GameData_Equipment.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/ShipRecord.h"

#include <array>

namespace {

// Rows of the class tables: row 0 is the starbase, row n is class n.
constexpr int ClassRows = LastShipClass + 1;

// Translates a class number into an index for the class tables, or -1 when there is no row.
// Callers must test for a negative result before indexing. Class 9 gives row 9, the starbase class
// -1 gives row 0, and classes 0 and 43 both give -1.
int ClassRow(int32_t shipClass)
{
    // The starbase needs its own case because its class number is negative. It can take row 0
    // without a clash, since class 0 means no ship and has no data.
    if (shipClass == StarbaseClass) return 0;
    if (shipClass >= 1 && shipClass <= LastShipClass) return shipClass;
    // This -1 is a "no row" marker and not the starbase, although the starbase's class number has
    // the same value. Feeding a row back in as a class would mix the two up.
    return -1;
}

// Columns are the attributes 1..20: size, gun hit %, gun damage, gun AP, shields, missile damage,
// missile AP, speed, cargo, bounty base, price, min crew, max crew, availability, role, formation,
// special, action points, carrier, bomber.
constexpr int32_t ClassAttributes[ClassRows][ShipAttr::Count] = {
    {5, 45, 180, 2, 3500,  600, 4,   0, 2000, 20000,  5000000, 100, 200,  4, 1, 1,  0, 5, 0, 0}, // -1
    {1, 45,  12, 2,  100,   40, 4, 200,   40,   100,    10000,   0,   0,  8, 1, 0,  0, 5, 0, 0}, // 1
    {1, 45,  14, 2,   80,   50, 4, 300,   40,   100,    10000,   0,   0, -4, 1, 0,  2, 5, 0, 0}, // 2
    {1, 45,  16, 2,  160,   80, 4, 200,   20,   200,    25000,   0,   0, -1, 1, 0,  3, 5, 0, 0}, // 3
    {1, 45,  20, 2,  130,  100, 4, 200,   20,   200,    25000,   0,   0, -4, 1, 0,  4, 5, 0, 0}, // 4
    {1, 45,   8, 2,   80,   30, 4, 200,   80,   160,    10000,   0,   0, -1, 2, 0,  5, 5, 0, 0}, // 5
    {2, 45,  28, 2,  250,   80, 4, 200,  120,   800,   125000,   6,  16, -1, 1, 0,  7, 5, 0, 0}, // 6
    {2, 45,  35, 2,  350,  100, 4, 200,   60,  1200,   200000,   6,  20, -1, 1, 0, 17, 5, 0, 0}, // 7
    {2, 45,  42, 2,  280,  120, 4, 200,   80,  1000,   160000,   6,  20, -4, 1, 0,  8, 5, 0, 0}, // 8
    {3, 45,  60, 2,  650,  140, 4, 200,  100,  3000,  1200000,  16,  40, -1, 1, 0,  9, 5, 0, 0}, // 9
    {3, 45,  50, 2,  550,   45, 4, 200,  250,  2200,  1000000,  12,  36,  8, 1, 0, 10, 5, 0, 0}, // 10
    {3, 45,  30, 2,  400,   80, 4, 200,  500,  2000,   600000,  12,  32, -1, 2, 0, 11, 5, 0, 0}, // 11
    {2, 45,  18, 2,  300,   60, 4, 200,  240,  1000,    30000,   0,   0, -1, 2, 1,  5, 5, 0, 0}, // 12
    {3, 45,  75, 2,  500,  160, 4, 200,  100,  3000,  1200000,  16,  40, -4, 1, 0, 12, 5, 0, 0}, // 13
    {4, 45,  50, 2,  700,  140, 4, 200, 1000,  4500,  4000000,  30,  80, -1, 2, 0, 11, 5, 0, 0}, // 14
    {4, 45,  80, 2, 1000,  200, 4, 200,  350,  6000,  5000000,  30,  80,  8, 1, 0, 13, 5, 0, 0}, // 15
    {5, 45, 130, 2, 2000,  400, 4, 200,  350, 10000, 10000000,  40, 100, -1, 1, 0, 14, 5, 0, 0}, // 16
    {5, 45, 150, 2, 2500,  400, 4, 200,  400, 12500, 12000000,  50, 125, -1, 1, 0,  8, 6, 0, 0}, // 17
    {4, 45, 120, 2, 1000,  240, 4, 200,  200,  6000,  6000000,  25,  75, -4, 1, 0,  1, 5, 0, 0}, // 18
    {5, 45, 260, 2, 4500,  700, 4, 200,  800, 25000, 20000000,  80, 200,  4, 1, 1,  0, 6, 0, 0}, // 19
    {5, 45, 180, 2, 2000,  500, 4, 200,  400, 12500, 12000000,  50, 125, -4, 1, 0,  8, 6, 0, 0}, // 20
    {1, 45,  14, 2,   80,   40, 4, 300,   30,   100,    15000,   0,   0, -1, 1, 0,  1, 5, 0, 0}, // 21
    {3, 45,  38, 2,  320,  100, 4, 200,  500,  2000,   600000,  14,  36, -4, 2, 0, 11, 5, 0, 0}, // 22
    {4, 45,  50, 2, 2500,  140, 4,  50, 2000, 40000,  8000000,  60, 160, -1, 2, 0, 11, 5, 0, 0}, // 23
    {1, 40,  18, 2,  120,   40, 4, 150,   30,   150,    15000,   0,   0,  8, 1, 0,  3, 5, 0, 0}, // 24
    {4, 45,  60, 2,  560,  160, 4, 200, 1000,  4500,  4000000,  30,  80, -4, 2, 0, 11, 5, 0, 0}, // 25
    {2, 45,   0, 2,  300,  300, 2, 250,  120,  1000,   175000,   8,  24,  8, 1, 0,  7, 5, 0, 1}, // 26
    {4, 45, 180, 2, 1400,    0, 4, 300,  200,  6000,  7000000,  30,  75, -1, 1, 0,  1, 5, 0, 0}, // 27
    {5, 45,   0, 2,  300,    0, 2,   0,    0, 10000,   350000,   0,   0,  4, 1, 1,  0, 5, 0, 0}, // 28
    {5, 45, 120, 2, 2000,  400, 4,   0, 2000, 10000,  5000000, 100, 200,  4, 1, 1,  0, 5, 0, 0}, // 29
    {5, 45, 180, 2, 3500,  600, 4,   0, 2000, 20000,  5000000, 100, 200,  8, 1, 1,  0, 5, 0, 0}, // 30
    {5, 60, 100, 2, 1000,    0, 4,   0, 2000, 20000,  1000000,   0,   0,  4, 1, 1,  3, 5, 0, 0}, // 31
    {3, 60,  80, 2,  300,    0, 4, 100,  100,  2000,  1000000,   0,   0, -4, 1, 1,  3, 5, 0, 0}, // 32
    {3, 60,  60, 2,  400,    0, 4,   0,  100,  2000,  1000000,   0,   0, -1, 1, 1,  3, 5, 0, 0}, // 33
    {5, 45, 210, 2, 2800,  500, 4, 100, 1000, 20000, 20000000,  80, 160, -4, 1, 0, 15, 6, 1, 0}, // 34
    {5, 45, 180, 2, 3000,  400, 4, 100, 1000, 20000, 20000000,  80, 160, -1, 1, 0, 15, 6, 1, 0}, // 35
    {2, 45,   0, 2,  200,  400, 2, 250,  120,  1000,   175000,   8,  24, -4, 1, 0,  7, 5, 0, 1}, // 36
    {3, 45,   0, 2,  400,  800, 2, 250,  200,  3500,   700000,   6,  48, -4, 1, 1,  7, 5, 0, 1}, // 37
    {4, 45,   0, 2, 2000, 2000, 2, 250,  600,  3500,  7000000,  30, 120, -4, 1, 1,  7, 5, 0, 1}, // 38
    {2, 45,   0, 2,  300,  300, 2, 250,  120,  1000,   175000,   8,  24, -1, 1, 0,  7, 5, 0, 1}, // 39
    {3, 45,   0, 2,  600,  600, 2, 250,  200,  3500,   700000,   6,  48, -1, 1, 1,  7, 5, 0, 1}, // 40
    {4, 45,   0, 2, 3000, 1000, 2, 250,  600,  3500,  7000000,  30, 120, -1, 1, 1,  7, 5, 0, 1}, // 41
    {2, 45,  30, 2,  300,  100, 4, 200,   60,  1000,   160000,   6,  20,  8, 1, 0,  8, 5, 0, 0}, // 42
};

// Both pointers refer to string literals, so nothing is owned or freed. A row left out at the end
// of the table would hold null pointers, and building a std::string from one of those is undefined
// behaviour.
struct ClassNames {
    const char* name;
    // A stem without folder, faction prefix or ending; the picture functions add the prefix and
    // the ending. It is stored separately because it often differs from the name: class 17 is
    // called "Gettysburg" but its stem is "Skybreaker".
    const char* picture;
};

// Rows follow the order of ClassAttributes, so a new class must be added at the end of both,
// together with a description and a higher LastShipClass. Names are not unique: classes 36 and 39
// are both "Bomber" and differ in picture and numbers, so a name can't be used to find a class.
constexpr ClassNames ClassNameTable[ClassRows] = {
    {"Starbase", "Spacestation"}, // -1
    {"Starwolf", "Starwolf"}, // 1
    {"Galardor", "fighter1"}, // 2
    {"Avenger", "Avenger"}, // 3
    {"Zzlaragh", "fighter2"}, // 4
    {"Orion", "Orion"}, // 5
    {"Shadowcat", "Shadowcat"}, // 6
    {"Paladin", "Paladin"}, // 7
    {"Naragh", "corvette"}, // 8
    {"Patton", "Patton"}, // 9
    {"Shark", "Shark"}, // 10
    {"Ferendar", "Ferendar"}, // 11
    {"Orion Squadron", "OrionSquad"}, // 12
    {"Firaxrar", "destroyer"}, // 13
    {"Galaxy", "Galaxy"}, // 14
    {"Corsair", "Corsair"}, // 15
    {"Marauder", "Marauder"}, // 16
    {"Gettysburg", "Skybreaker"}, // 17
    {"Nazurul", "cruiser"}, // 18
    {"Battlegroup", "squadron"}, // 19
    {"Inquisitor", "battleship"}, // 20
    {"Dart", "dart"}, // 21
    {"Hhrranghi", "cargoship"}, // 22
    {"Treasure ship", "treasureship"}, // 23
    {"Black widow", "repeater"}, // 24
    {"Ussnar", "freighter"}, // 25
    {"Orca", "orca"}, // 26
    {"Avalanche", "Avalanche"}, // 27
    {"Cruise missile", "interplanetarymissile"}, // 28
    {"Asteroid base", "asteroid_base"}, // 29
    {"Pirate base", "base"}, // 30
    {"Orbital turrets", "spaceturret"}, // 31
    {"Kamikaze", "microship"}, // 32
    {"Drones", "battlerobot"}, // 33
    {"Emperor carrier", "carrier"}, // 34
    {"Excalibur Carrier", "carrier2"}, // 35
    {"Bomber", "bomber"}, // 36
    {"Bomber wing", "2bomber"}, // 37
    {"Bomber squadron", "5bomber"}, // 38
    {"Bomber", "missilecorvette"}, // 39
    {"Bomber wing", "2bomber2"}, // 40
    {"Bomber squadron", "5bomber2"}, // 41
    {"Hellcat", "Hellcat"}, // 42
};

// Shared by the six rows 36 to 41, so an edit here changes the text of all six. Class 26 is
// flagged as a bomber in the attribute table too, but has a text of its own.
constexpr const char* BomberDescription =
    "Bombers are small missile craft without guns, launched from carriers to strike at large ships.";

// One string per row, in the order of the other class tables. The commas matter: C++ joins
// neighbouring literals, so a lost comma would merge two texts, move every later description up
// one class and leave a null pointer in the last row. The quotation marks players see are not
// stored here; GetShipClassDescription adds them.
constexpr const char* ClassDescriptions[ClassRows] = {
    // -1
    "A starbase guards the planets of its system. Its heavy guns and thick shields make it a fortress that no single ship should attack lightly.",
    // 1
    "The Starwolf is the fighter of choice for pirates and smugglers: cheap, fast and easy to repair in any back-alley shipyard.",
    // 2
    "The Galardor is the standard fighter of the Dedivez Empire. Its energy transmitters make its light guns bite far harder than they look.",
    // 3
    "The Avenger is the Federation´s front-line fighter. A rapid-fire minigun and sturdy shields make it a dangerous opponent for its size.",
    // 4
    "The Zzlaragh is a Dedivez heavy fighter with strong guns. In an emergency it drops its missiles to gain manouverability.",
    // 5
    "The Orion is a small civilian courier with a surprisingly large cargo hold. Many young captains start their careers on its bridge.",
    // 6
    "The Shadowcat is a fast Federation corvette, built to hunt smugglers. Its special computer guides its missiles safely past enemy ECM.",
    // 7
    "The Paladin is the heaviest corvette of the Federation fleet. Its fast ECM system keeps it alive where lesser ships are lost.",
    // 8
    "The Naragh is the Dedivez answer to the Federation corvettes. It trades cargo space for firepower and can fire its guns in deadly volleys.",
    // 9
    "The Patton is a Federation destroyer with fast missile racks. It is the backbone of many border patrols.",
    // 10
    "The Shark is a pirate destroyer, rebuilt from stolen hulls. A compartment full of battle droids waits for every ship it catches.",
    // 11
    "The Ferendar is a civilian transporter of the Federation. Its extended sensors help it avoid trouble on long trade routes.",
    // 12
    "An Orion squadron is a group of Orion couriers travelling together for mutual protection.",
    // 13
    "The Firaxrar is a Dedivez destroyer with powerful guns. Its anti-phase emitter can shift the whole ship out of this dimension for a moment.",
    // 14
    "The Galaxy is the largest freighter built in the Federation shipyards. A thousand units of cargo make it the dream of every trader.",
    // 15
    "The Corsair is a pirate cruiser with well-hidden cargo bays. Patrols rarely find what it carries.",
    // 16
    "The Marauder is a Federation battleship. Special wiring lets its crew shift energy wherever it is needed in battle.",
    // 17
    "The Gettysburg is the pride of the Federation navy. Few ships survive a volley from its heavy guns.",
    // 18
    "The Nazurul is a Dedivez cruiser with devastating guns. Its engine boosters make it hard to hit for a ship of its size.",
    // 19
    "A battlegroup is a powerful battleship escorted by several smaller warships.",
    // 20
    "The Inquisitor is the feared battleship of the Dedivez Empire. Whole planets have surrendered at the mere sight of it.",
    // 21
    "The Dart is a light and very fast Federation fighter, used as a scout and an interceptor.",
    // 22
    "The Hhrranghi is a Dedivez transporter. Its large hold carries the goods of the Empire between its worlds.",
    // 23
    "A treasure ship carries the riches of a whole system. Slow and heavily shielded, it is the target of every pirate´s dreams.",
    // 24
    "The Black widow is a small pirate fighter with a rapid-fire minigun. It hunts in packs near the trade routes.",
    // 25
    "The Ussnar is the largest freighter of the Dedivez Empire, with room for a thousand units of cargo.",
    // 26
    "The Orca is a pirate bomber without guns. It relies on its heavy missiles to cripple its prey.",
    // 27
    "The Avalanche is a fast Federation cruiser that carries no missiles at all. Its enormous guns make up for it.",
    // 28
    "A cruise missile is a huge self-propelled warhead, fired from planets and stations against whole fleets.",
    // 29
    "An asteroid base is hollowed out of the rock of an asteroid. It serves as a hidden harbour and fortress.",
    // 30
    "A pirate base is the fortified home of a pirate clan, bristling with guns and full of stolen goods.",
    // 31
    "Orbital turrets are automated gun platforms that protect a planet from attackers.",
    // 32
    "Kamikaze ships are small Dedivez craft that throw themselves at the enemy with no regard for their own survival.",
    // 33
    "Drones are unmanned battle robots that the Federation sends against its enemies in swarms.",
    // 34
    "The Emperor carrier is the mightiest ship of the Dedivez Empire. It launches wings of bombers into battle.",
    // 35
    "The Excalibur Carrier is the Federation´s flying fortress. It carries bombers and supplies for a whole fleet.",
    // 36 to 41
    BomberDescription, BomberDescription, BomberDescription,
    BomberDescription, BomberDescription, BomberDescription,
    // 42
    "The Hellcat is a pirate corvette armed with strong guns, which it fires in devastating volleys.",
};

// Display data for one special ability. Nothing here applies an ability's effect: the percentages
// and action points in the descriptions are plain text, so they have to be kept in step by hand
// with the rules that carry them out.
struct ShipSpecial {
    const char* name;
    const char* picture;
    const char* description;
};

// Indexed directly by the value in a class's Special attribute. Class 7, for example, has 17 there
// and so gets "Fast ECM". Entry 6 has to stay as a placeholder, because removing it would shift
// abilities 7 to 17 down by one and give the classes the wrong names and icons.
constexpr ShipSpecial ShipSpecials[LastShipSpecial + 1] = {
    {"No special ability", "Skill_shipspecial",
     ""}, // 0
    {"Engine boosters", "Skill_Engineboosters",
     "Engine boosters give you a higher manouverability during combat. While activated this ability will decrease the enemies accuracy by 75%."}, // 1
    {"Energy transmitter", "Skill_Energytransmitter",
     "These high-grade and state-of-the-art energy transmitters increase your gun damage by 100% while activated."}, // 2
    {"Minigun", "Skill_Minigun",
     "This ship is equipped with a minigun. While activated this ability reduces your action point costs for firing your gun to 1 AP."}, // 3
    {"Missile drop", "Skill_Missiledrop",
     "In emergencies this ship can drop all it´s missiles to increase it´s manouverability and get an additional action point (AP) each turn."}, // 4
    {"ShieldPlus device", "Skill_ShieldPlusdevice",
     "By transfering all gun energy to the powerful ShieldPlus device, the ship regenerates 5% of max. shield each turn."}, // 5
    {"", "", ""}, // 6: carried by no class
    {"AECM missiles", "Skill_AECMmissiles",
     "This special computer is able to safely guide missiles. While activated the chance to ECM your missiles is reduced."}, // 7
    {"Gun volley", "Skill_Gunvolley",
     "While activated you will need +1 AP for firing guns, but the gun damage is increased by 100%."}, // 8
    {"Fast missile racks", "Skill_Fastmissileracks",
     "Fast missile racks reduce reloading time and the action point cost for firing a missile by 1. Recharge time and ability duration is doubled."}, // 9
    {"Battle droids", "Skill_Battledroids",
     "A full compartment of battle droids stands ready for boarding attempts."}, // 10
    {"Extended sensors", "Skill_Extendedsensors",
     "The extended sensors of this ship will decrease the chance of hostile encounters during travelling by 25%."}, // 11
    {"Anti-phase emitter", "Skill_Antiphaseemitter",
     "The anti-phase emitter allows you to remove your ship for one turn from this dimensional realm avoiding any damage."}, // 12
    {"Hidden cargo bay", "Skill_Hiddencargobay",
     "With hidden cargo bays the chance of being caught drosking contraband is reduced by 25%."}, // 13
    {"Energy shifting", "Skill_Energyshifting",
     "While activated the special wiring in this ship allow easier energy shifting giving you +2 action points (AP) every turn."}, // 14
    {"Energy boost", "Skill_Energyboost",
     "While activated this ability decreases your action points (AP) by -2, but regenerates 10% of your shields every turn."}, // 15
    {"Targeting algorithms", "Skill_Targetinalgorithms",
     "While activated your computer uses advanced targeting algorithms to double your gun accuracy."}, // 16
    {"Fast ECM", "Skill_FastECM",
     "While activated this special ship ability reduces the action point cost for using the ECM ability to 1."}, // 17
};

// Picture prefixes by faction: pirates, Federation, Outer Rim, Coalition, Dedivez.
constexpr std::array<const char*, 5> FactionPicturePrefixes = {
    "Pirate_", "Federation_", "Outerrim_", "Coalition_", "Dedivez_"};

// Used for class 0 only. Since it is an ordinary stem, the file name functions still add their
// endings to it, as in "NotAvailable_scene.jpg".
constexpr const char* NoShipPicture = "NotAvailable";
// Multiplies the BountyBase column. The largest base in the table is 40000, for class 23, which
// gives 800000 and stays far below the int32_t limit.
constexpr int32_t BountyFactor = 20;

} // namespace

// Reads one cell of the attribute table. Shadowcat, class 6, with attribute 9 (cargo) reads row 6,
// column 8 and returns 120.
int32_t GetOstrandShipClassValue(int32_t shipClass, int32_t attribute)
{
    int row = ClassRow(shipClass);
    // All three tests must come before the array access, which has no bounds check itself. The 0
    // returned here can't be told apart from a real 0 in the table, such as the gun damage of
    // class 26, so a caller can't use it to find out whether a class exists.
    if (row < 0 || attribute < 1 || attribute > ShipAttr::Count) return 0;
    // Attributes count from 1 but array columns from 0, hence the subtraction. Inserting a column
    // would therefore mean renumbering the ShipAttr constants after it.
    return ClassAttributes[row][attribute - 1];
}

// The other functions here read attributes through this one, so a rule that should alter class
// values for all of them can be placed here while the raw table stays reachable through
// GetOstrandShipClassValue.
int32_t GetShipClassValue(int32_t shipClass, int32_t attribute)
{
    return GetOstrandShipClassValue(shipClass, attribute);
}

int32_t GetShipSizeClass(int32_t shipClass)
{
    return GetShipClassValue(shipClass, ShipAttr::SizeClass);
}

// Combines size and role, because sizes 3 and 4 have a separate name for civilian ships. Class 9
// has size 3 and role 1 and becomes "Destroyer"; class 11 has size 3 and role 2 and becomes
// "Transporter".
std::string GetShipSizeName(int32_t shipClass)
{
    // Anything but role 1 counts as civilian, including the 0 that a class outside the table
    // returns. That does no harm, as such a class also has size 0 and ends in the default case.
    const bool military = GetShipClassValue(shipClass, ShipAttr::Role) == MilitaryRole;
    switch (GetShipSizeClass(shipClass)) {
    // Role plays no part for sizes 1, 2 and 5: the Orion is a civilian class of size 1 and is
    // still named "Fighter".
    case 1: return "Fighter";
    case 2: return "Corvette";
    case 3: return military ? "Destroyer" : "Transporter";
    case 4: return military ? "Cruiser" : "Freighter";
    case 5: return "Battleship";
    default: return "";
    }
}

// Class 9 has a base of 3000, so its bounty is 60000. A class outside the table has base 0 and
// therefore bounty 0.
int32_t GetShipBounty(int32_t shipClass)
{
    return GetShipClassValue(shipClass, ShipAttr::BountyBase) * BountyFactor;
}

// The side decides only whose equipment counts. The class comes from the argument and is not
// compared with the class in that side's row, so the result can describe a hull the side isn't
// flying, fitted with its present engine and cargo upgrade.
int32_t GetShipMaxShields(int32_t shipClass, int32_t side)
{
    // Points at the live row instead of copying it, so equipment changed since the last call is
    // taken into account. Null stands for any side other than the two known ones.
    const TDataRow* ship = side == PlayerSide ? &PlayerShip : side == EnemySide ? &EnemyShip : nullptr;
    // Must stay ahead of the dereference below. Without a ship row there is no equipment to count,
    // so the plain table value is returned, 650 for class 9.
    if (!ship) return GetShipClassValue(shipClass, ShipAttr::MaxShields);
    // The equipment rule itself is left to GetMaxShields, so that ship rows and hypothetical
    // fittings are worked out by the same code.
    return GetMaxShields(shipClass, (*ship)[Ship::EngineType], (*ship)[Ship::CargoUpgrade]);
}

std::string GetShipClassName(int32_t shipClass)
{
    int row = ClassRow(shipClass);
    return row < 0 ? std::string() : ClassNameTable[row].name;
}

// Adds the surrounding quotation marks to a known class only; an unknown one gives an empty string
// and not an empty pair of quotes.
std::string GetShipClassDescription(int32_t shipClass)
{
    int row = ClassRow(shipClass);
    // The first piece has to be a std::string, since two character pointers can't be joined with
    // +. The row test comes first, so the table is never read at index -1.
    return row < 0 ? std::string() : std::string("\"") + ClassDescriptions[row] + "\"";
}

// The faction parameter is unnamed because the stem is the same for every faction;
// GetFactionShipPicture is where the faction makes a difference.
std::string GetShipClassPicture(int32_t shipClass, int32_t /*faction*/)
{
    // Has to run before the row lookup. Class 0 has no row, so it would otherwise get the same
    // empty result as an invalid class.
    if (shipClass == NoShipClass) return NoShipPicture;
    int row = ClassRow(shipClass);
    return row < 0 ? std::string() : ClassNameTable[row].picture;
}

// Puts the faction's prefix in front of the stem. Class 9 with faction 1 gives
// "Federation_Patton", and the starbase class with faction 4 gives "Dedivez_Spacestation".
std::string GetFactionShipPicture(int32_t shipClass, int32_t faction)
{
    std::string picture = GetShipClassPicture(shipClass, faction);
    // No ship keeps its plain placeholder, and a class outside the table has no picture to dress.
    if (ClassRow(shipClass) < 0) return picture;
    // The player's own faction has no prefix, so it is swapped for the side stored in its row.
    // This must happen before the range test, which would otherwise treat it as unknown. The row
    // is read on each call, so the pictures follow when that side changes.
    if (faction == Fac::OwnFaction) faction = Factions[Fac::OwnFaction][Fac::OwnSide];
    // Covers both a bad argument and an out-of-range side taken from the row above; either one
    // yields the stem without a prefix. The size is cast so that the comparison stays between
    // signed numbers.
    if (faction < 0 || faction >= static_cast<int32_t>(FactionPicturePrefixes.size())) return picture;
    return FactionPicturePrefixes[faction] + picture;
}

// Only appends an ending and doesn't check that the file exists. Class 9 with faction 1 becomes
// "Federation_Patton_scene.jpg", while a class outside the table still yields the bare ending
// "_scene.jpg".
std::string GetShipScenePicture(int32_t shipClass, int32_t faction)
{
    return GetFactionShipPicture(shipClass, faction) + "_scene.jpg";
}

std::string GetShipSmallScenePicture(int32_t shipClass, int32_t faction)
{
    return GetFactionShipPicture(shipClass, faction) + "_scene_sm.jpg";
}

// Uses the plain stem and skips GetFactionShipPicture, so all factions share one drawing. The 0
// passed as faction is just a filler, because GetShipClassPicture ignores it.
std::string GetShipTopWirePicture(int32_t shipClass)
{
    return GetShipClassPicture(shipClass, 0) + "_topwire.jpg";
}

std::string GetShipSideWirePicture(int32_t shipClass)
{
    return GetShipClassPicture(shipClass, 0) + "_sidewire.jpg";
}

// Takes the ability number, not a class; callers with a class first read its Special attribute.
// Ability 0 is a valid entry with its own name and icon, so only numbers below 0 or above 17 are
// turned away.
std::string GetShipSpecialName(int32_t special)
{
    return special < 0 || special > LastShipSpecial ? std::string() : ShipSpecials[special].name;
}

std::string GetShipSpecialPicture(int32_t special)
{
    return special < 0 || special > LastShipSpecial ? std::string() : ShipSpecials[special].picture;
}

// Makes the same range check as the name and picture lookups, so one ability number is accepted or
// refused alike by all three. The text is returned as stored, without the quotation marks that
// class descriptions get.
std::string GetShipSpecialDescription(int32_t special)
{
    return special < 0 || special > LastShipSpecial ? std::string() : ShipSpecials[special].description;
}
