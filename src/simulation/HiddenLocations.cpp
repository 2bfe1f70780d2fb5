/*
 * Places short-lived finds in numbered slots of the star systems, ages them, and rewards the
 * player for exploring one. A find is a row of the Spawns table with a present flag, a type and a
 * day count; AddSpawn fills the row and UpdateSpawns counts it down, so each call of UpdateSpawns
 * stands for one day. ExploreSpawn reads the row in the player's current system and picks a
 * handler by type, which shows the result and changes credits, fame or cargo. The slot is then
 * freed unless the find has to stay, and an opened lifepod feeds back into AddSpawn.
 */
#include "simulation/HiddenLocations.h"
#include "shell/MessageBoxService.h"

#include "crew/Rewards.h"
#include "ships/OwnFaction.h"
#include "ships/ShipScreensService.h"
#include "simulation/WorldMessages.h"
#include "state/Abilities.h"
#include "state/GameData_Character.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/IntMath.h"
#include "state/Money.h"
#include "state/Random.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SpawnRecord.h"
#include "state/records/SystemRecord.h"
#include "travel/TravelScreenService.h"

#include <algorithm>
#include <string>

namespace {

constexpr int32_t LaterSlotChance = 40;  // percent that a later free slot replaces the choice
constexpr int32_t RecreationDraw = 200;
constexpr int32_t RecreationHit = 1;     // draws 0 and 1 of 200
constexpr int32_t MinFind = 2'500;
constexpr int32_t MaxFind = 50'000;
constexpr int32_t SecretDataGood = 18;
constexpr int32_t TraitorDataLimit = 100;

// A negative ship location stands for a slot number, so the slot the player is at stays reserved
// even when its find is gone. The system isn't compared, so that number is held back in every
// system.
bool SlotFree(int32_t system, int32_t slot)
{
    return Spawns[system][slot][Spawn::Present] == 0 && slot != -PlayerShip[Ship::Location];
}

int32_t DrawSpawnType()
{
    // One draw split by rising limits: 0..20 lifepod, 21..60 treasure, 61..80 ghost ship, the rest
    // artifact. The order of the tests matters, as each relies on the earlier ones having
    // returned.
    const int32_t r = Random(100);
    if (r <= 20) return Spawn::Lifepod;
    if (r <= 60) return Spawn::Treasure;
    if (r <= 80) return Spawn::GhostShip;
    return Spawn::AlienArtifact;
}

bool HasOwnFleetSpawn(int32_t system)
{
    for (int slot = 1; slot <= LastSpawn; ++slot)
        if (Spawns[system][slot][Spawn::Present] > 0 && Spawns[system][slot][Spawn::Type] == Spawn::OwnFleet)
            return true;
    return false;
}

// Uses the same test as AddSpawn, so true means that the next AddSpawn for this system finds a
// slot.
bool HasFreeSlot(int32_t system)
{
    for (int slot = 1; slot <= LastSpawn; ++slot)
        if (SlotFree(system, slot)) return true;
    return false;
}

// A treasure or artifact sale: a share of the player's fortune times the rank, within fixed bounds.
int32_t FindValue(int32_t fortuneShare)
{
    // The share is a divisor, so a larger one means a smaller find. With a fortune of 1,000,000
    // and share 20 the draw is below 50,000; a draw of 10,000 at rank 3 gives 30,000 before
    // rounding. Clamping comes last, so rounding can't push the result past the bounds.
    const int32_t drawn = Random(GetPlayerFortune() / fortuneShare);
    return std::clamp(RoundUpToNiceAmount(SatMul(drawn, Player[PlayerF::Rank])), MinFind, MaxFind);
}

void AddCredits(int32_t amount)
{
    SatAddTo(Player[PlayerF::Credits], amount);
    TravelScreens().RefreshStatusBars();
}

void FreeSlot(int32_t system, int32_t slot)
{
    // Only the flag is cleared; the old type and day count stay in the row until AddSpawn
    // overwrites them.
    Spawns[system][slot][Spawn::Present] = 0;
    TravelScreens().DrawSpawns();
}

void OpenLifepod(int32_t system)
{
    std::string text = "You open the lifepod. The crew is dead and you cannot find anything else of value.";
    // With just one free slot the second AddSpawn returns 0 and changes nothing, so the pod
    // reveals one location instead of two.
    if (HasFreeSlot(system)) {
        AddSpawn(system);
        AddSpawn(system);
        text = "You open the lifepod. The crew is dead, but you are able to download information about hidden "
               "locations [Hint: See travel map for newly spawned locations].";
    }
    ShellScreens().ShowPictureMessage("lifepodr.jpg", "Lifepod:", text);
}

void OpenTreasure()
{
    const int32_t amount = FindValue(20);
    AddCredits(amount);
    ShellScreens().ShowPictureMessage(
        "treasurer.jpg",
        "Treasure:", "You have found a hidden treasure. It is worth about " + FormatMoney(amount) + " credits.");
}

void BoardGhostShip()
{
    ShellScreens().ShowPictureMessage(
        "ghostshipr.jpg", "Ghost ship:",
        "There are no lifesigns on board of the ghost ship, but there is a reactor breach and the ship "
        "can explode anytime. Hurry!");
    const int32_t capacity = PlayerShip[Ship::CargoCapacity];
    const int32_t space = FreeCargoSpace();
    // Loot runs from half the capacity to about one and a half times it. With capacity 100 and 60
    // free, a loot of 100 leaves 40 behind and 60 are paid for.
    int32_t loot = Random(capacity) + capacity / 2;
    int32_t left = 0;
    if (loot > space) {
        left = loot - space;
        loot = space;
    }
    // The loot never enters the hold: its value is credited at once, at one price of 70 to 209 per
    // unit for the whole lot. A full hold makes loot 0 and so the value 0.
    const int32_t value = SatMul(loot, 70 + Random(140));
    AddCredits(value);
    std::string text;
    if (loot > 0 && left > 0)
        text = "Congratulations! You loot " + std::to_string(loot) + "E of cargo (" + std::to_string(left) +
               "E have to be left behind due to limited cargo space). You can sell it for $" + FormatMoney(value) + ".";
    else if (loot > 0)
        text = "Congratulations! You loot " + std::to_string(loot) + "E of cargo. You can sell it for $" +
               FormatMoney(value) + ".";
    else
        text = "Because of your full cargobay you - unfortunately - cannot loot any cargo from the remains of the "
               "enemy ship.";
    ShellScreens().ShowLootMessage("treasurer.jpg", text);
}

void OpenArtifact()
{
    const int32_t answer =
        ShellScreens().AskWithPicture("alienartifactr.jpg", "Alien Artifact:",
                                      "You have found a strange little alien artifact. You can either sell it on "
                                      "the black market or give it to your government for fame.",
                                      "Sell", "Give");
    // Every answer other than 1 counts as giving the artifact away.
    if (answer == 1) {
        const int32_t amount = FindValue(30);
        AddCredits(amount);
        ShellScreens().ShowInformation("Black market:", "You sell the artifact on the black market and receive " +
                                                            FormatMoney(amount) + " credits.");
        return;
    }
    const int32_t level = Player[PlayerF::Level];
    // Fame is a quarter of the level's experience figure below level 2 and an eighth from then on.
    AddFame(GetExperienceForLevel(level) / (level < 2 ? 4 : 8));
    TravelScreens().RefreshStatusBars();
    ShowExperienceMessage();
}

// True when the data was kept and the location is used up.
bool DownloadSecretData()
{
    const int32_t capacity = PlayerShip[Ship::CargoCapacity];
    // n is the upper limit for the amount drawn below. With capacity 80 a traitor gets n = 80,
    // others 40..79; size class 1 cuts that to a quarter, so 80 becomes 20 and the amount 10..19.
    int32_t n = PlayerAbilities[Ability::Traitor] == 1 ? std::min(capacity, TraitorDataLimit) : Random(capacity / 2) + capacity / 2;
    if (GetShipClassValue(PlayerShip[Ship::ShipClass], ShipAttr::SizeClass) == 1) n /= 4;
    const int32_t amount = Random(n / 2) + n / 2;
    const int32_t space = FreeCargoSpace();
    int32_t kept = amount;
    int32_t left = 0;
    if (amount > space) {
        left = amount - space;
        kept = space;
    }
    std::string text = "You receive some transmissions including secret data. You download " + std::to_string(amount) +
                       " units of secret data on large data carriers.";
    if (left > 0) text += " You have to leave " + std::to_string(left) + " units behind, due to limited cargo space.";
    if (ShellScreens().AskWithPicture("GeneralMissionPic.jpg", "Secret data:", text, "Keep (Illegal)", "Delete") != 1)
        return false;
    // Checked only after the player chose to keep the data. Without the sensors nothing is stored
    // and the location remains, as it does after deleting, so a later visit draws a new amount.
    if (!HasSpySensors()) {
        ShellScreens().ShowInformation(
            "N/A", "Sorry, you need to have the \"spy sensors\" upgrade for your ship in order to decode "
                   "the data.");
        return false;
    }
    SatAddTo(PlayerCargo[SecretDataGood], kept);
    return true;
}

} // namespace

// Returns the slot filled, or 0 when the system is out of range or has no free slot.
int32_t AddSpawn(int32_t system)
{
    if (system < 1 || system > LastSystem) return 0;
    int32_t chosen = 0;
    for (int32_t slot = 1; slot <= LastSpawn; ++slot) {
        if (!SlotFree(system, slot)) continue;
        // Picks in a single pass without counting the free slots first. With three free, the
        // chances are 36, 24 and 40 percent in slot order.
        if (chosen == 0 || Random(100) < LaterSlotChance) chosen = slot;
    }
    if (chosen == 0) return 0;
    TDataRow& spawn = Spawns[system][chosen];
    spawn[Spawn::Present] = 1;
    spawn[Spawn::DaysLeft] = SpawnDays;
    spawn[Spawn::Type] = DrawSpawnType();
    const int32_t t = Random(100);
    const int32_t p = Player[PlayerF::Faction];
    const int32_t owner = StarSystems[system][Sys::Owner];
    // The range checks must come before the war lookup, because both faction numbers are used as
    // indexes there.
    const bool enemyOwner = owner != p && owner >= 0 && owner < FactionSlots && p >= 0 && p < FactionSlots &&
                            Factions[p][Fac::AtWar(owner)] > 0;
    // Both abilities share the draw t. When both conditions hold, which needs faction 0, the
    // traitor line runs last and wins.
    if (PlayerHasAbility(Ability::Spy) && (enemyOwner || p == 0) && t <= 20) spawn[Spawn::Type] = Spawn::SpyData;
    if (PlayerHasAbility(Ability::Traitor) && (owner == p || p == 0) && t <= 30) spawn[Spawn::Type] = Spawn::TraitorData;
    TravelScreens().DrawSpawns();
    return chosen;
}

void UpdateSpawns()
{
    for (int32_t s = 1; s <= LastSystem; ++s)
        for (int slot = 1; slot <= LastSpawn; ++slot) {
            TDataRow& spawn = Spawns[s][slot];
            if (spawn[Spawn::Present] <= 0) continue;
            // A count of 1 drops to 0 and expires in this call. Ageing runs before both refill
            // passes, so new finds keep their full days and slots freed here can be reused at
            // once.
            spawn[Spawn::DaysLeft] -= 1;
            if (spawn[Spawn::DaysLeft] > 0) continue;
            spawn[Spawn::Present] = 0;
            if (s == PlayerShip[Ship::System]) TravelScreens().DrawSpawns();
        }
    if (Player[PlayerF::Faction] == Fac::OwnFaction)
        for (int32_t s = 1; s <= LastSystem; ++s) {
            const TDataRow& row = StarSystems[s];
            if (row[Sys::Exists] <= 0 || row[Sys::Owner] != Fac::OwnFaction || row[Sys::FleetTarget] != 0 ||
                HasOwnFleetSpawn(s))
                continue;
            const int32_t slot = AddSpawn(s);
            if (slot < 1) continue;
            // AddSpawn has already set a random type and the usual duration; both are replaced
            // here.
            Spawns[s][slot][Spawn::Type] = Spawn::OwnFleet;
            Spawns[s][slot][Spawn::DaysLeft] = OwnFleetSpawnDays;
        }
    for (int32_t s = 1; s <= LastSystem; ++s)
        for (int32_t slot = 1; slot <= LastSpawn; ++slot)
            if (SlotFree(s, slot) && Random(RecreationDraw) <= RecreationHit) AddSpawn(s);
}

void ExploreSpawn(int32_t slot, int32_t)
{
    const int32_t system = PlayerShip[Ship::System];
    if (slot >= 1 && slot <= LastSpawn && system >= 1 && system <= LastSystem &&
        Spawns[system][slot][Spawn::Present] > 0) {
        bool usedUp = true;
        switch (Spawns[system][slot][Spawn::Type]) {
        case Spawn::Lifepod: OpenLifepod(system); break;
        case Spawn::Treasure: OpenTreasure(); break;
        case Spawn::GhostShip: BoardGhostShip(); break;
        case Spawn::AlienArtifact: OpenArtifact(); break;
        case Spawn::OwnFleet:
            // Set before the fleet screen opens, so that it is already in place when the screen
            // starts. The fleet location isn't used up by a visit and stays until its days run
            // out.
            ManagedSystem = system;
            ShipScreens().ShowFleetCommand();
            usedUp = false;
            break;
        case Spawn::SpyData:
        case Spawn::TraitorData: usedUp = DownloadSecretData(); break;
        default: usedUp = false; break;
        }
        // The lifepod's own slot is freed after the new locations were placed.
        if (usedUp) FreeSlot(system, slot);
    }
    // Runs even when the slot was invalid or empty, so the selection is reset on every call.
    SelectedLocation = 1;
    TravelScreens().PlaceSelectionCursor();
}
