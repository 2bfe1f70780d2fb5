/*
 * Puts together the texts and picture names for campaign ribbons, promotions and medals, and
 * returns each as an Award without showing it or changing the game. IsRibbonLevel and IsRankLevel
 * tell which of the first two a level brings; RibbonAward and PromotionAward then build it, while
 * medals depend on no level. The tables are indexed by the faction minus one, so the builders test
 * Member before they index. Outside the four factions, ribbons and medals come back empty, but a
 * promotion becomes a text on the captain's standing.
 */
#include "crew/CareerAwards.h"

#include "state/GameData_Character.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"

#include <string>

namespace {
// The faction tables below are sized by this and hold their rows in the order of the faction
// numbers, so row 0 belongs to faction 1.
constexpr int32_t CampaignFactions = 4;
constexpr int32_t Ribbons = 11;
// The position in this list is the ribbon's index in RibbonTexts and also yields its picture
// number, so the order matters as much as the values.
constexpr int32_t RibbonLevels[Ribbons] = {2, 3, 5, 6, 8, 9, 11, 12, 14, 16, 18};
// Together with the ribbon levels this covers 2 to 19 with no level in both lists, so each of
// these levels brings exactly one kind of award.
constexpr int32_t RankLevels[] = {4, 7, 10, 13, 15, 17, 19};
constexpr const char* Quote = "\"";
constexpr const char* RibbonLine = "campaign ribbon";
constexpr int32_t TraderProfession = 2;  // "Free Trader"

constexpr const char* AwardBackgrounds[CampaignFactions] = {"FedAwardBackgr.jpg", "ORAwardBackgr.jpg",
                                                            "CoalAwardBackgr.jpg", "SyndAwardBackgr.jpg"};
// A picture name is the stem, a number and ".jpg", as in "Fed-Ribbon2.jpg". The stems differ in
// style and must match the files as they are.
constexpr const char* RibbonStems[CampaignFactions] = {"Fed-Ribbon", "Outerrim-Ribbon", "Coal-Ribbon", "Tig-ribbon"};

// How the title of a ribbon stands between quotation marks.
enum class Marks { None, Quoted, TheQuoted, Open };

// Titles are stored without their quotation marks, which are added when the award is built. A
// quotation running over both lines uses Open together with closeSecondLine: "Battle Hymn of" gets
// the opening mark and "the Republic" the closing one.
struct RibbonText {
    const char* title;
    Marks marks;
    bool closeSecondLine;  // the second line ends with the closing quotation mark
    const char* secondLine;  // nullptr: "campaign ribbon"
    const char* citation;    // shown between quotation marks
    const char* source;      // after the citation; nullptr for none
};

// Ribbon 1..11 of factions 1..4.
const RibbonText RibbonTexts[CampaignFactions][Ribbons] = {
    {
        {"Operation Spearhead", Marks::Quoted, false, nullptr,
         "The first strike of the counter-offensive carried the fleet deep into enemy space.", nullptr},
        {"Keep marching", Marks::TheQuoted, false, nullptr, "Through every hardship the line held and moved on.",
         nullptr},
        {"Jefferson", Marks::None, false, nullptr, "Steadfast in the defence of the Federation and its people.",
         nullptr},
        {"Lincoln", Marks::None, false, nullptr, "For service that kept the Federation whole.", nullptr},
        {"Battle Hymn of", Marks::Open, true, "the Republic", "For courage sung of on every deck of the fleet.",
         nullptr},
        {"Men of Normandy", Marks::Quoted, true, nullptr, "For landing where the enemy believed no one could.",
         nullptr},
        {"Duty", Marks::Quoted, true, nullptr, "Duty first, self last.", nullptr},
        {"Battle of Sirius", Marks::Quoted, true, nullptr, "For the stand that saved the Sirius sector.", nullptr},
        {"Devildog", Marks::Quoted, true, nullptr, "For fighting on where others would have fallen back.", nullptr},
        {"Patton", Marks::None, true, nullptr, "For a bold advance against a superior enemy.", nullptr},
        {"Churchill", Marks::None, true, nullptr, "For never surrendering the Federation's cause.", nullptr},
    },
    {
        {"Defense of Scotland", Marks::Quoted, false, nullptr, "For holding the line at the gates of home.", nullptr},
        {"Freedom", Marks::TheQuoted, false, nullptr, "Freedom is won by those who will not kneel.", nullptr},
        {"Bolivar", Marks::None, false, nullptr, "For leading the worlds of the rim toward their own destiny.",
         nullptr},
        {"Garibaldi", Marks::None, false, nullptr, "For the daring manoeuvre that turned the battle.", nullptr},
        {"Wearing of the Green", Marks::None, false, nullptr, "For keeping the old colours flying.", nullptr},
        {"Price of Freedom", Marks::None, false, nullptr, "Every freedom has its price, and you have paid it.",
         nullptr},
        {"Justice", Marks::Quoted, false, nullptr, "For justice brought to the oppressed worlds.", nullptr},
        {"Valor", Marks::Quoted, false, nullptr, "For valor beyond the call of the Alliance.", nullptr},
        {"Forward", Marks::Quoted, false, nullptr, "Forward, always forward.", nullptr},
        {"Wallace", Marks::None, false, nullptr, "For a heart that never broke under siege.", nullptr},
        {"True wisdom", Marks::Quoted, false, nullptr, "True wisdom is to know what one fights for.", nullptr},
    },
    {
        {"A New Day", Marks::None, false, nullptr, "For opening the markets of a new era.", nullptr},
        {"Operation Wall", Marks::TheQuoted, false, nullptr, "For a wall of ships around our trade lanes.", nullptr},
        {"Prosperity", Marks::TheQuoted, false, nullptr, "For securing the prosperity of the Coalition.", nullptr},
        {"Adam Smith", Marks::None, false, nullptr, "For the invisible hand that guides every fleet.", nullptr},
        {"Endless profit", Marks::None, false, nullptr, "For profits that know no end.", nullptr},
        {"Property", Marks::None, false, nullptr, "Property is the foundation of every free world.", nullptr},
        {"Power of capital", Marks::Quoted, false, nullptr, "For wielding the power of capital in our name.",
         nullptr},
        {"Peace", Marks::Quoted, false, nullptr, "For a peace that keeps the markets open.", nullptr},
        {"Faith", Marks::Quoted, false, nullptr, "For faith in the Coalition's contracts.", nullptr},
        {"Pericles", Marks::None, false, nullptr, "For building a commonwealth of traders.", nullptr},
        {"Solon", Marks::None, false, nullptr, "For laws that made every trade lane safe.", nullptr},
    },
    {
        {"First blood", Marks::Quoted, false, nullptr, "Those who first draw blood, shall be the first in Heaven",
         " - Dedivez saying."},
        {"War drums", Marks::Quoted, false, nullptr, "Every Dedivez lives for hearing the war drums.",
         " - Dedivez Remembrance XVII - Verse 3."},
        {"Supremacy", Marks::Quoted, false, nullptr,
         "Not the vastness of space or the pitiful resistance of any foe will stop our rightful supremacy.",
         " - Dedivez Remembrance I - Genesis."},
        {"Conquest", Marks::Quoted, false, nullptr,
         "War is our destiny and our right. Our conquest never stops, never ends.",
         " - Dedivez Remembrance II - Verse 8."},
        {"Death", Marks::Quoted, false, nullptr, "Death is only the beginning.",
         " - Dedivez Remembrance XXX - Apocalypse."},
        {"Smoke of time", Marks::Quoted, false, nullptr, "For a true warrior even the smoke of time is no hindrance.",
         " - Dedivez Remembrance XXX - Apocalypse."},
        {"Strike first", Marks::Open, false, nullptr, "Those who strike first are the first to be enlightened.",
         " - Dedivez Remembrance XII - Guidance."},
        {"Blessing", Marks::Quoted, false, nullptr, "Long live our Holy Emperor!",
         " - Handwritten with blood on every Dedivez vessel."},
        {"No surrender", Marks::Quoted, false, nullptr,
         "Surrendering - an alien word we do not possess - is a sin, because death and not life is the natural "
         "state of existance.",
         " - Dedivez preacher."},
        {"No fear", Marks::Quoted, false, nullptr,
         "Our POWs tell us about a strange emotion they call fear. A strange concept indeed.", " - Dedivez preacher."},
        {"Terra", Marks::Quoted, false, nullptr,
         "And when the descendends shall capture a planet, which the inhabitants call \u00b4terra\u00b4, the realm "
         "will be ready for the last struggle.",
         " - Dedivez Remembrance - Apocalypse."},
    },
};

// The word "The" stays outside the marks, so "Freedom" with TheQuoted reads The "Freedom".
std::string Marked(const std::string& title, Marks marks)
{
    switch (marks) {
    case Marks::Quoted: return Quote + title + Quote;
    // The mark is made a std::string here because two plain character pointers cannot be joined
    // with +.
    case Marks::TheQuoted: return "The " + std::string(Quote) + title + Quote;
    case Marks::Open: return Quote + title;
    // Leaves the switch to return the title unchanged.
    case Marks::None: break;
    }
    return title;
}

std::string ShortName(int32_t faction)
{
    // The range test covers the whole name table, which is wider than the four campaign factions;
    // a number outside it gives an empty name instead of a bad index.
    return faction >= 0 && faction < FactionSlots ? FactionNames[faction][Fac::TextShortName] : "";
}

// This is the guard for every table with four rows: only when it holds is the faction minus one a
// valid index.
bool Member(int32_t faction) { return faction >= Fac::Federation && faction <= Fac::Dedivez; }

// The shoulder insignia shown for a promotion of factions 1..3; the alien faction shows none.
std::string PromotionInsignia(int32_t faction, int32_t level)
{
    // Levels 4, 7 and 10 take their stem from this table and all others from the next. The two
    // differ in capitals alone, which matters where file names are case-sensitive.
    static constexpr const char* Lower[] = {"uni-fed-", "uni-outerrim-", "uni-coal-"};
    static constexpr const char* Upper[] = {"Uni-Fed-", "Uni-outerrim-", "Uni-Coal-"};
    // These tables have three rows, so the test is narrower than Member and must stay ahead of the
    // index below.
    if (faction < Fac::Federation || faction > Fac::Coalition) return "";
    const size_t f = size_t(faction - 1);
    switch (level) {
    case 4: return Lower[f] + std::string("2ndLt-shoulder.jpg");
    case 7: return Lower[f] + std::string("1stLt-shoulder.jpg");
    case 10: return Lower[f] + std::string("Lt-shoulder.jpg");
    case 19: return Upper[f] + std::string("Adm-shoulder.jpg");
    // Levels 13, 15 and 17 share this picture, as does any level without a case of its own.
    default: return Upper[f] + std::string("Comm-shoulder.jpg");
    }
}

// Used only for captains outside the four factions. The profession makes a difference from level
// 17 on; below that, traders and others read the same text.
std::string StandingText(int32_t level, int32_t profession)
{
    const bool trader = profession == TraderProfession;
    switch (level) {
    case 4: return "You have made the first step in gaining a better reputation as an adventurer.";
    case 7: return "Your reputation has increased a lot during your adventuring.";
    case 10: return "Your reputation has reached a considerable amount.";
    case 13: return "You are quiet known for your adventures and deeds.";
    case 15: return "You earned the respect and reputation of a known freelance captain.";
    case 17:
        return trader ? "You are a known investor and businessman in the whole galaxy."
                      : "You are known and feared in the whole galaxy.";
    // Level 19 ends here, and so does any level not listed above.
    default:
        return trader ? "The history books will remember you as a legendary patrician and financial genius"
                      : "You are a legendary crime overlord and history books will mention you as the scourge of "
                        "the galaxy for the next thousand years.";
    }
}
} // namespace

// A plain search of the list, so negative or very high levels simply give false.
bool IsRibbonLevel(int32_t level)
{
    for (int32_t l : RibbonLevels)
        if (l == level) return true;
    return false;
}

bool IsRankLevel(int32_t level)
{
    for (int32_t l : RankLevels)
        if (l == level) return true;
    return false;
}

// Needs a member faction and a level from RibbonLevels. Otherwise the result is an Award with
// every text empty, which the caller can recognise by its empty heading.
Award RibbonAward(int32_t faction, int32_t level)
{
    // After the search, ribbon is the index of the level, or 11 when the level brings none. The
    // bound is tested before the list is read, so the search stops at its end.
    int32_t ribbon = 0;
    while (ribbon < Ribbons && RibbonLevels[ribbon] != level) ++ribbon;
    // Both indexes into RibbonTexts are settled here: the faction lies within the four rows and
    // the ribbon within the eleven columns.
    if (!Member(faction) || ribbon == Ribbons) return {};
    const size_t f = size_t(faction - 1);
    const RibbonText& text = RibbonTexts[f][ribbon];
    // Copied into a string because the closing mark may be appended to it; the shared default text
    // stays unchanged.
    std::string secondLine = text.secondLine ? text.secondLine : RibbonLine;
    if (text.closeSecondLine) secondLine += Quote;
    // The Coalition's ribbon of level 8 repeats the picture of level 6.
    const bool repeated = faction == Fac::Coalition && level == 8;
    // Pictures are numbered from 2: level 2 has index 0 and shows number 2, level 18 has index 10
    // and shows number 12. Level 8 has index 4 and would show 6, but the Coalition shows 5, the
    // number of level 6.
    const int32_t pictureNumber = repeated ? 5 : ribbon + 2;
    std::string citation = Quote + std::string(text.citation) + Quote;
    // The source follows the closing quotation mark, so it reads as a remark on the quotation and
    // not as part of it.
    if (text.source) citation += text.source;
    return {.heading = "For your great efforts the " + ShortName(faction) + " high command awards you:",
            .nameLine1 = Marked(text.title, text.marks),
            .nameLine2 = secondLine,
            .background = AwardBackgrounds[f],
            .medal = RibbonStems[f] + std::to_string(pictureNumber) + ".jpg",
            .citation = citation};
}

// The rank picks the name and its short form, while the level picks the insignia or the standing
// text. The two are separate numbers and must not be swapped.
Award PromotionAward(int32_t faction, int32_t rank, int32_t level, int32_t profession)
{
    // The rank's names are filled in first because both branches show them. Fields not named here
    // start out empty.
    Award award{.nameLine1 = GetRankName(faction, rank), .nameLine2 = "(" + GetRankShortName(faction, rank) + ")"};
    // The medal stays empty on this path, and the profession is used on this path alone.
    if (!Member(faction)) {
        award.heading = "You are now known as:";
        award.background = "anomaly1r.jpg";
        award.stretchBackground = true;
        award.citation = Quote + StandingText(level, profession) + Quote;
        return award;
    }
    award.heading = "For your honorful service the " + ShortName(faction) + " high command promotes you to:";
    award.background = AwardBackgrounds[faction - 1];
    // Stays empty for the fourth faction, whose promotion still gets its background and texts.
    award.medal = PromotionInsignia(faction, level);
    award.citation = "Congratulations!";
    return award;
}

// Gold selects the title, the picture and both texts together, so the parts of one award cannot be
// mixed. As with ribbons, a faction outside the four yields an empty Award.
Award MedalAward(int32_t faction, bool gold)
{
    // One row holds both grades of a faction's medal; the marks apply to either title.
    struct MedalRow {
        const char* silverTitle;
        const char* goldTitle;
        Marks marks;
        const char* silverPicture;
        const char* goldPicture;
    };
    // The pictures are named SilverStar and GoldStar for every faction, whatever the title: the
    // "Red Cross" is the silver grade of the Coalition and uses "Coal-Medal-SilverStar.jpg".
    static constexpr MedalRow Medals[CampaignFactions] = {
        {"Silver Star", "Gold Star", Marks::Quoted, "Fed-Medal-SilverStar.jpg", "Fed-Medal-GoldStar.jpg"},
        {"Silver Eagle", "Gold Eagle", Marks::Quoted, "Outerrim-Medal-SilverStar.jpg", "Outerrim-Medal-GoldStar.jpg"},
        {"Red Cross", "Gold Cross", Marks::None, "Coal-Medal-SilverStar.jpg", "Coal-Medal-GoldStar.jpg"},
        {"Silver Ying-Yang", "Gold Ying-Yang", Marks::Open, "Synd-Medal-SilverStar.jpg", "Synd-Medal-GoldStar.jpg"},
    };
    if (!Member(faction)) return {};
    const MedalRow& row = Medals[faction - 1];
    // Held as a string so that the heading can be joined with +. The citation below words the same
    // deed at greater length, so the two should be changed together.
    const std::string deed = gold ? "For uncommon valor" : "For exceptional bravery";
    return {.heading = deed + " the " + ShortName(faction) + " high command awards you:",
            .nameLine1 = Marked(gold ? row.goldTitle : row.silverTitle, row.marks),
            .nameLine2 = "medal",
            .background = AwardBackgrounds[faction - 1],
            .medal = gold ? row.goldPicture : row.silverPicture,
            .citation = Quote +
                        std::string(gold ? "For uncommon valor in conquering a whole sector."
                                         : "For exceptional bravery in influencing our war efforts.") +
                        Quote};
}
