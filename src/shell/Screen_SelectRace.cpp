/*
 * Builds the faction screen, fills it with the chosen faction's texts and lets the player go on
 * only with a playable one. The constructor creates the controls, with the text labels still empty
 * and stacked on one spot. A click on a flag or its blind-mode label goes to FlagClick, which
 * stores the faction in Player, has ShowFactionInfo fill and lay out the texts, and enables or
 * disables "Continue". SpeedButton5Click checks that choice again before it closes the form. The
 * free functions work through Form11, so the form must exist before they are called.
 */
#include "shell/Screen_SelectRace.h"

#include "audio/SoundService.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "shell/Screen_BlindModeLabels.h"
#include "shell/Screen_Look.h"
#include "shell/Screen_Settings.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "story/Screen_TutorialSteps.h"

#include <string>

uint8_t FactionScreenCloseAllowed = 0;
TForm11* Form11 = nullptr;

namespace {
constexpr int ScreenWidth = 793;
constexpr int ScreenHeight = 600;
constexpr int HeaderHeight = 60;
constexpr int FlagTop = 70;
constexpr int FlagWidth = 170;
constexpr int FlagHeight = 112;
constexpr int FlagLeft = 24;
// Distance from one flag's left edge to the next, leaving 21 pixels between flags. The fourth
// starts at 24 + 3 * 191 = 597 and ends at 767, inside the screen width of 793.
constexpr int FlagPitch = 191;
constexpr int PanelTop = 192;
constexpr int InfoWidth = 262;
constexpr int InfoLeft = 18;
constexpr int InfoTextWidth = InfoWidth - 2 * InfoLeft;
// The text column starts 20 pixels right of the info panel, at 282, and keeps 20 free at the right
// edge, which leaves a width of 793 - 282 - 20 = 491.
constexpr int TextLeft = InfoWidth + 20;
constexpr int TextWidth = ScreenWidth - TextLeft - 20;
constexpr int TextTop = PanelTop + 12;
constexpr int ParagraphGap = 8;
constexpr int SourceGap = 2;
constexpr Rect ContinueBounds{InfoLeft, 530, 225, 51};
// The hover item number of "Continue"; the Add and Bind calls must use the same one.
constexpr int ContinueButton = 1;
constexpr Color BlindYellow{255, 255, 0};
constexpr int BlindFlagLabelHeight = 50;
constexpr int BlindBannerHeight = 20;

// All texts of one faction. An empty quote, source or history is allowed and takes no room on the
// page; playable decides whether "Continue" accepts the faction.
struct FactionInfo {
    const char* name;
    const char* description;
    const char* quote1;
    const char* source1;
    const char* quote2;
    const char* source2;
    const char* history1;
    const char* history2;
    const char* history3;
    bool playable;
};

// Row index is the faction number less one. Raising Factions without adding a row still compiles,
// but leaves that row with null text pointers.
const FactionInfo FactionTexts[TForm11::Factions] = {
    {"Federation",
     "The Federation has been victorious in the civil war, but now faces a new and even greater threat.",
     "\"Unity is the shield of mankind. Let no enemy find it broken.\"", "– Address to the senate",
     "\"We did not end a war between brothers to lose our home to strangers.\"", "– Admiral of the Home Fleet",
     "Having just successfully suppressed the rebellion, the Federation now faces a new and much more powerful enemy "
     "from within. Although there had been rumors of the Syndicate being supplied with alien technology, the "
     "Federation was taken by completely by surprise when the first alien fleets appeared in their space. After "
     "centuries of civil war and with its economy in pieces, much territory was lost in the first onslaught. Like a "
     "spear the alien ostrand corridor points to directly to the heart of mankind – Earth.",
     "Rumors say that the aliens are on a crusade to conquer Earth. Others whisper that the objective of the ostrand "
     "is not to conquer, but to sacrifice Earth and everyone living on it to their warrior gods. In any case the "
     "Federation faces an even more desperate struggle for survival.",
     "Will you be able to stop the ferocious invaders and finally bring peace and prosperity to your people?", true},
    {"Outer Rim Alliance",
     "The Outer Rim Alliance has been defeated in Vizizide 5: Brennach and is not available in this expansion.",
     "\"A chain forged far away binds no less tightly.\"", "– Rebel broadsheet",
     "\"We lost the war, not the reason we fought it.\"", "– Outer Rim veteran",
     "Enraged by the colonial behavior of the Federation, the Outer Rim Alliance rebelled against the senate and "
     "tried to become independent. After centuries of civil war the rebellion has been crushed and the Outer Rim has "
     "once again become a part of the Federation.",
     "", "", false},
    {"Coalition",
     "The Coalition was a trading coalition during the Brennach. With the end of the civil war, it became part of "
     "the Federation.",
     "\"Every war ends. Every market stays open.\"", "– Coalition trading maxim",
     "\"Better a poorer peace than a richer grave.\"", "– Minutes of the Coalition council",
     "When the rebellion of the Outer Rim Alliance was crushed, the peaceful traders of the Coalition saw no other "
     "choice than to surrender unconditionally to the Federation government.",
     "", "", false},
    {"Dedivez Empire",
     "The Dedivez are a tiger-like warrior race. Their culture, like the ancient Spartans, is focused on war and they "
     "believe in the supremacy of the strongest.",
     "\"The weak are dust on the claws of the strong.\"", "– Dedivez warrior creed",
     "\"Only a true sacrifice holds back the Darkness.\"", "– High priest of the war gods",
     "The Dedivez are a tiger-like warrior race. Their culture, like the ancient Spartans, is focused on war and they "
     "believe in the supremacy of the strongest. They are trained from childhood to be merciless warriors and the "
     "killing or maiming of weaker siblings by stronger children is quiet common. Those unable to fight are usually "
     "“dispatched” or forced to do what they consider inferior work, such as scientific research.",
     "As a predatory species, they live by invading and enslaving other races. However, their reasons for invading "
     "human space are more complicated. Their empire is threatened by an unknown force from the other side of the "
     "galaxy. Their priests call it the legendary “Darkness” that will lead to the apocalypse. Only a true sacrifice "
     "like the destruction of the planet Earth could change the course of events. In the first two years of the "
     "ostrand their fleets have carved a bloody path in human space, but although taken completely by surprise by "
     "their first alien encounter in history, these \"hairless apes\" still resist. Their resistance must be broken "
     "- for the honor of the emperor.",
     "", true},
};

// Gives the label its text and places it at `top`, as tall as the text; returns where the next
// one goes. An empty label takes no room.
int Place(Label* label, const std::string& text, int top, int gap)
{
    // The caption goes in before the height is read, because on these auto-sized labels the height
    // follows the text. A label at 204 that becomes 16 high, with a gap of 2, sends the next one
    // to 222.
    label->SetCaption(text);
    label->SetTop(top);
    return text.empty() ? top : label->Top() + label->Height() + gap;
}
} // namespace

TForm11::TForm11() : Form("Form11", ScreenWidth, ScreenHeight)
{
    using namespace ScreenLook;
    SetCaption("Choose your faction");
    UseGlassGround(*this);

    // The name "Label2" is looked up again in UpdateFactionBlindLabels, so it has to be changed in
    // both places.
    Interface1 = AddScreenHeader(*this, "Select_Race_Interface1_Exp.jpg", HeaderHeight, "Label2", "Choose your faction");
    Interface2 = AddImage("Interface2", {0, HeaderHeight, ScreenWidth, PanelTop - HeaderHeight},
                          "Select_Race_Interface2_Exp.jpg", UnnamedPlaceholder);
    Interface4 = AddFlag(1, "Interface4", "FederationLogo.jpg");
    Interface6 = AddFlag(2, "Interface6", "OuterRimLogog.jpg");
    Interface10 = AddFlag(3, "Interface10", "CoalitionLogog.jpg");
    Interface11 = AddFlag(4, "Interface11", "DedivezLogo.jpg");

    Interface7 = AddImage("Interface7", {0, PanelTop, InfoWidth, ScreenHeight - PanelTop}, "RaceSelectionScreen_07.jpg",
                          UnnamedPlaceholder);
    hover_.BindReset(*Interface7);
    Label4 = AddScreenText(*this, "Label4", {InfoLeft, TextTop, InfoTextWidth, 18}, "Name:", HeadingPoints, FontBold,
                           TitleColor);
    Label8 = AddScreenText(*this, "Label8", {InfoLeft, TextTop + 20, InfoTextWidth, 24}, "", TitlePoints, FontBold,
                           TextColor);
    // Created with height 0 and auto-sized, so the height comes from the description that
    // ShowFactionInfo sets.
    Label19 = AddScreenText(*this, "Label19", {InfoLeft, TextTop + 54, InfoTextWidth, 0}, "", TextPoints + 1,
                            FontNormal, TextColor);
    Label19->SetAutoSize(true);
    hover_.BindReset(*Label19);
    AddTextColumn();

    Interface14 = AddImage("Interface14", ContinueBounds, "RaceSelectionScreen_14.jpg", UnnamedPlaceholder);
    // Carries no picture and lies 6 pixels inside the button's edge, as a mouse area over
    // Interface14.
    Image4 = AddImage("Image4", {ContinueBounds.x + 6, ContinueBounds.y + 6, ContinueBounds.w - 12, ContinueBounds.h - 12});
    Topic = AddButtonCaption(*this, "Topic", {ContinueBounds.x + 40, ContinueBounds.y + 12, ContinueBounds.w - 80,
                                              ContinueBounds.h - 24}, "Continue");
    hover_.Add(ContinueButton, Interface14, "RaceSelectionScreen_14.jpg", "RaceSelectionScreenON_14.jpg");
    // One handler serves the mouse area, the caption and the button picture, so a click on the
    // 6-pixel rim that Image4 leaves free also continues.
    auto continueClick = [this](Control& sender) { SpeedButton5Click(sender); };
    hover_.Bind(ContinueButton, *Image4, continueClick);
    hover_.Bind(ContinueButton, *Topic, continueClick);
    Interface14->OnClick = continueClick;
    hover_.BindReset(*Interface14);

    // Has to come after the four AddFlag calls, since it reads the bounds of the flags they stored
    // in flags_.
    AddBlindLabels();
    Tutorial.Build(*this, {ScreenWidth - 250, ScreenHeight - 238, 232, 220}, {ScreenWidth - 158, ScreenHeight - 76},
                   {"On this screen you can choose your faction. There are different factions available in the game. "
                    "Each has it´s own unique advantages and starting conditions.",
                    "Choose an available faction by clicking on a flag and on \"Continue\"."});
    Tutorial.PlaceBesideScreen();
}

// Places a flag by its faction number, 1 to Factions: faction 3 gets the left edge 24 + 2 * 191 =
// 406. The number also selects the name text and the slot in flags_.
Image* TForm11::AddFlag(int32_t faction, const char* name, const char* picture)
{
    Image* flag = AddImage(name, {FlagLeft + (faction - 1) * FlagPitch, FlagTop, FlagWidth, FlagHeight}, picture,
                           FactionTexts[faction - 1].name);
    flag->SetStretch(true);
    // The faction is captured by value, because the parameter is gone by the time the player
    // clicks.
    flag->OnClick = [this, faction](Control&) { FlagClick(faction); };
    flags_[size_t(faction - 1)] = flag;
    return flag;
}

// Creates the nine labels of the right column, all at TextTop with height 0. They overlap until
// ShowFactionInfo gives them their texts and stacks them.
void TForm11::AddTextColumn()
{
    using namespace ScreenLook;
    Image* background = AddImage("Interface5", {InfoWidth, PanelTop, ScreenWidth - InfoWidth, ScreenHeight - PanelTop},
                                 "RaceSelectionScreen_05.jpg", UnnamedPlaceholder);
    hover_.BindReset(*background);
    auto text = [this](const char* name, int points, unsigned style, Color color, TextAlign align = TextAlign::Left) {
        Label* label = AddScreenText(*this, name, {TextLeft, TextTop, TextWidth, 0}, "", points, style, color, align);
        label->SetAutoSize(true);
        return label;
    };
    Label13 = text("Label13", HeadingPoints, FontBold, TitleColor);
    Label1 = text("Label1", TextPoints + 1, FontItalic, TextColor);
    Label16 = text("Label16", TextPoints, FontNormal, TitleColor, TextAlign::Right);
    Label20 = text("Label20", TextPoints + 1, FontItalic, TextColor);
    Label21 = text("Label21", TextPoints, FontNormal, TitleColor, TextAlign::Right);
    Label14 = text("Label14", HeadingPoints, FontBold, TitleColor);
    Label18 = text("Label18", TextPoints, FontNormal, TextColor);
    Label15 = text("Label15", TextPoints, FontNormal, TextColor);
    Label17 = text("Label17", TextPoints, FontBold, TextColor);
}

// Index 0 is the banner that turns the mode off, and indexes 1 to 4 are the labels for the
// factions of the same number. The control names count from 1, so faction 1 has the control
// "BlindCompatibility_Label2".
void TForm11::AddBlindLabels()
{
    auto add = [this](size_t index, const Rect& bounds, const std::string& caption) {
        Label* label = AddScreenText(*this, "BlindCompatibility_Label" + std::to_string(index + 1), bounds, caption,
                                     ScreenLook::TextPoints, FontBold, BlindYellow, TextAlign::Centre);
        // Black and opaque, so that the yellow text stands out from the flag picture behind it.
        label->SetColor(Colors::Black);
        label->SetTransparent(false);
        // Starts hidden; UpdateFactionBlindLabels shows or hides the labels by BlindMode.
        label->Hide();
        BlindCompatibility_Label[index] = label;
        return label;
    };
    add(0, {0, 0, ScreenWidth, BlindBannerHeight}, "Compatibility mode for the visually impaired (Click to turn off!)")->OnClick =
        [this](Control& sender) { BlindCompatibility_Label1Click(sender); };
    for (int32_t faction = 1; faction <= Factions; ++faction) {
        Rect flag = flags_[size_t(faction - 1)]->Bounds();
        // Covers the lowest 50 pixels of the flag: for the first one, from 70 + 112 - 50 = 132
        // down to 182. A click there does the same as one on the flag.
        add(size_t(faction), {flag.x, flag.y + flag.h - BlindFlagLabelHeight, flag.w, BlindFlagLabelHeight}, "")->OnClick =
            [this, faction](Control&) { FlagClick(faction); };
    }
    // Only this caption is set here; the labels of factions 2 to 4 stay empty until
    // PrepareFactionScreen runs.
    BlindCompatibility_Label[1]->SetCaption("Click here to select the mighty Federation for your starting faction.");
}

// Sets the pictures and blind-mode captions of factions 2 to 4. The Federation keeps what the
// constructor gave it.
void PrepareFactionScreen()
{
    Form11->Interface6->SetPicture("OuterRimLogog.jpg");
    Form11->Interface10->SetPicture("CoalitionLogog.jpg");
    Form11->Interface11->SetPicture("DedivezLogo.jpg");
    Form11->BlindCompatibility_Label[2]->SetCaption("Click here to read about the Outer Rim faction (not playable).");
    Form11->BlindCompatibility_Label[3]->SetCaption("Click here to read about the Trading Coalition (not playable).");
    Form11->BlindCompatibility_Label[4]->SetCaption("Click here to select the alien Dedivez for your starting faction.");
}

// Fills the page for one faction without touching Player or the state of "Continue"; FlagClick
// takes care of those. A number outside 1 to Factions leaves the old texts standing.
void ShowFactionInfo(int32_t faction)
{
    if (faction >= 1 && faction <= TForm11::Factions) {
        const FactionInfo& info = FactionTexts[faction - 1];
        TForm11& f = *Form11;
        f.Label8->SetCaption(info.name);
        f.Label19->SetCaption(info.description);
        // Each call returns the top for the next label, so the calls must stay in reading order.
        // For the Outer Rim Alliance history2 and history3 are empty, so Label15 and Label17 stay
        // blank at the same top and add no gap.
        int top = Place(f.Label13, "Intro:", TextTop, SourceGap);
        top = Place(f.Label1, info.quote1, top, SourceGap);
        top = Place(f.Label16, info.source1, top, ParagraphGap);
        top = Place(f.Label20, info.quote2, top, SourceGap);
        top = Place(f.Label21, info.source2, top, ParagraphGap);
        top = Place(f.Label14, "History:", top, SourceGap);
        top = Place(f.Label18, info.history1, top, ParagraphGap);
        top = Place(f.Label15, info.history2, top, ParagraphGap);
        Place(f.Label17, info.history3, top, ParagraphGap);
    }
    // Runs for an out-of-range faction too, so the labels match BlindMode whatever was passed.
    UpdateFactionBlindLabels();
}

// Brings the five blind labels and the title in line with BlindMode. It must be called again after
// the mode changes while the screen is in use.
void UpdateFactionBlindLabels()
{
    bool shown = BlindMode == 1;
    for (Label* label : Form11->BlindCompatibility_Label) label->SetVisible(shown);
    // The title makes room under the banner across the top, so that neither covers the other.
    Control& title = *Form11->FindControl("Label2");
    // The title is centred in what the banner leaves of the header: the lower 40 of 60 pixels with
    // the banner shown, the full 60 without it.
    int top = shown ? BlindBannerHeight : 0;
    title.SetBounds({0, top + (HeaderHeight - top - ScreenLook::HeaderTitleHeight) / 2, ScreenWidth,
                     ScreenLook::HeaderTitleHeight});
}

bool IsPlayableFaction(int32_t faction)
{
    // The range test comes first and guards the table access, so any number may be passed.
    // Factions 1 and 4 give true, 2 and 3 false.
    return faction >= 1 && faction <= TForm11::Factions && FactionTexts[faction - 1].playable;
}

// Stores the faction even if it is not playable, so that its texts can be read. Until a playable
// one is clicked, Player holds a choice that "Continue" refuses.
void TForm11::FlagClick(int32_t faction)
{
    PlayButtonSound();
    Player[PlayerF::Faction] = faction;
    ShowFactionInfo(faction);
    Topic->SetEnabled(IsPlayableFaction(faction));
}

void TForm11::SpeedButton5Click(Control&)
{
    // The click handler is also bound to controls that stay enabled when Topic is not, so the
    // state is tested here. The second test covers a Player faction that did not come from a flag
    // click, such as 0.
    if (!Topic->Enabled() || !IsPlayableFaction(Player[PlayerF::Faction])) return;
    PlayButtonSound();
    // Step 1 of the tutorial belongs to this screen and is ended before step 2 begins.
    if (TutorialActive == 1) {
        EndTutorialStep1();
        BeginTutorialStep2();
    }
    // The lock has to be opened before Close, or the form would refuse to close.
    closeLock_.Allow();
    // Clears the portrait so that a number picked earlier is not carried over to the faction just
    // confirmed. This happens only once the choice has been accepted.
    Player[PlayerF::Portrait] = 0;
    Close();
}

void TForm11::BlindCompatibility_Label1Click(Control&)
{
    // The mode is switched off first, so that the settings screen is refreshed with the new state.
    SwitchBlindModeOff();
    RefreshGameSettingsScreen();
}
