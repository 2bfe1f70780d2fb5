// What the ship sensors read off a contact in RadarContacts: whether its blip marks an enemy, and
// the lines of its scan.
#pragma once

#include <cstdint>
#include <string>

struct ContactScan {
    std::string nameLine;     // faction, class and size; a wanted person's nickname and class
    std::string description;
    std::string speciality;   // "-" when nothing stands out
    std::string scene;        // the ship's scene picture
};

// The contact flies for the pirates or for a faction at war with the player's, and not for his own.
bool IsEnemyContact(int32_t contact);
// The contact is the person the active mission is after.
bool IsMissionTargetContact(int32_t contact);
// The scan of contact 1..10. The first scan of a contact draws the texts it keeps.
ContactScan ScanContact(int32_t contact);
