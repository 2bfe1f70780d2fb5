// The texts of the skill screen and the combat info popups: what each combat skill and ability
// does, a quote for flavour and, for most combat skills, a one-line summary.
#include "state/GameData_Skills.h"

#include <algorithm>
#include <array>

namespace {

// One flavour line with its optional origin. Both members are plain pointers to string literals,
// which live as long as the program, so a row owns nothing and can be referenced freely.
// FormatQuote is the one place here that turns the pair into display text, so the stored words
// carry no quotation marks of their own.
struct Quote {
    // Must not be null: FormatQuote appends it without a check, and adding a null pointer to a
    // std::string is undefined behaviour.
    const char* words;
    const char* source; // nullptr: an anonymous saying
};

// One row of combat skill text, filled by brace initialization in the order of the members. The
// description and the short text are both const char*, so swapping the two in a row still compiles
// and only shows up as wrong text.
struct CombatSkillText {
    // Search key for FindText. Combat skills and abilities are numbered separately: 1 is gun fire
    // here, but the trader's knowledge of prices in AbilityTexts.
    int32_t skill;
    // Needs a literal in every row, because GetCombatSkillDescription builds a std::string from it
    // and nullptr would be undefined behaviour. Figures in the wording are plain text that no code
    // here computes. The turn counts of the target lock (4), the target mark (30) and the stronger
    // energy cage (6) repeat the durations in CombatSkillTable in GameData_Skills.cpp, so they
    // have to be changed together.
    const char* description;
    // The inner braces of each row fill this pair, first the words and then the source. A nullptr
    // as second entry keeps the saying but drops the dash and everything after it.
    Quote quote;
    // As the last member it would also become nullptr if a row left it out, so an omitted entry
    // and a written nullptr behave the same in GetCombatSkillShortText.
    const char* shortText; // nullptr: no summary line
};

// The numbers run from 1 to 65, 70 to 76 and 80 to 85, which makes 65 + 7 + 6 = 78 rows. The array
// size must grow with each new row: too many rows fail to compile, but too few leave zero-filled
// rows at the end, and a lookup of number 0 would then find one with a null description.
// CombatSkillTable in GameData_Skills.cpp lists the same numbers, so a new skill needs a row in
// both tables.
constexpr std::array<CombatSkillText, 78> CombatSkillTexts = {{
    {1, "Fire your guns at the enemy ship. Hit chance, damage and action point costs depend on your gun and your ship class.",
     {"Aim for the bridge, not for the paint.", "Gunnery sergeant at the Hyraxan academy"},
     "Fires your guns at the enemy ship."},
    {2, "Launch a missile at the enemy ship. A missile needs some turns to reach its target and can be stopped by enemy ECM. The launchers need a few turns to reload.",
     {"Fire and forget. The forgetting is the hard part.", nullptr},
     "Launches a missile at the enemy ship."},
    {3, "Your electronic counter measures try to jam an incoming enemy missile. The chance depends on your ECM system.",
     {"Every missile has a brain. Confuse it.", "ECM operator's handbook"},
     "Tries to stop an incoming enemy missile."},
    {4, "Requires an active target lock. You focus the energy beams of your guns on one spot of the enemy hull and cause triple damage, but your hit chance is reduced by a quarter. The target lock is used up.",
     {"One beam, one point, one hole.", nullptr},
     "Triple gun damage. Requires target lock."},
    {5, "You reconfigure your guns to fire a sprayed volley. It hits more easily, but causes only half the damage.",
     {"If you can't hit the fly, hit the whole wall.", nullptr},
     "Better hit chance, half damage."},
    {6, "Your targeting computer locks onto the enemy ship, which increases your hit chance by 10 for 4 turns. A target lock is needed for the focus beam.",
     {"Locked and loaded, Captain.", nullptr},
     "+10 hit chance for 4 turns."},
    {7, "Your gunners take their time and aim carefully. Your next gun shot gets +30 hit chance.",
     {"Discipline wins where courage only dies.", "Fleet academy motto"},
     "+30 hit chance on your next shot."},
    {8, "Daring manouvers bring you close to the enemy. Your gun damage increases by 50%, but the enemy hits you 25% harder as well.",
     {"Closer! I want to see the rivets on his hull!", nullptr},
     "+50% gun damage, +25% damage taken."},
    {9, "Your engineers push the reactor beyond its limits. You get 2 additional action points at the start of every turn.",
     {"The gauge is in the red, sir! Good. Keep it there.", nullptr},
     "+2 AP every turn."},
    {10, "Taunting the enemy is a good idea when you want to decrease his hit chance.",
     {"Is that a warship or a cargo container with guns glued on?", nullptr},
     "-10 enemy hit chance."},
    {11, "You try to escape from the battle. The chance is 40%. Nobody escapes from a tractor beam.",
     {"Run! Run! As long as you still can.", nullptr},
     "Escape from the battle (40% chance)."},
    {12, "You catch the enemy ship with a tractor beam. While the beam holds it cannot escape from the battle. Use the skill again to turn the beam off.",
     {"You are not going anywhere, friend.", nullptr},
     "The enemy cannot escape."},
    {13, "An insult so foul that no pilot in the galaxy can ignore it. The enemy attacks you blindly, which reduces his accuracy.",
     {"Your mother was a garbage scow!", "Overheard on an open channel"},
     "Evil taunt"},
    {14, "You activate your cloaking device and vanish from the enemy's sensors (80% chance). Requires a cloaking device. A marked ship cannot cloak.",
     {"Now you see me...", nullptr},
     "Escape with your cloaking device."},
    {15, "Requires an enemy stunned by an EMP. You fire at the helpless ship and cause double damage.",
     {"Never waste a good opportunity.", nullptr},
     "Double damage against a stunned enemy."},
    {16, "You fire an electro-magnetic pulse at the enemy ship (50% chance). A hit jams its systems and stuns it. Does not work during sun eruptions.",
     {"Lights out.", nullptr},
     "Stuns the enemy (50% chance)."},
    {17, "Requires an enemy stunned by an EMP. Your gunners know the weak spots of every hull and fire with triple power.",
     {"Strike where it hurts, while it can't strike back.", "Pirate wisdom"},
     "Triple damage against a stunned enemy."},
    {18, "All spare energy goes to the reactor: your action points are refilled to 5 (7 with double speed). Can be used once per combat.",
     {"A second wind is worth a second ship.", nullptr},
     "Refills your AP once per combat."},
    {19, "You jam the enemy's ship systems and remove one of his active bonus effects.",
     {"Nothing ruins a plan like a little noise.", nullptr},
     "Removes one enemy bonus effect."},
    {20, "You put a target mark on the enemy ship. For 30 turns it cannot cloak or hide. Use the skill again to remove the mark.",
     {"Tagged. Wherever you go, we see you.", nullptr},
     "The enemy cannot cloak."},
    {21, "You tune your shields to resist electro-magnetic pulses. The enemy's chance to stun you with an EMP falls to a quarter.",
     {"Grounded, shielded and unimpressed.", "Engineer's saying"},
     "Enemy EMP chance divided by 4."},
    {22, "You focus the shield power on the parts of the ship most likely hit during the next attack. The next enemy gun hit is halved.",
     {"Don't guard the whole castle. Guard the gate.", nullptr},
     "Halves the next enemy gun hit."},
    {23, "An improved shield focus: the next enemy gun hit is reduced to a third.",
     {"Let them knock. The door holds.", nullptr},
     "Next enemy gun hit divided by 3."},
    {24, "Reflective photonic particles in your shields send a twelfth of the next enemy gun hit back to the attacker.",
     {"What goes around comes around.", nullptr},
     "Reflects part of the next enemy hit."},
    {25, "An improved reflection shield that sends an eighth of the next enemy gun hit back to the attacker.",
     {"Thank you. Here, have it back.", nullptr},
     "Reflects more of the next enemy hit."},
    {26, "You start evasive manouvers. It becomes more difficult to hit and to be hit: both ships get -30 hit chance.",
     {"The best hit is the one that never lands.", nullptr},
     "-30 hit chance for both ships."},
    {27, "You recalibrate your shield generators and recharge 25% of your maximum shields. Can be used once per combat.",
     {"Shields up, chins up.", nullptr},
     "Recharges shields by 25% of max. value."},
    {28, "Requires an active focused shield or reflection shield. You channel its energy into the generators and recharge your shields completely. Can be used once per combat.",
     {"Energy is never lost. It just has to be told where to go.", "Dedivez engineering text"},
     "Full shields. Needs an active shield skill."},
    {29, "Your crew keeps cool and ignores the insults. Removes the enemy's taunt effects.",
     {"Let him shout. Shouting doesn't aim.", nullptr},
     "Removes enemy taunts."},
    {30, "Friendly ships are on their way and will join the battle when they arrive.",
     {"Hold on, we're coming!", nullptr},
     nullptr},
    {31, "You fire an SOS buoy that calls for help. Your reinforcements arrive faster and hit harder.",
     {"Mayday, mayday! Anyone out there?", nullptr},
     "Speeds up your reinforcements."},
    {32, "You jam the enemy's radio traffic. His reinforcements are slowed down.",
     {"Sorry, the line is busy.", nullptr},
     "Slows down enemy reinforcements."},
    {33, "An improved electro-magnetic pulse that no EMP resistance can stop (50% chance). A hit stuns the enemy.",
     {"Hardened circuits? How quaint.", nullptr},
     "Stuns the enemy, ignoring resistance."},
    {34, "Requires an active target lock. An improved focus beam that causes four times the damage, with a hit chance reduced by a quarter. The target lock is used up.",
     {"Patience, focus, fire.", "Fleet sniper creed"},
     "Quadruple gun damage. Requires target lock."},
    {35, "A massive jamming attack that removes all active bonus effects of the enemy.",
     {"Reboot that, if you can.", nullptr},
     "Removes all enemy bonus effects."},
    {36, "Activates the special ability of your ship class. What it does depends on the ship you fly.",
     {"Every ship has a soul. Some have a trick as well.", "Shipyard foreman"},
     "Ship\u00B4s special ability"},
    {37, "Your guns have overheated and cannot fire until they have cooled down.",
     {"Smoke is coming out of the turret, Captain!", nullptr},
     "Overheated"},
    {38, "Uses up one of your active skills and doubles your gun hit chance.",
     {"An ace needs no luck. Just a good ship and a bad enemy.", nullptr},
     "Doubles your hit chance. Uses up one active skill."},
    {39, "Uses up two of your active skills and doubles your gun hit chance and your gun damage.",
     {"There are old pilots and bold pilots, and then there is me.", nullptr},
     "Doubles hit chance and damage. Uses up two active skills."},
    {40, "Once the enemy's shields are down to half their maximum, you break off and escape from the battle (80% chance).",
     {"Bite hard, then run.", "Raider's rule"},
     "Escape when the enemy is below 50% shields."},
    {41, "Protects your missile against the enemy's ECM. The enemy cannot stop it.",
     {"Try jamming this one.", nullptr},
     "Your missile cannot be stopped by ECM."},
    {42, "You drop the goods of one kind from your cargo hold to distract the enemy and escape (80% chance). The goods are lost even when the escape fails.",
     {"Take the cargo, leave the crew!", nullptr},
     "Drop cargo to escape."},
    {43, "You threaten a trader into dropping his cargo and leaving. The chance depends on the size of both ships.",
     {"Your cargo or your life. Choose quickly.", nullptr},
     "Makes a trader give up his cargo."},
    {44, "You study the enemy's tactics and remove one skill of your choice from his skill bar.",
     {"Know your enemy, then take away his favourite toy.", nullptr},
     "Removes one skill from the enemy's bar."},
    {45, "You know what is going to happen. The next skill you use costs no action points and stays on your skill bar.",
     {"I have seen this battle before. I won.", "Dedivez seer"},
     "Your next skill is free."},
    {46, "You ram the enemy ship (30% chance). Both ships take damage and the collision may immobilize the enemy.",
     {"Brace for impact!", nullptr},
     "Ram the enemy ship."},
    {47, "An improved ramming manouver with a 40% chance to hit and a better chance to immobilize the enemy.",
     {"Reinforced bow, reinforced nerves.", nullptr},
     "Improved ramming."},
    {48, "Experience pays off: you get one additional action point at once and at the start of every turn while it lasts.",
     {"I was fighting pirates when you were still in diapers, son.", nullptr},
     "+1 AP every turn."},
    {49, "This skill does not need to be activated. Your boarding crews know how to short-circuit security doors, which increases the chance of a successful boarding by 20.",
     {"Red wire or blue wire? Both.", nullptr},
     "Better boarding chance."},
    {50, "Your crew boards the enemy ship. Needs boarding shuttles, pirates aboard or a corvette, and an enemy that is immobilized or below 25% shields.",
     {"Grappling hooks! Marines to the airlock!", nullptr},
     "Board the enemy ship."},
    {51, "You lock the enemy ship in an energy cage. Your gun damage rises with every skill on the enemy's skill bar.",
     {"The more you struggle, the tighter it gets.", "Dedivez proverb"},
     "More damage for every enemy skill."},
    {52, "A stronger energy cage that holds for 6 turns. Cannot be combined with the energy cage.",
     {"No bird leaves this cage.", "Dedivez proverb"},
     "A stronger energy cage."},
    {53, "Requires an active energy cage. The cage's energy flows into your guns for even more damage.",
     {"Feed the cage, feed the guns.", nullptr},
     "Boosts an active energy cage."},
    {54, "Every action point you keep at the end of your turn reduces the damage the enemy can do to you.",
     {"The claw that waits is the claw that survives.", "Dedivez proverb"},
     "Reduces damage for every unused AP."},
    {55, "A sharp break turn makes you hard to follow. The enemy gets -15 hit chance.",
     {"Break left! Break left!", nullptr},
     nullptr},
    {56, "A classic dogfight manouver: your gun damage rises by 25% while the enemy hits you a little harder. An incoming enemy missile needs one more turn to reach you.",
     {"Up, over and behind him. Every time.", "Flight instructor"},
     nullptr},
    {57, "Clears the first three skills of your skill bar and moves the others up. New skills are drawn in the next turns.",
     {"Fortune favours the reshuffled.", nullptr},
     nullptr},
    {58, "You reconfigure your ECM system, which raises its chance to stop a missile by an eighth.",
     {"Turn it off and on again.", "Ship technician"},
     nullptr},
    {59, "You reconfigure your shield generators and recharge a sixteenth of your maximum shields.",
     {"A little patch is better than no patch.", nullptr},
     nullptr},
    {60, "You close in on the enemy and end the long-range situation. Does not work in the first two turns of a combat.",
     {"You can run, but space is smaller than you think.", nullptr},
     "Ends the long-range situation."},
    {61, "You break out of close quarters and win back room to manouver. Does not work in the first two turns of a combat.",
     {"Give me room to breathe!", nullptr},
     "Ends the close-quarters situation."},
    {62, "You hide in the nebula and escape from the battle (80% chance). Not possible against a tractor beam or a target mark.",
     {"In the fog every ship is a ghost.", nullptr},
     "Escape into the nebula."},
    {63, "You calculate the next sun eruption and its direction to stay out of harm's way.",
     {"Numbers don't lie. Suns sometimes do.", nullptr},
     "Protects you from sun eruptions."},
    {64, "You retreat from the ambush (60% chance). Not possible against a tractor beam.",
     {"He who fights and runs away lives to fight another day.", "Old spacer saying"},
     "Escape from an ambush."},
    {65, "Your crew searches the ship for the computer virus or the traitor. Does not work in the first two turns of a combat.",
     {"Trust everyone, but check their pockets.", nullptr},
     "Find the virus or the traitor."},
    {70, "You get one additional action point at once. No more than 8 action points are possible.",
     {"Fortune favours the bold.", nullptr},
     nullptr},
    {71, "Hardened circuits reduce the enemy's chance to stun you with an EMP by a quarter.",
     {"Sparks are just fireworks.", nullptr},
     nullptr},
    {72, "Clears your whole skill bar. New skills are drawn in the next turns.",
     {"New cards, new luck.", nullptr},
     nullptr},
    {73, "A thorough reconfiguration of your ECM system that raises its chance to stop a missile by half.",
     {"Every missile sings a song. We just change the tune.", nullptr},
     nullptr},
    {74, "You reconfigure your shield generators and recharge an eighth of your maximum shields.",
     {"Two patches are better than one.", nullptr},
     nullptr},
    {75, "You get three additional action points at once, but no more than 8 in total.",
     {"Full throttle, full guns, full speed ahead!", nullptr},
     nullptr},
    {76, "Fully hardened circuits reduce the enemy's chance to stun you with an EMP by three quarters.",
     {"Pulse away. We don't even blink.", nullptr},
     nullptr},
    {80, "The first and the last skill on your skill bar switch their places.",
     {"Save the best for first.", nullptr},
     nullptr},
    {81, "Your next gun shot cannot miss.",
     {"One shot is all I need.", nullptr},
     nullptr},
    {82, "Your carrier launches its bombers. While they are out your missiles cost no action points, hit in one turn and need no reload.",
     {"Bombers away!", nullptr},
     nullptr},
    {83, "Your carrier launches interceptors that catch an incoming enemy missile.",
     {"Nothing gets through our screen.", nullptr},
     nullptr},
    {84, "Your carrier launches its escort fighters to protect the ship.",
     {"Escorts, form up on the carrier.", nullptr},
     nullptr},
    {85, "Your returning small craft are refuelled and rearmed so that they can be launched again.",
     {"Fuel, ammo, coffee. In that order.", "Hangar deck chief"},
     nullptr},
}};

// The ability counterpart of CombatSkillText. It has no summary member, so the only short-text
// getter in this file is the one for combat skills.
struct AbilityText {
    // The number FindText compares when it is given &AbilityText::ability. Values overlap with the
    // combat skills but mean something else: 7 is the income from investments here and the
    // carefully aimed shot in CombatSkillTexts.
    int32_t ability;
    // Must be set in every row, since GetAbilityDescription converts it to std::string without a
    // null check of its own. Percentages are typed into the sentences, such as the 25% of cargo
    // space in row 3, so they do not follow a change in the game rules by themselves.
    const char* description;
    // The same pair as in the combat skill rows, which lets FormatQuote serve both tables.
    Quote quote;
};

// Numbers 1 to 30 and 36 to 46 have rows, which makes 30 + 11 = 41. For 31 to 35 the description
// and the quote come back empty, although GetAbilityPicture still gives those numbers an icon. The
// size has to match the row count here too, and each number also has its row in AbilityTable in
// GameData_Skills.cpp.
constexpr std::array<AbilityText, 41> AbilityTexts = {{
    {1, "A good nose for business: each day you know the prices of about 60% of all star systems instead of 30%, and the prices of every planet in the system you are in.",
     {"Buy low, sell high. The rest is details.", "Trader's guild primer"}},
    {2, "You always know the prices of all star systems and all planets.",
     {"Information is the only cargo that never spoils.", nullptr}},
    {3, "Intelligent cargo management increases the available cargo space of your ship by 25%.",
     {"There is always room for one more crate.", nullptr}},
    {4, "Perfect cargo management increases the available cargo space of your ship by 50%.",
     {"Stack it, strap it, squeeze it in.", "Loadmaster's creed"}},
    {5, "Your business connections raise the stock limits of the markets you trade at by 25%.",
     {"It's not what you know, it's who you know.", nullptr}},
    {6, "Your connections reach into every trading house: the stock limits of the markets rise by 50%.",
     {"Everybody owes me a favour. Some of them twice.", nullptr}},
    {7, "Your investments pay off: every 200 days you receive 5% of your credits as income.",
     {"Money makes money.", nullptr}},
    {8, "Your investments pay off handsomely: every 200 days you receive 10% of your credits as income.",
     {"The first million is the hardest.", "Coalition banker"}},
    {9, "You know how criminals think and avoid them. The chance of hostile encounters while travelling is reduced by 25%.",
     {"A pirate never attacks the ship he doesn't see.", nullptr}},
    {10, "You know every trick of the underworld. The chance of hostile encounters while travelling is reduced by 50%.",
     {"Think like a thief and no thief will find you.", nullptr}},
    {11, "Improved tracking lets your ship sensors show up to 6 ships in a system instead of 4.",
     {"Every engine leaves a trail.", nullptr}},
    {12, "Perfect tracking lets your ship sensors show every ship in a system, up to 10.",
     {"Nothing moves out there without me knowing.", nullptr}},
    {13, "You are a licensed bounty hunter, known to every governor who needs someone found.",
     {"Dead or alive. Alive pays better.", nullptr}},
    {14, "Patrols of factions at peace with yours answer your calls: reinforcements come to your aid in their systems, and they fight 50% harder.",
     {"Patrol three to all ships: help is on the way.", nullptr}},
    {15, "Your calls for help reach patrols everywhere: reinforcements come to your aid in the systems of every faction that does not hunt you as a criminal.",
     {"Out here, we all fly under the same stars.", nullptr}},
    {16, "Your reputation earns you 10% more money from every reward.",
     {"A job well done deserves a bonus.", nullptr}},
    {17, "Your reputation earns you 25% more money from every reward.",
     {"I'm not expensive. I'm worth it.", nullptr}},
    {18, "Your shields recharge by 20 points a day while travelling instead of 10.",
     {"Faster, better, fully charged.", nullptr}},
    {19, "Stories of your deeds spread fast: you gain 25% more experience points.",
     {"Have you heard what the captain did at Hyraxan?", "Spaceport bar gossip"}},
    {20, "You are a legend: you gain twice the experience points.",
     {"They sing songs about you in every spaceport bar.", nullptr}},
    {21, "Forged papers and a changed transponder: the chance of being flagged a criminal after an act of piracy is halved.",
     {"Who, me? I'm just a humble trader.", nullptr}},
    {22, "A perfect disguise: the chance of being flagged a criminal after an act of piracy falls to a quarter.",
     {"A different name in every port.", nullptr}},
    {23, "You know how to move in the underworld and can land and walk around on planets where you are wanted as a criminal.",
     {"Keep your head down and your blaster close.", nullptr}},
    {24, "You know every back alley of the galaxy and move through it even more safely than with street rules.",
     {"The streets have rules. I wrote half of them.", nullptr}},
    {25, "While travelling through the systems of your enemies you sometimes find secret data that your faction pays well for.",
     {"Every secret has a price.", nullptr}},
    {26, "In the systems of your own faction you sometimes find secret data that its enemies would pay well for.",
     {"Loyalty is a matter of the right offer.", nullptr}},
    {27, "As a member of the syndicate you know the locations of all pirate hideouts in the galaxy.",
     {"The syndicate looks after its own.", nullptr}},
    {28, "You can hack the transponders of civilian ships and find out where a treasure fleet is heading.",
     {"Their encryption is older than my ship.", nullptr}},
    {29, "Your papers are always in order: the chance of being caught with prohibited goods by a patrol is halved.",
     {"Contraband? What contraband?", nullptr}},
    {30, "Governors may offer you an amnesty for your criminal deeds in return for a fair payment.",
     {"Everybody deserves a second chance. For a price.", nullptr}},
    {36, "Every ship has a special ability that depends on its class.",
     {"Know your ship and it will never let you down.", nullptr}},
    {37, "Your sensors detect space mines before they can harm your ship.",
     {"Watch your step out there.", nullptr}},
    {38, "A network of informants helps you find your bounty targets: your chance to find them rises from 15% to 45%, and every drink at the spaceport bar may bring new clues.",
     {"Somebody always talks.", nullptr}},
    {39, "You can attack and plunder pirate outposts.",
     {"Pirates have treasures. Treasures have owners. Now that's me.", nullptr}},
    {40, "Flying a battleship, you can command a fleet and strike starbases and carrier groups directly.",
     {"Fleet, on my mark!", nullptr}},
    {41, "You can raid planets for their riches.",
     {"What's theirs is mine. Eventually.", nullptr}},
    {42, "You can found a company at the local capital of a star system and let it produce goods for you.",
     {"Why trade goods when you can make them?", nullptr}},
    {43, "You are trained in the use of nuclear weapons.",
     {"The last argument of every war.", nullptr}},
    {44, "With a hyperspace engine your wormhole jumps take only half the time.",
     {"The shortest way between two stars is not a straight line.", "Dedivez navigator"}},
    {45, "You can buy a pirate outpost and run your own operations from it.",
     {"Every empire starts with a hideout.", nullptr}},
    {46, "Governors who admire you may be persuaded to defect and found a pirate empire with you.",
     {"Crowns are just loot with a title.", nullptr}},
}};

// Walks the table from the front and returns the first row whose key member equals id, or nullptr
// if there is none. Row is deduced from both the table and the member pointer, so pairing
// CombatSkillTexts with &AbilityText::ability does not compile. The result points into the table
// itself, which therefore has to outlive it. Both tables here exist for the whole run of the
// program, so callers have nothing to copy or free.
template <typename Row, size_t N>
const Row* FindText(const std::array<Row, N>& table, int32_t id, int32_t Row::*key)
{
    // The member pointer picks the field: r.*key reads r.skill or r.ability, depending on the
    // caller, and binds more tightly than the comparison. The rows need not be sorted, but a
    // second row with the same number would never be reached. A number without a row, such as
    // combat skill 66, costs a pass over all 78 rows. The lambda may capture by reference because
    // it is gone before the function returns.
    auto row = std::find_if(table.begin(), table.end(), [&](const Row& r) { return r.*key == id; });
    // The end iterator must not be dereferenced, so a miss is sorted out first. Writing &*row
    // turns the iterator into a plain pointer, which also works with libraries whose std::array
    // iterators are class types.
    return row == table.end() ? nullptr : &*row;
}

// Builds the display form of a quote: the words in double quotation marks, followed by a dash and
// the source if there is one. Combat skill 7 becomes "Discipline wins where courage only dies." -
// Fleet academy motto, while skill 6 has no source and ends after the closing mark: "Locked and
// loaded, Captain."
std::string FormatQuote(const Quote& quote)
{
    // The opening mark is wrapped in a std::string because two character pointers cannot be added
    // with +. From there on each + works on a string.
    std::string text = std::string("\"") + quote.words + "\"";
    // The check has to come before the source is used, since appending a null pointer is undefined
    // behaviour. It tests the pointer and not the length, so an empty source would still add the
    // dash; anonymous sayings have to use nullptr.
    if (quote.source) text += std::string(" - ") + quote.source;
    return text;
}

} // namespace

// Returns a fresh std::string on each call, so the caller can keep or change it without touching
// the table. A number without a row, such as 0, 66 or a negative one, gives an empty string and no
// error.
std::string GetCombatSkillDescription(int32_t skill)
{
    // The getters in this file search anew each time. Asking for the description, the quote and
    // the short text of skill 85, the last row, takes three walks of 78 comparisons each.
    const CombatSkillText* row = FindText(CombatSkillTexts, skill, &CombatSkillText::skill);
    // Both branches are character pointers, and the chosen one becomes a std::string on return.
    // The row has to be tested first because FindText answers nullptr for a number that is not
    // listed.
    return row ? row->description : "";
}

// Gives the quote with its marks and source already in place, so callers should not add quotation
// marks themselves. Skill 40 yields "Bite hard, then run." - Raider's rule.
std::string GetCombatSkillQuote(int32_t skill)
{
    const CombatSkillText* row = FindText(CombatSkillTexts, skill, &CombatSkillText::skill);
    // FormatQuote takes a reference, so it must not be reached without a row. The test also keeps
    // an unknown number from turning into a bare pair of quotation marks.
    return row ? FormatQuote(row->quote) : "";
}

// An empty result has two possible causes: the number has no row, or its row has no summary.
// Skills 30, 55 to 59 and all those from 70 upwards have a description but no summary. An empty
// short text is therefore no proof of an unknown skill; the description, which is filled in each
// row, tells the two cases apart.
std::string GetCombatSkillShortText(int32_t skill)
{
    // This is nullptr for an unlisted number, so the summary member may only be read after a check
    // of the row.
    const CombatSkillText* row = FindText(CombatSkillTexts, skill, &CombatSkillText::skill);
    // The && binds more tightly than the ?:, so both tests guard the first branch, and their order
    // matters: the row is tested before its member is read. Skill 5 passes both and gives "Better
    // hit chance, half damage." Skill 57 has a row but a null summary and gives an empty string,
    // and skill 66 already stops at the first test.
    return row && row->shortText ? row->shortText : "";
}

// Expects an ability number. A combat skill number passed by mistake does not fail but may give an
// unrelated text: 12 is the tractor beam among the combat skills and the perfect tracking here.
std::string GetAbilityDescription(int32_t ability)
{
    // The same search as for combat skills, with the other table and its own key member. The
    // template deduces its types from these arguments, so N is 41 here instead of 78.
    const AbilityText* row = FindText(AbilityTexts, ability, &AbilityText::ability);
    // Numbers 31 to 35, those below 1 and those above 46 take the empty branch.
    return row ? row->description : "";
}

// Works like GetCombatSkillQuote, but on the ability table. Ability 8 gives "The first million is
// the hardest." - Coalition banker, and ability 7, which has no source, gives just "Money makes
// money." in its quotation marks.
std::string GetAbilityQuote(int32_t ability)
{
    const AbilityText* row = FindText(AbilityTexts, ability, &AbilityText::ability);
    // The answer for an unlisted number holds no quotation marks either, so a caller can use
    // empty() to find out whether there is a quote to show.
    return row ? FormatQuote(row->quote) : "";
}
