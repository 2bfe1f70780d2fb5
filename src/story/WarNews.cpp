// The staged opinion pieces about the war between the humans and the Dedivez, told from the side
// of the captain's race.
#include "story/StoryLines.h"

#include "shell/MessageBoxService.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"
#include "travel/TravelScreenService.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr int32_t LastStage = 10;
constexpr int32_t NewsChance = 10;  // of WarNewsDraw: one day in two thousand
constexpr int32_t WarNewsDraw = 20'000;
// Any value of NewsChance or more would do: it makes the draw fail.
constexpr int32_t NoNews = 1000;
constexpr int32_t FirstNewsDay = 100;
constexpr int32_t DaysBetweenNews = 100;

// The day after which the news of the stage after s comes at the latest.
constexpr std::array<int32_t, LastStage> ForcedAfterDay = {150,   1000,  3000,  5000,  10000,
                                                           15000, 20000, 25000, 30000, 40000};

// Later stages wait for the war to have lasted.
struct HoldBack {
    int32_t beforeDay, aboveStage;
};
// Read with the current stage: before day 5000 the stage cannot pass 5, before 15000 not 7, before
// 25000 not 8. Each held stage has a later day in ForcedAfterDay, so holding and forcing never
// clash.
constexpr HoldBack HeldBack[] = {{5000, 4}, {15000, 6}, {25000, 7}};

constexpr std::array<const char*, 9> HumanSide = {
    "Our intelligence services have studied the aliens for months now. To them honour in battle is everything: "
    "a Dedivez warrior would rather die than be taken captive.",
    "A profile of the enemy: tiger-like, aggressive, used to settling every dispute by violence. Every one of "
    "them, young or old, has been trained to fight.",
    "Peace was offered to the Dedivez and answered with threats. Their need for new worlds seems to be "
    "desperate.",
    "An alien trader has surrendered to one of our patrols and is being questioned. Its ship is being studied "
    "by our engineers.",
    "Rumours are growing that a third power attacks the Dedivez on the far side of their space.",
    "Prisoners say they were driven from their homes by a mysterious attacker, and they speak of a plan of the "
    "Cult of Zudorur.",
    "After the bombardment of New Italy, our spies report that more nuclear weapons are being built for a "
    "sacrifice.",
    "Hyperwave broadcasts of the Cult of Zudorur demand that humanity make way for the great sacrifice.",
    "The government confirms it: the Dedivez mean to destroy the Earth as a sacrifice to their gods.",
};

constexpr std::array<const char*, 9> AlienSide = {
    "The first assault went well, but some of the humans proved to be real warriors. Yet the humans talk of "
    "peace and find no honour in war.",
    "Our research reports that the humans honour traders and servants above warriors. Victory over such a weak "
    "foe is certain.",
    "Scouts who attacked larger human ships were foolish. A warrior chooses his battles wisely.",
    "Talk of heavy losses on the far front is treason, and will be punished as such.",
    "The nuclear weapon test on the human system New Italy has been declared a success.",
    "The Cult of Zudorur plans a great sacrifice, with the full support of the Emperor.",
    "Listening to the entertainment broadcasts of the humans is forbidden from this day on.",
    "Deserters from the far front are to be shot on sight.",
    "The Cult of Zudorur announces that the Earth will be destroyed by nuclear bombardment once it is taken.",
};

// Only a Dedivez captain reads the alien side; every other race gets the human one.
bool AlienCaptain() { return Player[PlayerF::Race] == Fac::Dedivez; }

} // namespace

// Decides once per call whether the next piece appears, by a draw that ForcedAfterDay can turn
// into a sure hit and HeldBack into a miss. A hit still needs the travel screen to be visible and
// enough days since the last piece; a forced piece that fails there gets another chance at the
// next call, as its day stays past.
void CheckWarNews()
{
    const int32_t day = GameDate;
    int32_t& stage = Player[PlayerF::WarNewsStage];
    int32_t r = Random(WarNewsDraw);
    // The range test keeps the index inside the table: stage 10 has no entry, and a negative stage
    // is never forced. At stage 0 forcing starts on day 151.
    if (stage >= 0 && stage < LastStage && day > ForcedAfterDay[stage]) r = 0;
    for (const HoldBack& hold : HeldBack)
        if (day < hold.beforeDay && stage > hold.aboveStage) r = NoNews;
    // Both day limits are strict: the first piece needs day 101, and after news on day 200 the
    // next can come on day 301 at the earliest.
    if (r >= NewsChance || stage >= LastStage || !TravelScreens().Visible() || day <= FirstNewsDay ||
        day - Player[PlayerF::LastWarNewsDay] <= DaysBetweenNews)
        return;

    // A negative stage counts as 0, so the first piece shown is piece 1. The variable is a
    // reference into Player, so this also saves the progress.
    stage = std::max(stage, 0) + 1;
    Player[PlayerF::LastWarNewsDay] = day;
    // The tenth piece has no text of its own and repeats the first.
    const int32_t piece = stage == LastStage ? 1 : stage;
    const auto& side = AlienCaptain() ? AlienSide : HumanSide;
    ShellScreens().FillNewsBox(AlienCaptain() ? "Dedivez_news.jpg" : "news.jpg", "Opinion and Analysis",
                               "Opinion and Analysis", std::string("[...] ") + side[piece - 1]);
    ShellScreens().ShowNewsBox();
}
