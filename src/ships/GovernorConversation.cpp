/*
 * Runs one talk with the governor of the place where the ship stands. TalkToGovernor passes the
 * refusal by race and the waiting time, then draws a number that RunEvent maps to an event; an
 * event that cannot take place reports so, and small talk fills in. A GovernorTalk carries the
 * place and the opening text through all of this, and its accessors work straight on the
 * location's record. The opening must be drawn before an event runs, since the events begin their
 * pages with it.
 */
#include "ships/GovernorConversation.h"

#include "audio/SoundService.h"
#include "shell/MessageBoxService.h"
#include "ships/GovernorDealings.h"
#include "ships/GovernorTalk.h"
#include "ships/ShipScreensService.h"
#include "simulation/DayStep.h"
#include "simulation/WorldMessages.h"
#include "state/GameData_Character.h"
#include "state/Money.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "story/StoryScreenService.h"
#include "travel/TravelScreenService.h"

#include <string>

namespace {
constexpr int32_t Female = 2;
// The two limits are tested differently: 70 itself is not yet favoured, while 60 is already
// friendly.
constexpr int32_t FavouredPopularity = 70;     // above it the staff knows the captain
constexpr int32_t FriendlyPopularity = 60;     // from it on tips and offers; below it a talk may raise it
// The draws stop short of their bounds, so the wait is 3 to 6 days and a talk raises the
// popularity by 0 or 1.
constexpr int32_t WaitBase = 3, WaitSpread = 4, TalkPopularityGain = 2;
constexpr int32_t EventDraw = 140;
// The draw gives 0 to 139. That makes 31 values for the treasure tip (0 to 30), 20 for romance (31
// to 50), 30 for droids (51 to 80), 20 for joining (81 to 100), 20 for treason (101 to 120) and 19
// for small talk (121 to 139).
constexpr int32_t LastTreasureTip = 30, LastRomance = 50, LastDroidOffer = 80, LastJoinOffer = 100,
                  LastTreason = 120;
constexpr int32_t FailedEvent = 1000;          // any band above LastTreason ends in small talk
constexpr int32_t FewestDroids = 2, DroidSpread = 5, DroidPrice = 10'000;

// Needs a friendly governor and a treasure fleet that has a system. Both are tested before a page
// is shown, so after a false the small talk can still use the unspent opening.
bool TalkOfTreasureFleet(const GovernorTalk& talk)
{
    const int32_t fleetSystem = Player[PlayerF::TreasureFleetSystem];
    if (talk.Popularity() < FriendlyPopularity || fleetSystem <= 0) return false;
    // A planet of the Federation draws a tip from the pool; under other owners the fixed text is
    // used.
    const std::string middle =
        talk.PlanetOwner() == Fac::Federation ? talk.Draw(TalkPool::TreasureTip) : TreasureTipWithoutSystem;
    StoryDecisionsInForce().answerStoryPage({.title = "Treasure fleet", .picture = talk.Portrait(),
                                             .text = talk.opening + " " + middle + " ", .firstAnswer = "Continue"});
    return true;
}

// Once the offer has been made the event counts as held, so rejecting it or lacking the money also
// returns true and no small talk follows.
bool TalkOfBattleDroids(const GovernorTalk& talk)
{
    if (talk.Popularity() < FriendlyPopularity) return false;
    const std::string middle = talk.Draw(TalkPool::DroidOffer);
    // Random(5) gives 0 to 4, so 2 to 6 droids are offered, for 20,000 to 60,000 credits.
    const int32_t droids = FewestDroids + Random(DroidSpread);
    const int32_t price = droids * DroidPrice;
    const std::string text = talk.opening + " " + middle + " (Buy " + std::to_string(droids) +
                             " battle droids for " + FormatMoney(price) + " credits?).";
    if (StoryDecisionsInForce().answerStoryPage({.title = "Battle droids", .picture = talk.Portrait(), .text = text,
                                                 .firstAnswer = "Buy", .secondAnswer = "Reject"}) != 1)
        return true;
    if (Player[PlayerF::Credits] < price) {
        ShellScreens().ShowInformation("Not enough money!", "Unfortunately you do not have enough money.");
        return true;
    }
    // The price worked out for the offer is reused, so the captain pays what the page named.
    Player[PlayerF::Credits] -= price;
    TravelScreens().RefreshStatusBars();  // the credits shown in space would otherwise lag behind the payment
    PlayerShip[Ship::BattleDroids] += droids;
    ShellScreens().ShowPictureMessage("Crew_Droid.jpg", "Droids!",
                                      "You add " + std::to_string(droids) + " battle droids to you crew.");
    return true;
}

// The offer is skipped when the system already belongs to the captain's faction. The faction he
// would join is the planet's owner, which is a separate field from the system's owner.
bool TalkOfJoiningTheFaction(const GovernorTalk& talk)
{
    if (talk.SystemOwner() == Player[PlayerF::Faction]) return false;
    const int32_t faction = talk.PlanetOwner();
    const std::string text = talk.opening + " You talk about your future and he makes you an interesting offer." +
                             " If you swear an oath to serve the " + FactionLongName(faction) +
                             ", you could join the fleet as an officer with a rank equivalent to your previous "
                             "experience. Do you accept his offer?";
    if (StoryDecisionsInForce().answerStoryPage({.title = "Join faction?", .picture = talk.Portrait(), .text = text,
                                                 .firstAnswer = "Yes", .secondAnswer = "No"}) != 1)
        return true;
    // The rank number is carried over unchanged; the message looks up what that number is called
    // in the new faction. The governor's screen is refreshed afterwards because the allegiance has
    // changed.
    Player[PlayerF::Faction] = faction;
    ShellScreens().ShowInformation("Joined faction!", "You have joined the " + FactionLongName(faction) +
                                                          ". You are granted the rank of " +
                                                          GetRankName(faction, Player[PlayerF::Rank]) + ".");
    ShipScreens().RefreshGovernorScreen();
    return true;
}

// Serves both the draws above LastTreason and the events whose condition failed.
void SmallTalk(const GovernorTalk& talk)
{
    const std::string middle = talk.Draw(TalkPool::SmallTalk);
    const std::string closing = talk.Draw(TalkPool::Closing);
    StoryDecisionsInForce().answerStoryPage({.title = "Conversations...", .picture = talk.Portrait(),
                                             .text = talk.opening + " " + middle + " " + closing,
                                             .firstAnswer = "Continue"});
}

// How the captain gets in: a later rule draws again in place of the earlier one.
std::string DrawOpening(const GovernorTalk& talk)
{
    // The rules run from weakest to strongest: favour, then a criminal flag, then marriage. A
    // captain at popularity 80 who is wanted by the planet's owner gets the criminal opening, and
    // in the system he married into he gets the family one regardless.
    std::string opening = talk.Draw(TalkPool::BaseOpening);
    if (talk.Popularity() > FavouredPopularity) opening = talk.Draw(TalkPool::FavouredOpening);
    if (Factions[talk.PlanetOwner()][Fac::CriminalFlag] > 0) opening = talk.Draw(TalkPool::CriminalOpening);
    if (Player[PlayerF::MarriageSystem] == talk.system)
        opening = talk.Draw(Player[PlayerF::Gender] == Female ? TalkPool::HusbandOpening : TalkPool::FatherInLawOpening);
    return opening;
}

// The event of the drawn band; FailedEvent when its condition does not hold.
int32_t RunEvent(const GovernorTalk& talk, int32_t band)
{
    bool ran = true;
    if (band <= LastTreasureTip)
        ran = TalkOfTreasureFleet(talk);
    else if (band <= LastRomance)
        ran = TalkOfRomance(talk);
    else if (band <= LastDroidOffer)
        ran = TalkOfBattleDroids(talk);
    else if (band <= LastJoinOffer)
        ran = TalkOfJoiningTheFaction(talk);
    else if (band <= LastTreason)
        ran = TalkOfTreason(talk);
    return ran ? band : FailedEvent;
}
} // namespace

int32_t GovernorTalk::SystemOwner() const { return StarSystems[system][Sys::Owner]; }
int32_t GovernorTalk::PlanetOwner() const { return Locations[system][location][Loc::Owner]; }
// A const talk can still hand out a writable reference, because the value lives in the global
// Locations table and not in the talk. Assigning through it changes the planet's record at once.
int32_t& GovernorTalk::Popularity() const { return Locations[system][location][Loc::GovernorPopularity]; }
int32_t& GovernorTalk::Wait() const { return Locations[system][location][Loc::GovernorWait]; }
std::string GovernorTalk::Portrait() const { return GovernorPortrait(system, location); }

// Fills in the values a text of the pool may mention. The treason texts name the planet's owner,
// the faction to be left; the other pools name the system's owner.
std::string GovernorTalk::Draw(TalkPool pool) const
{
    const bool planetFaction = pool == TalkPool::BreakAway;
    const int32_t fleetSystem = Player[PlayerF::TreasureFleetSystem];
    return DrawTalkText(pool, {.factionName = FactionLongName(planetFaction ? PlanetOwner() : SystemOwner()),
                               .playerName = PlayerName,
                               .systemName = SystemName(fleetSystem),
                               .alienOwner = SystemOwner() == Fac::Dedivez});
}

// Advances the calendar one full day step at a time; with 0 or fewer days nothing happens.
void PassGovernorDays(int32_t days)
{
    for (int32_t day = 0; day < days; ++day) AdvanceDay();
}

// Shows the refusal itself, so a caller that gets true has nothing left to say and simply stops.
bool GovernorRefusesByRace()
{
    const int32_t system = PlayerShip[Ship::System], race = Player[PlayerF::Race];
    const int32_t owner = StarSystems[system][Sys::Owner];
    // Captain's race and system owner share one numbering, which is why they can be compared
    // directly.
    if (owner == race || owner == Fac::OwnFaction) return false;
    ShellScreens().ShowPictureMessage(
        GovernorPortrait(system, PlayerShip[Ship::Location]), "No negotiations",
        std::string("The governor puts it in very clear words that he does not negotiate with ") +
            (race == Fac::Federation ? "\"hairless apes\"" : "\"furballs\"") +
            " and if there is not anything else you should be better on your way.");
    return true;
}

// The race is checked first, so a refused captain neither starts a wait nor gains popularity. A
// talk that comes too soon also ends before either is touched.
void TalkToGovernor()
{
    PlayButtonSound();
    if (GovernorRefusesByRace()) return;
    GovernorTalk talk{.system = PlayerShip[Ship::System], .location = PlayerShip[Ship::Location]};
    talk.opening = DrawOpening(talk);
    if (talk.Wait() > 0) {
        ShellScreens().ShowPictureMessage(talk.Portrait(), "Again?", talk.Draw(TalkPool::TooSoon));
        return;
    }
    // Set before the event, so the wait runs whatever the captain answers. A bribe tests and sets
    // the same field, so a talk delays the next bribe and a bribe the next talk.
    talk.Wait() = WaitBase + Random(WaitSpread);
    // A governor who does not like the captain yet may warm to the talk itself, before its event is drawn.
    if (talk.Popularity() < FriendlyPopularity) talk.Popularity() += Random(TalkPopularityGain);
    // Called once the wait and the popularity have changed. A governor raised from 59 to 60 just
    // above already counts as friendly for the event that follows.
    ShipScreens().RefreshGovernorScreen();
    // Small talk follows for a draw of 121 to 139 and for FailedEvent; an event that took place
    // returns its band, at most 120, and ends the talk.
    if (RunEvent(talk, Random(EventDraw)) > LastTreason) SmallTalk(talk);
}
