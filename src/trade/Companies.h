// The companies the player owns on planets: their weekly turn.
#pragma once

#include <cstdint>

// The daily count of every owned company and, on every seventh day after its founding, its week:
// running costs, resources used and bought, production and sale. A company whose debts pass its
// line is frozen, and the news of its bankruptcy is given once until the debts are paid.
void UpdateCompanies();

// The balance below which the company at this location is bankrupt.
int32_t CompanyBankruptcyLine(int32_t system, int32_t location);
