#include "crew/Screen_HighScores.h"

#include "audio/Sound.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "shell/PictureButton.h"
#include "shell/ScreenLook.h"
#include "state/GameData_Ships.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/HighScoreRecord.h"

#include <string>
#include <tuple>
#include <utility>

TForm23* Form23 = nullptr;

namespace {
constexpr int ScreenWidth = 591;
constexpr int ScreenHeight = 519;
constexpr int PictureWidth = 65;
constexpr int PictureHeight = 59;
constexpr int FactionPicLeft = 360;
constexpr int RankPicLeft = 432;
constexpr int ShipPicLeft = 504;
constexpr int FirstPictureTop = 96;
constexpr int RowPitch = 72;
constexpr int NameLeft = 68;
constexpr int ScoreLeft = 220;
constexpr int LabelHeight = 20;
constexpr int LabelTops[HighScoreRows + 1] = {0, 120, 192, 263, 333, 405};
constexpr Rect BackBounds{161, 443, 264, 75};
constexpr int BackButton = 1;

// The logo of faction 0..5 (independent, the four powers, the player's own empire).
constexpr const char* FactionLogos[] = {"CivilianLogo.jpg", "FederationLogo.jpg", "OuterRimLogo.jpg",
                                        "CoalitionLogo.jpg", "DedivezLogo.jpg", "PirateEmpireLogo.jpg"};
// Rank insignia exist for the first three factions only: 0..7 for ranks 1..8, and 8 for a rank
// outside them.
constexpr const char* RankStems[] = {"", "Fed_Rank", "OR_Rank", "Coal_Rank"};
constexpr int HighestRank = 8;
constexpr int OtherRankInsignia = 8;

std::string FactionLogo(int32_t faction)
{
    return faction >= 0 && faction <= 5 ? FactionLogos[faction] : "";
}

std::string RankPicture(int32_t faction, int32_t rank)
{
    if (faction < 1 || faction > 3) return "Blank.jpg";
    const int insignia = rank >= 1 && rank <= HighestRank ? rank - 1 : OtherRankInsignia;
    return std::string(RankStems[faction]) + std::to_string(insignia) + ".jpg";
}
} // namespace

TForm23::TForm23() : Form("Form23", ScreenWidth, ScreenHeight)
{
    using namespace ScreenLook;
    SetCaption("Highscore");
    SetColor(Colors::Black);
    AddScreenText(*this, "Label1", {214, 18, 180, 30}, "Highscore", TitlePoints + 4, FontBold, TitleColor);
    const struct {
        const char* name;
        int left;
        const char* caption;
    } headings[] = {{"Label2", 27, "Pos."}, {"Label3", 86, "Name:"}, {"Label4", 230, "Score:"},
                    {"Label5", 408, "Faction / Rank / Ship:"}};
    for (const auto& h : headings)
        AddScreenText(*this, h.name, {h.left, 66, 170, LabelHeight}, h.caption, HeadingPoints, FontBold, TextColor);

    for (int row = 1; row <= HighScoreRows; ++row) {
        std::string n = std::to_string(row);
        int pictureTop = FirstPictureTop + RowPitch * (row - 1);
        AddScreenText(*this, "Position" + n, {27, LabelTops[row], 36, LabelHeight}, n + ".", HeadingPoints,
                      FontBold, TextColor);
        NameSlot[size_t(row)] = AddScreenText(*this, "NameSlot" + n, {NameLeft, LabelTops[row], 150, LabelHeight}, "",
                                              HeadingPoints, FontNormal, Colors::White);
        ScoreSlot[size_t(row)] = AddScreenText(*this, "ScoreSlot" + n, {ScoreLeft, LabelTops[row], 130, LabelHeight},
                                               "", HeadingPoints, FontNormal, Colors::White);
        for (auto [slots, left, name] : {std::tuple{&FactionPicSlot, FactionPicLeft, "FactionPicSlot"},
                                         std::tuple{&RankPicSlot, RankPicLeft, "RankPicSlot"},
                                         std::tuple{&ShipPicSlot, ShipPicLeft, "ShipPicSlot"}}) {
            Image* picture = AddImage(name + n, {left, pictureTop, PictureWidth, PictureHeight});
            picture->SetStretch(true);
            (*slots)[size_t(row)] = picture;
        }
    }

    // The areas around "Back" take its highlight away.
    for (auto [name, bounds] : {std::pair{"Image1", Rect{0, 443, 161, 76}}, std::pair{"Image2", Rect{425, 443, 166, 76}},
                                std::pair{"Image3", Rect{0, 425, ScreenWidth, 18}}})
        hover_.BindReset(*AddImage(name, bounds));
    const PictureButton back = AddPictureButton(
        *this, hover_, BackButton,
        {"Interface34", "Label8", BackBounds, "Back",
         HoverPictures::Pair("HighScoresScreen_34.jpg", "HighScoresScreen_34_H.jpg")},
        [this](Control& sender) { Interface34Click(sender); });
    Interface34 = back.picture;
    Label8 = back.caption;
}

void TForm23::Interface34Click(Control&)
{
    PlayButtonSound();
    Close();
}

void RefreshHighscores()
{
    for (int row = 1; row <= HighScoreRows; ++row) {
        TDataRow& score = HighScoreData[row];
        if (score[HighScore::ShipFaction] == 0) score[HighScore::ShipFaction] = score[HighScore::Faction];
        size_t r = size_t(row);
        Form23->NameSlot[r]->SetCaption(HighScoreNames[row]);
        Form23->ScoreSlot[r]->SetCaption(FormatMoney(score[HighScore::Score]));
        Form23->FactionPicSlot[r]->SetPicture(FactionLogo(score[HighScore::Faction]));
        Form23->RankPicSlot[r]->SetPicture(RankPicture(score[HighScore::Faction], score[HighScore::Rank]));
        Form23->ShipPicSlot[r]->SetPicture(
            GetFactionShipPicture(score[HighScore::ShipClass], score[HighScore::ShipFaction]) + "_scene.jpg");
    }
}
