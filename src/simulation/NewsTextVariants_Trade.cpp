// Variant sentences of the trade news: needs, surpluses, pirates, patrols, contraband, plunder.
#include "simulation/NewsTextVariants.h"

namespace NewsVariants {

// The greetings insert nothing and do not say what kind of trade news follows, so any of them can
// open a need, a surplus or a pirate report. The times of day are fixed words: "Good morning" and
// "Good evening" do not depend on a clock.
const char* const TradeGreeting[10] = {
    "Good morning! Today we have some news for space traders and merchants.",
    "Welcome back to the trade report, your daily guide to the markets of the galaxy.",
    "This is the merchant channel with the latest news from the space lanes.",
    "Attention all traders: here are the latest reports from the markets.",
    "Good evening, captains! It is time for today´s trade news.",
    "Freighter captains, listen up: we have fresh news from the markets.",
    "Here is today´s market bulletin for traders and haulers alike.",
    "Stay with us, merchants, we have a report that might decide your next trip.",
    "Our trade correspondents have sent in new reports today.",
    "Hello and welcome to the galactic market report.",
};

// Each sentence holds {good} and {system} once, but not in the same order: the first variant
// starts with the good, the second with the system. They therefore have to be filled by name and
// not by position. The name of the good stands in the middle of a sentence and is followed by a
// singular verb in the seventh variant.
const char* const NeedReport[10] = {
    "We’ve got reports of a shortage of {good} in the {system} system. Supplies have already reached a critical point.",
    "Merchants in the {system} system are running out of {good}, and the stores are nearly empty.",
    "The demand for {good} in the {system} system has risen sharply over the last weeks.",
    "Dealers in the {system} system are paying record prices for every crate of {good} they can get.",
    "A sudden shortage of {good} has hit the {system} system. Local traders are desperate for new deliveries.",
    "Officials of the {system} system confirmed today that the reserves of {good} are almost used up.",
    "Long queues have formed in front of the warehouses of the {system} system, where {good} has become scarce.",
    "Freighters carrying {good} are eagerly awaited in the {system} system, where the last deliveries have long been sold.",
    "The {system} system reports a serious lack of {good}. Prices are expected to climb even further.",
    "Buyers in the {system} system are outbidding each other for the last shipments of {good}.",
};

// Worded so that it fits a shortage and a surplus alike; a line that speaks of rising or falling
// prices would suit only one of them. "Several months" and "half a year" agree with the 180 to 269
// days that UpdateGalaxyEvents gives an event, so they need another look if that span changes.
const char* const MarketOutlook[10] = {
    "The government announced that at this time there is no way they can influence the markets to balance the current situation.",
    "Experts expect the situation to last for several months.",
    "Traders who act quickly could make a fortune.",
    "Analysts advise merchants to plan their routes accordingly.",
    "Nobody knows how long this will last, but the markets are already reacting.",
    "The chamber of commerce has called for calm, so far without much effect.",
    "Smart captains will know what to do with this information.",
    "We will keep you informed as soon as the markets settle down again.",
    "Economists warn that it may take half a year until prices return to normal.",
    "For now, the trade guilds have declined to comment on the matter.",
};

// The counterpart of NeedReport with the same two placeholders, one of each in every sentence. It
// also has to suit the surplus that replaces the alien traders in a Dedivez system, where
// UpdateGalaxyEvents draws the good afterwards.
const char* const SurplusReport[10] = {
    "The prices of {good} will drop significantly in the {system} system within the next few days.",
    "The warehouses of the {system} system are overflowing with {good}.",
    "An unexpectedly large production of {good} has flooded the markets of the {system} system.",
    "Dealers in the {system} system are selling {good} at bargain prices to make room in their stores.",
    "A surplus of {good} has been reported from the {system} system. Local merchants can hardly find buyers.",
    "Freighters loaded with {good} are queuing at the spaceports of the {system} system, but nobody wants to buy.",
    "The {system} system has more {good} than it could ever use, and prices are falling fast.",
    "Officials of the {system} system announced a record yield of {good} this season.",
    "The stockpiles of {good} in the {system} system have reached an all-time high.",
    "Cheap {good} can be found in the {system} system, where the markets are saturated.",
};

// Only {system} is inserted. UpdateGalaxyEvents draws a good for needs and surpluses alone, so a
// {good} in one of these sentences would have no drawn good behind it.
const char* const PirateAttackReport[10] = {
    "Reports say that the rate of pirate attacks on unarmed vessels in the {system} system has reached a critical point. A small battlegroup has been sent to investigate. Traders are asked to avoid the system.",
    "Pirate raiders have attacked several freighters near the {system} system over the last days. The local navy has promised to hunt them down.",
    "Freighter captains report an alarming number of pirate ambushes in the {system} system. Many traders refuse to fly there without an escort.",
    "A pirate band has made the {system} system its new hunting ground. Several merchant ships have been reported missing.",
    "Insurance companies have raised their rates for flights to the {system} system after a wave of pirate attacks.",
    "The spaceports of the {system} system are filled with damaged freighters, all of them victims of pirate attacks.",
    "Distress calls from the {system} system have multiplied, as pirates prey on every unarmed ship they can find.",
    "The authorities of the {system} system have issued a warning: pirates are attacking merchant convoys in the system.",
    "Pirate activity in the {system} system has reached a level not seen in years. Only armed ships should enter the system.",
    "Several trade convoys have been plundered in the {system} system. The pirates seem to know the route of every freighter.",
};

// Each line leans on the report before it: "this" in the first is the wave of attacks, and "the
// system" in others is the one already named. Goods are mentioned only in general, since the event
// has none of its own.
const char* const PirateMarketEffect[10] = {
    "It’s quite obvious that this will have an effect on the markets.",
    "Prices in the system are expected to rise as fewer freighters make it through.",
    "Traders who dare the journey may find good profits, if they survive.",
    "The local markets are already feeling the loss of their supply lines.",
    "Shortages of many goods are to be expected in the coming weeks.",
    "Merchants fear that the situation will get worse before it gets better.",
    "Bounty hunters, on the other hand, are said to be delighted.",
    "The trade guilds demand that the navy finally takes action.",
    "For now, every delivery to the system is worth more than ever.",
    "As always, it is the common people who will pay the price.",
};

// Each variant names {system} once and tells of more protection, the opposite of
// PirateAttackReport. The war in the first variant is a fixed phrase and does not depend on
// whether any factions are fighting.
const char* const PatrolReport[10] = {
    "Government officials have declared that since ships have been despatched to patrol the {system} system, pirate activity has reduced drastically. It’s now as safe as any place can be during a war.",
    "The navy has moved a patrol squadron to the {system} system to protect the trade lanes.",
    "Armed patrols are now escorting merchant convoys through the {system} system.",
    "Military ships have been spotted on every trade lane of the {system} system since this morning.",
    "The governor of the {system} system announced that the number of patrols in the system has been doubled.",
    "Pirates will find it hard to operate in the {system} system, where the police forces have been greatly increased.",
    "A new police station has begun to operate in the {system} system, and its patrol ships are already on duty.",
    "Smugglers beware: customs patrols in the {system} system have been increased and are inspecting every ship.",
    "After many complaints by traders, the authorities of the {system} system have finally sent more patrol ships.",
    "The {system} system is now one of the best protected places in the galaxy, with patrols on every route.",
};

// "These new measures" and "the decision" point back to PatrolReport, so the lines cannot stand
// alone. The fifth leaves the length of the patrols open, which suits a number of days that is
// drawn anew for each event.
const char* const PatrolOutlook[10] = {
    "With these new measures, it is expected that the system will see more traffic soon.",
    "Traders are expected to return to the system in large numbers.",
    "Local merchants welcome the decision and hope for better business.",
    "Smugglers, however, will have to look for other routes.",
    "How long the patrols will stay is not yet known.",
    "The pirates of the region are said to be looking for new hunting grounds already.",
    "Insurance companies have already lowered their rates for flights to the system.",
    "It remains to be seen whether the patrols can keep the peace for long.",
    "For once, the government seems to have listened to the trade guilds.",
    "Honest captains can now travel the system without fear.",
};

// A single variant, so index 0 is the only valid one. A second sentence needs [2] both here and in
// the header.
const char* const ContrabandReport[1] = {
    "Reports say that the rate of contraband found on controlled vessels in the {system} system has reached a new peak. The availability of illegal goods in the system is at a level rarely seen before.",
};

// Closing lines that say nothing about the subject, so they fit after any kind of news. The
// apostrophes are typographic characters outside ASCII and take more than one byte in UTF-8.
const char* const StayTuned[2] = {
    "Stay tuned, we’ll keep you up to date.",
    "Stick around, we’ll have more news for you shortly.",
};

// The first variant ends with the same two sentences as the first PirateAttackReport, about the
// battlegroup and the warning to traders. Rewording one of them leaves the other as it was.
const char* const PlunderReport[2] = {
    "Travellers report that pirates have started plundering smaller settlements in the {system} system. A small battlegroup has been sent to investigate. Traders are asked to avoid the system.",
    "Residents in the {system} system were alarmed today by reports of pirate raids targeting smaller settlements in the system. While few civilians were reported to be killed, the storages were emptied.",
};

// "This system" stays without a name because the text has no placeholder; the name comes from the
// headline, such as "Sol : Durerizis sighted" for a system called Sol. The constant shares its
// name with the news type, which works because the two live in different namespaces.
const char* const Durerizis =
    "The arrival of a Durerizi trading fleet in this system has proven good news for the economy. With a long history of trade and commerce, their species has revitalised our trade routes, meaning prices have dropped and stocks increased for many commodities in the system.";

} // namespace NewsVariants
