/*
 * Turns the game's events into sounds: short effects are played from wave files, while jingles and
 * music run through the music slots. PlaySoundEffects gates the effects and PlayMusic the
 * background music. The attached timer drives that music: its ticks call PlayBackgroundMusic,
 * which after the introduction moves between two slots. RestartMusicTimer has an effect only once
 * AttachMusicTimer has supplied a timer.
 */
#include "audio/Sound.h"

#include "audio/Halvo_Sound.h"
#include "platform/Folders.h"
#include "platform/SoundEffect.h"
#include "platform/Timer.h"
#include "state/Random.h"
#include "state/Variables.h"

#include <cstdio>
#include <set>
#include <string>

uint8_t MusicStarted = 0;
// 0 until the first background track, then the slot that got the latest one.
int32_t BackgroundMusicSlot = 0;
Timer* MusicTimer = nullptr;

namespace {

constexpr int JingleSlot = 1;
constexpr int IntroSlot = 2;
constexpr int AlternateBackgroundSlot = 3;

constexpr int IntroductionWaitMs = 64000;  // from the introduction to the first background track
constexpr int BackgroundRepeatMs = 60000;
constexpr int MusicSwitchedOnWaitMs = 100;

constexpr const char* GunsSounds[] = {"FireGuns.wav", "FireGuns2.wav"};
constexpr const char* FlySounds[] = {"Fly1.wav", "Fly2.wav"};
constexpr const char* EncounterSounds[] = {"Encounter1.wav", "Encounter2.wav", "Encounter3.wav"};
constexpr const char* ShipExplosionSounds[] = {"Explosion_Ship.wav", "Explosion_Ship2.wav",
                                               "Explosion_Ship3.wav"};

// A file of the program's folder by bare name, matched without regard to letter case; a missing
// one keeps its name, so that opening it fails and is reported under that name.
std::string DataFilePath(const char* name)
{
    std::optional<std::filesystem::path> found = FindProgramFile(name);
    return (found ? *found : ProgramFolder() / name).string();
}

void PlayEffect(const char* fileName)
{
    if (PlaySoundEffects == 1) PlaySoundFile(DataFilePath(fileName));
}

// The variant is drawn whatever the settings, so the random sequence does not depend on them.
template <size_t N>
void PlayEffectVariant(const char* const (&fileNames)[N])
{
    const char* fileName = fileNames[Random(static_cast<int32_t>(N))];
    PlayEffect(fileName);
}

// Frees the slot and starts the track in it. A track that cannot be played is reported once per
// file and leaves the slot silent: the music timer asks for it again every minute.
void PlayTrackInSlot(int slot, const char* fileName)
{
    try {
        // OpenMusicSlot frees the slot as well, but freeing it here silences the old track even if
        // finding the path throws.
        FreeMusicSlot(slot);
        OpenMusicSlot(slot, DataFilePath(fileName));
        StartMusicSlot(slot);
    } catch (const std::exception& error) {
        // Keyed by file name, not by slot: the background track may fail in two slots but is told
        // once.
        static std::set<std::string> reported;
        if (reported.insert(fileName).second)
            std::fprintf(stderr, "Music \"%s\" not played: %s\n", fileName, error.what());
    }
}

}  // namespace

void PlayButtonSound() { PlayEffect("button.wav"); }
void PlayOpenWindowSound() { PlayEffect("maxi.wav"); }
void PlayCloseWindowSound() { PlayEffect("mini.wav"); }
void PlayGunsSound() { PlayEffectVariant(GunsSounds); }
void PlayFlySound() { PlayEffectVariant(FlySounds); }
void PlayEncounterSound() { PlayEffectVariant(EncounterSounds); }
void PlayAlertSound() { PlayEffect("Alert.wav"); }
void PlayRewardSound() { PlayEffect("Reward1.wav"); }
void PlayBabyArrivalSound() { PlayEffect("Baby_Arrival_2.wav"); }
void PlayMarriageAvailableSound() { PlayEffect("Marriage_Available.wav"); }
void PlayMarriageSound() { PlayEffect("Marriage_Happening.wav"); }
void PlayAbilityUsedSound() { PlayEffect("AbilityUsed.wav"); }
void PlayEcmSound() { PlayEffect("ECM.wav"); }
void PlayEcmSuccessSound() { PlayEffect("ECM_Success.wav"); }
void PlayEmpMissedSound() { PlayEffect("EMP_Missed.wav"); }
void PlayMissileSound() { PlayEffect("Missile.wav"); }
void PlayMissileExplosionSound() { PlayEffect("Explosion_Missile.wav"); }
void PlayShipExplosionSound() { PlayEffectVariant(ShipExplosionSounds); }

void PlayEmpSound()
{
    // Leaves before the draw, so with effects off no random number is used here, unlike in
    // PlayEffectVariant.
    if (PlaySoundEffects != 1) return;
    PlayEffect(Random(100) < 51 ? "EMPEffect1.wav" : "EMPEffect2.wav");
}

void PlayRewardJingle()
{
    if (PlaySoundEffects == 1) PlayTrackInSlot(JingleSlot, "Reward2.ogg");
}

void PlayAwardJingle() { PlayRewardJingle(); }
void PlayPromotionJingle() { PlayRewardJingle(); }
// Asks no setting, so it sounds even with effects switched off.
void PlayVictoryJingle() { PlayTrackInSlot(JingleSlot, "Victory.ogg"); }

void PlayCrewCombatMusic()
{
    if (PlaySoundEffects != 1) return;
    PlayTrackInSlot(JingleSlot, Random(100) < 41 ? "CrewCombat.ogg" : "CrewCombat2.ogg");
}

void StopCrewCombatMusic()
{
    // The jingles share this slot, so a jingle playing in it is cut off too.
    if (PlaySoundEffects == 1) FreeMusicSlot(JingleSlot);
}

void PlayBackgroundMusic()
{
    if (PlayMusic != 1) return;
    if (MusicStarted == 0) {
        PlayTrackInSlot(IntroSlot, "Intro_Exp.ogg");
        // Set even if the introduction failed, since PlayTrackInSlot catches the error: the next
        // tick goes on to the background track.
        MusicStarted = 1;
    } else if (BackgroundMusicSlot == IntroSlot) {
        BackgroundMusicSlot = AlternateBackgroundSlot;
        PlayTrackInSlot(AlternateBackgroundSlot, "Background_Exp.ogg");
    } else {
        // With BackgroundMusicSlot at 0 the first background track lands here, in slot 2; the next
        // ones go to 3, 2, 3 and so on.
        BackgroundMusicSlot = IntroSlot;
        PlayTrackInSlot(IntroSlot, "Background_Exp.ogg");
    }
}

void StopBackgroundMusic()
{
    // MusicStarted stays as it is, so music switched on again resumes with the background track,
    // not the introduction.
    FreeMusicSlot(IntroSlot);
    FreeMusicSlot(AlternateBackgroundSlot);
}

void RestartMusicTimer()
{
    if (!MusicTimer) return;
    MusicTimer->SetEnabled(false);
    // The short wait serves one tick: MusicTimerTick then sets a long one.
    MusicTimer->SetInterval(MusicSwitchedOnWaitMs);
    MusicTimer->SetEnabled(true);
}

void MusicTimerTick(Timer& timer)
{
    // Chosen before PlayBackgroundMusic sets MusicStarted: the tick that plays the introduction
    // waits 64000 ms, later ones 60000. If music is off before the introduction, MusicStarted
    // stays 0 and the wait 64000.
    timer.SetInterval(MusicStarted == 0 ? IntroductionWaitMs : BackgroundRepeatMs);
    PlayBackgroundMusic();
}

void AttachMusicTimer(Timer* timer)
{
    MusicTimer = timer;
    if (timer) timer->OnTimer = MusicTimerTick;
}

void PlayRadarSound() {}
