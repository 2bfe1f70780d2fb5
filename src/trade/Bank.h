// The planet's bank: one loan at a time, small or large by the captain's rank, with an offer to
// pay back early for half; and war bonds that support the faction and may be sold after a while.
// The bank screen (trade/Screen_Bank.h) shows the offers and calls these for its buttons.
#pragma once

#include <cstdint>
#include <string>

// What the bank offers a captain of the player's rank.
struct BankLoan {
    int32_t get, owe, days;
};
struct BankOffer {
    BankLoan small, large;
    int32_t bonds, bondLockDays;
};
const BankOffer& BankOfferForRank();

// The bank's answer to a request: the box it shows, and whether the request went through (then
// the credits changed, the status bars were redrawn and the bank redraws its figures before the box).
struct BankAnswer {
    bool done = false;
    std::string topic;
    std::string text;
};

// "Take this loan" on the small offer: refused while any loan runs.
BankAnswer TakeSmallLoan();
// The large offer without a loan; with one, its repayment: in full, or half of it while the early
// offer is open and the credits reach that half.
BankAnswer TakeLargeLoanOrRepay();
// War bonds of the rank's sum; their lock is added to what remains of an earlier purchase.
BankAnswer BuyWarBonds();
// The experience that war bonds just bought bring: a tenth of the sum, added with the fame abilities
// (a promotion it brings tells itself). Returns those points; the experience message that ends the
// purchase is the screen's to show.
int32_t AwardWarBondExperience();
// All the bonds at their present value, once their lock is over.
BankAnswer SellWarBonds();
