/*
 * Shows the professions as logos with buttons, and below them a page describing the one chosen.
 * Choosing one stores its number in the player record, redraws the logos and has
 * ShowProfessionInfo fill the page and set the starting ship class. Skill names and the ship name
 * carry an id in their Tag, which their click handlers turn into a popup or a picture message.
 * Buttons, logos and background areas share one hover state, so the logo of a profession is put
 * back when the mouse moves elsewhere. PrepareProfessionScreen fits logos and captions to the
 * captain's faction, which must be known by then.
 */
#include "shell/Screen_SelectProfession.h"

#include "audio/SoundService.h"
#include "crew/Screen_SelectNewAbility.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_Look.h"
#include "shell/Screen_SelectProfessionPages.h"
#include "shell/Screen_SkillPopup.h"
#include "simulation/NewGameSetup.h"
#include "state/GameData_Ships.h"
#include "state/ProfessionStart.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/PlayerRecord.h"
#include "story/Screen_TutorialSteps.h"

#include <string>

uint8_t ProfessionScreenCloseAllowed = 0;
// The item lit now: 0 for none, then the professions, then Continue and the popup's Close. The
// mouse handlers read it before they call hover_, to know which logo has to be put back.
int32_t ProfessionHoverState = 0;
TForm10* Form10 = nullptr;

namespace {
constexpr int ScreenWidth = 800;
constexpr int ScreenHeight = 600;

constexpr int HeaderHeight = 250;
constexpr int LogoTop = 258;
constexpr int LogoSize = 104;
constexpr int ButtonTop = 362;
constexpr int ButtonHeight = 46;
// Left edges indexed by profession number minus one, so each profession needs an entry. The logos
// are 104 wide, which leaves gaps of 10 or 11 pixels: the first ends at 168 and the second starts
// at 178.
constexpr int ProfessionLeft[] = {64, 178, 293, 407, 521, 635};
constexpr int PageTop = ButtonTop + ButtonHeight;
constexpr int BarTop = 556;
constexpr int BarHeight = ScreenHeight - BarTop;
// The page and "Continue" stay inside the frame that the window's ground draws this far in.
constexpr int GroundFrameInset = 7;
// Spans x 7 to 220 and y 556 to 593, so the frame stays visible at the left and at the bottom.
constexpr Rect ContinueBounds{GroundFrameInset, BarTop, 220 - GroundFrameInset, BarHeight - GroundFrameInset};
// From 362 + 46 = 408 down to the bar at 556, the page is 148 high.
constexpr Rect PageBounds{GroundFrameInset, PageTop, ScreenWidth - 2 * GroundFrameInset, BarTop - PageTop};

// The page: fixed captions at the left, the values from x 153 on.
constexpr int PageCaptionLeft = 24;
constexpr int ValueLeft = 153;
constexpr int ValueWidth = ScreenWidth - ValueLeft - 24;
// Five lines of description and the three rows under it fill the page down to the Continue bar.
constexpr int TitleTop = PageTop + 2;
// The chain of tops works out as 410 for the title, 428 for the description, 504 for the skills,
// 521 for the abilities and 538 for the ship. The last row ends at 555, one pixel above the bar,
// so there is no room for another line without shrinking something.
constexpr int DescriptionTop = TitleTop + 18;
constexpr int DescriptionHeight = 75;
constexpr int SkillsTop = DescriptionTop + DescriptionHeight + 1;
constexpr int AbilitiesTop = SkillsTop + 17;
constexpr int ShipTop = AbilitiesTop + 17;
constexpr int LineHeight = 17;
constexpr int SkillsLeft = ValueLeft;
// The names of this row start further right than the other values. All the captions at the left
// get the width up to here, 178 - 24 = 154.
constexpr int AbilitiesLeft = 178;
constexpr int NameGap = 5;
// Names that explain themselves on a click look like links.
constexpr Color NameColor{140, 205, 255};

const SkillPopupLayout PopupLayout{
    .panel = {200, 66, 379, 461},
    .namePoints = ScreenLook::HeadingPoints + 1,
    .name = {16, 12, 347, 24},
    .picture = {16, 44, 53, 53},
    .quote = {{82, 60, 281, 52}, "Label22", {82, 44, 281, 16}, "Quote:"},
    .description = {{16, 132, 347, 130}, "Label23", {16, 116, 347, 16}, "Description:"},
    .cost = {{16, 282, 347, 18}, "Label24", {16, 266, 347, 16}, "Requirements:"},
    .requirements = {{16, 322, 347, 70}, "Label25", {16, 306, 347, 16}, "Details / Calculations (for experts):"},
    .costStyle = FontNormal,
};

constexpr int32_t BlackWidowClass = 24;
constexpr int32_t OrcaClass = 26;

// These continue the numbering after the professions because all of them share one hover state. A
// new profession would need these two moved up.
constexpr int ContinueItem = 7;
constexpr int PopupCloseItem = 8;
constexpr const char* ProfessionHint = "Left-click to select this profession";

constexpr const char* HeaderText =
    "Since Vizizide 5 each profession comes with it´s own unique abilities and different skill trees. "
    "Each of them plays very differently and offers a unique gameplay. Additionally each profession has "
    "their own immersive and unique storyline.";
constexpr const char* TutorialText =
    "Vizizide 5 offers many different starting professions to choose from. While this is a dynamic "
    "sandbox game with many ways to play, your choice will have a great impact on the gameplay. ";

// The picture number is 14 above the profession's: profession 1 uses "profselscr_15.jpg", and
// "profselscr_15_highlighted.jpg" when lit.
std::string ButtonPicture(int k, bool highlighted)
{
    return "profselscr_" + std::to_string(14 + k) + (highlighted ? "_highlighted.jpg" : ".jpg");
}

// Tells the professions from the other values of the hover state, which have no logo. Testing this
// before ShowLogo keeps 0, Continue and Close from indexing the logo array.
bool IsProfession(int item)
{
    return item >= Profession::First && item <= Profession::Last;
}

bool AlienCaptain()
{
    return Player[PlayerF::Faction] == Fac::Dedivez;
}

// Reads the faction at each call, so the logo fits the present captain. Form10 must exist.
void ShowLogo(int k, LogoLook look)
{
    Form10->Logo[size_t(k)]->SetPicture(GetProfessionLogo(k, AlienCaptain(), look));
}

// The id travels in the label's Tag, from which NameLabelMouseDown later learns which skill was
// clicked.
void SetItem(Label& label, const PageItem& item)
{
    label.SetCaption(item.caption);
    label.Tag = item.id;
}

// Each name follows the previous one on its line.
void LayOutLine(std::initializer_list<Label*> labels, int left)
{
    // Needs the captions to be set already, since the labels size themselves to their text. With
    // widths of 60 and 80 from 153, the labels start at 153 and 218, and a third at 303.
    for (Label* label : labels) {
        label->SetLeft(left);
        // An empty label takes neither width nor gap, so unused names leave no hole in the line.
        if (!label->Caption().empty()) left += label->Width() + NameGap;
    }
}

void CopyCaption(Label& to, const Label& from)
{
    to.SetCaption(from.Caption());
}
} // namespace

TForm10::TForm10() : Form("Form10", ScreenWidth, ScreenHeight)
{
    SetCaption("Vizizide 5");
    UseGlassGround(*this);
    // Moving onto any item also puts back the logo of a profession lit before.
    hover_.RouteHoverThrough([this](int item) { HoverItem(item); });
    // Controls added later lie above earlier ones. The header's background area reaches down over
    // the logos and buttons, so it has to be added before them or it would take their mouse.
    AddHeader();
    for (int k = Profession::First; k <= Profession::Last; ++k) AddProfession(k);
    AddPage();
    AddBottomBar();
    AddSkillPopup();
    Tutorial.Build(*this, {560, 8, 232, 226}, {8, 8}, {TutorialText, ""},
                   {.minimize = "SpeedButton1", .cancel = "SpeedButton8", .show = "SpeedButton9"});
}

void TForm10::BindBackground(Control& control)
{
    control.OnMouseMove = [this](Control&, int, int) { Image2MouseMove(); };
}

void TForm10::AddHeader()
{
    using namespace ScreenLook;
    Interface1 = AddImage("Interface1", {0, 0, ScreenWidth, HeaderHeight}, "Select_Prof_Interface1_Exp.jpg",
                          UnnamedPlaceholder);
    Interface1->SetStretch(true);
    AddScreenText(*this, "Label1", {40, 140, ScreenWidth - 80, 28}, "Please select a profession:", TitlePoints + 2,
                  FontBold, TitleColor);
    AddScreenText(*this, "Label3", {40, 172, ScreenWidth - 80, 72}, HeaderText, TextPoints + 1, FontNormal, TextColor);
    // Over the header and the gaps between the professions: takes every highlight away.
    BindBackground(*AddImage("Image3", {0, 0, ScreenWidth, PageTop}));
}

void TForm10::AddProfession(int k)
{
    const int left = ProfessionLeft[k - 1];
    const std::string n = std::to_string(k);
    // The control names follow from the number: profession 1 gets logo "Interface3" and button
    // "Interface15". The logo drawn here is the human one, until PrepareProfessionScreen sets the
    // captain's.
    Logo[size_t(k)] = AddImage("Interface" + std::to_string(1 + 2 * k), {left, LogoTop, LogoSize, LogoSize},
                               GetProfessionLogo(k, false, LogoLook::Normal), "", ProfessionHint);
    const Rect buttonBounds{left, ButtonTop, LogoSize, ButtonHeight};
    ProfessionButton[size_t(k)] = AddImage("Interface" + std::to_string(14 + k), buttonBounds, ButtonPicture(k, false),
                                           ScreenLook::UnnamedPlaceholder, ProfessionHint);
    // Indexed by profession number minus one, like ProfessionLeft; the two tables must have the
    // same length.
    constexpr const char* CaptionNames[] = {"Label4", "Label5", "Label6", "Label8", "Label9", "Label11"};
    ProfessionCaption[size_t(k)] =
        AddButtonCaption(*this, CaptionNames[k - 1], buttonBounds, GetProfessionButtonCaption(k, false));
    ProfessionCaption[size_t(k)]->Hint = ProfessionHint;
    hover_.Add(k, ProfessionButton[size_t(k)], [k](bool lit) { return ButtonPicture(k, lit); });
    // Logo, button and caption act as one target. Their moves go to HoverItem, which changes the
    // logo as well as the button's picture.
    for (Control* c : {static_cast<Control*>(Logo[size_t(k)]), static_cast<Control*>(ProfessionButton[size_t(k)]),
                       static_cast<Control*>(ProfessionCaption[size_t(k)])}) {
        c->OnClick = [this, k](Control&) { SelectProfession(k); };
        c->OnMouseMove = [this, k](Control&, int, int) { HoverItem(k); };
    }
}

void TForm10::AddPage()
{
    using namespace ScreenLook;
    // The description lies on the window's own glass, inside its side borders.
    AddPanel("Panel1", PageBounds, PanelColor)->SetClear(true);
    const struct {
        const char* name;
        const char* caption;
        int top;
    } captions[] = {
        {"Label12", "Profession:", TitleTop},          {"Label13", "Description:", DescriptionTop},
        {"Label16", "Combat abilities:", SkillsTop},   {"Label17", "Non-combat abilities:", AbilitiesTop},
        {"Label18", "Starting ship:", ShipTop},
    };
    for (const auto& c : captions)
        AddScreenText(*this, c.name, {PageCaptionLeft, c.top, AbilitiesLeft - PageCaptionLeft, LineHeight}, c.caption,
                      TextPoints, FontBold, TitleColor);
    Label14 = AddScreenText(*this, "Label14", {ValueLeft, TitleTop, ValueWidth, LineHeight}, "", TextPoints + 1,
                            FontBold, CaptionColor);
    Label15 = AddScreenText(*this, "Label15", {ValueLeft, DescriptionTop, ValueWidth, DescriptionHeight}, "",
                            TextPoints, FontNormal, TextColor);
    // Added after the description and before the names. It clears the highlight over the whole
    // page, while the names lie above it and still take their clicks.
    BindBackground(*AddImage("Image2", {0, PageTop, ScreenWidth, BarTop - PageTop}));

    auto addName = [this](const char* name, int left, int top) {
        // The width of 0 is a start value. Without wrapping and with automatic sizing, the label
        // grows to its caption, and LayOutLine depends on that width.
        Label* label = AddScreenText(*this, name, {left, top, 0, LineHeight}, "", ScreenLook::TextPoints, FontUnderline,
                                     NameColor);
        label->SetWordWrap(false);
        label->SetAutoSize(true);
        return label;
    };
    // The names of a line all start at the same place; LayOutLine spreads them once their captions
    // are known.
    SCA1 = addName("SCA1", SkillsLeft, SkillsTop);
    SCA2 = addName("SCA2", SkillsLeft, SkillsTop);
    SCA3 = addName("SCA3", SkillsLeft, SkillsTop);
    SCA4 = addName("SCA4", SkillsLeft, SkillsTop);
    Label21 = addName("Label21", AbilitiesLeft, AbilitiesTop);
    Label33 = addName("Label33", AbilitiesLeft, AbilitiesTop);
    Label34 = addName("Label34", AbilitiesLeft, AbilitiesTop);
    // One handler serves all seven, because the label's Tag says which skill is meant.
    for (Label* label : {SCA1, SCA2, SCA3, SCA4, Label21, Label33, Label34})
        label->OnMouseDown = [this](Control& c, MouseButton, int, int) { NameLabelMouseDown(static_cast<Label&>(c)); };
    // Built like the skill names, but its Tag holds a ship class, so it needs a handler of its
    // own.
    Label19 = addName("Label19", ValueLeft, ShipTop);
    Label19->OnMouseDown = [this](Control&, MouseButton, int, int) { Label19MouseDown(); };
}

void TForm10::AddBottomBar()
{
    // Fills the bar to the right of Continue, from x 220 for 580 pixels, and clears the highlight
    // there.
    BindBackground(*AddImage("Interface24", {ContinueBounds.x + ContinueBounds.w, BarTop, ScreenWidth - ContinueBounds.x - ContinueBounds.w, BarHeight},
                             "profselscr_24.jpg", ScreenLook::UnnamedPlaceholder));
    const PictureButton continueButton = AddPictureButton(
        *this, hover_, ContinueItem,
        {"Interface23", "Label2", ContinueBounds, "Continue",
         HoverPictures::Pair("profselscr_23.jpg", "profselscr_23_highlighted.jpg")},
        [this](Control&) { SpeedButton5Click(); });
    Interface23 = continueButton.picture;
    Label2 = continueButton.caption;
}

void TForm10::AddSkillPopup()
{
    using namespace ScreenLook;
    // Has to run first: the panel read below is the parent of the popup's buttons.
    const SkillPopupControls added = AddSkillPopupTo(*this, PopupLayout);
    BindBackground(*added.background);
    Control* popup = PopupInterface_Panel;

    // The bounds count from the popup's corner, since the panel is the parent. The empty braces
    // before the parent stand for the caption's own bounds, so the caption covers the button.
    const PictureButton close = AddPictureButton(
        *this, hover_, PopupCloseItem,
        {"Popup_Interface2", "Popup_Interface2_Text", {16, 402, 170, 44}, "Close",
         HoverPictures::Pair("skill_desc_02.jpg", "skill_desc_02b.jpg"), {}, popup},
        [this](Control&) { Popup_Interface2_TextClick(); });
    Popup_Interface2 = close.picture;
    Popup_Interface2_Text = close.caption;
    MakePopup(*popup, *Popup_Interface2);

    const Rect chooseBounds{193, 402, 170, 44};
    Popup_Interface4 = AddImage("Popup_Interface4", chooseBounds, "skill_desc_04.jpg", UnnamedPlaceholder, "", popup);
    Popup_Interface4_Text = AddButtonCaption(*this, "Popup_Interface4_Text", chooseBounds, "Choose skill", popup);
    // On this screen the popup only informs. The button stays in view but takes no press.
    Popup_Interface4->SetEnabled(false);
    Popup_Interface4_Text->SetEnabled(false);
}

void TForm10::SelectProfession(int k)
{
    PlayButtonSound();
    // Stored before the page is filled, because ShowProfessionInfo reads the profession from the
    // player record.
    Player[PlayerF::Profession] = k;
    for (int other = Profession::First; other <= Profession::Last; ++other)
        if (other != k) ShowLogo(other, LogoLook::Normal);
    ShowLogo(k, LogoLook::Selected);
    ShowProfessionInfo();
}

void TForm10::HoverItem(int n)
{
    // Both are read before hover_ changes anything. Moving from 2 to 3 while 2 is selected leaves
    // the selected logo on 2 and gives 3 the mouse-over one; had 2 not been selected, it would go
    // back to normal.
    const int old = ProfessionHoverState;
    const int selected = Player[PlayerF::Profession];
    // Mouse moves within one item come often, and skipping them saves setting the same pictures
    // again.
    if (old != n) {
        hover_.Hover(n);
        if (IsProfession(old) && old != selected) ShowLogo(old, LogoLook::Normal);
        if (IsProfession(n)) ShowLogo(n, LogoLook::MouseOver);
    }
    // The selected picture wins over the mouse-over one.
    if (IsProfession(n) && n == selected) ShowLogo(n, LogoLook::Selected);
}

void TForm10::Image2MouseMove()
{
    const int old = ProfessionHoverState;
    // With nothing lit there is nothing to put back, which is the common case for moves over the
    // background.
    if (old == 0) return;
    // The selected profession keeps its logo when the mouse leaves it.
    if (IsProfession(old) && old != Player[PlayerF::Profession]) ShowLogo(old, LogoLook::Normal);
    hover_.Reset();
    hover_.Refresh();
}

void TForm10::NameLabelMouseDown(Label& label)
{
    PlayButtonSound();
    // The skill screen owns the texts of every skill; its popup is filled and copied over.
    Form17->Image_Skill1->Tag = label.Tag;
    // Works from the Tag just set on the skill screen's image and fills that screen's labels, so
    // it has to run between setting the Tag and copying the texts. Form17 must exist by then.
    ShowSkillPopupView(1);
    CopyCaption(*PI_SkillName, *Form17->PI_SkillName);
    PI_SkillImage->SetPicture(Form17->PI_SkillImage->PictureName());
    CopyCaption(*PI_SkillQuote, *Form17->PI_SkillQuote);
    CopyCaption(*PI_SkillText, *Form17->PI_SkillText);
    CopyCaption(*PI_SkillReq, *Form17->PI_SkillReq);
    CopyCaption(*PI_SkillDetails, *Form17->PI_SkillDetails);
    PopupInterface_Panel->SetBounds(PopupLayout.panel);
    PopupInterface_Panel->Show();
}

void TForm10::Label19MouseDown()
{
    PlayButtonSound();
    const int32_t shipClass = Label19->Tag;
    // Pirate-built classes are shown as the pirates field them.
    const bool pirateBuilt = shipClass == BlackWidowClass || shipClass == OrcaClass;
    // A class of 24 or 26 is drawn with the pirates' picture whatever the captain's faction is.
    // Other classes use the captain's own faction.
    const int32_t faction = pirateBuilt ? Fac::Pirates : Player[PlayerF::Faction];
    ShellScreens().ShowPictureMessage(GetFactionShipPicture(shipClass, faction) + "_Scene.jpg",
                                      GetShipClassName(shipClass), GetShipClassDescription(shipClass));
}

// Hiding the panel is all that is needed: the chosen profession and its page are not changed by
// the popup.
void TForm10::Popup_Interface2_TextClick()
{
    PlayButtonSound();
    PopupInterface_Panel->Hide();
}

void TForm10::SpeedButton5Click()
{
    PlayButtonSound();
    // The lock must be released before Close, which it would otherwise refuse.
    closeLock_.Allow();
    if (TutorialActive == 1) EndTutorialStep3();
    Close();
}

void PrepareProfessionScreen()
{
    const bool alien = AlienCaptain();
    // Every logo goes back to its normal look, so the one selected by the previous captain does
    // not stay marked.
    for (int k = Profession::First; k <= Profession::Last; ++k) ShowLogo(k, LogoLook::Normal);
    // Just these three captions are set again for the captain's kind; the others keep the text
    // given when the form was built.
    for (int k : {Profession::FleetTrader, Profession::FreeTrader, Profession::FleetOfficer})
        Form10->ProfessionCaption[size_t(k)]->SetCaption(GetProfessionButtonCaption(k, alien));
}

void ShowProfessionInfo()
{
    const int32_t profession = Player[PlayerF::Profession];
    const int32_t faction = Player[PlayerF::Faction];
    const ProfessionPage* page = GetProfessionPage(profession, AlienCaptain());
    // Without a page for the profession everything stays as it was, StartShipClass included.
    if (!page) return;
    TForm10& f = *Form10;
    f.Label14->SetCaption(page->title);
    f.Label15->SetCaption(page->description);
    // The labels are matched to the page's entries by position, so a page may hold at most four
    // skills, and three abilities in the array below.
    Label* skills[] = {f.SCA1, f.SCA2, f.SCA3, f.SCA4};
    for (size_t i = 0; i < page->skills.size(); ++i) SetItem(*skills[i], page->skills[i]);
    Label* abilities[] = {f.Label21, f.Label33, f.Label34};
    for (size_t i = 0; i < page->abilities.size(); ++i) SetItem(*abilities[i], page->abilities[i]);
    // The lines are laid out after all captions are set, because each name's place depends on the
    // widths of those before it.
    LayOutLine({f.SCA1, f.SCA2, f.SCA3, f.SCA4}, SkillsLeft);
    LayOutLine({f.Label21, f.Label33, f.Label34}, AbilitiesLeft);

    f.Label19->SetCaption(GetStartShipCaption(profession, faction));
    f.Label19->Tag = GetStartShipClass(profession, faction);
    // The starting ship is fixed here and not by Continue. After a change of profession or faction
    // this function has to run again, or the class would still be that of the earlier choice.
    StartShipClass = f.Label19->Tag;
}
