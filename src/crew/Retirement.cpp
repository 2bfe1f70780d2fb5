#include "crew/Retirement.h"

#include "state/Variables.h"

void EvaluateRetirement()
{
    GameEnded = 1;
}
