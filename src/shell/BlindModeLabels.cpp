#include "shell/BlindModeLabels.h"

void ApplyBlindModeChange() {}
