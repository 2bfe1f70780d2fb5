// Texts chosen from fixed lists keep the chosen list number in a field of their record, so the
// same record always reads the same.
#pragma once

#include <cstdint>

// The kept variant 1..size of `field`; drawn anew while it names no entry of the list (not yet
// drawn, or damaged), never as 0, so a text never comes out empty.
int32_t KeptTextVariant(int32_t& field, int32_t size);
