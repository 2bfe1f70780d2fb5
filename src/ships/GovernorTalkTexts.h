// The words of a talk with a governor: pools of narrated openings and events, each drawn with one
// Random(n) over its n entries, and the fixed lines of the treason plot.
#pragma once

#include <string>

enum class TalkPool {
    BaseOpening,         // 20: getting an appointment and taking a seat
    FavouredOpening,     // 10: the staff knows the captain
    CriminalOpening,     // 5: getting in as a known criminal
    HusbandOpening,      // 5: a married captain meets her husband
    FatherInLawOpening,  // 5: a married captain meets his father-in-law
    TooSoon,             // 10: no time again so soon
    TreasureTip,         // 7: names the treasure fleet's system
    Proposal,            // 5: the governor proposes to a captain
    WeddingOfBride,      // 5: a female captain marries the governor
    WeddingOfGroom,      // 5: a male captain marries the daughter
    Dinner,              // 5: dinner with the daughter
    FlirtFailed,         // 5
    FlirtSucceeded,      // 5: each ends by asking whether to ask for her hand
    DroidOffer,          // 5
    BreakAway,           // 5: the governor muses about leaving his faction
    SmallTalk,           // 10
    Closing,             // 10
};

// What the entries may name.
struct TalkWords {
    std::string factionName = {};  // a faction's long name, as the pool asks
    std::string playerName = {};
    std::string systemName = {};   // the treasure fleet's system
    bool alienOwner = false;       // the system belongs to the alien race: its own wording
};

// Draws one entry of the pool and fills in the words.
std::string DrawTalkText(TalkPool pool, const TalkWords& words);

// The one tip given where the governors are not of the Federation: no system is named.
extern const char* const TreasureTipWithoutSystem;
// The dinner invitation that opens a male captain's romance.
extern const char* const DinnerInvitation;
// The treason plot: the governor's reply to "Disagree", his question after "Agree", the pirate
// empire he proposes and his reply when the captain will not lead it.
extern const char* const TreasonDeclined;
extern const char* const TreasonWhatNext;
extern const char* const TreasonPirateEmpire;
extern const char* const TreasonLeadDeclined;
// The notice when a treason is out of reach in a capital.
extern const char* const TreasonCapitalNotice;
