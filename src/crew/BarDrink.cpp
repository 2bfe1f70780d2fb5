/*
 * Decides what a drink at the ship's location brings and applies it to the game data.
 * OrderBarDrink refuses while the bar's wait is running; otherwise it starts a new wait and draws
 * a number, but a bounty or abduction target in the system takes precedence over that draw. The
 * hideout, age drug and treasure fleet events turn into small talk when their condition is not
 * met. The outcome carries the text and picture to show, and the age drug is charged only by a
 * later call of BuyAgeDrug.
 */
#include "crew/BarDrink.h"

#include "simulation/HiddenLocations.h"
#include "simulation/MissionKinds.h"
#include "state/Abilities.h"
#include "state/GameData_Character.h"
#include "state/Money.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SpawnRecord.h"
#include "state/records/SystemRecord.h"

#include <array>

namespace {

constexpr int32_t FirstLocation = 1, LastLocation = 10;
constexpr int32_t MaxBountyClues = 10;
constexpr int32_t AgeDrugAge = 70;
// Each kind of find clears a slot of its own, so a new treasure does not clear the slot of the
// data store, nor the other way round.
constexpr int32_t TreasureSpawnSlot = 1, SecretDataSpawnSlot = 4;

// The draw e = Random(70) splits into these bands, each ending at the value given.
constexpr int32_t EventDraws = 70;
// Of the draws 0 to 69, hideouts take 0 to 30, the age drug 31 to 40, the treasure fleet 41 to 45,
// treasures 46 to 50, secret data 51 to 60 and small talk the remaining nine. The values must
// rise, because OrderBarDrink tests them one after the other.
constexpr int32_t LastHideoutDraw = 30, LastAgeDrugDraw = 40, LastTreasureFleetDraw = 45, LastTreasureDraw = 50,
                  LastSecretDataDraw = 60;

// Text and pictures are kept together so that the person shown fits the story told; the race of
// the captain picks between the two pictures.
struct HideoutTip {
    const char* text;
    const char* alienPicture;
    const char* picture;
};

// OrderBarDrink picks an entry with Random(10), a number written apart from this table. If the
// table changes size, that draw must change with it, or entries are never picked or the index runs
// past the end.
const std::array<HideoutTip, 10> HideoutTips = {{
    {"You order a couple of drinks and get to talk with the barkeeper. In the ensuing conversation you learn the "
     "secret location of a pirate hideout here in this system.",
     "Dedivez_Barman.jpg", "Barman.jpg"},
    {"Although everything seems quiet at first, things rapidly heat up and before you know what´s happening you are "
     "in the middle of a brawl. During the fight you prevent someone being beaten up - he is so grateful, he tells "
     "you the secret location of the local hideout.",
     "Dedivez_Normal.jpg", "Crew_Rogue.jpg"},
    {"You spend some money buying drinks and come across a sailor who tells you about his last visit to a secret "
     "pirate outpost here in this system.",
     "Dedivez_Crewman.jpg", "Crew_Crewman.jpg"},
    {"In return for ordering a couple of drinks, the barman tells you about the secret location of a hidden pirate "
     "outpost in this system.",
     "Dedivez_Barman.jpg", "Barman.jpg"},
    {"Thanks to buying him a couple of drinks, you’ve make a new friend of a pirate spending a short time here on "
     "R&&R. After some more drinks he tells you the secret location of the local pirate hideout.",
     "Dedivez_Normal.jpg", "Crew_Rogue.jpg"},
    {"You spend the day drinking and talking with space travelers at the local bar. From one you learn the secret "
     "location of a hidden pirate outpost in this system.",
     "Dedivez_Bar.jpg", "Barr.jpg"},
    {"While having a couple of drinks at the local bar, your attention is drawn towards a very drunk pirate. After "
     "some more drinks - generously paid for by you - he reveals to you the secret location of the local pirate "
     "hideout.",
     "Dedivez_Normal.jpg", "Crew_Rogue.jpg"},
    {"During the evening and the whole night you successfully persuade another guest to reveal to you the location "
     "of a secret pirate hideout.",
     "Dedivez_Bar.jpg", "Barr.jpg"},
    {"After exchanging some gossip and a lot of useless information, the barkeeper finally tells you the location "
     "of a secret pirate hideout.",
     "Dedivez_Barman.jpg", "Barman.jpg"},
    {"The barman points you to a very young and very drunk sailor on the other side of the bar. After buying him "
     "some more drinks, he reveals to you the location of a secret pirate hideout.",
     "Dedivez_Crewman.jpg", "Crew_Crewman.jpg"},
}};

// The size is tied to the Random(10) in SmallTalkDrink in the same way.
const std::array<const char*, 10> SmallTalk = {
    "You spend a whole day in the local spaceport bar enjoying your life.",
    "The bar has just received a new shipment of your favorite drink and you spend a whole day enjoying yourself.",
    "You are entertained by the various luxuries and enjoyments a spaceport bar can provide.",
    "Although you spend a whole day in the local spaceport bar, nothing of importance happens.",
    "You spend a day talking to different people in the local spaceport bar over a drink or two, but you can get "
    "to know nothing of importance.",
    "Knowing that the local barkeepers are a storage of valuable information, you spend a whole day at the bar. "
    "Unfortunately you get to know nothing than local gossip.",
    "Understanding that the life of an adventurer is short, you enjoy yourself for the whole day at the local bar.",
    "Everyone needs some R&&R from time to time and you decide it´s your turn to spend a whole day at the local "
    "bar.",
    "The cook of the local spaceport bar makes your favorite dish today and you enjoy yourself for a whole day.",
    "There are times where even an adventurer like you needs some time off, aren´t there?",
};

bool IsAlienCaptain() { return Player[PlayerF::Race] == Fac::Dedivez; }

// RevealHideouts sets both Exists and HideoutRevealed, so a hideout passes this test only until
// its first reveal.
bool IsHiddenHideout(const TDataRow& location)
{
    return location[Loc::Exists] == 0 && location[Loc::Kind] == Loc::KindPirateHideout &&
           location[Loc::HideoutRevealed] == 0;
}

// Clues stop at 10: once they are reached this turns false, and a drink in the target's system
// goes by the ordinary draw again.
bool BountyTargetHere(int32_t system)
{
    const int32_t kind = ActiveMission[Mission::Kind];
    return ActiveMission[Mission::Present] > 0 && (kind == MissionKind::Bounty || kind == MissionKind::Abduction) &&
           system == ActiveMission[Mission::TargetSystem] && ActiveMission[Mission::Clues] < MaxBountyClues;
}

BarDrinkOutcome BountyTip()
{
    // Starts out as the result without help; the branch with the ability replaces the event and
    // fills in the clue. A day passes either way.
    BarDrinkOutcome out{BarEvent::BountyNoHelp, "Wanted!", BarPicture(), {}, true};
    if (PlayerAbilities[Ability::Intelligence] == 1) {
        // Cannot pass the limit, since BountyTargetHere let the drink through only with fewer than
        // 10 clues.
        ++ActiveMission[Mission::Clues];
        out.event = BarEvent::BountyClue;
        out.text = "You get to know some useful information regarding the whereabouts of your bounty target (your "
                   "chance to find him is increased).";
    } else {
        out.text = "You spend a day in the bar trying to get some information regarding the whereabouts of your "
                   "bounty target, but nobody seems to want to help you (you need the skill \"intelligence\" from "
                   "the bounty-hunter profession).";
    }
    return out;
}

// Reveals every hidden hideout of the system; false when it hides none.
bool RevealHideouts(int32_t system)
{
    bool any = false;
    for (int32_t l = FirstLocation; l <= LastLocation; ++l) {
        // A reference, so the marks set below reach the galaxy's own record and not a copy.
        TDataRow& location = Locations[system][l];
        if (!IsHiddenHideout(location)) continue;
        location[Loc::Exists] = 1;
        location[Loc::HideoutRevealed] = 1;
        any = true;
    }
    return any;
}

// Frees `slot` and places a hidden location of `type` in the system. The slot just freed makes
// room, but a damaged galaxy may still leave none, so the slot taken is checked.
void PlaceHiddenLocation(int32_t system, int32_t slot, int32_t type)
{
    // Whatever occupied this slot is given up, even if it had not been found yet.
    Spawns[system][slot][Spawn::Present] = 0;
    const int32_t placed = AddSpawn(system);
    // The type goes to the slot AddSpawn returned, which need not be the one freed above. Without
    // a slot nothing is placed.
    if (placed > 0) Spawns[system][placed][Spawn::Type] = type;
}

BarDrinkOutcome SmallTalkDrink()
{
    return {BarEvent::SmallTalk, "Smalltalk", BarPicture(), SmallTalk[size_t(Random(10))], true};
}

bool ValidPlace(int32_t system, int32_t location)
{
    // Systems count from 1, whereas location 0 is accepted.
    return system >= 1 && system < SystemSlots && location >= 0 && location < LocationSlots;
}

} // namespace

std::string BarPicture() { return IsAlienCaptain() ? "Dedivez_Bar.jpg" : "Barr.jpg"; }

BarDrinkOutcome OrderBarDrink()
{
    // Both are read once here, so the wait and all finds of this drink belong to the same place.
    const int32_t s = PlayerShip[Ship::System], l = PlayerShip[Ship::Location];
    // The place is tested first, which keeps an invalid system or location from being used as an
    // index. Such a place gets the same refusal as a bar visited too recently, and no day passes.
    if (!ValidPlace(s, l) || Locations[s][l][Loc::BarWait] > 0)
        return {BarEvent::Refused, "N/A", {},
                "You have just spent a whole day in the bar. If you go back now, everyone will think you are a "
                "drunkard!",
                false};
    // Gives a wait of 2, 3 or 4. It is set before the event is chosen, so every drink served
    // starts it, small talk included.
    Locations[s][l][Loc::BarWait] = 2 + Random(3);
    const int32_t e = Random(EventDraws);
    // Overrides the number just drawn: with a target here and clues still to gain, none of the
    // bands below can come up.
    if (BountyTargetHere(s)) return BountyTip();

    if (e <= LastHideoutDraw) {
        // The reveal happens within the condition, so by the time a tip is chosen the hideouts are
        // already marked.
        if (!RevealHideouts(s)) return SmallTalkDrink();
        // Counts the drink, not the hideouts: revealing three at once still adds one.
        ++Player[PlayerF::HideoutTips];
        const HideoutTip& tip = HideoutTips[size_t(Random(10))];
        return {BarEvent::Hideout, "Hideout", IsAlienCaptain() ? tip.alienPicture : tip.picture, tip.text, true};
    }
    if (e <= LastAgeDrugDraw) {
        // A captain of exactly 70 gets the offer. No money moves here; the outcome only carries
        // the offer.
        if (GetPlayerAge() < AgeDrugAge) return SmallTalkDrink();
        return {BarEvent::AgeDrugOffer, "Age drug", "agedrug.jpg",
                "After having a few drinks, you are approached by a dangerous looking man. For $" +
                    FormatMoney(AgeDrugPrice) +
                    " he offers you a white powder, which appears to be a sample of the legendary age drugs. They "
                    "are the results of time experiments and will not only prolong your life, but actually reduce "
                    "your age. The downside is that you will need to increase the dose over time in order to reduce "
                    "your age even further.",
                true};
    }
    if (e <= LastTreasureFleetDraw) {
        const int32_t fleet = Player[PlayerF::TreasureFleetSystem];
        // Anything outside the valid systems counts as no fleet to tell of, and it is caught
        // before the name is looked up.
        if (fleet <= 0 || fleet >= SystemSlots) return SmallTalkDrink();
        const std::string& name = SystemNames[fleet][Sys::TextName];
        // Two tellers share the same news with equal chance; the event and the system named do not
        // differ.
        if (Random(2) == 0)
            return {BarEvent::TreasureFleet, "Treasure fleet", "Trader.jpg",
                    "A trader returning from the " + name +
                        " system tells you that, while he was there, system security was heightened to prepare for "
                        "the treasure fleet, which should now be passing through that system.",
                    true};
        return {BarEvent::TreasureFleet, "Treasure fleet", "Crew_Crewman.jpg",
                "The barkeeper whispers to you that he has heard the treasure fleet is supposed to be in the " + name +
                    " system.",
                true};
    }
    if (e <= LastTreasureDraw) {
        PlaceHiddenLocation(s, TreasureSpawnSlot, Spawn::Treasure);
        // Unlike the tips above, the treasure and the secret data pass no day. The text is the
        // same whether or not a slot was found.
        return {BarEvent::Treasure, "Treasure", GetHeroPortraitFile(),
                "Talking to some drunkard you learn the location of a hidden treasure in this system.", false};
    }
    if (e <= LastSecretDataDraw) {
        PlaceHiddenLocation(s, SecretDataSpawnSlot, Spawn::SpyData);
        return {BarEvent::SecretData, "Secret data", GetHeroPortraitFile(),
                "A drunkard reveals to you the location of a hidden data store in this system.", false};
    }
    // Draws 61 to 69 end here.
    return SmallTalkDrink();
}

bool BuyAgeDrug()
{
    // Exactly the price is enough and leaves 0 credits. The test comes before any change, so a
    // refused purchase leaves both credits and doses alone.
    if (Player[PlayerF::Credits] < AgeDrugPrice) return false;
    Player[PlayerF::Credits] -= AgeDrugPrice;
    // Only the dose is counted here; the player's age is not touched.
    ++Player[PlayerF::AgeDrugDoses];
    return true;
}
