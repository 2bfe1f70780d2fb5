/*
 * Prepares hand-written source text for parsing. SourceLines drops comments and empty lines and
 * labels the rest "name:number"; Words splits a line at blanks, and ReadSettings sorts such words
 * into plain words and key=value pairs. Bad input throws a SourceError that starts with the place
 * it was given.
 */
#include "generation/SourceText.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace generation {

namespace {

bool Blank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string WithoutComment(const std::string& line)
{
    size_t end = line.size();
    // A '#' inside a word is kept: "ink=#fff # note" becomes "ink=#fff".
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || Blank(line[i - 1]))) {
            end = i;
            break;
        }
    while (end > 0 && Blank(line[end - 1])) --end;
    // Trailing blanks are already cut, including the carriage return of a CRLF line, which a
    // binary read leaves in.
    return line.substr(0, end);
}

}  // namespace

std::vector<SourceLine> SourceLines(const std::string& text, const std::string& sourceName)
{
    std::vector<SourceLine> lines;
    std::istringstream stream(text);
    int number = 0;
    for (std::string raw; std::getline(stream, raw);) {
        // Counted before any line is skipped, so labels match the lines of the source.
        ++number;
        std::string content = WithoutComment(raw);
        if (Words(content).empty()) continue;
        lines.push_back({sourceName + ":" + std::to_string(number), std::move(content)});
    }
    return lines;
}

std::string ReadSourceFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) throw SourceError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

Settings ReadSettings(const std::vector<std::string>& words, const std::string& where)
{
    Settings settings;
    for (const std::string& word : words) {
        // Only the first '=' splits: "a=b=c" gives key "a" and value "b=c", while "=b" and "a="
        // are refused.
        const size_t equals = word.find('=');
        if (equals == std::string::npos)
            settings.words.push_back(word);
        else if (equals == 0 || equals + 1 == word.size())
            throw SourceError(where + ": \"" + word + "\" needs a key and a value");
        else if (!settings.values.emplace(word.substr(0, equals), word.substr(equals + 1)).second)
            throw SourceError(where + ": \"" + word.substr(0, equals) + "\" is set twice");
    }
    return settings;
}

}  // namespace generation
