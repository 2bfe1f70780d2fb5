#include "crew/CareerProgress.h"

// Levels, promotions and their ceremonies come with the crew screens.
void CheckCareerProgress() {}
