/*
 * Turns a company's record into the sentences of the company screen. DescribeCompany picks one
 * fixed text by band and level and sets the location's stored names into it, while
 * DescribeCompanyUpgrade fills four strings with figures it asks of the economy functions for the
 * level on offer. Nothing here changes the game state. System, location and good numbers go into
 * the tables as indexes without a range test, so callers must pass valid ones.
 */
#include "trade/CompanyTexts.h"

#include "state/GameData_Economy.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/SystemRecord.h"

namespace {

// A company at this level is no longer told of a switch to other goods.
constexpr int32_t TopLevel = 5;

// The values serve as the tens digit of the key in DescribeCompany, so their order and their start
// at 0 are part of that calculation.
enum Band { FarmBand, MiningBand, IndustryBand };

// Kind 2 is mining and 4 or more is industry; whatever is left, such as 1, 3 or a number below 1,
// falls to the farm band, so there is no failing case.
Band BandOfKind(int32_t kind)
{
    return kind == 2 ? MiningBand : kind >= 4 ? IndustryBand : FarmBand;
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

} // namespace

std::string DescribeCompany(int32_t system, int32_t location)
{
    const TDataRow& company = Locations[system][location];
    const std::string& n = LocationTexts[system][location][Loc::TextCompanyName];
    const std::string& w = LocationTexts[system][location][Loc::TextCompanyProduct];
    const std::string& p = LocationTexts[system][location][Loc::TextName];
    const std::string& s = SystemNames[system][Sys::TextName];
    // Band and level make one key: an industry company (band 2) at level 3 gives 2 * 10 + 3 = 23,
    // and a farm at level 3 gives plain 3. The keys of two bands stay apart as long as the level
    // has a single digit.
    switch (BandOfKind(company[Loc::Kind]) * 10 + company[Loc::CompanyLevel]) {
    case FarmBand * 10 + 1:
        return n + " is basically a couple of hundred acres of farmland. It´s not much, but it´s your own company "
                   "and you are very proud of the " + w + " it produces.";
    case FarmBand * 10 + 2:
        return "On " + p + " the " + n + " is a quiet known employer and important tax payer. While there are some "
               "farms who produce a lot more " + w + ", you bring in a good share of the planet´s overall production.";
    case FarmBand * 10 + 3:
        return n + " is an important producer of delicacies and it´s " + w + " are known even beyond the " + s +
               " system. Good sorted chains supply your goods througout the galaxy.";
    case FarmBand * 10 + 4:
        return n + " is a leading producer of delicacies in the galaxy. The " + n + "-" + w + " are legendary and "
               "there is no luxury party or restaurant in the galaxy not serving your fine products.";
    case FarmBand * 10 + 5:
        return n + " breeds rare pets in particular a galaxy-wide known breed of " + n + "-" + w + ". Selling "
               "exclusively to rich people and zoos throughout the galaxy, your company is known and seen everywhere.";
    case MiningBand * 10 + 1:
        return n + " is a local mining operation with a couple of mining robots and transports. It´s nothing "
                   "special, but it´s your very own company.";
    case MiningBand * 10 + 2:
        return "The " + n + " mining operations are a major producer of local ore and employ a lot of people.";
    case MiningBand * 10 + 3:
        return "Since " + n + " focused it´s operations on probing and digging nearby asteroids for diamonds, the "
               "so-called " + n + "-" + w + " have become quiet known even beyond the " + s + " system.";
    case MiningBand * 10 + 4:
        return n + " is known throughout the galaxy for it´s high grade " + w + ".";
    case MiningBand * 10 + 5:
        return n + " has accomplished the feat of antimatter extraction from materia, which is a highly complicated "
                   "and dangerous process. With the risk of creating small black holes, the actual antimatter "
                   "production is limited to asteroids.";
    // The industry texts name no product: they speak of synthetics, robotics and engines in fixed
    // words, so these must suit the goods of the industry kinds.
    case IndustryBand * 10 + 1:
        return n + " is a small local producer of synthetics, which are locally used in other industrial products.";
    case IndustryBand * 10 + 2:
        return "The extreme durability of the " + n + "-synthetics is an export hit of the " + s + " system. They "
               "are mostly used in spaceship construction.";
    case IndustryBand * 10 + 3:
        return n + " have focused on the production of industrial robotics, which are quiet known even beyond the " +
               s + " system.";
    case IndustryBand * 10 + 4:
        return n + " develops possibly the best robotics throughout the galaxy.";
    case IndustryBand * 10 + 5:
        return "The engines made by " + n + " are known galaxy-wide to be extraordinary powerful and are used in "
               "spaceship construction.";
    default:
        return "";  // a level the tables do not know, from a damaged save
    }
}

// `level` is the level to be reached, not the present one. The product is also looked up for the
// level below it, so the smallest level that makes sense is 2. All the figures depend on kind and
// level; the company's own record adds just its kind and its present level.
CompanyUpgradeOffer DescribeCompanyUpgrade(int32_t system, int32_t location, int32_t level)
{
    const TDataRow& company = Locations[system][location];
    const int32_t kind = company[Loc::Kind];
    const int32_t product = GetCompanyProductGood(kind, level);
    CompanyUpgradeOffer offer;
    offer.title = "Upgrade to level " + std::to_string(level);
    // The sentence appears when the two levels make different goods: for an offer of level 3, the
    // goods of levels 2 and 3 are compared. Otherwise the effect starts with the output figures.
    if (GetCompanyProductGood(kind, level - 1) != product && company[Loc::CompanyLevel] < TopLevel)
        offer.effect = "Switches production to the more valuable goods " + Quoted(GoodNames[product]) + ". ";
    // Appended, since the effect may already hold the sentence about the new goods, which ends in
    // a space for this purpose.
    offer.effect += "Increases the production output to " + std::to_string(GetCompanyOutput(kind, level)) +
                    " U and the required resources to " + std::to_string(GetCompanyResourceNeed(kind, level)) +
                    " U per week. Weekly costs are at " + std::to_string(GetCompanyWeeklyCost(kind, level)) + "$.";
    // The resource good is looked up by kind alone, so the same good is asked for at each level;
    // only the amount changes.
    offer.stock = std::to_string(GetCompanyUpgradeStock(kind, level)) + " U of " +
                  Quoted(GoodNames[GetCompanyResourceGood(kind)]) + " at stock.";
    offer.price = FormatMoney(GetCompanyUpgradePrice(kind, level)) + "$ costs";
    return offer;
}

std::string CompanyUnits(int32_t units, int32_t good)
{
    return std::to_string(units) + " U " + Quoted(GoodNames[good]);
}
