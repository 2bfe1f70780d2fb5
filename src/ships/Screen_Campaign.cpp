#include "ships/Screen_Campaign.h"

#include "platform/Label.h"
#include "ships/Campaign.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"

#include <string>

TForm25* Form25 = nullptr;

namespace {
std::string ShortName(int32_t faction)
{
    return faction >= 0 && faction < FactionSlots ? FactionNames[faction][Fac::TextShortName] : "";
}
} // namespace

TForm25::TForm25() : Form("Form25", 800, 600)
{
    SetCaption("Campaign");
    SetBorder(FormBorder::TitleBar);
    Label1 = Add<Label>("Label1", {40, 10, 720, 24});
    Label8 = Add<Label>("Label8", {40, 40, 120, 24});
    Label9 = Add<Label>("Label9", {240, 40, 120, 24});
}

void ShowSiegeStrengths(int32_t attacker, int32_t defender)
{
    Form25->Label8->SetCaption(std::to_string(attacker));
    Form25->Label9->SetCaption(std::to_string(defender));
}

void RefreshCampaignScreen()
{
    const int32_t system = PlayerShip[Ship::System];
    if (system < 1 || system >= SystemSlots) return;
    const TDataRow& row = StarSystems[system];
    Form25->Label1->SetCaption("Siege of " + SystemNames[system][Sys::TextName] + ": the " +
                               ShortName(row[Sys::SiegeAttacker]) + " attack the " + ShortName(row[Sys::Owner]));
}

void ShowCampaignScreen()
{
    RefreshCampaignScreen();
    Form25->ShowModal();
}
