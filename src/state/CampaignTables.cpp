/*
 * Owns the planet stories' tables together with their row flags. A writer either has every flag
 * raised for it or receives the flags to keep itself, and the clear relies on them to choose which
 * rows it visits.
 */
#include "state/CampaignTables.h"

#include "state/ZeroFill.h"

#include <cstring>

namespace {

CampaignDataTable campaignData;
CampaignTextTable campaignTexts;
// Zero at start, as the tables are.
CampaignRowFlags dataMayHold;
CampaignRowFlags textsMayHold;

} // namespace

const CampaignDataTable& CampaignData = campaignData;
const CampaignTextTable& CampaignTexts = campaignTexts;

CampaignDataTable& WritableCampaignData()
{
    // The caller can write any row through the reference unseen, and a row filled under a 0 flag
    // would survive the next clear.
    std::memset(dataMayHold, 1, sizeof dataMayHold);
    return campaignData;
}

CampaignTextTable& WritableCampaignTexts()
{
    std::memset(textsMayHold, 1, sizeof textsMayHold);
    return campaignTexts;
}

CampaignTablesToFill FillCampaignTables()
{
    return {campaignData, campaignTexts, dataMayHold, textsMayHold};
}

void ClearCampaignTables()
{
    for (int s = 0; s <= LastSystem; ++s)
        for (int l = 0; l <= LastLocation; ++l)
            for (int t = 0; t <= LastTier; ++t)
                for (int step = 0; step <= LastTierStep; ++step) {
                    if (dataMayHold[s][l][t][step] != 0) ZeroUnlessZero(campaignData[s][l][t][step].data(), LastDataField + 1);
                    if (textsMayHold[s][l][t][step] != 0)
                        for (int e = 0; e <= LastTextEntry; ++e)
                            if (TableText& text = campaignTexts[s][l][t][step][e]; !text.empty()) text = "";
                }
    // Lowered only after the loop, which reads them to choose its rows.
    std::memset(dataMayHold, 0, sizeof dataMayHold);
    std::memset(textsMayHold, 0, sizeof textsMayHold);
}
