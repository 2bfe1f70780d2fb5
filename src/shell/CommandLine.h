// The program's command line: what its arguments ask for, and its usage (the options it takes, the
// environment it reads, the files it keeps), which `vizizide5 --help` prints and from which the
// build writes the manual page (tools/manpage), so that the two never tell different stories.
#pragma once

#include <string>
#include <vector>

enum class ProgramRequest { Play, OpenManual, ShowHelp, ShowVersion, Refuse };

struct CommandLineChoice {
    ProgramRequest request = ProgramRequest::Play;
    std::string refusal;  // for Refuse: what was wrong, naming the argument
};

// The request of the arguments after the program's name: none plays the game, one option asks for
// what it names. An unknown option, a word that is no option, or a second argument is refused.
CommandLineChoice ReadCommandLine(const std::vector<std::string>& arguments);

// One entry of the usage: an option (its spellings), an environment variable or a file, and what
// it does or holds, in sentences.
struct UsageEntry {
    std::string name;
    std::string text;
};

struct ProgramUsage {
    std::string program;      // "vizizide5"
    std::string synopsis;     // the arguments it takes, after its name
    std::string summary;      // what the program is, in one line
    std::string description;  // what it does when started without options
    std::vector<UsageEntry> options;
    std::vector<UsageEntry> environment;
    std::vector<UsageEntry> files;
    std::vector<UsageEntry> exitStatus;
};
const ProgramUsage& Usage();

// What --help prints: the usage with its texts wrapped to a terminal's width.
std::string HelpText();
// What --version prints: the program's name and version on one line.
std::string VersionText();
