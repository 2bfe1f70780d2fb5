/*
 * Answers what a piece of ship equipment is called, costs and does on a given ship class. Each
 * kind of equipment has a constant table indexed by type from 0, whose rows hold texts, a base
 * price and either plain numbers or a Derived rule. A getter finds the row, reads the class
 * attribute through GetShipClassValue and runs the rule on it with Apply; prices instead scale
 * with the size class. Bonuses that reach across kinds, such as an engine that adds cargo space or
 * shields, are applied in the derived ship values at the end. GetCargoCapacity and HasSpySensors
 * also read the player's current ship, so their results change with it.
 */
#include "state/GameData_Equipment.h"

#include "state/Abilities.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"

#include <array>

namespace {

// A number derived from a class attribute x: x times `times`, plus x div |part| (minus it when
// part is negative), plus `add`. Division truncates toward zero.
struct Derived {
    int32_t times;
    // The sign picks between adding and subtracting, and 0 means no division at all.
    int32_t part;
    int32_t add;
};

// These helpers let the tables below read as rules. In each of them the fields that are not wanted
// stay 0.
constexpr Derived Same{1, 0, 0};
constexpr Derived Add(int32_t n) { return {1, 0, n}; }
constexpr Derived Times(int32_t n) { return {n, 0, 0}; }
constexpr Derived PlusPart(int32_t d) { return {1, d, 0}; }   // x + x div d
constexpr Derived MinusPart(int32_t d) { return {1, -d, 0}; } // x - x div d
// With times at 0 only the quotient is left, so an x smaller than d gives 0.
constexpr Derived Part(int32_t d) { return {0, d, 0}; }       // x div d
// Ignores the class attribute, so the value is the same on every ship.
constexpr Derived Fixed(int32_t n) { return {0, 0, n}; }

// The quotient is taken from the original x, not from the value built so far, so the order of the
// steps does not matter. With x = 15, PlusPart(2) gives 15 + 7 = 22 and MinusPart(4) gives 15 - 3
// = 12. The two sign tests also keep a part of 0 from ever being a divisor.
int32_t Apply(Derived rule, int32_t x)
{
    int32_t value = x * rule.times + rule.add;
    if (rule.part > 0) value += x / rule.part;
    if (rule.part < 0) value -= x / -rule.part;
    return value;
}

constexpr int SizeClasses = 5;

// Every price is the type's base price times this factor of the ship's size class (0: no ship).
constexpr std::array<int32_t, SizeClasses + 1> PriceSizeFactors = {0, 1, 4, 24, 32, 160};

// Turns any size outside 0..5 into 0, so the result can index PriceSizeFactors unchecked. Code
// that indexes by size - 1, as GetGunName does, must still rule out 0 itself.
int32_t SizeOf(int32_t shipClass)
{
    int32_t size = GetShipSizeClass(shipClass);
    return size >= 0 && size <= SizeClasses ? size : 0;
}

// A base price of 3500 becomes 84000 on size class 3, whose factor is 24. Size class 0 has factor
// 0, so without a ship everything costs 0.
int32_t PriceFor(int32_t shipClass, int32_t basePrice)
{
    return basePrice * PriceSizeFactors[SizeOf(shipClass)];
}

// Row of a kind's table, or nullptr for a type outside it.
template <typename Row, size_t N>
const Row* RowOf(const std::array<Row, N>& table, int32_t type)
{
    // The sign is tested before the cast, which is there to compare with the unsigned N. The
    // pointer leads into a constant table and stays valid, so callers may keep it, but they must
    // test it for nullptr.
    return type >= 0 && static_cast<size_t>(type) < N ? &table[type] : nullptr;
}

// Texts every kind has, so the four text lookups are written once.
struct ItemTexts {
    // Plain pointers to string literals, which live as long as the program and let the tables be
    // constexpr.
    const char* name;
    const char* picture;
    const char* speciality;
    const char* description;
};

// Works for any row that has a member called texts; the member pointer selects which of the four
// to copy out. An unknown type gives an empty string.
template <typename Row, size_t N>
std::string TextOf(const std::array<Row, N>& table, int32_t type, const char* ItemTexts::*text)
{
    const Row* row = RowOf(table, type);
    return row ? std::string(row->texts.*text) : std::string();
}

// Short names for the member pointers, so that a text getter reads as table, type and wanted
// field.
constexpr auto Name = &ItemTexts::name;
constexpr auto Picture = &ItemTexts::picture;
constexpr auto Speciality = &ItemTexts::speciality;
constexpr auto Description = &ItemTexts::description;

// Needs basePrice directly in the row. Missile rows keep it inside their numbers, which is why
// GetMissilePrice does not use this function.
template <typename Row, size_t N>
int32_t PriceOf(const std::array<Row, N>& table, int32_t shipClass, int32_t type)
{
    const Row* row = RowOf(table, type);
    return row ? PriceFor(shipClass, row->basePrice) : 0;
}

// ---- GunTable: hit chance, damage and AP cost derive from class attributes 2, 3 and 4.

struct GunRow {
    ItemTexts texts;
    // Used for the displayed name alone; damage and hit chance come from the rules below it.
    std::array<int32_t, SizeClasses> calibre; // cm, by size class 1..5
    Derived hitChance;
    Derived damage;
    Derived apCost;
    int32_t basePrice;
};

// The position of a row is the gun's type number, so rows cannot be reordered or removed without
// changing what existing type numbers mean. The array takes its length from LastGunType: one row
// too many fails to compile, but one too few leaves a zero-filled row with null texts. The same
// holds for the other equipment tables. Effects that only the texts mention, such as the leech's
// drain, have no number here.
constexpr std::array<GunRow, LastGunType + 1> GunTable = {{
    {{"Laser", "Equipment_Laser", "No speciality",
      "The standard laser gun is cheap, reliable and easy to maintain. It is found on nearly every ship in the galaxy."},
     {8, 15, 21, 50, 80}, Same, Same, Same, 3500},
    {{"Turbo-Laser", "Equipment_TurboLaser", "Rapid fire",
      "The turbo-laser fires smaller bolts at a rapid rate. Each shot does less damage, but costs one action point less."},
     {4, 8, 12, 26, 60}, Add(-5), MinusPart(4), Add(-1), 5500},
    {{"Fusion", "Equipment_Fusion", "2x damage chance",
      "Fusion guns fire bolts of superheated plasma. Every hit has a chance to do double damage."},
     {10, 20, 24, 80, 105}, Add(-5), PlusPart(2), Same, 10000},
    {{"Particle", "Equipment_Particle", "No speciality",
      "The particle gun fires a focused beam of charged particles. It is more accurate and stronger than a laser."},
     {8, 15, 21, 50, 80}, Add(5), PlusPart(3), Same, 16000},
    {{"Quantum", "Equipment_Quantum", "High damage",
      "The quantum gun does devastating damage, but needs an extra action point to fire."},
     {10, 20, 80, 38, 120}, Same, PlusPart(2), Add(1), 30000},
    {{"SuperFusion", "Equipment_SuperFusion", "Own shield decrease",
      "An improved fusion gun with even more punch. It draws so much energy that every shot drains some of your own shields."},
     {10, 20, 24, 80, 105}, Add(-5), PlusPart(2), Same, 10000},
    {{"Leech", "Equipment_Leech", "Energy leech",
      "The leech gun drains the energy of the enemy´s shields and feeds it into your own."},
     {8, 15, 18, 42, 76}, Same, Same, Same, 12000},
    {{"Disruptor", "Equipment_Disruptor", "EMP pulse",
      "Every hit of the disruptor sends an EMP pulse through the enemy ship that can disable its systems."},
     {8, 15, 18, 38, 80}, Add(-5), PlusPart(3), Same, 16000},
    {{"Gatling", "Equipment_Gatling", "Intercept torpedos",
      "The gatling gun fires a hail of small projectiles, fast enough to intercept incoming torpedos."},
     {4, 8, 12, 26, 60}, Add(-5), MinusPart(4), Add(-1), 6000},
    {{"Long-range laser", "Equipment_Longrange", "Long-range",
      "A laser with a longer barrel and a better focus. It hits its target from a greater distance."},
     {8, 15, 21, 50, 80}, Add(5), Same, Same, 7000},
}};

// The floor for guns and missiles, and also their answer for an unknown type. It matters for rules
// that subtract: Add(-1) on a class cost of 1 would otherwise make firing free.
constexpr int32_t LowestApCost = 1;

// ---- MissileTable: damage factor and AP cost derive from class attributes 6 and 7.

struct MissileNumbers {
    // Kept apart from the texts so that one missile can have a second set of numbers under the
    // same name and picture. The factor is not yet the damage; GetMissileDamage converts it.
    Derived damageFactor;
    Derived apCost;
    int32_t impactTurns;
    // Zero or negative in the table. The negative entries belong to the missiles whose texts call
    // them hard to stop by ECM.
    int32_t ecmModifier;
    int32_t basePrice;
};

struct MissileRow {
    ItemTexts texts;
    MissileNumbers numbers;
};

// Must stay equal to the row position of the photon torpedo in MissileTable, as MissileNumbersFor
// compares the type with it.
constexpr int32_t PhotonTorpedo = 5;
// A size class of 0 is also below 3, so without a valid ship the heavy numbers are chosen too.
constexpr int32_t PhotonTorpedoFullSize = 3; // below this size class the torpedo is the heavy one
// Replaces every number of the table row, not just the damage: double factor, one more action
// point, 4 turns instead of 3 and a base price of 18000 instead of 6000. On size class 2 that
// makes 18000 x 4 = 72000, while size class 3 pays 6000 x 24 = 144000.
constexpr MissileNumbers PhotonTorpedoOnSmallShips = {Times(2), Add(1), 4, 0, 18000};

// Indexed by missile type. Rules may go well out of the usual range here, for instance Add(-3) or
// Times(2) on the action points, because GetMissileApCost clamps the outcome.
constexpr std::array<MissileRow, LastMissileType + 1> MissileTable = {{
    {{"Standard Mk. I", "Equipment_ArrowMissile", "No speciality",
      "The standard missile of every navy in the galaxy. Nothing special, but it does its job."},
     {Same, Same, 2, 0, 3000}},
    {{"Long-range", "Equipment_Python", "Long-range",
      "A long-range missile with a bigger warhead. It needs one more action point to launch."},
     {PlusPart(2), Add(1), 2, 0, 10000}},
    {{"Dummy missile", "Equipment_ArrowMissile", "No damage",
      "A dummy missile does hardly any damage. It is cheap to launch and lures the enemy into wasting his ECM."},
     {Part(5), Add(-3), 2, 0, 5000}},
    {{"Photon missile", "Equipment_XASMMissile", "More ECM resistance",
      "The photon missile is fast and hard to stop by ECM. It hits its target after a single turn."},
     {Same, Add(-1), 1, -5, 25000}},
    {{"Standard Mk. II", "Equipment_ArrowMissile", "No speciality",
      "An improved version of the standard missile."},
     {Same, Same, 2, 0, 3000}},
    {{"Photon torpedo", "Equipment_Zeus", "No speciality",
      "A heavy torpedo that takes its time to reach the target. Small ships carry it with an especially large warhead."},
     {Same, Same, 3, 0, 6000}},
    {{"Proton torpedo", "Equipment_Proton", "Long-range",
      "The proton torpedo carries a double warhead over long distances, but needs twice the action points to launch."},
     {Times(2), Times(2), 2, 0, 15000}},
    {{"Mine Mk. I", "Equipment_Mine", "Not self-propelled",
      "Mines are not self-propelled: they are dropped in the path of the enemy and do triple damage."},
     {Times(3), Same, 2, 0, 8000}},
    {{"EMP torpedo", "Equipment_Zeus", "EMP pulse",
      "The EMP torpedo does little damage, but its pulse can disable the systems of the enemy ship."},
     {Part(3), Add(1), 2, 0, 15000}},
    {{"Nuclear mine", "Equipment_Mine2", "Kills crewmen",
      "The radiation of a nuclear mine kills crewmen aboard the enemy ship. It takes a single action point to drop."},
     {Same, Fixed(1), 2, 0, 10000}},
    {{"Anti-matter", "Equipment_Destroyer", "Extreme damage",
      "The anti-matter missile does extreme damage and is very hard to stop by ECM."},
     {Times(10), Fixed(1), 3, -15, 30000}},
}};

// The cap applies to missiles only; gun costs have a floor but no upper limit.
constexpr int32_t HighestMissileApCost = 5;
// Returned for an unknown type, so that a caller never gets an impact time of 0 turns.
constexpr int32_t DefaultImpactTurns = 2;

// Every numeric missile getter comes through here, so damage, cost, impact time, ECM modifier and
// price agree on which photon torpedo a ship carries. Reading MissileTable directly for a number
// would miss the swap. The unknown type is sorted out first; both remaining results point to
// constants and stay valid.
const MissileNumbers* MissileNumbersFor(int32_t shipClass, int32_t type)
{
    const MissileRow* row = RowOf(MissileTable, type);
    if (!row) return nullptr;
    if (type == PhotonTorpedo && SizeOf(shipClass) < PhotonTorpedoFullSize) return &PhotonTorpedoOnSmallShips;
    return &row->numbers;
}

// ---- Engines: speed derives from class attribute 8.

struct EngineRow {
    ItemTexts texts;
    // Applied to the class's speed: Part(2) turns 501 into 250, Add(250) turns it into 751.
    Derived speed;
    int32_t evasion; // percent
    int32_t basePrice;
};

// Only speed and evasion are held here. The cargo space of the compact engine is applied in
// GetCargoCapacity and the shields of the booster in GetMaxShields, so a change to either bonus
// has to be made there as well as in the text.
constexpr std::array<EngineRow, LastEngineType + 1> EngineTable = {{
    {{"Basic Mk. I", "Equipment_Traveller", "No speciality",
      "The basic engine that comes with every new ship."},
     Same, 0, 5000},
    {{"Basic Mk. II", "Equipment_Traveller", "Increased speed",
      "An improved basic engine that increases your travel speed considerably."},
     Add(250), 0, 15000},
    {{"Basic Escape", "Equipment_Traveller", "Flee ability",
      "An engine tuned for quick acceleration, which makes it much easier to flee from a combat."},
     Same, 0, 15000},
    {{"Experimental Combat", "Equipment_Hellfire", "Combat evading",
      "This experimental engine gives your ship a better manouverability in combat, so the enemy hits it less often."},
     Same, 10, 15000},
    {{"Experimental Compact", "Equipment_Hellfire", "Cargo space",
      "A compact experimental engine that leaves room in the hull for additional cargo space."},
     Same, 0, 15000},
    {{"Experimental Emergency", "Equipment_TachyonBooster", "Emergency shield",
      "An experimental engine that can feed all its power into the shields in an emergency. Your travel speed is halved."},
     Part(2), 5, 15000},
    {{"Experimental Booster", "Equipment_TachyonBooster", "Stronger shields",
      "This experimental engine boosts the shield generators and raises your maximum shields by 25%."},
     Same, 0, 20000},
    {{"Hyperspace", "Equipment_Hyperspace", "Hyperspace",
      "The hyperspace engine is fast, and a navigator who knows hyperspace navigation halves every wormhole jump with it."},
     Add(125), 0, 15000},
}};

// ---- Targeting computers.

struct TargetingComputerRow {
    ItemTexts texts;
    // Final percentage points, the same on every ship class; only the price grows with the ship's
    // size.
    int32_t hitBonus; // percent
    int32_t basePrice;
};

// Rows with a bonus of 0 are either the basic model or devices whose use lies outside this table.
// For spy sensors, HasSpySensors supplies the test.
constexpr std::array<TargetingComputerRow, LastTargetingComputerType + 1> ComputerTable = {{
    {{"Basic", "Equipment_Quicklock", "No speciality",
      "The basic targeting computer that comes with every new ship."},
     0, 1000},
    {{"Advanced Mk. I", "Equipment_Takedown", "No speciality",
      "An advanced targeting computer that increases your hit chance by 5%."},
     5, 5000},
    {{"Advanced Mk. II", "Equipment_Takedown", "Unstable",
      "This improved targeting computer increases your hit chance by 10%, though it is known to be unstable."},
     10, 10000},
    {{"Price Algorithms", "Misc", "\"Trader\" ability",
      "Trading software instead of a targeting computer. It keeps you informed of the prices every day, like the \"Trader\" ability."},
     0, 10000},
    {{"Advanced sensors", "Misc", "\"Tracking\" ability",
      "Advanced sensors detect more ships around you, like the \"Tracking\" ability."},
     0, 10000},
    {{"Spy sensors", "Misc", "Spy sensors",
      "Spy sensors decode the secret data transmissions that can be found in space. Infiltration and reconnaissance missions cannot be done without them."},
     0, 2500},
    {{"Command HQ", "Misc", "Increases war efforts",
      "A command centre for fleet operations. Every mission you complete counts three times as much in a siege."},
     0, 15000},
}};

// ---- ECM systems.

struct EcmRow {
    ItemTexts texts;
    // Chance and action points are taken as they stand, with no Derived rule, so an ECM system
    // works alike on small and large ships.
    int32_t chance; // percent
    int32_t apCost;
    int32_t basePrice;
};

constexpr std::array<EcmRow, LastEcmType + 1> EcmTable = {{
    {{"Standard Mk. I", "Equipment_Defender", "No speciality",
      "The standard ECM system that comes with every new ship."},
     40, 2, 3000},
    {{"Standard Mk. II", "Equipment_Defender", "No speciality",
      "This is an improved version of the standard ECM system."},
     50, 2, 5000},
    {{"Advanced Mk. I", "Equipment_Supersafe", "No speciality",
      "An advanced ECM system with a much better chance to stop missiles, though it needs more action points."},
     70, 4, 5000},
    {{"Advanced Mk. II", "Equipment_Supersafe", "No speciality",
      "The best conventional ECM system there is. It stops most missiles, but needs more action points."},
     80, 4, 10000},
    {{"Anti-Mine", "Equipment_Defender", "Anti mine",
      "An ECM system specialised in finding and destroying mines."},
     50, 2, 10000},
    {{"Plasma net", "Equipment_Supersafe", "100%; Shield leak",
      "The plasma net stops every missile, but it leaks energy from your own shields."},
     100, 4, 20000},
}};

// ---- Cargo-bay upgrades: cargo space and crew derive from class attributes 9 and 13.

struct CargoUpgradeRow {
    ItemTexts texts;
    // The rule works on the class's basic cargo space. With 50 units, PlusPart(2) gives 75 and
    // MinusPart(3) gives 50 - 16 = 34, since the third that is lost is rounded down.
    Derived cargo;
    int32_t basePrice;
};

// The rows hold just the effect on cargo space. The extra shields and crew that two of the
// upgrades bring are the constants after the table, used in GetMaxShields and GetMaxCrew.
constexpr std::array<CargoUpgradeRow, LastCargoUpgradeType + 1> UpgradeTable = {{
    {{"Cargo bay", "Misc", "No speciality",
      "The standard cargo bay of your ship."},
     Same, 2000},
    {{"Cargo management", "Misc", "Cargo space",
      "A cargo management system that stows your goods far more efficiently, for 50% more cargo space."},
     PlusPart(2), 7500},
    {{"Auxiliary shield unit", "Equipment_ShieldUnit", "Stronger shields",
      "An auxiliary shield unit raises your maximum shields by 25%. It takes up a third of your cargo bay."},
     MinusPart(3), 7500},
    {{"Cloaking device", "Equipment_Cloaking", "Cloaking",
      "A cloaking device hides your ship from enemy sensors. It takes up a third of your cargo bay."},
     MinusPart(3), 7500},
    {{"Ship hospital", "Equipment_Hospital", "Saves crew",
      "A ship hospital saves the lives of wounded crewmen. It takes up a third of your cargo bay."},
     MinusPart(3), 7500},
    {{"Boarding shuttle", "Equipment_Raiding", "Allows boarding",
      "Boarding shuttles let you board enemy ships and carry a fifth more crew. They take up a third of your cargo bay."},
     MinusPart(3), 7500},
}};

// Takes the place of the upgrade's own rule instead of adding to it; see GetCargoCapacity.
constexpr Derived CompactEngineCargo = PlusPart(2);
// Shared by the booster engine and the auxiliary shield unit, so changing it alters both.
constexpr Derived BoostedShields = PlusPart(4);
// Rounds the added fifth down: a crew of 13 becomes 15, and a crew below 5 gains nobody.
constexpr Derived BoardingShuttleCrew = PlusPart(5);

// Non-combat abilities that enlarge the cargo space.
} // namespace

// ---- GunTable

std::string GetGunName(int32_t shipClass, int32_t type)
{
    const GunRow* row = RowOf(GunTable, type);
    if (!row) return std::string();
    int32_t size = SizeOf(shipClass);
    std::string name = row->texts.name;
    // Without a valid size there is no calibre to show, and size - 1 would index before the array.
    if (size == 0) return name;
    // Type 0 on size class 3 gives "Laser (21 cm)".
    return name + " (" + std::to_string(row->calibre[size - 1]) + " cm)";
}

// The ship class is left unnamed because it plays no part in these texts; among the texts, only
// the gun's name varies with the ship.
std::string GetGunPicture(int32_t, int32_t type) { return TextOf(GunTable, type, Picture); }
std::string GetGunDescription(int32_t, int32_t type) { return TextOf(GunTable, type, Description); }
std::string GetGunSpeciality(int32_t, int32_t type) { return TextOf(GunTable, type, Speciality); }

// The result is not limited to 0..100: Add(-5) on a class value of 3 gives -2, so a caller that
// needs a percentage has to clamp it.
int32_t GetGunHitChance(int32_t shipClass, int32_t type)
{
    const GunRow* row = RowOf(GunTable, type);
    return row ? Apply(row->hitChance, GetShipClassValue(shipClass, ShipAttr::GunHitChance)) : 0;
}

int32_t GetGunDamage(int32_t shipClass, int32_t type)
{
    const GunRow* row = RowOf(GunTable, type);
    int32_t damage = GetShipClassValue(shipClass, ShipAttr::GunDamage);
    // A class whose damage attribute is 0 or less does no damage with any gun. From 20, the
    // turbo-laser's MinusPart(4) makes 15 and the particle gun's PlusPart(3) makes 26.
    return row && damage > 0 ? Apply(row->damage, damage) : 0;
}

int32_t GetGunApCost(int32_t shipClass, int32_t type)
{
    const GunRow* row = RowOf(GunTable, type);
    // An unknown type costs 1 action point, not 0, although its damage and price are 0.
    if (!row) return LowestApCost;
    int32_t cost = Apply(row->apCost, GetShipClassValue(shipClass, ShipAttr::GunApCost));
    // The floor comes after the rule, so a turbo-laser on a class with cost 1 still costs 1, while
    // on a class with cost 4 it costs 3.
    return cost < LowestApCost ? LowestApCost : cost;
}

// Unlike the hit chance and damage, the price takes nothing from the gun attributes of the class,
// just its size.
int32_t GetGunPrice(int32_t shipClass, int32_t type) { return PriceOf(GunTable, shipClass, type); }

// ---- MissileTable

std::string GetMissileName(int32_t, int32_t type) { return TextOf(MissileTable, type, Name); }
// Missile texts come straight from the table, so the photon torpedo reads the same on small and
// large ships although its numbers differ.
std::string GetMissilePicture(int32_t, int32_t type) { return TextOf(MissileTable, type, Picture); }
std::string GetMissileDescription(int32_t, int32_t type) { return TextOf(MissileTable, type, Description); }
std::string GetMissileSpeciality(int32_t, int32_t type) { return TextOf(MissileTable, type, Speciality); }

int32_t GetMissileDamage(int32_t shipClass, int32_t type)
{
    const MissileNumbers* numbers = MissileNumbersFor(shipClass, type);
    if (!numbers) return 0;
    int32_t factor = Apply(numbers->damageFactor, GetShipClassValue(shipClass, ShipAttr::MissileDamage));
    // Takes off a third, rounded down, and doubles the rest, about four thirds of the factor. A
    // factor of 10 gives 2 x (10 - 3) = 14; the dummy missile's Part(5) turns a class value of 20
    // into 4 and so gives 2 x (4 - 1) = 6. Because the division comes before the doubling, the
    // result is always even.
    return 2 * (factor - factor / 3);
}

int32_t GetMissileApCost(int32_t shipClass, int32_t type)
{
    const MissileNumbers* numbers = MissileNumbersFor(shipClass, type);
    if (!numbers) return LowestApCost;
    int32_t cost = Apply(numbers->apCost, GetShipClassValue(shipClass, ShipAttr::MissileApCost));
    // Clamps to 1..5. The proton torpedo doubles a class cost of 3 to 6 and is cut to 5; the dummy
    // missile's 2 - 3 = -1 is raised to 1.
    return cost < LowestApCost ? LowestApCost : cost > HighestMissileApCost ? HighestMissileApCost : cost;
}

int32_t GetMissileImpactTurns(int32_t shipClass, int32_t type)
{
    const MissileNumbers* numbers = MissileNumbersFor(shipClass, type);
    return numbers ? numbers->impactTurns : DefaultImpactTurns;
}

// Passes on the signed modifier, so 0 can mean either no effect or an unknown type.
int32_t GetMissileEcmResistance(int32_t shipClass, int32_t type)
{
    const MissileNumbers* numbers = MissileNumbersFor(shipClass, type);
    return numbers ? numbers->ecmModifier : 0;
}

// Goes through MissileNumbersFor so that the price matches the numbers in use: a photon torpedo is
// priced from 18000 below size class 3 and from 6000 otherwise.
int32_t GetMissilePrice(int32_t shipClass, int32_t type)
{
    const MissileNumbers* numbers = MissileNumbersFor(shipClass, type);
    return numbers ? PriceFor(shipClass, numbers->basePrice) : 0;
}

// ---- Engines

std::string GetEngineName(int32_t, int32_t type) { return TextOf(EngineTable, type, Name); }
std::string GetEnginePicture(int32_t, int32_t type) { return TextOf(EngineTable, type, Picture); }
std::string GetEngineDescription(int32_t, int32_t type) { return TextOf(EngineTable, type, Description); }
std::string GetEngineSpeciality(int32_t, int32_t type) { return TextOf(EngineTable, type, Speciality); }

// An unknown engine type gives a speed of 0, not the class's basic speed.
int32_t GetEngineSpeed(int32_t shipClass, int32_t type)
{
    const EngineRow* row = RowOf(EngineTable, type);
    return row ? Apply(row->speed, GetShipClassValue(shipClass, ShipAttr::Speed)) : 0;
}

int32_t GetEngineEvasion(int32_t, int32_t type)
{
    const EngineRow* row = RowOf(EngineTable, type);
    return row ? row->evasion : 0;
}

int32_t GetEnginePrice(int32_t shipClass, int32_t type) { return PriceOf(EngineTable, shipClass, type); }

// ---- Targeting computers

std::string GetTargetingComputerName(int32_t, int32_t type) { return TextOf(ComputerTable, type, Name); }
std::string GetTargetingComputerPicture(int32_t, int32_t type)
{
    return TextOf(ComputerTable, type, Picture);
}
std::string GetTargetingComputerDescription(int32_t, int32_t type)
{
    return TextOf(ComputerTable, type, Description);
}
std::string GetTargetingComputerSpeciality(int32_t, int32_t type)
{
    return TextOf(ComputerTable, type, Speciality);
}

// Gives 0 both for computers without a bonus and for an unknown type, so the result cannot be used
// to tell whether a computer exists.
int32_t GetTargetingComputerHitBonus(int32_t, int32_t type)
{
    const TargetingComputerRow* row = RowOf(ComputerTable, type);
    return row ? row->hitBonus : 0;
}

int32_t GetTargetingComputerPrice(int32_t shipClass, int32_t type)
{
    return PriceOf(ComputerTable, shipClass, type);
}

// ---- ECM systems

std::string GetEcmName(int32_t, int32_t type) { return TextOf(EcmTable, type, Name); }
std::string GetEcmPicture(int32_t, int32_t type) { return TextOf(EcmTable, type, Picture); }
std::string GetEcmDescription(int32_t, int32_t type) { return TextOf(EcmTable, type, Description); }
std::string GetEcmSpeciality(int32_t, int32_t type) { return TextOf(EcmTable, type, Speciality); }

// An unknown type has no chance to stop a missile and, in GetEcmApCost, costs nothing, in contrast
// to guns and missiles, whose fallback cost is 1.
int32_t GetEcmChance(int32_t, int32_t type)
{
    const EcmRow* row = RowOf(EcmTable, type);
    return row ? row->chance : 0;
}

int32_t GetEcmApCost(int32_t, int32_t type)
{
    const EcmRow* row = RowOf(EcmTable, type);
    return row ? row->apCost : 0;
}

int32_t GetEcmPrice(int32_t shipClass, int32_t type) { return PriceOf(EcmTable, shipClass, type); }

// ---- Cargo-bay upgrades

std::string GetCargoUpgradeName(int32_t, int32_t type) { return TextOf(UpgradeTable, type, Name); }
std::string GetCargoUpgradePicture(int32_t, int32_t type) { return TextOf(UpgradeTable, type, Picture); }
std::string GetCargoUpgradeDescription(int32_t, int32_t type)
{
    return TextOf(UpgradeTable, type, Description);
}
std::string GetCargoUpgradeSpeciality(int32_t, int32_t type)
{
    return TextOf(UpgradeTable, type, Speciality);
}

int32_t GetCargoUpgradePrice(int32_t shipClass, int32_t type)
{
    return PriceOf(UpgradeTable, shipClass, type);
}

// The upgrade is an argument, but the engine and the abilities are those of the player at the time
// of the call. A value worked out for another ship class therefore still includes them, and a
// stored result goes stale when the engine changes.
int32_t GetCargoCapacity(int32_t shipClass, int32_t upgrade)
{
    const CargoUpgradeRow* row = RowOf(UpgradeTable, upgrade);
    // Tested before the engine, so an unknown upgrade gives 0 even with a compact engine aboard.
    if (!row) return 0;
    int32_t cargo = GetShipClassValue(shipClass, ShipAttr::Cargo);
    // The compact engine frees room in the hull whatever the cargo bay holds.
    bool compactEngine = PlayerShip[Ship::EngineType] == Engines::Compact;
    // The compact engine overrides the upgrade's rule, penalty and bonus alike. With 100 units of
    // basic space, an auxiliary shield unit leaves 67, but 150 with the compact engine; the cargo
    // management system gives 150 either way.
    int32_t space = Apply(compactEngine ? CompactEngineCargo : row->cargo, cargo);
    // The advanced ability is asked first because a player may have both, and only one of them may
    // count. It works on the space after the rule above: 150 becomes 225, while the lesser ability
    // would make it 187.
    if (PlayerHasAbility(Ability::AdvancedCargoManager)) return space + space / 2;
    if (PlayerHasAbility(Ability::CargoManager)) return space + space / 4;
    return space;
}

// ---- Derived ship values

int32_t GetMaxShields(int32_t shipClass, int32_t engine, int32_t upgrade)
{
    int32_t shields = GetShipClassValue(shipClass, ShipAttr::MaxShields);
    // Engine and upgrade come as arguments here, so a caller can work out the shields of a
    // combination that is not fitted to the ship.
    if (engine == Engines::Booster) shields = Apply(BoostedShields, shields);
    // Builds on the value already raised by the engine, so the two bonuses compound: 100 becomes
    // 125 and then 125 + 31 = 156, not 150.
    if (upgrade == CargoUpgrades::ShieldUnit) shields = Apply(BoostedShields, shields);
    return shields;
}

// Any upgrade other than the boarding shuttle, an unknown number included, leaves the crew limit
// of the class as it is.
int32_t GetMaxCrew(int32_t shipClass, int32_t upgrade)
{
    int32_t crew = GetShipClassValue(shipClass, ShipAttr::MaxCrew);
    return upgrade == CargoUpgrades::BoardingShuttle ? Apply(BoardingShuttleCrew, crew) : crew;
}

// Looks at what the player's ship has fitted at this moment, so the answer turns false as soon as
// another computer takes the slot.
bool HasSpySensors()
{
    return PlayerShip[Ship::TargetingComputer] == TargetingComputers::SpySensors;
}
