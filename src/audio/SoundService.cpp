#include "audio/SoundService.h"

#include "audio/Halvo_Sound.h"
#include "files/Folders.h"
#include "platform/SoundEffect.h"
#include "platform/Timer.h"
#include "state/Random.h"
#include "state/Variables.h"

#include <cstdio>
#include <exception>
#include <iterator>
#include <set>
#include <string>
#include <vector>

uint8_t MusicStarted = 0;
int32_t BackgroundMusicSlot = 0;
Timer* MusicTimer = nullptr;

namespace {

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

// Every file the routines below play, for the start-up's list of the missing ones.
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
    static std::set<std::string> reported;
    if (reported.insert(fileName).second) std::fprintf(stderr, "%s \"%s\" not played: %s\n", what, fileName, error.what());
}

void PlayEffect(const char* fileName)
{
    if (PlaySoundEffects != 1) return;
    try {
        PlaySoundFile(DataFilePath(fileName));
    } catch (const std::exception& error) {
        ReportNotPlayed("Sound effect", fileName, error);
    }
}

// The variant is drawn whatever the settings, so the random sequence does not depend on them.
template <size_t N>
void PlayEffectVariant(const char* const (&fileNames)[N])
{
    const char* fileName = fileNames[Random(static_cast<int32_t>(N))];
    PlayEffect(fileName);
}

// Frees the slot and starts the track in it. A track that cannot be played leaves the slot silent
// (the music timer asks for it again every minute) and is reported once per file; a missing one
// only in the start-up's list.
void PlayTrackInSlot(int slot, const char* fileName)
{
    try {
        FreeMusicSlot(slot);
        if (!FindProgramFile(fileName)) return;
        OpenMusicSlot(slot, DataFilePath(fileName));
        StartMusicSlot(slot);
    } catch (const std::exception& error) {
        ReportNotPlayed("Music", fileName, error);
    }
}

}  // namespace

void PlayButtonSound() { PlayEffect(SoundFile::Button); }
void PlayOpenWindowSound() { PlayEffect(SoundFile::OpenWindow); }
void PlayCloseWindowSound() { PlayEffect(SoundFile::CloseWindow); }
void PlayGunsSound() { PlayEffectVariant(GunsSounds); }
void PlayFlySound() { PlayEffectVariant(FlySounds); }
void PlayEncounterSound() { PlayEffectVariant(EncounterSounds); }
void PlayAlertSound() { PlayEffect(SoundFile::Alert); }
void PlayRewardSound() { PlayEffect(SoundFile::Reward); }
void PlayBabyArrivalSound() { PlayEffect(SoundFile::BabyArrival); }
void PlayMarriageAvailableSound() { PlayEffect(SoundFile::MarriageAvailable); }
void PlayMarriageSound() { PlayEffect(SoundFile::Marriage); }
void PlayAbilityUsedSound() { PlayEffect(SoundFile::AbilityUsed); }
void PlayEcmSound() { PlayEffect(SoundFile::Ecm); }
void PlayEcmSuccessSound() { PlayEffect(SoundFile::EcmSuccess); }
void PlayEmpMissedSound() { PlayEffect(SoundFile::EmpMissed); }
void PlayMissileSound() { PlayEffect(SoundFile::Missile); }
void PlayMissileExplosionSound() { PlayEffect(SoundFile::MissileExplosion); }
void PlayShipExplosionSound() { PlayEffectVariant(ShipExplosionSounds); }

void PlayEmpSound()
{
    if (PlaySoundEffects != 1) return;
    PlayEffect(Random(100) < 51 ? SoundFile::Emp1 : SoundFile::Emp2);
}

void PlayRewardJingle()
{
    if (PlaySoundEffects == 1) PlayTrackInSlot(JingleSlot, SoundFile::RewardJingle);
}

void PlayAwardJingle() { PlayRewardJingle(); }
void PlayPromotionJingle() { PlayRewardJingle(); }
void PlayVictoryJingle() { PlayTrackInSlot(JingleSlot, SoundFile::Victory); }

void PlayCrewCombatMusic()
{
    if (PlaySoundEffects != 1) return;
    PlayTrackInSlot(JingleSlot, Random(100) < 41 ? SoundFile::CrewCombat : SoundFile::CrewCombat2);
}

void StopCrewCombatMusic()
{
    if (PlaySoundEffects == 1) FreeMusicSlot(JingleSlot);
}

void PlayBackgroundMusic()
{
    if (PlayMusic != 1) return;
    if (MusicStarted == 0) {
        PlayTrackInSlot(IntroSlot, SoundFile::Intro);
        MusicStarted = 1;
    } else if (BackgroundMusicSlot == IntroSlot) {
        BackgroundMusicSlot = AlternateBackgroundSlot;
        PlayTrackInSlot(AlternateBackgroundSlot, SoundFile::Background);
    } else {
        BackgroundMusicSlot = IntroSlot;
        PlayTrackInSlot(IntroSlot, SoundFile::Background);
    }
}

void StopBackgroundMusic()
{
    FreeMusicSlot(IntroSlot);
    FreeMusicSlot(AlternateBackgroundSlot);
}

void RestartMusicTimer()
{
    if (!MusicTimer) return;
    MusicTimer->SetEnabled(false);
    MusicTimer->SetInterval(MusicSwitchedOnWaitMs);
    MusicTimer->SetEnabled(true);
}

void MusicTimerTick(Timer& timer)
{
    timer.SetInterval(MusicStarted == 0 ? IntroductionWaitMs : BackgroundRepeatMs);
    PlayBackgroundMusic();
}

void AttachMusicTimer(Timer* timer)
{
    MusicTimer = timer;
    if (timer) timer->OnTimer = MusicTimerTick;
}

void PlayRadarSound() {}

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
