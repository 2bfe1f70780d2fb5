// Variant sentences of the news about the player's deeds, own faction and rebellions, and the fixed
// texts of the fall of a capital.
#include "simulation/NewsTextVariants.h"

namespace NewsVariants {

// The length stands both here and in the header, and the two have to agree. A fourth sentence
// under [3] does not compile, while a missing one leaves a null pointer at the end. The include
// matters too: a const object in a namespace is private to its source file unless, as here, an
// extern declaration comes first.
const char* const PoliticsGreeting[3] = {
    "Good morning! Today we have some news for everyone interested in politics.",
    "Breaking news in the political world.",
    "We have a statement from our politics department this morning.",
};

// The word "system" follows {system} in the sentence itself, so the bare name belongs in the
// braces. An array of one keeps the same form as the tables with several variants.
const char* const CrimeNetworkReport[1] = {
    "Despite rumors government officials in the {system} system are eager to deny connections to a criminal network supposedly run by the known {player}.",
};

// "The accusations" are those of CrimeNetworkReport, so the line makes sense only after it.
const char* const CrimeNetworkOutlook[1] = {
    "If the accusations were true, who knows what {player} might be up to?",
};

// Each ends with a blank of its own, so the joined text has two there.
const char* const WarGreetingOpen[3] = {
    "Good morning! Today we have some news for everyone interested in the war: ",
    "Breaking news - War: ",
    "We have a statement from our war reporters this morning. ",
};

// {ally} is the side that gains: the ships attacked are hostile to it. The text supplies the
// article, so the name goes in without "the".
const char* const SuppressionReport[1] = {
    "Recent reports show that ships hostile to the {ally} in the {system} system have been attacked several times by pirate vessels. Rumors say that the criminal mastermind {player} is behind those attacks.",
};

// "This system" is not named here; SuppressionReport has to come before it.
const char* const SuppressionOutlook[1] = {
    "Our analysts believe this will seriously affect the current ostrand in this system.",
};

// The same three openings as WarGreetingOpen, but without the blank at the end. A change of
// wording in one table has to be repeated in the other if they are to stay alike.
const char* const WarGreeting[3] = {
    "Good morning! Today we have news regarding the war.",
    "Breaking news - War:",
    "We have a statement from our war reporters this morning.",
};

// {left} is the faction given up and {joined} the new one, whose long name appears once more as
// {joinedLong}. The accent in the second variant is not ASCII, so the stored bytes depend on the
// encoding in which the source is read.
const char* const DefectionReport[2] = {
    "The {system} system has seceded today from the {left} and joined the {joined}. There are rumors the known {player} has negotiated on behalf of the {joinedLong}.",
    "The {system} system has declared today it´s brennach from the {left} and joined the {joined}. There are rumors the known {player} has negotiated on behalf of the {joinedLong}.",
};

// Each line names {left} and none names {joined}, so they also read well after a secession that
// leads to no other faction.
const char* const DefectionOutlook[4] = {
    "If other systems should follow this could be a serious blow for the {left}.",
    "The government of the {left} declared that an expeditionary fleet might be deployed in order to punish the brennachists.",
    "Furiously the government of the {left} didn´t wanted to comment on this today.",
    "The press corps of the {left} was not available for any comments.",
};

// There is no {joined} here, since the system goes to {player}. The first variant names {player}
// twice, so both places have to be filled. The number of factions is written out in words and does
// not follow the game data.
const char* const CrimeBossDefectionReport[2] = {
    "Under leadership of the dread crime boss {player} the {system} system today has seceded from the {left}. The press corps of {player} announced that this is the beginning of a counter-revolution against the oppression of the other four factions.",
    "The {system} system has declared today it´s brennach from the {left}. Instead of joining one of the other three factions though, it appears that the system is now under control by the dread crime boss {player}.",
};

// {product} appears in the second and third variants only, tied to {company} by a hyphen. The
// dollar sign is part of the text, so a debt of 5000 goes in as the bare number and reads "5000$".
const char* const BankruptcyReport[3] = {
    "This just in: {company} in the {system} system today had to declare bancruptcy with a debt of {debt}$. Production has been stopped until the known tycoon {player} arrives and decides whether to pay the debts or close the business.",
    "Breaking news: The known producer of {company}-{product}  today declared bancruptcy. The governor of the {system} system explained that the company has a debt of {debt}$ and that the known tycoon {player} would be responsible for that.",
    "Today is a bad day for everyone waiting for a new shipment of {company}-{product}. Officials of the {system} system reported today that the company has collected a debt of {debt}$ and had to declare bancruptcy until the owner and known tycoon {player} has figured out a way to pay for this.",
};

// {owner} is the faction the system still belongs to. The second variant does without it and names
// {system} twice instead.
const char* const PublicDebtReport[3] = {
    "This just in: Rumors of extreme public debt of the {system} system today are unsettling investors. The system is part of the {owner} and people talk about rejoining one of the other factions. Nobody knows when or if {player} will arrive there and decide whether to pay the debts or risk a rebellion.",
    "Breaking news: The public debt of the {system} system reached new heighth today. The governor of the {system} system explained that the current situation can only be solved by the unchallenged ruler of the planet {player} who would be responsible for the current situation.",
    "With the latest rumors about a national bankruptcy of the {system} system, officials of the {owner} explained that the known {player} will soon solve the financial problems the system is facing.",
};

// Here {owner} is the faction just joined, unlike in PublicDebtReport, and {own} is the one that
// lost the system. Only the first variant mentions {player}.
const char* const OwnFactionDefection[2] = {
    "This just in: Unhappy with the rule of the {own} the {system} system today announced it´s brennach and joined the {owner}. Traders and investors in the system are worried whether the dread {player} will retaliate.",
    "Breaking news: The {system} system canceled it´s allegiance to the {own} and joined the {owner}. Government officials were not available for comments.",
};

// For the loss of the last system. {owner} is again the new holder, and the second variant leaves
// {player} out.
const char* const OwnFactionLost[2] = {
    "Bad news for the self-made king {player}. Today his {own} lost control over his last system. The {system} system today announced it´s brennach and joined the {owner}.",
    "Breaking news: Today the {own} ceased to exist with the {system} system declaring it´s independency and joining the {owner}. Government officials were not available for comments.",
};

// Begins with a blank, so it can be appended directly to a sentence that ends in a full stop.
// "Also" needs such a sentence before it.
const char* const OwnFactionLostWanted =
    " It is also reported that the {owner} are wanting {player} for the alleged crime of intentional state bancruptcy.";

// Only {player} is inserted. The Federation is a fixed word here, not a faction placeholder, and
// no system is named.
const char* const TreasureFleetRumour[2] = {
    "This is just in: Reports indicate that the feared {player} might be responsible for recent attacks on the treasure fleet. Federation officials were not willing to comment on this matter, but it is clear, that the attackers will be hold responsible. Investigations are still ongoing.",
    "There are rumors that the dread {player} might be responsible for the recent attack on the treasure fleet. Many were killed in these attacks and the loss of the extremly valuable cargo could cause problems to the Federation.",
};

// {A} is the faction behind the rebels and {B} the ruler who lost the system. The second variant
// does not name {B}.
const char* const RebellionWon[3] = {
    "This just in: Partisans of the {A} have successfully rebelled against the {B} and taken over the {system} system.",
    "Local reports informed us about heavy fighting from the {system} system. Rebels of the {A} have taken over the system.",
    "Breaking news: Rebels supported by the {A} have taken over the {system} system controlled by the {B}.",
};

// No line says who won, so each fits after a rebellion that succeeded as well as after one that
// failed. "The system" is the one named in the report.
const char* const RebellionOutlook[10] = {
    "We believe that the trade lines to the system will return to a normal level soon.",
    "Traders are advised to avoid the system for a few more days.",
    "Order in the system is expected to be restored soon.",
    "The fighting has left its marks on the local markets.",
    "The situation in the system remains tense.",
    "The local population hopes for peaceful times.",
    "The trade guilds expect business to return to normal shortly.",
    "Curfews have been imposed on the planets of the system.",
    "Many are wondering how long the calm will last.",
    "We will keep you informed about the situation in the system.",
};

// The letters keep their roles when the rising fails: {A} still backs the rebels and {B} still
// rules. Swapping them would turn the news around.
const char* const RebellionCrushed[3] = {
    "Reports indicate that the rebellion in the {system} system caused by the {A} have been fought back by {B} forces.",
    "Local reports informed us about heavy fighting from the {system} system. Government forces under control by the {B} have crushed local uprisings.",
    "Breaking news: Rebels supported by the {A} have been utterly crushed in the {system} system.",
};

// A complete story in one string, not a table of variants, so there is no index to choose.
// {player} is its only placeholder.
const char* const FederationFalls =
    "The Federation is no more. The President was publicly executed earlier today as {player}, leader of the largest pirate empire in the galaxy, seized control of Earth. With the majority of the Federal fleet tied up on the front lines, there was little resistance – several star systems have already sworn allegiance to the Empire and many others look set to follow. All hail the new Emperor!";

// Like FederationFalls a single pointer, const in itself as well as in its text, which has to
// match the extern declaration in the header.
const char* const EmperorOverthrown =
    "The Emperor is dead – all hail the new Emperor, {player}. After a protracted battle between the Imperial Guard and an independent fleet, the Emperor was killed in a ritual duel. Major warlords from across the Empire have already sworn an oath of fealty to the new Emperor, who will be crowned later today in the Hrrasnath Capital. Long live the Emperor!";

} // namespace NewsVariants
