#include "ships/CampaignTexts.h"

#include "simulation/NewsList.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/NewsRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/SystemRecord.h"

#include <array>

namespace {

constexpr int SituationOpeningVariant = 28;
constexpr int StrengthVariant = 29;
constexpr int InvolvementVariant = 30;
constexpr int StrikeVariant = 31;
constexpr int EncouragementVariant = 32;

// Texts name the attacker {A}, the defender {D} and the system {S}.
using Pool = std::array<const char*, 10>;

constexpr Pool Openings = {
    "The {A} are attacking the {S} system, which is held by the {D}.",
    "A fleet of the {A} has laid siege to the {S} system of the {D}.",
    "The {D} are defending the {S} system against an invasion of the {A}.",
    "Warships of the {A} have entered the {S} system to wrest it from the {D}.",
    "The {S} system is under siege: the {A} want to take it from the {D}.",
    "The {A} have launched an offensive against the {D} in the {S} system.",
    "The {D} garrison of the {S} system is fighting off an attack of the {A}.",
    "Battle lines are drawn in the {S} system, where the {A} assault the positions of the {D}.",
    "An invasion force of the {A} is pressing on the {D} in the {S} system.",
    "The {A} are trying to break the hold of the {D} on the {S} system.",
};

constexpr Pool EvenlyMatched = {
    "Neither side has gained the upper hand so far.",
    "The fleets are evenly matched.",
    "Both sides are taking heavy losses, but the lines hold.",
    "The {A} and the {D} are locked in a stalemate.",
    "So far the battle could go either way.",
    "Every gain has been lost again within days.",
    "The forces on both sides are about equal.",
    "Neither the {A} nor the {D} can claim an advantage yet.",
    "Our commanders cannot yet tell who will prevail.",
    "The outcome of the siege is still wide open.",
};

constexpr Pool DefendersWinClearly = {
    "The {D} are routing the invaders.",
    "The attack of the {A} is collapsing.",
    "The {D} have driven the enemy back to the edge of the system.",
    "The invasion fleet of the {A} is close to being wiped out.",
    "The defenders are winning clearly.",
    "Only the remnants of the {A} fleet are still fighting.",
    "The {D} have broken the siege in all but name.",
    "The {A} are losing ship after ship to the defenders.",
    "The siege has turned into a disaster for the {A}.",
    "The siege has turned into a disaster for the {A}.",
};

constexpr Pool DefendersAhead = {
    "The defenders have the upper hand.",
    "The {D} are slowly pushing the attackers back.",
    "The {A} have suffered more losses than the defenders.",
    "The defence of the {D} holds firm and begins to strike back.",
    "The attack of the {A} is losing its momentum.",
    "The {D} have won the last engagements.",
    "The defenders are gaining ground.",
    "The {A} have been forced onto the defensive in several sectors.",
    "The tide is turning in favour of the {D}.",
    "The invaders are struggling against the defenders.",
};

constexpr Pool AttackersAhead = {
    "The attackers have the upper hand.",
    "The {A} are slowly pushing the defenders back.",
    "The {D} have suffered more losses than the attackers.",
    "The defence of the {D} is beginning to crumble.",
    "The {A} have won the last engagements.",
    "The attackers are gaining ground.",
    "The {D} have been forced to give up several outposts.",
    "The tide is turning in favour of the {A}.",
    "The defenders are struggling against the invaders.",
    "The {A} fleet is closing in on the starbase of the {D}.",
};

constexpr Pool DefendersNearDefeat = {
    "The defenders are close to defeat.",
    "The {D} are about to lose the system.",
    "The last defences of the {D} are falling.",
    "The starbase of the {D} is under constant fire and cannot hold much longer.",
    "The {A} will soon take the system.",
    "Only a few ships of the {D} are still fighting.",
    "The defence of the {D} has all but collapsed.",
    "The {A} are mopping up the last resistance.",
    "The system will fall to the {A} within days.",
    "The {D} are preparing to evacuate the system.",
};

constexpr Pool NotInvolved = {
    "You have not yet engaged in this campaign.",
    "You have remained neutral to this campaign.",
    "You have not taken part in this campaign so far.",
    "Your ship has not yet fought in this siege.",
    "So far you have watched this campaign from the sidelines.",
    "You have not yet lent your support to our fleet.",
    "Our fleet has not seen your ship in this battle yet.",
    "You have stayed out of this campaign up to now.",
    "You have not yet contributed to this campaign.",
    "Our commanders are still waiting for your support in this campaign.",
};
constexpr const char* HowToInfluence = " You can influence the battle by either successfully fulfilling missions in this "
                                       "system or by intercepting certain important enemy ships detected by your ship "
                                       "sensors.";

using ShortPool = std::array<const char*, 5>;

constexpr ShortPool EnemyShipsDestroyed = {
    "Your last action destroyed several enemy ships.",
    "Your latest attack cost the enemy some of their ships.",
    "The enemy ships you destroyed recently have weakened their fleet.",
    "Your last strike sent enemy ships to the scrapyard.",
    "Reports confirm that your latest action destroyed enemy vessels.",
};

constexpr ShortPool KeepGoing = {
    "Keep fulfilling missions in this system to help our fleet.",
    "Every mission you fulfil here brings us closer to victory.",
    "Our fleet needs more captains like you: take on more missions here.",
    "Continue to support us with missions in this system.",
    "Fulfil more missions here and the campaign will turn in our favour.",
};
constexpr ShortPool AFewMore = {
    "Your support is valued highly; a few more missions would help us greatly.",
    "Our commanders praise your efforts and ask you for a few more missions.",
    "You have done much for our fleet already; just a few more missions, captain.",
    "Your name is known in our fleet; please take on a few more missions here.",
    "Well done, captain. A few more missions and the victory is ours.",
};
constexpr ShortPool Hero = {
    "You are the hero of this campaign!",
    "Every sailor of our fleet knows your name: you are the hero of this campaign.",
    "Without you this campaign would be lost. You are its hero.",
    "The fleet celebrates you as the hero of this campaign.",
    "Songs are already sung about you, the hero of this campaign.",
};

constexpr int32_t FewContributions = 5;
constexpr int32_t ManyContributions = 10;
constexpr int32_t MostContributions = 100'000;

void Replace(std::string& text, const std::string& mark, const std::string& by)
{
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
        text.replace(at, mark.size(), by);
}

std::string Named(const char* text, const std::string& attacker, const std::string& defender,
                  const std::string& systemName)
{
    std::string named = text;
    Replace(named, "{A}", attacker);
    Replace(named, "{D}", defender);
    Replace(named, "{S}", systemName);
    return named;
}

// The variant in `field`, drawn as 1..count the first time it is needed.
int32_t Variant(int32_t system, int field, int32_t count)
{
    int32_t& variant = StarSystems[system][field];
    if (variant == 0) variant = Random(count) + 1;
    return variant;
}

template <size_t N>
const char* Pick(const std::array<const char*, N>& pool, int32_t variant)
{
    return variant >= 1 && variant <= static_cast<int32_t>(N) ? pool[variant - 1] : "";
}

const Pool& StrengthPool(int32_t attackerLevel, int32_t defenderLevel)
{
    if (defenderLevel == 4) return DefendersWinClearly;
    if (defenderLevel == 3) return DefendersAhead;
    if (attackerLevel == 3) return AttackersAhead;
    if (attackerLevel == 4) return DefendersNearDefeat;
    return EvenlyMatched;
}

// One sentence per running news item of pirates raiding for the player's faction in `system`.
std::string PirateRaids(int32_t system, const char* opening)
{
    std::string raids;
    for (int32_t n = 1; n <= 20; ++n) {
        const TDataRow& item = NewsItems[n];
        const int32_t faction = item[News::JoinedFaction];
        if (item[News::Present] <= 0 || item[News::DaysLeft] <= 0 || item[News::Type] != NewsType::PirateSuppression ||
            item[News::System2] != system || faction != Player[PlayerF::Faction] || faction < 0 ||
            faction >= FactionSlots)
            continue;
        raids += std::string(opening) + FactionNames[faction][Fac::TextShortName] + " forces in this system.";
    }
    return raids;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

} // namespace

std::string DescribeCampaignSituation(const std::string& attacker, const std::string& defender,
                                      const std::string& systemName, int32_t system, int32_t attackerLevel,
                                      int32_t defenderLevel)
{
    const char* opening = Pick(Openings, Variant(system, SituationOpeningVariant, 10));
    const char* strength =
        Pick(StrengthPool(attackerLevel, defenderLevel), Variant(system, StrengthVariant, 10));
    return Quoted(Named(opening, attacker, defender, systemName) + " " +
                  Named(strength, attacker, defender, systemName));
}

std::string DescribeCampaignNotInvolved(int32_t system)
{
    return Quoted(Pick(NotInvolved, Variant(system, InvolvementVariant, 10)) + std::string(HowToInfluence) +
                  PirateRaids(system, " However with your support pirates have raided "));
}

std::string DescribeCampaignInvolvement(int32_t system, int32_t, int32_t contributions)
{
    // A variant above 2 was left by the not-involved text and opens with nothing.
    const int32_t first = Variant(system, InvolvementVariant, 2);
    const char* opening = first == 1 ? "You have already influenced the campaign. "
                          : first == 2 ? "You´ve already fought in this campaign. "
                                       : "";
    // Every contribution so far destroyed enemy ships, whatever its kind.
    const std::string strike = Pick(EnemyShipsDestroyed, Variant(system, StrikeVariant, 5)) +
                               PirateRaids(system, " Additionally with your support pirates have raided ");
    std::string praise;
    if (contributions <= MostContributions) {
        const ShortPool& pool = contributions < FewContributions    ? KeepGoing
                                : contributions <= ManyContributions ? AFewMore
                                                                     : Hero;
        praise = Pick(pool, Variant(system, EncouragementVariant, 5));
    }
    return Quoted(opening + strike + " " + praise);
}
