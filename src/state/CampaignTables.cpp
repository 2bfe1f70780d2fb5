#include "state/CampaignTables.h"

#include "state/ZeroFill.h"

#include <cstring>

namespace {

CampaignDataTable campaignData;
CampaignTextTable campaignTexts;
// Zero at start, as the tables are.
CampaignRowFlags dataMayHold;
CampaignRowFlags textsMayHold;
CampaignTierBytes readFrom;
CampaignShelf shelf;

// While the tables hold what readFrom's bytes brought, the rows those bytes reach are moved aside
// for the read that follows a clear.
void ShelveHeldRows()
{
    size_t dataRows = 0;
    size_t textRows = 0;
    for (int n = 0; n < CampaignTableTiers; ++n) {
        dataRows += static_cast<size_t>(readFrom.Of(n).rows);
        textRows += static_cast<size_t>(readFrom.Of(CampaignTableTiers + n).rows);
    }
    shelf.Begin(2 * CampaignTableTiers, dataRows, textRows);
    for (int n = 0; n < CampaignTableTiers; ++n) {
        const CampaignTier at = CampaignTierAt(n);
        if (const int rows = readFrom.Of(n).rows; rows != 0)
            shelf.Put(n, campaignData[at.s][at.l][at.t], dataMayHold[at.s][at.l][at.t], rows);
        if (const int rows = readFrom.Of(CampaignTableTiers + n).rows; rows != 0)
            shelf.Put(CampaignTableTiers + n, campaignTexts[at.s][at.l][at.t], textsMayHold[at.s][at.l][at.t], rows);
    }
}

} // namespace

const CampaignDataTable& CampaignData = campaignData;
const CampaignTextTable& CampaignTexts = campaignTexts;

CampaignDataTable& WritableCampaignData()
{
    std::memset(dataMayHold, 1, sizeof dataMayHold);
    readFrom.TablesWrittenOtherwise();
    return campaignData;
}

CampaignTextTable& WritableCampaignTexts()
{
    std::memset(textsMayHold, 1, sizeof textsMayHold);
    readFrom.TablesWrittenOtherwise();
    return campaignTexts;
}

CampaignTablesToFill FillCampaignTables()
{
    return {campaignData, campaignTexts, dataMayHold, textsMayHold, readFrom, shelf};
}

void ClearCampaignTables()
{
    if (readFrom.Held()) ShelveHeldRows();
    for (int s = 0; s <= LastSystem; ++s)
        for (int l = 0; l <= LastLocation; ++l)
            for (int t = 0; t <= LastTier; ++t)
                for (int step = 0; step <= LastTierStep; ++step) {
                    if (dataMayHold[s][l][t][step] != 0) ZeroUnlessZero(campaignData[s][l][t][step].data(), LastDataField + 1);
                    if (textsMayHold[s][l][t][step] != 0)
                        for (int e = 0; e <= LastTextEntry; ++e)
                            if (TableText& text = campaignTexts[s][l][t][step][e]; !text.empty()) text = "";
                }
    std::memset(dataMayHold, 0, sizeof dataMayHold);
    std::memset(textsMayHold, 0, sizeof textsMayHold);
    readFrom.TablesWrittenOtherwise();
}
