/*
 * Turns the captain's faction, rank, race, gender and awards into picture names, positions and
 * visibility flags. ComposeUniformLayers works through the uniform, insignia, wings, ribbons and
 * medals in turn. A faction member who is not of the alien race can get all of them, an alien
 * captain goes without rank insignia, and an independent gets the uniform alone. Layers start
 * hidden, so whatever a path skips stays hidden. The medals' visibility has to be set before
 * PlaceMedalRow, which lays out only the visible ones.
 */
#include "crew/Uniform.h"

#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"

#include <algorithm>

namespace {
constexpr int32_t Female = 2;
constexpr int32_t HighestRankWithWings = 6;
constexpr int32_t HiddenInsigniaRank = 7;  // the admiral's first rank wears none
constexpr int32_t HighestRankSuffix = 10;
constexpr int32_t RibbonsPerRow = 4;
constexpr int32_t RibbonRowTops[] = {176, 192, 208};
constexpr int32_t WingsTop = 152;
constexpr int32_t AwardPlaceLeft = 170;
constexpr int32_t AwardPlaceTop = 0;

bool AdmiralRank(int32_t rank) { return rank == 7 || rank == 8; }

std::string Stem(int32_t faction, bool alienRace)
{
    // Race goes before faction: an alien captain wears the "Tig" pictures even in the Federation.
    if (alienRace) return "Tig";
    switch (faction) {
    case Fac::Federation: return "Fed";
    case Fac::OuterRim: return "Outerrim";
    case Fac::Coalition: return "Coal";
    case Fac::Dedivez: return "Tig";
    default: return "Ind";
    }
}

std::string RankCode(int32_t rank)
{
    switch (rank) {
    case 2: return "2ndLt";
    case 3: return "1stLt";
    case 4: return "Lt";
    case 5: return "Comm";
    case 6: return "Capt";
    case 7:
    case 8: return "Adm";
    default: return "ensign";
    }
}

// An independent's uniform shows the civilian standing by number: "-01" .. "-10".
std::string RankSuffix(int32_t rank)
{
    // Ranks outside 2..10 fall back to 1, so 0 and 11 both give "-01".
    const int32_t shown = rank >= 2 && rank <= HighestRankSuffix ? rank : 1;
    return shown < 10 ? "-0" + std::to_string(shown) : "-" + std::to_string(shown);
}

void Place(UniformLayer& layer, int32_t left, int32_t top)
{
    layer.left = left;
    layer.top = top;
}

void PlaceInsignia(UniformLayers& u, int32_t faction, int32_t rank)
{
    // Tested before the faction because these two ranks use the same places in every faction.
    if (AdmiralRank(rank)) {
        Place(u.shoulder, 167, 67);
        Place(u.collar, 4, 54);
        return;
    }
    switch (faction) {
    case Fac::Federation:
        Place(u.shoulder, 82, 52);
        if (rank == 3)
            Place(u.collar, 3, 37);
        else if (rank == 4 || rank == 5)
            Place(u.collar, 9, 44);
        else
            Place(u.collar, 3, 41);
        break;
    case Fac::OuterRim:
        Place(u.shoulder, 88, 51);
        Place(u.collar, 7, 57);
        break;
    case Fac::Coalition:
        Place(u.shoulder, 96, 59);
        Place(u.collar, 3, 51);
        break;
    default:
        Place(u.shoulder, 95, 57);
        Place(u.collar, 11, 39);
        break;
    }
}

void PlaceWings(UniformLayers& u, int32_t count)
{
    auto show = [&u](size_t wing, int32_t left) {
        Place(u.wings[wing], left, WingsTop);
        u.wings[wing].visible = true;
    };
    // The wing pictures are 46 wide and stand 2 apart, so one, two or three of them are all
    // centred on 135. Two use the outer layers and leave the middle one hidden.
    if (count == 1) show(1, 112);
    if (count == 2) {
        show(0, 88);
        show(2, 136);
    }
    if (count >= 3) {
        show(0, 64);
        show(1, 112);
        show(2, 160);
    }
}

// Rows of up to four, each centred under the one above.
void PlaceRibbons(UniformLayers& u, int32_t count)
{
    // Indexed by the number of ribbons in the row less one, then by the place in the row;
    // neighbours stand 37 apart.
    static constexpr int32_t Lefts[RibbonsPerRow][RibbonsPerRow] = {
        {120}, {103, 140}, {83, 120, 157}, {64, 101, 138, 175}};
    for (int32_t n = 0; n < count; ++n) {
        const int32_t row = n / RibbonsPerRow;
        // With 6 ribbons, the fifth (n = 4) falls in row 1, which holds min(4, 6 - 4) = 2, so it
        // goes to left 103, top 192.
        const int32_t inRow = std::min(RibbonsPerRow, count - row * RibbonsPerRow);
        UniformLayer& ribbon = u.ribbons[size_t(n)];
        Place(ribbon, Lefts[inRow - 1][n % RibbonsPerRow], RibbonRowTops[row]);
        ribbon.visible = true;
    }
}

void PlaceMedalRow(UniformLayers& u, int32_t ribbons)
{
    // Keeps the medals below the last ribbon row: 4 ribbons give 200, 5 give 216 and 9 give 232.
    const int32_t top = ribbons <= 4 ? 200 : ribbons <= 8 ? 216 : 232;
    std::array<UniformLayer*, 3> awarded{};
    size_t count = 0;
    for (UniformLayer* medal : {&u.silverStar, &u.goldStar, &u.medalOfHonour})
        if (medal->visible) awarded[count++] = medal;
    if (count == 1) Place(*awarded[0], 123, top);
    if (count == 2) {
        Place(*awarded[0], 99, top);
        Place(*awarded[1], 147, top);
    }
    // All three together put the medal of honour in the middle, whereas a pair keeps the order of
    // the loop above, with the medal of honour on the right.
    if (count == 3) {
        Place(u.silverStar, 75, top);
        Place(u.medalOfHonour, 123, top);
        Place(u.goldStar, 171, top);
    }
}
} // namespace

UniformLayers ComposeUniformLayers()
{
    const int32_t faction = Player[PlayerF::Faction];
    const int32_t rank = Player[PlayerF::Rank];
    const bool member = faction >= Fac::Federation && faction <= Fac::Dedivez;
    const bool alienRace = Player[PlayerF::Race] == Fac::Dedivez;
    const std::string stem = Stem(faction, alienRace);

    UniformLayers u;
    u.uniform = "Uni-" + stem + "-blank";
    // The order of the suffixes spells the file name: a Federation captain of rank 7 with Gender 2
    // gets "Uni-Fed-blank-com-fem.jpg".
    if (member && AdmiralRank(rank)) u.uniform += "-com";
    if (Player[PlayerF::Gender] == Female) u.uniform += "-fem";
    if (!member && !alienRace) u.uniform += RankSuffix(rank);
    u.uniform += ".jpg";

    if (member && !alienRace) {
        const std::string insignia = "Uni-" + stem + "-" + RankCode(rank);
        u.shoulder.picture = insignia + "-shoulder.jpg";
        u.collar.picture = insignia + "-collar.jpg";
        // Only the visibility depends on rank 7; rank 8 shows its insignia again.
        u.shoulder.visible = u.collar.visible = rank != HiddenInsigniaRank;
        PlaceInsignia(u, faction, rank);
    }
    // Independents leave here with no wings, ribbons or medals, whatever `Player` records.
    if (!member && !alienRace) return u;

    const std::string prefix = stem + "-";
    for (UniformLayer& wing : u.wings) wing.picture = prefix + "Pilotwings.jpg";
    if (rank <= HighestRankWithWings || alienRace)
        PlaceWings(u, std::clamp(Player[PlayerF::PilotWings], 0, 3));

    for (size_t n = 0; n < u.ribbons.size(); ++n) u.ribbons[n].picture = prefix + "ribbon" + std::to_string(n + 1) + ".jpg";
    // The upper bound protects PlaceRibbons, which indexes the 12 ribbon layers and three row tops
    // without a check of its own.
    const int32_t ribbons = std::clamp(Player[PlayerF::Ribbons], 0, UniformRibbons);
    PlaceRibbons(u, ribbons);

    u.silverStar.picture = prefix + "Medal-SilverStar.jpg";
    u.goldStar.picture = prefix + "Medal-GoldStar.jpg";
    u.medalOfHonour.picture = prefix + "MedalofHonor.jpg";
    u.silverStar.visible = Player[PlayerF::SilverMedal] == 1;
    u.goldStar.visible = Player[PlayerF::GoldMedal] == 1;
    u.medalOfHonour.visible = Player[PlayerF::WarVictoryMedal] == 1;
    // From rank 7 on, captains not of the alien race wear their medals on the award place at fixed
    // spots, so a medal not awarded leaves a gap instead of moving the others together.
    if (rank < HiddenInsigniaRank || alienRace) {
        PlaceMedalRow(u, ribbons);
    } else {
        u.awardPlace.picture = "Uni-" + prefix + "awardplace.jpg";
        u.awardPlace.visible = true;
        Place(u.awardPlace, AwardPlaceLeft, AwardPlaceTop);
        Place(u.silverStar, 182, 19);
        Place(u.goldStar, 216, 19);
        Place(u.medalOfHonour, 253, 12);
    }
    return u;
}
