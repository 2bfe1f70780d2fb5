/*
 * Appends the picture extension to the faction's stored stem, checking the index before the table
 * is read.
 */
#include "state/FactionLogo.h"

#include "state/Variables.h"
#include "state/records/FactionRecord.h"

std::string FactionLogoPicture(int32_t faction)
{
    if (faction < 0 || faction >= FactionSlots) return "";
    const std::string& stem = FactionNames[faction][Fac::TextLogo];
    return stem.empty() ? stem : stem + ".jpg";
}
