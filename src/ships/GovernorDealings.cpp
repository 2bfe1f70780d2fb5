/*
 * Supplies the governor's pictures and greeting and handles what can be had from him: an amnesty,
 * a family visit and a bribe. All of it works on the ship's present system and location, read anew
 * at each use. The amnesty, the visit and the bribe each repeat their own conditions when called,
 * then check waits or money, and change the records last. The bribe shares its waiting time with
 * the governor talk, and in a system of the captain's own faction it gives way to the management
 * screen.
 */
#include "ships/GovernorDealings.h"

#include "audio/SoundService.h"
#include "shell/MessageBoxService.h"
#include "ships/GovernorConversation.h"
#include "ships/OwnFaction.h"
#include "ships/ShipScreensService.h"
#include "state/Abilities.h"
#include "state/GameData_Character.h"
#include "state/GameData_Economy.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "story/StoryScreenService.h"
#include "travel/TravelScreenService.h"

#include <array>
#include <vector>

namespace {
constexpr int32_t Male = 1, Female = 2;
// Multiplied by the captain's level, so the amnesty costs 20,000 at level 5.
constexpr int32_t AmnestyPricePerLevel = 4000;
// The highest popularity at which a bribe is still taken. The rise is added without a cap: from 89
// it is at most 6, so a bribe ends at 95 at the highest.
constexpr int32_t HighestBribedPopularity = 89;
constexpr int32_t WaitBase = 3, WaitSpread = 4;  // governor and family waits: 3 to 6 days
// In percent. A visit brings a child with a chance of 20 for a childless couple and 10 with five
// children; from ten children on the chance is 0.
constexpr int32_t BabyChanceBase = 20, BabyChancePerChild = 2;
// Each value is the highest rank that still gets its greeting, so ranks 2 and 3 share one, as do 4
// and 5, and 6 and 7. From 8 on the captain is legendary.
constexpr int32_t RankRookie = 1, RankProven = 3, RankRespected = 5, RankHonoured = 7;

int32_t System() { return PlayerShip[Ship::System]; }
// Used as an index into Locations by the helpers below, so they need a ship at an ordinary
// location. At a spawn the value is negative.
int32_t Location() { return PlayerShip[Ship::Location]; }
int32_t SystemOwner() { return StarSystems[System()][Sys::Owner]; }
int32_t PlanetOwner() { return Locations[System()][Location()][Loc::Owner]; }
// Returns a reference, so an assignment writes to the planet's record.
int32_t& Popularity() { return Locations[System()][Location()][Loc::GovernorPopularity]; }
bool AlienCaptain() { return Player[PlayerF::Race] == Fac::Dedivez; }

// The picture follows the faction recorded at the wedding, not the present owner of the system. A
// value outside the factions falls back to the own faction's picture.
std::string WifePicture()
{
    const int32_t faction = Player[PlayerF::SpouseFaction];
    return faction >= Fac::Federation && faction <= Fac::OwnFaction ? DaughterPicture(faction)
                                                                     : DaughterPicture(Fac::OwnFaction);
}

// The short names of the factions the owner is at war with; two are joined by " and the ".
std::string WarList(int32_t owner)
{
    std::vector<std::string> names;
    // Reads the wars from the owner's own row. An empty result means peace, which the callers test
    // to choose another sentence.
    for (int32_t g = Fac::Federation; g <= Fac::OwnFaction; ++g)
        if (g != owner && Factions[owner][Fac::AtWar(g)] > 0) names.push_back(FactionNames[g][Fac::TextShortName]);
    std::string list;
    // Two names read "A and the B", three read "A, B, C". The caller's sentence supplies the "the"
    // before the first one.
    for (size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "" : names.size() == 2 ? " and the " : ", ") + names[i];
    return list;
}

// The own faction and any unknown owner give an empty text; GovernorGreeting then shows the war
// sentence alone.
std::string ForeignGreeting(int32_t owner)
{
    switch (owner) {
    case Fac::Federation: return "We do not negotiate with rebels.";
    case Fac::OuterRim: return "Sometimes the price of freedom has to be paid with blood.";
    case Fac::Coalition: return "Prosperity is a goal worth fighting for, don\u00b4t you think? ";
    case Fac::Dedivez: return "Legal, illegal, what does it matter to those who have guns?";
    default: return "";
    }
}

// Walks up the rank limits and returns at the first that fits, so the order of the tests matters.
// The wars come in twice, as a bare list and as a finished sentence, because the greeting for the
// highest ranks words its own sentence when there is a war.
std::string OwnFleetGreeting(const std::string& wars, const std::string& warSentence)
{
    const int32_t rank = Player[PlayerF::Rank];
    const std::string who = GetRankName(Player[PlayerF::Faction], rank) + " " + PlayerName;
    if (rank <= RankRookie)
        return "Welcome to our fleet " + who + "!" + warSentence +
               " You\u2019ll soon find out that true combat is different than the simulator games you were doing at "
               "the academy!";
    if (rank <= RankProven) return "Good morning " + who + "! You did well so far." + warSentence;
    if (rank <= RankRespected)
        return "Welcome back " + who +
               "! It\u2019s always a pleasure to meet you. I heard about you from fellow captains. You seem to be "
               "doing very good out there!" +
               warSentence;
    if (rank <= RankHonoured) return who + "! I am honoured, Sir! We are all very glad to have you on our side." + warSentence;
    return "It\u2019s the legendary " + who + "! Everyone is speaking about you and your deeds." +
           (wars.empty() ? warSentence : " We are at war with the " + wars + ". I am at your service, Sir!");
}

// Ten ways of handing over the money and ten ways the governor takes it.
const std::array<const char*, 10> BribeNarrations = {
    "You slide a heavy envelope across the governor's desk.",
    "You mention a generous donation to the governor's re-election fund.",
    "You leave a case of credit chips beside the governor's chair.",
    "Over dinner you pass the governor a data chip holding a private account.",
    "You buy a painting from the governor's wife at ten times its worth.",
    "You pay for the new wing of the governor's summer residence.",
    "You lose a game of cards to the governor, and lose it heavily.",
    "Your purser transfers the money to a charity that only the governor runs.",
    "You hand the governor a ticket to a cruise, with the money folded inside.",
    "You settle the governor's gambling debts without a word.",
};
// Drawn independently of the narration, so each reaction has to make sense after any of the ten.
// Together they give 100 stories.
const std::array<const char*, 10> BribeReactions = {
    "He smiles and makes the envelope disappear in a drawer.",
    "He shakes your hand a little longer than usual.",
    "He promises to remember your name.",
    "He calls you a true friend of this planet.",
    "He laughs loudly and orders a bottle of his best wine.",
    "He nods slowly, as if nothing had happened.",
    "He says that his door is always open for you.",
    "He asks after your health with sudden warmth.",
    "He winks and tells you to come again soon.",
    "He thanks you for your generous support of the colony.",
};

// The visit pools: opening, time with the wife, goodbye, and the children.
const std::array<const char*, 5> VisitOpenings = {
    "You stop by at the governor's mansion where your family lives.",
    "You take a shuttle down to your family's home.",
    "Your in-laws' servants open the door of your family's home for you.",
    "You arrive at your family's home with presents from far away systems.",
    "You leave the ship to your first officer and head home.",
};
// These follow any opening and precede any goodbye, and a sentence about the children may come
// directly after them. An entry should therefore neither arrive nor leave.
const std::array<const char*, 5> VisitWifeParts = {
    "Your wife welcomes you with a long embrace.",
    "You and your wife walk through the gardens for hours.",
    "Your wife cooks your favourite dinner.",
    "You spend a quiet evening with your wife on the terrace.",
    "Your wife wants to hear every story of your travels.",
};
const std::array<const char*, 5> VisitGoodbyes = {
    "All too soon duty calls you back to your ship.",
    "The next morning you say goodbye and return to the spaceport.",
    "Your wife makes you promise to come back soon.",
    "With a heavy heart you leave for your ship again.",
    "Refreshed, you return to your crew.",
};
// The leading space belongs to the text, because the sentence is appended directly to the wife's
// part. Without children nothing is appended and no double space appears.
const std::array<const char*, 5> OneChildSentences = {
    " Your child runs into your arms.",
    " You read your child a bedtime story.",
    " Your child wants to see the ship.",
    " You play with your child all afternoon.",
    " Your child has grown since your last visit.",
};

// N comes from the array's type, so the draw always covers the declared size. If a pool had fewer
// entries than declared, the rest would be null pointers and could be drawn.
template <size_t N> const char* Pick(const std::array<const char*, N>& pool) { return pool[Random(N)]; }

// One child has a pool of its own, as the other sentences put a number before the plural. With no
// children the result is empty, and the visit text closes up around it.
std::string ChildrenSentence(int32_t children)
{
    if (children == 1) return Pick(OneChildSentences);
    if (children < 2) return "";
    const std::string count = std::to_string(children);
    switch (Random(3)) {
    case 0: return " You also get to see your " + count + " children.";
    case 1: return " You insist on seeing your " + count + " children, too.";
    default: return " It\u00b4s good to see your " + count + " children as well.";
    }
}

// The rise of popularity that a bribe buys, smaller the better the governor already likes you.
int32_t BribeRise(int32_t popularity)
{
    // The range sets both the spread and the floor. At popularity 25 the rise is 15 to 44, at 50
    // it is 10 to 29, at 65 it is 5 to 14 and at 80 it is 2 to 6. The division truncates, so a
    // range of 5 has a floor of 2.
    const int32_t range = popularity <= 30 ? 30 : popularity <= 60 ? 20 : popularity <= 70 ? 10 : popularity <= 90 ? 5 : 3;
    return Random(range) + range / 2;
}
} // namespace

// The default serves the own faction and every number without a picture of its own, and there the
// captain's race decides between the two versions.
std::string FactionGovernorPicture(int32_t faction)
{
    switch (faction) {
    case Fac::Federation: return "fedgov.jpg";
    case Fac::OuterRim: return "orgov.jpg";
    case Fac::Coalition: return "coalgov.jpg";
    case Fac::Dedivez: return "Dedivez_Governor.jpg";
    default: return AlienCaptain() ? "Dedivez_pirategov.jpg" : "pirategov.jpg";
    }
}

// Unlike the governor's picture this has no general fallback: a number outside the factions gives
// an empty name, and WifePicture checks the range beforehand for that reason.
std::string DaughterPicture(int32_t faction)
{
    switch (faction) {
    case Fac::Federation: return "FedGirl.jpg";
    case Fac::OuterRim: return "OuterrimGirl.jpg";
    case Fac::Coalition: return "Coalgirl.jpg";
    case Fac::Dedivez: return "Dedivezgirl.jpg";
    case Fac::OwnFaction: return AlienCaptain() ? "Dedivezgirl.jpg" : "SyndGirl.jpg";
    default: return "";
    }
}

// Puts the suffix before the extension, so "FedGirl.jpg" becomes "FedGirl_big.jpg". An empty name
// has no extension to find and stays empty.
std::string LargeDaughterPicture(int32_t faction)
{
    std::string picture = DaughterPicture(faction);
    const size_t extension = picture.rfind(".jpg");
    if (extension != std::string::npos) picture.insert(extension, "_big");
    return picture;
}

// The faction recorded for the governor himself takes precedence over the system's owner, so the
// face can differ from the flag. The owner is used when no valid faction is recorded.
std::string GovernorPortrait(int32_t system, int32_t location)
{
    const int32_t own = Locations[system][location][Loc::GovernorFaction];
    return FactionGovernorPicture(own >= Fac::Federation && own <= Fac::OwnFaction ? own
                                                                                  : StarSystems[system][Sys::Owner]);
}

// Builds the greeting in layers, where a later rule replaces the text of an earlier one. The order
// is allegiance, then race, then marriage, so changing it changes who wins.
std::string GovernorGreeting()
{
    const int32_t faction = Player[PlayerF::Faction], owner = SystemOwner();
    const std::string wars = WarList(owner);
    const std::string warSentence = wars.empty() ? " Right now we are not at war. But I am sure not for long."
                                                 : " We are at war with the " + wars + ".";
    std::string greeting;
    if (faction == owner) {
        greeting = owner == Fac::OwnFaction ? "Sir, it\u00b4s great to see you. I am at your command." + warSentence
                                            : OwnFleetGreeting(wars, warSentence);
    } else {
        // A faction of 0 means the captain serves nobody, and he gets the same words from every
        // owner unless a rule below replaces them.
        greeting = faction == 0 ? "I am very busy at the moment and you should be as well, because at war times any "
                                  "healthy men and women should be busy joining the fleet and fight for their country."
                                : ForeignGreeting(owner);
        if (owner != Player[PlayerF::Race] && owner == Fac::Federation)
            greeting = "Well, what can I do for a furball like you? I am very busy at the moment so please speak up.";
        if (owner != Player[PlayerF::Race] && owner == Fac::Dedivez)
            greeting = "What brings a hairless ape to the den of a lion? You seem to be pretty brave for a human.";
        // Added after the two replacements by race, so the war sentence follows whichever greeting
        // was left standing.
        greeting += warSentence;
    }
    // Family ties replace everything so far, the war sentence included. They apply to the whole
    // system, not just to the planet of the in-laws.
    if (Player[PlayerF::MarriageSystem] == System()) {
        if (Player[PlayerF::Gender] == Male)
            greeting = "Your inlaw is happy to see you: \"I am sure my daughter would love if you would stop by today.\"";
        else if (Player[PlayerF::Gender] == Female)
            greeting = "You are married to the governor of this system. He is happy to see you and you spend a "
                       "wonderful time together.";
    }
    return greeting;
}

// The flag is the one kept by the planet's owner, so an amnesty concerns that faction alone; the
// captain also needs the ability for it.
bool AmnestyOffered()
{
    return Factions[PlanetOwner()][Fac::CriminalFlag] >= 1 && PlayerAbilities[Ability::Amnesty] >= 1;
}

int32_t AmnestyPrice() { return Player[PlayerF::Level] * AmnestyPricePerLevel; }

void AskForAmnesty()
{
    // The condition is tested again here, so a call without a standing offer does nothing.
    if (!AmnestyOffered()) return;
    const int32_t price = AmnestyPrice();
    if (!ShellScreens().AskYesNo("Amnesty", "The governor offers you an amnesty for your criminal deeds. For $ " +
                                                std::to_string(price) +
                                                " credits you could be reinstated as a fleet officer."))
        return;
    // The money is checked after the "Yes" and against the price already quoted. A failure leaves
    // both the credits and the flag as they were.
    if (Player[PlayerF::Credits] < price) {
        ShellScreens().ShowInformation("Not enough money",
                                       "Unfortunately you do not have enough money to buy the amnesty!");
        return;
    }
    Player[PlayerF::Credits] -= price;
    TravelScreens().RefreshStatusBars();
    Factions[PlanetOwner()][Fac::CriminalFlag] = 0;
    ShellScreens().ShowInformation(
        "Success", "You buy the amnesty. The criminal flag is lifted. You are a fleet officer once again!");
}

// Any location in the marriage system will do, as the wedding is stored by system. A captain who
// is not male gets no visit, whatever the marriage.
bool FamilyVisitOffered()
{
    return Player[PlayerF::MarriageSystem] == System() && Player[PlayerF::Gender] == Male;
}

void VisitFamily()
{
    if (!FamilyVisitOffered()) return;
    // The wait is kept per location and apart from the governor's, so a visit neither delays a
    // talk or a bribe nor is delayed by one.
    int32_t& wait = Locations[System()][Location()][Loc::FamilyVisitWait];
    if (wait >= 1) {
        ShellScreens().ShowPictureMessage(
            WifePicture(), "Again?",
            "Indeed you have a beautiful wife, however if you really want to spend more time with her "
            "you should consider to retire.");
        return;
    }
    // Set before the birth is drawn, so a visit that ends with a baby starts the wait just as an
    // ordinary one does.
    wait = WaitBase + Random(WaitSpread);
    int32_t& children = Player[PlayerF::Children];
    // The draw gives 0 to 99. With three children the limit is 20 - 6 = 14, so 14 of the 100
    // values bring another child. Once the limit is 0 or less no draw can fall below it.
    if (Random(100) < BabyChanceBase - BabyChancePerChild * children) {
        ++children;
        PlayBabyArrivalSound();
        ShowStoryPage("A baby!", AlienCaptain() ? "Dedivez_Baby.jpg" : "Baby.jpg",
                      "What a surprise! As you stop by to visit your wife she has good news for you! You have become "
                      "a father! Congratulations!");
        return;
    }
    const std::string opening = Pick(VisitOpenings);
    const std::string wife = Pick(VisitWifeParts) + ChildrenSentence(children);
    ShowStoryPage("Visiting...", WifePicture(), opening + " " + wife + " " + Pick(VisitGoodbyes));
}

// Both must hold: the captain serves the own faction and it owns the system. OfferBribe uses this
// to decide between managing and bribing.
bool SystemManagementOffered()
{
    return Player[PlayerF::Faction] == Fac::OwnFaction && SystemOwner() == Fac::OwnFaction;
}

bool BribeAccepted() { return Popularity() <= HighestBribedPopularity; }

// Returns true just when money has changed hands, which is the case BribeStory has words for. On
// every other path the credits and the popularity stay as they were, including when the management
// screen was opened instead.
bool OfferBribe()
{
    if (GovernorRefusesByRace()) return false;
    if (SystemManagementOffered()) {
        // Set before the screen is shown, because the orders given from there, such as those to
        // the fleet, work on ManagedSystem.
        ManagedSystem = System();
        ShipScreens().ShowSystemManagement();
        return false;
    }
    if (!BribeAccepted()) return false;
    // The same field that a talk sets. The wait is tested before the money, so a captain who comes
    // too early hears about that first.
    if (Locations[System()][Location()][Loc::GovernorWait] >= 1) {
        ShellScreens().ShowInformation(
            "Too early...",
            "It\u00b4s too early after your last conversation with the governor. While he would accept "
            "your money, you would propably not be able to increase your popularity. Wait some time and "
            "come back.");
        return false;
    }
    // Taken from the popularity before the rise, so the price belongs to the standing the captain
    // had when he made the offer.
    const int32_t price = GetBribePrice(Popularity());
    if (Player[PlayerF::Credits] < price) {
        ShellScreens().ShowInformation("Not enough money", "Unfortunately you do not have enough money!");
        return false;
    }
    Player[PlayerF::Credits] -= price;
    TravelScreens().RefreshStatusBars();  // the credits shown in space would otherwise lag behind the payment
    // The rise is worked out from the old popularity and then added. From 60 it adds 10 to 29,
    // ending between 70 and 89.
    Popularity() += BribeRise(Popularity());
    Locations[System()][Location()][Loc::GovernorWait] = WaitBase + Random(WaitSpread);
    return true;
}

// Draws afresh at each call, so the text has to be kept if it is needed twice. The first part is
// made a std::string because two C strings cannot be joined with +.
std::string BribeStory() { return std::string(Pick(BribeNarrations)) + " " + Pick(BribeReactions); }
