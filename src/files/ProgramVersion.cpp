/*
 * Hands out the version text that a macro fixes at compile time.
 */
#include "files/ProgramVersion.h"

std::string ProgramVersion()
{
    return VIZIZIDE_VERSION;
}
