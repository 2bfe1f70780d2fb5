// The prose the ship sensors show for a contact: a detection sentence and an assessment by the
// contact's speciality. The variants are drawn once and kept in the contact's row, so the same
// contact always reads the same.
#pragma once

#include <cstdint>
#include <string>

// A pirate contact (1..10). `name` is the name of a wanted pirate who is a mission's target;
// empty or a single blank uses the contact's own nickname. The mode is not used.
std::string DescribePirateContact(int32_t contact, int32_t mode, const std::string& name);
// The nickname of a pirate contact, in double quotation marks; drawn once.
std::string GetPirateNickname(int32_t contact);
// A civilian contact; describing a treasure fleet ship makes its class the treasure ship class.
std::string DescribeTraderContact(int32_t contact);
// A military contact; the mode and extra are not used.
std::string DescribeMilitaryContact(int32_t contact, int32_t mode, int32_t extra);
