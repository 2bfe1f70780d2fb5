/*
 * Lends money, takes it back and trades war bonds, with sums set by the captain's rank. Everything
 * is kept in the Player record, so a loan or bond lock taken in one call limits the later ones. A
 * request that fails its checks returns through Refused and changes nothing; one that succeeds
 * writes the record first and then goes through Done, which refreshes the status bars.
 */
#include "trade/Bank.h"

#include "crew/Rewards.h"
#include "shell/MessageBoxService.h"
#include "state/IntMath.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "travel/TravelScreenService.h"

namespace {

// Each loan reads sum received, sum owed, days; the last two numbers of a row are the bond price
// and its lock in days.
constexpr BankOffer OffersByRank[] = {
    {{5000, 25000, 100}, {25000, 100000, 500}, 25000, 125},            // ranks 0 and 1
    {{25000, 100000, 500}, {100000, 500000, 500}, 100000, 125},        // 2
    {{100000, 500000, 500}, {500000, 1500000, 1000}, 500000, 250},     // 3
    {{500000, 1500000, 1000}, {1000000, 3000000, 1000}, 1000000, 250}, // 4
    {{500000, 1000000, 500}, {1000000, 3000000, 1000}, 1000000, 250},  // 5
    {{500000, 1000000, 500}, {2500000, 5000000, 1000}, 2500000, 250},  // 6 and above
};
constexpr int32_t EarlyRepaymentShare = 8;  // the early offer lasts this part of the term
constexpr int32_t BondExperienceShare = 10;

BankAnswer Refused(const char* topic, const char* text)
{
    return {false, topic, text};
}

BankAnswer Done(const char* topic, const std::string& text)
{
    TravelScreens().RefreshStatusBars();
    return {true, topic, text};
}

BankAnswer TakeLoan(const BankLoan& loan)
{
    Player[PlayerF::Loan] = loan.owe;
    Player[PlayerF::LoanDaysLeft] = loan.days;
    // Whole-number division: 100 days give a window of 12, 500 give 62.
    Player[PlayerF::EarlyRepaymentWindow] = loan.days / EarlyRepaymentShare;
    SatAddTo(Player[PlayerF::Credits], loan.get);
    return Done("Loan", "You loan $ " + FormatMoney(loan.get) + " from the local bank. Remember to pay it back in time!");
}

} // namespace

const BankOffer& BankOfferForRank()
{
    const int32_t rank = Player[PlayerF::Rank];
    // Ranks 2 to 5 use rows 1 to 4; lower and higher ranks share the end rows, so no rank falls
    // outside the table.
    return OffersByRank[rank <= 1 ? 0 : rank >= 6 ? 5 : rank - 1];
}

BankAnswer TakeSmallLoan()
{
    if (Player[PlayerF::Loan] != 0)
        return Refused("Sorry", "You first have to repay your debts before you can get a bigger loan.");
    return TakeLoan(BankOfferForRank().small);
}

BankAnswer TakeLargeLoanOrRepay()
{
    int32_t& owed = Player[PlayerF::Loan];
    int32_t& credits = Player[PlayerF::Credits];
    if (owed == 0) return TakeLoan(BankOfferForRank().large);
    // The halved debt is written only when the credits cover it, so the check below cannot refuse
    // a debt already halved. Owing 25000 with 13000 credits and the window open, the captain pays
    // 12500 and keeps 500.
    if (Player[PlayerF::EarlyRepaymentWindow] > 0 && credits >= owed / 2) owed /= 2;
    if (credits < owed) return Refused("Loan", "You do not have enough money to repay your debts.");
    credits -= owed;
    owed = 0;
    return Done("Loan", "You pay all your debts.");
}

BankAnswer BuyWarBonds()
{
    const BankOffer& offer = BankOfferForRank();
    if (Player[PlayerF::Credits] < offer.bonds)
        return Refused("War bonds", "You do not have enough money to buy war bonds.");
    Player[PlayerF::Credits] -= offer.bonds;
    SatAddTo(Player[PlayerF::WarBonds], offer.bonds);
    // The lock covers all bonds held: buying twice on one day at rank 1 locks the whole 50000 for
    // 250 days.
    SatAddTo(Player[PlayerF::WarBondLockDays], offer.bondLockDays);
    Player[PlayerF::WarBondRisk] = -1;
    return Done("War bonds", "Thank you for supporting your nation!");
}

void AwardWarBondExperience()
{
    AddFame(BankOfferForRank().bonds / BondExperienceShare);
    ShowExperienceMessage();
}

BankAnswer SellWarBonds()
{
    if (Player[PlayerF::WarBonds] == 0) return Refused("War bonds", "You do not have any war bonds to sell!");
    if (Player[PlayerF::WarBondLockDays] > 0) return Refused("War bonds", "You cannot yet sell your war bonds.");
    SatAddTo(Player[PlayerF::Credits], Player[PlayerF::WarBonds]);
    Player[PlayerF::WarBonds] = 0;
    Player[PlayerF::WarBondRisk] = 0;
    return Done("War bonds", "You sell your war bonds.");
}
