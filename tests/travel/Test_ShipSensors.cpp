// The ship sensors: the blips of the ships in the system, their scans, the answers to a hail and
// an attack with what the attacked ship's end brings. Fights are decided by a stand-in, but for one
// played on the combat screen under the mission status window.
#include "combat/CombatScreenService.h"
#include "travel/TravelScreenTestSupport.h"

#include "combat/CombatSetup.h"
#include "combat/CombatState.h"
#include "combat/Screen_ShipCombat.h"
#include "combat/Screen_TargetShip.h"
#include "combat/TurnRules.h"
#include "headless/HeadlessCombat.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Screenshot.h"
#include "platform/Shape.h"
#include "platform/Timer.h"
#include "shell/Screen_Message3.h"
#include "shell/Screen_MessageBoxBase.h"
#include "shell/Screen_StartMenu.h"
#include "simulation/MissionBriefings.h"
#include "simulation/MissionKinds.h"
#include "simulation/NewCaptain.h"
#include "state/Abilities.h"
#include "state/GameData_Character.h"
#include "state/GameData_Ships.h"
#include "state/GameData_Skills.h"
#include "state/Money.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/LocationRecord.h"
#include "state/records/MissionRecord.h"
#include "state/records/PlayerRecord.h"
#include "state/records/RadarContactRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SpawnRecord.h"
#include "state/records/SystemRecord.h"
#include "support/Screenshots.h"
#include "trade/Screen_MissionScreenMoveable.h"
#include "travel/Screen_Radar.h"
#include "travel/Screen_Travel.h"
#include "travel/SensorHail.h"
#include "travel/SensorScan.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace {

// A fixed assumption, not a value read from the new game: the rank in the greetings, the wars and
// the criminal flags of the tests below all rest on the captain of a default new game belonging to
// this faction.
constexpr int32_t PlayerFaction = Fac::Federation;
constexpr int MissionsIcon = 4;
constexpr int SensorsIcon = 5;

// Tries the classes upwards from 1 and returns the first of the wanted role and size whose
// Formation value is 0, so the same class comes back on every call. The result 0 means that none
// fits; it is no class, and callers that go on with it would place a contact of class 0.
int32_t FindShipClass(int32_t role, int32_t size)
{
    for (int32_t c = 1; c <= LastShipClass; ++c)
        if (GetShipClassValue(c, ShipAttr::Role) == role && GetShipSizeClass(c) == size &&
            GetShipClassValue(c, ShipAttr::Formation) == 0)
            return c;
    return 0;
}

// A seed whose first draw of Random(n) gives `value`, so that a test can pick one answer of many.
uint64_t SeedForFirstDraw(int32_t n, std::function<bool(int32_t)> wanted)
{
    // Seeds are tried from 1 upwards without an end, so `wanted` must accept at least one value
    // that Random(n) can give, or the test hangs. On return the generator has already made the
    // matching draw, hence callers pass the result to SeedRandom again before running what they
    // test.
    for (uint64_t seed = 1;; ++seed) {
        SeedRandom(seed);
        if (wanted(Random(n))) return seed;
    }
}

class ShipSensors : public TravelScreenTest {
protected:
    TForm2* travel = nullptr;
    int32_t system = 0;

    void SetUp() override
    {
        TravelScreenTest::SetUp();
        const auto [width, height] = Screen();
        travel = &StartOn(width, height);
        // Wraps whichever idle policy the script holds at this moment, so it has to come after the
        // base set-up; a policy set later must in turn keep and call this one, as the fight on the
        // combat screen does.
        FollowBoxesWithSteps();
        // A fatal failure here ends the set-up, and GoogleTest then leaves out the test body, so
        // no test goes on without a game. The lines below overwrite what the new game has filled
        // in and would be undone if they came before it.
        ASSERT_TRUE(StartNewGameHeadless({}).Ok());
        system = PlayerShip[Ship::System];
        for (TDataRow& contact : RadarContacts) contact.fill(0);
        // With no criminal flag and no war left from the new game, a ship's answer depends only on
        // what the test sets. Both are kept in each faction's own row, so the inner loop clears
        // the war flag towards every faction.
        for (TDataRow& faction : Factions) {
            faction[Fac::CriminalFlag] = 0;
            for (int32_t f = 0; f <= LastFaction; ++f) faction[Fac::AtWar(f)] = 0;
        }
        std::fill(std::begin(PlayerAbilities), std::end(PlayerAbilities), 0);
        ActiveMission.fill(0);
        StarSystems[system][Sys::Sieged] = 0;
        // Any kind but the pirate hideout would do for most tests, since the sensors refuse to
        // open at a hideout.
        Locations[system][PlayerShip[Ship::Location]][Loc::Kind] = 1;
        // The day an attack costs may otherwise bring the alien story's first news between the
        // sensors' own boxes, on one unseeded run in many.
        AlienStoryLineAvailable = 0;
    }
    // Called from SetUp and not from a constructor, so the override of a derived fixture is in
    // force when the travel screen is built. The layout tests rely on this to run on other screen
    // sizes.
    virtual std::pair<int, int> Screen() const { return {1024, 768}; }
    void TearDown() override
    {
        encounters.reset();
        TravelScreenTest::TearDown();
    }

    // Steps for the sensors screen once the boxes before them are answered, and a look at the
    // game as each box shows (before the day that an attack costs has passed).
    std::deque<std::function<void(ScriptedEventSource&)>> afterBoxes;
    // Called on idle while a message box is on top and before that box is answered. One box may be
    // seen more than once, so a hook that collects or copies something has to allow for repeats.
    std::function<void()> onBox;
    void FollowBoxesWithSteps()
    {
        // The former policy is captured before the new one replaces it. It has the first say: as
        // long as it finds a box to answer, no step is played. After that each idle call plays one
        // step from the front of the queue, and false reports that nothing is left to do.
        script.SetIdlePolicy([this, answerBox = script.GetIdlePolicy()](ScriptedEventSource& source) {
            const bool box = dynamic_cast<MessageBoxForm*>(Application::Instance().TopModalForm()) != nullptr;
            if (box && onBox) onBox();
            if (answerBox(source)) return true;
            if (afterBoxes.empty()) return false;
            afterBoxes.front()(source);
            afterBoxes.pop_front();
            return true;
        });
    }
    // Queues a click on the sensors form that must wait for a box to be answered. A click put in
    // the script directly would be due while the box still covers the sensors. Steps run in the
    // order in which they were queued.
    void ThenClick(const std::string& control)
    {
        afterBoxes.push_back([control](ScriptedEventSource& source) { source.Click("Form14", control); });
    }

    // Five more ships than the sensors may track keep the day after an attack from bringing a new
    // ship into the attacked one's slot.
    static void CrowdTheScope()
    {
        // Takes slots 1 to 5. The sensors open with the highest occupied slot selected, so a test
        // that puts its own contact in a higher slot, such as 7 or 10, finds it selected without
        // clicking its blip.
        for (int32_t slot = 1; slot <= 5; ++slot) Contact(slot, Radar::KindPirate, Fac::Pirates, FindShipClass(MilitaryRole, 1));
    }

    // War is stored once in each side's row. Setting both keeps the two rows in agreement,
    // whichever side the code under test asks.
    static void SetWar(int32_t a, int32_t b)
    {
        Factions[a][Fac::AtWar(b)] = 1;
        Factions[b][Fac::AtWar(a)] = 1;
    }

    // Fills the slot anew, so marks of an earlier use such as Hailed or MissionTarget are gone and
    // one slot can serve a whole table of cases. The reference returned is the live row in
    // RadarContacts, which lets a caller add a field, for example Level or MissionTarget, after
    // the common ones.
    static TDataRow& Contact(int32_t slot, int32_t kind, int32_t faction, int32_t shipClass, int32_t speciality = 1)
    {
        TDataRow& row = RadarContacts[slot];
        row.fill(0);
        row[Radar::Present] = 1;
        row[Radar::Kind] = kind;
        row[Radar::Faction] = faction;
        row[Radar::ShipClass] = shipClass;
        row[Radar::Speciality] = speciality;
        row[Radar::DaysLeft] = 5;
        return row;
    }

    // Calls the icon's handler directly. The sensors open, run and close within this call, so the
    // script and the later steps must be queued before it, and the results can be checked on the
    // line after it.
    void PressSensorsIcon() { travel->TravelIcon[SensorsIcon]->OnMouseDown(*travel->TravelIcon[SensorsIcon], MouseButton::Left, 1, 1); }

    // The fight ends with the enemy gone (destroyed) or still there; what it saw is kept.
    struct Fight {
        bool happened = false;
        TDataRow enemy{};
        TDataRow player{};
        // Taken during the fight because AttackedRadarContact is back at 0 once the attack is
        // over.
        int32_t attacked = 0;
        std::string shipLine;
    };
    Fight fight;
    std::optional<EncounterStandIn> encounters;
    void DecideFights(bool enemyGone, bool playerLost = false, std::function<void()> afterwards = {})
    {
        encounters.emplace([this, enemyGone, playerLost, afterwards](const EncounterAnnouncement& a) {
            fight.happened = true;
            // Both ships are copied before the outcome is written below, so `fight` shows them as
            // the combat set-up left them.
            fight.enemy = EnemyShip;
            fight.player = PlayerShip;
            fight.attacked = AttackedRadarContact;
            fight.shipLine = a.shipLine;
            EnemyShip[Ship::InPlay] = enemyGone ? 0 : 1;
            if (playerLost) PlayerShip[Ship::InPlay] = 0;
            // Runs last, after the outcome is set. A seed placed here therefore governs the first
            // draw that the attack makes once the fight is over.
            if (afterwards) afterwards();
        });
    }
};

TEST_F(ShipSensors, OpeningSelectsTheLastContactAndColoursTheBlipsByFaction)
{
    SetWar(PlayerFaction, Fac::OuterRim);
    const int32_t fighter = FindShipClass(MilitaryRole, 1);
    Contact(2, Radar::KindPirate, Fac::Pirates, fighter);
    Contact(5, Radar::KindMilitary, PlayerFaction, fighter);
    Contact(7, Radar::KindMilitary, Fac::OuterRim, fighter);
    Contact(8, Radar::KindMilitary, Fac::Coalition, fighter);
    // Slot 8 keeps all its other fields and loses only Present. As it is the highest slot,
    // selecting 7 on opening shows that the sensors go by Present and not by leftover data.
    RadarContacts[8][Radar::Present] = 0;

    struct Seen {
        int32_t selected;
        Color blip2, blip5, blip7;
        bool blip1Shown, blip8Shown, timerOn;
    };
    std::vector<Seen> seen;
    // Takes the state down while the sensors are open, because closing them clears the selection
    // and stops the timer. It is used twice: on opening, and after the click on blip 2.
    auto look = [&seen] {
        const TForm14& f = *Form14;
        seen.push_back({f.Label1->Tag, f.RadarBlip[2]->BrushColor(), f.RadarBlip[5]->BrushColor(),
                        f.RadarBlip[7]->BrushColor(), f.RadarBlip[1]->Visible(), f.RadarBlip[8]->Visible(),
                        f.Timer1->Enabled()});
    };
    script.Call(look)
        .Call([] {
            SaveScreenshot(CaptureForm(*Form14), "travel_ship_sensors");
        })
        .Click("Form14", "RadarBlip2")
        .Call(look)
        .Click("Form14", "Label9");
    PressSensorsIcon();

    // The numbers are in blue-green-red order with red in the lowest byte: 0x0000FF is pure red,
    // 0x00FFFF is red and green together and so yellow, and 0xFF8D1C has blue 255, green 141 and
    // red 28.
    const Color red = Color::FromBgr(0x0000FF), blue = Color::FromBgr(0xFF8D1C), yellow = Color::FromBgr(0x00FFFF);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].selected, 7);
    EXPECT_EQ(seen[0].blip2.Rgb(), red.Rgb());
    EXPECT_EQ(seen[0].blip5.Rgb(), blue.Rgb());
    EXPECT_EQ(seen[0].blip7.Rgb(), yellow.Rgb());
    EXPECT_FALSE(seen[0].blip1Shown);
    EXPECT_FALSE(seen[0].blip8Shown);
    EXPECT_TRUE(seen[0].timerOn);
    // The selected blip is yellow whatever its faction, which hides its own colour. Blip 7 was
    // selected at first, so only after the selection moves to 2 does its red for an enemy show,
    // while the pirate's red gives way to yellow.
    EXPECT_EQ(seen[1].selected, 2);
    EXPECT_EQ(seen[1].blip2.Rgb(), yellow.Rgb());
    EXPECT_EQ(seen[1].blip7.Rgb(), red.Rgb()) << "at war with the player's faction";
    EXPECT_FALSE(Form14->Visible());
    EXPECT_EQ(Form14->Label1->Tag, 0) << "closing clears the selection";
    EXPECT_FALSE(Form14->Timer1->Enabled());
    EXPECT_EQ(boxes.Count(), 0u);

    // In this mode the captions say in words what the colours say. Contact 5 is the own faction's
    // ship, but being selected comes first, so it reads as the selected blip; the pirate and the
    // ship at war both read as enemies. The empty slot 8 gets no caption.
    BlindMode = 1;
    ShowScannedShip(5);
    EXPECT_TRUE(Form14->BlindCompatibility_Label[2]->Visible());
    EXPECT_EQ(Form14->BlindCompatibility_Label[2]->Caption(), "Enemy blip");
    EXPECT_EQ(Form14->BlindCompatibility_Label[5]->Caption(), "Selected blip");
    EXPECT_EQ(Form14->BlindCompatibility_Label[7]->Caption(), "Enemy blip");
    EXPECT_FALSE(Form14->BlindCompatibility_Label[8]->Visible());
}

TEST_F(ShipSensors, TheIconRefusesAtAPirateHideoutAndWithoutShips)
{
    // Pressed with no contact at all, for the first refusal. The ship is then added before the
    // second press, so that the hideout is the only reason left to refuse.
    PressSensorsIcon();
    Contact(3, Radar::KindCivilian, PlayerFaction, FindShipClass(CivilianRole, 2));
    Locations[system][PlayerShip[Ship::Location]][Loc::Kind] = Loc::KindPirateHideout;
    PressSensorsIcon();
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(boxes[0].text, "You cannot detect any ships. You should wait some time.");
    EXPECT_EQ(boxes[1].text, "The use of ship sensors makes everyone know about your presence - not a wise thing to do "
                             "nearby a pirate base!");
    EXPECT_FALSE(Form14->Visible());
}

TEST_F(ShipSensors, ButtonsLightUnderThePointerAndTheTimerTicksSilentlyThirtyTimes)
{
    // The form is used without being opened: the handlers are called directly, so neither the
    // script nor a modal loop takes part.
    TForm14& f = *Form14;
    f.Label8->OnMouseMove(*f.Label8, 1, 1);
    EXPECT_EQ(f.RadarHoverState, 2);
    EXPECT_EQ(f.Interface7->PictureName(), "RadarScreen_07_ON.jpg");
    // Moving on to the next button has to put out the one before it. RadarHoverState holds a
    // single number for the lit button, so two of them lit at once would leave one that nothing
    // puts out.
    f.Interface8->OnMouseMove(*f.Interface8, 1, 1);
    EXPECT_EQ(f.RadarHoverState, 3);
    EXPECT_EQ(f.Interface7->PictureName(), "RadarScreen_07.jpg");
    EXPECT_EQ(f.Interface8->PictureName(), "RadarScreen_08_ON.jpg");

    f.Timer1->Tag = 0;
    f.Timer1->SetEnabled(true);
    // Tag counts the ticks. The limit of 40 lies above the 30 expected, so a timer that does not
    // stop itself ends as a failed check and not as an endless loop.
    for (int tick = 1; tick <= 40 && f.Timer1->Enabled(); ++tick) f.Timer1Timer();
    EXPECT_EQ(f.Timer1->Tag, 30);
    EXPECT_FALSE(f.Timer1->Enabled());
}

TEST_F(ShipSensors, AScanNamesTheShipAndItsSpeciality)
{
    const int32_t destroyer = FindShipClass(MilitaryRole, 3);
    const int32_t freighter = FindShipClass(CivilianRole, 3);
    const int32_t bounty = GetShipBounty(destroyer);
    const std::string federation = FactionNames[PlayerFaction][Fac::TextShortName];
    const std::string pirates = FactionNames[Fac::Pirates][Fac::TextShortName];
    // The same speciality number means different things for different kinds of ship: 2 is a VIP
    // worth three times the bounty on a civilian ship, but a wanted man worth twice the bounty on
    // a pirate. The table therefore goes by kind and speciality together.
    const struct {
        int32_t kind, faction, shipClass, speciality;
        std::string nameLine, speciality_line;
    } cases[] = {
        {Radar::KindMilitary, PlayerFaction, destroyer, 1, federation + " " + GetShipClassName(destroyer) + " (Destroyer)", "-"},
        {Radar::KindCivilian, PlayerFaction, freighter, 2, federation + " " + GetShipClassName(freighter) + " (Transporter)",
         "Capture the VIP alive for a ransom of at least $ " + FormatMoney(GetShipBounty(freighter) * 3) + "."},
        {Radar::KindMilitary, PlayerFaction, destroyer, 3, federation + " " + GetShipClassName(destroyer) + " (Destroyer)",
         "The destruction of this target could influence the war."},
        {Radar::KindPirate, Fac::Pirates, destroyer, 1, pirates + " " + GetShipClassName(destroyer) + " (Destroyer)",
         "There is a bounty of $ " + FormatMoney(bounty) + " for the destruction of this vessel"},
        {Radar::KindPirate, Fac::Pirates, destroyer, 2, pirates + " " + GetShipClassName(destroyer) + " (Destroyer)",
         "Take him out for a ransom of at least $ " + FormatMoney(bounty * 2) + ". Dead or alive."},
    };
    for (const auto& c : cases) {
        Contact(4, c.kind, c.faction, c.shipClass, c.speciality);
        const ContactScan scan = ScanContact(4);
        EXPECT_EQ(scan.nameLine, c.nameLine);
        EXPECT_EQ(scan.speciality, c.speciality_line) << c.nameLine;
        EXPECT_FALSE(scan.description.empty()) << c.nameLine;
        EXPECT_EQ(scan.scene, GetFactionShipPicture(c.shipClass, c.faction) + "_scene.jpg");
    }

    // A hidden base is a contact with a special value in the ship class field, so the scan must
    // recognise it before it looks for the class of a ship. The search from position 0 compares
    // only the start of the text, as the rest may vary.
    Contact(4, Radar::KindMilitary, Fac::OuterRim, Radar::HiddenBaseClass, Radar::WarTarget);
    EXPECT_EQ(ScanContact(4).description.rfind("Your scanners pick up the signature of a hidden enemy base", 0), 0u);

    ActiveMission[Mission::Present] = 1;
    ActiveMission[Mission::Kind] = MissionKind::Bounty;
    ActiveMission[Mission::TargetSystem] = system;
    // The contact is a wanted pirate, whose speciality line would name a ransom, as in the table
    // above. The mission mark takes precedence and replaces that line, and the nickname takes the
    // place of the faction in the name line.
    Contact(4, Radar::KindPirate, Fac::Pirates, destroyer, 2)[Radar::MissionTarget] = 1;
    const ContactScan target = ScanContact(4);
    const std::string nickname = GetBountyTargetName(BriefingMode::ActiveMission, system, 0);
    EXPECT_EQ(target.nameLine, nickname + " (" + GetShipClassName(destroyer) + ")");
    EXPECT_NE(target.description.find(nickname), std::string::npos) << target.description;
    EXPECT_EQ(target.speciality, "This is your mission target! Go get him!");
}

TEST_F(ShipSensors, EachKindOfShipAnswersAHailByHowItsFactionStands)
{
    const int32_t fighter = FindShipClass(MilitaryRole, 1);
    const std::string& outerRim = FactionNames[Fac::OuterRim][Fac::TextLongName];
    const std::string greeting = "\"" + GetRankName(PlayerFaction, Player[PlayerF::Rank]) + " " + PlayerName +
                                 "! How can we assist you, Sir?";
    // Each row changes only what its answer depends on, in setUp. The texts are put together from
    // the game's own names and rank, so they follow the data, while the wording around them is
    // fixed.
    const struct {
        const char* name;
        int32_t kind, faction;
        std::function<void()> setUp;
        std::string picture, text;
    } cases[] = {
        {"trader at war", Radar::KindCivilian, Fac::OuterRim, [] { SetWar(PlayerFaction, Fac::OuterRim); }, "Trader.jpg",
         "You do not get a response, but you catch up a distress call from the target calling reinforcements."},
        {"flagging Dedivez trader", Radar::KindCivilian, Fac::Dedivez, [] { Factions[Fac::Dedivez][Fac::CriminalFlag] = 9; },
         "Dedivez_Crewman.jpg", "You do not get a response, but the ship starts his engines and tries to get away from you."},
        {"trader asked for a clue", Radar::KindCivilian, PlayerFaction,
         [this] {
             // The mission alone makes the player ask for a clue. The set-up cleared all
             // abilities, so the lack of intelligence decides the answer; with that ability, the
             // clue test below gets a clue.
             ActiveMission[Mission::Present] = 1;
             ActiveMission[Mission::Kind] = MissionKind::Bounty;
             ActiveMission[Mission::TargetSystem] = system;
         },
         "Trader.jpg",
         "You try to get some information regarding the whereabouts of your bounty target, but the captain of the other "
         "ship does not seem to want to help you (you need the skill \"intelligence\" from the bounty-hunter profession)."},
        {"military at war", Radar::KindMilitary, Fac::OuterRim, [] { SetWar(PlayerFaction, Fac::OuterRim); }, "Fedpilot1.jpg",
         "You are at war with the " + outerRim + " and as you expected you do not get a response from the vessel."},
        {"military flagging", Radar::KindMilitary, Fac::OuterRim, [] { Factions[Fac::OuterRim][Fac::CriminalFlag] = 3; },
         "Fedpilot1.jpg", "You are a known criminal in the " + outerRim + " and you do not want to attract unwanted attention."},
        {"foreign military", Radar::KindMilitary, Fac::OuterRim, [] {}, "Fedpilot1.jpg",
         "You do not get a response from the foreign military ship."},
        {"own military at peace", Radar::KindMilitary, PlayerFaction, [] {}, "Fedpilot1.jpg",
         greeting + " Right now we are at peace with all other factions, but I am sure this won\u00b4t be for long.\""},
        {"own military at war", Radar::KindMilitary, PlayerFaction,
         [] {
             // Three enemies show how the list is joined: a comma after the first, \"and\" before
             // the last. The names are expected in the order of the faction numbers 2, 3 and 4.
             SetWar(PlayerFaction, Fac::OuterRim);
             SetWar(PlayerFaction, Fac::Coalition);
             SetWar(PlayerFaction, Fac::Dedivez);
         },
         "Fedpilot1.jpg",
         greeting + " Please be careful. We are at war with the " + FactionNames[2][Fac::TextShortName] + ", " +
             FactionNames[3][Fac::TextShortName] + " and the " + FactionNames[4][Fac::TextShortName] + "\""},
        {"own military with one enemy", Radar::KindMilitary, PlayerFaction, [] { SetWar(PlayerFaction, Fac::OuterRim); },
         "Fedpilot1.jpg",
         greeting + " Please be careful. We are at war with the " + FactionNames[2][Fac::TextShortName] + "\""},
        {"pirate to an honest captain", Radar::KindPirate, Fac::Pirates, [] {}, "PiratePilot.jpg",
         "You do not get a response."},
        {"pirate to a criminal", Radar::KindPirate, Fac::Pirates,
         [this] {
             // A flag in a single faction is enough for the pirates to see a fellow criminal. With
             // every location marked as revealed there is no hideout left to tell of, so only
             // gossip remains.
             Factions[Fac::Coalition][Fac::CriminalFlag] = 40;
             for (TDataRow& location : Locations[system]) location[Loc::HideoutRevealed] = 1;
         },
         "PiratePilot.jpg", "You exchange some gossip with the fellow pirate."},
    };
    const TDataRow factions[FactionSlots] = {Factions[0], Factions[1], Factions[2], Factions[3],
                                             Factions[4], Factions[5], Factions[6]};
    for (const auto& c : cases) {
        // Wars and flags would add up from case to case, so the factions are put back before each
        // set-up. The mission is cleared for the same reason, as it would change a later trader's
        // answer. The revealed locations are not put back; the last case is the one that sets
        // them.
        std::copy(std::begin(factions), std::end(factions), std::begin(Factions));
        ActiveMission.fill(0);
        c.setUp();
        Contact(6, c.kind, c.faction, fighter);
        boxes.Clear();
        HailContact(6);
        ASSERT_EQ(boxes.Count(), 1u) << c.name;
        EXPECT_EQ(boxes[0].topic, "Communicating") << c.name;
        EXPECT_EQ(boxes[0].picture, c.picture) << c.name;
        EXPECT_EQ(boxes[0].text, c.text) << c.name;
        EXPECT_EQ(RadarContacts[6][Radar::Hailed], 1) << c.name;
    }

    // The contact still carries the Hailed mark of the last case. A second hail must only say so
    // and leave the whole row as it was, hence the comparison with a full copy.
    const TDataRow contact = RadarContacts[6];
    HailContact(6);
    EXPECT_EQ(boxes.Topics().back(), "N/A");
    EXPECT_EQ(boxes.Boxes().back().text, "You have already communicated with this vessel.");
    EXPECT_EQ(RadarContacts[6], contact);
}

TEST_F(ShipSensors, HailsCanGiveAClueAHideoutOrAHiddenTreasure)
{
    const int32_t fighter = FindShipClass(MilitaryRole, 1);
    ActiveMission[Mission::Present] = 1;
    ActiveMission[Mission::Kind] = MissionKind::Abduction;
    ActiveMission[Mission::TargetSystem] = system;
    ActiveMission[Mission::Clues] = 4;
    PlayerAbilities[Ability::Intelligence] = 1;
    // The clue does not depend on goodwill: this is a foreign military ship, which gives no
    // response in the table above, and intelligence still brings the count from 4 to 5.
    Contact(1, Radar::KindMilitary, Fac::OuterRim, fighter);
    HailContact(1);
    EXPECT_EQ(ActiveMission[Mission::Clues], 5);

    // A pirate tells a criminal of the hideout hidden here.
    int hideout = 0;
    // Looks for a location that does not exist yet, because revealing a hideout also has to bring
    // it into being: Exists must turn from 0 to 1 together with HideoutRevealed. The check after
    // the loop stops the test if the system has no free location.
    for (int l = 1; l <= LastLocation && hideout == 0; ++l)
        if (Locations[system][l][Loc::Exists] == 0) hideout = l;
    ASSERT_GT(hideout, 0);
    Locations[system][hideout][Loc::Kind] = Loc::KindPirateHideout;
    Locations[system][hideout][Loc::HideoutRevealed] = 0;
    Factions[Fac::Federation][Fac::CriminalFlag] = 20;
    const int32_t tips = Player[PlayerF::HideoutTips];
    Contact(2, Radar::KindPirate, Fac::Pirates, fighter);
    HailContact(2);
    EXPECT_EQ(boxes.Boxes().back().text,
              "While exchanging some gossip, the pirate captain gives you the coordinates of a pirate hideout in this system.");
    EXPECT_EQ(Player[PlayerF::HideoutTips], tips + 1);
    EXPECT_EQ(Locations[system][hideout][Loc::Exists], 1);
    EXPECT_EQ(Locations[system][hideout][Loc::HideoutRevealed], 1);

    // A trader's hidden treasure takes the first hidden location's place, but not while the ship
    // sits there: then it goes to another free place.
    ActiveMission.fill(0);
    // The flag that opened the pirate's mouth is taken away again, so that the trader meets an
    // honest captain. The mission is gone too, or he would be asked for a clue instead.
    Factions[Fac::Federation][Fac::CriminalFlag] = 0;
    for (int slot = 1; slot <= LastSpawn; ++slot) Spawns[system][slot].fill(0);
    for (bool shipAtFirst : {false, true}) {
        Spawns[system][1][Spawn::Present] = 1;
        Spawns[system][1][Spawn::Type] = Spawn::Lifepod;
        // A negative location stands for a hidden spawn slot, so -1 is slot 1, while 1 is an
        // ordinary location. In the first pass the ship is elsewhere and the treasure may replace
        // the lifepod in slot 1; in the second it must not, since the ship is there.
        PlayerShip[Ship::Location] = shipAtFirst ? -1 : 1;
        Contact(3, Radar::KindCivilian, PlayerFaction, FindShipClass(CivilianRole, 2));
        // The treasure is one of several possible answers. The draw from 12 must give 11 for it,
        // and the generator has to be seeded again because the search has used up that first draw.
        SeedRandom(SeedForFirstDraw(12, [](int32_t r) { return r == 11; }));
        HailContact(3);
        EXPECT_EQ(boxes.Boxes().back().text,
                  "Talking to the captain you get to know the location of a hidden treasure in this system.");
        int treasures = 0;
        for (int slot = 1; slot <= LastSpawn; ++slot)
            if (Spawns[system][slot][Spawn::Present] == 1 && Spawns[system][slot][Spawn::Type] == Spawn::Treasure)
                ++treasures;
        EXPECT_EQ(treasures, 1) << "ship at the first: " << shipAtFirst;
        // Expects the lifepod in slot 1 only in the pass where the ship sits there. With the count
        // of one above, this places the treasure: in slot 1 in the first pass, in a higher slot in
        // the second.
        EXPECT_EQ(Spawns[system][1][Spawn::Present] == 1 && Spawns[system][1][Spawn::Type] == Spawn::Lifepod, shipAtFirst);
        // Clears the treasure of this pass so that the next count starts from none. Slot 1 is left
        // out because the start of the loop writes it anew.
        for (int slot = 2; slot <= LastSpawn; ++slot) Spawns[system][slot].fill(0);
    }
}

TEST_F(ShipSensors, APlayerReadsHailsAndAttacksAContactAtItsLevel)
{
    SetWar(PlayerFaction, Fac::OuterRim);
    const int32_t fighter = FindShipClass(MilitaryRole, 1);
    CrowdTheScope();
    TDataRow& contact = Contact(10, Radar::KindMilitary, Fac::OuterRim, fighter);
    // Set through the live row after the common fields. The level is checked indirectly, by
    // building the same enemy at level 2 at the end of the test.
    contact[Radar::Level] = 2;
    DecideFights(false);
    const int32_t day = GameDate;
    // Seeded just before the press. The comparison at the end holds only while the opening, the
    // hail and the attack draw nothing before the enemy is set up; a new draw on that path would
    // change the enemy and fail the test.
    SeedRandom(77);
    std::string read;
    // The caption is read and the hail clicked from the script, but the attack waits in
    // afterBoxes, since the hail brings up a box that must be answered first.
    script.Call([&read] { read = Form14->Label1->Caption(); }).Click("Form14", "Label8");
    ThenClick("Label6");
    PressSensorsIcon();

    EXPECT_EQ(read, FactionNames[Fac::OuterRim][Fac::TextShortName] + " " + GetShipClassName(fighter) + " (Fighter)");
    ASSERT_TRUE(fight.happened);
    EXPECT_EQ(fight.attacked, 10);
    EXPECT_EQ(fight.shipLine, FactionNames[Fac::OuterRim][Fac::TextShortName] + " " + GetShipClassName(fighter));
    EXPECT_EQ(boxes.Topics(), std::vector<std::string>{"Communicating"});
    EXPECT_FALSE(Form14->Visible()) << "the attack closes the sensors";
    EXPECT_EQ(AttackedRadarContact, 0);
    EXPECT_EQ(RadarContacts[10][Radar::Present], 0) << "the attacked ship leaves the scope";
    EXPECT_EQ(GameDate, day + 1) << "an attack costs a day";

    // The same set-up as the contact's own fields ask for, from the same draws.
    SeedRandom(77);
    // The attack has reset both values, so they are put back to give StartShipCombat the same
    // state as during the attack. They have to be in place before the call, while the seed on the
    // line above makes its draws the same.
    AttackedRadarContact = 10;
    RadarContacts[10][Radar::Present] = 1;
    StartShipCombat(fighter, Fac::OuterRim, Radar::KindMilitary, 2);
    AttackedRadarContact = 0;
    EXPECT_EQ(fight.enemy, EnemyShip);
}

TEST_F(ShipSensors, ABiggerShipIsAttackedOnlyWhenThePlayerDares)
{
    const int32_t battleship = FindShipClass(MilitaryRole, 5);
    ASSERT_GT(battleship, 0);
    // The only contact, so it is selected on opening. Its size is 5, well above that of the new
    // captain's ship, which is what brings up the question before the attack.
    Contact(9, Radar::KindPirate, Fac::Pirates, battleship);
    DecideFights(false);
    const int32_t day = GameDate;
    script.Click("Form14", "Label6");
    // Runs once the danger question has been answered without an attack. The sensors must still be
    // open with their timer going again, and the step then closes them, as nothing else in this
    // test does.
    afterBoxes.push_back([](ScriptedEventSource& source) {
        EXPECT_TRUE(Form14->Timer1->Enabled());
        source.Click("Form14", "Label9");
    });
    PressSensorsIcon();
    EXPECT_FALSE(fight.happened);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].topic, "Danger!");
    EXPECT_EQ(RadarContacts[9][Radar::Present], 1);
    EXPECT_EQ(GameDate, day);
}

TEST_F(ShipSensors, LosingStillCostsADayAndOwnShipsBringNoReinforcements)
{
    CrowdTheScope();
    Contact(7, Radar::KindMilitary, PlayerFaction, FindShipClass(MilitaryRole, 1));
    Player[PlayerF::Lives] = 2;
    // The enemy stays in play and the player's ship does not, so the fight is lost. With two lives
    // the loss takes one and puts the ship back in play; the game goes on and the day is still
    // charged.
    DecideFights(false, true);
    const int32_t day = GameDate;
    script.Click("Form14", "Label6");
    PressSensorsIcon();
    ASSERT_TRUE(fight.happened);
    // Read from the copy made at the start of the fight. The value -1 means that no reinforcements
    // are counted down when the attacked ship belongs to the player's own faction.
    EXPECT_EQ(fight.player[Ship::ReinforcementCountdown], -1);
    EXPECT_EQ(Player[PlayerF::Lives], 1) << "a new chance";
    EXPECT_EQ(PlayerShip[Ship::InPlay], 1);
    EXPECT_EQ(GameEnded, 0);
    EXPECT_EQ(GameDate, day + 1);
    EXPECT_EQ(RadarContacts[7][Radar::Present], 0);
}

// A pirate's bounty shows over the sensors, which then close: a wanted pirate's "Bounty!" box shows
// without them. Other outcomes show over the sensors until the attack is over.
TEST_F(ShipSensors, ABountyClosesTheSensorsBeforeWhatFollows)
{
    const int32_t fighter = FindShipClass(MilitaryRole, 1);
    struct Case {
        const char* what;
        int32_t kind, faction, speciality;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {"a pirate with a bounty", Radar::KindPirate, Fac::Pirates, Radar::PirateBounty,
         {"FMessage6 over the sensors"}},
        {"a wanted pirate", Radar::KindPirate, Fac::Pirates, Radar::PirateWanted,
         {"FMessage6 over the sensors", "Bounty! with the sensors closed"}},
        {"a war target", Radar::KindMilitary, Fac::OuterRim, Radar::WarTarget, {"War supported! over the sensors"}},
    };
    DecideFights(true);
    // Without the war, the attack on the military ship in the last case would be piracy and bring
    // up other boxes.
    SetWar(PlayerFaction, Fac::OuterRim);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each attack's day moves the siege on.
        StarSystems[system][Sys::Sieged] = 1;
        StarSystems[system][Sys::SiegeAttacker] = Fac::OuterRim;
        StarSystems[system][Sys::SiegeDaysWonAttacker] = StarSystems[system][Sys::SiegeDaysWonDefender] = 0;
        // Filled again for each case, because the day that passes with every attack can change the
        // contacts.
        CrowdTheScope();
        Contact(10, c.kind, c.faction, fighter, c.speciality);
        std::vector<std::string> seen;
        // The cast is sound because the hook is called only while a message box is on top.
        // FMessage3 serves many messages and is told apart by its topic, the other boxes by their
        // form name.
        onBox = [&seen] {
            const auto* box = static_cast<const MessageBoxForm*>(Application::Instance().TopModalForm());
            const std::string topic = box->Name == "FMessage3" ? FMessage3->Topic->Caption() : box->Name;
            const std::string line = topic + (Form14->Visible() ? " over the sensors" : " with the sensors closed");
            // The hook may look at the same box several times, so a line equal to the last one is
            // dropped. If the sensors closed while a box stood, the line would differ and be kept.
            if (seen.empty() || seen.back() != line) seen.push_back(line);
        };
        script.Click("Form14", "Label6");
        PressSensorsIcon();
        EXPECT_EQ(seen, c.seen);
        EXPECT_FALSE(Form14->Visible());
        EXPECT_EQ(AttackedRadarContact, 0) << "the sensors closed";
    }
}

// Attacks straight through the rule, with the fight decided by the stand-in.
class SensorAttackOutcome : public ShipSensors {
protected:
    // Attacks a contact without opening the sensors. Tag holds the selection: it is cleared, and
    // the scan then selects the contact that the attack button's handler will take. The boxes are
    // emptied after the scan, so what is left in them comes from the attack alone.
    void Attack(int32_t contact)
    {
        Form14->Label1->Tag = 0;
        ShowScannedShip(contact);
        boxes.Clear();
        Form14->SpeedButton3Click();
    }
};

TEST_F(SensorAttackOutcome, AWantedPirateBringsTwiceItsBountyAndABountyBox)
{
    const int32_t fighter = FindShipClass(MilitaryRole, 1);
    Contact(2, Radar::KindPirate, Fac::Pirates, fighter, Radar::PirateWanted);
    DecideFights(true);
    const int32_t credits = Player[PlayerF::Credits];
    Attack(2);
    // The total rise in credits is used, so a payment made twice would show. With a class bounty B
    // the rise is 2B, and both boxes name that same 2B although it is paid once.
    const int32_t paid = Player[PlayerF::Credits] - credits;
    EXPECT_EQ(paid, 2 * GetShipBounty(fighter));
    ASSERT_EQ(boxes.Count(), 2u) << "no piracy for a pirate";
    EXPECT_EQ(boxes[0].box, "FMessage6");
    EXPECT_EQ(boxes[0].text, "You receive a reward of $ " + FormatMoney(paid) + " for the destruction of this vessel. Well done!");
    EXPECT_EQ(boxes[1].topic, "Bounty!");
    EXPECT_EQ(boxes[1].text, "There has been a special bounty of $ " + FormatMoney(paid) + " put on this vessel. Congratulations!");
}

TEST_F(SensorAttackOutcome, TheHuntedShipCompletesABountyAndFailsAnAbduction)
{
    const int32_t fighter = FindShipClass(MilitaryRole, 1);
    DecideFights(true);
    for (int32_t kind : {MissionKind::Bounty, MissionKind::Abduction}) {
        // The mission of the pass before is gone by now, so each kind starts from a full record
        // again.
        ActiveMission.fill(0);
        ActiveMission[Mission::Present] = 1;
        ActiveMission[Mission::Kind] = kind;
        ActiveMission[Mission::TargetSystem] = system;
        ActiveMission[Mission::Reward] = 5000;
        const int32_t completed = Player[PlayerF::MissionsCompleted];
        // Each mission hunts its own kind of ship. Both belong to a faction at war with the
        // player's, which keeps the boxes of piracy out of the expected lists.
        const int32_t contactKind = kind == MissionKind::Bounty ? Radar::KindPirate : Radar::KindMilitary;
        // The mission mark ties the ship to the mission. For a bounty its destruction is success
        // and pays the 5000 written in the record, shown as $5,000; for an abduction it ends the
        // mission as a failure, with no other box.
        Contact(1, contactKind, Fac::OuterRim, fighter, Radar::VipAboard)[Radar::MissionTarget] = 1;
        SetWar(PlayerFaction, Fac::OuterRim);
        Attack(1);
        EXPECT_EQ(ActiveMission[Mission::Present], 0) << kind;
        if (kind == MissionKind::Bounty) {
            EXPECT_EQ(Player[PlayerF::MissionsCompleted], completed + 1);
            EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"", "Mission completed!", ""}));
            EXPECT_EQ(boxes[1].text, "You have completed your mission and receive a reward of $5,000");
        } else {
            EXPECT_EQ(boxes.Topics(), std::vector<std::string>{"Mission failed!"});
        }
    }
}

TEST_F(SensorAttackOutcome, WarTargetsAndSupplyShipsMoveASiegeOnlyWhileItRuns)
{
    const int32_t fighter = FindShipClass(MilitaryRole, 1);
    const int32_t freighter = FindShipClass(CivilianRole, 2);
    SetWar(PlayerFaction, Fac::OuterRim);
    DecideFights(true);
    TDataRow& siege = StarSystems[system];
    // The last two columns give what is added to each side of the siege: 20 for a war target and
    // 10 for supplies. Destroying the enemy's ships helps the player's side, destroying the own
    // faction's helps the other.
    const struct {
        int32_t kind, faction, shipClass, speciality;
        bool besieged;
        std::string topic;
        int32_t playerSide, otherSide;
    } cases[] = {
        {Radar::KindMilitary, Fac::OuterRim, fighter, Radar::WarTarget, true, "War supported!", 20, 0},
        {Radar::KindMilitary, Fac::OuterRim, Radar::HiddenBaseClass, Radar::WarTarget, true, "War supported!", 20, 0},
        {Radar::KindCivilian, Fac::OuterRim, freighter, Radar::MilitarySupplies, true, "Military supplies!", 10, 0},
        {Radar::KindMilitary, PlayerFaction, fighter, Radar::WarTarget, true, "Traitor!", 0, 20},
        {Radar::KindCivilian, PlayerFaction, freighter, Radar::MilitarySupplies, true, "Traitor!", 0, 10},
        {Radar::KindMilitary, Fac::OuterRim, fighter, Radar::WarTarget, false, "", 0, 0},
    };
    // A ship of size 5 keeps the danger question from coming up for any of these targets. It would
    // otherwise be the first box and take the place of the topic that is checked.
    PlayerShip[Ship::ShipClass] = FindShipClass(MilitaryRole, 5);
    TDataRow atFirstBox{};
    // The day after the attack moves the siege on, so the figures are copied while the first box
    // is still up. A box counts only once it is answered: the count is 0 when the first one is
    // seen, and 1 or more afterwards, which leaves the copy alone.
    onBox = [&] {
        if (boxes.Count() == 0) atFirstBox = siege;
    };
    for (const auto& c : cases) {
        siege[Sys::Sieged] = c.besieged ? 1 : 0;
        siege[Sys::SiegeAttacker] = Fac::OuterRim;  // the player's faction defends
        siege[Sys::SiegeDaysWonAttacker] = siege[Sys::SiegeDaysWonDefender] = 0;
        siege[Sys::PlayerSiegeContributions] = siege[Sys::LastContributionKind] = 0;
        // Starts the copy from the cleared row. In the case without a siege no box comes up and
        // the hook never copies, so the zeros expected there are compared with this state and not
        // with that of the case before.
        atFirstBox = siege;
        Contact(5, c.kind, c.faction, c.shipClass, c.speciality);
        Attack(5);
        const std::string topic = boxes.Count() > 0 ? boxes[0].topic : "";
        EXPECT_EQ(topic, c.topic) << c.topic;
        EXPECT_EQ(atFirstBox[Sys::SiegeDaysWonDefender], c.playerSide) << c.topic;
        EXPECT_EQ(atFirstBox[Sys::SiegeDaysWonAttacker], c.otherSide) << c.topic;
        // Only a destroyed war target counts as the player's contribution. Supplies add 10 to his
        // side and yet leave the contribution and its kind at 0, as do both acts of treason.
        const bool supported = c.topic == "War supported!";
        EXPECT_EQ(atFirstBox[Sys::PlayerSiegeContributions], supported ? 1 : 0) << c.topic;
        EXPECT_EQ(atFirstBox[Sys::LastContributionKind], supported ? 1 : 0) << c.topic;
    }
}

TEST_F(SensorAttackOutcome, DestroyingAPeacefulShipIsPiracyThatMayBrandThePlayer)
{
    const int32_t freighter = FindShipClass(CivilianRole, 2);
    const struct {
        bool disguise, advanced;
        // Each disguise halves the limit and drops the remainder: 65 becomes 32, and 32 becomes
        // 16. Each limit is tried with the roll equal to it, which is recognised, and with the
        // next one up, which is not: 65 and 66 without a disguise.
        int32_t chance;  // the highest roll that is recognised
    } cases[] = {{false, false, 65}, {true, false, 32}, {true, true, 16}};
    for (const auto& c : cases) {
        for (bool recognised : {true, false}) {
            PlayerAbilities[Ability::Disguise] = c.disguise;
            PlayerAbilities[Ability::AdvancedDisguise] = c.advanced;
            // Set before each attack, so a player who stays unrecognised must come out with
            // exactly -5. One who is recognised ends up from 120 to 239, whatever the flag was
            // before.
            Factions[PlayerFaction][Fac::CriminalFlag] = -5;
            Player[PlayerF::HideoutsRevealed] = 1;
            const int32_t chance = c.chance;
            DecideFights(true, false, [chance, recognised] {
                // Placed after the fight so that the roll for being recognised is the first draw
                // from this seed. Seeding before the attack would let the combat set-up use up the
                // chosen draw.
                SeedRandom(SeedForFirstDraw(100, [&](int32_t r) { return recognised ? r == chance : r == chance + 1; }));
            });
            Contact(7, Radar::KindCivilian, PlayerFaction, freighter);
            Attack(7);
            ASSERT_EQ(boxes.Count(), 1u);
            const int32_t flag = Factions[PlayerFaction][Fac::CriminalFlag];
            if (recognised) {
                EXPECT_EQ(boxes[0].topic, "Flagged criminal!");
                EXPECT_GE(flag, 120);
                EXPECT_LT(flag, 240);
            } else {
                EXPECT_EQ(boxes[0].topic, "Unrecognized!");
                EXPECT_EQ(flag, -5);
            }
        }
    }

    // A ship of a faction at war with the player's is fair game.
    SetWar(PlayerFaction, Fac::OuterRim);
    Contact(7, Radar::KindCivilian, Fac::OuterRim, freighter);
    Attack(7);
    EXPECT_EQ(boxes.Count(), 0u);
}

// How the travel screen is up when the sensors open, on a screen of each layout: in its own loop
// under the start menu as in a game, or shown under the start menu as a new game opens it.
struct SensorFightCase {
    // Becomes the end of the test's name, so GoogleTest requires it to be unique and to hold only
    // letters, digits and underscores.
    const char* name;
    int width, height;
    // Decides which form is the top modal one when nothing else is open: the travel screen in its
    // own loop, or the start menu, since a travel screen merely shown is not modal.
    bool travelInItsOwnLoop;
};

class SensorFightOnScreens : public ShipSensors, public ::testing::WithParamInterface<SensorFightCase> {
protected:
    // Read by the base set-up before the test body runs, so the travel screen is already built for
    // this size.
    std::pair<int, int> Screen() const override { return {GetParam().width, GetParam().height}; }
};

// A fight from the sensors, played on the combat screen to its end, hides the travel screen and
// shows it again under the sensors. The mission status window opened before the sensors stays above
// the travel screen through the fight, the reward over the sensors and after them, while every
// screen and box opened after the window stands above it; the travel screen takes no input until
// the sensors close.
TEST_P(SensorFightOnScreens, TheMissionStatusWindowStaysAboveTheTravelScreenShownAgain)
{
    CrowdTheScope();
    Contact(10, Radar::KindPirate, Fac::Pirates, FindShipClass(MilitaryRole, 1), Radar::PirateBounty);
    // Shields that outlast any fighter.
    PlayerShip[Ship::Shields] = 100000;
    // The order of Forms() is taken as the stacking order, with later forms above earlier ones, so
    // comparing two positions tells which form covers the other.
    const auto above = [](const Form& upper, const Form& lower) {
        const auto& forms = Application::Instance().Forms();
        return std::find(forms.begin(), forms.end(), &upper) > std::find(forms.begin(), forms.end(), &lower);
    };
    std::vector<std::string> faults;
    int presses = 0;
    bool travelShownAgain = false;
    // Looks at the stacking whenever the script is idle. Moments without the window, or with the
    // travel screen or start menu itself on top, are passed over. Faults are gathered with a
    // description of the screen and reported after the run, so that one does not hide the next.
    const auto look = [&] {
        const Form* top = Application::Instance().TopModalForm();
        if (!Form40->Visible() || !top || top == travel || top == Form1) return;
        const std::string seen = " on " + Application::Instance().DescribeScreen();
        if (travel->Visible()) {
            // Counts only once a button has been pressed in combat. Before the fight the travel
            // screen is visible under the sensors anyway, which would prove nothing about its
            // being shown again.
            travelShownAgain = travelShownAgain || presses > 0;
            if (!above(*Form40, *travel)) faults.push_back("the travel screen stands above the window" + seen);
            if (travel->Enabled()) faults.push_back("the travel screen takes input under " + top->Name + seen);
        }
        if (top->Visible() && !above(*top, *Form40)) faults.push_back(top->Name + " stands under the window" + seen);
    };
    // The fighter cannot get away: the player wins in his own time, on the combat screen.
    NoEnemyEscape = 1;
    const bool ownLoop = GetParam().travelInItsOwnLoop;
    // After the sensors have closed: a last look, and out of the game.
    bool sensorsOpened = false;
    // Queued once the sensors have closed. In its own loop the travel screen is closed, which lets
    // the waiting ShowModal return and the start menu close after it; otherwise the travel screen
    // is hidden and the menu closed here. Without this, the loop at the end of the test would not
    // return.
    const auto leave = [&] {
        ASSERT_TRUE(Form40->Visible());
        EXPECT_TRUE(above(*Form40, *travel)) << "after the sensors";
        EXPECT_TRUE(travel->Enabled()) << "after the sensors";
        if (ownLoop) {
            GameEnded = 1;
            travel->Close();
        } else {
            travel->Hide();
            Form1->Close();
        }
    };
    BarButtonPresser gunner;
    // Adds the combat to the fixture's policy, which it keeps and calls for everything else. The
    // look comes first so that each state is seen before it is changed, and the question that ends
    // a turn is taken before the general box answers can reach it.
    script.SetIdlePolicy([&, boxesAndSteps = script.GetIdlePolicy()](ScriptedEventSource& source) {
        look();
        if (gunner.ConfirmEndOfTurn(source)) return true;
        Form* top = Application::Instance().TopModalForm();
        if (top == Form46) {
            source.Call([] { Form46->Close(); });
            return true;
        }
        if (LeaveSkillChoiceForLater(source)) return true;
        // The form that was on top before the sensors is there again, so they have closed. The
        // flag is cleared before the step is queued, so that it is queued only once.
        if (sensorsOpened && top == (ownLoop ? static_cast<Form*>(travel) : Form1)) {
            sensorsOpened = false;
            source.Call(leave);
            return true;
        }
        TForm15* combat = CombatScreenInUse();
        if (top != combat) return boxesAndSteps(source);
        // There is nothing to press during the enemy's turn or after the decision, so false lets
        // the combat go on by itself.
        if (PlayerShip[Ship::ActionPoints] == NotPlayersTurn || CombatDecided()) return false;
        ++presses;
        // Given the cost of firing in action points, so the helper can end the turn when the guns
        // are out of reach. The same helper confirms the end of the turn above.
        gunner.PressOrEndTurn(source, *combat, BarSlot::Guns, GetPlayerSkillApCost(Skill::FireGuns));
        return true;
    });
    // These wait in the fixture's queue until the sensors are open and no box is left. They pick
    // the pirate in slot 10 and attack him.
    ThenClick("RadarBlip10");
    ThenClick("Label6");

    // Runs inside the start menu's loop. In the first layout ShowModal does not return until the
    // travel screen closes, so the rest of the script is played from within this call, and the
    // menu closes only afterwards.
    script.Call([&] {
        if (ownLoop) {
            travel->ShowModal();
            Form1->Close();
        } else {
            travel->Show();
        }
    });
    // The mission gives the status window something to show. The window must be opened before the
    // sensors, as the test is about a window that is already there when the travel screen is
    // hidden and shown again.
    script
        .Call([&] {
            ActiveMission[Mission::Present] = 1;
            ActiveMission[Mission::Kind] = MissionKind::Bounty;
            ActiveMission[Mission::TargetSystem] = system;
        })
        .Click(*travel->TravelIcon[MissionsIcon])
        .Call([&] { sensorsOpened = true; })
        .Click(*travel->TravelIcon[SensorsIcon]);
    // The whole game runs inside this call, from the opening of the travel screen to the step that
    // leaves, so everything below is checked after all forms have closed.
    Form1->ShowModal();

    EXPECT_TRUE(script.Finished());
    // These three guard against an empty pass: without a fight played and won, and the travel
    // screen seen again after it, the list of faults could be empty because nothing was looked at.
    EXPECT_GE(presses, 1) << "the fight is played on the combat screen";
    EXPECT_EQ(EnemyShip[Ship::InPlay], 0) << "the player won";
    EXPECT_TRUE(travelShownAgain);
    EXPECT_TRUE(std::any_of(boxes.Boxes().begin(), boxes.Boxes().end(),
                            [](const ShownBox& box) { return box.text.rfind("You receive a reward of $", 0) == 0; }))
        << "the reward shows over the sensors";
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

// Pairs both screen sizes with both ways of showing the travel screen, four runs in all.
INSTANTIATE_TEST_SUITE_P(Layouts, SensorFightOnScreens,
                         ::testing::Values(SensorFightCase{"NormalInItsLoop", 1366, 768, true},
                                           SensorFightCase{"NormalShownByTheMenu", 1366, 768, false},
                                           SensorFightCase{"LargeInItsLoop", 1920, 1080, true},
                                           SensorFightCase{"LargeShownByTheMenu", 1920, 1080, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
