#include "crew/Screen_HighScores.h"

#include "crew/Screen_CrewScreenCalls.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "shell/Screen_Look.h"
#include "state/GameData_Ships.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/HighScoreRecord.h"

#include <string>
#include <tuple>

TForm23* Form23 = nullptr;

namespace {
constexpr int ScreenWidth = 591;
// A little taller than the table and "Back" need, so that "Back" keeps clear of the last row.
constexpr int ScreenHeight = 533;
constexpr int PictureWidth = 65;
constexpr int PictureHeight = 59;
constexpr int TileMargin = 2;  // between a picture and the frame of its tile
constexpr int FactionPicLeft = 360;
constexpr int RankPicLeft = 432;
constexpr int ShipPicLeft = 504;
constexpr int FirstPictureTop = 96;
constexpr int RowPitch = 72;
constexpr int NameLeft = 68;
constexpr int ScoreLeft = 220;
constexpr int LabelHeight = 20;
constexpr int LabelTops[HighScoreRows + 1] = {0, 120, 192, 263, 333, 405};
constexpr int LastPictureBottom = FirstPictureTop + RowPitch * (HighScoreRows - 1) + PictureHeight;
constexpr int BackTop = LastPictureBottom + 14;
constexpr Rect BackBounds{161, BackTop, 264, 75};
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

} // namespace

std::string HighScoreRankPicture(int32_t faction, int32_t rank)
{
    if (faction < 1 || faction > 3) return "Blank.jpg";
    const int insignia = rank >= 1 && rank <= HighestRank ? rank - 1 : OtherRankInsignia;
    return std::string(RankStems[faction]) + std::to_string(insignia) + ".jpg";
}

TForm23::TForm23() : MessageBoxForm("Form23", ScreenWidth, ScreenHeight, {})
{
    using namespace ScreenLook;
    SetCaption("Highscore");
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
        for (auto [slots, left, name, caption] :
             {std::tuple{&FactionPicSlot, FactionPicLeft, "FactionPicSlot", "Faction"},
              std::tuple{&RankPicSlot, RankPicLeft, "RankPicSlot", "Rank"},
              std::tuple{&ShipPicSlot, ShipPicLeft, "ShipPicSlot", "Ship"}}) {
            // Every tile of the row shows whole, as large as the others: a glass tile under a picture
            // that does not fill it, framed just outside the picture so that a picture with a rim of
            // its own sits inside the frame instead of over it.
            const Rect tile{left, pictureTop, PictureWidth, PictureHeight};
            Shape* ground = AddShape(name + std::string("Tile") + n, {tile.x - TileMargin, tile.y - TileMargin,
                                                                      tile.w + 2 * TileMargin, tile.h + 2 * TileMargin});
            ground->SetBrush(PanelColor);
            ground->SetPen(FrameColor);
            Image* picture = AddImage(name + n, tile, "", caption);
            picture->SetStretch(true);
            // Emblems and ship scenes share the column: each is fitted whole, never squashed.
            picture->SetProportional(true);
            picture->SetCenter(true);
            (*slots)[size_t(row)] = picture;
        }
    }

    // The areas around "Back" take its highlight away.
    const int belowBack = ScreenHeight - BackTop;
    AddUnhighlightArea("Image1", {0, BackTop, BackBounds.x, belowBack});
    const int backRight = BackBounds.x + BackBounds.w;
    AddUnhighlightArea("Image2", {backRight, BackTop, ScreenWidth - backRight, belowBack});
    AddUnhighlightArea("Image3", {0, LastPictureBottom, ScreenWidth, BackTop - LastPictureBottom});
    Interface34 = AddButton("Interface34", BackBounds, "HighScoresScreen_34.jpg", "HighScoresScreen_34_H.jpg");
    Label8 = AddButtonCaption("Label8", BackBounds, "Back", BackButton);
}

BoxContent TForm23::Content() const
{
    BoxContent content{.topic = "Highscore"};
    for (int row = 1; row <= HighScoreRows; ++row) {
        const std::string& name = CaptionOf(NameSlot[size_t(row)]);
        const std::string score = CaptionOf(ScoreSlot[size_t(row)]);
        if (!score.empty()) content.text += std::to_string(row) + ". " + name + " " + score + "\n";
    }
    return content;
}

void MarkHighscoreRow(int32_t row)
{
    for (int r = 1; r <= HighScoreRows; ++r) {
        const Color color = r == row ? Colors::Yellow : Colors::White;
        Form23->NameSlot[size_t(r)]->SetFontColor(color);
        Form23->ScoreSlot[size_t(r)]->SetFontColor(color);
    }
}

void RefreshHighscores()
{
    for (int row = 1; row <= HighScoreRows; ++row) {
        TDataRow& score = HighScoreData[row];
        if (score[HighScore::ShipFaction] == 0) score[HighScore::ShipFaction] = score[HighScore::Faction];
        const size_t r = size_t(row);
        // A row no retirement has taken yet stays empty rather than showing a score of 0.
        const bool used = score[HighScore::Used] == 1;
        Form23->NameSlot[r]->SetCaption(used ? HighScoreNames[row] : "");
        Form23->ScoreSlot[r]->SetCaption(used ? FormatMoney(score[HighScore::Score]) : "");
        for (Image* picture : {Form23->FactionPicSlot[r], Form23->RankPicSlot[r], Form23->ShipPicSlot[r]})
            picture->SetVisible(used);
        Form23->FactionPicSlot[r]->SetPicture(FactionLogo(score[HighScore::Faction]));
        Form23->RankPicSlot[r]->SetPicture(HighScoreRankPicture(score[HighScore::Faction], score[HighScore::Rank]));
        Form23->ShipPicSlot[r]->SetPicture(
            GetShipScenePicture(score[HighScore::ShipClass], score[HighScore::ShipFaction]));
    }
}

void CrewScreenCalls::ShowHighscoresAfterRetirement(int32_t newRow)
{
    MarkHighscoreRow(newRow);
    RefreshHighscores();
    Form23->ShowModal();
}
