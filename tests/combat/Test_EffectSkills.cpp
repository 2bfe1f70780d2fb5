/*
 * Plays effect skills through ResolvePlayerAction and compares action points, effect table,
 * message boxes and log lines with the expected outcome. Prepare resets ships, skills and points,
 * and a test may then place effects by hand to create the situation it needs. A refused skill must
 * leave the points untouched, and depending on the skill it either explains itself in a box or
 * stays silent. The log and the recorded boxes outlive Prepare, which is why tests remember the
 * log's length beforehand and clear the boxes separately.
 */
#include "combat/CombatTurnFixture.h"
#include "combat/PlayerActions.h"
#include "state/records/CombatEventRecord.h"
#include "state/records/MissileRecord.h"

namespace {

// Shown in the box as it stands; the log line is the same text behind the skill's own prefix.
constexpr const char* AlreadyActive = "This ability is already active and cannot be activated twice. You can see the "
                                      "active abilities at the top left corner of your screen.";

// A Starwolf with every skill learned, 8 action points and its turn running.
class EffectSkills : public CombatTurnTest {
protected:
    // The base fixture has to be set up first, as Prepare works on the combat state it provides.
    void SetUp() override
    {
        CombatTurnTest::SetUp();
        Prepare();
    }
    // TutorialActive is a global, so the tutorial test would otherwise leave it on for whatever
    // runs next. Resetting it here also covers a test that ends early on a failed ASSERT.
    void TearDown() override { TutorialActive = 0; }

    // Called again for each table row, not just once per test. Rows count on an empty effect table
    // afterwards: in the first test each new effect is expected in slot 1.
    static void Prepare()
    {
        SetShips(Starwolf, Starwolf);
        std::fill(PlayerCombatSkills, PlayerCombatSkills + CombatSkillSlots, 1);
        PlayerShip[Ship::ActionPoints] = 8;
        PlayerShip[Ship::ManyActionPoints] = 0;
    }

    // Usable slots begin at 1. Reinforcements serves as filler because the tests that call this
    // never activate it, so a refusal can only come from the lack of room and not from the skill
    // being active already.
    static void FillEffectSlots()
    {
        for (int32_t slot = 1; slot <= LastEffectSlot; ++slot) SetEffect(PlayerEffects, slot, Skill::Reinforcements, 5);
    }

    // The turns left of the player's effect `skill`; 0 when it is not active.
    static int32_t TurnsOf(int32_t skill)
    {
        // Slot 0 is the "not found" answer and not a real entry, so it must not be used to read
        // the table.
        const int32_t slot = FindPlayerEffect(skill);
        return slot == 0 ? 0 : PlayerEffects[slot][Effect::TurnsLeft];
    }
};

// The plain case: the skill is learned, affordable and not active. Target lock, for example, takes
// the points from 8 to 7, lands in slot 1 with 4 turns left and writes a single line.
TEST_F(EffectSkills, EachMemberPaysItsCostStartsItsEffectForItsTurnsAndReports)
{
    struct Case {
        int32_t skill;
        // Zero is a valid cost: precognition and sharpshooter start their effects and leave all 8
        // points.
        int32_t ap;
        int32_t turns;
        std::string report;  // the log line the activation writes
    };
    const std::string taunt = "You taunt the enemy pilot, which makes him attack you blindly reducing his accuracy.";
    const std::string focused =
        "You focus the shield power to the parts of the ship most likely hit during the next attack.";
    const std::string reflection = "You canalise reflective photonic particles from your engine to your shields.";
    const Case cases[] = {
        {Skill::TargetLock, 1, 4, "Target lock - You activate your \"target lock\" ability."},
        {Skill::Discipline, 1, 4, "Discipline - You activate your \"discipline\" ability."},
        {Skill::Manouvers, 1, 4, "Manouvers - You activate your \"manouver\" ability."},
        {Skill::DoubleSpeed, 1, 4, "Double speed - You activate your \"double speed\" ability."},
        {Skill::Taunt, 1, 4, "Taunt - " + taunt},
        {Skill::TractorBeam, 2, 3,
         "Tractor beam - You focus the enemy ship with a tractor beam. He cannot escape anymore."},
        {Skill::EvilTaunt, 1, 4, "Evil Taunt - " + taunt},
        {Skill::Mark, 1, 30, "Mark - You put a target mark on the enemy ship making it impossible to cloak!"},
        {Skill::EmpResistance, 2, 3, "EMP resistance - You manipulate your energy shields to resist an EMP attack!"},
        {Skill::FocusedShield, 2, 4, "Focused shield - " + focused},
        {Skill::FocusedShield2, 2, 4, "Focused shield II - " + focused},
        {Skill::ReflectionShield, 2, 4, "Reflection shield - " + reflection},
        {Skill::ReflectionShield2, 2, 4, "Reflection shield II - " + reflection},
        {Skill::Evading, 2, 4,
         "Evading - You start evasive manouvers making it more difficult to hit and to be hit."},
        {Skill::SosBuoy, 2, 20, "SOS-buoy - You fire a SOS-buoy speeding up reinforcements."},
        {Skill::RadioJammer, 2, 2, "Jammer - Enemy reinforcements are slowed down."},
        {Skill::EcmProtection, 3, 2,
         "ECM protection - You use advanced technology to protect the missile against enemy ECM attempts."},
        {Skill::Precognition, 0, 2, "Precognition - You activate your \"precognition\" ability."},
        {Skill::EnergyCage, 1, 3, "Energy cage - You activate your \"Energy cage\" ability."},
        {Skill::EnergyCage2, 1, 6, "Energy cage II - You activate your \"energy cage II\" ability."},
        {Skill::Invulnerability, 3, 3, "Invulnerability - You activate your \"invulnerability\" ability."},
        {Skill::BreakManouver, 1, 2, "Break manouvers - You activate your \"break manouver\" ability."},
        {Skill::Immelmann, 1, 2, "Immelmann manouvers - You activate your \"Immelmann\" ability."},
        {Skill::EcmReconfigure, 1, 2, "ECM reconfigure manouvers - You activate your \"ECM reconfigure\" ability."},
        {Skill::EmpHardening, 1, 2, "EMP hardening - You activate your \"EMP hardening\" ability."},
        {Skill::EcmReconfigure2, 1, 2,
         "ECM reconfigure II manouvers - You activate your \"ECM reconfigure II\" ability."},
        {Skill::EmpHardening2, 1, 2, "EMP hardening II - You activate your \"EMP hardening II\" ability."},
        {Skill::Sharpshooter, 0, 1, "Sharpshooter - You activate your \"Sharpshooter\" ability."},
    };
    for (const Case& c : cases) {
        Prepare();
        // The log keeps growing from row to row; remembering its length lets LogFrom return just
        // the lines this activation added.
        const size_t first = CombatLogLines().size();
        ResolvePlayerAction(c.skill);
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], 8 - c.ap) << c.skill;
        EXPECT_EQ(FindPlayerEffect(c.skill), 1) << c.skill;
        EXPECT_EQ(TurnsOf(c.skill), c.turns) << c.skill;
        // Comparing the whole list also fails on an extra line, not only on a wrong one.
        EXPECT_EQ(LogFrom(first), std::vector<std::string>{c.report}) << c.skill;
    }
    // Boxes are not cleared between the rows, so one check at the end covers the whole table: a
    // successful activation never interrupts the player.
    EXPECT_EQ(boxes.Count(), 0u);
}

// Two reasons for refusal: the effect is already running, or no slot is free. The first is
// announced by some skills and passed over by others, the second is silent for each skill tried.
TEST_F(EffectSkills, AnActiveEffectIsRefusedWithItsBoxOrSilentlyAndAFullTableSilencesEveryMember)
{
    struct Case {
        int32_t skill;
        // When set, it is put before the box text to form the expected log line.
        std::string logPrefix;  // empty: no box
    };
    const Case cases[] = {
        {Skill::TargetLock, "Target lock - "},   {Skill::Taunt, "Taunt - "},
        {Skill::Immelmann, "Immelmann - "},      {Skill::EcmReconfigure, "ECM reconfigure - "},
        {Skill::EcmReconfigure2, "ECM reconfigure II - "}, {Skill::Veteran, "Veteran - "},
        {Skill::Emp, "EMP - "},                  {Skill::Ace, ""},
        {Skill::AceOfAces, ""},                  {Skill::EcmProtection, ""},
    };
    for (const Case& c : cases) {
        Prepare();
        boxes.Clear();
        // Placed in slot 3 rather than 1, so the skill must search the table to notice that it is
        // active.
        SetEffect(PlayerEffects, 3, c.skill, 2);
        // Two further effects give the aces something to use up; otherwise their refusal could be
        // due to missing effects. Target lock cannot fill this place in its own row, so taunt
        // stands in for it there.
        SetEffect(PlayerEffects, 4, Skill::TargetLock == c.skill ? Skill::Taunt : Skill::TargetLock, 2);
        SetEffect(PlayerEffects, 5, Skill::Manouvers, 2);
        const size_t first = CombatLogLines().size();
        ResolvePlayerAction(c.skill);
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], 8) << c.skill;
        if (c.logPrefix.empty()) {
            EXPECT_EQ(boxes.Count(), 0u) << c.skill;
            EXPECT_TRUE(LogFrom(first).empty()) << c.skill;
        } else {
            // ASSERT rather than EXPECT, because the next line reads boxes[0] and needs it to
            // exist.
            ASSERT_EQ(boxes.Count(), 1u) << c.skill;
            EXPECT_EQ(boxes[0].text, AlreadyActive) << c.skill;
            EXPECT_EQ(LogFrom(first), std::vector<std::string>{c.logPrefix + AlreadyActive}) << c.skill;
        }
    }

    // The full table must be noticed before other requirements. Energy flux has no cage here and
    // would otherwise explain that in a box, yet nothing may be shown.
    for (const int32_t skill : {Skill::TargetLock, Skill::Emp, Skill::Emp2, Skill::Ace, Skill::Veteran,
                                Skill::EnergyFlux, Skill::Sharpshooter}) {
        Prepare();
        boxes.Clear();
        FillEffectSlots();
        const size_t first = CombatLogLines().size();
        ResolvePlayerAction(skill);
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], 8) << skill;
        EXPECT_EQ(boxes.Count(), 0u) << skill;
        EXPECT_TRUE(LogFrom(first).empty()) << skill;
    }
}

// The two versions of a shield or cage exclude each other in both directions, so each pair appears
// twice with the roles swapped. The shields refuse without a word, the cages say which version is
// in the way. Flux without a cage and the EMP during sun eruptions are refused with boxes too.
TEST_F(EffectSkills, ShieldPairsRefuseEachOtherSilentlyAndCagesWithTheirBoxes)
{
    struct Case {
        int32_t skill;
        // A negative value places no effect and puts the sun eruptions in force instead.
        int32_t active;      // 0: none
        std::string reason;  // empty: silent
    };
    const std::string flux = "The energy flux ability requires an active energy cage I or II ability. You can see the "
                             "active abilities at the top left corner of your screen.";
    const Case cases[] = {
        {Skill::FocusedShield, Skill::FocusedShield2, ""},
        {Skill::FocusedShield2, Skill::FocusedShield, ""},
        {Skill::ReflectionShield, Skill::ReflectionShield2, ""},
        {Skill::ReflectionShield2, Skill::ReflectionShield, ""},
        {Skill::EnergyCage, Skill::EnergyCage2,
         "The energy cage II ability is already active. Energy cage I cannot be stacked. You can see the active "
         "abilities at the top left corner of your screen."},
        {Skill::EnergyCage2, Skill::EnergyCage,
         "The energy cage I ability is already active. Energy cage II cannot be stacked. You can see the active "
         "abilities at the top left corner of your screen."},
        {Skill::EnergyFlux, 0, flux},
        {Skill::Emp, -1, "This ability cannot be used currently due to the heavy erruptions of the local sun."},
    };
    for (const Case& c : cases) {
        Prepare();
        boxes.Clear();
        if (c.active > 0) SetEffect(PlayerEffects, 1, c.active, 2);
        // The eruptions belong to the combat and not to the effect table. Theirs is the last row,
        // so no other row of the table runs under them.
        if (c.active < 0) {
            CombatEvent[CombatEv::InForce] = 1;
            CombatEvent[CombatEv::Type] = CombatEventType::SunEruptions;
        }
        ResolvePlayerAction(c.skill);
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], 8) << c.skill;
        // Looks for the refused skill itself, not the one that blocked it: a refusal must not
        // start the effect after all.
        EXPECT_EQ(FindPlayerEffect(c.skill), 0) << c.skill;
        if (c.reason.empty()) {
            EXPECT_EQ(boxes.Count(), 0u) << c.skill;
        } else {
            ASSERT_EQ(boxes.Count(), 1u) << c.skill;
            EXPECT_EQ(boxes[0].text, c.reason) << c.skill;
        }
    }
    // With a cage the flux starts.
    Prepare();
    // The second cage is enough for the flux, which then costs 3 of the 8 points and lasts 3
    // turns.
    SetEffect(PlayerEffects, 1, Skill::EnergyCage2, 2);
    ResolvePlayerAction(Skill::EnergyFlux);
    EXPECT_EQ(TurnsOf(Skill::EnergyFlux), 3);
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], 5);
}

// The EMP's chance is measured as the lowest draw of Random(100) that misses.
TEST_F(EffectSkills, TheEmpChanceFallsWithTheEnemysResistanceAndHardeningAndAMissSpendsItsPoints)
{
    struct Case {
        int32_t skill;
        std::vector<int32_t> enemyEffects;
        // Both protections lower the first EMP: 50 falls to 12 with resistance, to 38 with
        // hardening and to 3 with resistance plus the second hardening. The second EMP keeps its
        // 50 against that last combination.
        int32_t chance;
    };
    const Case cases[] = {
        {Skill::Emp, {}, 50},
        {Skill::Emp, {Skill::EmpResistance}, 12},
        {Skill::Emp, {Skill::EmpHardening}, 38},
        {Skill::Emp, {Skill::EmpResistance, Skill::EmpHardening2}, 3},
        {Skill::Emp2, {Skill::EmpResistance, Skill::EmpHardening2}, 50},
    };
    for (const Case& c : cases) {
        // One draw on either side of the limit pins the chance exactly: at 50, a draw of 49 must
        // stun and a draw of 50 must miss.
        for (const int32_t draw : {c.chance - 1, c.chance}) {
            Prepare();
            int32_t slot = 1;
            for (const int32_t effect : c.enemyEffects) SetEffect(EnemyEffects, slot++, effect, 2);
            // Picks a seed whose first draw is the wanted number. It has to come right before the
            // action, because any random number used in between would shift the sequence.
            SeedForDraws([draw](const std::vector<int32_t>& draws) { return draws[0] == draw; }, 1);
            const size_t first = CombatLogLines().size();
            ResolvePlayerAction(c.skill);
            const bool stuns = draw < c.chance;
            // The shot costs 5 points whether it hits or not, so 3 remain in both cases.
            EXPECT_EQ(PlayerShip[Ship::ActionPoints], 3) << c.skill << " draw " << draw;
            // The stun is kept in the player's own effect table, under the skill that caused it; a
            // miss must leave no entry.
            EXPECT_EQ(TurnsOf(c.skill), stuns ? 2 : 0) << c.skill << " draw " << draw;
            const std::string prefix = c.skill == Skill::Emp ? "EMP - " : "EMP II - ";
            const std::string hit = c.skill == Skill::Emp
                                        ? "The enemy is hit by your EMP fire! His ship systems are jammed!"
                                        : "The enemy is hit by your  EMP fire! His ship systems are jammed!";
            EXPECT_EQ(LogFrom(first), std::vector<std::string>{prefix + (stuns ? hit : "You miss the enemy ship.")})
                << c.skill << " draw " << draw;
        }
    }
}

// The aces consume running effects, one for "Ace" and two for "Ace of aces". Some effects do not
// count as payment, and too few countable ones means a refusal with a box.
TEST_F(EffectSkills, AcesUseUpTheLowestCountableEffectsAndNeedEnoughOfThem)
{
    // Only the ship special: nothing to use up.
    SetEffect(PlayerEffects, 1, Skill::ShipSpecial, 3);
    SetEffect(PlayerEffects, 2, Skill::Reinforcements, 3);
    ResolvePlayerAction(Skill::Ace);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].text, "This skill requires and uses up at least one activated ability.");
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], 8);
    EXPECT_EQ(FindPlayerEffect(Skill::Ace), 0);

    // Three countable effects in slots 2, 5 and 7: "Ace of aces" ends those of slots 2 and 5.
    Prepare();
    boxes.Clear();
    // The ship special sits in the lowest slot on purpose: it must be skipped and not taken as the
    // first payment.
    SetEffect(PlayerEffects, 1, Skill::ShipSpecial, 3);
    SetEffect(PlayerEffects, 2, Skill::TargetLock, 3);
    SetEffect(PlayerEffects, 5, Skill::Manouvers, 3);
    SetEffect(PlayerEffects, 7, Skill::Evading, 3);
    ResolvePlayerAction(Skill::AceOfAces);
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(FindPlayerEffect(Skill::TargetLock), 0);
    EXPECT_EQ(FindPlayerEffect(Skill::Manouvers), 0);
    EXPECT_EQ(FindPlayerEffect(Skill::Evading), 7);
    // The new effect goes into slot 2, the lowest one free after the payment. That shows the used
    // effects are ended before a slot is chosen, since slot 3 would have been the lowest free one
    // otherwise.
    EXPECT_EQ(FindPlayerEffect(Skill::AceOfAces), 2);
    EXPECT_EQ(TurnsOf(Skill::AceOfAces), 2);
    EXPECT_EQ(PlayerShip[Ship::ActionPoints], 7);
    EXPECT_TRUE(Logged("Ace of aces - Your hit chance and damage is increased at the cost of 4 active skills."));

    // One countable effect is not enough for "Ace of aces".
    Prepare();
    SetEffect(PlayerEffects, 1, Skill::TargetLock, 3);
    ResolvePlayerAction(Skill::AceOfAces);
    EXPECT_EQ(boxes[0].text, "This skill requires and uses up at least two activated abilities.");
    // Checks that the refusal comes before anything is consumed: the single effect is still in its
    // slot.
    EXPECT_EQ(FindPlayerEffect(Skill::TargetLock), 1);
}

// Using one of these two while it is active first shows the usual refusal and then asks whether to
// end it. Answer 1 ends the effect and 2 keeps it; neither costs action points.
TEST_F(EffectSkills, TractorBeamAndMarkAskToBeTurnedOffForFree)
{
    struct Case {
        int32_t skill;
        int answer;
        std::vector<std::string> lines;
    };
    // One side must be a std::string, as two character pointers cannot be joined with +.
    const std::string beamBox = std::string("Tractor beam - ") + AlreadyActive;
    const std::string markBox = std::string("Mark - ") + AlreadyActive;
    const std::string question = "Do you wish to turn off this ability?";
    // The two skills log differently: mark also writes the question to the log, while the tractor
    // beam only asks it in the box.
    const Case cases[] = {
        {Skill::TractorBeam, 2, {beamBox}},
        {Skill::TractorBeam, 1, {beamBox, "Tractor beam - You turn the tractor beam OFF."}},
        {Skill::Mark, 2, {markBox, question}},
        {Skill::Mark, 1, {markBox, question, "Mark - You deactivate your target mark on the enemy ship."}},
    };
    for (const Case& c : cases) {
        Prepare();
        boxes.Clear();
        SetEffect(PlayerEffects, 1, c.skill, 2);
        // The answer is stored before the action because the question is asked and evaluated
        // inside ResolvePlayerAction.
        boxes.Answer("FMessage4", c.answer);
        const size_t first = CombatLogLines().size();
        ResolvePlayerAction(c.skill);
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], 8) << c.skill;
        // Compares two conditions, so it fails both when the effect survives answer 1 and when it
        // vanishes on answer 2.
        EXPECT_EQ(FindPlayerEffect(c.skill) == 0, c.answer == 1) << c.skill;
        EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"N/A", "Turn off?"})) << c.skill;
        EXPECT_EQ(LogFrom(first), c.lines) << c.skill;
    }
}

TEST_F(EffectSkills, VeteranGivesAPointUpToEightAndImmelmannDelaysTheEnemyMissile)
{
    // Starting with 4 points gives 5 and leaves the flag at 0, 5 gives 6 and sets it, and 8 stays
    // at 8 but sets it too. The flag thus marks a total above 5 after the gain.
    for (const int32_t ap : {4, 5, 8}) {
        Prepare();
        PlayerShip[Ship::ActionPoints] = ap;
        ResolvePlayerAction(Skill::Veteran);
        EXPECT_EQ(PlayerShip[Ship::ActionPoints], std::min(ap + 1, 8)) << ap;
        EXPECT_EQ(PlayerShip[Ship::ManyActionPoints], ap >= 5 ? 1 : 0) << ap;
        EXPECT_EQ(TurnsOf(Skill::Veteran), 2) << ap;
    }

    Prepare();
    // Immelmann needs a missile in the air to have something to delay; its impact then moves from
    // 2 turns to 3.
    EnemyMissile[Missile::Flying] = 1;
    EnemyMissile[Missile::TurnsToImpact] = 2;
    ResolvePlayerAction(Skill::Immelmann);
    EXPECT_EQ(EnemyMissile[Missile::TurnsToImpact], 3);
    EXPECT_TRUE(Logged("Immelmann manouvers - Enemy missile impact time has been increased by one turn."));
}

TEST_F(EffectSkills, ATargetLockOrTauntPassesTheTutorialsEffectStep)
{
    for (const int32_t skill : {Skill::TargetLock, Skill::Taunt}) {
        Prepare();
        TutorialActive = 1;
        // Set again for each skill, because the first one has already moved the tutorial on to
        // step 15.
        TutorialStep = 14;
        ResolvePlayerAction(skill);
        EXPECT_EQ(TutorialStep, 15) << skill;
    }
}

} // namespace
