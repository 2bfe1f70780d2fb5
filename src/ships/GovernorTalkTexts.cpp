/*
 * Picks a random text for one stage of a talk with the governor and fills in the names of the
 * place and the captain. Each stage has its own constant list; DrawTalkText gets the list from
 * PoolOf, draws an entry, chooses its normal or alien wording and passes a copy through ReplaceAll
 * once per mark. The fixed sentences at the end skip that path and are used as they stand. The
 * lists are built during static initialisation, so a text must not be drawn from the initialiser
 * of a global elsewhere. Apart from the random generator, a draw changes nothing that outlasts the
 * call.
 */
#include "ships/GovernorTalkTexts.h"

#include "state/Random.h"

#include <vector>

namespace {

// An entry, with the wording used when the system belongs to the alien race where it differs.
// The marks {faction}, {name}, {initial} and {system} are filled in when it is drawn.
struct Entry {
    // Must be set in every entry: it is the fallback for a missing alien wording, and a
    // std::string is built straight from it. It points to a string literal, so nobody has to free
    // it.
    const char* text;
    // Null means that the normal wording serves for both. An empty literal is not null and would
    // be drawn as an empty text.
    const char* alienText = nullptr;
};

// Mind the commas in these lists. Literals that follow each other without one are joined into a
// single text, as in the first entry; a comma inside the braces starts the alien wording, as in
// the second. Losing that comma would still compile, but would show both wordings in a row. The
// list has 20 entries, seven of them with an alien wording.
const std::vector<Entry> BaseOpenings = {
    {"You call the governor's office and after a long wait you get an appointment for the next morning. His "
     "secretary leads you into a bright room and asks you to take a seat."},
    {"The governor receives you in his study and offers you a drink from his private bar before you both sit down.",
     "The governor receives you in his study and offers you a plate of grilled meat before you both sit down."},
    {"You spend the whole morning in the waiting room of the palace before the governor finally has time for you."},
    {"On your way to the governor's office you pass a crowd cheering at a parade. The governor watches it from his "
     "balcony and waves you in.",
     "On your way to the governor's office you pass a crowd gathered for a public execution. The governor watches it "
     "from his balcony and waves you in."},
    {"A servant opens the heavy doors of the governor's residence and shows you to a comfortable chair in the "
     "library."},
    {"The flags of the {faction} hang along the hallway to the governor's office. He greets you at the door and asks "
     "you to sit down."},
    {"The governor's secretary squeezes you into the schedule between two delegations and leads you straight to the "
     "office.",
     "A young ensign squeezes you into the schedule between two delegations and leads you straight to the office."},
    {"\"Come in, {name}, come in!\" the governor calls as soon as you knock. You take a seat opposite his desk."},
    {"After passing three security checks you are finally allowed into the governor's office, where you sit down on "
     "a hard wooden chair."},
    {"The governor looks up from a pile of reports. \"Ah, {name}. Sit down, I have a few minutes for you.\""},
    {"A pair of guards escorts you through the long corridors of the palace to the governor's office.",
     "An honour guard of four warriors escorts you through the long corridors of the palace to the governor's "
     "office."},
    {"You meet the governor in the garden of his residence, where he invites you to sit with him by the fountain."},
    {"The governor's office is panelled with rare wood from a dozen worlds. He points to a chair and you sit down.",
     "The walls of the governor's office are hung with royal insignia from a dozen worlds. He points to a chair and "
     "you sit down."},
    {"A portrait of the leader of the {faction} looks down on you as you take a seat in the governor's office."},
    {"The governor is just finishing a call as you are led in. He waves you to a seat by the window."},
    {"The governor's aide brings tea and coffee while you wait for the governor, who arrives a few minutes later.",
     "The governor's aide brings a bowl of raw meat while you wait for the governor, who arrives a few minutes "
     "later."},
    {"You catch the governor on his way out of a meeting and he agrees to talk to you over a quick lunch."},
    {"It takes a dozen forms and a small fee to get an appointment, but at last you sit in the governor's office."},
    {"The governor receives you on the terrace of the palace with a view over the whole city.",
     "The governor receives you on the terrace of the palace, high above the hunting grounds of the city."},
    {"The governor's secretary looks at you suspiciously but finally lets you in. The governor offers you a seat."},
};

// These describe a captain who is welcome, so they don't suit one who is wanted or kept waiting.
// Like the other openings they end with a full sentence and no space, because the romance pages
// add the space between the opening and what follows.
const std::vector<Entry> FavouredOpenings = {
    {"The staff of the palace knows you well by now and you are led to the governor without any waiting."},
    {"The governor's secretary greets you with a smile and puts you at the top of the list of visitors."},
    {"As soon as the governor hears that you are in the building he cancels his next meeting for you."},
    {"A small ceremony is held in your honour as you arrive at the palace, before the governor takes you to his "
     "office.",
     "Drums and horns greet you with a hunting song as you arrive at the palace, before the governor takes you to his "
     "office."},
    {"The guards salute as you walk past them and the governor himself comes out to meet you."},
    {"The governor greets you like an old friend and asks you to sit down in the most comfortable chair of his "
     "office."},
    {"The governor has his best wine brought in as soon as you enter his office.",
     "The governor has his best cut of meat brought in as soon as you enter his office."},
    {"You are known here: the doors of the palace open for you before you even ask for an appointment."},
    {"The governor's children wave at you as you cross the courtyard; the governor is already waiting for you."},
    {"The governor embraces you at the door and tells his secretary that he does not want to be disturbed."},
};

// The captain gets in by disguise, bribe or luck, so no entry addresses him by name; a {name} mark
// here would contradict the story.
const std::vector<Entry> CriminalOpenings = {
    {"With a false identity and a borrowed uniform you make it past the guards and into the governor's office."},
    {"You sneak in through the service entrance of the palace and wait for the governor in his office."},
    {"A middleman, paid well for his trouble, arranges a discreet meeting with the governor."},
    {"Luck is on your side: the guards at the gate do not recognise the wanted captain standing in front of them."},
    {"A few credits in the right pockets open the doors of the palace, and nobody asks for your name."},
};

// Written for a captain who is the governor's wife. This is the one list that uses {initial},
// which the third entry turns into a shout of the first letter of her name.
const std::vector<Entry> HusbandOpenings = {
    {"Your husband is waiting for you in the palace. \"{name}, my love, finally you are home!\""},
    {"Your husband takes a break from his duties and you spend the afternoon together in the gardens."},
    {"\"{initial}!\" your husband calls out as you enter the palace and runs to embrace you."},
    {"Your husband has the cooks prepare your favourite dinner as soon as he hears that your ship has landed."},
    {"You find your husband in his office. He pushes his reports aside and takes you in his arms."},
};

// The counterpart for a captain who married the governor's daughter: he is called \"my son\", so
// these must not be drawn for a wife.
const std::vector<Entry> FatherInLawOpenings = {
    {"Your father-in-law welcomes you warmly. \"{name}, my son, it is good to have you back!\""},
    {"Your father-in-law asks about your travels and about his daughter before you get down to business."},
    {"Your father-in-law pours you a drink and proudly tells his staff about his daughter's husband."},
    {"Your father-in-law meets you at the spaceport himself and takes you to the palace in his car."},
    {"Your father-in-law greets you at the door of the palace and leads you to his private study."},
};

// Each entry turns the captain away, so it has to stand as the whole answer; a text that continues
// the talk would contradict it.
const std::vector<Entry> TooSoonTexts = {
    {"The governor's secretary tells you that the governor has no time for you today. Come back in a few days."},
    {"\"Again? I have a planet to run,\" the governor sighs and sends you away."},
    {"The governor is in meetings all week. His secretary suggests that you come back later."},
    {"You are told that the governor has already seen you recently and that his schedule is full."},
    {"The guards at the door have orders not to let you in again so soon."},
    {"The governor is travelling through the system and will not be back for some days."},
    {"\"The governor will not receive any visitors today,\" his secretary says without looking up."},
    {"You wait for hours in the waiting room, but the governor has no time for you."},
    {"The governor sends a note: he enjoyed your last talk, but he is far too busy to see you again so soon."},
    {"The palace is closed for a state visit. You will have to come back another day."},
};

// Each entry names {system} as the place of the treasure fleet, so the system name handed to the
// draw has to be the fleet's. With an empty name the sentence would read \"in the  system\";
// TreasureTipWithoutSystem is the wording for a tip that gives no place.
const std::vector<Entry> TreasureTips = {
    {"He leans forward and lowers his voice: a treasure fleet of the Dedivez is passing through the {system} system."},
    {"Over a second glass he mentions that his spies have seen a heavily guarded treasure fleet in the {system} "
     "system."},
    {"He tells you that the Federation's fleet command is worried about a treasure fleet in the {system} system."},
    {"He shows you a secret report: a treasure fleet is on its way through the {system} system."},
    {"\"If I were a captain like you,\" he says with a wink, \"I would take a look at the {system} system. There is a "
     "treasure fleet there.\""},
    {"He complains that the navy is too busy to hunt down the treasure fleet in the {system} system."},
    {"Among other news he mentions a treasure fleet that was last seen in the {system} system."},
};

// GovernorProposes appends one of these to the opening and offers Yes and No, so each entry has to
// end with the question of marriage still open.
const std::vector<Entry> Proposals = {
    {"The governor takes your hand and looks into your eyes. He tells you that he has never met a woman like you and "
     "asks you to become his wife."},
    {"After a long walk through the palace gardens the governor kneels down in front of you and asks you to marry "
     "him."},
    {"The governor has a ring brought in on a velvet cushion. Nervously he asks whether you would marry him."},
    {"Over a candle-lit dinner the governor confesses his love for you and asks for your hand."},
    {"The governor offers you a box of fine chocolates. Under them lies a ring, and he asks you to be his wife.",
     "The governor offers you a platter of the finest meat. Under it lies a ring, and he asks you to be his wife."},
};

// CelebrateWedding shows one of these when the captain is the bride, so the governor himself is
// the one she marries.
const std::vector<Entry> BrideWeddings = {
    {"The wedding is celebrated for a whole week and the entire planet takes part in the feast."},
    {"In front of thousands of guests you marry the governor in the great hall of the palace."},
    {"Your crew forms a guard of honour as you and the governor leave the temple as husband and wife."},
    {"The wedding is small and quiet, just the two of you, your crew and the governor's closest friends."},
    {"Fireworks light up the sky over the capital as you and the governor say yes to each other."},
};

// Kept apart from the bride's list because here the captain marries the daughter and the governor
// is her father. The first entry names neither and is the same in both lists.
const std::vector<Entry> GroomWeddings = {
    {"The wedding is celebrated for a whole week and the entire planet takes part in the feast."},
    {"In front of thousands of guests you marry the governor's daughter in the great hall of the palace."},
    {"Your crew forms a guard of honour as you and your bride leave the temple as husband and wife."},
    {"The governor himself leads his daughter to you and gives you his blessing."},
    {"Fireworks light up the sky over the capital as you and your bride say yes to each other."},
};

// The page that shows these offers Flirt and Leave, so an entry may show her interest but must not
// tell how a flirt ends.
const std::vector<Entry> Dinners = {
    {"At dinner the governor's daughter sits next to you and listens eagerly to the stories of your travels."},
    {"The governor's daughter laughs at your jokes all evening and keeps looking at you."},
    {"After dinner the governor leaves you alone with his daughter on the terrace."},
    {"The governor's daughter asks you about the stars she has never seen, and you talk for hours."},
    {"The governor's daughter plays the piano for you after dinner and smiles at you."},
};

// Shown with a single Continue button, after which the dinner ends. An entry therefore closes the
// matter and asks nothing.
const std::vector<Entry> FlirtsFailed = {
    {"Your compliments fall flat. The governor's daughter excuses herself early and goes to bed."},
    {"You try to charm her, but she only talks about another captain she once met."},
    {"The governor clears his throat loudly every time you try to get closer to his daughter."},
    {"She politely tells you that she is not interested in a man who is never at home."},
    {"You spill your wine over her dress. The evening ends rather quickly."},
};

// Each entry ends with the same question because the box below it offers Yes and Not yet: Yes
// leads to the wedding, the other answer just lets some days pass. A new entry needs that question
// too, or the buttons would answer nothing.
const std::vector<Entry> FlirtsSucceeded = {
    {"She blushes at your compliments and takes your hand under the table. Should you ask the governor for her hand?"},
    {"Late at night on the terrace she kisses you. Should you ask the governor for her hand?"},
    {"She tells you that she has been waiting for a man like you all her life. Should you ask the governor for her "
     "hand?"},
    {"You walk through the gardens under two moons and she leans her head on your shoulder. Should you ask the "
     "governor for her hand?"},
    {"She laughs and asks when you will take her to see the stars. Should you ask the governor for her hand?"},
};

// No entry names a number or a price, so the text holds whatever the terms of the offer are.
const std::vector<Entry> DroidOffers = {
    {"The governor tells you that the army has a few battle droids to spare and offers them to you."},
    {"The governor shows you a warehouse full of battle droids and asks whether you could use some of them."},
    {"A local factory produces more battle droids than the army needs, and the governor offers you a few."},
    {"The governor mentions that he could arrange the sale of some battle droids for a friend like you."},
    {"\"A captain like you could use some help in boarding actions,\" the governor says and offers you battle "
     "droids."},
};

// Each entry ends with a question that can be answered by yes or no. Where {faction} occurs, here
// and in the openings, the text already has \"the\" before it, so the faction's name has to come
// without an article.
const std::vector<Entry> BreakAways = {
    {"The governor complains bitterly about the {faction}. The taxes are rising, and nobody in the capital listens "
     "to him. He wonders aloud whether this system would not be better off on its own. Would you support him?"},
    {"Over a bottle of wine the governor confesses that he is tired of serving the {faction}. He would break away, if "
     "only he had someone strong at his side. Are you that someone?"},
    {"The governor closes the doors and lowers his voice. This system has given enough to the capital, he says, and "
     "it is time to take its fate into its own hands. Will you help him?"},
    {"The governor shows you the latest orders of the {faction}: more ships, more money, more men for a war that is "
     "not his. He thinks about leaving the faction for good. Would you stand with him?"},
    {"\"The {faction} has forgotten us,\" the governor says. \"With your help this system could be free.\" Will you "
     "help him break away?"},
};

// Harmless topics that promise and grant nothing, for a talk in which no event came up. None
// contains a mark, so they read the same for every captain and system.
const std::vector<Entry> SmallTalks = {
    {"You talk about the weather on the planet and the latest harvest."},
    {"The governor tells you at length about his plans for a new spaceport."},
    {"You discuss the prices of goods in the neighbouring systems."},
    {"The governor asks about your ship and listens to your stories of the last battles."},
    {"You talk about the war and the latest news from the front."},
    {"The governor complains about the pirates who attack the traders of his system."},
    {"He shows you the paintings of his ancestors and tells you about each of them."},
    {"You talk about the old days, when the galaxy was a more peaceful place."},
    {"The governor tells you about his children and their schools."},
    {"You discuss the latest sports results and the chances of the local team."},
};

// These end a visit that brought no result: two of them say or hint that nothing came of it, which
// would sound wrong after a deal or a wedding.
const std::vector<Entry> Closings = {
    {"After an hour you say goodbye and return to your ship."},
    {"When his next visitor arrives, you take your leave."},
    {"The governor thanks you for the visit and walks you to the door."},
    {"It was a pleasant conversation, but nothing more came of it."},
    {"The governor shakes your hand and wishes you a safe journey."},
    {"You leave the palace in a good mood."},
    {"The governor's secretary reminds him of his next meeting and you leave."},
    {"After a while you both run out of things to say and you take your leave."},
    {"The governor invites you to come back some day soon."},
    {"You return to the spaceport, wondering whether the visit was worth your time."},
};

// Returns a reference to one of the constant lists above, which live until the program ends, so
// nothing is copied and the caller may keep it. A new pool needs a list with at least one entry
// and a case here.
const std::vector<Entry>& PoolOf(TalkPool pool)
{
    // There is no default on purpose of coverage: compilers can then warn when a TalkPool value
    // has no case.
    switch (pool) {
    case TalkPool::BaseOpening: return BaseOpenings;
    case TalkPool::FavouredOpening: return FavouredOpenings;
    case TalkPool::CriminalOpening: return CriminalOpenings;
    case TalkPool::HusbandOpening: return HusbandOpenings;
    case TalkPool::FatherInLawOpening: return FatherInLawOpenings;
    case TalkPool::TooSoon: return TooSoonTexts;
    case TalkPool::TreasureTip: return TreasureTips;
    case TalkPool::Proposal: return Proposals;
    case TalkPool::WeddingOfBride: return BrideWeddings;
    case TalkPool::WeddingOfGroom: return GroomWeddings;
    case TalkPool::Dinner: return Dinners;
    case TalkPool::FlirtFailed: return FlirtsFailed;
    case TalkPool::FlirtSucceeded: return FlirtsSucceeded;
    case TalkPool::DroidOffer: return DroidOffers;
    case TalkPool::BreakAway: return BreakAways;
    case TalkPool::SmallTalk: return SmallTalks;
    // Leaves the switch for the return below it. That return also serves a value outside the
    // enumerators, so the function has a list to return on every path.
    case TalkPool::Closing: break;
    }
    return Closings;
}

// Changes the text in place and leaves it alone when the mark doesn't occur. The mark must not be
// empty, since an empty one is found at every position and the loop would not end.
void ReplaceAll(std::string& text, const std::string& mark, const std::string& words)
{
    // The search goes on behind the inserted words, so words that contain the mark themselves
    // can't cause an endless loop. In \"Come in, {name}, come in!\" with its leading quote the
    // mark is found at 10; after \"Ann\" is put in, the next search starts at 13. Empty words just
    // remove the mark and the search goes on at the same place.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + words.size()))
        text.replace(at, mark.size(), words);
}

} // namespace

// Every call draws anew, and the same entry may come twice in a row. A caller that needs the text
// again, for a second page or a refresh, has to keep the returned string.
std::string DrawTalkText(TalkPool pool, const TalkWords& words)
{
    const std::vector<Entry>& entries = PoolOf(pool);
    // The index has to stay below the size: for a list of 20 the valid ones are 0 to 19. An empty
    // list would have no valid index at all, which is why each pool needs an entry.
    const Entry& entry = entries[size_t(Random(int32_t(entries.size())))];
    // The condition groups as (alienOwner && alienText), so the alien wording needs both an alien
    // owner and an entry that has one; otherwise the normal text is taken. The new string is a
    // copy, so filling in the marks leaves the list untouched for the next draw.
    std::string text = words.alienOwner && entry.alienText ? entry.alienText : entry.text;
    // No mark is part of another, because the braces belong to it; {name} can't match inside
    // {faction}. The order of the four passes therefore matters only if an inserted name contains
    // a mark itself, since each pass also reads what the earlier ones put in.
    ReplaceAll(text, "{faction}", words.factionName);
    ReplaceAll(text, "{name}", words.playerName);
    // For \"Ann\" this gives \"A\". An empty name is allowed: substr from 0 then returns an empty
    // string instead of throwing.
    ReplaceAll(text, "{initial}", words.playerName.substr(0, 1));
    ReplaceAll(text, "{system}", words.systemName);
    return text;
}

// From here on the texts are used without DrawTalkText, so a mark in them would appear on the
// screen as written. A const at namespace scope is private to its source file unless declared
// extern before, so the declarations in the included header are what makes these reachable from
// elsewhere.
const char* const TreasureTipWithoutSystem =
    "He tells you that a treasure fleet is under way. Every governor of his faction knows where it is, he says, "
    "but none of them would tell a stranger.";
// DinnerWithTheDaughter puts it behind the opening and a space, so it starts as a new sentence and
// carries no space of its own. It stops at the introduction, as the dinner follows on the next
// page.
const char* const DinnerInvitation =
    "After you have talked for some hours, the governor invites you to dinner at his home and introduces you to his "
    "beautiful daughter.";
// Already takes the captain out of the palace, so a closing text after it would make him leave
// twice.
const char* const TreasonDeclined =
    "The governor looks disappointed. \"Maybe you are right. Forget what I said,\" he says, drinks up his glass and "
    "you leave the palace.";
// Follows the agreement to break away and ends with an open question, which needs a further page
// to answer it.
const char* const TreasonWhatNext =
    "The governor smiles. \"Then it is decided. But what should come after we break away? This system cannot stand "
    "alone for long.\"";
// Ends with the second question of the plot, whether the captain will lead; agreeing to the
// break-away alone doesn't settle that.
const char* const TreasonPirateEmpire =
    "\"The pirates of this sector would follow a captain like you,\" the governor says. \"Together we could build an "
    "empire of our own, a pirate empire. Will you lead it?\"";
// The reply to a no at that second question. It differs from TreasonDeclined because here the
// captain had already agreed to the treason itself.
const char* const TreasonLeadDeclined =
    "The governor shakes his head in disappointment. \"Without a leader it is hopeless. Let us never speak of this "
    "again.\"";
// The captain's own thought, not words of the governor. It rules the treason out before anyone
// speaks of it, so it doesn't go together with a break-away text, in which the governor raises the
// matter himself.
const char* const TreasonCapitalNotice =
    "A thought crosses your mind. What if you could persuade the governor to commit treason? Then again as the "
    "governor of the capital he will never give in.";
