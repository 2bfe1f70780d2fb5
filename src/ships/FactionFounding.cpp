// Treason at the governor's: a governor who trusts the captain completely may break away from his
// faction, and the captain founds the own faction with his system as its first.
#include "shell/MessageBoxService.h"
#include "ships/GovernorTalk.h"
#include "ships/OwnFaction.h"
#include "ships/ShipScreensService.h"
#include "simulation/DayStep.h"
#include "simulation/FactionWar.h"
#include "simulation/HiddenLocations.h"
#include "simulation/NewsList.h"
#include "state/Abilities.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/NewsRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/SystemRecord.h"
#include "story/StoryScreenService.h"
#include "trade/TradeScreensService.h"
#include "travel/TravelScreenService.h"

#include <string>

namespace {
// Bribes are taken up to a popularity of 89, and one paid at 89 adds 2 to 6, so money alone can
// carry a governor past this mark.
constexpr int32_t TreasonPopularity = 90;
// Random(90) gives 0 to 89, so the news stays listed for 180 to 269 days.
constexpr int32_t FoundingNewsDaysBase = 180, FoundingNewsDaysSpread = 90;
constexpr int32_t OwnFactionWarmUpTurns = 10;  // the new systems' first turns run at once
constexpr int32_t FoundingDays = 1;

// Every condition must hold at once. The popularity and the owner tested are those of the planet,
// while the capital test looks at the type of the whole system.
bool TreasonPossible(const GovernorTalk& talk)
{
    return talk.Popularity() >= TreasonPopularity && talk.PlanetOwner() != Fac::OwnFaction &&
           StarSystems[talk.system][Sys::Type] < Sys::Capital && Player[PlayerF::WonWar] == 0 &&
           PlayerAbilities[Ability::PirateEmpire] > 0 && Player[PlayerF::Faction] != Fac::OwnFaction;
}

// The news of the founding; returns its index.
int32_t ListFoundingNews(int32_t system, int32_t formerOwner)
{
    // The same index addresses the record in NewsItems and its headline in NewsHeadlines, so both
    // have to be filled for the item that was just pushed.
    const int32_t n = PushNewsItem();
    TDataRow& item = NewsItems[n];
    item[News::Present] = 1;
    item[News::Type] = NewsType::DefectionToCrimeBoss;
    item[News::Day] = GameDate;
    item[News::DaysLeft] = FoundingNewsDaysBase + Random(FoundingNewsDaysSpread);
    item[News::System] = system;
    item[News::JoinedFaction] = Fac::OwnFaction;
    item[News::LeftFaction] = formerOwner;
    NewsHeadlines[n] = PlayerName + ": Founding a new empire!";
    return n;
}

// The own faction comes into being, at war with the Federation and the alien empire.
void EstablishOwnFaction(int32_t capital)
{
    // Sets the captain's allegiance and the faction's own row together. FoundOwnFaction calls this
    // before any system changes hands, so the faction exists by the time HandOverSystem names it
    // as an owner.
    Player[PlayerF::Faction] = Fac::OwnFaction;
    TDataRow& own = Factions[Fac::OwnFaction];
    own[Fac::Exists] = 1;
    FactionNames[Fac::OwnFaction][Fac::TextLongName] = PlayerName + "s empire";
    FactionNames[Fac::OwnFaction][Fac::TextShortName] = PlayerName + "s empire";
    FactionNames[Fac::OwnFaction][Fac::TextLogo] = "PirateEmpireLogo";
    // War is stored once in each side's row, and readers such as the fleet's target search look at
    // the row of one side alone. Both entries must therefore be written, or the war would exist
    // for one party and not for the other.
    for (const int32_t enemy : {Fac::Federation, Fac::Dedivez}) {
        own[Fac::AtWar(enemy)] = 1;
        Factions[enemy][Fac::AtWar(Fac::OwnFaction)] = 1;
    }
    // Relations are likewise kept in both rows. This loop also covers the factions with which no
    // war is declared here.
    for (int32_t f = Fac::Federation; f <= Fac::Dedivez; ++f) {
        own[Fac::Relation(f)] = 0;
        Factions[f][Fac::Relation(Fac::OwnFaction)] = 0;
    }
    own[Fac::CriminalFlag] = 0;
    own[Fac::OwnSide] = Player[PlayerF::Race];
    own[Fac::OwnCapital] = capital;
}

void HandOverSystem(int32_t system)
{
    // The system's owner and the owner of each location are separate fields, and the governor code
    // reads both. Changing one without the other would leave planets answering for the former
    // faction.
    StarSystems[system][Sys::Owner] = Fac::OwnFaction;
    SetUpOwnFactionSystem(system);
    for (int32_t l = 1; l <= LastLocation; ++l) Locations[system][l][Loc::Owner] = Fac::OwnFaction;
    // The attackers give up on a system that has changed sides under them.
    if (StarSystems[system][Sys::Sieged] > 0) {
        // The siege is cleared before the repelled attack is announced. SiegeAttacker is a field
        // of its own and still names the attacker at that point.
        StarSystems[system][Sys::Sieged] = 0;
        AnnounceAttackRepelled(system, StarSystems[system][Sys::SiegeAttacker], Fac::OwnFaction);
    }
}
} // namespace

// The result tells RunEvent whether the subject came up, not whether the captain agreed. Declining
// at either question returns true and ends the talk; false, even after the notice about the
// capital, lets small talk follow.
bool TalkOfTreason(const GovernorTalk& talk)
{
    if (!TreasonPossible(talk)) {
        // Treason crosses the captain's mind only where it is out of reach for the capital's sake.
        if (talk.PlanetOwner() != Fac::OwnFaction && StarSystems[talk.system][Sys::Type] >= Sys::Capital)
            ShellScreens().ShowInformation("Treason", TreasonCapitalNotice);
        return false;
    }
    const std::string portrait = talk.Portrait();
    // Answer 1 is the first button. Whatever else comes back counts as a refusal, and up to the
    // last question nothing in the game state has been changed here.
    if (StoryDecisionsInForce().answerStoryPage({.title = "Treason", .picture = portrait,
                                                 .text = talk.Draw(TalkPool::BreakAway),
                                                 .firstAnswer = "Agree", .secondAnswer = "Disagree"}) != 1) {
        ShellScreens().ShowPictureMessage(portrait, "Treason", TreasonDeclined);
        return true;
    }
    // The answer is not read; the decision falls with the next question.
    ShellScreens().AskWithPicture(portrait, "Treason", TreasonWhatNext, OptionNotOffered, "Start new faction");
    if (ShellScreens().AskWithPicture(portrait, "Treason", TreasonPirateEmpire, "Yes", "No") != 1) {
        ShellScreens().ShowPictureMessage(portrait, "Treason", TreasonLeadDeclined);
        return true;
    }
    FoundOwnFaction(talk.system);
    return true;
}

// Runs the founding in a fixed order: the news is recorded while the old owner is still known, the
// faction is created, the system is handed over, and then the new faction's turns and the day go
// by.
void FoundOwnFaction(int32_t system)
{
    // Read first, because HandOverSystem overwrites the owner and the news needs to name the
    // faction that was left.
    const int32_t formerOwner = StarSystems[system][Sys::Owner];
    const int32_t news = ListFoundingNews(system, formerOwner);
    EstablishOwnFaction(system);
    TravelScreens().UpdateShipsLog();
    TravelScreens().ShowNewsItem(news);
    HandOverSystem(system);
    // The turns come after the handover, so that the system already belongs to the own faction
    // when they run.
    for (int32_t turn = 0; turn < OwnFactionWarmUpTurns; ++turn) UpdateOwnFactionSystems();
    TradeScreens().RefreshPlanetScreen();
    PassGovernorDays(FoundingDays);
    UpdateSpawns();
    TravelScreens().DrawSpawns();
    // Closing the screen comes last. TalkOfTreason then returns true, the band stays within
    // LastTreason, and TalkToGovernor opens no small talk over the closed screen.
    ShipScreens().CloseGovernorScreen();
}
