/*
 * Scans the manual's groff sources line by line and collects what they ask the generator for.
 * Every line is searched for fact strings; lines starting with a dot are also split into words and
 * matched against the known requests, and other requests are passed over. Each mark carries its
 * file and line, so that later errors can point to it. The first malformed mark ends the reading
 * with an exception.
 */
#include "manual/ManualMarks.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace {

// A request line's words as groff reads them: separated by spaces, a double-quoted word may hold
// spaces.
std::vector<std::string> RequestWords(const std::string& line)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] == '"') {
            const size_t end = line.find('"', i + 1);
            // A quote left open takes the rest of the line as its word.
            word = line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
            i = end == std::string::npos ? line.size() : end + 1;
        } else {
            // A quote inside an unquoted word is an ordinary character and stays in it.
            const size_t end = line.find_first_of(" \t", i);
            word = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
            i = end == std::string::npos ? line.size() : end;
        }
        words.push_back(word);
    }
    return words;
}

[[noreturn]] void Refuse(const MarkPlace& place, const std::string& why)
{
    throw std::runtime_error(place.Describe() + ": " + why);
}

// Word 0 is the request itself, so three arguments make the four words needed; further words are
// ignored.
ControlMark ReadControlMark(const MarkPlace& place, const std::vector<std::string>& words)
{
    if (words.size() < 4) Refuse(place, words[0] + " needs a form, a control and the name the manual gives it");
    return {place, words[1], words[2], words[3]};
}

// The facts a line sets, \*[fact-NAME], wherever they stand in it.
void ReadFactMarks(const MarkPlace& place, const std::string& line, std::vector<NamedMark>& facts)
{
    const std::string opening = "\\*[fact-";
    // Searching on from just past each match finds several facts in one line, in their order.
    for (size_t at = line.find(opening); at != std::string::npos; at = line.find(opening, at + 1)) {
        const size_t start = at + opening.size(), end = line.find(']', start);
        if (end == std::string::npos) Refuse(place, "a fact without its closing bracket");
        facts.push_back({place, line.substr(start, end - start)});
    }
}

} // namespace

std::string MarkPlace::Describe() const
{
    return file.filename().string() + ":" + std::to_string(line);
}

ManualMarks ReadManualMarks(const std::vector<std::filesystem::path>& sources)
{
    ManualMarks marks;
    for (const std::filesystem::path& source : sources) {
        std::ifstream in(source);
        if (!in) throw std::runtime_error("cannot read " + source.string());
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            const MarkPlace place{source, number};
            // Comes before the test for a dot because facts stand in running text as well as in
            // requests.
            ReadFactMarks(place, line, marks.facts);
            // The leading dot also guarantees at least one word, which makes words[0] below valid.
            if (line.empty() || line[0] != '.') continue;
            const std::vector<std::string> words = RequestWords(line);
            const std::string& request = words[0];
            if (request == ".SCREEN") {
                if (words.size() < 2) Refuse(place, ".SCREEN needs the scene's name");
                marks.screens.push_back({place, words[1], {}});
            } else if (request == ".CALLOUT") {
                // A callout belongs to the latest .SCREEN, even one from an earlier source, so the
                // order of the sources matters.
                if (marks.screens.empty()) Refuse(place, ".CALLOUT before any .SCREEN");
                marks.screens.back().callouts.push_back(ReadControlMark(place, words));
            } else if (request == ".BUTTON") {
                marks.buttons.push_back(ReadControlMark(place, words));
            } else if (request == ".TABLE") {
                if (words.size() < 2) Refuse(place, ".TABLE needs the table's name");
                marks.tables.push_back({place, words[1]});
            } else if (request == ".PICTURES") {
                if (words.size() < 4) Refuse(place, ".PICTURES needs a width, a height and pictures");
                // Words 1 and 2, the width and height, are only required to be there; each word
                // from 3 on becomes a mark of its own.
                for (size_t w = 3; w < words.size(); ++w) marks.pictures.push_back({place, words[w]});
            } else if (request == ".COVER") {
                if (words.size() < 3) Refuse(place, ".COVER needs the logotype and the cover picture");
                // A later .COVER replaces an earlier one.
                marks.coverLogotype = {place, words[1]};
                marks.coverPicture = {place, words[2]};
            }
        }
    }
    return marks;
}

std::vector<std::filesystem::path> ManualSources(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> sources;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".ms") sources.push_back(entry.path());
    // Directory iteration has no set order; sorting makes the order of the marks repeatable.
    std::sort(sources.begin(), sources.end());
    return sources;
}
