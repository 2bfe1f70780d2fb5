// The game's sound on the audio device: the sound view of audio/SoundService.h that the background
// window installs when start-up makes it. Each call tests the player's sound settings itself and
// plays its file: wave files as sound effects, Ogg Vorbis tracks in the music slots. A file that is
// missing or damaged plays nothing; a damaged one is reported once, the missing ones once together
// at start-up.
#pragma once

#include "audio/SoundService.h"

#include <cstdint>
#include <string>
#include <vector>

class Timer;

class SoundPlayer final : public SoundView {
public:
    void PlayButtonSound() override;
    void PlayOpenWindowSound() override;
    void PlayCloseWindowSound() override;
    void PlayGunsSound(int32_t variant) override;
    void PlayFlySound(int32_t variant) override;
    void PlayEncounterSound(int32_t variant) override;
    void PlayAlertSound() override;
    void PlayRewardSound() override;
    void PlayBabyArrivalSound() override;
    void PlayMarriageAvailableSound() override;
    void PlayMarriageSound() override;
    void PlayAbilityUsedSound() override;
    void PlayEcmSound() override;
    void PlayEcmSuccessSound() override;
    void PlayEmpSound(bool first) override;
    void PlayEmpMissedSound() override;
    void PlayMissileSound() override;
    void PlayMissileExplosionSound() override;
    void PlayShipExplosionSound(int32_t variant) override;
    void PlayRadarSound() override;
    void PlayRewardJingle() override;
    void PlayAwardJingle() override;
    void PlayPromotionJingle() override;
    void PlayVictoryJingle() override;
    void PlayCrewCombatMusic(bool first) override;
    void StopCrewCombatMusic() override;
    void PlayBackgroundMusic() override;
    void StopBackgroundMusic() override;
    void RestartMusicTimer() override;
};

// 1 once the introduction has been started; the slot (2 or 3) of the background track started
// last. Both live for the program run and are not saved.
extern uint8_t MusicStarted;
extern int32_t BackgroundMusicSlot;

// Puts the program's sound player behind Sounds() and makes `musicTimer` (the background window's
// Timer1, disabled at 1000 ms until start-up enables it once the settings are read) the music's
// timer: each tick sets the wait for the next one and plays the introduction or restarts the
// background track. nullptr, when the window goes, takes both away again and the game is silent.
void ConnectSoundPlayer(Timer* musicTimer);

// Every music and sound file the player can play.
std::vector<std::string> SoundFileNames();
// The music and sound files that the program's folder lacks, for one line at start-up.
std::vector<std::string> MissingSoundFiles();
