#include "crew/CareerAwards.h"
#include "crew/CareerTestSupport.h"
#include "crew/CrewScreenService.h"
#include "crew/Screen_Promotion.h"
#include "crew/Screen_SelectNewAbility.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Screenshot.h"
#include "state/GameData_Skills.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "support/Screenshots.h"
#include "trade/Screen_TradeScreenMoveable.h"
#include "trade/TradeScreensService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

class SkillScreenTest : public CareerTest {
protected:
    void SetUp() override
    {
        CareerTest::SetUp();
        chooseOnShow = false;
        Player[PlayerF::Profession] = 2;
    }
    bool ChooseEnabled() const { return Form17->Popup_Interface4->Enabled() && Form17->Popup_Interface4_Text->Enabled(); }
};

TEST_F(SkillScreenTest, TheChoiceOffersOnlyWhatTheRequirementsAllow)
{
    PlayerAbilities[1] = 1;  // slot 2, learned at the start
    bool lockedSlot = true, learnedSlot = true, openSlot = false, closeDisabled = false;
    std::string requirement;
    script.Call([&] { closeDisabled = !Form17->Interface46->Enabled(); })
        .Click("Form17", "Image_Skill20")
        .Call([&] {
            lockedSlot = ChooseEnabled();
            requirement = Form17->PI_SkillDetails->Caption();
        })
        .Click("Form17", "Popup_Interface2_Text")
        .Click("Form17", "Image_Skill2")
        .Call([&] { learnedSlot = ChooseEnabled(); })
        .Click("Form17", "Popup_Interface2_Text")
        .Click("Form17", "Image_Skill6")
        .Call([&] { openSlot = ChooseEnabled(); })
        .Click("Form17", "Popup_Interface4_Text");
    CrewScreens().ChooseNewSkill();
    EXPECT_TRUE(closeDisabled);
    EXPECT_FALSE(lockedSlot);
    EXPECT_EQ(requirement, "Advanced cargo manager or SOS buoy");
    EXPECT_FALSE(learnedSlot);
    EXPECT_TRUE(openSlot);
    EXPECT_EQ(PlayerAbilities[3], 1) << "slot 6 of a free trader: cargo manager";
    EXPECT_FALSE(Form17->Visible());
    EXPECT_TRUE(script.Finished());
}

// The pop-up lies over the middle of the tree and leaves the slots at its sides in reach: a click
// on one shows that slot in its place, and "Choose skill" then takes that slot's skill. A move
// over the title beside it puts it away.
TEST_F(SkillScreenTest, ASlotBesideTheOpenPopupShowsItsOwnSkill)
{
    std::string firstShown, secondShown;
    bool hiddenOverTitle = false;
    script.Click("Form17", "Image_Skill1")
        .Call([&] { firstShown = Form17->PI_SkillName->Caption(); })
        .Click("Form17", "Image_Skill5")
        .Call([&] {
            secondShown = Form17->PI_SkillName->Caption();
            // The title area's left corner under its texts, beside the pop-up; where it lies is known
            // once the screen shows.
            const Rect client = Form17->ClientScreenRect();
            script.MoveToPoint(client.x + 20, client.y + 80).Call([&] {
                hiddenOverTitle = !Form17->PopupInterface_Panel->Visible();
            });
            script.Click("Form17", "Image_Skill5").Click("Form17", "Popup_Interface4_Text");
        });
    CrewScreens().ChooseNewSkill();
    EXPECT_EQ(firstShown, GetCombatSkillName(18)) << "a free trader's slot 1: recharge";
    EXPECT_EQ(secondShown, GetCombatSkillName(7)) << "slot 5: discipline";
    EXPECT_TRUE(hiddenOverTitle);
    EXPECT_EQ(PlayerCombatSkills[7], 1);
    EXPECT_EQ(PlayerCombatSkills[18], 0);
    EXPECT_TRUE(script.Finished());
}

// A sale can bring the level that asks for a skill. The trade window, open before, stands under the
// skill screen while it runs, so that it hides no slot, and is on top again after it; one that a
// screen of the place had set aside stays aside for that screen to bring back.
TEST_F(SkillScreenTest, TheTradeWindowStandsUnderTheChoice)
{
    const auto& forms = Application::Instance().Forms();
    bool under = false;
    TradeScreens().ShowTradeWindow();
    script.Call([&] {
              under = Form33->Visible() &&
                      std::find(forms.begin(), forms.end(), Form33) < std::find(forms.begin(), forms.end(), Form17);
          })
        .Click("Form17", "Image_Skill1")
        .Click("Form17", "Popup_Interface4");
    CrewScreens().ChooseNewSkill();
    EXPECT_TRUE(under);
    EXPECT_TRUE(TradeScreens().TradeWindowVisible());
    EXPECT_TRUE(Form33->Enabled());
    EXPECT_EQ(ReopenTradeWindow, 0);

    TradeScreens().SetTradeWindowAside();  // as landing does: the planet screen brings it back
    PlayerCombatSkills[18] = 0;
    script.Click("Form17", "Image_Skill1").Click("Form17", "Popup_Interface4");
    CrewScreens().ChooseNewSkill();
    EXPECT_FALSE(TradeScreens().TradeWindowVisible());
    EXPECT_EQ(ReopenTradeWindow, 1);
    ReopenTradeWindow = 0;
}

TEST_F(SkillScreenTest, ChosenCombatSkillGoesOnTheBarAndShowsLearned)
{
    script.Click("Form17", "Image_Skill1").Click("Form17", "Popup_Interface4");
    CrewScreens().ChooseNewSkill();
    EXPECT_EQ(PlayerCombatSkills[18], 1);
    EXPECT_EQ(SkillBar[5], 18);
    BuildSkillTree();
    EXPECT_EQ(Form17->Image_Skill[1]->PictureName(), GetCombatSkillPicture(18) + "_over.jpg");
    EXPECT_EQ(Form17->Image_Skill[2]->PictureName(), GetAbilityPicture(1) + "_off.jpg");
    EXPECT_EQ(Form17->Image_Skill[2]->Hint, GetAbilityName(1));
}

TEST_F(SkillScreenTest, ViewingNeverChoosesAndNothingLeftToChooseMayBeClosed)
{
    bool anyChoice = false;
    script.Click("Form17", "Image_Skill1")
        .Call([&] { anyChoice = Form17->PopupInterface_Panel->Visible() && Form17->Popup_Interface4->Enabled(); })
        .Click("Form17", "Popup_Interface2_Text")
        .Click("Form17", "Topic");
    CrewScreens().ViewSkills();
    EXPECT_FALSE(anyChoice);
    EXPECT_EQ(PlayerCombatSkills[18], 0);

    for (int32_t slot = 1; slot <= SkillTreeSlots; ++slot) LearnSkillValue(SkillTreeValue(slot));
    script.Click("Form17", "Topic");
    CrewScreens().ChooseNewSkill();
    EXPECT_FALSE(Form17->Visible());
}

TEST_F(SkillScreenTest, BlindModeLabelsNameTheSlots)
{
    BlindMode = 1;
    BuildSkillTree();
    EXPECT_TRUE(Form17->BlindCompatibility_Label[1]->Visible());
    EXPECT_EQ(Form17->BlindCompatibility_Label[3]->Caption(), GetAbilityName(1));
    Form17->Show();
    SaveScreenshot(*Form17, "crew_skill_tree_blind");
    Form17->Hide();
    script.Click("Form17", "BlindCompatibility_Label1");
    Form17->Show();
    Application::Instance().RunUntil([this] { return script.Finished(); });
    Form17->Hide();
    EXPECT_EQ(BlindMode, 0);
    EXPECT_FALSE(Form17->BlindCompatibility_Label[3]->Visible());
}

// In every profession's tree the names of the mode for the visually impaired keep clear of "Close"
// and of each other: a name too long for the room under its slot is cut, not written over the
// button or its neighbour.
TEST_F(SkillScreenTest, BlindModeNamesKeepClearOfCloseAndOfEachOther)
{
    BlindMode = 1;
    for (int32_t profession = 1; profession <= 6; ++profession) {
        SCOPED_TRACE("profession " + std::to_string(profession));
        Player[PlayerF::Profession] = profession;
        BuildSkillTree();
        Form17->Show();
        std::vector<std::pair<Label*, Rect>> printed;
        for (size_t n = 2; n < Form17->BlindCompatibility_Label.size(); ++n) {
            Label* name = Form17->BlindCompatibility_Label[n];
            for (const Rect& line : name->PrintedLines()) printed.push_back({name, line});
        }
        const Rect close = Form17->Interface46->ScreenRect();
        for (const auto& [name, line] : printed) {
            EXPECT_TRUE(line.Intersect(close).Empty()) << name->Caption() << " meets \"Close\"";
            for (const auto& [other, otherLine] : printed) {
                if (other == name) continue;
                EXPECT_TRUE(line.Intersect(otherLine).Empty()) << name->Caption() << " meets " << other->Caption();
            }
        }
        Form17->Hide();
    }
}

TEST_F(SkillScreenTest, ScreenshotsOfTheSkillTreeAndThePromotion)
{
    PlayerCombatSkills[18] = 1;
    PlayerAbilities[1] = 1;
    BuildSkillTree();
    Form17->Show();
    SaveScreenshot(*Form17, "crew_skill_tree");
    ShowSkillPopupChoose(6);
    SaveScreenshot(*Form17, "crew_skill_tree_popup");
    Form17->PopupInterface_Panel->Hide();
    Form17->Hide();

    Player[PlayerF::Rank] = 3;
    Player[PlayerF::PilotWings] = 2;
    Player[PlayerF::Ribbons] = 3;
    const Award award = RibbonAward(1, 5);
    script.Call([] { SaveScreenshot(*Form42, "crew_promotion_ribbon"); });
    CrewScreens().ComposePromotionUniform();
    CrewDecisionsInForce().presentAward(award);
}

} // namespace
