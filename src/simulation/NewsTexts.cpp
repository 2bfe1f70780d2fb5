/*
 * Builds the body text of a news item from sentence variants whose {name} slots are filled in.
 * DescribeNewsItem turns the item's fields into names and picks the routine for its type; most
 * routines hand their variant tables to ThreeParts or straight to Part, which gets a variant
 * number from KeptVariant and passes that sentence to Fill, and Quoted joins the parts. The
 * variant numbers live in the item's own row, so describing an item also writes to it. Where one
 * part's variant decides the next one's, the parts must be built in order.
 */
#include "simulation/NewsTexts.h"

#include "simulation/NewsList.h"
#include "simulation/NewsTextVariants.h"
#include "simulation/TextVariants.h"
#include "state/IntMath.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/NewsRecord.h"
#include "state/records/SystemRecord.h"

#include <initializer_list>
#include <span>
#include <utility>

using namespace NewsVariants;

namespace {

using Variants = std::span<const char* const>;
using Names = std::initializer_list<std::pair<const char*, std::string>>;

// Variant numbers start at 1, so this is the fourth sentence of a table, at index 3.
constexpr int32_t ForcedVariant = 4;

// The row whose variants are kept; an index outside the list gets a scratch row, so row 0 (the
// copy source of every new item) is never written.
TDataRow& KeptRow(int32_t item)
{
    // Static because a reference to it is returned. It keeps its values between calls and is
    // shared by all indexes outside the list.
    static TDataRow scratch{};
    return item >= 1 && item <= LastNewsItem ? NewsItems[item] : scratch;
}

// The kept variant of a part, drawn when there is none yet. A number that is not one of the
// part's variants (a damaged save) is drawn again, so that no text comes out empty.
int32_t KeptVariant(int32_t item, int field, Variants variants)
{
    // The drawn number has to end up in the row itself: DescribeNewsSystemConquered reads the
    // field back right after Part to decide about the next part.
    return KeptTextVariant(KeptRow(item)[field], static_cast<int32_t>(variants.size()));
}

// Overwrites whatever number is kept. Call it before Part reads the same field, or the sentence is
// built from the old number.
void ForceVariant(int32_t item, int field, int32_t variant)
{
    KeptRow(item)[field] = variant;
}

// The sentence with its {name} slots filled in one pass; inserted names are not looked into.
std::string Fill(const char* sentence, Names names)
{
    std::string text;
    for (const char* p = sentence; *p != '\0'; ++p) {
        if (*p == '{') {
            // Looks ahead for the closing brace without moving p, so that an unknown slot can
            // still be copied as it stands.
            const char* end = p + 1;
            while (*end != '\0' && *end != '}') ++end;
            const std::string key(p + 1, end);
            // When no name matches, the '{' falls through to the plain copy below and the rest
            // follows character by character, so an unknown {xyz} shows up literally in the text.
            // A missing entry in a routine's name list is thus visible to the player.
            bool filled = false;
            for (const auto& [name, value] : names) {
                if (key != name) continue;
                text += value;
                filled = true;
                break;
            }
            if (filled) {
                // p now stands on the closing brace and the loop's ++p steps over it. With A =
                // "Foo", "{A} wins" becomes "Foo wins".
                p = end;
                continue;
            }
        }
        text += *p;
    }
    return text;
}

std::string Part(int32_t item, int field, Variants variants, Names names)
{
    // Kept numbers count from 1 and the table from 0: a kept 3 reads variants[2].
    return Fill(variants[static_cast<size_t>(KeptVariant(item, field, variants) - 1)], names);
}

// Parts joined by single blanks inside a pair of double quotes.
std::string Quoted(std::initializer_list<std::string> parts)
{
    // Two parts "X." and "Y." give "X. Y." within one pair of quotes; a single part only gains the
    // quotes. An empty part would still get its blank.
    std::string body = "\"";
    bool first = true;
    for (const std::string& part : parts) {
        if (!first) body += ' ';
        body += part;
        first = false;
    }
    return body + "\"";
}

// Greeting, report and outlook of a three-part text with its usual fields.
std::string ThreeParts(int32_t item, Variants first, Variants second, Variants third, Names names)
{
    // A braced list is evaluated from left to right, so variants not yet chosen are drawn in the
    // order greeting, report, outlook.
    return Quoted({Part(item, News::BodyVariant1, first, names), Part(item, News::BodyVariant2, second, names),
                   Part(item, News::BodyVariant3, third, names)});
}

// Read-only access through KeptRow, so an index outside the list reads the scratch row and not
// memory beyond the table.
const TDataRow& Item(int32_t item)
{
    return KeptRow(item);
}

// Empty for an index outside the table. DescribeNewsItem relies on this, as it looks up names
// before it knows whether a field holds a faction at all. Only `faction` is checked; `entry` must
// be a valid text column.
std::string FactionName(int32_t faction, int entry)
{
    return faction >= 0 && faction < FactionSlots ? FactionNames[faction][entry] : std::string();
}

std::string SystemName(int32_t system)
{
    return system >= 0 && system < SystemSlots ? SystemNames[system][Sys::TextName] : std::string();
}

std::string GoodName(int32_t good)
{
    return good >= 0 && good < GoodSlots ? GoodNames[good] : std::string();
}

// The long name of the faction that owns the system named by the item's field 3.
std::string OwnerOfSubject(int32_t item)
{
    // The owner is looked up when the text is built and is not kept in the item, so the same news
    // names a different faction once the system has changed hands.
    const int32_t s = Item(item)[News::Subject];
    return s >= 0 && s < SystemSlots ? FactionName(StarSystems[s][Sys::Owner], Fac::TextLongName) : std::string();
}

} // namespace

std::string DescribeNewsNeed(const std::string& system, const std::string& good, int32_t item)
{
    return ThreeParts(item, TradeGreeting, NeedReport, MarketOutlook, {{"system", system}, {"good", good}});
}

std::string DescribeNewsSurplus(const std::string& system, const std::string& good, int32_t item)
{
    return ThreeParts(item, TradeGreeting, SurplusReport, MarketOutlook, {{"system", system}, {"good", good}});
}

// The name of the good is accepted but not used; none of the slots filled here refers to it.
std::string DescribeNewsPiratesAttack(const std::string& system, const std::string&, int32_t item)
{
    return ThreeParts(item, TradeGreeting, PirateAttackReport, PirateMarketEffect, {{"system", system}});
}

std::string DescribeNewsPatrols(const std::string& system, const std::string&, int32_t item)
{
    return ThreeParts(item, TradeGreeting, PatrolReport, PatrolOutlook, {{"system", system}});
}

std::string DescribeNewsWarDeclared(const std::string& a, const std::string& b, int32_t item)
{
    // Names is only a view of an array that lives as long as this variable. It may be passed down
    // to Part, but must not be returned or stored.
    const Names names = {{"A", a}, {"B", b}};
    // The outlook keeps its number in BodyVariant4 and leaves BodyVariant3 alone, which is why
    // ThreeParts does not fit here.
    return Quoted({Part(item, News::BodyVariant1, WarDeclared, names), Part(item, News::BodyVariant2, WarCause, names),
                   Part(item, News::BodyVariant4, WarOutlook, names)});
}

std::string DescribeNewsCeaseFire(const std::string& a, const std::string& b, int32_t item)
{
    return ThreeParts(item, CeaseFire, CeaseFireAftermath, CeaseFireOutlook, {{"A", a}, {"B", b}});
}

std::string DescribeNewsSystemAttacked(const std::string& a, const std::string& b, const std::string& system,
                                       int32_t item)
{
    return ThreeParts(item, SystemAttacked, AttackDetails, AttackOutlook, {{"A", a}, {"B", b}, {"system", system}});
}

std::string DescribeNewsSystemConquered(const std::string& a, const std::string& b, const std::string& system,
                                        int32_t item)
{
    const Names names = {{"A", a}, {"B", b}, {"system", system}};
    // Built first, because Part leaves a valid number in BodyVariant1 and the next step tests that
    // number.
    const std::string first = Part(item, News::BodyVariant1, SystemConquered, names);
    const int32_t firstVariant = Item(item)[News::BodyVariant1];
    // Some openings go with one fixed sentence of details. With a first variant of 6 the second
    // becomes 4, and as 4 is neither 2 nor 10, the outlook is left to its own draw. Reopening the
    // item forces the same number again, so the text stays the same.
    if (firstVariant == 6 || firstVariant == 7) ForceVariant(item, News::BodyVariant2, ForcedVariant);
    const std::string second = Part(item, News::BodyVariant2, ConquestDetails, names);
    const int32_t secondVariant = Item(item)[News::BodyVariant2];
    // The same link one part further on: a first variant of 3 with a second of 10 forces the
    // outlook to 4. The second variant must be read after its Part call, since before that it may
    // not have been drawn yet.
    if (secondVariant == 2 || secondVariant == 10) ForceVariant(item, News::BodyVariant3, ForcedVariant);
    return Quoted({first, second, Part(item, News::BodyVariant3, ConquestOutlook, names)});
}

std::string DescribeNewsAttackRepelled(const std::string& a, const std::string& b, const std::string& system,
                                       int32_t item)
{
    return ThreeParts(item, AttackRepelled, RepelDetails, RepelOutlook, {{"A", a}, {"B", b}, {"system", system}});
}

std::string DescribeNewsContrabandPeak(const std::string& system, int32_t item)
{
    return ThreeParts(item, TradeGreeting, ContrabandReport, StayTuned, {{"system", system}});
}

std::string DescribeNewsPlunder(const std::string& system, int32_t item)
{
    return ThreeParts(item, TradeGreeting, PlunderReport, PirateMarketEffect, {{"system", system}});
}

std::string DescribeNewsCrimeNetwork(const std::string& system, int32_t item)
{
    return ThreeParts(item, PoliticsGreeting, CrimeNetworkReport, CrimeNetworkOutlook,
                      {{"system", system}, {"player", PlayerName}});
}

std::string DescribeNewsPirateSuppression(const std::string& system, int32_t item)
{
    // The supporting faction is taken from the item's JoinedFaction field; outside the faction
    // table it becomes an empty name.
    const std::string ally = FactionName(Item(item)[News::JoinedFaction], Fac::TextLongName);
    return ThreeParts(item, WarGreetingOpen, SuppressionReport, SuppressionOutlook,
                      {{"system", system}, {"ally", ally}, {"player", PlayerName}});
}

namespace {

// Shared by both kinds of defection, which differ only in the table for the middle part. The
// joined faction is offered under its short and its long name, so a sentence can use either.
std::string Defection(const std::string& system, int32_t item, Variants report)
{
    const TDataRow& row = Item(item);
    return ThreeParts(item, WarGreeting, report, DefectionOutlook,
                      {{"system", system},
                       {"left", FactionName(row[News::LeftFaction], Fac::TextLongName)},
                       {"joined", FactionName(row[News::JoinedFaction], Fac::TextShortName)},
                       {"joinedLong", FactionName(row[News::JoinedFaction], Fac::TextLongName)},
                       {"player", PlayerName}});
}

} // namespace

std::string DescribeNewsDefectionBrokered(const std::string& system, int32_t item)
{
    return Defection(system, item, DefectionReport);
}

std::string DescribeNewsDefectionToCrimeBoss(const std::string& system, int32_t item)
{
    return Defection(system, item, CrimeBossDefectionReport);
}

std::string DescribeNewsBankruptcy(const std::string& system, int32_t item)
{
    // For a bankruptcy, Subject holds the system and Second the location within it. Both are
    // checked before any table is read; if either is out of range, company and product stay empty
    // and the debt is 0.
    const int32_t s = Item(item)[News::Subject];
    const int32_t l = Item(item)[News::Second];
    std::string company, product;
    int32_t debt = 0;
    if (s >= 0 && s < SystemSlots && l >= 0 && l < LocationSlots) {
        company = LocationTexts[s][l][Loc::TextCompanyName];
        product = LocationTexts[s][l][Loc::TextCompanyProduct];
        // The company's balance is below zero when it goes bankrupt: its debt is what is missing.
        const int32_t balance = Locations[s][l][Loc::Balance];
        // A balance of -500 gives a debt of 500, and a balance of 0 or more gives 0. Plain
        // negation would overflow for the lowest int32_t. The balance is the current one, so the
        // sum in the text follows later changes.
        debt = balance < 0 ? SatSub(0, balance) : 0;
    }
    return Quoted({Part(item, News::BodyVariant1, BankruptcyReport,
                        {{"system", system}, {"company", company}, {"product", product},
                         {"debt", FormatMoney(debt)}, {"player", PlayerName}})});
}

std::string DescribeNewsPublicDebt(const std::string& system, int32_t item)
{
    // The system's name comes from the caller, its owner from the item's Subject field. The
    // sentence is only right when both mean the same system.
    return Quoted({Part(item, News::BodyVariant1, PublicDebtReport,
                        {{"system", system}, {"owner", OwnerOfSubject(item)}, {"player", PlayerName}})});
}

std::string DescribeNewsDefectionFromOwnFaction(const std::string& system, int32_t item)
{
    return Quoted({Part(item, News::BodyVariant1, OwnFactionDefection,
                        {{"system", system},
                         {"own", FactionName(Fac::OwnFaction, Fac::TextLongName)},
                         {"owner", OwnerOfSubject(item)},
                         {"player", PlayerName}})});
}

std::string DescribeNewsOwnFactionLost(int32_t item)
{
    // There is no system parameter: the name is taken from Subject, the same field OwnerOfSubject
    // uses, and not from the item's System field.
    const Names names = {{"system", SystemName(Item(item)[News::Subject])},
                         {"own", FactionName(Fac::OwnFaction, Fac::TextLongName)},
                         {"owner", OwnerOfSubject(item)},
                         {"player", PlayerName}};
    // The closing sentence is fixed and has no variant number to keep. It is appended inside the
    // one part, so Quoted puts no blank before it; any blank has to be in the sentence itself.
    return Quoted({Part(item, News::BodyVariant1, OwnFactionLost, names) + Fill(OwnFactionLostWanted, names)});
}

std::string DescribeNewsTreasureFleetRumour(int32_t item)
{
    return Quoted({Part(item, News::BodyVariant1, TreasureFleetRumour, {{"player", PlayerName}})});
}

namespace {

// A rebellion's second part (field 23) follows a field 22 of 2 or 10 with variant 4; the
// rebellion texts themselves never set field 22.
std::string Rebellion(const std::string& a, const std::string& b, const std::string& system, int32_t item,
                      Variants report)
{
    const Names names = {{"A", a}, {"B", b}, {"system", system}};
    const std::string first = Part(item, News::BodyVariant1, report, names);
    // Read directly and not through Part, which would draw a number and store it in the field. A
    // marker of 2 forces the outlook to variant 4, while 0 leaves it to the normal draw.
    const int32_t marker = Item(item)[News::BodyVariant2];
    if (marker == 2 || marker == 10) ForceVariant(item, News::BodyVariant3, ForcedVariant);
    return Quoted({first, Part(item, News::BodyVariant3, RebellionOutlook, names)});
}

} // namespace

std::string DescribeNewsRebellionWon(const std::string& a, const std::string& b, const std::string& system,
                                     int32_t item)
{
    return Rebellion(a, b, system, item, RebellionWon);
}

std::string DescribeNewsRebellionCrushed(const std::string& a, const std::string& b, const std::string& system,
                                         int32_t item)
{
    return Rebellion(a, b, system, item, RebellionCrushed);
}

// One fixed sentence with only the player's name filled in: no variants, nothing written to the
// item, and no quotes added around it.
std::string DescribeNewsFederationFalls(int32_t)
{
    return Fill(FederationFalls, {{"player", PlayerName}});
}

std::string DescribeNewsEmperorOverthrown(int32_t)
{
    return Fill(EmperorOverthrown, {{"player", PlayerName}});
}

std::string DescribeNewsDurerizis(const std::string&, int32_t)
{
    return Durerizis;
}

std::string DescribeNewsItem(int32_t item)
{
    // Row 0 is refused as well, because it is the template for new items and not a news item.
    if (item < 1 || item > LastNewsItem) return "";
    const TDataRow& row = NewsItems[item];
    const std::string system = SystemName(row[News::System]);
    // Subject is read here as a good and below as a faction, although its meaning depends on the
    // type. Looking it up both ways does no harm: a number outside a table gives an empty name,
    // and each routine receives only the names that suit its type.
    const std::string good = GoodName(row[News::Subject]);
    const std::string a = FactionName(row[News::Subject], Fac::TextShortName);
    const std::string b = FactionName(row[News::Second], Fac::TextShortName);
    // A new type needs a case here, or its items open with an empty body.
    switch (row[News::Type]) {
    case NewsType::Need: return DescribeNewsNeed(system, good, item);
    case NewsType::Surplus: return DescribeNewsSurplus(system, good, item);
    case NewsType::PiratesAttack: return DescribeNewsPiratesAttack(system, good, item);
    case NewsType::Patrols: return DescribeNewsPatrols(system, good, item);
    case NewsType::WarDeclared: return DescribeNewsWarDeclared(a, b, item);
    case NewsType::CeaseFire: return DescribeNewsCeaseFire(a, b, item);
    case NewsType::SystemAttacked: return DescribeNewsSystemAttacked(a, b, system, item);
    case NewsType::SystemConquered: return DescribeNewsSystemConquered(a, b, system, item);
    case NewsType::AttackRepelled: return DescribeNewsAttackRepelled(a, b, system, item);
    case NewsType::ContrabandPeak: return DescribeNewsContrabandPeak(system, item);
    case NewsType::Plunder: return DescribeNewsPlunder(system, item);
    case NewsType::CrimeNetwork: return DescribeNewsCrimeNetwork(system, item);
    case NewsType::PirateSuppression: return DescribeNewsPirateSuppression(system, item);
    case NewsType::DefectionBrokered: return DescribeNewsDefectionBrokered(system, item);
    case NewsType::DefectionToCrimeBoss: return DescribeNewsDefectionToCrimeBoss(system, item);
    case NewsType::Bankruptcy: return DescribeNewsBankruptcy(system, item);
    case NewsType::PublicDebt: return DescribeNewsPublicDebt(system, item);
    case NewsType::DefectionFromOwnFaction: return DescribeNewsDefectionFromOwnFaction(system, item);
    case NewsType::OwnFactionLost: return DescribeNewsOwnFactionLost(item);
    case NewsType::TreasureFleetRumour: return DescribeNewsTreasureFleetRumour(item);
    case NewsType::RebellionWon: return DescribeNewsRebellionWon(a, b, system, item);
    case NewsType::RebellionCrushed: return DescribeNewsRebellionCrushed(a, b, system, item);
    case NewsType::FederationFalls: return DescribeNewsFederationFalls(item);
    case NewsType::EmperorOverthrown: return DescribeNewsEmperorOverthrown(item);
    case NewsType::Durerizis: return DescribeNewsDurerizis(system, item);
    default: return "";
    }
}
