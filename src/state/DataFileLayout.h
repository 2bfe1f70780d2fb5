// Line layouts of the read-only data files: one value per line, walked by nested loops with the
// outer index slowest. The readers and the tool that writes the files share these numbers.
#pragma once

#include <cstdint>

// "TheOstrand.vgx": the planet story tiers of every location.
namespace CampaignFile {
inline constexpr const char* Stem = "TheOstrand";
inline constexpr const char* Extension = ".vgx";
inline constexpr int Systems = 35;    // 0..34
inline constexpr int Locations = 11;  // 0..10
inline constexpr int Tiers = 11;      // 0..10
inline constexpr int Steps = 12;      // 0..11
inline constexpr int Fields = 101;    // 0..100
inline constexpr int Texts = 11;      // 0..10
inline constexpr int64_t Records = int64_t{Systems} * Locations * Tiers * Steps;
inline constexpr int64_t NumberLines = Records * Fields;
inline constexpr int64_t TextLines = Records * Texts;
inline constexpr int64_t Lines = NumberLines + TextLines;
static_assert(Lines == 5'691'840);

constexpr int64_t Record(int s, int l, int t, int k) { return ((int64_t{s} * Locations + l) * Tiers + t) * Steps + k; }
constexpr int64_t NumberLine(int s, int l, int t, int k, int f) { return Record(s, l, t, k) * Fields + f; }
constexpr int64_t TextLine(int s, int l, int t, int k, int i) { return NumberLines + Record(s, l, t, k) * Texts + i; }
} // namespace CampaignFile

// "<story title>.sbr": one background story line.
namespace StoryFile {
inline constexpr const char* Extension = ".sbr";
inline constexpr int Chapters = 101;  // 0..100
inline constexpr int Steps = 31;      // 0..30
inline constexpr int Fields = 101;
inline constexpr int Texts = 11;
inline constexpr int TextBlocks = 4;  // BackgroundStoryTexts, ...Texts2, ...Texts3, ...Texts4
inline constexpr int64_t Records = int64_t{Chapters} * Steps;
inline constexpr int64_t NumberLines = Records * Fields;
inline constexpr int64_t BlockLines = Records * Texts;
inline constexpr int64_t Lines = NumberLines + TextBlocks * BlockLines;
static_assert(Lines == 453'995);

constexpr int64_t Record(int n, int k) { return int64_t{n} * Steps + k; }
constexpr int64_t NumberLine(int n, int k, int f) { return Record(n, k) * Fields + f; }
constexpr int64_t TextLine(int block, int n, int k, int i) { return NumberLines + block * BlockLines + Record(n, k) * Texts + i; }
} // namespace StoryFile

// "DLC_AlienStoryLine.vgx": the texts of the alien story line, rows 1..50 of lines 1..10.
namespace AlienFile {
inline constexpr const char* Name = "DLC_AlienStoryLine.vgx";
inline constexpr int Rows = 50;
inline constexpr int LinesPerRow = 10;
inline constexpr int64_t Lines = Rows * LinesPerRow;

constexpr int64_t TextLine(int r, int i) { return int64_t{r - 1} * LinesPerRow + (i - 1); }
} // namespace AlienFile

// The five background story lines, numbered 1..5 as `Player` field 69 keeps them; the title is
// also the stem of the story's file.
inline constexpr int BackgroundStoryCount = 5;
inline constexpr const char* BackgroundStoryTitles[BackgroundStoryCount + 1] = {
    "", "The Rezudari Guild", "Thirst For Vengeance", "Solomons Treasure", "The Golden Claw",
    "The Warrior Within",
};
