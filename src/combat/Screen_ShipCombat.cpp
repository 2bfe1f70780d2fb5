// The controls of the combat screen in both layouts, given in the normal layout's coordinates and
// placed through the layout description; the large layout is not a uniform enlargement, so its
// table names most rectangles itself.
#include "combat/Screen_ShipCombat.h"

#include "combat/CombatPictureNames.h"
#include "combat/CombatScreenService.h"
#include "combat/Screen_ShipCombatParts.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Shape.h"
#include "platform/Timer.h"
#include "shell/Screen_Layout.h"
#include "shell/Screen_Look.h"
#include "shell/Screen_SkillPopup.h"
#include "state/Variables.h"

TForm15* Form15 = nullptr;
TForm15_Big* Form15_Big = nullptr;

namespace {

// The large window is close to one and a half times the normal one but not exactly: 794 x 1.5 is
// 1191 and 566 x 1.5 is 849. Positions worked out by a plain factor can therefore miss the edges
// by a few pixels.
constexpr int NormalWidth = 794;
constexpr int NormalHeight = 566;
constexpr int LargeWidth = 1192;
constexpr int LargeHeight = 852;

// The large layout's table uses these same message and pop-up sizes, so the boxes are moved there
// but not enlarged, and a change here reaches both layouts.
constexpr int MessageWidth = 185;
constexpr int MessageHeight = 84;
constexpr int TopicHeight = 20;
constexpr int PanelMargin = 4;
constexpr int PopupWidth = 379;
constexpr int PopupHeight = 461;

// Wide and tall enough for the longest explanation of the combat lesson.
constexpr Rect TutorialPanelBounds{232, 150, 330, 250};
constexpr Point TutorialMinimizedAt{270, 330};
constexpr Rect ClickMarkerSize{0, 0, 36, 36};
constexpr int MarkerBlinkMs = 1000;

// Used as it stands in both layouts, unlike BlindLabelPoints, which goes through the layout's
// scale.
constexpr int SpecialEventPoints = 72;
// Round the marker's "!" at the top of its column.
constexpr Rect SpecialEventBadgeBounds{334, 144, 124, 124};
constexpr int BlindLabelPoints = 8;
constexpr Color ShipBackground = Colors::Black;

// Normal layout: left of the effect icons and the bar buttons; the bar's first three are larger.
constexpr int PlayerIconLeft[CombatEffectIcons] = {47, 67, 87, 107, 126, 146, 164, 184};
constexpr int EnemyIconLeft[CombatEffectIcons] = {590, 610, 630, 650, 670, 689, 709, 729};
constexpr int IconTop = 8;
constexpr int IconSize = 20;
// Button n takes element n - 1. Buttons 5 to 11 stand 55 apart, from 323 to 653, which leaves 2
// pixels between buttons 53 wide; the wider step to 730 makes room for the page arrows.
constexpr int BarLeft[CombatBarButtons] = {19, 93, 165, 263, 323, 378, 433, 488, 543, 598, 653, 730};
constexpr int FixedButtonTop = 495;
constexpr int FixedButtonSize = 57;
constexpr int ShipSpecialButtonTop = 490;
constexpr int BarButtonTop = 491;
constexpr int BarButtonSize = 53;
constexpr int FixedButtons = 3;

// The large layout's own rectangles.
constexpr ControlPlace LargePlaces[] = {
    {"PlayerShipPanel", {105, 260, 315, 220}},
    {"EnemyShipPanel", {683, 260, 315, 220}},
    {"PlayerShip_Primary", {13, 2, 160, 126}},
    {"EnemyShip_Primary", {104, 19, 160, 126}},
    {"SpecEventObject1", {533, 369, 35, 33}},
    {"SpecEventObject2", {585, 456, 41, 37}},
    {"SpecEventObject3a", {614, 398, 22, 23}},
    {"SpecEventObject3b", {543, 507, 22, 23}},
    {"SpecialEventPanel", {504, 218, 175, 232}},
    {"SpecialEventBadge", {518, 216, 160, 160}},
    {"PlayerShieldDisplay", {14, 653, 333, 35}},
    {"EnemyShieldDisplay", {840, 653, 338, 35}},
    {"PlayerComboPointDisplay", {14, 608, 314, 33}},
    {"EnemyComboPointDisplay", {861, 609, 312, 32}},
    {"ModImage1", {71, 14, 30, 30}},
    {"ModImage2", {101, 14, 30, 30}},
    {"ModImage3", {131, 14, 30, 30}},
    {"ModImage4", {161, 14, 30, 30}},
    {"ModImage5", {189, 14, 30, 30}},
    {"ModImage6", {219, 14, 30, 30}},
    {"ModImage7", {246, 14, 30, 30}},
    {"ModImage8", {276, 14, 30, 30}},
    {"EnemyModImage1", {885, 12, 30, 30}},
    {"EnemyModImage2", {915, 12, 30, 30}},
    {"EnemyModImage3", {945, 12, 30, 30}},
    {"EnemyModImage4", {975, 12, 30, 30}},
    {"EnemyModImage5", {1005, 12, 30, 30}},
    {"EnemyModImage6", {1034, 12, 30, 30}},
    {"EnemyModImage7", {1064, 12, 30, 30}},
    {"EnemyModImage8", {1094, 12, 30, 30}},
    {"MissilePanel", {405, 570, 120, 60}},
    {"MissilePic", {0, 0, 120, 60}},
    {"MissileCount", {369, 639, 30, 20}},
    {"EnemyMissilePanel", {600, 570, 120, 60}},
    {"EnemyMissilePic", {0, 0, 120, 60}},
    {"EnemyMissileCount", {808, 640, 30, 20}},
    {"ReinforcementsRadarImage_Left", {57, 65, 252, 108}},
    {"ReinforcementsRadarImage_Right", {885, 65, 252, 108}},
    {"AbilityPanel1", {29, 743, 86, 86}},
    {"AbilityPanel2", {140, 743, 86, 86}},
    {"AbilityPanel3", {248, 743, 86, 86}},
    {"AbilityPanel4", {395, 735, 80, 80}},
    {"AbilityPanel5", {485, 737, 80, 80}},
    {"AbilityPanel6", {567, 737, 80, 80}},
    {"AbilityPanel7", {650, 737, 80, 80}},
    {"AbilityPanel8", {732, 737, 80, 80}},
    {"AbilityPanel9", {815, 737, 80, 80}},
    {"AbilityPanel10", {897, 737, 80, 80}},
    {"AbilityPanel11", {980, 737, 80, 80}},
    {"AbilityPanel12", {1095, 737, 80, 80}},
    {"ArrowButtonUp", {1063, 733, 20, 38}},
    {"ArrowButtonDown", {1063, 778, 20, 38}},
    {"Interface39", {840, 687, 338, 165}},
    {"Interface5_Panel", {424, 147, 334, 72}},
    {"PlayerMessage1_Shape", {139, 181, MessageWidth, MessageHeight}},
    {"EnemyMessage1_Shape", {880, 181, MessageWidth, MessageHeight}},
    {"PopupInterface_Panel", {402, 167, PopupWidth, PopupHeight}},
    {"Label3", {1016, 837, 176, 16}},
    {"Image9", {0, 0, 11, 17}},
};

// Gives just the form name, since the coordinates written in this file are already those of the
// normal layout.
const ScreenLayout NormalCombatLayout{"Form15"};
const ScreenLayout LargeCombatLayout{"Form15_Big", LargeLayoutPercent, "BG_", "", LargePlaces};

// Builds one message box from three separate controls on the form, all derived from the single
// rectangle of the shape. For the usual 185 x 84 box the inner width is 185 - 8 = 177, the topic
// takes rows 4 to 23 and the text gets the remaining 84 - 20 - 8 = 56 rows.
CombatMessagePanel AddMessagePanel(Form& form, const std::string& prefix, const Rect& place)
{
    CombatMessagePanel panel;
    panel.shape = form.AddShape(prefix + "_Shape", place);
    // Glass with a band behind the topic, as the boxes are; the band ends above the text.
    UseGlassBox(*panel.shape, PanelMargin + TopicHeight - 1);
    const int inner = place.w - 2 * PanelMargin;
    panel.topic = AddScreenText(form, prefix + "_Topic", {place.x + PanelMargin, place.y + PanelMargin, inner, TopicHeight},
                                "", ScreenLook::HeadingPoints, FontBold, ScreenLook::TitleColor, TextAlign::Centre);
    panel.text = AddScreenText(form, prefix + "_Text",
                               {place.x + PanelMargin, place.y + PanelMargin + TopicHeight, inner,
                                place.h - TopicHeight - 2 * PanelMargin},
                               "", ScreenLook::TextPoints, FontNormal, ScreenLook::TextColor, TextAlign::Centre);
    panel.text->SetWordWrap(true);
    // The box starts hidden; Show brings it up once it has something to say.
    panel.SetVisible(false);
    return panel;
}

// Bounds count from the parent's corner when one is given, otherwise from the form's. The picture
// is stretched to the bounds, so one file can serve controls of different sizes.
Image* AddStretched(Form& form, const std::string& name, const Rect& bounds, const std::string& picture,
                    Control* parent = nullptr)
{
    Image* image = form.AddImage(name, bounds, picture, "", "", parent);
    image->SetStretch(true);
    return image;
}

// The rectangle has its corner at 0, 0; it gives a size and does no centring itself.
Rect Centred(int width, int height) { return {0, 0, width, height}; }

} // namespace

// Both captions are set before the box is made visible, so it does not come up with the previous
// message in it.
void CombatMessagePanel::Show(const std::string& topicText, const std::string& messageText)
{
    topic->SetCaption(topicText);
    text->SetCaption(messageText);
    SetVisible(true);
}

// The three controls have no common parent, so they must be switched together. CopyFrom relies on
// this when it reads the visibility of the shape alone.
void CombatMessagePanel::SetVisible(bool visible)
{
    shape->SetVisible(visible);
    topic->SetVisible(visible);
    text->SetVisible(visible);
}

// Takes over the texts and whether the box is showing, but not its position: each layout keeps its
// own. Copying from a hidden box hides this one too.
void CombatMessagePanel::CopyFrom(const CombatMessagePanel& from)
{
    topic->SetCaption(from.topic->Caption());
    text->SetCaption(from.text->Caption());
    SetVisible(from.shape->Visible());
}

// Both public constructors hand their layout to the shared one below, so the two screens have the
// same controls and differ by the layout's sizes, places and pictures.
TForm15::TForm15() : TForm15(NormalCombatLayout) {}

TForm15_Big::TForm15_Big() : TForm15(LargeCombatLayout) {}

// Takes back what CreateCombatScreens installed, so that the rules no longer call into screens
// that are being destroyed. It runs for the large screen as well, so the first of the two to go
// already disconnects the view and resets every decision; doing it a second time changes nothing.
TForm15::~TForm15()
{
    InstallCombatView(nullptr);
    CombatDecisionsInForce() = CombatDecisions{};
}

// The window size is chosen from the parameter and not from layout_, because the base class is
// built before the members. The steps in the body depend on each other: the labels for the
// visually impaired are put into the bar's and the missiles' panels, so AddBar and
// AddSceneAndGauges must come before AddPanelsAndLabels. BindInput comes last, when the controls
// exist.
TForm15::TForm15(const ScreenLayout& layout)
    : Form(layout.formName, layout.scalePercent == NormalLayoutPercent ? NormalWidth : LargeWidth,
           layout.scalePercent == NormalLayoutPercent ? NormalHeight : LargeHeight),
      layout_(layout), closeLock_(*this, CombatCloseAllowed, CloseLock::AfterClose::Shut)
{
    // The background catches the mouse that leaves a lit button; the fight takes place in the window's sky.
    AddImage("Image1", {0, 0, ClientWidth(), ClientHeight()})->SetShowsSky(true);
    // Closes off the foot of the window: 458 + 108 = 566, the normal height. Interface39 continues
    // it to the right from x = 560.
    AddImage("Interface2", layout_.Scale(Rect{0, 458, 560, 108}), layout_.Prefixed("ShipCombat_Interface2_Exp.jpg"),
             ScreenLook::UnnamedPlaceholder);
    AddShips();
    AddSceneAndGauges();
    AddBar();
    AddPanelsAndLabels();
    AddPopup();
    AddTimers();
    AddTutorial();
    BindInput();
}

// Turns a bar button into the skill bar slot it stands for. On page 1 buttons 5 to 11 mean slots
// 13 to 19, so button 5 gives 5 + 8 = 13 and button 11 gives 19; on another page they mean slots 5
// to 11. Buttons 1 to 4 and the event button 12 keep their own slot on each page. The button
// number is not checked against the bar's range.
int32_t TForm15::SlotOfButton(int button)
{
    if (SkillBarPage == 1 && button >= 5 && button <= 11) return button + 8;
    return button;
}

void TForm15::AddShips()
{
    // Fills the view of one side. The side's name is the start of the control names, and these
    // names are also the keys of the large layout's table, so renaming a control here means
    // renaming its entry there.
    const auto addShip = [&](CombatShipPictures& ship, const std::string& side, const Rect& panel, const Rect& picture) {
        // The ships fly on the backdrop's space: their panels paint no ground and their pictures'
        // black is see-through.
        ship.panel = AddPanel(side + "ShipPanel", layout_.Place(side + "ShipPanel", panel), ShipBackground);
        ship.panel->SetClear(true);
        // The picture is a child of the ship's panel, so its rectangle counts from the panel's
        // corner: the player's picture at 13, 2 in a panel at 47, 160 stands at 60, 162 in the
        // window.
        ship.primary = AddImage(side + "Ship_Primary", layout_.Place(side + "Ship_Primary", picture), "", "", "",
                                ship.panel);
        ship.primary->SetProportional(true);
        ship.primary->SetTransparent(true);
    };
    // The large layout moves these panels but keeps them at 315 x 220, and the pictures at 160 x
    // 126, so the ships are equally large on both screens.
    addShip(PlayerShipView, "Player", {47, 160, 315, 220}, {13, 2, 160, 126});
    addShip(EnemyShipView, "Enemy", {432, 160, 315, 220}, {104, 19, 160, 126});

    // The stores of the three looks of each ship, never shown.
    Panel* stores = AddPanel("Panel1", {0, 0, 280, 160}, ShipBackground);
    // Hiding the parent is enough to keep the six pictures below out of sight; none of them is
    // hidden by itself.
    stores->Hide();
    // The view's address tells which side the names are for, so both sides get their three
    // pictures from the same lines.
    for (CombatShipPictures* ship : {&PlayerShipView, &EnemyShipView}) {
        const std::string side = ship == &PlayerShipView ? "PlayerShip_" : "EnemyShip_";
        ship->normal = AddImage(side + "Normal", Centred(280, 160), "", "", "", stores);
        ship->firing = AddImage(side + "Firing", Centred(280, 160), "", "", "", stores);
        ship->shield = AddImage(side + "Shield", Centred(280, 160), "", "", "", stores);
    }
}

void TForm15::AddSceneAndGauges()
{
    // The table is sized by CombatSceneObjects while the loop below runs over SpecEventObject, so
    // the two counts must agree. The order of the rows decides which object each element of
    // SpecEventObject is.
    const std::pair<const char*, Rect> objects[CombatSceneObjects] = {{"SpecEventObject1", {355, 246, 35, 33}},
                                                                      {"SpecEventObject2", {390, 304, 41, 37}},
                                                                      {"SpecEventObject3a", {409, 265, 22, 23}},
                                                                      {"SpecEventObject3b", {362, 338, 22, 23}}};
    for (size_t n = 0; n < SpecEventObject.size(); ++n) {
        SpecEventObject[n] = AddStretched(*this, objects[n].first, layout_.Place(objects[n].first, objects[n].second), "");
        SpecEventObject[n]->Hide();
    }
    SpecialEventBadge = AddImage("SpecialEventBadge", layout_.Place("SpecialEventBadge", SpecialEventBadgeBounds),
                                 layout_.Prefixed("SpecialEventBadge.jpg"));
    SpecialEventBadge->SetTransparent(true);
    // The badge is wider than the "!" column, 334 to 458 against 355 to 431, and would otherwise
    // catch the mouse around it. The hint and its invitation to click belong to SpecialEventPanel.
    SpecialEventBadge->SetPassesMouse(true);
    SpecialEventBadge->Hide();
    SpecialEventPanel = AddScreenText(*this, "SpecialEventPanel", layout_.Place("SpecialEventPanel", {355, 152, 76, 228}),
                                      "!", SpecialEventPoints, FontBold, ScreenLook::TitleColor, TextAlign::Centre);
    SpecialEventPanel->SetWordWrap(true);
    SpecialEventPanel->Hint = "Special event [Click for info]";
    SpecialEventPanel->Hide();

    // One name serves as the control's name and as the key into the layout, so the two cannot
    // drift apart.
    const auto addImage = [&](const char* name, const Rect& normal) {
        return AddStretched(*this, name, layout_.Place(name, normal), "");
    };
    PlayerShieldDisplay = addImage("PlayerShieldDisplay", {9, 435, 222, 23});
    EnemyShieldDisplay = addImage("EnemyShieldDisplay", {560, 435, 222, 23});
    PlayerShieldDisplay->Hint = "Your shields";
    EnemyShieldDisplay->Hint = "Enemy shields";
    PlayerComboPointDisplay = addImage("PlayerComboPointDisplay", {9, 405, 209, 22});
    EnemyComboPointDisplay = addImage("EnemyComboPointDisplay", {574, 406, 209, 22});
    // The player's action-point display gets a hint here; the enemy's gets none.
    PlayerComboPointDisplay->Hint = "Your action-points (AP)";

    // The icons are numbered from 1 in their names and in the arrays, while the position tables
    // start at 0. Icon 8 thus takes element 7: x = 184 for the player and x = 729 for the enemy.
    // Element 0 of the icon arrays is not filled here.
    for (int n = 1; n <= CombatEffectIcons; ++n) {
        const std::string number = std::to_string(n);
        ModImage[size_t(n)] = addImage(("ModImage" + number).c_str(), {PlayerIconLeft[n - 1], IconTop, IconSize, IconSize});
        EnemyModImage[size_t(n)] =
            addImage(("EnemyModImage" + number).c_str(), {EnemyIconLeft[n - 1], IconTop, IconSize, IconSize});
        ModImage[size_t(n)]->Hide();
        EnemyModImage[size_t(n)]->Hide();
    }

    // Builds one side's missile display. The picture lies inside the panel, but the count is a
    // control of the form beside it: the player's count starts at x = 243 and the panel at x =
    // 270. Whoever shows or hides a volley must therefore switch panel and count separately, as
    // the last two lines do.
    const auto addMissile = [&](CombatMissileView& view, const std::string& prefix, const Rect& panel, Point count,
                                const std::string& hint) {
        view.panel = AddPanel(prefix + "MissilePanel", layout_.Place(prefix + "MissilePanel", panel), ShipBackground);
        view.panel->SetClear(true);
        view.picture = AddStretched(*this, prefix + "MissilePic",
                                    layout_.Place(prefix + "MissilePic", {0, 0, panel.w, panel.h}), "", view.panel);
        view.picture->SetTransparent(true);
        view.picture->Hint = hint;
        view.count = AddScreenText(*this, prefix + "MissileCount", layout_.Place(prefix + "MissileCount", {count.x, count.y, 20, 14}),
                                   "", ScreenLook::HeadingPoints, FontBold, ScreenLook::TextColor);
        view.panel->Hide();
        view.count->Hide();
    };
    addMissile(PlayerMissileView, "", {270, 380, 120, 60}, {243, 424}, "Your missile volley [Click for info]");
    addMissile(EnemyMissileView, "Enemy", {400, 380, 120, 60}, {536, 423}, "Enemy missile volley [Click for info]");

    // The radar frames carry the hints; the radars explain themselves on a press.
    AddImage("Interface1", layout_.Scale(Rect{30, 35, 184, 88}), layout_.Prefixed("CombatRadarFrame.jpg"),
                                ScreenLook::UnnamedPlaceholder, "Your reinforcements [Click for info]");
    AddImage("Interface3", layout_.Scale(Rect{582, 35, 184, 88}), layout_.Prefixed("CombatRadarFrame.jpg"),
                                 ScreenLook::UnnamedPlaceholder, "Enemy reinforcements [Click for info]");
    // Under each radar an idle scope fills its frame while that side has no reinforcements coming;
    // the frame's hint shows through it.
    for (const bool playerSide : {true, false}) {
        // The idle scope has a name of its own but is placed under the name of the live radar.
        // Both therefore share one rectangle in each layout, and moving the radar's entry in the
        // large table moves the idle scope with it.
        const char* name = playerSide ? "IdleRadarImage_Left" : "IdleRadarImage_Right";
        const Rect radar = playerSide ? Rect{38, 43, 168, 72} : Rect{590, 43, 168, 72};
        const std::string radarName = playerSide ? "ReinforcementsRadarImage_Left" : "ReinforcementsRadarImage_Right";
        AddStretched(*this, name, layout_.Place(radarName, radar), IdleRadarPicture(layout_.scalePercent != NormalLayoutPercent, playerSide))
            ->SetPassesMouse(true);
    }
    // The live radars start hidden and leave the idle scopes in view. They do not pass the mouse
    // on, so they repeat the hint of the frame they cover while shown.
    ReinforcementsRadarImage_Left = addImage("ReinforcementsRadarImage_Left", {38, 43, 168, 72});
    ReinforcementsRadarImage_Right = addImage("ReinforcementsRadarImage_Right", {590, 43, 168, 72});
    ReinforcementsRadarImage_Left->Hint = "Your reinforcements [Click for info]";
    ReinforcementsRadarImage_Right->Hint = "Enemy reinforcements [Click for info]";
    ReinforcementsRadarImage_Left->Hide();
    ReinforcementsRadarImage_Right->Hide();
}

void TForm15::AddBar()
{
    Interface39 = AddStretched(*this, "Interface39", layout_.Place("Interface39", {560, 458, 225, 110}), "");
    // Hints for buttons 1 to 3, whose use is fixed; the other buttons get none here.
    static const char* const fixedHints[FixedButtons] = {"Fire your guns [Right-click for info]",
                                                         "Fire your missiles [Right-click for info]",
                                                         "Activate ECM [Right-click for info]"};
    for (int n = 1; n <= CombatBarButtons; ++n) {
        const std::string number = std::to_string(n);
        // Buttons 1 to 3 are 57 wide at y = 495, button 4 is 53 wide at y = 490, and buttons 5 to
        // 12 are 53 wide at y = 491. These are normal coordinates; the large table names its own
        // rectangle for each panel.
        const int top = n <= FixedButtons ? FixedButtonTop : n == 4 ? ShipSpecialButtonTop : BarButtonTop;
        const int size = n <= FixedButtons ? FixedButtonSize : BarButtonSize;
        Panel* panel = AddPanel("AbilityPanel" + number, layout_.Place("AbilityPanel" + number, {BarLeft[n - 1], top, size, size}),
                                ShipBackground);
        // The button is created inside the panel, so hiding the panel takes the button and its
        // label for the visually impaired with it.
        panel->Hide();
        AbilityPanel[size_t(n)] = panel;
        // Sized from the panel as it was really placed, so that the picture fills it in both
        // layouts: button 5 is 53 wide on the normal screen and 80 on the large one.
        AbilityButton[size_t(n)] = AddStretched(*this, "AbilityButton" + number, {0, 0, panel->Width(), panel->Height()}, "", panel);
        if (n <= FixedButtons) AbilityButton[size_t(n)]->Hint = fixedHints[n - 1];
    }
    // The arrows stand in the gap before the event button: button 11 ends at 653 + 53 = 706, the
    // arrows reach from 709 to 724, and button 12 starts at 730.
    ArrowButtonUp = AddStretched(*this, "ArrowButtonUp", layout_.Place("ArrowButtonUp", {709, 489, 15, 25}),
                                 layout_.Prefixed("ArrowUp.jpg"));
    ArrowButtonDown = AddStretched(*this, "ArrowButtonDown", layout_.Place("ArrowButtonDown", {709, 519, 15, 25}),
                                   layout_.Prefixed("ArrowDown.jpg"));
    ArrowButtonUp->Hide();
    ArrowButtonDown->Hide();
}

void TForm15::AddPanelsAndLabels()
{
    // The panel itself is not kept in a member. Its two children, the picture and the caption,
    // are, and both take their size from the placed panel: 222 x 48 on the normal screen, 334 x 72
    // on the large one.
    Panel* endTurn = AddPanel("Interface5_Panel", layout_.Place("Interface5_Panel", {283, 98, 222, 48}), ShipBackground);
    Interface5 = AddStretched(*this, "Interface5", {0, 0, endTurn->Width(), endTurn->Height()}, "Screen_KLEIN_05.jpg", endTurn);
    Interface5->SetCaption(ScreenLook::UnnamedPlaceholder);
    // The caption's type size is scaled with the layout because its panel grows too; the texts in
    // the message boxes keep their size, as the boxes do.
    Label1 = AddScreenText(*this, "Label1", {0, 0, endTurn->Width(), endTurn->Height()}, "End this turn",
                           layout_.Scale(ScreenLook::TitlePoints), FontBold, ScreenLook::CaptionColor, TextAlign::Centre,
                           endTurn);
    Label1->SetLayout(VerticalAlign::Centre);

    // The place is looked up under the name of the shape; AddMessagePanel derives the topic and
    // the text from it, so these need no entries in the large table.
    PlayerMessage1 = AddMessagePanel(*this, "PlayerMessage1",
                                     layout_.Place("PlayerMessage1_Shape", {93, 121, MessageWidth, MessageHeight}));
    EnemyMessage1 = AddMessagePanel(*this, "EnemyMessage1",
                                    layout_.Place("EnemyMessage1_Shape", {507, 121, MessageWidth, MessageHeight}));

    // Lies in the lower right corner of the normal window: 618 + 176 = 794 and 550 + 16 = 566.
    Label3 = AddScreenText(*this, "Label3", layout_.Place("Label3", {618, 550, 176, 16}), "Click to display combat log!",
                           ScreenLook::TextPoints, FontUnderline, ScreenLook::TextColor);
    Label3->Hide();

    // The texts of the mode for the visually impaired: those of the bar, the missiles and the
    // gauges lie in the panels they describe and hide with them.
    const auto blind = [&](int n, const Rect& bounds, Control* parent = nullptr) {
        Label* label = AddScreenText(*this, "BlindCompatibility_Label" + std::to_string(n),
                                     parent ? Rect{0, 0, parent->Width(), parent->Height()} : layout_.Scale(bounds), "",
                                     layout_.Scale(BlindLabelPoints), FontBold, Colors::White, TextAlign::Centre, parent);
        label->SetWordWrap(true);
        // The label paints its own black ground, so that the white text stays readable over the
        // picture it covers.
        label->SetColor(Colors::Black);
        label->SetTransparent(false);
        label->Hide();
        BlindCompatibility_Label[size_t(n)] = label;
    };
    blind(1, {200, 2, 394, 16});
    // Label 1 stands alone at the top, so the label of button n has number n + 1: button 1 has
    // label 2 and button 12 has label 13. The numbering from 14 on continues from there.
    for (int n = 1; n <= CombatBarButtons; ++n) blind(n + 1, {}, AbilityPanel[size_t(n)]);
    // Labels 14 to 16 cover the two shield displays and the player's action-point display, with
    // the same normal rectangles. They have no parent, so they are shown and hidden by themselves,
    // and moving a display in the large table does not move its label.
    blind(14, {9, 435, 222, 23});
    blind(15, {560, 435, 222, 23});
    blind(16, {9, 405, 209, 22});
    blind(17, {}, PlayerMissileView.panel);
    blind(18, {}, EnemyMissileView.panel);
    blind(19, {30, 86, 184, 30});
    blind(20, {582, 86, 184, 30});
    // Labels 21 and 22 go with the page arrows: the first ends just above the upper arrow, at 462
    // + 24 = 486 against 489, and the second lies over the lower one.
    blind(21, {706, 462, 24, 24});
    blind(22, {706, 520, 24, 30});

    AddImage("Image9", layout_.Place("Image9", {0, 0, 11, 17}));
}

// The pop-up keeps its size in both layouts, so just its panel is placed through the layout and
// the rectangles inside it are used unscaled. They count from the panel's corner and must stay
// within 379 x 461.
void TForm15::AddPopup()
{
    // The combat screen's pop-up has no headings; its cost line is bold instead.
    AddSkillPopupTo(
        *this, {
                   .panel = layout_.Place("PopupInterface_Panel", {205, 52, PopupWidth, PopupHeight}),
                   .backgroundPicture = "skill_desc_01.jpg",
                   .backgroundCaption = ScreenLook::UnnamedPlaceholder,
                   .namePoints = ScreenLook::TitlePoints,
                   .name = {12, 10, 355, 24},
                   .picture = {12, 40, 80, 80},
                   .quote = {{100, 40, 267, 80}},
                   .description = {{12, 128, 355, 200}},
                   .cost = {{12, 334, 355, 20}},
                   .requirements = {{12, 358, 355, 44}},
                   .costStyle = FontBold,
               });
    // Read after AddSkillPopupTo and not before, because the close button below is put into this
    // panel.
    Control* popup = PopupInterface_Panel;
    // The picture and the caption of the close button share one rectangle, so both must be moved
    // together. It ends at 414 + 34 = 448, inside the pop-up's height of 461, and starts below the
    // requirements, which end at 358 + 44 = 402.
    Popup_Interface2 = AddStretched(*this, "Popup_Interface2", {130, 414, 120, 34}, "skill_desc_02.jpg", popup);
    Popup_Interface2->SetCaption(ScreenLook::UnnamedPlaceholder);
    Popup_Interface2_Text = AddButtonCaption(*this, "Popup_Interface2_Text", {130, 414, 120, 34}, "Close", popup);
    // The pop-up stays until its close is clicked, also into the next combat.
    MakePopup(*popup, *Popup_Interface2_Text);
}

void TForm15::AddTimers()
{
    TimerPlayerMessage = AddTimer("TimerPlayerMessage", DefaultMessageInterval, false);
    TimerEnemyMessage = AddTimer("TimerEnemyMessage", DefaultMessageInterval, false);
    PlayerFireGunImageTimer = AddTimer("PlayerFireGunImageTimer", DefaultPictureInterval, false);
    EnemyFireGunImageTimer = AddTimer("EnemyFireGunImageTimer", DefaultPictureInterval, false);
    PlayerShieldTimer = AddTimer("PlayerShieldTimer", DefaultPictureInterval, false);
    EnemyShieldTimer = AddTimer("EnemyShieldTimer", DefaultPictureInterval, false);
    SkillIconDragTimer = AddTimer("SkillIconDragTimer", 500, false);
    TimerPlayerMessage->OnTimer = [this](Timer&) { TimerPlayerMessageTimer(); };
    TimerEnemyMessage->OnTimer = [this](Timer&) { TimerEnemyMessageTimer(); };
    // The gun-fire and the shield timer of a ship share one handler. The flag says whose ship it
    // is, true for the enemy, and the timer passed along tells which of the two has run out.
    // Swapping a flag would change the look of the wrong ship.
    PlayerFireGunImageTimer->OnTimer = [this](Timer& t) { ShipLookTimer(t, false); };
    PlayerShieldTimer->OnTimer = [this](Timer& t) { ShipLookTimer(t, false); };
    EnemyFireGunImageTimer->OnTimer = [this](Timer& t) { ShipLookTimer(t, true); };
    EnemyShieldTimer->OnTimer = [this](Timer& t) { ShipLookTimer(t, true); };
    SkillIconDragTimer->OnTimer = [this](Timer&) { SkillIconDragTimerTimer(); };
}

void TForm15::AddTutorial()
{
    Tutorial.Build(*this, layout_.Place("TutorialMessage_Panel", TutorialPanelBounds), layout_.Scale(TutorialMinimizedAt),
                   {});
    // The marker gets its size and a first position at the window's corner here, and stays hidden.
    TutorialClick_Panel =
        AddImage("TutorialClick_Panel", layout_.Scale(ClickMarkerSize), layout_.Prefixed("TutorialArrow.jpg"), "Click");
    TutorialClick_Panel->Hide();
    TutorialTimer1 = AddTimer("TutorialTimer1", MarkerBlinkMs, false);
    TutorialTimer1->OnTimer = [this](Timer&) { TutorialTimer1Timer(); };
}

// Both layouts are returned as a TForm15, so callers need not know which one is in use. Form15 and
// Form15_Big are null until the screens are created, so ShowCombatScreen must not be called before
// that.
TForm15* CombatScreenInUse() { return ScreenOfLayoutInUse(Form15, Form15_Big); }

void CombatScreensView::ShowCombatScreen() { CombatScreenInUse()->ShowModal(); }
