/*
 * Checks the profession screen, Form10: which page, names and start ship it shows for a faction
 * and a profession, and how it closes. A test prepares the screen for a faction, queues clicks in
 * script and lets RunProfessionScreen play them until Continue closes the form. Others set the
 * profession in the player record and call ShowProfessionInfo, which redraws the page without any
 * input. The same form serves one preparation after another, so several tests look for leftovers
 * of an earlier page or race.
 */
#include "shell/ProfessionScreenSupport.h"

#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "headless/BoxRecorder.h"
#include "shell/Screen_SelectProfession.h"
#include "simulation/NewGameSetup.h"
#include "state/GameData_Ships.h"
#include "state/GameData_Skills.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"

#include <string>
#include <vector>

namespace {
// One name as the page shows it, with the comma that separates it from the next. In the lines
// expected below a skill has a positive tag, an ability a negative one, and an unused label an
// empty caption with tag 0.
struct ShownItem {
    std::string caption;
    int32_t tag;
};

// Gives one item for each label, in the order passed. Empty labels are kept, so a label that still
// holds a name from the previous page makes the comparison fail.
std::vector<ShownItem> NameLine(std::initializer_list<Label*> labels)
{
    std::vector<ShownItem> line;
    for (Label* label : labels) line.push_back({label->Caption(), label->Tag});
    return line;
}

// EXPECT_EQ on two vectors compares their elements with this operator.
bool operator==(const ShownItem& a, const ShownItem& b)
{
    return a.caption == b.caption && a.tag == b.tag;
}

// GoogleTest finds this by argument type and prints a failed item as "Rumors" -19 instead of its
// raw bytes.
void PrintTo(const ShownItem& item, std::ostream* os)
{
    *os << '"' << item.caption << "\" " << item.tag;
}

// The names of a line follow each other without overlapping.
void ExpectNamesInARow(std::initializer_list<Label*> labels)
{
    // Right edge of the last name that has text. Names may touch but not overlap: after one at 10
    // with width 50, the next may start at 60 but not at 59.
    int right = 0;
    for (Label* label : labels) {
        if (label->Caption().empty()) continue;
        EXPECT_GE(label->Left(), right) << label->Name << " overlaps the name before it";
        right = label->Left() + label->Width();
    }
}
} // namespace

TEST_F(ShellTest, ContinueWithoutAChoiceConfirmsTheFleetTraderWithTheFactionsShip)
{
    // Profession 1 gives a different ship by faction: 1 and 2 share class 6, while 3 and 4 have
    // their own.
    const struct {
        int32_t faction;
        int32_t shipClass;
        const char* caption;
    } cases[] = {{1, 6, "Shadowcat"}, {2, 6, "Shadowcat"}, {3, 25, "Merchantman"}, {4, 8, "Naragh"}};
    for (const auto& c : cases) {
        PrepareProfessionScreenFor(c.faction);
        // Interface23 is Continue. No logo is clicked before it, so the profession stays at the 1
        // that the preparation selected.
        script.Click("Form10", "Interface23");
        RunProfessionScreen(script);
        EXPECT_FALSE(Form10->Visible());
        EXPECT_EQ(Player[PlayerF::Profession], 1);
        EXPECT_EQ(Form10->Label19->Caption(), c.caption);
        EXPECT_EQ(Form10->Label19->Tag, c.shipClass) << "faction " << c.faction;
        EXPECT_EQ(StartShipClass, c.shipClass) << "what the set-up gives the player";
    }
}

TEST_F(ShellTest, OnlyContinueClosesTheScreen)
{
    PrepareProfessionScreenFor(1);
    script.CloseWindow()
        .Click("FLeaveQuestion", "Interface3")  // the refused close asks whether to leave: no
        .Call([] {
            EXPECT_TRUE(Form10->Visible()) << "the window's close is refused";
            // The flag is 0 as long as the window's close is refused, and stands at 1 once
            // Continue has closed the screen.
            EXPECT_EQ(ProfessionScreenCloseAllowed, 0);
        })
        .Click("Form10", "Label2");  // the caption of "Continue"
    RunProfessionScreen(script);
    EXPECT_FALSE(Form10->Visible());
    EXPECT_EQ(ProfessionScreenCloseAllowed, 1);
}

TEST_F(ShellTest, ANewPageLeavesNoTraceOfThePreviousOne)
{
    // The Drosker page shown first fills more labels than the fleet officer's. For faction 4 the
    // officer has three skills and one ability, so SCA4, Label33 and Label34 must be emptied and
    // their tags put back to 0.
    const struct {
        int32_t faction;
        std::vector<ShownItem> skills;
        std::vector<ShownItem> abilities;
        int32_t shipClass;
    } cases[] = {
        {1,
         {{"Taunt,", 10}, {"Target lock,", 6}, {"Focus beam,", 4}, {"Ace", 38}},
         {{"Rewards,", -16}, {"Rumors", -19}, {"", 0}},
         7},
        {4,
         {{"Target lock,", 6}, {"Ace,", 38}, {"Precognition", 45}, {"", 0}},
         {{"Rumors", -19}, {"", 0}, {"", 0}},
         8},
    };
    for (const auto& c : cases) {
        PrepareProfessionScreenFor(c.faction);
        TForm10& f = *Form10;
        script.Click("Form10", "Label9")  // "Drosker": three abilities, three or two skills
            .Call([&f] { EXPECT_EQ(f.Label14->Caption(), "Drosker"); })
            .Click("Form10", "Interface17")  // "Fleet officer"
            .Click("Form10", "Interface23");
        RunProfessionScreen(script);
        EXPECT_EQ(Player[PlayerF::Profession], 3);
        EXPECT_EQ(f.Label14->Caption(), "Fleet officer");
        // The literal is exactly the 30 characters that substr keeps, so it ends inside a word.
        EXPECT_EQ(f.Label15->Caption().substr(0, 30), "Simliar to the famous buccanee");
        EXPECT_EQ(NameLine({f.SCA1, f.SCA2, f.SCA3, f.SCA4}), c.skills) << "faction " << c.faction;
        EXPECT_EQ(NameLine({f.Label21, f.Label33, f.Label34}), c.abilities) << "faction " << c.faction;
        EXPECT_EQ(f.Label19->Tag, c.shipClass);
        ExpectNamesInARow({f.SCA1, f.SCA2, f.SCA3, f.SCA4});
        ExpectNamesInARow({f.Label21, f.Label33, f.Label34});
    }
}

TEST_F(ShellTest, TheAlienRaceHasItsOwnCaptionsLogosAndPages)
{
    PrepareProfessionScreenFor(4);
    EXPECT_EQ(Form10->Label5->Caption(), "Combat trader");
    EXPECT_EQ(Form10->Interface7->PictureName(), "DedivezWarriorLogo.jpg");
    EXPECT_EQ(Form10->Interface3->PictureName(), "DedivezTraderLogoON.jpg");
    // Writing the profession alone changes nothing on the form; ShowProfessionInfo reads it
    // together with the faction and fills the page.
    Player[PlayerF::Profession] = 2;
    ShowProfessionInfo();
    EXPECT_EQ(Form10->Label14->Caption(), "Combat Trader");
    EXPECT_NE(Form10->Label15->Caption().find("Dedivez combat traders start off"), std::string::npos);
    EXPECT_EQ(Form10->SCA2->Caption(), "Recharge,");

    // The next new game, as a human.
    PrepareProfessionScreenFor(2);
    // The form still carries the alien captions and pictures here, so the preparation has to put
    // back the human ones.
    EXPECT_EQ(Form10->Label5->Caption(), "Free trader");
    EXPECT_EQ(Form10->Interface7->PictureName(), "MercenaryLogo.jpg");
    Player[PlayerF::Profession] = 2;
    ShowProfessionInfo();
    EXPECT_EQ(Form10->Label14->Caption(), "Free Trader");
    EXPECT_EQ(Form10->Label19->Caption(), "Starwolf fighter");
    EXPECT_EQ(Form10->Label19->Tag, 1);
}

TEST_F(ShellTest, TheStartShipFollowsTheFactionWhenTheStoryScreenMovesTheCaptain)
{
    PrepareProfessionScreenFor(2);
    script.Click("Form10", "Interface9").Click("Form10", "Interface23");  // the bounty hunter's logo
    RunProfessionScreen(script);
    EXPECT_EQ(Form10->Label19->Tag, 2);
    // The faction changes after the screen has closed. ShowProfessionInfo works the ship out again
    // from the record, so the bounty hunter's class goes from 2 to 21, on the label and in
    // StartShipClass alike.
    Player[PlayerF::Faction] = 1;
    ShowProfessionInfo();
    EXPECT_EQ(Form10->Label19->Caption(), "Dart fighter");
    EXPECT_EQ(Form10->Label19->Tag, 21);
    EXPECT_EQ(StartShipClass, 21);

    Player[PlayerF::Profession] = 7;  // no such profession: the page stays
    ShowProfessionInfo();
    EXPECT_EQ(StartShipClass, 21);
    EXPECT_EQ(Form10->Label14->Caption(), "Bounty-hunter");
}

TEST_F(ShellTest, ANameOnThePageExplainsItsSkillInTheBorrowedPopup)
{
    PrepareProfessionScreenFor(4);
    TForm10& f = *Form10;
    script.Click("Form10", "Interface19")  // drosker: "Precognition," "Flee,"
        .Call([&f] { EXPECT_FALSE(f.PopupInterface_Panel->Visible()); })
        .RightClick("Form10", "SCA2")  // any button
        .Call([&f] {
            EXPECT_TRUE(f.PopupInterface_Panel->Visible());
            EXPECT_EQ(f.PopupInterface_Panel->Left(), 200);
            EXPECT_EQ(f.PopupInterface_Panel->Top(), 66);
            // "Flee" is combat skill 11; name, picture, text and cost must all come from that one
            // number.
            EXPECT_EQ(f.PI_SkillName->Caption(), GetCombatSkillName(11));
            EXPECT_EQ(f.PI_SkillImage->PictureName(), GetCombatSkillPicture(11) + "_over.jpg");
            EXPECT_EQ(f.PI_SkillText->Caption(), GetCombatSkillDescription(11));
            EXPECT_EQ(f.PI_SkillReq->Caption(), "Action points: " + std::to_string(GetPlayerSkillApCost(11)) + " pts.");
            EXPECT_EQ(f.PI_SkillDetails->Caption(), "No requirements");
            EXPECT_FALSE(f.Popup_Interface4->Enabled()) << "nothing is chosen here";
        })
        .Click("Form10", "Label21")  // "Syndicate,", an ability, beside the open pop-up: shown in its place
        .Call([&f] {
            EXPECT_TRUE(f.PopupInterface_Panel->Visible());
            // An ability is looked up in the ability tables by 27, and its requirement line is a
            // dash where a skill shows its action points.
            EXPECT_EQ(f.PI_SkillName->Caption(), GetAbilityName(27));
            EXPECT_EQ(f.PI_SkillQuote->Caption(), GetAbilityQuote(27));
            EXPECT_EQ(f.PI_SkillReq->Caption(), "-");
        })
        .Click("Form10", "Interface13")  // pirate, beside the pop-up, which stays
        .Call([&f] {
            // The pop-up does not block the screen below it: the logo beside it still changes the
            // profession and the page.
            EXPECT_EQ(Player[PlayerF::Profession], 6);
            EXPECT_EQ(f.Label14->Caption(), "Pirates");
            EXPECT_TRUE(f.PopupInterface_Panel->Visible());
        })
        .Click("Form10", "Popup_Interface2_Text")
        .Call([&f] { EXPECT_FALSE(f.PopupInterface_Panel->Visible()); })
        .Click("Form10", "SCA4")  // the pirate's "Precognition", under where the pop-up was
        .Call([&f] { EXPECT_EQ(f.PI_SkillName->Caption(), GetCombatSkillName(45)); })
        .Click("Form10", "Popup_Interface2_Text")
        .Click("Form10", "Interface23");
    RunProfessionScreen(script);
    EXPECT_EQ(Player[PlayerF::Profession], 6);
}

TEST_F(ShellTest, TheStartShipOpensTheShipBox)
{
    // The picture goes by faction as well as class. The pirates' ship uses 0 in place of the
    // player's faction 3.
    const struct {
        int32_t faction;
        const char* professionLogo;
        int32_t shipClass;
        int32_t pictureFaction;
    } cases[] = {
        {4, "Interface3", 8, 4},   // the Naragh of the alien fleet trader
        {3, "Interface13", 24, 0},  // the pirates' Black widow, whatever the faction
    };
    for (const auto& c : cases) {
        PrepareProfessionScreenFor(c.faction);
        // A new recorder for each case starts its count at zero, so the box of this case is number
        // 0.
        BoxRecorder boxes(script);
        script.Click("Form10", c.professionLogo).Click("Form10", "Label19");
        // Nothing in this script clicks Continue, so the clicks are played without waiting for the
        // screen to close.
        PlayWithProfessionScreenShown(script);
        // Stops the test before boxes[0] is read if no box was opened.
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes[0].box, "FMessage1");
        EXPECT_EQ(boxes[0].topic, GetShipClassName(c.shipClass));
        EXPECT_EQ(boxes[0].text, GetShipClassDescription(c.shipClass));
        EXPECT_EQ(boxes[0].picture, GetFactionShipPicture(c.shipClass, c.pictureFaction) + "_Scene.jpg");
    }
}

TEST_F(ShellTest, EveryPageFitsTheScreen)
{
    for (int32_t faction : {1, 4})
        for (int32_t profession = 1; profession <= 6; ++profession) {
            PrepareProfessionScreenFor(faction);
            Player[PlayerF::Profession] = profession;
            ShowProfessionInfo();
            TForm10& f = *Form10;
            // The wrapped lines times the line height must fit the label, as 10 lines of 15 need a
            // height of 150. The cast keeps the product signed, like the height.
            EXPECT_LE(int(f.Label15->Lines().size()) * f.Label15->LineHeight(), f.Label15->Height())
                << "the description of profession " << profession << ", faction " << faction << " is cut";
            // These labels reach furthest right in their rows, so their right edges are held
            // against the client width.
            for (Label* last : {f.SCA4, f.SCA3, f.Label34, f.Label19})
                EXPECT_LE(last->Left() + last->Width(), f.ClientWidth()) << last->Name;
            // FindControl and Label19 give different pointer types; the casts give the list the
            // single type it needs.
            for (const Control* row : {static_cast<const Control*>(f.FindControl("Label18")), static_cast<const Control*>(f.Label19)})
                EXPECT_LE(row->Top() + row->Height(), f.Interface23->Top()) << row->Name << " is cut by the Continue bar";
            EXPECT_NE(f.Label19->Tag, 0) << "a start ship for profession " << profession << ", faction " << faction;
        }
}
