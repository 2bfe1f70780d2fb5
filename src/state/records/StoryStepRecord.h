// Fields of a story step row (TStoryStep), of background stories and planet story tiers alike, and
// the entries of their text rows.
#pragma once

namespace StoryStep {
inline constexpr int Trigger = 1;
inline constexpr int TriggerExplore = 0;      // "Explore" on the planet or outpost screen
inline constexpr int TriggerActOn = 1;        // landing, entering a hideout, buying the outpost
inline constexpr int TriggerArrive = 2;       // the end of a flight to the place
inline constexpr int TriggerBackToSpace = 3;  // leaving the planet screen
inline constexpr int TriggerDaily = 4;        // a step that is tried every day
inline constexpr int System = 2;              // the place of triggers 0..3
inline constexpr int Location = 3;
inline constexpr int Condition = 4;
inline constexpr int ConditionAmount = 5;
inline constexpr int ConditionParameter = 6;  // a good, a flag, a rank, or a system minus 1
inline constexpr int FallbackOn = 10;
inline constexpr int FallbackChapter = 11;
inline constexpr int FallbackStep = 12;
inline constexpr int Answer1Paid = 20;        // 1: answer 1 costs credits
inline constexpr int Answer1CostScale = 21;  // planet tiers: 1..4 a share of the fortune, else [22]
inline constexpr int Answer1Cost = 22;
inline constexpr int Answer1NextStep = 30;
inline constexpr int Answer1NextChapter = 39;
inline constexpr int Answer2NextStep = 40;
inline constexpr int Answer2NextChapter = 49;
inline constexpr int PictureKind = 50;
// Lasting effects of the two options of a planet story step on the markets: two slots of kind,
// amount and good per option.
inline constexpr int Option1Effect1Kind = 31;
inline constexpr int Option1Effect2Kind = 34;
inline constexpr int Option2Effect1Kind = 41;
inline constexpr int Option2Effect2Kind = 44;
inline constexpr int EffectAmountOffset = 1;
inline constexpr int EffectGoodOffset = 2;
// Background stories: the system (minus 1) of each effect slot, for the system perks.
inline constexpr int Option1Effect1System = 37;
inline constexpr int Option1Effect2System = 38;
inline constexpr int Option2Effect1System = 47;
inline constexpr int Option2Effect2System = 48;

// Entries of a background story's first text table.
inline constexpr int TextTitle = 0;
inline constexpr int TextAnswer1 = 2;
inline constexpr int TextAnswer2 = 3;
inline constexpr int TextSummary1 = 4;
inline constexpr int TextSummary2 = 5;
inline constexpr int TextPicture = 8;
// The paragraph tables hold wordings 0..10 of one paragraph each.
inline constexpr int LastWording = 10;

// Entries of a planet tier step's text row; text [1] of step 0 is the tier's title.
inline constexpr int TierText = 1;
inline constexpr int TierTitle = 1;
inline constexpr int TierAnswer1 = 2;
inline constexpr int TierAnswer2 = 3;
inline constexpr int TierPicture = 8;  // without ".jpg"

// Entries of the running story's status row, chapter 0 step 0 of the first text table.
inline constexpr int StatusSummary = 0;
inline constexpr int StatusName = 1;
inline constexpr int StatusPrevious = 2;
inline constexpr int StatusNext = 3;
} // namespace StoryStep
