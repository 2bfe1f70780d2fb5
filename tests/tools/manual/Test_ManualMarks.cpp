// The manual names only what the program has: each screen it pictures is one the generator can
// render, each control a callout or its text names is on the form it names, a control that shows
// its own words is called by them, and each table and fact it takes is one the generator writes.
// What it says of the program's data is written from the data, and what it says of the program's
// ways in words of its own holds. Its marks are read with their file and line, and the game's texts
// are set safely in groff.
#include "headless/BoxRecorder.h"
#include "manual/GroffText.h"
#include "manual/ManualFacts.h"
#include "manual/ManualMarks.h"
#include "manual/ManualScenes.h"
#include "manual/ManualTables.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "shell/Screen_BlindModeLabels.h"
#include "shell/ShellTestSupport.h"
#include "state/Variables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const fs::path ManualFolder = fs::path(VIZIZIDE_SOURCE_DIR) / "content" / "manual";

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The words a control shows of itself, when it is one the player clicks; "" otherwise, and for a
// sign without letters ("!").
std::string ClickedWords(const Control& control)
{
    if (!control.OnClick && !control.OnMouseDown) return "";
    std::string words;
    if (const auto* label = dynamic_cast<const Label*>(&control)) words = label->Caption();
    if (const auto* button = dynamic_cast<const Button*>(&control)) words = button->Caption();
    if (std::none_of(words.begin(), words.end(), [](unsigned char c) { return std::isalpha(c); })) return "";
    // A caption shows "&&" as one ampersand.
    for (size_t at = words.find("&&"); at != std::string::npos; at = words.find("&&", at + 1)) words.erase(at, 1);
    return words;
}

using ManualNames = ShellTest;

TEST_F(ManualNames, AreTheProgramsScreensControlsAndTables)
{
    const ManualMarks marks = ReadManualMarks(ManualSources(ManualFolder));
    ASSERT_FALSE(marks.screens.empty()) << "no screen is pictured in " << ManualFolder;
    std::vector<const ControlMark*> controls;
    for (const ScreenMark& screen : marks.screens) {
        EXPECT_TRUE(Contains(ManualSceneNames(), screen.scene))
            << screen.place.Describe() << ": the generator renders no screen " << screen.scene;
        EXPECT_FALSE(screen.callouts.empty()) << screen.place.Describe() << ": a screen without callouts";
        for (const ControlMark& callout : screen.callouts) controls.push_back(&callout);
    }
    for (const ControlMark& button : marks.buttons) controls.push_back(&button);
    for (const ControlMark* mark : controls) {
        const Form* form = Application::Instance().FindForm(mark->form);
        const Control* control = form ? form->FindControl(mark->control) : nullptr;
        if (!control) {
            ADD_FAILURE() << mark->place.Describe() << ": the program has no control " << mark->form << "." << mark->control;
            continue;
        }
        const std::string words = ClickedWords(*control);
        if (!words.empty()) {
            EXPECT_EQ(mark->name, words) << mark->place.Describe() << ": " << mark->form << "." << mark->control
                                         << " says otherwise";
        }
    }
    for (const NamedMark& table : marks.tables)
        EXPECT_TRUE(Contains(ManualTableNames(), table.name)) << table.place.Describe() << ": no table " << table.name;
    for (const NamedMark& fact : marks.facts)
        EXPECT_TRUE(Contains(ManualFactNames(), fact.name)) << fact.place.Describe() << ": no fact " << fact.name;
}

// Every fact the generator writes is one the chapters state, each from the data: a fact the data no
// longer fits (a sentence that would name no faction) stops here, as it stops the build.
TEST_F(ManualNames, StateTheFactsOfTheDataFromTheData)
{
    const ManualMarks marks = ReadManualMarks(ManualSources(ManualFolder));
    const std::map<std::string, std::string> facts = ManualFactTexts();
    for (const std::string& name : ManualFactNames()) {
        EXPECT_TRUE(facts.count(name)) << "the generator writes no phrase for the fact " << name;
        EXPECT_TRUE(std::any_of(marks.facts.begin(), marks.facts.end(), [&](const NamedMark& m) { return m.name == name; }))
            << "no chapter states the fact " << name;
    }
    EXPECT_EQ(facts.at("playable-factions"), "the Federation and the Dedivez Empire");
    EXPECT_EQ(facts.at("start-owners"), "the Federation and the Dedivez Empire");
    EXPECT_EQ(facts.at("member-factions"), "the Dedivez Empire") << "a Dedivez free trader begins in the fleet";
    EXPECT_EQ(facts.at("lives-per-level"), "one life");
}

// A skill the table of a first fight's bar names is one the reference table of skills describes,
// also when no profession's tree holds it and a captain only begins with it.
TEST_F(ManualNames, DescribeEverySkillAFirstFightCanDraw)
{
    const std::vector<std::string> described = ManualTable("skills").Column(0);
    const std::string seldom = " (seldom)";
    size_t drawn = 0;
    for (const std::string& cell : ManualTable("first-fight-skills").Column(2)) {
        std::istringstream names(cell);
        for (std::string name; std::getline(names >> std::ws, name, ',');) {
            if (name.ends_with(seldom)) name.erase(name.size() - seldom.size());
            if (!std::isalpha(static_cast<unsigned char>(name.front()))) continue;  // the dash of an empty cell
            ++drawn;
            EXPECT_TRUE(Contains(described, name)) << "a first fight can draw " << name << ", which the skills' table lacks";
        }
    }
    EXPECT_GT(drawn, 0u) << "the first fight's table names no skill";
}

// What the manual says of the mode for the visually impaired in its own words: the settings' switch
// alone turns it on (the chapters name it with .BUTTON), and the line across the top of the screens
// that show one while the mode is on only turns it off.
TEST_F(ManualNames, SayWhatSwitchesTheModeForTheVisuallyImpaired)
{
    const std::string banner = "Compatibility mode for the visually impaired (Click to turn off!)";
    constexpr Color BannerYellow{255, 255, 0};
    const auto controlsOf = [](const Form& form) {
        std::vector<Control*> all, pending(form.Controls().begin(), form.Controls().end());
        while (!pending.empty()) {
            Control* control = pending.back();
            pending.pop_back();
            all.push_back(control);
            pending.insert(pending.end(), control->Children().begin(), control->Children().end());
        }
        return all;
    };
    BoxRecorder boxes(script);
    BlindMode = 0;
    ApplyBlindModeChange();
    for (Form* form : Application::Instance().Forms())
        for (Control* control : controlsOf(*form))
            EXPECT_FALSE(control->Name.rfind("BlindCompatibility", 0) == 0 && control->Visible())
                << form->Name << "." << control->Name << " offers the mode while it is off";

    std::vector<std::string> banners;
    for (Form* form : Application::Instance().Forms())
        for (Control* control : controlsOf(*form)) {
            const auto* label = dynamic_cast<const Label*>(control);
            if (!label || label->Caption() != banner) continue;
            BlindMode = 1;
            ApplyBlindModeChange();
            if (!control->Visible()) continue;  // a screen of the layout not in use
            // In white on the travel and combat screens, in yellow on the others, as the chapter says.
            const Color letters = label->FontColor();
            const bool white = form->Name.rfind("Form2", 0) == 0 || form->Name.rfind("Form15", 0) == 0;
            EXPECT_EQ(letters, white ? Colors::White : BannerYellow) << form->Name << "'s line";
            if (control->OnClick)
                control->OnClick(*control);
            else
                control->OnMouseDown(*control, MouseButton::Left, 0, 0);
            EXPECT_EQ(BlindMode, 0) << form->Name << "." << control->Name << " did not turn the mode off";
            banners.push_back(form->Name);
        }
    EXPECT_GE(banners.size(), 5u) << "the travel, combat, faction, skill tree and shipyard screens";

    Control& settingsSwitch = *Application::Instance().FindForm("Form29")->FindControl("Label11");
    boxes.Answer("FMessage4", 1);
    settingsSwitch.OnClick(settingsSwitch);
    EXPECT_EQ(BlindMode, 1) << "the settings' switch turns the mode on";
}

TEST(ManualMarksReader, NamesTheFileAndLineOfAFaultyMark)
{
    const fs::path folder = fs::temp_directory_path() / ("vizizide-manual-marks-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const struct {
        const char* source;
        const char* said;
    } cases[] = {
        {".PP\n.CALLOUT Form2 Interface3 \"Portrait\"\n", "chapter.ms:2: .CALLOUT before any .SCREEN"},
        {".SCREEN travel \"The travel screen\"\n.CALLOUT Form2 Interface3\n", "chapter.ms:2: .CALLOUT needs"},
        {".BUTTON Form6\n", "chapter.ms:1: .BUTTON needs"},
        {".TABLE\n", "chapter.ms:1: .TABLE needs"},
        {".PICTURES 1i 1i\n", "chapter.ms:1: .PICTURES needs"},
    };
    for (const auto& c : cases) {
        std::ofstream(folder / "chapter.ms") << c.source;
        try {
            ReadManualMarks({folder / "chapter.ms"});
            ADD_FAILURE() << "accepted: " << c.source;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.said, 0), 0u) << e.what();
        }
    }
    std::ofstream(folder / "chapter.ms") << ".SCREEN travel \"Travel\"\n.CALLOUT Form2 Interface3 \"Your portrait\"\n"
                                            "text\n.SCREEN planet \"Planet\"\n.CALLOUT Form6 Label5 \"Bar\"\n"
                                            ".TABLE ranks\n.COVER Logo.jpg Cover.jpg\n";
    const ManualMarks marks = ReadManualMarks({folder / "chapter.ms"});
    fs::remove_all(folder);
    ASSERT_EQ(marks.screens.size(), 2u);
    EXPECT_EQ(marks.screens[0].callouts.size(), 1u);
    EXPECT_EQ(marks.screens[0].callouts[0].name, "Your portrait");
    EXPECT_EQ(marks.screens[1].callouts[0].place.line, 5);
    EXPECT_EQ(marks.tables.at(0).name, "ranks");
    EXPECT_EQ(marks.coverLogotype.name, "Logo.jpg");
}

TEST(GroffText, SetsTheGamesTextsSafely)
{
    const struct {
        std::string text;
        std::string set;
    } cases[] = {
        {"Fire guns", "Fire guns"},
        {"C:\\games", "C:\\egames"},
        {".vg2 files", "\\&.vg2 files"},
        {"'quoted", "\\&'quoted"},
        {"F\xC3\xA4hnrich", "F\\[u00E4]hnrich"},       // UTF-8
        {"it\xB4s", "it\\[u00B4]s"},                     // Windows-1252, as saved games keep text
        {"\x93quoted\x94", "\\[u201C]quoted\\[u201D]"},  // Windows-1252's own quotation marks
        {"cut \xE2\x82", "cut \\[u00E2]\\[u201A]"},      // a UTF-8 sequence cut short
        {"two\nlines", "two lines"},
    };
    for (const auto& c : cases) EXPECT_EQ(GroffText(c.text), c.set) << c.text;
}

TEST(TblTable, WritesTheHeadingOnEveryPageAndWrapsLongCells)
{
    TblTable table({"Name", "What it does"}, {"l", "lw(2i)"});
    table.AddGroup("Guns");
    table.AddRow({"Laser", "Hits often"});
    table.AddGroup("Missiles");
    table.AddRow({"Swarm", "Many at once"});
    std::ostringstream out;
    table.Write(out);
    // tbl changes the format only after a row of the body: the first group's format is the table's.
    // A column of given width wraps its heading too.
    EXPECT_NE(out.str().find(".TS H\nexpand tab(@);\nlB2 lB\nlB2 s\nl2 lw(2i).\nName@T{\nWhat it does\nT}\n_\n.TH\n"
                             "Guns\nLaser@T{\nHits often\nT}\n.T&\nlB2 s\nl2 lw(2i).\nMissiles\nSwarm@"),
              std::string::npos)
        << out.str();
    EXPECT_THROW(table.AddRow({"only one cell"}), std::logic_error);
}

} // namespace
