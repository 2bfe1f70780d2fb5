/*
 * Works on the row of StarSystems that ManagedSystem names. The four switches move a level field
 * through NextLevel, and SwitchDefence also restarts the building time from the levels chosen and
 * built. PayDebts moves credits from the player to a treasury in the red.
 */
#include "ships/SystemManagement.h"

#include "shell/MessageBoxService.h"
#include "ships/OwnFaction.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "state/records/SystemRecord.h"

namespace {

constexpr int32_t HighestLevel = 3;
constexpr int32_t DefenceBuildDays = 60;
constexpr int32_t DefenceTearDownDays = 1;

TDataRow& Managed() { return StarSystems[ManagedSystem]; }

// Steps 1, 2, 3 and back to 1; a value above 3 also returns to 1.
void NextLevel(int field)
{
    int32_t& level = Managed()[field];
    level = level >= HighestLevel ? 1 : level + 1;
}

} // namespace

void SwitchTaxRate() { NextLevel(Sys::TaxRate); }
void SwitchInfrastructure() { NextLevel(Sys::Infrastructure); }
void SwitchProduction() { NextLevel(Sys::Production); }

void SwitchDefence()
{
    NextLevel(Sys::DefenceChosen);
    TDataRow& row = Managed();
    const int32_t chosen = row[Sys::DefenceChosen], built = row[Sys::DefenceBuilt];
    // With level 2 built, choosing 3 sets 60 days, the next switch to 1 sets 1 day, and the one
    // back to 2 sets 0.
    row[Sys::DefenceBuildTimer] = chosen == built ? 0 : chosen < built ? DefenceTearDownDays : DefenceBuildDays;
}

void PayDebts()
{
    int32_t& treasury = Managed()[Sys::Treasury];
    int32_t& credits = Player[PlayerF::Credits];
    if (treasury >= 0) return ShellScreens().ShowInformation("N/A", "This system has not any debts.");
    // Widened before the sign changes, since the lowest int32_t has no positive counterpart.
    const int64_t debt = -int64_t(treasury);
    if (credits > 0 && credits >= debt) {
        credits -= int32_t(debt);
        treasury = 0;
        Managed()[Sys::BankruptcyNewsSent] = 0;  // a later bankruptcy is announced again
        return ShellScreens().ShowInformation("Debts", "You pay the debts of the system\u00b4s treasury.");
    }
    if (!ShellScreens().AskYesNo("Not enough money",
                                 "You do not have enough money to pay everything. Do you want to pay as much "
                                 "as you can?"))
        return;
    // Credits in the red are not the system's to take over.
    if (credits > 0) {
        // A treasury of -500 and credits of 200 become -300 and 0.
        treasury += credits;
        credits = 0;
    }
    ShellScreens().ShowInformation("Debts", "You pay as much of the system\u00b4s debts as you can.");
}
