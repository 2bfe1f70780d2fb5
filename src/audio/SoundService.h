// Every sound of the game, asked for by name: one routine per sound effect and per music event.
// Each routine tests the player's sound settings itself, picks a file (at random where a sound has
// variants) and plays it: wave files as sound effects, Ogg Vorbis tracks in the music slots.
// A file that is missing or damaged plays nothing; a damaged one is reported once, the missing ones
// once together at start-up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Timer;

// 1 once the introduction has been started; the slot (2 or 3) of the background track started
// last. Both live for the program run and are not saved.
extern uint8_t MusicStarted;
extern int32_t BackgroundMusicSlot;

// The music timer of the background window (Timer1), which the start-up attaches (disabled, at
// 1000 ms until its first tick) and enables once the settings are read. Each tick sets the wait
// for the next one and plays the introduction or restarts the background track.
extern Timer* MusicTimer;
void AttachMusicTimer(Timer* timer);
void MusicTimerTick(Timer& timer);

// Sound effects (only while PlaySoundEffects is 1).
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

// Music events.
void PlayRewardJingle();
void PlayAwardJingle();
void PlayPromotionJingle();
void PlayVictoryJingle();  // whatever the settings are
void PlayCrewCombatMusic();
void StopCrewCombatMusic();
void PlayBackgroundMusic();
void StopBackgroundMusic();
// The next tick of the music timer comes 100 ms from now (music switched on).
void RestartMusicTimer();
void PlayRadarSound();

// Every music and sound file the routines above can play.
std::vector<std::string> SoundFileNames();
// The music and sound files that the program's folder lacks, for one line at start-up.
std::vector<std::string> MissingSoundFiles();
