#include "manual/ManualScenes.h"

#include "combat/CombatScreenService.h"
#include "combat/CombatSetup.h"
#include "combat/CombatState.h"
#include "combat/FleetBattle.h"
#include "combat/SceneEvents.h"
#include "combat/Screen_ShipCombat.h"
#include "combat/Screen_ShipWavesAttacking.h"
#include "crew/CrewCombat.h"
#include "crew/CrewScreenService.h"
#include "crew/Screen_PersonalStatus.h"
#include "crew/Screen_SelectNewAbility.h"
#include "crew/Screen_ShipDataSheet.h"
#include "headless/BoxRecorder.h"
#include "headless/HeadlessCombat.h"
#include "platform/Application.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/ScreenSize.h"
#include "platform/Screenshot.h"
#include "platform/ScriptedEventSource.h"
#include "shell/Screen_Cheats.h"
#include "shell/Screen_Startup.h"
#include "simulation/NewCaptain.h"
#include "state/Abilities.h"
#include "state/Random.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/FactionRecord.h"
#include "state/records/ShipRecord.h"
#include "trade/Screen_GalaxyMap2.h"
#include "trade/Screen_GalaxyTradeScreenMoveable.h"
#include "trade/Screen_GalaxyWindows.h"
#include "trade/Screen_Planet.h"
#include "trade/TradeScreensService.h"
#include "travel/Screen_Travel.h"
#include "travel/TravelScreenService.h"

#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// The desktop of the normal layout, which most players see.
constexpr int DesktopWidth = 1024;
constexpr int DesktopHeight = 768;
// The same captain and galaxy in every build.
constexpr uint64_t ManualSeed = 5;
// The fight the combat pictures show: a gunship against a Dedivez cruiser, and two fleets of
// middling strength.
constexpr int32_t ManualPlayerClass = 6;
constexpr int32_t ManualEnemyClass = 9;
constexpr int32_t ManualEnemyFaction = Fac::Dedivez;
constexpr int32_t ManualFleetStrength = 3;
// Left of this a window lies beyond the right edge of the normal layout's desktop.
constexpr int OffTheDesktop = 4000;
// The marines the captain takes aboard for the boarding.
constexpr int32_t ManualMarines = 8;

// What a scene does to bring its screen up: it either shows the screen and returns, or opens it
// modally, and the stage takes its picture while it waits for the player.
struct Scene {
    const char* name;
    const char* form;
    void (*open)(BoxRecorder& boxes);
    // How the game closes a screen shown modally that its close box does not close.
    void (*close)() = nullptr;
};

Control& AnyPlanetControl() { return *Form6->Label5; }

// In the order they are opened: the planet's services before the fights, which change the ship.
const Scene Scenes[] = {
    {"travel", "Form2", [](BoxRecorder&) {
         DrawSystemView(1, PlayerShip[Ship::System]);
         TravelScreens().RefreshStatusBars();
     }},
    {"planet", "Form6", [](BoxRecorder&) {
         TradeScreens().RefreshPlanetScreen();
         Form6->Show();
     }},
    {"trade", "Form33", [](BoxRecorder&) {
         // As the player opens it, from the travel screen's icon, which also sets the first quantity step.
         Control& icon = *TravelScreenInUse().FindControl("Interface14");
         icon.OnMouseDown(icon, MouseButton::Left, 0, 0);
     }},
    {"galaxy-map", "Form7_Expansion", [](BoxRecorder&) {
         // The prices window open, so that the map shows the known prices of a good, but moved
         // off the desktop: on the normal layout's desktop it would cover the map.
         OpenGalaxyMap();
         Form7_Expansion->Interface3Click(*Form7_Expansion->Label4);  // "Prices"
         Form36->SetPosition(OffTheDesktop, 0);
         Form36->GoodLabelClick(Good::Supplies);
     }},
    {"missions", "Form13", [](BoxRecorder&) { TravelScreens().OpenMissionScreen(); }},
    {"ship-data", "Form39", [](BoxRecorder&) {
         RefreshPlayerShipSheet();
         Form39->Show();
     }},
    {"personal-status", "Form26", [](BoxRecorder&) {
         RefreshPersonalStatus();
         Form26->Show();
     }},
    {"skills", "Form17", [](BoxRecorder&) {
         BuildSkillTree();
         Form17->Show();
     }},
    {"shipyard", "Form19", [](BoxRecorder&) { Form6->SpeedButton3Click(AnyPlanetControl()); }},
    {"equipment", "Form16", [](BoxRecorder&) { Form6->SpeedButton4Click(AnyPlanetControl()); }},
    {"bar", "Form20", [](BoxRecorder&) { Form6->SpeedButton5Click(AnyPlanetControl()); }},
    {"governor", "Form12", [](BoxRecorder&) { Form6->Interface3Click(AnyPlanetControl()); }},
    {"bank", "Form32", [](BoxRecorder&) { Form6->SpeedButton2Click(AnyPlanetControl()); }},
    // A captain who has learned to own factories buys the planet's company with the money the
    // cheat screen gives.
    {"company", "Form31", [](BoxRecorder& boxes) {
         Form30->Interface2Click(AnyPlanetControl());
         PlayerAbilities[Ability::FactoryOwner] = 1;
         boxes.Answer("FMessage2", 1);  // "Buy company?"
         Form6->Label8Click(AnyPlanetControl());
     }},
    {"combat", "Form15", [](BoxRecorder&) {
         ReadyPlayerShipForCombat(ManualPlayerClass);
         StartShipCombat(ManualEnemyClass, ManualEnemyFaction, EnemyKind::Military, 0);
         // The picture shows a fight in an asteroid field whatever the set-up drew, so that its
         // special event can be pointed at.
         CombatEvent[CombatEv::InForce] = 1;
         CombatEvent[CombatEv::Type] = CombatEventType::Asteroids;
         ApplySceneEventEffects();
         CombatScreens().RefreshCombatScreen();
         Form15->Show();
     }},
    {"fleet-battle", "Form28", [](BoxRecorder&) {
         StartFleetBattle(ManualFleetStrength, ManualEnemyFaction, ManualFleetStrength, FleetBattleKind::Plain);
         CombatScreens().RefreshFleetBattle();
         Form28->Show();
     }},
    {"crew-combat", "Form22",
     [](BoxRecorder&) {
         PlayerShip[Ship::Marines] = ManualMarines;
         PrepareBoardingFight();
         CrewDecisionsInForce().fightCrewCombat();
     },
     CloseCrewCombatScreen},
};

const Scene* FindScene(const std::string& name)
{
    for (const Scene& scene : Scenes)
        if (name == scene.name) return &scene;
    return nullptr;
}

// A home of its own for the run, so that no player's settings change what the pictures show.
class ScratchHome {
public:
    ScratchHome()
    {
        std::string pattern = (fs::temp_directory_path() / "vizizide5-manual-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
        path_ = pattern;
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR"})
            setenv(variable, path_.c_str(), 1);
    }
    ~ScratchHome()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;

private:
    fs::path path_;
};

} // namespace

const std::vector<std::string>& ManualSceneNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Scene& scene : Scenes) all.push_back(scene.name);
        return all;
    }();
    return names;
}

void StartManualGame()
{
    SeedRandom(ManualSeed);
    const DataFileStatus status = StartNewGameHeadless({.name = "Mara Lind", .portrait = 2, .gender = 2});
    if (!status.Ok()) throw std::runtime_error(status.error);
}

struct ManualStage::Impl {
    ScratchHome home;
    ScriptedEventSource script;
    BoxRecorder boxes{script};

    Impl()
    {
        OverrideScreenSize(DesktopWidth, DesktopHeight);
        Application::Instance().SetDesktopSize(DesktopWidth, DesktopHeight);
        CreateScreens();
        StartUp();
        StartManualGame();
        PlaySoundEffects = 0;
        PlayMusic = 0;
        TravelScreenInUse().Show();
    }

    // The form as it lies on the desktop, with whatever lies over it, as the player first sees it:
    // no caret in a name field that took the focus when the form showed, and a name longer than its
    // field shown from its start.
    static SceneShot Take(Form& form)
    {
        form.SetFocus(nullptr);
        std::vector<Control*> pending(form.Controls().begin(), form.Controls().end());
        while (!pending.empty()) {
            Control* control = pending.back();
            pending.pop_back();
            pending.insert(pending.end(), control->Children().begin(), control->Children().end());
            if (auto* field = dynamic_cast<Edit*>(control)) field->SetCaretPosition(0);
        }
        const Rect area = form.ScreenRect();
        OffscreenScreen screen;
        screen.Draw();
        return {screen.Copy(area), area};
    }

    // Opens the scene; the screen's picture is taken while it waits for the player when it is shown
    // modally, or once the scene has shown it. Every window the scene showed is hidden afterwards.
    void Open(const Scene& scene, const Shooter& shoot)
    {
        Form* form = Application::Instance().FindForm(scene.form);
        if (!form) throw std::runtime_error("the scene " + std::string(scene.name) + " names no form " + scene.form);
        std::set<Form*> shownBefore;
        for (Form* any : Application::Instance().Forms())
            if (any->Visible()) shownBefore.insert(any);

        bool shot = false;
        const ScriptedEventSource::IdlePolicy answerBoxes = script.GetIdlePolicy();
        script.SetIdlePolicy([&](ScriptedEventSource& source) {
            Form* waiting = Application::Instance().TopModalForm();
            if (waiting == form && !shot) {
                shoot(scene.name, *form, Take(*form));
                shot = true;
            }
            if (answerBoxes(source)) return true;
            if (!waiting) return false;
            if (waiting == form && scene.close)
                source.Call(scene.close);
            else
                source.Call([waiting] { waiting->Close(); });
            return true;
        });
        scene.open(boxes);
        script.SetIdlePolicy(answerBoxes);
        if (!shot && form->Visible()) {
            shoot(scene.name, *form, Take(*form));
            shot = true;
        }
        if (!shot) throw std::runtime_error("the screen of the scene " + std::string(scene.name) + " did not show");
        for (Form* any : Application::Instance().Forms())
            if (any->Visible() && !shownBefore.count(any)) any->Hide();
    }
};

ManualStage::ManualStage() : impl_(std::make_unique<Impl>()) {}
ManualStage::~ManualStage() = default;

void ManualStage::ShowScenes(const std::vector<std::string>& wanted, const Shooter& shoot)
{
    for (const std::string& name : wanted)
        if (!FindScene(name)) throw std::runtime_error("the manual asks for an unknown screen picture: " + name);
    for (const Scene& scene : Scenes)
        if (std::find(wanted.begin(), wanted.end(), scene.name) != wanted.end()) impl_->Open(scene, shoot);
}
