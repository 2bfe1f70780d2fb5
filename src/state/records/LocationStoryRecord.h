// Fields of the rows `LocationStoryState`[system][location] (TLocationStoryRecord).
#pragma once

namespace LocStory {
inline constexpr int Tier = 1;
inline constexpr int AppliedStep = 2;
inline constexpr int NextStep = 3;
inline constexpr int ChosenOption = 4;
} // namespace LocStory
