// What the player decides for a system of the own faction on its management screen: the tax
// rate, infrastructure, production and defence, and the payment of the treasury's debts. Each
// works on ManagedSystem; the screen refreshes itself afterwards.
#pragma once

// Tax rate, infrastructure and production each go Low -> Normal -> High -> Low; the change counts
// from the next settlement.
void SwitchTaxRate();
void SwitchInfrastructure();
void SwitchProduction();
// The next defence level: a higher one is in place after 61 days, a lower one after 2, the one in
// place at once. The weekly cost follows the choice at once.
void SwitchDefence();
// Pays the treasury's debts from the player's credits, or as much as the player has after a
// question.
void PayDebts();
