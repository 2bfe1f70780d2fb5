// Writes one read-only data file of the game from its compact source in content/.
//
//   vizizide5_datagen <source.txt> <output file>
//
// A source names its layout first and then fills only the lines that are not 0 or empty:
//
//   # a comment; blank lines are skipped
//   layout campaign        # campaign, story or alien
//   step 1 2 1-9 1         # campaign: system location tier step; story: chapter step
//   row 3                  # alien: row 1..50
//   data 1 = 99            # field 0..100 of the step(s), a signed 32-bit number
//   text 1 = Dock Strike   # text 0..10 of the step(s); in an alien row, line 1..10
//   text2 0 = ...          # story: entries of the second, third and fourth text tables
//
// Every index of "step" and "row" may be a range "from-to"; the lines that follow fill each
// slot of it. A later line wins over an earlier one for the same slot. A text is everything
// after "= " to the end of the line, written in UTF-8 and stored in Windows-1252. Number lines
// nothing fills are written "0", text lines empty; every line ends in CR LF.
//
// A campaign source may write a planet story once and tell it at many places:
//
//   tale Blight            # the lines up to "end" are the tale; its "step" names the step only
//   step 1
//   text 1 = A blight has struck {place}.
//   end
//   tell Blight 3 3 New Light   # at system 3, location 3, in every tier that is drawn (1 to 9):
//                               # each step's place (fields 2 and 3) is set to it, and "{place}"
//                               # in a text becomes the name given after the numbers
#include "state/DataFileLayout.h"
#include "state/Text1252.h"
#include "state/Variables.h"
#include "state/records/StoryStepRecord.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum class Layout { Campaign, Story, Alien };

struct Range {
    int first;
    int last;
};

struct LayoutShape {
    Layout layout;
    const char* name;
    const char* selector;           // the keyword that chooses slots
    std::vector<Range> indexLimits; // allowed values of each selector index
    Range fields;                   // allowed "data" indices
    Range texts;                    // allowed "text" indices
    int64_t numberLines;
    int64_t totalLines;
};

const LayoutShape Shapes[] = {
    {Layout::Campaign, "campaign", "step",
     {{0, CampaignFile::Systems - 1}, {0, CampaignFile::Locations - 1}, {0, CampaignFile::Tiers - 1},
      {0, CampaignFile::Steps - 1}},
     {0, CampaignFile::Fields - 1}, {0, CampaignFile::Texts - 1}, CampaignFile::NumberLines, CampaignFile::Lines},
    {Layout::Story, "story", "step", {{0, StoryFile::Chapters - 1}, {0, StoryFile::Steps - 1}},
     {0, StoryFile::Fields - 1}, {0, StoryFile::Texts - 1}, StoryFile::NumberLines, StoryFile::Lines},
    {Layout::Alien, "alien", "row", {{1, AlienFile::Rows}}, {0, -1}, {1, AlienFile::LinesPerRow}, 0,
     AlienFile::Lines},
};

class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SourceReader {
public:
    explicit SourceReader(std::string sourceName) : sourceName_(std::move(sourceName)) {}

    void ReadLine(int lineNumber, std::string_view line)
    {
        lineNumber_ = lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string_view keyword = Word(line);
        if (keyword.empty() || keyword.front() == '#') return;
        if (keyword == "layout") {
            std::string_view name = Word(line);
            return ChooseLayout(name, line);
        }
        if (!shape_) Fail("the source must begin with \"layout campaign\", \"layout story\" or \"layout alien\"");
        if (recording_) return Record(keyword, line);
        if (keyword == "tale" || keyword == "tell") {
            if (shape_->layout != Layout::Campaign) Fail("only the campaign source tells tales");
            return keyword == "tale" ? BeginTale(line) : Tell(line);
        }
        if (keyword == shape_->selector) return Select(line);
        Assign(keyword, line);
    }

    const LayoutShape& Shape() const
    {
        if (!shape_) throw SourceError(sourceName_ + ": no layout given");
        if (recording_) throw SourceError(sourceName_ + ": the tale \"" + tale_ + "\" has no \"end\"");
        return *shape_;
    }
    const std::map<int64_t, std::string>& Lines() const { return lines_; }

private:
    [[noreturn]] void Fail(const std::string& message) const
    {
        throw SourceError(sourceName_ + ":" + std::to_string(lineNumber_) + ": " + message);
    }

    static std::string_view Word(std::string_view& rest)
    {
        size_t start = rest.find_first_not_of(" \t");
        if (start == std::string_view::npos) {
            rest = {};
            return {};
        }
        size_t end = rest.find_first_of(" \t", start);
        std::string_view word = rest.substr(start, end == std::string_view::npos ? end : end - start);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
        return word;
    }

    int Number(std::string_view text) const
    {
        int value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            Fail("\"" + std::string(text) + "\" is not a number");
        return value;
    }

    void Expect(std::string_view rest) const
    {
        if (!Word(rest).empty()) Fail("unexpected words after the line's values");
    }

    void ChooseLayout(std::string_view name, std::string_view rest)
    {
        Expect(rest);
        if (shape_) Fail("the layout is given twice");
        for (const LayoutShape& shape : Shapes) {
            if (name == shape.name) {
                shape_ = &shape;
                return;
            }
        }
        Fail("unknown layout \"" + std::string(name) + "\"");
    }

    void Select(std::string_view rest)
    {
        selection_.clear();
        for (const Range& limit : shape_->indexLimits) {
            std::string_view word = Word(rest);
            if (word.empty()) Fail(std::string("\"") + shape_->selector + "\" needs " +
                                   std::to_string(shape_->indexLimits.size()) + " indices");
            size_t dash = word.find('-', 1);
            Range range{Number(word.substr(0, dash)), 0};
            range.last = dash == std::string_view::npos ? range.first : Number(word.substr(dash + 1));
            if (range.first < limit.first || range.last > limit.last || range.first > range.last)
                Fail("index " + std::string(word) + " is outside " + std::to_string(limit.first) + " to " +
                     std::to_string(limit.last));
            selection_.push_back(range);
        }
        Expect(rest);
    }

    // "data F = value" or "text[2|3|4] I = value"
    void Assign(std::string_view keyword, std::string_view rest)
    {
        int block = keyword == "text" ? 0 : keyword == "text2" ? 1 : keyword == "text3" ? 2 : keyword == "text4" ? 3 : -1;
        bool isData = keyword == "data";
        if (!isData && block < 0) Fail("unknown keyword \"" + std::string(keyword) + "\"");
        if (isData && shape_->layout == Layout::Alien) Fail("the alien story line file holds texts only");
        if (block > 0 && shape_->layout != Layout::Story) Fail("only story files have more than one text table");
        if (selection_.empty()) Fail(std::string("\"") + shape_->selector + "\" must come before the values");

        int index = Number(Word(rest));
        size_t equals = rest.find_first_not_of(" \t");
        if (equals == std::string_view::npos || rest[equals] != '=') Fail("\"=\" expected after the index");
        std::string_view value = rest.substr(equals + 1);
        if (value.starts_with(' ')) value.remove_prefix(1);

        Range limit = isData ? shape_->fields : shape_->texts;
        if (index < limit.first || index > limit.last)
            Fail("index " + std::to_string(index) + " is outside " + std::to_string(limit.first) + " to " +
                 std::to_string(limit.last));

        std::string stored = isData ? std::to_string(Number(value)) : ToFileText(value);
        ForEachSelected([&](const std::vector<int>& at) { lines_[LineOf(isData, block, at, index)] = stored; });
    }

    std::string ToFileText(std::string_view utf8) const
    {
        std::string bytes = ToWindows1252(utf8);
        if (FromWindows1252(bytes) != utf8) Fail("the text holds a character that Windows-1252 cannot hold");
        return bytes;
    }

    template <typename Visit>
    void ForEachSelected(Visit visit) const
    {
        std::vector<int> at;
        for (const Range& range : selection_) at.push_back(range.first);
        while (true) {
            visit(at);
            size_t d = at.size();
            while (d > 0 && at[d - 1] == selection_[d - 1].last) at[d - 1] = selection_[d - 1].first, --d;
            if (d == 0) return;
            ++at[d - 1];
        }
    }

    int64_t LineOf(bool isData, int block, const std::vector<int>& at, int index) const
    {
        switch (shape_->layout) {
        case Layout::Campaign:
            return isData ? CampaignFile::NumberLine(at[0], at[1], at[2], at[3], index)
                          : CampaignFile::TextLine(at[0], at[1], at[2], at[3], index);
        case Layout::Story:
            // Chapter 0, step 0, texts 0..4 of the first table hold the running game's story state.
            if (!isData && block == 0 && at[0] == 0 && at[1] == 0 && index < StoryStateEntries)
                Fail("texts 0 to 4 of chapter 0, step 0 belong to the running game");
            return isData ? StoryFile::NumberLine(at[0], at[1], index) : StoryFile::TextLine(block, at[0], at[1], index);
        case Layout::Alien:
            break;
        }
        return AlienFile::TextLine(at[0], index);
    }

    // The tiers a new game draws, in which a told tale is written.
    static constexpr const char* DrawnTiers = "1-9";
    static constexpr std::string_view PlaceMark = "{place}";

    struct TaleLine {
        int number;
        std::string line;
    };

    void BeginTale(std::string_view rest)
    {
        tale_ = std::string(Word(rest));
        Expect(rest);
        if (tale_.empty()) Fail("a tale needs a name");
        if (tales_.count(tale_)) Fail("the tale \"" + tale_ + "\" is written twice");
        tales_[tale_];
        recording_ = true;
    }

    void Record(std::string_view keyword, std::string_view rest)
    {
        if (keyword == "end") {
            Expect(rest);
            recording_ = false;
            return;
        }
        if (keyword == "tale" || keyword == "tell" || keyword == "layout") Fail("\"end\" expected before \"" +
                                                                              std::string(keyword) + "\"");
        tales_[tale_].push_back({lineNumber_, std::string(keyword) + std::string(rest)});
    }

    // "tell NAME SYSTEM LOCATION PLACE NAME"
    void Tell(std::string_view rest)
    {
        const std::string name(Word(rest));
        const auto tale = tales_.find(name);
        if (tale == tales_.end()) Fail("no tale \"" + name + "\" was written before");
        const std::string system(Word(rest)), location(Word(rest));
        const size_t start = rest.find_first_not_of(" \t");
        const std::string place = start == std::string_view::npos ? std::string() : std::string(rest.substr(start));
        if (location.empty() || place.empty()) Fail("\"tell\" needs a tale, a system, a location and a place name");
        const int tellLine = lineNumber_;
        for (const TaleLine& recorded : tale->second) {
            lineNumber_ = recorded.number;
            std::string_view line = recorded.line;
            const std::string_view keyword = Word(line);
            if (keyword == "step") {
                const std::string step(Word(line));
                Expect(line);
                Select(system + " " + location + " " + DrawnTiers + " " + step);
                if (step != "0") {
                    Assign("data", std::to_string(StoryStep::System) + " = " + system);
                    Assign("data", std::to_string(StoryStep::Location) + " = " + location);
                }
                continue;
            }
            std::string text(line);
            for (size_t at = text.find(PlaceMark); at != std::string::npos; at = text.find(PlaceMark, at + place.size()))
                text.replace(at, PlaceMark.size(), place);
            Assign(keyword, text);
        }
        lineNumber_ = tellLine;
    }

    std::string sourceName_;
    int lineNumber_ = 0;
    bool recording_ = false;
    std::string tale_;
    std::map<std::string, std::vector<TaleLine>> tales_;
    const LayoutShape* shape_ = nullptr;
    std::vector<Range> selection_;
    std::map<int64_t, std::string> lines_;
};

std::string Render(const LayoutShape& shape, const std::map<int64_t, std::string>& filled)
{
    std::string out;
    out.reserve(static_cast<size_t>(shape.totalLines) * 3);
    auto next = filled.begin();
    for (int64_t line = 0; line < shape.totalLines; ++line) {
        if (next != filled.end() && next->first == line) out += (next++)->second;
        else if (line < shape.numberLines) out += '0';
        out += "\r\n";
    }
    return out;
}

// Writes beside the target and renames, so an interrupted build never leaves half a file.
void WriteFile(const std::filesystem::path& target, const std::string& bytes)
{
    std::filesystem::path temporary = target;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, target);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source.txt> <output file>\n", argv[0]);
        return 2;
    }
    try {
        std::ifstream source(argv[1], std::ios::binary);
        if (!source) throw std::runtime_error(std::string("cannot open ") + argv[1]);
        SourceReader reader(argv[1]);
        std::string line;
        for (int number = 1; std::getline(source, line); ++number) reader.ReadLine(number, line);
        WriteFile(argv[2], Render(reader.Shape(), reader.Lines()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
