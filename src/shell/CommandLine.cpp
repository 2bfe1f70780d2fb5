/*
 * Turns the program's arguments into one request and composes the help and version texts.
 * ReadCommandLine matches the first argument against a small table and refuses what it doesn't
 * find there. The usage is plain data, built once by Usage(); HelpText lays its sections out in
 * two columns, and VersionText takes the program's name from it. The table and the usage data are
 * separate, so a new option has to be entered in both.
 */
#include "shell/CommandLine.h"

#include "files/ProgramVersion.h"

#include <sstream>

namespace {

// Widths include the indent, so the text of an entry has 79 - 22 = 57 columns.
constexpr size_t TerminalWidth = 79;
// Where the texts of the entries begin; a longer name stands on a line of its own above its text.
constexpr size_t EntryIndent = 22;
constexpr size_t NameIndent = 2;

struct Spelling {
    const char* argument;
    ProgramRequest request;
};
// Arguments are matched whole, without abbreviations. Several spellings may share a request, as
// "-h" and "--help" do.
constexpr Spelling Spellings[] = {
    {"--manual", ProgramRequest::OpenManual},
    {"-h", ProgramRequest::ShowHelp},
    {"--help", ProgramRequest::ShowHelp},
    {"--version", ProgramRequest::ShowVersion},
};

// The words of `text` in lines of at most `width` characters after an indent of `indent`; the
// first line's indent is left to the caller.
std::string Wrapped(const std::string& text, size_t indent, size_t width)
{
    std::istringstream words(text);
    std::string out, word;
    size_t column = indent;
    // True while the current line holds no word yet; it suppresses both the leading space and a
    // line break before the first word.
    bool lineEmpty = true;
    // Reading word by word collapses runs of spaces and line breaks, so a paragraph break inside a
    // text would be lost.
    while (words >> word) {
        // The 1 is the space before the word. With width 79 and column 70, a word of 8 characters
        // ends at 79 and fits, while one of 9 would reach 80 and moves to the next line. A word
        // too long for a whole line is put on a line of its own and sticks out, as an empty line
        // is never broken again.
        if (!lineEmpty && column + 1 + word.size() > width) {
            out += "\n" + std::string(indent, ' ');
            column = indent;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        lineEmpty = false;
    }
    return out;
}

void AddEntries(std::string& out, const char* heading, const std::vector<UsageEntry>& entries)
{
    // The leading line break sets each section off from the one before with a blank line.
    out += std::string("\n") + heading + ":\n";
    for (const UsageEntry& entry : entries) {
        std::string line = std::string(NameIndent, ' ') + entry.name;
        // Keeps at least two spaces between name and text. "XDG_DOCUMENTS_DIR" has 17 characters,
        // 19 with its indent, and gets 3 spaces; "DISPLAY, WAYLAND_DISPLAY" comes to 26, so its
        // text starts on the next line at the same column.
        if (line.size() + 1 < EntryIndent)
            line += std::string(EntryIndent - line.size(), ' ');
        else
            line += "\n" + std::string(EntryIndent, ' ');
        // By now the line stands at the entry indent, which is the column Wrapped starts counting
        // from.
        out += line + Wrapped(entry.text, EntryIndent, TerminalWidth) + "\n";
    }
}

} // namespace

CommandLineChoice ReadCommandLine(const std::vector<std::string>& arguments)
{
    // The default choice is to play, with no refusal text.
    if (arguments.empty()) return {};
    const std::string& first = arguments.front();
    for (const Spelling& spelling : Spellings) {
        if (first != spelling.argument) continue;
        // A known option must stand alone, even beside another known one: "--help --version" is
        // refused, naming "--version".
        if (arguments.size() > 1) return {ProgramRequest::Refuse, "unexpected argument '" + arguments[1] + "'"};
        return {spelling.request, ""};
    }
    // The empty test guards first[0]; an empty argument falls through and is reported as
    // unexpected argument ''. A lone "-" counts as an unknown option. Further arguments go
    // unmentioned, since the first is already wrong.
    if (!first.empty() && first[0] == '-') return {ProgramRequest::Refuse, "unknown option '" + first + "'"};
    return {ProgramRequest::Refuse, "unexpected argument '" + first + "'"};
}

const ProgramUsage& Usage()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The sections print in the order HelpText adds them, and the entries within each
    // in the order given here.
    static const ProgramUsage usage = {
        "vizizide5",
        "[--manual | --help | --version]",
        "a single-player space trading and combat game",
        "Without an option the game opens its window on the desktop, maximised, and shows its start menu. "
        "It needs a desktop session (X11 or Wayland): without one it says so and ends. It is played with the "
        "mouse; F11 or Alt+Enter switches between the window and the full screen. The manual tells the rest.",
        {
            {"--manual",
             "Hands the manual, Vizizide5_Manual.pdf in the data folder, to the desktop's opener (xdg-open) and "
             "ends without starting the game. When the manual is missing or is not a file, when xdg-open is not "
             "installed or when it fails, says so with the manual's path, so that it can be opened by hand, and "
             "ends with status 1."},
            {"-h, --help", "Prints this help and ends."},
            {"--version", "Prints the program's name and version and ends."},
        },
        {
            {"VIZIZIDE_DATA",
             "The data folder: the game's data files, pictures, music and sounds, and the manual. When it is "
             "not set, the game takes gamedata/ beside the program, else the installation's share/vizizide5 "
             "found from the program's own folder (/usr/bin finds /usr/share/vizizide5). A data folder that is "
             "missing or lacks TheOstrand.vgx stops the game at once with a line that names it."},
            {"XDG_DOCUMENTS_DIR",
             "The documents folder, in which the game keeps its folder Vizizide5. When it is not set: the "
             "XDG_DOCUMENTS_DIR line of user-dirs.dirs in the configuration folder, else ~/Documents when it "
             "exists, else the home folder."},
            {"XDG_CONFIG_HOME", "The configuration folder that holds user-dirs.dirs; ~/.config when it is not set."},
            {"XDG_CACHE_HOME", "The cache folder, in which the game keeps its folder vizizide5; ~/.cache when it is not set."},
            {"HOME", "The home folder, from which the documents folder is found."},
            {"DISPLAY, WAYLAND_DISPLAY",
             "The desktop session the window opens on. Without either the game says so and ends, unless "
             "SDL_VIDEODRIVER names a driver."},
            {"SDL_VIDEODRIVER, SDL_AUDIODRIVER",
             "The window and sound drivers of the SDL library: offscreen runs the game unseen, and dummy plays "
             "it without sound."},
        },
        {
            {"Vizizide5/ in the documents folder",
             "The saved games (*.vg2) and the settings and high scores (GeneralData_Exp.int, "
             "GeneralData_Exp.str). The settings and high scores are written whenever the game ends; a game in "
             "progress is kept only when it is saved from the game's own Save game dialog."},
            {"vizizide5/sky-pixels in the cache folder",
             "The window's sky as the first start decoded it, which a later start at the same window size shows "
             "without decoding its picture again. Removing it loses nothing."},
            {"vizizide5/first-frame-pictures in the cache folder",
             "The pictures the first frame decodes (the start menu's), which a later start reads from there "
             "instead of decoding them again. Removing it loses nothing."},
            {"Vizizide5_Manual.pdf in the data folder", "The manual, which --manual opens."},
        },
        {
            {"0", "The game ended, or the help, the version or the manual was shown."},
            {"1", "The game could not start or stopped on a fault, the manual could not be opened, or the help or "
                  "the version could not be written."},
            {"2", "The command line was refused."},
        },
    };
    return usage;
}

std::string HelpText()
{
    const ProgramUsage& usage = Usage();
    std::string out = "Usage: " + usage.program + " " + usage.synopsis + "\n";
    out += "Vizizide 5, " + usage.summary + ".\n\n";
    // The description has no name column, so it wraps over the full width with no indent.
    out += Wrapped(usage.description, 0, TerminalWidth) + "\n";
    AddEntries(out, "Options", usage.options);
    AddEntries(out, "Environment", usage.environment);
    AddEntries(out, "Files", usage.files);
    AddEntries(out, "Exit status", usage.exitStatus);
    return out;
}

std::string VersionText()
{
    return Usage().program + " " + ProgramVersion() + "\n";
}
