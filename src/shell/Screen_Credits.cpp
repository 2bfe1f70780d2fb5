/*
 * Builds the credits window and answers its two buttons. The constructor places everything at
 * fixed coordinates: a loop turns the table of headings and names into label pairs, then come the
 * logo, the notice, the release line and the bottom row. After that only mouse events drive the
 * form: a press on the logo asks before opening the website, and "Back" closes the window. The
 * highlight of "Back" is kept by hover_, to which the pictures around the button are bound.
 */
#include "shell/Screen_Credits.h"

#include "audio/SoundService.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/OpenAddress.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_Look.h"
#include "state/Variables.h"

#include <string>

TForm24* Form24 = nullptr;

namespace {
constexpr int ScreenWidth = 584;
constexpr int ScreenHeight = 581;
constexpr int ButtonTop = 521;
// 581 - 521 = 60, so the bottom row reaches exactly to the window's lower edge.
constexpr int ButtonHeight = ScreenHeight - ButtonTop;
constexpr Rect BackBounds{160, ButtonTop, 264, ButtonHeight};
constexpr int BackButton = 1;

struct Credit {
    const char* heading;
    const char* names;
};

// "&&" shows as one ampersand.
constexpr Credit Credits[] = {
    {"Creator && Director", "The Vizizide 5 team"},
    {"Design && Programming:", "The Vizizide 5 team"},
    {"Art:", "The Vizizide 5 team"},
    {"Music && Sound effects:", "The Vizizide 5 team"},
    {"Sound technology: ", "SDL2, libvorbis and libogg"},
    {"Writing:", "The Vizizide 5 team"},
};
constexpr int CreditsTop = 66;
// The six rows start at 66, 118 and so on to 326, and the last names end at 326 + 22 + 20 = 368,
// above the logo at 396. A seventh row would start at 378 and run into the logo.
constexpr int CreditPitch = 52;

constexpr const char* Notice =
    "Vizizide 5 is a work of fiction: its people, factions and worlds are invented, and any likeness "
    "to real ones is coincidental. Built with SDL2, SDL2_ttf, libjpeg and libvorbis; text set in DejaVu Sans.";
} // namespace

TForm24::TForm24() : Form("Form24", ScreenWidth, ScreenHeight)
{
    using namespace ScreenLook;
    SetCaption("Credits");
    UseGlassGround(*this);

    Topic = AddScreenText(*this, "Topic", {0, 18, ScreenWidth, 34}, "Credits", TitlePoints + 4, FontBold, TitleColor,
                          TextAlign::Centre);
    int top = CreditsTop;
    int n = 1;
    for (const Credit& credit : Credits) {
        // Headings become Label5 to Label10 and names Label11 to Label16, just below Label17 and
        // Label18 further down. A seventh credit would make these numbers collide.
        AddScreenText(*this, "Label" + std::to_string(4 + n), {60, top, 464, 20}, credit.heading, HeadingPoints,
                      FontBold, TitleColor, TextAlign::Centre);
        AddScreenText(*this, "Label" + std::to_string(10 + n), {60, top + 22, 464, 20}, credit.names, TextPoints + 1,
                      FontNormal, TextColor, TextAlign::Centre);
        top += CreditPitch;
        ++n;
    }

    Interface9 = AddImage("Interface9", {21, 396, 123, 110}, "CreditsScreen_09.jpg", "Vizizide 5",
                          "Vizizide 5 on the web");
    Interface9->OnMouseDown = [this](Control& sender, MouseButton, int, int) { Interface9MouseDown(sender); };
    AddScreenText(*this, "Label18", {166, 400, 396, 72}, Notice, TextPoints, FontNormal, TextColor);
    Label17 = AddScreenText(*this, "Label17", {166, 482, 396, 18}, "Release 1.5", TextPoints, FontBold, TitleColor);

    // Around "Back": pictures and an area that take its highlight away.
    Control* unhighlight[] = {
        AddImage("Interface11", {0, ButtonTop, BackBounds.x, ButtonHeight}, "CreditsScreen_11.jpg", UnnamedPlaceholder),
        AddImage("Image1", {BackBounds.x + BackBounds.w, ButtonTop, ScreenWidth - BackBounds.x - BackBounds.w, ButtonHeight},
                 "CreditsScreen_13.jpg", UnnamedPlaceholder),
        AddImage("Image2", {0, ButtonTop - 15, ScreenWidth, 15}),
    };
    for (Control* c : unhighlight) hover_.BindReset(*c);

    // Passing hover_ and a number other than 0 matters: 0 is the state in which no button is lit.
    const PictureButton back = AddPictureButton(
        *this, hover_, BackButton,
        {"Interface12", "Label4", BackBounds, "Back",
         HoverPictures::Pair("CreditsScreen_12.jpg", "CreditsScreen_12_Highlighted.jpg")},
        [this](Control& sender) { Interface12Click(sender); });
    Interface12 = back.picture;
    Label4 = back.caption;
    AddEscapeControl(*Interface12);
}

// Any button on the logo offers the website; the credits stay open whatever the answer.
void TForm24::Interface9MouseDown(Control&)
{
    PlayButtonSound();
    if (ShellScreens().AskYesNo("Visit website?", "Do you wish to open up a web browser window and visit our website?"))
        OpenAddress(WebsiteUrl);
}

void TForm24::Interface12Click(Control&)
{
    PlayButtonSound();
    Close();
}
