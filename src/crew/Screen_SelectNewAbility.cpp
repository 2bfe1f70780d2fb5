/*
 * Shows a tree of 22 clickable skill slots and a popup that describes one of them or lets the
 * player learn it. BuildSkillTree writes each slot's value into its image's tag, and a click in
 * SlotMouseDown reads SkillScreenViewOnly to pick the viewing or the choosing popup. Both popups
 * fetch the value back through SlotValue. The choosing one parks it in PendingValue, which
 * Popup_Interface4Click hands to LearnSkillValue before closing the screen. The free functions all
 * work on Form17, so the form must exist before they are called.
 */
#include "crew/Screen_SelectNewAbility.h"

#include "audio/SoundService.h"
#include "crew/Screen_CrewScreenCalls.h"
#include "crew/SkillPopupText.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "shell/Screen_BlindModeLabels.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_Look.h"
#include "shell/Screen_SkillPopup.h"
#include "state/GameData_Skills.h"
#include "state/Variables.h"

#include <algorithm>
#include <string>

uint8_t SkillScreenViewOnly = 0;
uint8_t ShowingEnemyAbility = 0;
TForm17* Form17 = nullptr;

namespace {
constexpr int ScreenWidth = 543;
constexpr int ScreenHeight = 488;
constexpr int SlotSize = 53;
constexpr int BlindNameLine = 14;
// Splits the form into two mouse areas: below this height a move only resets the close button,
// above it a move hides the popup as well.
constexpr int TitleAreaHeight = 90;
// Its top edge, 432, is also the lower limit for the name labels under the bottom slot row (see
// BlindNameBounds).
constexpr Rect CloseBounds{132, 432, 276, 56};
constexpr int CloseButton = 1;
// May share the number 1 with CloseButton because the popup's buttons register with popupHover_
// and the screen's with closeHover_, and each of these has its own highlight variable.
constexpr int PopupCloseButton = 1;
constexpr int PopupChooseButton = 2;
constexpr Color BlindYellow{255, 255, 0};

// Positions inside the popup count from the panel's corner: 16 + 347 + 16 gives the panel width of
// 379. The requirements end at 374 + 34 = 408, just above the two buttons that AddPopup places at
// 410.
const SkillPopupLayout PopupLayout{
    .panel = {77, 14, 379, 461},
    .namePoints = ScreenLook::HeadingPoints + 1,
    .name = {16, 12, 347, 24},
    .picture = {16, 44, 53, 53},
    .quote = {{82, 60, 281, 60}, "Label22", {82, 44, 281, 16}, "Quote:"},
    .description = {{16, 142, 347, 170}, "Label23", {16, 126, 347, 16}, "Description:"},
    .cost = {{16, 334, 347, 18}, "Label24", {16, 318, 347, 16}, "Action points:"},
    .requirements = {{16, 374, 347, 34}, "Label25", {16, 358, 347, 16}, "Requirements:"},
    .costStyle = FontNormal,
};
constexpr int BlindLabelPoints = 7;

// Top left of slots 1..22.
constexpr Point SlotPlaces[SkillTreeSlots + 1] = {
    {},         {26, 102},  {142, 99},  {247, 99},  {351, 99},  {466, 104}, {93, 167},  {195, 167},
    {296, 167}, {402, 167}, {26, 254},  {142, 233}, {247, 233}, {350, 233}, {466, 254}, {26, 323},
    {195, 300}, {299, 300}, {466, 323}, {194, 369}, {299, 369}, {119, 369}, {372, 369},
};

// Under its slot, a little wider than it but no further than halfway to a neighbour in its row, and
// two lines tall, so that a long skill name takes a second line rather than running into its
// neighbours; under the bottom row only as far down as "Close", so that a name too long for one
// line there is cut rather than written over the button.
Rect BlindNameBounds(int32_t slot)
{
    // Pixels the label may reach past the slot on either side when no neighbour is near.
    constexpr int Overhang = 20;
    const Point at = SlotPlaces[slot];
    int left = at.x - Overhang, right = at.x + SlotSize + Overhang;
    for (int32_t other = 1; other <= SkillTreeSlots; ++other) {
        const Point next = SlotPlaces[other];
        if (other == slot || next.y != at.y) continue;
        // Slots 21 (x 119) and 19 (x 194) share a row: slot 21 ends at (119 + 53 + 194) / 2 = 183
        // instead of 192, and slot 19 starts at 183 instead of 174. The extra 1 in the left
        // formula rounds odd sums up, so two labels can touch but not overlap.
        if (next.x > at.x) right = std::min(right, (at.x + SlotSize + next.x) / 2);
        else left = std::max(left, (next.x + SlotSize + at.x + 1) / 2);
    }
    const int top = at.y + SlotSize;
    // The bottom row starts at 369 + 53 = 422, which leaves 432 - 422 = 10 pixels; the higher rows
    // get the full 28.
    return {left, top, right - left, std::min(2 * BlindNameLine, CloseBounds.y - top)};
}

// Zero stands for an empty slot and also for a number outside 1..22, so callers need only one
// test. Reading the tag rather than the tree lets a value placed there by another screen be shown.
int32_t SlotValue(int32_t slot)
{
    return slot >= 1 && slot <= SkillTreeSlots ? int32_t(Form17->Image_Skill[size_t(slot)]->Tag) : 0;
}

// The action points go into PI_SkillReq and the requirements into PI_SkillDetails, which their
// names do not suggest. Setting the bounds at each opening puts the panel back at its layout
// position.
void FillPopup(const SkillPopupText& text)
{
    TForm17& f = *Form17;
    f.PI_SkillName->SetCaption(text.name);
    f.PI_QuoteHeading->SetCaption(text.quoteHeading);
    f.PI_SkillImage->SetPicture(text.picture);
    f.PI_SkillQuote->SetCaption(text.quote);
    f.PI_SkillText->SetCaption(text.description);
    f.PI_SkillReq->SetCaption(text.actionPoints);
    f.PI_SkillDetails->SetCaption(text.requirements);
    f.PopupInterface_Panel->SetBounds(PopupLayout.panel);
    f.PopupInterface_Panel->Show();
}

// Picture and caption must change together: the picture's state is what Popup_Interface4Click
// tests, the caption's is what the player sees.
void EnableChoice(TForm17& form, bool enabled)
{
    form.Popup_Interface4->SetEnabled(enabled);
    form.Popup_Interface4_Text->SetEnabled(enabled);
}
} // namespace

TForm17::TForm17() : Form("Form17", ScreenWidth, ScreenHeight)
{
    using namespace ScreenLook;
    SetCaption("Vizizide 5");
    UseGlassGround(*this);
    // Over the background and the bottom bar the close button goes back to its plain picture;
    // over the title the popup goes away.
    closeHover_.BindReset(*AddImage("Image1", {0, TitleAreaHeight, ScreenWidth, ScreenHeight - TitleAreaHeight}));
    Image* title = AddImage("Image3", {0, 0, ScreenWidth, TitleAreaHeight});
    // The panel pointer is read when the mouse moves, not here, since AddPopup runs only at the
    // end of this constructor.
    title->OnMouseMove = [this](Control&, int, int) {
        closeHover_.Reset();
        PopupInterface_Panel->Hide();
    };
    AddScreenText(*this, "Label1", {0, 16, ScreenWidth, 30}, "Your skills && abilities:", TitlePoints, FontBold,
                  TitleColor, TextAlign::Centre);
    AddScreenText(*this, "Label2", {0, 50, ScreenWidth, 20}, "In Vizizide 5 every profession has a unique skill tree.",
                  TextPoints + 1, FontItalic, TextColor, TextAlign::Centre);
    AddSlots();

    const PictureButton close = AddPictureButton(
        *this, closeHover_, CloseButton,
        {"Interface46", "Topic", CloseBounds, "Close",
         HoverPictures::Pair("LevelUpScreenwithButton_46.jpg", "LevelUpScreenwithButtonON_46.jpg")},
        [this](Control&) { Interface46Click(); });
    Interface46 = close.picture;
    Topic = close.caption;
    AddEscapeControl(*Interface46);

    AddBlindLabels();
    AddPopup();
}

void TForm17::AddSlots()
{
    for (int32_t slot = 1; slot <= SkillTreeSlots; ++slot) {
        const Point at = SlotPlaces[slot];
        Image* image = AddImage("Image_Skill" + std::to_string(slot), {at.x, at.y, SlotSize, SlotSize});
        image->SetStretch(true);
        // The slot number is captured by value, so each handler keeps its own after the loop has
        // moved on.
        image->OnMouseDown = [this, slot](Control&, MouseButton, int, int) { SlotMouseDown(slot); };
        Image_Skill[size_t(slot)] = image;
    }
    Image_Skill1 = Image_Skill[1];
}

void TForm17::AddPopup()
{
    const SkillPopupControls added = AddSkillPopupTo(*this, PopupLayout);
    PI_QuoteHeading = added.quoteHeading;
    popupHover_.BindReset(*added.background);
    Control* popup = PopupInterface_Panel;

    const PictureButton close = AddPictureButton(
        *this, popupHover_, PopupCloseButton,
        {"Popup_Interface2", "Popup_Interface2_Text", {16, 410, 170, 44}, "Close",
         HoverPictures::Pair("skill_desc_02.jpg", "skill_desc_02b.jpg"), {}, popup},
        [this](Control&) { Popup_Interface2Click(); });
    Popup_Interface2 = close.picture;
    Popup_Interface2_Text = close.caption;
    // Needs the popup's close button, so it has to come after that button is created.
    MakePopup(*popup, *Popup_Interface2);
    const PictureButton choose = AddPictureButton(
        *this, popupHover_, PopupChooseButton,
        {"Popup_Interface4", "Popup_Interface4_Text", {193, 410, 170, 44}, "Choose skill",
         HoverPictures::Pair("skill_desc_04.jpg", "skill_desc_04b.jpg"), {}, popup},
        [this](Control&) { Popup_Interface4Click(); });
    Popup_Interface4 = choose.picture;
    Popup_Interface4_Text = choose.caption;
    // The choice stays off until ShowSkillPopupChoose finds a slot that may be taken.
    EnableChoice(*this, false);
}

void TForm17::AddBlindLabels()
{
    // Labels are created hidden; UpdateSkillTreeBlindLabels shows them when the mode is on.
    auto add = [this](size_t index, const Rect& bounds) {
        Label* label = AddScreenText(*this, "BlindCompatibility_Label" + std::to_string(index), bounds, "",
                                     BlindLabelPoints, FontBold, BlindYellow, TextAlign::Centre);
        label->Hide();
        BlindCompatibility_Label[index] = label;
        return label;
    };
    Label* modeSwitch = add(1, {0, 74, ScreenWidth, 16});
    modeSwitch->SetCaption("Compatibility mode for the visually impaired (Click to turn off!)");
    modeSwitch->OnClick = [this](Control&) { BlindCompatibility_Label1Click(); };
    for (int32_t slot = 1; slot <= SkillTreeSlots; ++slot) {
        const Rect bounds = BlindNameBounds(slot);
        // Index 1 is the mode switch, so slot 1 uses label 2 and slot 22 uses label 23, the last
        // element of the array.
        Label* name = add(size_t(slot + 1), bounds);
        // Squeezed above "Close", the line ends where the button begins, so no descender reaches it.
        if (bounds.h < 2 * BlindNameLine) name->SetLayout(VerticalAlign::Bottom);
        name->SetWordWrap(true);
        name->OnClick = [this, slot](Control&) { SlotMouseDown(slot); };
    }
}

void TForm17::SlotMouseDown(int32_t slot)
{
    // Viewing plays both sounds here, before the slot's value is known. When choosing, the window
    // sound comes from ShowSkillPopupChoose, and only for a slot that holds a value.
    if (SkillScreenViewOnly == 1) {
        PlayButtonSound();
        PlayOpenWindowSound();
        ShowSkillPopupView(slot);
        return;
    }
    if (slot == 10) PlayButtonSound();
    ShowSkillPopupChoose(slot);
}

void TForm17::Popup_Interface4Click()
{
    // A learned skill or one with unmet requirements can still be read in the popup, so the click
    // has to be refused here.
    if (!Popup_Interface4->Enabled()) return;
    PlayButtonSound();
    PopupInterface_Panel->Hide();
    LearnSkillValue(PendingValue);
    Close();
}

void TForm17::Popup_Interface2Click() { PopupInterface_Panel->Hide(); }

void TForm17::Interface46Click()
{
    // While a choice is still open BuildSkillTree disables this picture, so the player cannot
    // leave without picking a skill.
    if (!Interface46->Enabled()) return;
    PlayButtonSound();
    Close();
}

void TForm17::BlindCompatibility_Label1Click() { ToggleBlindMode(); }

void BuildSkillTree()
{
    TForm17& f = *Form17;
    // A choice with nothing left to choose may be closed too.
    const bool closable = SkillScreenViewOnly == 1 || !AnySkillSlotChoosable();
    f.Interface46->SetEnabled(closable);
    f.Topic->SetEnabled(closable);
    for (int32_t slot = 1; slot <= SkillTreeSlots; ++slot) {
        const int32_t value = SkillTreeValue(slot);
        // A zero value leaves the slot's tag, picture and hint as they are.
        if (value == 0) continue;
        Image& image = *f.Image_Skill[size_t(slot)];
        image.Tag = value;
        const SkillFace face = SkillValueLearned(value) ? SkillFace::Over : SkillFace::Off;
        // The sign tells the kind: a positive value is a combat skill, a negative one an ability
        // under its positive number, so -3 asks for ability face 3.
        image.SetPicture(value > 0 ? GetCombatSkillFace(value, face) : GetAbilityFace(-value, face));
        image.SetCaption(SkillValueName(value));
        image.Hint = SkillValueName(value);
    }
    // Has to follow the loop, because the labels copy the hints set there.
    UpdateSkillTreeBlindLabels();
}

void ShowSkillPopupView(int32_t slot)
{
    int32_t value = SlotValue(slot);
    // Here the enemy ship's special reads as the ship special skill; the combat screens' popups
    // describe the ship's own special (DescribeShipSpecial).
    if (value == EnemyShipSpecialValue) value = Skill::ShipSpecial;
    if (value != 0) {
        FillPopup(DescribeSkill(value, slot, ShowingEnemyAbility == 1));
        EnableChoice(*Form17, false);
    }
    // Cleared on every call, even for an empty slot, so a setting made for one popup does not
    // carry over to the next.
    PopupShipSpecial = 0;
}

void ShowSkillPopupChoose(int32_t slot)
{
    TForm17& f = *Form17;
    const int32_t value = SlotValue(slot);
    f.PendingValue = value;
    if (value == 0) return;
    // Both conditions are needed: the skill is not yet learned and the slot's requirements are
    // met.
    EnableChoice(f, !SkillValueLearned(value) && CheckSkillRequirements(slot));
    PlayOpenWindowSound();
    FillPopup(DescribeSkill(value, slot, false));
}

void UpdateSkillTreeBlindLabels()
{
    TForm17& f = *Form17;
    for (size_t n = 1; n < f.BlindCompatibility_Label.size(); ++n) {
        Label& label = *f.BlindCompatibility_Label[n];
        label.SetVisible(BlindMode == 1);
        // Label 1 keeps its fixed caption about switching the mode off; label n takes the name of
        // slot n - 1.
        if (n >= 2) label.SetCaption(f.Image_Skill[n - 1]->Hint);
    }
}

void CrewScreenCalls::ChooseNewSkill()
{
    // Must be set before BuildSkillTree, which decides from it whether the screen may be closed.
    SkillScreenViewOnly = 0;
    BuildSkillTree();
    Form17->PopupInterface_Panel->Hide();
    Form17->ShowModal();
}

void CrewScreenCalls::ViewSkills()
{
    SkillScreenViewOnly = 1;
    BuildSkillTree();
    // The popup belongs to the form and may still be open from an earlier use.
    Form17->PopupInterface_Panel->Hide();
    Form17->ShowModal();
    // ShowModal returns only once the screen is closed, so the flag holds for the whole visit and
    // then falls back to choosing.
    SkillScreenViewOnly = 0;
}
