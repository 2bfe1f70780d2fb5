/*
 * Answers the exploration of a ruled, occupied or unfriendly planet with a short scene on the
 * story screen. ExploreOccupiedPlanet sorts the ship's place into one of four cases by owner,
 * faction, race and system number, and returns false when none fits. The ruler's case picks its
 * text by loyalty and can be repeated at will. The other three draw a random event and then mark
 * the location as explored, so that the next exploration brings only a notice. A choice inside an
 * event selects the follow-up text and has no other effect here.
 */
#include "story/OccupiedPlanets.h"

#include "shell/MessageBoxService.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "story/StoryScreenService.h"
#include "travel/LocationPictures.h"

#include <array>
#include <string>

namespace {

// The player's race is compared with faction numbers, so both races are written as Fac ids.
constexpr int32_t HumanRace = Fac::Federation, AlienRace = Fac::Dedivez;
// Systems 1 to 24 count as human space and 26 upwards as alien space. System 25 is neither, so
// only the ruler's own page can appear there.
constexpr int32_t LastHumanSystem = 24, FirstAlienSystem = 26;
// Counted from 1, like the result of DrawEvent: events 9 to 12, the ones that offer a real choice,
// are the rare ones.
constexpr int32_t FirstRareEvent = 9;

// One event as each side tells it: the occupying Dedivez among human captives, or a human on a
// reconquered Dedivez world among alien captives.
struct Telling {
    // The main page, which carries the event's own answers; prelude and follow-ups offer just
    // "Continue".
    const char* text;
    const char* afterFirst = nullptr;   // the follow-up of a choice, by the answer
    const char* afterSecond = nullptr;
    // Stands last in the braces although it is shown first, so that entries without one can leave
    // it out.
    const char* prelude = nullptr;      // a first screen before the choice
};
// Title and answers are shared by both tellings, so an answer must make sense for either side.
// "N/A" as the second answer leaves that button off the screen.
struct OccupationEvent {
    const char* title;
    const char* firstAnswer;
    const char* secondAnswer;
    Telling alien;
    Telling human;
};

// The position decides how often an event comes up: the first eight are common, the last four
// rare. An entry that is moved or inserted changes these odds, and a new size must also go into
// the rolls of DrawEvent.
const std::array<OccupationEvent, 12> Events = {{
    {"None Shall Pass", "Continue", "N/A",
     {"Two warriors of the garrison bar the spaceport exit. By order of the governor no one leaves the port while "
      "the human vermin still hide in the city."},
     {"Two marines bar the spaceport exit. By order of the governor no one enters the city until the last alien "
      "snipers have been found."}},
    {"Orbital Bombardment", "Continue", "N/A",
     {"Our fleet destroyed the human settlements from orbit when we took this system. Apart from the spaceport there "
      "is nothing left to explore."},
     {"The alien settlements burned under our bombardment when the system was retaken. There is nothing left to "
      "explore beyond the spaceport."}},
    {"Restricted", "Continue", "N/A",
     {"Signs in every corridor confine all personnel to the spaceport. Humans have attacked those who went further."},
     {"Signs in every corridor confine all personnel to the spaceport. The aliens still ambush anyone who goes "
      "further."}},
    {"Alert", "Continue", "N/A",
     {"Sirens wail as a squad of our marines hurries through the spaceport. An officer tells you to stay inside "
      "until the alert is over."},
     {"Sirens wail as marines hurry through the spaceport. An officer orders you to stay inside until the alert is "
      "over."}},
    {"Announcement", "Continue", "N/A",
     {"A voice on the loudspeakers announces that all spaceport exits are closed until further notice."},
     {"A voice on the loudspeakers announces that all spaceport exits are closed until further notice."}},
    {"Terrorism", "Continue", "N/A",
     {"The human resistance has sworn to drive us out. Three of our soldiers went missing last night; you decide "
      "not to leave the spaceport."},
     {"The alien resistance has sworn to drive us out. Two of our technicians disappeared yesterday; you decide not "
      "to leave the spaceport."}},
    {"Bombardment", "Continue", "N/A",
     {"Explosions shake the city as the humans attack our positions. You stay at the spaceport and wait."},
     {"Explosions shake the city as the aliens strike at our positions. You stay at the spaceport and wait."}},
    {"Tenuous Rule", "Continue", "N/A",
     {"The humans of this world have not accepted their new masters. Hatred follows you everywhere, and you soon "
      "return to your ship."},
     {"The aliens of this world have not accepted our rule. Their stares follow you everywhere, and you soon "
      "return to your ship."}},
    {"The Prisoner", "Give him water", "Call the guards",
     {"Behind the fence of a holding area a human captive begs you for water.",
      "When no one is looking you pass him your water bottle. He hides it and nods his thanks.",
      "The guards drag the captive away and punish him for speaking to a warrior."},
     {"Behind the fence of a holding area an alien captive begs you for water.",
      "When no one is looking you pass him your water bottle. He hides it and bows his head.",
      "The guards drag the captive away and punish him for speaking to a visitor."}},
    {"Mother and Child", "Give him water", "Call the guards",
     {"A human mother sits in the dust of the holding area, her child in her arms. The child is thirsty.",
      "You share your rations with them. The mother watches you in silence.",
      "You call for the guards and walk on without looking back."},
     {"An alien mother crouches in the holding area with her cub. The cub is weak with thirst.",
      "You share your rations with them. The mother watches you in silence.",
      "You call for the guards and walk on without looking back."}},
    {"Guard Duty", "Release the prisoners", "Leave them",
     {"Human captives look at you from behind the bars, and the key hangs at the guard's belt.",
      "You take the key and open the doors. The captives vanish into the night before the guard wakes up.",
      "You leave them where they are. Nothing happens.",
      "You pass a holding area. Its only guard dozes in the heat."},
     {"Alien captives look at you from behind the bars, and the key hangs at the guard's belt.",
      "You take the key and open the doors. The captives vanish into the night before the guard wakes up.",
      "You leave them where they are. Nothing happens.",
      "You pass a holding area. Its only guard dozes in the heat."}},
    {"Prisoner Transport", "Warn the guards", "Let him go",
     {"A human captive jumps from a prisoner transport and runs past you towards the city.",
      "Your warning comes in time: the guards catch him again at the gate.",
      "You look the other way. He runs and is gone."},
     {"An alien captive jumps from a prisoner transport and runs past you towards the city.",
      "Your warning comes in time: the guards catch him again at the gate.",
      "You look the other way. He runs and is gone."}},
}};

// Group 4: a Dedivez visitor without a side on a human world.
constexpr std::array<std::pair<const char*, const char*>, 3> VisitorEvents = {{
    {"Dark Looks", "The humans at the spaceport stare at you with open hatred. No one will speak to a Dedivez."},
    {"Denied", "A human guard at the spaceport exit refuses to let you out. \"Not your kind,\" he says."},
    {"Signs", "Notices everywhere at the spaceport say what a Dedivez visitor may not do. There is little left."},
}};

// Group 1: the ruler's own planets by the system's loyalty.
std::string OwnEmpireText(int32_t loyalty)
{
    // Loyalty up to 30 brings the threats, 31 to 70 the tense motorcade, 71 to 100 the
    // festivities. The tests run upwards, so each one relies on the earlier bands having returned
    // already.
    if (loyalty < 31)
        return "Your security staff forbids you to leave the starport: there have been threats against your life.";
    if (loyalty <= 70)
        return "Your motorcade rides through the city past worried and hostile faces. The tension rises, and your "
               "guards cut the ride short.";
    if (loyalty <= 100) return "The people celebrate the festivities held in your honour and cheer their ruler.";
    return "";
}

// Returns an event number from 1 to 12. A rare first roll is rolled again once, and the second
// roll stands whatever it is. With even rolls a rare event needs 4/12 and then 1/12, which makes
// 1/36, while a common one gets 1/12 + 1/36 = 1/9.
int32_t DrawEvent()
{
    int32_t e = Random(12) + 1;
    if (e >= FirstRareEvent) e = Random(12) + 1;
    return e;
}

// Shows one to three pages in a row, all with the same title and picture: the prelude if there is
// one, the main page, and the follow-up if the telling has one.
void PlayOccupationEvent(const OccupationEvent& event, const Telling& telling, const std::string& picture)
{
    if (telling.prelude)
        StoryDecisionsInForce().answerStoryPage({event.title, picture, telling.prelude, "Continue", "N/A"});
    const int32_t answer = StoryDecisionsInForce().answerStoryPage(
        {event.title, picture, telling.text, event.firstAnswer, event.secondAnswer});
    // Events without a choice end here. A telling that sets afterFirst must set afterSecond too,
    // because either may be shown below.
    if (!telling.afterFirst) return;
    // Only answer 1 leads to the first follow-up. A page closed without an answer gives 0 and is
    // told like the second choice.
    StoryDecisionsInForce().answerStoryPage(
        {event.title, picture, answer == 1 ? telling.afterFirst : telling.afterSecond, "Continue", "N/A"});
}

} // namespace

bool ExploreOccupiedPlanet()
{
    const int32_t s = PlayerShip[Ship::System], l = PlayerShip[Ship::Location];
    // Slot 0 is turned down as well as numbers past the tables, before anything is indexed with
    // them.
    if (s < 1 || s >= SystemSlots || l < 1 || l >= LocationSlots) return false;
    TDataRow& location = Locations[s][l];
    const int32_t owner = StarSystems[s][Sys::Owner];
    const int32_t faction = Player[PlayerF::Faction], race = Player[PlayerF::Race];
    const std::string picture = GetPlanetScenePicture(location);

    // Tested before the race cases, so a ruler of any race gets this page. It returns without
    // touching the explored mark.
    if (faction == Fac::OwnFaction && owner == Fac::OwnFaction) {
        StoryDecisionsInForce().answerStoryPage({LocationTexts[s][l][Loc::TextName], picture,
                                                 OwnEmpireText(StarSystems[s][Sys::Loyalty]), "Continue", "N/A"});
        return true;
    }
    const bool humanSpace = s <= LastHumanSystem, alienSpace = s >= FirstAlienSystem;
    // The player's faction plays no part for occupier and liberator; race, owner and region
    // decide.
    const bool occupier = race == AlienRace && owner == Fac::Dedivez && humanSpace;
    const bool liberator = race == HumanRace && owner == Fac::Federation && alienSpace;
    // Cannot overlap with the other two: the occupier needs a Dedivez owner, the liberator alien
    // space.
    const bool visitor = race == AlienRace && (faction == 0 || faction == Fac::OwnFaction) &&
                         owner == Fac::Federation && humanSpace;
    if (!occupier && !liberator && !visitor) return false;

    // A reference into the Locations table, so the assignment at the end is what later
    // explorations find.
    int32_t& explored = location[Loc::OccupationExplored];
    // The notice still counts as handled: the function returns true, and the planet's own story
    // stays away.
    if (explored == 1) {
        ShellScreens().ShowInformation("N/A",
                                       "You have already seen what there is to see on this planet. Explore a different "
                                       "planet or return at a later time.");
    } else if (visitor) {
        // The roll of 0 to 2 indexes the table directly, so it has to match the table's size.
        const auto& [title, text] = VisitorEvents[Random(3)];
        StoryDecisionsInForce().answerStoryPage({title, picture, text, "Continue", "N/A"});
    } else {
        // DrawEvent counts from 1 and the array from 0: event 9 is Events[8], "The Prisoner".
        const OccupationEvent& event = Events[DrawEvent() - 1];
        PlayOccupationEvent(event, occupier ? event.alien : event.human, picture);
    }
    explored = 1;
    return true;
}
