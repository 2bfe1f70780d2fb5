// Variant sentences of the war news: declarations, cease-fires, attacks, conquests, repelled attacks.
#include "simulation/NewsTextVariants.h"

namespace NewsVariants {

// {A} is the side that declares war and {B} the side it is declared on. Some variants, such as the
// second and the eighth, read the same both ways, but most do not, so swapped names would blame
// the wrong faction. The order in the sentence is no guide: the tenth and the fifteenth name {B}
// first. The eighteenth holds {A} twice, and both places have to be filled. No variant needs a
// {system}.
const char* const WarDeclared[20] = {
    "The {A} has officially declared war on the {B}.",
    "The {A} and the {B} are at war.",
    "Today the {A} declared war on the {B}.",
    "The government of the {A} has announced a state of war with the {B}.",
    "After weeks of tension, the {A} has declared war on the {B}.",
    "The diplomats have failed: the {A} is now at war with the {B}.",
    "The {A} has broken off all relations with the {B} and declared war.",
    "It is official: war has broken out between the {A} and the {B}.",
    "Fleet Command of the {A} has been ordered to prepare for war against the {B}.",
    "The ambassador of the {B} has been expelled by the {A}, who declared war only hours later.",
    "The council of the {A} voted for war against the {B} this morning.",
    "The {A} has issued a formal declaration of war to the {B}.",
    "War! The {A} has attacked the border posts of the {B}.",
    "The long feared conflict between the {A} and the {B} has finally begun.",
    "The {B} received a declaration of war from the {A} today.",
    "Following a series of border incidents, the {A} has declared war on the {B}.",
    "The {A} has mobilised its fleets against the {B}. War has been declared.",
    "Peace talks between the {A} and the {B} have collapsed, and the {A} has declared war.",
    "Sirens in every system of the {B}: the {A} has declared war.",
    "The {A} has declared that it will no longer tolerate the provocations of the {B}, and has gone to war.",
};

// These lines insert nothing and speak only of "both sides" or "the two factions", so they need
// WarDeclared before them to say who is meant. None of them takes a side, which lets each follow
// any of the twenty declarations. One sentence from each of the three war tables gives 20 x 30 x
// 20 = 12000 different texts. A new line should stay neutral in the same way, or it will
// contradict some of the declarations.
const char* const WarCause[30] = {
    "With both sides clashing endlessly, war was bound to result.",
    "Tensions between the two factions have been rising for months.",
    "Nobody was surprised by this step.",
    "Border skirmishes had become an almost daily occurrence.",
    "The news came as a shock to many citizens.",
    "Both sides blame each other for the escalation.",
    "Diplomats had tried to avoid this for years.",
    "Both governments claim to be fighting for a just cause.",
    "Military experts expect a long and bloody conflict.",
    "Recruitment offices on both sides are already crowded with volunteers.",
    "The stock markets reacted with heavy losses.",
    "Many fear that this war will drag the whole galaxy into chaos.",
    "The fleets of both factions have been put on full alert.",
    "Civilians in the border systems have begun to flee.",
    "Neither side seems ready to give in.",
    "It is the old story of power, pride and resources.",
    "The first battles are expected within days.",
    "Both sides have promised a quick victory.",
    "Trade between the two factions has come to a standstill.",
    "Old rivalries have once again proven stronger than reason.",
    "Religious leaders have called for prayers for peace.",
    "The reasons for the war remain unclear to most observers.",
    "Shipyards on both sides are working around the clock.",
    "Many remember the last war, and what it cost.",
    "Few believe that the conflict will end soon.",
    "Protesters gathered in front of government buildings, but to no avail.",
    "Both governments have closed their borders to each other´s ships.",
    "Spies of both factions are said to have been busy for a long time.",
    "War correspondents are already on their way to the front.",
    "The other factions are watching the events with concern.",
};

// The last part of a declaration of war, without placeholders. It looks at traders, smugglers and
// mercenaries instead of the two factions, so it fits whoever is at war. The border systems are
// mentioned without a name because a declaration has no system of its own. The ninth line already
// promises more news, so a StayTuned sentence after it would say the same thing twice.
const char* const WarOutlook[20] = {
    "As always, there will be people making profit from the current situation. And indeed, there will be reckless adventurers heading for the border systems.",
    "Traders should avoid the border systems for the time being.",
    "Mercenaries will surely find plenty of work in the coming months.",
    "Smugglers will no doubt find ways to profit from the blockades.",
    "Captains are advised to stay away from the front lines.",
    "We will keep you informed about the course of the war.",
    "Arms dealers can expect golden times.",
    "For adventurers, this war may be the chance of a lifetime.",
    "Stay tuned for more news from the front.",
    "Merchants are advised to check the situation before every jump.",
    "War bonds will be on sale at every bank soon.",
    "Expect more patrols and more pirates alike in the border systems.",
    "Whoever can deliver weapons and medicals to the front will be paid well.",
    "Both navies are said to be looking for experienced captains.",
    "Only time will tell who will win this war.",
    "May the gods protect those who have to fight it.",
    "Prices for weapons are expected to rise across the galaxy.",
    "Fortunes will be made, and lives will be lost.",
    "The galaxy holds its breath.",
    "Keep your shields up out there.",
};

// Each sentence names both {A} and {B}, and nearly all of them treat the two as equals, so the
// order hardly matters. The fifth is the exception: there {B} offers the cease-fire and {A}
// accepts it. Whoever fills in the names decides with that variant who made the first step. No
// {system} is named, since the agreement covers the whole war and not one battle.
const char* const CeaseFire[10] = {
    "Today we have a happy announcement to make. The {A} and the {B} have agreed to a cease-fire.",
    "The guns have fallen silent: the {A} and the {B} have signed a cease-fire.",
    "Good news from the front: the {A} and the {B} have agreed to stop the fighting.",
    "After long negotiations, the {A} and the {B} have agreed to a truce.",
    "The {A} has accepted the cease-fire offered by the {B}.",
    "The {B} and the {A} have announced a cease-fire, starting today.",
    "Diplomats of the {A} and the {B} have signed an armistice this morning.",
    "The war between the {A} and the {B} has come to a halt, at least for now.",
    "A cease-fire between the {A} and the {B} came into force at midnight.",
    "Finally, peace: the {A} and the {B} have ended the hostilities.",
};

// Tells what happens after the agreement without naming anyone, so "both fleets" and "the two
// factions" get their meaning from the CeaseFire sentence. The sixth line doubts the peace and the
// last reports celebrations; either can follow any variant, because the announcements do not say
// how long the cease-fire will last.
const char* const CeaseFireAftermath[10] = {
    "Both factions are expected to use this time to resupply their ships while the soldiers receive some time off duty.",
    "Both fleets have withdrawn from the front lines.",
    "Prisoners of war are to be exchanged in the coming weeks.",
    "The soldiers on both sides are looking forward to seeing their families again.",
    "Both governments call the agreement a victory.",
    "Observers doubt that the peace will last for long.",
    "The border systems have begun to repair the damage of the war.",
    "Trade between the two factions is expected to resume soon.",
    "Both sides have agreed to meet for further talks.",
    "Celebrations have been reported from many systems.",
};

// The quotation marks in the first line are typographic ones, not the plain ASCII character, so
// they need no backslash; a plain one would end the literal there. They are also outside ASCII, so
// the file has to keep its encoding when it is saved. The lines name no faction and no system and
// can close any cease-fire report.
const char* const CeaseFireOutlook[10] = {
    "Anti-war protesters now ask the question: “Who has benefited from the recent hostilities?”",
    "Arms dealers are said to be less happy about the news.",
    "Mercenaries will have to look for work elsewhere.",
    "Let us hope that this peace will be a lasting one.",
    "Many are asking whether the sacrifices were worth it.",
    "The families of the fallen will not forget this war.",
    "Historians will have much to write about.",
    "Both navies will remain on alert nevertheless.",
    "For now, the galaxy breathes a sigh of relief.",
    "We will keep you informed about the negotiations.",
};

// {A} attacks, and {B} holds the {system}. All ten variants contain all three names, so the
// sentences that follow can speak of "the system" and of either side without introducing them. The
// order changes from line to line, {system} first in the second variant and {A} first in the
// fourth, so each name has to be matched to its own braces. The result of the battle is left open.
const char* const SystemAttacked[10] = {
    "This just in: a {A} battlegroup has crossed the border to the {B} and attacked the {system} system.",
    "Breaking news: the {system} system of the {B} is under attack by forces of the {A}.",
    "Fleets of the {A} have launched an assault on the {system} system, held by the {B}.",
    "The {A} has attacked the {system} system. Heavy fighting with the {B} has been reported.",
    "Reports from the {system} system: warships of the {A} have opened fire on the defences of the {B}.",
    "Today the {A} started a siege of the {system} system, a stronghold of the {B}.",
    "The {B} reports that the {system} system is under heavy attack by the {A}.",
    "Sirens are sounding in the {system} system: the {A} has attacked the {B} there.",
    "An invasion fleet of the {A} has reached the {system} system and engaged the forces of the {B}.",
    "War news: the {system} system is besieged by the {A}, and the {B} is fighting back.",
};

// No variant repeats {system}; "the system" is the one in SystemAttacked. The factions appear only
// where the sentence is about one side: {A} in the variants on bombers and warships, {B} in those
// on the defence, both in the first, and neither in the sixth, eighth and ninth. A text without a
// placeholder is therefore normal here. The roles are the same as in the report, {A} attacking and
// {B} defending.
const char* const AttackDetails[10] = {
    "It seemed like a naval formation of the {A} appeared without warning in the system and immediately initiated a coordinated attack on the defending {B} forces.",
    "The defenders of the {B} were taken completely by surprise.",
    "The first waves of bombers of the {A} have hit the orbital defences of the system.",
    "The {B} has called all available ships to the defence of the system.",
    "Eyewitnesses speak of dozens of warships of the {A} in orbit.",
    "Civilian traffic in the system has come to a standstill.",
    "The forces of the {B} are said to be outnumbered, but determined to hold the line.",
    "Communication with the planets of the system has been interrupted.",
    "Heavy losses have been reported on both sides.",
    "The {A} has declared the whole system a war zone.",
};

// The fight is still open here, so no line may hint at a winner; conquest and repulse have tables
// of their own. Nothing is inserted, and "both sides" refers to the factions in SystemAttacked.
// The first and the eighth line hold an apostrophe or accent outside ASCII, two different
// characters, so a search for one of them does not find the other.
const char* const AttackOutlook[10] = {
    "It’s for sure that mercenaries will soon visit the scene looking to take advantage of the opportunity.",
    "Both sides will need every ship they can get.",
    "Traders are advised to avoid the system until the fighting is over.",
    "The siege is expected to last for months.",
    "Whoever controls the system will control the trade routes of the region.",
    "Smugglers may find the blockade a profitable business.",
    "We will report as soon as we know more.",
    "The fate of the system´s population is uncertain.",
    "Both governments are offering generous pay to volunteers.",
    "The outcome of this battle could decide the war.",
};

// Variants 6 and 7 are followed by ConquestDetails 4, which speaks of the surviving defenders.
const char* const SystemConquered[10] = {
    "Our reporters were able to obtain some confidential information that the {A} has taken control of the {system} system and that the official announcement of Fleet Command is just a matter of days.",
    "The {system} system has fallen: the {A} has defeated the forces of the {B}.",
    "Breaking news: the {A} has conquered the {system} system.",
    "After a long siege, the {system} system is now under the control of the {A}.",
    "The flag of the {A} is flying over the {system} system today.",
    "The last defenders of the {B} in the {system} system surrendered this morning.",
    "The {B} has lost the {system} system after a bloody battle against the {A}.",
    "The {A} has announced the capture of the {system} system from the {B}.",
    "It is official: the {system} system now belongs to the {A}.",
    "The governor of the {system} system has handed the system over to the {A}.",
};

// Variants 2 and 10 are followed by ConquestOutlook 4, which speaks of the wrecks of the battle.
const char* const ConquestDetails[10] = {
    "The defenders fought bravely, but the invaders were able to overcome them.",
    "The fighting cost thousands of lives.",
    "The defenders were simply outnumbered.",
    "The surviving soldiers of the {B} have been taken prisoner.",
    "The population of the system is said to have welcomed the new rulers.",
    "The defence of the system collapsed within a few days.",
    "Eyewitnesses report heavy damage to the cities of the system.",
    "The {B} blames its generals for the defeat.",
    "The invaders met hardly any resistance in the end.",
    "Many ships of both sides were destroyed in the final battle.",
};

// The order matters: the note above ConquestDetails picks the fourth line, the one about the
// wrecks, counting from one, so it sits at index 3. A line inserted before it would move another
// sentence into that place. The same holds for the fourth ConquestDetails, named in the note on
// SystemConquered. Here {A} is the new ruler, in the first and eighth variants, and {B} the loser,
// in the second and seventh.
const char* const ConquestOutlook[10] = {
    "Finally, this event leaves the question of whether the {A} will be able to continue its successful campaign and finally end this war or whether the growing oppositions will lead to setbacks.",
    "The {B} has vowed to take the system back.",
    "It remains to be seen how the population will accept the new rulers.",
    "The wrecks of the battle will drift through the system for years to come.",
    "Traders can expect new rules and new taxes in the system.",
    "This victory could be a turning point in the war.",
    "Military analysts call it a severe blow for the {B}.",
    "The {A} is already said to be preparing its next attack.",
    "For the people of the system, a new era has begun.",
    "We will keep you informed about the situation in the system.",
};

// The roles do not change with the outcome: {A} is still the attacker, although it lost, and {B}
// still holds the system. Every variant names {system}, but only the second, fourth and ninth name
// both factions. After the third, for example, the reader does not yet know who defended the
// system, and after the fifth not yet who attacked it.
const char* const AttackRepelled[10] = {
    "Today the {A} officially announced that all of its ships have retreated from the {system} system.",
    "The siege of the {system} system is over: the {B} has repelled the attack of the {A}.",
    "The forces of the {A} have withdrawn from the {system} system.",
    "The {B} has successfully defended the {system} system against the {A}.",
    "Good news for the {B}: the attack on the {system} system has failed.",
    "The {A} has given up its attempt to conquer the {system} system.",
    "The last warships of the {A} have left the {system} system today.",
    "After months of fighting, the {system} system remains in the hands of the {B}.",
    "The {B} celebrates: the invaders of the {A} have been driven out of the {system} system.",
    "The attack of the {A} on the {system} system has been beaten back.",
};

// Gives the reason why the attack failed. {A} appears in the first, third and sixth variants and
// {B} only in the fourth; the others make do with "the defenders" or "the attackers". These words
// are clear because AttackRepelled has already told that the attack is over. {system} is not
// inserted anywhere in this table, and "the system" stands in its place.
const char* const RepelDetails[10] = {
    "The losses of the {A} were just too high to continue its attempt of capturing of this system.",
    "The defenders fought with great courage.",
    "The {A} lost many ships in the battle.",
    "Reinforcements of the {B} arrived just in time.",
    "The attackers were simply not strong enough to break the defences.",
    "The commanders of the {A} are said to be facing a court-martial.",
    "Supply problems forced the attackers to retreat.",
    "The population of the system cheered the returning defenders.",
    "The orbital defences of the system proved too strong for the invaders.",
    "Both sides suffered heavy losses, but the system held.",
};

// Closes the report of a failed attack. The first and fifth variants look at {B}, the winner of
// the battle, the second and eighth at {A}, and the rest name nobody. The sixth says that the war
// goes on, so the table suits a single battle and not the end of a war, for which CeaseFireOutlook
// has its own lines. As in the other tables of ten, the indexes run from 0 to 9.
const char* const RepelOutlook[10] = {
    "What next? Analysts think that this could be a turning-point in the war for the {B}, who has been able to gain the upper hand in the conflict.",
    "The {A} has announced that it will return with a bigger fleet.",
    "Traders can return to the system soon.",
    "For now, the system is safe.",
    "It remains to be seen whether the {B} can make use of this success.",
    "The war is far from over.",
    "The defenders will be honoured with medals.",
    "Military experts are already discussing the mistakes of the {A}.",
    "This battle will not be forgotten soon.",
    "We will keep you informed about further developments.",
};

} // namespace NewsVariants
