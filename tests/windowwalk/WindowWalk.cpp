#include "windowwalk/WindowWalk.h"

#include "combat/CombatState.h"
#include "combat/Screen_ShipCombat.h"
#include "combat/TurnRules.h"
#include "crew/Screen_SelectNewAbility.h"
#include "headless/HeadlessCombat.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/ListBox.h"
#include "platform/Panel.h"
#include "platform/Placeholder.h"
#include "platform/Screenshot.h"
#include "platform/SdlEventSource.h"
#include "platform/TextFit.h"
#include "platform/Timer.h"
#include "shell/Screen_Credits.h"
#include "shell/Screen_MessageBoxBase.h"
#include "shell/Screen_SelectName.h"
#include "shell/Screen_SelectProfession.h"
#include "shell/Screen_SelectRace.h"
#include "shell/Screen_SelectStory.h"
#include "shell/Screen_StartMenu.h"
#include "shell/Screen_TutorialPanel.h"
#include "story/Screen_TutorialScreens.h"
#include "state/GameData_Skills.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"
#include "trade/Screen_MissionScreenMoveable.h"
#include "travel/Screen_FlyTo.h"
#include "travel/Screen_Travel.h"
#include "windowwalk/FullScreenRoundTrips.h"
#include "windowwalk/WalkRecords.h"
#include "windowwalk/WindowInput.h"
#include "windowwalk/WindowRepaintCheck.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

// Between two gestures, as a quick player takes them; the screens settle meanwhile.
constexpr uint64_t PaceMs = 150;
// A walk that neither acts nor sees the screen change for this long is stuck, and so is one that
// takes many more gestures than the tutorial asks for (going round in a circle).
constexpr uint64_t StallLimitMs = 45000;
constexpr int MostGestures = 400;
// The walk plays the same game every time. From the clock's seed a tutorial fight may draw a sun
// eruption that jams the ship at the step that asks for the ECM, where a walk that presses only what
// the tutorial points at would wait for good.
constexpr uint64_t WalkSeed = 1;
constexpr int TraderProfession = 1;
// The captain follows a background story, so that its pages come between the tutorial's boxes:
// its first right after the news of the war, more as the tutorial's flights arrive. Its row in the
// story chooser's list, which shows it without scrolling.
constexpr int StoryRow = 3;
// The tutorial's steps that the marker asks to double-click (a market to trade at, a place to fly to).
const std::set<int32_t> DoubleClickSteps = {6, 12};
// The tutorial's combat: its lesson's last step asks for the fight, which ends in the next step,
// after the boxes of the victory and the mission's reward.
constexpr int32_t FightStep = 19;
constexpr int32_t LastStepWalked = 20;
// The travel screen's options icon is the last of its icons; "Exit to main menu" the fourth button of
// its options panel.
constexpr int OptionsIcon = TForm2::TravelIcons;
constexpr int ExitToStartMenu = 4;
// The questions the walk answers "yes": the tutorial's combat asks to end the turn, and the game
// asks again while action points are left; the way back to the start menu asks whether to leave.
const std::vector<std::string> AgreedQuestions = {"Do you really wish to end this turn?",
                                                  "Do you really want to return to the main menu?"};

void AppendLine(const fs::path& file, const std::string& line)
{
    std::ofstream(file, std::ios::app) << line << '\n';
}

std::string Escaped(const std::string& text)
{
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : c == '\t' ? std::string("\\t") : std::string(1, c);
    return out;
}

class WindowWalk {
public:
    explicit WindowWalk(fs::path folder) : folder_(std::move(folder))
    {
        fs::create_directories(folder_);
        for (const char* record : {OverflowRecord, PlaceholderRecord, WalkLog, StalePixelsRecord}) fs::remove(folder_ / record);
        opening_ = {
            {Form1, [] { WindowInput::Click(*Form1->FindControl("Interface5")); }},  // "Start tutorial"
            {Form11, [] { WindowInput::Click(*Form11->FindControl("Interface4")); }},
            {Form11, [] { WindowInput::Click(*Form11->FindControl("Image4")); }},
            {Form5, [] { WindowInput::Click(*Form5->FindControl("Edit1")); }},
            {Form5, [] { WindowInput::Type(" Tutee"); }},
            {Form5, [] { WindowInput::Click(*Form5->FindControl("Label2")); }},
            {Form10, [] { WindowInput::Click(*Form10->FindControl("Interface" + std::to_string(14 + TraderProfession))); }},
            {Form10, [] { WindowInput::Click(*Form10->FindControl("Interface23")); }},
            {Form47, [] {
                 const ListBox& list = *Form47->ListBox1;
                 const Rect area = list.ScreenRect();
                 WindowInput::ClickAt({area.x + area.w / 2, area.y + list.ItemHeight() * StoryRow + list.ItemHeight() / 2 + 2});
             }},
            {Form47, [] { WindowInput::Click(*Form47->Button); }},
        };
        // After the tutorial's fight: out of the game by the options panel, into the credits and back.
        closing_ = {
            {nullptr, [] { WindowInput::Click(*TravelScreenInUse().TravelIcon[OptionsIcon]); }},
            {nullptr, [] { WindowInput::Click(*TravelScreenInUse().OptionsButtonPicture[ExitToStartMenu]); }},
            {Form1, [] { WindowInput::Click(*Form1->FindControl("Interface11")); }},  // "Credits"
            {Form24, [] { WindowInput::Click(*Form24->Interface12); }},                // "Back"
        };
    }

    void Tick()
    {
        Application& app = Application::Instance();
        const uint64_t now = app.Now();
        if (finished_) return;
        if (started_ == 0) {
            started_ = lastProgress_ = now;
            // Seeded here, once the start-up has seeded the game from the clock and before the first gesture.
            SeedRandom(WalkSeed);
        }
        const std::string seen = app.DescribeScreen() + OpenPanels() + ", tutorial step " + std::to_string(TutorialStep);
        if (seen != lastSeen_) {
            lastSeen_ = seen;
            lastProgress_ = now;
            PictureTheWindow(seen);
        }
        if (closing_.empty() && app.TopModalForm() == Form1)
            return Finish(std::string(WalkedToTheEnd) + ": back at the start menu from the credits");
        if (now - lastProgress_ > StallLimitMs) return Finish("stuck: nothing changed for " +
                                                              std::to_string(StallLimitMs / 1000) + " s on " + seen);
        if (gestures_ > MostGestures) return Finish("stuck: " + std::to_string(MostGestures) + " gestures, now on " + seen);
        if (now - lastAct_ < PaceMs) return;
        if (roundTrips_.Running() ? roundTrips_.Step(now) : Act()) {
            lastAct_ = lastProgress_ = now;
            ++gestures_;
        }
    }

private:
    // A gesture on a screen, made once that screen waits on top (null: the travel screen in use).
    struct ScreenStep {
        Form* screen;
        std::function<void()> gesture;
    };

    fs::path folder_;
    std::deque<ScreenStep> opening_;
    std::deque<ScreenStep> closing_;
    uint64_t started_ = 0;
    uint64_t lastAct_ = 0;
    uint64_t lastProgress_ = 0;
    std::string lastSeen_;
    int pictures_ = 0;
    int gestures_ = 0;
    bool finished_ = false;
    BarButtonPresser gunner_;
    WindowRepaintCheck repaint_{folder_};
    // Wakes the loop at the walk's pace also where nothing else would (the window settling at a
    // new size).
    Timer pace_{"WalkPace", int(PaceMs)};
    FullScreenRoundTrips roundTrips_{[this](const std::string& step) { PictureTheWindow(lastSeen_ + ", " + step); }};
    bool travelRoundTripsMade_ = false;
    bool combatRoundTripsMade_ = false;

    // The panels that open inside a screen without changing which screens show, so that the walk
    // pictures (and checks) them as well.
    static std::string OpenPanels()
    {
        const TForm2& travel = TravelScreenInUse();
        return travel.Visible() && travel.OptionsPanel->Visible() ? ", options panel" : "";
    }

    // Each line begins with the seconds since the walk began.
    void Log(const std::string& line)
    {
        const uint64_t ms = Application::Instance().Now() - started_;
        AppendLine(folder_ / WalkLog, std::to_string(ms / 1000) + "." + std::to_string(ms % 1000 / 100) + " s: " + line);
    }

    void PictureTheWindow(const std::string& seen)
    {
        char number[16];
        std::snprintf(number, sizeof number, "%02d", ++pictures_);
        const PicturePtr shown = Display::Current() ? Display::Current()->ReadFrame() : nullptr;
        Log(std::string(number) + ".bmp: " + seen);
        if (!shown) return;
        SaveBmp(*shown, folder_ / (std::string(number) + ".bmp"));
        repaint_.Look(seen, *shown, number);
    }

    // The window's scale at the end, when the window manager has long since given the window its size.
    void Finish(const std::string& verdict)
    {
        finished_ = true;
        const Application& app = Application::Instance();
        Log("desktop " + std::to_string(app.DesktopWidth()) + "x" + std::to_string(app.DesktopHeight()) + " " +
            WindowScaleWord + " " + std::to_string(app.WindowScale()));
        Log(verdict);
        WindowInput::RequestQuit();
    }

    // One gesture of the player when the screen waits for one; false while it does not.
    bool Act()
    {
        Form* top = Application::Instance().TopModalForm();
        if (auto* box = dynamic_cast<MessageBoxForm*>(top)) {
            // Information is continued; a question is answered "no" where it may be.
            const std::string text = box->Content().text;
            const bool agreed = std::any_of(AgreedQuestions.begin(), AgreedQuestions.end(),
                                            [&](const std::string& question) { return text.rfind(question, 0) == 0; });
            const int answer = box->ButtonCount() > 1 && box->ButtonAvailable(2) && !agreed ? 2 : 1;
            WindowInput::Click(box->ButtonPicture(answer));
            return true;
        }
        if (top == Form17) {  // a promotion's new ability: the captain chooses later
            Form17->Close();
            return true;
        }
        if (!opening_.empty()) return TakeStep(opening_, top);
        if (TutorialStep >= LastStepWalked) {
            if (!travelRoundTripsMade_ && top == &TravelScreenInUse()) return BeginRoundTrips(travelRoundTripsMade_);
            return TakeStep(closing_, top);
        }
        if (Form4->Visible()) return false;  // a flight takes its days
        TForm15* combat = CombatScreenInUse();
        if (combat->Visible() && top == combat) {
            if (PlayerShip[Ship::ActionPoints] == NotPlayersTurn || CombatDecided()) return false;
            if (TutorialStep >= FightStep) {
                if (!combatRoundTripsMade_) return BeginRoundTrips(combatRoundTripsMade_);
                // The guns while they are affordable, else the end of the turn.
                WindowInput::Click(gunner_.NextPress(*combat, BarSlot::Guns, GetPlayerSkillApCost(Skill::FireGuns)));
                return true;
            }
        }
        if (Form40->Visible()) {  // the mission status window, opened over the map
            WindowInput::Click(*Form40->FindControl("Popup_Mission_Interface7"));
            return true;
        }
        const std::vector<Image*> markers = BlinkingClickMarkers();
        if (markers.size() != 1) return false;
        WindowInput::ClickAt(ClickMarkerTip(*markers.front()), DoubleClickSteps.count(TutorialStep) ? 2 : 1);
        return true;
    }

    bool BeginRoundTrips(bool& made)
    {
        made = true;
        roundTrips_.Begin();
        return roundTrips_.Step(Application::Instance().Now());
    }

    static bool TakeStep(std::deque<ScreenStep>& steps, const Form* top)
    {
        if (steps.empty()) return false;
        const Form* screen = steps.front().screen ? steps.front().screen : &TravelScreenInUse();
        if (top != screen) return false;
        steps.front().gesture();
        steps.pop_front();
        return true;
    }

};

fs::path recordFolder;

void RecordPlaceholder(const std::string& picture, const Rect&)
{
    static std::set<std::string> told;
    if (told.insert(picture).second) AppendLine(recordFolder / PlaceholderRecord, picture);
}
} // namespace

void StartWindowWalk(const fs::path& folder)
{
    recordFolder = folder;
    SetTextOverflowReport([](const std::string& form, const std::string& control, const std::string& text) {
        static std::set<std::string> told;
        const std::string line = Escaped(form) + "\t" + Escaped(control) + "\t" + Escaped(text);
        if (told.insert(line).second) AppendLine(recordFolder / OverflowRecord, line);
    });
    SetPlaceholderObserver(RecordPlaceholder);
    // Made once the screens that its steps name exist.
    SetLoopIdleHook([] {
        static WindowWalk walk{recordFolder};
        walk.Tick();
    });
}
