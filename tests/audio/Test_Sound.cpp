#include "audio/AudioFixtures.h"
#include "audio/Halvo_Sound.h"
#include "audio/SoundPlayer.h"
#include "audio/SoundService.h"
#include "platform/Application.h"
#include "platform/ScriptedEventSource.h"
#include "platform/Timer.h"
#include "shell/Screen_Background.h"
#include "state/Random.h"
#include "state/Variables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>
#include <thread>
#include <sys/stat.h>

namespace {

struct SoundTest : ::testing::Test {
    TempFolder data;
    ScopedEnvironment environment;
    SoundPlayer player;
    SoundView* outside = nullptr;
    void SetUp() override
    {
        outside = InstallSoundView(&player);
        environment.Set("VIZIZIDE_DATA", data.Path());
        PlaySoundEffects = 1;
        PlayMusic = 1;
        MusicStarted = 0;
        BackgroundMusicSlot = 0;
    }
    void TearDown() override
    {
        for (int slot = FirstMusicSlot; slot <= LastMusicSlot; ++slot) FreeMusicSlot(slot);
        CloseAudioDevice();
        InstallSoundView(outside);
    }
    void AddTrack(const char* name) { WriteOggFile(data.Path(name), 22050, 1, 22050); }
};

// The draw each routine makes of the shared generator; 0 for none.
struct Draw {
    const char* name;
    void (*routine)();
    int32_t range;
};

void ExpectDraws(const Draw& draw)
{
    SeedRandom(99);
    draw.routine();
    int32_t after = Random(1 << 30);
    SeedRandom(99);
    if (draw.range > 0) Random(draw.range);
    EXPECT_EQ(after, Random(1 << 30)) << draw.name;
}

// What a disk-audio recording of the alert (samples of 1000) and the button (about 3000) holds.
struct RecordedCounts {
    size_t bytes = 0, first = 0, second = 0, overlap = 0, firstAfterSecond = 0;
};

RecordedCounts CountRecording(const std::string& path)
{
    RecordedCounts counts;
    std::ifstream recorded(path, std::ios::binary);
    for (int16_t sample; recorded.read(reinterpret_cast<char*>(&sample), 2);) {
        counts.bytes += 2;
        counts.first += sample == 1000;
        counts.second += sample > 2900 && sample < 3100;
        counts.overlap += sample > 3900;
        if (counts.second > 0 && sample == 1000) ++counts.firstAfterSecond;
    }
    return counts;
}

template <typename Done>
bool WaitForRecording(const std::string& path, Done done)
{
    for (int attempt = 0; attempt < 1000; ++attempt) {
        if (done(CountRecording(path))) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}  // namespace

// A seeded game draws the same with the sound player and without it (a run without screens).
TEST_F(SoundTest, VariantsAreDrawnEvenWithEffectsOffExceptEmpAndCrewCombat)
{
    for (SoundView* view : {static_cast<SoundView*>(&player), static_cast<SoundView*>(nullptr)}) {
        SCOPED_TRACE(view ? "sound player" : "silent");
        InstallSoundView(view);
        PlaySoundEffects = 0;
        const Draw off[] = {
            {"guns", PlayGunsSound, 2}, {"fly", PlayFlySound, 2}, {"encounter", PlayEncounterSound, 3},
            {"explosion", PlayShipExplosionSound, 3}, {"emp", PlayEmpSound, 0},
            {"crew combat", PlayCrewCombatMusic, 0}, {"button", PlayButtonSound, 0},
        };
        for (const Draw& draw : off) ExpectDraws(draw);
        PlaySoundEffects = 1;
        const Draw on[] = {{"emp", PlayEmpSound, 100}, {"crew combat", PlayCrewCombatMusic, 100},
                           {"guns", PlayGunsSound, 2}};
        for (const Draw& draw : on) ExpectDraws(draw);
    }
}

// The background window carries the music timer: once it has gone the game is silent, and switching
// the music on touches no timer.
TEST_F(SoundTest, TheBackgroundWindowStartsTheSoundAndItsEndSilencesIt)
{
    InstallSoundView(nullptr);
    Application::Instance().CreateScreen(Fbackground);
    EXPECT_NE(dynamic_cast<SoundPlayer*>(&Sounds()), nullptr);
    Application::Instance().Reset();
    EXPECT_EQ(dynamic_cast<SoundPlayer*>(&Sounds()), nullptr);
    PlayMusic = 1;
    RestartMusicTimer();
    PlayBackgroundMusic();
    EXPECT_EQ(MusicStarted, 0);
}

TEST_F(SoundTest, MissingFilesPlayNothingAndRaiseNothing)
{
    // Start-up lists the missing files once; playing them says nothing more.
    testing::internal::CaptureStderr();
    void (*const routines[])() = {
        PlayButtonSound, PlayOpenWindowSound, PlayCloseWindowSound, PlayGunsSound, PlayFlySound,
        PlayEncounterSound, PlayAlertSound, PlayRewardSound, PlayBabyArrivalSound,
        PlayMarriageAvailableSound, PlayMarriageSound, PlayAbilityUsedSound, PlayEcmSound,
        PlayEcmSuccessSound, PlayEmpSound, PlayEmpMissedSound, PlayMissileSound,
        PlayMissileExplosionSound, PlayShipExplosionSound, PlayRewardJingle, PlayAwardJingle,
        PlayPromotionJingle, PlayVictoryJingle, PlayCrewCombatMusic, StopCrewCombatMusic,
        PlayBackgroundMusic, PlayBackgroundMusic, StopBackgroundMusic, PlayRadarSound};
    for (auto routine : routines) EXPECT_NO_THROW(routine());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    for (int slot = FirstMusicSlot; slot <= LastMusicSlot; ++slot) {
        EXPECT_EQ(MusicSlotStreams[slot], nullptr);
        EXPECT_EQ(MusicSlotPlayers[slot], nullptr);
    }
    EXPECT_EQ(MusicStarted, 1);
}

TEST_F(SoundTest, ADamagedEffectIsStillReportedByName)
{
    std::ofstream(data.Path("maxi.wav")) << "not a sound";
    testing::internal::CaptureStderr();
    PlayOpenWindowSound();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("maxi.wav\" not played"), std::string::npos) << told;
}

// What an effect becomes in the device's format grows with how long it lasts: a few bytes at a rate
// of one sample a second would ask for gigabytes. Up to the longest an effect may last it plays.
TEST_F(SoundTest, AnEffectLongerThanAnEffectMayLastIsRefusedInOneLine)
{
    const struct {
        const char* file;
        void (*routine)();
        int rate;
        int frames;
        const char* reason;  // "" when it plays
    } cases[] = {
        {"maxi.wav", PlayOpenWindowSound, 7, 14, ""},
        {"mini.wav", PlayCloseWindowSound, 8000, 30 * 8000, ""},
        {"Alert.wav", PlayAlertSound, 8000, 30 * 8000 + 8000, "it lasts 31 seconds, longer than the 30 an effect may"},
        {"button.wav", PlayButtonSound, 1, 100, "it lasts 100 seconds, longer than the 30 an effect may"},
    };
    for (const auto& c : cases) {
        WriteWavFile(data.Path(c.file), c.rate, 1, c.frames, 1000);
        testing::internal::CaptureStderr();
        c.routine();
        const std::string told = testing::internal::GetCapturedStderr();
        const std::string expected =
            *c.reason ? "Sound effect \"" + data.Path(c.file) + "\" not played: " + c.reason + "\n" : "";
        EXPECT_EQ(told, expected) << c.file;
    }
}

TEST_F(SoundTest, APipeUnderAnEffectsNameIsReportedNotWaitedOn)
{
    ASSERT_EQ(::mkfifo(data.Path("maxi.wav").c_str(), 0600), 0);
    testing::internal::CaptureStderr();
    PlayOpenWindowSound();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("maxi.wav: not a regular file"), std::string::npos) << told;
}

TEST_F(SoundTest, TheMissingFilesAreListedWhateverTheLetterCaseOfThePresentOnes)
{
    const size_t everyFile = MissingSoundFiles().size();
    EXPECT_EQ(everyFile, 32u);
    AddTrack("INTRO_EXP.OGG");
    std::ofstream(data.Path("Button.WAV")) << "present, if damaged";
    const std::vector<std::string> missing = MissingSoundFiles();
    EXPECT_EQ(missing.size(), everyFile - 2);
    for (const char* present : {"Intro_Exp.ogg", "button.wav"})
        EXPECT_EQ(std::count(missing.begin(), missing.end(), present), 0) << present;
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "Explosion_Ship3.wav"), 1);
}

TEST_F(SoundTest, JinglesFollowTheEffectsSettingExceptVictory)
{
    AddTrack("Reward2.ogg");
    AddTrack("victory.OGG");  // names match without regard to case
    PlaySoundEffects = 0;
    PlayRewardJingle();
    PlayAwardJingle();
    EXPECT_EQ(MusicSlotPlayers[1], nullptr);
    PlayVictoryJingle();
    ASSERT_NE(MusicSlotPlayers[1], nullptr);
    EXPECT_GT(MusicSlotPlayers[1]->QueuedCount(), 0u);

    PlaySoundEffects = 1;
    PlayPromotionJingle();
    ASSERT_NE(MusicSlotPlayers[1], nullptr);
    MusicSlotPlayers[1]->OnBufferDone = [](TWaveOut&) {};  // marks the first jingle's player
    PlayRewardJingle();
    ASSERT_NE(MusicSlotPlayers[1], nullptr);
    EXPECT_FALSE(MusicSlotPlayers[1]->OnBufferDone) << "a second jingle cuts off the first";
    StopCrewCombatMusic();
    EXPECT_EQ(MusicSlotPlayers[1], nullptr);
}

TEST_F(SoundTest, BackgroundMusicStartsWithTheIntroductionThenAlternatesSlots)
{
    AddTrack("Intro_Exp.ogg");
    AddTrack("Background_Exp.ogg");
    PlayMusic = 0;
    PlayBackgroundMusic();
    EXPECT_EQ(MusicStarted, 0);
    EXPECT_EQ(MusicSlotPlayers[2], nullptr);

    PlayMusic = 1;
    struct Step { uint8_t started; int32_t slot; int playing; };
    const Step steps[] = {{1, 0, 2}, {1, 2, 2}, {1, 3, 3}, {1, 2, 2}};
    for (const Step& step : steps) {
        PlayBackgroundMusic();
        EXPECT_EQ(MusicStarted, step.started);
        EXPECT_EQ(BackgroundMusicSlot, step.slot);
        ASSERT_NE(MusicSlotPlayers[step.playing], nullptr);
        EXPECT_GT(MusicSlotPlayers[step.playing]->QueuedCount(), 0u);
    }
    EXPECT_NE(MusicSlotPlayers[3], nullptr) << "a start frees only the slot it uses";
    StopBackgroundMusic();
    EXPECT_EQ(MusicSlotPlayers[2], nullptr);
    EXPECT_EQ(MusicSlotPlayers[3], nullptr);
    StopBackgroundMusic();
}

namespace {

// The background window's music timer, as the start-up attaches it, on a virtual clock.
struct MusicTimerTest : SoundTest {
    Timer timer{"Timer1", 1000, false};
    ScriptedEventSource script;
    void SetUp() override
    {
        SoundTest::SetUp();
        AddTrack("Intro_Exp.ogg");
        AddTrack("Background_Exp.ogg");
        ConnectSoundPlayer(&timer);
    }
    void TearDown() override
    {
        ConnectSoundPlayer(nullptr);
        SoundTest::TearDown();
    }
    // After `wait` more milliseconds: the state the music should be in.
    void Expect(uint64_t wait, uint8_t started, int32_t backgroundSlot, int interval, int playingSlot)
    {
        script.Wait(wait).Call([=, this] {
            EXPECT_EQ(MusicStarted, started) << "at " << script.Now();
            EXPECT_EQ(BackgroundMusicSlot, backgroundSlot) << "at " << script.Now();
            EXPECT_EQ(timer.Interval(), interval) << "at " << script.Now();
            if (playingSlot) {
                EXPECT_NE(MusicSlotPlayers[playingSlot], nullptr) << "at " << script.Now();
            }
        });
    }
    void Run()
    {
        Application::Instance().RunUntil([this] { return script.Finished(); });
    }
};

}  // namespace

TEST_F(MusicTimerTest, IntroductionAfterOneSecondThenTheBackgroundTrackInAlternateSlots)
{
    timer.SetEnabled(true);  // the start-up, once the settings are read
    Expect(999, 0, 0, 1000, 0);
    Expect(2, 1, 0, 64000, 2);           // 1001: the introduction in slot 2
    Expect(64000, 1, 2, 60000, 2);       // 65001: the background track cuts it off
    Expect(60000, 1, 3, 60000, 3);       // 125001
    Expect(60000, 1, 2, 60000, 2);       // 185001
    Run();
}

TEST_F(MusicTimerTest, SwitchingMusicOnPlaysTheNextTrackAfterATenthOfASecond)
{
    PlayMusic = 0;
    timer.SetEnabled(true);
    Expect(1001, 0, 0, 64000, 0);        // ticks play nothing
    Expect(65000, 0, 0, 64000, 0);
    script.Call([] {
        PlayMusic = 1;
        RestartMusicTimer();
    });
    Expect(99, 0, 0, 100, 0);
    Expect(2, 1, 0, 64000, 2);           // the introduction
    Expect(64000, 1, 2, 60000, 2);
    script.Call([] {
        PlayMusic = 0;
        StopBackgroundMusic();
    });
    Expect(60000, 1, 2, 60000, 0);       // the timer ticks on and plays nothing
    script.Call([] {
        EXPECT_EQ(MusicSlotPlayers[2], nullptr);
        PlayMusic = 1;
        RestartMusicTimer();
    });
    Expect(101, 1, 3, 60000, 3);         // the background track in the other slot
    Run();
}

// The disk driver records the mix: a long effect cut off by a short one must not sound on.
TEST_F(SoundTest, ASecondEffectCutsTheFirst)
{
    environment.Set("SDL_AUDIODRIVER", "disk");
    environment.Set("SDL_DISKAUDIOFILE", data.Path("out.raw"));
    WriteWavFile(data.Path("Alert.wav"), 44100, 2, 44100, 1000);     // one second
    WriteWavFile(data.Path("button.wav"), 22050, 1, 2205, 3000);     // a tenth of a second
    // The disk driver writes at the pace of a real device, and a busy machine can start it late:
    // wait for what the recording holds instead of for fixed spans.
    const std::string recording = data.Path("out.raw");
    PlayAlertSound();
    EXPECT_TRUE(WaitForRecording(recording, [](const RecordedCounts& c) { return c.first > 1000; }));
    PlayButtonSound();
    size_t sizeAtSecond = 0;
    EXPECT_TRUE(WaitForRecording(recording, [&](const RecordedCounts& c) {
        if (c.second <= 1000) return false;
        if (sizeAtSecond == 0) sizeAtSecond = c.bytes;
        return c.bytes > sizeAtSecond + 16384;  // some of what follows the button, too
    }));
    CloseAudioDevice();
    const RecordedCounts counts = CountRecording(recording);
    EXPECT_GT(counts.first, 1000u);
    EXPECT_GT(counts.second, 1000u);
    EXPECT_EQ(counts.overlap, 0u);
    EXPECT_EQ(counts.firstAfterSecond, 0u);
}
