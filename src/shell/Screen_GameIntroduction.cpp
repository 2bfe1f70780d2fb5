/*
 * Shows three messages in a fixed order when a game begins: a picture message about the ship, then
 * the news box twice, once for the captain and once for the war. The texts are fixed strings; what
 * varies is picked from Player and PlayerShip, so both records must already describe the new
 * captain and ship when ShowGameIntroduction runs. One flag, taken from the captain's faction, is
 * passed down to choose the Dedivez version of a text or picture. Nothing here writes to the
 * records.
 */
#include "shell/Screen_GameIntroduction.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "shell/MessageBoxService.h"
#include "simulation/WorldMessages.h"
#include "state/GameData_Character.h"
#include "state/GameData_Ships.h"
#include "state/ProfessionStart.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"

#include <array>
#include <cstdint>

namespace {
// The one size class that gets the beginner's text. Any other value GetShipSizeClass returns falls
// to the text of the experienced captain, so a new class needs no change here unless it should
// count as small.
constexpr int32_t SmallShipSizeClass = 1;

// The two versions of one profession's text. The table has Profession::Last rows, and std::array
// fills rows left out of the initialiser with null pointers, so raising Last without adding a row
// would still compile and then build a std::string from null. The rows must also stay in the order
// of the profession numbers, as nothing but their position ties them to a profession.
struct ProfessionTexts {
    const char* dedivez;
    const char* others;
};

// Row k - 1 is profession k.
const std::array<ProfessionTexts, Profession::Last> ProfessionIntroductions{{
    // Trader
    {"Traders are very low on the social scale, generally pilots that either lack combat ability or, "
     "worse, who actively flee from battle. The empire tolerates their existence, however, as it could "
     "not operate without a freely flowing economy. But not all traders are cowards – this is an "
     "opportunity to show the alpha caste just what a mere trader can accomplish. Not all honor is "
     "gained through warfare.",
     "Traders are all about making a profit. The lifeblood of the galactic economy, traders generally "
     "buy goods cheaply in one place and sell them at a higher price elsewhere, finding and following "
     "trade routes and generally avoiding combat unless absolutely necessary. The best way for you to "
     "support the war effort will be through investing in war bonds, providing your faction with vital "
     "revenue."},
    // Free trader
    {"Those pilots who don’t make the cut for the warrior caste often choose to become free traders. "
     "While trade itself is considered weak and cowardly, the free trader opts to operate within "
     "combat zones, where the profits are greater and there may yet be opportunities for glory in "
     "battle. Free traders are usually fast and cunning, opting to use their wits more than brute "
     "strength.",
     "Free traders are the definition of self-made men (or women). Not tied to any organization, they "
     "will turn their hands to anything in the pursuit of profit – trade, bounty hunting, escort duty, "
     "sometimes drosking or even piracy. This freedom comes at a cost, however – while they may be "
     "jack of all trades, they are masters of none, potentially losing out on skills that come from "
     "specialization."},
    // Fleet officer
    {"Trained for military life, a fleet officer lives for war, taking on dangerous assignments and "
     "hunting enemy forces. They prefer to influence the war effort through direct involvement – "
     "whether that means taking on deep strike missions in enemy territory or by commanding a fleet of "
     "ships on a direct assault against the enemy.",
     "Trained for military life, a fleet officer lives for war, taking on dangerous assignments and "
     "hunting enemy forces. They prefer to influence the war effort through direct involvement – "
     "whether that means taking on spying and deep strike missions in enemy territory or by commanding "
     "a fleet of ships on a direct assault against the enemy."},
    // Bounty hunter
    {"While some professions are considered virtuous and others downright criminal, bounty hunters are "
     "somewhere in the middle. Although they may choose to work for the military, they will hunt down "
     "anyone with a price on their head. They may choose to hunt down the cowards, the traitors and "
     "the unworthy, but their loyalty is ultimately to the highest bidder.",
     "While some professions are considered virtuous and others downright criminal, bounty hunters are "
     "somewhere in the middle. Although they may choose to work for the military or even trade, their "
     "main role is hunting down those with a price on their head. Their loyalty is usually to the "
     "highest bidder, though their clients can often be even more dangerous than the quarry they "
     "pursue."},
    // Drosker
    {"Certain commodities, though highly prized, are also highly illegal. Rezudari are a special breed "
     "of traders, keen to make a bigger profit by ferrying those goods that regular traders won’t "
     "touch. These Dedivez are considered the lowest of the low, both for avoiding combat and "
     "dishonoring the empire with their actions, so most take great pains to appear as ordinary "
     "traders.",
     "Certain commodities, though highly prized, are also highly illegal. Rezudari are a special breed "
     "of traders, keen to make a bigger profit by ferrying those goods that regular traders won’t "
     "touch. Usually presenting the appearance of a regular trader, a drosker will try to avoid combat "
     "wherever possible but can be a very dangerous foe when cornered."},
    // Pirate
    {"Why go to all the effort of running trades, making a tiny profit here and there, when you can "
     "simply take what you want? Such is the philosophy of the pirate, hunting for wealth and glory by "
     "targeting the weak. As piracy against one’s fellow warriors warrants an immediate death "
     "sentence, all but the most notorious Dedivez pirates disguise themselves as members of other "
     "professions.",
     "Why go to all the effort of running trades, making a tiny profit here and there, when you can "
     "simply take what you want? Such is the philosophy of the pirate, hunting for wealth and glory by "
     "targeting trade vessels. They usually prefer to strike hard and make a quick getaway with the "
     "loot. While some pirates hold to a code of honor, others have no loyalty to anyone – including "
     "other pirates."},
}};

// Finds the text by its position in the table and returns it as a string of its own. A profession
// outside First to Last gives an empty string rather than an error, so the caller needs no check
// before showing the result.
std::string ProfessionIntroduction(int32_t profession, bool dedivez)
{
    // Has to come before the index is computed: the cast to size_t would turn a negative
    // difference into a huge index, and operator[] of std::array is not required to check bounds.
    if (profession < Profession::First || profession > Profession::Last) return "";
    // Profession 3, the fleet officer, gives 3 - 1 = 2, the third row.
    const ProfessionTexts& texts = ProfessionIntroductions[size_t(profession - Profession::First)];
    return dedivez ? texts.dedivez : texts.others;
}

// Picture and text depend on different things: the scene follows the ship's class and the faction
// of its shipyard, the text only the size class. Two ships of one size class can thus come with
// different scenes and the same words.
void ShowEarlyBeginnings(const std::string& topic)
{
    ShellScreens().ShowPictureMessage(
        GetShipScenePicture(PlayerShip[Ship::ShipClass], PlayerShip[Ship::ShipyardFaction]), topic,
        GetShipSizeClass(PlayerShip[Ship::ShipClass]) == SmallShipSizeClass
            ? "You start off as an unknown pilot with a small spaceship. Acquire enough credits to buy a bigger "
              "ship with jump engines in order to explore the universe!"
            : "You are an experienced captain and already start off with a larger spaceship able to use "
              "wormholes and travel the galaxy.");
}

// Fills the news box first and shows it second, as ShowNewsBox takes no arguments and relies on
// what was filled in. With a profession out of range the text is empty, and the box is shown all
// the same.
void ShowWhoAreYou(bool dedivez)
{
    ShellScreens().FillNewsBox(GetHeroPortraitFile(), "Who are you?", "Who are you?",
                               ProfessionIntroduction(Player[PlayerF::Profession], dedivez));
    ShellScreens().ShowNewsBox();
}

// Chosen by the captain's faction, not by race as the daily news is.
void ShowDeclarationOfWar(bool dedivez)
{
    // Only the picture depends on the flag; the headline and the text are the same for both sides.
    ShellScreens().FillNewsBox(
        dedivez ? "Dedivez_news.jpg" : "news.jpg", "Breaking News", "Declaration of War",
        "After countless skirmishes along the border, the Federation and the Dedivez Empire have formally "
        "declared a state of war. With all available resources now being put towards the war effort, the "
        "government urges all pilots to do their part in overcoming the enemy. Though this looks likely to "
        "be a long and protracted conflict, we will eventually prevail.");
    ShellScreens().ShowNewsBox();
}
} // namespace

void ShowGameIntroduction(const std::string& firstTopic)
{
    // Reads the faction once, so that the profession's text and the picture of the war news cannot
    // disagree about the captain's side.
    const bool dedivez = Player[PlayerF::Faction] == Fac::Dedivez;
    // The caller's topic heads only this first message; the other two have fixed headings.
    ShowEarlyBeginnings(firstTopic);
    ShowWhoAreYou(dedivez);
    ShowDeclarationOfWar(dedivez);
}
