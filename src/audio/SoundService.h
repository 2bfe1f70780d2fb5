// Every sound of the game, asked for by name: one call per sound effect and per music event. The
// rules reach the sound through one view, which the sound player installs when start-up makes the
// background window (audio/SoundPlayer.h); until then, and in a run without it, the game is silent.
// A sound with variants draws its variant here, from the game's random generator, so a seeded game
// draws the same with sound and without.
#pragma once

#include <cstdint>

// How many files each sound with variants picks from, the first being variant 0.
inline constexpr int32_t GunsSoundVariants = 2;
inline constexpr int32_t FlySoundVariants = 2;
inline constexpr int32_t EncounterSoundVariants = 3;
inline constexpr int32_t ShipExplosionSoundVariants = 3;

class SoundView {
public:
    virtual ~SoundView() = default;

    // Sound effects, played only while PlaySoundEffects is 1.
    virtual void PlayButtonSound() {}
    virtual void PlayOpenWindowSound() {}
    virtual void PlayCloseWindowSound() {}
    virtual void PlayGunsSound(int32_t /*variant*/) {}
    virtual void PlayFlySound(int32_t /*variant*/) {}
    virtual void PlayEncounterSound(int32_t /*variant*/) {}
    virtual void PlayAlertSound() {}
    virtual void PlayRewardSound() {}
    virtual void PlayBabyArrivalSound() {}
    virtual void PlayMarriageAvailableSound() {}
    virtual void PlayMarriageSound() {}
    virtual void PlayAbilityUsedSound() {}
    virtual void PlayEcmSound() {}
    virtual void PlayEcmSuccessSound() {}
    // The first of the two EMP effects or the second.
    virtual void PlayEmpSound(bool /*first*/) {}
    virtual void PlayEmpMissedSound() {}
    virtual void PlayMissileSound() {}
    virtual void PlayMissileExplosionSound() {}
    virtual void PlayShipExplosionSound(int32_t /*variant*/) {}
    virtual void PlayRadarSound() {}

    // Jingles in the music's first slot; all but victory only while PlaySoundEffects is 1. A new one
    // cuts off the one sounding.
    virtual void PlayRewardJingle() {}
    virtual void PlayAwardJingle() {}
    virtual void PlayPromotionJingle() {}
    virtual void PlayVictoryJingle() {}
    // The first of the two crew-combat tracks or the second, in the jingles' slot; the stop frees it.
    virtual void PlayCrewCombatMusic(bool /*first*/) {}
    virtual void StopCrewCombatMusic() {}
    // The introduction on the first call, then the background track in alternate slots, while
    // PlayMusic is 1; the stop ends both.
    virtual void PlayBackgroundMusic() {}
    virtual void StopBackgroundMusic() {}
    // Music switched on: the next tick of the music timer comes 100 ms from now.
    virtual void RestartMusicTimer() {}
};

// The view the sound player installed at start-up, or one that plays nothing until it does.
SoundView& Sounds();
// Puts `view` behind Sounds() (not owned) and returns what stood there (nullptr for the silent
// one); nullptr gives the silent one back. Stand-ins install themselves the same way and put back
// what they found.
SoundView* InstallSoundView(SoundView* view);

// The calls of the rules and the screens, each passed on to Sounds(); those with variants draw
// theirs first, whatever the settings (EMP and crew combat only while PlaySoundEffects is 1).
void PlayButtonSound();
void PlayOpenWindowSound();
void PlayCloseWindowSound();
void PlayGunsSound();
void PlayFlySound();
void PlayEncounterSound();
void PlayAlertSound();
void PlayRewardSound();
void PlayBabyArrivalSound();
void PlayMarriageAvailableSound();
void PlayMarriageSound();
void PlayAbilityUsedSound();
void PlayEcmSound();
void PlayEcmSuccessSound();
void PlayEmpSound();
void PlayEmpMissedSound();
void PlayMissileSound();
void PlayMissileExplosionSound();
void PlayShipExplosionSound();
void PlayRadarSound();
void PlayRewardJingle();
void PlayAwardJingle();
void PlayPromotionJingle();
void PlayVictoryJingle();
void PlayCrewCombatMusic();
void StopCrewCombatMusic();
void PlayBackgroundMusic();
void StopBackgroundMusic();
void RestartMusicTimer();
