// The fields where the player types a name that a saved game keeps: the captain's, a company's and
// an outpost's code name.
#pragma once

class Edit;

// The field takes only what a saved game holds as it is (255 Windows-1252 characters, no control
// characters), so the name the player sees is the name that is saved and loaded again.
void TakeOnlySavableNames(Edit& field);
