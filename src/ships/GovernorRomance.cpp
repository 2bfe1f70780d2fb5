// Romance at the governor's: a female captain may get his proposal, a male captain meets his
// daughter at dinner; either can end in a wedding that takes three weeks.
#include "audio/SoundService.h"
#include "shell/MessageBoxService.h"
#include "ships/GovernorDealings.h"
#include "ships/GovernorTalk.h"
#include "ships/ShipScreensService.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "story/StoryScreenService.h"

#include <string>

namespace {
constexpr int32_t Female = 2;
constexpr int32_t RomancePopularity = 70;  // above it
constexpr int32_t LuckInHundred = 50;      // the proposal comes, the flirt succeeds
constexpr int32_t FullPopularity = 100;
constexpr int32_t WeddingDays = 21, DeclinedProposalDays = 1, NotYetDays = 4;

std::string WeddingPicture(int32_t owner)
{
    switch (owner) {
    case Fac::Federation: return "Federation_Wedding.jpg";
    case Fac::OuterRim: return "Outerrim_Wedding.jpg";
    case Fac::Coalition: return "Coalition_Wedding.jpg";
    case Fac::Dedivez: return "Dedivez_Wedding.jpg";
    case Fac::OwnFaction: return Player[PlayerF::Race] == Fac::Dedivez ? "Dedivez_Wedding.jpg" : "Syndicate_Wedding.jpg";
    default: return "";
    }
}

// The governor proposes to a female captain, half of the times the romance comes up.
bool GovernorProposes(const GovernorTalk& talk)
{
    if (Random(100) >= LuckInHundred) return false;
    PlayMarriageAvailableSound();
    const std::string text = talk.opening + " " + talk.Draw(TalkPool::Proposal);
    const int32_t answer = StoryDecisionsInForce().answerStoryPage(
        {.title = "A proposal...", .picture = FactionGovernorPicture(talk.SystemOwner()), .text = text,
         .firstAnswer = "Yes", .secondAnswer = "No"});
    if (answer == 1)
        CelebrateWedding(talk, TalkPool::WeddingOfBride, true);
    else
        PassGovernorDays(DeclinedProposalDays);
    return true;
}

// A male captain dines with the governor's daughter and may flirt with her.
void DinnerWithTheDaughter(const GovernorTalk& talk)
{
    StoryDecisionsInForce().answerStoryPage({.title = "Introducing...", .picture = talk.Portrait(),
                                             .text = talk.opening + " " + DinnerInvitation + " ",
                                             .firstAnswer = "Continue"});
    const std::string daughter = DaughterPicture(talk.SystemOwner());
    if (StoryDecisionsInForce().answerStoryPage({.title = "At dinner", .picture = daughter,
                                                 .text = talk.Draw(TalkPool::Dinner), .firstAnswer = "Flirt",
                                                 .secondAnswer = "Leave"}) != 1)
        return;
    if (Random(100) >= LuckInHundred) {
        StoryDecisionsInForce().answerStoryPage({.title = "Flirting", .picture = daughter,
                                                 .text = talk.Draw(TalkPool::FlirtFailed), .firstAnswer = "Continue"});
        return;
    }
    PlayMarriageAvailableSound();
    const std::string text = talk.Draw(TalkPool::FlirtSucceeded);
    if (ShellScreens().AskWithLargePicture(LargeDaughterPicture(talk.SystemOwner()), "Marriage proposal", text, "Yes",
                                           "Not yet") == 1)
        CelebrateWedding(talk, TalkPool::WeddingOfGroom, false);
    else
        PassGovernorDays(NotYetDays);
}
} // namespace

bool TalkOfRomance(const GovernorTalk& talk)
{
    if (talk.Popularity() <= RomancePopularity || Player[PlayerF::MarriageSystem] != 0 ||
        talk.SystemOwner() != Player[PlayerF::Faction])
        return false;
    if (Player[PlayerF::Gender] == Female) return GovernorProposes(talk);
    DinnerWithTheDaughter(talk);
    return true;
}

void CelebrateWedding(const GovernorTalk& talk, TalkPool weddingPool, bool governorJoinsTheBride)
{
    const int32_t owner = talk.SystemOwner();
    PlayMarriageSound();
    ShellScreens().ShowPictureMessage(WeddingPicture(owner), "Wedding", talk.Draw(weddingPool));
    Player[PlayerF::MarriageSystem] = talk.system;
    Player[PlayerF::SpouseFaction] = owner;
    talk.Popularity() = FullPopularity;
    talk.Wait() = 0;
    // A husband keeps the portrait of the faction he married under, whoever owns the system later.
    if (governorJoinsTheBride) Locations[talk.system][talk.location][Loc::GovernorFaction] = owner;
    ShipScreens().RefreshGovernorScreen();
    PassGovernorDays(WeddingDays);
    ShipScreens().CloseGovernorScreen();
}
