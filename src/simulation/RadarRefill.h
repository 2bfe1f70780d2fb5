// The ships that the ship sensors show: every day the contacts age and leave, and empty slots are
// offered new ships of the system where the player's ship is.
#pragma once

// Counts the contacts' days down; a contact whose days are over leaves.
void AgeRadarContacts();
// Offers every empty slot a new contact, within the limit the player's tracking allows.
void RefillRadarContacts();
