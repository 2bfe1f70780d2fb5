/*
 * Collects name, picture and descriptive lines for the place selected on the travel screen, or for
 * the background story. DescribeSelectedTarget reads the sign of SelectedLocation: negative
 * numbers are hidden places, described from a fixed table by type, and positive ones are
 * locations, described from the game's own records. The two kinds also belong to different
 * systems, the ship's and the selected one.
 */
#include "travel/TargetDescription.h"

#include "state/GameData_Character.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SpawnRecord.h"
#include "state/records/StoryStepRecord.h"
#include "state/records/SystemRecord.h"
#include "travel/LocationPictures.h"

int32_t InfoWindowShowsStory = 0;

namespace {

// The fixed texts for one type of hidden place. Name, picture and description are taken over
// unchanged; faction and class read the same for all types.
struct SpawnText {
    int32_t type;
    const char* name;
    const char* picture;
    const char* description;
};

// Own-fleet spawns are not told apart here: the description only knows an unknown object.
constexpr SpawnText SpawnTexts[] = {
    {Spawn::Lifepod, "Lifepod", "Lifepodr.jpg",
     "On your sensors you notice a small lifepod flying lonely in space. It could be worth checking it out."},
    {Spawn::Treasure, "Treasure", "treasurer.jpg",
     "On your sensors you notice a strange container disguised as an asteroid. The hidden treasures of a "
     "buccanneer?"},
    {Spawn::GhostShip, "Ghost ship", "ghostshipr.jpg",
     "On your sensors you notice a vessel floating without thrust in space. A ghost ship? Let´s find out!"},
    {Spawn::AlienArtifact, "Artifact", "alienartifactr.jpg",
     "From a source deep out in space you get some strange signals. You have no idea what it might be."},
    {Spawn::OwnFleet, "?", "ghostshipr.jpg", "This is an unknown object."},
    {Spawn::SpyData, "Secret data", "GeneralMissionPic.jpg",
     "From this location you should be able to receive transmissions with secret informations, which you could "
     "sell on the black market (Illegal activity!)."},
};
// No rule creates another type; it reads as the unknown object.
constexpr const SpawnText& UnknownSpawn = SpawnTexts[4];

struct KindText {
    int32_t kind;
    const char* text;
};
// Location kinds and planet classes share one field, so both sets of constants stand in one table.
// They must not overlap, as the first match is taken.
constexpr KindText ClassTexts[] = {
    {Loc::KindPirateHideout, "Class: Pirate hideout"}, {Loc::KindSun, "Class: Sun"},
    {Loc::KindWormhole, "Class: Wormhole"},            {Sys::Agricultural, "Class: Agricultural"},
    {Sys::Mining, "Class: Mining"},                    {Sys::Luxury, "Class: Luxury"},
    {Sys::Industrial, "Class: Industrial"},            {Sys::LocalCapital, "Class: Local capital"},
    {Sys::Capital, "Class: Capital"},
};

const SpawnText& FindSpawnText(int32_t type)
{
    if (type == Spawn::TraitorData) type = Spawn::SpyData;  // both kinds of secret data read alike
    for (const SpawnText& text : SpawnTexts)
        if (text.type == type) return text;
    // UnknownSpawn points to the own-fleet row by its index, 4. Putting a row before it or
    // reordering the table means changing that index as well.
    return UnknownSpawn;
}

} // namespace

std::string LocationClassText(int32_t kind)
{
    for (const KindText& entry : ClassTexts)
        if (entry.kind == kind) return entry.text;
    // A kind missing from the table still gives a readable line.
    return "Class: ?";
}

TargetText DescribeLocationTarget(int32_t system, int32_t location)
{
    // Neither number is checked here; DescribeSelectedTarget does so before it calls.
    const TDataRow& place = Locations[system][location];
    const int32_t owner = place[Loc::Owner];
    TargetText target;
    target.name = LocationTexts[system][location][Loc::TextName];
    target.picture = GetLocationLargePicture(place[Loc::Picture]);
    target.description = LocationTexts[system][location][Loc::TextDescription];
    // An owner outside the known factions leaves the name blank after "Faction: ".
    target.faction = "Faction: " + (owner >= 0 && owner <= LastFaction ? FactionNames[owner][Fac::TextShortName] : "");
    target.classLine = LocationClassText(place[Loc::Kind]);
    return target;
}

TargetText DescribeSpawnTarget(int32_t type)
{
    const SpawnText& text = FindSpawnText(type);
    return {text.name, text.picture, text.description, "Faction: -", "Class: Unknown object"};
}

bool DescribeSelectedTarget(TargetText& target)
{
    if (SelectedLocation < 0) {
        const int32_t system = PlayerShip[Ship::System];
        // The lower bound keeps the negated number within the hidden places: -3 reads place 3 of
        // the ship's system. Like the other failures, this one returns before target is touched,
        // so the caller keeps its old text.
        if (system < 1 || system > LastSystem || SelectedLocation < -LastSpawn) return false;
        target = DescribeSpawnTarget(Spawns[system][-SelectedLocation][Spawn::Type]);
        return true;
    }
    // Zero is neither a hidden place nor a location, so nothing is described.
    if (SelectedLocation == 0 || SelectedLocation > LastLocation) return false;
    if (SelectedSystem < 1 || SelectedSystem > LastSystem) return false;
    // Uses SelectedSystem and not the ship's system, so a location elsewhere can be described
    // without flying there.
    target = DescribeLocationTarget(SelectedSystem, SelectedLocation);
    return true;
}

StoryText DescribeBackgroundStory(bool largeLayout)
{
    const TTableTextRow& story = BackgroundStoryTexts[0][0];
    StoryText shown;
    shown.title = story[StoryStep::StatusName];
    shown.previously = "Previously: " + story[StoryStep::StatusPrevious].str();
    shown.next = "Next: " + story[StoryStep::StatusNext].str();
    const std::string& text = story[StoryStep::StatusSummary];
    // An empty summary can also be stored as a single blank. The normal layout shows a dash for
    // either, while the large layout gets the text as it is.
    shown.text = !largeLayout && (text.empty() || text == " ") ? "-" : text;
    shown.picture = GetHeroPortraitFile();
    return shown;
}
