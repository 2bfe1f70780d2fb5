// The words and picture of the info window: the target selected on the travel screen (a location
// of the shown system or a hidden location of the ship's system) or the background story.
#pragma once

#include <cstdint>
#include <string>

// What the info window shows, set by the travel screen's icons: 0 the target, 1 the background story.
extern int32_t InfoWindowShowsStory;

struct TargetText {
    std::string name;
    std::string picture;       // the large picture
    std::string description;
    std::string faction;       // "Faction: ..."
    std::string classLine;     // "Class: ..."
};

struct StoryText {
    std::string title;
    std::string previously;    // "Previously: ..."
    std::string next;          // "Next: ..."
    std::string text;
    std::string picture;       // the captain's portrait
};

// "Class: Wormhole" and the like, by the location's kind; "Class: ?" for an unknown kind.
std::string LocationClassText(int32_t kind);
// Location 1..10 of a system 1..34.
TargetText DescribeLocationTarget(int32_t system, int32_t location);
// A hidden location of the given object type.
TargetText DescribeSpawnTarget(int32_t type);
// The target that SelectedLocation names; false when it names no place (nothing selected among them).
bool DescribeSelectedTarget(TargetText& target);
// The running background story. The normal layout shows "-" for an empty story text.
StoryText DescribeBackgroundStory(bool largeLayout);
