// The census of the screens' pictures: every picture a window holds once start-up has built the
// screens (both layouts of each), every face of every picture button, and the names the screens
// compose as the game goes, each routine driven over its whole domain.
#include "pictures/PictureCensus.h"

#include "crew/Screen_CrewCombat.h"
#include "crew/Screen_HighScores.h"
#include "crew/Screen_Retire2.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "shell/Screen_HoverPictures.h"
#include "shell/Screen_SelectProfessionPages.h"
#include "shell/Screen_Settings.h"
#include "shell/Screen_Startup.h"
#include "shell/Screen_TutorialPanel.h"
#include "ships/EquipmentOffers.h"
#include "ships/Screen_Campaign.h"
#include "ships/Screen_PirateOutpost.h"
#include "ships/Screen_ShipEquipment.h"
#include "simulation/MissionKinds.h"
#include "state/GameData_Ships.h"
#include "state/ProfessionStart.h"
#include "state/Variables.h"
#include "state/records/CrewCombatAreasRecord.h"
#include "state/records/FactionRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/SystemRecord.h"
#include "trade/MissionTexts.h"
#include "trade/Screen_Company.h"
#include "trade/Screen_Missions.h"
#include "travel/Screen_Travel.h"
#include "travel/Screen_TravelStatusRedraws.h"
#include "travel/StatusFigures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int32_t LastRank = 10;  // past the ranks that have insignia
constexpr int32_t FirstCompanyLevelShown = 2, LastCompanyLevel = 5;

class ScreenPictures : public testing::Test {
protected:
    void SetUp() override { CreateScreens(); }
    PictureCensus census;
};

std::string Where(const Control& control)
{
    return control.Owner().Name + "." + control.Name;
}

template <class Visit>
void ForEachImage(const Control& control, const Visit& visit)
{
    if (const auto* image = dynamic_cast<const Image*>(&control)) visit(*image);
    for (const Control* child : control.Children()) ForEachImage(*child, visit);
}

template <class Visit>
void ForEachImage(const Visit& visit)
{
    for (const Form* form : Application::Instance().Forms())
        for (const Control* control : form->Controls()) ForEachImage(*control, visit);
}

// What start-up shows, the buttons plain and under the mouse, and the tutorial's click markers
// turned every way, in each layout.
TEST_F(ScreenPictures, EveryWindowsPicturesButtonFacesAndClickMarkers)
{
    Form2->LoadBackground();
    Form2_Big->LoadBackground();
    ForEachImage([&](const Image& image) {
        census.Count(Where(image), image.PictureName());
        if (image.PictureName().find("TutorialArrow") == std::string::npos) return;
        for (MarkerArrow arrow : {MarkerArrow::Down, MarkerArrow::Up, MarkerArrow::Left, MarkerArrow::Right})
            census.Count("TurnedMarkerPicture", TurnedMarkerPicture(image.PictureName(), arrow));
    });
    HoverPictures::ForEachFace([&](const Image& button, const std::string& face) { census.Count(Where(button), face); });
    census.ExpectAllInTheSet();
}

// The new captain's professions for either race, and the settings rows on and off, under the mouse
// or not.
TEST_F(ScreenPictures, EveryProfessionLogoAndSettingsRow)
{
    for (int32_t profession = Profession::First; profession <= Profession::Last; ++profession)
        for (bool alienRace : {false, true})
            for (LogoLook look : {LogoLook::Normal, LogoLook::MouseOver, LogoLook::Selected})
                census.Count("GetProfessionLogo", GetProfessionLogo(profession, alienRace, look));
    for (std::string_view number : SettingsRowNumbers())
        for (bool on : {false, true})
            for (bool lit : {false, true}) census.Count("SettingsRowPicture", SettingsRowPicture(number, on, lit));
    census.ExpectAllInTheSet();
}

// The logo of every mission kind as the board lists an offer of it: plain, under the mouse and selected.
TEST_F(ScreenPictures, EveryMissionOffer)
{
    for (int32_t kind = 1; kind <= MissionKind::Last; ++kind) {
        ClearGameState();
        MissionBoards[1][1][Mission::Present] = 1;
        MissionBoards[1][1][Mission::Kind] = kind;
        const auto offer = ListMissionOffer(1, 1);
        ASSERT_TRUE(offer) << "the board lists no offer of kind " << kind;
        for (bool selected : {false, true})
            for (bool lit : {false, true})
                census.Count("MissionOfferPicture", MissionOfferPicture(offer->logo, selected, lit));
    }
    census.ExpectAllInTheSet();
}

// Crew combat's areas in each state, the retirement's ladder, the high scores' rank insignia.
TEST_F(ScreenPictures, EveryCrewAreaLadderStepAndRankInsignia)
{
    for (int32_t area = CrewArea::First; area <= CrewArea::Last; ++area)
        for (int32_t state = CrewArea::HeldByEnemy; state <= CrewArea::Secured; ++state)
            census.Count("CrewAreaPicture", CrewAreaPicture(area, state));
    for (int step = 1; step <= RetirementLadderSteps; ++step)
        for (bool lit : {false, true}) census.Count("RetirementLadderPicture", RetirementLadderPicture(step, lit));
    for (int32_t faction = Fac::Pirates; faction <= Fac::OwnFaction; ++faction)
        for (int32_t rank = 0; rank <= LastRank; ++rank)
            census.Count("HighScoreRankPicture", HighScoreRankPicture(faction, rank));
    census.ExpectAllInTheSet();
}

// The company's levels by kind, the equipment screen's category buttons, the pirate outpost's
// activities and the siege's ship icons.
TEST_F(ScreenPictures, EveryCompanyLevelCategoryButtonActivityAndSiegeIcon)
{
    for (int32_t kind = Sys::Agricultural; kind <= Sys::Capital; ++kind)
        for (int32_t shown = FirstCompanyLevelShown; shown <= LastCompanyLevel; ++shown)
            for (bool reached : {false, true})
                census.Count("CompanyLevelPicture", CompanyLevelPicture(kind, shown, reached));
    for (int32_t category = EquipmentCategory::First; category <= EquipmentCategory::Last; ++category)
        for (CategoryButtonLook look : {CategoryButtonLook::Normal, CategoryButtonLook::MouseOver, CategoryButtonLook::Selected})
            census.Count("EquipmentCategoryButtonPicture", EquipmentCategoryButtonPicture(category, look));
    for (int32_t activity = 1; activity <= OutpostActivityCount; ++activity)
        for (bool running : {false, true})
            census.Count("OutpostActivityPicture", OutpostActivityPicture(static_cast<OutpostActivity>(activity), running));
    for (bool playerSide : {false, true})
        for (bool battleship : {false, true})
            for (bool attacker : {false, true})
                census.Count("CampaignShipIcon", CampaignShipIcon(playerSide, battleship, attacker));
    census.ExpectAllInTheSet();
}

// The travel screen's status strip in each layout: both bars at every step and every ship's icon.
TEST_F(ScreenPictures, EveryStatusPictureInBothTravelLayouts)
{
    for (const TForm2* travel : {static_cast<const TForm2*>(Form2), static_cast<const TForm2*>(Form2_Big)}) {
        StatusFigures figures;
        for (int32_t step = 0; step <= ShieldBarSteps; ++step) {
            figures.shieldBar = ShieldBarPicture(step);
            census.Count("StatusPicturesInLayout", StatusPicturesInLayout(travel->Layout(), figures).shieldBar);
        }
        for (int32_t step = 0; step <= ExperienceBarSteps; ++step) {
            figures.experienceBar = ExperienceBarPicture(step);
            census.Count("StatusPicturesInLayout", StatusPicturesInLayout(travel->Layout(), figures).experienceBar);
        }
        for (int32_t shipClass = StarbaseClass; shipClass <= LastShipClass; ++shipClass) {
            figures.shipIcon = GetShipTopWirePicture(shipClass);
            census.Count("StatusPicturesInLayout", StatusPicturesInLayout(travel->Layout(), figures).shipIcon);
        }
    }
    census.ExpectAllInTheSet();
}

} // namespace
