// The planet stories' tables, which the campaign file fills at every new game and load. Most of
// their 34 MB stay empty, so the two that write them, the data file reader and ClearGameState,
// keep one flag per row saying whether the row may hold anything, and pass the rows that surely
// hold nothing without looking at them. Everything else reads them through the constant views
// CampaignData and CampaignTexts (Variables.h).
#pragma once

#include "state/Variables.h"

#include <cstdint>

using CampaignDataTable = TDataRow[SystemSlots][LocationSlots][TierSlots][TierStepSlots];
using CampaignTextTable = TTableTextRow[SystemSlots][LocationSlots][TierSlots][TierStepSlots];

// For setting rows by hand: every row then counts as possibly holding something. A reference
// taken before a load or a clear must be taken anew after it.
CampaignDataTable& WritableCampaignData();
CampaignTextTable& WritableCampaignTexts();

// One flag per row of the range the campaign file fills and ClearGameState clears: 0 where the row
// holds only zeros (empty texts), 1 where it may hold more.
using CampaignRowFlags = uint8_t[LastSystem + 1][LastLocation + 1][LastTier + 1][LastTierStep + 1];

// The tables and their flags, for the campaign file's reader, which keeps the flags true.
struct CampaignTablesToFill {
    CampaignDataTable& data;
    CampaignTextTable& texts;
    CampaignRowFlags& dataMayHold;
    CampaignRowFlags& textsMayHold;
};
CampaignTablesToFill FillCampaignTables();

// Empties every row of that range, writing only to the rows that may hold something.
void ClearCampaignTables();
