/*
 * Passes each sound request on to whichever view stands in the slot, so the rules need not know
 * whether anything can be heard. Variants, and the choice between the two EMP or crew-combat
 * files, are drawn here before the virtual call, so the random generator moves on equally under a
 * silent view. Only those two-file calls test PlaySoundEffects here; the others leave the settings
 * to the view.
 */
#include "audio/SoundService.h"

#include "shell/ServiceSlot.h"
#include "state/Random.h"
#include "state/Variables.h"

namespace {
ServiceSlot<SoundView> view;

// The EMP effect and the crew-combat music draw which of their two files to play only while the
// effects are on: the first 51 and 41 times in 100.
constexpr int32_t FirstEmpInHundred = 51;
constexpr int32_t FirstCrewCombatTrackInHundred = 41;
} // namespace

SoundView& Sounds() { return *view; }
// Keep the returned pointer to restore it later; the slot owns neither view, so take one out
// before destroying it.
SoundView* InstallSoundView(SoundView* installed) { return view.Install(installed); }

void PlayButtonSound() { Sounds().PlayButtonSound(); }
void PlayOpenWindowSound() { Sounds().PlayOpenWindowSound(); }
void PlayCloseWindowSound() { Sounds().PlayCloseWindowSound(); }
void PlayGunsSound() { Sounds().PlayGunsSound(Random(GunsSoundVariants)); }
void PlayFlySound() { Sounds().PlayFlySound(Random(FlySoundVariants)); }
void PlayEncounterSound() { Sounds().PlayEncounterSound(Random(EncounterSoundVariants)); }
void PlayAlertSound() { Sounds().PlayAlertSound(); }
void PlayRewardSound() { Sounds().PlayRewardSound(); }
void PlayBabyArrivalSound() { Sounds().PlayBabyArrivalSound(); }
void PlayMarriageAvailableSound() { Sounds().PlayMarriageAvailableSound(); }
void PlayMarriageSound() { Sounds().PlayMarriageSound(); }
void PlayAbilityUsedSound() { Sounds().PlayAbilityUsedSound(); }
void PlayEcmSound() { Sounds().PlayEcmSound(); }
void PlayEcmSuccessSound() { Sounds().PlayEcmSuccessSound(); }
void PlayEmpMissedSound() { Sounds().PlayEmpMissedSound(); }
void PlayMissileSound() { Sounds().PlayMissileSound(); }
void PlayMissileExplosionSound() { Sounds().PlayMissileExplosionSound(); }
void PlayShipExplosionSound() { Sounds().PlayShipExplosionSound(Random(ShipExplosionSoundVariants)); }
void PlayRadarSound() { Sounds().PlayRadarSound(); }

void PlayEmpSound()
{
    // The test stands before the draw: with effects off no number is taken, and later draws of a
    // seeded game shift. Random(100) gives 0 to 99, so 0 to 50 choose the first file.
    if (PlaySoundEffects == 1) Sounds().PlayEmpSound(Random(100) < FirstEmpInHundred);
}

void PlayRewardJingle() { Sounds().PlayRewardJingle(); }
void PlayAwardJingle() { Sounds().PlayAwardJingle(); }
void PlayPromotionJingle() { Sounds().PlayPromotionJingle(); }
void PlayVictoryJingle() { Sounds().PlayVictoryJingle(); }

void PlayCrewCombatMusic()
{
    if (PlaySoundEffects == 1) Sounds().PlayCrewCombatMusic(Random(100) < FirstCrewCombatTrackInHundred);
}

void StopCrewCombatMusic() { Sounds().StopCrewCombatMusic(); }
void PlayBackgroundMusic() { Sounds().PlayBackgroundMusic(); }
void StopBackgroundMusic() { Sounds().StopBackgroundMusic(); }
void RestartMusicTimer() { Sounds().RestartMusicTimer(); }
