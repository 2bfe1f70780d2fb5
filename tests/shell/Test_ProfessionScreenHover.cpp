/*
 * Follows the pointer over the profession screen for the alien race and checks the hover number,
 * the logos and the button pictures after each move. Two things decide a logo's picture: the
 * selected profession shows its ON picture wherever the pointer is, and any other shows its
 * MouseOver picture only while lit. The whole walk is queued first and played by
 * RunProfessionScreen; the last checks then look at what remains for the next game.
 */
#include "shell/ProfessionScreenSupport.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "shell/Screen_SelectProfession.h"

namespace {
// Takes the profession's own number, 1 for the fleet trader, as the index.
std::string LogoOf(int k)
{
    return Form10->Logo[size_t(k)]->PictureName();
}

// The button pictures run 14 ahead of the profession: number 1 shows profselscr_15 and number 5
// profselscr_19.
std::string ButtonOf(int k)
{
    return Form10->ProfessionButton[size_t(k)]->PictureName();
}
} // namespace

TEST_F(ShellTest, TheSelectedLogoWinsOverTheMouseAndLeftLogosReturnInTheRacesPictures)
{
    PrepareProfessionScreenFor(4);
    Form10->Show();
    // The form is shown first because the point is given in screen coordinates.
    const Rect client = Form10->ClientScreenRect();
    const Point popupCorner{client.x + 204, client.y + 70};  // beside the popup's texts
    script.MoveTo("Form10", "Interface3")  // the selected fleet trader's logo
        .Call([] {
            EXPECT_EQ(ProfessionHoverState, 1);
            EXPECT_EQ(LogoOf(1), "DedivezTraderLogoON.jpg");
            EXPECT_EQ(ButtonOf(1), "profselscr_15_highlighted.jpg");
        })
        .MoveTo("Form10", "Label5")  // the combat trader's caption
        .Call([] {
            EXPECT_EQ(ProfessionHoverState, 2);
            EXPECT_EQ(LogoOf(1), "DedivezTraderLogoON.jpg") << "a selected logo stays selected";
            EXPECT_EQ(LogoOf(2), "DedivezCombatTraderLogoMouseOver.jpg");
            EXPECT_EQ(ButtonOf(1), "profselscr_15.jpg");
            EXPECT_EQ(ButtonOf(2), "profselscr_16_highlighted.jpg");
        })
        .Click("Form10", "Label5")
        .Call([] {
            // The click moves the selection, so the fleet trader's logo drops to its plain picture
            // and number 2 takes the ON picture.
            EXPECT_EQ(LogoOf(1), "DedivezTraderLogo.jpg");
            EXPECT_EQ(LogoOf(2), "DedivezCombatTraderLogoON.jpg");
        })
        .MoveTo("Form10", "Interface17")
        .Call([] {
            EXPECT_EQ(LogoOf(2), "DedivezCombatTraderLogoON.jpg");
            EXPECT_EQ(LogoOf(3), "DedivezWarriorLogoMouseOver.jpg");
        })
        .Click("Form10", "SCA1")
        .MoveTo("Form10", "Popup_Interface2_Text")
        .Call([] {
            // The pop-up's own button is number 8 of the same hover state, so lighting it puts out
            // number 3 on the page.
            EXPECT_EQ(ProfessionHoverState, 8);
            EXPECT_EQ(LogoOf(3), "DedivezWarriorLogo.jpg") << "in the alien stems";
            EXPECT_EQ(ButtonOf(3), "profselscr_17.jpg");
            EXPECT_EQ(Form10->Popup_Interface2->PictureName(), "skill_desc_02b.jpg");
        })
        .MoveToPoint(popupCorner.x, popupCorner.y)  // the popup's background takes the highlight away
        .Call([] {
            EXPECT_EQ(ProfessionHoverState, 0);
            EXPECT_EQ(Form10->Popup_Interface2->PictureName(), "skill_desc_02.jpg");
        })
        .Click("Form10", "Popup_Interface2_Text")
        .MoveTo("Form10", "Interface11")
        .MoveTo("Form10", "Image2")  // the page
        .Call([] {
            EXPECT_EQ(ProfessionHoverState, 0);
            EXPECT_EQ(LogoOf(5), "DedivezDroskerLogo.jpg");
            EXPECT_EQ(ButtonOf(5), "profselscr_19.jpg");
        })
        .MoveTo("Form10", "Interface5")
        .MoveTo("Form10", "Image3")  // the header: the selected logo keeps its picture
        .Call([] { EXPECT_EQ(LogoOf(2), "DedivezCombatTraderLogoON.jpg"); })
        .Click("Form10", "Interface23");
    RunProfessionScreen(script);

    // The highlight of "Continue" outlives the screen and the next game's preparation.
    EXPECT_EQ(ProfessionHoverState, 7);
    PrepareProfessionScreenFor(1);
    EXPECT_EQ(Form10->Interface23->PictureName(), "profselscr_23_highlighted.jpg");
    // Number 2 was selected as an alien logo; the new preparation gives it the plain human
    // picture.
    EXPECT_EQ(LogoOf(2), "CombatTraderLogo.jpg");
}
