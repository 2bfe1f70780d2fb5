/*
 * Holds the briefing wordings of the mission kinds and hands them out by kind number. Each kind
 * has its own array of string literals; Lists pairs each array with its length in kind order, and
 * BriefingTextsOfKind looks the pair up, answering with an empty list for a number outside the
 * range. Nothing here picks a text or fills one in: texts leave with the placeholders %L, %S and
 * %P still in them, and an index has to stay below the count. Many wordings lean on details
 * displayed beside them, such as a location, goods, NavPoints or a target's name.
 */
#include "simulation/MissionBriefingTexts.h"

namespace {

// The bound 20 is repeated in the first row of Lists, and the two have to change together. A bound
// larger than the number of strings leaves null pointers at the end, a count in Lists larger than
// the bound lets a caller read past the array, and a smaller count hides the last texts. The same
// holds for the other tables down to Flagship. These texts belong to kind 1 and name neither the
// ship nor the place, so one wording fits different targets.
const char* const SearchAndDestroy[20] = {
    "We have reports of merchant ships disappearing in this system. Intelligence suggests that this is due to pirate activity. Your mission is to investigate this issue and destroy all hostiles should you encounter any.",
    "A hostile raider has been attacking our convoys at this location. Find it and put an end to its career.",
    "Traffic control lost contact with two freighters near this location. We suspect an armed vessel waiting in ambush. Hunt it down.",
    "An enemy ship has been sighted close to our shipping lanes. Your orders are to search the area and destroy it.",
    "The local traders are afraid to leave the spaceport. Somebody is preying on them out there. Find the culprit and destroy his ship.",
    "Our listening posts have picked up weapons fire at this location. Go there, identify the attacker and eliminate him.",
    "A hostile ship has been spotted refuelling at this location. Catch it before it leaves and destroy it.",
    "The insurance companies are complaining about losses in this system. Track down the ship responsible and destroy it.",
    "A hostile vessel is hiding close to this location, waiting for easy prey. Show it that this system is not a hunting ground.",
    "Several mining ships were fired upon near this location. Search the area and remove the threat.",
    "Intelligence has located a raider that escaped our patrols last week. Finish the job they started.",
    "A ship without transponder has been harassing civilian traffic here. Intercept and destroy it.",
    "We need a capable pilot to clean up this location. Hostile ships have been reported there. Destroy anything that opens fire.",
    "An armed ship has been stalking our freighters. Track it down at this location and send it to the scrapyard.",
    "The governor has put a price on the head of a raider operating nearby. Find his ship and destroy it.",
    "Our patrols are stretched thin, and a hostile ship has taken advantage of it. Search this location and deal with it.",
    "A freighter captain managed to escape an attack at this location. The attacker is still out there. Find it.",
    "We believe a hostile vessel is using this location as a hideout. Flush it out and destroy it.",
    "Civilian ships keep vanishing near this location. Investigate, and if you meet the cause, destroy it.",
    "A hostile ship was seen shadowing a passenger liner. Search the area around this location and take it out.",
};

// Texts of kind 2, found at Lists[1]. All ten speak of three NavPoints and none names them, so the
// number is fixed in the prose: a patrol of two or four points would contradict whichever text was
// drawn. Several say "below", which means the points have to be listed under the text for the
// briefing to make sense.
const char* const Patrol[10] = {
    "Keeping our support and trading lines safe is crucial for winning this war. Your mission is a standard three NavPoint patrol in this system. Engage and destroy any enemy spacecraft you encounter.",
    "Fly to the three NavPoints listed below and make sure the system is clear of hostile ships.",
    "Our regular patrol pilot is down with space fever. Take over his route through the three NavPoints of this system.",
    "The traders of this system feel unsafe. Show our presence by flying a patrol over the three NavPoints below.",
    "Visit each of the three NavPoints below in turn and report anything unusual. Hostile ships are to be engaged.",
    "A routine patrol through three NavPoints of this system. Keep your eyes open and your guns ready.",
    "We have had reports of suspicious movements in this system. Patrol the three NavPoints and deal with any trouble.",
    "Your mission is to patrol the three NavPoints below. Stop any hostile ship that crosses your path.",
    "Smugglers have been using the gaps in our patrol schedule. Close them by flying the three NavPoints below.",
    "Take a tour through the three NavPoints of this system and keep the space lanes safe for honest traders.",
};

// Texts of kind 3. None names a good, an amount or a number of days; they point to goods and a
// location shown with the briefing. That keeps a wording independent of the cargo, although the
// fourth hints at food and the seventh at raw materials, and nothing in this table ties a text to
// a good. The first, third and fifth also tell the player that the place of purchase is free, so a
// rule about the origin of the goods would need them reworded.
const char* const Transport[10] = {
    "In order to provide supplies for our outposts, we need you to transport goods to the location named below. You can buy them wherever you like, but get these goods shipped fast.",
    "The colonists at the location below are running short of supplies. Bring them the goods listed here.",
    "A local company needs the goods listed below delivered to this location. Where you buy them is your business.",
    "The harvest failed at the location below. Deliver the requested goods before the stores run empty.",
    "Our warehouse at the location below needs restocking. Buy the goods wherever they are cheapest and bring them here.",
    "A merchant guild has ordered the goods listed below. Deliver them to this location and collect your pay.",
    "The local industry is waiting for raw materials. Bring the goods specified below to this location.",
    "A new settlement at the location below needs the goods listed here. Speed is more important than price.",
    "We need a reliable captain to deliver the goods below. The buyer at this location pays well for punctuality.",
    "A supply contract has to be fulfilled. Bring the goods listed below to this location as soon as possible.",
};

// Texts of kind 4. Each describes the target as large, heavy or stronger than the player's ship,
// which is the difference from the Search & Destroy wordings. The text does not know the real
// ship: FightMissionEncounter takes the class from ActiveMission and makes no comparison of size.
// The promise therefore holds only if the mission was given a big class when it was set up.
const char* const Ambush[10] = {
    "A large hostile warship has been spotted near this location. Destroy it before it can cause more damage. Expect heavy resistance.",
    "Our sensors have detected an enemy capital ship. Your mission is to destroy this ship at all costs. Make no mistake, this ship is bigger than yours and the risk is high. Proceed with caution.",
    "A heavily armed ship lies in wait at this location. It outguns you, so use every trick you know.",
    "Intelligence reports a big hostile ship hiding in this system. Ambush it and destroy it. This will not be easy.",
    "A warship larger than yours is raiding our convoys. Set up an ambush at this location and take it down.",
    "The enemy has sent a heavy cruiser into this system. We need someone brave enough to face it.",
    "A big hostile ship is anchored at this location. Strike it before it is ready for battle.",
    "Our convoys cannot pass while a heavy raider controls this location. Remove it, whatever it takes.",
    "A massive hostile ship has been tracked to this location. Catch it by surprise; in an open fight you would be outgunned.",
    "We need a daring pilot to ambush a ship far bigger than his own. The reward matches the risk.",
};

// Texts of kind 5. The seventh and tenth speak of the pirate "named below", so the target's name
// has to appear with the briefing. Each text refers to the target as he, him or his, which matters
// if names are ever drawn for women too. The hunting ground is this system or one nearby, and
// destroying the ship is an accepted end here, unlike in the Abduction texts, which want the man
// alive.
const char* const Bounty[10] = {
    "Your mission is to look for a certain criminal that has been raiding our support lines in the past. Use your ship sensors to detect him. He can be in this system or in a system nearby. We want this man dead or alive.",
    "A wanted criminal has been seen in this region. Track him down with your sensors and bring him to justice.",
    "The authorities have put a large bounty on the head of a notorious pirate. Find his ship and end his career.",
    "A pirate who escaped from prison is on the loose. Ask around, use your sensors and catch him.",
    "We are looking for a criminal who plundered several of our colonies. He is hiding nearby. Find him.",
    "A murderer and thief is roaming the space lanes. Search this and the neighbouring systems and stop him.",
    "The victims' families want justice. Hunt down the pirate named below, wherever he hides.",
    "A pirate leader is recruiting new crews in this area. Find his ship and destroy it before his gang grows.",
    "Our informants say a wanted pirate is hiding in a nearby system. Locate him and collect the bounty.",
    "The pirate named below has mocked our patrols for too long. Find him and make an example of him.",
};

// Texts of kind 6 and the longest table, with 30 entries. A comma forgotten between two lines
// would join both strings into one; the array would still compile, because its bound is given, and
// Supply[29] would be a null pointer. The same trap exists in the other tables. The wordings
// differ from Transport mainly in the client, who is a government, a ministry or another public
// body in many of them; goods and destination are again left to the details shown beside the text.
const char* const Supply[30] = {
    "The government needs you to transport the goods specified below to this location. You can buy them wherever you like, but get these goods shipped fast.",
    "Our faction's stores at the location below are running low. Deliver the goods listed here.",
    "The government has placed a large order for the goods below. Bring them to this location.",
    "A state project requires the goods listed below. Deliver them to the location named here.",
    "Our administration needs these goods for a new colony. Bring them to the location below.",
    "The ministry of supply asks you to deliver the goods specified below. Quality matters less than speed.",
    "Public stores at the location below must be refilled. Buy the goods anywhere and deliver them.",
    "The governor needs the goods listed below for the coming festival. Deliver them in time.",
    "Our engineers are waiting for materials. Deliver the goods listed below to this location.",
    "An official contract: bring the goods specified below to this location and get paid on delivery.",
    "The local hospital needs supplies. Bring the goods below to this location as quickly as you can.",
    "Our fleet base at the location below needs provisions. Deliver the goods specified here.",
    "A new research station needs the goods listed below. Deliver them to this location.",
    "The government is stockpiling goods for hard times. Bring the ones listed below to this location.",
    "Refugees have arrived at the location below. Bring them the goods they need.",
    "A construction project is stalled for lack of materials. Deliver the goods specified below.",
    "The planetary council has ordered the goods listed here. Deliver them to the location below.",
    "Our shipyards need supplies. Bring the goods specified below to this location.",
    "A state trading company lacks stock. Deliver the goods listed below to the location named here.",
    "The government asks for a quick delivery of the goods below. Buy them wherever you can.",
    "Storms destroyed the crops at the location below. Deliver the goods listed here.",
    "A mining colony at this location needs the goods below to keep working.",
    "We have promised these goods to an allied colony. Deliver them to the location below.",
    "The state reserve at this location must be replenished. Bring the goods specified below.",
    "An official delegation is expected. The location below needs the goods listed here.",
    "Our terraforming project needs the goods below. Deliver them to this location.",
    "The government pays well for a swift delivery of the goods listed below to this location.",
    "Deliver the goods specified below to the location named here. The paperwork is already done.",
    "A border outpost has asked for supplies. Bring the goods listed below to this location.",
    "The administration needs the goods specified below urgently. Do not keep them waiting.",
};

// Texts of kind 7. The passengers are called a team, a squad or commandos and no text gives their
// number, so any need for room aboard has to be told elsewhere. Eight of the ten ask the pilot to
// stay unseen, keep quiet or avoid fights; the fifth and sixth do not. Stealth is thus flavour
// that varies with the draw, and a rule that depends on it cannot count on the player having read
// it.
const char* const SpecialForces[10] = {
    "High Command wants to deploy a team of Special Forces at this location. Your mission is to transport the team safely and quietly. Try to avoid enemy contact.",
    "A team of commandos has to reach the location below unseen. Take them there and do not draw attention.",
    "Special Forces need a ride into enemy territory. Get them to this location without being detected.",
    "A sabotage team must be dropped at the location below. Fly fast, fly quiet.",
    "We are sending an elite squad behind enemy lines. Transport them safely to this location.",
    "Our Special Forces are to take out a communications post at this location. Deliver them there.",
    "A reconnaissance team needs to be inserted at the location below. Avoid every fight on the way.",
    "Transport a squad of Special Forces to this location. Their mission is secret, and so is yours.",
    "High Command needs a discreet pilot to carry a commando team to the location below.",
    "An elite team is ready to strike deep in enemy space. Bring them to this location undetected.",
};

// Texts of kind 8. They order the player to a battlegroup commander or a fleet and assume that a
// siege or battle is going on, nearly always in a nearby system; only the sixth speaks just of the
// front. Neither the system nor the commander is named. A mission of this kind offered while no
// fighting is under way in the neighbourhood would therefore read as false with every one of them.
const char* const ReportForDuty[10] = {
    "As you may have heard in the news there is a major battle going on in a nearby system. You are ordered to report for duty at the local battlegroup commander. Many new missions and tasks await you!",
    "A siege is under way nearby and every pilot is needed. Report to the battlegroup commander at the location below.",
    "Your orders are to join the fleet fighting in a nearby system. The commander there will brief you.",
    "Our forces in a nearby system need reinforcements. Report for duty at the location below.",
    "The war has reached a nearby system. Fly there and put yourself under the command of the local battlegroup.",
    "High Command orders you to the front. Report to the battlegroup commander at this location.",
    "The battle in a nearby system is not going well. Report for duty and help turn the tide.",
    "All available pilots are called to the siege in a nearby system. Report at the location below.",
    "You have been assigned to the battlegroup fighting nearby. Report to its commander at once.",
    "A major offensive is running in a nearby system. Report for duty and await further orders.",
};

// Texts of kind 9. The opponent is an enemy in a war, not a pirate, and no text compares its size
// with the player's ship; that is left to Ambush and Assault. FightMissionEncounter handles all
// these kinds alike, so the wording is what sets them apart for the player. The second and fifth
// texts speak of the enemy in the plural, while the encounter itself is fought against one ship.
const char* const Strike[10] = {
    "An enemy ship has been detected at this location. Attack it before it can report our positions.",
    "Enemy scouts are watching our defences from this location. Strike fast and destroy them.",
    "An enemy vessel is laying mines near this location. Stop it.",
    "One of our patrols has located an enemy vessel in the area. We believe they are gathering intelligence. Destroy it.",
    "The enemy is probing our lines at this location. Hit them hard and send them back.",
    "An enemy ship is harassing our supply convoys here. Eliminate it.",
    "Our sensors show an enemy ship at this location. Strike before it is reinforced.",
    "An enemy gunship is shelling our positions from this location. Silence it.",
    "A lone enemy ship has strayed too close to our lines. Make sure it does not return.",
    "The enemy has sent a raider to this location. Intercept and destroy it.",
};

// Texts of kind 10, the wartime counterpart of Patrol. The rule of three applies here as well: all
// ten mention three NavPoints, so the number of points cannot change without rewriting the table.
// The enemy faction is not named. The tenth text calls the siege critical and others mention the
// front, so the wordings suit a system in or near a war zone and would sound odd in a peaceful
// one.
const char* const CombatPatrol[10] = {
    "One of the most important rules of warfare is to know the position of the enemies fleet. Your mission is to fly a patrol investigating three NavPoints. You have permission to engage at your discretion.",
    "The front is moving. Patrol the three NavPoints below and report any enemy movement.",
    "Enemy ships have been seen near our lines. Fly a combat patrol over the three NavPoints listed here.",
    "Secure the three NavPoints below against enemy scouts. Engage anything hostile.",
    "Our defences need to know what the enemy is up to. Patrol the three NavPoints and keep your guns hot.",
    "Fly a combat patrol through the three NavPoints below. The enemy may be waiting.",
    "We need fresh reports on enemy positions. Check the three NavPoints listed here.",
    "Keep the enemy away from our supply lines. Patrol the three NavPoints below.",
    "A combat patrol through the three NavPoints of this system. Expect contact with the enemy.",
    "The siege is at a critical stage. Patrol the three NavPoints and stop any enemy incursion.",
};

// Texts of kind 11. Like Transport they leave goods and amounts to the list shown with the
// briefing, and the second introduces that list directly with "the following supplies". The
// difference is the setting: the third speaks of a besieged garrison, the sixth of a blockade and
// the eighth of a system about to fall. The destination should therefore be a place under attack,
// or the story told by the text does not match the map.
const char* const CombatTransport[10] = {
    "Our troops at the front need supplies. Deliver the goods listed below to this location.",
    "Recent attacks have destroyed some of our supply dumps. We urgently need the following supplies - see if you can obtain them from nearby friendly systems.",
    "The besieged garrison at this location is running out of supplies. Bring the goods listed below.",
    "Our defenders need the goods specified below to hold out. Deliver them under fire if you must.",
    "Supplies for the front: bring the goods listed below to this location as fast as possible.",
    "The enemy has cut our supply lines. Run the blockade and deliver the goods below.",
    "Our fleet needs the goods listed here to keep fighting. Deliver them to this location.",
    "Without fresh supplies this system will fall. Bring the goods specified below.",
    "The field hospitals at this location are overflowing. Deliver the goods listed below.",
    "A convoy was lost last night. Replace its cargo by delivering the goods below to this location.",
};

// Texts of kind 12, the wartime counterpart of Ambush. The enemy is announced as a capital ship, a
// heavy cruiser or otherwise as a powerful opponent, and the second, fourth and seventh texts say
// outright that it is stronger or larger than the player's ship. As with Ambush, the class fought
// comes from ActiveMission, so text and fight agree only when a big class was stored there. The
// sixth and tenth also presuppose a siege in progress.
const char* const Assault[10] = {
    "An enemy capital ship is moving into position at this location. Attack it before it is ready.",
    "A large enemy warship threatens our lines. Take it out, even though it outguns you.",
    "The enemy has brought a heavy ship to this location. Your mission is to destroy it. Expect heavy fire.",
    "One of our front line patrols has encountered an enemy capital ship. His weapons are damaged and we have no support available - take out the enemy! We advise caution - capital ships are much larger than your vessel.",
    "A big enemy ship is shelling our positions. Attack it and silence its guns.",
    "An enemy heavy cruiser has been spotted at this location. Destroy it before it joins the siege.",
    "We need a bold pilot to assault an enemy ship much larger than his own. Good luck.",
    "An enemy flagship escort has separated from its group at this location. Attack it now.",
    "A powerful enemy ship guards this location. Break through and destroy it.",
    "The enemy's heaviest ship in this system has been located. Attack it and tip the balance of the siege.",
};

// Texts of kind 13. The third and eighth mention that spy equipment is required and the others are
// silent about it, so the requirement must be checked and shown independently of the text drawn.
// The eighth sets the words between acute accents, which are not ASCII: the file has to keep its
// encoding when it is edited, and code that measures or wraps texts by bytes counts more than the
// characters displayed.
const char* const Infiltrate[10] = {
    "Fly into the enemy system named below and gather data on their defences. Avoid a fight if you can.",
    "We need to know what the enemy is preparing. Infiltrate the system below and scan everything.",
    "Sneak into the enemy system below and record the positions of their fleet. Spy equipment required.",
    "Infiltrate the enemy system named here and bring back sensor data of their installations.",
    "The enemy is hiding something in the system below. Slip in unseen and find out what it is.",
    "Enter the enemy system below quietly and collect intelligence on their supply lines.",
    "Our intelligence service needs fresh data from the system below. Infiltrate it and stay hidden.",
    "Our spies report enemy forces are gathering for an attack nearby. Infiltrate the system and gather as much data as you can. Stay close to the sun to avoid detection. Ship ´spy equipment´ required.",
    "Fly a covert mission into the system below. Scan their starbase and get out alive.",
    "The enemy's next move is a mystery. Infiltrate the system named here and solve it.",
};

// Texts of kind 14. What is escorted changes with the draw, from an anti-mine vehicle to a tanker
// or a shuttle, so the ship to be protected is part of the prose and no type can be taken from it
// by the code. Nine texts lead through or to three NavPoints; the first speaks only of mine fields
// in this sector. The number three is therefore fixed here too, as it is for the patrols.
const char* const Escort[10] = {
    "The enemy has put out several space mine fields in this sector. You will escort an anti-mine vehicle destroying these threats to our transport ships.",
    "A supply convoy has to pass the three NavPoints below. Escort it and keep it safe.",
    "Escort our minesweepers through the three NavPoints of this system. The enemy will try to stop them.",
    "A medical transport needs protection on its way through the three NavPoints below.",
    "Guard a group of engineers repairing the beacons at the three NavPoints listed here.",
    "Escort a damaged warship through the three NavPoints to the shipyard. Enemy raiders are about.",
    "A tanker has to refuel our fleet at three NavPoints. Make sure it survives the trip.",
    "Our sensor drones are being deployed at the three NavPoints below. Protect the deployment ship.",
    "Escort a troop transport through the three NavPoints. The enemy knows it is coming.",
    "A VIP shuttle has to cross the three NavPoints below. Keep it out of harm's way.",
};

// Texts of kind 15. Eight of them say three NavPoints, while the fourth and seventh leave the
// number open and only point to the list. Spy equipment is called necessary in the first and
// fourth and is mentioned in the ninth, so a player may draw a wording that does not speak of it.
// The fourth uses the same non-ASCII accents as the eighth Infiltrate text and needs the same care
// with encoding.
const char* const Recon[10] = {
    "Fly to the three NavPoints listed below and scan for enemy activity. Spy equipment is required.",
    "We need eyes on the enemy. Run a reconnaissance flight through the three NavPoints below.",
    "Something is moving in this system. Check the three NavPoints and report what you find.",
    "We suspect the enemy have installed an outpost somewhere in this system but need to confirm. Run a patrol to these NavPoints and report back what you find. ´Spy equipment´ is required.",
    "Scan the three NavPoints below for hidden enemy installations.",
    "Our maps of this system are outdated. Fly a recon mission through the three NavPoints.",
    "Enemy stealth ships may be hiding at the NavPoints below. Find them with your sensors.",
    "Gather sensor data at the three NavPoints listed here. Do not get into a fight you cannot win.",
    "A reconnaissance flight through three NavPoints. Your spy equipment is more important than your guns.",
    "Check the three NavPoints below for signs of an enemy build-up and report back.",
};

// Texts of kind 16. The cargo is people, described as a battalion, a company, a strike force or
// simply marines, and since those words suggest very different numbers the real figure has to come
// from the mission's details. Only the first text promises an escort. The target is an enemy
// planet or base wherever it is described, so a location without ground to land on would not suit
// these wordings.
const char* const MarineLanding[10] = {
    "One of our marine battalions has been ordered to destroy a ground defense complex. Your mission is to transport them to this location. You will get a strong escort, but finally it is up to you to get them there in one piece.",
    "A company of marines must be landed on the enemy planet below. Get them there alive.",
    "Our marines are ready to storm an enemy base. Pick them up and land them at this location.",
    "Transport a marine assault group to the planet below. The enemy defences will be strong.",
    "The enemy holds a vital spaceport at this location. Land our marines there.",
    "A marine battalion will capture the enemy's planetary guns. Your job is to get them to the planet below.",
    "Land a strike force of marines at this location. The success of the siege depends on it.",
    "Pick up the marines and carry them through the enemy's defences to the planet below.",
    "Our marines need a pilot who does not flinch under fire. Land them at this location.",
    "The ground assault begins when our marines land at the planet below. Make sure they do.",
};

// Texts of kind 17. "Below" does not mean the same place in each: the second, third, seventh and
// tenth use it for the planet to be evacuated, the eighth and ninth for the destination. Both
// places therefore have to be recognisable in the details beside the text. The first names no
// destination but a rule, the closest friendly or neutral system, so the place chosen for the
// mission should satisfy it.
const char* const Evacuation[10] = {
    "We have heard reports of enemy plans to use weapons of mass destruction on our citizens. Your mission is to evacuate civilians and transport them to the closest friendly or neutral system.",
    "The enemy is closing in. Evacuate the civilians from the planet below and take them to safety.",
    "The city at the location below is under bombardment. Get the civilians out.",
    "Our defences are about to collapse. Evacuate as many citizens as you can to a safe system.",
    "Women and children are waiting at the spaceport below. Carry them away from the front.",
    "A hospital at this location has to be evacuated before the enemy arrives.",
    "The colonists at the planet below must leave their homes. Bring them to safety.",
    "The enemy will reach this planet within days. Evacuate its people to the system named below.",
    "Refugees are crowding the spaceport. Take them to the safe planet named below.",
    "Evacuate the civilians of the location below. Every life you save counts.",
};

// Texts of kind 18. The captain is wanted alive: six of the ten tell the player to board the ship
// and the other four ask for a capture, so shooting the ship to pieces is not what any of them
// orders. The fourth and ninth refer to a captain "named below" and need the name displayed. As in
// Bounty, the pronouns are male throughout and the search covers the neighbourhood rather than one
// fixed spot.
const char* const Abduction[10] = {
    "We have received reports of a famous enemy captain engaged in this or a nearby system. Your mission is to find him and his ship using your ship sensors, board his ship and abduct him.",
    "An enemy officer with valuable knowledge is in the area. Board his ship and bring him to us alive.",
    "The enemy's best pilot is flying nearby. Capture him; he knows too much to be killed.",
    "Find the enemy captain named below with your sensors, board his ship and take him prisoner.",
    "We want an enemy commander for questioning. Track his ship down and abduct him.",
    "An enemy captain has been raiding our lines. We want him alive. Board his ship.",
    "The enemy's intelligence officer is on a ship nearby. Board it and bring him here.",
    "A high-ranking enemy pilot is patrolling close by. Capture him during his patrol.",
    "Board the ship of the enemy captain named below. He is worth more alive than dead.",
    "Our interrogators want to talk to an enemy captain. Find him and bring him in.",
};

// Texts of kind 19. All ten state the goal as half, or 50%, of the colonized planets, so a change
// to that share means editing every line. The first, fourth and eighth contain a bare percent sign
// followed by a space. Code that fills in placeholders must match whole markers such as %L and
// leave other percent signs alone, and the texts must not be passed to printf as the format, where
// "% o" would be read as a conversion.
const char* const Analysis[10] = {
    "Our market analysts require new data. Your mission is to visit at least 50% of all colonized planets and save their current price data to your ship computer.",
    "Our traders need fresh price data. Visit half of all colonized planets and record their markets.",
    "The Coalition's economists are drawing up a new forecast. Collect the prices of at least half of all colonized planets.",
    "Fly from market to market and store the price data of at least 50% of all colonized planets.",
    "Our price lists are out of date. Visit at least half of the colonized planets and save their prices.",
    "A market survey: land on at least half of all colonized planets and record their current prices.",
    "The trading houses want to know where profits can be made. Collect price data from half of all colonies.",
    "Analyse the markets of at least 50% of all colonized planets for our economic council.",
    "Gather current price data from at least half of the colonized planets of the galaxy.",
    "Our statisticians need numbers. Visit half of all colonized planets and save their market data.",
};

// Texts of kind 20, the first of the seven kinds that lead to a fleet battle. The target is the
// enemy homeworld, home system or capital, given without a name. The announcement at the start of
// the battle, the first entry of FleetBattleTexts, speaks of the homeworld as well, so the two
// belong together: another sort of target would need a change in both places.
const char* const Blitzkrieg[10] = {
    "High Command wants to shock the enemy forces. You are to cross the borders, move swiftly through enemy space, and bombard the enemy homeworld. As you can imagine this is a very dangerous mission, but you will be highly rewarded.",
    "Strike deep into enemy territory and attack their homeworld. Speed is your best weapon.",
    "A lightning raid on the enemy's home system will break their morale. Lead it.",
    "Cross the border, avoid their main fleet and bombard the enemy homeworld.",
    "The enemy does not expect an attack on their capital. Prove them wrong.",
    "Fly straight to the enemy homeworld and hit it hard. Do not stop on the way.",
    "High Command orders a daring strike against the enemy's heart. Bombard their homeworld.",
    "Take the war to the enemy's doorstep. Attack their homeworld and get out alive.",
    "A bold strike against the enemy homeworld could end this war sooner. You are our best hope.",
    "Break through the enemy lines and bombard their homeworld. Few would dare; we trust you will.",
};

// Texts of kind 21. The attack is a diversion, so the system attacked is meant to be another one
// than where the main fighting takes place. Most wordings refer to a system named below or here,
// while the first, eighth and fifteenth say "this system"; the target has to be shown in a way
// that suits both. For this kind MissionFleetStrengths sets the enemy's strength to 0 whatever the
// war values are.
const char* const Flanking[20] = {
    "The enemy's main force is engaged elsewhere. Attack this system from the flank and destroy what you find.",
    "Open a second front in the enemy system named below. Destroy any ships that stand in your way.",
    "Enemy forces are gathering at a point where we are planning to make our next strike. We need you to create a diversion. Enter the enemy system and destroy any unfriendly ships you find.",
    "Hit the enemy where they least expect it: in the system named below.",
    "Draw enemy ships away from the front by attacking the system below.",
    "A flanking attack on the system below will split the enemy's forces.",
    "Strike at the enemy's flank in the system named here and keep them busy.",
    "The enemy's defences in this system are weak. Attack and cause as much damage as you can.",
    "Make the enemy believe our main attack is coming through the system below.",
    "Engage the enemy in the system named here and tie down their reserves.",
    "Our offensive needs a distraction. Attack the enemy system below.",
    "Fly into the enemy system below and destroy their patrols.",
    "The enemy is moving troops through the system below. Harass them.",
    "Raid the enemy system named here while our main fleet advances elsewhere.",
    "Force the enemy to recall ships from the front by attacking this system.",
    "A surprise attack on the enemy's flank: destroy every hostile ship in the system below.",
    "Keep the enemy off balance by striking at the system named below.",
    "The system below guards the enemy's flank. Weaken it for our next offensive.",
    "Create chaos behind the enemy lines in the system named here.",
    "Strike the enemy system below and withdraw before their main fleet arrives.",
};

// Texts of kind 22. Each of the twenty contains %L, read as the name of the place in revolt, and
// %S, read as the name of its system, once and in that order. Both have to be replaced before the
// text is displayed, or the markers appear literally. The word "system" is already part of the
// sentence, so the name put in for %S must come without it.
const char* const Suppression[20] = {
    "Riots have broken out on %L in the %S system. Restore order.",
    "The governor of %L in the %S system has lost control. Help him regain it.",
    "Rebels have seized the spaceport of %L in the %S system. Drive them out.",
    "A separatist movement is growing on %L in the %S system. Crush it before it spreads.",
    "You might be curious to know that the citizens of %L in the %S system are rebelling against us. Your task is to suppress this rebellion and bring peace and order again. Be prepared to use force if necessary.",
    "Strikes have paralysed %L in the %S system. Bring the workers back to order.",
    "Armed militias roam the streets of %L in the %S system. Disarm them.",
    "The people of %L in the %S system refuse to pay their taxes. Remind them of their duties.",
    "Rebel ships are protecting the insurgents of %L in the %S system. Destroy them.",
    "An uprising threatens our rule over %L in the %S system. Suppress it.",
    "Agitators have turned %L in the %S system against us. Restore our authority.",
    "The garrison of %L in the %S system has been overrun by rebels. Retake control.",
    "Unrest is spreading across %L in the %S system. Put it down quickly.",
    "Insurgents on %L in the %S system are attacking our officials. End this.",
    "A rebel leader has declared %L in the %S system independent. We do not agree.",
    "Protesters have blockaded the spaceport of %L in the %S system. Break the blockade.",
    "The rebels of %L in the %S system are receiving weapons from outside. Stop the supply.",
    "Bring %L in the %S system back under our control, by persuasion or by force.",
    "Looters and rebels rule %L in the %S system. Restore law and order.",
    "The loyal citizens of %L in the %S system are calling for help against the rebels. Answer their call.",
};

// Texts of kind 23, again with one %L and one %S in each. The eighth has them the other way round,
// with the system before the planet, so a replacement has to go by the letter; filling the first
// marker with the location and the second with the system would swap the names there. That same
// text contains a typographic apostrophe, which makes it depend on the file's encoding like the
// accented ones above.
const char* const BombingRun[20] = {
    "High Command wants you to conduct a planetary bombardment of %L in the %S system. You will have to break through many waves of enemy defenses. You will be escorted by a small battlegroup.",
    "Bomb the enemy installations on %L in the %S system. Expect heavy resistance.",
    "The enemy's shipyards on %L in the %S system must be destroyed. Lead the bombing run.",
    "Bombard the planetary defences of %L in the %S system to prepare our invasion.",
    "Destroy the enemy's supply depots on %L in the %S system from orbit.",
    "A bombing run on %L in the %S system will cripple the enemy's production. Break through their defences.",
    "The enemy garrison on %L in the %S system must be softened up. Bombard it.",
    "Our fleet was successful in the %S system. Planet %L has only a few remaining waves defending it. Your task is to defeat those waves and start a bombing run on the planet. You’ll have several ships to escort you.",
    "Strike the enemy's command centre on %L in the %S system.",
    "Wave after wave of defenders protect %L in the %S system. Fight through them and bomb the planet.",
    "Destroy the enemy's missile silos on %L in the %S system before they are used against us.",
    "Bombard the spaceport of %L in the %S system and stop the enemy's reinforcements.",
    "The enemy's power plants on %L in the %S system are your target.",
    "A small battlegroup will join you for the bombing run on %L in the %S system.",
    "Hit the enemy's factories on %L in the %S system. Their war effort depends on them.",
    "Destroy the planetary shield generator of %L in the %S system.",
    "The enemy is building a fortress on %L in the %S system. Bomb it before it is finished.",
    "Bombard the enemy's barracks on %L in the %S system.",
    "Lead a bombing raid against %L in the %S system. Its defences are strong but not unbreakable.",
    "Break the defences of %L in the %S system and bomb its military targets.",
};

// Texts of kind 24. Every one points to the scene with "here", "this location" or "this position"
// and none carries a placeholder, so the briefing has to show the place separately. Some speak of
// waves of enemy ships and some of holding the line, yet all describe a battle already in progress
// between two fleets. A text added here should keep to that, because the player is joining a fight
// and not starting one.
const char* const Battle[20] = {
    "Parts of our fleet are engaging an enemy battlegroup and have asked for your assistance. Your mission is to engage the enemy battlegroup located at this position and destroy all waves of enemy ship coming at you.",
    "A large enemy force is attacking our positions here. Join the battle.",
    "Our battlegroup is outnumbered at this location. Reinforce it and destroy the enemy waves.",
    "The decisive battle of this siege is being fought here. Join it.",
    "Engage the enemy battlegroup at this location and hold the line.",
    "Wave after wave of enemy ships is attacking this position. Stop them.",
    "Our fleet needs every gun at this location. Fight the enemy battlegroup.",
    "Break the enemy's attack at this position by destroying their battlegroup.",
    "An enemy battlegroup is pushing towards our lines. Meet it here.",
    "The enemy has committed its reserves at this location. Destroy them.",
    "Support our fleet at this position against a strong enemy battlegroup.",
    "Join our ships at this location and destroy every wave the enemy sends.",
    "A fierce battle rages at this position. Your help is needed urgently.",
    "The enemy is trying to break the siege here. Stop their battlegroup.",
    "Our commander requests your support at this location. The enemy is attacking in force.",
    "Defend this position against the enemy battlegroup until it is destroyed.",
    "An enemy battlegroup threatens our flank at this location. Engage it.",
    "Fight the enemy waves at this position. Victory here could win the siege.",
    "Our lines are bending at this location. Reinforce them and destroy the enemy.",
    "The enemy battlegroup at this position must not break through. Destroy it.",
};

// Texts of kind 25. Two places are involved: the system or jump point to be held, which the text
// points to, and the front it supplies, which is mentioned only in passing. The first is the
// mission's target. Six wordings give the player a battlegroup to command, namely the first,
// fourth, eighth, twelfth, fifteenth and twentieth; the size of the friendly fleet still comes
// from MissionFleetStrengths, where it may turn out to be 0.
const char* const Siege[20] = {
    "We have reports that the enemy is heavily supported by a nearby system. Your mission is to fly to this jump point and hold your position until further orders arrive. A small battlegroup will be put at your command to assist.",
    "Cut the enemy's reinforcements by holding the jump point named below.",
    "The enemy is receiving supplies through a nearby system. Blockade it.",
    "Take a small battlegroup to the system named below and stop the enemy's supply traffic.",
    "Hold the position named below and prevent enemy reinforcements from reaching the siege.",
    "Lay siege to the enemy system below to keep its fleet away from the front.",
    "The enemy's supply line runs through the system named here. Sever it.",
    "Command a small battlegroup and blockade the enemy system below.",
    "Stop the flow of enemy ships through the system named here.",
    "A blockade of the system below will starve the enemy's defenders.",
    "Keep the enemy's relief fleet pinned down in the system named below.",
    "Fly to the system below with your battlegroup and hold it until relieved.",
    "The enemy's reserves gather in the system named here. Keep them there.",
    "Occupy the jump point below and stop every enemy ship that tries to pass.",
    "Your battlegroup will besiege the system named below. Hold your ground.",
    "Block the enemy's route into the besieged system. Hold the position named below.",
    "Deny the enemy the use of the system named below.",
    "A siege of the system below will weaken the enemy's war effort. Lead it.",
    "The enemy must not reinforce the front. Hold the system named below.",
    "Take command of a battlegroup and besiege the enemy system named here.",
};

// Texts of kind 26, the last of the fleet-battle kinds. The target is a convoy or its transports,
// which fits the battle: MissionFleetStrengths sets the enemy's strength to 0 for this kind, and
// the announcement speaks of freighters trying to escape. Wordings that promise a strong escort
// would contradict both. Some texts say a nearby system and others the system below, so the target
// system has to be displayed either way.
const char* const Raiding[20] = {
    "Our sensors have noticed an enemy supply convoy travelling through a nearby system. Your mission is to get there and intercept the convoy, destroying or capturing all transporters. You will be escorted by a small battlegroup.",
    "An enemy convoy is on its way to the front. Raid it in the system named below.",
    "Intercept the enemy's transports in the nearby system and destroy them.",
    "The enemy is moving supplies through the system below. Raid the convoy.",
    "Lead a small battlegroup against an enemy convoy in the system named here.",
    "Capture or destroy the enemy transports passing through the system below.",
    "An enemy convoy carries fuel for their fleet. Make sure it never arrives.",
    "Raid the enemy's supply route in the nearby system.",
    "Enemy freighters are gathering in the system below. Attack them.",
    "Destroy the enemy convoy before it reaches the besieged system.",
    "Your battlegroup will intercept an enemy convoy in the system named here.",
    "The enemy's ammunition convoy is passing nearby. Raid it.",
    "Hit the enemy's supply line in the system below and capture their transports.",
    "An enemy convoy is weakly escorted. Raid it in the nearby system.",
    "Strike the enemy's logistics: raid the convoy in the system named below.",
    "Intercept the enemy transports and leave nothing for their fleet.",
    "A rich enemy convoy is crossing the nearby system. Raid it.",
    "Ambush the enemy's supply ships in the system named below.",
    "The enemy's relief convoy must be stopped in the system below.",
    "Raid the enemy convoy and cut off supplies to their besieging fleet.",
};

// Texts of kind 27, the last row of Lists. The second is the only one in this file with %P, which
// stands where the player is addressed, at the very start of the sentence. The marker turns up in
// one draw out of ten at equal odds, so a forgotten replacement is easily missed when testing. The
// ninth would like the admiral taken alive but accepts his death, so both outcomes agree with it.
const char* const Flagship[10] = {
    "The enemy flagship has been sighted. Attack it with everything we have.",
    "%P, you have been chosen to lead the attack on the enemy flagship. Do not fail us.",
    "The enemy's admiral is on board his flagship nearby. Destroy it and the enemy fleet will be leaderless.",
    "Gather your forces and strike the enemy flagship at this location.",
    "Intelligence has located the enemy flagship. This is our chance to end the war.",
    "The enemy flagship is vulnerable at this location. Attack at once.",
    "Our entire fleet is moving against the enemy flagship. Lead the vanguard.",
    "The enemy flagship is the heart of their fleet. Tear it out.",
    "This mission is top priority - take all available forces and head to this location immediately. We have located the enemy flagship and believe their Admiral is on board - capture him alive if possible, destroy him if not.",
    "Destroy the enemy flagship and its escort. History will remember this day.",
};

// A row's position is its meaning: kind k is at index k - 1, so Patrol, kind 2, is at index 1 and
// Raiding, kind 26, at index 25. A row inserted or dropped in the middle would give every later
// kind the texts of its neighbour without any error from the compiler. The number in front is the
// array's bound typed a second time, since the length is lost once the array is stored as a
// pointer. The table names repeat those in MissionKind, so a using directive for that namespace
// would make them ambiguous here.
const BriefingList Lists[MissionKindCount] = {
    {20, SearchAndDestroy}, {10, Patrol},        {10, Transport},     {10, Ambush},
    {10, Bounty},           {30, Supply},        {10, SpecialForces}, {10, ReportForDuty},
    {10, Strike},           {10, CombatPatrol},  {10, CombatTransport}, {10, Assault},
    {10, Infiltrate},       {10, Escort},        {10, Recon},         {10, MarineLanding},
    {10, Evacuation},       {10, Abduction},     {10, Analysis},      {10, Blitzkrieg},
    {20, Flanking},         {20, Suppression},   {20, BombingRun},    {20, Battle},
    {20, Siege},            {20, Raiding},       {10, Flagship},
};

// Answer for numbers that are no mission kind. It has to be an object that lives as long as the
// program, because BriefingTextsOfKind returns a reference and a temporary would be gone before
// the caller could use it. The pointer is null, so a caller must look at the count first: with 0
// there is no valid index, and a random pick among 0 texts has to be avoided.
const BriefingList NoList{0, nullptr};

} // namespace

// Looks up the texts by 1-based kind number in constant time. The reference points into the
// constant tables above, so nothing is copied, the caller owns nothing and the result stays valid
// for the whole run. The text is handed over with its markers unreplaced.
const BriefingList& BriefingTextsOfKind(int kind)
{
    // Kind 6 gives Lists[5], the 30 Supply texts. The lower check is needed because kind 0 would
    // otherwise read Lists[-1]; the upper one includes MissionKindCount itself, as that kind sits
    // at the last index.
    return kind >= 1 && kind <= MissionKindCount ? Lists[kind - 1] : NoList;
}
