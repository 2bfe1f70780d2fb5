// A drink at the spaceport bar: what the evening brings and what it changes in the game. Reads
// and writes the ship's location, the active mission, the galaxy and the player record; shows
// nothing and passes no day (the bar screen does both).
#pragma once

#include <cstdint>
#include <string>

enum class BarEvent {
    Refused,        // served too recently at this location
    BountyClue,     // a clue on the hunted person
    BountyNoHelp,   // nobody helps a captain without "Intelligence"
    Hideout,        // every hidden hideout of the system revealed
    AgeDrugOffer,   // the age drug offered; `BuyAgeDrug` on the player's yes
    TreasureFleet,  // where the treasure fleet is
    Treasure,       // a hidden treasure placed in the system
    SecretData,     // a hidden data store placed in the system
    SmallTalk,
};

struct BarDrinkOutcome {
    BarEvent event = BarEvent::Refused;
    std::string topic;
    std::string picture;
    std::string text;
    bool passesDay = false;
};

// The bar picture of the captain's race.
std::string BarPicture();

// Serves a drink at the ship's location (or refuses it) and applies what it reveals.
BarDrinkOutcome OrderBarDrink();

// The age drug's price; false, with nothing changed, when the player cannot pay it.
inline constexpr int32_t AgeDrugPrice = 1'000'000;
bool BuyAgeDrug();
