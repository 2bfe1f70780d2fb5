#include "trade/Companies.h"

void UpdateCompanies() {}
