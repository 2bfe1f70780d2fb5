/*
 * Works out a retirement as a chain of six steps, each taking the running score and returning a
 * page of text with the next score. ScoreRetirementStep picks the step and adds the topic;
 * ScoreRetirement runs the chain for its score alone. The percentages go through AddPercent and
 * compound, each working on the result of the step before, so the steps must run in order.
 * GetPostCareerTitle turns the last score into a title, unless the galaxy was conquered.
 * Everything is read from the game state at the time of the call.
 */
#include "crew/RetirementSteps.h"

#include "crew/PromisedPlanets.h"
#include "state/GameData_Character.h"
#include "state/GameData_Ships.h"
#include "state/IntMath.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "travel/LocationPictures.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>

namespace {

constexpr int32_t Independent = 0;
constexpr int32_t OwnFaction = 5;
constexpr int32_t Female = 2;
constexpr int32_t AlienRace = 4;
constexpr int32_t FortuneDivisor = 10;
constexpr int32_t ShipValueDivisor = 3;  // the ship counts at a third of its price

std::string Money(int32_t amount)
{
    return FormatMoney(amount);
}

// " Score: 1,000 + 50% = 1,500", or " - 25%" for a loss (and for no change).
std::string SignedScoreLine(int32_t before, int32_t percent, int32_t after)
{
    // The sign is already part of the text, so the absolute value keeps a loss from reading " -
    // -25%".
    const std::string change =
        percent > 0 ? " + " + std::to_string(percent) : " - " + std::to_string(std::abs(percent));
    return " Score: " + Money(before) + change + "% = " + Money(after);
}

// Unlike SignedScoreLine it leaves out the score before the step. Steps that change nothing pass 0
// and read "Score + 0% = ...".
std::string PlusScoreLine(int32_t percent, int32_t score)
{
    return "Score + " + std::to_string(percent) + "% = " + Money(score);
}

// The one step that takes no earlier score: it lays the base that the others raise or lower. With
// 100,000 credits and a ship priced at 90,000 the ship counts 30,000, the fortune is 130,000 and
// the score 13,000. Both divisions drop the remainder.
RetirementStep Fortune()
{
    const int32_t credits = Player[PlayerF::Credits];
    const int32_t ship = GetShipClassValue(PlayerShip[Ship::ShipClass], ShipAttr::Price) / ShipValueDivisor;
    const int32_t fortune = SatAdd(credits, ship);
    const int32_t score = fortune / FortuneDivisor;
    return {"", "Step 1: Fortune", "treasurer.jpg",
            "At the time of your retirement you are left with a fortune of $" + Money(fortune) + "." +
                " This includes your credits ($" + Money(credits) + ") and your own ship ($" + Money(ship) + ").",
            " Score: $" + Money(fortune) + " / 10 = " + Money(score), score};
}

// `oldest` is the last age that still belongs to the band, so 50 earns 35 % and 51 earns 20 %. The
// rows must stay in rising order, because the first one that fits is taken.
struct AgeBand {
    int32_t oldest;
    const char* sentence;
    int32_t percent;
};
// A younger age than the first band (age drugs) counts as the first; an older than the last as the last.
constexpr AgeBand AgeBands[] = {
    {30, ". You still have the best years of your life to come.", 50},
    {50, ". You have some good years still coming.", 35},
    {65, ". This is a quiet normal age to retire.", 20},
    {79, ". Enough years left in your life to enjoy the pleasures of retirement.", 10},
    {100, ". Not much time left for you to enjoy your retirement.", 0},
    {MaxInt32, ". You will be dying shortly. Adventuring was your life.", -25},
};

RetirementStep Age(int32_t score)
{
    const int32_t age = GetPlayerAge();
    // The result can be dereferenced unchecked because the last band reaches up to MaxInt32 and so
    // takes any age.
    const AgeBand& band = *std::find_if(std::begin(AgeBands), std::end(AgeBands),
                                        [age](const AgeBand& b) { return age <= b.oldest; });
    // At age 40 a score of 13,000 gains 35 times 130, which is 4,550, and becomes 17,550.
    const int32_t after = AddPercent(score, band.percent);
    return {"", "Step 2: Age", GetHeroPortraitFile(), "You retire at the age of " + std::to_string(age) + band.sentence,
            SignedScoreLine(score, band.percent, after), after};
}

// Points of rank 1..8; a rank below counts as 1, one above as 8.
constexpr std::array<int32_t, 8> RankPoints = {-25, -24, -21, -15, -8, 0, 10, 25};
constexpr int32_t SilverStarPoints = 5;
constexpr int32_t GoldStarPoints = 8;
constexpr int32_t WarMedalPoints = 10;
constexpr int32_t LowestPromotionPercent = -25;
// Rank 8 with all three medals makes 48 points, so ribbons beyond the 17th add nothing there.
constexpr int32_t HighestPromotionPercent = 65;

// The names of the silver star, the gold star and the war-victory medal of factions 1..4.
constexpr const char* MedalNames[4][3] = {
    {", the Silver Star", ", the Gold Star", ", the Medal of Honor"},
    {", the Silver Eagle", ", the Gold Eagle", ", the Eagle Of Honor"},
    {", the Red Cross", ", the Gold Cross", ", the Heroic Cross"},
    {", the Silver Ying-Yang", ", the Gold Ying-Yang", ", the title \"Samurai"},
};

// Adds rank, ribbons and medals up as points, and uses the clamped sum as a percentage of the
// score. The text depends on the faction: the independent and the own faction have a reputation
// instead of a rank, and their ribbons are not mentioned although the points include them.
RetirementStep Promotion(int32_t score)
{
    const int32_t faction = Player[PlayerF::Faction];
    const int32_t rank = Player[PlayerF::Rank];
    const int32_t ribbons = Player[PlayerF::Ribbons];
    const std::string rankName = GetRankName(faction, rank);
    std::string text = faction == Independent || faction == OwnFaction
                           ? "You have acquired the reputation of " + rankName
                           : "You reached the rank of " + rankName + " and were awarded: " + std::to_string(ribbons) +
                                 " campaign ribbon(s)";
    const bool medals[3] = {Player[PlayerF::SilverMedal] != 0, Player[PlayerF::GoldMedal] != 0,
                            Player[PlayerF::WarVictoryMedal] != 0};
    // The name table has rows for factions 1 to 4 only, hence the check before the index. The
    // points below count the medals whatever the faction.
    for (int m = 0; m < 3; ++m)
        if (medals[m] && faction >= 1 && faction <= 4) text += MedalNames[faction - 1][m];
    text += ".";

    const int32_t rankPoints = RankPoints[size_t(std::clamp(rank, 1, 8) - 1)];
    // Summed in 64 bits, so that a huge ribbon count cannot overflow before the clamp. Rank 5 with
    // six ribbons and the silver star gives -8 + 6 + 5 = 3 %.
    int64_t points = int64_t{rankPoints} + ribbons + (medals[0] ? SilverStarPoints : 0) +
                     (medals[1] ? GoldStarPoints : 0) + (medals[2] ? WarMedalPoints : 0);
    const int32_t percent = int32_t(std::clamp<int64_t>(points, LowestPromotionPercent, HighestPromotionPercent));
    const int32_t after = AddPercent(score, percent);
    // A negative percentage brings its own minus sign, so only gains need the line with the plus.
    const std::string line = percent > 0 ? PlusScoreLine(percent, after)
                                         : "Score " + std::to_string(percent) + "% = " + Money(after);
    return {"", "Step 3: Promotion", "", text, line, after};
}

// The same for every marriage; children change the text and picture but not the score.
constexpr int32_t MarriagePercent = 10;
// A life alone costs a fifth of the score (the line says so too).
constexpr int32_t SinglePercent = -20;

// Chooses the picture of the governor a woman married or of the wife a man married. The alien flag
// matters only for a woman's spouse outside factions 1 to 4 and for a man's spouse of faction 5.
// Any other faction gives a man the same picture that the unmarried man gets.
std::string SpousePicture(bool woman, int32_t spouseFaction, bool alien)
{
    if (woman) {
        switch (spouseFaction) {
        case 1: return "fedgov.jpg";
        case 2: return "orgov.jpg";
        case 3: return "coalgov.jpg";
        case 4: return "Dedivez_Governor.jpg";
        default: return alien ? "Dedivez_pirategov.jpg" : "pirategov.jpg";
        }
    }
    switch (spouseFaction) {
    case 1: return "FedGirl.jpg";
    case 2: return "OuterrimGirl.jpg";
    case 3: return "Coalgirl.jpg";
    case 4: return "Dedivezgirl.jpg";
    case 5: return alien ? "Dedivezgirl.jpg" : "SyndGirl.jpg";
    default: return "FedGirlg.jpg";
    }
}

// A marriage is recognised by a MarriageSystem other than 0. The branches only choose picture,
// text and percentage; the score and its line are filled in once at the end. Children are looked
// at for a married man only.
RetirementStep Family(int32_t score)
{
    const bool woman = Player[PlayerF::Gender] == Female;
    const bool alien = Player[PlayerF::Race] == AlienRace;
    const bool married = Player[PlayerF::MarriageSystem] != 0;
    const int32_t children = Player[PlayerF::Children];
    RetirementStep step{"", "Step 4: Family", "", "", "", 0};
    int32_t percent = MarriagePercent;
    if (!married) {
        percent = SinglePercent;
        step.picture = woman ? "Fedgovg.jpg" : "FedGirlg.jpg";
        step.text = woman ? "You did not marry a governor and stayed single. While you enjoyed your adventuring, you "
                            "still feel a bit lonely."
                          : "You did not marry and had no children. While you enjoyed your life as a bachelor on more "
                            "than one occasion, you feel lonely.";
    } else if (woman) {
        step.picture = SpousePicture(true, Player[PlayerF::SpouseFaction], alien);
        step.text = "You married a powerful and rich governor. Congratulations!";
    } else if (children <= 0) {
        step.picture = SpousePicture(false, Player[PlayerF::SpouseFaction], alien);
        step.text = "You have married a beautiful wife, but were too rarely at home in order to have any children.";
    } else {
        step.picture = alien ? "Dedivez_Baby.jpg" : "Baby.jpg";
        step.text = children == 1 ? "You have married a beautiful wife and had one child with her. Congratulations!"
                                  : "You have married a beautiful wife and had " + std::to_string(children) +
                                        " children with her. Congratulations!";
    }
    // Must come before the line below, which prints the new score.
    step.score = AddPercent(score, percent);
    step.scoreLine = SignedScoreLine(score, percent, step.score);
    return step;
}

constexpr int32_t OwnPlanetPercent = 12;
constexpr int32_t PirateEmpireFactor = 2;

// Rewards an empire of one's own or a promised planet that the player's faction still holds. The
// page starts with an unchanged score and a "+ 0%" line, so a branch that earns nothing only has
// to set its picture and text.
RetirementStep OwnPlanetOrEmpire(int32_t score)
{
    const int32_t faction = Player[PlayerF::Faction];
    RetirementStep step{"", "Step 5: Your own empire", "", "", PlusScoreLine(0, score), score};
    if (faction == Independent) {
        step.picture = "CivilianLogo.jpg";
        step.text = "Being independent and not part of any government you were not promised your own planet. Likewise "
                    "you didn\u00b4t founded your own pirate empire and have no lands whatsoever.";
        return step;
    }
    if (faction == OwnFaction) {
        step.picture = "PirateEmpireLogo.jpg";
        step.text = "You have founded your own pirate empire and created a fifth power in the galaxy to be reckoned "
                    "with.";
        // The 12 % come first and the doubling second: 10,000 becomes 11,200 and then 22,400.
        step.score = SatMul(AddPercent(score, OwnPlanetPercent), PirateEmpireFactor);
        step.scoreLine = "Score + 12% = " + Money(step.score);
        return step;
    }
    step.heading = "Step 5: Your own planet or empire";
    // Guards the index into PromisedPlanets; any other faction keeps the unchanged score and an
    // empty text.
    if (faction < 1 || faction > 4) return step;
    // The table starts at index 0 for faction 1.
    const auto [system, location] = PromisedPlanets[faction - 1];
    const std::string planet = LocationTexts[system][location][Loc::TextName];
    const std::string systemName = SystemNames[system][Sys::TextName];
    const int32_t picture = Locations[system][location][Loc::Picture];
    // The greyed picture stands for a planet not gained; only the branch where it was granted and
    // is still held replaces it.
    step.picture = GetLocationGreyedPicture(picture);
    if (Player[PlayerF::HomePlanetGranted] != 1) {
        step.text = "You were not famous enough for the government to promise you your own planet. Maybe you\u00b4ll "
                    "achieve this next time or decide to found your own pirate empire.";
    } else if (StarSystems[system][Sys::Owner] == faction) {
        step.picture = GetLocationLargePicture(picture);
        step.text = "For your good services the government had granted you the ownership of the planet " + planet +
                    " in the " + systemName +
                    " system. However you were too loyal (or foolish) enough to found your own pirate empire.";
        step.score = AddPercent(score, OwnPlanetPercent);
        step.scoreLine = PlusScoreLine(OwnPlanetPercent, step.score);
    } else {
        step.text = "Your government has promised you to grant you the planet " + planet + " in the " + systemName +
                    " system. However at the time you retire their promise is worthless, because your faction is not "
                    "in control of this planet. Additionally you were too loyal (or foolish) enough to found your own "
                    "pirate empire.";
    }
    return step;
}

constexpr int32_t WarVictoryPercent = 25;
constexpr int32_t ConquestPercent = 200;

// Leaves the score alone without a victory and adds 25 % with one. For the own faction a second
// raise follows on top of the first.
RetirementStep War(int32_t score)
{
    if (Player[PlayerF::WonWar] == 0)
        return {"", "Step 6: War", "Victoryg.jpg", "Your faction did not win the war. Next time try harder!",
                PlusScoreLine(0, score), score};
    RetirementStep step{"", "Step 6: War", "Victory.jpg",
                        "Congratulations! You won the war for your faction! You will always be known as a legendary "
                        "hero.",
                        "", AddPercent(score, WarVictoryPercent)};
    // Filled in afterwards because it prints the score that the initialiser has just worked out.
    step.scoreLine = PlusScoreLine(WarVictoryPercent, step.score);
    if (Player[PlayerF::Faction] == OwnFaction) {
        step.text = "You achieved the unthinkable and conquered the galaxy all for yourself. There is no place to hide "
                    "before your scourge and you are crowned publicly THE FIRST GALACTIC EMPEROR.";
        // Works on the score already raised: 10,000 becomes 12,500 and then, with 200 times 125
        // added, 37,500. The line then names this second raise alone.
        step.score = AddPercent(step.score, ConquestPercent);
        step.scoreLine = PlusScoreLine(ConquestPercent, step.score);
    }
    return step;
}

// The lowest final score of each title from the top of the ladder down; the bands join without
// gaps, so every score below the technician's is a beggar's.
struct TitleBand {
    // Inclusive: a score equal to `lowest` already earns the title.
    int32_t lowest;
    PostCareerTitle title;
};
// The order from high to low is needed because the search stops at the first band the score
// reaches: 750,001 makes a tycoon, 750,000 a professor. Position 1 has no row, since no score
// earns it. The MinInt32 row at the end catches every remaining score, negative ones included.
const TitleBand TitleBands[] = {
    {2000001, {"Senator", 2,
               "Your flawless glorius career and excellent connections allow you to gain a leading seat in the newly "
               "founded Galactic Senate."}},
    {1250001, {"Governor", 3, "Because of your excellent career you are soon asked to run for governor."}},
    {750001, {"Tycoon", 4,
              "The unbelievable riches you acquired allow you to start your very own galactic wide and powerful cartel "
              "as a tycoon."}},
    {500001, {"Professor at Fleet Academy", 5,
              "Soon after your retirement the Fleed Academy asks you to become a professor, which you gladly "
              "accept."}},
    {250001, {"Lawyer", 6,
              "The small fortune you gathered helps you to become a respected and well known lawyer at the capital and "
              "later even a judge at the court of the galaxy."}},
    {150001, {"Citizen", 7,
              "With the wealth you gathered you become a respected citizen on an estate near the pleasant beaches on "
              "the planet Kimberley."}},
    {36000, {"Shopkeeper", 8,
             "Your adventuring has come to an end. You start a new career as an unimportant shopkeeper."}},
    {15001, {"Technician", 9,
             "With your earned money spend soon, you have no choice than to hire on a freighter as a technician."}},
    {MinInt32, {"Beggar", 10,
                "After you\u00b4ve retired you have soon spend your last cent. Your new career has a poor beggar "
                "awaits you."}},
};

constexpr int FirstContestedSystem = 1;
constexpr int LastContestedSystem = 34;
// Half of the 34 systems in the range. The number is fixed and does not shrink when some of them
// do not exist.
constexpr int EmpireSystemsNeeded = 17;

// Needs the own faction, a won war and at least 17 existing systems held at the time of the call.
// The war flag alone already earns the emperor's text in step 6, but not the emperor's title.
bool ConqueredTheGalaxy()
{
    if (Player[PlayerF::Faction] != OwnFaction || Player[PlayerF::WonWar] != 1) return false;
    int held = 0;
    for (int s = FirstContestedSystem; s <= LastContestedSystem; ++s)
        if (StarSystems[s][Sys::Exists] > 0 && StarSystems[s][Sys::Owner] == OwnFaction) ++held;
    return held >= EmpireSystemsNeeded;
}

} // namespace

// Divides before multiplying, which keeps the product small but drops the part below a hundred:
// 1,250 + 10 % adds 10 times 12 and gives 1,370, not 1,375. Negative percentages lower the score
// in the same way.
int32_t AddPercent(int32_t score, int32_t percent)
{
    return SatAdd(score, SatMul(percent, score / 100));
}

RetirementStep ScoreRetirementStep(int step, int32_t score)
{
    RetirementStep result;
    switch (step) {
    case 1: result = Fortune(); break;
    case 2: result = Age(score); break;
    case 3: result = Promotion(score); break;
    case 4: result = Family(score); break;
    case 5: result = OwnPlanetOrEmpire(score); break;
    // Step 6, and also any number outside 1 to 5, so callers have to keep to the range.
    default: result = War(score); break;
    }
    // Set here for all steps, because the step functions leave the topic empty.
    result.topic = "Retirement (" + std::to_string(step) + "/" + std::to_string(RetirementStepCount) + ")";
    return result;
}

// Follows the same chain as the retirement on screen, so it gives the same score as long as the
// game state is unchanged. The pages built on the way are thrown away.
int32_t ScoreRetirement()
{
    int32_t score = 0;
    for (int step = 1; step <= RetirementStepCount; ++step) score = ScoreRetirementStep(step, score).score;
    return score;
}

PostCareerTitle GetPostCareerTitle(int32_t finalScore)
{
    // Asked before the bands, so that a conqueror with a beggar's score still becomes emperor.
    if (ConqueredTheGalaxy())
        return {"First Galactic Emperor", 1,
                "You have become the first true Galactic Emperor in the history. Congratulations ... Emperor."};
    for (const TitleBand& band : TitleBands)
        if (finalScore >= band.lowest) return band.title;
    // The last band accepts every score, so the loop has returned by now; this line gives the
    // function a result on every path.
    return TitleBands[std::size(TitleBands) - 1].title;
}
