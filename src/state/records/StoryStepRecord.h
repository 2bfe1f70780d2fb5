// Fields of a story step row (TStoryStep) that the rules outside the story interpreters read.
#pragma once

namespace StoryStep {
inline constexpr int Trigger = 1;
inline constexpr int TriggerDaily = 4;        // a step that is tried every day
// Lasting effects of the two options of a planet story step on the markets: two slots of kind,
// amount and good per option.
inline constexpr int Option1Effect1Kind = 31;
inline constexpr int Option1Effect2Kind = 34;
inline constexpr int Option2Effect1Kind = 41;
inline constexpr int Option2Effect2Kind = 44;
inline constexpr int EffectAmountOffset = 1;
inline constexpr int EffectGoodOffset = 2;
} // namespace StoryStep
