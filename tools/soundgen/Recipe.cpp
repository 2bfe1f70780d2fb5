#include "soundgen/Recipe.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace soundgen {

namespace {

RecipeLine ParseLine(const generation::SourceLine& source)
{
    std::vector<std::string> words = generation::Words(source.text);
    RecipeLine line;
    line.where = source.where;
    line.kind = words.front();
    words.erase(words.begin());
    generation::Settings settings = generation::ReadSettings(words, source.where);
    line.values = std::move(settings.values);
    line.words = std::move(settings.words);
    return line;
}

bool ParseNumber(const std::string& text, double& value)
{
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return false;
    return true;
}

}  // namespace

std::vector<Recipe> ParseRecipes(const std::string& text, const std::string& sourceName)
{
    std::vector<Recipe> recipes;
    for (const generation::SourceLine& source : generation::SourceLines(text, sourceName)) {
        RecipeLine line = ParseLine(source);
        if (!std::isspace(static_cast<unsigned char>(source.text.front()))) {
            if (line.kind != "effect" && line.kind != "track")
                throw RecipeError(source.where + ": a recipe starts with \"effect\" or \"track\", not \"" + line.kind + "\"");
            if (line.words.empty()) throw RecipeError(source.where + ": the recipe names no file");
            Recipe recipe;
            recipe.fileName = line.words.front();
            line.words.erase(line.words.begin());
            recipe.header = line;
            recipes.push_back(recipe);
        } else if (recipes.empty()) {
            throw RecipeError(source.where + ": a part line before the first recipe");
        } else {
            recipes.back().parts.push_back(line);
        }
        recipes.back().text += source.text + "\n";
    }
    return recipes;
}

std::vector<Recipe> ReadRecipeFile(const std::string& path)
{
    return ParseRecipes(generation::ReadSourceFile(path), std::filesystem::path(path).filename().string());
}

int PitchClass(const std::string& letter)
{
    static const int Semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (letter.empty() || letter[0] < 'A' || letter[0] > 'G') return -1;
    int semitone = Semitones[letter[0] - 'A'];
    for (size_t i = 1; i < letter.size(); ++i) {
        if (letter[i] == '#') ++semitone;
        else if (letter[i] == 'b') --semitone;
        else return -1;
    }
    return (semitone + 12) % 12;
}

double NoteFrequency(const std::string& text)
{
    double hz = 0;
    if (ParseNumber(text, hz)) return hz > 0 ? hz : -1;
    size_t digits = text.find_first_of("0123456789");
    if (digits == std::string::npos || digits == 0) return -1;
    int pitchClass = PitchClass(text.substr(0, digits));
    double octave = 0;
    if (pitchClass < 0 || !ParseNumber(text.substr(digits), octave)) return -1;
    // Octaves change at C, as in scientific pitch notation; A4 is 440 Hz.
    double midi = 12 * (octave + 1) + pitchClass;
    int letterOffset = 0;  // "Cb4" and "B#3" stay in their written octave
    if (text[0] == 'C' && pitchClass == 11) letterOffset = -12;
    if (text[0] == 'B' && pitchClass == 0) letterOffset = 12;
    return 440.0 * std::pow(2.0, (midi + letterOffset - 69) / 12.0);
}

const std::string& LineReader::Raw(const std::string& key)
{
    used_.insert(key);
    return line_.values.at(key);
}

double LineReader::ParseValue(const std::string& key, const std::string& text, bool pitch) const
{
    double value = 0;
    if (pitch) value = NoteFrequency(text);
    else if (!ParseNumber(text, value)) value = NAN;
    if (!std::isfinite(value) || (pitch && value <= 0)) Fail("\"" + key + "=" + text + "\" is not a " + (pitch ? "pitch" : "number"));
    return value;
}

double LineReader::Number(const std::string& key, double fallback)
{
    if (!Has(key)) return fallback;
    const std::string& text = Raw(key);
    // A fraction such as "1/8" reads as its value: steps and lengths in beats are written so.
    if (size_t slash = text.find('/'); slash != std::string::npos) {
        double over = ParseValue(key, text.substr(0, slash), false);
        double under = ParseValue(key, text.substr(slash + 1), false);
        if (under == 0) Fail("\"" + key + "=" + text + "\" divides by zero");
        return over / under;
    }
    return ParseValue(key, text, false);
}

std::pair<double, double> LineReader::Glide(const std::string& key, double fallback, bool pitch)
{
    if (!Has(key)) return {fallback, fallback};
    const std::string& text = Raw(key);
    size_t arrow = text.find('>');
    if (arrow == std::string::npos) {
        double value = ParseValue(key, text, pitch);
        return {value, value};
    }
    return {ParseValue(key, text.substr(0, arrow), pitch), ParseValue(key, text.substr(arrow + 1), pitch)};
}

std::vector<double> LineReader::Numbers(const std::string& key, bool pitch)
{
    std::vector<double> numbers;
    if (!Has(key)) return numbers;
    std::istringstream stream(Raw(key));
    for (std::string item; std::getline(stream, item, ',');) numbers.push_back(ParseValue(key, item, pitch));
    return numbers;
}

std::string LineReader::Text(const std::string& key, const std::string& fallback)
{
    return Has(key) ? Raw(key) : fallback;
}

std::pair<int, int> LineReader::Bars(const std::string& key, int lastBar)
{
    if (!Has(key)) return {1, lastBar};
    const std::string& text = Raw(key);
    size_t dash = text.find('-');
    double first = ParseValue(key, text.substr(0, dash), false);
    double last = dash == std::string::npos ? first : ParseValue(key, text.substr(dash + 1), false);
    if (first < 1 || last < first || last > lastBar || first != std::floor(first) || last != std::floor(last))
        Fail("\"" + key + "=" + text + "\" is not a range of bars within 1-" + std::to_string(lastBar));
    return {static_cast<int>(first), static_cast<int>(last)};
}

void LineReader::Fail(const std::string& message) const
{
    throw RecipeError(line_.where + ": " + message);
}

void LineReader::CheckAllUsed() const
{
    for (const auto& [key, value] : line_.values)
        if (!used_.count(key)) Fail("\"" + line_.kind + "\" has no setting \"" + key + "\"");
}

}  // namespace soundgen
