/*
 * Words a combat event for the player in two independent ways: a randomly narrated paragraph, and
 * a fixed explanation with its picture. The narration chooses a speaker and a place by ship size,
 * then fills them into a drawn alert line and into a drawn line of the event's own table. The
 * explanation and the picture come from one row looked up by event type. Both ways turn the
 * traitor into a computer virus on small ships, but the narration takes the size from its caller
 * and the lookup reads PlayerShip, so they agree only when both mean the same ship.
 */
#include "combat/CombatEventNarration.h"

#include "combat/CombatState.h"
#include "state/GameData_Ships.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/ShipRecord.h"

#include <array>
#include <cctype>

namespace {

// From this size on the ship has a bridge and a crew to report; smaller ships a cockpit and a computer.
constexpr int32_t CrewedShipSize = 3;
// Counted from 1: the shouted "It's a trap!" line of Ambush, which stands at index 3. Whoever
// reorders that table must change this number too, or a small ship could get the shouted line.
constexpr int32_t AmbushTrapText = 4;

// "{s}" stands for the speaker, "{p}" for the place.
constexpr std::array<const char*, 25> AlertLines = {
    "Laser beams originating from the enemy ship zip frighteningly close by and an alert starts sounding.",
    "\"Warning! Warning!\" your computer blares at you with a nasty signal tone.",
    "The ship alert goes off once more and you wonder whether it will eventually turn you deaf.",
    "Just as the first laser beams zip by, {s} alerts you to a problem.",
    "Suddenly, {s} informs you of a problem.",
    "An alert sounds, bringing a problem to your attention.",
    "Another - even more urgent - alert sounds, drowning out the blaring battle stations alarm.",
    "A new problem - that´s what {s} keeps telling you, while you try to find a solution to the last one.",
    "A red light flashes on your display and alerts you to a new problem.",
    "You shout in surprise as {s} informs you about a new issue.",
    "Your attention is drawn to a red light on your display.",
    "You are concentrating on the enemy ship closing in and almost miss a new alert.",
    "An alert goes off. You bark an order at {s} asking for a report.",
    "You are reminded that not all news is good news as + {s} informs you of a new problem.",
    "As if you didn´t have enough problems with the incoming enemy ship, {s} tells you of a new problem.",
    "You casually check your scanners as you approach the enemy ship.",
    "A routine scan informs you of a problem ahead.",
    "You are alerted by {s} to a new problem.",
    "The {p} is filled with the harsh blare of an alert sounding.",
    "The alarms grow in intensity as a barrage of laser beams from the enemy ship flash dangerously close by.",
    "\"What now?\" you sigh, as {s} reports another problem.",
    "The {p} lighting changes colour as another alert sounds.",
    "You thought you´d heard every warning alarm on this ship by now, but it seems another one has just sounded.",
    "Just when you thought it couldn´t get any worse, you are alerted to a new problem.",
    "A discordant riot of klaxons fills the {p} as a new alert starts sounding.",
};

using EventTexts = std::array<const char*, 10>;

// Each event table needs all ten strings. std::array fills a short list up with null pointers, and
// Fill would read through one as soon as its index is drawn; an eleventh string does not compile.
const EventTexts LongRange = {
    "Although the distance to the enemy ship is still great, the enemy has opened fire. He must be equipped with long-range weaponry, otherwise why would he waste his energy like that?",
    "A direct hit shakes the {p}, although {s} insisted only seconds ago that the enemy was not yet in range.",
    "Against all common doctrine the enemy opens fire from a great distance. His long-range guns seem to reach you well enough.",
    "Bright beams streak towards you from a ship almost out of firing range. The enemy obviously carries long-range weapons.",
    "\"Attention!\" {s} shouts. \"The enemy is firing on us from long range!\"",
    "In a quick debriefing {s} tells you that the enemy´s guns reach much farther than your own. You will have to close the distance.",
    "Energy beams zip close by your ship, fired from a distance you would never have thought possible.",
    "The enemy ship is little more than a dot on your scanner, yet its shots are already splashing against your shields.",
    "You watch the enemy open fire from far away. His long-range weaponry gives him the first word in this fight.",
    "{s} reports long-range fire from the enemy. You will have to survive his volleys until you get into range yourself.",
};
// In the fourth line the speaker stands inside the sentence and stays lower-case: a small ship
// reads "you order the computer, and soon the enemy ship fills your whole display".
const EventTexts CloseQuarters = {
    "You and the enemy turn around each other at close quarters, each trying to get the first clear shot.",
    "The enemy fires his afterburners and closes in on you faster than you expected.",
    "An early manouver brings you close to the enemy ship - so close that you can see the old paint on the enemy ship coming off in flakes. You know that at this distance neither party has any chance to react to gunfire or missile launches.",
    "\"Bring us closer!\" you order {s}, and soon the enemy ship fills your whole display.",
    "The enemy moves in as if he wanted to ram you. At this range every shot will hit.",
    "Your scanners show the enemy at extreme close range. There will be no time to dodge anything.",
    "The enemy opens a point-blank barrage and you answer in kind. This will be a short and brutal fight.",
    "Emergency evasive manouvers are all that keep you from colliding with the enemy ship.",
    "{s} reports that the enemy is so close that your missile warning systems are useless.",
    "The two ships drift past each other at close quarters, guns blazing.",
};
// The first line opens with the speaker, which Fill capitalises because nothing stands before it:
// "The computer alerts you to an asteroid field around you." In the ninth the speaker follows a
// closing quotation mark and stays lower-case.
const EventTexts Asteroids = {
    "{s} alerts you to an asteroid field around you. You wonder how long your shields will stand the rocks.",
    "The enemy is either dumb or bold enough to fight you right in the middle of an asteroid field.",
    "Your ship is hit by a rock that your scanner had taken for radar dirt. You are in an asteroid field!",
    "\"Full reverse!\" you shout as a cluster of asteroids appears right ahead.",
    "A proximity alert warns you of the asteroids drifting all around the battle zone.",
    "Only a desperate or a foolish enemy would attack you among these asteroids. Either way, the rocks will hurt both of you.",
    "Something collides with your hull and {s} quickly plots a course out of the worst of the asteroid field.",
    "Dark shapes move against the stars: asteroids, hundreds of them, all around you.",
    "\"Incoming asteroid!\" {s} announces, just before the rock bounces off your shields.",
    "The {p} shakes as small asteroids pound against your shields.",
};
// In the sixth line the speaker follows a full stop and a space, so it gets its capital in the
// middle of the text: "Your helmsman identifies it as a space mine".
const EventTexts Mines = {
    "The mine alarm signal is deafening as the nearby minefield is detected. Even worse than asteroids, a field full of self-propelled and target-seeking space mines are a serious threat.",
    "Luckily you notice the minefield in time. Still, the mines are drifting towards you.",
    "A mine explodes close by and the shock wave rattles your ship.",
    "A stray laser blast sets off a mine, and the explosion lights up the whole battle zone.",
    "The {p} is lit up by the flash of an exploding mine.",
    "A proximity alarm goes off on a small metallic object. {s} identifies it as a space mine - and there are many more.",
    "Your scanner fills with red lights: you have flown right into a minefield.",
    "{s} warns you that the area is mined. Every manouver could be your last.",
    "Target-seeking mines start moving towards both ships. This fight just became a lot more dangerous.",
    "The enemy seems to have lured you into a minefield. You will have to watch every move.",
};
// Only the sixth line has a placeholder; the others pass through Fill unchanged and read the same
// on ships of every size.
const EventTexts SpaceNebula = {
    "Your ship enters a strangely colored space nebula, the electromagnetic interference providing you with cover. The enemy ship shortly disappears from your scanners as well. This is going to be an interesting fight...",
    "A space nebula ahead offers welcome cover. Your sensors and his will be nearly blind in there.",
    "The colours of the nebula dance on your display, and the enemy ship becomes a faint shadow.",
    "All scanner signals disappear as your ship drifts into a space nebula.",
    "The enemy heads into a nearby nebula and you follow him. Neither of you will be able to aim well in there.",
    "{s} reports that your scanners are inoperative inside the nebula.",
    "The electromagnetic interference of the nebula makes your targeting computer useless.",
    "Glowing gas surrounds your ship. Missiles will have a hard time finding any target here.",
    "The nebula swallows both ships. You will have to fight by eye.",
    "Static fills your displays as you enter the nebula, and the enemy vanishes into the haze.",
};
// A text must bring the article for the place, as in "The heat in the {p}", because the inserted
// word is a bare "bridge" or "cockpit". The speaker comes with its own article or possessive.
const EventTexts ShieldDrop = {
    "Your first hit must have struck something vital: the enemy´s shields have dropped. One more hit should finish him!",
    "The heat in the {p} is rising after your salvo, but it was worth it: the enemy´s shields are gone.",
    "The enemy seems to have technical problems. His shields flicker and drop.",
    "A fluke hit has knocked out the enemy´s shield generator.",
    "Your salvo overloads the enemy´s shield generators. He is wide open!",
    "Your scanner shows no shields on the enemy ship at all.",
    "{s} reports that the enemy´s shields have collapsed.",
    "With a flash the enemy´s shields fail. Now is the time to strike.",
    "\"His shields are down!\" {s} shouts triumphantly.",
    "The enemy´s shields drop to nothing after a lucky hit on his power couplings.",
};
// The lines at indexes 3 and 5 open with the speaker. Write such a placeholder in lower case all
// the same: Fill supplies the capital, and "{S}" would be printed as it stands.
const EventTexts ShieldCodes = {
    "Your ship´s computer was able to decode the enemy´s shield frequencies. By reprogramming your missiles to those codes, you can penetrate the enemy´s shields and destroy him with one missile!",
    "Your missiles have been recalibrated to the enemy´s shield frequency. One hit could be enough.",
    "The decoder software you bought has finally paid off: the enemy´s shield codes are yours.",
    "{s} has identified the frequency of the enemy´s shields. Your missiles will cut right through them.",
    "With the enemy´s shield codes loaded, your missiles will cut through his shields like through butter.",
    "{s} has identified a weakness in the enemy´s shield pattern that your missiles can exploit.",
    "The enemy´s shield frequencies show up on your display. A single missile could end this fight.",
    "Your computer cracks the enemy´s shield codes just in time for the battle.",
    "\"Got his shield codes!\" {s} reports. Your missile racks are reprogrammed at once.",
    "The enemy has not changed his shield codes for a long time, and your computer recognises them.",
};
const EventTexts SunEruptions = {
    "Your electronics blink out for a moment as an EMP field from the nearby sun washes over your ship.",
    "A warning bell alerts you to a mighty solar eruption heading your way. Its first waves have already reached your ship and your computer display flickers.",
    "A wall of flame erupts from the local sun and races towards the battle zone.",
    "You lose power for a few seconds as a solar eruption sweeps over your ship.",
    "The enemy´s shields flicker under the force of a solar eruption - and so do yours.",
    "The lights in the {p} flicker as the sun erupts once more.",
    "Just as you order to open fire, the power fails under a wave of solar radiation.",
    "{s} warns you of heavy solar eruptions. Your electronics will not like this.",
    "The local sun is in turmoil, and its eruptions send EMP waves through the battle zone.",
    "Bright flares leap from the sun and your instruments go haywire.",
};
// The explanation of this event says the enemy was damaged before the fight, so a new line has to
// describe old damage and not the effect of the player's shots.
const EventTexts Advantage = {
    "Your scanners report that the enemy ship is badly damaged, possibly due to a former battle or a flight through an asteroid field. In any event, you believe one or two broadsides will be enough to see the enemy sucking void!",
    "Blast damage and smoke cover the enemy´s hull. He has obviously been in a fight already.",
    "The enemy seems to be on his way to a repair dock. His ship is in a bad state.",
    "The enemy ship is sluggish in its manouvers; it must be damaged.",
    "{s} points out the dented armour on the enemy ship. He will not take much more.",
    "Your scanners show that the enemy´s shields are far from full. Someone got to him before you did.",
    "The enemy ship is trailing debris. This should be an easy fight.",
    "{s} reports heavy damage on the enemy ship.",
    "Scorch marks all over the enemy´s hull tell you that he has already lost one fight today.",
    "The enemy´s engines sputter. He is in no shape for a long battle.",
};
// Here the order matters: index 3 is the shouted line that AmbushTrapText points to, and index 0
// replaces it on small ships, so the first line must do without a crew.
const EventTexts Ambush = {
    "As you watch a couple of blips appearing on your scanner, closing in very fast, you realise that this is an ambush! You will have to fight for your life - or run for it.",
    "While you close on your target, laser beams come at you from the wrong direction. It is an ambush!",
    "Several blips emerge from a nearby nebula and close in on you. You have been ambushed.",
    "\"It´s a trap!\" {s} shouts. \"Dozens of fighters closing fast!\"",
    "{s} reports new fighters joining the enemy. This was planned.",
    "Klaxons sound across the {p} as more enemy ships appear on your scanner.",
    "Blips you had taken for inert debris flare into life and head straight for you.",
    "A volley glances off your port shields - from a ship you had not even seen. An ambush!",
    "The enemy was waiting for you. More ships appear out of nowhere.",
    "You realise too late that the enemy has lured you into an ambush.",
};
// The seventh line names the speaker three times. The speaker is drawn once per description, so
// all three repeat the same one, as the time loop needs.
const EventTexts SpaceTimeDisturbance = {
    "Suddenly you see yourself as a child in your parents´ kitchen. Then the vision is gone and the battle is back.",
    "For a moment you are standing in front of your school on your very first school day. A space/time disturbance!",
    "The {p} fades and you find yourself in a hospital room you remember all too well. Then reality returns.",
    "You see ancient raiders landing on a coast, swords in hand, before the vision fades into the battle again.",
    "For a strange moment you sit by a fireside in the middle of the {p}.",
    "Everything stops. The enemy, your crew, the laser beams - all frozen in time. Then it all moves on.",
    "\"Enemy ahead!\" {s} shouts. \"Enemy ahead!\" {s} shouts. \"Enemy ahead!\" {s} shouts. You are caught in a time loop!",
    "Instead of the enemy ship you see two sailing ships exchanging cannon fire. A space/time disturbance plays tricks on you.",
    "{s} is talking backwards. Space and time seem to be out of joint here.",
    "You watch your own laser blasts run in reverse and return to your guns. Something is wrong with time itself.",
};
// Reached only with a crewed ship, so these lines can name the bridge, the lower deck or the first
// officer outright.
const EventTexts Traitor = {
    "Intruders have been reported on the lower deck. Your first officer goes to investigate.",
    "An explosive device has been found near the reactor. There is a traitor on board!",
    "With a concerned look, your weapons control officer tells you that he suspects a major malfunction in the weapon systems is related to a computer virus in the system. You realise there is a saboteur on board, disrupting the ship´s systems.",
    "{s} reports an unexpected life sign in the engine room.",
    "Your ship suddenly lurches off course. Someone on board has tampered with the helm.",
    "Laser blasts can be heard outside the bridge. A saboteur is fighting his way through your ship.",
    "Strange devices have been found attached to critical systems. There is a traitor among your crew.",
    "{s} reports severed wiring in the weapon systems. This was no accident.",
    "The bridge controls have been diverted to engineering. Somebody on board is working for the enemy.",
    "\"We have a saboteur on board!\" {s} reports. You will have to find him before the enemy finishes you.",
};
// Takes the place of Traitor on ships below size 3. No line names a speaker, and the ninth uses
// the place, which is then the cockpit.
const EventTexts ComputerVirus = {
    "Your engines cut out and cryptic data scrolls over your displays. A computer virus!",
    "When your weapon systems shut down and your computer reports a major malfunction in the central computer system, you already suspect sabotage. Find the computer virus before it or the enemy ship kills you!",
    "After a sudden energy shift your displays turn black. Something has infected your computer.",
    "Your controls are sluggish and then freeze altogether. A computer virus is spreading through your systems.",
    "As you change course, classical music starts playing over the speakers. Your computer has been infected.",
    "Your shields drop for no reason at all. The computer reports a virus in the shield control software.",
    "Some software on board is transmitting your orders to the enemy. You have to find that virus!",
    "The computer reports that life support has been compromised by a virus.",
    "Error messages flood the {p}. A computer virus has found its way into your ship.",
    "The computer no longer answers your commands. Somebody has planted a virus in your systems.",
};

// Returns a pointer into the constant tables above, valid for the whole run and not to be freed. A
// new event type needs a case here as well as a row in EventExplanations; without the case its
// description ends after the alert line.
const EventTexts* TextsOf(int32_t eventType, bool crewed)
{
    switch (eventType) {
    case CombatEventType::LongRange: return &LongRange;
    case CombatEventType::CloseQuarters: return &CloseQuarters;
    case CombatEventType::Asteroids: return &Asteroids;
    case CombatEventType::Mines: return &Mines;
    case CombatEventType::SpaceNebula: return &SpaceNebula;
    case CombatEventType::ShieldDrop: return &ShieldDrop;
    case CombatEventType::ShieldCodes: return &ShieldCodes;
    case CombatEventType::SunEruptions: return &SunEruptions;
    case CombatEventType::Advantage: return &Advantage;
    case CombatEventType::Ambush: return &Ambush;
    case CombatEventType::SpaceTimeDisturbance: return &SpaceTimeDisturbance;
    // The one type with two tables: the saboteur hides among a crew, which a small ship does not
    // have. ExplanationOf makes the same split for the explanation and the picture.
    case CombatEventType::Traitor: return crewed ? &Traitor : &ComputerVirus;
    default: return nullptr;
    }
}

// Each entry is lower-case with its own article or possessive, so it fits into the middle of a
// sentence; Fill raises the first letter where a sentence begins. The draw takes its range from
// size(), so the list can grow without a change there.
constexpr std::array<const char*, 5> CrewSpeakers = {"your weapons control officer", "your first officer",
                                                     "your helmsman", "one of your officers", "a crewmen on the bridge"};

// Judges by the text built so far whether the next insertion opens a sentence, so Fill has to ask
// before it appends the word.
bool SentenceStarts(const std::string& text)
{
    // The size test guards the look at the second last character. After "object. " the answer is
    // true. After a quoted "Attention!" and a space, the character before the space is the
    // quotation mark, so the answer is false and the line goes on with "the computer shouts".
    return text.empty() || (text.size() >= 2 && text.back() == ' ' && std::string(".!?").find(text[text.size() - 2]) != std::string::npos);
}

// Copies the text byte by byte and swaps each placeholder for its word; other brace sequences are
// copied as they stand. Accented characters survive, since in UTF-8 no byte of a multi-byte
// character equals a brace. The text must not be null.
std::string Fill(const char* text, const std::string& speaker, const std::string& place)
{
    std::string out;
    for (const char* c = text; *c; ++c) {
        // The tests run from left to right and stop at the first failure, so a brace at the very
        // end meets the terminator at c[1], and c[2] is not read.
        if (c[0] == '{' && (c[1] == 's' || c[1] == 'p') && c[2] == '}') {
            // A copy, because the capital belongs to this one spot; a later placeholder in the
            // same text may need the lower-case form again.
            std::string inserted = c[1] == 's' ? speaker : place;
            // std::toupper accepts only values of unsigned char or EOF, so the cast keeps a
            // negative char away from it.
            if (SentenceStarts(out)) inserted[0] = char(std::toupper(static_cast<unsigned char>(inserted[0])));
            out += inserted;
            // Skips two of the three placeholder characters; the loop's own increment skips the
            // third.
            c += 2;
        } else {
            out += *c;
        }
    }
    return out;
}

struct EventExplanation {
    const char* text;
    const char* picture;
};

// By event type 1..12; the traitor's second reading is for small ships.
constexpr EventExplanation EventExplanations[] = {
    {"", ""},
    {"The distance between your ship and the enemy ship is very high. Without long-range weaponry your chance to hit "
     "is limited. Missile impact time is doubled. Use the skill \"close in\" to get closer.",
     "CombatEventIcon_Longrange.jpg"},
    {"You and the enemy ship fight within a very close distance. This means that missiles will hit immediately and "
     "all guns except turbo and gatling lasers are less accurate.",
     "CombatEventIcon_Closequarters.jpg"},
    {"The combat takes place in an asteroid field. There is a chance of random damage to ships and missiles by "
     "collisions with asteroids. \"Evading\", \"Manouver\", \"Focused shield\" abilities and turbo or gatling lasers "
     "reduce this risk.",
     "CombatEventIcon_Asteroids.jpg"},
    {"The combat takes place in a mine field. There is a chance of random damage to ships and missiles by collisions "
     "with mines. \"Evading\", \"Manouver\", \"Focused shield\" abilities and turbo or gatling lasers reduce this "
     "risk.",
     "CombatEventIcon_Mines.jpg"},
    {"You have to fight in a space nebula. You or the enemy ship can try to hide in the nebula by shutting off the "
     "engines and all electronics.",
     "CombatEventIcon_SpaceNebula.jpg"},
    {"Because of a lucky hit or a different reason the enemy has dropped his energy shield. This is your chance to "
     "destroy it with a single broadside. Your enemy uses evasive manouvers, which makes him difficult to hit.",
     "CombatEventIcon_Shielddrop.jpg"},
    {"You were able to decode the enemy shield codes and reprogram your missiles. A missile hit will cause "
     "devastating damage and might very well immediately destroy the enemy ship.",
     "CombatEventIcon_Shieldcodes.jpg"},
    {"In the system the local sun causes heavy sun erruptions. There is a chance you or the enemy ship are stunned by "
     "it\u00b4s EMP strike. You can try to use the \"arithmetics\" ability to prevent this.",
     "CombatEventIcon_Sunerruptions.jpg"},
    {"The enemy ship has been severely damaged by a previous conflict. You have a good chance to finish him off!",
     "CombatEventIcon_Advantage.jpg"},
    {"Enemy reinforcements have been hiding in a close nebula and immediately engage in the fight. Good luck!",
     "CombatEventIcon_Ambush.jpg"},
    {"There is a space/time disturbance happening. You and the enemy ship each get 2 additional action-points (AP).",
     "CombatEventIcon_SpaceTimeDisturbance.jpg"},
    {"There is a traitor on your ship disabling ship functions during the combat. You can use the \"security\" "
     "ability to try and find him.",
     "CombatEventIcon_Traitor.jpg"},
};
// Kept outside the table because it has no event type of its own: ExplanationOf returns it in
// place of the traitor's row.
constexpr EventExplanation VirusExplanation{
    "Your ship computer has been infected by a computer virus manipulating and damaging your ship. You can use the "
    "\"security\" ability to try and find it.",
    "CombatEventIcon_ComputerVirus.jpg"};
// Must equal CrewedShipSize; otherwise a ship between the two limits would read of a traitor in
// one text and of a computer virus in the other.
constexpr int32_t TraitorFromSize = 3;

// The explanation of event type 1..12 for the player's ship.
const EventExplanation& ExplanationOf(int32_t type)
{
    // Looks at the player's ship on each call, so the answer follows a change of ship class: size
    // 2 gets the virus, size 3 the traitor.
    const bool virus = type == CombatEventType::Traitor && GetShipSizeClass(PlayerShip[Ship::ShipClass]) < TraitorFromSize;
    // Indexes the table directly, so the type must have passed KnownEvent. Both branches are const
    // objects of one type that live for the whole run, so the reference returned is to the row
    // itself and not to a temporary that would die on return.
    return virus ? VirusExplanation : EventExplanations[type];
}

// Row 0 of EventExplanations is an empty filler that lets a type index the table without an
// offset, hence the lower limit of 1. Last must not pass 12, the table's highest index, or the
// lookup would read beyond its end.
bool KnownEvent(int32_t type) { return type >= 1 && type <= CombatEventType::Last; }

} // namespace

// The check runs before the lookup, so a type such as 0 or -1 gives an empty string and is not
// used as an index.
std::string CombatEventPicture(int32_t type) { return KnownEvent(type) ? ExplanationOf(type).picture : ""; }

// Shares guard and row with the picture, so the two match as long as the player's ship does not
// change between the calls.
std::string ExplainCombatEvent(int32_t type) { return KnownEvent(type) ? ExplanationOf(type).text : ""; }

// Takes its random numbers in a fixed order: the speaker for crewed ships only, the alert line,
// then the event line. Changing that order or number shifts whatever a seeded game draws later.
// playerShipSize should be the size of the ship in PlayerShip, so that the story fits the
// explanation.
std::string DescribeCombatEvent(int32_t eventType, int32_t playerShipSize)
{
    const bool crewed = playerShipSize >= CrewedShipSize;
    // Drawn once for both texts, so whoever raises the alert also gives the report that follows. A
    // small ship takes no random number here.
    const std::string speaker = crewed ? CrewSpeakers[size_t(Random(int32_t(CrewSpeakers.size())))] : "the computer";
    const std::string place = crewed ? "bridge" : "cockpit";
    // Each text is filled by itself, so a placeholder that opens the event line still counts as
    // the start of a sentence; the added space parts the two.
    std::string paragraph = Fill(AlertLines[size_t(Random(int32_t(AlertLines.size())))], speaker, place) + " ";
    const EventTexts* texts = TextsOf(eventType, crewed);
    // An event without a table still gets its alert line, which then ends in the added space.
    if (texts == nullptr) return paragraph;
    // Indexes run from 0 to 9. In an ambush a small ship that draws 3 ends with 0, without a
    // second draw, so it reads the first line on 2 of the 10 numbers.
    size_t text = size_t(Random(int32_t(texts->size())));
    // A small ship has no crew to shout that it is a trap.
    if (eventType == CombatEventType::Ambush && !crewed && text + 1 == AmbushTrapText) text = 0;
    return paragraph + Fill((*texts)[text], speaker, place);
}
