#include "shell/BlindModeLabels.h"

#include "platform/Label.h"
#include "platform/Shape.h"
#include "shell/MessageBoxScreens.h"
#include "shell/Select_Race.h"
#include "state/Variables.h"

void ApplyBlindModeChange()
{
    UpdateFactionBlindLabels();
}

void SwitchBlindModeOff()
{
    PlayerMessageInterval = DefaultMessageInterval;
    EnemyMessageInterval = DefaultMessageInterval;
    BlindMode = 0;
    FMessage3->LabelText2Line->Hide();
    FMessage3->LabelText2Header->Hide();
    FMessage3->LabelText2->Hide();
    FMessage3->Topic->SetCaption("Compatibility mode");
    FMessage3->LabelText->SetCaption("The compatibility mode for the blind and visually impaired has been turned off.");
    FMessage3->ShowModal();
    ApplyBlindModeChange();
}
