// Fields of a story step row (TStoryStep) that the rules outside the story interpreters read.
#pragma once

namespace StoryStep {
inline constexpr int Trigger = 1;
inline constexpr int TriggerDaily = 4;        // a step that is tried every day
} // namespace StoryStep
