/*
 * Turns a parsed recipe into a flat list of notes timed in frames. A first pass over the recipe's
 * lines gathers the chord progression, which the pads, arpeggios, basses and melodies of the
 * second pass look up by bar. Part lines are read into common settings, then most walk a repeating
 * step pattern that calls back once per struck note. Notes end up in one shared list, and their
 * level variation and seeds come from one noise stream, so the order of parts and notes affects
 * the result. The list is in the order the parts were written, not sorted by time.
 */
#include "soundgen/Arrangement.h"

#include "generation/Fingerprint.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace soundgen {

// The bar is rounded once as a whole, not beat by beat, so the result is at most half a frame off.
int64_t TrackTiming::BarFrames() const
{
    return static_cast<int64_t>(std::llround(FramesPerBeat() * beatsPerBar));
}

namespace {

// The root is a pitch class, 0 to 11, and the intervals are semitones above it; 14 is a ninth, an
// octave and two semitones up.
struct Chord {
    int root = 0;
    std::vector<int> intervals;
};

Chord ParseChord(const std::string& name, const LineReader& reader)
{
    static const std::map<std::string, std::vector<int>> qualities = {
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}},  {"m7", {0, 3, 7, 10}},     {"add9", {0, 4, 7, 14}},
        {"madd9", {0, 3, 7, 14}}, {"maj9", {0, 4, 7, 11, 14}}, {"m9", {0, 3, 7, 10, 14}},
        {"sus2", {0, 2, 7}},      {"sus4", {0, 5, 7}},       {"dim", {0, 3, 6}},
        {"5", {0, 7}},            {"6", {0, 4, 7, 9}},       {"m6", {0, 3, 7, 9}}};
    // A sharp or flat belongs to the root, so "F#m7" splits into "F#" and "m7", while "Am" has a
    // root of one letter.
    size_t rootLength = name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1;
    Chord chord;
    chord.root = PitchClass(name.substr(0, rootLength));
    // The min keeps substr from throwing on an empty name. The lookup result is dereferenced
    // below, which relies on Fail not returning.
    auto quality = qualities.find(name.substr(std::min(rootLength, name.size())));
    if (chord.root < 0 || quality == qualities.end()) reader.Fail("\"" + name + "\" is not a chord this generator knows");
    chord.intervals = quality->second;
    return chord;
}

// The progression, repeated for as long as the track runs. Bars count from the start of the track,
// not of a part, so parts entering at different bars agree on the harmony.
struct Chords {
    std::vector<Chord> list;
    double barsEach = 1;
    const Chord& At(double bar) const
    {
        // With two bars to a chord and four chords, bar 9 gives 4, which wraps to the first chord.
        // The small addition stops a quotient just under a whole number from picking the previous
        // chord. The list must not be empty; Run checks that before reading parts.
        return list[static_cast<size_t>(std::floor(bar / barsEach + 1e-9)) % list.size()];
    }
};

int Midi(double octave, int pitchClass)
{
    // Octave 4 with pitch class 0 gives 60, and with 9 gives 69, the A of 440 Hz. A fractional
    // octave shifts by semitones: 3.5 gives 54.
    return static_cast<int>(12 * (octave + 1)) + pitchClass;
}

double Frequency(double midi)
{
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// The chord's notes, each in the octave that keeps it nearest the part's middle, low to high.
std::vector<int> Voicing(const Chord& chord, double octave)
{
    // The window is the twelve semitones from centre - 6 to centre + 5, so a pitch class has
    // exactly one place in it. In octave 4 the centre is 67 and C major becomes 64, 67, 72: the C
    // at 60 is too low and moves up.
    int centre = Midi(octave, 7);
    std::vector<int> notes;
    for (int interval : chord.intervals) {
        int note = Midi(octave, (chord.root + interval) % 12);
        while (note < centre - 6) note += 12;
        while (note >= centre + 6) note -= 12;
        notes.push_back(note);
    }
    std::sort(notes.begin(), notes.end());
    notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
    return notes;
}

// What every part line has.
struct Part {
    Instrument instrument = Instrument::Pad;
    double octave = 4;
    double gain = 1;
    double pan = 0;
    double hold = 0.9;
    double step = 1;  // beats
    int firstBar = 0, lastBar = 0;  // 0-based, both included
};

// Good for one Run, since chords and notes are appended to members that are never cleared. The
// recipe and timing are held by reference and must outlive it. Seeding the noise from the recipe's
// file name makes a track repeatable, but renaming the recipe changes it.
class Arranger {
public:
    Arranger(const Recipe& recipe, const TrackTiming& timing) : recipe_(recipe), timing_(timing), noise_(generation::Fingerprint(recipe.fileName)) {}
    std::vector<Note> Run();

private:
    const Recipe& recipe_;
    const TrackTiming& timing_;
    Noise noise_;
    Chords chords_;
    std::vector<Note> notes_;

    Part ReadPart(LineReader& reader, bool drums, double hold = 0.9);
    // Takes beats from the start of the track, or a duration in beats. Converting a position from
    // its full beat count keeps rounding errors from adding up along the track.
    int64_t FrameAt(double beats) const { return static_cast<int64_t>(std::llround(beats * timing_.FramesPerBeat())); }
    void Add(const Part& part, int64_t start, int64_t length, double midi, double velocity, double pan);
    // Calls `play(beat, steps, symbol, step)` for every note of the pattern over the part's bars:
    // where it starts, how many steps it is held and the pattern's symbol for it.
    template <typename Play>
    void Steps(const Part& part, const std::string& pattern, LineReader& reader, Play play);
    void Pad(LineReader& reader);
    void Arp(LineReader& reader);
    void Bass(LineReader& reader);
    void Line(LineReader& reader);
    void Melody(LineReader& reader);
    void Drums(LineReader& reader);
};

// A drum line skips voice, octave and hold, as its instruments come from its own keys. The
// recipe's bars count from 1 and become 0-based here.
Part Arranger::ReadPart(LineReader& reader, bool drums, double hold)
{
    Part part;
    if (!drums) {
        std::string voice = reader.Text("voice", "");
        if (!ParseInstrument(voice, part.instrument)) reader.Fail("no instrument \"" + voice + "\"");
        part.octave = reader.Number("octave", 4);
        part.hold = reader.Number("hold", hold);
    }
    part.gain = reader.Number("gain", 1);
    part.pan = reader.Number("pan", 0);
    part.step = reader.Number("step", 1);
    std::pair<int, int> bars = reader.Bars("bars", timing_.bars);
    part.firstBar = bars.first - 1;
    part.lastBar = bars.second - 1;
    if (part.step <= 0 || part.hold <= 0) reader.Fail("step and hold must be above 0");
    return part;
}

// Draws twice from the shared noise, first for the level and then for the note's seed, so
// inserting a note alters those that follow. Pitch is a fractional MIDI number to allow tunings
// between semitones, and a length that rounds to nothing becomes one frame.
void Arranger::Add(const Part& part, int64_t start, int64_t length, double midi, double velocity, double pan)
{
    Note note;
    note.start = start;
    note.length = std::max<int64_t>(length, 1);
    note.frequency = Frequency(midi);
    // A little life in the levels, the same in every pass.
    note.velocity = part.gain * velocity * (0.94 + 0.06 * noise_.Uniform());
    note.pan = pan;
    note.instrument = part.instrument;
    note.seed = noise_.Next();
    notes_.push_back(note);
}

template <typename Play>
void Arranger::Steps(const Part& part, const std::string& pattern, LineReader& reader, Play play)
{
    if (pattern.empty()) reader.Fail("a pattern needs at least one step");
    double firstBeat = part.firstBar * timing_.beatsPerBar;
    double endBeat = (part.lastBar + 1) * timing_.beatsPerBar;
    // Only whole steps fit: four beats at a step of 0.75 give five, and the rest of the bar stays
    // silent. The small addition saves a last step that division left just short.
    int count = static_cast<int>(std::floor((endBeat - firstBeat) / part.step + 1e-9));
    for (int step = 0; step < count; ++step) {
        char symbol = pattern[static_cast<size_t>(step) % pattern.size()];
        if (symbol == '.' || symbol == '-') continue;
        // A '-' lengthens the note before it, also across the pattern's repeat: with "-x", the x
        // at step 1 is held through step 2. The count bound ends a held note with the part.
        int length = 1;
        while (step + length < count && pattern[static_cast<size_t>(step + length) % pattern.size()] == '-') ++length;
        play(firstBeat + step * part.step, length, symbol, step);
    }
}

void Arranger::Pad(LineReader& reader)
{
    // Each chord is held until the next one starts, and dies away under it.
    Part part = ReadPart(reader, false, 1);
    for (double bar = part.firstBar; bar < part.lastBar + 1;) {
        // Ends at the next chord change or the part's end, whichever is first. With two bars to a
        // chord, a pad entering at bar 1 holds its first chord for one bar. The rounding matches
        // Chords::At, so both agree on which chord is sounding.
        double end = std::min<double>(part.lastBar + 1, (std::floor(bar / chords_.barsEach + 1e-9) + 1) * chords_.barsEach);
        int64_t start = FrameAt(bar * timing_.beatsPerBar);
        // Subtracting two rounded positions makes neighbouring chords meet exactly before hold is
        // applied.
        int64_t length = FrameAt(end * timing_.beatsPerBar) - start;
        std::vector<int> voicing = Voicing(chords_.At(bar), part.octave);
        for (size_t i = 0; i < voicing.size(); ++i) {
            // Spreads the voices from low on the left to high on the right: three sit at -0.6, 0
            // and 0.6 around the part's pan. Dividing the level by the root of the voice count
            // keeps big chords from being louder.
            double spread = voicing.size() > 1 ? 0.6 * (2.0 * static_cast<double>(i) / static_cast<double>(voicing.size() - 1) - 1) : 0;
            Add(part, start, static_cast<int64_t>(static_cast<double>(length) * part.hold), voicing[i],
                1 / std::sqrt(static_cast<double>(voicing.size())), std::clamp(part.pan + spread, -1.0, 1.0));
        }
        bar = end;
    }
}

void Arranger::Arp(LineReader& reader)
{
    Part part = ReadPart(reader, false);
    std::string pattern = reader.Text("pattern", "0,1,2");
    std::vector<std::string> items;
    // Runs once more when the text ends in a comma, so "0,1," yields an empty third item, which is
    // refused below.
    for (size_t begin = 0; begin <= pattern.size();) {
        size_t comma = std::min(pattern.find(',', begin), pattern.size());
        items.push_back(pattern.substr(begin, comma - begin));
        begin = comma + 1;
    }
    // Each item is one step: a chord tone's index (beyond the chord: octaves up) or '.'.
    std::string steps;
    for (const std::string& item : items) {
        if (item == "." || item == "-") steps += item;
        else if (item.size() == 1 && item[0] >= '0' && item[0] <= '9') steps += item;
        else reader.Fail("\"" + item + "\" is not a step of an arpeggio (0-9, '.' or '-')");
    }
    Steps(part, steps, reader, [&](double beat, int length, char symbol, int) {
        std::vector<int> voicing = Voicing(chords_.At(beat / timing_.beatsPerBar), part.octave);
        int index = symbol - '0';
        // Index 4 on a three-note chord is its second note, an octave up. The chord is the one
        // under the note's start, even if the note is held past a change.
        int note = voicing[static_cast<size_t>(index) % voicing.size()] + 12 * (index / static_cast<int>(voicing.size()));
        Add(part, FrameAt(beat), FrameAt(length * part.step * part.hold), note, 1, part.pan);
    });
}

void Arranger::Bass(LineReader& reader)
{
    Part part = ReadPart(reader, false);
    std::string pattern = reader.Text("pattern", "x");
    if (pattern.find_first_not_of("x5o.-") != std::string::npos) reader.Fail("a bass pattern has only x 5 o - and .");
    Steps(part, pattern, reader, [&](double beat, int length, char symbol, int) {
        const Chord& chord = chords_.At(beat / timing_.beatsPerBar);
        // In octave 2 with root A, 'x' is 45, '5' is 52 and 'o' is 57.
        int note = Midi(part.octave, chord.root) + (symbol == '5' ? 7 : symbol == 'o' ? 12 : 0);
        Add(part, FrameAt(beat), FrameAt(length * part.step * part.hold), note, 1, part.pan);
    });
}

void Arranger::Line(LineReader& reader)
{
    Part part = ReadPart(reader, false);
    std::vector<double> tune = reader.Numbers("notes", true);
    std::string rhythm = reader.Text("rhythm", "x");
    if (tune.empty()) reader.Fail("a line needs notes=");
    if (rhythm.find_first_not_of("x.-") != std::string::npos) reader.Fail("a rhythm has only x - and .");
    size_t next = 0;
    Steps(part, rhythm, reader, [&](double beat, int length, char, int) {
        // The tune is in hertz and goes back to a MIDI number because Add expects one; 440 gives
        // 69. The index moves on per struck note, not per step, so rests use up no notes and tune
        // and rhythm can differ in length.
        double midi = 69 + 12 * std::log2(tune[next++ % tune.size()] / 440.0);
        Add(part, FrameAt(beat), FrameAt(length * part.step * part.hold), midi, 1, part.pan);
    });
}

// A tune that walks the scale by small steps, landing on chord tones on the strong beats; the same walk
// comes back every `phrase` bars, over whatever chords lie under it then. It starts on the third
// above the key note of the part's octave and keeps within a fourth below and an octave and a
// fifth above it.
constexpr int PhraseStartDegree = 2;
// Degrees count scale steps from the key note at 0, so in a seven-note scale -3 is the fifth step,
// an octave down.
constexpr int LowestDegree = -3;
constexpr int HighestAboveOctave = 4;

void Arranger::Melody(LineReader& reader)
{
    Part part = ReadPart(reader, false);
    std::string rhythm = reader.Text("rhythm", "x");
    int phrase = static_cast<int>(reader.Number("phrase", 4));
    if (rhythm.find_first_not_of("x.-") != std::string::npos) reader.Fail("a rhythm has only x - and .");
    if (phrase < 1) reader.Fail("phrase must be 1 or more bars");
    // The walk has its own seed, apart from the shared noise, so editing other parts leaves the
    // tune's moves alone.
    uint64_t seed = generation::Fingerprint(recipe_.fileName + reader.Text("seed", ""));
    const std::vector<int>& scale = timing_.scale;
    int size = static_cast<int>(scale.size());
    auto toMidi = [&](int degree) {
        // Rounds down for negative degrees, where plain division would round towards zero and
        // index before the scale. With seven notes, degree -1 gives octave -1 and scale index 6.
        int octaves = degree >= 0 ? degree / size : -((-degree + size - 1) / size);
        return Midi(part.octave, timing_.keyRoot) + scale[static_cast<size_t>(degree - octaves * size)] + 12 * octaves;
    };
    int degree = 0;
    int lastPhrase = -1;
    Steps(part, rhythm, reader, [&](double beat, int length, char, int) {
        double bar = beat / timing_.beatsPerBar;
        int phraseIndex = static_cast<int>(std::floor(bar)) - part.firstBar;
        // The step's number within its phrase, with phrases counted from the part's first bar. In
        // four-beat bars with phrase 4 and step 0.5, beats 4 and 20 both give 8.
        int inPhrase = static_cast<int>(std::llround((beat - (part.firstBar + phraseIndex / phrase * phrase) * timing_.beatsPerBar) / part.step));
        if (phraseIndex / phrase != lastPhrase) {
            lastPhrase = phraseIndex / phrase;
            degree = PhraseStartDegree;
        }
        // A fresh generator per step, seeded by its place in the phrase, is what makes the moves
        // return. The notes may still differ when other chords shift the landings.
        Noise walk(seed ^ (static_cast<uint64_t>(inPhrase) * 0x9E3779B97F4A7C15ull));
        // Steps of one are listed twice to make them likelier. The 9 below must match the number
        // of entries.
        static const int Moves[] = {-2, -1, -1, 0, 1, 1, 2, -3, 3};
        int move = Moves[walk.Below(9)];
        degree = std::clamp(degree + move, LowestDegree, size + HighestAboveOctave);
        // On the strong beats the tune lands on a chord tone, looking first the way it moved.
        const Chord& chord = chords_.At(bar);
        bool onBeat = std::fabs(beat - std::round(beat)) < 1e-9;
        // Even beats, counted from the start of the track: the first and third of a four-beat bar.
        if (onBeat && static_cast<int>(std::round(beat)) % 2 == 0) {
            int way = move < 0 ? -1 : 1;
            // Distance 0 comes first, so a note already in the chord stays put. If none of the
            // seven fits, the degree is kept; otherwise the next move starts from where the tune
            // landed.
            for (int distance : {0, way, 2 * way, 3 * way, -way, -2 * way, -3 * way}) {
                // The remainder of a negative number is negative in C++, so very low notes need
                // the extra 12.
                int pitchClass = ((toMidi(degree + distance) % 12) + 12) % 12;
                bool inChord = std::any_of(chord.intervals.begin(), chord.intervals.end(),
                                           [&](int interval) { return (chord.root + interval) % 12 == pitchClass; });
                if (inChord) {
                    degree += distance;
                    break;
                }
            }
        }
        Add(part, FrameAt(beat), FrameAt(length * part.step * part.hold), toMidi(degree), onBeat ? 1 : 0.8, part.pan);
    });
}

// One line can carry several drums, which share gain, step and bars. They are laid down in the
// table's order, not the line's. The second value in the table is an offset from the line's pan.
void Arranger::Drums(LineReader& reader)
{
    Part part = ReadPart(reader, true);
    static const std::pair<const char*, double> Kits[] = {
        {"kick", 0}, {"snare", -0.1}, {"hat", 0.35}, {"openhat", 0.35}, {"tom", -0.3}};
    for (const auto& kit : Kits) {
        const char* name = kit.first;
        const double pan = std::clamp(part.pan + kit.second, -1.0, 1.0);
        if (!reader.Has(name)) continue;
        std::string pattern = reader.Text(name, "");
        if (pattern.find_first_not_of("xo.") != std::string::npos) reader.Fail("a drum pattern has only x o and .");
        Part drum = part;
        ParseInstrument(name, drum.instrument);
        Steps(drum, pattern, reader, [&](double beat, int, char symbol, int) {
            // Drums have no held steps, so length and pitch are fixed, and 'o' strikes at half the
            // level of 'x'.
            Add(drum, FrameAt(beat), 1, 60, symbol == 'x' ? 1 : 0.5, pan);
        });
    }
}

std::vector<Note> Arranger::Run()
{
    // Chords are collected first so that a part may stand above the chords line in the recipe.
    // Several chords lines join into one progression.
    for (const RecipeLine& line : recipe_.parts) {
        if (line.kind != "chords") continue;
        LineReader reader(line);
        chords_.barsEach = reader.Number("per", 1);
        for (const std::string& word : line.words) chords_.list.push_back(ParseChord(word, reader));
        if (chords_.list.empty() || chords_.barsEach <= 0) reader.Fail("chords need per>0 and at least one chord");
        reader.CheckAllUsed();
    }
    if (chords_.list.empty()) LineReader(recipe_.header).Fail("a track needs a chords line");
    for (const RecipeLine& line : recipe_.parts) {
        LineReader reader(line);
        if (line.kind == "chords" || line.kind == "reverb") continue;
        if (line.kind == "pad") Pad(reader);
        else if (line.kind == "arp") Arp(reader);
        else if (line.kind == "bass") Bass(reader);
        else if (line.kind == "line") Line(reader);
        else if (line.kind == "melody") Melody(reader);
        else if (line.kind == "drums") Drums(reader);
        else reader.Fail("a track has no part \"" + line.kind + "\"");
        if (!line.words.empty()) reader.Fail("\"" + line.words.front() + "\" is not key=value");
        // Has to follow the part's own method, since that is what reads the line's keys.
        reader.CheckAllUsed();
    }
    return notes_;
}

}  // namespace

std::vector<Note> Arrange(const Recipe& recipe, const TrackTiming& timing)
{
    return Arranger(recipe, timing).Run();
}

}  // namespace soundgen
