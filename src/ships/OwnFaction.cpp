#include "ships/OwnFaction.h"

int32_t ManagedSystem = 0;

void UpdateOwnFactionSystems() {}
