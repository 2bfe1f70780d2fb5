/*
 * Implements the sound view that ConnectSoundPlayer installs: callers name an event, and sometimes
 * a variant they have chosen, and the player picks the file. Effects go to PlaySoundFile and
 * tracks into the music slots, each through a helper that catches standard exceptions, so a sound
 * that fails this way does not stop its caller. The music timer drives the background music, with
 * MusicStarted and BackgroundMusicSlot remembering between ticks what comes next. The same file
 * names make up the list from which MissingSoundFiles finds the absent ones.
 */
#include "audio/SoundPlayer.h"

#include "audio/Halvo_Sound.h"
#include "files/Folders.h"
#include "platform/SoundEffect.h"
#include "platform/Timer.h"
#include "state/Variables.h"

#include <cstdio>
#include <exception>
#include <iterator>
#include <set>
#include <string>
#include <vector>

// Becomes 1 at the first PlayBackgroundMusic with music switched on; stopping the music does not
// set it back.
uint8_t MusicStarted = 0;
// The slot given the latest background track, 2 or 3. It is 0 before the first one, and the
// introduction does not change it.
int32_t BackgroundMusicSlot = 0;

namespace {

Timer* MusicTimer = nullptr;

// Both the jingles and the crew-combat music use this slot, so starting one cuts off the other.
constexpr int JingleSlot = 1;
constexpr int IntroSlot = 2;
constexpr int AlternateBackgroundSlot = 3;

constexpr int IntroductionWaitMs = 64000;  // from the introduction to the first background track
constexpr int BackgroundRepeatMs = 60000;
constexpr int MusicSwitchedOnWaitMs = 100;

namespace SoundFile {
constexpr const char* Button = "button.wav";
constexpr const char* OpenWindow = "maxi.wav";
constexpr const char* CloseWindow = "mini.wav";
constexpr const char* Alert = "Alert.wav";
constexpr const char* Reward = "Reward1.wav";
constexpr const char* BabyArrival = "Baby_Arrival_2.wav";
constexpr const char* MarriageAvailable = "Marriage_Available.wav";
constexpr const char* Marriage = "Marriage_Happening.wav";
constexpr const char* AbilityUsed = "AbilityUsed.wav";
constexpr const char* Ecm = "ECM.wav";
constexpr const char* EcmSuccess = "ECM_Success.wav";
constexpr const char* EmpMissed = "EMP_Missed.wav";
constexpr const char* Missile = "Missile.wav";
constexpr const char* MissileExplosion = "Explosion_Missile.wav";
constexpr const char* Emp1 = "EMPEffect1.wav";
constexpr const char* Emp2 = "EMPEffect2.wav";
constexpr const char* RewardJingle = "Reward2.ogg";
constexpr const char* Victory = "Victory.ogg";
constexpr const char* CrewCombat = "CrewCombat.ogg";
constexpr const char* CrewCombat2 = "CrewCombat2.ogg";
constexpr const char* Intro = "Intro_Exp.ogg";
constexpr const char* Background = "Background_Exp.ogg";
} // namespace SoundFile

constexpr const char* GunsSounds[] = {"FireGuns.wav", "FireGuns2.wav"};
constexpr const char* FlySounds[] = {"Fly1.wav", "Fly2.wav"};
constexpr const char* EncounterSounds[] = {"Encounter1.wav", "Encounter2.wav", "Encounter3.wav"};
constexpr const char* ShipExplosionSounds[] = {"Explosion_Ship.wav", "Explosion_Ship2.wav",
                                               "Explosion_Ship3.wav"};
// The rules draw the variants (audio/SoundService.h) among as many files as these hold.
static_assert(std::size(GunsSounds) == GunsSoundVariants && std::size(FlySounds) == FlySoundVariants &&
              std::size(EncounterSounds) == EncounterSoundVariants &&
              std::size(ShipExplosionSounds) == ShipExplosionSoundVariants);

// Every file the player plays, for the start-up's list of the missing ones.
constexpr const char* EverySoundFile[] = {
    SoundFile::Button, SoundFile::OpenWindow, SoundFile::CloseWindow, SoundFile::Alert, SoundFile::Reward,
    SoundFile::BabyArrival, SoundFile::MarriageAvailable, SoundFile::Marriage, SoundFile::AbilityUsed,
    SoundFile::Ecm, SoundFile::EcmSuccess, SoundFile::EmpMissed, SoundFile::Missile, SoundFile::MissileExplosion,
    SoundFile::Emp1, SoundFile::Emp2, SoundFile::RewardJingle, SoundFile::Victory, SoundFile::CrewCombat,
    SoundFile::CrewCombat2, SoundFile::Intro, SoundFile::Background, GunsSounds[0], GunsSounds[1],
    FlySounds[0], FlySounds[1], EncounterSounds[0], EncounterSounds[1], EncounterSounds[2],
    ShipExplosionSounds[0], ShipExplosionSounds[1], ShipExplosionSounds[2],
};

// A file of the program's folder by bare name, matched without regard to letter case; a missing
// one keeps its name, so that opening it fails and is reported under that name.
std::string DataFilePath(const char* name)
{
    return ProgramFilePath(name).string();
}

// A sound that fails in a way its reader did not foresee (memory, the device) is told once per
// file, and the game goes on without it.
void ReportNotPlayed(const char* what, const char* fileName, const std::exception& error)
{
    // Shared by effects and music and keyed by the file name alone, so a second failure of the
    // same file stays quiet even with a different cause.
    static std::set<std::string> reported;
    if (reported.insert(fileName).second) std::fprintf(stderr, "%s \"%s\" not played: %s\n", what, fileName, error.what());
}

void PlayEffect(const char* fileName)
{
    if (PlaySoundEffects != 1) return;
    // DataFilePath is called inside the try as well, so a failure while finding the file is also
    // reported.
    try {
        PlaySoundFile(DataFilePath(fileName));
    } catch (const std::exception& error) {
        ReportNotPlayed("Sound effect", fileName, error);
    }
}

// Frees the slot and starts the track in it. A track that cannot be played leaves the slot silent
// (the music timer asks for it again every minute) and is reported once per file; a missing one
// only in the start-up's list.
void PlayTrackInSlot(int slot, const char* fileName)
{
    try {
        // Done before the file is looked for, so the old track stops even when the new one is
        // missing.
        FreeMusicSlot(slot);
        if (!FindProgramFile(fileName)) return;
        OpenMusicSlot(slot, DataFilePath(fileName));
        StartMusicSlot(slot);
    } catch (const std::exception& error) {
        ReportNotPlayed("Music", fileName, error);
    }
}

void MusicTimerTick(Timer& timer)
{
    // The wait is chosen while MusicStarted still tells the state before this tick: with music on,
    // the first tick plays the introduction and waits 64000 ms, the next plays a background track
    // and waits 60000.
    timer.SetInterval(MusicStarted == 0 ? IntroductionWaitMs : BackgroundRepeatMs);
    PlayBackgroundMusic();
}

}  // namespace

void SoundPlayer::PlayButtonSound() { PlayEffect(SoundFile::Button); }
void SoundPlayer::PlayOpenWindowSound() { PlayEffect(SoundFile::OpenWindow); }
void SoundPlayer::PlayCloseWindowSound() { PlayEffect(SoundFile::CloseWindow); }
// The variant indexes the array directly, so it must lie from 0 to GunsSoundVariants - 1; the
// other variant methods need the same of their own counts.
void SoundPlayer::PlayGunsSound(int32_t variant) { PlayEffect(GunsSounds[variant]); }
void SoundPlayer::PlayFlySound(int32_t variant) { PlayEffect(FlySounds[variant]); }
void SoundPlayer::PlayEncounterSound(int32_t variant) { PlayEffect(EncounterSounds[variant]); }
void SoundPlayer::PlayAlertSound() { PlayEffect(SoundFile::Alert); }
void SoundPlayer::PlayRewardSound() { PlayEffect(SoundFile::Reward); }
void SoundPlayer::PlayBabyArrivalSound() { PlayEffect(SoundFile::BabyArrival); }
void SoundPlayer::PlayMarriageAvailableSound() { PlayEffect(SoundFile::MarriageAvailable); }
void SoundPlayer::PlayMarriageSound() { PlayEffect(SoundFile::Marriage); }
void SoundPlayer::PlayAbilityUsedSound() { PlayEffect(SoundFile::AbilityUsed); }
void SoundPlayer::PlayEcmSound() { PlayEffect(SoundFile::Ecm); }
void SoundPlayer::PlayEcmSuccessSound() { PlayEffect(SoundFile::EcmSuccess); }
void SoundPlayer::PlayEmpSound(bool first) { PlayEffect(first ? SoundFile::Emp1 : SoundFile::Emp2); }
void SoundPlayer::PlayEmpMissedSound() { PlayEffect(SoundFile::EmpMissed); }
void SoundPlayer::PlayMissileSound() { PlayEffect(SoundFile::Missile); }
void SoundPlayer::PlayMissileExplosionSound() { PlayEffect(SoundFile::MissileExplosion); }
void SoundPlayer::PlayShipExplosionSound(int32_t variant) { PlayEffect(ShipExplosionSounds[variant]); }
void SoundPlayer::PlayRadarSound() {}

void SoundPlayer::PlayRewardJingle()
{
    if (PlaySoundEffects == 1) PlayTrackInSlot(JingleSlot, SoundFile::RewardJingle);
}

void SoundPlayer::PlayAwardJingle() { PlayRewardJingle(); }
void SoundPlayer::PlayPromotionJingle() { PlayRewardJingle(); }
// Unlike the reward jingle, this one asks no setting.
void SoundPlayer::PlayVictoryJingle() { PlayTrackInSlot(JingleSlot, SoundFile::Victory); }

void SoundPlayer::PlayCrewCombatMusic(bool first)
{
    if (PlaySoundEffects == 1) PlayTrackInSlot(JingleSlot, first ? SoundFile::CrewCombat : SoundFile::CrewCombat2);
}

void SoundPlayer::StopCrewCombatMusic()
{
    // With effects off the slot is left alone, so a victory jingle in it plays on.
    if (PlaySoundEffects == 1) FreeMusicSlot(JingleSlot);
}

void SoundPlayer::PlayBackgroundMusic()
{
    if (PlayMusic != 1) return;
    // From the start the order is: introduction in slot 2, background in 2, then in 3, then in 2
    // again. Moving to slot 3 does not free slot 2, so the end of one track can sound under the
    // start of the next.
    if (MusicStarted == 0) {
        PlayTrackInSlot(IntroSlot, SoundFile::Intro);
        // Set whether or not the introduction could be played, so a missing file does not hold
        // back the background track.
        MusicStarted = 1;
    } else if (BackgroundMusicSlot == IntroSlot) {
        BackgroundMusicSlot = AlternateBackgroundSlot;
        PlayTrackInSlot(AlternateBackgroundSlot, SoundFile::Background);
    } else {
        BackgroundMusicSlot = IntroSlot;
        PlayTrackInSlot(IntroSlot, SoundFile::Background);
    }
}

void SoundPlayer::StopBackgroundMusic()
{
    // Both are freed because tracks may overlap. The timer is not stopped here: its later ticks
    // stay silent only while PlayMusic is not 1.
    FreeMusicSlot(IntroSlot);
    FreeMusicSlot(AlternateBackgroundSlot);
}

void SoundPlayer::RestartMusicTimer()
{
    if (!MusicTimer) return;
    MusicTimer->SetEnabled(false);
    MusicTimer->SetInterval(MusicSwitchedOnWaitMs);
    MusicTimer->SetEnabled(true);
}

void ConnectSoundPlayer(Timer* musicTimer)
{
    // Static, so the pointer handed to InstallSoundView stays valid after this function returns.
    static SoundPlayer player;
    // Without a timer the view is withdrawn, and RestartMusicTimer then finds null and does
    // nothing.
    InstallSoundView(musicTimer ? &player : nullptr);
    MusicTimer = musicTimer;
    if (musicTimer) musicTimer->OnTimer = MusicTimerTick;
}

// A new sound must also be entered in EverySoundFile by hand: the assertion on the variants
// compares only array sizes.
std::vector<std::string> SoundFileNames()
{
    return {std::begin(EverySoundFile), std::end(EverySoundFile)};
}

std::vector<std::string> MissingSoundFiles()
{
    std::vector<std::string> missing;
    for (const std::string& fileName : SoundFileNames())
        if (!FindProgramFile(fileName)) missing.push_back(fileName);
    return missing;
}
