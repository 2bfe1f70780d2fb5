// The companies the player owns on planets: their weekly turn.
#pragma once

// The daily count of every owned company and, every seventh day, its week. Its rules come with
// the company screen; until then a company stands as it was bought.
void UpdateCompanies();
