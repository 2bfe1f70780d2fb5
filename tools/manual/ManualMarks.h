// The marks the manual's source sets on what it takes from the program: the screens it pictures
// with their numbered callouts, the buttons it names in its text, the tables it takes from the
// game's data and the pictures of the set it shows. The manual generator renders and writes what
// they ask for; the tests resolve them against the program, so the manual names nothing the
// program does not have.
//
//     .SCREEN travel "The travel screen"        a picture of a screen, rendered by the generator
//     .CALLOUT Form2 Interface3 "Portrait"      a numbered callout on a control of that picture
//     .BUTTON Form6 Label8 "Your company" ,     a control named in the text, set in bold
//     .TABLE ship-classes                       a reference table written from the game's data
//     .PICTURES 1.7i 1.1i FederationLogo.jpg    pictures of the set, side by side
//     .COVER Logotype.jpg Paladin_scene.jpg     the cover: the logotype (when the set has it) and a picture
//     \*[fact-playable-factions]                 a fact of the game's data, anywhere in the text
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Where a mark stands, for messages that send the writer to it.
struct MarkPlace {
    std::filesystem::path file;
    int line = 0;
    std::string Describe() const;
};

// A control the manual points at: a callout on a screen's picture or a button named in the text.
// The name is what the manual calls it; a control that shows its own words is called by them.
struct ControlMark {
    MarkPlace place;
    std::string form;
    std::string control;
    std::string name;
};

struct ScreenMark {
    MarkPlace place;
    std::string scene;
    std::vector<ControlMark> callouts;  // in the order of their numbers, from 1
};

struct NamedMark {
    MarkPlace place;
    std::string name;
};

struct ManualMarks {
    std::vector<ScreenMark> screens;
    std::vector<ControlMark> buttons;
    std::vector<NamedMark> tables;
    std::vector<NamedMark> pictures;  // pictures of the set, by file name
    std::vector<NamedMark> facts;     // by the name after "fact-"
    NamedMark coverLogotype;          // may be missing from the set: the cover then sets the title in type
    NamedMark coverPicture;
};

// Reads the marks of the source files in the order given. A mark with its arguments missing, or a
// callout before any screen, is an error that names the file and line.
ManualMarks ReadManualMarks(const std::vector<std::filesystem::path>& sources);

// The manual's source files, in the order the manual sets them: every *.ms file of the folder,
// sorted by name.
std::vector<std::filesystem::path> ManualSources(const std::filesystem::path& folder);
