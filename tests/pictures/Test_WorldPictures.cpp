// Every picture of the world that the build's data folder must hold: the ones the code names in
// full, and the ones it composes from the game's tables (ships in each faction's dress and view,
// missiles in flight, places and cities, the uniform's layers, the fleet battle's blips and the
// campaign's icons, crew combat's rooms, the high scores' rank insignia, the action points' gauges,
// the dealer's equipment in its plain and greyed faces, the mission board's logos).
// A screen that asks for any of them never falls back to a placeholder, even where no test visits it.
#include "crew/Uniform.h"
#include "ships/EquipmentOffers.h"
#include "ships/EquipmentUpgrade.h"
#include "simulation/MissionKinds.h"
#include "state/GameData_Equipment.h"
#include "state/GameData_Ships.h"
#include "state/Variables.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "trade/MissionTexts.h"
#include "travel/LocationPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int32_t PictureFactions = 5;  // pirates, Federation, Outer Rim, Coalition, Dedivez
constexpr int32_t LastFaction = 5;
constexpr int32_t LastRank = 10;
constexpr int32_t LastFiringFrame = 8;
constexpr int32_t LastPictureId = 60;  // past the tables: an unknown id falls back to a known picture

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// The data folder's file names in lower case: the game finds a picture whatever its letter case.
std::set<std::string> DataFolderNames()
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(VIZIZIDE_GAMEDATA_DIR)) names.insert(Lower(entry.path().filename().string()));
    return names;
}

void ExpectAllPresent(const std::set<std::string>& wanted, const std::string& what)
{
    const std::set<std::string> present = DataFolderNames();
    std::vector<std::string> missing;
    for (const std::string& name : wanted)
        if (!present.count(Lower(name))) missing.push_back(name);
    std::string list;
    for (const std::string& name : missing) list += "\n  " + name;
    EXPECT_TRUE(missing.empty()) << missing.size() << " of " << wanted.size() << " " << what << " are missing:" << list;
}

// Whole picture names between quotation marks in the game's code, comments left out. A name that a
// stem goes in front of ("stem + "_on.jpg"", "Suffixed(stem, "M.jpg")") is no whole name.
std::set<std::string> NamesWrittenInTheCode()
{
    const std::regex quoted(R"re("([A-Za-z0-9][A-Za-z0-9_+\-]*\.(jpg|bmp))")re");
    const std::regex appended(R"(\+|Suffix)");
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(VIZIZIDE_SOURCE_DIR) / "src")) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            line = line.substr(0, line.find("//"));
            for (std::sregex_iterator m(line.begin(), line.end(), quoted), end; m != end; ++m)
                if (!std::regex_search(line.substr(0, size_t(m->position(0))), appended)) names.insert((*m)[1]);
        }
    }
    return names;
}

std::set<std::string> ShipPictures()
{
    std::set<std::string> names;
    for (int32_t shipClass = StarbaseClass; shipClass <= LastShipClass; ++shipClass) {
        for (const char* view : {"_topwire.jpg", "_topwireBG.jpg", "_sidewire.jpg"})
            names.insert(GetShipClassPicture(shipClass, 0) + view);
        if (shipClass == NoShipClass) continue;
        for (int32_t faction = 0; faction < PictureFactions; ++faction) {
            const std::string stem = GetFactionShipPicture(shipClass, faction);
            for (const char* view : {"_scene.jpg", "_scene_sm.jpg"}) names.insert(stem + view);
            for (const char* side : {"_l", "_r"}) {
                names.insert(stem + side + "_n.jpg");
                names.insert(stem + side + "_s.jpg");
                for (int32_t frame = 1; frame <= LastFiringFrame; ++frame) names.insert(stem + side + "_f" + std::to_string(frame) + ".jpg");
            }
        }
    }
    return names;
}

std::set<std::string> MissilePictures()
{
    std::set<std::string> names;
    for (int32_t type = 1; type <= LastMissileType; ++type)
        for (const char* side : {"_Side_l.jpg", "_Side_r.jpg"}) names.insert(GetMissilePicture(0, type) + side);
    return names;
}

// A place's mark on the system map, its own picture and its greyed memory; the cities' pictures.
std::set<std::string> PlacePictures()
{
    std::set<std::string> names;
    for (int32_t id = 1; id <= LastPictureId; ++id) {
        const std::string stem = GetLocationPictureName(id);
        for (const char* view : {".jpg", "r.jpg", "rg.jpg"}) names.insert(stem + view);
        names.insert(GetCityPictureName(id) + ".jpg");
    }
    return names;
}

// Every layer of every uniform a captain can wear, hidden layers too: the screen loads them all.
std::set<std::string> UniformPictures()
{
    std::set<std::string> names;
    for (int32_t faction = 0; faction <= LastFaction; ++faction)
        for (int32_t race : {1, 4})
            for (int32_t gender : {1, 2})
                for (int32_t rank = 1; rank <= LastRank; ++rank) {
                    ClearGameState();
                    Player[PlayerF::Faction] = faction;
                    Player[PlayerF::Race] = race;
                    Player[PlayerF::Gender] = gender;
                    Player[PlayerF::Rank] = rank;
                    const UniformLayers u = ComposeUniformLayers();
                    std::vector<const UniformLayer*> layers = {&u.shoulder, &u.collar,        &u.silverStar,
                                                               &u.goldStar, &u.medalOfHonour, &u.awardPlace};
                    for (const UniformLayer& layer : u.wings) layers.push_back(&layer);
                    for (const UniformLayer& layer : u.ribbons) layers.push_back(&layer);
                    names.insert(u.uniform);
                    for (const UniformLayer* layer : layers)
                        if (!layer->picture.empty()) names.insert(layer->picture);
                }
    return names;
}

// The fleet battle's blips ("ship_blue_med_left_off.bmp"), the campaign's icons, crew combat's rooms
// by their state, the high scores' rank insignia and the action points' gauges: names the screens put
// together from parts.
std::set<std::string> ComposedPictures()
{
    std::set<std::string> names;
    for (const char* colour : {"blue", "red"}) {
        for (const char* look : {"_on.bmp", "_off.bmp"}) {
            names.insert(std::string("station_") + colour + look);
            for (const char* kind : {"_small", "_med", "_large", "_carrier", "_squad"})
                for (const char* facing : {"_left", "_right"}) names.insert(std::string("ship_") + colour + kind + facing + look);
        }
        for (const char* kind : {"_ship_small_", "_ship_big_"})
            for (const char* facing : {"left", "right"}) names.insert(colour + std::string(kind) + facing + ".bmp");
        names.insert(std::string("starsystem_") + colour + ".bmp");
    }
    names.insert("blue_station.bmp");
    names.insert("red_station_off.bmp");
    for (const char* state : {"red", "grey", "blue"})
        for (const char* area : {"airlock", "corridor", "cargo", "bridge"})
            names.insert(std::string("crewcombat_") + state + "_" + area + "_normal.jpg");
    for (const char* stem : {"Fed_Rank", "OR_Rank", "Coal_Rank"})
        for (int insignia = 0; insignia <= 8; ++insignia) names.insert(stem + std::to_string(insignia) + ".jpg");
    // The action points' gauges of five and of eight steps, in both layouts.
    for (const std::string layout : {"", "BG_"}) {
        for (int step = 0; step <= 5; ++step) names.insert(layout + "Combo_0" + std::to_string(step) + ".jpg");
        for (int step = 0; step <= 8; ++step) names.insert(layout + "AP8x" + std::to_string(step) + ".jpg");
    }
    return names;
}

// Every item of every equipment category as the dealer and the data sheet show it, and greyed as a
// refused upgrade shows it. The pictures do not depend on the ship, so one class stands for all.
std::set<std::string> EquipmentPictures()
{
    using namespace EquipmentCategory;
    constexpr int32_t LastItem[] = {LastGunType,          LastMissileType,           LastEngineType,
                                    LastCargoUpgradeType, LastTargetingComputerType, LastEcmType};
    std::set<std::string> names;
    for (int32_t category = First; category <= Last; ++category)
        for (int32_t item = 0; item <= LastItem[category - First]; ++item) {
            const std::string stem = EquipmentItemPicture(category, 1, item);
            for (const char* face : {".jpg", "_g.jpg"}) names.insert(stem + face);
        }
    return names;
}

// The logo of every mission kind as the board lists an offer of it: plain, under the mouse and selected.
std::set<std::string> MissionLogos()
{
    std::set<std::string> names;
    for (int32_t kind = 1; kind <= MissionKind::Last; ++kind) {
        ClearGameState();
        MissionBoards[1][1][Mission::Present] = 1;
        MissionBoards[1][1][Mission::Kind] = kind;
        const auto offer = ListMissionOffer(1, 1);
        if (!offer) {
            ADD_FAILURE() << "the board lists no offer of kind " << kind;
            continue;
        }
        for (const char* face : {".jpg", "MouseOver.jpg", "ON.jpg"}) names.insert(offer->logo + face);
    }
    return names;
}

TEST(WorldPictures, EveryPictureTheCodeNamesInFullIsDrawn)
{
    ExpectAllPresent(NamesWrittenInTheCode(), "pictures named in the code");
}

TEST(WorldPictures, EveryComposedPictureIsDrawn)
{
    ExpectAllPresent(ShipPictures(), "ship pictures");
    ExpectAllPresent(MissilePictures(), "missiles in flight");
    ExpectAllPresent(PlacePictures(), "places and cities");
    ExpectAllPresent(UniformPictures(), "uniform layers");
    ExpectAllPresent(ComposedPictures(), "icons, rooms and insignia");
    ExpectAllPresent(EquipmentPictures(), "equipment faces");
    ExpectAllPresent(MissionLogos(), "mission logos");
}

} // namespace
